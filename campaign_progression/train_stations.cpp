#include "campaign_progression/train_stations.h"

#include <optional>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

std::optional<WholeMetrePoint> PointOf(const std::string& position) {
  try {
    return ReadWholeMetres(position);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

bool IsTrain(const ColumnEntry& column) {
  return Contains(column.ColumnType, "Train");
}

}  // namespace

bool IsRailPlace(std::string_view name) {
  return Contains(name, "Station") || Contains(name, "_Rail");
}

int NearestHeldRailPlace(const TMainForm& form, const std::string& position,
                         const std::string& side) {
  const std::optional<WholeMetrePoint> from = PointOf(position);
  if (!from) return -1;
  int nearest = -1;
  long long nearest_distance = 0;
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = form.LocationTable[i];
    if (location.LocationArmy != side || location.LocationOffMap == "Y" ||
        !IsRailPlace(location.LocationName)) {
      continue;
    }
    const std::optional<WholeMetrePoint> at = PointOf(location.LocationPosition);
    if (!at) continue;
    const long long distance = WholeMetreDistance(at->x - from->x, at->y - from->y);
    if (nearest < 0 || distance < nearest_distance) {
      nearest = i;
      nearest_distance = distance;
    }
  }
  return nearest;
}

bool KeepTrainToItsSide(TMainForm& form, int c) {
  // Read through the tables' const side: a write access would mark them changed and make every
  // later look-up by name index the whole table again.
  const ColumnEntry& standing = std::as_const(form.ColumnTable)[c];
  if (!IsTrain(standing)) return false;
  const int at = FindLocation(form, standing.ColumnPlace);
  if (at < 0) return false;
  const LocationEntry& fallen = std::as_const(form.LocationTable)[at];
  // Before the territory is read nobody is known to hold the station: the train waits for it.
  if (fallen.LocationArmy.empty() || fallen.LocationArmy == standing.ColumnArmy) return false;
  const int refuge = NearestHeldRailPlace(form, fallen.LocationPosition, standing.ColumnArmy);
  const std::string place =
      refuge < 0 ? "Blank" : std::as_const(form.LocationTable)[refuge].LocationName;
  ColumnEntry& column = form.ColumnTable[c];
  ErrorLog(form, "Train " + column.ColumnName + " cannot stand at " + column.ColumnPlace +
                     ", which its side does not hold; " +
                     (refuge < 0 ? "its side holds no station, so it goes to the reserve."
                                 : "it goes to " + place + ", its side's nearest station."));
  column.ColumnPlace = place;
  column.ColumnDestination = place;
  column.ColumnPlaceOwner = column.ColumnArmy;
  column.ColumnDestinationOwner = column.ColumnArmy;
  column.ColumnHeading = column.ColumnArmy;
  column.ColumnStatus.clear();
  return true;
}

void KeepTrainsToTheirSide(TMainForm& form) {
  bool moved = false;
  for (int c = 0; c <= form.LastColumn; ++c) moved = KeepTrainToItsSide(form, c) || moved;
  if (moved) WriteColumnList(form);
}
