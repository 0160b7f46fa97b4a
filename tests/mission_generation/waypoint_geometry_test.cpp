#include "mission_generation/waypoint_geometry.h"

#include <gtest/gtest.h>

#include <optional>

#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"
#include "tests/support/test_world.h"

namespace {

// A bomber: reach 350 km with the default action radius of 250 km.
class RouteGeometry : public ::testing::Test {
 protected:
  RouteGeometry() {
    SquadronEntry& bomber = form.SquadronTable[0];
    bomber.SquadronRole = "2";
    bomber.TypeRange = "Default";
    bomber.TypePayload5 = "none";
    form.ActionRadiusKm = 250;
  }
  TestWorld world;
  TMainForm& form = *world.form;
};

TEST_F(RouteGeometry, DirectionTowardThePatrolPoint) {
  struct Case {
    const char* name;
    const char* from;
    const char* toward;
    int step;
    const char* point;
  };
  // Patrol points beyond the reach; the ones within it follow below.
  const Case cases[] = {
      // 250 km x 1250 m is shorter than the 350 km reach; 3 : 4 gives 36 degrees.
      {"further on both axes", "10000.00 10000.00", "310000.00 410000.00", 0,
       "193682.00 262817.00 "},
      {"second flight of the side", "10000.00 10000.00", "310000.00 410000.00", 1,
       "213682.00 282817.00 "},
      {"smaller x, greater y", "40000.00 10000.00", "-260000.00 410000.00", 0,
       "-143682.00 262817.00 "},
      {"smaller on both axes", "50000.00 60000.00", "-250000.00 -340000.00", 0,
       "-133682.00 -192817.00 "},
      {"same y", "10000.00 10000.00", "400000.00 10000.00", 0, "322452.00 4546.00 "},
      {"from with further fields", "10000.00 10000.00 0 0", "310000.00 410000.00", 0,
       "193682.00 262817.00 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetDirection(form, c.from, c.toward, 0, c.step), c.point) << c.name;
  }
}

// A search never flies past its patrol point, which lies over the map: within reach, the first
// flight of a side searches at the point and each later one 20 km short of it on both axes.
TEST_F(RouteGeometry, DirectionStopsAtAPatrolPointWithinReach) {
  struct Case {
    const char* name;
    const char* toward;
    int step;
    const char* point;
  };
  const Case cases[] = {
      {"first flight", "40000.00 50000.00", 0, "40000.00 50000.00 "},
      {"second flight", "40000.00 50000.00", 1, "20000.00 30000.00 "},
      {"smaller on both axes", "-20000.00 -30000.00", 1, "0.00 -10000.00 "},
      // Short of the point by the reach, the second flight's 20 km would carry it past.
      {"second flight near the reach", "202000.00 266000.00", 1, "182000.00 246000.00 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetDirection(form, "10000.00 10000.00", c.toward, 0, c.step), c.point) << c.name;
  }
}
// A flight bound for a base beyond the map ends its way a short, fixed distance past the map's
// edge on the line from its target through the base, each further flight 1 km on in x and y.
TEST(OffMapPath, EndsJustBeyondTheMapsEdgeOnTheWayToTheBase) {
  struct Case {
    const char* name;
    std::optional<MapBox> map;
    const char* base;
    const char* target;
    int step;
    const char* point;
  };
  const MapBox map{0, 0, 100000, 80000};
  const Case cases[] = {
      {"base east of the map", map, "150000.00 40000.00", "50000.00 40000.00", 0,
       "110000.00 40000.00 "},
      {"its second flight", map, "150000.00 40000.00", "50000.00 40000.00", 1,
       "111000.00 41000.00 "},
      {"base far off north-east", map, "200000.00 190000.00", "50000.00 40000.00", 0,
       "97071.00 87071.00 "},
      {"base off south-west", map, "-70000.00 -50000.00", "50000.00 40000.00", 0,
       "-8000.00 -3500.00 "},
      {"base inside the box", map, "90000.00 40000.00", "50000.00 40000.00", 0,
       "110000.00 40000.00 "},
      {"target beyond the map", map, "150000.00 40000.00", "120000.00 40000.00", 0,
       "130000.00 40000.00 "},
      {"base and target at one point", map, "50000.00 40000.00", "50000.00 40000.00", 0,
       "50000.00 90000.00 "},
      {"no map: beyond the base", std::nullopt, "10000.00 10000.00", "40000.00 50000.00", 0,
       "4000.00 2000.00 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetOffMapPath(c.map, c.base, c.target, c.step), c.point) << c.name;
  }
}

TEST_F(RouteGeometry, UnreadablePositionsAreErrorsNotCrashes) {
  EXPECT_THROW(GetDirection(form, "", "40000.00 50000.00", 0, 0), ConversionError);
  EXPECT_THROW(GetDirection(form, "10000 10000", "40000.00 50000.00", 0, 0), ConversionError);
  EXPECT_THROW(GetOffMapPath(std::nullopt, "10000.00 10000.00", "40000.00", 0), ConversionError);
  // The same point twice: no division by zero, and no search past the point.
  EXPECT_EQ(GetDirection(form, "10000.00 10000.00", "10000.00 10000.00", 0, 0),
            "10000.00 10000.00 ");
}

}  // namespace
