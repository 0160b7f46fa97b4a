/*
 * Tests for the waypoint text helpers. They read whole metres and map positions out of mission leg
 * text, build NORMFLY lines from integer metres, drop a waypoint that the next line repeats, and
 * compute the squadron stagger index. Each failed read throws ConversionError, and the tests
 * compare its message text exactly. Outcome turns a read into its error text, or "read" on
 * success, so a read given a name as text and one given a name-building function can be compared
 * case by case.
 */
#include "mission_generation/waypoint_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "app/main_form.h"
#include "platform/errors.h"
#include "tests/support/test_world.h"

namespace {

// Only the first field counts, and it must hold a decimal point with digits before it. Blanks
// around the field are trimmed, and anything after it is ignored. The fraction is dropped toward
// zero, so "-0.5" gives 0. A leading sign and leading zeros are accepted.
TEST(WaypointText, WholeMetresAreTheNumberBeforeThePoint) {
  EXPECT_EQ(WholeMetres("-5120.75"), -5120);
  EXPECT_EQ(WholeMetres(" 10000.00 "), 10000);
  EXPECT_EQ(WholeMetres("-0.5"), 0);
  EXPECT_EQ(WholeMetres("10000.00 0 0"), 10000);
  EXPECT_EQ(WholeMetres("123456789.5"), 123456789);
  EXPECT_EQ(WholeMetres("-123456789.5"), -123456789);
  EXPECT_EQ(WholeMetres("1234567890.5"), 1234567890);  // ten digits, still an int
  EXPECT_EQ(WholeMetres("-0001234567890.5"), -1234567890);
  EXPECT_EQ(WholeMetres("+12.5"), 12);
  EXPECT_EQ(WholeMetres("7."), 7);
  // Each of these fails for one reason: no point, no digits before the point, a doubled sign, a
  // letter, a blank inside the field, or a value past the int range, as with 2147483648.
  for (const char* bad : {"10000", "", ".5", "x1.0", "-.5", "--5.0", "1 2.0", "2147483648.0",
                          "99999999999.0", "12a.0"}) {
    EXPECT_THROW(WholeMetres(bad), ConversionError) << bad;
  }
}

TEST(WaypointText, LegPositionIsTheFirstAfterItsKeyword) {
  const std::string leg =
      "  NORMFLY 1500.25 -2500.75 3000.0 300.00 \r\n  NORMFLY 9000.00 9000.00 3000.0 300.00 \r\n";
  // The text begins just after the first keyword, so the second NORMFLY on the next line is never
  // reached.
  EXPECT_EQ(LegPositionText(leg, kNormFlyKeyword).substr(0, 17), "1500.25 -2500.75 ");
  const MapMetres first = ReadLegPosition(leg, kNormFlyKeyword, "a test leg");
  EXPECT_EQ(first.x, 1500);
  EXPECT_EQ(first.y, -2500);

  // An empty leg name is allowed while the read succeeds.
  const MapMetres base =
      ReadLegPosition("  TAKEOFF 10000.00 20000.00 0 0 2_Chief 0\r\n", kTakeOffKeyword, "");
  EXPECT_EQ(base.x, 10000);
  EXPECT_EQ(base.y, 20000);
}

TEST(WaypointText, LegWithoutAPositionGivesAnErrorNamingTheLeg) {
  try {
    // The message quotes the keyword and then appends the leg name as given, followed by a full
    // stop.
    ReadLegPosition("", kTakeOffKeyword, "the take-off leg of JG52 [3]");
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "No \"TAKEOFF\" position in the take-off leg of JG52 [3].");
  }
  // Coordinates written without a point fail the same way as a missing position.
  EXPECT_THROW(ReadLegPosition("TAKEOFF 10000 20000", kTakeOffKeyword, "leg"), ConversionError);
  EXPECT_THROW(ReadPosition("10000.00"), ConversionError);
}

// The error text of a read, or "read" when the position was read.
template <typename Read>
std::string Outcome(Read&& read) {
  // Only ConversionError is caught. Any other exception escapes and fails the test.
  try {
    read();
    return "read";
  } catch (const ConversionError& error) {
    return error.what();
  }
}

// A name given by a function is built only for a read that fails, and the failure names the
// leg as the name given as text does.
TEST(WaypointText, ANameAskedForOnlyWhenAPositionCannotBeRead) {
  const std::string name = "the take-off leg of JG52 [3]";
  struct Case {
    const char* leg;
    bool reads;
  };
  // The cases are one readable leg, an empty leg, coordinates without points, and a letter in
  // place of digits.
  for (const Case& c : {Case{"  TAKEOFF 10000.00 20000.00 0 0", true}, Case{"", false},
                        Case{"  TAKEOFF 10000 20000", false}, Case{"  TAKEOFF x.00 2.00", false}}) {
    int asked = 0;
    const std::string lazily = Outcome([&] {
      ReadLegPosition(c.leg, kTakeOffKeyword, [&] {
        ++asked;
        return name;
      });
    });
    EXPECT_EQ(lazily, Outcome([&] { ReadLegPosition(c.leg, kTakeOffKeyword, name); })) << c.leg;
    EXPECT_EQ(lazily == "read", c.reads) << c.leg;
    // On success the name function is never called. On failure it is called exactly once.
    EXPECT_EQ(asked, c.reads ? 0 : 1) << c.leg;
  }
}

TEST(WaypointText, ALocationNameAskedForOnlyWhenItsPositionCannotBeRead) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Row 0 reads, row 1 is blank and row 2 lacks points. The indexes -1 and kCapacity fall outside
  // the table, and they must fail like the bad rows, asking for the name once.
  form.LocationTable[0].LocationPosition = "1500.25 -2500.75";
  form.LocationTable[1].LocationPosition = "  ";
  form.LocationTable[2].LocationPosition = "1500 -2500";
  for (const int location : {0, 1, 2, -1, LocationTableType::kCapacity}) {
    int asked = 0;
    const std::string lazily = Outcome([&] {
      ReadLocationPosition(form, location, [&] {
        ++asked;
        return std::string("JG52 [3]");
      });
    });
    EXPECT_EQ(lazily, Outcome([&] { ReadLocationPosition(form, location, "JG52 [3]"); }))
        << location;
    EXPECT_EQ(asked, location == 0 ? 0 : 1) << location;
  }
}

TEST(WaypointText, LinesAreWrittenInWholeMetres) {
  // Coordinates get ".00" and the altitude field gets ".0". The placeholder text is passed through
  // unchanged.
  EXPECT_EQ(NormFlyLine(-143682, 0, AltitudeField(2500), "300.00"),
            "  NORMFLY -143682.00 0.00 2500.0 300.00");
  EXPECT_EQ(NormFlyLine(1, 2, kAltitudePlaceholder, "350.00"),
            "  NORMFLY 1.00 2.00 <ALTITUDE> 350.00");
}

TEST(WaypointText, ANumberOfAnySizeOrSignIsWrittenWhole) {
  EXPECT_EQ(WaypointCoordinates(-9000000000LL, 123), "-9000000000.00 123.00");
  EXPECT_EQ(WaypointCoordinates(0, -7), "0.00 -7.00");
  EXPECT_EQ(AltitudeField(-50), "-50.0");
  // The fields are joined by single blanks, so two empty fields leave two trailing blanks.
  EXPECT_EQ(NormFlyLine(120000, -35000, "", ""), "  NORMFLY 120000.00 -35000.00  ");
  // The widest numbers there are, each in full.
  constexpr long long kLowest = std::numeric_limits<long long>::min();
  constexpr long long kHighest = std::numeric_limits<long long>::max();
  // The extremes of long long are printed in full, so the conversion never goes through int or
  // double.
  EXPECT_EQ(NormFlyLine(kLowest, kHighest, "1.0", "2"),
            "  NORMFLY -9223372036854775808.00 9223372036854775807.00 1.0 2");
  EXPECT_EQ(AltitudeField(kLowest), "-9223372036854775808.0");
  EXPECT_EQ(AltitudeField(kHighest), "9223372036854775807.0");
}

// A line is written in place while its fields fit the room beside the widest coordinates; longer
// ones are written whole all the same, with the line end after them.
TEST(WaypointText, FieldsOfAnyLengthAreWrittenWholeWithTheLineEnd) {
  // kBlankLineEnd adds a blank before "\r\n", while kCrLf adds only "\r\n".
  EXPECT_EQ(NormFlyLine(5, -6, "900.0", "250.00", kBlankLineEnd),
            "  NORMFLY 5.00 -6.00 900.0 250.00 \r\n");
  constexpr long long kLowest = std::numeric_limits<long long>::min();
  constexpr long long kHighest = std::numeric_limits<long long>::max();
  // The speed lengths run from empty to 200 characters, and the expected line is the same whole
  // text for each.
  for (const int length : {0, 1, 30, 57, 58, 59, 60, 200}) {
    const std::string speed(static_cast<size_t>(length), '7');
    EXPECT_EQ(NormFlyLine(kLowest, kHighest, "1.0", speed, kCrLf),
              "  NORMFLY -9223372036854775808.00 9223372036854775807.00 1.0 " + speed + "\r\n")
        << length;
  }
}

TEST(WaypointText, AnUnreadablePositionNamesItsTrimmedTextInTheError) {
  struct Case {
    const char* position;
    const char* outcome;
  };
  // A single field is "not a map position"; a field without a point, such as "7", is "not a map
  // coordinate". Tabs count as blanks when trimming, so "\t" is quoted as ''.
  const Case cases[] = {
      {" 1.0 2.0 ", "read"},
      {" 10000.00 ", "'10000.00' is not a map position."},
      {"x1.0 5.0", "'x1.0' is not a map coordinate."},
      {"5.0 \t7 ", "'7' is not a map coordinate."},
      {"\t", "'' is not a map position."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Outcome([&] { ReadPosition(c.position); }), c.outcome) << c.position;
  }
}

// A waypoint the next line tells again (keyword, place and altitude) goes; the later line, with
// its link, stays. Points that differ in any of these, a pass over a base before landing there,
// and the text after the last line end stay as they are.
TEST(WaypointText, AWaypointToldAgainByTheNextLineGoes) {
  struct Case {
    const char* name;
    std::string waypoints;
    std::string kept;
  };
  const std::string a = "  NORMFLY 1.00 2.00 3000.0 300.00\r\n";
  const std::string b = "  NORMFLY 5.00 6.00 3000.0 300.00\r\n";
  const std::string linked = "  NORMFLY 1.00 2.00 3000.0 300.00 P0 2\r\n";
  // Trace of "a circuit flown again": a b a a b a loses the first of the two adjacent a lines,
  // giving a b a b a. Speed is not compared, so the earlier line goes and the later stays. Extra
  // blanks between fields are not compared either. A line missing the altitude differs from one
  // that has it, so both stay.
  const Case cases[] = {
      {"a circuit flown again", a + b + a + a + b + a, a + b + a + b + a},
      {"a point and the attack there", a + linked + b, linked + b},
      {"a link the same twice", linked + linked, linked},
      {"blanks around the fields", "  NORMFLY  1.00 2.00 3000.0 300.00 \r\n" + a, a},
      {"another altitude", a + "  NORMFLY 1.00 2.00 3100.0 300.00\r\n",
       a + "  NORMFLY 1.00 2.00 3100.0 300.00\r\n"},
      {"another keyword", a + "  LANDING 1.00 2.00 0 0\r\n", a + "  LANDING 1.00 2.00 0 0\r\n"},
      {"no line end", a + "  NORMFLY 1.00 2.00 3000.0 300.00",
       a + "  NORMFLY 1.00 2.00 3000.0 300.00"},
      {"empty lines", "\r\n\r\n", "\r\n\r\n"},
      {"another speed only", a + "  NORMFLY 1.00 2.00 3000.0 250.00\r\n",
       "  NORMFLY 1.00 2.00 3000.0 250.00\r\n"},
      {"another y", a + "  NORMFLY 1.00 2.50 3000.0 300.00\r\n",
       a + "  NORMFLY 1.00 2.50 3000.0 300.00\r\n"},
      {"a short line told again", "  TAKEOFF 1.00\r\n  TAKEOFF 1.00\r\n" + a,
       "  TAKEOFF 1.00\r\n" + a},
      {"a line with fewer fields", "  NORMFLY 1.00 2.00\r\n" + a, "  NORMFLY 1.00 2.00\r\n" + a},
      {"a line with more fields", a + "  NORMFLY 1.00 2.00\r\n", a + "  NORMFLY 1.00 2.00\r\n"},
      {"blank lines told again", "   \r\n \r\n" + a, "   \r\n \r\n" + a},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutRepeatedWaypoints(c.waypoints), c.kept) << c.name;
}

TEST(WaypointText, StaggerRepeatsEveryTenSquadrons) {
  for (int squadron = 0; squadron < kStaggerCycle; ++squadron) {
    EXPECT_EQ(StaggerIndex(squadron), squadron);
  }
  // 12 gives 2 and 1028 gives 8, the remainder after whole cycles.
  EXPECT_EQ(StaggerIndex(12), 2);
  EXPECT_EQ(StaggerIndex(1028), 8);
}

}  // namespace
