#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

// Points on the map in whole metres, each under an index, sorted into square cells over the box
// of the points, answering which point lies nearest to a given one. Of equally distant points
// the lowest index wins, so the answer is the one a walk over the points in index order keeping
// the first strictly nearer one gives. A look-up searches rings of cells outwards from the
// cell of the given point until no point beyond the rings searched can be as near as the best
// one found. The user says which points count and how far apart two points are.
class NearestPointGrid {
 public:
  struct Point {
    long long x;
    long long y;
    int index;
  };
  struct Found {
    int index;           // -1 when no point counts
    long long distance;  // as the user measured it
  };

  // Sorts `points` into cells holding about `points_per_cell` points each (a map drawn along a
  // line gets cells along its length); the points of one cell keep the order given. Returns the
  // slot each point was given, in the order given.
  std::vector<int> Build(std::vector<Point> points, double points_per_cell);
  // No points.
  void Clear();

  // The points by slot: cell after cell, row after row.
  int Size() const { return static_cast<int>(points_.size()); }
  const Point& At(int slot) const { return points_[static_cast<size_t>(slot)]; }
  int Cells() const { return static_cast<int>(cell_starts_.size()) - 1; }
  // The slots of a cell's points are CellStart(cell) .. CellStart(cell + 1) - 1.
  int CellStart(int cell) const { return cell_starts_[static_cast<size_t>(cell)]; }
  // The cell holding (x, y), or the cell nearest to it when it lies outside the box.
  int CellOf(long long x, long long y) const { return CellRow(y) * columns_ + CellColumn(x); }

  // The nearest point to (x, y) among the slots for which `counts(slot)` holds.
  // `cell_may_count(cell)` is false only for a cell none of whose points counts, so that it is
  // passed over whole. `metres(dx, dy)` measures the distance between points dx and dy apart:
  // never below the whole metres of the straight line between them.
  template <typename Metres, typename CellMayCount, typename Counts>
  Found Nearest(long long x, long long y, Metres&& metres, CellMayCount&& cell_may_count,
                Counts&& counts) const;

 private:
  // The cells a search has covered: columns and rows first..last of each, within the grid.
  struct Span {
    int first_column, last_column, first_row, last_row;
  };

  int CellColumn(long long x) const {
    return static_cast<int>(std::clamp((x - min_x_) / cell_size_, 0LL, columns_ - 1LL));
  }
  int CellRow(long long y) const {
    return static_cast<int>(std::clamp((y - min_y_) / cell_size_, 0LL, rows_ - 1LL));
  }
  // Whole metres from (x, y) to the nearest point that may lie outside `covered`; -1 when the
  // search covers every cell.
  long long UncoveredBound(const Span& covered, long long x, long long y) const;
  template <typename Visit>
  void VisitRing(int column, int row, int ring, Visit& visit) const;

  std::vector<Point> points_;  // by cell, row after row, in the order given within a cell
  // Where each cell's points begin in points_, and one past the end.
  std::vector<int> cell_starts_ = std::vector<int>(1, 0);
  long long min_x_ = 0;
  long long min_y_ = 0;
  long long cell_size_ = 1;
  int columns_ = 0;
  int rows_ = 0;
};

// The cells `ring` cells away from (column, row) in either direction, those within the grid.
template <typename Visit>
void NearestPointGrid::VisitRing(int column, int row, int ring, Visit& visit) const {
  if (ring == 0) {
    visit(row * columns_ + column);
    return;
  }
  const int first_column = std::max(column - ring, 0);
  const int last_column = std::min(column + ring, columns_ - 1);
  for (const int edge_row : {row - ring, row + ring}) {
    if (edge_row < 0 || edge_row >= rows_) continue;
    for (int c = first_column; c <= last_column; ++c) visit(edge_row * columns_ + c);
  }
  const int first_row = std::max(row - ring + 1, 0);
  const int last_row = std::min(row + ring - 1, rows_ - 1);
  for (const int edge_column : {column - ring, column + ring}) {
    if (edge_column < 0 || edge_column >= columns_) continue;
    for (int r = first_row; r <= last_row; ++r) visit(r * columns_ + edge_column);
  }
}

template <typename Metres, typename CellMayCount, typename Counts>
NearestPointGrid::Found NearestPointGrid::Nearest(long long x, long long y, Metres&& metres,
                                                  CellMayCount&& cell_may_count,
                                                  Counts&& counts) const {
  Found best{-1, 0};
  if (points_.empty()) return best;
  const auto search_cell = [&](int cell) {
    if (!cell_may_count(cell)) return;
    const int end = cell_starts_[static_cast<size_t>(cell) + 1];
    for (int slot = cell_starts_[static_cast<size_t>(cell)]; slot < end; ++slot) {
      if (!counts(slot)) continue;
      const Point& point = points_[static_cast<size_t>(slot)];
      const long long dx = point.x - x;
      const long long dy = point.y - y;
      // The line between two points is at least as long as its longer side: a point whose longer
      // side exceeds the best distance found, by more than the root's rounding may take off,
      // cannot win and is not measured.
      if (best.index >= 0 && std::max(std::abs(dx), std::abs(dy)) - 1 > best.distance) continue;
      const long long distance = metres(dx, dy);
      if (best.index < 0 || distance < best.distance ||
          (distance == best.distance && point.index < best.index)) {
        best = {point.index, distance};
      }
    }
  };
  const int column = CellColumn(x);
  const int row = CellRow(y);
  for (int ring = 0;; ++ring) {
    VisitRing(column, row, ring, search_cell);
    const Span covered{std::max(column - ring, 0), std::min(column + ring, columns_ - 1),
                       std::max(row - ring, 0), std::min(row + ring, rows_ - 1)};
    const long long bound = UncoveredBound(covered, x, y);
    // A point beyond lies at least `bound` whole metres away: one just as far as the best may
    // still win on its lower index.
    if (bound < 0 || (best.index >= 0 && best.distance < bound)) return best;
  }
}
