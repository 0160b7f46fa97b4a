// Two installs of the program, in two program folders, set to one campaign: while one runs, the
// other is refused on that campaign as on a program folder in use, and writes nothing there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/startup.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/first_run.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::IsEmpty;

class TwoProgramsOnOneCampaign : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TestWorld* world : {&first, &second}) {
      InstallSampleCampaignAt(*world, campaign);
      std::vector<std::string> settings =
          ReadTextLines(FixturesFolder() + "settings/tavrek_defaults.ini");
      settings[0] = world->program_folder.Path();
      settings[1] = campaign;
      WriteSettingsFile(*world, settings);
    }
  }

  // A start with a window: it holds the campaign until the window goes.
  void StartWithAWindow(TestWorld& world) {
    InstallProgram(world);
    ExpectGameNotChosen(*world.dialogs);
    FormCreate(*world.form);
    ASSERT_FALSE(world.form->Closed);
  }

  FileTree CampaignFiles() const { return FilesBelow(campaign); }

  TestWorld first;
  TestWorld second;
  const std::string campaign = first.program_folder.Path() + "Okinawa45/";
  const std::string refusal = "Another copy of Tavrek is running on the campaign folder " +
                              campaign + ". This copy does not write there and stops.";
};

TEST_F(TwoProgramsOnOneCampaign, TheSecondIsRefusedWithAWindowOrWithout) {
  StartWithAWindow(first);
  const FileTree held = CampaignFiles();
  struct Start {
    const char* name;
    std::vector<std::string> arguments;  // a hidden start asks for a mission
  };
  for (const Start& start : {Start{"window", {}}, Start{"hidden", {"xyz"}}}) {
    SCOPED_TRACE(start.name);
    InstallProgram(second, start.arguments);
    const bool hidden = !start.arguments.empty();
    if (!hidden) second.dialogs->ExpectMessage(refusal, ModalResult::kOk);
    CreateWindowAsTheProgramDoes(*second.form);

    EXPECT_TRUE(second.form->Closed);
    EXPECT_TRUE(second.platform->Application().Failed());
    EXPECT_TRUE(second.dialogs->AllAnswered());
    EXPECT_THAT(RunLogMessages(*second.form), Contains(refusal));
    EXPECT_THAT(ChangedPaths(held, CampaignFiles()), IsEmpty());
  }
}

TEST_F(TwoProgramsOnOneCampaign, TheSecondRunsOnceTheFirstHasEnded) {
  StartWithAWindow(first);
  first.form.reset();
  StartWithAWindow(second);
  EXPECT_THAT(RunLogMessages(*second.form), Contains("Initialize Campaign."));
}

// A campaign chosen after the start is claimed when a mission is generated there.
TEST_F(TwoProgramsOnOneCampaign, AMissionOnACampaignChosenLaterIsRefused) {
  std::vector<std::string> settings = ReadTextLines(ProgramFile(second, "tavrek.ini"));
  settings[1].clear();
  WriteSettingsFile(second, settings);
  StartWithAWindow(first);
  StartWithAWindow(second);
  const FileTree held = CampaignFiles();
  second.form->CampaignFolder = campaign;
  try {
    MissionButtonClick(*second.form);
    ADD_FAILURE() << "a mission was generated on the campaign of another copy";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.what(), refusal);
  }
  EXPECT_THAT(ChangedPaths(held, CampaignFiles()), IsEmpty());
}

}  // namespace
