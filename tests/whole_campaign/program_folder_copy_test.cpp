// A program folder copied or moved whole, as a player tidying his disk does, with the sample
// campaign, the game folder and the backups inside it: the program started from the copy, or
// from the folder it was moved to, generates the next mission of the campaign there, keeps its
// backups there, and writes nothing outside that folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/program.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_file.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::StartsWith;

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kCampaignBelow = "campaign/Okinawa45/";
constexpr const char* kBackupsBelow = "Backup/Okinawa45_UM/";
constexpr const char* kMissionBelow = "game/Missions/Campaign/UM/Tavrek/tavrekmission.mis";

// A hidden start of the program in `program_folder` with this argument.
int StartFrom(const std::string& program_folder, const std::string& argument) {
  PlatformServices platform(std::make_unique<ScriptedDialogs>(), std::make_unique<FakeClock>(),
                            std::make_unique<RecordingShell>(), std::make_unique<NoRegistry>());
  platform.FixedRandomSeed = 1945;
  return RunProgram(platform, {program_folder + "tavrek", argument});
}

// One that generates the next mission, as `./tavrek generate` there does.
int GenerateFrom(const std::string& program_folder) {
  return StartFrom(program_folder, "generate");
}

// One that does no work of its own (the game's co-op generator started for a campaign of another
// program): it reads and saves the settings, and writes no campaign file.
int StartOnlyFrom(const std::string& program_folder) {
  return StartFrom(program_folder, "C:/IL2/missions/net/ngen/Other/conf.dat");
}

std::string CampaignDate(const std::string& program_folder) {
  return SectionValue(ReadFileBytes(program_folder + kCampaignBelow + "campaign.tavrek"), "[Date]")
      .value_or("");
}

std::string Slashed(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

struct FolderCopy {
  const char* name;
  bool moved;  // the folder moved, not copied: the original is gone
  // Started once before, without saving the campaign: the settings name this folder alone by the
  // time it generates.
  bool started_before;
};

void PrintTo(const FolderCopy& c, std::ostream* os) {
  *os << c.name;
}

class CopiedProgramFolder : public ::testing::TestWithParam<FolderCopy> {};

TEST_P(CopiedProgramFolder, RunsTheCampaignInsideItselfAndWritesNothingElsewhere) {
#ifdef _WIN32
  // There the running program is found by the system, not by the name it is started with, so a
  // start within this test cannot stand in for a copy of the program in another folder.
  GTEST_SKIP() << "a copied program folder needs a program file of its own here";
#endif
  const bool moved = GetParam().moved;
  TestWorld world;
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  const std::string original = world.program_folder.Path();
  world.program_folder.Write("tavrek", "the program");
  // The campaign backs up into the program folder, named whole as older versions name it, and
  // reads the program's data folder, named whole as a new campaign names it.
  const std::string record = original + kCampaignBelow + "campaign.tavrek";
  const auto name_folders_whole = [&] {
    std::string text =
        ReplacedSectionValues(ReadFileBytes(record), "[BackUp]",
                              [&](const std::string&) { return original + kBackupsBelow; });
    text = ReplacedSectionValues(text, "[Data]",
                                 [&](const std::string&) { return original + "data\\"; });
    // Nor did older versions record what they wrote.
    if (const size_t digests = text.find("[Digests]\r\n"); digests != std::string::npos) {
      text.erase(digests, text.find("\r\n\r\n", digests) + 4 - digests);
    }
    WriteTextFile(record, text);
  };
  name_folders_whole();
  WriteIni(form);
  world.form.reset();  // each start makes a window of its own; this one would hold the folder
  ASSERT_EQ(GenerateFrom(original), 0) << world.program_folder.Read("tavrekerror.txt");
  ASSERT_TRUE(FileExists(original + kBackupsBelow + "contents.bkl"));
  const std::string date_before = CampaignDate(original);
  const std::string mission_before = ReadFileBytes(original + kMissionBelow);
  name_folders_whole();  // as the older version saves it
  // Another campaign of the program folder, not the one chosen.
  const std::string other_campaign = "[Map]\r\nKyushu\r\n\r\n[Data]\r\n" + original +
                                     "data\\\r\n\r\n[BackUp]\r\n" + original +
                                     "Backup\\Kyushu45_UM\\\r\n";
  world.program_folder.Write("Kyushu45_UM/campaign.tavrek", other_campaign);

  const TempFolder elsewhere;
  const std::string now = elsewhere.Path() + (moved ? "Tavrek moved/" : "Tavrek copy/");
  if (moved) {
    fs::rename(fs::path(original).parent_path(), fs::path(now).parent_path());
  } else {
    CopyFolderContents(original, now);
  }
  const FileTree original_files = moved ? FileTree{} : FilesBelow(original);

  if (GetParam().started_before) {
    ASSERT_EQ(StartOnlyFrom(now), 0) << ReadFileBytes(now + "tavrekerror.txt");
    ASSERT_EQ(Slashed(SplitTextLines(ReadFileBytes(now + "tavrek.ini")).at(0)), Slashed(now));
  }
  ASSERT_EQ(GenerateFrom(now), 0) << ReadFileBytes(now + "tavrekerror.txt");

  const std::string log = ReadFileBytes(now + "tavrekerror.txt");
  EXPECT_THAT(log, Not(HasSubstr("No campaign")));
  EXPECT_NE(CampaignDate(now), date_before) << log;
  EXPECT_NE(ReadFileBytes(now + kMissionBelow), mission_before);
  // The backup of the mission before this one, in the copy's own backup folder.
  EXPECT_TRUE(FileExists(now + kBackupsBelow + "contents.previous.bkl"));
  const std::string saved_record = ReadFileBytes(now + kCampaignBelow + "campaign.tavrek");
  // Kept with the separators it was written with.
  EXPECT_EQ(Slashed(SectionValue(saved_record, "[BackUp]").value_or("")), "Backup/Okinawa45_UM/");
  EXPECT_EQ(Slashed(SectionValue(saved_record, "[Data]").value_or("")), Slashed(now + "data/"));
  const std::string other = ReadFileBytes(now + "Kyushu45_UM/campaign.tavrek");
  EXPECT_EQ(Slashed(SectionValue(other, "[Data]").value_or("")), Slashed(now + "data/"));
  EXPECT_EQ(SectionValue(other, "[BackUp]"), "Backup\\Kyushu45_UM\\");
  const std::vector<std::string> settings = SplitTextLines(ReadFileBytes(now + "tavrek.ini"));
  ASSERT_GE(settings.size(), 59u);
  EXPECT_EQ(Slashed(settings[0]), Slashed(now));
  EXPECT_EQ(Slashed(settings[1]), Slashed(now + kCampaignBelow));
  EXPECT_EQ(Slashed(settings[2]), Slashed(now + "game/"));
  EXPECT_THAT(Slashed(settings[58]), StartsWith("DataFiles=" + Slashed(now)));
  EXPECT_EQ(ReadFileBytes(now + "game/tavrek.ini"), ReadFileBytes(now + "tavrek.ini"));
  if (moved) {
    EXPECT_FALSE(fs::exists(original));
  } else {
    EXPECT_EQ(ChangedPaths(original_files, FilesBelow(original)), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, CopiedProgramFolder,
                         ::testing::Values(FolderCopy{"Copied", false, false},
                                           FolderCopy{"Moved", true, false},
                                           FolderCopy{"CopiedAndStartedBefore", false, true},
                                           FolderCopy{"MovedAndStartedBefore", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
