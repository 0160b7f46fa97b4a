/*
 * Tests NameIndex, which finds the first entry of a name, the first one after a given index, and
 * the next entry sharing an entry's name in a FixedTable up to a last index. Each answer is
 * compared with a plain linear scan on random tables, under writes above and below the last index,
 * whole-table assignment, rewrites with unchanged names and copies of the index. It also tests
 * UnbuiltOnCopy, whose copies start unbuilt while moves keep their storage, and the form's
 * location and column look-ups with the off-map check on names that repeat.
 */
#include "campaign_data/name_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/unbuilt_on_copy.h"
#include "tests/support/test_world.h"

namespace {

// A one-field entry so the index can key on Named::name through a member pointer.
struct Named {
  std::string name;
};
using Table = FixedTable<Named, 2000>;
using Index = NameIndex<Named, 2000, &Named::name>;

// The rule the index stands in for: the first entry after `after` with the name.
int ScanAfter(const Table& table, int last, const std::string& name, int after) {
  // Starts at max(after + 1, 0), so after values of -1 or -2 scan from entry 0. For names {A, B,
  // A}, last 2 and after 0, it returns 2; with no match up to last inclusive, it returns -1.
  for (int i = std::max(after + 1, 0); i <= last; ++i) {
    if (table[i].name == name) return i;
  }
  return -1;
}

TEST(NameIndex, AnswersAsAScanOnRandomTablesWithRepeatedNames) {
  std::mt19937 random(17);
  Table table;
  Index index;
  for (int round = 0; round < 40; ++round) {
    // last ranges from -1 to 1498; -1 makes an empty table, for which every answer must be -1.
    const int last = static_cast<int>(random() % 1500) - 1;
    for (int i = 0; i <= last; ++i) table[i].name = "N" + std::to_string(random() % 300);
    const Table& read = table;
    for (int probe = 0; probe < 200; ++probe) {
      // Names up to N319 are probed while the table only holds N0 to N299, so some probes are
      // absent and must give -1.
      const std::string name = "N" + std::to_string(random() % 320);
      // after ranges from -2 to 1597, covering starts before entry 0 and beyond last.
      const int after = static_cast<int>(random() % 1600) - 2;
      EXPECT_EQ(index.First(read, last, name), ScanAfter(read, last, name, -1)) << name;
      EXPECT_EQ(index.FirstAfter(read, last, name, after), ScanAfter(read, last, name, after))
          << name << " after " << after;
      const int first = index.First(read, last, name);
      if (first >= 0) {
        // Next from a name's first entry must match a scan for the same name after that entry.
        EXPECT_EQ(index.Next(read, last, first), ScanAfter(read, last, name, first));
      }
    }
  }
}

// The index is never told of writes: it must see the rename of entry 0 and honour each new last
// index it is given.
TEST(NameIndex, FollowsAWriteAndANewLastIndex) {
  Table table;
  Index index;
  table[0].name = "Naha";
  table[1].name = "Shuri";
  EXPECT_EQ(index.First(table, 1, "Shuri"), 1);
  table[0].name = "Shuri";
  EXPECT_EQ(index.First(table, 1, "Shuri"), 0);
  EXPECT_EQ(index.First(table, 0, "Naha"), -1);
  EXPECT_EQ(index.First(table, -1, "Shuri"), -1);
  table[2].name = "Itoman";
  EXPECT_EQ(index.First(table, 1, "Itoman"), -1) << "beyond the last index";
  EXPECT_EQ(index.First(table, 2, "Itoman"), 2);
}

// Writes beyond the last index (the planner's scratch targets) leave the index standing; every
// write at or below it, and a table assigned whole, is followed.
TEST(NameIndex, AnswersAsAScanWhileSingleEntriesChangeAboveAndBelowTheLastIndex) {
  std::mt19937 random(29);
  Table table;
  Index index;
  const int last = 400;
  for (int i = 0; i <= last; ++i) table[i].name = "N" + std::to_string(random() % 150);
  for (int step = 0; step < 3000; ++step) {
    // written ranges from 0 to 799, so about half the writes fall beyond last 400 and must not
    // disturb answers.
    const int written = static_cast<int>(random() % 800);
    table[written].name = "N" + std::to_string(random() % 150);
    // Every 500th step the table is replaced by a changed copy, by move on every 1000th step and
    // by copy assignment otherwise, and "Copied" is probed to show the index followed the
    // replacement.
    if (step % 500 == 499) {
      Table copy = std::as_const(table);
      copy[static_cast<int>(random() % 400)].name = "Copied";
      table = step % 1000 == 999 ? std::move(copy) : copy;
    }
    const Table& read = table;
    const std::string name = step % 500 == 499 ? "Copied" : "N" + std::to_string(random() % 160);
    const int after = static_cast<int>(random() % 420) - 2;
    ASSERT_EQ(index.First(read, last, name), ScanAfter(read, last, name, -1))
        << name << " at step " << step;
    ASSERT_EQ(index.FirstAfter(read, last, name, after), ScanAfter(read, last, name, after))
        << name << " after " << after << " at step " << step;
  }
}

// A load writes every entry again, mostly with the names they had: the index checks the names
// rather than trusting the write, and a copy of an index answers for the table it is asked on.
TEST(NameIndex, AnswersAsAScanAfterEntriesAreWrittenAgainWithTheSameOrOtherNames) {
  std::mt19937 random(41);
  Table table;
  Index index;
  const int last = 300;
  for (int i = 0; i <= last; ++i) table[i].name = "N" + std::to_string(random() % 100);
  for (int round = 0; round < 30; ++round) {
    // One round in three renames one random entry; the other rounds write every name back
    // unchanged, which must not leave stale answers either.
    const int renamed = round % 3 == 0 ? static_cast<int>(random() % (last + 1)) : -1;
    for (int i = 0; i <= last; ++i) {
      const std::string name = table[i].name;
      table[i].name = i == renamed ? "N" + std::to_string(random() % 100) : name;
    }
    // A copy taken after the writes must answer for the table it is asked on, just as the original
    // does.
    const Index copy = index;
    const Table& read = table;
    for (int probe = 0; probe < 100; ++probe) {
      const std::string name = "N" + std::to_string(random() % 105);
      ASSERT_EQ(index.First(read, last, name), ScanAfter(read, last, name, -1))
          << name << " in round " << round;
      ASSERT_EQ(copy.First(read, last, name), ScanAfter(read, last, name, -1)) << name;
      const int after = static_cast<int>(random() % 300);
      ASSERT_EQ(index.FirstAfter(read, last, name, after), ScanAfter(read, last, name, after));
    }
  }
}

// An index's keys are views of its own names: a copy must not share another's views, and a move
// must keep the storage those views point into.
TEST(UnbuiltOnCopy, ACopyStartsAsNewAndAMoveKeepsTheViewedStorage) {
  // Stands in for an index's inner state: owned names, a key viewing names[0], and a build count
  // that shows whether it was built.
  struct State {
    std::vector<std::string> names;
    std::string_view key;  // a view of names[0]
    int builds = 0;
  };
  const auto built = [] {
    UnbuiltOnCopy<State> index;
    index->names = {"Kadena_Airfield_North_Runway", "Naha"};
    index->key = index->names[0];
    index->builds = 1;
    return index;
  };
  const auto expect_unbuilt = [](const UnbuiltOnCopy<State>& index) {
    EXPECT_TRUE(index->names.empty());
    EXPECT_TRUE(index->key.empty());
    EXPECT_EQ(index->builds, 0);
  };

  UnbuiltOnCopy<State> original = built();
  // Copy construction and copy assignment must both give an unbuilt state, so no view points into
  // another object's names.
  const UnbuiltOnCopy<State> copied = original;
  expect_unbuilt(copied);
  UnbuiltOnCopy<State> assigned = built();
  assigned = original;
  expect_unbuilt(assigned);
  UnbuiltOnCopy<State> kept = built();
  const UnbuiltOnCopy<State>& same = kept;
  // Self-assignment must not reset the state, or the index would lose its build.
  kept = same;  // assigning an index to itself leaves it built
  EXPECT_EQ(kept->builds, 1);

  // The buffer address is kept to show that a move hands over the same string storage, so the key
  // view stays valid.
  const char* storage = original->names[0].data();
  UnbuiltOnCopy<State> moved = std::move(original);
  EXPECT_EQ(moved->names[0].data(), storage);
  EXPECT_EQ(moved->key.data(), storage);
  EXPECT_EQ(moved->key, "Kadena_Airfield_North_Runway");
  UnbuiltOnCopy<State> move_assigned = built();
  move_assigned = std::move(moved);
  EXPECT_EQ(move_assigned->key.data(), storage);
  EXPECT_EQ(move_assigned->builds, 1);
}

// The form's look-ups and the checks built on them, on a map whose names repeat.
TEST(TableLookups, OffMapCheckAndLookUpsOfTheFormFollowItsTables) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Two locations share the name Kikai_Airfield and only the second is off map, so look-ups must
  // tell entries 1 and 2 apart.
  for (const auto& [index, name, off_map] :
       {std::tuple{0, "Naha", ""}, {1, "Kikai_Airfield", ""}, {2, "Kikai_Airfield", "Y"}}) {
    form.LocationTable[index].LocationName = name;
    form.LocationTable[index].LocationOffMap = off_map;
  }
  form.LastLocation = 2;
  EXPECT_EQ(FindLocation(form, "Kikai_Airfield"), 1);
  EXPECT_EQ(FindLocationAfter(form, "Kikai_Airfield", 1), 2);
  EXPECT_EQ(NextLocationOfSameName(form, 1), 2);
  EXPECT_EQ(NextLocationOfSameName(form, 2), -1);
  EXPECT_EQ(NextLocationOfSameName(form, 0), -1) << "Naha is there once";
  form.LocationTable[2].LocationName = "Naha";
  EXPECT_EQ(NextLocationOfSameName(form, 0), 2) << "a renamed location joins its new name";
  EXPECT_EQ(NextLocationOfSameName(form, 1), -1);
  form.LocationTable[2].LocationName = "Kikai_Airfield";
  // OffMapCheck answers "Y" when any location of the name up to LastLocation is off map, else "N".
  EXPECT_EQ(OffMapCheck(form, "Kikai_Airfield"), "Y") << "any location of the name counts";
  EXPECT_EQ(OffMapCheck(form, "Naha"), "N");
  form.LocationTable[0].LocationOffMap = "Y";
  EXPECT_EQ(OffMapCheck(form, "Naha"), "Y");
  form.LastLocation = 1;
  // Lowering LastLocation to 1 hides the off-map entry 2, so the answer turns to "N".
  EXPECT_EQ(OffMapCheck(form, "Kikai_Airfield"), "N") << "the last location is 1 now";

  form.ColumnTable[0].ColumnUnitName = "Essex";
  form.ColumnTable[1].ColumnUnitName = "Yorktown";
  form.LastColumn = 1;
  EXPECT_EQ(FindColumnByUnitName(form, "Yorktown"), 1);
  form.ColumnTable[0].ColumnUnitName = "Yorktown";
  // Renaming column 0 makes it the first Yorktown, and Yorktown at 1 becomes the one found after
  // it.
  EXPECT_EQ(FindColumnByUnitName(form, "Yorktown"), 0);
  EXPECT_EQ(FindColumnByUnitNameAfter(form, "Yorktown", 0), 1);
  EXPECT_EQ(FindColumnByUnitName(form, "Essex"), -1);
}

}  // namespace
