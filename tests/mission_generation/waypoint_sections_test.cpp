// Waypoint sections: follow links of escorts and formations, altitudes, moves and returns off
// the map, and the landing lines by kind of base.

#include "mission_generation/waypoint_sections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "mission_generation/mission_builder.h"
#include "mission_generation/waypoint_text.h"
#include "tests/mission_generation/builder_campaign.h"
#include "tests/support/mission_checker.h"

using ::testing::EndsWith;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(WaypointText, PositionsLinksAndAltitudes) {
  EXPECT_EQ(PositionAfter("  TAKEOFF 100.00 200.00 0 0\r\n", "TAKEOFF "), "100.00 200.00 0 0");
  EXPECT_EQ(PositionAfter("  NORMFLY 1.00 2.00 500 300.00\r\n", "TAKEOFF "),
            "LY 1.00 2.00 500 300.00");
  // Cut to the length asked for, and nothing past the end of the leg.
  EXPECT_EQ(PositionAfter("  TAKEOFF 1.00 2.00 0 0", "TAKEOFF ", 6), "1.00 2");
  EXPECT_EQ(PositionAfter("  TAKEOFF 1.00 2.00", "TAKEOFF ", 0), "");
  EXPECT_EQ(PositionAfter("  TAKEOFF ", "TAKEOFF "), "");
  EXPECT_EQ(PositionAfter("  SHORT", "TAKEOFF "), "");
  EXPECT_EQ(WithFollowLink("  NORMFLY 1.00 2.00 500.0 300.00 A0 1\r\n", "B0 2"),
            "  NORMFLY 1.00 2.00 500.0 300.00 B0 2\r\n");
  EXPECT_EQ(WithFollowLink("NORMFLY 1.00 2.00 500.0 300.00\r\nNORMFLY 3.00 4.00 1 2\r\n", ""),
            "  NORMFLY 1.00 2.00 500.0 300.00 \r\nNORMFLY 3.00 4.00 1 2\r\n");
  const struct {
    const char* leg;
    const char* linked;
  } link_cases[] = {
      {"", "   B0 2\r\n"},
      {"NORMFLY  1.00   2.00 500.0 300.00", "  NORMFLY  1.00   2.00 500.0 300.00 B0 2\r\n"},
      {"NORMFLY  1.00   2.00 500.0 300.00  A0  1", "  NORMFLY 1.00 2.00 500.0 300.00 B0 2\r\n"},
      {" NORMFLY 1.00 2.00 500.0 300.00 A0 1 \r\n\r\nrest",
       "  NORMFLY 1.00 2.00 500.0 300.00 B0 2\r\n\r\nrest"},
      {"\r\nNORMFLY 3.00 4.00 1 2 C0 1\r\n", "   B0 2\r\nNORMFLY 3.00 4.00 1 2 C0 1\r\n"},
  };
  for (const auto& c : link_cases) EXPECT_EQ(WithFollowLink(c.leg, "B0 2"), c.linked) << c.leg;
  std::string many;
  std::string expected;
  for (int n = 0; n < 130; ++n) {
    many += "<ALTITUDE>,";
    expected += n < 129 ? "700.0," : "<ALTITUDE>,";
  }
  EXPECT_EQ(FillAltitudes(many, 700), expected);
  EXPECT_EQ(FillAltitudes("  NORMFLY 1.00 2.00 500.0 300.00\r\n", 700),
            "  NORMFLY 1.00 2.00 500.0 300.00\r\n");
  EXPECT_EQ(FillAltitudes("<ALTITUDE><ALTITUDE> <ALTITUDE>", 50, 2), "50.050.0 <ALTITUDE>");
  EXPECT_EQ(FillAltitudes("a <ALTITUDE>", 50, 0), "a <ALTITUDE>");
}

class WaypointSectionsTest : public ::testing::Test {
 protected:
  TMainForm& Form() { return campaign.form(); }
  const std::vector<std::string>& Route(const std::string& flight) {
    mission = ParseMission(Form().MissionFileText);
    const MissionSection* section = mission.Find(flight + "_Way");
    EXPECT_NE(section, nullptr) << flight;
    static const std::vector<std::string> kNone;
    return section != nullptr ? section->lines : kNone;
  }
  BuilderCampaign campaign;
  ParsedMission mission;
};

TEST_F(WaypointSectionsTest, EscortsFollowThePlayerAndEveryLineCarriesOneLink) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int escort = campaign.AddFlyingSquadron("FS_2", "1", "1", 4, 1);
  Form().SquadronTable[escort].SquadronEscortOf = 0;
  Form().SquadronTable[0].SquadronEscortedBy = escort;
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  for (const char* flight : {"FS_20", "FS_21"}) {
    const std::vector<std::string>& route = Route(flight);
    ASSERT_GE(route.size(), 4u);
    EXPECT_THAT(route[1], EndsWith(" VMF_10 1 &0")) << flight;
    EXPECT_THAT(route[2], EndsWith(" VMF_10 2 &0")) << flight;
    EXPECT_THAT(route[3], EndsWith(" VMF_10 2 &0")) << flight;
    for (const std::string& line : route) {
      EXPECT_THAT(line, Not(HasSubstr("VMF_10 1 VMF_10"))) << flight;
      EXPECT_THAT(line, Not(HasSubstr("VMF_10 2 VMF_10"))) << flight;
    }
  }
  EXPECT_THAT(Form().SquadronTable[0].SquadronBriefing,
              HasSubstr("Your escort: FS 2 Squadron flying Test type 1."));
}

TEST_F(WaypointSectionsTest, LaterBomberFlightsFollowTheFirstAtItsFirstPoint) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int bombers = campaign.AddFlyingSquadron("BS_2", "2", "1", 0, 4, 16, 4);
  Form().FlightsPerSquadron = 3;
  Form().SquadronTable[bombers].SquadronTaskCode = "1";
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  EXPECT_THAT(Route("BS_20")[1], EndsWith("300.00 &0"));
  EXPECT_THAT(Route("BS_21")[1], EndsWith(" 300.00 BS_20 1 &0"));
  EXPECT_THAT(Route("BS_22")[1], EndsWith(" 300.00 BS_20 1 &0"));
}

TEST_F(WaypointSectionsTest, AltitudesClimbByFlightAndRole) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, 16, 4);
  Form().FlightsPerSquadron = 3;
  GenerateMission(Form());
  // The target line: 3000 m and 100 m more for each later fighter flight.
  EXPECT_THAT(Route("VMF_10")[4], HasSubstr(" 3000.0 "));
  EXPECT_THAT(Route("VMF_11")[4], HasSubstr(" 3100.0 "));
  EXPECT_THAT(Route("VMF_12")[4], HasSubstr(" 3200.0 "));
  EXPECT_THAT(Form().MissionFileText, Not(HasSubstr("<ALTITUDE>")));
}

TEST_F(WaypointSectionsTest, TransfersLandAtTheNewBaseOrLeaveTheMap) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int mover = campaign.AddFlyingSquadron("FS_2", "1", "1", 0, 4);
  Form().SquadronTable[mover].SquadronMoveKind = 2;
  Form().SquadronTable[mover].SquadronNewBase = "Echo_Airfield";
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  EXPECT_EQ(Route("FS_20").back(), "  LANDING 60000.00 10000.00 0 0 &0");
  EXPECT_EQ(Form().SquadronTable[mover].SquadronHomeBase, "Echo_Airfield");

  BuilderCampaign away;
  away.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int leaver = away.AddFlyingSquadron("FS_2", "1", "1", 0, 4);
  away.form().LocationTable[4].LocationName = "English_Airfield";
  away.form().SquadronTable[leaver].SquadronMoveKind = 2;
  away.form().SquadronTable[leaver].SquadronNewBase = "English_Airfield";
  GenerateMission(away.form());
  ExpectLoadableMission(away.form());
  const ParsedMission parsed = ParseMission(away.form().MissionFileText);
  const MissionSection* route = parsed.Find("FS_20_Way");
  ASSERT_NE(route, nullptr);
  EXPECT_THAT(route->lines.back(), HasSubstr("NORMFLY"));
  EXPECT_THAT(away.form().MissionFileText, Not(HasSubstr("LANDING 60000.00")));
}

TEST(FlightsOffTheMap, LeaveTheMapBeyondTheBaseTheyFlyTo) {
  constexpr int kAlpha = WaypointCampaign::kAlphaAirfield;
  constexpr int kBravo = WaypointCampaign::kBravoTown;
  constexpr int kFar = WaypointCampaign::kFarAirfield;
  struct Case {
    const char* name;
    int base;    // where the flight takes off, or starts in the air
    int target;  // the target, or the new base of a move
    bool moves;
    // The exit: 10 km beyond the map's edge (x 0 here) on the line from the take-off point to
    // the new base, or from the target to the flight's own base.
    const char* exit;
    // A point the flight never flies to: a move ends its way where it leaves the map, short of
    // the new base 90 km beyond it, and does not fly out to the base and back to that point.
    const char* never;
  };
  const Case cases[] = {
      {"a move to a base off the map", kAlpha, kFar, true, "  NORMFLY -10000.00 10000.00 ",
       "-90000.00 10000.00"},
      {"a flight that returns to its base off the map", kFar, kBravo, false,
       "  NORMFLY -9971.00 16156.00 ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuilderCampaign world;
    world.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
    const int flier = world.AddFlyingSquadron("FS_2", "1", "1", c.base, c.target, 4);
    TMainForm& form = world.form();
    if (c.moves) {
      form.SquadronTable[flier].SquadronMoveKind = 2;
      form.SquadronTable[flier].SquadronNewBase = form.LocationTable[c.target].LocationName;
    }
    GenerateMission(form);
    const ParsedMission parsed = ParseMission(form.MissionFileText);
    const MissionSection* route = parsed.Find("FS_20_Way");
    ASSERT_NE(route, nullptr);
    EXPECT_THAT(route->lines.back(), ::testing::StartsWith(c.exit));
    if (c.never != nullptr) {
      // Nor does it fly farther out than where it leaves the map, as to a half-way point 40 km
      // beyond the map's edge on the way to the base.
      for (const std::string& line : route->lines) {
        EXPECT_THAT(line, Not(HasSubstr(c.never)));
        EXPECT_GE(std::stod(line.substr(10)), -10000.0) << line;
      }
    }
  }
}

// An escort meets the flight it escorts at its rendezvous point; where the half-way point lies
// there too the escort's way holds the point once.
TEST_F(WaypointSectionsTest, AnEscortsWayHoldsNoWaypointTwiceInARow) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int escort = campaign.AddFlyingSquadron("FS_2", "1", "1", 4, 1);
  SquadronEntry& squadron = Form().SquadronTable[escort];
  squadron.SquadronEscortOf = 0;
  Form().SquadronTable[0].SquadronEscortedBy = escort;
  squadron.SquadronRendezvousLeg = "  NORMFLY 43845.00 74996.00 <ALTITUDE> 300.00\r\n";
  squadron.SquadronHalfWayLeg = squadron.SquadronRendezvousLeg;
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  for (const char* flight : {"FS_20", "FS_21"}) {
    const std::vector<std::string>& route = Route(flight);
    EXPECT_EQ(std::count_if(route.begin(), route.end(),
                            [](const std::string& line) {
                              return line.find("43845.00 74996.00") != std::string::npos;
                            }),
              1)
        << flight;
  }
}

// A seaplane moving to a harbour ends its way with one pass over it: the move's leg to the
// harbour and the pass its landing makes there are one waypoint.
TEST_F(WaypointSectionsTest, ASeaplaneMovingToAHarbourPassesOverItOnce) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int seaplanes = campaign.AddFlyingSquadron("SEA_2", "6", "1", 0, 3);
  Form().LocationTable[3].LocationName = "Delta_Harbor";
  SquadronEntry& squadron = Form().SquadronTable[seaplanes];
  squadron.SquadronMoveKind = 2;
  squadron.SquadronNewBase = "Delta_Harbor";
  squadron.SquadronTargetLeg = "  NORMFLY 5000.00 30000.00 <ALTITUDE> 300.00\r\n";
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  const std::vector<std::string>& route = Route("SEA_20");
  ASSERT_GE(route.size(), 2u);
  EXPECT_THAT(route.back(), ::testing::StartsWith("  NORMFLY 5000.00 30000.00 "));
  EXPECT_THAT(route[route.size() - 2], Not(HasSubstr("5000.00 30000.00")));
}

TEST_F(WaypointSectionsTest, LandingLinesByKindOfBase) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  const int harbour = campaign.AddFlyingSquadron("SEA_2", "6", "1", 3, 1);
  Form().LocationTable[3].LocationName = "Delta_Harbor";
  Form().SquadronTable[harbour].SquadronHomeBase = "Delta_Harbor";
  campaign.AddFlyingSquadron("CV_3", "1", "1", WaypointCampaign::kKiloAirfield, 1);
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  EXPECT_EQ(Route("SEA_20").back(), "  NORMFLY 5000.00 30000.00 3000.0 300.00 &0");
  EXPECT_EQ(Route("CV_30").back(), "  LANDING 30000.00 70000.00 0 0 9_Static 0 &0");
}

}  // namespace
