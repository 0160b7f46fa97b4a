#include "campaign_data/nearest_location.h"

#include <utility>
#include <vector>

#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

constexpr long long kNoLocationDistance = 999999999;
// Two locations a cell: a look-up measures a few more points and visits fewer cells.
constexpr double kLocationsPerCell = 2.0;

}  // namespace

NearestLocationIndex::NearestLocationIndex(const LocationTableType& table, int last_location,
                                           std::string_view excluded_word) {
  std::vector<NearestPointGrid::Point> points;
  for (int j = 0; j <= last_location; ++j) {
    const LocationEntry& location = table[j];
    const bool excluded = !excluded_word.empty() && Contains(location.LocationName, excluded_word);
    if (location.LocationPosition.empty()) {
      if (!excluded && first_without_position_ < 0) first_without_position_ = j;
      continue;
    }
    // Every location is measured, an excluded one too, so a malformed position always counts.
    has_position_ = true;
    try {
      const WholeMetrePoint at = ReadWholeMetres(location.LocationPosition);
      if (!excluded) points.push_back({at.x, at.y, j});
    } catch (const ConversionError& error) {
      if (malformed_position_error_.empty()) {
        malformed_position_error_ =
            "Location " + location.LocationName + ": " + std::string(error.what());
      }
    }
  }
  grid_.Build(std::move(points), kLocationsPerCell);
}

int NearestLocationIndex::Nearest(std::string_view position) const {
  if (!malformed_position_error_.empty()) throw ConversionError(malformed_position_error_);
  // The position is read as soon as one location has a position to measure it against.
  const WholeMetrePoint from = has_position_ ? ReadWholeMetres(position) : WholeMetrePoint{};
  if (first_without_position_ >= 0) return first_without_position_;
  const auto every = [](int) { return true; };
  const NearestPointGrid::Found found =
      grid_.Nearest(from.x, from.y, WholeMetreDistance, every, every);
  return found.distance < kNoLocationDistance ? found.index : -1;
}
