#include "campaign_data/position_text.h"

#include <gtest/gtest.h>

#include <string_view>

#include "campaign_data/location_table.h"

// What every text field does is tried on this one with the others (short_text_test.cpp); here,
// what it is for.
namespace {

template <typename Field>
bool HeldWithin(const Field& field, const void* record, size_t record_size) {
  const auto* const begin = static_cast<const char*>(record);
  return field.data() >= begin && field.data() + field.size() <= begin + record_size;
}

// Up to 23 characters are kept within the field, a longer text in a block of its own.
TEST(PositionText, KeepsUpTo23CharactersInPlace) {
  for (const std::string_view text :
       {"", "218643.00 146050.00", "12345678901234567890123", "123456789012345678901234",
        "-1218643.00 -1146050.00 120.00 and more"}) {
    const PositionText field(text);
    EXPECT_EQ(field.view(), text);
    EXPECT_EQ(HeldWithin(field, &field, sizeof field), text.size() <= PositionText::kInPlace)
        << text;
  }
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
