#include "campaign_data/map_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/point_grid.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {

// The corners of the map's patrol areas at sea (its ".prd" file: a name line, then "x y" lines).
void WidenByPatrolAreas(const TMainForm& form, std::optional<MapBox>& box) {
  const std::string path = ExistingReferenceFile(form, form.MapName + ".prd");
  if (path.empty()) return;
  for (const std::string& line : ReadTextLines(path)) {
    if (line.find('[') != std::string::npos) continue;
    try {
      Widen(box, ReadWholeMetres(Trim(line)));
    } catch (const ConversionError&) {
      // not a corner
    }
  }
}

}  // namespace

std::optional<MapBox> PlacesBox(const TMainForm& form) {
  std::optional<MapBox> box;
  for (int l = 0; l <= form.LastLocation; ++l) {
    const LocationEntry& location = std::as_const(form.LocationTable)[l];
    if (location.LocationOffMap == "Y" || location.LocationPosition.empty()) continue;
    try {
      Widen(box, ReadWholeMetres(location.LocationPosition));
    } catch (const ConversionError&) {
      // a place without a position spans nothing
    }
  }
  if (!box) return box;
  WidenByPatrolAreas(form, box);
  // The game's maps begin at 0, 0.
  Widen(box, WholeMetrePoint{0, 0});
  return box;
}

WholeMetrePoint WithinBox(const MapBox& box, const WholeMetrePoint& point) {
  return {std::clamp(point.x, box.min_x, box.max_x), std::clamp(point.y, box.min_y, box.max_y)};
}

namespace {

// How far along a heading of `step` metres per unit from `start` the box ends on one axis.
double AxisExit(long long start, double step, long long low, long long high) {
  if (step > 0) return (static_cast<double>(high) - static_cast<double>(start)) / step;
  if (step < 0) return (static_cast<double>(low) - static_cast<double>(start)) / step;
  return std::numeric_limits<double>::infinity();
}

}  // namespace

WholeMetrePoint ExitBeyondBox(const MapBox& box, const WholeMetrePoint& from,
                              const WholeMetrePoint& toward) {
  double dx = static_cast<double>(toward.x - from.x);
  double dy = static_cast<double>(toward.y - from.y);
  const double length = std::hypot(dx, dy);
  if (length == 0) {
    dx = 0;
    dy = 1;
  } else {
    dx /= length;
    dy /= length;
  }
  // Metres along the heading to the edge the line leaves the box by.
  const double to_edge = std::max(0.0, std::min(AxisExit(from.x, dx, box.min_x, box.max_x),
                                                AxisExit(from.y, dy, box.min_y, box.max_y)));
  const double out = to_edge + static_cast<double>(kExitBeyondMapEdge);
  return {from.x + std::llround(dx * out), from.y + std::llround(dy * out)};
}
