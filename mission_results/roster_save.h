#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mission_results/career_roster.h"
#include "mission_results/roster_load_marks.h"

class TMainForm;

// The files SavePilot writes: pilot.tavrek, the pilots' skins and nose art, and squadron.dat.

// The squadrons' names, which head their sections of the roster's files.
std::vector<std::string> RosterSectionNames(const TMainForm& form);

// pilot.tavrek in the campaign folder.
std::string RosterFilePath(const TMainForm& form);

// What a slot must hold for its line to be read back the same; a slot without a name gets a
// new pilot.
void RepairPilot(TMainForm& form, int squadron, int slot);

// Whether a save writes the roster's files, or only repairs the roster in memory as the save
// would, leaving the files to a later save in the same run that writes them all again.
enum class RosterFiles { kWritten, kLeftToLaterSave };

// A save of the roster, made a squadron at a time, so that the squadron's pilots are still at
// hand from whatever was done to them just before.
class RosterSave {
 public:
  // A named squadron's slots repaired and their nose art checked; a squadron without a name is
  // left alone. The repairs may draw names, so squadrons are added in the order of the roster.
  void AddSquadron(TMainForm& form, int squadron);
  // Writes squadron.dat when mode is greater than 0, and pilot.tavrek, the skins and the nose
  // art, unless the files are left to a later save; without any squadron added, only logs that
  // nothing was saved. Within a unit of work the three files are written once, from the roster
  // as it stands when they are next read or at the end of the unit (WriteBehind::
  // WriteWhenNeeded): the roster the unit holds is the one they are made of.
  void Write(TMainForm& form, int mode, RosterFiles files = RosterFiles::kWritten);
  // Whether a named squadron was added.
  bool HoldsPilots() const { return holds_pilots_; }
  // Whether squadrons 0 to `last` were added, one after another, and each found with every pilot
  // stored, needing no repair and carrying no nose art: a save leaves each of them as it is.
  bool LeavesEverySquadron(int last) const { return leaves_every_ && added_ == last + 1; }

 private:
  bool holds_pilots_ = false;
  bool leaves_every_ = true;
  int added_ = 0;  // squadrons added in order from 0, while `leaves_every_`
};

// Whether a save of the roster now would write its files as they are: the roster needs no repair,
// each file holds byte for byte the text a save would make of it, and the campaign counts the
// records they hold. `save`, when given, holds the squadrons just added as they stand now: where
// it leaves every squadron, none is looked at again for a repair.
bool RosterFilesAsSaved(TMainForm& form, const RosterSave* save = nullptr);

// pilot.tavrek, paints.tavrek and noseart.tavrek made of the roster: a section for each of the
// squadrons named (by index, as the save asked for them; an empty name has none), its pilots as
// the roster kept them for the save (PilotRosterType::KeptSquadron) or else as they stand; each
// text made once in room the size of the text, and written with its count.
void WriteRosterFiles(TMainForm& form, const std::vector<std::string>& squadron_names);
