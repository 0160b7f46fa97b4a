#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mission_results/block_lines.h"
#include "mission_results/pilot_roster_table.h"

class TMainForm;

// The files written beside pilot.tavrek: the game's career roster squadron.dat, the pilots'
// skins (paints.tavrek) and nose art (noseart.tavrek).

// The player's squadron (off-line) or the human pilots (on-line) as the game's career reads
// them, each pilot with his career events from events.dat. A successor who joined the player's
// squadron on the previous campaign day is also told in the next briefing's news.
void WriteCareerRoster(TMainForm& form);

// paints.tavrek and noseart.tavrek, filled a squadron at a time while the roster is written.
// Every named squadron gets a section of sixteen lines in both, also when its skins are empty,
// so that the sections after it stay with their squadrons.
class PaintAndNoseArtFiles {
 public:
  // Room for the two texts, so that they are not moved as they grow.
  void Reserve(size_t paints_room, size_t nose_art_room);
  // The lengths of the squadron's sections in the two texts.
  static size_t PaintsSectionLength(std::string_view name,
                                    std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots);
  static size_t NoseArtSectionLength(std::string_view name,
                                     std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots);
  // The squadron's section in both files: its pilots' skins and nose art (taken as already
  // checked), each on a line of its own.
  void AddSquadron(std::string_view name,
                   std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots);
  // Writes both files, each counted with the campaign as its loader counts its lines.
  void Write(TMainForm& form);

 private:
  // The pilot lines of one of the two texts, as their loaders count them.
  int PilotLines(const std::string& text) const;

  std::string paints_;
  std::string nose_art_;
  AlikeBlockLines paints_lines_;
  AlikeBlockLines nose_art_lines_;
  int sections_ = 0;
  // Whether every section added holds its sixteen lines and one header, whatever its skins and
  // nose art: then both texts hold sixteen pilot lines a section, and neither is counted again.
  bool sixteen_lines_a_section_ = true;
};

// The labelled lines that open a pilot's record in squadron.dat and archive.dat ("FIRST NAME:
// " to "MEDALS: "), each with its line end.
std::string CareerRecordFields(const PilotEntry& pilot);
// The separator line that closes a record, with its line end.
std::string CareerRecordEnd();
// Whether an events.dat line belongs to the pilot: the text before its first "-" is his name.
bool IsEventOfPilot(const std::string& event_line, const std::string& pilot_name);
// The text after the first "-" of an events.dat line, cut to 128 characters and trimmed: a
// line of any length in the file gives a record line of squadron.dat or archive.dat of a
// length the game reads.
std::string EventText(const std::string& event_line);
// An events.dat line that reports a pilot killed or captured ([Events] lines 6 and 7).
bool IsLossEvent(const TMainForm& form, const std::string& event_line);
