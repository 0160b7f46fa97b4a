#include "mission_results/pass_name_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

std::set<std::string> Held(const PassNameSet& names) {
  std::set<std::string> held;
  names.ForEach([&held](std::string_view name) { held.emplace(name); });
  return held;
}

// The set answers as a set of strings does: the same names held, counted and told new, through
// erasures, names filed again after them, the empty name and names that differ by a blank, over
// several growths of its table.
TEST(PassNameSet, AnswersAsASetOfStrings) {
  std::vector<std::string> names = {"", " ", "dogfight:Ace", "dogfight:Ace ", "12_Chief0"};
  for (int i = 0; i < 400; ++i) names.push_back("r0" + std::to_string(i) + "12");
  std::mt19937 random(7);
  PassNameSet set;
  std::unordered_set<std::string> expected;
  for (int step = 0; step < 20000; ++step) {
    const std::string& name = names[random() % names.size()];
    switch (random() % 3) {
      case 0:
        ASSERT_EQ(set.insert(name), expected.insert(name).second) << step << " " << name;
        break;
      case 1:
        ASSERT_EQ(set.count(name), expected.count(name)) << step << " " << name;
        break;
      default:
        set.erase(name);
        expected.erase(name);
        break;
    }
    ASSERT_EQ(set.size(), expected.size()) << step;
  }
  EXPECT_EQ(Held(set), std::set<std::string>(expected.begin(), expected.end()));
}

TEST(PassNameSet, AnErasedNameIsNewAgain) {
  PassNameSet set;
  EXPECT_EQ(set.count("r01012"), 0u);
  set.erase("r01012");  // never held: nothing changes
  EXPECT_EQ(set.size(), 0u);
  EXPECT_TRUE(set.insert("r01012"));
  EXPECT_FALSE(set.insert("r01012"));
  set.erase("r01012");
  EXPECT_EQ(set.size(), 0u);
  EXPECT_TRUE(Held(set).empty());
  EXPECT_TRUE(set.insert("r01012"));
  EXPECT_EQ(set.count("r01012"), 1u);
  EXPECT_EQ(Held(set), std::set<std::string>{"r01012"});
}

}  // namespace
