#pragma once

#include <optional>
#include <string>

#include "campaign_data/map_box.h"

class TMainForm;

// Points on a squadron's route worked out from two positions. Both answer "X.00 Y.00 " in
// whole metres, with a blank at the end; a position that cannot be read throws
// ConversionError.

// A point on the straight line from `from` toward `toward`: as far as the squadron reaches
// (its RangeTest in metres, at most ActionRadiusKm x 1250 m), moved a further 20 km toward
// `toward` on both axes for each earlier flight of the same side (`step`, from 0); never past
// `toward`: a point that would pass it is `toward` itself, moved 20 km back toward `from` on
// both axes for each earlier flight.
std::string GetDirection(TMainForm& form, const std::string& from, const std::string& toward,
                         int squadron, int step);

// Where a flight bound for the base beyond the map at `from` is done with the map: on the line
// from `away` through `from`, a short way past the map's edge (ExitBeyondBox), moved step x
// 1000 m in +x and +y for each further flight. Without a map the box is the one of the two
// points, so the flight ends its way beyond `from`.
std::string GetOffMapPath(const std::optional<MapBox>& map, const std::string& from,
                          const std::string& away, int step);
