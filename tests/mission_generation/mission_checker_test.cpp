// The test-side mission checker finds each kind of fault the game would trip over, and the
// flights the game would not know by their regiment.

#include "tests/support/mission_checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_regiments.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Builds small mission texts and runs the test-side checks over them: MissionProblems on whole
// missions, WaypointsBeyondTheMap against map bounds, CampaignMapBounds over a campaign's place
// list, FlightsOfNoGameRegiment over a [Wing] list, and ParseMission for the sections and rows the
// others read. kMain, kFlight and kRoute, joined with a [Wing] that lists A0, make a baseline that
// yields no problem, and each fault case swaps or appends one piece of it. Problems are matched by
// substring, so each quoted phrase must stay in the checker's wording while the rest of a message
// may change.
const std::string kMain =
    "[MAIN]\r\n  MAP Lakeland/load.ini\r\n  TIME 12.50\r\n  CloudType 2\r\n  CloudHeight 1000\r\n"
    "  player A0\r\n  army 1\r\n  playerNum 1\r\n";
// Flight A0 has two planes and a skill line for each plane. kMain makes A0 the player's flight
// with playerNum 1, which passes only while Planes is at least 2, as the fault case with Planes 1
// shows.
const std::string kFlight =
    "[A0]\r\n  Planes 2\r\n  Skill0 1\r\n  Skill1 2\r\n  Class air.F4U1C\r\n  Fuel 100\r\n"
    "  weapons default\r\n";
// Takes off and lands at the same point, 100,100, with legs out to 20000 and back to 5000, and
// each waypoint carries the &0 radio mark. Because it starts with TAKEOFF and ends with LANDING,
// it draws none of the start, return or landing problems below.
const std::string kRoute =
    "[A0_Way]\r\n  TAKEOFF 100.00 100.00 0 0 &0\r\n  NORMFLY 20000.00 100.00 3000.0 300.00 &0\r\n"
    "  NORMFLY 5000.00 100.00 3000.0 300.00 &0\r\n  LANDING 100.00 100.00 0 0 &0\r\n";

// Joins the pieces in order with nothing between them, so each piece must end in its own CR LF. An
// empty piece drops its section, which the fault cases use to leave out [Wing] or the route.
std::string Mission(const std::string& main, const std::string& wing, const std::string& flight,
                    const std::string& route) {
  return main + wing + flight + route;
}

TEST(MissionChecker, AcceptsALoadableMission) {
  EXPECT_THAT(MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, kRoute)), IsEmpty());
  // The game reads [Target] lines of 8 and 12 fields and a [StaticCamera] line of four fields. The
  // fault cases show target lines of 7 and 11 fields, and camera lines of 3, being reported.
  const std::string targets_and_cameras =
      "[Target]\r\n  6 0 1 1 0 0 0 500\r\n  3 1 1 0 500 40000 20000 500\r\n"
      "  2 1 0 0 500 40000 20000 0 0 Bridge12 40000 20000\r\n"
      "[StaticCamera]\r\n  40000 20000 100 1\r\n";
  EXPECT_THAT(
      MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, kRoute) + targets_and_cameras),
      IsEmpty());
}

// A seaplane squadron moving to a harbour near its own ends its flight passing over it twice.
TEST(MissionChecker, AcceptsASeaplaneFlightEndingOverANearbyHarbour) {
  // Takes off at 0,0 and has no landing. Its last two points are the same, at 5000,3000 (about
  // 5831 from the base) and height 300.0, and the route passes. The bomber route below ends once
  // near its base with GATTACK and is reported instead.
  const std::string route =
      "[A0_Way]\r\n  TAKEOFF 0.00 0.00 0 0 &0\r\n  NORMFLY 20000.00 0.00 3000.0 300.00 &0\r\n"
      "  NORMFLY 5000.00 3000.00 300.0 300.00 &0\r\n  NORMFLY 5000.00 3000.00 300.0 300.00 &0\r\n";
  EXPECT_THAT(MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, route)), IsEmpty());
}

// The Ohka a bomber carries is launched at the target, here a ship off the bomber's own base,
// and is not expected back; the bomber itself still must land.
TEST(MissionChecker, AcceptsARocketBombThatDoesNotComeBack) {
  // A1 takes off with the link fields "A0 0" on its TAKEOFF and ends in a GATTACK on 8_Chief with
  // no landing, yet it draws no problem. It has a single Skill line where kFlight has one per
  // plane.
  const std::string ohka =
      "[A1]\r\n  Planes 1\r\n  Skill 1\r\n  Class air.MXY_7\r\n  Fuel 100\r\n"
      "  weapons default\r\n"
      "[A1_Way]\r\n  TAKEOFF 0.00 0.00 0 0 A0 0 &1\r\n  NORMFLY 20000.00 0.00 3000.0 300.00 &1\r\n"
      "  GATTACK 5000.00 3000.00 500.0 300.00 8_Chief 0 &1\r\n";
  // Appended after kRoute, so A1's sections follow A0's. [Wing] must list A1 as well, or [A1_Way]
  // would belong to no flight, as the C0_Way fault case shows.
  EXPECT_THAT(MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n  A1\r\n", kFlight, kRoute) + ohka),
              IsEmpty());
  const std::string bomber_route =
      "[A0_Way]\r\n  TAKEOFF 0.00 0.00 0 0 &0\r\n  GATTACK 5000.00 3000.00 500.0 300.00 &0\r\n";
  // ElementsAre with one matcher also proves that the missing landing is the only problem this
  // text raises.
  EXPECT_THAT(MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, bomber_route)),
              ElementsAre(HasSubstr("comes back to its base and does not land")));
}

TEST(MissionChecker, FindsEachFault) {
  // A whole mission text and a phrase that one of its problems must contain.
  struct Case {
    std::string text;
    std::string problem;
  };
  const std::string wing = "[Wing]\r\n  A0\r\n";
  // Each case breaks the baseline in one way: a section written twice, a flight with no route or
  // no section, a route of no flight, an <ALTITUDE> token where a number belongs, a first waypoint
  // that is neither take-off nor air start, "1,00" in a number field, a last point 9000 from the
  // take-off with no landing, points after the landing, Planes 0, a missing player flight or
  // plane, a bare LF, no final CR LF, [WING] in capitals, no [Wing], a Skin1 key, and target or
  // camera lines of unread field counts.
  const Case cases[] = {
      {Mission(kMain, wing, kFlight, kRoute) + "[A0]\r\n", "[A0] is written twice"},
      {Mission(kMain, wing, kFlight, ""), "Flight A0 has no waypoint section"},
      {Mission(kMain, "[Wing]\r\n  A0\r\n  B0\r\n", kFlight, kRoute), "Flight B0 has no section"},
      {Mission(kMain, wing, kFlight, kRoute) + "[C0_Way]\r\n", "[C0_Way] belongs to no flight"},
      {Mission(kMain, wing, kFlight, "[A0_Way]\r\n  NORMFLY 1.00 2.00 <ALTITUDE> 300.00\r\n"),
       "keeps an altitude placeholder"},
      {Mission(kMain, wing, kFlight, "[A0_Way]\r\n  GATTACK 1.00 2.00 300.0 300.00\r\n"),
       "begins with neither a take-off nor an air start"},
      {Mission(kMain, wing, kFlight, "[A0_Way]\r\n  NORMFLY 1,00 2.00 300.0 300.00\r\n"),
       "has a field that is no number"},
      {Mission(kMain, wing, kFlight,
               "[A0_Way]\r\n  TAKEOFF 0.00 0.00 0 0\r\n  NORMFLY 9000.00 0.00 300.0 300.00\r\n"),
       "comes back to its base and does not land"},
      {Mission(kMain, wing, kFlight,
               "[A0_Way]\r\n  TAKEOFF 0.00 0.00 0 0\r\n  LANDING 0.00 0.00 0 0\r\n"
               "  NORMFLY 90000.00 0.00 300.0 300.00\r\n"),
       "has waypoints after its landing"},
      {Mission(kMain, wing, "[A0]\r\n  Planes 0\r\n  Class air.X\r\n  Fuel 100\r\n  weapons x\r\n",
               kRoute),
       "has no whole number of planes"},
      {Mission(kMain, "[Wing]\r\n  B0\r\n",
               "[B0]\r\n  Planes 1\r\n  Class air.X\r\n  Fuel 1\r\n"
               "  weapons x\r\n",
               "[B0_Way]\r\n  NORMFLY 1.00 2.00 3.0 4.00\r\n"),
       "The player's flight A0 is not in [Wing]"},
      {Mission(kMain, wing, "[A0]\r\n  Planes 1\r\n  Class air.X\r\n  Fuel 1\r\n  weapons x\r\n",
               kRoute),
       "The player's plane 1 is not in flight A0"},
      {"[MAIN]\n  MAP x\r\n", "line break that is no CR LF"},
      {Mission(kMain, wing, kFlight, kRoute) + "[House]", "does not end in CR LF"},
      {Mission(kMain, "[WING]\r\n  A0\r\n", kFlight, kRoute),
       "The flights are listed under [WING], not [Wing]"},
      {Mission(kMain, "", kFlight, kRoute), "The mission has no [Wing] section"},
      {Mission(kMain, wing,
               "[A0]\r\n  Planes 2\r\n  Skin1 a.bmp\r\n  Class air.X\r\n  Fuel 1\r\n"
               "  weapons x\r\n",
               kRoute),
       "[A0] writes Skin1, which the game does not read as a skin"},
      {Mission(kMain, wing, kFlight, kRoute) + "[Target]\r\n  3 1 1 0 40000 20000 500\r\n",
       "[Target] line of 7 fields is not one the game reads"},
      {Mission(kMain, wing, kFlight, kRoute) + "[Target]\r\n  0 0 0 0 500 1 2 0 0 X 1\r\n",
       "[Target] line of 11 fields is not one the game reads"},
      {Mission(kMain, wing, kFlight, kRoute) + "[StaticCamera]\r\n  40000 20000 1\r\n",
       "[StaticCamera] line of 3 fields is no x, y, height and army"},
  };
  // Joining all problems into one string lets a case pass when any single message holds the
  // phrase, whatever other problems the same broken text raises. The text is printed on failure.
  for (const Case& c : cases) {
    std::string all;
    for (const std::string& problem : MissionProblems(c.text)) all += problem + "\n";
    EXPECT_THAT(all, HasSubstr(c.problem)) << c.text;
  }
}

// The sections of the ground war as the game reads them, each line with its fields.
TEST(MissionChecker, AcceptsTheGroundSectionsTheGameReads) {
  // Holds one of each line the game reads: chiefs of 3 fields for armour and 6 for ships, road
  // points of 6 fields where they carry extras and of 3 otherwise, a static of 7 fields, a parked
  // plane of 12, a chief-bound static of 8, a ship of 10 and a rocket of 11. Each road is named
  // after a chief listed in [Chiefs], the _Ferry one included. [Stationary] is present but empty,
  // since the next test reports any line under it.
  const std::string ground =
      "[SEASON]\r\n  Year 1945\r\n[Chiefs]\r\n  0_Chief Armor.3-M4A2_US 1\r\n"
      "  1_Chief Ships.USSEssexCV9 1 0 2 0\r\n  2_Chief_Ferry Ships.LCVP 1 0 0 1.0\r\n"
      "[2_Chief_Ferry_Road]\r\n  1.00 2.00 20.00 0 2 1.0\r\n  3.00 4.00 20.00\r\n[0_Chief_Road]\r\n"
      "  72000.00 70000.00 20.00 0 13 2.50\r\n  73630.00 70131.00 20.00\r\n"
      "[NStationary]\r\n  0_Static vehicles.artillery.Artillery$M16_US 1 1.00 2.00 360.00 0.0\r\n"
      "  1_Static vehicles.planes.Plane$C_47 1 1.00 2.00 135.00 0.0 us 2 1.0 null 0\r\n"
      "  3_Chief1 vehicles.stationary.Stationary$WillisMBtc_US 1 1.00 2.00 372.0 0.0 0\r\n"
      "  2_Static ships.Ship$Tramp 1 1.00 2.00 270.00 0.0 0 0 10.0\r\n"
      "[Buildings]\r\n  0_bld House$Hut 1 1.00 2.00 45.00\r\n[Bridge]\r\n  1 10\r\n"
      "[House]\r\n  0_House Okinawa_Farmhouse 1 1.00 2.00 45.00\r\n"
      "[Rocket]\r\n  0_Rocket Fi103_V1_ramp 2 1.00 2.00 270.00 60.0 0 1 1.00 2.00\r\n"
      "[Stationary]\r\n[FrontMarker]\r\n  FrontMarker0 22000.00 128000.00 1\r\n"
      "[BornPlace]\r\n  1 3000 48000 94000\r\n[BornPlace0]\r\n  F4U-1C\r\n"
      "[RespawnTime]\r\n  Ship 1000000\r\n";
  EXPECT_THAT(MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, kRoute) + ground),
              IsEmpty());
}

// Each line of the wrong field count, each flight without its skill, each section the game does
// not know.
TEST(MissionChecker, FindsLinesTheGameDoesNotRead) {
  struct Case {
    const char* name;
    std::string added;  // a section added to a loadable mission, or a replaced route or flight
    // Replaces kRoute. Cases about flights or ground sections pass kRoute itself.
    std::string route;
    // Replaces kFlight. Cases about routes or ground sections pass kFlight itself.
    std::string flight;
    std::string problem;
  };
  // The waypoint cases show lines outside the counts a waypoint may have: a road point's extra
  // height field, a second target link, and a link without its number. The flight cases need one
  // skill line in 0..3 and one value for each key. Each ground case differs from a line the test
  // above accepts: a chief without its army, a vehicle given a ship's fields, statics and ships
  // cut short, a parked plane cut after its country or missing it. Counted messages tally every
  // such line but quote only the first, leading blanks included. A road section of an unlisted
  // chief is an unknown section.
  const Case cases[] = {
      {"road point in a flight's way", "",
       "[A0_Way]\r\n  TAKEOFF 100.00 100.00 0 0 &0\r\n"
       "  NORMFLY 126459.00 70607.00 20.00 3000.0 300.00 &0\r\n  LANDING 100.00 100.00 0 0 &0\r\n",
       kFlight, "has 7 fields, not a waypoint's 6 or 8"},
      {"two links on one waypoint", "",
       "[A0_Way]\r\n  TAKEOFF 100.00 100.00 0 0 &0\r\n"
       "  GATTACK 1.00 2.00 3025.0 250.00 20_Chief 1 B0 1 &0\r\n  LANDING 100.00 100.00 0 0\r\n",
       kFlight, "has 10 fields, not a waypoint's 6 or 8"},
      {"link without its number", "",
       "[A0_Way]\r\n  TAKEOFF 100.00 100.00 0 0 20_Chief x\r\n  LANDING 100.00 100.00 0 0\r\n",
       kFlight, "has 7 fields, not a waypoint's 6 or 8"},
      {"flight without a skill", "", kRoute,
       "[A0]\r\n  Planes 2\r\n  Class air.F4U1C\r\n  Fuel 100\r\n  weapons default\r\n",
       "[A0] has no skill line"},
      {"skill out of range", "", kRoute,
       "[A0]\r\n  Planes 2\r\n  Skill 4\r\n  Class air.F4U1C\r\n  Fuel 100\r\n"
       "  weapons default\r\n",
       "[A0] Skill is no skill 0..3"},
      {"flight key the game does not know", "", kRoute,
       "[A0]\r\n  Planes 2\r\n  Skill 1\r\n  Class air.F4U1C\r\n  Fuel 100\r\n"
       "  weapons default\r\n  Speed 300\r\n",
       "\"Speed 300\" is no key and value"},
      {"flight key with two values", "", kRoute,
       "[A0]\r\n  Planes 2\r\n  Skill 1\r\n  Class air.F4U1C\r\n  Fuel 100 50\r\n"
       "  weapons default\r\n",
       "\"Fuel 100 50\" is no key and value"},
      {"chief without its army", "[Chiefs]\r\n  0_Chief Armor.3-M4A2_US\r\n", kRoute, kFlight,
       "[Chiefs] line \"  0_Chief Armor.3-M4A2_US\" of 2 fields"},
      {"vehicle with a ship's fields", "[Chiefs]\r\n  0_Chief Armor.3-M4A2_US 1 0 2 0\r\n", kRoute,
       kFlight, "of 6 fields is not one the game reads there"},
      {"road point of four fields",
       "[Chiefs]\r\n  0_Chief Armor.3-M4A2_US 1\r\n[0_Chief_Road]\r\n  1.00 2.00 20.00 0\r\n",
       kRoute, kFlight, "[0_Chief_Road] line"},
      {"static object without its heading", "[NStationary]\r\n  0_Static X 1 1.00 2.00\r\n", kRoute,
       kFlight, "[NStationary] line"},
      {"lines under [Stationary]", "[Stationary]\r\n  0_Static X 1 1.00 2.00 0 0\r\n", kRoute,
       kFlight, "[Stationary] line"},
      {"header line of three fields", "[SEASON]\r\n  Year 1945 4\r\n", kRoute, kFlight,
       "[SEASON] line"},
      {"section the game does not know", "[Trains]\r\n  1 2\r\n", kRoute, kFlight,
       "[Trains] is no section the game reads"},
      {"road of no chief", "[Chiefs]\r\n  0_Chief Armor.3-M4A2_US 1\r\n[1_Chief_Road]\r\n", kRoute,
       kFlight, "[1_Chief_Road] is no section the game reads"},
      {"waypoints without their radio mark", "",
       "[A0_Way]\r\n  TAKEOFF 100.00 100.00 0 0 A9 0\r\n  NORMFLY 97250.00 52450.00 300 300.00\r\n"
       "  LANDING 100.00 100.00 0 0 &0\r\n",
       kFlight,
       "[A0_Way] has 2 waypoints without their radio mark (&0 or &1), the first \"  TAKEOFF "
       "100.00 100.00 0 0 A9 0\"."},
      {"road points that end in a blank",
       "[Chiefs]\r\n  0_Chief Armor.3-M4A2_US 1\r\n[0_Chief_Road]\r\n  1.00 2.00 20.00 0 3 2.50\r\n"
       "  3.00 4.00 20.00 \r\n  5.00 6.00 20.00 \r\n",
       kRoute, kFlight,
       "[0_Chief_Road] has 2 lines that end in a blank, the first \"  3.00 4.00 20.00 \"."},
      {"waypoint that ends in a blank", "",
       "[A0_Way]\r\n  TAKEOFF 100.00 100.00 0 0 &0\r\n  NORMFLY 5000.00 5000.00 1000.0 300.0 \r\n"
       "  LANDING 100.00 100.00 0 0 &0\r\n",
       kFlight, "[A0_Way] has 1 lines that end in a blank"},
      {"parked plane ending at its country",
       "[NStationary]\r\n  1_Static vehicles.planes.Plane$F4U1C 1 1.00 2.00 135.00 0.0 us\r\n",
       kRoute, kFlight, "[NStationary] line"},
      {"parked plane without its country",
       "[NStationary]\r\n  1_Static vehicles.planes.Plane$F4U1C 1 1.00 2.00 135.00 0.0 2 1.0 null 0"
       "\r\n",
       kRoute, kFlight, "[NStationary] line"},
      {"ship without its sleep, skill and slow fire",
       "[NStationary]\r\n  2_Static ships.Ship$Tramp 1 1.00 2.00 270.00 0.0\r\n", kRoute, kFlight,
       "[NStationary] line"},
  };
  // Every case runs against the baseline with [Wing] listing A0, so only its own piece can raise
  // the phrase. The case name is printed on failure.
  for (const Case& c : cases) {
    std::string all;
    for (const std::string& problem :
         MissionProblems(Mission(kMain, "[Wing]\r\n  A0\r\n", c.flight, c.route) + c.added)) {
      all += problem + "\n";
    }
    EXPECT_THAT(all, HasSubstr(c.problem)) << c.name;
  }
}

TEST(MissionChecker, FindsFlightWaypointsBeyondTheMapByMoreThanTheMargin) {
  // x runs from 0 to 100000 and y from 0 to 80000, as the points kept and reported below show.
  const MapBounds map{0, 0, 100000, 80000};
  // The margin lies between 39000 and 40001. The points -39000 and 119000 (80000 plus 39000) pass,
  // while -41000, -40001, 140001 (100000 plus 40001) and the far point are reported.
  const std::string route =
      "[A0_Way]\r\n  NORMFLY -39000.00 100.00 3000.0 300.00 &1\r\n"  // within the margin
      "  NORMFLY 20000.00 119000.00 3000.0 300.00 &1\r\n"            // within the margin
      "  NORMFLY -41000.00 100.00 3000.0 300.00 &1\r\n"
      "  NORMFLY 2848417.00 1337603.00 3000.0 300.00 &1\r\n"
      "  NORMFLY 50000.00 -40001.00 3000.0 300.00 &1\r\n"
      "  LANDING 140001.00 100.00 0 0 &1\r\n";
  const std::string mission = Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, route);
  // Each point is named by its flight and its whole-number coordinates, in route order.
  EXPECT_THAT(WaypointsBeyondTheMap(mission, map),
              ElementsAre("A0 at -41000 100", "A0 at 2848417 1337603", "A0 at 50000 -40001",
                          "A0 at 140001 100"));
  // With a map, MissionProblems words each point as its own problem. Contains lets the other
  // problems of this route, which has no take-off, stand beside that one.
  EXPECT_THAT(MissionProblems(mission, map),
              ::testing::Contains("Waypoint beyond the map: A0 at 2848417 1337603."));
  // The baseline route stays between 100 and 20000 in x at y 100, well inside the bounds.
  EXPECT_THAT(WaypointsBeyondTheMap(Mission(kMain, "[Wing]\r\n  A0\r\n", kFlight, kRoute), map),
              IsEmpty());
}

// The map of a campaign: its places less those beyond the map's edge.
TEST(MissionChecker, ReadsTheMapOfACampaignFromItsPlaces) {
  // Each place line holds a name, a number, x and y, and the two-word line adds nothing.
  // Kikai_Airfield is named in the second list and is left out; without that list, max_x would be
  // 186000 and max_y 150000. Kikai_Harbor matches no place and changes nothing. The bounds come
  // from East_China_Sea (min_x 2000, max_y 80000) and Pacific_Ocean (max_x 168000, min_y 9000).
  const MapBounds map = CampaignMapBounds(
      "Naha_Airfield 2 60000.00 40000.00 x\r\nKikai_Airfield 2 186000.00 150000.00\r\n"
      "East_China_Sea 0 2000.00 80000.00\r\nBroken line\r\nPacific_Ocean 0 168000.00 9000.00\r\n",
      "Kikai_Airfield\r\nKikai_Harbor\r\n");
  EXPECT_EQ(map.min_x, 2000);
  EXPECT_EQ(map.max_x, 168000);
  EXPECT_EQ(map.min_y, 9000);
  EXPECT_EQ(map.max_y, 80000);
}

TEST(MissionChecker, NamesTheFlightsOfNoGameRegiment) {
  // Only the names the game's regiments do not hold come back, in [Wing] order. USMC_VMF_311z0
  // sits beside the accepted USMC_VMF_311z00, which shows that a name one character short of a
  // known one is not matched to it.
  EXPECT_THAT(FlightsOfNoGameRegiment("[Wing]\r\n  USMC_VMF_311z00\r\n  USMC_VMF_31100\r\n"
                                      "  IJN_AG_721z01\r\n  USMC_VMF_311z0\r\n  USN_VR_2A3x\r\n"),
              ElementsAre("USMC_VMF_31100", "USMC_VMF_311z0", "USN_VR_2A3x"));
}

TEST(MissionChecker, ReadsSectionsAndRows) {
  // kMain and kFlight give exactly two sections in file order: [MAIN] at 0 and [A0] at 1.
  const ParsedMission mission = ParseMission(kMain + kFlight);
  ASSERT_EQ(mission.sections.size(), 2u);
  EXPECT_EQ(mission.sections[1].name, "A0");
  // Rows splits each line into its blank-separated fields, with the leading blanks gone.
  EXPECT_THAT(mission.Rows("A0")[0], ElementsAre("Planes", "2"));
  // Find gives a null pointer for a section the text does not hold.
  EXPECT_EQ(mission.Find("B0"), nullptr);
}

}  // namespace
