#include "campaign_progression/armour_types.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "tests/support/test_world.h"

namespace {

struct TypeCase {
  const char* column_type;
  int type;  // index into the table below; -1 for none
};

class ArmourTypes : public ::testing::TestWithParam<TypeCase> {
 protected:
  // Two types whose names start alike and a type that two table lines name (the later one
  // counts).
  ArmourTypes() {
    TMainForm& form = *world.form;
    const char* names[] = {"3-T34", "3-T3485", "3-KV1", "2-KV1"};
    for (int k = 0; k < 4; ++k) form.ArmorTable[k].ArmorName = names[k];
    form.LastArmor = 3;
  }
  TestWorld world;
};

TEST_P(ArmourTypes, TheLastTypeWhoseKeyTheColumnHoldsIsItsType) {
  const TypeCase& c = GetParam();
  const ArmourKeys keys(*world.form);
  EXPECT_EQ(keys.TypeOf(c.column_type), c.type);
  EXPECT_EQ(ArmourTypeOf(*world.form, c.column_type), c.type);
}

INSTANTIATE_TEST_SUITE_P(Columns, ArmourTypes,
                         ::testing::Values(TypeCase{"0_Chief Vehicles.Truck 1", -1},
                                           TypeCase{"0_Chief Armor.3-T34 1", 0},
                                           TypeCase{"0_Chief Armor.3-T3485 1", 1},
                                           TypeCase{"0_Chief Armor.1-KV1 1", 3},
                                           TypeCase{"0_Chief Armor.3-Panther 1", -1}));

// The nameless type's key is a blank alone, which every armour text with a blank holds: it takes
// any column no later line claims.
TEST(ArmourKeys, ATypeWithoutANameHasOnlyItsBlank) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.ArmorTable[0].ArmorName = "3-IS2";
  form.ArmorTable[1].ArmorName = "3-  ";
  form.LastArmor = 1;
  const ArmourKeys keys(form);
  ASSERT_EQ(keys.Count(), 2);
  EXPECT_EQ(keys.Of(0), "IS2 ");
  EXPECT_TRUE(keys.Named(0));
  EXPECT_EQ(keys.Of(1), " ");
  EXPECT_FALSE(keys.Named(1));
  EXPECT_EQ(keys.TypeOf("0_Chief Armor.3-Panther 1"), 1);
}

// The keys are matched only where a blank of the text ends them; the answer must be the one a
// search of the whole text for each key gives, whatever the blanks.
TEST(ArmourKeys, MatchingAtTheBlanksAgreesWithSearchingTheWholeText) {
  TestWorld world;
  TMainForm& form = *world.form;
  const char* names[] = {"3-T34", "3-KV 1", "2-Armor.3-T34", "3-  ", "3-T3485", "1-X"};
  for (int k = 0; k < 6; ++k) form.ArmorTable[k].ArmorName = names[k];
  const std::string many_blanks = "0_Chief Armor. a b c d e f g h i j T34 1";
  const char* texts[] = {"0_Chief Armor.3-T34 1",
                         "0_Chief Armor.3-KV 1 1",
                         "Armor.3-T34 ",
                         "T34 Armor",
                         "ArmorT34",
                         "Armor",
                         " Armor",
                         "Armor.X 2",
                         "0_Chief Armor.2-KV 1",
                         many_blanks.c_str(),
                         "  Armor  T3485  ",
                         "0_Chief Vehicles.T34 1"};
  for (int last = -1; last < 6; ++last) {
    form.LastArmor = last;
    const ArmourKeys keys(form);
    for (const char* text : texts) {
      int searched = -1;
      if (Contains(text, "Armor")) {
        for (int k = keys.Count() - 1; k >= 0 && searched < 0; --k) {
          if (Contains(text, keys.Of(k))) searched = k;
        }
      }
      EXPECT_EQ(keys.TypeOf(text), searched) << "\"" << text << "\" with " << last + 1 << " types";
    }
  }
}

}  // namespace
