#include "mission_results/name_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "mission_results/results_pass_state.h"

namespace {

std::vector<int> Listed(std::span<const int> indexes) {
  return std::vector<int>(indexes.begin(), indexes.end());
}

// Names that differ in one character, in their length and by a blank, filed in numbers that
// make the table grow several times over.
TEST(NameTable, EveryNameKeepsItsOwnEntryAndValueAsTheTableGrows) {
  NameTable<int> table;
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) names.push_back("Pilot " + std::to_string(i));
  names.push_back("Pilot");
  names.push_back("Pilot ");
  names.push_back("");
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(table.File(names[i]), i);
    table.ValueOf(static_cast<uint32_t>(i)) = static_cast<int>(i) * 7;
  }
  ASSERT_EQ(table.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    ASSERT_NE(table.Find(names[i]), nullptr) << names[i];
    EXPECT_EQ(*table.Find(names[i]), static_cast<int>(i) * 7) << names[i];
    EXPECT_EQ(table.NameOf(static_cast<uint32_t>(i)), names[i]);
    // A name filed again keeps its entry.
    EXPECT_EQ(table.File(names[i]), i);
  }
  EXPECT_EQ(table.size(), names.size());
  EXPECT_EQ(table.Find("Pilot 3000"), nullptr);
  EXPECT_EQ(table.Find("pilot 1"), nullptr);

  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.Find("Pilot 1"), nullptr);
  ++table["Pilot 1"];
  EXPECT_EQ(*table.Find("Pilot 1"), 1);
}

// Names of every length a hash step and its tail can take (none up to three steps), names that
// differ in one byte at any place, in their length or by a trailing blank: counted as often as
// they were filed, through several growths of a table given no room beforehand.
TEST(NameTable, EachNameKeepsItsOwnCountAsTheTableGrows) {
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
  NameTable<int> counts;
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
TEST(NameTable, ACountFoundIsTheNamesOwn) {
  NameTable<int> counts;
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

TEST(NameTable, AnEmptyTableFindsNothing) {
  const NameTable<int> table;
  EXPECT_EQ(table.Find(""), nullptr);
  EXPECT_EQ(table.Find("Pilot"), nullptr);
}

// Each name's indexes in ascending order, whatever the order they were filed and taken out in;
// a name keeps an index as often as it was filed.
TEST(PassNameIndex, ListsEachNamesIndexesInAscendingOrder) {
  PassNameIndex index;
  EXPECT_TRUE(index.Find("Alpha").empty());
  const uint32_t alpha = index.Add("Alpha", 40);
  EXPECT_EQ(index.NameOf(alpha), "Alpha");
  EXPECT_EQ(Listed(index.Find("Alpha")), std::vector<int>({40}));
  index.Add("Alpha", 12);
  index.Add("Beta", 3);
  EXPECT_EQ(index.Add("Alpha", 25), alpha);
  EXPECT_EQ(Listed(index.Find("Alpha")), std::vector<int>({12, 25, 40}));
  EXPECT_EQ(Listed(index.Find("Beta")), std::vector<int>({3}));

  index.Remove("Alpha", 25);
  index.Remove("Alpha", 99);  // never filed under the name
  index.Remove("Gamma", 3);   // a name never filed
  EXPECT_EQ(Listed(index.Find("Alpha")), std::vector<int>({12, 40}));
  index.Remove("Alpha", 12);
  index.Remove("Alpha", 40);
  EXPECT_TRUE(index.Find("Alpha").empty());
  index.Add("Alpha", 7);
  EXPECT_EQ(Listed(index.Find("Alpha")), std::vector<int>({7}));

  index.Remove("Beta", 4);
  EXPECT_EQ(Listed(index.Find("Beta")), std::vector<int>({3}));
  index.Remove("Beta", 3);
  EXPECT_TRUE(index.Find("Beta").empty());
  index.Add("Beta", 9);
  index.Add("Beta", 9);
  EXPECT_EQ(Listed(index.Find("Beta")), std::vector<int>({9, 9}));

  index.Clear();
  EXPECT_TRUE(index.Find("Alpha").empty());
  EXPECT_TRUE(index.Find("Beta").empty());
}

}  // namespace
