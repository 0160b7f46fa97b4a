// A Generate Mission that scores a flown mission reads each file it scores into once: the saves of
// the events and of the log book neither open them to compare bytes they cannot hold nor read them
// back for the digests the campaign file records of them. Nor does the last mission backup read
// its copies back for the digests its record gives of them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/backup_generations.h"
#include "mission_generation/pipeline.h"
#include "platform/file_system.h"
#include "tests/support/disk_call_notes.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;

TEST(ScoredPassReads, TheEventsAndTheLogBookAreOpenedOnceAndRecordedAsWritten) {
  TestWorld world;
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  InitializeCampaign(form);
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
  FlyTheInstalledSampleMission(world);

  const std::vector<std::string> opened = disk_calls::OpensOf([&] { MissionButtonClick(form); });
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Flight scored")) << form.ErrorText;
  for (const WrittenFile file : {WrittenFile::kEvents, WrittenFile::kLogBook}) {
    SCOPED_TRACE(WrittenFileName(file));
    const std::string path = ResolvePath(WrittenFilePath(form, file)).string();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), path), 1)
        << ::testing::PrintToString(opened);
    EXPECT_EQ(WrittenStateOf(form, file), WrittenState::kAsWritten);
  }
}

TEST(ScoredPassReads, TheLastMissionBackupIsRecordedWithoutOpeningItsCopies) {
  TestWorld world;
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  InitializeCampaign(form);
  form.BackupFolder = world.program_folder.Path() + "Backup/Okinawa45_UM/";
  ASSERT_TRUE(ForceDirectories(form.BackupFolder));
  UpDateCampaignInfo(form);

  const std::vector<std::string> opened = disk_calls::OpensOf([&] { MissionButtonClick(form); });
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
  const GenerationState newest =
      InspectGeneration(form.BackupFolder, ".bkl", Generation::kNewest, kBackedUpFiles, true);
  EXPECT_TRUE(newest.clean) << newest.fault;
  ASSERT_TRUE(newest.any_copy);
  for (const std::string& path : opened) EXPECT_FALSE(path.ends_with(".bkl")) << path;
}

}  // namespace
