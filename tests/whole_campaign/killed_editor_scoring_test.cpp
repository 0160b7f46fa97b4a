// The Squadron Editor and the Ground War Editor opened in the window of the built program with a
// flown mission waiting: the opening scores it. Killed (SIGKILL) after each file change of that
// start, and the start after it that puts back what the kill left (itself killed too), the
// campaign is as it was before the opening or as the whole opening left it, never a mix, and the
// next Generate Mission counts the flight once: the player's tally, his events and the log book
// come out as after an opening that was never killed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/file_tree.h"
#include "tests/whole_campaign/career_run.h"
#include "tests/whole_campaign/killed_run.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

constexpr const char* kCareer = "game/Missions/Campaign/UM/Tavrek/";

// What a flight scored once or twice shows in: the player's roster line up to his name (his
// mark, victories, ground victories and missions), his events and the log book's entries.
struct Count {
  std::string player;
  size_t events = 0;
  size_t log_book_lines = 0;

  bool operator==(const Count&) const = default;
};

void PrintTo(const Count& c, std::ostream* os) {
  *os << "{\"" << c.player << "\", " << c.events << " events, " << c.log_book_lines
      << " log book lines}";
}

Count CountIn(const FileTree& files) {
  Count count;
  const auto file = [&files](const std::string& name) {
    const auto found = files.find(kCareer + name);
    return found == files.end() ? std::vector<std::string>{} : SplitTextLines(found->second);
  };
  std::string name;
  for (const std::string& line : file("pilot.tavrek")) {
    const size_t mark = line.find_first_not_of(' ');
    if (mark == std::string::npos || line[mark] != '^') continue;
    count.player = line.substr(mark, 14);
    name = line.substr(mark + 14, line.find(" @") - mark - 14);
  }
  for (const std::string& line : file("events.dat")) {
    if (!name.empty() && line.rfind(name + " - ", 0) == 0) ++count.events;
  }
  count.log_book_lines = file("logbook.dat").size();
  return count;
}

struct EditorCase {
  const char* name;
  const char* button;
};

class KilledEditorScoring : public ::testing::TestWithParam<EditorCase> {};

TEST_P(KilledEditorScoring, LeavesAllOrNothingAndTheNextPassCountsTheFlightOnce) {
  CareerRun run("Normal");
  ASSERT_EQ(run.Create(1945), 0) << run.RunLog();
  run.Fly(ScriptedHappenings(1));
  const TempFolder& career = run.world.program_folder;
  const std::string root = career.Path();
  fs::copy_file(TAVREK_PROGRAM, root + "tavrek", fs::copy_options::overwrite_existing);
  const std::string open = std::string("click ") + GetParam().button + "\nquit\n";
  const auto in_window = [&career](const std::string& typed, int kill_after) {
    return RunKilledAfter(career, {}, typed, kill_after, std::chrono::seconds(120));
  };
  const auto pass = [&career] { return RunKilledAfter(career, kNextMission, "", 0); };

  // A start of the window that opens no editor settles what every start writes of its own.
  ASSERT_EQ(in_window("quit\n", 0).exit_status, 0);
  const FileTree before = CampaignFiles(root);
  const ProgramRun whole = in_window(open, 0);
  ASSERT_EQ(whole.exit_status, 0) << whole.output;
  ASSERT_THAT(whole.output, ::testing::HasSubstr("Flight scored")) << whole.output;
  const FileTree after = CampaignFiles(root);
  ASSERT_NE(CountIn(after), CountIn(before));
  // The next pass after the opening, and in its place: the flight counted once either way.
  ASSERT_EQ(pass().exit_status, 0) << run.RunLog();
  const Count counted_by_editor = CountIn(CampaignFiles(root));
  RestoreFilesBelow(root, before, kLeftOut);
  ASSERT_EQ(pass().exit_status, 0) << run.RunLog();
  const Count counted_by_pass = CountIn(CampaignFiles(root));
  ASSERT_EQ(counted_by_editor.player, counted_by_pass.player);
  ASSERT_EQ(counted_by_editor.events, counted_by_pass.events);

  int kills = 0;
  int killed_recoveries = 0;
  for (int kill_after = 1;; ++kill_after) {
    SCOPED_TRACE("the opening killed after change " + std::to_string(kill_after));
    RestoreFilesBelow(root, before, kLeftOut);
    const ProgramRun killed = in_window(open, kill_after);
    ASSERT_TRUE(killed.ended);
    if (killed.exit_status == 0) break;  // the opening was done before that change
    ASSERT_EQ(killed.exit_status, -1) << "not killed: " << killed.output;
    ++kills;

    // The start that puts back what the kill left, killed after one of its own changes, a
    // later one at each kill point of the opening, then a start that finishes the work.
    const ProgramRun recovery = RunKilledAfter(career, kStartOnly, "", 1 + kill_after % 7);
    ASSERT_TRUE(recovery.ended);
    if (recovery.exit_status == -1) ++killed_recoveries;
    ASSERT_EQ(RunKilledAfter(career, kStartOnly, "", 0).exit_status, 0);
    const FileTree recovered = CampaignFiles(root);
    EXPECT_TRUE(recovered == before || recovered == after)
        << "a mix: " << testing::PrintToString(ChangedPaths(before, recovered))
        << " differ from before, " << testing::PrintToString(ChangedPaths(after, recovered))
        << " from after\n"
        << career.Read("tavrekerror.txt");

    ASSERT_EQ(pass().exit_status, 0) << run.RunLog();
    EXPECT_EQ(CountIn(CampaignFiles(root)),
              recovered == after ? counted_by_editor : counted_by_pass);
  }
  EXPECT_GT(kills, 10);
  EXPECT_GT(killed_recoveries, 3);
}

INSTANTIATE_TEST_SUITE_P(Editors, KilledEditorScoring,
                         ::testing::Values(EditorCase{"SquadronEditor", "QEButton"},
                                           EditorCase{"GroundWarEditor", "GroundButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#endif
