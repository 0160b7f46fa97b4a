#pragma once

#include <optional>

#include "campaign_data/geometry.h"

class TMainForm;

// The map as the battle's places span it: the box around every location on the map and its
// patrol areas at sea, in whole metres. The game's map reaches at least this far; flights and ships
// kept within it stay over the map, and a flight that leaves the map leaves this box.
struct MapBox {
  long long min_x = 0;
  long long min_y = 0;
  long long max_x = 0;
  long long max_y = 0;
};

// How far beyond the box a flight that leaves the map ends its way out.
inline constexpr long long kExitBeyondMapEdge = 10000;

// The box of the locations 0..LastLocation that are not off the map and whose position reads,
// of the corners of the map's patrol areas at sea and of the map's corner at 0, 0, where the
// game's maps begin; nothing without such a location.
std::optional<MapBox> PlacesBox(const TMainForm& form);

// The point of the box nearest to `point`: the point itself when it lies within.
WholeMetrePoint WithinBox(const MapBox& box, const WholeMetrePoint& point);

// Where a flight from `from` heading toward `toward`, and on beyond it, has left the box by
// kExitBeyondMapEdge metres: on that line, past the last point of it within the box. A flight
// from outside the box heading away from it has left it at `from`. The same two points head
// along +y.
WholeMetrePoint ExitBeyondBox(const MapBox& box, const WholeMetrePoint& from,
                              const WholeMetrePoint& toward);
