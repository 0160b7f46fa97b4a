// A program folder moved with its campaigns: the campaign files that name folders of the program
// folder as it was are made to name them where they lie now, and nothing else is read, written
// or logged as such a campaign.

#include "campaign_data/moved_program_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "platform/change_watch.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string CampaignText(const std::string& data, const std::string& backup) {
  return "Tavrek campaign file\r\n[Campaign]\r\nGrandCampaign\r\n\r\n[Data]\r\n" + data +
         "\r\n\r\n[BackUp]\r\n" + backup + "\r\n\r\n[Mission]\r\nPreference=0\r\n";
}

// The program folder now holds the campaign chosen, which names its data and backup folders
// whole in the folder it was moved from; a campaign of its own that names a data folder elsewhere
// and its backup folder relative to the program folder, as this program writes it; and the
// backup folder, with the chosen campaign's backup of its campaign file in it. The chosen
// campaign alone is rewritten, and logged: its data folder whole where it lies now, its backup
// folder relative to the program folder. The other campaign and the backups are not written, and
// no other folder of the program folder is named in the run log.
TEST(MovedProgramFolder, OnlyTheCampaignsThatNameTheOldFoldersAreRewritten) {
  TestWorld world;
  TMainForm& form = *world.form;
  const TempFolder elsewhere;
  const std::string now = world.program_folder.Path();
  const std::string former = elsewhere.Path() + "Tavrek/";
  form.FormerProgramFolder = former;
  form.CampaignFolder = now + "Okinawa45_UM/";
  const std::string moved = CampaignText(former + "data\\", former + "Backup/Okinawa45_UM/");
  world.program_folder.Write("Okinawa45_UM/campaign.tavrek", moved);
  world.program_folder.Write("Okinawa45_UM/squadrons.tavrek", "[VMF_311]\r\n");
  world.program_folder.Write("Kyushu45_UM/campaign.tavrek",
                             CampaignText(elsewhere.Path() + "Data/", "Backup\\Kyushu45_UM\\"));
  world.program_folder.Write("Backup/Okinawa45_UM/campaign.bak", moved);
  world.program_folder.Write("Backup/Okinawa45_UM/campaign.bkl", moved);
  const FileTree before = FilesBelow(now, {"tavrekerror.txt"});

  std::vector<std::string> changed;
  {
    const ChangeWatch watch([&](const fs::path& resolved, ChangeWatch::Change) {
      const std::string path = resolved.lexically_normal().generic_string();
      if (!path.ends_with("tavrekerror.txt")) changed.push_back(path);
    });
    AdoptCampaignsOfMovedProgramFolder(form);
  }

  const std::string campaign = now + "Okinawa45_UM/campaign.tavrek";
  EXPECT_THAT(changed, ElementsAre(fs::path(campaign).lexically_normal().generic_string()));
  FileTree expected = before;
  // The rewrite records its digest, as every save of the file does.
  expected["Okinawa45_UM/campaign.tavrek"] =
      SealedCampaignText(CampaignText(now + "data\\", "Backup/Okinawa45_UM/"));
  EXPECT_EQ(FilesBelow(now, {"tavrekerror.txt"}), expected);
  std::vector<std::string> adopted;
  for (const std::string& message : RunLogMessages(form)) {
    if (message.find("campaign.tavrek") != std::string::npos) adopted.push_back(message);
  }
  EXPECT_THAT(adopted, ElementsAre(HasSubstr("Okinawa45_UM/campaign.tavrek names its folders in "
                                             "the program folder ")));
}

}  // namespace
