// A new campaign made in the window by the built program over the backups of the campaign chosen
// before (the sample's Okinawa45 Marines, backed up in both sets in the backup folder the new one
// takes), killed (SIGKILL) after each of its file changes: the next start finds the settings, both
// campaigns, the game's folders and both campaigns' backups as they were before or as the creation
// left them, never a backup lost or half moved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign_data/campaign_file.h"
#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/file_tree.h"
#include "tests/support/sample_campaign.h"
#include "tests/whole_campaign/career_run.h"
#include "tests/whole_campaign/killed_run.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

// The pass guard's scratch folders below the program folder, and what they hold.
std::vector<std::string> JournalsBelow(const std::string& root) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string path =
        fs::relative(entry.path(), root).generic_string() + (entry.is_directory() ? "/" : "");
    if (InPassSnapshot(path)) found.push_back(path);
  }
  return found;
}

TEST(KilledNewCampaignOverBackups, TheNextStartFindsEveryBackupAsBeforeOrAsMoved) {
  CareerRun run;
  const TempFolder& folder = run.world.program_folder;
  const std::string root = folder.Path();
  fs::copy_file(TAVREK_PROGRAM, root + "tavrek", fs::copy_options::overwrite_existing);
  const std::string record = SampleCampaignFolder(run.world) + "campaign.tavrek";
  WriteTextFile(record,
                ReplacedSectionValues(ReadFileBytes(record), "[BackUp]", [](const std::string&) {
                  return std::string("Backup\\Okinawa45_UM\\");
                }));
  ASSERT_EQ(RunKilledAfter(folder, {}, "click MissionButton\nclick BackupCampaignOption\nquit\n", 0)
                .exit_status,
            0);
  ASSERT_TRUE(fs::exists(root + "Backup/Okinawa45_UM/campaign.bak"));
  ASSERT_TRUE(fs::exists(root + "Backup/Okinawa45_UM/campaign.bkl"));
  const std::string create =
      "click NewCampaign\n"
      "choose NewCampBox Okinawa45\n"
      "choose DefaultNation US Marines\n"
      "click CampStartButton\n"
      "quit\n";

  const FileTree before = FilesAndFolders(root);
  const ProgramRun whole = RunKilledAfter(folder, {}, create, 0);
  ASSERT_EQ(whole.exit_status, 0) << whole.output;
  const FileTree after = FilesAndFolders(root);
  ASSERT_EQ(after.count("Backup/Okinawa45_UM_earlier1/campaign.bkl"), 1u)
      << folder.Read("tavrekerror.txt");

  // Killed after the change: false when the run was done before it. The next start finds the
  // campaigns as they were before or as the creation left them, and no copy the unit's guard
  // took, in either campaign's folder or the program folder.
  int kills = 0;
  const auto killed_and_recovered = [&](int kill_after) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_after));
    RestoreFilesAndFolders(root, before);
    const ProgramRun killed = RunKilledAfter(folder, {}, create, kill_after);
    if (!killed.ended) {
      ADD_FAILURE() << "the run did not end: " << killed.output;
      return false;
    }
    if (killed.exit_status == 0) return false;
    EXPECT_EQ(killed.exit_status, -1) << "not killed: " << killed.output;
    ++kills;
    EXPECT_TRUE(RunKilledAfter(folder, kStartOnly, "", 0).ended);
    const FileTree recovered = FilesAndFolders(root);
    EXPECT_TRUE(recovered == before || recovered == after)
        << "a mix: " << testing::PrintToString(ChangedPaths(before, recovered))
        << " differ from before, " << testing::PrintToString(ChangedPaths(after, recovered))
        << " from after\n"
        << folder.Read("tavrekerror.txt");
    EXPECT_THAT(JournalsBelow(root), ::testing::IsEmpty()) << folder.Read("tavrekerror.txt");
    return true;
  };
  // Every other change from the first, and the last, which the steps of two may pass over.
  int kill_after = 1;
  while (killed_and_recovered(kill_after)) kill_after += 2;
  killed_and_recovered(kill_after - 1);
  EXPECT_GT(kills, 20);
}

}  // namespace

#endif
