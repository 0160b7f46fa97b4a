/*
 * Keeps each stationary object's nearest location together with what it was found from, and gives
 * it back only while the objects' positions and the locations' names and positions are unchanged.
 * Keep copies the location names and positions into packed lists, and Found compares them entry by
 * entry with the current table. Found answers null until Keep has been called.
 */
#include "campaign_data/stationary_nearest_places.h"

#include <algorithm>
#include <utility>

#include "campaign_data/stationary_object_fields.h"

namespace {

// Whether the objects of two reads of the file (the header line first) stand at the same
// positions: a save between the reads (an object destroyed) changes lines but seldom moves one.
bool SamePositions(const TextLines& a, const TextLines& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 1; i < a.size(); ++i) {
    // Lines equal byte for byte need no parsing. Other lines count as the same when neither has a
    // position, or when both have the same x and y texts.
    if (a[i] == b[i]) continue;
    const ObjectPlacement first = ReadObjectPlacement(a[i]);
    const ObjectPlacement second = ReadObjectPlacement(b[i]);
    if (first.has_position != second.has_position) return false;
    if (first.has_position && (first.x != second.x || first.y != second.y)) return false;
  }
  return true;
}

}  // namespace

const std::vector<int>* StationaryNearestPlaces::Found(
    const std::shared_ptr<const TextLines>& lines, const LocationTableType& table,
    int last_location) const {
  if (lines_ == nullptr || lines == nullptr) return nullptr;
  if (lines != lines_ && !SamePositions(*lines, *lines_)) return nullptr;
  // A different location count means the kept answers do not apply; a last_location below 0 counts
  // as no locations.
  if (names_.size() != static_cast<size_t>(std::max(last_location + 1, 0))) return nullptr;
  for (size_t i = 0; i < names_.size(); ++i) {
    const LocationEntry& location = table[static_cast<int>(i)];
    if (positions_[i] != location.LocationPosition || names_[i] != location.LocationName) {
      return nullptr;
    }
  }
  return &nearest_;
}

void StationaryNearestPlaces::Keep(std::shared_ptr<const TextLines> lines,
                                   const LocationTableType& table, int last_location,
                                   std::vector<int> nearest) {
  lines_ = std::move(lines);
  // The byte totals are summed first, so each packed list is reserved once, in one block.
  size_t name_bytes = 0;
  size_t position_bytes = 0;
  for (int i = 0; i <= last_location; ++i) {
    name_bytes += table[i].LocationName.size();
    position_bytes += table[i].LocationPosition.size();
  }
  const size_t count = static_cast<size_t>(std::max(last_location + 1, 0));
  names_.clear();
  positions_.clear();
  names_.reserve(count, name_bytes);
  positions_.reserve(count, position_bytes);
  for (int i = 0; i <= last_location; ++i) {
    names_.push_back(table[i].LocationName);
    positions_.push_back(table[i].LocationPosition);
  }
  nearest_ = std::move(nearest);
}
