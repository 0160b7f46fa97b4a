#include "mission_results/roster_lookup.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_results/event_text.h"
#include "platform/errors.h"

void PassNameIndex::Clear() {
  entries_.Clear();
  lists_.clear();
}

uint32_t PassNameIndex::Add(std::string_view name, int index) {
  const uint32_t entry = entries_.File(name);
  int& filed = entries_.ValueOf(entry).filed;
  if (filed == Filed::kNothing) {
    filed = index;
    return entry;
  }
  if (filed >= 0) {
    lists_.push_back({filed});
    filed = Filed::ListMark(lists_.size() - 1);
  }
  std::vector<int>& indexes = lists_[Filed::ListOf(filed)];
  indexes.insert(std::lower_bound(indexes.begin(), indexes.end(), index), index);
  return entry;
}

void PassNameIndex::Remove(std::string_view name, int index) {
  Filed* const filed = entries_.Find(name);
  if (filed == nullptr || filed->filed == Filed::kNothing) return;
  if (filed->filed >= 0) {
    if (filed->filed == index) filed->filed = Filed::kNothing;
    return;
  }
  std::vector<int>& indexes = lists_[Filed::ListOf(filed->filed)];
  const auto at = std::lower_bound(indexes.begin(), indexes.end(), index);
  if (at != indexes.end() && *at == index) indexes.erase(at);
}

std::span<const int> PassNameIndex::Find(std::string_view name) const {
  const Filed* const filed = entries_.Find(name);
  if (filed == nullptr || filed->filed == Filed::kNothing) return {};
  if (filed->filed >= 0) return std::span<const int>(&filed->filed, 1);
  return lists_[Filed::ListOf(filed->filed)];
}

namespace {

FoundList<int> Listed(std::span<const int> indexes) {
  FoundList<int> found;
  for (const int index : indexes) found.push_back(index);
  return found;
}

// The locations by name, filed at the pass's first ask: only bail-outs and damaged aircraft ask,
// for their squadrons' bases, and many a log has no such line.
const PassNameIndex& PassLocationNames(TMainForm& form) {
  std::optional<PassNameIndex>& names = form.ResultsPass.LocationNames;
  if (!names) {
    const size_t locations = static_cast<size_t>(std::max(form.LastLocation + 1, 0));
    names.emplace().Reserve(locations, locations * 24);
    for (int l = 0; l <= form.LastLocation; ++l) {
      names->Add(std::as_const(form.LocationTable)[l].LocationName, l);
    }
  }
  return *names;
}

template <typename Matches>
FoundList<int> Scan(int last, Matches matches) {
  FoundList<int> found;
  for (int i = 0; i <= last; ++i) {
    if (matches(i)) found.push_back(i);
  }
  return found;
}

}  // namespace

std::string_view StationaryObjectName(std::string_view line) {
  std::string_view text = TrimView(line);
  if (text.starts_with("X ")) text = TrimView(text.substr(2));
  return text.substr(0, text.find(' '));
}

void BuildResultsIndexes(TMainForm& form) {
  ResultsPassState& pass = form.ResultsPass;
  pass.RosterNames.Clear();
  pass.SquadronNames.Clear();
  pass.ColumnNames.Clear();
  pass.StationaryNames.Clear();
  pass.LocationNames.reset();
  pass.OffMapBases.clear();
  pass.AircraftDescriptions.clear();
  pass.RankAwards = RankAwardNames{};
  pass.RosterNamesHeld = false;
  const size_t squadrons = static_cast<size_t>(std::max(form.LastSquadron + 1, 0));
  pass.RosterNameFiled.assign(squadrons * kRosterSlotsPerSquadron, 0);
  // Room besides for the names of the lost pilots' successors, which the wrap-up files in the
  // index it holds (EndResultsLookUps): filing them moves no table.
  const size_t roster_names = squadrons * kPilotSlotsPerSquadron * 5 / 4;
  pass.RosterNames.Reserve(roster_names, roster_names * 16);
  pass.SquadronNames.Reserve(squadrons, squadrons * 16);
  const auto count = [](int last) { return static_cast<size_t>(std::max(last + 1, 0)); };
  pass.ColumnNames.Reserve(count(form.LastColumn), count(form.LastColumn) * 16);
  pass.StationaryNames.Reserve(count(form.LastStationary), count(form.LastStationary) * 16);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    pass.SquadronNames.Add(form.SquadronTable[s].SquadronName, s);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const int entry = RosterIndex(s, slot);
      pass.RosterNameFiled[static_cast<size_t>(entry)] =
          pass.RosterNames.Add(std::as_const(form.PilotRoster)[entry].RosterName, entry);
    }
  }
  for (int c = 0; c <= form.LastColumn; ++c) {
    pass.ColumnNames.Add(form.ColumnTable[c].ColumnName, c);
  }
  for (int i = 0; i <= form.LastStationary; ++i) {
    pass.StationaryNames.Add(StationaryObjectName(form.StationaryObjectTable[i].StationaryLine), i);
  }
  pass.RosterNamesCheckedAt = form.PilotRoster.Changes();
  pass.Active = true;
}

namespace {

// Empties `held` and frees what it holds: moved out, its storage goes with the moved-to object
// (an empty string assigned to a string would keep the string's room).
template <typename Held>
void GiveBack(Held& held) {
  const Held released = std::move(held);
  held = Held{};
}

enum class RosterNamesKept { kNo, kYes };

// The indexes' storage is given back, not kept for the next pass: the wrap-up and the mission
// that follow it in a Generate Mission need the room more. The index of the roster's names, when
// kept, is kept as it is.
void ReleaseResultsIndexes(TMainForm& form, RosterNamesKept roster_names) {
  ResultsPassState& pass = form.ResultsPass;
  pass.Active = false;
  if (roster_names == RosterNamesKept::kNo) {
    pass.RosterNamesHeld = false;
    pass.RosterNamesCheckedAt = 0;
    GiveBack(pass.RosterNames);
    GiveBack(pass.RosterNameFiled);
  }
  GiveBack(pass.SquadronNames);
  GiveBack(pass.ColumnNames);
  GiveBack(pass.StationaryNames);
  pass.LocationNames.reset();
  GiveBack(pass.OffMapBases);
  GiveBack(pass.AircraftDescriptions);
  pass.RankAwards = RankAwardNames{};
  pass.ReconLines.reset();
  pass.Routes.reset();
  pass.NearestPlaces.reset();
}

}  // namespace

void ClearResultsIndexes(TMainForm& form) {
  ReleaseResultsIndexes(form, RosterNamesKept::kNo);
}

namespace {

// Files the roster entry again under the name it holds now, when that is not the name it is
// filed under. The entry is only read: looking at names reaches no squadron for a change.
void RefileRosterEntry(ResultsPassState& pass, const PilotRosterType& roster, int entry) {
  uint32_t& filed = pass.RosterNameFiled[static_cast<size_t>(entry)];
  const ShortText& name = roster[entry].RosterName;
  if (pass.RosterNames.NameOf(filed) == name) return;
  pass.RosterNames.Remove(pass.RosterNames.NameOf(filed), entry);
  filed = pass.RosterNames.Add(name, entry);
}

}  // namespace

void RosterNameChanged(TMainForm& form, int squadron, int slot) {
  ResultsPassState& pass = form.ResultsPass;
  if (!pass.Active || slot < 0 || slot >= kPilotSlotsPerSquadron) return;
  const int entry = RosterIndex(squadron, slot);
  if (entry < 0 || entry >= static_cast<int>(pass.RosterNameFiled.size())) return;
  RefileRosterEntry(pass, std::as_const(form.PilotRoster), entry);
}

void EndResultsLookUps(TMainForm& form) {
  ReleaseResultsIndexes(form, RosterNamesKept::kYes);
  form.ResultsPass.RosterNamesHeld = true;
}

PassNameIndex* HeldRosterNames(TMainForm& form) {
  ResultsPassState& pass = form.ResultsPass;
  if (!pass.RosterNamesHeld) return nullptr;
  const size_t squadrons = static_cast<size_t>(std::max(form.LastSquadron + 1, 0));
  if (pass.RosterNameFiled.size() != squadrons * kRosterSlotsPerSquadron) {
    ClearResultsIndexes(form);
    return nullptr;
  }
  // Only the squadrons reached for a change since the names were last checked can hold a name
  // they are not filed under; a rename told meanwhile (RosterNameChanged, a rename of the held
  // index) is filed already.
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (roster.SquadronChanges(s) <= pass.RosterNamesCheckedAt) continue;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      RefileRosterEntry(pass, roster, RosterIndex(s, slot));
    }
  }
  pass.RosterNamesCheckedAt = roster.Changes();
  return &pass.RosterNames;
}

void RenamedInHeldRosterNames(TMainForm& form, std::string_view old_name) {
  ResultsPassState& pass = form.ResultsPass;
  if (!pass.RosterNamesHeld) return;
  // Filing an entry again changes the lists: the entries are taken first.
  const std::span<const int> listed = pass.RosterNames.Find(old_name);
  const std::vector<int> entries(listed.begin(), listed.end());
  for (const int entry : entries) RefileRosterEntry(pass, std::as_const(form.PilotRoster), entry);
}

FoundList<RosterSlot> RosterSlotsNamed(const TMainForm& form, std::string_view name) {
  FoundList<RosterSlot> slots;
  if (name.empty()) return slots;
  if (form.ResultsPass.Active) {
    for (const int entry : form.ResultsPass.RosterNames.Find(name)) {
      slots.push_back({entry / kRosterSlotsPerSquadron, entry % kRosterSlotsPerSquadron});
    }
    return slots;
  }
  for (int s = 0; s <= form.LastSquadron; ++s) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (std::as_const(form.PilotRoster)[RosterIndex(s, slot)].RosterName == name) {
        slots.push_back({s, slot});
      }
    }
  }
  return slots;
}

FoundList<int> SquadronsNamed(const TMainForm& form, std::string_view name) {
  if (name.empty()) return {};
  if (form.ResultsPass.Active) return Listed(form.ResultsPass.SquadronNames.Find(name));
  return Scan(form.LastSquadron, [&](int s) { return form.SquadronTable[s].SquadronName == name; });
}

int LastSquadronNamed(const TMainForm& form, std::string_view name) {
  if (!name.empty() && form.ResultsPass.Active) {
    const std::span<const int> found = form.ResultsPass.SquadronNames.Find(name);
    return found.empty() ? -1 : found.back();
  }
  const FoundList<int> found = SquadronsNamed(form, name);
  return found.empty() ? -1 : found.back();
}

FoundList<int> ColumnsNamed(const TMainForm& form, std::string_view name) {
  if (name.empty()) return {};
  if (form.ResultsPass.Active) return Listed(form.ResultsPass.ColumnNames.Find(name));
  return Scan(form.LastColumn, [&](int c) { return form.ColumnTable[c].ColumnName == name; });
}

FoundList<int> StationaryNamed(const TMainForm& form, std::string_view name) {
  if (name.empty()) return {};
  if (form.ResultsPass.Active) return Listed(form.ResultsPass.StationaryNames.Find(name));
  return Scan(form.LastStationary, [&](int i) {
    return StationaryObjectName(form.StationaryObjectTable[i].StationaryLine) == name;
  });
}

std::string LocationPositionNamed(TMainForm& form, const std::string& name) {
  if (name.empty()) return std::string();
  FoundList<int> found;
  if (form.ResultsPass.Active) {
    found = Listed(PassLocationNames(form).Find(name));
  } else {
    found = Scan(form.LastLocation,
                 [&](int l) { return std::as_const(form.LocationTable)[l].LocationName == name; });
  }
  return found.empty() ? std::string()
                       : std::as_const(form.LocationTable)[found.back()].LocationPosition.str();
}

std::string BaseOffMap(TMainForm& form, const std::string& base) {
  if (!form.ResultsPass.Active) return OffMapCheck(form, base);
  auto& answers = form.ResultsPass.OffMapBases;
  const auto found = answers.find(base);
  if (found != answers.end()) return found->second;
  // OffMapCheck's answer, from the locations of that name only.
  const bool british_bases_on_map = form.NormandyBaseOption && form.MapName == "Normandy";
  std::string answer = "N";
  for (const int l : PassLocationNames(form).Find(base)) {
    const LocationEntry& location = std::as_const(form.LocationTable)[l];
    if (location.LocationOffMap != "Y") continue;
    if (british_bases_on_map && Contains(location.LocationName, "English_")) continue;
    answer = "Y";
  }
  return answers[base] = answer;
}

std::string NearestLocationName(TMainForm& form, const std::string& position) {
  if (!form.ResultsPass.Active) return MapLocation(form, position);
  auto& index = form.ResultsPass.NearestPlaces;
  if (!index) index.emplace(form.LocationTable, form.LastLocation, "");
  int nearest = -1;
  try {
    nearest = index->Nearest(position);
  } catch (const ConversionError&) {
    return MapLocation(form, position);  // a position or a location that holds no numbers
  }
  if (nearest < 0 || std::as_const(form.LocationTable)[nearest].LocationPosition.empty()) {
    return MapLocation(form, position);
  }
  ErrorLog(form, "Determining the nearest location on the map to a static object.");
  return std::as_const(form.LocationTable)[nearest].LocationName.str();
}
