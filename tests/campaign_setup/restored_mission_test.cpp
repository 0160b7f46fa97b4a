// A restore brings back, with the campaign, the mission the game flies next: the one installed
// when the backup was made, with its briefing. A backup that holds none (made before the
// campaign's first mission, or by an older program, which kept no mission) takes the later
// mission away and says to generate one, so that no mission of a later date is flown on the
// restored campaign.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;

// The mission and its briefing as installed in the game; empty texts for files not there.
using Installed = std::pair<std::string, std::string>;

class RestoredMission : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOptionDefaults(Form());
    InstallSample(world);
    Form().Rand.SetSeed(19450407);
    CampaignInfo(Form());
    Form().BackupFolder = world.program_folder.Path() + "Backup/Okinawa45_UM/";
    UpDateCampaignInfo(Form());
  }
  TMainForm& Form() { return *world.form; }
  std::string MissionPath(const char* extension) const {
    return SampleGameFolder(world) + "Missions/Campaign/UM/Tavrek/tavrekmission" + extension;
  }
  Installed Mission() const {
    const auto read = [](const std::string& path) {
      return FileExists(path) ? ReadFileBytes(path) : std::string();
    };
    return {read(MissionPath(".mis")), read(MissionPath(".properties"))};
  }

  TestWorld world;
};

TEST_F(RestoredMission, EachRestoreInstallsTheMissionOfItsBackup) {
  MissionButtonClick(Form());
  const Installed first = Mission();
  const std::string first_date = Form().CampaignDateText;
  ASSERT_FALSE(first.first.empty());
  ASSERT_FALSE(first.second.empty());
  BackupCampaignOptionClick(Form());
  MissionButtonClick(Form());
  const Installed second = Mission();
  const std::string second_date = Form().CampaignDateText;
  MissionButtonClick(Form());
  ASSERT_NE(Mission(), second);
  ASSERT_NE(second, first);

  RestoreFromLastMissionClick(Form());
  EXPECT_EQ(Form().CampaignDateText, second_date);
  EXPECT_EQ(Mission(), second);
  EXPECT_THAT(Form().DescLabel.Caption, HasSubstr("The mission of that date is installed again: " +
                                                  ShownPathText(MissionPath(".mis")) + "."));

  // A window started again knows the game's career folder only from the campaign.
  Form().GameCampaignFolder.clear();
  MarkTablesNotLoaded(Form());
  InitializeCampaign(Form());
  RestoreCampaignClick(Form());
  EXPECT_EQ(Form().CampaignDateText, first_date);
  EXPECT_EQ(Mission(), first);
}

// Backups without a mission: one made before the campaign's first mission, and one an older
// program made (its copies without a mission or a record of them).
struct MissionlessBackup {
  const char* name;
  bool after_a_mission;  // the backup is made after the first mission, then made old
};

void PrintTo(const MissionlessBackup& c, std::ostream* os) {
  *os << c.name;
}

class MissionlessRestore : public RestoredMission,
                           public ::testing::WithParamInterface<MissionlessBackup> {};

TEST_P(MissionlessRestore, TakesTheLaterMissionAwayAndSaysToGenerateOne) {
  if (GetParam().after_a_mission) MissionButtonClick(Form());
  BackupCampaignOptionClick(Form());
  const std::string backup_date = Form().CampaignDateText;
  if (GetParam().after_a_mission) {
    for (const char* copy :
         {"tavrekmission_mis.bak", "tavrekmission_properties.bak", "contents.bak"}) {
      ASSERT_TRUE(DeleteFile(Form().BackupFolder + copy)) << copy;
    }
  }
  MissionButtonClick(Form());
  MissionButtonClick(Form());
  ASSERT_FALSE(Mission().first.empty());

  RestoreCampaignClick(Form());
  EXPECT_EQ(Form().CampaignDateText, backup_date);
  EXPECT_EQ(Mission(), Installed());
  EXPECT_THAT(Form().DescLabel.Caption,
              HasSubstr("The backup holds no mission, so the later mission " +
                        ShownPathText(MissionPath(".mis")) +
                        " was removed: generate a mission before flying."));
  EXPECT_THAT(Form().ErrorText, HasSubstr("generate a mission before flying."));

  // Generate Mission installs the mission of the restored campaign.
  MissionButtonClick(Form());
  EXPECT_FALSE(Mission().first.empty());
}

INSTANTIATE_TEST_SUITE_P(Backups, MissionlessRestore,
                         ::testing::Values(MissionlessBackup{"MadeBeforeTheFirstMission", false},
                                           MissionlessBackup{"MadeByAnOlderProgram", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
