// A campaign kept deep in a player's folders: its paths pass the length that Windows takes in a
// plain path, and a whole pass reads and writes it all the same.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "mission_generation/pipeline.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"
#include "tests/support/windows_path_limit.h"

using ::testing::Contains;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(LongPathCampaign, AWholePassRunsInACampaignFolderPastThePlainPathLimit) {
  TestWorld world;
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  std::string campaign = world.program_folder.Path() + "Kampagnen/";
  while (campaign.size() <= 270) campaign += "Okinawa 1945 mit den Marinefliegern/";
  CopyFolderContents(SampleCampaignFolder(world), campaign);
  form.CampaignFolder = campaign;
  const std::string record_before = ReadFileBytes(campaign + "campaign.tavrek");

  const WindowsPathLimit limit;
  InitializeCampaign(form);
  MissionButtonClick(form);

  EXPECT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated"));
  EXPECT_THAT(RunLogMessages(form), Not(Contains(HasSubstr("Cannot"))));
  EXPECT_NE(ReadFileBytes(campaign + "campaign.tavrek"), record_before);
  EXPECT_TRUE(
      FileExists(SampleGameFolder(world) + "Missions/Campaign/UM/Tavrek/tavrekmission.mis"));
  // Every save went through its temporary, and none is left.
  EXPECT_TRUE(ListDirectory(campaign, "*.tmp").empty());
}

}  // namespace
