// The built program killed (SIGKILL) after each of many file changes of a Generate Mission that
// scores a flown mission, at every pace (the faster ones run several passes): what the next
// start finds is the campaign and the game's files as they were before that start or as a whole
// start leaves them, never a mix, and the next start generates the mission all the same. Also
// when the next start is one of another install of the program, in a program folder of its own,
// set to the same campaign in the same game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_file.h"
#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/file_tree.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"
#include "tests/whole_campaign/career_run.h"
#include "tests/whole_campaign/killed_run.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the built program of `program_folder`, hidden, killed after change `kill_after` unless 0.
ProgramRun RunBuilt(const TempFolder& program_folder, const std::vector<std::string>& arguments,
                    int kill_after) {
  return RunKilledAfter(program_folder, arguments, "", kill_after);
}

// Another install of the built program with the settings of the career's own but for its folder.
void InstallAnotherProgram(const TempFolder& folder, const std::string& career_root) {
  InstallBuiltProgram(folder);
  std::vector<std::string> settings = ReadTextLines(career_root + "tavrek.ini");
  settings.at(0) = folder.Path();
  WriteTextFile(folder.Path() + "tavrek.ini", JoinLinesCrLf(settings));
}

struct KillCase {
  const char* pace;
  bool other_program;  // the start after the kill is one of another install
};

void PrintTo(const KillCase& c, std::ostream* os) {
  *os << c.pace << (c.other_program ? ", then another program folder" : "");
}

class CrashSafety : public ::testing::TestWithParam<KillCase> {};

TEST_P(CrashSafety, AStartKilledAnywhereLeavesAllOrNothingAndTheNextStartGenerates) {
  CareerRun run(GetParam().pace);
  ASSERT_EQ(run.Create(1945), 0) << run.RunLog();
  run.Fly(ScriptedHappenings(1));
  const TempFolder& career = run.world.program_folder;
  const std::string root = career.Path();
  fs::copy_file(TAVREK_PROGRAM, root + "tavrek", fs::copy_options::overwrite_existing);
  const TempFolder other;
  if (GetParam().other_program) InstallAnotherProgram(other, root);
  const TempFolder& finder = GetParam().other_program ? other : career;
  // The copy of the settings in the game folder is that of the program that started last.
  const auto campaign_files = [&root] {
    FileTree files = CampaignFiles(root);
    if (GetParam().other_program) files.erase("game/tavrek.ini");
    return files;
  };

  const FileTree before = campaign_files();
  const ProgramRun whole = RunBuilt(career, kNextMission, 0);
  ASSERT_TRUE(whole.ended);
  ASSERT_EQ(whole.exit_status, 0) << run.RunLog();
  const FileTree after = campaign_files();
  ASSERT_FALSE(ChangedPaths(before, after).empty());

  // Kill points over the whole start, until one comes after its last change.
  int kills = 0;
  for (int kill_after = 1;; kill_after += 1 + kill_after / 6) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_after));
    RestoreFilesBelow(root, before, kLeftOut);
    const ProgramRun killed = RunBuilt(career, kNextMission, kill_after);
    ASSERT_TRUE(killed.ended);
    if (killed.exit_status == 0) break;  // the start was done before that change
    ASSERT_EQ(killed.exit_status, -1) << "not killed: " << killed.output;
    ++kills;

    const ProgramRun found = RunBuilt(finder, kStartOnly, 0);
    ASSERT_TRUE(found.ended);
    const FileTree recovered = campaign_files();
    const std::vector<std::string> from_before = ChangedPaths(before, recovered);
    const std::vector<std::string> from_after = ChangedPaths(after, recovered);
    EXPECT_TRUE(from_before.empty() || from_after.empty())
        << "a mix: " << testing::PrintToString(from_before) << " differ from before, "
        << testing::PrintToString(from_after) << " from after\n"
        << finder.Read("tavrekerror.txt");

    if (!from_before.empty()) continue;  // the start had finished its work
    const ProgramRun next = RunBuilt(career, kNextMission, 0);
    ASSERT_TRUE(next.ended);
    EXPECT_EQ(next.exit_status, 0) << run.RunLog();
    EXPECT_THAT(ChangedPaths(after, campaign_files()), IsEmpty());
  }
  EXPECT_GT(kills, 10);
}

// One pass, or two ("Moderate") or three ("Fast") in one Generate Mission; after a kill at a
// pace of one pass and at one of three, the next start is also one from another program folder.
INSTANTIATE_TEST_SUITE_P(EveryPace, CrashSafety,
                         ::testing::Values(KillCase{"Extremely Slow", false},
                                           KillCase{"Very Slow", false}, KillCase{"Slow", false},
                                           KillCase{"Normal", false}, KillCase{"Moderate", false},
                                           KillCase{"Fast", false}, KillCase{"Normal", true},
                                           KillCase{"Fast", true}),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                           std::string name = info.param.pace;
                           std::erase(name, ' ');
                           return name +
                                  (info.param.other_program ? "FromAnotherProgramFolder" : "");
                         });

// The two restores of the Files menu, killed after each file change of the window's start and
// the restore: the next start finds the campaign as it was before the restore (before the
// window started, or as its start left it) or as the restore leaves it, never a mix.
struct RestoreCase {
  const char* name;
  const char* command;  // what the player types
  int stride;           // every change, or every so many: both restores are one piece of code
};

class KilledRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(KilledRestore, LeavesTheCampaignAsBeforeOrAsAfterIt) {
  CareerRun run("Normal");
  ASSERT_EQ(run.Create(1945), 0) << run.RunLog();
  run.Fly(ScriptedHappenings(1));
  ASSERT_EQ(run.Next(1946), 0) << run.RunLog();
  const TempFolder& career = run.world.program_folder;
  const std::string root = career.Path();
  fs::copy_file(TAVREK_PROGRAM, root + "tavrek", fs::copy_options::overwrite_existing);
  const auto in_window = [&career](const std::string& typed, int kill_after) {
    return RunKilledAfter(career, {}, typed, kill_after, std::chrono::seconds(120));
  };
  const std::string restore = std::string(GetParam().command) + "\nquit\n";
  const FileTree before = CampaignFiles(root);
  ASSERT_EQ(in_window("quit\n", 0).exit_status, 0);
  const FileTree started = CampaignFiles(root);
  RestoreFilesBelow(root, before, kLeftOut);
  const ProgramRun whole = in_window(restore, 0);
  ASSERT_EQ(whole.exit_status, 0) << whole.output;
  ASSERT_THAT(whole.output, ::testing::HasSubstr("Campaign Restored"));
  const FileTree after = CampaignFiles(root);
  ASSERT_FALSE(ChangedPaths(started, after).empty());

  int kills = 0;
  for (int kill_after = 1;; kill_after += GetParam().stride) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_after));
    RestoreFilesBelow(root, before, kLeftOut);
    const ProgramRun killed = in_window(restore, kill_after);
    ASSERT_TRUE(killed.ended);
    if (killed.exit_status == 0) break;
    ASSERT_EQ(killed.exit_status, -1) << "not killed: " << killed.output;
    ++kills;
    ASSERT_TRUE(RunBuilt(career, kStartOnly, 0).ended);
    const FileTree recovered = CampaignFiles(root);
    EXPECT_TRUE(recovered == before || recovered == started || recovered == after)
        << "a mix: " << testing::PrintToString(ChangedPaths(started, recovered))
        << " differ from the window's start, "
        << testing::PrintToString(ChangedPaths(after, recovered)) << " from after\n"
        << career.Read("tavrekerror.txt");
  }
  EXPECT_GT(kills * GetParam().stride, 30);
}

INSTANTIATE_TEST_SUITE_P(FilesMenu, KilledRestore,
                         ::testing::Values(RestoreCase{"FromLastMission",
                                                       "click RestoreFromLastMission", 1},
                                           RestoreCase{"FromBackup", "click RestoreCampaign", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first start of a campaign writes its territory file and the listing of its locations
// beside it. Killed after any change of that start, the next start leaves both, and they agree.
TEST(KilledFirstStart, LeavesTheTerritoryFileWithItsListing) {
  CareerRun fresh("Normal");
  const TempFolder& folder = fresh.world.program_folder;
  const std::string root = folder.Path();
  fs::copy_file(TAVREK_PROGRAM, root + "tavrek", fs::copy_options::overwrite_existing);
  const std::string campaign = SampleCampaignFolder(fresh.world);
  ASSERT_FALSE(fs::exists(campaign + "territory.tavrek"));
  const FileTree before = FilesBelow(root, kLeftOut);
  // Name and owner of each place, as each of the two files gives them.
  const auto places = [&campaign](const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& line : ReadTextLines(campaign + file)) {
      const size_t owner_end = line.find(' ', line.find(' ') + 1);
      lines.push_back(line.substr(0, owner_end));
    }
    return lines;
  };
  int kills = 0;
  for (int kill_after = 1;; ++kill_after) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_after));
    RestoreFilesBelow(root, before, kLeftOut);
    ::setenv("TAVREK_KILL_AFTER_CHANGES", std::to_string(kill_after).c_str(), 1);
    const ProgramRun killed = RunBuiltProgram(folder, {}, "quit\n", std::chrono::seconds(60));
    ::unsetenv("TAVREK_KILL_AFTER_CHANGES");
    ASSERT_TRUE(killed.ended);
    if (killed.exit_status == 0) break;
    ++kills;
    ASSERT_EQ(RunBuiltProgram(folder, {}, "quit\n", std::chrono::seconds(60)).exit_status, 0);
    ASSERT_TRUE(fs::exists(campaign + "territory.tavrek"));
    ASSERT_TRUE(fs::exists(campaign + "locations.tavrek"));
    EXPECT_EQ(places("locations.tavrek"), places("territory.tavrek"));
    EXPECT_THAT(places("territory.tavrek"), ::testing::SizeIs(::testing::Gt(10u)));
  }
  EXPECT_GT(kills, 3);
}

// The game starts the program for a career of its own (its folder "DGen_..."), while the
// settings still name another campaign: the run moves on to the career's folder and saves
// settings that name it. Killed anywhere up to just after that save, the next start finds the
// unit's journal from the folder the settings name and puts everything back as it was.
TEST(KilledCareerFolderChange, TheNextStartFindsTheJournalFromTheFolderTheSettingsName) {
  TestWorld world;
  SetOptionDefaults(*world.form);
  InstallSample(world);
  world.form->AutoGeneration.SetChecked(true);
  WriteIni(*world.form);
  // Each start of the program makes a window of its own; this one would hold the folder.
  world.form.reset();
  const std::string career_path = "Missions/Campaign/UM/DGen_Oki";
  const std::string career = SampleGameFolder(world) + career_path + "/";
  fs::create_directories(career);
  fs::copy(SampleCampaignFolder(world), career, fs::copy_options::recursive);
  const TempFolder& folder = world.program_folder;
  const std::string root = folder.Path();
  fs::copy_file(TAVREK_PROGRAM, root + "tavrek", fs::copy_options::overwrite_existing);
  // The program stands in for the game's career generator.
  fs::copy_file(TAVREK_PROGRAM, SampleGameFolder(world) + "DGen.exe");
  const std::vector<std::string> game_start{"x", career_path};
  // A start of the window that is closed at once: with the generator replaced, a hidden start
  // without work would wait for the player's hot key.
  const auto start_and_quit = [&folder] {
    return RunKilledAfter(folder, {}, "quit\n", 0, std::chrono::seconds(60));
  };
  const auto names_career = [&root] {
    return ReadFileBytes(root + "tavrek.ini").find("DGen_Oki") != std::string::npos;
  };

  // A first start settles what every start writes of its own.
  ASSERT_EQ(start_and_quit().exit_status, 0);
  ASSERT_FALSE(names_career());
  const FileTree before = FilesBelow(root, kLeftOut);
  const ProgramRun whole = RunBuilt(folder, game_start, 0);
  ASSERT_TRUE(whole.ended);
  ASSERT_EQ(whole.exit_status, 0) << folder.Read("tavrekerror.txt");
  ASSERT_TRUE(names_career()) << "the run did not move on to the career's folder";

  bool settings_named_career = false;
  for (int kill_after = 1; !settings_named_career; ++kill_after) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_after));
    RestoreFilesBelow(root, before, kLeftOut);
    const ProgramRun killed = RunBuilt(folder, game_start, kill_after);
    ASSERT_TRUE(killed.ended);
    ASSERT_EQ(killed.exit_status, -1) << "the run ended before its settings named the career";
    settings_named_career = names_career();

    ASSERT_EQ(start_and_quit().exit_status, 0);
    EXPECT_THAT(ChangedPaths(before, FilesBelow(root, kLeftOut)), IsEmpty())
        << folder.Read("tavrekerror.txt");
  }
}

}  // namespace

#endif
