// The three mode switches of the Mode menu, what each writes, and the mode description.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_setup/campaign_modes.h"
#include "campaign_setup/panels.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Gives the switches a game folder to act on: the executable, a career folder for the UM nation,
// and the co-op and dogfight mission folders. The first squadron is set to nation "um", army "1",
// which the refusal cases change to "de" or empty.
class CampaignModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Write("il2fb.exe", "game");
    game.Write("Missions/Campaign/UM/rank.properties", "");
    game.Write("Missions/Net/coop/readme.txt", "");
    game.Write("Missions/Net/dogfight/readme.txt", "");
    form.GameFolder = game.Path();
    form.SquadronTable[0].SquadronNation = "um";
    form.SquadronTable[0].SquadronArmy = "1";
  }

  // The switches save their state to tavrek.ini in the program folder, and this reads it back as
  // lines.
  std::vector<std::string> Settings() const {
    return ReadTextLines(world.program_folder.Path() + "tavrek.ini");
  }
  // Lists the ticked items in the fixed order AutoGeneration, Coop, Dogfight, each followed by a
  // space. For example, only Coop ticked gives "Coop ", and nothing ticked gives "".
  std::string Ticks() const {
    std::string ticks;
    for (const TMenuItem* item : {&form.AutoGeneration, &form.Coop, &form.Dogfight}) {
      if (item->Checked) ticks += item->Name() + " ";
    }
    return ticks;
  }

  TestWorld world;
  // The reference is bound from world, so world must stay declared before it; it is initialised
  // first in declaration order.
  TMainForm& form = *world.form;
  TempFolder game;
};

struct SwitchCase {
  const char* name;
  bool auto_generation, coop, dogfight;  // before
  const char* clicked;
  const char* ticks_after;
};

class ModeSwitches : public CampaignModesTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ModeSwitches, KeepTheModesExclusiveAndSaveThem) {
  const SwitchCase& c = GetParam();
  form.AutoGeneration.Checked = c.auto_generation;
  form.Coop.Checked = c.coop;
  form.Dogfight.Checked = c.dogfight;
  // The name must find a control, and the click must report success before the ticks are read.
  ASSERT_TRUE(form.Controls.Find(c.clicked)->UserClick());
  EXPECT_EQ(Ticks(), c.ticks_after);
  const std::vector<std::string> settings = Settings();
  for (const char* mode : {"AutoGeneration", "Coop", "Dogfight"}) {
    // Each mode's saved value is judged by whether its name appears in ticks_after, because no
    // mode name contains another.
    const bool ticked = std::string(c.ticks_after).find(mode) != std::string::npos;
    EXPECT_THAT(settings, Contains(std::string(mode) + (ticked ? "=True" : "=False")));
  }
}

// Clicking an unticked mode leaves it ticked alone, and clicking a ticked mode leaves none ticked.
// For example, CoopOverTheOthers starts with career and dogfight ticked, clicks Coop and ends with
// "Coop ".
INSTANTIATE_TEST_SUITE_P(
    Clicks, ModeSwitches,
    ::testing::Values(SwitchCase{"CoopOverTheOthers", true, false, true, "Coop", "Coop "},
                      SwitchCase{"DogfightOverCoop", false, true, false, "Dogfight", "Dogfight "},
                      SwitchCase{"CareerOverBoth", false, true, true, "AutoGeneration",
                                 "AutoGeneration "},
                      SwitchCase{"CoopOff", false, true, false, "Coop", ""},
                      SwitchCase{"DogfightOff", false, false, true, "Dogfight", ""},
                      SwitchCase{"CareerOff", true, false, false, "AutoGeneration", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each on-line mode creates a Tavrek folder under its own Missions/Net folder and hides AIBox.
TEST_F(CampaignModesTest, TheOnLineModesMakeTheirGameFolders) {
  CoopClickSender(form);
  EXPECT_TRUE(DirectoryExists(game.Path() + "Missions/Net/coop/Tavrek"));
  DogfightClickSender(form);
  EXPECT_TRUE(DirectoryExists(game.Path() + "Missions/Net/dogfight/Tavrek"));
  EXPECT_FALSE(form.AIBox.Visible);
}

// Each handler runs with its mode already ticked, that is, it switches the mode off; only leaving
// Coop re-enables MissionButton.
TEST_F(CampaignModesTest, LeavingCoopEnablesGenerateMissionAndLeavingDogfightDoesNot) {
  form.MissionButton.Enabled = false;
  form.Dogfight.Checked = true;
  DogfightClickSender(form);
  EXPECT_FALSE(form.MissionButton.Enabled);
  form.Coop.Checked = true;
  CoopClickSender(form);
  EXPECT_TRUE(form.MissionButton.Enabled);
}

TEST_F(CampaignModesTest, TheCareerModeRegistersTheProgramWithTheGame) {
  AutoGenerationClickSender(form);
  const std::string career = game.Path() + "Missions/Campaign/UM/Tavrek/campaign.ini";
  ASSERT_TRUE(FileExists(career));
  const std::vector<std::string> lines = ReadTextLines(career);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "ExecGenerator " + form.ProgramFolder + "tavrek.exe");
  EXPECT_EQ(lines[2], "Class il2.game.campaign.CampaignRed");
  EXPECT_EQ(lines[3], "awardsClass il2.game.campaign.AwardsRUfighter");
  EXPECT_FALSE(form.AIBox.Visible);
  EXPECT_FALSE(form.Scoring.Checked);
}

// A program file and a DGen.exe with the same text count as the generator replaced: the switch
// ticks AutoGeneration and DGENBoot but changes no file under the game folder, apart from
// tavrek.ini, which is excluded.
TEST_F(CampaignModesTest, WithTheGeneratorReplacedTheCareerModeWritesNothing) {
  world.program_folder.Write("tavrek", "the program");
  game.Write("DGen.exe", "the program");
  const FileTree before = FilesBelow(game.Path(), {"tavrek.ini"});
  AutoGenerationClickSender(form);
  EXPECT_TRUE(form.AutoGeneration.Checked);
  EXPECT_TRUE(form.DGENBoot.Checked);
  EXPECT_THAT(ChangedPaths(before, FilesBelow(game.Path(), {"tavrek.ini"})), IsEmpty());
}

// The refusals are a nation without a career folder, an empty nation, an empty game folder and a
// game folder that does not exist. Each one shows a message containing "stays off", answered OK,
// and ends with nothing ticked and no file changed.
TEST_F(CampaignModesTest, ASwitchTheGameFolderCannotTakeChangesNothing) {
  struct Refusal {
    const char* clicked;
    std::string game_folder;
    const char* nation;
  };
  const Refusal refusals[] = {{"AutoGeneration", game.Path(), "de"},
                              {"AutoGeneration", game.Path(), ""},
                              {"Coop", "", "um"},
                              {"Dogfight", game.Path() + "missing/", "um"}};
  for (const Refusal& r : refusals) {
    form.GameFolder = r.game_folder;
    form.SquadronTable[0].SquadronNation = r.nation;
    const FileTree before = FilesBelow(game.Path());
    world.dialogs->ExpectMessage("stays off", ModalResult::kOk);
    form.Controls.Find(r.clicked)->UserClick();
    EXPECT_EQ(Ticks(), "") << r.clicked << " " << r.nation;
    EXPECT_THAT(ChangedPaths(before, FilesBelow(game.Path())), IsEmpty());
  }
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

// The hidden world shows no dialogs, so the refusal is recorded only in ErrorText.
TEST_F(CampaignModesTest, AHiddenRunLogsARefusalWithoutADialog) {
  TestWorld hidden({"tavrek", "netcoop"});
  hidden.form->GameFolder.clear();
  CoopClickSender(*hidden.form);
  EXPECT_FALSE(hidden.form->Coop.Checked);
  EXPECT_THAT(hidden.form->ErrorText, HasSubstr("The co-op mode stays off."));
  EXPECT_THAT(hidden.dialogs->shown, IsEmpty());
}

struct DescriptionCase {
  const char* name;
  bool auto_generation, coop, dogfight, generator_replaced;
  const char* first_line;
  const char* hint;
  int image;
};

class ModeDescriptions : public CampaignModesTest,
                         public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(ModeDescriptions, ShowTheModeAndTheNewCampaignButtonOfTheTicks) {
  const DescriptionCase& c = GetParam();
  // A campaign record must exist; without one, the no-campaign warning replaces the mode text, as
  // the last test shows.
  world.program_folder.Write("campaign/campaign.tavrek", "");
  form.CampaignFolder = world.program_folder.Path() + "campaign/";
  form.AutoGeneration.Checked = c.auto_generation;
  form.Coop.Checked = c.coop;
  form.Dogfight.Checked = c.dogfight;
  form.DGENBoot.Checked = c.generator_replaced;
  ModeDescription(form);
  EXPECT_EQ(form.DescLabel.Caption,
            std::string(c.first_line) +
                "\r\nFor documentation, select \"On-line Help\" under \"About\".");
  EXPECT_EQ(form.NewCampaign.Hint, c.hint);
  EXPECT_EQ(form.NewCampaign.ImageIndex, c.image);
  // The menu item names the mode as the window does, whatever is ticked.
  EXPECT_EQ(form.AutoGeneration.Caption, "Off-Line &Career");
}

// Only the career with the generator replaced changes the New Campaign button, to image 11 and its
// own hint. Coop with generator_replaced set keeps image 9.
INSTANTIATE_TEST_SUITE_P(
    Ticks, ModeDescriptions,
    ::testing::Values(
        DescriptionCase{"Manual", false, false, false, false,
                        "Mode: Manual Pilot Career and/or Single Mission Generation.",
                        "Start New Campaign", 9},
        DescriptionCase{"Dogfight", false, false, true, false, "Mode: On-Line Dogfight Mode.",
                        "Start New Campaign", 9},
        DescriptionCase{"Coop", false, true, false, true, "Mode: On-Line Coop Mode.",
                        "Start New Campaign", 9},
        DescriptionCase{"Career", true, false, false, false,
                        "Mode: Off-Line Career: Tavrek generates the missions of a single "
                        "player's pilot career.",
                        "Start New Campaign", 9},
        DescriptionCase{"CareerGeneratorReplaced", true, false, false, true,
                        "Mode: Off-Line Career, with Tavrek in place of the game's career "
                        "generator (DGen): the game starts Tavrek after each flight of the pilot "
                        "career.",
                        "Create Player Defined Full Campaign", 11}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing campaign gives the warning text, and a pending ErrorWarning then replaces the whole
// caption with itself.
TEST_F(CampaignModesTest, APendingWarningOrAMissingCampaignReplacesTheModeText) {
  form.CampaignFolder = world.program_folder.Path() + "none/";
  ModeDescription(form);
  EXPECT_EQ(form.DescLabel.Caption,
            "Warning: No active campaign.\r\nPlease create or select a campaign.");
  form.ErrorWarning = "The campaign has ended.";
  ModeDescription(form);
  EXPECT_EQ(form.DescLabel.Caption, "The campaign has ended.");
}

}  // namespace

namespace {

// The Mode menu's items as the window is built: the generator switches carry their captions.
TEST(ModeMenu, TheGeneratorSwitchesCarryTheirCaptions) {
  // The captions are set when the window is built, before any mode is chosen.
  TestWorld world;
  EXPECT_EQ(world.form->DGENBoot.Caption, "Replace Career Generator (D&Gen)");
  EXPECT_EQ(world.form->NGenBoot.Caption, "Replace Coop Campaign Generator (&NGen)");
}

}  // namespace
