#include "campaign_data/short_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace {

// A field hands out a std::string only when one is asked for by name: a conversion made unseen
// gave a temporary whose characters were kept past the statement that made it.
static_assert(!std::is_convertible_v<const ShortText&, std::string>);
static_assert(!std::is_convertible_v<const TinyText&, std::string>);
static_assert(std::is_convertible_v<const ShortText&, std::string_view>);
// A field of one kind is no field of the other: a reference of the other kind would bind to a
// copy.
static_assert(!std::is_convertible_v<const TinyText&, const ShortText&>);

template <typename Field>
class TextField : public ::testing::Test {};
using FieldKinds = ::testing::Types<ShortText, TinyText>;
TYPED_TEST_SUITE(TextField, FieldKinds);

// Texts on either side of what each kind keeps in place (8 and 15 characters).
TYPED_TEST(TextField, KeepsTextsOfEveryLengthAndCopiesThemApart) {
  for (const std::string_view text :
       {"", "d", "000", "1920", "12345678", "123456789", "Minneapolis", "123456789012345",
        "1234567890123456", "A much longer home town of a pilot"}) {
    TypeParam field(text);
    EXPECT_EQ(field.view(), text);
    EXPECT_EQ(field.str(), std::string(text));
    TypeParam copy = field;
    field = "x";
    EXPECT_EQ(copy.view(), text);
    EXPECT_EQ(field.view(), "x");
    TypeParam moved = std::move(copy);
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());  // NOLINT: a field moved from is empty
    copy = moved;
    moved = text.substr(0, text.size() / 2);
    EXPECT_EQ(copy.view(), text);
    EXPECT_EQ(moved.view(), text.substr(0, text.size() / 2));
  }
}

TYPED_TEST(TextField, TakesPartOfItsOwnText) {
  for (const std::string_view text :
       {"Bates", "Henry Bates", "Cornelius Ellis", "Cornelius Ellis of Peoria, Illinois"}) {
    TypeParam field(text);
    field = field.view().substr(2);
    EXPECT_EQ(field.view(), text.substr(2));
  }
}

}  // namespace
