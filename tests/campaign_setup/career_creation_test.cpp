// A campaign made in the game's career folder when the game's career generator starts the
// program with a nation code, and the battle end rules every new campaign reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/text.h"
#include "campaign_setup/campaign_tweaks.h"
#include "campaign_setup/career_creation.h"
#include "mission_generation/pass_guard.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

class CareerCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOptionDefaults(Form());
    InstallSample(world);
    Form().Rand.SetSeed(77);
  }
  TMainForm& Form() { return *world.form; }

  void WriteStartFile(const std::string& code, const std::string& battle_line) {
    WriteTextFile(
        Form().GameFolder + "DGEN\\conf" + code + ".ini",
        JoinLinesCrLf({"status 3 1 0", "USMC_VMF_311z", "dir=Missions\\Campaign\\UM\\Hale",
                       "game line four", "game line five", battle_line}));
  }

  TestWorld world{{"tavrek", "um", "3"}};
};

TEST_F(CareerCreationTest, BuildsTheCampaignInTheCareerFolderAndWritesItsConf) {
  WriteStartFile("UM", "Okinawa45 F4U1D");
  ChangeNation(Form());
  EXPECT_EQ(Form().ErrorWarning, "");
  EXPECT_EQ(Form().DayStep, 1);
  const std::string career = Form().GameFolder + "Missions\\Campaign\\UM\\Hale\\";
  EXPECT_EQ(Form().CampaignFolder, career);
  EXPECT_TRUE(FileExists(career + "squadrons.tavrek"));
  EXPECT_TRUE(FileExists(career + "pilot.tavrek"));
  EXPECT_EQ(
      ReadTextLines(career + "conf.dat"),
      (std::vector<std::string>{
          "status 3 1 0", "USMC_VMF_311z", "dir=Missions\\Campaign\\UM\\Hale\\", "game line four",
          "game line five", "Okinawa " + Form().SquadronTable[0].SquadronClass.substr(10)}));
  EXPECT_TRUE(Contains(Form().ErrorText, "Campaign Created."));
}

// With the game's career generator replaced, the game names the regiment the player chose on
// its career screen, which offers the regiments of the Player Defined squadron file, the codes
// of the master missions. The player's squadron is that regiment's squadron: the campaign holds
// it once, and every other squadron of the master mission stays.
struct OfferedRegiment {
  const char* code;
  const char* aircraft;
};

void PrintTo(const OfferedRegiment& regiment, std::ostream* os) {
  *os << regiment.code << " in " << regiment.aircraft;
}

class PlayersRegiment : public CareerCreationTest,
                        public ::testing::WithParamInterface<OfferedRegiment> {};

std::vector<std::string> SquadronNames(const std::string& squadrons_text) {
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(squadrons_text)) {
    if (line.size() > 2 && line.front() == '[') names.push_back(line.substr(1, line.size() - 2));
  }
  return names;
}

TEST_P(PlayersRegiment, IsOneSquadronOfTheCampaign) {
  Form().DGENBoot.SetChecked(true);
  Form().AutoGeneration.SetChecked(true);
  const std::string regiment = GetParam().code;
  WriteTextFile(
      Form().GameFolder + "DGEN\\confUM.ini",
      JoinLinesCrLf({"status 3 1 0", regiment, "dir=Missions\\Campaign\\UM\\Hale", "game line four",
                     "game line five", std::string("Okinawa45 ") + GetParam().aircraft}));
  ChangeNation(Form());
  ASSERT_EQ(Form().ErrorWarning, "");
  const std::vector<std::string> names = SquadronNames(
      ReadFileBytes(Form().GameFolder + "Missions\\Campaign\\UM\\Hale\\squadrons.tavrek"));
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), regiment + "0");
  EXPECT_EQ(std::count(names.begin(), names.end(), regiment + "0"), 1);
  // The master mission's 22 squadrons, the player's regiment in place of its own.
  EXPECT_EQ(names.size(), 22u);
  for (const char* other : {"USMC_VMF_311z0", "USMC_VMF_323z0", "USMC_VMSB_331z0", "USN_VF_83A0"}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), other), 1) << other;
  }
}

INSTANTIATE_TEST_SUITE_P(
    MarineRegiments, PlayersRegiment,
    ::testing::Values(
        // A fighter regiment flown in the ground-attack Corsair.
        OfferedRegiment{"USMC_VMF_311z", "F4U1D"}, OfferedRegiment{"USMC_VMF_311z", "F4U1C"},
        OfferedRegiment{"USMC_VMF_323z", "F4U1D"}, OfferedRegiment{"USMC_VMSB_331z", "SBD5"}),
    [](const auto& info) { return std::string(info.param.code) + "In" + info.param.aircraft; });

// A code the game's regiment list does not know, which begins the code of a squadron of the
// battle ("USMC_VMF_311" for "USMC_VMF_311z"), stands for that squadron: the player flies with
// it, the campaign holds it once, and the run log says so.
TEST_F(CareerCreationTest, ARegimentCodeTheGameDoesNotKnowIsTheBattlesSquadronItBegins) {
  Form().DGENBoot.SetChecked(true);
  Form().AutoGeneration.SetChecked(true);
  WriteTextFile(Form().GameFolder + "DGEN\\confUM.ini",
                JoinLinesCrLf({"status 3 1 0", "USMC_VMF_311", "dir=Missions\\Campaign\\UM\\Hale",
                               "game line four", "game line five", "Okinawa45 F4U1D"}));
  ChangeNation(Form());
  ASSERT_EQ(Form().ErrorWarning, "");
  const std::vector<std::string> names = SquadronNames(
      ReadFileBytes(Form().GameFolder + "Missions\\Campaign\\UM\\Hale\\squadrons.tavrek"));
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "USMC_VMF_311z0");
  EXPECT_EQ(std::count(names.begin(), names.end(), "USMC_VMF_311z0"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "USMC_VMF_3110"), 0);
  EXPECT_EQ(names.size(), 22u);
  const std::string note =
      "The game names the player's regiment USMC_VMF_311, a code the game's regiment list does "
      "not know; the player flies with the battle's squadron USMC_VMF_311z0.";
  EXPECT_TRUE(Contains(Form().ErrorText, note)) << Form().ErrorText;
}

struct CareerFailure {
  const char* name;
  const char* battle_line;  // nullptr: no start file
  const char* warning_part;
};

class CareerCreationFailure : public CareerCreationTest,
                              public ::testing::WithParamInterface<CareerFailure> {};

TEST_P(CareerCreationFailure, EndsWithoutAMissionAndNeverReportsSuccess) {
  if (GetParam().battle_line != nullptr) WriteStartFile("UM", GetParam().battle_line);
  ChangeNation(Form());
  EXPECT_EQ(Form().DayStep, 2);
  EXPECT_TRUE(Contains(Form().ErrorWarning, GetParam().warning_part)) << Form().ErrorWarning;
  EXPECT_FALSE(Contains(Form().ErrorText, "Campaign Created."));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CareerCreationFailure,
    ::testing::Values(CareerFailure{"NoStartFile", nullptr, "career start file"},
                      // The career generator's header test keeps letter case.
                      CareerFailure{"BattleOfOtherCase", "okinawa45 F4U1D", "No matching master"},
                      CareerFailure{"UnknownBattle", "Midway42 F4F4", "No matching master"}),
    [](const auto& info) { return std::string(info.param.name); });

// A career the game asks for within another unit of work (the creation of a co-op campaign takes
// the career's nation so) that cannot be made fails that unit too: the folder it had made for the
// career is put back with the rest, not kept by the unit around it.
TEST_F(CareerCreationTest, ACareerThatFailsWithinAnotherUnitFailsThatUnit) {
  WriteStartFile("UM", "Midway42 F4F4");
  const std::string career = Form().GameFolder + "Missions\\Campaign\\UM\\Hale\\";
  ASSERT_FALSE(DirectoryExists(career));
  EXPECT_THROW(
      RunAsUnit(Form(), "New Co-op Campaign", [this](PassGuard&) { ChangeNation(Form()); }),
      std::exception);
  EXPECT_FALSE(DirectoryExists(career));
  EXPECT_TRUE(Contains(Form().ErrorText, "No matching master")) << Form().ErrorText;
}

TEST(EndRules, TakeTheRulesOfTheBattleAndCampaignTypeOnly) {
  const std::vector<std::string> lines = {
      "[Okinawa45]",   "Campaign=GrandCampaign", "EndLocation=Shuri",     "Victor=Blue",
      "[Okinawa45]",   "Campaign=GrandCampaign", "Destroy=Yamato 50%",    "Victor=Red",
      "[Okinawa45]",   "Campaign=Single",        "EndDate=01/05/1945",    "Victor=Red",
      "[Okinawa45]",   "Campaign=GrandCampaign", "Sunk=Tramp abc%",       "Victor=Blue",
      "[Iwo]",         "Campaign=GrandCampaign", "EndLocation=Suribachi", "Victor=Red",
      "[ Okinawa45 ]", "Campaign=GrandCampaign", "EndDate=30/06/1945",    "Victor=Red"};
  const CampaignEndRules rules = ReadEndRules(lines, "Okinawa45", "GrandCampaign");
  EXPECT_EQ(rules.ru_trigger, "Shuri");
  EXPECT_EQ(rules.de_trigger, "None");
  EXPECT_EQ(rules.de_destroy_trigger, "Yamato");
  EXPECT_EQ(rules.de_destroy_count, 50);
  EXPECT_EQ(rules.ru_destroy_trigger, "None");
  EXPECT_EQ(rules.ru_sunk_trigger, "Tramp");
  EXPECT_EQ(rules.ru_sunk_count, 100);  // a percentage that is no number
  EXPECT_EQ(rules.end_date, "30/06/1945");
  EXPECT_EQ(rules.end_date_victor, "Red");
}

TEST(EndRules, ABattleWithoutRulesKeepsTheDefaults) {
  const CampaignEndRules rules = ReadEndRules(
      {"[Iwo]", "Campaign=GrandCampaign", "EndDate=01/03/1945", "Victor=Red", "[Okinawa45]"},
      "Okinawa45", "GrandCampaign");
  EXPECT_EQ(rules.end_date, "31/12/1945");
  EXPECT_EQ(rules.de_trigger, "None");
  EXPECT_EQ(rules.de_sunk_count, 100);
}

}  // namespace
