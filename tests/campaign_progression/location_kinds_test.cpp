/*
 * Checks that the three name tests agree on each sample: IsNonLandLocation is always the opposite
 * of IsLandLocation, and an empty name counts as land.
 */
#include "campaign_progression/location_kinds.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(LocationKinds, ToldFromTheNameAlone) {
  struct Case {
    std::string_view name;
    bool land;
    bool sea_node;
  };
  // Where a word stands in the name matters: Rail_Yard and Bay_Town are land, while Itoman_Rail_2
  // and Nakagusuku_Bay are not.
  const Case cases[] = {
      {"Naha_Airfield", true, false},  {"Naha_Station", false, false},
      {"Itoman_Rail_2", false, false}, {"Naha_Harbor", false, false},
      {"East_China_Sea", false, true}, {"Yonabaru_Beachhead", false, false},
      {"Motobu_Port", false, false},   {"Pacific_Ocean", false, true},
      {"Nakagusuku_Bay", false, true}, {"Kadena_Seaplane_Base", false, false},
      {"Shuri", true, false},          {"", true, false},
      {"Rail_Yard", true, false},      {"Bay_Town", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLandLocation(c.name), c.land) << c.name;
    EXPECT_EQ(IsNonLandLocation(c.name), !c.land) << c.name;
    EXPECT_EQ(IsSeaNode(c.name), c.sea_node) << c.name;
  }
}

}  // namespace
