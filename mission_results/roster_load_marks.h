#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/packed_texts.h"
#include "mission_results/pilot_roster_table.h"
#include "platform/text_file.h"

// What the roster's last loads and saves left behind, so that a load made again in the same unit
// of work (a pass) can tell, without reading its files anew, that reading them would give the
// pilots what they hold. A pass loads the roster several times, and between its loads only its
// own saves write the files.

// The values a load of a file of squadron blocks gave the pilots, slot by slot. Most pilots share
// a few values (the default skin, "None"): each distinct value is kept once, and a slot keeps
// which of them it holds.
class PilotBlockValues {
 public:
  // No value is kept; room for `slots` is made.
  void Restart(size_t slots);
  // The next slot's value.
  void Append(std::string_view value);
  size_t size() const { return ids_.size(); }
  std::string_view operator[](size_t slot) const { return distinct_[ids_[slot]]; }

 private:
  static_assert(kPilotRosterCapacity <= 65536, "a slot's value is told by 16 bits");

  PackedTexts distinct_;            // the distinct values
  std::vector<std::uint16_t> ids_;  // by slot, which distinct value it holds
  std::unordered_map<std::string, std::uint16_t> ids_of_values_;
};

// A load of paints.tavrek or noseart.tavrek: one value per pilot from a file of squadron blocks.
// The values depend on nothing but the text, what the load took from the squadron table and the
// folders it listed, so the same text and squadrons give the same values again.
struct SquadronBlocksLoad {
  std::shared_ptr<const TextLines> text;  // as read from the file, before any blanking
  std::string squadrons;                  // what the load went by besides the text
  std::vector<std::string> folders;       // listed by the load, in the order it listed them
  int records = 0;                        // the text's pilot lines
  FileReadReport report;
  // The values of slots 0..15 of every squadron, in order. A thousand squadrons give sixteen
  // thousand values, mostly alike.
  PilotBlockValues values;
  // The unit of work of the load (WriteBehind::UnitsOpened, 0 outside one) and the write of the
  // file that unit held (WriteBehind::Version): while the unit holds that write, or a save of the
  // roster made of these very values, the file still gives them.
  int unit = 0;
  std::uint64_t version = 0;
};

// The sections of pilot.tavrek as a read found them, kept when that read found the whole text as
// a save writes it: a squadron whose pilots were not reached for a change since the load that read
// them still saves as the very section read, which a save or a check of the file then need not
// put together again.
struct RosterSectionsRead {
  std::weak_ptr<const TextLines> text;  // the text read; the offsets hold for it alone
  // Where each section's header starts, then the text's end; null when nothing is kept.
  std::shared_ptr<const std::vector<size_t>> starts;
  std::uint64_t changes = 0;  // the roster's change count once the load that read it was done
};

// The roster as the unit of work holds it since it read pilot.tavrek: its pilots are what the
// file gives (or, once the unit's save of the roster is made, will give) while the unit holds
// the same write of the file, no access reached a pilot for a change since `changes`, and the
// squadrons are those whose sections the file holds.
struct RosterHeld {
  int unit = 0;               // WriteBehind::UnitsOpened at the read; 0: none held
  int reads = 0;              // reads of pilot.tavrek within that unit
  std::uint64_t version = 0;  // the write of pilot.tavrek the unit holds (WriteBehind::Version)
  std::uint64_t changes = 0;  // the roster's change count when it was last what the file gives
  std::vector<std::string> squadron_names;  // of the file's sections, in order
  // The read found the file whole and clean, every pilot line the very line a save writes of the
  // pilot read from it, and every section headed by its squadron's name: a save of the roster as
  // read writes the same bytes.
  bool as_saved = false;
  // Of the last read of the file.
  RosterSectionsRead sections_read;
};

// By squadron, the roster's change count (PilotRosterType::Changes) when a look at the squadron's
// pilots last found what it looks for, which depends on nothing but those pilots: while none of
// them is reached for a change since, it is found again without a look. 0, or no entry: not
// found so.
struct SquadronsFoundAt {
  std::vector<std::uint64_t> changes;

  bool Holds(const PilotRosterType& roster, int squadron) const {
    const auto at = static_cast<size_t>(squadron);
    return at < changes.size() && changes[at] != 0 &&
           roster.SquadronChanges(squadron) <= changes[at];
  }
  void Note(const PilotRosterType& roster, int squadron) {
    const auto at = static_cast<size_t>(squadron);
    if (at >= changes.size()) changes.resize(static_cast<size_t>(kRosterSquadronCapacity));
    changes[at] = roster.Changes();
  }
};

struct RosterLoadMarks {
  SquadronBlocksLoad paints;
  SquadronBlocksLoad nose_art;
  RosterHeld held;
  // The squadrons whose pilots a save leaves as they are.
  SquadronsFoundAt save_left;
  // The squadrons each of whose pilots' lines reads back as the pilot (PilotLineReadsBack).
  SquadronsFoundAt lines_read_back;
};
