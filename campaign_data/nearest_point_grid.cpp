/*
 * Builds the cell grid that the header's nearest-point search walks, and bounds how near its
 * unsearched cells can be. Build sizes square cells from the points' box and count, sorts the
 * points into cells, and stores them by slot. Clear, which Build runs first, leaves one cell start
 * and so zero cells.
 */
#include "campaign_data/nearest_point_grid.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "campaign_data/point_grid.h"

std::vector<int> NearestPointGrid::Build(std::vector<Point> points, double points_per_cell) {
  Clear();
  if (points.empty()) return {};
  const MetreBox box = BoxAround(points);
  min_x_ = box.min_x;
  min_y_ = box.min_y;
  const double width = static_cast<double>(box.max_x - box.min_x) + 1;
  const double height = static_cast<double>(box.max_y - box.min_y) + 1;
  const double cells = std::max(1.0, static_cast<double>(points.size()) / points_per_cell);
  // The area root gives about points_per_cell points a cell, and the longer side over the cell
  // count keeps a line-shaped map from getting too many cells. For example, 10 points at 2 a cell
  // make 5 cells; a box 1001 by 1 m gives sides of 14.1 and 200.2, so the cells are 201 m and the
  // grid has 5 columns.
  const double side =
      std::max({std::sqrt(width * height / cells), std::max(width, height) / cells, 1.0});
  cell_size_ = static_cast<long long>(std::ceil(side));
  columns_ = static_cast<int>((box.max_x - box.min_x) / cell_size_) + 1;
  rows_ = static_cast<int>((box.max_y - box.min_y) / cell_size_) + 1;

  std::vector<int> cell_of_point(points.size());
  for (size_t p = 0; p < points.size(); ++p) cell_of_point[p] = CellOf(points[p].x, points[p].y);
  CellOrder order =
      SortIntoCells(cell_of_point, static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  cell_starts_ = std::move(order.starts);
  std::vector<int> slots = std::move(order.places);
  points_.resize(points.size());
  // slots[p] is the slot given to point p; it is returned so callers can map their order to slots.
  for (size_t p = 0; p < points.size(); ++p) points_[static_cast<size_t>(slots[p])] = points[p];
  return slots;
}

void NearestPointGrid::Clear() {
  points_.clear();
  cell_starts_.assign(1, 0);
  min_x_ = 0;
  min_y_ = 0;
  cell_size_ = 1;
  columns_ = 0;
  rows_ = 0;
}

// A point in a column left of the covered ones lies left of that column's left edge, and so on
// for each side not yet at the grid's edge.
long long NearestPointGrid::UncoveredBound(const Span& covered, long long x, long long y) const {
  // Stays -1 only when no side has cells left uncovered, which ends the search.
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
