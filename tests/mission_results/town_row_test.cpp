#include "mission_results/town_row.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a row held before it was packed: a string for every place, empty until set.
using PlainRow = std::array<std::string, 12>;

void ExpectSameRow(const TownRow& row, const PlainRow& plain, const std::string& label) {
  for (size_t town = 0; town < plain.size(); ++town) {
    EXPECT_EQ(row[town], plain[town]) << label << ", town " << town;
  }
}

struct RowCase {
  std::string label;
  std::vector<std::pair<size_t, std::string>> sets;  // town, name, in order
};

// Each case sets towns of a row in order and reads every place back as the plain row does.
TEST(TownRow, ReadsEveryTownAsAStringForEachPlaceDid) {
  const std::vector<RowCase> cases = {
      {"nothing set", {}},
      {"towns in order", {{0, "Lyon"}, {1, "Dijon"}, {2, "Nancy"}}},
      {"empty names among others", {{0, ""}, {1, "Brest"}, {2, ""}, {3, "Metz"}}},
      {"first town renamed longer", {{0, "Lyon"}, {1, "Dijon"}, {0, "Clermont-Ferrand"}}},
      {"middle town renamed shorter", {{0, "Lyon"}, {1, "Strasbourg"}, {2, "Nancy"}, {1, "Pau"}}},
      {"last town renamed empty", {{0, "Lyon"}, {1, "Dijon"}, {1, ""}}},
      {"a section read again over fewer towns",
       {{0, "Lyon"}, {1, "Dijon"}, {2, "Nancy"}, {3, "Metz"}, {0, "Rouen"}, {1, "Caen"}}},
      {"a town set past the end names those skipped empty", {{0, "Lyon"}, {4, "Metz"}}},
      {"a skipped town set later", {{0, "Lyon"}, {3, "Metz"}, {1, "Tours"}, {4, "Albi"}}},
  };
  for (const RowCase& row_case : cases) {
    TownRow row;
    PlainRow plain;
    size_t size = 0;
    for (const auto& [town, name] : row_case.sets) {
      row.Set(town, name);
      plain[town] = name;
      size = std::max(size, town + 1);
    }
    EXPECT_EQ(row.size(), size) << row_case.label;
    ExpectSameRow(row, plain, row_case.label);
  }
}

// Random names of random lengths set anywhere within the row, checked after every set.
TEST(TownRow, AgreesWithThePlainRowOverRandomSets) {
  std::mt19937 random(78);
  for (int round = 0; round < 50; ++round) {
    TownRow row;
    PlainRow plain;
    for (int step = 0; step < 40; ++step) {
      const size_t town = random() % plain.size();
      const std::string name(random() % 20, static_cast<char>('a' + random() % 26));
      row.Set(town, name);
      plain[town] = name;
      ExpectSameRow(row, plain, "round " + std::to_string(round) + " step " + std::to_string(step));
    }
  }
}

}  // namespace
