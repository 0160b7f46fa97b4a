#include <gtest/gtest.h>

#include <vector>

#include "mission_results/roster_lookup.h"

namespace {

std::vector<int> Reversed(const FoundList<int>& list) {
  return std::vector<int>(list.rbegin(), list.rend());
}

// Lists of every length from none to well past what the list holds in itself keep their values
// in the order given, from either end, and a copy keeps them after the original is cleared.
TEST(FoundList, KeepsItsValuesInOrderWhetherHeldInPlaceOrNot) {
  for (int length = 0; length <= 9; ++length) {
    FoundList<int> list;
    std::vector<int> expected;
    for (int i = 0; i < length; ++i) {
      list.push_back(i * 10 + 3);
      expected.push_back(i * 10 + 3);
    }
    ASSERT_EQ(list.size(), expected.size()) << length;
    EXPECT_EQ(list.empty(), length == 0);
    EXPECT_EQ(list.ToVector(), expected) << length;
    EXPECT_EQ(Reversed(list), std::vector<int>(expected.rbegin(), expected.rend())) << length;
    if (length > 0) {
      EXPECT_EQ(list.front(), expected.front());
      EXPECT_EQ(list.back(), expected.back());
      EXPECT_EQ(list[static_cast<size_t>(length / 2)], expected[static_cast<size_t>(length / 2)]);
    }

    const FoundList<int> copy = list;
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(copy.ToVector(), expected) << length;

    // A cleared list is filled again from its start.
    list.push_back(7);
    EXPECT_EQ(list.ToVector(), std::vector<int>{7});
  }
}

TEST(FoundList, HoldsRosterSlots) {
  FoundList<RosterSlot> slots;
  for (int s = 0; s < 6; ++s) slots.push_back({s, 15 - s});
  ASSERT_EQ(slots.size(), 6u);
  EXPECT_EQ(slots.back().squadron, 5);
  EXPECT_EQ(slots.back().slot, 10);
  EXPECT_EQ(slots.rbegin()->squadron, 5);
  EXPECT_EQ((slots.rend() - 1)->slot, 15);
}

}  // namespace
