/*
 * Checks NearestLandingPlace against ScanLandingPlace, with the scan's answer as the reference. A
 * fixed table of edge cases compares three calls: the scan, a call outside a results pass, and a
 * call inside one with a fresh grid. Random crowded tables then compare one grid kept across
 * twenty landings. Each answer is a LandingPlace of a location index and a whole-metre distance,
 * with index -1 and 999999999 when no place is found.
 */
#include "campaign_progression/landing_place.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/test_world.h"

namespace {

// Fills the first positions.size() entries with the names Place0, Place1 and so on, and sets
// LastLocation to the last of them, so an empty vector leaves LastLocation at -1 and the table
// empty.
void SetPositions(TMainForm& form, const std::vector<std::string>& positions) {
  form.LastLocation = static_cast<int>(positions.size()) - 1;
  for (size_t i = 0; i < positions.size(); ++i) {
    form.LocationTable[static_cast<int>(i)].LocationName = "Place" + std::to_string(i);
    form.LocationTable[static_cast<int>(i)].LocationPosition = positions[i];
  }
}

// The answer during a results pass, from a grid built for this table.
LandingPlace InPass(TMainForm& form, long long x, long long y) {
  // NearestPlaces is reset before the call so the grid is built from this table, and again after
  // so no later call reuses it.
  form.ResultsPass.Active = true;
  form.ResultsPass.NearestPlaces.reset();
  const LandingPlace found = NearestLandingPlace(form, x, y);
  form.ResultsPass.Active = false;
  form.ResultsPass.NearestPlaces.reset();
  return found;
}

struct Case {
  const char* what;
  std::vector<std::string> positions;
  long long x;
  long long y;
  LandingPlace expected;
};

// The scan's answer for tables where the grid measures otherwise or cannot answer, and the same
// answer in a results pass.
TEST(LandingPlace, APassAnswersAsTheScanOnTheEdgesOfTheGrid) {
  // Distances are compared in whole metres with fractions dropped. 700.99 and 700.50 both count as
  // 700, so the earlier index 1 wins that tie. From 1000 1000, the place at 1500 1500 lies 707.1 m
  // off and reports 707. A distance of 999999999 counts as not found, while 999999998 is still an
  // answer.
  const Case cases[] = {
      {"no locations", {}, 100, 100, {-1, 999999999}},
      {"a tie keeps the first", {"900.00 0.00", "0.00 500.00", "500.00 0.00"}, 0, 0, {1, 500}},
      {"a tie keeps the first, later in the table",
       {"9000.00 0.00", "0.00 -700.99", "800.00 0.00", "-700.50 0.00"},
       0,
       0,
       {1, 700}},
      {"the place at the landing beats one a metre off before it",
       {"5001.00 5000.00", "5000.00 5000.00"},
       5000,
       5000,
       {1, 0}},
      {"the place at the landing before one a metre off",
       {"5000.00 5000.00", "5001.00 5000.00"},
       5000,
       5000,
       {0, 0}},
      {"two places at the landing",
       {"5000.00 6000.00", "5000.00 5000.00", "5000.00 5000.00"},
       5000,
       5000,
       {1, 0}},
      {"a metre off and farther", {"8000.00 0.00", "5001.00 5000.00"}, 5000, 5000, {1, 1}},
      {"a place without a position is passed over",
       {"3000.00 3000.00", "", "1000.00 1000.00"},
       1100,
       1000,
       {2, 100}},
      {"only places without positions", {"", ""}, 0, 0, {-1, 999999999}},
      {"an unreadable position is passed over",
       {"2000.00 2000.00", "1000.00 east", "north 1000.00", "1500.00 1500.00"},
       1000,
       1000,
       {3, 707}},
      {"every place too far", {"999999999.00 0.00"}, 0, 0, {-1, 999999999}},
      {"just within reach", {"999999998.00 0.00"}, 0, 0, {0, 999999998}},
      {"a landing beyond nine digits",
       {"0.00 0.00", "999999999.00 0.00"},
       1500000000,
       0,
       {1, 500000001}},
      {"a signed x, and a blank before x that leaves it unreadable",
       {"+4000.00 0.00", " 3000.5 0.00", "-3000.00 0.00", "3000.00 0.00"},
       0,
       0,
       {2, 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so no grid or table from an earlier case carries over.
    TestWorld world;
    TMainForm& form = *world.form;
    SetPositions(form, c.positions);
    EXPECT_EQ(ScanLandingPlace(form, c.x, c.y), c.expected);
    EXPECT_EQ(NearestLandingPlace(form, c.x, c.y), c.expected);
    EXPECT_EQ(InPass(form, c.x, c.y), c.expected);
  }
}

// Crowded random tables, with places on and beside the landing and now and then a position that
// is missing or cannot be read: one grid kept for the pass answers every landing as the scan.
TEST(LandingPlace, APassKeepsOneGridThatAnswersAsTheScan) {
  std::mt19937 random(16402026);
  for (int round = 0; round < 150; ++round) {
    TestWorld world;
    TMainForm& form = *world.form;
    // spread runs from 1 to 40. Coordinates fall within plus or minus spread and landings within
    // plus or minus twice spread, so some landings lie outside every place.
    const int spread = 1 + static_cast<int>(random() % 40);
    std::vector<std::string> positions(random() % 25);
    for (std::string& position : positions) {
      const int kind = static_cast<int>(random() % 30);
      const auto coordinate = [&] {
        return std::to_string(static_cast<int>(random() % (2 * spread + 1)) - spread) + "." +
               std::to_string(random() % 100);
      };
      position = coordinate() + " " + coordinate();
      // About one position in thirty is blanked and one in thirty made unreadable by a word in
      // place of x.
      if (kind == 0) position.clear();
      if (kind == 1) position = "west " + coordinate();
    }
    SetPositions(form, positions);
    // The pass is switched on once and NearestPlaces is never reset inside the round, so all
    // twenty landings are answered from the same grid.
    form.ResultsPass.Active = true;
    for (int landing = 0; landing < 20; ++landing) {
      const long long x = static_cast<long long>(random() % (4 * spread + 1)) - 2 * spread;
      const long long y = static_cast<long long>(random() % (4 * spread + 1)) - 2 * spread;
      SCOPED_TRACE("round " + std::to_string(round) + " at " + std::to_string(x) + " " +
                   std::to_string(y));
      EXPECT_EQ(NearestLandingPlace(form, x, y), ScanLandingPlace(form, x, y));
    }
  }
}

}  // namespace
