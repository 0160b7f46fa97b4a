/*
 * Checks NearestPointGrid against Walk, a scan over every point in index order. Scatter hands
 * points to Build in reverse index order, and the test then checks the slot Build returns for each
 * point. That slot must hold the same point and lie within its cell's range [CellStart(cell),
 * CellStart(cell + 1)). Queries run with two distance rules, and once with every point and every
 * cell counted. In the other run a third of the indexes are left out and only cells holding a
 * counted point are searched. Grid and Walk must agree on both index and distance.
 */
#include "campaign_data/nearest_point_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "campaign_data/geometry.h"

namespace {

using Point = NearestPointGrid::Point;

// Euclidean distance cut down to whole metres. For example, (3, 4) gives 5 and (1, 1) gives 1.414,
// which truncates to 1. A point measures 0 from itself.
long long Truncated(long long dx, long long dy) {
  const double x = static_cast<double>(dx);
  const double y = static_cast<double>(dy);
  return static_cast<long long>(std::sqrt(x * x + y * y));
}

// The nearest counted point by a walk over every point in index order (the indexes are
// 0..size-1), keeping the first strictly nearer one.
template <typename Metres, typename Counts>
NearestPointGrid::Found Walk(const std::vector<Point>& points, long long x, long long y,
                             Metres metres, Counts counts) {
  // Index -1 means nothing counted yet. The first counted point is always taken, and later ones
  // only when strictly nearer, so ties go to the lowest index.
  NearestPointGrid::Found best{-1, 0};
  std::vector<const Point*> by_index(points.size());
  // This assumes each index from 0 to size-1 appears exactly once. Otherwise a slot stays null or
  // falls out of range.
  for (const Point& point : points) by_index[static_cast<size_t>(point.index)] = &point;
  for (const Point* point : by_index) {
    if (!counts(point->index)) continue;
    const long long distance = metres(point->x - x, point->y - y);
    if (best.index < 0 || distance < best.distance) best = {point->index, distance};
  }
  return best;
}

struct MapShape {
  std::string name;
  int points;
  long long width;   // x in 0..width
  long long height;  // y in 0..height
  double points_per_cell;
};

std::vector<Point> Scatter(const MapShape& shape, std::mt19937& random) {
  std::uniform_int_distribution<long long> x(0, shape.width);
  std::uniform_int_distribution<long long> y(0, shape.height);
  std::vector<Point> points;
  // Added in reverse index order, so that the order given is not the order of the indexes.
  for (int i = shape.points - 1; i >= 0; --i) points.push_back({x(random), y(random), i});
  return points;
}

class NearestPointGridShapes : public ::testing::TestWithParam<MapShape> {};

TEST_P(NearestPointGridShapes, AnswersAsAWalkOverEveryPoint) {
  const MapShape shape = GetParam();
  std::mt19937 random(2024u + static_cast<unsigned>(shape.points));
  const std::vector<Point> points = Scatter(shape, random);
  NearestPointGrid grid;
  // slots[p] is where the grid put points[p]. The checks below use this to match each input point
  // to its slot.
  const std::vector<int> slots = grid.Build(points, shape.points_per_cell);
  ASSERT_EQ(grid.Size(), static_cast<int>(points.size()));
  for (size_t p = 0; p < points.size(); ++p) {
    const Point& at = grid.At(slots[p]);
    ASSERT_EQ(at.index, points[p].index);
    ASSERT_EQ(at.x, points[p].x);
    ASSERT_EQ(at.y, points[p].y);
    const int cell = grid.CellOf(at.x, at.y);
    ASSERT_GE(slots[p], grid.CellStart(cell));
    ASSERT_LT(slots[p], grid.CellStart(cell + 1));
  }
  // Every third point left out; the cells whose points are all left out passed over whole.
  const auto counts_index = [](int index) { return index % 3 != 1; };
  // Counts the counted points per cell, so cell_may_count tells Nearest which cells can be skipped
  // outright.
  std::vector<int> counted_in_cell(static_cast<size_t>(grid.Cells()), 0);
  for (int slot = 0; slot < grid.Size(); ++slot) {
    if (counts_index(grid.At(slot).index)) {
      ++counted_in_cell[static_cast<size_t>(grid.CellOf(grid.At(slot).x, grid.At(slot).y))];
    }
  }
  const auto cell_may_count = [&](int cell) {
    return counted_in_cell[static_cast<size_t>(cell)] > 0;
  };
  // Nearest's last filter is given slots, so it is mapped back to the point's index.
  const auto counts_slot = [&](int slot) { return counts_index(grid.At(slot).index); };
  const auto every = [](int) { return true; };
  // Queries reach half the map beyond each side, plus 50 m. For the zero-sized PiledOnOneSpot this
  // gives -50 to 50.
  std::uniform_int_distribution<long long> x(-shape.width / 2 - 50, shape.width * 3 / 2 + 50);
  std::uniform_int_distribution<long long> y(-shape.height / 2 - 50, shape.height * 3 / 2 + 50);
  for (int query = 0; query < 400; ++query) {
    // Some queries on a point itself, where two distance rules part.
    const bool on_point = query % 5 == 0;
    // This cycles through the points, so an on-point query may land on a left-out point.
    const Point& own = points[static_cast<size_t>(query) % points.size()];
    const long long qx = on_point ? own.x : x(random);
    const long long qy = on_point ? own.y : y(random);
    const NearestPointGrid::Found all = grid.Nearest(qx, qy, Truncated, every, every);
    const NearestPointGrid::Found expected_all = Walk(points, qx, qy, Truncated, every);
    ASSERT_EQ(all.index, expected_all.index) << qx << " " << qy;
    ASSERT_EQ(all.distance, expected_all.distance) << qx << " " << qy;
    const NearestPointGrid::Found some =
        grid.Nearest(qx, qy, WholeMetreDistance, cell_may_count, counts_slot);
    const NearestPointGrid::Found expected_some =
        Walk(points, qx, qy, WholeMetreDistance, counts_index);
    ASSERT_EQ(some.index, expected_some.index) << qx << " " << qy;
    ASSERT_EQ(some.distance, expected_some.distance) << qx << " " << qy;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, NearestPointGridShapes,
                         ::testing::Values(MapShape{"OnePoint", 1, 5000, 5000, 1.0},
                                           MapShape{"PiledOnOneSpot", 40, 0, 0, 1.0},
                                           MapShape{"FewOnATinyMapWithManyTies", 60, 6, 6, 2.0},
                                           MapShape{"Square", 3000, 200000, 200000, 1.0},
                                           MapShape{"SquareTwoPerCell", 3000, 200000, 200000, 2.0},
                                           MapShape{"AlongX", 800, 400000, 0, 1.0},
                                           MapShape{"AlongY", 800, 3, 400000, 2.0},
                                           MapShape{"LongAndThin", 1500, 1000000, 900, 1.0},
                                           MapShape{"HugeSpread", 500, 900000000, 900000000, 2.0}),
                         [](const ::testing::TestParamInfo<MapShape>& info) {
                           // Each shape's name becomes its test name.
                           return info.param.name;
                         });

// No point, or none that counts: no answer.
TEST(NearestPointGrid, AnswersNothingWithoutACountedPoint) {
  const auto every = [](int) { return true; };
  const auto none = [](int) { return false; };
  NearestPointGrid grid;
  EXPECT_EQ(grid.Nearest(0, 0, Truncated, every, every).index, -1);
  // An empty build returns no slots and makes no cells.
  EXPECT_TRUE(grid.Build({}, 1.0).empty());
  EXPECT_EQ(grid.Cells(), 0);
  EXPECT_EQ(grid.Nearest(0, 0, Truncated, every, every).index, -1);
  grid.Build({{10, 10, 0}, {20, 20, 1}}, 1.0);
  EXPECT_EQ(grid.Nearest(0, 0, Truncated, every, every).index, 0);
  // This refuses every cell, so no slot is looked at even though both points count.
  EXPECT_EQ(grid.Nearest(0, 0, Truncated, none, every).index, -1);
  EXPECT_EQ(grid.Nearest(0, 0, Truncated, every, none).index, -1);
  // After Clear the grid answers as one never built.
  grid.Clear();
  EXPECT_EQ(grid.Size(), 0);
  EXPECT_EQ(grid.Nearest(0, 0, Truncated, every, every).index, -1);
}

}  // namespace
