// A field assigned a part of its own short text never takes the long-text path, but GCC's bounds
// check and overread check follow that path anyway and warn; the tests below run both paths.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif

#include "campaign_data/position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "campaign_data/location_table.h"

namespace {

static_assert(!std::is_convertible_v<const PositionText&, std::string>);
static_assert(std::is_convertible_v<const PositionText&, std::string_view>);

// Lengths on both sides of what the field keeps in place (23), and far beyond.
const std::vector<std::string_view> kTexts{"",
                                           "0",
                                           "1.00 2.00",
                                           "218643.00 146050.00",
                                           "12345678901234567890123",
                                           "123456789012345678901234",
                                           "-1218643.00 -1146050.00 120.00 and more"};

template <typename Field>
bool HeldWithin(const Field& field, const void* record, size_t record_size) {
  const auto* const begin = static_cast<const char*>(record);
  return field.data() >= begin && field.data() + field.size() <= begin + record_size;
}

TEST(PositionText, KeepsTextsOfEveryLengthAndCopiesThemApart) {
  for (const std::string_view text : kTexts) {
    PositionText field(text);
    EXPECT_EQ(field.view(), text);
    EXPECT_EQ(field.size(), text.size());
    EXPECT_EQ(HeldWithin(field, &field, sizeof field), text.size() <= PositionText::kInPlace)
        << text;
    PositionText copy = field;
    field = "x";
    EXPECT_EQ(copy.view(), text);
    EXPECT_EQ(field.view(), "x");
    PositionText moved = std::move(copy);
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());  // NOLINT: a field moved from is empty
    PositionText assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), text);
    EXPECT_TRUE(moved.empty());  // NOLINT: a field moved from is empty
  }
}

// Every text after every other, and the start or the end of its own text, in either form.
TEST(PositionText, TakesEachTextAfterAnyOtherAndPartsOfItsOwn) {
  for (const std::string_view before : kTexts) {
    for (const std::string_view after : kTexts) {
      PositionText field(before);
      field = after;
      EXPECT_EQ(field.view(), after) << "after \"" << before << "\"";
      field.clear();
      EXPECT_TRUE(field.empty());
    }
    for (size_t cut = 1; cut < before.size(); ++cut) {
      PositionText end(before);
      end = end.view().substr(cut);
      EXPECT_EQ(end.view(), before.substr(cut));
      PositionText start(before);
      start = start.view().substr(0, cut);
      EXPECT_EQ(start.view(), before.substr(0, cut));
    }
  }
}

TEST(PositionText, ComparesWithTheOtherKindsByText) {
  const PositionText field("218643.00 146050.00");
  EXPECT_TRUE(field == ShortText("218643.00 146050.00"));
  EXPECT_TRUE(ShortText("218643.00 146050.00") == field);
  EXPECT_TRUE(field != TinyText("1 2"));
  EXPECT_LT(field, PositionText("218643.00 146050.01"));
  EXPECT_EQ(field + "!", "218643.00 146050.00!");
}

// A large map has tens of thousands of places: their positions, as the route files give them,
// are kept within the places' records, not in a block each.
TEST(LocationEntry, KeepsAPositionOfTheRouteFilesWithinTheRecord) {
  LocationEntry location;
  for (const std::string_view position :
       {"218643.00 146050.00", "1218643.00 1146050.00", "-18643.50 -46050.25"}) {
    location.LocationPosition = position;
    EXPECT_EQ(location.LocationPosition.view(), position);
    EXPECT_TRUE(HeldWithin(location.LocationPosition, &location, sizeof location)) << position;
  }
}

}  // namespace
