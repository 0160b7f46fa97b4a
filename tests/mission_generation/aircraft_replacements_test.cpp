/*
 * Checks how squadrons regain aircraft between missions and how a weak squadron is moved onto its
 * downgrade type. The plain functions are tested first on values: ReadSupplyRate parses a side's
 * rate text, ReplacementsArrive picks the days a weekly rate delivers, and
 * StrengthAfterReplacements clamps the new count. The fixtures then fill a TestWorld form's
 * squadron, supply-rate and aircraft-class tables, call ReplaceAircraft or DowngradeAircraft on
 * the whole form, and read the resulting text fields back. SetUp runs before every test, so each
 * test changes only the fields it cares about.
 */
#include "mission_generation/aircraft_replacements.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_setup/paints.h"
#include "platform/errors.h"
#include "tests/support/test_world.h"

namespace {

// A rate reads as its leading digit plus a weekly flag when the period is Week; text with no
// leading digit, such as "Weekly" or an empty string, falls back to one plane a day with no weekly
// flag.
TEST(SupplyRate, DigitAndPeriodOrOnePlaneADay) {
  EXPECT_EQ(ReadSupplyRate("3/Squadron/Week"), (SupplyRate{3, true}));
  EXPECT_EQ(ReadSupplyRate("0/Squadron/Day"), (SupplyRate{0, false}));
  EXPECT_EQ(ReadSupplyRate("9/Squadron/Day"), (SupplyRate{9, false}));
  EXPECT_EQ(ReadSupplyRate("Weekly"), (SupplyRate{1, false}));
  EXPECT_EQ(ReadSupplyRate(""), (SupplyRate{1, false}));
}

// The second argument plays the part of the form's DayStep: with 1 a weekly rate delivers only on
// days 7, 14, 21 and 28, so days 29 to 31 get nothing; with 0, the date standing still, it
// delivers every day, as a daily rate always does.
TEST(SupplyRate, AWeeklyRateArrivesOnFourDaysAMonthUnlessTheDateStands) {
  const SupplyRate weekly{3, true};
  for (int day = 1; day <= 31; ++day) {
    const bool week_end = day == 7 || day == 14 || day == 21 || day == 28;
    EXPECT_EQ(ReplacementsArrive(weekly, 1, day), week_end) << day;
    EXPECT_TRUE(ReplacementsArrive(weekly, 0, day)) << day;
    EXPECT_TRUE(ReplacementsArrive(SupplyRate{3, false}, 1, day)) << day;
  }
}

// The arguments run planes, arriving, minimum, maximum, floor, and the result's second field is
// the maximum actually applied. Traced: 11 + 3 = 14 is cut to 12; a maximum of 4 below a minimum
// of 6 becomes 6, so 1 + 1 = 2 is raised to 6; a floor of 2 gives way to a maximum of 1; and
// 2147483646 + 9 ends at 2147483647 instead of wrapping negative.
TEST(SupplyRate, StrengthIsKeptBetweenMinimumAndMaximum) {
  struct Case {
    const char* name;
    int planes, arriving, minimum, maximum, floor;
    ReplacedStrength expected;
  };
  const Case cases[] = {
      {"planes arrive", 5, 2, 2, 12, 0, {7, 12}},
      {"no more than the maximum", 11, 3, 2, 12, 0, {12, 12}},
      {"never below the minimum", 0, 0, 4, 12, 0, {4, 12}},
      {"player's floor of two", 0, 0, 0, 12, 2, {2, 12}},
      {"the maximum wins over the floor", 0, 0, 0, 1, 2, {1, 1}},
      {"a maximum below the minimum is raised to it", 1, 1, 6, 4, 0, {6, 6}},
      {"no wrap past the largest number",
       2147483646,
       9,
       0,
       2147483647,
       0,
       {2147483647, 2147483647}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrengthAfterReplacements(c.planes, c.arriving, c.minimum, c.maximum, c.floor),
              c.expected)
        << c.name;
  }
}

// Three squadrons: the player's (0) and an Axis one at the weekly rate, an Allied one daily.
class ReplacementsTest : public ::testing::Test {
 protected:
  // Supply rates are indexed by side: side 1 gets zero a day and side 2 three a week. Squadron 0
  // starts empty with no minimum, while squadrons 1 and 2 start at 5 with a minimum of 2, and
  // squadron 2 may reach 16.
  void SetUp() override {
    form.LastSquadron = 2;
    form.SupplyRate[1] = "0/Squadron/Day";
    form.SupplyRate[2] = "3/Squadron/Week";
    Squadron(0, "VMF_3110", "1", "0", "12", "0");
    Squadron(1, "VF_830", "1", "5", "12", "2");
    Squadron(2, "IJN_2610", "2", "5", "16", "2");
  }
  // The minimum argument is stored in PlanesLost, and PlanesFlight and PlanesAvailable start
  // equal.
  void Squadron(int i, const char* name, const char* side, const char* planes, const char* max,
                const char* min) {
    SquadronEntry& s = form.SquadronTable[i];
    s.SquadronName = name;
    s.SquadronArmy = side;
    s.PlanesFlight = s.PlanesAvailable = planes;
    s.PlanesMax = max;
    s.PlanesLost = min;
  }
  std::string Planes(int i) const { return form.SquadronTable[i].PlanesFlight.str(); }

  // Must be declared before form, because members are initialised in declaration order and form
  // binds to the form object world owns.
  TestWorld world;
  TMainForm& form = *world.form;
};

// Squadron 2 is on side 2's weekly rate of 3: day 13 adds nothing, day 14 takes 5 to 8 in both
// PlanesFlight and PlanesAvailable, and with DayStep 0 even day 15 adds 3 more, giving 11 under
// the maximum of 16.
TEST_F(ReplacementsTest, WeeklyPlanesOnlyOnAWeekEndUnlessTheDateStands) {
  form.DayStep = 1;
  form.CampaignDay = 13;
  ReplaceAircraft(form);
  EXPECT_EQ(Planes(2), "5");
  form.CampaignDay = 14;
  ReplaceAircraft(form);
  EXPECT_EQ(Planes(2), "8");
  EXPECT_EQ(form.SquadronTable[2].PlanesAvailable, "8");
  form.DayStep = 0;
  form.CampaignDay = 15;
  ReplaceAircraft(form);
  EXPECT_EQ(Planes(2), "11");
}

// Side 1 receives nothing at zero a day, so squadron 1 stays at 5, while the player's squadron 0
// is lifted from 0 to the floor of 2. With Coop checked the floor no longer applies and a squadron
// reset to 0 stays at 0.
TEST_F(ReplacementsTest, AtZeroPerDayOnlyThePlayerOffLineIsKeptAtTwo) {
  form.DayStep = 1;
  form.CampaignDay = 3;
  ReplaceAircraft(form);
  EXPECT_EQ(Planes(0), "2");
  EXPECT_EQ(Planes(1), "5");
  form.SquadronTable[0].PlanesFlight = "0";
  form.Coop.Checked = true;
  ReplaceAircraft(form);
  EXPECT_EQ(Planes(0), "0");
}

// "plenty" has no leading digit, so side 1 gets one a day: squadron 0 goes from 0 to 1 and then up
// to the floor of 2. Squadron 1, moved to side 3, reads no side's rate and also gains one, from 5
// to 6.
TEST_F(ReplacementsTest, AnUnreadableRateCountsAsOnePlaneADay) {
  form.SupplyRate[1] = "plenty";
  form.SquadronTable[1].SquadronArmy = "3";  // neither side: one a day as well
  ReplaceAircraft(form);
  EXPECT_EQ(Planes(0), "2");
  EXPECT_EQ(Planes(1), "6");
}

// The error must name the squadron and quote the text that failed to convert. Squadron 0 would
// otherwise have been raised to 2, so its staying at 0 shows no earlier squadron is written when
// the bad maximum makes the call throw.
TEST_F(ReplacementsTest, AStrengthThatIsNoNumberChangesNoSquadron) {
  form.SquadronTable[2].PlanesMax = "twelve";
  form.DayStep = 0;
  try {
    ReplaceAircraft(form);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_NE(std::string(error.what()).find("IJN_2610"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("\"twelve\""), std::string::npos) << error.what();
  }
  EXPECT_EQ(Planes(0), "0");
  EXPECT_EQ(Planes(1), "5");
}

// A squadron left with 3 planes, flying 2 flights of 4, with a downgrade type.
class DowngradeTest : public ::testing::Test {
 protected:
  // Two flights of PlanesExtra 4 need 8 planes, more than the 3 left and within the maximum of 12,
  // so this squadron qualifies for its downgrade. DowngradeFlag starts as "Y" so the tests can see
  // it cleared when no downgrade happens.
  void SetUp() override {
    form.LastSquadron = 0;
    form.FlightsPerSquadron = 2;
    form.AircraftDowngrades.Checked = true;
    form.LastAircraftClass = 1;
    form.AircraftClassTable[0].ClassName = "F6F5";
    form.AircraftClassTable[1].ClassName = "FM2";
    form.AircraftClassTable[1].ClassArmy = "1";
    form.AircraftClassTable[1].ClassDescription = "FM-2 Wildcat";
    for (int type = 0; type <= 1; ++type) {
      form.AircraftClassTable[type].ClassServiceStart = "194201";
      form.AircraftClassTable[type].ClassServiceEnd = "194512";
    }
    SquadronEntry& s = form.SquadronTable[0];
    s.SquadronName = "VF_830";
    s.SquadronClass = s.SquadronBaseClass = "Class air.F6F5";
    s.PlanesFlight = "3";
    s.PlanesMax = "12";
    s.PlanesExtra = 4;
    s.TypeDowngrade = "FM2";
    s.SquadronMarkings = "1";
    s.SquadronSkin = "VF-83.bmp";
    s.DowngradeFlag = "Y";  // left from the mission just flown
  }
  TestWorld world;
  TMainForm& form = *world.form;
  SquadronEntry& squadron = form.SquadronTable[0];
};

// The scratch copy in slot 5 receives the paint a squadron of the FM2 type would get, as the
// reference for DowngradePaint. After the downgrade the squadron flies FM2 with 2 × 4 = 8 planes
// and that class's description, while SquadronBaseClass still names F6F5.
TEST_F(DowngradeTest, AWeakSquadronFliesItsFlightsOnTheDowngradeType) {
  // The standard paint of the downgrade type, as a squadron of that type gets it.
  SquadronEntry& scratch = form.SquadronTable[5];
  scratch = squadron;
  scratch.SquadronClass = "Class air.FM2";
  ApplySingleUniversalPaint(form, 5);
  const std::string standard_paint = Trim(scratch.SquadronMarkings) + Trim(scratch.SquadronSkin);

  DowngradeAircraft(form);
  EXPECT_EQ(squadron.SquadronClass, "Class air.FM2");
  EXPECT_EQ(squadron.SquadronBaseClass, "Class air.F6F5");
  EXPECT_EQ(squadron.PlanesFlight, "8");
  EXPECT_EQ(squadron.TypeDescription, "FM-2 Wildcat");
  EXPECT_EQ(squadron.DowngradeFlag, "Y");
  // The standard paint of the type shows the borrowed planes; the squadron keeps its own.
  EXPECT_EQ(squadron.DowngradePaint, standard_paint);
  EXPECT_EQ(squadron.SquadronMarkings, "1");
  EXPECT_EQ(squadron.SquadronSkin, "VF-83.bmp");
}

TEST_F(DowngradeTest, NoMoreThanTheMaximum) {
  squadron.PlanesMax = "6";
  DowngradeAircraft(form);
  EXPECT_EQ(squadron.PlanesFlight, "6");
}

TEST_F(DowngradeTest, AnOwnPaintWithoutMarkingsIsKeptWhole) {
  squadron.SquadronMarkings = "";
  squadron.SquadronSkin = "default.bmp";
  DowngradeAircraft(form);
  EXPECT_EQ(squadron.SquadronMarkings, "");
  EXPECT_EQ(squadron.SquadronSkin, "default.bmp");
}

// None of these rows downgrades: 8 planes already fill two flights of 4, a squadron at its maximum
// of 3 can gain none, the option is off, or the type is "none" or blank. Each must keep F6F5 and
// its count and clear both the flag and DowngradePaint.
TEST_F(DowngradeTest, OnlyWhereTheDowngradeIsAppliedIsTheSquadronFlagged) {
  struct Case {
    const char* name;
    const char* planes;
    const char* maximum;
    bool downgrades;
    const char* type;
  };
  const Case cases[] = {
      {"enough planes", "8", "12", true, "FM2"},
      {"at its maximum", "3", "3", true, "FM2"},
      {"downgrades off", "3", "12", false, "FM2"},
      {"no downgrade type", "3", "12", true, "none"},
      {"blank downgrade type", "3", "12", true, " "},
  };
  for (const Case& c : cases) {
    // SetUp is called again so each row starts from the fixture's state, including the preset "Y"
    // flag and the checked option, rather than from the previous row's result.
    SetUp();
    squadron.PlanesFlight = c.planes;
    squadron.PlanesMax = c.maximum;
    form.AircraftDowngrades.Checked = c.downgrades;
    squadron.TypeDowngrade = c.type;
    DowngradeAircraft(form);
    EXPECT_EQ(squadron.SquadronClass, "Class air.F6F5") << c.name;
    EXPECT_EQ(squadron.PlanesFlight, c.planes) << c.name;
    EXPECT_EQ(squadron.DowngradeFlag, "") << c.name;
    EXPECT_EQ(squadron.DowngradePaint, "") << c.name;
  }
}

}  // namespace
