#include "mission_generation/waypoint_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/flight_range.h"
#include "mission_generation/waypoint_text.h"

namespace {

// Whole degrees of an arc tangent, cut toward zero.
long long WholeDegrees(long double tangent) {
  return static_cast<long long>(std::atan(tangent) * 180.0L / std::numbers::pi_v<long double>);
}

long double Radians(long long degrees) {
  return static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L;
}

std::string PositionAnswer(long long x, long long y) {
  return WaypointCoordinates(x, y) + " ";
}

}  // namespace

std::string GetDirection(TMainForm& form, const std::string& from, const std::string& toward,
                         int squadron, int step) {
  const MapMetres a = ReadPosition(from);
  const MapMetres b = ReadPosition(toward);
  const long long dx = a.x - b.x;
  const long long dy = a.y - b.y == 0 ? 1 : a.y - b.y;
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;

  // The angle off the y axis, 0 to 89 degrees; the signs turn it toward the second point in
  // every quadrant.
  const long long theta = WholeDegrees(static_cast<long double>(std::llabs(dx)) / std::llabs(dy));
  const long long distance =
      std::min(RangeTest(form, squadron) * 1000LL, form.ActionRadiusKm * 1250LL);

  const long long spread = step * 20000LL;
  const long long x =
      static_cast<long long>(a.x + std::sin(Radians(theta)) * distance * sx) + spread * sx;
  const long long y =
      static_cast<long long>(a.y + std::cos(Radians(theta)) * distance * sy) + spread * sy;
  // A search never flies past the point it heads for, which lies over the map: a flight that
  // would searches at that point, each later flight of the side 20 km short of it on both axes.
  const long double run = static_cast<long double>(b.x - a.x) * (x - a.x) +
                          static_cast<long double>(b.y - a.y) * (y - a.y);
  const long double leg = static_cast<long double>(b.x - a.x) * (b.x - a.x) +
                          static_cast<long double>(b.y - a.y) * (b.y - a.y);
  if (run > leg || leg == 0) return PositionAnswer(b.x - spread * sx, b.y - spread * sy);
  return PositionAnswer(x, y);
}

std::string GetOffMapPath(const std::optional<MapBox>& map, const std::string& from,
                          const std::string& away, int step) {
  const MapMetres base = ReadPosition(from);
  const MapMetres target = ReadPosition(away);
  const WholeMetrePoint a{base.x, base.y};
  const WholeMetrePoint b{target.x, target.y};
  const MapBox box =
      map ? *map
          : MapBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  const WholeMetrePoint exit = ExitBeyondBox(box, b, a);
  return PositionAnswer(exit.x + step * 1000LL, exit.y + step * 1000LL);
}
