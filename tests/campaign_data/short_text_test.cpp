#include "campaign_data/short_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace {

// A field hands out a std::string only when one is asked for by name: a conversion made unseen
// gave a temporary whose characters were kept past the statement that made it.
static_assert(!std::is_convertible_v<const ShortText&, std::string>);
static_assert(std::is_convertible_v<const ShortText&, std::string_view>);

TEST(ShortText, KeepsTextsOfEveryLengthAndCopiesThemApart) {
  for (const std::string_view text : {"", "d", "000", "Minneapolis", "123456789012345",
                                      "1234567890123456", "A much longer home town of a pilot"}) {
    ShortText field(text);
    EXPECT_EQ(field.view(), text);
    EXPECT_EQ(field.str(), std::string(text));
    ShortText copy = field;
    field = "x";
    EXPECT_EQ(copy.view(), text);
    EXPECT_EQ(field.view(), "x");
    ShortText moved = std::move(copy);
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());  // NOLINT: a field moved from is empty
  }
}

TEST(ShortText, TakesPartOfItsOwnText) {
  for (const std::string_view text : {"Henry Bates", "Cornelius Ellis of Peoria, Illinois"}) {
    ShortText field(text);
    field = field.view().substr(2);
    EXPECT_EQ(field.view(), text.substr(2));
  }
}

}  // namespace
