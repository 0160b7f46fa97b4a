/*
 * Loads cities.dat and the campaign's own name files into the form, then draws names, portraits
 * and home towns for new pilots from those lists or the built-in ones. It also keeps every roster
 * name unique. RosterNameIndex answers "how many pilots hold this name" in one of three ways: from
 * its own counts, by scanning the roster at each ask, or from the results pass's held index.
 * PilotNameCheck redraws a name until the index reports it free, and falls back to a numbered name
 * after kMaxRenames draws. SuccessorNameCheck takes up an index at its first call and tells it of
 * each later new name.
 */
#include "mission_results/name_lists.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/shared_file_lines.h"
#include "campaign_data/text.h"
#include "mission_results/built_in_names.h"
#include "mission_results/roster_lookup.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Renames of one pilot before he is given a numbered name instead.
constexpr int kMaxRenames = 40;

// Section headers of cities.dat and the CityNameTable row each one fills; rows 0, 1 and 17 to 20
// are filled by no header here.
constexpr std::array<std::pair<std::string_view, int>, 15> kTownRowOfHeader{{
    {"[US]", 2},
    {"[RA]", 3},
    {"[GB]", 4},
    {"[DU]", 5},
    {"[FI]", 6},
    {"[FR]", 7},
    {"[DE]", 8},
    {"[HU]", 9},
    {"[IT]", 10},
    {"[JA]", 11},
    {"[PL]", 12},
    {"[RO]", 13},
    {"[RU]", 14},
    {"[SK]", 15},
    {"[RZ]", 16},
}};

// An exact match on the trimmed line, so "[us]" or "[US] towns" gives -1 and that section's towns
// are left out.
int TownRowOfHeader(std::string_view header) {
  for (const auto& [text, row] : kTownRowOfHeader) {
    if (text == header) return row;
  }
  return -1;
}

// form.Random is called before the empty check, so an empty list makes the same call and gets a
// reference to a static empty string; otherwise the reference points into the caller's list.
const std::string& DrawnItem(TMainForm& form, const std::vector<std::string>& items) {
  static const std::string kNone;
  const int drawn = form.Random(static_cast<int>(items.size()));
  return items.empty() ? kNone : items[drawn];
}

// The lowest number that makes the name unique.
void GiveNumberedName(TMainForm& form, int squadron, int slot, RosterNameIndex& index) {
  // Tries "base 2", "base 3" and so on: "Ivan Petrov", with "Ivan Petrov 2" taken, becomes "Ivan
  // Petrov 3". A blank name numbers "Pilot". The index is told of the change so later checks see
  // the new name.
  ShortText& name = form.PilotRoster[RosterIndex(squadron, slot)].RosterName;
  const std::string old_name = name.str();
  const std::string base = Trim(name).empty() ? std::string("Pilot") : Trim(name);
  for (int number = 2;; ++number) {
    const std::string numbered = base + " " + IntToStr(number);
    if (!index.Holds(numbered)) {
      name = numbered;
      break;
    }
  }
  index.Rename(old_name, name.str());
  ErrorLog(form, form.SquadronTable[squadron].SquadronName + " #" + IntToStr(slot) +
                     " pilot named " + name + ": no unused name was drawn from the name lists.");
}

// Each line splits at its first blank, for example "Ivan Petrov": first "Ivan", last "Petrov". A
// line without a blank, or with a leading blank, gives an empty first name and the whole line as
// the last. The count only adds up; CustomPilotNames resets it beforehand.
void ReadCustomNameFile(TMainForm& form, CustomNameCode code, const std::string& path) {
  CustomNameList& list = form.CustomPilotNameLists[static_cast<int>(code)];
  int& count = form.CustomNameCount[static_cast<int>(code)];
  for (const std::string& line : ReadTextLines(path)) {
    const int blank = Pos(" ", line);
    const std::string first = blank == 0 ? std::string() : Trim(Copy(line, 1, blank - 1));
    std::string last = line;
    if (const size_t at = last.find(first); !first.empty() && at != std::string::npos) {
      last.erase(at, first.size());
    }
    list.FirstNames.push_back(RosterSafeText(first));
    list.LastNames.push_back(RosterSafeText(Trim(last)));
    ++count;
  }
  // Zero names are not reported: a file without lines simply leaves the built-in names in force.
  if (count > 0 && count < 10) {
    ErrorLog(form, CustomNameFileName(code) + " holds " + IntToStr(count) +
                       " names, fewer than ten: the built-in names stay in use.");
  }
}

}  // namespace

// Any line holding '[' starts a section. Lines before the first header fall into row 0, since
// known_section starts true. town restarts at -1 in each section, so the first town is index 0 and
// TownCount keeps the last index: a section of five towns leaves 4.
void CityNames(TMainForm& form) {
  const std::string path = ExistingReferenceFile(form, "cities.dat");
  if (path.empty()) return;
  CityNameTableType& table = form.CityNameTable;
  int row = 0;
  int town = -1;
  bool known_section = true;
  bool row_full_reported = false;
  std::string name;
  // A thousand short lines: each is looked at where it lies in the file's text.
  const std::shared_ptr<const TextLines> lines = ReadSharedFileLines(path);
  for (const std::string_view line : *lines) {
    const std::string_view text = TrimView(line);
    if (line.find('[') != std::string_view::npos) {
      town = -1;
      row_full_reported = false;
      const int header_row = TownRowOfHeader(text);
      known_section = header_row >= 0;
      if (known_section) {
        row = header_row;
        // Most town names are shorter than sixteen characters.
        table.TownName[row].Reserve(kTownsPerRow, kTownsPerRow * 16);
      } else {
        ErrorLog(form, "cities.dat: the section " + std::string(text) +
                           " names no nation; its towns are left out.");
      }
      continue;
    }
    if (text.empty() || !known_section) continue;
    // Indexes run 0..kTownsPerRow-1. The overflow is reported once per section, and the further
    // towns are skipped without ending the read.
    if (town + 1 >= kTownsPerRow) {
      if (!row_full_reported) {
        ErrorLog(form, "cities.dat: a section holds more than " + IntToStr(kTownsPerRow) +
                           " towns; the further towns are left out.");
        row_full_reported = true;
      }
      continue;
    }
    name.assign(text);
    MakeRosterSafe(name);
    table.TownName[row].Set(++town, name);
    table.TownCount[row] = town;
  }
}

// Each nation's list and count is reset before its file is read, so reloading never appends to the
// previous load; a missing file leaves the count at 0 and the built-in names in force.
void CustomPilotNames(TMainForm& form) {
  for (int code = 0; code < kCustomNameCodes; ++code) {
    const auto name_code = static_cast<CustomNameCode>(code);
    form.CustomNameCount[code] = 0;
    form.CustomPilotNameLists[code] = CustomNameList{};
    const std::string path = ExistingReferenceFile(form, CustomNameFileName(name_code));
    if (!path.empty()) ReadCustomNameFile(form, name_code, path);
  }
}

// The limit above 9 matches the fewer-than-ten report of ReadCustomNameFile; the built-in list is
// picked through the nation's member pointer.
const std::vector<std::string>& GivenNamesInForce(const TMainForm& form,
                                                  const PilotNation& nation) {
  if (nation.custom_names && form.CustomNameCount[static_cast<int>(*nation.custom_names)] > 9) {
    return form.CustomPilotNameLists[static_cast<int>(*nation.custom_names)].FirstNames;
  }
  return BuiltInPilotNames().*nation.first_names;
}

const std::vector<std::string>& FamilyNamesInForce(const TMainForm& form,
                                                   const PilotNation& nation) {
  if (nation.custom_names && form.CustomNameCount[static_cast<int>(*nation.custom_names)] > 9) {
    return form.CustomPilotNameLists[static_cast<int>(*nation.custom_names)].LastNames;
  }
  return BuiltInPilotNames().*nation.last_names;
}

// The family name is drawn before the given name, which fixes the order of the Random calls. The
// outer Trim drops the joining blank when either part is empty.
std::string DrawPilotName(TMainForm& form, const PilotNation& nation) {
  const std::string last = Trim(DrawnItem(form, FamilyNamesInForce(form, nation)));
  const std::string first = Trim(DrawnItem(form, GivenNamesInForce(form, nation)));
  return Trim(first + " " + last);
}

std::string PilotCity(TMainForm& form, int town_row) {
  if (town_row < 0 || town_row >= kTownRows) return std::string();
  const CityNameTableType& table = form.CityNameTable;
  // A draw from 0..TownCount, the last index read, so every town of the row can be picked.
  const int drawn = form.Random(table.TownCount[town_row] + 1);
  return std::string(table.TownName[town_row][drawn]);
}

// An unknown nation keeps the pilot's name, portrait and home town, but the portrait file check
// still runs. A nation with lowest_portrait 5 draws 5..30, zero-padded to two digits, such as
// "07".
void PilotName(TMainForm& form, int squadron, int slot) {
  const std::string nation_code = form.SquadronTable[squadron].SquadronNation.str();
  PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
  if (const PilotNation* nation = PilotNationOf(nation_code)) {
    pilot.RosterName = DrawPilotName(form, *nation);
    const int number = nation->lowest_portrait + form.Random(31 - nation->lowest_portrait);
    pilot.RosterPhoto = std::string(nation->portrait_folder) + ZeroPad(number, 2);
    pilot.RosterHomeTown = PilotCity(form, nation->town_row);
  }
  // A portrait without its .bmp in the game folder falls back to the generic photo.
  if (!FileExists(form.GameFolder + pilot.RosterPhoto + ".bmp")) pilot.RosterPhoto = "DGen\\Photo";
}

// Room for a quarter more names than the roster holds, at 16 characters each: with 1,600 pilots,
// that is 2,000 names and 32,000 characters, so renames during a pass never rehash.
RosterNameIndex::RosterNameIndex(const TMainForm& form) {
  const PilotRosterType& roster = form.PilotRoster;
  const size_t pilots = static_cast<size_t>(std::max(form.LastSquadron + 1, 0)) *
                        static_cast<size_t>(kPilotSlotsPerSquadron);
  // Room besides for the names of the pilots a pass renames, so that no rename moves the table.
  const size_t names = pilots + pilots / 4;
  counts_.Reserve(names, names * 16);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    const auto pilots = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    for (size_t slot = 0; slot < pilots.size(); ++slot) ++counts_[pilots[slot].RosterName];
  }
}

// counts_ stays empty; Holds reads the live roster, so Rename has nothing to update.
RosterNameIndex RosterNameIndex::LookingAtEachAsk(const TMainForm& form) {
  RosterNameIndex index;
  index.looked_at_ = &form;
  return index;
}

RosterNameIndex RosterNameIndex::HeldByThePassOrCounted(TMainForm& form) {
  if (HeldRosterNames(form) == nullptr) return RosterNameIndex(form);
  RosterNameIndex index;
  index.held_by_pass_ = &form;
  return index;
}

// A count never drops below zero, and the new name is filed even when it was never counted before.
void RosterNameIndex::Rename(const std::string& old_name, const std::string& new_name) {
  if (looked_at_ != nullptr || old_name == new_name) return;
  if (held_by_pass_ != nullptr) {
    RenamedInHeldRosterNames(*held_by_pass_, old_name);
    return;
  }
  if (int* const count = counts_.Find(old_name); count != nullptr && *count > 0) --*count;
  ++counts_[new_name];
}

// In both the held and the counted modes, at least one holder is required, so a times of 0 or
// below still means "held at all".
bool RosterNameIndex::Holds(const std::string& name, int times) const {
  if (looked_at_ != nullptr) {
    // An ask reads every pilot of the roster: a squadron stored whole is read side by side.
    const PilotRosterType& roster = looked_at_->PilotRoster;
    int held = 0;
    for (int squadron = 0; squadron <= looked_at_->LastSquadron; ++squadron) {
      const auto pilots = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        const PilotEntry& pilot = pilots[static_cast<size_t>(slot)];
        if (pilot.RosterName != name) continue;
        if (++held >= times) return true;
      }
    }
    return false;
  }
  if (held_by_pass_ != nullptr) {
    const size_t held = held_by_pass_->ResultsPass.RosterNames.Find(name).size();
    return held > 0 && held >= static_cast<size_t>(std::max(times, 0));
  }
  const int* const count = counts_.Find(name);
  return count != nullptr && *count > 0 && *count >= times;
}

void PilotNameCheck(TMainForm& form, int squadron, int slot) {
  RosterNameIndex index = RosterNameIndex::LookingAtEachAsk(form);
  PilotNameCheck(form, squadron, slot, index);
}

// The loop asks for two holders for a roster slot, itself and another, but for one holder for the
// spare slot. In the scan mode, PilotName writes straight into the roster, so the next ask already
// sees the redrawn name.
void PilotNameCheck(TMainForm& form, int squadron, int slot, RosterNameIndex& index) {
  // A slot of the roster counts itself among the holders of its name; the spare slot does not.
  const int held_by_itself = squadron <= form.LastSquadron && slot < kPilotSlotsPerSquadron ? 1 : 0;
  ShortText& name = form.PilotRoster[RosterIndex(squadron, slot)].RosterName;
  for (int renames = 0; index.Holds(name.str(), held_by_itself + 1); ++renames) {
    if (renames == kMaxRenames) {
      GiveNumberedName(form, squadron, slot, index);
      return;
    }
    const std::string taken = name.str();
    PilotName(form, squadron, slot);
    // Only roster slots are counted in the index, so a spare slot's redraw is not passed on to it.
    if (held_by_itself == 1) index.Rename(taken, name.str());
    ErrorLog(form, form.SquadronTable[squadron].SquadronName + " #" + IntToStr(slot) +
                       " pilot's name changed due to duplication.");
  }
}

// The caller must already have put the successor in the slot. At the first call, the index is
// built from the roster as it stands and already holds his name; at later calls, the index is told
// that lost_name became the slot's current name before the check.
void SuccessorNameCheck(TMainForm& form, int squadron, int slot, const std::string& lost_name,
                        std::optional<RosterNameIndex>& names) {
  if (names) {
    names->Rename(lost_name,
                  std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)].RosterName.str());
  } else {
    names.emplace(RosterNameIndex::HeldByThePassOrCounted(form));
  }
  PilotNameCheck(form, squadron, slot, *names);
}
