/*
 * Builds the table of map locations from the map's road, rail and sea route files, or restores it
 * from a kept build when those files, the map axis and the front-centre name are unchanged. Each
 * route section names two places; a place takes its position from the first section that names it,
 * starts before ends, roads before rails before sea. A full build also finds the front centre and
 * each side's rail and ship entry, then builds the sea patrol points, widens the minimum action
 * radius and marks off-map places. The patrol step needs the front-centre position, so it runs
 * after the build or restore.
 */
#include "campaign_data/map_routes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/flat_name_map.h"
#include "campaign_data/geometry.h"
#include "campaign_data/nearest_location.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/route_location_cache.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/route_sections.h"
#include "campaign_setup/panels.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Starting value for extremes and boxes, beyond any coordinate a map holds, so the first real
// value always replaces it.
constexpr long long kFarAway = 999999999;
constexpr int kPatrolLeg = 20000;  // metres between patrol points

// Roads set no entry; rails set the rail entries and sea routes the ship entries.
enum class Network { kRoads, kRails, kSeaRoutes };

struct RouteFileKind {
  Network network;
  const char* extension;
};
// The order matters: a place first met in the road file keeps its road position, and a later
// file's start of that name is skipped.
constexpr std::array<RouteFileKind, 3> kRouteFiles{{
    {Network::kRoads, ".rds"},
    {Network::kRails, ".rls"},
    {Network::kSeaRoutes, ".srd"},
}};

// Any '[' anywhere on the line makes it a section header.
bool IsHeader(std::string_view line) {
  return line.find('[') != std::string_view::npos;
}

// The two locations a route joins, as views into its header line.
using RouteEndNames = std::pair<std::string_view, std::string_view>;

// "[A to B]": the two locations the route joins; nothing when the header names no route.
std::optional<RouteEndNames> RouteEnds(std::string_view header) {
  // With no '[' the search for " to " also starts at npos and fails, so such a line names no
  // route.
  const size_t open = header.find('[');
  const size_t to = header.find(" to ", open);
  if (to == std::string_view::npos) return std::nullopt;
  // Past the four characters of " to "; e.g. "[Foo to Bar]" leaves "Bar]" here and "Foo" as the
  // start.
  std::string_view to_text = TrimView(header.substr(to + 4));
  if (!EndsWith(to_text, "]")) return std::nullopt;
  to_text.remove_suffix(1);
  // A start name holding " to " itself is split at its first " to ".
  const std::string_view from = TrimView(header.substr(open + 1, to - open - 1));
  const std::string_view destination = TrimView(to_text);
  if (from.empty() || destination.empty()) return std::nullopt;
  return RouteEndNames{from, destination};
}

// The first two fields of a waypoint line, joined by one blank: a view into the line when it
// holds them so already (one blank between them), otherwise put together in `storage`.
std::string_view WaypointPositionIn(std::string_view line, std::string& storage) {
  // Example: "100.5 200.3 0" yields a view "100.5 200.3"; "100.5  200.3" (two blanks) is rebuilt
  // in storage.
  const std::string_view text = TrimView(line);
  if (text.empty()) return {};
  const size_t blank = text.find(' ');
  // A single field gets a trailing blank, which RequireWaypoint then rejects as having no y.
  if (blank == std::string_view::npos) return storage.assign(text).append(" ");
  const std::string_view rest = TrimLeftView(text.substr(blank + 1));
  const std::string_view y = rest.substr(0, rest.find(' '));
  // The y field follows the first blank directly, so the line itself can be viewed; the view lasts
  // only as long as `line` or `storage`.
  if (rest.data() == text.data() + blank + 1) return text.substr(0, blank + 1 + y.size());
  return storage.assign(text.substr(0, blank)).append(" ").append(y);
}

std::string WaypointPosition(std::string_view line) {
  // Owning copy for callers whose line is a temporary.
  std::string storage;
  return std::string(WaypointPositionIn(line, storage));
}

// "bridge" in any letter case.
bool ContainsBridge(std::string_view name) {
  constexpr std::string_view kWord = "bridge";
  // Matches by lowering each character of the name; e.g. "Old BRIDGE" contains it.
  for (size_t i = 0; i + kWord.size() <= name.size(); ++i) {
    size_t k = 0;
    while (k < kWord.size() && AsciiLower(name[i + k]) == kWord[k]) ++k;
    if (k == kWord.size()) return true;
  }
  return false;
}

std::string PointText(long long x, long long y) {
  // Same "x.00 y.00" text as the patrol points, for PatrolDistance.
  return IntToStr(x) + ".00 " + IntToStr(y) + ".00";
}

// The map edge of the Axis side, as the entry choice and the front centre read it.
struct MapAxisRule {
  // False for any MapAxis other than the four compass names; then no front centre or entries are
  // sought.
  bool known = false;
  bool along_x = true;        // East or West: x; North or South: y
  bool axis_at_least = true;  // West or South: the Axis edge is the low end of the axis
};

MapAxisRule AxisRule(const std::string& map_axis) {
  if (map_axis == "West") return {true, true, true};
  if (map_axis == "East") return {true, true, false};
  if (map_axis == "South") return {true, false, true};
  if (map_axis == "North") return {true, false, false};
  return {};
}

// Builds the location table from the route files.
class LocationBuild {
 public:
  // With `full` false only names and positions are built; front centre and entries are left alone.
  LocationBuild(TMainForm& form, bool full)
      : form_(form), full_(full), axis_(AxisRule(form.MapAxis)) {}

  void ReadRouteFile(const RouteFileKind& kind) {
    const std::string path = ExistingReferenceFile(form_, form_.MapName + kind.extension);
    // A missing route file is skipped without a fault.
    if (path.empty()) return;
    path_ = path;
    InspectedTextFile file = ReadInspectedTextFile(form_.FileReads, path);
    // A damaged file is still used, but the logged fault stops the build from being kept.
    if (!file.report.WholeAndClean()) {
      LogFault("Route file " + path + " was not read whole: " + file.report.Faults() + ".");
    }
    // Earlier files stay alive in files_read_, since the name index holds views into them.
    file_ = std::move(file.text);
    // The names indexed so far are views into the earlier files.
    files_read_.push_back(file_);
    FindHeaders(path);
    ends_.clear();
    ends_.reserve(headers_.size());
    // ends_ is kept parallel to headers_, one slot per header.
    for (const int i : headers_) {
      ends_.push_back(RouteEnds(lines()[static_cast<size_t>(i)]));
      if (!ends_.back()) {
        LogFault("Route file " + path + ", line " + IntToStr(i + 1) + ": \"" +
                 std::string(lines()[static_cast<size_t>(i)]) +
                 "\" names no route; the section is skipped.");
      }
    }
    // A network joins about as many places as it has routes, most of them the start of one
    // route and the end of others: room for two new names a route would double the map's
    // slots for nothing. A map with more places grows as it goes.
    index_by_name_.Reserve(index_by_name_.size() + headers_.size() + headers_.size() / 4);
    // Starts come first, so a place that starts one route and ends others takes the start route's
    // first waypoint as its position.
    ReadRouteStarts(kind.network);
    ReadRouteEnds(kind.network);
  }

  // Negative when the name was never indexed.
  int Find(std::string_view name) const { return index_by_name_.Find(name); }
  // Whether the build logged a fault of the files.
  bool Faulted() const { return faulted_; }

 private:
  void LogFault(const std::string& message) {
    // Read by TargetLocations to decide whether the build may be kept.
    faulted_ = true;
    ErrorLog(form_, message);
  }

  // The numbers of the lines of file_ that head a section. While route files are kept for the
  // operation, the file's sections, which the columns read as well, are read here and their
  // headers taken, so that the file is gone through once.
  void FindHeaders(const std::string& path) {
    headers_.clear();
    if (form_.ParsedRouteFiles.Keeping()) {
      const std::shared_ptr<const RouteSections> sections =
          form_.ParsedRouteFiles.Unlogged(form_, path);
      // Not when the file was read anew meanwhile or its text was mended on reading.
      if (sections->Lines() == file_) {
        headers_ = sections->HeaderLines();
        return;
      }
    }
    // No parsed sections to reuse: scan every line of the file for a header.
    for (size_t i = 0; i < lines().size(); ++i) {
      if (IsHeader(lines()[i])) headers_.push_back(static_cast<int>(i));
    }
  }

  void ReadRouteStarts(Network network) {
    // West or South: the Axis entry is the lowest start; otherwise the highest. Each file starts
    // its extreme anew.
    long long extreme = axis_.axis_at_least ? kFarAway : -kFarAway;
    for (size_t h = 0; h < headers_.size(); ++h) {
      const int header = headers_[h];
      const auto& ends = ends_[h];
      // Sections whose header names no route were logged and are skipped.
      if (!ends) continue;
      const std::string_view name = ends->first;
      const size_t hash = FlatNameMap::HashOf(name);
      // Only places first met here are positioned, tried as front centre or made an entry; a start
      // already indexed from an earlier section or file is passed over.
      if (index_by_name_.Find(name, hash) >= 0) continue;
      // A bridge stands at the third waypoint of the route leaving it.
      const int source = header + (ContainsBridge(name) ? 3 : 1);
      const std::string_view position = RequireWaypoint(
          WaypointPositionIn(lines().LineOrEmpty(static_cast<size_t>(source)), position_), source,
          name);
      const int index = Append(name, hash, position);
      // Index -1 means the table was full; the place is left out.
      if (index < 0 || !full_ || !axis_.known) continue;
      const long long coordinate = AxisCoordinate(position, source);
      if (name == form_.FrontCenterName) SetFrontCenter(index, position, coordinate);
      // Strict comparison: on a tie the first such start stays the entry. Example West map: starts
      // at x 5000 then 3000 make the one at 3000 the Axis rail or ship entry.
      const bool beyond = axis_.axis_at_least ? coordinate < extreme : coordinate > extreme;
      if (network != Network::kRoads && beyond) {
        extreme = coordinate;
        (network == Network::kRails ? form_.AxisRailEntry : form_.AxisShipEntry) = name;
      }
    }
  }

  void ReadRouteEnds(Network network) {
    // Mirror of the starts: West or South picks the highest end as the Allied entry.
    long long extreme = axis_.axis_at_least ? -kFarAway : kFarAway;
    for (size_t h = 0; h < headers_.size(); ++h) {
      const int header = headers_[h];
      const auto& ends = ends_[h];
      if (!ends) continue;
      const std::string_view name = ends->second;
      const size_t hash = FlatNameMap::HashOf(name);
      // The section runs to the next header or to the end of the file.
      const int section_end =
          h + 1 < headers_.size() ? headers_[h + 1] : static_cast<int>(lines().size());
      int last = section_end - 1;
      while (last > header && TrimView(lines()[static_cast<size_t>(last)]).empty()) --last;
      const std::string_view position = RequireWaypoint(
          WaypointPositionIn(
              last > header ? lines()[static_cast<size_t>(last)] : std::string_view(), position_),
          std::max(last, header + 1), name);
      int index = index_by_name_.Find(name, hash);
      const bool appended = index < 0;
      if (appended) index = Append(name, hash, position);
      // Unlike starts, an end already indexed still competes for the entry, with the coordinate of
      // this section's last waypoint rather than its stored position.
      if (index < 0 || !full_ || !axis_.known) continue;
      const long long coordinate = AxisCoordinate(position, last);
      // Only a newly added place, and only when no start or earlier end has already become the
      // front centre.
      if (appended && form_.FrontCenterIndex == -1 && name == form_.FrontCenterName) {
        SetFrontCenter(index, position, coordinate);
      }
      const bool beyond = axis_.axis_at_least ? coordinate > extreme : coordinate < extreme;
      if (network != Network::kRoads && beyond) {
        extreme = coordinate;
        (network == Network::kRails ? form_.AlliedRailEntry : form_.AlliedShipEntry) = name;
      }
    }
  }

  // A place's position must be a waypoint of two numbers; a section cut short (a damaged or
  // truncated file) would leave the place without one and fail much later, far from here.
  std::string_view RequireWaypoint(std::string_view position, int line, std::string_view name) {
    // Needs a non-empty x, a blank and something after it; "100 " and " 200" fail, "100 200"
    // passes.
    const size_t blank = position.find(' ');
    if (blank != std::string_view::npos && blank > 0 && blank + 1 < position.size())
      return position;
    const std::string message = "Route file " + path_ + ", line " + IntToStr(line + 1) +
                                ": no waypoint gives the position of " + std::string(name) +
                                " (a route cut short?).";
    // The thrown error ends ReadRouteFile and the whole build; the caller sees a ConversionError.
    ErrorLog(form_, message);
    throw ConversionError(message);
  }

  const TextLines& lines() const { return *file_; }

  int Append(std::string_view name, size_t hash, std::string_view position) {
    // Indices run 0..kLocationCapacity-1; the fault is logged once and later names return -1
    // quietly.
    if (form_.LastLocation + 1 >= kLocationCapacity) {
      if (!capacity_reported_) {
        LogFault("The map " + form_.MapName + " has more than " + IntToStr(kLocationCapacity) +
                 " locations; " + std::string(name) + " and the locations after it are left out.");
        capacity_reported_ = true;
      }
      return -1;
    }
    const int index = ++form_.LastLocation;
    LocationEntry& location = form_.LocationTable[index];
    location.LocationName = name;
    location.LocationPosition = position;
    // The table is reused between builds; only the off-map pass sets "Y", so an old mark must go.
    location.LocationOffMap.clear();
    index_by_name_.Insert(name, index, hash);
    return index;
  }

  long long AxisCoordinate(std::string_view position, int line) {
    const size_t blank = position.find(' ');
    const std::string_view x = position.substr(0, blank);
    // With no blank the y text is empty and only an x can be read.
    const std::string_view y =
        blank == std::string_view::npos ? std::string_view() : position.substr(blank + 1);
    try {
      return ReadWholeMetreNumber(axis_.along_x ? x : y);
    } catch (const ConversionError& error) {
      const std::string message =
          "Route file " + path_ + ", line " + IntToStr(line + 1) + ": " + error.what() + ".";
      ErrorLog(form_, message);
      // Rethrown with the file and 1-based line so the fault can be found.
      throw ConversionError(message);
    }
  }

  void SetFrontCenter(int index, std::string_view position, long long coordinate) {
    // Stored as int; a coordinate beyond int range does not fit.
    form_.FrontCenterCoord = static_cast<int>(coordinate);
    form_.FrontCenterPosition = position;
    form_.FrontCenterIndex = index;
  }

  TMainForm& form_;
  const bool full_;
  const MapAxisRule axis_;
  // Keys are views of the names in the route files, which files_read_ keeps.
  FlatNameMap index_by_name_;
  bool capacity_reported_ = false;
  bool faulted_ = false;
  std::string path_;
  // Starts empty so lines() is valid before the first file is read.
  std::shared_ptr<const TextLines> file_ = std::make_shared<const TextLines>();
  std::vector<std::shared_ptr<const TextLines>> files_read_;
  // Reused by each WaypointPositionIn call; a position view is only used before the next call
  // overwrites it.
  std::string position_;      // a waypoint put together from its line, its storage reused
  std::vector<int> headers_;  // line numbers of the section headers
  std::vector<std::optional<RouteEndNames>> ends_;  // per header, views into file_
};

struct PatrolBox {
  // The extent of one area's four corners, in whole metres.
  long long min_x, max_x, min_y, max_y;
};

[[noreturn]] void PatrolFileError(TMainForm& form, const std::string& path,
                                  const std::string& problem) {
  // Logs the fault, then throws, so a bad patrol file stops the target build.
  const std::string message = "Patrol area file " + path + ": " + problem;
  ErrorLog(form, message);
  throw ConversionError(message);
}

void ReadPatrolAreas(TMainForm& form, const std::string& path) {
  const std::vector<std::string> lines = ReadTextLines(path);
  // Ten lines at least: per area a name line and four corner lines; lines past the tenth are not
  // read.
  if (lines.size() < 2 * 5) PatrolFileError(form, path, "two areas of five lines are needed.");
  for (int area = 0; area < 2; ++area) {
    const std::string name_line = Trim(lines[area * 5]);
    const int close = Pos("]", name_line);
    // Each area's slots start at area * kPatrolEntries: name at 0, four corners as x,y at 2..9,
    // later overwritten by patrol points 1..4, and a reference point at 10, 11.
    form.PatrolText[area * kPatrolEntries] =
        Copy(name_line, 2, close > 0 ? close - 2 : static_cast<int>(name_line.size()));
    for (int corner = 0; corner < 4; ++corner) {
      const std::string line = Trim(lines[area * 5 + 1 + corner]);
      const size_t blank = line.find(' ');
      // x is the text before the first blank; y the trimmed rest, or empty without a blank.
      form.PatrolText[area * kPatrolEntries + 2 + corner * 2] = line.substr(0, blank);
      form.PatrolText[area * kPatrolEntries + 3 + corner * 2] =
          blank == std::string::npos ? std::string() : Trim(line.substr(blank + 1));
    }
  }
}

PatrolBox CornerBox(TMainForm& form, const std::string& path, int area) {
  PatrolBox box{kFarAway, -kFarAway, kFarAway, -kFarAway};
  for (int corner = 0; corner < 4; ++corner) {
    const int entry = area * kPatrolEntries + 2 + corner * 2;
    long long x = 0, y = 0;
    try {
      x = ReadWholeMetreNumber(form.PatrolText[entry]);
      y = ReadWholeMetreNumber(form.PatrolText[entry + 1]);
    } catch (const ConversionError& error) {
      PatrolFileError(form, path,
                      "line " + IntToStr(area * 5 + 2 + corner) + ": " + error.what() + ".");
    }
    box.min_x = std::min(box.min_x, x);
    box.max_x = std::max(box.max_x, x);
    box.min_y = std::min(box.min_y, y);
    box.max_y = std::max(box.max_y, y);
  }
  return box;
}

std::string PatrolPointText(const TMainForm& form, int area, int point) {
  // Point 1..4 maps to the same slots as corners 1..4.
  const int entry = area * kPatrolEntries + 2 + (point - 1) * 2;
  // Appends ".00" to match the "x.00 y.00" form of PointText.
  return form.PatrolText[entry] + ".00 " + form.PatrolText[entry + 1] + ".00";
}

void SetPatrolPoint(TMainForm& form, int area, int point, long long x, long long y) {
  const int entry = area * kPatrolEntries + 2 + (point - 1) * 2;
  form.PatrolText[entry] = IntToStr(x);
  form.PatrolText[entry + 1] = IntToStr(y);
}

// The first patrol point is drawn at random inside the area's box, as long as the front centre
// is within patrol range of it; the ships then sail a zig-zag of 20 km legs from there.
void BuildPatrolPoints(TMainForm& form, const std::string& path) {
  std::array<PatrolBox, 2> boxes{};
  // Throws when the front-centre position does not read as two whole metre numbers.
  const WholeMetrePoint front = ReadWholeMetres(form.FrontCenterPosition);
  for (const int area : {1, 0}) {
    // Each box is read before point 1 overwrites its first corner, and kept because points 2 to 4
    // overwrite the rest.
    const PatrolBox box = CornerBox(form, path, area);
    boxes[area] = box;
    // The front centre moved into the box: the point of the area nearest to it.
    const long long reference_x = std::max(std::min(front.x, box.max_x), box.min_x);
    const long long reference_y = std::max(std::min(front.y, box.max_y), box.min_y);
    form.PatrolText[area * kPatrolEntries + 10] = IntToStr(reference_x);
    form.PatrolText[area * kPatrolEntries + 11] = IntToStr(reference_y);
    // The box spans are cast to int for Random.
    const long long x = box.min_x + form.Random(static_cast<int>(box.max_x - box.min_x));
    const long long y = box.min_y + form.Random(static_cast<int>(box.max_y - box.min_y));
    // An "N" answer means the random point is out of reach; the area starts at its reference point
    // instead.
    if (PatrolDistance(form, PointText(x, y), form.FrontCenterPosition) == "N") {
      SetPatrolPoint(form, area, 1, reference_x, reference_y);
    } else {
      SetPatrolPoint(form, area, 1, x, y);
    }
  }
  // When the two first points are not within patrol distance of each other, area 0 starts at its
  // reference point.
  if (PatrolDistance(form, PatrolPointText(form, 0, 1), PatrolPointText(form, 1, 1)) == "N") {
    form.PatrolText[2] = form.PatrolText[10];
    form.PatrolText[3] = form.PatrolText[11];
  }
  for (const int area : {0, 1}) {
    const PatrolBox& box = boxes[area];
    const int base = area * kPatrolEntries;
    const long long x1 = StrToInt(form.PatrolText[base + 2]);
    const long long y1 = StrToInt(form.PatrolText[base + 3]);
    // Each leg goes up 20 km unless that reaches max_y, then down. Example: y1 40000 in a box up
    // to 50000 gives y2 20000, y4 40000; x1 10000 with max_x 100000 gives x3 30000.
    const long long y2 = y1 + kPatrolLeg < box.max_y ? y1 + kPatrolLeg : y1 - kPatrolLeg;
    const long long x3 = x1 + kPatrolLeg < box.max_x ? x1 + kPatrolLeg : x1 - kPatrolLeg;
    const long long y4 = y2 + kPatrolLeg < box.max_y ? y2 + kPatrolLeg : y2 - kPatrolLeg;
    SetPatrolPoint(form, area, 2, x1, y2);
    SetPatrolPoint(form, area, 3, x3, y2);
    SetPatrolPoint(form, area, 4, x3, y4);
  }
}

void PatrolAreas(TMainForm& form) {
  const std::string path = ExistingReferenceFile(form, form.MapName + ".prd");
  if (path.empty()) return;
  // Patrol points are placed relative to the front centre, so without one the areas are left
  // empty.
  if (form.FrontCenterPosition.empty()) {
    ErrorLog(form,
             "No front centre on the map " + form.MapName + ": its patrol areas are not used.");
    return;
  }
  ReadPatrolAreas(form, path);
  BuildPatrolPoints(form, path);
}

int WholeKilometres(int metres, double metres_per_km) {
  // Truncates; the caller gives the metres per kilometre, e.g. 16000 m at 800 gives 20.
  return static_cast<int>(metres / metres_per_km);
}

void PatrolRadiusCheck(TMainForm& form) {
  // Empty when no patrol areas were built for this map.
  if (form.PatrolText[2].empty()) return;
  const std::string first = PatrolPointText(form, 0, 1);
  const std::string second = PatrolPointText(form, 1, 1);
  // Example: first points 40000 m apart give 50, so a radius below 50 becomes 50.
  const int between = WholeKilometres(GetDistance(first, second), 800.0);
  if (between > form.ActionRadiusKm) form.ActionRadiusKm = between;
  // The radius must also cover reaching both first points from the front centre, summed.
  const int from_front = WholeKilometres(GetDistance(form.FrontCenterPosition, first), 800.0) +
                         WholeKilometres(GetDistance(form.FrontCenterPosition, second), 800.0);
  if (from_front > form.ActionRadiusKm) form.ActionRadiusKm = from_front;
  // Logged whether or not the radius was raised.
  ErrorLog(form, "Patrol Area check has reset the Minimum Action Radius to " +
                     IntToStr(form.ActionRadiusKm) + " Kilometers.");
}

void EnemyAirfieldCheck(TMainForm& form) {
  // The first squadron's army is taken as the player's side.
  const TinyText& player_army = std::as_const(form.SquadronTable)[0].SquadronArmy;
  bool found = false;
  int nearest_km = 99999999;
  for (int j = 0; j <= form.LastLocation; ++j) {
    const LocationEntry& location = std::as_const(form.LocationTable)[j];
    if (!Contains(location.LocationName, "Airstrip") &&
        !Contains(location.LocationName, "Airfield")) {
      continue;
    }
    // Contested places and the player's own fields are not enemy airfields.
    if (location.LocationArmy == "0" || location.LocationArmy.view() == player_army) continue;
    const int km =
        WholeKilometres(GetDistance(form.FrontCenterPosition, location.LocationPosition), 1000.0);
    found = true;
    nearest_km = std::min(nearest_km, km);
  }
  // Raised only when an enemy airfield exists and the nearest lies beyond the radius.
  if (found && nearest_km > form.ActionRadiusKm) {
    form.ActionRadiusKm = nearest_km;
    ErrorLog(form, "Enemy Airfield Check has set Minimum Action Radius to " + IntToStr(nearest_km) +
                       " Kilometers.");
  }
}

void MarkOffMapLocations(TMainForm& form, const LocationBuild& build) {
  // One place name per line; lines naming no indexed place are ignored.
  const std::string path = ExistingReferenceFile(form, "offmap.tavrek");
  if (path.empty()) return;
  for (const std::string& line : ReadTextLines(path)) {
    // Needs the live build: its index keys are views into the route files it keeps.
    const int index = build.Find(Trim(line));
    if (index >= 0) form.LocationTable[index].LocationOffMap = "Y";
  }
}

// The files a build reads, as they are now; nothing when no build is kept in this operation or
// a file's stamp cannot be had.
std::optional<RouteLocationSources> BuildSources(const TMainForm& form) {
  // The map axis and front-centre name go into the sources too, as they decide the front centre
  // and entries a build records.
  if (!form.RouteLocations.Keeping()) return std::nullopt;
  RouteLocationSources sources;
  std::vector<std::string> file_names;
  for (const RouteFileKind& kind : kRouteFiles) file_names.push_back(form.MapName + kind.extension);
  file_names.push_back("offmap.tavrek");
  for (const std::string& file_name : file_names) {
    RouteLocationSource source;
    // A missing file is recorded with an empty path and no stamp, so its later appearance changes
    // the sources.
    source.path = ExistingReferenceFile(form, file_name);
    if (!source.path.empty() && !StampOfPath(ResolvePath(source.path), source.stamp)) {
      return std::nullopt;
    }
    sources.files.push_back(std::move(source));
  }
  sources.map_axis = form.MapAxis;
  sources.front_center_name = form.FrontCenterName;
  return sources;
}

const BuiltRouteLocations* KeptBuild(const TMainForm& form,
                                     const std::optional<RouteLocationSources>& sources,
                                     bool names_only) {
  return sources ? form.RouteLocations.Find(*sources, names_only) : nullptr;
}

BuiltRouteLocations WholeBuildOf(const TMainForm& form) {
  BuiltRouteLocations built;
  size_t name_bytes = 0;
  size_t position_bytes = 0;
  // A first pass totals the text sizes so Reserve can size the build once.
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    name_bytes += location.LocationName.size();
    position_bytes += location.LocationPosition.size();
  }
  built.Reserve(static_cast<size_t>(form.LastLocation + 1), name_bytes, position_bytes);
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    built.AddPlace(location.LocationName, location.LocationPosition,
                   location.LocationOffMap == "Y");
  }
  built.front_center_found = form.FrontCenterIndex != -1;
  built.front_center_index = form.FrontCenterIndex;
  built.front_center_coord = form.FrontCenterCoord;
  built.front_center_position = form.FrontCenterPosition;
  built.axis_rail_entry = form.AxisRailEntry;
  built.axis_ship_entry = form.AxisShipEntry;
  built.allied_rail_entry = form.AlliedRailEntry;
  built.allied_ship_entry = form.AlliedShipEntry;
  return built;
}

// Names and positions as a build of the route files leaves them, every place on the map.
void PlacesOf(TMainForm& form, const BuiltRouteLocations& built) {
  // A kept build holds only map places, so the table ends at its last place.
  form.LastLocation = built.PlaceCount() - 1;
  for (int i = 0; i < built.PlaceCount(); ++i) {
    LocationEntry& location = form.LocationTable[i];
    AssignIfOther(location.LocationName, built.Name(i));
    AssignIfOther(location.LocationPosition, built.Position(i));
    // Off-map marks come later from OffMapMarksOf, after the checks have run.
    location.LocationOffMap.clear();
  }
}

void FrontCentreAndEntriesOf(TMainForm& form, const BuiltRouteLocations& built) {
  // Without a front centre in the build, FrontCenterIndex stays at the -1 TargetLocations set.
  if (built.front_center_found) {
    form.FrontCenterIndex = built.front_center_index;
    form.FrontCenterCoord = built.front_center_coord;
    form.FrontCenterPosition = built.front_center_position;
  }
  form.AxisRailEntry = built.axis_rail_entry;
  form.AxisShipEntry = built.axis_ship_entry;
  form.AlliedRailEntry = built.allied_rail_entry;
  form.AlliedShipEntry = built.allied_ship_entry;
}

void OffMapMarksOf(TMainForm& form, const BuiltRouteLocations& built) {
  for (int i = 0; i < built.PlaceCount(); ++i) {
    // Only marked places are touched; PlacesOf has cleared the others.
    if (built.OffMap(i)) form.LocationTable[i].LocationOffMap = "Y";
  }
}

}  // namespace

void TargetLocations(TMainForm& form) {
  // Reset before the build so neither path can leave values of another map.
  form.LastLocation = -1;
  form.FrontCenterIndex = -1;
  form.AxisRailEntry.clear();
  form.AxisShipEntry.clear();
  form.AlliedRailEntry.clear();
  form.AlliedShipEntry.clear();
  // Another map's patrol areas must not survive a map without a ".prd" file.
  form.PatrolText.fill(std::string());

  // Read before the build and again after it, to see whether the files changed meanwhile.
  const std::optional<RouteLocationSources> sources = BuildSources(form);
  const BuiltRouteLocations* kept = KeptBuild(form, sources, false);
  std::optional<LocationBuild> build;
  if (kept != nullptr) {
    PlacesOf(form, *kept);
    FrontCentreAndEntriesOf(form, *kept);
  } else {
    build.emplace(form, true);
    // A ConversionError from a route file leaves this function here, with the table partly built.
    for (const RouteFileKind& kind : kRouteFiles) build->ReadRouteFile(kind);
  }
  PatrolAreas(form);
  ErrorLog(form, "Target Locations processed.");
  PatrolRadiusCheck(form);
  EnemyAirfieldCheck(form);
  // The kept build's off-map marks are applied after the checks, as a fresh build's are.
  if (kept != nullptr) {
    OffMapMarksOf(form, *kept);
    return;
  }
  MarkOffMapLocations(form, *build);
  // Kept only when the files did not change while they were read, and read without a fault.
  if (sources && !build->Faulted() && BuildSources(form) == sources) {
    // Taken after the off-map marks so the kept build holds them.
    form.RouteLocations.Keep(*sources, WholeBuildOf(form));
  }
}

void TargetInitialization(TMainForm& form) {
  // Only names and positions: no front centre, entries, patrol areas or off-map marks, and no
  // build is kept.
  form.LastLocation = -1;
  if (const BuiltRouteLocations* kept = KeptBuild(form, BuildSources(form), true)) {
    PlacesOf(form, *kept);
    return;
  }
  LocationBuild build(form, false);
  for (const RouteFileKind& kind : kRouteFiles) build.ReadRouteFile(kind);
}

namespace {

struct WaypointCheck {
  // Stays so unless a close pair is found anywhere.
  std::string result = "No problems found.";
  std::string label;
  std::vector<WholeMetrePoint> points;
};

void CheckSection(TMainForm& form, WaypointCheck& check) {
  // The first call, before any header, has no points and warns of nothing.
  const int count = static_cast<int>(check.points.size());
  for (int n = 1; n < count; ++n) {
    const WholeMetrePoint& a = check.points[n - 1];
    const WholeMetrePoint& b = check.points[n];
    const long long distance = WholeMetreDistance(b.x - a.x, b.y - a.y);
    // Only pairs of close points (under 121 m) among the first seven or last six points warn.
    // Example with 20 points: pairs n 1..6 and 15..19 are checked, 7..14 are not.
    if (distance >= 121 || (n > 6 && n < count - 5)) continue;
    form.Platform.DialogService().AlertBox(
        "Warning: Waypoints too close together.\r\n\r\nPath = " + check.label +
            "\r\nCoordinates = " + IntToStr(n) + "-" + IntToStr(n + 1) +
            "\r\nDistance = " + IntToStr(distance) + "m",
        form.Application.Title, MessageKind::kWarning);
    check.result = "Potential problems exist for column movement.";
  }
}

std::string WithoutFirst(std::string text, char c) {
  const size_t at = text.find(c);
  // Only the first occurrence; "[A to B]" loses '[' and then ']' to give "A to B".
  if (at != std::string::npos) text.erase(at, 1);
  return text;
}

}  // namespace

void ColumnWaypointCheckClick(TMainForm& form) {
  CleanUpPanels(form);
  CleanUpCampChk(form);
  WaypointCheck check;
  // The map name is lowered here for the road file's name.
  const std::string path = ExistingReferenceFile(form, AsciiLowerCase(form.MapName) + ".rds");
  if (!path.empty()) {
    const std::vector<std::string> lines = ReadTextLines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string line = Trim(lines[i]);
      // A header closes the section before it; waypoints before the first header are checked under
      // an empty label.
      if (IsHeader(line)) {
        CheckSection(form, check);
        check.label = WithoutFirst(WithoutFirst(line, '['), ']');
        check.points.clear();
      } else if (!line.empty()) {
        try {
          check.points.push_back(ReadWholeMetres(WaypointPosition(line)));
        } catch (const ConversionError& error) {
          const std::string message =
              "Road file " + path + ", line " + IntToStr(i + 1) + ": " + error.what() + ".";
          ErrorLog(form, message);
          // A waypoint that does not read ends the check with a thrown error, and no completion
          // message is shown.
          throw ConversionError(message);
        }
      }
    }
    // The last section has no following header, so it is checked here.
    CheckSection(form, check);
  }
  form.Platform.DialogService().MessageBox("Column Waypoint Check is completed. " + check.result,
                                           form.Application.Title, MessageButtons::kOk);
}
