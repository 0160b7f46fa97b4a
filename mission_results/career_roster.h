#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // The squadron's section in both files: its pilots' skins and nose art (taken as already
  // checked), each on a line of its own. Answers whether both sections read back as their header
  // and a line for each pilot.
  bool AddSquadron(std::string_view name,
                   std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots);
  // Sections made before by AddSquadron, which found that they read back so, taken as they are.
  void AddMadeSections(std::string_view paints_section, std::string_view nose_art_section);
  void Write(TMainForm& form) const;
  // What the texts hold so far.
  const std::string& Paints() const { return paints_; }
  const std::string& NoseArt() const { return nose_art_; }
  // The texts, taken out once the files are written.
  std::string TakePaints() { return std::move(paints_); }
  std::string TakeNoseArt() { return std::move(nose_art_); }

 private:
  // The pilot lines of one of the two texts, as their loaders count them.
  int PilotLines(const std::string& text) const;

  std::string paints_;
  std::string nose_art_;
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
