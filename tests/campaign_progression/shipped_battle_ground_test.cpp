// The ground the shipped battles open on keeps each zone out of the enemy's first reach. A zone
// is lost as soon as an enemy column stands in it, so no road may lead an attacker into it
// straight from ground he holds or shares at the start, and no ship of a side may sail into the
// harbour of the other side's zone, where its cargo would be put ashore. Okinawa45 is taken as
// a campaign starts on it, Kyushu45 as the grand campaign's transfer makes it. And roads and
// railways keep to the land and sea routes to the sea: on each shipped map no road or railway
// crosses a sea route.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_transfer.h"
#include "campaign_progression/route_sections.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tests/campaign_progression/course_campaign.h"
#include "tests/support/test_world.h"

namespace {

struct BattleCase {
  const char* battle;
  bool transferred;  // reached from Okinawa45 by the Allied victory
};

void PrintTo(const BattleCase& c, std::ostream* os) {
  *os << c.battle;
}

std::string OtherSide(const std::string& side) {
  return side == "1" ? "2" : "1";
}

// A section as a column of `side` travels it: side "2" from its first place to its second,
// side "1" the other way.
struct GroundMove {
  std::string from;
  std::string to;
};

std::vector<GroundMove> MovesOf(const RouteSections& sections, const std::string& side) {
  std::vector<GroundMove> moves;
  for (const RouteSection& section : sections.Sections()) {
    if (side == "2") moves.push_back({std::string(section.from), std::string(section.to)});
    if (side == "1") moves.push_back({std::string(section.to), std::string(section.from)});
  }
  return moves;
}

class ShippedBattleGround : public ::testing::TestWithParam<BattleCase> {
 protected:
  void SetUp() override {
    if (GetParam().transferred) {
      Form().GameCampaignFolder = campaign.world.program_folder.Path() + "career/";
      Form().CampaignDateText = "30/05/1945";
      Form().DayStep = 1;
      CampaignTransfer(Form(), "Red", "");
    }
    ASSERT_EQ(Form().BattleName, GetParam().battle);
  }
  TMainForm& Form() { return campaign.Form(); }
  std::string Owner(const std::string& place) {
    return Form().LocationTable[campaign.Location(place)].LocationArmy.str();
  }
  // The zone the columns of `side` attack: the other side's.
  std::string ZoneAttackedBy(const std::string& side) {
    return side == "1" ? Form().DeZoneText : Form().RuZoneText;
  }

  CourseCampaign campaign;
};

TEST_P(ShippedBattleGround, EveryRoadIntoAZoneStartsOnGroundOnlyTheZonesSideHolds) {
  RouteFiles files(Form());
  const RouteSections* roads = files.For(RouteNetwork::kRoads);
  ASSERT_NE(roads, nullptr);
  for (const std::string side : {"1", "2"}) {
    const std::string zone = ZoneAttackedBy(side);
    int roads_in = 0;
    for (const GroundMove& move : MovesOf(*roads, side)) {
      if (move.to != zone) continue;
      ++roads_in;
      EXPECT_EQ(Owner(move.from), OtherSide(side))
          << "side " << side << " drives from " << move.from << " straight into " << zone;
    }
    EXPECT_GT(roads_in, 0) << zone << " is out of every road of side " << side;
  }
}

TEST_P(ShippedBattleGround, NoShipSailsIntoTheHarbourOfTheOtherSidesZone) {
  RouteFiles files(Form());
  const RouteSections* sea = files.For(RouteNetwork::kSeaRoutes);
  ASSERT_NE(sea, nullptr);
  for (const std::string side : {"1", "2"}) {
    // Ships enter at the side's entry, and may stand wherever the side holds or shares the sea.
    std::set<std::string> reached{side == "1" ? Form().AlliedShipEntry : Form().AxisShipEntry};
    for (const RouteSection& section : sea->Sections()) {
      for (const std::string_view end : {section.from, section.to}) {
        if (Owner(std::string(end)) != OtherSide(side)) reached.insert(std::string(end));
      }
    }
    const std::vector<GroundMove> moves = MovesOf(*sea, side);
    for (bool grew = true; grew;) {
      grew = false;
      for (const GroundMove& move : moves) {
        if (reached.count(move.from) != 0 && reached.insert(move.to).second) grew = true;
      }
    }
    const std::string zone = ZoneAttackedBy(side);
    for (const std::string& place : reached) {
      const size_t harbour = place.find("Harbor");
      if (harbour == std::string::npos || harbour == 0) continue;
      EXPECT_NE(place.substr(0, harbour - 1), zone)
          << "ships of side " << side << " sail into " << place;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Battles, ShippedBattleGround,
                         ::testing::Values(BattleCase{"Okinawa45", false},
                                           BattleCase{"Kyushu45", true}),
                         [](const ::testing::TestParamInfo<BattleCase>& info) {
                           return std::string(info.param.battle);
                         });

// --- Roads and sea routes ------------------------------------------------------------------

struct Leg {
  double x0, y0, x1, y1;
  std::string route;  // "[A to B]" of its file
};

// The straight legs between the points of every section of a route file of the shipped data.
std::vector<Leg> LegsOf(const std::string& file) {
  RouteSections sections(
      std::make_shared<const TextLines>(ReadTextLineViews(SourceDataFolder() + file)));
  std::vector<Leg> legs;
  for (const RouteSection& section : sections.Sections()) {
    const std::string route =
        file + " [" + std::string(section.from) + " to " + std::string(section.to) + "]";
    for (size_t i = 1; i < section.points.size(); ++i) {
      const RoutePoint::Values a = section.points[i - 1].Read();
      const RoutePoint::Values b = section.points[i].Read();
      legs.push_back({std::stod(std::string(a.x)), std::stod(std::string(a.y)),
                      std::stod(std::string(b.x)), std::stod(std::string(b.y)), route});
    }
  }
  return legs;
}

// Which side of the line through a leg a point lies: -1, 0 or 1.
int SideOf(const Leg& leg, double x, double y) {
  const double cross = (leg.x1 - leg.x0) * (y - leg.y0) - (leg.y1 - leg.y0) * (x - leg.x0);
  return (cross > 0) - (cross < 0);
}

// Two legs cross when each one's ends lie on either side of the other; legs that only meet at
// an end, as a road and a sea route meet at a harbour, do not.
bool Cross(const Leg& a, const Leg& b) {
  return SideOf(a, b.x0, b.y0) * SideOf(a, b.x1, b.y1) < 0 &&
         SideOf(b, a.x0, a.y0) * SideOf(b, a.x1, a.y1) < 0;
}

class ShippedMapRoutes : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedMapRoutes, NoRoadOrRailwayCrossesASeaRoute) {
  const std::string map = GetParam();
  std::vector<Leg> land = LegsOf(map + ".rds");
  const std::vector<Leg> rails = LegsOf(map + ".rls");
  land.insert(land.end(), rails.begin(), rails.end());
  const std::vector<Leg> sea = LegsOf(map + ".srd");
  ASSERT_FALSE(land.empty());
  ASSERT_FALSE(sea.empty());
  std::set<std::string> crossings;
  for (const Leg& road : land) {
    for (const Leg& route : sea) {
      if (Cross(road, route)) crossings.insert(route.route + " crosses " + road.route);
    }
  }
  EXPECT_TRUE(crossings.empty()) << ::testing::PrintToString(crossings);
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedMapRoutes, ::testing::Values("Okinawa", "Japan1"));

}  // namespace
