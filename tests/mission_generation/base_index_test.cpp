// The plan's index of the bases each side offers its squadrons, read once for the bug-out and
// transfer scans: it must hold what a walk through the location table finds.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/base_index.h"
#include "mission_generation/base_moves.h"
#include "platform/ascii.h"
#include "tests/mission_generation/planner_campaign.h"

namespace {

using C = PlannerCampaign;

const char* const kGroupRoles[] = {"6", "2", "1"};  // a role of each BaseGroup, in order

// The locations of a side, in index order, that a plain walk through the table accepts.
struct Walk {
  const TMainForm& form;
  PlanRun& run;

  // Visits locations 0 to LastLocation in order, so each expected list comes out in index order
  // with each index at most once.
  template <typename Accept>
  std::vector<int> Of(const std::string& side, Accept accept) const {
    std::vector<int> found;
    for (int j = 0; j <= form.LastLocation; ++j) {
      const LocationEntry& location = form.LocationTable[j];
      if (run.Usable(j) && location.LocationArmy == side && accept(j, location)) {
        found.push_back(j);
      }
    }
    return found;
  }
};

// Compares every list of the index for sides 0 to 3 and each BaseGroup with a fresh walk, then
// each usable location's traits.
void ExpectIndexMatchesWalk(const TMainForm& form, PlanRun& run, const std::string& context) {
  const BaseIndex& bases = run.Bases();
  const Walk walk{form, run};
  for (const std::string side : {"0", "1", "2", "3"}) {
    const std::string at = context + ", side " + side;
    // Safe near the front means not flagged "Y" as near the enemy and within the front's reach of
    // the location's point.
    EXPECT_EQ(bases.SafeNearFront(side), walk.Of(side, [&](int j, const LocationEntry& l) {
      return l.LocationNearEnemy != "Y" && run.FrontReaches(run.Point(j));
    })) << at;
    for (int group = kSeaplanes; group <= kOthers; ++group) {
      const std::string role = kGroupRoles[group];
      const BaseGroup g = static_cast<BaseGroup>(group);
      const auto suits = [&](int, const LocationEntry& l) {
        return SuitableBase(l.LocationName, role, false);
      };
      EXPECT_EQ(bases.Suitable(side, g), walk.Of(side, suits)) << at << ", role " << role;
      EXPECT_EQ(bases.SafeSuitable(side, g), walk.Of(side,
                                                     [&](int j, const LocationEntry& l) {
                                                       return suits(j, l) &&
                                                              l.LocationNearEnemy != "Y";
                                                     }))
          << at << ", role " << role;
      // The relaxed list calls SuitableBase with its third argument true, which in the small map
      // adds the airstrip to the bombers' bases.
      EXPECT_EQ(bases.Relaxed(side, g), walk.Of(side,
                                                [&](int, const LocationEntry& l) {
                                                  return SuitableBase(l.LocationName, role, true);
                                                }))
          << at << ", role " << role;
    }
  }
  for (int j = 0; j <= form.LastLocation; ++j) {
    if (!run.Usable(j)) continue;
    const LocationEntry& location = form.LocationTable[j];
    const BaseIndex::Traits& traits = bases.Of(j);
    const std::string at = context + ", location " + location.LocationName;
    // clear_of_enemy needs exactly "N", while the safe lists only exclude "Y", so a location with
    // any other value counts as safe but not clear.
    EXPECT_EQ(traits.clear_of_enemy, location.LocationNearEnemy == "N") << at;
    EXPECT_EQ(traits.off_map, location.LocationOffMap == "Y") << at;
    EXPECT_EQ(traits.lunga_airstrip, location.LocationName == "Lunga_Airstrip") << at;
    for (int group = kSeaplanes; group <= kOthers; ++group) {
      EXPECT_EQ(bases.SuitsGroup(j, static_cast<BaseGroup>(group)),
                SuitableBase(location.LocationName, kGroupRoles[group], false))
          << at << ", role " << kGroupRoles[group];
    }
  }
}

// The small map: an airstrip in capitals, a harbour, an off-map airfield, bases near the enemy.
TEST(BaseIndex, SortsTheSmallMapsBasesBySideAndGroup) {
  PlannerCampaign campaign;
  TMainForm& form = campaign.form();
  // The airstrip is renamed in capitals to show that its kind is read without regard to case.
  form.LocationTable[C::kAlliedAirstrip].LocationName = "ALLIED_AIRSTRIP";
  form.BugOutRadius = 40;
  form.ActionRadius.Text = "45 Kilometers";
  PlanRun& run = campaign.Prepare();
  const BaseIndex& bases = run.Bases();
  // Strict bomber bases exclude the airstrip that the relaxed list admits; side 0 has no suitable
  // base; the off-map airfield still appears among side 2's bases and carries the off_map trait.
  EXPECT_EQ(bases.Suitable("1", kOthers),
            (std::vector<int>{C::kAlliedAirfield, C::kAlliedAirstrip}));
  EXPECT_EQ(bases.Suitable("1", kBombers), std::vector<int>{C::kAlliedAirfield});
  EXPECT_EQ(bases.Relaxed("1", kBombers),
            (std::vector<int>{C::kAlliedAirfield, C::kAlliedAirstrip}));
  EXPECT_EQ(bases.Suitable("1", kSeaplanes), std::vector<int>{C::kAlliedHarbor});
  EXPECT_EQ(bases.Suitable("2", kOthers), (std::vector<int>{C::kAxisAirfield, C::kFarAirfield}));
  EXPECT_TRUE(bases.Suitable("0", kOthers).empty());
  EXPECT_TRUE(bases.Of(C::kFarAirfield).off_map);
  ExpectIndexMatchesWalk(form, run, "small map");
}

// The index is read once per plan: a second phase is given the same one.
TEST(BaseIndex, IsBuiltOncePerPlan) {
  PlannerCampaign campaign;
  PlanRun& run = campaign.Prepare();
  // Two calls return the same object, so the index is built once and kept by the run.
  EXPECT_EQ(&run.Bases(), &run.Bases());
}

// Random maps of places of every kind, in mixed case, on three sides, some off the map.
TEST(BaseIndex, HoldsWhatAWalkThroughRandomMapsFinds) {
  // "_airfield_Port" mixes two kinds, so one name must count as both an airfield and a sea base.
  const char* const kinds[] = {"_Airfield", "_AIRSTRIP", "_Harbor",       "_SeaPlane_Base",
                               "_Port",     "_Town",     "_airfield_Port"};
  size_t suitable = 0;
  size_t near_front = 0;
  // Fixed seeds make every map the same on each run of the test.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    PlannerCampaign campaign;
    TMainForm& form = campaign.form();
    std::mt19937 random(seed);
    const auto pick = [&random](int n) {
      return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    for (int k = 0; k < 80; ++k) {
      // Appends 80 places after the campaign's own locations.
      const int j = ++form.LastLocation;
      LocationEntry& location = form.LocationTable[j];
      const int x_km = 5 + pick(90);
      location.LocationName = "Place" + IntToStr(k) + kinds[pick(7)];
      if (k == 40) location.LocationName = "Lunga_Airstrip";
      // Positions are written in metres; x under 40 km gives side 1, over 60 km side 2, and the
      // band between side 0.
      location.LocationArmy = x_km < 40 ? "1" : x_km > 60 ? "2" : "0";
      location.LocationPosition =
          IntToStr(x_km * 1000LL) + ".00 " + IntToStr((5 + pick(90)) * 1000LL) + ".00";
      // About one place in eight lies off the map.
      location.LocationOffMap = pick(8) == 0 ? "Y" : "N";
    }
    // A place whose position cannot be read is in no list.
    form.LocationTable[form.LastLocation].LocationPosition = "nowhere";
    form.BugOutRadius = 12;
    form.ActionRadius.Text = "35 Kilometers";
    PlanRun& run = campaign.Prepare();
    ExpectIndexMatchesWalk(form, run, "seed " + IntToStr(seed));
    for (const char* side : {"1", "2"}) {
      suitable += run.Bases().Suitable(side, kOthers).size();
      near_front += run.Bases().SafeNearFront(side).size();
    }
  }
  // The maps gave the walk something to find.
  EXPECT_GT(suitable, 100U);
  EXPECT_GT(near_front, 50U);
}

// The kinds as read by searching the name, in lower case, through for every word.
BaseKinds KindsBySearchingTheLowerCaseName(std::string_view name) {
  const std::string lower = AsciiLowerCase(name);
  BaseKinds kinds;
  kinds.airstrip = Contains(lower, "airstrip");
  kinds.airfield = Contains(lower, "airfield");
  kinds.sea_base = ContainsAny(lower, {"seaplane_base", "_port", "harbor"});
  return kinds;
}

// Every substring of every name, the empty one and each single character included, is compared
// with the lowercase search, so a word cut anywhere must read alike both ways; ASSERT stops at the
// first disagreement.
TEST(BaseKinds, AgreeWithSearchingTheLowerCaseNameForEveryWord) {
  const std::vector<std::string> names = {"Lunga_Airstrip",
                                          "Henderson_AirField",
                                          "Rabaul_SEAPLANE_BASE",
                                          "Tulagi_Port",
                                          "Truk_Harbor",
                                          "Port_Moresby",
                                          "AIRFIELD_airstrip",
                                          "Shortland_Harbour",
                                          "Seaplane base",
                                          "_PORT_harbor_HARBOR",
                                          "aairstripp",
                                          "Air_strip_field",
                                          "",
                                          "a",
                                          "_",
                                          "Hh"};
  for (const std::string& name : names) {
    for (size_t first = 0; first <= name.size(); ++first) {
      for (size_t length = 0; first + length <= name.size(); ++length) {
        const std::string_view cut = std::string_view(name).substr(first, length);
        const BaseKinds read = KindsOf(cut);
        const BaseKinds searched = KindsBySearchingTheLowerCaseName(cut);
        ASSERT_EQ(read.airstrip, searched.airstrip) << cut;
        ASSERT_EQ(read.airfield, searched.airfield) << cut;
        ASSERT_EQ(read.sea_base, searched.sea_base) << cut;
      }
    }
  }
  EXPECT_TRUE(KindsOf("Lunga_AIRSTRIP").airstrip);
  EXPECT_TRUE(KindsOf("Henderson_Airfield").airfield);
  EXPECT_TRUE(KindsOf("Rabaul_Seaplane_Base").sea_base);
  // Harbour and Town name no airfield, so the flag stays false.
  EXPECT_FALSE(KindsOf("Shortland_Harbour_Town").airfield);
}

}  // namespace
