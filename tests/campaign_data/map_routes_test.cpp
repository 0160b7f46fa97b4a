/*
 * Tests how TargetLocations rebuilds the form's location table from a map's route files, then sets
 * the front centre, the Axis and Allied rail and ship entries, the patrol points drawn from the
 * map's patrol file and, where needed, a larger Minimum Action Radius. Bad route and patrol data
 * is either logged and skipped or raised as a ConversionError that names the file and the line.
 * Builds run alone and inside RouteLocationScope or RouteFileScope, and each must leave the same
 * table and log. TargetInitialization restores only names and positions, and ColumnWaypointCheck
 * warns through dialogs about waypoints that lie too close together.
 */
#include "campaign_data/map_routes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/random_generator.h"
#include "campaign_data/route_location_cache.h"
#include "campaign_progression/route_sections.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/campaign_data/lakeland_map.h"

namespace {

using ::testing::HasSubstr;

// Pairs a table index with the name, position and off-map mark the build must leave at that index.
struct ExpectedLocation {
  int index;
  const char* name;
  const char* position;
  const char* off_map;
};

TEST(TargetLocations, BuildsTheMapFromItsRoadRailAndSeaRoutes) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  TargetLocations(form);

  const std::vector<ExpectedLocation> expected{
      {kAston, "Aston", "10000.00 20000.00", ""},
      // The reverse route gives Birchford the first waypoint of its own section.
      {kBirchford, "Birchford", "20000.00 20100.00", ""},
      // A bridge stands at the third waypoint of the route that leaves it.
      {kMillBridge, "Mill_Bridge", "30000.00 20000.00", ""},
      {kCarlowAirfield, "Carlow_Airfield", "50000.00 20000.00", ""},
      {kDunmoreAirfield, "Dunmore_Airfield", "2000.00 30000.00", ""},
      // Only a destination: the last waypoint of the first section ending there.
      {kEastportHarbor, "Eastport_Harbor", "60000.00 15000.00", ""},
      {kRedcliffBeachhead, "Redcliff_Beachhead", "2500.00 31000.00", ""},
      {kFarawayAirfield, "Faraway_Airfield", "20000.00 90000.00", "Y"},
      // Rail-only and sea-only names follow every road name.
      {kWestRailEntry, "West_Rail_Entry", "1000.00 18000.00", ""},
      {kAstonStation, "Aston_Station", "10000.00 18000.00", ""},
      {kBirchfordRailyard, "Birchford_Railyard", "20000.00 18000.00", ""},
      {kEastRailEnd, "East_Rail_End", "70000.00 18000.00", ""},
      {kWestSea, "West_Sea", "500.00 5000.00", ""},
      {kNorthShipyard, "North_Shipyard", "30000.00 40000.00", ""},
      {kEastSea, "East_Sea", "80000.00 10000.00", ""},
  };
  // The table holds exactly the fixture's locations, so the last index is one less than their
  // count.
  ASSERT_EQ(form.LastLocation, kLakelandLocations - 1);
  for (const ExpectedLocation& location : expected) {
    SCOPED_TRACE(location.name);
    EXPECT_EQ(form.LocationTable[location.index].LocationName, location.name);
    EXPECT_EQ(form.LocationTable[location.index].LocationPosition, location.position);
    EXPECT_EQ(form.LocationTable[location.index].LocationOffMap, location.off_map);
  }
  // The front centre is looked up in the finished table; FrontCenterCoord here takes the
  // whole-metre x of its position, 20000 from "20000.00 20100.00".
  EXPECT_EQ(form.FrontCenterIndex, kBirchford);
  EXPECT_EQ(form.FrontCenterPosition, "20000.00 20100.00");
  EXPECT_EQ(form.FrontCenterCoord, 20000);
  // Axis side West: Axis trains and ships enter at the smallest x of the route starts, Allied
  // ones at the largest x of the route ends; Eastport_Harbor, already a road location, still
  // competes as a destination but East_Sea lies further east.
  EXPECT_EQ(form.AxisRailEntry, "West_Rail_Entry");
  EXPECT_EQ(form.AlliedRailEntry, "East_Rail_End");
  EXPECT_EQ(form.AxisShipEntry, "West_Sea");
  EXPECT_EQ(form.AlliedShipEntry, "East_Sea");
  // The build ends by logging this line.
  EXPECT_THAT(form.ErrorText, HasSubstr("] Target Locations processed.\r\n"));
}

TEST(TargetLocations, PatrolAreasTakeTheirReferencePointWhenOutOfRange) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  // The form's generator and a replay generator get the same seed, so comparing their seeds
  // afterwards tells how many draws the build made.
  form.Rand.SetSeed(777);
  RandomGenerator replay;
  replay.SetSeed(777);
  TargetLocations(form);

  // Both areas lie more than 300 km from the front centre and from each other, so the random
  // first points give way to the reference points: the front centre moved into each box.
  const std::vector<std::string> expected{
      "Allied_Patrol", "",       "400000", "12000",  "400000",      "-8000",  "420000", "-8000",
      "420000",        "-28000", "400000", "12000",  "Axis_Patrol", "",       "15000",  "400000",
      "15000",         "380000", "-5000",  "380000", "-5000",       "400000", "15000",  "400000"};
  // Each area fills twelve entries: its name, an empty entry, then five x, y points, of which the
  // fifth repeats the first. The second area starts at entry 12.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(form.PatrolText[i], expected[i]) << "PatrolText[" << i << "]";
  }
  // Four draws: x and y of the second area's first point, then of the first area's.
  for (int draw = 0; draw < 4; ++draw) replay.Random(10);
  EXPECT_EQ(form.Rand.Seed(), replay.Seed());
}

TEST(TargetLocations, PatrolPointsAreDrawnInTheBoxSecondAreaFirst) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  // Two areas close to the front centre (20000, 20100).
  world.program_folder.Write(
      "data/Lakeland.prd",
      JoinLinesCrLf({"[Red_Sea_Lane]", "30000.00 10000.00", "60000.00 10000.00",
                     "60000.00 30000.00", "30000.00 30000.00", "[Blue_Sea_Lane]", "0.00 10000.00",
                     "10000.00 10000.00", "10000.00 50000.00", "0.00 50000.00"}));
  form.Rand.SetSeed(4242);
  RandomGenerator replay;
  replay.SetSeed(4242);
  // The replay follows the build's order: x and then y of the second area (Blue_Sea_Lane) first,
  // each being the box minimum plus Random of the box width; then the first area (Red_Sea_Lane).
  const int blue_x = 0 + replay.Random(10000 - 0);
  const int blue_y = 10000 + replay.Random(50000 - 10000);
  const int red_x = 30000 + replay.Random(60000 - 30000);
  const int red_y = 10000 + replay.Random(30000 - 10000);
  TargetLocations(form);

  EXPECT_EQ(form.PatrolText[12 + 2], std::to_string(blue_x));
  EXPECT_EQ(form.PatrolText[12 + 3], std::to_string(blue_y));
  EXPECT_EQ(form.PatrolText[2], std::to_string(red_x));
  EXPECT_EQ(form.PatrolText[3], std::to_string(red_y));
  // The zig-zag: 20 km north unless that leaves the box, then 20 km east, then north again.
  const int red_y2 = red_y + 20000 < 30000 ? red_y + 20000 : red_y - 20000;
  const int red_x3 = red_x + 20000 < 60000 ? red_x + 20000 : red_x - 20000;
  // Entry 5 is the second point's y and entry 6 the third point's x, the two steps of the zig-zag.
  EXPECT_EQ(form.PatrolText[5], std::to_string(red_y2));
  EXPECT_EQ(form.PatrolText[6], std::to_string(red_x3));
}

TEST(TargetLocations, PatrolAreaCheckRaisesTheActionRadius) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  // 250 km is below the 949 that the patrol check arrives at, so the check must raise the radius
  // and log that it did.
  form.ActionRadiusKm = 250;
  TargetLocations(form);
  // Points 1: (400000, 12000) and (15000, 400000). Between them 546607 m / 800 = 683;
  // from the front centre 380086 / 800 = 475 and 379932 / 800 = 474, together 949.
  EXPECT_EQ(form.ActionRadiusKm, 949);
  EXPECT_THAT(form.ErrorText,
              HasSubstr("Patrol Area check has reset the Minimum Action Radius to 949 "
                        "Kilometers.\r\n"));
}

TEST(TargetLocations, EnemyAirfieldCheckRaisesTheActionRadius) {
  // Without patrol areas, the only check left that can move the radius is the enemy airfield
  // check.
  LakelandWorld world(LakelandWorld::PatrolAreas::kWithout);
  TMainForm& form = *world.form;
  // The first build only fills the table, so that owners can be set at known indexes before the
  // second build.
  TargetLocations(form);
  // Owners survive the rebuild: the same files give the same order.
  form.LocationTable[kCarlowAirfield].LocationArmy = "2";
  form.LocationTable[kFarawayAirfield].LocationArmy = "2";
  form.LocationTable[kDunmoreAirfield].LocationArmy = "1";
  // The squadron's army 1 makes the army-2 airfields the enemy's; Dunmore, army 1, does not count.
  form.SquadronTable[0].SquadronArmy = "1";
  form.ActionRadiusKm = 10;
  TargetLocations(form);
  // Carlow_Airfield lies 30000 m from the front centre; Dunmore is our own.
  EXPECT_EQ(form.ActionRadiusKm, 30);
  EXPECT_THAT(form.ErrorText,
              HasSubstr("Enemy Airfield Check has set Minimum Action Radius to 30 Kilometers."));
}

TEST(TargetLocations, AMapWithoutPatrolAreasForgetsThoseOfTheMapBefore) {
  LakelandWorld world(LakelandWorld::PatrolAreas::kWithout);
  TMainForm& form = *world.form;
  // These are stale entries from an earlier map; the build must blank every PatrolText entry when
  // the map has no patrol areas.
  form.PatrolText[0] = "Old_Map_Patrol";
  form.PatrolText[2] = "1000";
  form.ActionRadiusKm = 250;
  TargetLocations(form);
  for (const std::string& entry : form.PatrolText) EXPECT_EQ(entry, "");
  // No patrol check runs, so the radius is left as set.
  EXPECT_EQ(form.ActionRadiusKm, 250);
  EXPECT_THAT(form.ErrorText, ::testing::Not(HasSubstr("Patrol Area check")));
}

TEST(TargetLocations, PatrolAreasAreNotUsedWithoutAFrontCentre) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  // A front centre name that matches no location leaves the index at -1; the patrol areas are then
  // dropped with a log line rather than an error.
  form.FrontCenterName = "Atlantis";
  TargetLocations(form);
  EXPECT_EQ(form.FrontCenterIndex, -1);
  EXPECT_EQ(form.PatrolText[0], "");
  EXPECT_THAT(form.ErrorText,
              HasSubstr("No front centre on the map Lakeland: its patrol areas are not used."));
}

TEST(TargetLocations, AnIncompletePatrolFileStopsTheBuildWithAClearError) {
  LakelandWorld world;
  // A single point after the header is too few for an area, so the build throws, and the message
  // names the patrol file.
  world.program_folder.Write("data/Lakeland.prd",
                             JoinLinesCrLf({"[Allied_Patrol]", "400000.00 0.00"}));
  // The inner try checks the message and then rethrows, so that EXPECT_THROW still sees the
  // error's type.
  EXPECT_THROW(
      {
        try {
          TargetLocations(*world.form);
        } catch (const ConversionError& error) {
          EXPECT_THAT(error.what(), HasSubstr("Lakeland.prd"));
          throw;
        }
      },
      ConversionError);
}

TEST(TargetLocations, APatrolAreaWithoutANameLineHasNoName) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  // The first area has a blank line where its header belongs, and the second's header opens with
  // ']' instead of '['; both areas end up with empty names.
  world.program_folder.Write(
      "data/Lakeland.prd",
      JoinLinesCrLf({"", "30000.00 10000.00", "60000.00 10000.00", "60000.00 30000.00",
                     "30000.00 30000.00", "]Blue_Sea_Lane]", "0.00 10000.00", "10000.00 10000.00",
                     "10000.00 50000.00", "0.00 50000.00"}));
  TargetLocations(form);
  EXPECT_EQ(form.PatrolText[0], "");
  EXPECT_EQ(form.PatrolText[12], "");
  // The points are built all the same.
  EXPECT_FALSE(form.PatrolText[2].empty());
  // The second point keeps the first point's x, since the zig-zag moves in y first.
  EXPECT_EQ(form.PatrolText[4], form.PatrolText[2]);
}

struct EntryCase {
  const char* map_axis;
  const char* axis_rail_entry;
  const char* allied_rail_entry;
};

class EntryPoints : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryPoints, FollowTheMapEdgeOfTheAxisSide) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Five points form a plus sign: Centre at 5000 5000 and four ends 4000 m out. Each end starts
  // one rail route and ends another, so the axis alone decides which end is the extreme start and
  // which the extreme end.
  world.program_folder.Write(
      "data/Grid.rls",
      JoinLinesCrLf({"[Centre to North_End]", "5000.00 5000.00 0", "5000.00 9000.00 0",
                     "[West_End to Centre]", "1000.00 5000.00 0", "5000.00 5000.00 0",
                     "[East_End to South_End]", "9000.00 5000.00 0", "5000.00 1000.00 0",
                     "[South_End to West_End]", "5000.00 1000.00 0", "1000.00 5000.00 0",
                     "[North_End to East_End]", "5000.00 9000.00 0", "9000.00 5000.00 0"}));
  form.MapName = "Grid";
  form.MapAxis = GetParam().map_axis;
  TargetLocations(form);
  EXPECT_EQ(form.AxisRailEntry, GetParam().axis_rail_entry);
  EXPECT_EQ(form.AlliedRailEntry, GetParam().allied_rail_entry);
}

INSTANTIATE_TEST_SUITE_P(MapAxes, EntryPoints,
                         ::testing::Values(EntryCase{"West", "West_End", "East_End"},
                                           EntryCase{"East", "East_End", "West_End"},
                                           EntryCase{"South", "South_End", "North_End"},
                                           EntryCase{"North", "North_End", "South_End"},
                                           // An unknown axis chooses no entry point at all.
                                           EntryCase{"Up", "", ""}));

struct NameCase {
  const char* name;
  const char* position;
};

class LocationKindsFromNames : public ::testing::TestWithParam<NameCase> {};

// "bridge" in any letter case makes a route start take the third waypoint.
TEST_P(LocationKindsFromNames, DecideWhichWaypointARouteStartTakes) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write(
      "data/Kinds.rds",
      JoinLinesCrLf({std::string("[") + GetParam().name + " to Elsewhere]", "100.00 100.00 0",
                     "200.00 200.00 0", "300.00 300.00 0", "400.00 400.00 0"}));
  form.MapName = "Kinds";
  TargetLocations(form);
  // The route start and "Elsewhere", the end taking the last waypoint, are the only two places.
  ASSERT_EQ(form.LastLocation, 1);
  EXPECT_EQ(form.LocationTable[0].LocationName, GetParam().name);
  EXPECT_EQ(form.LocationTable[0].LocationPosition, GetParam().position);
  EXPECT_EQ(form.LocationTable[1].LocationPosition, "400.00 400.00");
}

// "Cambridge" contains "bridge" and takes the third waypoint; "Bridgford" lacks the 'e' and takes
// the first.
INSTANTIATE_TEST_SUITE_P(Names, LocationKindsFromNames,
                         ::testing::Values(NameCase{"Mill_Bridge", "300.00 300.00"},
                                           NameCase{"old_bridge", "300.00 300.00"},
                                           NameCase{"BRIDGEHEAD_North", "300.00 300.00"},
                                           NameCase{"Cambridge", "300.00 300.00"},
                                           NameCase{"Bridgford", "100.00 100.00"},
                                           NameCase{"Carlow_Airfield", "100.00 100.00"},
                                           NameCase{"Eastport_Harbor", "100.00 100.00"}));

// Aston_Station ends a road at 2,2 and starts a rail route at 9,9; the road entry is kept and no
// second row is added, so there are three places.
TEST(TargetLocations, ANameInTwoNetworksKeepsTheRoadPosition) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write(
      "data/Two.rds", JoinLinesCrLf({"[Aston to Aston_Station]", "1.00 1.00 0", "2.00 2.00 0"}));
  world.program_folder.Write(
      "data/Two.rls", JoinLinesCrLf({"[Aston_Station to Birch]", "9.00 9.00 0", "8.00 8.00 0"}));
  form.MapName = "Two";
  TargetLocations(form);
  ASSERT_EQ(form.LastLocation, 2);
  EXPECT_EQ(form.LocationTable[1].LocationName, "Aston_Station");
  EXPECT_EQ(form.LocationTable[1].LocationPosition, "2.00 2.00");
  EXPECT_EQ(form.LocationTable[2].LocationName, "Birch");
  // The campaign's data folder overrides the program's, file by file.
  TempFolder campaign_data;
  campaign_data.Write("Two.rds", JoinLinesCrLf({"[Cole to Dale]", "5.00 5.00 0", "6.00 6.00 0"}));
  form.CampaignDataFolder = campaign_data.Path();
  // Only the road file is overridden: Cole and Dale come from the campaign folder, and the
  // program's rail file still adds Aston_Station, which now follows them at index 2.
  TargetLocations(form);
  EXPECT_EQ(form.LocationTable[0].LocationName, "Cole");
  EXPECT_EQ(form.LocationTable[2].LocationName, "Aston_Station");
}

// A place's position is the first two fields of its waypoint joined by one blank, however the
// line spaces them.
struct WaypointSpacing {
  const char* name;
  const char* line;
  const char* position;
};

class WaypointSpacings : public ::testing::TestWithParam<WaypointSpacing> {};

TEST_P(WaypointSpacings, GiveTheFirstTwoFieldsJoinedByOneBlank) {
  const WaypointSpacing spacing = GetParam();
  TestWorld world;
  TMainForm& form = *world.form;
  // The line is Aston's own (the start of its route) and Birch's (the end of it).
  world.program_folder.Write("data/Spaced.rds",
                             JoinLinesCrLf({"[Aston to Birch]", spacing.line, "", "  "}));
  form.MapName = "Spaced";
  TargetLocations(form);
  ASSERT_EQ(form.LastLocation, 1);
  EXPECT_EQ(form.LocationTable[0].LocationPosition, spacing.position);
  EXPECT_EQ(form.LocationTable[1].LocationPosition, spacing.position);
}

// The lambda names each case by its name field, so a failing case shows which spacing broke.
INSTANTIATE_TEST_SUITE_P(
    Lines, WaypointSpacings,
    ::testing::Values(WaypointSpacing{"OneBlank", "1.00 2.00 0", "1.00 2.00"},
                      WaypointSpacing{"NoHeight", "1.00 2.00", "1.00 2.00"},
                      WaypointSpacing{"BlanksAround", "   1.00 2.00 0   ", "1.00 2.00"},
                      WaypointSpacing{"TwoBlanksBetween", "1.00  2.00 0", "1.00 2.00"},
                      WaypointSpacing{"TabBeforeY", "1.00 \t2.00 0", "1.00 2.00"},
                      WaypointSpacing{"ManyFields", "1.00 2.00 3.00 4.00", "1.00 2.00"}),
    [](const ::testing::TestParamInfo<WaypointSpacing>& info) { return info.param.name; });

TEST(TargetLocations, SectionsThatNameNoRouteAreLoggedAndSkipped) {
  TestWorld world;
  TMainForm& form = *world.form;
  // The three bad headers lack " to ", have an empty start, and lack the closing bracket; each
  // section is dropped together with its waypoints, and the log names the header's 1-based line.
  world.program_folder.Write("data/Odd.rds",
                             JoinLinesCrLf({"[Aston Birchford]", "1.00 1.00 0", "[ to Birchford]",
                                            "2.00 2.00 0", "[Aston to Birchford", "3.00 3.00 0",
                                            "[Cole to Dale]", "5.00 5.00 0", "6.00 6.00 0"}));
  form.MapName = "Odd";
  TargetLocations(form);
  ASSERT_EQ(form.LastLocation, 1);
  EXPECT_EQ(form.LocationTable[0].LocationName, "Cole");
  EXPECT_EQ(form.LocationTable[1].LocationName, "Dale");
  EXPECT_THAT(form.ErrorText,
              HasSubstr("line 1: \"[Aston Birchford]\" names no route; the section is skipped."));
  EXPECT_THAT(form.ErrorText, HasSubstr("line 3: \"[ to Birchford]\" names no route"));
  EXPECT_THAT(form.ErrorText, HasSubstr("line 5: \"[Aston to Birchford\" names no route"));
}

TEST(TargetLocations, TextWhereACoordinateBelongsStopsTheBuildNamingTheLine) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/Bad.rds",
                             JoinLinesCrLf({"[Cole to Dale]", "5.00 5.00 0", "6.00 6.00 0",
                                            "[Dale to Eden]", "east 7.00 0", "8.00 8.00 0"}));
  form.MapName = "Bad";
  try {
    TargetLocations(form);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Bad.rds, line 5"));
  }
  // What was built before the fault stays.
  EXPECT_EQ(form.LastLocation, 1);
}

// A place without a waypoint (a bridge's section of fewer than three, a file cut short) is an
// error that names the file and the line, whatever the map's axis, and is logged.
TEST(TargetLocations, APlaceWithoutAWaypointIsAnErrorNamingTheLine) {
  // The cases are a bridge section with one waypoint where the third is needed, a header with no
  // waypoint after it, and a last line with a single field.
  const struct {
    const char* name;
    std::string routes;
    const char* where;
  } cases[] = {
      {"short bridge section", JoinLinesCrLf({"[Old_Bridge to Dale]", "5.00 5.00 0"}),
       "line 4: no waypoint gives the position of Old_Bridge"},
      {"cut after the header", JoinLinesCrLf({"[Ash to Dale]", "5.00 5.00 0", "[Dale to Elm]"}),
       "line 4: no waypoint gives the position of Dale"},
      {"cut inside a waypoint", JoinLinesCrLf({"[Ash to Dale]", "5.00 5.00 0", "6.0"}),
       "line 3: no waypoint gives the position of Dale"},
  };
  for (const auto& c : cases) {
    // "Up", an unknown axis, must fail the same way as West.
    for (const char* axis : {"West", "Up"}) {
      TestWorld world;
      TMainForm& form = *world.form;
      world.program_folder.Write("data/Short.rds", c.routes);
      form.MapName = "Short";
      form.MapAxis = axis;
      try {
        TargetLocations(form);
        ADD_FAILURE() << c.name << ": no error";
      } catch (const ConversionError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Short.rds, " + std::string(c.where))) << c.name;
        EXPECT_THAT(form.ErrorText, HasSubstr(c.where)) << c.name;
      }
    }
  }
}

TEST(TargetLocations, AMapLargerThanTheTableKeepsTheFirstLocations) {
  TestWorld world;
  TMainForm& form = *world.form;
  std::string routes;
  // The loop writes kLocationCapacity+1 chained routes, L0 to L1, L1 to L2 and so on, which gives
  // kLocationCapacity+2 names in order. The table stops at index kLocationCapacity-1, holding
  // L50000 here, and the first name left out, L50001, is named in the log.
  for (int i = 0; i <= kLocationCapacity; ++i) {
    routes += "[L" + std::to_string(i) + " to L" + std::to_string(i + 1) + "]\r\n" +
              std::to_string(i) + ".00 0.00 0\r\n" + std::to_string(i + 1) + ".00 0.00 0\r\n";
  }
  world.program_folder.Write("data/Huge.rds", routes);
  form.MapName = "Huge";
  TargetLocations(form);
  EXPECT_EQ(form.LastLocation, kLocationCapacity - 1);
  EXPECT_EQ(form.LocationTable[kLocationCapacity - 1].LocationName, "L50000");
  EXPECT_THAT(form.ErrorText,
              HasSubstr("The map Huge has more than 50001 locations; L50001 and the locations "
                        "after it are left out."));
}

// Inside a run, where the table built before is kept, as outside one.
class TargetInitializationInAndOutOfRuns : public ::testing::TestWithParam<bool> {};

TEST_P(TargetInitializationInAndOutOfRuns, RestoresNamesAndPositionsOnly) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  std::optional<RouteLocationScope> run;
  // With the parameter true, a RouteLocationScope spans both calls, as within a run.
  if (GetParam()) run.emplace(form.RouteLocations);
  TargetLocations(form);
  const std::string patrol_name = form.PatrolText[0];
  form.LocationTable[kAston].LocationName = "Renamed";
  form.LocationTable[kMillBridge].LocationPosition = "1.00 1.00";
  form.FrontCenterIndex = 99;
  form.AxisRailEntry = "Kept";
  const std::uint32_t seed = form.Rand.Seed();
  // TargetInitialization rewrites each name and position from the route files and leaves the
  // off-map mark empty. It leaves the front centre, the entries, the patrol text and the
  // generator's seed as they were.
  TargetInitialization(form);
  EXPECT_EQ(form.LastLocation, kLakelandLocations - 1);
  EXPECT_EQ(form.LocationTable[kAston].LocationName, "Aston");
  EXPECT_EQ(form.LocationTable[kMillBridge].LocationPosition, "30000.00 20000.00");
  EXPECT_EQ(form.LocationTable[kFarawayAirfield].LocationOffMap, "");
  EXPECT_EQ(form.FrontCenterIndex, 99);
  EXPECT_EQ(form.AxisRailEntry, "Kept");
  EXPECT_EQ(form.PatrolText[0], patrol_name);
  EXPECT_EQ(form.Rand.Seed(), seed);
}

INSTANTIATE_TEST_SUITE_P(OutsideAndInsideARun, TargetInitializationInAndOutOfRuns,
                         ::testing::Bool());

// What a build of the route files leaves in the form.
struct BuiltTable {
  std::vector<std::string> places;  // name, position and off-map mark of each
  int front_center_index;
  std::string front_center_position;
  std::vector<std::string> entries;
  bool operator==(const BuiltTable&) const = default;
};

// Flattens every row up to LastLocation, together with the front centre and the four entries, so
// that two builds compare with a single ==.
BuiltTable TableOf(const TMainForm& form) {
  BuiltTable table{
      {},
      form.FrontCenterIndex,
      form.FrontCenterPosition,
      {form.AxisRailEntry, form.AxisShipEntry, form.AlliedRailEntry, form.AlliedShipEntry}};
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    table.places.push_back(location.LocationName + "|" + location.LocationPosition + "|" +
                           location.LocationOffMap);
  }
  return table;
}

TEST(TargetLocations, WithinARunTheTableIsBuiltAgainAsTheRouteFilesGiveIt) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  const RouteLocationScope run(form.RouteLocations);
  TargetLocations(form);
  const BuiltTable built = TableOf(form);
  // What the steps of a pass leave behind them.
  form.LocationTable[kAston].LocationName = "Renamed";
  form.LocationTable[kBirchford].LocationPosition = "1.00 1.00";
  form.LocationTable[kFarawayAirfield].LocationOffMap.clear();
  form.LocationTable[kEastSea].LocationOffMap = "Y";
  form.FrontCenterIndex = 99;
  form.AxisRailEntry = "Moved";
  // Shrinking LastLocation checks that the rebuild refills the whole table rather than appending
  // after index 3.
  form.LastLocation = 3;
  TargetLocations(form);
  // Within a run, the rebuild must undo every change made above and match the first build.
  EXPECT_EQ(TableOf(form), built);

  // Another front centre, then a road file changed on the disk: each is built from anew.
  form.FrontCenterName = "Aston";
  TargetLocations(form);
  EXPECT_EQ(form.FrontCenterIndex, kAston);
  EXPECT_EQ(form.FrontCenterPosition, "10000.00 20000.00");
  // Appending a route from Aston to a new place changes the road file on disk; the run must notice
  // this and add exactly that one place.
  const std::string roads = ReadFileBytes(LakelandWorld::MapFixture("Lakeland.rds"));
  world.program_folder.Write("data/Lakeland.rds",
                             roads + JoinLinesCrLf({"[Aston to Zeta_Farm]", "10000.00 20000.00 0",
                                                    "11000.00 27000.00 0"}));
  TargetLocations(form);
  const BuiltTable changed = TableOf(form);
  EXPECT_EQ(changed.places.size(), built.places.size() + 1);
  EXPECT_THAT(changed.places, ::testing::Contains("Zeta_Farm|11000.00 27000.00|"));
}

TEST(TargetLocations, WithinARunAFaultyRouteFileIsReportedAtEveryBuild) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/Odd.rds",
                             JoinLinesCrLf({"[Aston Birchford]", "1.00 1.00 0", "[Cole to Dale]",
                                            "5.00 5.00 0", "6.00 6.00 0"}));
  form.MapName = "Odd";
  const RouteLocationScope run(form.RouteLocations);
  for (int build = 1; build <= 2; ++build) {
    // The log is cleared before each build, so the warning found in the second build cannot be
    // left over from the first.
    form.ErrorText.clear();
    TargetLocations(form);
    EXPECT_THAT(form.ErrorText, HasSubstr("\"[Aston Birchford]\" names no route")) << build;
    EXPECT_EQ(form.LastLocation, 1) << build;
  }
}

// While the operation keeps the route files, the build goes through each file once, by the
// headers of its sections, which it leaves read for the columns: the table and the faults logged
// are those of a build outside such an operation, for a file with broken headers, blank lines,
// a bridge, bad points and a mended control character alike.
TEST(TargetLocations, ABuildThatLeavesTheSectionsReadBuildsAsAnyOther) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"clean", {"[Cole to Dale]", "5.00 5.00 0", "6.00 6.00 0", "[Dale to Eden]", "7.00 7.00 0"}},
      {"broken headers",
       {"1.00 1.00 0", "[Aston Birchford]", "1.00 1.00 0", "[ to Birchford]", "2.00 2.00 0",
        "[Cole to Dale]", "5.00 5.00 0", "[Aston to Birchford", "6.00 6.00 0"}},
      {"blank lines and a bridge",
       {"", "[Old_Bridge to Dale]", "1.00 1.00 0", "", "2.00 2.00 0", "3.00 3.00 0", "",
        "[Dale to Eden]", "4.00 4.00 0", "  ", ""}},
      {"bad points",
       {"[Cole to Dale]", "5.00 5.00 0", "odd", "6.00 x 0", "6.50 6.50 0", "[Dale to Eden]",
        "7.00 7.00 0"}},
      {"a control character", {"[Cole to Dale]", "5.00 5.00 0", "6.00 6.00\x01 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs one build in a fresh world, with or without a RouteFileScope keeping parsed route
    // files; afterwards a kept entry for the file must exist only when keeping.
    const auto build = [&c](bool keeping) {
      TestWorld world;
      TMainForm& form = *world.form;
      const std::string path = world.program_folder.Write("data/Once.rds", JoinLinesCrLf(c.lines));
      form.MapName = "Once";
      const FileReadScope read_once(form.FileReads);
      std::optional<RouteFileScope> operation;
      if (keeping) operation.emplace(form.ParsedRouteFiles);
      TargetLocations(form);
      FileStamp stamp;
      EXPECT_TRUE(StampOfPath(ResolvePath(path), stamp));
      EXPECT_EQ(form.ParsedRouteFiles.KeptFor(ResolvePath(path), stamp) != nullptr, keeping);
      // The two builds read files of two folders.
      std::string log = form.ErrorText;
      // Each world has its own folder, so each full path in the log is replaced by the bare file
      // name before the logs are compared.
      for (size_t at = log.find(path); at != std::string::npos; at = log.find(path, at)) {
        log.replace(at, path.size(), "Once.rds");
      }
      return std::make_pair(TableOf(form), log);
    };
    const auto outside = build(false);
    const auto keeping = build(true);
    // The table and the log must both match, not just the table.
    EXPECT_EQ(keeping.first, outside.first);
    EXPECT_EQ(keeping.second, outside.second);
  }
}

// The check needs an active campaign: a folder with its squadron file.
struct WaypointCheckWorld : TestWorld {
  WaypointCheckWorld() {
    // An empty squadron file is enough for the check to find an active campaign.
    campaign.Write("squadrons.tavrek", "");
    form->CampaignFolder = campaign.Path();
  }
  TempFolder campaign;
};

TEST(ColumnWaypointCheck, WarnsOfClosePointsNearTheEndsOfARoute) {
  WaypointCheckWorld world;
  TMainForm& form = *world.form;
  std::vector<std::string> lines{"[Aston to Birchford]"};
  // 14 points 1000 m apart, except pairs 1-2 (100 m), 7-8 (50 m, mid-route) and 12-13 (equal).
  const std::vector<int> x{0,    100,  1100, 2100, 3100, 4100, 5100,
                           5150, 6150, 7150, 8150, 9150, 9150, 10150};
  for (const int value : x) lines.push_back(std::to_string(value) + ".00 500.00 0.00");
  lines.push_back("[Birchford to Carlow]");
  lines.push_back("0.00 0.00 0.00");
  lines.push_back("5000.00 0.00 0.00");
  world.program_folder.Write("data/lakeland.rds", JoinLinesCrLf(lines));
  form.MapName = "Lakeland";
  // The dialogs are expected in this order, each answered with OK; the last one is the summary.
  world.dialogs->ExpectMessage(
      "Warning: Waypoints too close together.\r\n\r\nPath = Aston to Birchford\r\n"
      "Coordinates = 1-2\r\nDistance = 100m",
      ModalResult::kOk);
  world.dialogs->ExpectMessage(
      "Warning: Waypoints too close together.\r\n\r\nPath = Aston to Birchford\r\n"
      "Coordinates = 12-13\r\nDistance = 1m",
      ModalResult::kOk);
  world.dialogs->ExpectMessage(
      "Column Waypoint Check is completed. Potential problems exist for column movement.",
      ModalResult::kOk);
  ColumnWaypointCheckClick(form);
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

TEST(ColumnWaypointCheck, AWaypointThatIsNoPositionIsLoggedWithTheFileAndItsLine) {
  WaypointCheckWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/lakeland.rds",
                             JoinLinesCrLf({"[Aston to Birchford]", "0.00 0.00 0", "abc 5.00 0"}));
  form.MapName = "Lakeland";
  EXPECT_THROW(ColumnWaypointCheckClick(form), ConversionError);
  EXPECT_THAT(form.ErrorText, HasSubstr("lakeland.rds, line 3: "));
  EXPECT_TRUE(world.dialogs->shown.empty());
}

TEST(ColumnWaypointCheck, ReportsNoProblemsWithoutARoadFile) {
  WaypointCheckWorld world;
  // With no road file for the map, the check finds nothing to warn about.
  world.form->MapName = "Nowhere";
  world.dialogs->ExpectMessage("Column Waypoint Check is completed. No problems found.",
                               ModalResult::kOk);
  // Going through the control's UserClick must reach the same handler as a direct call.
  world.form->ColumnWaypointCheck.UserClick();
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

}  // namespace
