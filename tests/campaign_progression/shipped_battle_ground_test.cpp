// The ground the shipped battles open on keeps each zone out of the enemy's first reach. A zone
// is lost as soon as an enemy column stands in it, so no road may lead an attacker into it
// straight from ground he holds or shares at the start, and no ship of a side may sail into the
// harbour of the other side's zone, where its cargo would be put ashore. Okinawa45 is taken as
// a campaign starts on it, Kyushu45 as the grand campaign's transfer makes it.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_transfer.h"
#include "campaign_progression/route_sections.h"
#include "platform/errors.h"
#include "tests/campaign_progression/course_campaign.h"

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
struct Move {
  std::string from;
  std::string to;
};

std::vector<Move> MovesOf(const RouteSections& sections, const std::string& side) {
  std::vector<Move> moves;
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
    return Form().LocationTable[campaign.Location(place)].LocationArmy;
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
    for (const Move& move : MovesOf(*roads, side)) {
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
    const std::vector<Move> moves = MovesOf(*sea, side);
    for (bool grew = true; grew;) {
      grew = false;
      for (const Move& move : moves) {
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

}  // namespace
