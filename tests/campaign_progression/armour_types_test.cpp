#include "campaign_progression/armour_types.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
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

}  // namespace
