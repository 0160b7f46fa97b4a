#include "campaign_data/column_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/map_box.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_progression/oil_supplies.h"
#include "campaign_progression/train_stations.h"
#include "campaign_progression/transports.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kColumnFileName = "columns.tavrek";
constexpr int kNamedShipClasses =
    129;  // Room set aside per column for a save; a longer line only grows the text.
constexpr size_t kTypicalLineSize = 96;

// Places where no column can stand: the column is taken off the map.
constexpr std::array<std::string_view, 18> kClosedPlaces{"Future",
                                                         "the_English_Channel",
                                                         "English_Depot",
                                                         "Rabaul",
                                                         "Saipan",
                                                         "Battleship_Row",
                                                         "Kyushu",
                                                         "Iwo_Jima_Beach",
                                                         "Kure_Atoll",
                                                         "Kure",
                                                         "Midway",
                                                         "Guam",
                                                         "Palau",
                                                         "Wake",
                                                         "Tarawa_Atoll",
                                                         "Rabaul_Airfield",
                                                         "Townsville_Airfield",
                                                         "Okinawa"};
constexpr std::array<std::string_view, 3> kClosedPlaceParts{"English_", "Somerton", "Beachhead"};
// A name shorter than every part holds none of them.
constexpr size_t kShortestClosedPart = std::min(
    {kClosedPlaceParts[0].size(), kClosedPlaceParts[1].size(), kClosedPlaceParts[2].size()});

std::string ColumnFilePath(const TMainForm& form) {
  return form.CampaignFolder + std::string(kColumnFileName);
}

bool IsShip(const ColumnEntry& column) {
  return Contains(column.ColumnType, "Ship");
}
bool IsTrain(const ColumnEntry& column) {
  return Contains(column.ColumnType, "Train");
}
bool IsBlank(const ColumnEntry& column) {
  return column.ColumnPlace == "Blank"sv;
}

// 1 or 2 for the two sides, 0 for anything else.
int ArmyNumber(std::string_view army) {
  if (army == "1"sv) return 1;
  if (army == "2"sv) return 2;
  return 0;
}

std::string_view FirstWordView(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::string_view();
  text.remove_prefix(start);
  return text.substr(0, text.find(' '));
}

std::string FirstWord(std::string_view text) {
  return std::string(FirstWordView(text));
}

// The n-th word (from 1) of the text, words separated by blanks.
std::string_view Word(std::string_view text, int n) {
  size_t at = 0;
  for (int word = 1;; ++word) {
    at = text.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return std::string_view();
    const size_t end = std::min(text.find(' ', at), text.size());
    if (word == n) return text.substr(at, end - at);
    at = end;
  }
}

std::string_view TextAfter(std::string_view text, char mark) {
  const size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
}

// "[" + name + "_Road]".
void SetRoadHeader(ShortText& header, std::string_view name) {
  constexpr std::string_view kOpen = "[";
  constexpr std::string_view kClose = "_Road]";
  const std::string_view held = header;
  if (held.size() == kOpen.size() + name.size() + kClose.size() && StandsAt(held, 0, kOpen) &&
      StandsAt(held, kOpen.size(), name) && StandsAt(held, kOpen.size() + name.size(), kClose)) {
    return;
  }
  MadeTextRoom made(kOpen.size() + name.size() + kClose.size());
  char* end = std::copy(kOpen.begin(), kOpen.end(), made.data());
  end = std::copy(name.begin(), name.end(), end);
  std::copy(kClose.begin(), kClose.end(), end);
  header = made.view();
}

// A ship without a name takes the next free name of the first ship class in its type.
std::string NextShipName(TMainForm& form, const std::string& column_type) {
  for (int ship_class = 0; ship_class < kNamedShipClasses; ++ship_class) {
    ShipClassEntry& ships = form.ShipNameTable[ship_class];
    if (ships.ShipClass.empty() || !Contains(column_type, ships.ShipClass)) continue;
    if (ships.ShipNameNext < 0 || ships.ShipNameNext >= kShipNamesPerClass) continue;
    const std::string& name = ships.ShipName[static_cast<size_t>(ships.ShipNameNext)];
    if (name.size() <= 2) continue;
    ++ships.ShipNameNext;
    return name;
  }
  return std::string();
}

// The column's unit name: the text after "$" up to "~", or else a ship name or one made from
// the class and the column's number.
void SetUnitName(TMainForm& form, ShortText& unit_name, std::string_view line,
                 std::string_view column_type) {
  if (const size_t dollar = line.find('$'); dollar != std::string_view::npos) {
    const std::string_view name = line.substr(dollar + 1).substr(0, 99);
    AssignIfOther(unit_name, TrimView(name.substr(0, name.find('~'))));
    return;
  }
  std::string name = NextShipName(form, std::string(column_type));
  // Name fallback: class Armor.T34 with column 12_Chief gives T34_12.
  if (name.size() < 2) {
    const size_t underscore = line.find('_');
    name = FirstWord(TextAfter(line, '.')) + "_" +
           std::string(line.substr(0, underscore == std::string_view::npos ? 0 : underscore));
  }
  unit_name = name;
}

// "3-M4A2_US" without its vehicle count: "M4A2_US".
std::string_view WithoutVehicleCount(std::string_view class_word) {
  const size_t digits = class_word.find_first_not_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos || class_word[digits] != '-') {
    return class_word;
  }
  return class_word.substr(digits + 1);
}

void ReadColumn(TMainForm& form, ColumnEntry& column, std::string_view line) {
  const size_t at = line.find('@');
  SetRoadHeader(column.ColumnHeader, FirstWordView(line));
  AssignIfOther(column.ColumnType, TrimView(line.substr(0, at)));
  AssignIfOther(column.ColumnName, FirstWordView(column.ColumnType));
  AssignIfOther(column.ColumnArmy, Word(line, 3));
  AssignIfOther(column.ColumnPlace, at == std::string_view::npos
                                        ? std::string_view()
                                        : FirstWordView(line.substr(at + 1)));
  column.ColumnHits = 0;
  AssignIfOther(column.ColumnPlaceOwner, column.ColumnArmy);
  AssignIfOther(column.ColumnHeading, column.ColumnArmy);
  AssignIfOther(column.ColumnDestinationOwner, column.ColumnPlaceOwner);
  AssignIfOther(column.ColumnDestination, column.ColumnPlace);
  const std::string_view letter = TextAfter(line, '~').substr(0, 1);
  AssignIfOther(column.ColumnMarks, letter.empty() ? "A"sv : letter);
  SetUnitName(form, column.ColumnUnitName, line, column.ColumnType);
  column.ColumnStatus.clear();
  column.ColumnLastRoutePoint = -1;
  column.ColumnInMission.clear();
  AssignIfOther(column.ColumnMobile, "Y"sv);
  if (form.DayStep == 0) column.ColumnTransportLink.clear();
  if (ArmyNumber(column.ColumnArmy) == 0) {
    ErrorLog(form, "Column " + column.ColumnName + " of columns.tavrek has the army \"" +
                       column.ColumnArmy + "\"; only armies 1 and 2 move on the map.");
  }
}

// Lines of the file that are columns, as views of its text; a missing file has none.
struct ColumnLines {
  std::shared_ptr<const TextLines> text;
  std::vector<std::string_view> columns;
};

ColumnLines ReadColumnLines(TMainForm& form) {
  const std::string path = ColumnFilePath(form);
  ColumnLines read;
  if (!FileExists(path)) return read;
  InspectedTextFile file =
      ReadInspectedTextFile(form.FileReads, path, LoneCarriageReturns::kDamage);
  read.text = file.text;
  std::vector<std::string_view>& columns = read.columns;
  for (const std::string_view line : file.lines()) {
    if (IsColumnLine(line)) columns.push_back(line);
  }
  if (columns.size() > static_cast<size_t>(kColumnCapacity)) {
    const std::string message = "columns.tavrek holds " + IntToStr(columns.size()) +
                                " columns, more than the " + IntToStr(kColumnCapacity) +
                                " a campaign can hold; it is not loaded.";
    ErrorLog(form, message);
    file.report.Add("it was refused whole: " + message);
    form.ColumnFileRead = LoadedFile{path, std::move(file.report)};
    throw ProgramError(message);
  }
  // The numbers of a file the campaign counts, or of one changed outside the program, must read
  // as the program writes them; an older campaign's columns are taken as they are.
  // Asked first, so that the file is known as changed for the whole run, whatever saves it.
  const bool changed_outside = ChangedOutsideTheProgram(form, WrittenFile::kColumns);
  if (RecordedCount(form, RecordFile::kColumns) || changed_outside) {
    int line_number = 0;
    for (const std::string_view line : file.lines()) {
      ++line_number;
      if (!IsColumnLine(line)) continue;
      if (const std::string damage = ColumnLineDamage(line); !damage.empty()) {
        file.report.DamagedLine(line_number, damage);
      }
    }
  }
  form.ColumnFileRead = LoadedFile{path, std::move(file.report)};
  RefuseCutRecordFile(form, RecordFile::kColumns, static_cast<int>(columns.size()),
                      form.ColumnFileRead);
  RefuseDamagedRecordFile(form, RecordFile::kColumns, form.ColumnFileRead);
  LogIncompleteRead(form, form.ColumnFileRead);
  return read;
}

// A yard a blank ship or train may come back at, and its place among its side's locations.
struct OwnedYard {
  int index;
  int ordinal;
  bool shipyard;
  bool railyard;
};

// A side's locations, as the reinforcement draws go through them: every one takes its draws,
// but only the yards can take a column.
struct OwnedLocations {
  int count = 0;
  std::vector<OwnedYard> yards;
};

// The map's locations by owner, for the standing rules: listed at the first reinforcement that
// asks, as most lists have none. The rules change no location.
class LocationLookup {
 public:
  explicit LocationLookup(const TMainForm& form) : form_(form) {}
  const OwnedLocations& OwnedBy(const std::string& army) {
    if (!listed_) List();
    static const OwnedLocations kNone;
    const auto found = owned_by_.find(army);
    return found == owned_by_.end() ? kNone : found->second;
  }

 private:
  void List() {
    listed_ = true;
    for (int j = 0; j <= form_.LastLocation; ++j) {
      const LocationEntry& location = form_.LocationTable[j];
      OwnedLocations& owned = owned_by_[location.LocationArmy.str()];
      const auto [shipyard, railyard] = YardKindsOf(location.LocationName);
      if (shipyard || railyard) owned.yards.push_back({j, owned.count, shipyard, railyard});
      ++owned.count;
    }
  }

  const TMainForm& form_;
  bool listed_ = false;
  std::unordered_map<std::string, OwnedLocations> owned_by_;
};

bool IsClosedPlace(std::string_view place) {
  if (place.empty()) return true;
  for (const std::string_view closed : kClosedPlaces) {
    if (place == closed) return true;
  }
  if (place.size() < kShortestClosedPart) return false;
  for (const std::string_view part : kClosedPlaceParts) {
    if (Contains(place, part)) return true;
  }
  return false;
}

bool AtOwnShipEntry(const TMainForm& form, const ColumnEntry& column) {
  return (column.ColumnArmy == "1"sv && column.ColumnPlace == form.AlliedShipEntry) ||
         (column.ColumnArmy == "2"sv && column.ColumnPlace == form.AxisShipEntry);
}

// What a column's type makes it, told once: the rules below ask again and again, and nothing
// they do changes the type.
struct ColumnKind {
  explicit ColumnKind(const ColumnEntry& column) : ship(IsShip(column)), train(IsTrain(column)) {}
  bool ship;
  bool train;
};

// A blank train or ship may come back at a shipyard or railyard of its side, or else at its
// side's entry point; a car column only when the reinforcement draw allows it.
void Reinforce(TMainForm& form, int c, const ColumnKind& kind, LocationLookup& locations) {
  ColumnEntry& column = form.ColumnTable[c];
  const int army = ArmyNumber(column.ColumnArmy);
  const int chance = army == 0 ? 0 : form.ReinforcementChance[army - 1];
  if (!(form.Random(100) < chance || kind.ship)) return;
  // Each location of the side takes two draws, in order. Only a yard can take the column, and
  // only while it is blank, so the draws of the others are skipped rather than made.
  const OwnedLocations& owned = locations.OwnedBy(column.ColumnArmy.str());
  int drawn = 0;
  for (const OwnedYard& yard : owned.yards) {
    if (!IsBlank(column)) break;
    form.Rand.Skip(2 * static_cast<std::uint64_t>(yard.ordinal - drawn));
    const bool shipyard_draw = form.Random(3) == 0;
    const bool railyard_draw = form.Random(3) == 0;
    drawn = yard.ordinal + 1;
    const ShortText& name = std::as_const(form.LocationTable)[yard.index].LocationName;
    if (shipyard_draw && yard.shipyard && kind.ship) {
      std::string harbor = name.str();
      harbor.replace(harbor.find("_Shipyard"), 9, "_Harbor");
      column.ColumnPlace = harbor;
      column.ColumnStatus = "L";
      MakeTransport(form, c);
    }
    if (railyard_draw && yard.railyard && kind.train && IsBlank(column)) {
      column.ColumnPlace = name;
      column.ColumnStatus = "Y";
      MakeTransport(form, c);
    }
  }
  form.Rand.Skip(2 * static_cast<std::uint64_t>(owned.count - drawn));
  if (!IsBlank(column) || army == 0) return;
  // A map without rail or sea routes has no entry point to come back at.
  if (kind.ship) {
    const std::string& entry = army == 1 ? form.AlliedShipEntry : form.AxisShipEntry;
    if (entry.empty()) return;
    column.ColumnPlace = entry;
    column.ColumnStatus = "L";
    MakeTransport(form, c);
  } else if (kind.train) {
    const std::string& entry = army == 1 ? form.AlliedRailEntry : form.AxisRailEntry;
    if (entry.empty() || !BringTrainIn(form, c, entry)) return;
    MakeTransport(form, c);
  }
}

void ApplyStandingRules(TMainForm& form, int c, const ColumnKind& kind, LocationLookup& locations,
                        std::optional<RailPlaces>& rail_places) {
  ColumnEntry& column = form.ColumnTable[c];
  const int at = FindLocation(form, column.ColumnPlace);
  if (at >= 0) {
    const LocationEntry& location = std::as_const(form.LocationTable)[at];
    if (!kind.ship && location.LocationOffMap == "Y"sv) {
      column.ColumnPlace = "Blank";
    } else if (kind.train) {
      KeepTrainToItsSide(form, c, rail_places);
    }
  }
  if (IsClosedPlace(column.ColumnPlace)) column.ColumnPlace = "Blank";
  if ((kind.ship && AtOwnShipEntry(form, column)) ||
      ((kind.ship || kind.train) && form.NewCampaignFlag == "Y"sv)) {
    MakeTransport(form, c);
  }
  column.ColumnDestination = column.ColumnPlace;
  if (IsBlank(column)) Reinforce(form, c, kind, locations);
  if (IsSunk(column)) column.ColumnPlace = "Blank";
  if (form.MapSeason == "Winter"sv && kind.ship && form.MapName != "Murmansk"sv) {
    column.ColumnPlace = "Blank";
    column.ColumnStatus.clear();
  }
  column.ColumnDestination = column.ColumnPlace;
  column.ColumnArmorChange = "N";
}

// Formation offsets of the n-th column at one place: the first stands on the point, the next
// ones around it in rings.
struct FormationSlot {
  int ring;
  int a;
  int b;
};

FormationSlot Formation(int n) {
  static constexpr std::array<std::array<int, 2>, 8> kDirections{
      {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
  const int ring = n > 17 ? 3 : n > 9 ? 2 : 1;
  if (n < 2 || n > 25) return {ring, 0, 0};
  const auto& direction = kDirections[static_cast<size_t>((n - 2) % 8)];
  return {ring, direction[0], direction[1]};
}

// Ships of each side patrol that side's area (army 1 uses the first area, army 2 the
// second); placement stops at the side's first transport ship.
void PlaceShipsOnPatrol(TMainForm& form, const std::vector<ColumnKind>& kinds) {
  std::array<bool, 3> transport_seen{false, false, false};
  // Columns so far of each side that stand at the side's patrol area, the placed ships among
  // them: a placed ship's slot in the formation counts only those.
  std::array<int, 3> at_patrol_area{0, 0, 0};
  // The box of the map's places, found at the first ship placed: most lists place none.
  std::optional<std::optional<MapBox>> map;
  for (int c = 0; c <= form.LastColumn; ++c) {
    ColumnEntry& column = form.ColumnTable[c];
    column.ColumnRoute.Clear();
    const int army = ArmyNumber(column.ColumnArmy);
    const bool ship = kinds[static_cast<size_t>(c)].ship;
    if (ship && IsTransportType(column.ColumnType)) transport_seen[army] = true;
    const int area = army == 0 ? 0 : (army - 1) * kPatrolEntries;
    const bool placed = army != 0 && ship && !transport_seen[army] && !IsSunk(column) &&
                        !form.PatrolText[area].empty();
    if (placed) {
      column.ColumnPlace = form.PatrolText[area];
      column.ColumnDestination = column.ColumnPlace;
      column.ColumnHeading = "2";
      column.ColumnDestinationOwner = column.ColumnArmy;
      column.ColumnLastRoutePoint = 3;
      column.ColumnStatus.clear();
    }
    if (army == 0 || column.ColumnPlace != form.PatrolText[area]) continue;
    const int n = ++at_patrol_area[static_cast<size_t>(army)];
    if (!placed) continue;
    const FormationSlot slot = Formation(n);
    const int spacing = form.DeployDistance[army - 1];
    if (!map) map.emplace(PlacesBox(form));
    const long long dx = 500LL * slot.ring * slot.b + 1LL * spacing * slot.ring * slot.a;
    const long long dy = 500LL * slot.ring * slot.a + 1LL * spacing * slot.ring * slot.b;
    for (int point = 0; point < 4; ++point) {
      WholeMetrePoint corner{StrToInt(form.PatrolText[area + 2 + point * 2]) + dx,
                             StrToInt(form.PatrolText[area + 3 + point * 2]) + dy};
      // A ship of a ring far out on an area at the map's edge patrols at the edge.
      if (*map) corner = WithinBox(**map, corner);
      const long long x = corner.x;
      const long long y = corner.y;
      // "x.00 y.00 20.00 ", written into the point's own text.
      std::string& route = column.ColumnRoute[point];
      route.assign(IntToStr(x)).append(".00 ", 4).append(IntToStr(y)).append(".00 20.00 ", 10);
    }
  }
}

}  // namespace

bool IsSunk(const ColumnEntry& column) {
  return EqualsIgnoreCase(column.ColumnUnitName, "sunk");
}

void ColumnList(TMainForm& form) {
  OilSupplies(form);
  ArmorList(form);
  if (form.FrontCenterName.empty()) TargetLocations(form);

  const ColumnLines read = ReadColumnLines(form);
  const std::vector<std::string_view>& lines = read.columns;
  for (int c = 0; c < static_cast<int>(lines.size()); ++c) {
    ReadColumn(form, form.ColumnTable[c], lines[c]);
  }
  form.LastColumn = static_cast<int>(lines.size()) - 1;

  LocationLookup locations(form);
  std::optional<RailPlaces> rail_places;
  // The rules change no column's type: its kind holds through them.
  std::vector<ColumnKind> kinds;
  kinds.reserve(lines.size());
  for (int c = 0; c <= form.LastColumn; ++c) {
    kinds.emplace_back(form.ColumnTable[c]);
    ApplyStandingRules(form, c, kinds.back(), locations, rail_places);
  }
  PlaceShipsOnPatrol(form, kinds);
}

namespace {

// The first word of the column's type once the first occurrence of its name is taken out. The
// type mostly starts with the name, and then the word is read in place; else it is made in
// `buffer`.
std::string_view TypeWordLessName(const ColumnEntry& column, std::string& buffer) {
  const ShortText& name = column.ColumnName;
  const std::string_view type = column.ColumnType;
  if (!name.empty() && type.starts_with(name)) return FirstWordView(type.substr(name.size()));
  buffer = type;
  const int name_at = Pos(name, buffer);
  if (name_at > 0) buffer.erase(static_cast<size_t>(name_at - 1), name.size());
  return FirstWordView(buffer);
}

}  // namespace

void WriteColumnList(TMainForm& form) {
  const std::string path = ColumnFilePath(form);
  if (!FileExists(path)) {
    const std::string message = "No columns.tavrek file found.";
    ErrorLog(form, message);
    throw ProgramError(message + "\r\n");
  }
  if (form.LastColumn < 0) return;
  std::string content;
  content.reserve(static_cast<size_t>(form.LastColumn + 1) * kTypicalLineSize);
  std::string type;  // one buffer for a column's type less its name, where that is needed
  int columns = 0;
  for (int c = 0; c <= form.LastColumn; ++c) {
    ColumnEntry& column = form.ColumnTable[c];
    const std::string_view type_word = TypeWordLessName(column, type);
    if (column.ColumnPlace == "Blank" || column.ColumnPlace == "Future") {
      column.ColumnMarks = "X";
    }
    if (form.RoutePointMark[c] == "Y" && (column.ColumnMarks == "C" || column.ColumnMarks == "L")) {
      column.ColumnMarks = "B";
    }
    const size_t line_start = content.size();
    content.append(column.ColumnName)
        .append(" ", 1)
        .append(type_word)
        .append(" ", 1)
        .append(column.ColumnArmy)
        .append(" @", 2)
        .append(column.ColumnDestination)
        .append(" $", 2)
        .append(column.ColumnUnitName)
        .append(" ~", 2)
        .append(column.ColumnMarks);
    // The line holds a "@", so it is never blank: IsColumnLine asks only for a "[".
    columns += std::string_view(content).substr(line_start).find('[') == std::string_view::npos;
    content += kCrLf;
  }
  KeepDamagedOriginal(form, form.ColumnFileRead, path);
  SaveCounted(form, RecordFile::kColumns, columns,
              [&] { form.KeptWrites.Write(path, std::move(content)); });
}

YardKinds YardKindsOf(std::string_view location_name) {
  // Both parts start at a "_", which few names hold.
  YardKinds kinds;
  for (size_t at = location_name.find('_'); at != std::string_view::npos;
       at = location_name.find('_', at + 1)) {
    const std::string_view rest = location_name.substr(at);
    kinds.shipyard = kinds.shipyard || rest.starts_with("_Shipyard");
    kinds.railyard = kinds.railyard || rest.starts_with("_Railyard");
  }
  return kinds;
}

bool IsColumnLine(std::string_view line) {
  return line.find('[') == std::string_view::npos && !TrimView(line).empty();
}

std::string ColumnLineDamage(std::string_view line) {
  const std::string_view name = FirstWordView(line);
  const size_t underscore = name.find('_');
  const std::string_view number = name.substr(0, underscore);
  if (underscore == std::string_view::npos || !IsAllDigits(number)) {
    return "holds \"" + std::string(name) + "\" for its column, not a number and \"_Chief\"";
  }
  const std::string_view army = Word(line, 3);
  if (!IsAllDigits(army)) {
    return "holds \"" + std::string(army) + "\" for its army, not a number";
  }
  return std::string();
}

bool IsTypeMadeUnitName(const ColumnEntry& column) {
  const ShortText& name = column.ColumnUnitName;
  const std::string number = column.ColumnName.substr(0, column.ColumnName.find('_'));
  const std::string suffix = "_" + number;
  if (number.empty() || name.size() <= suffix.size() || !EndsWith(name, suffix)) return false;
  const std::string_view stem = std::string_view(name).substr(0, name.size() - suffix.size());
  const std::string class_word = FirstWord(TextAfter(column.ColumnType, '.'));
  return WithoutVehicleCount(stem) == WithoutVehicleCount(class_word);
}

void ForgetTransportLoads(TMainForm& form) {
  for (int c = 0; c <= form.LastColumn; ++c) form.ColumnTable[c].ColumnTransportLink.clear();
}
