#pragma once

#include <cstdint>
#include <string>
#include <vector>

// campaign.tavrek as a unit of work holds it while its write is still to be made: its lines, which
// every change of a section or of the record within the unit edits in place, and which are made
// into the file's text once, when the file is next read or at the end of the unit
// (campaign_kept_sections.h).
struct HeldCampaignRecord {
  std::vector<std::string> lines;
  // Whether the text is written with its own digest line (CampaignTextToWrite), as the last save
  // asked.
  bool sealed = true;
  // The version of the write the unit holds for the file (WriteBehind::Version) that the lines
  // are to make; 0 while none is held. A write of the file made since, or a unit that ended,
  // leaves the lines behind.
  std::uint64_t version = 0;
};
