// The "[MAIN]" section: the map's load path, the start hour, the weather and the clouds.

#include "mission_generation/mission_header.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "campaign_data/random_generator.h"
#include "mission_generation/mission_build.h"
#include "tests/mission_generation/builder_campaign.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the writers of the [MAIN] section. MissionMapLoadPath picks a map's load file from its
// name, month and options, and TimeLine turns hour and minute text into the TIME line.
// WriteMainSection settles the hour and writes MAP, TIME, CloudType and CloudHeight, while
// AdvanceWeather moves CurrentConditions between the weather boxes and sets the weather sentence.
// The hour tests reseed a RandomGenerator of their own and replay, in order, the draws the form's
// generator is expected to make: one Random(12) first, then only the draws the mode needs.
TEST(MissionMapLoadPath, RulesByMapMonthAndOptionsWithTheMapsOwnPathWinning) {
  struct Case {
    MapLoadChoice choice;
    std::string path;
  };
  // The second field of a choice is the map's own path. One with a folder, such as
  // "Ardennes/custom.ini", wins outright, while "None" and "Okin" leave the choice to the map and
  // month. Setting the fourth field gives Net8Islands load.ini over load_v2.ini, and setting the
  // fifth gives Normandy load.ini over load2.ini. An _Online map takes the folder of its name
  // without the suffix.
  const Case cases[] = {
      {{"Okinawa", "None", 4}, "Okinawa/load.ini"},
      {{"Marianas_Online", "None", 4}, "Marianas/Online_load.ini"},
      {{"Ardennes", "None", 6}, "Ardennes/sload.ini"},
      {{"Ardennes", "None", 12}, "Ardennes/wload.ini"},
      {{"Normandy", "None", 6}, "Normandy/load2.ini"},
      {{"Normandy", "None", 6, false, true}, "Normandy/load.ini"},
      {{"Net8Islands", "None", 6, false}, "Net8Islands/load_v2.ini"},
      {{"Net8Islands", "None", 6, true}, "Net8Islands/load.ini"},
      {{"Moscow", "None", 3}, "Moscow/sload.ini"},
      {{"Moscow", "None", 11}, "Moscow/load.ini"},
      {{"Kurland_Online", "None", 7}, "Kurland/load_online.ini"},
      {{"Kurland_Online", "None", 1}, "Kurland/wload_online.ini"},
      {{"Balaton", "None", 2}, "Balaton/load_w.ini"},
      {{"Balaton", "None", 11}, "Balaton/load.ini"},
      {{"Okinawa", "Okin", 4}, "Okinawa/load.ini"},
      {{"Ardennes", "Ardennes/custom.ini", 12}, "Ardennes/custom.ini"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MissionMapLoadPath(c.choice), c.path) << c.choice.map_name << " " << c.choice.month;
  }
}

// The months on either side of each change of a map's look: October and March still show the
// summer map, November and February the winter one (December on the maps that turn late).
TEST(MissionMapLoadPath, EachSeasonalMapTurnsInItsOwnMonths) {
  struct Case {
    const char* map;
    int month;
    const char* path;
  };
  // Ardennes and both Kurland maps are winter from November to February. Stgrad turns to load.ini
  // in November and Moscow back to sload.ini in March, so on those two maps the winter file is
  // load.ini. Balaton turns to load_w.ini in December, and FinsGulf turns back from it in March.
  const Case cases[] = {
      {"Ardennes", 10, "Ardennes/sload.ini"},
      {"Ardennes", 11, "Ardennes/wload.ini"},
      {"Ardennes", 2, "Ardennes/wload.ini"},
      {"Ardennes", 3, "Ardennes/sload.ini"},
      {"Kurland", 10, "Kurland/load.ini"},
      {"Kurland", 11, "Kurland/wload.ini"},
      {"Kurland", 2, "Kurland/wload.ini"},
      {"Kurland", 3, "Kurland/load.ini"},
      {"Kurland_Online", 10, "Kurland/load_online.ini"},
      {"Kurland_Online", 11, "Kurland/wload_online.ini"},
      {"Stgrad", 10, "Stgrad/sload.ini"},
      {"Stgrad", 11, "Stgrad/load.ini"},
      {"Moscow", 2, "Moscow/load.ini"},
      {"Moscow", 3, "Moscow/sload.ini"},
      {"Balaton", 11, "Balaton/load.ini"},
      {"Balaton", 12, "Balaton/load_w.ini"},
      {"FinsGulf", 2, "FinsGulf/load_w.ini"},
      {"FinsGulf", 3, "FinsGulf/load.ini"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MissionMapLoadPath({c.map, "None", c.month}), c.path) << c.map << " " << c.month;
  }
}

// Minutes become whole hundredths of the hour: 30 gives 50, 5 gives 8 (of 8.33) and 59 gives 98
// (of 98.33). The hundredths are not padded, so five past writes 23.8, and no minutes write a
// single 0; a leading blank in the hour is dropped.
TEST(TimeLine, MinutesBecomeHundredthsOfTheHour) {
  EXPECT_EQ(TimeLine("13", "00"), "  TIME 13.0");
  EXPECT_EQ(TimeLine(" 7", "30"), "  TIME 7.50");
  EXPECT_EQ(TimeLine("23", "05"), "  TIME 23.8");
  EXPECT_EQ(TimeLine("0", "59"), "  TIME 0.98");
}

// Starts from one flying squadron and boxes set to Normal pace, Day, a Random window and a cloud
// base of 1000, so each test sets only what it checks.
class MainSectionTest : public ::testing::Test {
 protected:
  MainSectionTest() {
    campaign.AddFlyingSquadron("VMF_1", "1", "1", WaypointCampaign::kAlphaAirfield,
                               WaypointCampaign::kBravoTown);
    Form().TimeSettingsBox.Text = "Normal";
    Form().DayNightBox.Text = "Day";
    Form().STimeBox.Text = "Random";
    Form().ETimeBox.Text = "Random";
    Form().HCloudBox.Text = "1000";
  }
  TMainForm& Form() { return campaign.form(); }

  // The hour the section draws, next to the draws a generator of the same seed makes.
  std::string HourWithSeed(std::uint32_t seed) {
    Form().Rand.SetSeed(seed);
    // Cleared so that after each call the file text holds only that call's [MAIN] section.
    Form().MissionFileText.clear();
    WriteMainSection(Form(), build);
    return Form().MissionHourText;
  }

  // Supplies the form the section is written from, and its world's clock.
  BuilderCampaign campaign;
  // Collects what the writers produce beside the file text, such as the weather sentence.
  MissionBuild build;
};

TEST_F(MainSectionTest, DefaultHourIsOneDrawOfFiveToSixteen) {
  RandomGenerator expected;
  expected.SetSeed(77);
  // With the defaults the hour is 5 plus Random(12), so 5 to 16. With no minutes, TIME carries it
  // with ".0", and CloudType stays 0.
  EXPECT_EQ(HourWithSeed(77), std::to_string(expected.Random(12) + 5));
  EXPECT_THAT(Form().MissionFileText,
              HasSubstr("[MAIN]\r\n  MAP Lakeland/load.ini\r\n  TIME " + Form().MissionHourText +
                        ".0\r\n  CloudType 0\r\n  CloudHeight 1000\r\n"));
}

TEST_F(MainSectionTest, SlowPaceAndNightTakeTheHourByMissionsFlownToday) {
  Form().TimeSettingsBox.Text = "Very Slow";
  Form().MissionTime = "2";
  RandomGenerator expected;
  expected.SetSeed(5);
  // Very Slow pace with two missions flown takes the second draw, 13 plus Random(3), so 13 to 15,
  // after the first Random(12) is spent.
  expected.Random(12);
  EXPECT_EQ(HourWithSeed(5), std::to_string(expected.Random(3) + 13));

  Form().DayNightBox.Text = "Night";
  // Night adds a third draw, 18 plus Random(2), so 18 or 19, with both earlier draws still made
  // first.
  expected.SetSeed(5);
  expected.Random(12);
  expected.Random(3);
  EXPECT_EQ(HourWithSeed(5), std::to_string(expected.Random(2) + 18));
}

TEST_F(MainSectionTest, WindowAcrossMidnightWrapsItsLateHours) {
  Form().STimeBox.Text = "22:00";
  Form().ETimeBox.Text = "02:00";
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    RandomGenerator expected;
    expected.SetSeed(seed);
    expected.Random(12);
    // The window from 22:00 to 02:00 spans five hours, so 22 plus Random(5) gives 22 to 26, and
    // hours past 23 wrap. A draw of 3 gives 25, which is written as 1.
    int hour = 22 + expected.Random(5);
    if (hour > 23) hour -= 24;
    EXPECT_EQ(HourWithSeed(seed), std::to_string(hour)) << seed;
  }
}

// A window that opens and closes at the same hour leaves only that hour, whatever the draw;
// "24:00" is midnight.
TEST_F(MainSectionTest, AWindowThatOpensAndClosesAtOneHourGivesThatHour) {
  const std::tuple<const char*, const char*> windows[] = {
      {"08:00", "8"}, {"01:00", "1"}, {"23:00", "23"}, {"24:00", "0"}};
  for (const auto& [box, hour] : windows) {
    Form().STimeBox.Text = box;
    Form().ETimeBox.Text = box;
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
      // Nineteen seeds show that the draw has no effect when the window is a single hour.
      EXPECT_EQ(HourWithSeed(seed), hour) << box << " seed " << seed;
    }
    EXPECT_THAT(Form().MissionFileText, HasSubstr("  TIME " + std::string(hour) + ".0\r\n"));
  }
}

TEST_F(MainSectionTest, RealTimeTakesTheClockAndBeatsTheTimetable) {
  // With the clock at 19:30 and Real in both boxes, the hour is 19 and the minutes give 19.50,
  // while the timetable hour 6 is passed over.
  campaign.world.clock->now.hour = 19;
  campaign.world.clock->now.minute = 30;
  Form().STimeBox.Text = "Real";
  Form().ETimeBox.Text = "Real";
  Form().MissionTimeOverride = "6";
  EXPECT_EQ(HourWithSeed(3), "19");
  EXPECT_THAT(Form().MissionFileText, HasSubstr("  TIME 19.50\r\n"));
}

TEST_F(MainSectionTest, RealInOneBoxUsesTheCurrentHourAsThatEndOfTheWindow) {
  campaign.world.clock->now.hour = 20;
  campaign.world.clock->now.minute = 0;
  Form().STimeBox.Text = "08:00";
  Form().ETimeBox.Text = "Real";
  for (std::uint32_t seed = 1; seed < 20; ++seed) {
    RandomGenerator expected;
    expected.SetSeed(seed);
    expected.Random(12);
    // From 08:00 to the clock's 20 there are thirteen hours, so 8 plus Random(13) gives 8 to 20
    // inclusive.
    EXPECT_EQ(HourWithSeed(seed), std::to_string(8 + expected.Random(13))) << seed;
  }
}

TEST_F(MainSectionTest, TimetableHourReplacesTheDrawUnlessItIsNoNumber) {
  // A numeric timetable hour is written as it stands. A word falls back to the drawn 5 plus
  // Random(12) and leaves an error naming it.
  Form().MissionTimeOverride = "9";
  EXPECT_EQ(HourWithSeed(11), "9");
  Form().MissionTimeOverride = "dawn";
  RandomGenerator expected;
  expected.SetSeed(11);
  EXPECT_EQ(HourWithSeed(11), std::to_string(expected.Random(12) + 5));
  EXPECT_THAT(Form().ErrorText, HasSubstr("\"dawn\" is no hour"));
}

TEST_F(MainSectionTest, WeatherIsClampedByTheBestAndThenTheWorstBox) {
  Form().BWeatherBox.Text = "Poor";
  Form().WWeatherBox.Text = "Good";
  // Conditions 3, between a best box of Poor and a worst of Good, end at 1. The worst box is
  // applied last, so its bound holds where the two disagree. The sentence is weather message 1,
  // the one for the final conditions.
  Form().CurrentConditions = 3;
  AdvanceWeather(Form(), build);
  EXPECT_EQ(Form().CurrentConditions, 1);
  EXPECT_EQ(build.weather_sentence, Form().Messages.Text(MessageSection::kWeather, 1));
}

TEST_F(MainSectionTest, WinterShowersAndTheCloudBaseInFeetForAmericanPlayers) {
  Form().BWeatherBox.Text = "Rain/Snow";
  Form().WWeatherBox.Text = "Rain/Snow";
  // Rain/Snow in both boxes on a winter map gives conditions 5 and weather message 7, not the
  // message numbered like the conditions.
  Form().MapSeason = "Winter";
  AdvanceWeather(Form(), build);
  ASSERT_EQ(Form().CurrentConditions, 5);
  EXPECT_EQ(build.weather_sentence, Form().Messages.Text(MessageSection::kWeather, 7));

  WriteMainSection(Form(), build);
  // The sentence tells the cloud base of 1000 as 3281 Feet, with no meters.
  EXPECT_THAT(Form().MissionFileText, HasSubstr("  CloudType 5\r\n  CloudHeight 1000\r\n"));
  EXPECT_THAT(build.weather_sentence, HasSubstr("3281 Feet"));
  EXPECT_THAT(build.weather_sentence, Not(HasSubstr("Meters")));
}

// Blind weather tells a cloud base: its words have the cloud above a fog, not down on the
// ground the base is told above.
TEST_F(MainSectionTest, BlindWeatherAgreesWithTheCloudBaseItTells) {
  Form().BWeatherBox.Text = "Blind";
  Form().WWeatherBox.Text = "Blind";
  // A base of 1500 is told as 4922 Feet, and the Blind sentence puts the fog below that cloud.
  Form().HCloudBox.Text = "1500";
  AdvanceWeather(Form(), build);
  ASSERT_EQ(Form().CurrentConditions, 4);
  WriteMainSection(Form(), build);
  EXPECT_THAT(Form().MissionFileText, HasSubstr("  CloudType 4\r\n  CloudHeight 1500\r\n"));
  EXPECT_EQ(build.weather_sentence, "Blind: fog under a thick overcast, cloud base at 4922 Feet");
}

}  // namespace
