/*
 * Places artillery along the roads leaving contested front places, then sets where every static
 * object stands in the coming mission. StationaryFront first takes the last contested front place
 * as the front centre. For each eligible place it then finds the truck columns there and a road,
 * and FrontLine fills slots across that road, appending gun lines to the static-object table. Gun
 * lines are numbered from 10001 and positioned by FrontDirection. SetMissionPositions then reads
 * each object's x and y from its mission line and moves some objects to the held place nearest
 * them.
 */
#include "campaign_progression/front_objects.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/column_places.h"
#include "campaign_progression/front_object_classes.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/place_index.h"
#include "campaign_progression/route_sections.h"
#include "platform/ascii.h"

namespace {

constexpr int kFirstObjectNumber = 10001;
constexpr int kRoadPoints = 5;
// Slots run from -6 to 6 across the road: slot 0 is never used, slots -3 to 3 always are, and the
// outer ones only on a density draw.
constexpr int kOutermostSlot = 6;
// A side's gun is left out when the enemy attack is more than six times that side's defence at the
// place, except in a new campaign.
constexpr double kOverwhelmingOdds = 6.0;
constexpr std::string_view kArtilleryPrefix = "vehicles.artillery.Artillery$";
// The leading blank is kept: ChosenLine appends this text directly, while ApplyBattleClasses drops
// it with substr(1) because its mark already ends in a blank.
constexpr std::string_view kTemplatePosition = " 181884.85 32705.0 360.0 0.0";
constexpr int kFrontObjectEntries = 4;  // entry 4 x side + n holds the side's class n

// The six inner slots alternate sides, with 1, -2 and 3 Allied and -1, 2 and -3 Axis, so each
// inner slot belongs to exactly one side.
bool IsSureAlliedSlot(int slot) {
  return slot == 1 || slot == -2 || slot == 3;
}
bool IsSureAxisSlot(int slot) {
  return slot == -1 || slot == 2 || slot == -3;
}

// Truck columns of a side at the place let that side fill further slots.
struct Trucks {
  bool allied = false;
  bool axis = false;
};

Trucks TrucksAt(const TMainForm& form, std::span<const int> columns) {
  Trucks trucks;
  // On the Wake map neither side counts as having trucks.
  if (form.MapName == "Wake") return trucks;
  for (const int c : columns) {
    const ColumnEntry& column = form.ColumnTable[c];
    const TinyText& type = column.ColumnType;
    if (!Contains(type, "CarsColumn")) continue;
    // Only car columns count, and the listed types are excluded even though their names contain
    // CarsColumn.
    if (column.ColumnArmy == "1" && !ContainsAny(type, {"RussiaCarsColumnC", "RussiaCarsColumnD",
                                                        "RussiaCarsColumnE", "USACarsColumnC"})) {
      trucks.allied = true;
    }
    if (column.ColumnArmy == "2" &&
        !ContainsAny(type, {"GermanyCarsColumnC", "JapanCarsColumnA"})) {
      trucks.axis = true;
    }
  }
  return trucks;
}

// "x y" of a route point.
std::string RoadPoint(const RoutePoint& point) {
  const RoutePoint::Values values = point.Read();
  std::string text(values.x);
  text += ' ';
  text += values.y;
  return text;
}

// The road leaving the place that the guns line up along: the first section starting there, or
// a later one on a draw of 0.
std::array<std::string, kRoadPoints> PickRoad(TMainForm& form, const RouteSections& roads,
                                              std::string_view place) {
  std::array<std::string, kRoadPoints> road;
  for (const int s : roads.From(place)) {
    // A draw is taken for every section, including those then skipped. Once a road is stored, a
    // later section replaces it only when the draw gives 0.
    const bool redraw = form.Random(2) == 0;
    const bool stored =
        std::any_of(road.begin(), road.end(), [](const std::string& p) { return !p.empty(); });
    if (stored && !redraw) continue;
    const std::span<const RoutePoint> points = roads.Sections()[static_cast<size_t>(s)].points;
    for (int p = 0; p < kRoadPoints; ++p) {
      // A section shorter than five points leaves the missing points empty, which PlaceAt reports
      // when its anchor is among them.
      road[p] = p < static_cast<int>(points.size()) ? RoadPoint(points[p]) : std::string();
    }
  }
  return road;
}

// The battle's own classes replace the chosen line of their side.
void ApplyBattleClasses(TMainForm& form, std::string& line, int side) {
  const std::string_view mark = side == 1 ? " 1 " : " 2 ";
  for (int n = 1; n <= 3; ++n) {
    const std::string& battle_class = form.FrontObjectTable[kFrontObjectEntries * side + n];
    // Side n's classes sit at entries 4×side+1 to 4×side+3, e.g. Axis at 9, 10 and 11, and a class
    // of five characters or fewer counts as unset. The replacing line carries no artillery prefix,
    // so it survives the check in PlaceAt only if the class itself contains "artillery".
    if (battle_class.size() <= 5 || !Contains(line, mark)) continue;
    // Classes 2 and 3 replace the line only when Random(3) gives 0, so a later class can overwrite
    // an earlier one.
    if (n > 1 && form.Random(3) != 0) continue;
    line =
        "110_Static " + battle_class + std::string(mark) + std::string(kTemplatePosition).substr(1);
  }
}

std::string ChosenLine(const std::string& front_class, int side) {
  constexpr std::string_view kName = "110_Static ";
  const std::string side_text = IntToStr(side);
  std::string line;
  // Reserved to the exact length of the line built below.
  line.reserve(kName.size() + kArtilleryPrefix.size() + front_class.size() + 1 + side_text.size() +
               kTemplatePosition.size());
  line.append(kName).append(kArtilleryPrefix).append(front_class).append(" ").append(side_text);
  line.append(kTemplatePosition);
  return line;
}

// E.g. attack 35 against defence 5 gives 7.0, which is above kOverwhelmingOdds.
double Ratio(int attack, int defence) {
  return static_cast<double>(attack) / static_cast<double>(defence);
}

class FrontLine {
 public:
  explicit FrontLine(TMainForm& form) : form_(form) {}

  void PlaceAt(int i, const std::array<std::string, kRoadPoints>& road, const Trucks& trucks) {
    const LocationEntry& location = std::as_const(form_.LocationTable)[i];
    const std::string& p1 = road[0];
    // Bridges anchor the Allied guns at the fifth road point and other places at the third. Axis
    // guns use the same two points the other way round, so the two sides face each other along the
    // road.
    const std::string& allied_anchor =
        Contains(AsciiLowerCase(location.LocationName), "bridge") ? road[4] : road[2];
    if (allied_anchor.empty()) {
      ErrorLog(form_, "The road from " + location.LocationName +
                          " has fewer than five points; no guns are placed there.");
      return;
    }
    const LocationCombatEntry& combat = location.LocationCombat;
    const bool new_campaign = form_.NewCampaignFlag == "Y";
    const int density = form_.StationaryDensityLevel;
    for (int slot = -kOutermostSlot; slot <= kOutermostSlot; ++slot) {
      // One draw per slot is taken, even for the inner slots that are used anyway; a higher
      // density makes the outer slots rarer.
      const bool dense_draw = form_.Random(density) == 0;
      const bool used = (slot != 0 && dense_draw) || (slot >= -3 && slot <= 3 && slot != 0);
      if (!used) continue;
      std::string line;
      bool allied = IsSureAlliedSlot(slot);
      // Outside its sure slots, the Allied side can still win the slot on a draw, but only where
      // it has trucks.
      if (!allied) allied = form_.Random(density + 3) == 0 && trucks.allied;
      if (allied &&
          (new_campaign || !(Ratio(combat.AxisAttack, combat.AlliedDefence) > kOverwhelmingOdds))) {
        line = ChosenLine(AlliedFrontClass(form_), 1);
      }
      bool axis = IsSureAxisSlot(slot);
      // A sure-Allied slot never gets a drawn Axis gun. An Axis line built here replaces any
      // Allied line made above.
      if (!axis) axis = form_.Random(density + 3) == 0 && trucks.axis && !IsSureAlliedSlot(slot);
      if (axis &&
          (new_campaign || !(Ratio(combat.AlliedAttack, combat.AxisDefence) > kOverwhelmingOdds))) {
        line = ChosenLine(AxisFrontClass(form_), 2);
      }
      ApplyBattleClasses(form_, line, 1);
      ApplyBattleClasses(form_, line, 2);
      // Slots that no side won, or whose line lost the artillery class, place nothing.
      if (!Contains(line, "artillery")) continue;
      if (Contains(line, " 1 ") && (trucks.allied || IsSureAlliedSlot(slot))) {
        // Allied guns are stepped from the anchor toward the first road point, Axis guns from the
        // first point toward the anchor, with the slot as the step count; negative slots fall on
        // the other side of the start point.
        Place(line, "1", FrontDirection(allied_anchor, p1, "N", slot, 0));
      }
      if (Contains(line, " 2 ") && (trucks.axis || IsSureAxisSlot(slot))) {
        Place(line, "2", FrontDirection(p1, allied_anchor, "N", slot, 0));
      }
    }
  }

 private:
  void Place(const std::string& line, const std::string& side, const std::string& position) {
    // The error is logged once per FrontLine, and every later gun is dropped without a message.
    if (form_.LastStationary + 1 >= StationaryObjectTableType::kCapacity) {
      if (!full_reported_) {
        ErrorLog(form_, "The static-object table is full; no more guns are placed at the front.");
        full_reported_ = true;
      }
      return;
    }
    const std::string mark = " " + side + " ";
    // The line up to its side with the position after it, its first two characters giving way
    // to two blanks and the object's number.
    const size_t through_side = line.find(mark) + mark.size();
    const std::string number = IntToStr(number_++);
    StationaryEntry& object = form_.StationaryObjectTable[++form_.LastStationary];
    // The entry is reset first, so nothing from an earlier object in that table slot survives.
    object = StationaryEntry{};
    object.StationaryArmy = side;
    std::string placed;
    placed.reserve(2 + number.size() + through_side + position.size() + 4);
    placed.append("  ").append(number);
    if (through_side > 2) placed.append(line, 2, through_side - 2);
    placed.append(position).append(" 0.0");
    object.StationaryMissionLine = placed;
    object.StationaryLine = placed;
    // -1 means no nearest place, so SetMissionPositions keeps the point the line gives.
    object.StationaryNearestLocation = -1;
  }

  TMainForm& form_;
  // Each FrontLine numbers its guns from 10001, and StationaryFront makes a new one per call.
  int number_ = kFirstObjectNumber;
  bool full_reported_ = false;
};

// x and y of an object's mission line: the words after its name, class and side, written into
// `position`, whose room serves again.
void ReadMissionPosition(std::string_view line, std::string& position) {
  // The words after trimming are number-and-name, class, side, x and y; a line of fewer than five
  // words leaves the missing ones empty.
  std::array<std::string_view, 5> words{};
  size_t count = 0;
  const std::string_view text = TrimView(line);
  size_t at = 0;
  while (count < words.size() && (at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    // find returns npos for the last word, and min clamps that to the text's end.
    const size_t end = std::min(text.find(' ', at), text.size());
    words[count++] = text.substr(at, end - at);
    at = end;
  }
  position.assign(words[3]).append(" ").append(words[4]);
}

// Places whose objects keep the point their line gives them.
bool KeepsLinePositions(std::string_view name) {
  return ContainsAny(name,
                     {"Bridge", "Harbor", "Sea", "_Port", "_Bay", "Ocean", "Airstrip", "Airfield"});
}

// Objects placed in the coming mission stand where their line puts them; some stand at the
// held place nearest to them.
void SetMissionPositions(TMainForm& form) {
  // KeepsLinePositions by location, asked at the first object there.
  constexpr signed char kUnknown = -1;
  // One entry per location, and none for an empty table; max with 0 keeps a LastLocation of -1
  // from giving a negative size.
  std::vector<signed char> keeps_line_positions(
      static_cast<size_t>(std::max(form.LastLocation + 1, 0)), kUnknown);
  std::string position;  // its storage reused from object to object
  for (int s = 0; s <= form.LastStationary; ++s) {
    StationaryEntry& object = form.StationaryObjectTable[s];
    if (object.StationaryMissionLine.empty()) {
      // A single blank marks an object without a mission line; its length of 1 also keeps it from
      // being moved below.
      object.StationaryMissionPosition = " ";
    } else {
      ReadMissionPosition(object.StationaryMissionLine, position);
      object.StationaryMissionPosition = position;
    }
    const int nearest = object.StationaryNearestLocation;
    // A position of three characters or fewer, or an object without a valid nearest place, keeps
    // what was read.
    if (object.StationaryMissionPosition.size() <= 3 || nearest < 0 ||
        nearest > form.LastLocation) {
      continue;
    }
    const LocationEntry& location = std::as_const(form.LocationTable)[nearest];
    // Only an object of the side holding its nearest place moves there, so contested places draw
    // no objects.
    if (location.LocationArmy != object.StationaryArmy || location.LocationArmy == "0") continue;
    signed char& keeps = keeps_line_positions[static_cast<size_t>(nearest)];
    if (keeps == kUnknown) keeps = KeepsLinePositions(location.LocationName) ? 1 : 0;
    if (keeps == 1) continue;
    form.Random(3);
    object.StationaryMissionPosition = location.LocationPosition;
  }
}

bool HoldsFrontGuns(std::string_view name) {
  return !ContainsAny(
      name, {"Station", "_Rail", "Harbor", "_Port", "_Ferry", "Ocean", "Beachhead", "Sea", "_Bay"});
}

}  // namespace

void StationaryFront(TMainForm& form) {
  form.InfoLabel.Caption = "Create Objects at Front";
  bool contested_found = false;
  // The last contested front place in table order becomes the front centre. With none, the centre
  // stored earlier stays and, in the next loop, is the only place treated as front.
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    if (location.LocationArmy != "0" || !IsFrontLocation(location.LocationName)) continue;
    form.FrontCenterName = location.LocationName;
    form.FrontCenterPosition = location.LocationPosition;
    form.FrontCenterIndex = i;
    contested_found = true;
  }

  const PlaceIndex& places = CurrentPlaces(form);
  const ColumnPlaces columns(form);
  RouteFiles routes(form);
  FrontLine front_line(form);
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    const bool front =
        location.LocationArmy == "0" || (!contested_found && i == form.FrontCenterIndex);
    if (!front || places.OffMapAt(i) || !HoldsFrontGuns(location.LocationName)) {
      continue;
    }
    const Trucks trucks = TrucksAt(form, columns.At(location.LocationName));
    const RouteSections* roads = routes.For(RouteNetwork::kRoads);
    // A null road set ends the loop, so no later place is checked.
    if (roads == nullptr) break;
    const std::array<std::string, kRoadPoints> road = PickRoad(form, *roads, location.LocationName);
    // Guns need the active-front option, at least two objects in the table (LastStationary of 1 or
    // more), a contested place and a road with a first point. A fallback centre held by a side is
    // therefore never given guns.
    const bool guns = form.ActiveFront.Checked && form.LastStationary >= 1 &&
                      location.LocationArmy == "0" && !road[0].empty();
    if (guns) front_line.PlaceAt(i, road, trucks);
  }
  // This runs after all guns are placed, so the new objects get mission positions too.
  SetMissionPositions(form);
}
