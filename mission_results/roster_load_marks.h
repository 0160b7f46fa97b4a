#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "platform/text_file.h"

// What the roster's last loads and save left behind, so that a load made again in the same run
// can tell, without reading its files anew, that reading them would give the pilots what they
// hold or what the last read gave them. A pass loads the roster several times, and between its
// loads mostly only its own saves write the files.

// A load of paints.tavrek or noseart.tavrek: one value per pilot from a file of squadron blocks.
// The values depend on nothing but the text, what the load took from the squadron table and the
// folders it listed, so the same text and squadrons give the same values again.
struct SquadronBlocksLoad {
  std::shared_ptr<const TextLines> text;  // as read from the file, before any blanking
  std::string squadrons;                  // what the load went by besides the text
  std::vector<std::string> folders;       // listed by the load, in the order it listed them
  int records = 0;                        // the text's pilot lines
  FileReadReport report;
  // The values of slots 0..15 of every squadron, in order, one after another in a single text:
  // value i ends at value_ends[i] and starts where value i - 1 ends. A thousand squadrons give
  // sixteen thousand values, mostly short, and two such loads are kept while a pass runs.
  std::string values;
  std::vector<std::uint32_t> value_ends;
};

// The last save of pilot.tavrek held back for the end of the pass: the text it keeps was made
// from the roster as it stood at `roster_changes`, with a section for each of `squadron_names`.
struct RosterSaveMark {
  std::shared_ptr<const std::string> text;
  std::uint64_t roster_changes = 0;
  std::vector<std::string> squadron_names;
};

// A text of pilot.tavrek, saved by the run or as its first read found it, whose every pilot line
// was found to be the line of a pilot who reads back (PilotLineReadsBack): a property of the text
// alone, so it holds for the rest of the run. A later check of a saved text takes a line it finds
// here as read back. `sections` holds where each squadron's section starts, then the text's
// length.
struct RosterReadBackMark {
  // Keeps `text` alive without a copy: the saved text itself, or the lines the read split it into.
  std::shared_ptr<const void> owner;
  std::string_view text;
  std::vector<size_t> sections;
};

// Where the last save that wrote the roster's files put each squadron's sections of
// pilot.tavrek, paints.tavrek and noseart.tavrek. A squadron none of whose pilots was reached for
// a change since (PilotRosterType::SquadronChanges), and whose name is the same, has the same
// sections again.
struct SavedSquadronSections {
  std::uint64_t roster_changes = 0;  // the squadron's count once its sections were made; 0: none
  std::string name;
  size_t pilots_at = 0;
  size_t pilots_length = 0;
  size_t paints_at = 0;
  size_t paints_length = 0;
  size_t nose_art_at = 0;
  size_t nose_art_length = 0;
};

struct RosterSaveSections {
  std::shared_ptr<const std::string> pilots;
  std::shared_ptr<const std::string> paints;
  std::shared_ptr<const std::string> nose_art;
  std::vector<SavedSquadronSections> squadrons;  // by squadron
};

// The text of pilot.tavrek the last read of the file took every pilot from, when every line of it
// reads back (RosterReadBackMark), with each squadron's change count (PilotRosterType::
// SquadronChanges) once the load had given its pilots their skins and nose art, which no pilot
// line holds. A squadron still at that count and still under the name that heads its section
// holds the pilots the section was read into: a save takes the section as it stands, for it is
// the one the save would make of them.
struct RosterReadSections {
  RosterReadBackMark text;
  std::vector<std::uint64_t> squadron_changes;  // by squadron; none without such a text
};

struct RosterLoadMarks {
  SquadronBlocksLoad paints;
  SquadronBlocksLoad nose_art;
  RosterSaveMark saved;
  RosterReadBackMark read_back;
  RosterSaveSections sections;
  RosterReadSections read;
};
