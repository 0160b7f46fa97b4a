// The worth of a static object for the position of its location, read from its mission line.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/text.h"
#include "mission_generation/static_object_kind.h"

namespace {

// The kind as read by looking for every name through the whole line.
int KindByWholeLineSearches(std::string_view line) {
  if (Contains(line, "_radio") || Contains(line, "$Wagon8")) return 3;
  if (Contains(line, "ZIS6_fuel") || Contains(line, "OpelBlitz6700A_fuel")) return 3;
  if (Contains(line, "Plane$")) return 2;
  if (Contains(line, "Ship$")) return 4;
  return 0;
}

struct KindCase {
  const char* line;
  int expected;
};

const std::vector<KindCase> kKindCases = {
    {"  0_Static vehicles.artillery.Artillery$Type88_75mm_JA 2 217956.00 145314.00 360.00 0.0", 0},
    {"  1_Static vehicles.stationary.Stationary$DiamondT_US 1 69003.00 43116.00 360.00 0.0", 0},
    {"  11_Static vehicles.planes.Plane$A6M5 2 357800.00 290475.00 360.00 0.0", 2},
    {"  12_Static ships.Ship$Tramp 2 98265.00 161280.00 360.00 0.0", 4},
    {"  4_Static Stationary$RadioStation_radio 2", 3},
    {"  5_Static vehicles.stationary.Stationary$Wagon8 1", 3},
    {"  5_Static vehicles.stationary.Stationary$Wagon9 1", 0},
    {"  6_Static vehicles.stationary.Stationary$ZIS6_fuel 1", 3},
    {"  7_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2", 3},
    {"  7_Static vehicles.stationary.Stationary$OpelBlitz6700A 2", 0},
    {"  8_Static vehicles.stationary.Stationary$Opel_fuel 2", 0},
    // A plane or radio outranks a ship on the same line.
    {"  9_Static ships.Ship$Plane$Carrier 2", 2},
    {"  9_Static ships.Ship$Tender_radio 2", 3},
    // The names count wherever they stand, at the line's ends too.
    {"_radio", 3},
    {"Ship$", 4},
    {"Plane$", 2},
    {"ZIS6_fuel", 3},
    {"$Wagon8", 3},
    {"IS6_fuel Plane", 0},
    {"hip$ lane$ Wagon8 _radi", 0},
    {"$$__$_", 0},
    {"", 0},
};

TEST(StaticObjectKind, ReadsTheWorthOfEachKindOfObject) {
  for (const KindCase& c : kKindCases) {
    EXPECT_EQ(StaticObjectKind(c.line), c.expected) << c.line;
  }
}

// Every cut of every listed line, so names cut short at either end and marks standing alone are
// read as the searches through the whole line read them.
TEST(StaticObjectKind, AgreesWithSearchingTheWholeLineForEveryName) {
  for (const KindCase& c : kKindCases) {
    const std::string_view line = c.line;
    for (size_t first = 0; first <= line.size(); ++first) {
      for (size_t length = 0; first + length <= line.size(); ++length) {
        const std::string_view cut = line.substr(first, length);
        ASSERT_EQ(StaticObjectKind(cut), KindByWholeLineSearches(cut)) << cut;
      }
    }
  }
}

}  // namespace
