/*
 * Reads map positions, written as "x y" in metres with decimal points, into whole metres. It
 * measures with them: distances, range tests against the action radius, bearings, grid squares and
 * the nearest location. ReadWholeMetres first tries a quick scan of plain digits. If that fails,
 * it splits the text at its first blank and converts each part, which throws ConversionError for
 * text it cannot read. The range tests nudge the first point by a metre and answer "Y" or "N". The
 * shared distance counts two equal points as 1 m apart, while the nearest-location search uses the
 * plain length.
 */
#include "campaign_data/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/plain_coordinate.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "mission_generation/flight_range.h"
#include "platform/errors.h"

namespace {

constexpr std::string_view kBadCoordinates = "Warning: bad coordinates.";

// A position text split at its first blank; only the first 40 characters of y are looked at,
// which keeps trailing fields of a waypoint line out.
struct PositionTexts {
  std::string_view x;  // views into the position text
  std::string_view y;
};

// No blank between x and y throws ConversionError. Both parts are trimmed, so "12.5   40.0" splits
// into "12.5" and "40.0".
PositionTexts SplitPosition(std::string_view position) {
  const size_t blank = position.find(' ');
  if (blank == std::string_view::npos) {
    throw ConversionError("'" + std::string(position) + "' is not a valid map position");
  }
  return {TrimView(position.substr(0, blank)), TrimView(position.substr(blank + 1, 40))};
}

// The blank is checked first, so a position without one gives false instead of throwing in
// SplitPosition. An empty x or y also gives false.
bool HasTwoNumbers(std::string_view position) {
  if (position.find(' ') == std::string_view::npos) return false;
  const PositionTexts texts = SplitPosition(position);
  return !texts.x.empty() && !texts.y.empty();
}

// Whole metres, cut down; two equal points are 0 m apart.
long long TruncatedLength(long long dx, long long dy) {
  // The squares are summed in double, so large coordinates cannot overflow a long long. The cast
  // drops the fraction: dx 3, dy 4 gives 5, and dx 1, dy 1 gives 1.
  return static_cast<long long>(std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) +
                                          static_cast<double>(dy) * static_cast<double>(dy)));
}

// The warning is logged before the throw, so the run log holds it whatever the caller does with
// the error.
[[noreturn]] void BadCoordinates(TMainForm& form) {
  ErrorLog(form, std::string(kBadCoordinates));
  throw ProgramError(std::string(kBadCoordinates));
}

// Rules 2, 3 and 5 have their own marks in Distance and skip the radius test. Every other rule, 50
// included, also meets the radius.
bool RuleAppliesRadiusLimit(int range_rule) {
  return range_rule != 2 && range_rule != 3 && range_rule != 5;
}

// n from 0 to 25 gives "A" to "Z".
std::string Letter(int n) {
  return std::string(1, static_cast<char>('A' + n));
}

// Only the ASCII letters a to z are raised; every other byte passes as it is.
std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

bool MapIsOneOf(const std::string& map, std::initializer_list<std::string_view> maps) {
  for (std::string_view name : maps) {
    if (map == name) return true;
  }
  return false;
}

// The first pair whose name matches gives the shift; a map not listed gets 0.
int ShiftFor(const std::string& map,
             std::initializer_list<std::pair<std::string_view, int>> shifts) {
  for (const auto& [name, shift] : shifts) {
    if (map == name) return shift;
  }
  return 0;
}

// Coral Sea columns run "AA".."AZ", "BA".., "CA".."CZ" west of the map and "DA".. from x = 0.
// The band the lettering leaves out (col -20 to -1) is named after the edge square "DA", as
// the first 10 km west of x = 0 already are.
std::string CoralSeaColumn(int col) {
  // Worked examples: col -98 gives "AA", -73 gives "AZ", -72 gives "BA", -46 gives "CA", -21 gives
  // "CZ", -5 gives "DA" and 3 gives "DD".
  if (col < -72) return "A" + Letter(col + 98);
  if (col < -46) return "B" + Letter(col + 72);
  if (col < -20) return "C" + Letter(col + 46);
  if (col < 0) return "DA";
  return "D" + Letter(col);
}

// Column letters counted on from "AA" in bands of 26 ("BA", "CA", "DA").
std::string BandedColumn(int col) {
  // At most three bands are stepped: col 0 gives "AA", 27 gives "BB" and 80 gives "DC".
  char band = 'A';
  for (int step = 0; step < 3 && col >= 26; ++step) {
    col -= 26;
    ++band;
  }
  return std::string(1, band) + Letter(col);
}

}  // namespace

// The quick path reads an optional minus and one to nine digits, directly followed by a decimal
// point, starting at `at`. On success, metres holds the whole part and point holds the index of
// the '.', which ReadWholeMetres uses to find the blank after x. A leading blank, a plus sign, no
// digits or no point gives false and leaves both outputs untouched.
bool ReadPlainCoordinate(std::string_view text, size_t at, long long& metres, size_t& point) {
  // Nine digits keep the value inside an int, at most 999999999.
  constexpr std::ptrdiff_t kMostDigits = 9;
  const char* next = text.data() + at;
  const char* const end = text.data() + text.size();
  const bool negative = next != end && *next == '-';
  if (negative) ++next;
  const char* const first_digit = next;
  // A tenth digit stands where the decimal point must: the scan stops before it.
  const char* const digits_end = end - next > kMostDigits ? next + kMostDigits : end;
  int value = 0;
  // The unsigned subtraction makes a byte below '0' wrap to a large number, so the single test <
  // 10 rejects bytes on both sides of the digits.
  for (unsigned digit = 0;
       next != digits_end && (digit = static_cast<unsigned char>(*next) - '0') < 10; ++next) {
    value = value * 10 + static_cast<int>(digit);
  }
  // For "-12.50" the loop stops at the '.', which gives metres -12 and point 3. Both "12" and "12
  // " fail here.
  if (next == first_digit || next == end || *next != '.') return false;
  metres = negative ? -value : value;
  point = static_cast<size_t>(next - text.data());
  return true;
}

// The slower path trims the text and converts the part before the first '.' with StrToInt. So "
// 1234.5" gives 1234, and a text with no '.' throws ConversionError. Either way the fraction is
// cut, so "-12.7" gives -12.
long long ReadWholeMetreNumber(std::string_view number) {
  long long metres = 0;
  size_t plain_point = 0;
  if (ReadPlainCoordinate(number, 0, metres, plain_point)) return metres;
  const std::string_view text = TrimView(number);
  const size_t point = text.find('.');
  if (point == std::string_view::npos) {
    throw ConversionError("'" + std::string(text) + "' is not a valid map coordinate");
  }
  return StrToInt(text.substr(0, point));
}

WholeMetrePoint ReadWholeMetres(std::string_view position) {
  // x ends at the first blank; neither a digit nor a decimal point is one, so the first blank
  // after x's decimal point is that blank. y's number ends well inside its 40 characters.
  WholeMetrePoint plain;
  size_t x_point = 0;
  size_t y_point = 0;
  // When both coordinates pass the quick path, the point returns at once. If either one fails,
  // both are read again through SplitPosition.
  if (ReadPlainCoordinate(position, 0, plain.x, x_point)) {
    const size_t blank = position.find(' ', x_point + 1);
    if (blank != std::string_view::npos &&
        ReadPlainCoordinate(position, blank + 1, plain.y, y_point)) {
      return plain;
    }
  }
  const PositionTexts texts = SplitPosition(position);
  return {ReadWholeMetreNumber(texts.x), ReadWholeMetreNumber(texts.y)};
}

// Only the quick path is used: an x that is not plain digits before a point gives nullopt, never a
// slower read or an exception.
std::optional<long long> PlainWholeMetresX(std::string_view position) {
  long long x = 0;
  size_t point = 0;
  if (!ReadPlainCoordinate(position, 0, x, point)) return std::nullopt;
  return x;
}

long long WholeMetreDistance(long long dx, long long dy) {
  // A zero offset counts as 1 m, so two equal points measure 1, not 0.
  return dx == 0 && dy == 0 ? 1 : TruncatedLength(dx, dy);
}

int GetDistance(std::string_view a, std::string_view b) {
  // An empty first position gives 0 without reading the second one. An empty second position
  // reaches ReadWholeMetres, whose split throws ConversionError.
  if (a.empty()) return 0;
  const WholeMetrePoint from = ReadWholeMetres(a);
  const WholeMetrePoint to = ReadWholeMetres(b);
  return static_cast<int>(WholeMetreDistance(from.x - to.x, from.y - to.y));
}

// The range tests nudge the first point by a metre on both axes before measuring; keep that,
// or answers at the edge of a radius change.
long long RangeDistance(const WholeMetrePoint& from, const WholeMetrePoint& to) {
  // Worked example: from (0,0) to (3,4) this measures the offset (4,5), which truncates to 6 m
  // rather than 5.
  return WholeMetreDistance(from.x + 1 - to.x, from.y + 1 - to.y);
}

int ActionRadiusBoxKm(const TMainForm& form) {
  const std::string& text = form.ActionRadius.Text;
  // The box text before its first blank, trimmed, is taken as whole kilometres, so "150 km" gives
  // 150. A text with no blank is taken whole.
  return StrToInt(Trim(text.substr(0, text.find(' '))));
}

std::string TDistance(TMainForm& form, std::string_view a, std::string_view b,
                      std::string_view radius_source) {
  if (a.empty()) return "N";
  const long long distance = RangeDistance(ReadWholeMetres(a), ReadWholeMetres(b));
  // "Y" takes the radius from the box text, and anything else takes it from ActionRadiusKm. The
  // limit allows a tenth over, so a radius of 200 km passes up to 220000 m.
  const int radius_km = radius_source == "Y" ? ActionRadiusBoxKm(form) : form.ActionRadiusKm;
  return distance > radius_km * 1100LL ? "N" : "Y";
}

std::string PatrolDistance(TMainForm& form, std::string_view a, std::string_view b) {
  if (a.empty()) return "N";
  const long long distance = RangeDistance(ReadWholeMetres(a), ReadWholeMetres(b));
  long long limit = ActionRadiusBoxKm(form) * 1000LL;
  // The box radius is capped at 300 km, so a box of 500 km still refuses anything beyond 300000 m.
  if (limit > 300000) limit = 300000;
  return distance > limit ? "N" : "Y";
}

// Measures from the squadron's base, read out of its take-off leg, and applies the range rule's
// limits. The limit is the action radius, or the squadron's reach from RangeTest when that reach
// is shorter. An empty position or an empty take-off leg gives "N".
std::string Distance(TMainForm& form, std::string_view position, int squadron, int range_rule) {
  if (position.empty()) return "N";
  const TinyText& take_off_leg = form.SquadronTable[squadron].SquadronTakeOffLeg;
  if (take_off_leg.empty()) return "N";

  // The leg starts with "TAKEOFF " and the base position.
  const WholeMetrePoint base =
      ReadWholeMetres(Trim(Copy(Trim(take_off_leg), 9, static_cast<int>(take_off_leg.size()))));
  const long long distance = RangeDistance(ReadWholeMetres(position), base);

  const long long radius_limit = form.ActionRadiusKm * 1000LL;
  long long limit = radius_limit;
  const int reach_km = RangeTest(form, squadron);
  if (reach_km < form.ActionRadiusKm) limit = reach_km * 1000LL;

  bool in_range = true;
  // Rule 5 refuses from two thirds of the limit, so a limit of 300000 m refuses from 200000 m.
  // Rules 2 and 3 use fixed marks of 199999 m and 300000 m. Rule 50 adds a mark at 49999 m on top
  // of the radius test.
  if (range_rule == 5 && distance >= limit / 1.5) in_range = false;
  if (range_rule == 2 && distance >= 199999) in_range = false;
  if (range_rule == 3 && distance >= 300000) in_range = false;
  if (range_rule == 50 && distance >= 49999) in_range = false;
  if (RuleAppliesRadiusLimit(range_rule) && distance >= limit) in_range = false;

  // The player's squadron must always reach the front centre: the radius grows to fit it.
  if (position == form.FrontCenterPosition && squadron == 0 && range_rule == 0 &&
      distance >= radius_limit) {
    // The new radius is a quarter over the distance, cut to whole tens of kilometres: 412000 m
    // gives 41.2 × 1.25 = 51.5, cut to 51, so 510 km. Later calls measure against this radius.
    form.ActionRadiusKm = static_cast<int>(static_cast<double>(distance) / 10000 * 1.25) * 10;
    ErrorLog(form,
             "Minimum Action Radius reset to " + IntToStr(form.ActionRadiusKm) + " Kilometers.");
    in_range = true;
  }
  return in_range ? "Y" : "N";
}

void GetCoordinates(TMainForm& form, int squadron) {
  const int target = form.SquadronTable[squadron].SquadronTargetLocation;
  // The index is checked against the table before its entry is read. An index outside the table or
  // an empty position is logged and thrown through BadCoordinates.
  if (!LocationTableType::Contains(target) || form.LocationTable[target].LocationPosition.empty()) {
    BadCoordinates(form);
  }
  const WholeMetrePoint point = ReadWholeMetres(form.LocationTable[target].LocationPosition);
  // The target position is stored in whole metres with no decimals, for example "1234 5678".
  form.TargetPosition = IntToStr(point.x) + " " + IntToStr(point.y);
}

std::string MoveCoordinates(TMainForm& form, std::string_view position, int dx, int dy) {
  if (position.empty()) BadCoordinates(form);
  const WholeMetrePoint point = ReadWholeMetres(position);
  // The fractions of the input are dropped: "100.75 200.5" moved by 10 and 0 gives "110.00
  // 200.00".
  return IntToStr(point.x + dx) + ".00 " + IntToStr(point.y + dy) + ".00";
}

std::string MapCoordinate(TMainForm& form, std::string_view position) {
  // Names the 10 km grid square as "(COL-ROW)". The column comes from x / 10000, and the row from
  // y / 10000 plus 1. A text of three characters or fewer gives "".
  if (position.size() <= 3) return "";
  const WholeMetrePoint point = ReadWholeMetres(position);
  const std::string& map = form.MapTitle;
  // The division truncates toward zero, so every x from -9999 to 9999 falls in column 0.
  int col = static_cast<int>(point.x / 10000);
  int row = static_cast<int>(point.y / 10000) + 1;

  // These three maps shift both axes before the first lettering. The later column shifts matter
  // only for maps that are lettered again in bands.
  const int both_shift = ShiftFor(map, {{"Marianas", 30}, {"Midway", 18}, {"Hawaii", 60}});
  col += both_shift;
  row += both_shift;

  std::string column;
  if (map == "CoralSea") {
    column = CoralSeaColumn(col);
  } else {
    // Default lettering: col 0 gives "AA" and 26 gives "BA".
    column = col < 26 ? "A" + Letter(col) : "B" + Letter(col - 26);
  }

  col += ShiftFor(map, {{"Iwo", 60},
                        {"Palau", 20},
                        {"Tarawa", 50},
                        {"Wake", 40},
                        {"Okinawa", 1},
                        {"Chichi", 9},
                        {"Guadal", 33}});
  if (MapIsOneOf(map, {"Singapore", "Singapore1", "Murmansk", "Hawaii", "Tarawa", "Palau", "Wake",
                       "Okinawa", "Guadal", "Marianas", "Midway", "Iwo", "Chichi"})) {
    // The column is lettered again from the shifted column: Wake with x = 50000 has col 5 + 40 =
    // 45, which gives "BT".
    column = BandedColumn(col);
  }
  if (!MapIsOneOf(map, {"Singapore", "Singapore1", "Murmansk", "Hawaii", "Okinawa", "NewGuinea",
                        "FinsGulf", "Crimea", "Iwo", "Crimea41", "Guadal", "Tarawa", "Midway",
                        "CoralSea", "Wake", "Marianas", "Palau"})) {
    // Maps outside this list keep only the second letter, so "AC" becomes "C".
    column = column.substr(1, 1);
  }

  // Worked example: Wake with y = 30000 gives row 3 + 1 + 40 = 44.
  row += ShiftFor(map, {{"Chichi", 9},
                        {"Guadal", 33},
                        {"Wake", 40},
                        {"CoralSea", 98},
                        {"Tarawa", 49},
                        {"Palau", 20},
                        {"Iwo", 60},
                        {"Okinawa", 2}});
  return "(" + UpperCase(column + "-" + IntToStr(row) + ")");
}

// Returns the name of the location with the smallest plain length to the position, searching
// indices 0 to LastLocation. On a tie the first such location wins. Locations without a position
// are skipped. A position that HasTwoNumbers rejects, or a table where no location has a position,
// gives "".
std::string MapLocation(TMainForm& form, std::string_view position) {
  ErrorLog(form, "Determining the nearest location on the map to a static object.");
  if (!HasTwoNumbers(position)) return "";
  const WholeMetrePoint point = ReadWholeMetres(position);
  int nearest = -1;
  long long nearest_distance = 0;
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = form.LocationTable[i];
    if (location.LocationPosition.empty()) continue;
    const WholeMetrePoint other = ReadWholeMetres(location.LocationPosition);
    const long long distance = TruncatedLength(point.x - other.x, point.y - other.y);
    if (nearest < 0 || distance < nearest_distance) {
      nearest = i;
      nearest_distance = distance;
    }
  }
  return nearest < 0 ? "" : form.LocationTable[nearest].LocationName.str();
}

// The bearing is the arctangent of dx over dy, cut to whole degrees, then plus 90 and plus 360, so
// the result is never below 360. Worked examples: dx 0 and dy 10 gives 450. When dy is 0, the
// result is 450 if from.x is greater and 630 otherwise.
long long AngleDegrees(const WholeMetrePoint& from, const WholeMetrePoint& to) {
  const long long dx = from.x - to.x;
  const long long dy = from.y - to.y;
  long long angle = 0;
  if (dy == 0) {
    angle = from.x > to.x ? 90 : 270;
  } else {
    const long double degrees =
        std::atan(static_cast<long double>(dx) / static_cast<long double>(dy)) * 180.0L /
        std::numbers::pi_v<long double>;
    angle = static_cast<long long>(degrees) + 90;
  }
  return angle + 360;
}

std::string GetAngle(std::string_view a, std::string_view b) {
  // Both positions go through ReadWholeMetres, so an empty or unreadable one throws
  // ConversionError.
  const WholeMetrePoint from = ReadWholeMetres(a);
  const WholeMetrePoint to = ReadWholeMetres(b);
  return IntToStr(AngleDegrees(from, to));
}

std::string OffMapCheck(TMainForm& form, std::string_view location_name) {
  // With the Normandy base option on the Normandy map, a name holding "English_" is on the map at
  // once.
  const bool british_bases_on_map = form.NormandyBaseOption && form.MapName == "Normandy";
  if (british_bases_on_map && Contains(location_name, "English_")) return "N";
  const LocationTableType& locations = form.LocationTable;
  // Every location that shares the name is checked, and any one marked "Y" makes the whole name
  // off map. A name that FindLocation answers with a negative index gives "N".
  for (int i = FindLocation(form, location_name); i >= 0; i = NextLocationOfSameName(form, i)) {
    if (locations[i].LocationOffMap == "Y") return "Y";
  }
  return "N";
}
