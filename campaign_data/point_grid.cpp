/*
 * Builds the bucket layout that PointGrid counts over, and the per-row column runs its templates
 * use. The constructor takes the points' bounding box and stops early when either side reaches
 * kExactAxis, which leaves every count to measure each point. Otherwise it picks square cells of
 * about eight points each, numbers them row by row, and counting-sorts the point indices into
 * entries_, with cell_starts_ as the offsets.
 */
#include "campaign_data/point_grid.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kGridPointsPerCell = 8;

long long Squared(long long metres) {
  return metres * metres;
}

// Metres from a coordinate to the nearest and farthest of first..last.
long long NearGap(long long at, long long first, long long last) {
  return at < first ? first - at : at > last ? at - last : 0;
}

long long FarGap(long long at, long long first, long long last) {
  return std::max(std::llabs(at - first), std::llabs(last - at));
}

// The largest whole number whose square is at most `value` (0 or more).
long long WholeRoot(long long value) {
  // The double root can be one off for large values, and the two loops settle it exactly; 15 gives
  // 3, since 16 > 15.
  long long root = static_cast<long long>(std::sqrt(static_cast<double>(value)));
  while (root > 0 && root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

// Rounded down and up, for metres left of the grid's origin too.
long long FloorDivide(long long metres, long long cell) {
  // -1 metre with 100-metre cells gives -1, where plain division would truncate to 0.
  return metres >= 0 ? metres / cell : -((-metres + cell - 1) / cell);
}

long long CeilDivide(long long metres, long long cell) {
  // CeilDivide(150, 100) = -FloorDivide(-150, 100) = 2.
  return -FloorDivide(-metres, cell);
}

}  // namespace

CellOrder SortIntoCells(const std::vector<int>& cell_of_item, size_t cells) {
  CellOrder order;
  order.starts.assign(cells + 1, 0);
  // Each count goes one slot to the right, so after the running sum starts[c] counts the items of
  // cells before c: cells {1, 0, 1} of 2 give starts 0, 1, 3.
  for (const int cell : cell_of_item) ++order.starts[static_cast<size_t>(cell) + 1];
  for (size_t cell = 1; cell < order.starts.size(); ++cell) {
    order.starts[cell] += order.starts[cell - 1];
  }
  // next[c] is cell c's next free slot, and items take slots in the order given, so {1, 0, 1} get
  // places 1, 0, 2.
  std::vector<int> next(order.starts.begin(), order.starts.end() - 1);
  order.places.resize(cell_of_item.size());
  for (size_t k = 0; k < cell_of_item.size(); ++k) {
    order.places[k] = next[static_cast<size_t>(cell_of_item[k])]++;
  }
  return order;
}

PointGrid::PointGrid(const std::vector<WholeMetrePoint>& points)
    : points_(static_cast<int>(points.size())) {
  if (points.empty()) return;
  const MetreBox box = BoxAround(points);
  min_x_ = box.min_x;
  min_y_ = box.min_y;
  const long long max_x = box.max_x;
  const long long max_y = box.max_y;
  // Here measured_one_by_one_ stays true and no cells exist, so both templates go point by point.
  if (max_x - min_x_ >= kExactAxis || max_y - min_y_ >= kExactAxis) return;
  measured_one_by_one_ = false;

  // 800 points give sqrt(100) = 10 cells a side; fewer than 8 points give one cell.
  const int side = std::max(1, static_cast<int>(std::sqrt(points.size() / kGridPointsPerCell)));
  const long long span = std::max(max_x - min_x_, max_y - min_y_) + 1;
  // Rounded up: a span of 1000 over 10 gives 100-metre cells, and an x spread of 999 gives 999/100
  // + 1 = 10 columns.
  cell_metres_ = (span + side - 1) / side;
  columns_ = static_cast<int>((max_x - min_x_) / cell_metres_) + 1;
  rows_ = static_cast<int>((max_y - min_y_) / cell_metres_) + 1;

  std::vector<int> cells(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    // Cells are numbered row-major, which the row_start arithmetic of the templates relies on.
    cells[k] = static_cast<int>((points[k].y - min_y_) / cell_metres_ * columns_ +
                                (points[k].x - min_x_) / cell_metres_);
  }
  CellOrder order =
      SortIntoCells(cells, static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  cell_starts_ = std::move(order.starts);
  entries_.resize(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    entries_[static_cast<size_t>(order.places[k])] = static_cast<int>(k);
  }
}

PointGrid::Box PointGrid::CellBox(const WholeMetrePoint& centre, int column, int row) const {
  // A cell covers x0..x1 inclusive in whole metres.
  const long long x0 = min_x_ + column * cell_metres_;
  const long long y0 = min_y_ + row * cell_metres_;
  const long long x1 = x0 + cell_metres_ - 1;
  const long long y1 = y0 + cell_metres_ - 1;
  return {Squared(NearGap(centre.x, x0, x1)) + Squared(NearGap(centre.y, y0, y1)),
          Squared(FarGap(centre.x, x0, x1)) + Squared(FarGap(centre.y, y0, y1))};
}

PointGrid::ColumnSpan PointGrid::ColumnsNotBeyond(const WholeMetrePoint& centre, int row,
                                                  long long surely_beyond) const {
  const long long y0 = min_y_ + row * cell_metres_;
  const long long row_gap = Squared(NearGap(centre.y, y0, y0 + cell_metres_ - 1));
  if (row_gap > surely_beyond) return {0, -1};
  // A metre more than the root of what is left, so that no column that may count is missed.
  const long long reach =
      static_cast<long long>(std::sqrt(static_cast<double>(surely_beyond - row_gap))) + 1;
  // With the centre 500 metres from min_x_, 100-metre cells, surely_beyond 40000 and no row gap,
  // reach is 201 and the columns run from 2 to 7.
  const long long first = std::max(centre.x - reach - min_x_, 0LL) / cell_metres_;
  const long long last = centre.x + reach - min_x_;
  if (last < 0) return {0, -1};
  return {static_cast<int>(std::min<long long>(first, columns_)),
          static_cast<int>(std::min<long long>(last / cell_metres_, columns_ - 1))};
}

PointGrid::ColumnSpan PointGrid::ColumnsSurelyWithin(const WholeMetrePoint& centre, int row,
                                                     long long surely_within) const {
  const long long y0 = min_y_ + row * cell_metres_;
  // The row's farthest y is used, so any y in the row still fits.
  const long long left = surely_within - Squared(FarGap(centre.y, y0, y0 + cell_metres_ - 1));
  if (left <= 0) return {0, -1};
  // A cell x0..x1 is wholly within when both its ends are no farther than `reach` from the
  // centre on the x axis, the largest whole gap whose square stays below what is left.
  const long long reach = WholeRoot(left - 1);
  // These are the first column with x0 at or after centre − reach, and the last with x1 at or
  // before centre + reach: an offset of 500, reach 250 and 100-metre cells give 3 to 6, covering
  // 300..699.
  const long long first = CeilDivide(centre.x - reach - min_x_, cell_metres_);
  const long long last = FloorDivide(centre.x + reach - min_x_ - (cell_metres_ - 1), cell_metres_);
  if (last < 0 || first >= columns_ || first > last) return {0, -1};
  return {static_cast<int>(std::max(first, 0LL)),
          static_cast<int>(std::min<long long>(last, columns_ - 1))};
}
