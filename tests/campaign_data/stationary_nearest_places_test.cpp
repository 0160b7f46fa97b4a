/*
 * Checks that StationaryNearestPlaces hands back answers kept by Keep only when Found is asked
 * with matching object lines, location table and location count. Each case builds a table of five
 * places and keeps answers for a file of two object lines. It then alters the lines, the table or
 * the count, and expects either the kept vector or nullptr. The answers survive another read of
 * the same text, an object line turned inactive and a change of owner. They are refused when an
 * object moves or loses its position, when an object is added, when there are no lines, or when a
 * location moves, is renamed or the count changes.
 */
#include "campaign_data/stationary_nearest_places.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The last filled index, so entries 0 to 4 are set; it is also the count of locations given to
// Keep and, by default, to Found.
constexpr int kLast = 4;
const std::string kFile =
    "[NStationary]\r\n  1_Static a 1 100.00 200.00\r\n  2_Static b 2 5.0 6.0\r\n";

std::shared_ptr<const TextLines> Lines(const std::string& text) {
  return std::make_shared<const TextLines>(text);
}

void FillPlaces(LocationTableType& table) {
  for (int i = 0; i <= kLast; ++i) {
    table[i].LocationName = "Place_" + std::to_string(i);
    // Every place gets its own name and position, e.g. index 2 becomes Place_2 at "200.00 14.00",
    // so a change to any one of them is a real difference.
    table[i].LocationPosition = std::to_string(100 * i) + ".00 " + std::to_string(7 * i) + ".00";
  }
}

struct Asked {
  std::string what;
  bool found;  // whether the kept answers are given
  // Maps the kept lines to the lines Found is asked with; returning the argument itself means the
  // very same read.
  std::function<std::shared_ptr<const TextLines>(const std::shared_ptr<const TextLines>&)> lines;
  std::function<void(LocationTableType&)> change;
  // The location count given to Found; only the OneLocationLess and OneLocationMore cases set it
  // to kLast - 1 or kLast + 1.
  int last = kLast;
};

class StationaryNearestPlacesAsked : public testing::TestWithParam<Asked> {};

// Answers kept for a file's lines and the locations are given back only for objects at the same
// positions (in the same read, another read of the same text or lines changed elsewhere) and
// locations of the same names and positions.
TEST_P(StationaryNearestPlacesAsked, GivesTheKeptAnswersOnlyForTheSameInput) {
  LocationTableType table;
  FillPlaces(table);
  const std::shared_ptr<const TextLines> kept_lines = Lines(kFile);
  StationaryNearestPlaces places;
  EXPECT_EQ(places.Found(kept_lines, table, kLast), nullptr) << "nothing was kept yet";
  // Found is compared to this vector by value.
  const std::vector<int> nearest{-1, 3, 0};
  places.Keep(kept_lines, table, kLast, nearest);

  const Asked& asked = GetParam();
  // The table is changed only after Keep, so the kept answers belong to the unchanged table.
  asked.change(table);
  const std::vector<int>* found = places.Found(asked.lines(kept_lines), table, asked.last);
  if (asked.found) {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, nearest);
  } else {
    EXPECT_EQ(found, nullptr);
  }
}

const auto kSameRead = [](const std::shared_ptr<const TextLines>& kept) { return kept; };
const auto kNoChange = [](LocationTableType&) {};

// An owner change (LocationArmy) still yields the kept answers, unlike a change of name or
// position.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StationaryNearestPlacesAsked,
    testing::Values(Asked{"SameRead", true, kSameRead, kNoChange},
                    Asked{"AnotherReadOfTheSameText", true,
                          [](const std::shared_ptr<const TextLines>&) { return Lines(kFile); },
                          kNoChange},
                    Asked{"AnObjectMoved", false,
                          [](const std::shared_ptr<const TextLines>&) {
                            return Lines(
                                "[NStationary]\r\n  1_Static a 1 100.00 201.00\r\n"
                                "  2_Static b 2 5.0 6.0\r\n");
                          },
                          kNoChange},
                    Asked{"AnObjectMadeInactive", true,
                          [](const std::shared_ptr<const TextLines>&) {
                            // The first object line begins with X instead of blanks but keeps its
                            // position, and the kept answers still come back.
                            return Lines(
                                "[NStationary]\r\nX 1_Static a 1 100.00 200.00\r\n"
                                "  2_Static b 2 5.0 6.0\r\n");
                          },
                          kNoChange},
                    Asked{"AnObjectLosesItsPosition", false,
                          [](const std::shared_ptr<const TextLines>&) {
                            return Lines(
                                "[NStationary]\r\n  1_Static a 1\r\n  2_Static b 2 5.0 6.0\r\n");
                          },
                          kNoChange},
                    Asked{"AnObjectMore", false,
                          [](const std::shared_ptr<const TextLines>&) {
                            return Lines(kFile + "  3_Static c 1 1.0 1.0\r\n");
                          },
                          kNoChange},
                    Asked{"NoLines", false,
                          [](const std::shared_ptr<const TextLines>&) {
                            // A null pointer for the lines must give nullptr.
                            return std::shared_ptr<const TextLines>();
                          },
                          kNoChange},
                    Asked{"ALocationMoved", false, kSameRead,
                          [](LocationTableType& t) { t[2].LocationPosition = "1.00 1.00"; }},
                    Asked{"ALocationRenamed", false, kSameRead,
                          [](LocationTableType& t) { t[kLast].LocationName = "Beachhead_4"; }},
                    Asked{"OneLocationLess", false, kSameRead, kNoChange, kLast - 1},
                    Asked{"OneLocationMore", false, kSameRead, kNoChange, kLast + 1},
                    Asked{"AnOwnerChanged", true, kSameRead,
                          [](LocationTableType& t) { t[1].LocationArmy = "2"; }}),
    [](const testing::TestParamInfo<Asked>& info) { return info.param.what; });

}  // namespace
