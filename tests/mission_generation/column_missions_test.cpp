// The phases that send flights along ground columns and ships: reconnaissance of a column's
// route, fighter sweeps along sea lanes, searches over the enemy's patrol area and strikes on
// the bridges of a moving column's route.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/text.h"
#include "mission_generation/bridge_strikes.h"
#include "mission_generation/fighter_sweeps.h"
#include "mission_generation/planner.h"
#include "mission_generation/reconnaissance_missions.h"
#include "tests/mission_generation/planner_campaign.h"

namespace {

using C = PlannerCampaign;
using ::testing::HasSubstr;

// Splits a leg on "\r\n" and keeps only the text before each separator. A leg that ends in "\r\n"
// yields exactly its lines, and any text after the last separator is dropped. For example,
// "a\r\nb\r\n" gives {"a", "b"}, and an empty leg gives no lines.
std::vector<std::string> LegLines(const std::string& leg) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Moving start two characters past the separator's position skips the whole "\r\n", so the next
  // search begins at the first character of the following line.
  for (size_t end; (end = leg.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(leg.substr(start, end - start));
  }
  return lines;
}

// A player that does not fly, one flagged squadron and one enemy column.
struct ColumnWorld {
  // The non-flying player squadron is added before the flagged one. That makes the flagged one
  // squadron 1, as the sea search test's comment counts it. The side defaults to "1", so the
  // column's side "2" is the enemy.
  ColumnWorld(const std::string& role, const std::string& side = "1") {
    campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    squadron = campaign.AddSquadron("Flight", side, role, C::kAlliedAirfield);
  }
  TMainForm& form() { return campaign.form(); }
  // Indexes the form's squadron table with the index that AddSquadron returned in the constructor.
  SquadronEntry& flight() { return form().SquadronTable[squadron]; }
  // Every test adds its columns and sets form fields before calling this, then sets any seed
  // afterwards. A SeedAfter count therefore measures only the draws of the phase under test.
  void Prepare() {
    run = &campaign.Prepare();
    campaign.Fly(squadron);
  }
  PlannerCampaign campaign;
  int squadron;
  // Stays null until Prepare runs; dereferencing it earlier is invalid.
  PlanRun* run = nullptr;
};

// ---- Reconnaissance along a column's route --------------------------------------------------

struct RouteLegCase {
  const char* name;
  const char* role;
  // Number of route points, each 1000 m further east than the last.
  int points;
  // The leg lines the planner must write, in the order it writes them.
  std::vector<std::string> expected;
};

class RouteReconnaissanceTest : public ::testing::TestWithParam<RouteLegCase> {};

// The leg runs backwards from the route's last point, then through each index divisible by four
// down to 0. With 21 points that gives 20, 16, 12, 8, 4, 0. With 19 points the last point is 18,
// followed by 16 and downward.
TEST_P(RouteReconnaissanceTest, FollowsEveryFourthPointOfTheRoute) {
  const RouteLegCase& c = GetParam();
  ColumnWorld world(c.role);
  // Points 1000 m apart along x from Axis_Town.
  std::vector<std::string> route;
  for (int k = 0; k < c.points; ++k)
    route.push_back(IntToStr(70000 + 1000 * k) + ".00 30000.00 120.00");
  world.campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town", route);
  world.Prepare();
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanRouteReconnaissance(world.form(), *world.run);

  EXPECT_EQ(LegLines(world.flight().SquadronTargetLeg.str()), c.expected);
  // Task code "3" is the code these tests read as "reconnoitred".
  EXPECT_EQ(world.flight().SquadronTaskCode, "3");
  const LocationEntry& target = world.form().LocationTable[world.flight().SquadronTargetLocation];
  // A new place is appended beyond the campaign's own places rather than reusing the town's entry.
  EXPECT_GT(world.flight().SquadronTargetLocation, world.form().LastLocation);
  // The place takes the column's starting town as its name but lies at route point 1 (70000 +
  // 1000·1 = 71000), not at point 0.
  EXPECT_EQ(target.LocationName, "Axis_Town");
  // x and y alone: the point's height is no part of a place's position, which waypoints copy.
  EXPECT_EQ(target.LocationPosition, "71000.00 30000.00");
  // The place belongs to the column's side, "2".
  EXPECT_EQ(target.LocationArmy, "2");
  EXPECT_FALSE(world.flight().SquadronHalfWayLeg.empty());
}

// Builds the expected line for route point k: a two-space indent, the keyword, the point's x and
// y, the altitude placeholder, a fixed 300.00, and an optional tail.
std::string RoutePointLine(int k, const char* keyword, const std::string& tail = "") {
  return std::string("  ") + keyword + " " + IntToStr(70000 + 1000 * k) +
         ".00 30000.00 <ALTITUDE> 300.00" + tail;
}

// Roles "5" and "6" only fly past the points. Role "4" attacks at every point except the first one
// flown, naming "0_Chief" and the point's index.
INSTANTIATE_TEST_SUITE_P(
    Planner, RouteReconnaissanceTest,
    ::testing::Values(RouteLegCase{"TwentyOnePoints",
                                   "5",
                                   21,
                                   {RoutePointLine(20, "NORMFLY"), RoutePointLine(16, "NORMFLY"),
                                    RoutePointLine(12, "NORMFLY"), RoutePointLine(8, "NORMFLY"),
                                    RoutePointLine(4, "NORMFLY"), RoutePointLine(0, "NORMFLY")}},
                      RouteLegCase{"NineteenPoints",
                                   "6",
                                   19,
                                   {RoutePointLine(18, "NORMFLY"), RoutePointLine(16, "NORMFLY"),
                                    RoutePointLine(12, "NORMFLY"), RoutePointLine(8, "NORMFLY"),
                                    RoutePointLine(4, "NORMFLY"), RoutePointLine(0, "NORMFLY")}},
                      RouteLegCase{"ArmedReconnaissanceAttacksOnTheWay",
                                   "4",
                                   21,
                                   {RoutePointLine(20, "NORMFLY"),
                                    RoutePointLine(16, "GATTACK", " 0_Chief 16"),
                                    RoutePointLine(12, "GATTACK", " 0_Chief 12"),
                                    RoutePointLine(8, "GATTACK", " 0_Chief 8"),
                                    RoutePointLine(4, "GATTACK", " 0_Chief 4"),
                                    RoutePointLine(0, "GATTACK", " 0_Chief 0")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Armed reconnaissance (role "4") gets mission type B22 and a briefing naming the column's start
// and destination. It also carries rockets.
TEST(RouteReconnaissance, ArmedReconnaissanceNamesBothEndsAndCarriesItsGroundAttackLoad) {
  ColumnWorld world("4");
  world.campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town",
                           world.campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 5));
  world.Prepare();
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanRouteReconnaissance(world.form(), *world.run);
  EXPECT_EQ(world.flight().SquadronMissionType, "B22");
  EXPECT_EQ(world.flight().SquadronBriefing, "S24 Axis_Town Front_Town");
  EXPECT_EQ(world.flight().SquadronWeapons, "rockets");
}

// A column whose place and destination are the same, so it is standing rather than moving.
struct StandingCase {
  const char* name;
  const char* place;
  // Chooses a destroyer when true and a tank column otherwise.
  bool ship;
  bool reconnoitred;
};

class StandingColumnTest : public ::testing::TestWithParam<StandingCase> {};

// Of a standing column on land, a ship on its own side's patrol area, and a ship on the other
// side's patrol area, only the second is reconnoitred.
TEST_P(StandingColumnTest, OnlyAShipHoldingItsPatrolAreaIsReconnoitredStandingStill) {
  const StandingCase& c = GetParam();
  ColumnWorld world("5");
  world.campaign.AddColumn(c.ship ? "Ships.Destroyer" : "Armor.T34", "2", c.place, c.place,
                           world.campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 5));
  world.Prepare();
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanRouteReconnaissance(world.form(), *world.run);
  // Comparing the two bools lets a single assertion cover both the reconnoitred and the skipped
  // case.
  EXPECT_EQ(world.flight().SquadronTaskCode == "3", c.reconnoitred);
}

INSTANTIATE_TEST_SUITE_P(
    Planner, StandingColumnTest,
    ::testing::Values(StandingCase{"ArmourInTown", "Axis_Town", false, false},
                      StandingCase{"ShipOnItsPatrol", "Axis_Patrol", true, true},
                      StandingCase{"ShipOnTheOtherPatrol", "Allied_Patrol", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteReconnaissance, OnlyOneTimeInThree) {
  ColumnWorld world("5");
  world.campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town",
                           world.campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 5));
  world.Prepare();
  // The task code is preset so the test can show that a skipped draw leaves it untouched.
  world.flight().SquadronTaskCode = "1";
  const std::uint32_t seed = SeedGiving({{0, 3, 0, true}});
  world.form().Rand.SetSeed(seed);
  PlanRouteReconnaissance(world.form(), *world.run);
  EXPECT_EQ(world.flight().SquadronTaskCode, "1");
  // The random state moves on by exactly one draw, the draw that decides whether to fly. No column
  // is drawn afterwards.
  EXPECT_EQ(world.form().Rand.Seed(), SeedAfter(seed, 1));  // no column drawn
}

// ---- Fighter sweeps ---------------------------------------------------------------------------

struct SweepCase {
  const char* name;
  // The column's place; the sea-lane rule reads it together with the destination.
  const char* place;
  const char* destination;
  bool swept;
};

class FighterSweepTest : public ::testing::TestWithParam<SweepCase> {};

// Only a moving ship whose place and destination both name open water is swept. A harbour
// destination, a name without "_Sea", or a ship standing still gets task "-1".
TEST_P(FighterSweepTest, SweepsSeaLanesOnly) {
  const SweepCase& c = GetParam();
  ColumnWorld world("1");
  std::vector<std::string> route;
  // The 250 points lie 100 m apart, from x = 40000 to 64900.
  for (int k = 0; k < 250; ++k) route.push_back(IntToStr(40000 + 100 * k) + ".00 5000.00 20.00");
  world.campaign.AddColumn("Ships.Destroyer", "2", c.place, c.destination, route);
  world.Prepare();
  world.form().Rand.SetSeed(3);
  PlanFighterSweeps(world.form(), *world.run);
  if (!c.swept) {
    EXPECT_EQ(world.flight().SquadronTaskCode, "-1");
    return;
  }
  EXPECT_EQ(world.flight().SquadronTaskCode, "33");
  EXPECT_EQ(world.flight().SquadronMissionType, "B11");
  EXPECT_EQ(world.flight().SquadronBriefing, std::string("S30 ") + c.place + " " + c.destination);
  // The sweep runs back from the last point (index 249, x = 64900), then through indexes 200, 100
  // and 0. This is the same backward walk as the reconnaissance leg, but with a stride of 100
  // points.
  EXPECT_EQ(LegLines(world.flight().SquadronTargetLeg.str()),
            (std::vector<std::string>{"  NORMFLY 64900.00 5000.00 <ALTITUDE> 300.00",
                                      "  NORMFLY 60000.00 5000.00 <ALTITUDE> 300.00",
                                      "  NORMFLY 50000.00 5000.00 <ALTITUDE> 300.00",
                                      "  NORMFLY 40000.00 5000.00 <ALTITUDE> 300.00"}));
  // The place swept is where the ship is seen, x and y of its route point.
  EXPECT_EQ(world.form().LocationTable[world.flight().SquadronTargetLocation].LocationPosition,
            "40100.00 5000.00");
}

INSTANTIATE_TEST_SUITE_P(
    Planner, FighterSweepTest,
    ::testing::Values(SweepCase{"SeaToSea", "North_Sea", "Kiyan_Sea", true},
                      SweepCase{"SeaToOcean", "East_China_Sea", "Pacific_Ocean", true},
                      SweepCase{"SeaToHarbour", "North_Sea", "Axis_Harbor", false},
                      SweepCase{"NoUnderscoreBeforeSea", "Seaward", "Sea_Lane", false},
                      SweepCase{"StandingAtSeaAwayFromPatrol", "North_Sea", "North_Sea", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FighterSweeps, EveryFlyingSquadronDrawsOnceAndFightersPickAColumn) {
  // The flagged squadron here has role "2", and the second squadron added has role "1".
  ColumnWorld world("2");
  // The second squadron flies only after Prepare, through the Fly call below.
  const int fighter = world.campaign.AddSquadron("Fighters", "1", "1", C::kAlliedAirfield);
  world.campaign.AddColumn("Armor.T34", "1", "Allied_Town", "Front_Town", {});  // own: redrawn
  // Both columns are on the planning side and have empty routes.
  world.campaign.AddColumn("Armor.T34", "1", "Allied_Town", "Front_Town", {});
  world.Prepare();
  world.campaign.Fly(fighter);
  world.form().Rand.SetSeed(11);
  PlanFighterSweeps(world.form(), *world.run);
  // The bomber's draw of one number, then the fighter's: one draw and five redraws.
  EXPECT_EQ(world.form().Rand.Seed(), SeedAfter(11, 2 + 6));
}

// ---- Searches at sea -------------------------------------------------------------------------

TEST(SeaReconnaissance, EachSideSearchesTheEnemyPatrolAreaItFliesTo) {
  // Two Allied role-"5" squadrons and one Axis one, each facing a carrier that stands on its own
  // side's patrol area.
  ColumnWorld world("5");
  const int axis = world.campaign.AddSquadron("Axis_Recon", "2", "5", C::kAxisAirfield);
  const int second = world.campaign.AddSquadron("Recon2", "1", "5", C::kAlliedAirfield);
  world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", {});
  world.campaign.AddColumn("Ships.CV_Essex", "1", "Allied_Patrol", "Allied_Patrol", {});
  world.Prepare();
  world.campaign.Fly(axis);
  world.campaign.Fly(second);
  PlanSeaReconnaissance(world.form(), *world.run);

  const TMainForm& form = world.form();
  // Returns the LocationEntry by value, because the lambda's return type is deduced with auto.
  // Each call therefore copies the entry.
  auto target_of = [&](int s) {
    return form.LocationTable[form.SquadronTable[s].SquadronTargetLocation];
  };
  // The Allied flight searches the Axis patrol area, and the Axis flight searches the Allied one.
  EXPECT_EQ(target_of(world.squadron).LocationName, "Axis_Patrol");
  EXPECT_EQ(target_of(axis).LocationName, "Allied_Patrol");
  EXPECT_EQ(form.SquadronTable[world.squadron].SquadronBriefing, "S12 Axis_Patrol");
  EXPECT_EQ(form.SquadronTable[axis].SquadronMissionType, "B23");
  // The patrol point lies within reach: the first Allied search flies to it, the later one
  // (squadron 1, planned after squadron 3) searches 20 km short of it on both axes, toward its
  // base.
  const WholeMetrePoint first_point = ReadWholeMetres(target_of(second).LocationPosition);
  const WholeMetrePoint second_point = ReadWholeMetres(target_of(world.squadron).LocationPosition);
  EXPECT_EQ(second_point.x - first_point.x, -20000);
  EXPECT_EQ(second_point.y - first_point.y, 20000);  // the base lies north of the point
  // The leg line holds two spaces between the position and the altitude placeholder.
  EXPECT_THAT(form.SquadronTable[world.squadron].SquadronTargetLeg,
              HasSubstr(".00  <ALTITUDE> 300.00\r\n"));
  // The place searched is a position alone, with no altitude or speed of the search's leg.
  for (const int s : {second, world.squadron, axis}) {
    const PositionText& position = target_of(s).LocationPosition;
    // A position equal to its own first two fields has exactly two fields.
    EXPECT_EQ(position, FirstTwoFields(position)) << s;
  }
}

TEST(SeaReconnaissance, ASideThatKnowsEnoughSendsOnlySeaplanes) {
  ColumnWorld world("5");
  // Role "6" based at the Allied harbour, set against the role-"5" flagged squadron at the
  // airfield.
  const int seaplanes = world.campaign.AddSquadron("Floats", "1", "6", C::kAlliedHarbor);
  world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", {});
  // Entry 1 gives side "1" a count of 20. With that count, only the seaplane squadron is tasked.
  world.form().ReconCount = {0, 20, 0};
  world.Prepare();
  world.campaign.Fly(seaplanes);
  PlanSeaReconnaissance(world.form(), *world.run);
  EXPECT_EQ(world.flight().SquadronTaskCode, "-1");
  // The seaplanes still receive task "3" while the land-based flight stays at "-1".
  EXPECT_EQ(world.form().SquadronTable[seaplanes].SquadronTaskCode, "3");
}

TEST(SeaReconnaissance, NavyBombersSearchArmedFromAugust1942) {
  // Runs the same campaign on 1 and 2 August 1942 to locate the date boundary.
  for (int day : {1, 2}) {
    ColumnWorld world("2");
    world.flight().SquadronNation = "un";
    // TypePayload6 is the weapons value the flight is expected to carry once the date rule
    // applies.
    world.flight().TypePayload6 = "torpedo";
    world.form().CampaignYear = 1942;
    world.form().CampaignMonth = 8;
    world.form().CampaignDay = day;
    world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", {});
    world.Prepare();
    PlanSeaReconnaissance(world.form(), *world.run);
    // On the 1st the flight keeps "default"; from the 2nd it carries the torpedo payload.
    EXPECT_EQ(world.flight().SquadronWeapons, day == 1 ? "default" : "torpedo");
  }
}

// ---- Bridge strikes --------------------------------------------------------------------------

// A moving enemy column with bridge points (height field "-120.00") at the given indexes.
int BridgeColumn(ColumnWorld& world, const std::string& place, int points, std::vector<int> bridges,
                 int first_x = 70000) {
  // Builds the route for BridgeColumn. Point k is at x = first_x + 1000·k.
  std::vector<std::string> route;
  for (int k = 0; k < points; ++k) {
    const bool bridge = std::find(bridges.begin(), bridges.end(), k) != bridges.end();
    route.push_back(IntToStr(first_x + 1000 * k) + ".00 30000.00 " +
                    (bridge ? "-120.00" : "120.00"));
  }
  // A cargo train of side "2" heading for Front_Town.
  const int c = world.campaign.AddColumn("Trains.Cargo", "2", place, "Front_Town", route);
  // Every bridge test sets this entry to "Y" for the column, and always before Prepare.
  world.form().RoutePointMark[c] = "Y";
  // Returns the column's index from AddColumn so callers can set other per-column fields.
  return c;
}

TEST(BridgeStrikes, TheLastBridgeOfTheRouteIsStruck) {
  ColumnWorld world("2");
  // Bridges sit at indexes 2 and 7 of the ten points.
  BridgeColumn(world, "Axis_Town", 10, {2, 7});
  world.Prepare();
  PlanBridgeStrikes(world.form(), *world.run);
  EXPECT_EQ(world.flight().SquadronTaskCode, "2");
  // Point 7 is at 70000 + 1000·7 = 77000. It is the later of the two bridges, and it alone is
  // attacked.
  EXPECT_EQ(world.flight().SquadronTargetLeg, "  GATTACK 77000.00 30000.00 <ALTITUDE> 300.00\r\n");
  EXPECT_EQ(world.flight().SquadronMissionType, "B8");
  EXPECT_EQ(world.flight().SquadronWeapons, "bombs");
  const LocationEntry& target = world.form().LocationTable[world.flight().SquadronTargetLocation];
  // The place is named after the column's town with "_Bridge" appended, and it belongs to side "0"
  // rather than the column's side.
  EXPECT_EQ(target.LocationName, "Axis_Town_Bridge");
  EXPECT_EQ(target.LocationArmy, "0");
}

struct BridgeCase {
  const char* name;
  int points;
  int first_x;
  bool struck;
};

class BridgeRouteTest : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeRouteTest, NeedsFivePointsAndARouteEndingInReach) {
  const BridgeCase& c = GetParam();
  // Role "7" flies every case below, with the bridge fixed at index 1.
  ColumnWorld world("7");
  BridgeColumn(world, "Axis_Town", c.points, {1}, c.first_x);
  world.Prepare();
  PlanBridgeStrikes(world.form(), *world.run);
  // Strikes are detected by task code "2", as in the test above.
  EXPECT_EQ(world.flight().SquadronTaskCode == "2", c.struck);
}

INSTANTIATE_TEST_SUITE_P(Planner, BridgeRouteTest,
                         ::testing::Values(BridgeCase{"FourPoints", 4, 70000, false},
                                           BridgeCase{"FivePoints", 5, 70000, true},
                                           // The bridge lies near, the route ends 300 km away.
                                           BridgeCase{"RouteEndsOutOfReach", 300, 70000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BridgeStrikes, BridgeNamesComeFromTheColumnsPlace) {
  // Surrounding spaces are trimmed and "_Station" becomes "__Rail". As these three cases show,
  // "_Bridge" is appended only when the name does not already hold "Bridge".
  EXPECT_EQ(BridgeTargetName("Naha_Station"), "Naha__Rail_Bridge");
  EXPECT_EQ(BridgeTargetName(" Asa_River_Bridge "), "Asa_River_Bridge");
  EXPECT_EQ(BridgeTargetName("Bridge_Station"), "Bridge__Rail");
}

TEST(BridgeStrikes, FightersStrikeOnlyAsThePlayerAskingForIt) {
  // Builds a fresh campaign for each setting of the mission radio so the two runs share no state.
  for (bool asks : {false, true}) {
    PlannerCampaign campaign;
    const int player = campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    std::vector<std::string> route = campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 6);
    // Replaces point 3 with a bridge point lying off the straight route.
    route[3] = "64000.00 38000.00 -120.00";
    const int c = campaign.AddColumn("Trains.Cargo", "2", "Axis_Town", "Front_Town", route);
    campaign.form().RoutePointMark[c] = "Y";
    // Item 1 asks for the strike, and item 0 does not.
    campaign.form().MissionRadio.ItemIndex = asks ? 1 : 0;
    PlanRun& run = campaign.Prepare();
    campaign.Fly(player);
    PlanBridgeStrikes(campaign.form(), run);
    // The player's fighter squadron is tasked only when the radio asks for it.
    EXPECT_EQ(campaign.form().SquadronTable[player].SquadronTaskCode == "2", asks);
  }
}

// ---- No columns ----------------------------------------------------------------------------

TEST(ColumnMissions, ACampaignWithoutColumnsIsPlannedWithoutThem) {
  PlannerCampaign campaign;
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  // Two squadrons per side: the player and a reconnaissance flight for side "1", and bombers and
  // fighters for side "2".
  campaign.AddSquadron("Recon", "1", "5", C::kAlliedAirfield);
  campaign.AddSquadron("Bombers", "2", "2", C::kAxisAirfield);
  campaign.AddSquadron("Fighters", "2", "1", C::kAxisAirfield);
  // Runs the whole planner rather than a single phase, so all phases meet the empty column list.
  campaign.Plan(21);
  const TMainForm& form = campaign.form();
  // Each phase that needs columns reports its own message and does not stop the run.
  for (const char* phase : {"the fighter sweeps", "the bridge strikes", "the column defence"}) {
    EXPECT_THAT(form.ErrorText, HasSubstr(std::string("The campaign has no ground columns: ") +
                                          phase + " finds none."));
  }
  // Reaching the closing line shows that planning ran through to the end.
  EXPECT_THAT(form.ErrorText, HasSubstr("End of Squadron Mission Assignments"));
  // The player's squadron, added first, is still put in the mission.
  EXPECT_EQ(form.SquadronTable[0].SquadronInMission, "Y");
}

}  // namespace
