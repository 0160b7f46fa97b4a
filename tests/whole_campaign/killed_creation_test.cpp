// A new campaign made by the built program, killed (SIGKILL) after each of its file changes: from
// the window, as a career the game's career screen asks for, and as a co-op campaign the game's
// co-op screen asks for (each an import of a master mission). The next start finds the settings,
// the campaign folders, the game's folders and the backups as they were before or as the
// creation left them, never a half-made campaign. A start of the game goes on to the campaign's
// first mission: a kill there leaves the campaign as it was made.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/file_tree.h"
#include "tests/support/sample_campaign.h"
#include "tests/whole_campaign/career_run.h"
#include "tests/whole_campaign/coop_run.h"
#include "tests/whole_campaign/killed_run.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

struct CreationCase {
  const char* name;
  bool coop;                           // the world of a co-op campaign, else of a career
  std::vector<std::string> arguments;  // of the start that creates the campaign
  const char* typed;                   // what the player types in the window
  const char* campaign_folder;         // where the campaign is made, below the program folder
  bool then_generates;                 // the start goes on to the campaign's first mission
};

void PrintTo(const CreationCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr const char* kExportFolder = "x_Okinawa45_19450406_1/";

// What is wrong with a state the kill left that is no campaign made whole: its campaign folder
// lacks a file, the settings do not name it, or it was never backed up. An imported campaign is
// taken as it was exported.
std::vector<std::string> NotAWholeCampaign(const FileTree& state, const std::string& folder) {
  const bool imported = folder == kExportFolder;
  std::vector<std::string> problems;
  for (const char* file : {"squadrons.tavrek", "campaign.tavrek", "pilot.tavrek"}) {
    if (imported && file == std::string("pilot.tavrek")) continue;
    if (state.count(folder + file) == 0) problems.push_back("no " + folder + file);
  }
  const auto settings = state.find("tavrek.ini");
  std::string named = settings == state.end() ? "" : SplitTextLines(settings->second).at(1);
  std::replace(named.begin(), named.end(), '\\', '/');
  // The game names a co-op folder in its own letter case.
  if (!AsciiLowerCase(named).ends_with(AsciiLowerCase(folder))) {
    problems.push_back("the settings name " + named);
  }
  bool backed_up = false;
  for (const auto& [path, bytes] : state) {
    backed_up = backed_up || (path.rfind("Backup/", 0) == 0 && path.ends_with("/campaign.bak"));
  }
  if (!backed_up && !imported) problems.push_back("no backup");
  return problems;
}

class KilledCreation : public ::testing::TestWithParam<CreationCase> {
 protected:
  void SetUp() override {
    if (GetParam().coop) {
      coop_ = std::make_unique<CoopRun>();
    } else {
      career_ = std::make_unique<CareerRun>();
    }
    fs::copy_file(TAVREK_PROGRAM, Folder().Path() + "tavrek", fs::copy_options::overwrite_existing);
    if (GetParam().campaign_folder == std::string(kExportFolder)) {
      // The export folder as another program folder's export left it: the campaign's files and
      // its settings.
      const std::string exported = Folder().Path() + kExportFolder;
      CopyFolderContents(SampleCampaignFolder(career_->world), exported);
      fs::copy_file(Folder().Path() + "tavrek.ini", exported + "tavrekimport.dat");
    }
  }
  const TempFolder& Folder() const {
    return coop_ ? coop_->world.program_folder : career_->world.program_folder;
  }
  ProgramRun Create(int kill_after) const {
    return RunKilledAfter(Folder(), GetParam().arguments, GetParam().typed, kill_after);
  }

 private:
  std::unique_ptr<CareerRun> career_;
  std::unique_ptr<CoopRun> coop_;
};

TEST_P(KilledCreation, TheNextStartFindsTheCampaignAsBeforeOrAsMadeWhole) {
  const CreationCase& c = GetParam();
  const std::string root = Folder().Path();
  // The window's first start writes what a first start writes; the creation begins after it.
  ASSERT_EQ(RunKilledAfter(Folder(), {}, "quit\n", 0).exit_status, 0);
  const FileTree before = FilesAndFolders(root);
  ASSERT_THAT(NotAWholeCampaign(before, c.campaign_folder), ::testing::Not(::testing::IsEmpty()));
  const ProgramRun whole = Create(0);
  ASSERT_TRUE(whole.ended);
  ASSERT_EQ(whole.exit_status, 0) << whole.output << Folder().Read("tavrekerror.txt");
  const FileTree after = FilesAndFolders(root);
  ASSERT_THAT(NotAWholeCampaign(after, c.campaign_folder), ::testing::IsEmpty());

  // Every change until the campaign is made; past it, a start of the game generates the first
  // mission, whose kills the crash-safety tests sweep: there, every few changes.
  std::optional<FileTree> made;
  bool reached_after = false;
  int kills = 0;
  for (int kill_after = 1;; kill_after += made ? 1 + kill_after / 8 : 1) {
    SCOPED_TRACE("killed after change " + std::to_string(kill_after));
    RestoreFilesAndFolders(root, before);
    const ProgramRun killed = Create(kill_after);
    ASSERT_TRUE(killed.ended);
    if (killed.exit_status == 0) break;  // the run was done before that change
    ASSERT_EQ(killed.exit_status, -1) << "not killed: " << killed.output;
    ++kills;
    ASSERT_TRUE(RunKilledAfter(Folder(), kStartOnly, "", 0).ended);

    const FileTree recovered = FilesAndFolders(root);
    if (recovered == before) {
      EXPECT_FALSE(made || reached_after) << "back to before after the campaign was made";
      continue;
    }
    if (recovered == after) {
      reached_after = true;
      continue;
    }
    EXPECT_FALSE(reached_after);
    if (!c.then_generates) {
      ADD_FAILURE() << "a mix: " << testing::PrintToString(ChangedPaths(before, recovered))
                    << " differ from before, "
                    << testing::PrintToString(ChangedPaths(after, recovered)) << " from after\n"
                    << Folder().Read("tavrekerror.txt");
      continue;
    }
    if (!made) {
      // The first state past before: the campaign made whole, its first mission not yet.
      made = recovered;
      EXPECT_THAT(NotAWholeCampaign(recovered, c.campaign_folder), ::testing::IsEmpty())
          << Folder().Read("tavrekerror.txt");
      continue;
    }
    EXPECT_EQ(recovered, *made) << "a mix: "
                                << testing::PrintToString(ChangedPaths(*made, recovered))
                                << " differ from the campaign as it was made, "
                                << testing::PrintToString(ChangedPaths(after, recovered))
                                << " from after\n"
                                << Folder().Read("tavrekerror.txt");
  }
  EXPECT_GT(kills, 20);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, KilledCreation,
    ::testing::Values(
        CreationCase{"InTheWindow",
                     false,
                     {},
                     "click NewCampaign\n"
                     "choose NewCampBox Okinawa45\n"
                     "choose DefaultNation US Marines\n"
                     "click CampStartButton\n"
                     "quit\n",
                     "Okinawa45_UM/",
                     false},
        CreationCase{
            "AsTheGamesCareer", false, {"um", "3"}, "", "game/Missions/Campaign/UM/Tavrek/", true},
        CreationCase{"AsTheGamesCoopCampaign",
                     true,
                     {"missions/net/ngen/Tavrek_Okinawa/conf.dat"},
                     "",
                     "game/Missions/Net/NGen/Tavrek_Okinawa/",
                     true},
        // An on-line campaign exported by another program folder.
        CreationCase{"AnImportedOnLineCampaign",
                     false,
                     {},
                     "click ImportCampaign\n"
                     "x_Okinawa45_19450406_1/tavrekimport.dat\n"
                     "quit\n",
                     kExportFolder,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
