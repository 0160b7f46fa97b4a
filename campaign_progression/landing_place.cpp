#include "campaign_progression/landing_place.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/plain_coordinate.h"
#include "campaign_progression/nearest_owned_place.h"
#include "platform/errors.h"

namespace {

// Positions the grid reads as plain numbers: at most nine digits before the decimal point.
constexpr long long kPlainLimit = 1000000000;

std::string PlainPosition(long long x, long long y) {
  return std::to_string(x) + ".0 " + std::to_string(y) + ".0";
}

// The grid measures like the scan except that it counts two equal points a metre apart, puts a
// location without a position at distance 0 and refuses a table holding an unreadable one. Its
// answer, a location with a position, stands when that location lies at the landing itself:
// then it is the first of those the grid counts a metre away, so the first at the landing. It
// stands too when the location is more than a metre away: then none lies at the landing, every
// distance the grid compares is the scan's and both keep the first of equals. Otherwise
// nullopt, and the scan decides.
std::optional<LandingPlace> FromPassGrid(TMainForm& form, long long x, long long y) {
  if (std::llabs(x) >= kPlainLimit || std::llabs(y) >= kPlainLimit) return std::nullopt;
  std::optional<NearestLocationIndex>& grid = form.ResultsPass.NearestPlaces;
  if (!grid) grid.emplace(form.LocationTable, form.LastLocation, "");
  int nearest = -1;
  try {
    nearest = grid->Nearest(PlainPosition(x, y));
  } catch (const ConversionError&) {
    return std::nullopt;
  }
  if (nearest < 0) return LandingPlace{};
  const PositionText& position = std::as_const(form.LocationTable)[nearest].LocationPosition;
  if (position.empty()) return std::nullopt;
  const WholeMetrePoint at = ReadWholeMetres(position);
  const long long distance = NearestOwnedPlace::Distance(at.x, at.y, x, y);
  if (distance == 1) return std::nullopt;
  return LandingPlace{nearest, distance};
}

}  // namespace

LandingPlace ScanLandingPlace(const TMainForm& form, long long x, long long y) {
  LandingPlace nearest;
  for (int i = 0; i <= form.LastLocation; ++i) {
    const PositionText& position = std::as_const(form.LocationTable)[i].LocationPosition;
    // A location whose x alone lies farther off than the nearest one so far is no nearer: its
    // distance is at least that of its x, less a metre at most for the rounding.
    if (const std::optional<long long> px = PlainWholeMetresX(position);
        px && std::llabs(*px - x) > nearest.distance + 1) {
      continue;
    }
    WholeMetrePoint point;
    try {
      point = ReadWholeMetres(position);
    } catch (const ConversionError&) {
      continue;
    }
    const long long d = NearestOwnedPlace::Distance(point.x, point.y, x, y);
    if (d < nearest.distance) nearest = LandingPlace{i, d};
  }
  return nearest;
}

LandingPlace NearestLandingPlace(TMainForm& form, long long x, long long y) {
  if (form.ResultsPass.Active) {
    if (const std::optional<LandingPlace> found = FromPassGrid(form, x, y)) return *found;
  }
  return ScanLandingPlace(form, x, y);
}
