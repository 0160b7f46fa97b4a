/*
 * Keeps each train at a rail place its own side holds, or sends it to the reserve. RailPlaces
 * collects the on-map rail locations with readable positions. It answers nearest-held questions by
 * reading each place's current owner at every call. KeepTrainToItsSide takes a mutable column only
 * after it has decided to move the train, and it shares one lazily built RailPlaces across a loop.
 * KeepTrainsToTheirSide writes the column list only when a train actually moved.
 */
#include "campaign_progression/train_stations.h"

#include <optional>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

// An unreadable position becomes "no point" rather than an error. That location is then left out,
// or the train finds no refuge.
std::optional<WholeMetrePoint> PointOf(std::string_view position) {
  try {
    return ReadWholeMetres(position);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

bool IsTrain(const ColumnEntry& column) {
  return Contains(column.ColumnType, "Train");
}

// Whether a train of `side` may stand at the location: its side holds it, or nobody is known to
// hold it yet (before the territory is read the train waits for it).
bool MayStandAt(const LocationEntry& location, std::string_view side) {
  return location.LocationArmy.empty() || location.LocationArmy == side;
}

// The train stands at `place`, held by its side, and stays there.
void StandAt(ColumnEntry& column, std::string_view place) {
  column.ColumnPlace = place;
  column.ColumnDestination = place;
  column.ColumnPlaceOwner = column.ColumnArmy;
  column.ColumnDestinationOwner = column.ColumnArmy;
  column.ColumnHeading = column.ColumnArmy;
  column.ColumnStatus.clear();
}

}  // namespace

// A substring test, so any name containing "Station" or "_Rail" counts, wherever it appears in the
// name.
bool IsRailPlace(std::string_view name) {
  return Contains(name, "Station") || Contains(name, "_Rail");
}

RailPlaces::RailPlaces(const TMainForm& form) {
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = form.LocationTable[i];
    // Off-map locations and locations with unreadable positions never enter the list.
    if (location.LocationOffMap == "Y" || !IsRailPlace(location.LocationName)) continue;
    if (const std::optional<WholeMetrePoint> at = PointOf(location.LocationPosition)) {
      places_.push_back(Place{i, *at});
    }
  }
}

int RailPlaces::NearestHeld(const TMainForm& form, const WholeMetrePoint& from,
                            std::string_view side) const {
  int nearest = -1;
  long long nearest_distance = 0;
  for (const Place& place : places_) {
    if (form.LocationTable[place.index].LocationArmy != side) continue;
    const long long distance = WholeMetreDistance(place.point.x - from.x, place.point.y - from.y);
    // The strict "<" keeps the first of equally near places. Because places_ is in index order,
    // that is the lowest index; nearest stays -1 when the side holds none.
    if (nearest < 0 || distance < nearest_distance) {
      nearest = place.index;
      nearest_distance = distance;
    }
  }
  return nearest;
}

// Also gives -1 when the position cannot be read. A fresh RailPlaces is built on every call.
int NearestHeldRailPlace(const TMainForm& form, std::string_view position, std::string_view side) {
  const std::optional<WholeMetrePoint> from = PointOf(position);
  if (!from) return -1;
  return RailPlaces(form).NearestHeld(form, *from, side);
}

bool KeepTrainToItsSide(TMainForm& form, int c) {
  std::optional<RailPlaces> rail_places;
  return KeepTrainToItsSide(form, c, rail_places);
}

bool KeepTrainToItsSide(TMainForm& form, int c, std::optional<RailPlaces>& rail_places) {
  // Read through the tables' const side: a write access would mark them changed and make every
  // later look-up by name index the whole table again.
  const ColumnEntry& standing = std::as_const(form.ColumnTable)[c];
  if (!IsTrain(standing)) return false;
  const int at = FindLocation(form, standing.ColumnPlace);
  // A train at no known location is left alone.
  if (at < 0) return false;
  const LocationEntry& fallen = std::as_const(form.LocationTable)[at];
  if (MayStandAt(fallen, standing.ColumnArmy)) return false;
  int refuge = -1;
  // When the fallen location's position is unreadable, refuge stays -1 and the train goes to
  // "Blank" even if its side holds stations.
  if (const std::optional<WholeMetrePoint> from = PointOf(fallen.LocationPosition)) {
    if (!rail_places) rail_places.emplace(form);
    refuge = rail_places->NearestHeld(form, *from, standing.ColumnArmy);
  }
  const std::string place =
      refuge < 0 ? "Blank" : std::as_const(form.LocationTable)[refuge].LocationName.str();
  // The mutable column is taken only now, once the train is known to move.
  ColumnEntry& column = form.ColumnTable[c];
  ErrorLog(form, "Train " + column.ColumnName + " cannot stand at " + column.ColumnPlace +
                     ", which its side does not hold; " +
                     (refuge < 0 ? "its side holds no station, so it goes to the reserve."
                                 : "it goes to " + place + ", its side's nearest station."));
  StandAt(column, place);
  return true;
}

bool BringTrainIn(TMainForm& form, int c, const std::string& entry) {
  const TinyText& side = std::as_const(form.ColumnTable)[c].ColumnArmy;
  const int at = FindLocation(form, entry);
  // An entry that is not a known location is also taken as it is, with status "Y".
  if (at < 0 || MayStandAt(std::as_const(form.LocationTable)[at], side)) {
    ColumnEntry& column = form.ColumnTable[c];
    column.ColumnPlace = entry;
    column.ColumnStatus = "Y";
    return true;
  }
  const int refuge =
      NearestHeldRailPlace(form, std::as_const(form.LocationTable)[at].LocationPosition, side);
  // With no held rail place, the train stays untouched in the reserve.
  if (refuge < 0) return false;
  StandAt(form.ColumnTable[c], std::as_const(form.LocationTable)[refuge].LocationName);
  return true;
}

bool KeepEveryTrainToItsSide(TMainForm& form) {
  bool moved = false;
  std::optional<RailPlaces> rail_places;
  for (int c = 0; c <= form.LastColumn; ++c) {
    // The call comes before "|| moved", so every column is checked even after one train has moved.
    moved = KeepTrainToItsSide(form, c, rail_places) || moved;
  }
  return moved;
}

void KeepTrainsToTheirSide(TMainForm& form) {
  if (KeepEveryTrainToItsSide(form)) WriteColumnList(form);
}
