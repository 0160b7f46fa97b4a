/*
 * Settles who holds land places after fighting: which columns hold ground, what a side leaves at a
 * place it takes, and which side holds the front place nearest a given location. Positions are
 * read in whole metres through PointOf. A place whose position cannot be read is left out of the
 * search instead of ending it.
 */
#include "campaign_progression/garrisons.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "campaign_progression/location_kinds.h"
#include "platform/errors.h"

namespace {

std::optional<WholeMetrePoint> PointOf(const LocationEntry& place) {
  try {
    return ReadWholeMetres(place.LocationPosition);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

bool HoldsGround(const ColumnEntry& column) {
  return ContainsAny(column.ColumnType, {"Armor", "CarsColumn"});
}

void TakeWithGarrison(LocationEntry& place, const std::string& side, int cap) {
  const size_t own = side == "1" ? 1 : 2;
  place.LocationArmy = side;
  // TerritoryStrength is indexed by side 1 or 2, so 3 - own is the other side; any side text other
  // than "1" counts as side 2.
  place.TerritoryStrength[3 - own] = 0;
  int& troops = place.TerritoryStrength[own];
  // E.g. with no troops and cap 4 the place keeps 4 men; troops already there stay whatever the
  // cap.
  if (troops <= 0) troops = std::min(kGarrison, cap);
}

std::string SideOfSurroundings(const TMainForm& form, int i) {
  const std::optional<WholeMetrePoint> here = PointOf(std::as_const(form.LocationTable)[i]);
  if (!here) return std::string();
  long long best = std::numeric_limits<long long>::max();
  std::string side;
  for (int j = 0; j <= form.LastLocation; ++j) {
    const LocationEntry& place = std::as_const(form.LocationTable)[j];
    if (j == i || (place.LocationArmy != "1" && place.LocationArmy != "2") ||
        !IsFrontLocation(place.LocationName)) {
      continue;
    }
    const std::optional<WholeMetrePoint> there = PointOf(place);
    if (!there) continue;
    const long long distance = WholeMetreDistance(there->x - here->x, there->y - here->y);
    // Only a strictly smaller distance replaces the best, so a tie keeps the first place found.
    if (distance < best) {
      best = distance;
      side = place.LocationArmy;
    }
  }
  return side;
}
