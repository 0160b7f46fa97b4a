/*
 * Tests check the take-off leg that CreateTakeOffWay writes into a squadron's SquadronTakeOffLeg:
 * a TAKEOFF line, sometimes followed by a climbing circle of NORMFLY points. The tests check how
 * the circle's points move with slot, flight, target direction and climb step. They check the
 * take-off line for each kind of base, which squadrons circle under each TOCircle option, and how
 * an escort sharing its charge's base tags the first circle point. They also check how an air
 * start centres its circle. Expected text is compared exactly, so spacing, ".00" decimals and CRLF
 * endings all matter.
 */
#include "mission_generation/takeoff_legs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_data/text.h"
#include "tests/mission_generation/waypoint_campaign.h"

namespace {

using W = WaypointCampaign;

// Coordinates and altitude as the expected NORMFLY lines print them; x and y are whole metres,
// shown with a ".00" suffix.
struct Point {
  long long x;
  long long y;
  int altitude;
};

// Builds the expected circle text, one line per point. For example, {9999, 5000, 300} becomes "
// NORMFLY 9999.00 5000.00 300 300.00\r\n", with the speed always 300.00.
std::string Circle(const std::vector<Point>& points) {
  std::string text;
  for (const Point& p : points) {
    text += "  NORMFLY " + IntToStr(p.x) + ".00 " + IntToStr(p.y) + ".00 " + IntToStr(p.altitude) +
            " 300.00\r\n";
  }
  return text;
}

// Fixture for tests that need only one campaign; tests with several cases build their own.
class TakeOffLegs : public ::testing::Test {
 protected:
  WaypointCampaign campaign;
  TMainForm& form = campaign.form();
};

// The airfield take-off sits at (10000, 10000), and the five circle points climb 300 m each, from
// 300 to 1500.
TEST_F(TakeOffLegs, AirfieldTakeOffWithClimbingCircle) {
  const int player = campaign.AddSquadron("I_JG52", "1", "2", W::kAlphaAirfield, W::kBravoTown);
  form.TOCircle.Text = "All Types";
  CreateTakeOffWay(form, player, 0, 0);
  EXPECT_EQ(form.SquadronTable[player].SquadronTakeOffLeg,
            "  TAKEOFF 10000.00 10000.00 0 0\r\n" + Circle({{9999, 5000, 300},
                                                            {5000, 0, 600},
                                                            {0, 5000, 900},
                                                            {0, 9999, 1200},
                                                            {5000, 15000, 1500}}));
}

// Each case varies one input from the first test. The "Default" step and a step text without a
// number both give the 300 m climb. "150 Meters" halves every altitude, and slot 2 then yields the
// same points as slot 0.
TEST_F(TakeOffLegs, CircleBySlotFlightTargetAndPlayerStep) {
  struct Case {
    const char* name;
    int target;
    int slot;
    int flight;
    const char* player_step;
    std::vector<Point> circle;
  };
  const Case cases[] = {
      {"second slot: first points move out, all climb 200 m higher",
       W::kBravoTown,
       1,
       0,
       "Default",
       {{10499, 5500, 500},
        {5150, 150, 800},
        {0, 5000, 1100},
        {0, 9999, 1400},
        {5000, 15000, 1700}}},
      {"second flight: a little smaller",
       W::kBravoTown,
       0,
       1,
       "Default",
       {{9999, 5000, 300},
        {5500, 1000, 600},
        {1000, 5500, 900},
        {1000, 9999, 1200},
        {5500, 14500, 1500}}},
      {"third flight: smaller again",
       W::kBravoTown,
       0,
       2,
       "Default",
       {{9999, 5000, 300},
        {6000, 2000, 600},
        {2000, 6000, 900},
        {2000, 9999, 1200},
        {6000, 14000, 1500}}},
      {"fourth flight: a smaller circle",
       W::kBravoTown,
       0,
       3,
       "Default",
       {{9999, 5000, 300},
        {6500, 3000, 600},
        {3000, 6500, 900},
        {3000, 9999, 1200},
        {6500, 13500, 1500}}},
      {"target mainly along y: the circle lies at smaller y",
       W::kCharlieTown,
       0,
       0,
       "Default",
       {{5000, 9999, 300}, {0, 5000, 600}, {5000, 0, 900}, {9999, 0, 1200}, {15000, 5000, 1500}}},
      {"player's climb step: slot taken as 0",
       W::kBravoTown,
       2,
       0,
       "150 Meters",
       {{9999, 5000, 150}, {5000, 0, 300}, {0, 5000, 450}, {0, 9999, 600}, {5000, 15000, 750}}},
      {"player's step box without a number: default step",
       W::kBravoTown,
       0,
       0,
       "abc Meters",
       {{9999, 5000, 300}, {5000, 0, 600}, {0, 5000, 900}, {0, 9999, 1200}, {5000, 15000, 1500}}},
  };
  // A fresh campaign per case keeps squadrons and option texts from earlier cases out of this one.
  for (const Case& c : cases) {
    WaypointCampaign fresh;
    TMainForm& f = fresh.form();
    const int player = fresh.AddSquadron("I_JG52", "1", "2", W::kAlphaAirfield, c.target);
    f.TOCircle.Text = "All Types";
    f.TakeOffStepAltBox.Text = c.player_step;
    // Slot and flight are the third and fourth arguments; the first test passed 0 for both.
    CreateTakeOffWay(f, player, c.slot, c.flight);
    EXPECT_EQ(f.SquadronTable[player].SquadronTakeOffLeg,
              "  TAKEOFF 10000.00 10000.00 0 0\r\n" + Circle(c.circle))
        << c.name;
  }
}

// Each kind of base gives a different take-off line, compared whole because "No Types" adds no
// circle.
TEST_F(TakeOffLegs, TakeOffLineByKindOfBase) {
  form.TOCircle.Text = "No Types";
  const int seaplane = campaign.AddSquadron("Seaplanes", "6", "1", W::kDeltaSeaplaneBase, 1);
  const int carrier = campaign.AddCarrierSquadron("VF3", "1", W::kBravoTown);
  const int beside_carriers = campaign.AddSquadron("VF5", "1", "1", W::kKiloAirfield, 1);
  const int over_sea = campaign.AddSquadron("VF8", "1", "1", W::kNorthSea, 1);
  // Ties stationary object 3 to the North Sea location that the over_sea squadron uses as its
  // base.
  form.StationaryObjectTable[3].StationaryNearestLocation = W::kNorthSea;
  // Slot 1 is passed to all four, yet no line shows a slot offset, since only the circle points
  // move with slot.
  for (int s : {seaplane, carrier, beside_carriers, over_sea}) CreateTakeOffWay(form, s, 1, 0);

  EXPECT_EQ(form.SquadronTable[seaplane].SquadronTakeOffLeg, "  TAKEOFF 5000.00 30000.00 0 0\r\n");
  // A carrier squadron's line ends with a reference to its carrier object and a trailing 0.
  EXPECT_EQ(form.SquadronTable[carrier].SquadronTakeOffLeg,
            "  TAKEOFF 75000.00 60000.00 0 0 2_Chief 0\r\n");
  // The destroyed carrier and the landing craft are passed over; only the first carrier counts.
  EXPECT_EQ(form.SquadronTable[beside_carriers].SquadronTakeOffLeg,
            "  TAKEOFF 30000.00 70000.00 0 0 9_Static 0\r\n");
  // A carrier base that is no airfield still gets altitude and speed before the carrier.
  EXPECT_EQ(form.SquadronTable[over_sea].SquadronTakeOffLeg,
            "  TAKEOFF 80000.00 80000.00 0 0 10_Static 0\r\n");
}

// The enum values index both the circles flags and the squadrons array, so their orders must
// match.
TEST_F(TakeOffLegs, WhoCirclesUnderEachOption) {
  enum Kind { kEscortFromElsewhere, kEscortSharingBase, kSeaplane, kBomber, kFighter, kAttack };
  struct Case {
    const char* option;
    bool circles[6];
  };
  const Case cases[] = {
      {"All Types", {true, true, true, true, true, true}},
      {"Only Escorts & Escorted", {false, true, false, true, false, false}},
      {"All Bombers & Escorts", {false, true, false, true, false, true}},
      {"Level Bombers & Escorts", {false, true, false, true, false, false}},
      {"Bombers & Ground Attack", {false, false, false, true, false, true}},
      {"Only Level Bombers", {false, false, false, true, false, false}},
      {"No Types", {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    WaypointCampaign fresh;
    TMainForm& f = fresh.form();
    f.TOCircle.Text = c.option;
    const int bomber = fresh.AddSquadron("KG1", "2", "2", W::kAlphaAirfield, W::kBravoTown);
    // The bomber is added before this array so that both escorts and the bomber's EscortedBy field
    // can refer to it.
    const int squadrons[6] = {
        fresh.AddSquadron("JG3", "1", "2", W::kEchoAirfield, W::kBravoTown),
        fresh.AddSquadron("JG2", "1", "2", W::kAlphaAirfield, W::kBravoTown),
        fresh.AddSquadron("SAGr", "6", "2", W::kDeltaSeaplaneBase, W::kBravoTown),
        bomber,
        fresh.AddSquadron("JG5", "1", "2", W::kAlphaAirfield, W::kBravoTown),
        fresh.AddSquadron("SG1", "4", "2", W::kAlphaAirfield, W::kBravoTown),
    };
    // Both escorts name the bomber as their charge, but only the one on the same airfield is named
    // back as the bomber's escort.
    f.SquadronTable[squadrons[kEscortFromElsewhere]].SquadronEscortOf = bomber;
    f.SquadronTable[squadrons[kEscortSharingBase]].SquadronEscortOf = bomber;
    f.SquadronTable[bomber].SquadronEscortedBy = squadrons[kEscortSharingBase];
    for (int kind = 0; kind < 6; ++kind) {
      CreateTakeOffWay(f, squadrons[kind], 0, 0);
      EXPECT_EQ(Contains(f.SquadronTable[squadrons[kind]].SquadronTakeOffLeg, "NORMFLY"),
                c.circles[kind])
          << c.option << ", kind " << kind;
    }
  }
}

// The escort's mission type is the same text handed to SetBriefs, and both escorts get an
// identical rendezvous point at (10000, 40000).
TEST_F(TakeOffLegs, EscortSharingTheBaseFollowsItsChargeOnThePoint1) {
  campaign.SetBriefs(18, "Escort the bombers to the target.");
  form.TOCircle.Text = "All Types";
  const int bomber = campaign.AddSquadron("KG1", "2", "2", W::kAlphaAirfield, W::kBravoTown);
  const int escort = campaign.AddSquadron("JG2", "1", "2", W::kAlphaAirfield, W::kBravoTown);
  const int elsewhere = campaign.AddSquadron("JG3", "1", "2", W::kEchoAirfield, W::kBravoTown);
  for (int s : {escort, elsewhere}) {
    SquadronEntry& entry = form.SquadronTable[s];
    entry.SquadronEscortOf = bomber;
    entry.SquadronMissionType = "Escort the bombers to the target.";
    // The circle turns away from the rendezvous point, not from the target.
    entry.SquadronRendezvousLeg = "  NORMFLY 10000.00 40000.00 3000.0 300.00\r\n";
    CreateTakeOffWay(form, s, 0, 0);
  }
  // The first circle point carries "KG10 1" after its speed. The points run toward larger x, away
  // from the rendezvous, unlike the target-based circle of the first test.
  EXPECT_TRUE(StartsWith(form.SquadronTable[escort].SquadronTakeOffLeg,
                         "  TAKEOFF 10000.00 10000.00 0 0\r\n"
                         "  NORMFLY 15000.00 9999.00 300 300.00 KG10 1\r\n"
                         "  NORMFLY 20000.00 5000.00 600 300.00\r\n"));
  // The escort from another airfield still circles but never gets the tag.
  EXPECT_FALSE(Contains(form.SquadronTable[elsewhere].SquadronTakeOffLeg, "KG10 1"));
  EXPECT_TRUE(Contains(form.SquadronTable[elsewhere].SquadronTakeOffLeg, "NORMFLY"));
}

// An air start has no take-off line: its cruise point centres the circle, and the leg keeps
// only the circle.
TEST_F(TakeOffLegs, AnAirStartCentresTheCircleOnItsCruisePoint) {
  form.TOCircle.Text = "All Types";
  const int air_start = campaign.AddSquadron("JG5", "1", "2", W::kAlphaAirfield, W::kBravoTown);
  form.SquadronTable[air_start].SquadronTakeOffLeg = "  NORMFLY 20000.00 20000.00 3000.0 300.00";

  CreateTakeOffWay(form, air_start, 0, 0);

  // Starting from cruise point (20000, 20000), the first circle point lies at (19999, 25000). Its
  // altitude restarts at 300 rather than following the 3000 of the cruise point.
  EXPECT_TRUE(StartsWith(form.SquadronTable[air_start].SquadronTakeOffLeg,
                         "  NORMFLY 19999.00 25000.00 300 300.00\r\n  NORMFLY"));
}

}  // namespace
