#include "campaign_progression/nearest_owned_place.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "campaign_data/point_grid.h"

long long NearestOwnedPlace::Distance(long long x1, long long y1, long long x2, long long y2) {
  const double dx = static_cast<double>(x2 - x1);
  const double dy = static_cast<double>(y2 - y1);
  return static_cast<long long>(std::sqrt(dx * dx + dy * dy));
}

void NearestOwnedPlace::Add(long long x, long long y, int index, bool on) {
  places_.push_back({x, y, index, on});
}

void NearestOwnedPlace::Reserve(int count) {
  places_.reserve(static_cast<size_t>(std::max(count, 0)));
}

// Square cells of about one place each over the box of the places (a map drawn along a line
// gets cells along its length), and the places sorted by cell, keeping their order within one.
void NearestOwnedPlace::Build() {
  int highest = -1;
  for (const Place& place : places_) highest = std::max(highest, place.index);
  position_of_.assign(static_cast<size_t>(highest + 1), -1);
  if (places_.empty()) {
    columns_ = 0;
    rows_ = 0;
    cell_starts_.assign(1, 0);
    CountOn();
    return;
  }
  const MetreBox box = BoxAround(places_);
  min_x_ = box.min_x;
  min_y_ = box.min_y;
  const double width = static_cast<double>(box.max_x - box.min_x) + 1;
  const double height = static_cast<double>(box.max_y - box.min_y) + 1;
  const double cells = static_cast<double>(places_.size());
  const double side =
      std::max({std::sqrt(width * height / cells), std::max(width, height) / cells, 1.0});
  cell_size_ = static_cast<long long>(std::ceil(side));
  columns_ = static_cast<int>((box.max_x - box.min_x) / cell_size_) + 1;
  rows_ = static_cast<int>((box.max_y - box.min_y) / cell_size_) + 1;

  cell_starts_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
  for (const Place& place : places_) ++cell_starts_[static_cast<size_t>(CellOf(place)) + 1];
  for (size_t c = 1; c < cell_starts_.size(); ++c) cell_starts_[c] += cell_starts_[c - 1];
  std::vector<Place> sorted(places_.size());
  std::vector<int> next(cell_starts_.begin(), cell_starts_.end() - 1);
  for (const Place& place : places_) {
    sorted[static_cast<size_t>(next[static_cast<size_t>(CellOf(place))]++)] = place;
  }
  places_ = std::move(sorted);
  for (size_t p = 0; p < places_.size(); ++p) {
    position_of_[static_cast<size_t>(places_[p].index)] = static_cast<int>(p);
  }
  CountOn();
}

void NearestOwnedPlace::Clear() {
  places_.clear();
  cell_starts_.clear();
  on_in_cell_.clear();
  position_of_.clear();
  on_count_ = 0;
  columns_ = 0;
  rows_ = 0;
}

int NearestOwnedPlace::CellColumn(long long x) const {
  return static_cast<int>(std::clamp((x - min_x_) / cell_size_, 0LL, columns_ - 1LL));
}

int NearestOwnedPlace::CellRow(long long y) const {
  return static_cast<int>(std::clamp((y - min_y_) / cell_size_, 0LL, rows_ - 1LL));
}

int NearestOwnedPlace::CellOf(const Place& place) const {
  return CellRow(place.y) * columns_ + CellColumn(place.x);
}

void NearestOwnedPlace::CountOn() {
  on_in_cell_.assign(cell_starts_.empty() ? 0 : cell_starts_.size() - 1, 0);
  on_count_ = 0;
  for (size_t cell = 0; cell < on_in_cell_.size(); ++cell) {
    for (int p = cell_starts_[cell]; p < cell_starts_[cell + 1]; ++p) {
      if (places_[static_cast<size_t>(p)].on) ++on_in_cell_[cell];
    }
    on_count_ += on_in_cell_[cell];
  }
}

void NearestOwnedPlace::Switch(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(position_of_.size())) return;
  const int position = position_of_[static_cast<size_t>(index)];
  if (position < 0) return;
  Place& place = places_[static_cast<size_t>(position)];
  if (place.on == on) return;
  place.on = on;
  const int change = on ? 1 : -1;
  on_in_cell_[static_cast<size_t>(CellOf(place))] += change;
  on_count_ += change;
}

int NearestOwnedPlace::Nearest(long long x, long long y) const {
  if (on_count_ == 0) return -1;
  const int column = CellColumn(x);
  const int row = CellRow(y);
  Best best{-1, -1};
  for (int ring = 0;; ++ring) {
    SearchRing(column, row, ring, x, y, best);
    const Span covered{std::max(column - ring, 0), std::min(column + ring, columns_ - 1),
                       std::max(row - ring, 0), std::min(row + ring, rows_ - 1)};
    const long long bound = UncoveredBound(covered, x, y);
    // A place beyond lies at least `bound` whole metres away: one just as far as the best may
    // still win on its lower index.
    if (bound < 0 || (best.index >= 0 && best.distance < bound)) return best.index;
  }
}

void NearestOwnedPlace::SearchCell(int column, int row, long long x, long long y,
                                   Best& best) const {
  const size_t cell =
      static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  if (on_in_cell_[cell] == 0) return;
  for (int p = cell_starts_[cell]; p < cell_starts_[cell + 1]; ++p) {
    const Place& place = places_[static_cast<size_t>(p)];
    if (!place.on) continue;
    const long long distance = Distance(x, y, place.x, place.y);
    if (best.index < 0 || distance < best.distance ||
        (distance == best.distance && place.index < best.index)) {
      best = {distance, place.index};
    }
  }
}

// The cells `ring` cells away from (column, row) in either direction, those within the grid.
void NearestOwnedPlace::SearchRing(int column, int row, int ring, long long x, long long y,
                                   Best& best) const {
  if (ring == 0) {
    SearchCell(column, row, x, y, best);
    return;
  }
  const int first_column = std::max(column - ring, 0);
  const int last_column = std::min(column + ring, columns_ - 1);
  for (const int edge_row : {row - ring, row + ring}) {
    if (edge_row < 0 || edge_row >= rows_) continue;
    for (int c = first_column; c <= last_column; ++c) SearchCell(c, edge_row, x, y, best);
  }
  const int first_row = std::max(row - ring + 1, 0);
  const int last_row = std::min(row + ring - 1, rows_ - 1);
  for (const int edge_column : {column - ring, column + ring}) {
    if (edge_column < 0 || edge_column >= columns_) continue;
    for (int r = first_row; r <= last_row; ++r) SearchCell(edge_column, r, x, y, best);
  }
}

// A place in a column left of the covered ones lies left of that column's left edge, and so
// on for each side not yet at the grid's edge.
long long NearestOwnedPlace::UncoveredBound(const Span& covered, long long x, long long y) const {
  long long bound = -1;
  const auto nearer = [&bound](long long metres) {
    if (bound < 0 || metres < bound) bound = metres;
  };
  if (covered.first_column > 0) nearer(x - (min_x_ + covered.first_column * cell_size_));
  if (covered.last_column < columns_ - 1) {
    nearer(min_x_ + (covered.last_column + 1) * cell_size_ - x);
  }
  if (covered.first_row > 0) nearer(y - (min_y_ + covered.first_row * cell_size_));
  if (covered.last_row < rows_ - 1) nearer(min_y_ + (covered.last_row + 1) * cell_size_ - y);
  return bound;
}
