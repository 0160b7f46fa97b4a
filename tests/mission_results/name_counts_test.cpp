#include "mission_results/name_counts.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Names of every length a hash step and its tail can take (none up to three steps), names that
// differ in one byte at any place, in their length or by a trailing blank: counted as often as
// they were filed, through several growths of a table given no room beforehand.
TEST(NameCounts, EachNameKeepsItsOwnCountAsTheTableGrows) {
  std::vector<std::string> names = {"", " ", "Pilot", "Pilot ", "pilot"};
  for (size_t length = 1; length <= 26; ++length) {
    const std::string base(length, 'a');
    names.push_back(base);
    for (size_t at = 0; at < length; ++at) {
      std::string changed = base;
      changed[at] = 'b';
      names.push_back(changed);
    }
  }
  for (int i = 0; i < 2000; ++i) names.push_back("Ivan Petrov " + std::to_string(i));
  NameCounts counts;
  std::map<std::string, int> expected;
  std::mt19937 random(1944);
  for (int n = 0; n < 20000; ++n) {
    const std::string& name = names[random() % names.size()];
    ++counts[name];
    ++expected[name];
  }
  for (const std::string& name : names) {
    const auto found = expected.find(name);
    const int* const count = counts.Find(name);
    if (found == expected.end()) {
      EXPECT_EQ(count, nullptr) << '"' << name << '"';
    } else {
      ASSERT_NE(count, nullptr) << '"' << name << '"';
      EXPECT_EQ(*count, found->second) << '"' << name << '"';
    }
  }
  EXPECT_EQ(counts.Find("Ivan Petrov 2000"), nullptr);
  EXPECT_EQ(counts.Find(std::string(27, 'a')), nullptr);
}

// A count changed through Find is the one the next look finds; room set aside beforehand changes
// no count.
TEST(NameCounts, ACountFoundIsTheNamesOwn) {
  NameCounts counts;
  EXPECT_EQ(counts.Find("Kozhedub"), nullptr);
  counts.Reserve(4, 64);
  counts["Kozhedub"] = 3;
  counts["Pokryshkin"] = 1;
  *counts.Find("Kozhedub") -= 1;
  counts.Reserve(5000, 80000);
  EXPECT_EQ(*counts.Find("Kozhedub"), 2);
  EXPECT_EQ(*counts.Find("Pokryshkin"), 1);
  EXPECT_EQ(counts["Rechkalov"], 0);
  EXPECT_NE(counts.Find("Rechkalov"), nullptr);
}

}  // namespace
