#include "mission_results/ground_kills.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "platform/text_file.h"

namespace {

constexpr int kTroopsPerObject = 10;

const std::string& TypeWord(const TMainForm& form, int line) {
  return form.Messages.Text(MessageSection::kTypes, line);
}

// A parked aircraft destroyed: the squadron based at its location with that aircraft type
// loses one (the squadron of the highest index with aircraft left).
void LoseParkedAircraft(TMainForm& form, const StationaryEntry& object) {
  const int location = object.StationaryNearestLocation;
  if (location < 0 || location > form.LastLocation) return;
  const ShortText& place = std::as_const(form.LocationTable)[location].LocationName;
  // Every squadron is looked at for each parked aircraft destroyed: only the one that loses it
  // is reached for a change.
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  for (int s = form.LastSquadron; s >= 0; --s) {
    if (squadrons[s].SquadronHomeBase != place) continue;
    const std::string type_id = Copy(squadrons[s].SquadronClass, 11, 999);
    const int planes = StrToIntDef(TrimView(squadrons[s].PlanesAvailable), 0);
    if (type_id.empty() || !Contains(object.StationaryLine, type_id) || planes <= 0) continue;
    SquadronEntry& squadron = form.SquadronTable[s];
    squadron.PlanesAvailable = IntToStr(planes - 1);
    squadron.PlanesFlight = squadron.PlanesAvailable;
    std::string news = ReplaceTextProcedure(form.Messages.Text(MessageSection::kNews, 15),
                                            "<PLANE>", squadron.TypeDescription);
    news = ReplaceTextProcedure(std::move(news), "<TGTNAME>", place);
    form.NewsText += news + "." + std::string(kCrLf);
    return;
  }
}

void LowerTroops(TMainForm& form, const StationaryEntry& object) {
  const int army = StrToIntDef(TrimView(object.StationaryArmy), 0);
  const int location = object.StationaryNearestLocation;
  if ((army != 1 && army != 2) || location < 0 || location > form.LastLocation) return;
  int& troops = form.LocationTable[location].TerritoryStrength[static_cast<size_t>(army)];
  troops = std::max(troops - kTroopsPerObject, 0);
}

// What a ground kill hit. The texts are views into the message and campaign tables, which
// stay as they are while a kill is recorded.
struct GroundTarget {
  std::string_view type = "stationary object";
  std::string_view army;
  std::string_view ship_text;

  bool IsShip() const { return !ship_text.empty(); }
};

// The game's parked lorries, cars and jeeps: static objects the player sees as vehicles.
bool IsParkedVehicle(std::string_view line) {
  const size_t kind = line.find("Stationary$");
  if (kind == std::string_view::npos) return false;
  const std::string_view name = line.substr(kind);
  return ContainsAny(name, {"Truck", "ZIS5", "ZIS6", "GAZ", "OpelBlitz", "VW82", "DiamondT",
                            "Chevrolet", "WillisMB", "Kurogane", "Studebecker"});
}

GroundTarget FindTarget(const TMainForm& form, std::string_view object) {
  GroundTarget target;
  if (Contains(object, "Static")) {
    for (const int i : StationaryNamed(form, object)) {
      const StationaryEntry& entry = form.StationaryObjectTable[i];
      const FileBackedText& line = entry.StationaryLine;
      target.army = entry.StationaryArmy;
      if (IsParkedVehicle(line)) target.type = TypeWord(form, 2);
      if (Contains(line, "Artillery")) target.type = TypeWord(form, 0);
      if (Contains(line, "Plane")) target.type = TypeWord(form, 1);
      if (Contains(line, "Armor")) target.type = TypeWord(form, 4);
      if (Contains(line, "Ship")) {
        target.type = TypeWord(form, 5);
        target.ship_text = line;
      }
    }
  }
  if (Contains(object, "Chief")) {
    // A column's vehicle by its name, also when its column is no longer in the table.
    target.type = TypeWord(form, 2);
    std::string scratch;
    for (const int c : ColumnsNamed(form, VehicleColumnNameView(object, scratch))) {
      const ColumnEntry& column = form.ColumnTable[c];
      const TinyText& type = column.ColumnType;
      target.army = column.ColumnArmy;
      if (Contains(type, "Vehicle")) target.type = TypeWord(form, 2);
      if (Contains(type, "Train")) target.type = TypeWord(form, 3);
      if (Contains(type, "Armor")) target.type = TypeWord(form, 4);
      if (Contains(type, "Ship")) {
        target.type = TypeWord(form, 5);
        target.ship_text = type;
      }
    }
  }
  return target;
}

// The army of what a ground kill hit, as FindTarget finds it. Only a kill written for someone
// needs the rest of what FindTarget finds.
std::string_view TargetArmy(const TMainForm& form, std::string_view object) {
  std::string_view army;
  if (Contains(object, "Static")) {
    const FoundList<int> objects = StationaryNamed(form, object);
    if (!objects.empty()) army = form.StationaryObjectTable[objects.back()].StationaryArmy;
  }
  if (Contains(object, "Chief")) {
    std::string scratch;
    const FoundList<int> columns = ColumnsNamed(form, VehicleColumnNameView(object, scratch));
    if (!columns.empty()) army = form.ColumnTable[columns.back()].ColumnArmy;
  }
  return army;
}

void ApplyShipClass(const TMainForm& form, GroundTarget& target) {
  const std::string_view ship = target.ship_text;
  if (Contains(ship, "CV") && !Contains(ship, "LCVP")) target.type = TypeWord(form, 6);
  if (Contains(ship, "DD")) target.type = TypeWord(form, 7);
  if (Contains(ship, "CA")) target.type = TypeWord(form, 8);
  if (Contains(ship, "BB")) target.type = TypeWord(form, 9);
}

std::string Filled(const TMainForm& form, MessageSection section, int line,
                   const std::string& ordinal, std::string_view type) {
  const std::string& text = form.Messages.Text(section, line);
  const std::string type_text(type);
  if (ordinal.empty()) return ReplaceTextProcedure(text, "<TYPE>", type_text);
  return ReplaceTextProcedure(ReplaceTextProcedure(text, "<VICTORY>", ordinal), "<TYPE>",
                              type_text);
}

// The line of a static object marked destroyed: "X " and the line from its third character on,
// trimmed. Made in one piece: every object the log destroys is marked so.
std::string MarkedDestroyed(std::string_view line) {
  const std::string_view rest = line.size() >= 3 ? TrimView(line.substr(2)) : std::string_view();
  std::string marked;
  marked.reserve(2 + rest.size());
  return marked.append("X ").append(rest);
}

}  // namespace

std::string_view VehicleColumnNameView(std::string_view vehicle, std::string& scratch) {
  // Nearly every vehicle is named without a ferry: its name is then cut as it stands.
  std::string_view name = vehicle;
  if (const size_t ferry = vehicle.find("_Ferry"); ferry != std::string_view::npos) {
    scratch = vehicle;
    scratch.erase(ferry, 6);
    name = scratch;
  }
  const size_t chief = name.find("Chief");
  if (chief == std::string_view::npos) return std::string_view();
  return TrimView(name.substr(0, chief + 5));
}

StaticKill StaticDestroyed(TMainForm& form, std::string_view line) {
  const std::string_view object = ActorView(TrimView(line));
  const FoundList<int> objects = StationaryNamed(form, object);
  const bool first_report = form.ResultsPass.DestroyedObjects.insert(object);
  if (objects.empty()) {
    LogEventLineProblem(form, "Static object not in the campaign", line);
    return first_report ? StaticKill::kUnknown : StaticKill::kAlreadyDestroyed;
  }
  StaticKill result = StaticKill::kAlreadyDestroyed;
  for (const int i : objects) {
    StationaryEntry& entry = form.StationaryObjectTable[i];
    if (StartsWith(entry.StationaryLine, "X ")) continue;
    entry.StationaryLine = MarkedDestroyed(entry.StationaryLine);
    if (Contains(entry.StationaryLine, "Plane$")) {
      LoseParkedAircraft(form, entry);
    } else {
      LowerTroops(form, entry);
    }
    result = StaticKill::kDestroyed;
  }
  return result;
}

namespace {

// RecordGroundKill, with the army of the target when the caller knows it.
void CreditGroundKill(TMainForm& form, std::string_view line, const std::string& mode,
                      const std::string& object_type, std::optional<std::string_view> known_army) {
  const std::string_view text = TrimView(line);
  const std::string_view object = ActorView(text);
  const std::string_view target_army = known_army ? *known_army : TargetArmy(form, object);
  std::optional<GroundTarget> found_target;
  const auto target = [&]() -> const GroundTarget& {
    if (!found_target) {
      found_target = FindTarget(form, object);
      if (!object_type.empty()) found_target->type = object_type;
      ApplyShipClass(form, *found_target);
    }
    return *found_target;
  };

  std::string name;
  if (mode == "AcesDogfight") {
    const size_t by = text.find(" by");
    if (by != std::string::npos) {
      const std::string after = Trim(text.substr(std::min(text.size(), by + 4)));
      name = FixPilotName(form, Trim(TextBefore(Trim(TextBefore(after, " at ")), ":")));
    }
  } else {
    const std::string_view actor = ActorView(TrimView(ViewAfter(text, " by ")));
    const int slot = AircraftSlot(actor);
    const int squadron = slot < 0 ? -1 : LastSquadronNamed(form, AircraftSquadronIdView(actor));
    if (squadron >= 0) {
      name = FixPilotName(
          form, std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)].RosterName.str());
    }
  }

  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, name);
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    // Only a kill that counts reaches for a change of the pilot: the roster's next save takes
    // the lines of squadrons not reached as they were.
    const int entry = RosterIndex(it->squadron, it->slot);
    const PilotEntry& pilot = std::as_const(form.PilotRoster)[entry];
    const bool posted = PostInfo(form, it->squadron, it->slot);
    if (form.SquadronTable[it->squadron].SquadronArmy != target_army) {
      form.PilotRoster[entry].RosterGroundKills = NextCount(pilot.RosterGroundKills.str());
      const bool player = pilot.RosterName == form.PlayerName;
      if (!posted && !player) {
        // Its ordinal is written for no one; a count that reads as no number still skips the
        // line, as it does where the ordinal is written.
        StrToInt(TrimView(pilot.RosterGroundKills));
        continue;
      }
      const std::string ordinal = CountOrdinal(form, pilot.RosterGroundKills.str());
      if (posted) {
        RankAwardSetup(form, it->squadron);
        AppendDebrief(form, it->squadron, pilot.RosterRank.str(), name,
                      Filled(form, MessageSection::kDebrief, target().IsShip() ? 14 : 1, ordinal,
                             target().type));
        AppendEvent(form, name,
                    Filled(form, MessageSection::kEvents, target().IsShip() ? 15 : 1, ordinal,
                           target().type));
      }
      if (player) {
        AppendPlayerLog(form, Filled(form, MessageSection::kEvents, 1, ordinal, target().type));
      }
    } else if (posted) {
      RankAwardSetup(form, it->squadron);
      AppendDebrief(
          form, it->squadron, pilot.RosterRank.str(), name,
          Filled(form, MessageSection::kDebrief, target().IsShip() ? 17 : 16, "", target().type));
      AppendEvent(
          form, name,
          Filled(form, MessageSection::kEvents, target().IsShip() ? 19 : 18, "", target().type));
    }
  }
}

}  // namespace

void RecordGroundKill(TMainForm& form, std::string_view line, const std::string& mode,
                      const std::string& object_type) {
  CreditGroundKill(form, line, mode, object_type, std::nullopt);
}

void RecordGroundKill(TMainForm& form, std::string_view line, const std::string& mode,
                      const std::string& object_type, std::string_view column_army) {
  // A vehicle of a column is the column's target, whatever else its name holds.
  CreditGroundKill(form, line, mode, object_type, column_army);
}
