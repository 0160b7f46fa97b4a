#include "campaign_progression/territory_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campaign_progression/territory_file.h"
#include "platform/text_file.h"

namespace {

// Both texts built from nothing, line by line.
std::string FreshTerritory(const LocationTableType& table, int last) {
  std::string text;
  for (int i = 0; i <= last; ++i) {
    AppendTerritoryLine(text, table[i]);
    text += kCrLf;
  }
  return text;
}

std::string FreshLocations(const LocationTableType& table, int last) {
  std::string text;
  for (int i = 0; i <= last; ++i) {
    AppendLocationsLine(text, table[i]);
    text += kCrLf;
  }
  return text;
}

void FillPlaces(LocationTableType& table, int last) {
  for (int i = 0; i <= last; ++i) {
    LocationEntry& place = table[i];
    place.LocationName = "Place_" + std::to_string(i);
    place.LocationArmy = std::to_string(i % 3);
    place.LocationPosition = std::to_string(1000 * i) + ".00 " + std::to_string(500 * i) + ".00";
    place.TerritoryStrength = {0, i % 7, (i * 3) % 11};
  }
}

struct TableChange {
  std::string what;
  int last_after;  // the last location once the change is made
  std::function<void(LocationTableType&)> change;
};

class TerritoryTextsAfterAChange : public testing::TestWithParam<TableChange> {};

// Texts kept over a first save follow any change of the table at the next one (and at one more
// after it) as texts built from nothing do.
TEST_P(TerritoryTextsAfterAChange, HoldWhatAFreshBuildHolds) {
  constexpr int kLast = 11;
  LocationTableType table;
  FillPlaces(table, kLast);
  TerritoryTexts texts;
  texts.Update(table, kLast);
  ASSERT_EQ(texts.Territory(), FreshTerritory(table, kLast));
  ASSERT_EQ(texts.Locations(), FreshLocations(table, kLast));

  const TableChange& change = GetParam();
  change.change(table);
  texts.Update(table, change.last_after);
  EXPECT_EQ(texts.Territory(), FreshTerritory(table, change.last_after));
  EXPECT_EQ(texts.Locations(), FreshLocations(table, change.last_after));

  // Back to the first table: every line changed since is made again.
  FillPlaces(table, kLast);
  texts.Update(table, kLast);
  EXPECT_EQ(texts.Territory(), FreshTerritory(table, kLast));
  EXPECT_EQ(texts.Locations(), FreshLocations(table, kLast));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TerritoryTextsAfterAChange,
    testing::Values(
        TableChange{"Nothing", 11, [](LocationTableType&) {}},
        TableChange{"FirstOwner", 11, [](LocationTableType& t) { t[0].LocationArmy = "2"; }},
        TableChange{"LastOwner", 11, [](LocationTableType& t) { t[11].LocationArmy = "0"; }},
        TableChange{"MiddleAlliedTroops", 11,
                    [](LocationTableType& t) { t[5].TerritoryStrength[1] = 40; }},
        TableChange{"MiddleAxisTroops", 11,
                    [](LocationTableType& t) { t[6].TerritoryStrength[2] = 123; }},
        TableChange{"LongerName", 11,
                    [](LocationTableType& t) { t[3].LocationName = "Place_3_Bridge_North"; }},
        TableChange{"ShorterName", 11, [](LocationTableType& t) { t[4].LocationName = "P"; }},
        TableChange{"Position", 11,
                    [](LocationTableType& t) { t[7].LocationPosition = "1.00 2.00"; }},
        // The listing's line reads the same, but the owner's field took the x of the position.
        TableChange{"OwnerTakesTheX", 11,
                    [](LocationTableType& t) {
                      t[7].LocationArmy = t[7].LocationArmy + " 7000.00";
                      t[7].LocationPosition = "3500.00";
                    }},
        // Both lines read the same but for the name and owner, whose sizes stay.
        TableChange{"NameAndOwnerOfTheSameSizes", 11,
                    [](LocationTableType& t) {
                      t[9].LocationName = "Place_X";
                      t[9].LocationArmy = "2";
                    }},
        // One text's line changes while the other's is kept, and both at one place.
        TableChange{"TroopsHerePositionThere", 11,
                    [](LocationTableType& t) {
                      t[2].TerritoryStrength[2] = 50;
                      t[3].LocationPosition = "9.00 9.00";
                    }},
        TableChange{"TroopsAndPositionOfOnePlace", 11,
                    [](LocationTableType& t) {
                      t[4].TerritoryStrength[1] = 33;
                      t[4].LocationPosition = "4.00 4.00";
                    }},
        TableChange{"OwnerAndPosition", 11,
                    [](LocationTableType& t) {
                      t[5].LocationArmy = "1";
                      t[5].LocationPosition = "5.00 5.00";
                    }},
        // The planner puts many places onto their objects, and they go back after.
        TableChange{"EveryOtherPositionLonger", 11,
                    [](LocationTableType& t) {
                      for (int i = 0; i <= 11; i += 2) {
                        t[i].LocationPosition = std::to_string(123456 + i) + ".00 654321.00";
                      }
                    }},
        TableChange{"ScatteredPlaces", 11,
                    [](LocationTableType& t) {
                      t[1].LocationArmy = "2";
                      t[2].TerritoryStrength[1] = 9;
                      t[8].LocationName = "Other";
                      t[10].LocationPosition = "";
                    }},
        TableChange{"EveryPlace", 11,
                    [](LocationTableType& t) {
                      for (int i = 0; i <= 11; ++i) t[i].LocationArmy = "1";
                    }},
        TableChange{"FewerPlaces", 6, [](LocationTableType&) {}},
        TableChange{"NoPlaces", -1, [](LocationTableType&) {}},
        TableChange{"MorePlaces", 14,
                    [](LocationTableType& t) {
                      for (int i = 12; i <= 14; ++i) {
                        t[i].LocationName = "Added_" + std::to_string(i);
                        t[i].LocationArmy = "1";
                        t[i].LocationPosition = "7.00 8.00";
                      }
                    }},
        TableChange{"MorePlacesAndAnOwner", 13,
                    [](LocationTableType& t) {
                      t[0].LocationArmy = "0";
                      t[12].LocationName = "Added";
                      t[13].TerritoryStrength[2] = 4;
                    }}),
    [](const testing::TestParamInfo<TableChange>& info) { return info.param.what; });

}  // namespace
