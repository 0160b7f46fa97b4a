/*
 * Tests the reading of position texts such as "1000.50 2000.99" into whole metres, cutting each
 * number at its decimal point, and the helpers built on that reading. Those helpers measure
 * distances, judge range against radius and reach, move positions, name map squares and headings,
 * and look up locations. ReadWholeMetres, ReadWholeMetreNumber and the quick ReadPlainCoordinate
 * must agree, and a randomised test compares them with a reference reading written from the
 * description. Helpers that take a TestWorld form read its squadron and location tables, and may
 * log to ErrorText or change ActionRadiusKm. Malformed numbers throw ConversionError, while
 * missing positions log a warning and throw ProgramError.
 */
#include "campaign_data/geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "campaign_data/plain_coordinate.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "tests/support/test_world.h"

namespace {

// A position text and the whole metres expected from its first two numbers.
struct PositionCase {
  const char* text;
  long long x;
  long long y;
};

class WholeMetres : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WholeMetres, CutsEachNumberAtItsDecimalPoint) {
  // The fraction is dropped, not rounded: "2000.99" gives 2000 and "-0.5" gives 0, because the cut
  // goes toward zero.
  const WholeMetrePoint point = ReadWholeMetres(GetParam().text);
  EXPECT_EQ(point.x, GetParam().x);
  EXPECT_EQ(point.y, GetParam().y);
}

// The third case shows that fields after the second number are ignored.
INSTANTIATE_TEST_SUITE_P(Positions, WholeMetres,
                         ::testing::Values(PositionCase{"1000.50 2000.99", 1000, 2000},
                                           PositionCase{"-15.75 -0.5", -15, 0},
                                           PositionCase{"10.00   20.00 350.00 1", 10, 20}));

// Shapes around the common "digits, point" one: blanks and tabs where trimming takes them, a
// plus sign, leading zeros, numbers at and past an int's size, signs without digits.
struct ShapeCase {
  const char* name;
  const char* text;
  bool reads;  // false: the text is no position and throws
  // x and y are checked only when reads is true.
  long long x;
  long long y;
};

class WholeMetreShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(WholeMetreShapes, EveryShapeReadsAsTheTrimmedIntegerBeforeEachPoint) {
  const ShapeCase& c = GetParam();
  if (!c.reads) {
    EXPECT_THROW(ReadWholeMetres(c.text), ConversionError);
    return;
  }
  const WholeMetrePoint point = ReadWholeMetres(c.text);
  EXPECT_EQ(point.x, c.x);
  EXPECT_EQ(point.y, c.y);
}

// The first blank splits x from y, so " 5.0 6.0" leaves x empty and fails, and a tab alone never
// separates them. Both int limits read, and one past either throws. "3..0" reads as 3 because only
// the digits before the first point count. In the last case y's point lies beyond the forty
// characters looked at after the blank.
INSTANTIATE_TEST_SUITE_P(
    Positions, WholeMetreShapes,
    ::testing::Values(
        ShapeCase{"LeadingZeros", "0012.50 -0000.10", true, 12, 0},
        ShapeCase{"NineDigits", "999999999.9 -999999999.9", true, 999999999, -999999999},
        ShapeCase{"IntLimits", "2147483647.0 -2147483648.0", true, 2147483647, -2147483648LL},
        ShapeCase{"PastAnInt", "2147483648.0 1.0", false, 0, 0},
        ShapeCase{"PastAnIntInY", "1.0 -2147483649.0", false, 0, 0},
        ShapeCase{"PlusSign", "+7.0 +8.5", true, 7, 8},
        ShapeCase{"LeadingBlankEndsAnEmptyX", " 5.0 6.0", false, 0, 0},
        ShapeCase{"BlanksBeforeY", "1.0  -2.5", true, 1, -2},
        ShapeCase{"TabBeforeY", "1.0 \t3.5", true, 1, 3},
        ShapeCase{"TabInsideX", "12\t.0 1.0", false, 0, 0},
        ShapeCase{"TabForBlank", "1.0\t2.0", false, 0, 0},
        ShapeCase{"SignWithoutDigits", "-.5 1.0", false, 0, 0},
        ShapeCase{"SignWithoutDigitsInY", "1.0 -.5", false, 0, 0},
        ShapeCase{"TextAfterThePoint", "12.5abc 3..0 x", true, 12, 3},
        ShapeCase{"NoPointInY", "1.0 2", false, 0, 0},
        ShapeCase{"PointPastFortyCharacters", "1.0 000000000000000000000000000000000000000001.0",
                  false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The integer before the point of one trimmed coordinate, read a character at a time as the
// position's description has it; nothing where that reading fails.
std::optional<long long> WholeMetresByDescription(std::string_view number) {
  // Trimming first lets blanks and tabs around a coordinate pass, as in "1.0 \t3.5".
  number = TrimView(number);
  const size_t point = number.find('.');
  // A coordinate without a decimal point is never a number of metres.
  if (point == std::string_view::npos) return std::nullopt;
  // The integer part goes to TryStrToInt, so an empty part or a lone sign such as "-.5" reads as
  // nothing.
  return TryStrToInt(number.substr(0, point));
}

// Random positions of numbers from none to eleven digits, signs, decimals and bytes of every
// kind among and after them (bytes of the upper half and those next to the digits among them), on
// both sides of the nine digits the common shape allows: each reads as the description reads
// it, or throws where it reads none.
TEST(WholeMetres, EveryRandomPositionReadsAsItsDescription) {
  // A fixed seed draws the same 20000 texts in every run, so any failure repeats.
  std::mt19937 random(3);
  const std::string others = "0123456789-+. \t/:\xfa\xff";
  const auto number = [&](std::string& text) {
    if (random() % 3 == 0) text += '-';
    // From 0 to 11 digits, so lengths fall on both sides of the nine-digit quick reading and of an
    // int's range; about one character in twelve comes from the pool of others.
    for (unsigned digits = random() % 12; digits > 0; --digits) {
      text += random() % 12 == 0 ? others[random() % others.size()] : char('0' + random() % 10);
    }
    // One number in eight gets no point, which tests the failure without one.
    if (random() % 8 != 0) text += '.';
    for (unsigned more = random() % 4; more > 0; --more) {
      text += random() % 3 == 0 ? others[random() % others.size()] : char('0' + random() % 10);
    }
  };
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    number(text);
    // One text in six puts two blanks before y, which the trim in the reference reading must
    // absorb.
    text += random() % 6 == 0 ? "  " : " ";
    number(text);
    // The split falls at the first blank, as the reader makes it, even when a blank drawn from the
    // pool lands inside the first number.
    const size_t blank = text.find(' ');
    std::optional<long long> x;
    std::optional<long long> y;
    if (blank != std::string::npos) {
      x = WholeMetresByDescription(text.substr(0, blank));
      // y is given at most 40 characters after the blank, matching the limit the shape cases show.
      y = WholeMetresByDescription(std::string_view(text).substr(blank + 1, 40));
    }
    // If either coordinate is unreadable, the whole text must throw, never yield half a point.
    if (!x || !y) {
      EXPECT_THROW(ReadWholeMetres(text), ConversionError) << testing::PrintToString(text);
      continue;
    }
    const WholeMetrePoint point = ReadWholeMetres(text);
    EXPECT_EQ(point.x, *x) << testing::PrintToString(text);
    EXPECT_EQ(point.y, *y) << testing::PrintToString(text);
  }
}

TEST(WholeMetres, OneCoordinateIsTrimmedAndCutAtItsPoint) {
  // A single coordinate is trimmed and cut: "1234567890.0" still fits an int, "9999999999.0" does
  // not, and "12" throws for want of a point.
  EXPECT_EQ(ReadWholeMetreNumber(" 12.5 "), 12);
  EXPECT_EQ(ReadWholeMetreNumber("-3.9"), -3);
  EXPECT_EQ(ReadWholeMetreNumber("1234567890.0"), 1234567890);
  EXPECT_THROW(ReadWholeMetreNumber("12"), ConversionError);
  EXPECT_THROW(ReadWholeMetreNumber("9999999999.0"), ConversionError);
  EXPECT_THROW(ReadWholeMetreNumber("-.0"), ConversionError);
}

// The quick reading takes a number only in its usual shape, at most nine digits straight before
// the decimal point, and then gives what the full reading gives; a number it leaves is read by
// the full reading alone. The decimal point may stand at the end of the text but not beyond it.
TEST(WholeMetres, APlainCoordinateIsReadAsTheFullReadingReadsIt) {
  struct Case {
    std::string_view text;
    // The offset in text where the coordinate starts, so a number in the middle of a line can be
    // read in place.
    size_t at;
    bool plain;
    size_t point;  // where the decimal point stands, when plain
  };
  // Ten digits before the point are no plain shape even as zeros, while nine are. "5." counts
  // because the point may end the text. From offset 2 in "x 42.7 y" the point is reported at 4, an
  // index into the whole text. A plus sign, a leading blank or a non-ASCII first byte leaves the
  // number to the full reading.
  const Case cases[] = {
      {"218643.00", 0, true, 6},     {"-218643.00", 0, true, 7},    {"123456789.5", 0, true, 9},
      {"-123456789.", 0, true, 10},  {"1234567890.5", 0, false, 0}, {"000000000.0", 0, true, 9},
      {"0000000000.0", 0, false, 0}, {"12", 0, false, 0},           {"123456789", 0, false, 0},
      {".5", 0, false, 0},           {"-.5", 0, false, 0},          {"+5.0", 0, false, 0},
      {" 5.0", 0, false, 0},         {"5 .0", 0, false, 0},         {"5.", 0, true, 1},
      {"x 42.7 y", 2, true, 4},      {"x 42", 2, false, 0},         {"x ", 2, false, 0},
      {"9.0x", 0, true, 1},          {"\xB9.0", 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    // Both outputs are preset, so a plain reading must overwrite them.
    long long metres = -1;
    size_t point = 0;
    ASSERT_EQ(ReadPlainCoordinate(c.text, c.at, metres, point), c.plain);
    // For shapes the quick reading leaves, only its refusal is checked.
    if (!c.plain) continue;
    EXPECT_EQ(point, c.point);
    // The coordinate runs to the next blank; when none follows, find gives npos and the count
    // takes the rest of the text.
    const std::string_view number = c.text.substr(c.at, c.text.find(' ', c.at) - c.at);
    EXPECT_EQ(metres, ReadWholeMetreNumber(number));
  }
}

TEST(WholeMetres, TextWithoutDecimalPointOrBlankIsNoPosition) {
  EXPECT_THROW(ReadWholeMetres("1000 2000.00"), ConversionError);
  EXPECT_THROW(ReadWholeMetres("1000.00"), ConversionError);
  EXPECT_THROW(ReadWholeMetres("x.00 1.00"), ConversionError);
  // WholeMetreDistance gives 1 for two equal points rather than 0, and 5000 for sides of 3000 and
  // 4000.
  EXPECT_EQ(WholeMetreDistance(0, 0), 1);
  EXPECT_EQ(WholeMetreDistance(3000, -4000), 5000);
}

TEST(GetDistance, MeasuresWholeMetresOnTheIntegerParts) {
  struct Case {
    const char* a;
    const char* b;
    int metres;
  };
  // Order does not matter, and equal points give 1. Points 0.8 m apart in their fractions also
  // give 1, since the fractions are dropped first. Extra fields and a second blank are ignored,
  // and an empty first position gives 0 without throwing.
  const Case cases[] = {
      {"1000.50 2000.99", "4000.00 6000.00", 5000},
      {"4000.00 6000.00", "1000.50 2000.99", 5000},
      {"1000.50 2000.99", "1000.50 2000.99", 1},
      {"1000.10 2000.10", "1000.90 2000.90", 1},
      {"-3000.75 0.00", "0.00 4000.00", 5000},
      {"3000.00 4000.00 120 300", "0.00 0.00", 5000},
      {"3000.00  4000.00", "0.00 0.00", 5000},
      {"1.00 1.00", "0.00 0.00", 1},
      {"", "1000.00 1000.00", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDistance(c.a, c.b), c.metres) << c.a << " / " << c.b;
}

TEST(GetDistance, NumberWithoutDecimalPointOrPositionWithoutBlankFails) {
  EXPECT_THROW(GetDistance("1000 2000.00", "0.00 0.00"), ConversionError);
  EXPECT_THROW(GetDistance("1000.00 2000", "0.00 0.00"), ConversionError);
  EXPECT_THROW(GetDistance("1000.00", "0.00 0.00"), ConversionError);
  // Unlike an empty first position, an empty second one throws.
  EXPECT_THROW(GetDistance("0.00 0.00", ""), ConversionError);
  EXPECT_THROW(GetDistance("x.00 0.00", "0.00 0.00"), ConversionError);
}

// box is the ActionRadius text and radius_km the number beside it; source is passed to TDistance,
// and expected is its "Y" or "N".
struct RadiusCase {
  const char* name;
  std::string box;
  int radius_km;
  std::string source;
  std::string a;
  std::string b;
  std::string expected;
};

// With source "Y" the limit is 1100 m per kilometre of the box text: 250 km allows 275000 m, which
// the offset makes "275001.00 1.00", and one metre more is "N". With source "N" the 100 km action
// radius allows 110000 m. An empty first position is out of range.
TEST(TDistance, AllowsElevenHundredMetresPerKilometreFromTheOffsetFirstPosition) {
  // The first position gains 1 m on each axis: "0.00 0.00" to "x.00 1.00" is x - 1 metres.
  const RadiusCase cases[] = {
      {"box radius at the limit", "250 Kilometers", 999, "Y", "0.00 0.00", "275001.00 1.00", "Y"},
      {"box radius past it", "250 Kilometers", 999, "Y", "0.00 0.00", "275002.00 1.00", "N"},
      {"action radius at the limit", "999 Kilometers", 100, "N", "0.00 0.00", "110001.00 1.00",
       "Y"},
      {"action radius past it", "999 Kilometers", 100, "N", "0.00 0.00", "110002.00 1.00", "N"},
      {"empty first position", "250 Kilometers", 250, "Y", "", "0.00 0.00", "N"},
  };
  for (const RadiusCase& c : cases) {
    TestWorld world;
    world.form->ActionRadius.Text = c.box;
    world.form->ActionRadiusKm = c.radius_km;
    EXPECT_EQ(TDistance(*world.form, c.a, c.b, c.source), c.expected) << c.name;
  }
}

// The patrol limit is 1000 m per box kilometre, capped at 300000 m, so 500 km behaves as 300 km;
// the offset of the first position applies as in TDistance.
TEST(PatrolDistance, AllowsTheBoxRadiusButNeverMoreThan300Kilometres) {
  const RadiusCase cases[] = {
      {"100 km at the limit", "100 Kilometers", 999, "", "0.00 0.00", "100001.00 1.00", "Y"},
      {"100 km past it", "100 Kilometers", 999, "", "0.00 0.00", "100002.00 1.00", "N"},
      {"500 km stops at 300", "500 Kilometers", 999, "", "0.00 0.00", "300001.00 1.00", "Y"},
      {"500 km past 300", "500 Kilometers", 999, "", "0.00 0.00", "300002.00 1.00", "N"},
      {"empty first position", "100 Kilometers", 999, "", "", "0.00 0.00", "N"},
  };
  for (const RadiusCase& c : cases) {
    TestWorld world;
    world.form->ActionRadius.Text = c.box;
    world.form->ActionRadiusKm = c.radius_km;
    EXPECT_EQ(PatrolDistance(*world.form, c.a, c.b), c.expected) << c.name;
  }
}

// A squadron based at 0 0. The position "x.00 -1.00" then lies x + 1 metres away.
void PlaceSquadron(TMainForm& form, int squadron, const std::string& type_range) {
  // The TAKEOFF line at 0 0 fixes the squadron's base, from which Distance measures.
  SquadronEntry& entry = form.SquadronTable[squadron];
  entry.SquadronTakeOffLeg = "  TAKEOFF 0.00 0.00 0 0\r\n  NORMFLY 5000.00 5000.00 500 300.00\r\n";
  entry.SquadronRole = "1";
  entry.SquadronClass = "Class air.I-16TYPE24";
  entry.TypeRange = type_range;
  entry.TypePayload5 = "none";
  // LastSquadron is raised so the squadron lies within the part of the table in use.
  if (form.LastSquadron < squadron) form.LastSquadron = squadron;
}

// By the offset above, this text lies exactly metres away from the base: PositionAt(300000) is
// "299999.00 -1.00".
std::string PositionAt(int metres) {
  return std::to_string(metres - 1) + ".00 -1.00";
}

TEST(Distance, RangeRulesAgainstRadiusAndReach) {
  struct Case {
    const char* name;
    int radius_km;
    std::string type_range;
    int rule;
    int metres;
    std::string expected;
  };
  // Each limit is strict, so a distance equal to it is out. Rule 5 allows two thirds of the
  // radius, 200000 m of 300 km. Rules 2, 3 and 50 keep their own limits whatever the radius, yet
  // the radius still bounds rule 50 at 40 km. A "100 km" reach cuts rule 0 to 100000 m and rule 5
  // to two thirds of it, so 66666 m is in and 66667 m out. A longer reach never widens the radius.
  const Case cases[] = {
      {"rule 0 below the radius", 300, "Default", 0, 299999, "Y"},
      {"rule 0 at the radius", 300, "Default", 0, 300000, "N"},
      {"rule 5 below two thirds", 300, "Default", 5, 199999, "Y"},
      {"rule 5 from 200 km on", 300, "Default", 5, 200000, "N"},
      {"rule 2 below its limit", 100, "Default", 2, 199998, "Y"},
      {"rule 2 at 199999", 100, "Default", 2, 199999, "N"},
      {"rule 3 below its limit", 100, "Default", 3, 299999, "Y"},
      {"rule 3 at 300000", 100, "Default", 3, 300000, "N"},
      {"rule 50 below its limit", 300, "Default", 50, 49998, "Y"},
      {"rule 50 at 49999", 300, "Default", 50, 49999, "N"},
      {"rule 50 within 49999 but at the radius", 40, "Default", 50, 40000, "N"},
      {"short reach limits rule 0", 300, "100 km", 0, 99999, "Y"},
      {"short reach at its limit", 300, "100 km", 0, 100000, "N"},
      {"short reach limits rule 5", 300, "100 km", 5, 66666, "Y"},
      {"short reach rule 5 past two thirds", 300, "100 km", 5, 66667, "N"},
      {"long reach does not widen the radius", 200, "1000 km", 0, 200000, "N"},
  };
  for (const Case& c : cases) {
    TestWorld world;
    world.form->ActionRadiusKm = c.radius_km;
    PlaceSquadron(*world.form, 1, c.type_range);
    EXPECT_EQ(Distance(*world.form, PositionAt(c.metres), 1, c.rule), c.expected) << c.name;
    // Outside the front-centre case below, Distance leaves the radius as it was.
    EXPECT_EQ(world.form->ActionRadiusKm, c.radius_km) << c.name;
  }
}

TEST(Distance, EmptyPositionOrSquadronWithoutTakeOffLegIsOutOfRange) {
  TestWorld world;
  PlaceSquadron(*world.form, 0, "Default");
  PlaceSquadron(*world.form, 1, "Default");
  world.form->SquadronTable[1].SquadronTakeOffLeg = "";
  world.form->FrontCenterPosition = "999.00 -1.00";
  // An empty position, or a squadron with an empty take-off leg, is out even where the position
  // matches the front centre.
  EXPECT_EQ(Distance(*world.form, "", 0, 0), "N");
  EXPECT_EQ(Distance(*world.form, "999.00 -1.00", 1, 0), "N");
  EXPECT_EQ(Distance(*world.form, "999.00 -1.00", 0, 0), "Y");
}

TEST(Distance, FrontCentreBeyondTheRadiusWidensItForThePlayersSquadron) {
  TestWorld world;
  world.form->ActionRadiusKm = 250;
  PlaceSquadron(*world.form, 0, "Default");
  world.form->FrontCenterPosition = PositionAt(320000);

  // Squadron 0 under rule 0 at the front centre, 320 km away and beyond the 250 km radius, is in
  // range, and the radius is raised and logged.
  EXPECT_EQ(Distance(*world.form, PositionAt(320000), 0, 0), "Y");
  EXPECT_EQ(world.form->ActionRadiusKm, 400);  // 320 km and a quarter, down to tens
  EXPECT_NE(world.form->ErrorText.find("] Minimum Action Radius reset to 400 Kilometers.\r\n"),
            std::string::npos);
}

TEST(Distance, FrontCentreCorrectionOnlyForThePlayerUnderRuleZeroBeyondTheRadius) {
  struct Case {
    const char* name;
    int squadron;
    int rule;
    std::string type_range;
    int metres;
    bool at_front_centre;
  };
  // Each case lacks one condition for the correction: another squadron, another rule, a position
  // one metre off the front centre, or a position inside the radius but beyond the type's reach.
  const Case cases[] = {
      {"another squadron", 1, 0, "Default", 320000, true},
      {"another rule", 0, 5, "Default", 320000, true},
      {"another position", 0, 0, "Default", 320000, false},
      {"beyond the reach but within the radius", 0, 0, "100 km", 150000, true},
  };
  for (const Case& c : cases) {
    TestWorld world;
    world.form->ActionRadiusKm = 250;
    PlaceSquadron(*world.form, 0, c.type_range);
    PlaceSquadron(*world.form, 1, c.type_range);
    // The front centre moves one metre further only in the case whose position must miss it.
    world.form->FrontCenterPosition = PositionAt(c.at_front_centre ? c.metres : c.metres + 1);
    EXPECT_EQ(Distance(*world.form, PositionAt(c.metres), c.squadron, c.rule), "N") << c.name;
    EXPECT_EQ(world.form->ActionRadiusKm, 250) << c.name;
    EXPECT_EQ(world.form->ErrorText, "") << c.name;
  }
}

TEST(GetCoordinates, SetsTheWholeMetresOfTheTargetLocation) {
  TestWorld world;
  world.form->LocationTable[3].LocationPosition = "1234.56 -789.99";
  world.form->SquadronTable[2].SquadronTargetLocation = 3;
  GetCoordinates(*world.form, 2);
  // The target location's position is cut to whole metres and joined with a blank, with no
  // decimals.
  EXPECT_EQ(world.form->TargetPosition, "1234 -789");
}

TEST(GetCoordinates, TargetWithoutPositionLogsAndRaises) {
  // Target 3 has no position set and -1 names no location; both must log one timestamped warning,
  // throw, and leave TargetPosition untouched.
  for (const int target : {3, -1}) {
    TestWorld world;
    world.form->SquadronTable[2].SquadronTargetLocation = target;
    world.form->TargetPosition = "5.00 5.00";
    try {
      GetCoordinates(*world.form, 2);
      FAIL() << "no exception for target " << target;
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(), "Warning: bad coordinates.");
    }
    EXPECT_EQ(world.form->ErrorText, "[2026/12/08 19:37:05.042] Warning: bad coordinates.\r\n");
    EXPECT_EQ(world.form->TargetPosition, "5.00 5.00");
  }
}

TEST(MoveCoordinates, ShiftsTheWholeMetres) {
  TestWorld world;
  // Fractions are dropped before the shift, and the result is written with ".00": 1000.75 plus 500
  // gives 1500.00, and a third field is dropped.
  EXPECT_EQ(MoveCoordinates(*world.form, "1000.75 -2000.25", 500, -500), "1500.00 -2500.00");
  EXPECT_EQ(MoveCoordinates(*world.form, "-10.50 20.00 300", 0, 0), "-10.00 20.00");
  EXPECT_THROW(MoveCoordinates(*world.form, "1000 2000.00", 1, 1), ConversionError);
}

TEST(MoveCoordinates, EmptyPositionLogsAndRaises) {
  TestWorld world;
  try {
    MoveCoordinates(*world.form, "", 1, 1);
    FAIL() << "no exception";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "Warning: bad coordinates.");
  }
  EXPECT_EQ(world.form->ErrorText, "[2026/12/08 19:37:05.042] Warning: bad coordinates.\r\n");
}

TEST(MapCoordinate, NamesTheTenKilometreSquareByTheMapsLettering) {
  struct Case {
    std::string map;
    std::string position;
    std::string reference;
  };
  // The square's letters come from x and its number from y, in 10 km steps: on Moscow, x 35000
  // lies in the fourth column, D, and y 125000 in the 13th row. A text without a blank, "1.0",
  // gives an empty reference rather than throwing. On CoralSea, negative x stays in "DA" down to
  // -205000 and steps back to "CZ" at -215000.
  const Case cases[] = {
      {"Moscow", "35000.00 125000.00", "(D-13)"},
      {"Moscow", "5000.00 5000.00", "(A-1)"},
      {"Moscow", "305000.00 5000.00", "(E-1)"},
      {"Moscow", "1.0", ""},
      {"Crimea", "35000.00 125000.00", "(AD-13)"},
      {"Crimea", "305000.00 5000.00", "(BE-1)"},
      {"Iwo", "5000.00 5000.00", "(CI-61)"},
      {"Iwo", "9999.99 5000.00", "(CI-61)"},
      {"Hawaii", "5000.00 5000.00", "(CI-61)"},
      {"Marianas", "5000.00 5000.00", "(BE-31)"},
      {"Midway", "5000.00 5000.00", "(AS-19)"},
      {"Okinawa", "255000.00 15000.00", "(BA-4)"},
      {"Guadal", "5000.00 5000.00", "(BH-34)"},
      {"Palau", "5000.00 5000.00", "(AU-21)"},
      {"Tarawa", "5000.00 5000.00", "(BY-50)"},
      {"Wake", "5000.00 5000.00", "(BO-41)"},
      {"Chichi", "5000.00 5000.00", "(J-10)"},
      {"Murmansk", "905000.00 5000.00", "(DM-1)"},
      // At most three bands are counted; the letter past "Z" comes out in upper case.
      {"Murmansk", "1105000.00 5000.00", "(DA-1)"},
      {"Singapore1", "35000.00 5000.00", "(AD-1)"},
      {"CoralSea", "35000.00 5000.00", "(DD-99)"},
      {"CoralSea", "-5000.00 5000.00", "(DA-99)"},
      {"CoralSea", "-150000.00 5000.00", "(DA-99)"},
      {"CoralSea", "-205000.00 5000.00", "(DA-99)"},
      {"CoralSea", "-215000.00 5000.00", "(CZ-99)"},
      {"CoralSea", "-465000.00 5000.00", "(CA-99)"},
      {"CoralSea", "-475000.00 5000.00", "(BZ-99)"},
      {"CoralSea", "-725000.00 5000.00", "(BA-99)"},
      {"CoralSea", "-735000.00 5000.00", "(AZ-99)"},
      {"CoralSea", "-985000.00 5000.00", "(AA-99)"},
  };
  for (const Case& c : cases) {
    TestWorld world;
    world.form->MapTitle = c.map;
    EXPECT_EQ(MapCoordinate(*world.form, c.position), c.reference) << c.map << " " << c.position;
  }
}

TEST(MapCoordinate, NumberWithoutDecimalPointFails) {
  TestWorld world;
  world.form->MapTitle = "Moscow";
  // Numbers without a decimal point throw here, unlike a text without a blank.
  EXPECT_THROW(MapCoordinate(*world.form, "35000 125000"), ConversionError);
}

TEST(GetAngle, HeadingFromTheArcTangentPlus90And360) {
  struct Case {
    const char* a;
    const char* b;
    const char* angle;
  };
  // The heading is the arc tangent plus 90 plus 360, in whole degrees. Points apart only along x
  // give 450 one way and 630 the other, and equal points give 630. Fractions are cut first, so
  // "1000.99 1000.99" to "0.50 0.50" gives the same 495 as 1000 to 0.
  const Case cases[] = {
      {"2000.00 500.00", "1000.00 500.00", "450"}, {"1000.00 500.00", "2000.00 500.00", "630"},
      {"1000.00 500.00", "1000.00 500.00", "630"}, {"1000.00 1000.00", "0.00 0.00", "495"},
      {"0.00 0.00", "1000.00 1000.00", "495"},     {"0.00 1000.00", "1000.00 0.00", "405"},
      {"3000.00 0.00", "0.00 4000.00", "414"},     {"1000.99 1000.99", "0.50 0.50", "495"},
      {"1.00 1000.00", "0.00 0.00", "450"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetAngle(c.a, c.b), c.angle) << c.a << " / " << c.b;
    // The same heading as a number, from the points read already.
    EXPECT_EQ(AngleDegrees(ReadWholeMetres(c.a), ReadWholeMetres(c.b)), std::stoll(c.angle))
        << c.a << " / " << c.b;
  }
}

TEST(OffMapCheck, OffMapByExactNameWithTheNormandyBritishBases) {
  struct Case {
    const char* name;
    std::string map;
    bool normandy_bases;
    std::string location;
    std::string expected;
  };
  // Names match exactly, with case and trailing blanks counting. Only entries up to LastLocation
  // are searched, so "Scratch" at index 5 is unknown and reads "N". Of the two "Caen" entries the
  // later one decides. The base option clears English_Airfield1 only on Normandy, and Dover stays
  // off the map there.
  const Case cases[] = {
      {"off-map location", "Kuban", false, "Dover", "Y"},
      {"on-map location", "Kuban", false, "Bayeux", "N"},
      {"unknown name", "Kuban", false, "Calais", "N"},
      {"name differs in case", "Kuban", false, "dover", "N"},
      {"name with a trailing blank", "Kuban", false, "Dover ", "N"},
      {"location past the last one", "Kuban", false, "Scratch", "N"},
      {"later entry of the same name", "Kuban", false, "Caen", "Y"},
      {"British base without the option", "Normandy", false, "English_Airfield1", "Y"},
      {"British base with the option", "Normandy", true, "English_Airfield1", "N"},
      {"option on another map", "Kuban", true, "English_Airfield1", "Y"},
      {"other off-map place in Normandy", "Normandy", true, "Dover", "Y"},
  };
  for (const Case& c : cases) {
    TestWorld world;
    TMainForm& form = *world.form;
    const std::pair<const char*, const char*> locations[] = {
        {"Bayeux", "N"}, {"English_Airfield1", "Y"}, {"Dover", "Y"}, {"Caen", "N"}, {"Caen", "Y"},
        {"Scratch", "Y"}};
    for (int i = 0; i < 6; ++i) {
      form.LocationTable[i].LocationName = locations[i].first;
      form.LocationTable[i].LocationOffMap = locations[i].second;
    }
    // Index 5 lies past LastLocation, so its entry must never be matched.
    form.LastLocation = 4;
    form.MapName = c.map;
    form.NormandyBaseOption = c.normandy_bases;
    EXPECT_EQ(OffMapCheck(form, c.location), c.expected) << c.name;
  }
}

TEST(MapLocation, NearestLocationWithAPositionAndTheFirstOfEquals) {
  struct Case {
    const char* position;
    const char* nearest;
  };
  // Ties go to the location that comes first in the table.
  const Case cases[] = {
      {"0.00 0.00", "North"},  // North and East both 1000 m away
      {"1000.00 -50.00", "East"},
      {"1999.00 1.00", "Tie"},  // Tie and East both 999 m in whole metres
      {"4000.00 4000.00", "Far"},
      {"", ""},
      {"1000.00", ""},
  };
  TestWorld world;
  TMainForm& form = *world.form;
  const std::pair<const char*, const char*> locations[] = {
      {"Unplaced", ""},         {"North", "0.00 1000.00"},  {"Tie", "1000.00 45.00"},
      {"East", "1000.00 0.00"}, {"Far", "5000.00 5000.00"}, {"Scratch", "0.00 0.00"}};
  for (int i = 0; i < 6; ++i) {
    form.LocationTable[i].LocationName = locations[i].first;
    form.LocationTable[i].LocationPosition = locations[i].second;
  }
  // Scratch, which lies exactly at 0 0, is past LastLocation and must never be chosen; Unplaced
  // has no position and is skipped.
  form.LastLocation = 4;
  for (const Case& c : cases) EXPECT_EQ(MapLocation(form, c.position), c.nearest) << c.position;

  // Each call logs this line once, the empty and malformed positions included, so six cases give
  // six lines.
  const std::string line = "] Determining the nearest location on the map to a static object.\r\n";
  int logged = 0;
  for (size_t at = form.ErrorText.find(line); at != std::string::npos;
       at = form.ErrorText.find(line, at + 1)) {
    ++logged;
  }
  EXPECT_EQ(logged, 6);
}

TEST(MapLocation, NoLocationWithAPositionGivesAnEmptyName) {
  TestWorld world;
  world.form->LocationTable[0].LocationName = "Unplaced";
  world.form->LastLocation = 0;
  // An empty name comes back both when no location in use has a position and when LastLocation is
  // -1, which leaves no location in use.
  EXPECT_EQ(MapLocation(*world.form, "100.00 100.00"), "");
  world.form->LastLocation = -1;
  EXPECT_EQ(MapLocation(*world.form, "100.00 100.00"), "");
}

}  // namespace
