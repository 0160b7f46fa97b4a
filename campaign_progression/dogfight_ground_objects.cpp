/*
 * Turns the campaign's routed columns into static objects of the coming mission, and writes the
 * chosen ship skill and rate of fire into ship columns and stored object lines. DogfightColumns
 * first calls InitializeGroundUnits, then passes each column with a first route point to
 * RepresentColumn, which makes up to seven objects per column. For each object, the armour,
 * vehicle, train, ship and car-column rules either leave it alone or set its class text and move
 * its point through ObjectPlacement::Move. One StepCounters for the whole pass hands each object
 * of the same side, place and kind the next step along the front. Placed objects are appended
 * after LastStationary; SetRoF rewrites ship text and saves both files.
 */
#include "campaign_progression/dogfight_ground_objects.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_progression/front_objects.h"
#include "campaign_progression/ground_combat.h"
#include "campaign_progression/location_kinds.h"

using namespace std::string_view_literals;

namespace {

// Each column yields objects numbered n = 1..7, and the rules below choose by that number.
constexpr int kObjectsPerColumn = 7;

// Used only in the step-counter key, so objects of different kinds at one place keep separate step
// counts.
enum ColumnKind { kOther = 0, kArmour = 1, kTrain = 2, kShip = 3, kArtillery = 4 };

bool AlliedArtillery(std::string_view type) {
  return ContainsAny(
      type, {"RussiaCarsColumnC", "RussiaCarsColumnD", "RussiaCarsColumnE", "USACarsColumnC"});
}
bool AxisArtillery(std::string_view type) {
  return ContainsAny(type, {"JapanCarsColumnA", "GermanyCarsColumnC"});
}

// Later checks override earlier ones, so artillery beats ship, ship beats train and train beats
// armour; for example, a type holding both "Armor" and "Train" is kTrain.
ColumnKind KindOf(std::string_view type) {
  ColumnKind kind = kOther;
  if (Contains(type, "Armor")) kind = kArmour;
  if (Contains(type, "Train")) kind = kTrain;
  if (Contains(type, "Ship")) kind = kShip;
  if (AlliedArtillery(type) || AxisArtillery(type)) kind = kArtillery;
  return kind;
}

// The first `count` words of the text, one blank apart.
std::string FirstWords(std::string_view text, int count) {
  // Words one blank apart in the text already are taken in one piece.
  size_t first = std::string::npos;
  // End of the last word taken; a following word counts as one blank apart only when it starts at
  // last_end + 1.
  size_t last_end = 0;
  bool one_piece = true;
  // The first pass only checks spacing. For example, with "a b  c" and count 3, "c" starts at 5,
  // not 4, so one_piece becomes false and the second pass rebuilds "a b c".
  for (size_t at = 0, word = 0; word < static_cast<size_t>(std::max(count, 0)); ++word) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    // find returns npos for the last word, and min clamps it to the text's end.
    const size_t end = std::min(text.find(' ', at), text.size());
    if (first == std::string::npos) {
      first = at;
    } else if (at != last_end + 1) {
      one_piece = false;
    }
    last_end = end;
    at = end;
  }
  // Empty, all-blank text, or a count of zero or less gives an empty string.
  if (first == std::string::npos) return std::string();
  // Leading blanks are skipped; for example, " ab cd ef" with count 2 gives "ab cd".
  if (one_piece) return std::string(text.substr(first, last_end - first));
  std::string result;
  size_t at = 0;
  for (int word = 0; word < count; ++word) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    const size_t end = std::min(text.find(' ', at), text.size());
    if (!result.empty()) result += ' ';
    result.append(text, at, end - at);
    at = end;
  }
  return result;
}

// Empty when the mark is absent; for example, "a.b.c" with '.' gives "b.c".
std::string TextAfterFirst(std::string_view text, char mark) {
  const size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at + 1));
}

bool OneOf(int n, std::initializer_list<int> values) {
  for (const int value : values) {
    if (n == value) return true;
  }
  return false;
}

// One object of a column: its class text and where it stands.
struct ObjectPlacement {
  // Held by reference, so a placement must not outlive the column or the strings of the
  // RepresentColumn call that made it.
  const ColumnEntry& column;
  int n;                         // the object's number within the column, 1..7
  int year;                      // the campaign year
  int step;                      // how many 12 m steps from the column's start point
  const std::string& reference;  // the point the objects line up against
  std::string own;               // the object's point
  std::string obj;               // class text and side; empty: nothing stands here
  // Whether the object goes into the mission. The point of one that does not is never
  // written, so it is not moved; its column's start and reference are still read, once, so a
  // column with a broken position fails the pass at the same point as one that is placed.
  bool placed;
  // Shared by all objects of one column through RepresentColumn's local, so the one read of a
  // left-out column happens on its first Move only.
  bool& positions_read;

  // Each call moves from the point the previous call left. A car-column object that is engaged is
  // moved twice: once in mode 1, then again in mode 0.
  void Move(int mode, const std::string& reverse) {
    if (placed) {
      own = FrontDirection(own, reference, reverse, step, mode);
    } else if (!positions_read) {
      ReadWholeMetres(own);
      ReadWholeMetres(reference);
      positions_read = true;
    }
  }
  // Status "Y" marks an engaged column; the car rules then stop it by setting ColumnMobile to "N".
  bool Engaged() const { return column.ColumnStatus == "Y"sv; }
  bool Has(std::string_view part) const { return Contains(column.ColumnType, part); }
};

// A rule's object text counts only for a placed object: for one left out only its reading of
// the column's points is done.

void ArmourRule(ObjectPlacement& p) {
  // Only objects 1 to 4 of an armour column come from this rule; objects 5 to 7 get nothing here.
  if (!p.Has("Armor") || p.n >= 5) return;
  if (!p.placed) {
    p.Move(0, "N");
    return;
  }
  const TinyText& type = p.column.ColumnType;
  const size_t dash = type.find('-');
  int count = 4;
  // The digit just before the first dash gives the number of guns; a missing dash, a dash at
  // position 0 or a non-digit gives 4. For example, "X3-A-B" gives count 3 and kind "AB", so
  // objects 1 to 3 get Artillery$AB and object 4 stays empty.
  if (dash != std::string::npos && dash > 0) count = StrToIntDef(type.substr(dash - 1, 1), 4);
  std::string kind = Trim(TextAfterFirst(type, '-'));
  const size_t next_dash = kind.find('-');
  if (next_dash != std::string::npos) kind.erase(next_dash, 1);
  p.obj = p.n <= count ? "vehicles.artillery.Artillery$" + kind : std::string();
  p.Move(0, "N");
}

// Only the first object of a plain vehicle column is built, and only from a type with none of the
// other kinds.
void VehicleRule(TMainForm& form, ObjectPlacement& p) {
  if (!p.Has("Vehicle") || p.Has("Armor") || p.Has("Train") || p.Has("Ship") ||
      p.Has("CarsColumn") || p.n != 1) {
    return;
  }
  if (!p.placed) {
    p.Move(0, "N");
    return;
  }
  // The text after the first '.' with its next '.' removed; its first word plus a blank is then
  // looked up.
  std::string rest = TextAfterFirst(p.column.ColumnType, '.');
  const size_t dot = rest.find('.');
  if (dot != std::string::npos) rest.erase(dot, 1);
  const std::string word = FirstWords(rest, 1) + " ";
  // Searches from the top index down, so the highest matching entry wins. Because the blank is
  // appended to both sides, "ab" matches a name "ab" but not "abc". No match leaves obj empty and
  // writes nothing.
  for (int g = kGroundObjectTypeCapacity - 1; g >= 0; --g) {
    const std::string& name = form.GroundObjectTypeTable[g].GroundObjectName;
    if (name.empty() || !Contains(name + " ", word)) continue;
    p.obj = "vehicles." + name + " " + p.column.ColumnArmy;
    break;
  }
  p.Move(0, "N");
}

// Every object of a train column is a wagon. The side sets the wagon numbers and the reverse flag
// of its move.
void TrainRule(ObjectPlacement& p) {
  if (!p.Has("Train")) return;
  if (!p.placed) {
    if (p.column.ColumnArmy == "2"sv) p.Move(1, "Y");
    if (p.column.ColumnArmy == "1"sv) p.Move(1, "N");
    return;
  }
  const std::string wagon = "vehicles.stationary.Stationary$Wagon";
  if (p.column.ColumnArmy == "2"sv) {
    p.obj = wagon + "1 2";
    // For example, object 5 of a side-2 train is Wagon7 in 1943 but Wagon1 in 1942.
    if (p.n == 5 && p.year > 1942) p.obj = wagon + "7 2";
    if (p.n == 6) p.obj = wagon + "12 2";
    if (p.n == 7) p.obj = wagon + "11 2";
    p.Move(1, "Y");
  } else if (p.column.ColumnArmy == "1"sv) {
    p.obj = wagon + "1 1";
    if (p.n == 6) p.obj = wagon + "10 1";
    if (p.n == 7) p.obj = wagon + "9 1";
    p.Move(1, "N");
  }
}

void ShipRule(ObjectPlacement& p) {
  // A ship column gives only one object: its class is the first word after the type's first '.',
  // followed by the side.
  if (!p.Has("Ship") || p.n != 1) return;
  if (!p.placed) {
    p.Move(1, "N");
    return;
  }
  p.obj = "ships.Ship$" + FirstWords(TextAfterFirst(p.column.ColumnType, '.'), 1) + " " +
          p.column.ColumnArmy;
  p.Move(1, "N");
}

const std::string kStationaryClass = "vehicles.stationary.Stationary$";
const std::string kArtilleryClass = "vehicles.artillery.Artillery$";

// Whether a truck of an American column is a Diamond T: one draw per object from 1944 on.
bool DrawsDiamondT(TMainForm& form, int year) {
  return year > 1943 && form.Random(3) == 2;
}

bool IsCarColumn(std::string_view type) {
  return Contains(type, "CarsColumn") && !ContainsAny(type, {"Armor", "Train", "Ship"});
}

// Later assignments override earlier ones, so the order of the ifs sets the priority. The base
// convoy is moved in mode 1; each engaged artillery variant replaces it and moves it again in mode
// 0.
void AlliedColumnRule(TMainForm& form, ObjectPlacement& p, ColumnEntry& column) {
  const int n = p.n;
  const int y = p.year;
  std::string& obj = p.obj;
  obj = kStationaryClass + "StudebeckerTruck 1";
  if (y < 1944) obj = kStationaryClass + "ZIS5_PC 1";
  if (n == 7) obj = kArtilleryClass + "MaximeGAZ 1";
  // For example, object 7 is ZSU37 in 1945 but MaximeGAZ in 1944.
  if (n == 7 && y > 1944) obj = kArtilleryClass + "ZSU37 1";
  if (n == 1) obj = kStationaryClass + "GAZ67t 1";
  p.Move(1, "N");
  if (p.Has("RussiaCarsColumnD") && p.Engaged()) {
    column.ColumnMobile = "N";
    obj = kArtilleryClass + "Katyusha 1";
    if (n == 7) obj = kStationaryClass + "ZIS6_fuel 1";
    if (n == 6 || n == 5) obj = kStationaryClass + "ZIS5_PC 1";
    // For example, in 1944 object 6 becomes StudebeckerTruck while object 5 stays ZIS5_PC; from
    // 1945 both are trucks.
    if ((n == 6 && y > 1943) || (n == 5 && y > 1944)) obj = kStationaryClass + "StudebeckerTruck 1";
    if (n == 1) obj = kStationaryClass + "GAZ67t 1";
    p.Move(0, "N");
  }
  if (p.Has("RussiaCarsColumnE") && p.Engaged()) {
    column.ColumnMobile = "N";
    obj = kArtilleryClass + "StudebeckerRocket 1";
    if (n == 7) obj = kStationaryClass + "ZIS6_fuel 1";
    if (n == 6 || n == 5) obj = kStationaryClass + "ZIS5_PC 1";
    if ((n == 5 && y > 1943) || (n == 6 && y > 1944)) obj = kStationaryClass + "StudebeckerTruck 1";
    if (n == 1) obj = kStationaryClass + "GAZ67t 1";
    p.Move(0, "N");
  }
  if (p.Has("RussiaCarsColumnC") && p.Engaged()) {
    column.ColumnMobile = "N";
    obj = kArtilleryClass + "M30_122mm 1";
    if (y > 1943) obj = kArtilleryClass + "ML20 1";
    if (OneOf(n, {2, 4, 6})) obj = kStationaryClass + "ZIS5_PC 1";
    if (OneOf(n, {2, 4, 6}) && y > 1944) obj = kStationaryClass + "StudebeckerTruck 1";
    if (n == 1) obj = kStationaryClass + "GAZ67t 1";
    p.Move(0, "N");
  }
  // Replaces the base Soviet objects for any American column and adds no move of its own.
  if (p.Has("USACarsColumn")) {
    obj = kStationaryClass + "Chevrolet_flatbed_US 1";
    // The draw is made for every object from 1944, even for objects 1 and 7, whose text is
    // overwritten right after.
    if (DrawsDiamondT(form, y)) obj = kStationaryClass + "DiamondT_US 1";
    if (n == 7) obj = kArtilleryClass + "M16_US 1";
    if (n == 1) obj = kStationaryClass + "WillisMBtc_US 1";
    if (n == 1 && y < 1943) obj = kStationaryClass + "WillisMB_US 1";
  }
  if (p.Has("USACarsColumnC") && p.Engaged()) {
    column.ColumnMobile = "N";
    // Object 7 keeps the M16_US set above; every other object becomes a howitzer before the trucks
    // and the jeep override it.
    if (n != 7) obj = kArtilleryClass + "M2A1_105mm 1";
    if (OneOf(n, {2, 4, 6})) obj = kStationaryClass + "Chevrolet_flatbed_US 1";
    if (OneOf(n, {2, 4, 6}) && y > 1944) obj = kStationaryClass + "DiamondT_US 1";
    if (n == 1) obj = kStationaryClass + "WillisMBtc_US 1";
    p.Move(0, "N");
  }
}

// Same pattern as the Allied rule: a base convoy moved in mode 1, then engaged variants moved
// again in mode 0, with later lines overriding earlier ones.
void AxisColumnRule(ObjectPlacement& p, ColumnEntry& column) {
  const int n = p.n;
  const int y = p.year;
  std::string& obj = p.obj;
  obj = kStationaryClass + "OpelBlitzMaultier 2";
  if (n == 1) obj = kArtilleryClass + "OpelBlitzMaultierAA 2";
  if (n == 1 && y > 1944) obj = kArtilleryClass + "Wirbelwind 2";
  if (n == 7) obj = kStationaryClass + "VW82t 2";
  p.Move(1, "N");
  if (p.Has("GermanyCarsColumnC") && p.Engaged()) {
    column.ColumnMobile = "N";
    if (n != 1) obj = kArtilleryClass + "Howitzer_150mm 2";
    if (OneOf(n, {3, 5})) obj = kStationaryClass + "OpelBlitz6700A 2";
    if (OneOf(n, {3, 5}) && y > 1943) obj = kStationaryClass + "OpelBlitzMaultier 2";
    if (OneOf(n, {4, 5, 6}) && y > 1943) obj = kArtilleryClass + "OpelBlitzMaultierRocket 2";
    if (n == 7) obj = kStationaryClass + "VW82t 2";
    p.Move(0, "N");
  }
  // Replaces the German base objects for any Japanese column, with no further move.
  if (p.Has("JapanCarsColumn")) {
    obj = kStationaryClass + "Truck_Type94 2";
    if (n == 1) obj = kArtilleryClass + "Type98_20mm_JA 2";
    if (n == 7) obj = kStationaryClass + "Kurogane 2";
  }
  if (p.Has("JapanCarsColumnA") && p.Engaged()) {
    column.ColumnMobile = "N";
    if (n != 1) obj = kArtilleryClass + "Type94_37mm_JA 2";
    if (OneOf(n, {3, 5})) obj = kStationaryClass + "Truck_Type94 2";
    if (n == 7) obj = kStationaryClass + "Kurogane 2";
    p.Move(0, "N");
  }
}

bool Represented(const TMainForm& form, const ColumnEntry& column) {
  const TinyText& type = column.ColumnType;
  const bool engaged_artillery =
      column.ColumnStatus == "Y"sv && ((column.ColumnArmy == "2"sv && AxisArtillery(type)) ||
                                       (column.ColumnArmy == "1"sv && AlliedArtillery(type)));
  const bool armour_out_of_fuel = Contains(type, "Armor") && column.ColumnStatus == "X"sv;
  // In dogfight mode every column is placed; otherwise only engaged artillery of its own side's
  // types and armour with status "X".
  return engaged_artillery || armour_out_of_fuel || form.Dogfight.Checked;
}

// Steps already taken per side, place and kind; artillery starts one step out. The count
// returned is the last step taken: each object of a column takes the next one.
class StepCounters {
 public:
  // Returns a reference into the map, so the caller's increments persist. unordered_map references
  // stay valid when later keys are inserted.
  int& Of(std::string_view army, std::string_view place, ColumnKind kind) {
    std::string key(army);
    key += '\n';
    key += place;
    key += '\n';
    key += static_cast<char>('0' + kind);
    // A new counter starts at -1, so the first object gets step 0; artillery starts at 0, so its
    // first object gets step 1.
    return steps_.try_emplace(std::move(key), kind == kArtillery ? 0 : -1).first->second;
  }

 private:
  std::unordered_map<std::string, int> steps_;  // by side, place and kind, a line apart
};

// Does not write and returns false once index reaches kStationaryCapacity; otherwise the object
// goes right after the last one.
bool AddPlacedObject(TMainForm& form, std::string_view army, std::string_view position,
                     const std::string& line) {
  const int index = form.LastStationary + 1;
  if (index >= kStationaryCapacity) return false;
  StationaryEntry& object = form.StationaryObjectTable[index];
  object.StationaryArmy = army;
  object.StationaryMissionPosition = Trim(position);
  object.StationaryMissionLine = line;
  form.LastStationary = index;
  return true;
}

// Where a column's objects are placed from: the last location of the column's place, a train
// at the second point of its route.
std::string PlacePosition(const TMainForm& form, const ColumnEntry& column,
                          const std::string& route1) {
  // Takes the last location in the chain from FindLocation through NextLocationOfSameName; when
  // the place has none, the second route point is used.
  if (Contains(column.ColumnType, "Train")) return route1;
  int last = -1;
  for (int i = FindLocation(form, column.ColumnPlace); i >= 0;
       i = NextLocationOfSameName(form, i)) {
    last = i;
  }
  return last < 0 ? route1 : std::as_const(form.LocationTable)[last].LocationPosition.str();
}

void RepresentColumn(TMainForm& form, int c, StepCounters& counters, bool& table_full) {
  ColumnEntry& column = form.ColumnTable[c];
  const ColumnKind kind = KindOf(column.ColumnType);
  const std::string route0 = FirstWords(column.ColumnRoute[0], 2);
  const std::string route1 = FirstWords(column.ColumnRoute[1], 2);
  // Only an unengaged column at an airstrip or airfield with a second route point starts from that
  // point.
  const bool from_second_point = !TrimView(column.ColumnRoute[1]).empty() &&
                                 column.ColumnStatus != "Y"sv &&
                                 ContainsAny(column.ColumnPlace, {"Airstrip", "Airfield"});
  const std::string& start = from_second_point ? route1 : route0;
  const std::string reference = PlacePosition(form, column, route1);
  // A column whose side is neither "1" nor "2" is never placed, even in dogfight mode.
  const bool placed =
      Represented(form, column) && (column.ColumnArmy == "1"sv || column.ColumnArmy == "2"sv);
  bool positions_read = false;
  // Fetched once per column. It advances for all seven objects, placed or not, so a left-out
  // column still takes seven steps from the counter.
  int& steps = counters.Of(column.ColumnArmy, column.ColumnPlace, kind);
  // No rule changes the column's type.
  const bool car_column = IsCarColumn(column.ColumnType);
  const bool draws_makes =
      car_column && column.ColumnArmy == "1"sv && Contains(column.ColumnType, "USACarsColumn");
  for (int n = 1; n <= kObjectsPerColumn; ++n) {
    const int step = ++steps;
    // Object 1 of a left-out column still runs the rules, which read the points and stop an
    // engaged column.
    if (!placed && n > 1) {
      // An object that stays out of the mission does nothing the column's first one has not
      // done already (read the column's points, stop an engaged column) but draw its truck make.
      if (draws_makes) DrawsDiamondT(form, form.CampaignYear);
      continue;
    }
    // Each object starts from the column's start point and is moved from there by its rules.
    ObjectPlacement p{column,        n,      form.CampaignYear, step, reference, start,
                      std::string(), placed, positions_read};
    ArmourRule(p);
    VehicleRule(form, p);
    TrainRule(p);
    ShipRule(p);
    if (car_column && column.ColumnArmy == "1"sv) AlliedColumnRule(form, p, column);
    if (car_column && column.ColumnArmy == "2"sv) AxisColumnRule(p, column);
    if (p.obj.empty() || !placed) continue;
    // The line is "  <column name><n> <class text> <point> 0.0 0"; ships then get the skill and
    // rate of fire.
    std::string line =
        "  " + column.ColumnName + IntToStr(n) + " " + p.obj + " " + p.own + " 0.0 0";
    if (p.Has("Ship")) {
      line += " " + ShipSkill(form, column.ColumnArmy) + " " + RateOfFire(form, column.ColumnType);
    }
    // Only the first failure of the pass is logged; objects after it are dropped without a
    // message.
    if (!AddPlacedObject(form, column.ColumnArmy, p.own, line) && !table_full) {
      table_full = true;
      ErrorLog(form,
               "The static-object table is full: columns are left out of the mission's "
               "static objects.");
    }
  }
}

}  // namespace

// Any other side or box text, including "Average", gives "1".
std::string ShipSkill(const TMainForm& form, std::string_view side) {
  const std::string& chosen = side == "1"sv   ? form.RuShipSkillBox.Text
                              : side == "2"sv ? form.DeShipSkillBox.Text
                                              : std::string();
  if (chosen == "Rookie"sv) return "0";
  if (chosen == "Veteran"sv) return "2";
  if (chosen == "Ace"sv) return "3";
  return "1";
}

// CapitalShipCheck chooses between RoFBox and DDRoFBox.
std::string RateOfFire(TMainForm& form, std::string_view ship_type) {
  // Some items of the boxes carry a blank after the number; a box left empty gives its default.
  const std::string rate =
      Trim(CapitalShipCheck(form, ship_type) ? form.RoFBox.Text : form.DDRoFBox.Text);
  return rate.empty() ? std::string(kDefaultRateOfFire) : rate;
}

// InitializeGroundUnits runs before any column is represented.
void DogfightColumns(TMainForm& form) {
  InitializeGroundUnits(form);
  StepCounters counters;
  bool table_full = false;
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    if (TrimView(column.ColumnRoute[0]).empty()) continue;
    // A column going from one ferry to another is passed over.
    if (Contains(column.ColumnPlace, "_Ferry") && Contains(column.ColumnDestination, "_Ferry")) {
      continue;
    }
    RepresentColumn(form, c, counters, table_full);
  }
}

// Ship columns must have a '.' in their type; others are left unchanged.
void SetRoF(TMainForm& form) {
  for (int c = 0; c <= form.LastColumn; ++c) {
    ColumnEntry& column = form.ColumnTable[c];
    const size_t dot = column.ColumnType.find('.');
    if (!Contains(column.ColumnType, "Ship") || dot == std::string::npos) continue;
    // Keeps at most 50 characters after the dot. The type becomes "<text up to the dot><first
    // word> <army> 0 <skill> <rate>", and the rate is read from the type before it is replaced.
    const std::string rest = Trim(column.ColumnType.substr(dot + 1, 50));
    column.ColumnType = column.ColumnType.substr(0, dot + 1) + FirstWords(rest, 1) + " " +
                        column.ColumnArmy + " 0 " + ShipSkill(form, column.ColumnArmy) + " " +
                        RateOfFire(form, column.ColumnType);
  }
  // The column list is written before the stationary lines are rewritten and saved.
  WriteColumnList(form);
  for (int i = 0; i <= form.LastStationary; ++i) {
    StationaryEntry& object = form.StationaryObjectTable[i];
    const FileBackedText& stored = object.StationaryLine;
    const size_t dot = stored.find('.');
    if (!Contains(stored, "Ship") || Contains(stored, "Rwy") || dot == std::string::npos) continue;
    // Keeps the text up to the first '.' and up to seven words after it, then appends the current
    // skill and rate.
    std::string line = Trim(stored.substr(0, dot + 1) + FirstWords(stored.substr(dot + 1), 7)) +
                       " " + ShipSkill(form, object.StationaryArmy) + " " +
                       RateOfFire(form, stored);
    // Lines without "X " get the two-blank indent of mission lines.
    if (!Contains(line, "X ")) line = "  " + line;
    object.StationaryLine = line;
  }
  SaveStationary(form);
}
