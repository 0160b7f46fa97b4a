#include "campaign_progression/column_places.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/test_world.h"

namespace {

// The columns at a place, by a walk of the table.
std::vector<int> ColumnsAtByScan(const TMainForm& form, const std::string& place) {
  std::vector<int> found;
  for (int c = 0; c <= form.LastColumn; ++c) {
    if (form.ColumnTable[c].ColumnPlace == place) found.push_back(c);
  }
  return found;
}

// Random column tables with repeated places, short and long, an empty one, names differing only
// in case or a blank, and a column past the last one: every place lists the columns a walk of
// the table finds, in index order, and a place no column stands at lists none. The index keeps
// the places as they were when it was made, whatever the columns do after.
TEST(ColumnPlaces, ListTheColumnsAWalkOfTheTableFinds) {
  const std::vector<std::string> places = {
      "Alden",
      "alden",
      "Alden ",
      "",
      "Blank",
      "Reserve",
      "A_place_name_long_enough_to_sit_outside_any_short_string_buffer"};
  std::mt19937 random(20261215);
  for (int round = 0; round < 200; ++round) {
    TestWorld world;
    TMainForm& form = *world.form;
    form.LastColumn = static_cast<int>(random() % 40) - 1;
    for (int c = 0; c <= form.LastColumn; ++c) {
      form.ColumnTable[c].ColumnPlace = places[random() % places.size()];
    }
    form.ColumnTable[form.LastColumn + 1].ColumnPlace = "Beyond";
    const ColumnPlaces index(form);
    std::vector<std::vector<int>> expected;
    for (const std::string& place : places) expected.push_back(ColumnsAtByScan(form, place));
    // Moving every column on changes nothing the index answers.
    for (int c = 0; c <= form.LastColumn; ++c) form.ColumnTable[c].ColumnPlace = "Moved_on";
    for (size_t p = 0; p < places.size(); ++p) {
      SCOPED_TRACE("round " + std::to_string(round) + ", place \"" + places[p] + "\"");
      const std::span<const int> found = index.At(places[p]);
      EXPECT_EQ(std::vector<int>(found.begin(), found.end()), expected[p]);
    }
    EXPECT_TRUE(index.At("Beyond").empty());
    EXPECT_TRUE(index.At("Moved_on").empty());
  }
}

}  // namespace
