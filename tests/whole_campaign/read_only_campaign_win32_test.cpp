// A campaign whose files the player made read-only: Generate Mission saves them as on every other
// system, keeping them read-only, and the journal that gave every file of the campaign folder a
// second name while it ran (also those it leaves as they are, which stay read-only through their
// second name) goes with the run, so that no start after it finds one to remove.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "mission_generation/pass_guard.h"
#include "mission_generation/pipeline.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

bool ReadOnly(const std::string& path) {
  return (fs::status(PathFromText(path)).permissions() & fs::perms::owner_write) == fs::perms::none;
}

TEST(ReadOnlyCampaignFiles, AreSavedAndLeaveNoJournalBehindAGenerateMission) {
  TestWorld world;
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  const std::string campaign = SampleCampaignFolder(world);
  world.program_folder.Write("campaign/Okinawa45/notes.txt", "my own notes\r\n");
  // The record and the squadrons are saved anew; the picture and the notes are left alone.
  const char* const read_only[] = {"campaign.tavrek", "squadrons.tavrek", "cimage.jpg",
                                   "notes.txt"};
  constexpr fs::perms kWritable =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  for (const char* name : read_only) {
    fs::permissions(PathFromText(campaign + name), kWritable, fs::perm_options::remove);
    ASSERT_TRUE(ReadOnly(campaign + name)) << name;
  }
  const std::string record_before = ReadFileBytes(campaign + "campaign.tavrek");

  InitializeCampaign(form);
  MissionButtonClick(form);

  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
  EXPECT_NE(ReadFileBytes(campaign + "campaign.tavrek"), record_before);
  EXPECT_EQ(ReadFileBytes(campaign + "notes.txt"), "my own notes\r\n");
  for (const char* name : read_only) EXPECT_TRUE(ReadOnly(campaign + name)) << name;
  EXPECT_FALSE(DirectoryExists(campaign + "pass_snapshot/"));
  EXPECT_THAT(RunLogMessages(form), Not(Contains(HasSubstr("could not be removed"))));

  form.ErrorText.clear();
  EXPECT_FALSE(RecoverInterruptedPass(form));
  EXPECT_THAT(RunLogMessages(form), Not(Contains(HasSubstr("pass_snapshot"))));
  for (const char* name : read_only) {
    fs::permissions(PathFromText(campaign + name), fs::perms::owner_write, fs::perm_options::add);
  }
}

}  // namespace
