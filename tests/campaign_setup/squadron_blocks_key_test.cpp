// The key a load of a file of squadron blocks keeps of what it went by in the squadron table: the
// key tells the table it was made of from every table that differs in a squadron, a field or
// where one field ends and the next begins.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include "campaign_setup/pilot_bitmaps.h"
#include "tests/campaign_setup/paint_world.h"

namespace {

// Pointers to the two squadron fields the key covers besides the name, in this order; the same
// list is given both when a key is made and when it is checked.
const std::initializer_list<ShortText SquadronEntry::*> kFields = {&SquadronEntry::SquadronMarkings,
                                                                   &SquadronEntry::SquadronSkin};

// One change to test: the table is set up, the key is made with prefix "game\n" and suffix
// "\nlisting", the change is made, and the check runs with the prefix and suffix given here.
struct KeyCase {
  const char* what;
  std::function<void(PaintWorld&)> before_key;  // how the table stands when the key is made
  std::function<void(PaintWorld&)> after_key;   // what changes before the key is checked
  std::string prefix_now;                       // the prefix it is checked with
  std::string suffix_now;                       // the suffix it is checked with
  bool same;                                    // the key still answers for the table
};

// Lets gtest show a failing case by its what text instead of its bytes.
void PrintTo(const KeyCase& key_case, std::ostream* out) {
  *out << key_case.what;
}

// The step that leaves the table as PaintWorld builds it.
void Nothing(PaintWorld&) {}

// 300 characters, longer than the 255 and 256 of the length cases, so a key that kept only the
// start of a name would miss a change at its end.
const std::string kLongName(300, 'L');

class SquadronBlocksKeyCheck : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SquadronBlocksKeyCheck, TheKeyAnswersForTheTableItWasMadeOfAlone) {
  const KeyCase& key_case = GetParam();
  // A fresh PaintWorld for each case, so no change made by one case reaches another.
  const auto w = std::make_unique<PaintWorld>();
  key_case.before_key(*w);
  // The key is made before after_key runs, so it holds the table as before_key left it.
  const std::string key = SquadronBlocksKey(w->form, "game\n", kFields, "\nlisting");
  key_case.after_key(*w);
  EXPECT_EQ(IsSquadronBlocksKey(key, w->form, key_case.prefix_now, kFields, key_case.suffix_now),
            key_case.same);
}

// Only the cases that change nothing after the key is made expect it to still answer; each other
// case alters one thing: the prefix, the suffix, a name, a field, the squadron count, or a name's
// length around 255.
INSTANTIATE_TEST_SUITE_P(
    Changes, SquadronBlocksKeyCheck,
    ::testing::Values(
        KeyCase{"nothing changed", Nothing, Nothing, "game\n", "\nlisting", true},
        KeyCase{"another prefix", Nothing, Nothing, "other\n", "\nlisting", false},
        KeyCase{"another suffix", Nothing, Nothing, "game\n", "\nlistings", false},
        KeyCase{"a name changed", Nothing,
                [](PaintWorld& w) { w.Squadron(1).SquadronName = "VMF_313"; }, "game\n",
                "\nlisting", false},
        KeyCase{"a field changed", Nothing,
                [](PaintWorld& w) { w.Squadron(2).SquadronSkin = "VMTB-232.bmp"; }, "game\n",
                "\nlisting", false},
        KeyCase{"a character moved from a name to the next field", Nothing,
                [](PaintWorld& w) {
                  // The name gains the character that the markings lose, so the key must mark
                  // where the name ends to tell this table from the first.
                  w.Squadron(0).SquadronName = "VMF_3111";
                  w.Squadron(0).SquadronMarkings = "";
                },
                "game\n", "\nlisting", false},
        KeyCase{"a squadron added", Nothing,
                [](PaintWorld& w) { w.AddSquadron("VMF_322", "F4U1C", "F4U-1C", "um", "1"); },
                "game\n", "\nlisting", false},
        KeyCase{"the last squadron dropped", Nothing, [](PaintWorld& w) { --w.form.LastSquadron; },
                "game\n", "\nlisting", false},
        KeyCase{"a long name kept", [](PaintWorld& w) { w.Squadron(1).SquadronName = kLongName; },
                Nothing, "game\n", "\nlisting", true},
        KeyCase{"a long name changed at its end",
                [](PaintWorld& w) { w.Squadron(1).SquadronName = kLongName; },
                [](PaintWorld& w) { w.Squadron(1).SquadronName = kLongName.substr(1) + "M"; },
                "game\n", "\nlisting", false},
        KeyCase{"a long name cut by a character given to the next field",
                [](PaintWorld& w) { w.Squadron(1).SquadronName = kLongName; },
                [](PaintWorld& w) {
                  // A character is again moved across a field boundary, here on a name longer than
                  // 255 characters.
                  w.Squadron(1).SquadronName = kLongName.substr(1);
                  w.Squadron(1).SquadronMarkings = "L1";
                },
                "game\n", "\nlisting", false},
        KeyCase{"a name of 255 characters grown to 256",
                [](PaintWorld& w) { w.Squadron(0).SquadronName = std::string(255, 'N'); },
                [](PaintWorld& w) { w.Squadron(0).SquadronName = std::string(256, 'N'); }, "game\n",
                "\nlisting", false},
        KeyCase{"a name of 254 characters grown to 255",
                [](PaintWorld& w) { w.Squadron(0).SquadronName = std::string(254, 'N'); },
                [](PaintWorld& w) { w.Squadron(0).SquadronName = std::string(255, 'N'); }, "game\n",
                "\nlisting", false},
        KeyCase{"a name of 255 characters kept",
                [](PaintWorld& w) { w.Squadron(0).SquadronName = std::string(255, 'N'); }, Nothing,
                "game\n", "\nlisting", true}));

// Two PaintWorlds built alike must give equal keys, so the key depends on the table and not on the
// object that holds it.
TEST(SquadronBlocksKey, TablesAlikeGiveOneKeyAndAnEmptyTableAKeyOfItsOwn) {
  const auto first = std::make_unique<PaintWorld>();
  const auto second = std::make_unique<PaintWorld>();
  const std::string key = SquadronBlocksKey(first->form, "", kFields, "");
  EXPECT_EQ(SquadronBlocksKey(second->form, "", kFields, ""), key);
  // A LastSquadron of -1 leaves no squadron in the table: the empty case.
  second->form.LastSquadron = -1;
  const std::string empty_key = SquadronBlocksKey(second->form, "p", kFields, "s");
  EXPECT_TRUE(IsSquadronBlocksKey(empty_key, second->form, "p", kFields, "s"));
  // Neither key answers for the other table: the full key fails on the empty table, and the empty
  // key fails on the full one.
  EXPECT_FALSE(IsSquadronBlocksKey(key, second->form, "", kFields, ""));
  EXPECT_FALSE(IsSquadronBlocksKey(empty_key, first->form, "p", kFields, "s"));
}

}  // namespace
