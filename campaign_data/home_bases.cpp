#include "campaign_data/home_bases.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/startup.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_progression/territory.h"

using namespace std::string_view_literals;

namespace {

bool IsSeaplaneSquadron(const SquadronEntry& squadron) {
  return squadron.SquadronRole == "6"sv;
}

bool IsPlayer(int index) {
  return index == 0;
}

// Both legs are made in one buffer, on the stack for a position of the usual length; a leg that
// holds its text already is left as it is.
void SetLegs(SquadronEntry& squadron, std::string_view position) {
  constexpr std::string_view kTakeOff = "TAKEOFF ";
  constexpr std::string_view kLanding = "LANDING ";
  static_assert(kTakeOff.size() == kLanding.size());
  MadeTextRoom leg(kTakeOff.size() + position.size());
  std::copy(position.begin(), position.end(), leg.data() + kTakeOff.size());
  std::copy(kTakeOff.begin(), kTakeOff.end(), leg.data());
  AssignIfOther(squadron.SquadronTakeOffLeg, leg.view());
  std::copy(kLanding.begin(), kLanding.end(), leg.data());
  AssignIfOther(squadron.SquadronLandingLeg, leg.view());
}

void ClearLegs(SquadronEntry& squadron) {
  squadron.SquadronTakeOffLeg.clear();
  squadron.SquadronLandingLeg.clear();
}

void RemoveBase(SquadronEntry& squadron) {
  squadron.SquadronHomeBase = "Unknown";
  ClearLegs(squadron);
}

void Adopt(SquadronEntry& squadron, const LocationEntry& location) {
  squadron.SquadronHomeBase = location.LocationName;
  SetLegs(squadron, location.LocationPosition);
}

// What a location's name makes of it as a home base.
struct BaseKind {
  explicit BaseKind(std::string_view name)
      : airstrip(Contains(name, "Airstrip")),
        land(airstrip || Contains(name, "Airfield")),
        seaplane(Contains(name, "_Port") || Contains(name, "Seaplane_Base") ||
                 Contains(name, "Harbor")) {}

  bool airstrip;
  bool land;      // an airfield or an airstrip
  bool seaplane;  // a port, a seaplane base or a harbour
};

// A location whose kind serves the squadron's aircraft: airfields and airstrips for land
// planes, ports and harbours for seaplanes.
bool KindSuits(const SquadronEntry& squadron, const BaseKind& kind) {
  return IsSeaplaneSquadron(squadron) ? kind.seaplane : kind.land;
}

// A land base for re-basing: only the player's bombers may use an airstrip.
bool LandBaseFor(const SquadronEntry& squadron, int index, std::string_view name) {
  if (IsSeaplaneSquadron(squadron)) return false;
  const bool airstrip_allowed = squadron.SquadronRole != "2"sv || IsPlayer(index);
  return (Contains(name, "Airstrip") && airstrip_allowed) || Contains(name, "Airfield");
}

bool SeaplaneBaseFor(const SquadronEntry& squadron, std::string_view name,
                     std::string_view seaplane_word) {
  return IsSeaplaneSquadron(squadron) &&
         (Contains(name, seaplane_word) || Contains(name, "_Port") || Contains(name, "Harbor"));
}

const LocationTableType& Locations(const TMainForm& form) {
  return form.LocationTable;
}

bool InFrontRadius(TMainForm& form, const LocationEntry& location) {
  return TDistance(form, location.LocationPosition, form.FrontCenterPosition, "Y") == "Y"sv;
}

void PrepareMap(TMainForm& form) {
  if (form.LastLocation < 0) LoadCampaignMap(form);
  if (std::as_const(form.LocationTable)[0].LocationArmy.empty()) {
    ReadTerritory(form);
    SetTgtNation(form, 0);
    FrontObjects(form);
  }
  if (form.LastColumn < 0) ColumnList(form);
}

void RemoveReservedBase(SquadronEntry& squadron) {
  const ShortText& base = squadron.SquadronHomeBase;
  const ShortText& nation = squadron.SquadronNation;
  const bool soviet_or_axis = nation == "ru"sv || squadron.SquadronArmy == "2"sv;
  const bool japanese = nation == "in"sv || nation == "ja"sv;
  if ((soviet_or_axis && Contains(base, "English_")) ||
      (!japanese && Contains(base, "Rabaul_Airfield")) ||
      (soviet_or_axis && Contains(base, "Townsville_Airfield")) ||
      (japanese && Contains(base, "Lunga_Airstrip"))) {
    RemoveBase(squadron);
  }
}

// What the check of one run works from: the map does not change while squadrons are checked.
struct BaseCheck {
  explicit BaseCheck(TMainForm& checked_form) : form(checked_form) {}

  // Locations whose name makes them a land or seaplane base, in table order: no other location
  // can take a squadron, so re-basing visits only these. Listed at the first squadron re-based:
  // most checks re-base none.
  const std::vector<int>& BaseLocations() {
    if (base_locations) return *base_locations;
    base_locations.emplace();
    const LocationTableType& locations = Locations(form);
    for (int j = 0; j <= form.LastLocation; ++j) {
      if (NamesABase(locations[j].LocationName)) base_locations->push_back(j);
    }
    return *base_locations;
  }

  // The kind of location j, read from its name at the first squadron based there: no name
  // changes while the squadrons are checked.
  const BaseKind& KindOf(int j) {
    const size_t at = static_cast<size_t>(j);
    if (at >= kinds.size()) kinds.resize(at + 1);
    if (!kinds[at]) kinds[at].emplace(Locations(form)[j].LocationName);
    return *kinds[at];
  }

  TMainForm& form;
  std::optional<std::vector<int>> base_locations;
  std::vector<std::optional<BaseKind>> kinds;
  // Per army text: whether the side holds a safe location within the front's radius.
  std::map<std::string, bool, std::less<>> safe_near_front;
};

// In a dogfight campaign with transfers, a base far from the front is given up when the side
// holds a safe location within the front's radius.
bool OwnSafeLocationNearFront(BaseCheck& check, const SquadronEntry& squadron) {
  const auto known = check.safe_near_front.find(squadron.SquadronArmy);
  if (known != check.safe_near_front.end()) return known->second;
  TMainForm& form = check.form;
  bool found = false;
  for (int k = 0; k <= form.LastLocation && !found; ++k) {
    const LocationEntry& location = Locations(form)[k];
    found = location.LocationArmy.view() == squadron.SquadronArmy &&
            location.LocationNearEnemy != "Y"sv && InFrontRadius(form, location);
  }
  check.safe_near_front.emplace(squadron.SquadronArmy, found);
  return found;
}

void CheckBaseLocation(BaseCheck& check, int index, int j) {
  TMainForm& form = check.form;
  SquadronEntry& squadron = form.SquadronTable[index];
  const LocationEntry& location = Locations(form)[j];
  const bool dogfight = form.Dogfight.Checked;
  // An owner not known yet (the territory not read) is no other side's.
  const bool other_side =
      !location.LocationArmy.empty() && location.LocationArmy.view() != squadron.SquadronArmy;
  if (dogfight && squadron.SquadronHomeBase == location.LocationName && other_side) {
    RemoveBase(squadron);
  }
  if (dogfight && !form.NoTransfers.Checked && squadron.SquadronHomeBase == location.LocationName &&
      !InFrontRadius(form, location)) {
    ClearLegs(squadron);
    if (OwnSafeLocationNearFront(check, squadron)) RemoveBase(squadron);
  }
  if (squadron.SquadronHomeBase != location.LocationName) return;
  const BaseKind& kind = check.KindOf(j);
  if (KindSuits(squadron, kind)) SetLegs(squadron, location.LocationPosition);
  const bool bomber = squadron.SquadronRole == "2"sv && !IsPlayer(index);
  if (kind.airstrip && (IsSeaplaneSquadron(squadron) || bomber)) {
    RemoveBase(squadron);
    ErrorLog(form, squadron.SquadronName + " was removed from an airstrip.");
    return;
  }
  const bool owned = location.LocationArmy == "1"sv || location.LocationArmy == "2"sv;
  if (owned && location.LocationArmy.view() != squadron.SquadronArmy && !IsPlayer(index)) {
    RemoveBase(squadron);
    ErrorLog(form, squadron.SquadronName + " was removed from an enemy base.");
  }
}

// Every location named as the base, in table order; a check that removes the base goes on
// with the locations after it that bear the new name, as a scan of the whole table would.
void CheckBaseLocations(BaseCheck& check, int index) {
  const TMainForm& form = check.form;
  const ShortText& base = std::as_const(form.SquadronTable)[index].SquadronHomeBase;
  int j = FindLocation(form, base);
  while (j >= 0) {
    CheckBaseLocation(check, index, j);
    j = base == Locations(form)[j].LocationName ? NextLocationOfSameName(form, j)
                                                : FindLocationAfter(form, base, j);
  }
}

bool IsCarrier(const ColumnEntry& column) {
  return Contains(column.ColumnType, "Ship") && Contains(column.ColumnType, "CV") &&
         !Contains(column.ColumnType, "LCVP");
}

// The position of a route point: the text before its altitude field ("x y 20.00 ..."); a point
// written without one gives its first two fields.
std::string RoutePointPosition(const std::string& point) {
  size_t end = point.find(" 20.00 ");
  if (end == std::string::npos) end = point.find(" 120.00 ");
  if (end == std::string::npos) {
    const std::string trimmed = Trim(point);
    const size_t first_blank = trimmed.find(' ');
    end = first_blank == std::string::npos ? first_blank : trimmed.find(' ', first_blank + 1);
    return trimmed.substr(0, end);
  }
  return Trim(point.substr(0, end));
}

void CheckCarrier(TMainForm& form, int index, const ColumnEntry& column) {
  SquadronEntry& squadron = form.SquadronTable[index];
  if (!IsCarrier(column) || column.ColumnUnitName != squadron.SquadronHomeBase ||
      IsSeaplaneSquadron(squadron)) {
    return;
  }
  const std::string first = column.ColumnRoute[0];
  const std::string second = column.ColumnRoute[1];
  if (first.empty()) {
    // Of several locations with the place's name the last one counts, as in a scan.
    for (int j = FindLocation(form, column.ColumnPlace); j >= 0;
         j = FindLocationAfter(form, column.ColumnPlace, j)) {
      SetLegs(squadron, Locations(form)[j].LocationPosition);
    }
  } else if (!second.empty()) {
    squadron.SquadronTakeOffLeg = "TAKEOFF " + RoutePointPosition(first);
    squadron.SquadronLandingLeg = "LANDING " + RoutePointPosition(second);
  }
  if (column.ColumnArmy != squadron.SquadronArmy) {
    RemoveBase(squadron);
    ErrorLog(form, squadron.SquadronName + " was removed from an enemy carrier.");
  }
}

// Kind and side pass; once the squadron has a base, a later candidate replaces it only when
// a draw over four gives 0. The draw is used up whatever the remaining conditions say.
bool Candidate(TMainForm& form, const SquadronEntry& squadron, const LocationEntry& location,
               bool kind) {
  if (!kind || location.LocationArmy.view() != squadron.SquadronArmy) return false;
  return squadron.SquadronLandingLeg.empty() || form.Random(4) == 0;
}

// Three bases are closed by their exact names; two of them only to Soviet squadrons.
bool ClosedToAllied(const SquadronEntry& squadron, std::string_view name) {
  if (name == "Rabaul_Airfield"sv) return true;
  const bool soviet = squadron.SquadronNation == "ru"sv;
  return soviet && (name == "English_Airfield"sv || name == "Townsville_Airfield"sv);
}

// Every column whose unit name is the base, in table order; a carrier that removes the base
// hands on to the columns after it that bear the new name, as a scan of the whole table would.
void CheckCarriers(TMainForm& form, int index) {
  const SquadronEntry& squadron = std::as_const(form.SquadronTable)[index];
  const ColumnTableType& columns = form.ColumnTable;
  for (int c = FindColumnByUnitName(form, squadron.SquadronHomeBase); c >= 0;
       c = FindColumnByUnitNameAfter(form, squadron.SquadronHomeBase, c)) {
    CheckCarrier(form, index, columns[c]);
  }
}

void RebaseAllied(BaseCheck& check, int index) {
  TMainForm& form = check.form;
  SquadronEntry& squadron = form.SquadronTable[index];
  for (const int j : check.BaseLocations()) {
    const LocationEntry& location = Locations(form)[j];
    const ShortText& name = location.LocationName;
    if (ClosedToAllied(squadron, name)) continue;
    const bool land = LandBaseFor(squadron, index, name);
    const bool seaplane = SeaplaneBaseFor(squadron, name, "Seaplane_Base");
    const bool safe = location.LocationNearEnemy != "Y"sv;
    for (const bool kind : {land, seaplane}) {
      if (Candidate(form, squadron, location, kind) && safe && InFrontRadius(form, location)) {
        Adopt(squadron, location);
      }
    }
    for (const bool kind : {land, seaplane}) {
      if (Candidate(form, squadron, location, kind) && safe) Adopt(squadron, location);
    }
  }
}

bool ClosedToAxis(const SquadronEntry& squadron, std::string_view name) {
  const bool japanese = squadron.SquadronNation == "in"sv || squadron.SquadronNation == "ja"sv;
  return name == "Lunga_Airstrip"sv || Contains(name, "English_") ||
         (name == "Rabaul_Airfield"sv && !japanese) || name == "Townsville_Airfield"sv;
}

void RebaseAxis(BaseCheck& check, int index) {
  TMainForm& form = check.form;
  SquadronEntry& squadron = form.SquadronTable[index];
  const std::vector<int>& bases = check.BaseLocations();
  for (auto j = bases.rbegin(); j != bases.rend(); ++j) {
    const LocationEntry& location = Locations(form)[*j];
    const ShortText& name = location.LocationName;
    if (ClosedToAxis(squadron, name)) continue;
    if (Candidate(form, squadron, location, LandBaseFor(squadron, index, name))) {
      Adopt(squadron, location);
    }
    if (Candidate(form, squadron, location, SeaplaneBaseFor(squadron, name, "Seaplane"))) {
      Adopt(squadron, location);
    }
  }
}

void CheckSquadron(BaseCheck& check, int index) {
  SquadronEntry& squadron = check.form.SquadronTable[index];
  RemoveReservedBase(squadron);
  CheckBaseLocations(check, index);
  CheckCarriers(check.form, index);
  if (!squadron.SquadronTakeOffLeg.empty()) return;
  if (squadron.SquadronArmy == "1"sv) RebaseAllied(check, index);
  if (squadron.SquadronArmy == "2"sv) RebaseAxis(check, index);
}

}  // namespace

bool NamesABase(std::string_view name) {
  return ContainsAny(name, {"Airstrip", "Airfield", "Seaplane", "_Port", "Harbor"});
}

void SquadronBase(TMainForm& form) {
  PrepareMap(form);
  BaseCheck check(form);
  for (int i = 0; i <= form.LastSquadron; ++i) {
    // A squadron deleted in an editor keeps its place with an empty name until the next save.
    if (form.SquadronTable[i].SquadronName.empty()) continue;
    CheckSquadron(check, i);
  }
  Distance(form, form.FrontCenterPosition, 0, 0);  // may widen the action radius to the front
  if (form.SquadronTable[0].SquadronHomeBase == "Unknown"sv) {
    const std::string& message = form.Messages.Text(MessageSection::kErrors, 10);
    ErrorLog(form, message);
    ErrorTrap(form, message);
  }
  ErrorLog(form, "Squadron base routine ended.");
}
