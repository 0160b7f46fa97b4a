#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/squadron_block.h"
#include "campaign_data/squadron_country_memo.h"
#include "platform/text_file.h"

// What the last loads of squadrons.tavrek worked out from the text alone, so that a load made
// again in the same run takes it instead of working it out anew. A pass loads the squadrons
// three times, saving them in between, and the save mostly writes the bytes the load read.
// Everything else a load does (the strengths, fuel and types it sets, its draws and its log
// lines) it does again each time: only what follows from the text and the settings noted here
// is taken, and the countries the identifier rules gave, which follow from what they were given.
// Beside them, where the loads of the files of squadron blocks left the pilots.

// The blocks the last parse found in the file: they follow from the bytes and the co-op choice
// alone, so the same bytes under the same choice give the same blocks and the same report.
// The blocks are views into `text`, which is held for them.
struct SquadronFileParse {
  std::shared_ptr<const TextLines> text;  // as read; null while no parse succeeded
  bool coop_modes = false;
  FileReadReport report;  // of the read and the parse
  std::vector<SquadronBlock> blocks;
  std::vector<std::size_t> header_lines;  // the 0-based line of `text` each block starts on

  bool Parsed(std::string_view bytes, bool coop) const {
    return text && coop == coop_modes && text->Bytes() == bytes;
  }
};

// The display names the last load gave, by squadron: a name follows from the squadron's
// identifier, squadids.tavrek and the ordinal endings alone.
struct SquadronFullNames {
  std::vector<std::string> overrides;   // the lines of squadids.tavrek the names were made from
  std::array<std::string, 4> endings;   // after 1, 2, 3 and any other last digit
  std::vector<std::string> names;       // the identifiers of squadrons 0.., as named then
  std::vector<std::string> full_names;  // and their display names
};

// Where a load of a file of squadron blocks (paints, nose art) left the pilots: the roster's
// change count of each squadron (PilotRosterType::SquadronChanges) once its pilots held the
// values of the load kept for the text `text`. A squadron whose count is the same at the next
// load was not reached for a change since, so its pilots still hold those values.
// The text is held, not only pointed at, so that a text read later can never take the address
// of the one these counts are about.
struct SquadronBlocksLeft {
  std::shared_ptr<const TextLines> text;
  std::vector<std::uint64_t> squadron_changes;
};

struct SquadronLoadMarks {
  SquadronFileParse parse;
  SquadronFullNames full_names;
  SquadronCountryMemo countries;  // what the identifier rules gave each squadron
  std::map<RecordFile, SquadronBlocksLeft> blocks_left;  // by file of squadron blocks
};
