/*
 * Tests the program's start-up paths: command-line runs that end by themselves with a status and a
 * run-log line, usage requests that leave the folder unchanged, and uncaught errors that are
 * logged and fail a hidden run but are shown to the player in an interactive run. It also checks
 * that the window's events reach their handlers. When TAVREK_PROGRAM is defined, further tests
 * start the built program in a temporary folder, feed it standard input, and read its output, its
 * run log tavrekerror.txt and its settings tavrek.ini. Each test builds its own TestWorld or
 * TempFolder, so no state carries from one test to the next.
 */
#include "app/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/file_tree.h"
#include "tests/support/first_run.h"
#include "tests/support/installed_program.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One command-line run: the arguments after the program file, the status RunProgram must return,
// and a piece of the run log that must come after the window's creation line.
struct RunCase {
  const char* name;
  std::vector<std::string> arguments;
  int exit_status;
  std::string logged;  // a part of a run-log line
};

// gtest prints a parameter through this overload, so a failing instance is named by its case
// instead of by its whole argument vector.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandLineRunTest : public ::testing::TestWithParam<RunCase> {};

// Each case installs the startup data and runs with its arguments. It must return its status
// without showing the main window or any dialog.
TEST_P(CommandLineRunTest, EndsByItselfWithItsStatus) {
  const RunCase& c = GetParam();
  TestWorld world;
  InstallStartupData(world.program_folder);
  std::vector<std::string> command_line{ProgramFile(world, "tavrek")};
  command_line.insert(command_line.end(), c.arguments.begin(), c.arguments.end());
  EXPECT_EQ(RunProgram(*world.platform, command_line), c.exit_status);
  EXPECT_FALSE(world.platform->Application().ShowMainForm);
  EXPECT_TRUE(world.dialogs->shown.empty());
  // The run log is read from the program folder after the run has returned.
  const std::string log = world.program_folder.Read("tavrekerror.txt");
  EXPECT_THAT(log, HasSubstr(c.logged));
  // The window is made before the work of the command line begins.
  EXPECT_THAT(log, HasSubstr("] Form Create Complete\r\n"));
  // If c.logged were missing, find would return npos and this comparison would pass, so the
  // HasSubstr check above is what catches its absence.
  EXPECT_LT(log.find("] Form Create Complete"), log.find(c.logged)) << log;
}

// The name generator reuses each case's name as the instance suffix, so a case name must stay a
// valid gtest name of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, CommandLineRunTest,
    // Without a campaign, a start that generates a mission ends with the pipeline's error.
    ::testing::Values(RunCase{"CareerGeneratorShape",
                              {"a", "b", "c", "d", "e", "f", "g", "x"},
                              1,
                              "] Before the passes: GrandCampaign."},
                      RunCase{"OnlineUpdate", {"netupdate"}, 0, "Netupdate begins execution."},
                      RunCase{"ForeignCoopCampaign",
                              {"C:/IL2/missions/net/ngen/Other/conf.dat"},
                              0,
                              "Nothing left to do; the program ends."},
                      RunCase{"CareerWithoutRank", {"ru"}, 1, "Career start without a valid rank"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A person's request for help, or arguments no start takes, are answered before the program
// reads or writes anything: no settings, no run log, no mission.
TEST(Program, AUsageRequestIsAnsweredWithoutARun) {
  // Each pair is a command line and its status: the help requests end with 0, and arguments no
  // start takes end with 2.
  for (const auto& [arguments, status] : std::vector<std::pair<std::vector<std::string>, int>>{
           {{"--help"}, 0}, {{"/?"}, 0}, {{"xyz"}, 2}, {{"xx", "de", "3"}, 2}}) {
    TestWorld world;
    InstallStartupData(world.program_folder);
    // The snapshot is taken after installation, so any file the run creates, changes or removes
    // shows up in the comparison below.
    const FileTree before = FilesBelow(world.program_folder.Path());
    std::vector<std::string> command_line{ProgramFile(world, "tavrek")};
    command_line.insert(command_line.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(RunProgram(*world.platform, command_line), status) << arguments.front();
    EXPECT_EQ(FilesBelow(world.program_folder.Path()), before) << arguments.front();
    EXPECT_TRUE(world.dialogs->shown.empty());
  }
}

// ReportUncaughtError is called directly on a program installed with the argument "xyz". The
// message is logged as "Fatal error: " plus the text without its trailing CRLF.
TEST(Program, AnUncaughtErrorOfAHiddenRunIsLoggedAndEndsItAsFailed) {
  TestWorld world;
  InstallProgram(world, {"xyz"});
  ReportUncaughtError(*world.form, ProgramError("No campaign active.\r\n"));
  EXPECT_EQ(RunLogMessages(*world.form).back(), "Fatal error: No campaign active.");
  EXPECT_TRUE(world.form->Application.Failed());
  EXPECT_TRUE(world.form->Application.Terminated());
  EXPECT_TRUE(world.dialogs->shown.empty());
}

TEST(Program, AnUncaughtErrorOfAnInteractiveRunIsShownAndTheRunGoesOn) {
  TestWorld world;
  InstallStartupData(world.program_folder);
  // Both tasks are posted before the run starts. The first throws inside the loop; the second ends
  // the application. RunProgram returns only if the loop went on after the error.
  world.platform->Loop().Post([] { throw ProgramError("No campaign active."); });
  world.platform->Loop().Post([&world] { world.platform->Application().Terminate(); });
  // The dialog answers are queued before RunProgram, because the dialogs appear while it runs.
  ExpectGameNotChosen(*world.dialogs);
  world.dialogs->ExpectMessage("No campaign active.", ModalResult::kOk);
  const int status = RunProgram(*world.platform, {ProgramFile(world, "tavrek")});
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(world.dialogs->shown.back(), "Tavrek: No campaign active.");
  EXPECT_TRUE(world.platform->Application().ShowMainForm);
  // Status 0 shows that the error did not mark the run as failed.
  EXPECT_EQ(status, 0);
}

// Every error shown in the window is in the run log too, once.
TEST(Program, AnErrorShownInTheWindowIsAlsoLoggedOnce) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.dialogs->ExpectMessage("stationary.tavrek line 3", ModalResult::kOk);
  ReportUncaughtError(form, ProgramError("stationary.tavrek line 3: 'x' is not a valid number"));
  EXPECT_EQ(RunLogMessages(form).back(),
            "Error: stationary.tavrek line 3: 'x' is not a valid number");

  // The same text is logged first by ErrorLog, and the count is taken after that line.
  ErrorLog(form, "No class file found.");
  const size_t logged = RunLogMessages(form).size();
  world.dialogs->ExpectMessage("No class file found.", ModalResult::kOk);
  ReportUncaughtError(form, ProgramError("No class file found.\r\n"));
  // Reporting that text again, with its trailing CRLF, must add no new log line.
  EXPECT_EQ(RunLogMessages(form).size(), logged);
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

TEST(Program, TheWindowsEventsReachTheirHandlers) {
  TestWorld world;
  InstallStartupData(world.program_folder);
  TMainForm& form = *world.form;
  // Firing the timer once must write the termination check to the log.
  form.TimeOutTimer.OnTimer();
  EXPECT_EQ(RunLogMessages(form).back(), "Check for Termination.");
  // Each open-file dialog is answered with nullopt, which cancels it, so none of the three clicks
  // changes a path.
  world.dialogs->ExpectOpenFile("Locate Tavrek Campaign Squadron File", std::nullopt);
  form.SelectCampPath.UserClick();
  world.dialogs->ExpectOpenFile("Locate Tavrek Campaign Squadron File", std::nullopt);
  form.CampButton.UserClick();
  world.dialogs->ExpectOpenFile("Optional Third Party Campaigns Data Folder", std::nullopt);
  form.ThirdPartyPathMenu.UserClick();
  EXPECT_TRUE(world.dialogs->AllAnswered());
  // The language items work as a pair: checking German must uncheck English.
  form.GermanSupport.UserClick();
  EXPECT_TRUE(form.GermanSupport.Checked);
  EXPECT_FALSE(form.EnglishSupport.Checked);
}

#ifdef TAVREK_PROGRAM
// A game path that no start of the driver sorts (its separators are back slashes) leaves the
// verdict at "generate".
TEST(Program, TheBuiltProgramEndsByItselfOnAGamePathItDoesNotSort) {
  const TempFolder folder;
  InstallBuiltProgram(folder);
  const std::string path = "Missions\\Net\\NGen\\Tavrek\\conf.dat";
  // RunBuiltProgram starts the executable in the folder with these arguments and this standard
  // input. ended is false when it did not finish within the time limit.
  const ProgramRun run = RunBuiltProgram(folder, {path}, "");
  ASSERT_TRUE(run.ended) << "the program did not end within 60 s";
  // It generates a mission, and with no campaign chosen that fails and is logged.
  EXPECT_EQ(run.exit_status, 1);
  const std::string log = folder.Read("tavrekerror.txt");
  // The path must be logged exactly as typed, back slashes included, as the first parameter.
  EXPECT_THAT(log, HasSubstr("] Parameter String1 = " + path + "\r\n"));
  EXPECT_THAT(log, HasSubstr("] Parameters processed.\r\n"));
  EXPECT_THAT(log, HasSubstr("] No campaign.tavrek file found. tavrek.ini line 2 names no "
                             "campaign folder: please select a campaign.\r\n"));
  EXPECT_THAT(log, HasSubstr("] Fatal error: "));
  // The settings file is written even though generation failed.
  EXPECT_TRUE(FileExists(folder.Path() + "tavrek.ini"));
}

TEST(Program, TheBuiltProgramPrintsItsUsageAndChangesNothing) {
  const TempFolder folder;
  InstallBuiltProgram(folder);
  const FileTree before = FilesBelow(folder.Path());
  // Both runs use the same folder, and the snapshot taken before the first run is compared after
  // the second.
  const ProgramRun help = RunBuiltProgram(folder, {"--help"}, "");
  ASSERT_TRUE(help.ended);
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_THAT(help.output, HasSubstr("Usage: tavrek "));
  const ProgramRun unknown = RunBuiltProgram(folder, {"--verbose"}, "");
  ASSERT_TRUE(unknown.ended);
  EXPECT_EQ(unknown.exit_status, 2);
  EXPECT_THAT(unknown.output, HasSubstr("takes the arguments \"--verbose\"; nothing was done."));
  EXPECT_THAT(unknown.output, HasSubstr("Usage: tavrek "));
  EXPECT_EQ(FilesBelow(folder.Path()), before);
}

TEST(Program, TheBuiltProgramShowsItsWindowAndTakesCommandsFromStandardInput) {
  const TempFolder folder;
  InstallBuiltProgram(folder);
  InstallReferenceFixture(folder);
  // No game is installed beside it: both of the first start's questions for it are cancelled.
  const ProgramRun run = RunBuiltProgram(folder, {}, "\n\nshow\nclick German\nquit\n");
  ASSERT_TRUE(run.ended) << "the program did not end within 60 s\n" << run.output;
  EXPECT_EQ(run.exit_status, 0) << run.output;
  const std::string& out = run.output;
  // Each command is searched together with its reply as one block, and their order is checked with
  // the comparisons below.
  const size_t shown = out.find("> show\nWindow\n");
  const size_t clicked = out.find("> click German\nGermanSupport  menu item (*) \"German\"\n");
  const size_t quit = out.find("> quit\nQuitting.\n");
  ASSERT_NE(shown, std::string::npos) << out;
  ASSERT_NE(clicked, std::string::npos) << out;
  ASSERT_NE(quit, std::string::npos) << out;
  EXPECT_LT(shown, clicked);
  EXPECT_LT(clicked, quit);
  // The window as shown before the click: the language menu with English chosen.
  const std::string before = out.substr(shown, clicked - shown);
  EXPECT_THAT(before, HasSubstr("  Language  (LanguageMenu)\n    (*) English  (EnglishSupport)\n"));
  EXPECT_THAT(before, HasSubstr("    ( ) German  (GermanSupport)\n"));
  EXPECT_THAT(before, HasSubstr("  MissionButton  button \"Generate Mission\"\n"));
  // The click reached the window's handler, which saved the choice.
  EXPECT_THAT(folder.Read("tavrek.ini"), HasSubstr("\r\nLanguage=German\r\n"));
  EXPECT_THAT(folder.Read("tavrekerror.txt"), HasSubstr("] Form Create Complete\r\n"));
}

TEST(Program, TheBuiltProgramAskedForTheTerminalShowsItsWindowThereAsWithNoArgument) {
  const TempFolder folder;
  InstallBuiltProgram(folder);
  InstallReferenceFixture(folder);
  // The two empty lines cancel the first start's questions, as in the run without arguments.
  const ProgramRun run = RunBuiltProgram(folder, {"--terminal"}, "\n\nquit\n");
  ASSERT_TRUE(run.ended) << "the program did not end within 60 s\n" << run.output;
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Window\n  Info: "));
  EXPECT_THAT(run.output, HasSubstr("> quit\nQuitting.\n"));
  // The switch is no argument of a command-line run.
  const std::string log = folder.Read("tavrekerror.txt");
  EXPECT_THAT(log, Not(HasSubstr("Parameter String1")));
  EXPECT_THAT(log, HasSubstr("] Form Create Complete\r\n"));
}

// Counts overlapping matches, because each new search starts one character after the previous
// match began; for example "aa" in "aaa" counts 2.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The welcome message box as the terminal prints it: its title in brackets, then its text.
constexpr const char* kWelcomeOnTheTerminal =
    "[Tavrek] Welcome to Tavrek.\n\nTo start, click okay and then select your game or server "
    "\"EXE\" file.\n";
// The game dialog as the terminal prints it: its title and its file filter.
constexpr const char* kGameDialogOnTheTerminal =
    "[Select IL-2/FB Game Path]\n  Files: IL-2 Game|*.exe\n";

TEST(Program, TheBuiltProgramWelcomesAFirstStartAndTakesTheGameTypedIn) {
  const TempFolder folder;
  InstallBuiltProgram(folder);
  InstallReferenceFixture(folder);
  const TempFolder game;
  // A game folder with the executable, one skin file and a conf.ini naming an event log.
  game.Write("il2fb.exe", "");
  game.Write("PaintSchemes/Skins/Ar-234B-2/summer.bmp", "");
  game.Write("conf.ini", "[game]\r\neventlog=eventlog.lst\r\n");
  // Typing the executable's full path answers the game dialog.
  const ProgramRun run = RunBuiltProgram(folder, {}, game.Path() + "il2fb.exe\nquit\n");
  ASSERT_TRUE(run.ended) << "the program did not end within 60 s\n" << run.output;
  EXPECT_EQ(run.exit_status, 0) << run.output;
  const std::string& out = run.output;
  const size_t welcome = out.find(kWelcomeOnTheTerminal);
  const size_t asked = out.find(kGameDialogOnTheTerminal);
  ASSERT_NE(welcome, std::string::npos) << out;
  ASSERT_NE(asked, std::string::npos) << out;
  EXPECT_LT(welcome, asked);
  // The game was found in the folder typed in, so the question is not asked again.
  EXPECT_EQ(Occurrences(out, kGameDialogOnTheTerminal), 1u) << out;
  EXPECT_NE(out.find("> quit\nQuitting.\n"), std::string::npos) << out;
  const std::string settings = folder.Read("tavrek.ini");
  // The game folder is stored on a line of its own, and the game is stored as GameID 1946.
  EXPECT_THAT(settings, HasSubstr("\r\n" + game.Path() + "\r\n"));
  EXPECT_THAT(settings, HasSubstr("\r\nGameID=1946\r\n"));
  // The settings file is also copied into the game folder.
  EXPECT_EQ(game.Read("tavrek.ini"), settings);
}

// A cancelled dialog is the player's answer: the start goes on without the game and does not ask
// again at once. The next start says the game is still missing; the welcome is the first start's.
TEST(Program, TheBuiltProgramTakesACancelledGameDialogAsTheAnswerAndWelcomesOnce) {
  const TempFolder folder;
  InstallBuiltProgram(folder);
  InstallReferenceFixture(folder);
  const TempFolder not_a_game;
  not_a_game.Write("readme.txt", "");
  // The dialog refuses a file that is no game program and asks again; an empty line cancels it.
  const ProgramRun run = RunBuiltProgram(folder, {}, not_a_game.Path() + "readme.txt\n\nquit\n");
  ASSERT_TRUE(run.ended) << "the program did not end within 60 s\n" << run.output;
  EXPECT_EQ(run.exit_status, 0) << run.output;
  EXPECT_EQ(Occurrences(run.output, kWelcomeOnTheTerminal), 1u) << run.output;
  EXPECT_EQ(Occurrences(run.output, kGameDialogOnTheTerminal), 1u) << run.output;
  EXPECT_THAT(run.output, HasSubstr("readme.txt\n  readme.txt is not a file this dialog takes "
                                    "(IL-2 Game|*.exe).\nFile (an empty line cancels): \n"));
  EXPECT_NE(run.output.find("> quit\nQuitting.\n"), std::string::npos) << run.output;
  EXPECT_THAT(folder.Read("tavrekerror.txt"), HasSubstr("] Game version checked [IL2].\r\n"));
  EXPECT_THAT(folder.Read("tavrekerror.txt"), HasSubstr("] Form Create Complete\r\n"));
  // Index 2 of the settings lines holds the game folder, and it is empty when no folder was taken.
  EXPECT_THAT(SplitTextLines(folder.Read("tavrek.ini"))[2], ::testing::IsEmpty())
      << "no game folder was taken";

  // The second start runs in the same folder; one empty line cancels the game dialog it asks
  // again.
  const ProgramRun next = RunBuiltProgram(folder, {}, "\nquit\n");
  ASSERT_TRUE(next.ended) << next.output;
  EXPECT_THAT(next.output, Not(HasSubstr("Welcome to Tavrek.")));
  EXPECT_THAT(next.output,
              HasSubstr("[Tavrek] No game folder is chosen yet.\n\nClick okay and then select your "
                        "game or server \"EXE\" file, or cancel and choose it later under Files, "
                        "Game Program Location.\n"))
      << next.output;
  EXPECT_EQ(Occurrences(next.output, kGameDialogOnTheTerminal), 1u) << next.output;
}
#endif

}  // namespace
