/*
 * Tests the helpers of stationary_lines against plain versions of the same rules. A fuzz test
 * glues 200000 random lines from pieces of object lines. It checks that the view readers, the side
 * and position readers, in-place switching and the truck and fuel-carrier rules agree with
 * ReadObjectFields and with the simple lists here. Two table tests pin down how the side is found
 * and how a switched line is remarked and trimmed.
 */
#include "campaign_progression/stationary_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/text.h"

namespace {

// The line switched on or off as a copy: the mark, then the object's fields trimmed.
std::string WithMark(std::string_view mark, std::string_view line) {
  // The first two characters, or the whole line when shorter, count as the old mark, and the rest
  // is trimmed. For example, "X" leaves nothing after the mark, so switched on it becomes just "
  // ".
  return std::string(mark).append(TrimView(line.substr(std::min<size_t>(2, line.size()))));
}
std::string ActivatedLine(const std::string& line) {
  return WithMark("  ", line);
}
std::string DeactivatedLine(const std::string& line) {
  return WithMark("X ", line);
}

// The truck rule as a plain list of whole names, one search each.
bool PlainSupplyTruckLine(std::string_view line) {
  // Each name starts with "Stationary$" and ends with a blank, so only a whole name matches.
  // "Stationary$OpelBlitz6700A_fuel" is no truck, and neither is a truck name ending the line.
  return ContainsAny(
      line, {"Stationary$StudebeckerTruck ", "Stationary$ZIS5_PC ",
             "Stationary$Chevrolet_flatbed_US ", "Stationary$DiamondT_US ",
             "Stationary$Truck_Type94 ", "Stationary$OpelBlitz36S ", "Stationary$OpelBlitz6700A "});
}

bool PlainFuelCarrierLine(std::string_view line) {
  // These names need no blank and match anywhere. So "Tank" glued to "er" is a Tanker, and
  // "OpelBlitz6700A_fuel" also matches here.
  return ContainsAny(line, {"Tanker", "Wagon8", "ZIS6_fuel", "OpelBlitz6700A_fuel"});
}

// Lines glued from pieces of object lines: marks, blanks and tabs, sides, carrier names whole
// and cut short, the common prefix repeated, so that near misses are as common as hits.
std::string RandomObjectLine(std::mt19937& random) {
  // "Stationary$" is listed twice so it is drawn more often. Names also come without their blank
  // or split into parts, so near misses are frequent.
  const std::vector<std::string_view> pieces{"X ",
                                             "  ",
                                             " ",
                                             "\t",
                                             "1",
                                             "2",
                                             "0",
                                             "12",
                                             "0_Static",
                                             "vehicles.",
                                             "stationary.",
                                             "Stationary$",
                                             "Stationary$",
                                             "Stationary",
                                             "StudebeckerTruck ",
                                             "StudebeckerTruck",
                                             "ZIS5_PC ",
                                             "OpelBlitz",
                                             "6700A ",
                                             "6700A",
                                             "36S ",
                                             "DiamondT_US ",
                                             "Truck_Type94",
                                             "Chevrolet_flatbed_US ",
                                             "1.00 ",
                                             "Tank",
                                             "er",
                                             "Wagon",
                                             "8",
                                             "ZIS6",
                                             "_fuel",
                                             "Tanker",
                                             "Wagon8"};
  // Zero to twelve pieces, so the empty line and lines without a mark are drawn too.
  std::uniform_int_distribution<size_t> count(0, 12);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
  std::string line;
  for (size_t n = count(random); n > 0; --n) line += pieces[piece(random)];
  return line;
}

TEST(StationaryLines, ViewsAgreeWithTheFieldsAndThePlainCarrierListsOnRandomLines) {
  // A fixed seed draws the same lines on every run, so a failing line can be reproduced.
  std::mt19937 random(20261211);
  int trucks = 0;
  int fuel = 0;
  for (int n = 0; n < 200000; ++n) {
    const std::string line = RandomObjectLine(random);
    const ObjectFields fields = ReadObjectFields(line);
    ASSERT_EQ(ObjectSide(line), fields.side) << '"' << line << '"';
    const ObjectFieldViews views = ReadObjectFieldViews(line);
    ASSERT_EQ(views.class_name, fields.class_name) << '"' << line << '"';
    ASSERT_EQ(views.side, fields.side) << '"' << line << '"';
    // The position from ReadObjectFields is the x and y views joined by one blank.
    ASSERT_EQ(std::string(views.x) + " " + std::string(views.y), fields.position)
        << '"' << line << '"';
    // Only "X " followed by a blank is the off mark; "X" followed by anything else is not.
    ASSERT_EQ(IsInactiveLine(line), line.starts_with("X ")) << '"' << line << '"';
    // The position is written over whatever the text held before.
    std::string position = n % 2 == 0 ? "" : "left from the line before";
    ReadObjectPosition(line, position);
    ASSERT_EQ(position, fields.position) << '"' << line << '"';
    std::string side_and_position = n % 3 == 0 ? "" : "held before";
    // The reader returns the side and writes the position into its argument, replacing whatever
    // text it held.
    ASSERT_EQ(ReadObjectSideAndPosition(line, side_and_position), fields.side)
        << '"' << line << '"';
    ASSERT_EQ(side_and_position, fields.position) << '"' << line << '"';
    // A line switched where it is reads as the switched copy.
    std::string on = line;
    SwitchOn(on);
    ASSERT_EQ(on, ActivatedLine(line)) << '"' << line << '"';
    std::string off = line;
    SwitchOff(off);
    ASSERT_EQ(off, DeactivatedLine(line)) << '"' << line << '"';
    const bool truck = PlainSupplyTruckLine(line);
    ASSERT_EQ(IsSupplyTruckLine(line), truck) << '"' << line << '"';
    trucks += truck ? 1 : 0;
    const bool carrier = PlainFuelCarrierLine(line);
    ASSERT_EQ(IsFuelCarrierLine(line), carrier) << '"' << line << '"';
    fuel += carrier ? 1 : 0;
  }
  // Both answers were drawn often enough to be compared.
  EXPECT_GT(trucks, 5000);
  // The upper bounds keep the false answer from being too rare as well.
  EXPECT_LT(trucks, 190000);
  EXPECT_GT(fuel, 10000);
  EXPECT_LT(fuel, 190000);
}

struct SideCase {
  const char* line;
  const char* side;
};

TEST(StationaryLines, TheSideIsTheFirstCharacterOfTheThirdWordAfterTheMark) {
  // Runs of blanks count as one separator. Without a blank after the mark, two characters still
  // go, leaving "12" as the third word and "1" as the side. A line without a third word gives no
  // side.
  const SideCase cases[] = {
      {"  0_Static vehicles.stationary.Stationary$Wagon8 1 1.00 1.00 0.0 0.0", "1"},
      {"X 0_Static vehicles.stationary.Stationary$Wagon8 2 1.00 1.00 0.0 0.0", "2"},
      {"X0_Static vehicles.stationary.Stationary$Wagon8 12 1.00", "1"},
      {"  0_Static   vehicles.Ship$Tanker    2", "2"},
      {"  0_Static vehicles.Ship$Tanker", ""},
      {"  0_Static vehicles.Ship$Tanker ", ""},
      {"X ", ""},
      {"", ""},
  };
  for (const SideCase& c : cases) EXPECT_EQ(ObjectSide(c.line), c.side) << c.line;
}

// The mark gives way to the new one and the fields keep no blank at either end.
TEST(StationaryLines, SwitchingInPlaceRemarksTheTrimmedFields) {
  struct Case {
    const char* line;
    const char* on;
    const char* off;
  };
  // Any two leading characters count as the mark, even "XY". Blanks and tabs leave both ends of
  // the rest, and a line of two characters or fewer becomes the bare new mark.
  const Case cases[] = {
      {"X 0_Static a 1 2.00 3.00", "  0_Static a 1 2.00 3.00", "X 0_Static a 1 2.00 3.00"},
      {"  0_Static a 1 \t ", "  0_Static a 1", "X 0_Static a 1"},
      {"XY  \t0_Static a", "  0_Static a", "X 0_Static a"},
      {"X ", "  ", "X "},
      {"X", "  ", "X "},
      {"", "  ", "X "},
  };
  for (const Case& c : cases) {
    std::string on = c.line;
    SwitchOn(on);
    EXPECT_EQ(on, c.on) << '"' << c.line << '"';
    std::string off = c.line;
    SwitchOff(off);
    EXPECT_EQ(off, c.off) << '"' << c.line << '"';
  }
}

}  // namespace
