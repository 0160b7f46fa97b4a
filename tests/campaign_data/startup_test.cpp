/*
 * Drives the program's start-up through TestWorld and checks what it leaves behind. The checks
 * cover the run log in order, the saved settings file, the removal of temporaries from interrupted
 * saves, the reset of state from an earlier run, the random seed, and the hot key and timer. Tests
 * that leave the game folder unset first queue ExpectGameNotChosen, so the start's game question
 * gets answered. RunLogMessages and the program folder's tavrekerror.txt give the log that most
 * tests check.
 */
#include "campaign_data/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/settings_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/stale_temporaries.h"
#include "platform/text_file.h"
#include "tests/support/first_run.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The modifiers that the hot key is expected to be registered with.
constexpr unsigned kCtrlShift = HotKeys::kModControl | HotKeys::kModShift;
// The key pressed in the hot-key test, with Control alone and with Control and Shift.
constexpr unsigned kKeyG = 71;

// The first 69 lines of the settings file that start-up writes, up to ServerActive, with the
// campaign folder given; the rest of the file is left out.
std::vector<std::string> SettingsUpToServerActive(TestWorld& world, const std::string& campaign) {
  // This installs the program itself, so callers edit the returned lines, write them back and
  // install again before the start under test.
  InstallProgram(world);
  TMainForm& form = *world.form;
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(form);
  form.CampaignFolder = campaign;
  WriteIni(form);
  std::vector<std::string> lines = ReadTextLines(ProgramFile(world, "tavrek.ini"));
  // Keeping 69 lines makes the last one, index 68, the ServerActive line that the server test
  // reads back. Callers overwrite lines by index: 2 is the game folder, 17 Dogfight, 18 Coop, 20
  // AutoGeneration and 49 GameID.
  lines.resize(69);
  return lines;
}

TEST(StartUp, AnInteractiveStartLogsItsStepsInOrder) {
  TestWorld world;
  InstallProgram(world);
  // Without a game folder the user is asked for the game; both questions cancelled, the
  // edition check settles on the first edition.
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(*world.form);
  // Every message is expected with this same stamp, so the test clock gives one time for the whole
  // start.
  const std::string stamp = "[2026/12/08 19:37:05.042] ";
  std::string expected;
  for (const std::string& message :
       {"Parameter String0 = " + ProgramFile(world, "tavrek"), std::string("Tavrek.ini processed."),
        std::string("Loaded messages processed."), std::string("Game version checked [IL2]."),
        std::string("Game version includes IL2AEP [False]."),
        std::string("Game version successfully set up."), std::string("Mission Button Enabled."),
        std::string("Player Name Checked."), std::string("Universal Paints Initialized."),
        std::string("Description Determined."), std::string("No Campaign selected."),
        std::string("Form Create Complete")}) {
    expected += stamp + message + "\r\n";
  }
  // After the last message the log file holds one more CR LF, an empty line.
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), expected + "\r\n");
  EXPECT_TRUE(world.form->MissionButton.Enabled);
  EXPECT_EQ(world.form->DayStep, 1);
  EXPECT_EQ(world.form->CampaignDataFolder, world.program_folder.Path() + "data/");
  EXPECT_FALSE(world.form->Application.Terminated());
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

TEST(StartUp, ACommandLineStartHandsOverToTheBatchDriver) {
  TestWorld world;
  // The two arguments after the program make this a command-line start, and they show up in the
  // log as String1 and String2.
  InstallProgram(world, {"xyz", "second"});
  CreateWindowAsTheProgramDoes(*world.form);
  // The verdict generates a mission: the pipeline starts (and, without a campaign, fails).
  std::vector<std::string> log = RunLogMessages(*world.form);
  // This is asserted before the resize so that the resize only truncates. A shorter log would
  // otherwise be padded with empty strings, and ElementsAre would fail with a misleading
  // difference.
  ASSERT_GE(log.size(), 12u);
  log.resize(12);
  EXPECT_THAT(
      log, ElementsAre(
               "Parameter String0 = " + ProgramFile(world, "tavrek"), "Parameter String1 = xyz",
               "Parameter String2 = second", "Tavrek.ini processed.", "Loaded messages processed.",
               "Game version checked [IL2].", "Game version includes IL2AEP [False].",
               "Game version successfully set up.", "Form Create Complete", "Begin Parameter Check",
               "Parameters processed.", "Before the passes: GrandCampaign."));
  EXPECT_TRUE(world.form->Application.Terminated());
}

// A start saves the settings once, as part of setting the edition up: a save that fails is told
// once, before the log says the edition was checked, and a command-line run goes on as failed.
TEST(StartUp, ASettingsSaveThatFailsIsToldOnceBeforeTheEditionIsChecked) {
  TestWorld world;
  InstallProgram(world, {"xyz"});
  // A folder in the file's place: the file can be neither read nor replaced.
  ForceDirectories(ProgramFile(world, "tavrek.ini"));
  CreateWindowAsTheProgramDoes(*world.form);
  const std::vector<std::string> log = RunLogMessages(*world.form);
  const auto is_failed_save = [](const std::string& line) {
    return line.starts_with("Settings could not be saved: ");
  };
  EXPECT_EQ(std::count_if(log.begin(), log.end(), is_failed_save), 1);
  const auto failed_save = std::find_if(log.begin(), log.end(), is_failed_save);
  // The checks depend on this line being present: the failed save must come before it, and the
  // "successfully set up" line must come two lines after it, with the IL2AEP line between them.
  const auto checked = std::find(log.begin(), log.end(), "Game version checked [IL2].");
  ASSERT_NE(checked, log.end());
  EXPECT_LT(failed_save, checked);
  EXPECT_EQ(std::find(log.begin(), log.end(), "Game version successfully set up."), checked + 2);
  // A command-line run that failed to save its settings ends marked as failed.
  EXPECT_TRUE(world.form->Application.Failed());
}

// Temporaries that a killed save left behind go at the next start, in every folder the program
// writes to; one of a process still running (another copy saving) stays. The clean-up comes
// before the start's work, which the empty campaign folder refuses: a mission asked for on the
// command line, or the opening of the campaign in the window. The roll-back of the refused
// mission, which tidies the folders it covers, is no part of the clean-up.
TEST(StartUp, TemporariesOfInterruptedSavesAreRemoved) {
  // Runs both kinds of start: with an argument, which generates a mission, and without one, which
  // opens the window.
  for (const bool generates : {true, false}) {
    SCOPED_TRACE(generates ? "a start that generates" : "a start that generates nothing");
    TestWorld world;
    InstallProgram(world, generates ? std::vector<std::string>{"xyz"} : std::vector<std::string>{});
    TempFolder campaign;
    std::vector<std::string> settings =
        ReadTextLines(FixturesFolder() + "settings/tavrek_defaults.ini");
    TempFolder game;
    settings[0] = world.program_folder.Path();
    settings[1] = campaign.Path();
    settings[2] = game.Path();
    WriteSettingsFile(world, settings);
    // A child that exits at once and is reaped gives the pid of a process that has ended. Its
    // owner carries a start time of 0.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const TemporaryOwner ended{static_cast<int>(child), 0};
    // The parent is still running, so temporaries owned under its pid and start time stand for
    // another copy that is saving right now.
    const TemporaryOwner another_copy{static_cast<int>(::getppid()),
                                      ProcessStartTime(::getppid()).value_or(0)};
    // Each stale file gets a different counter. Between them they cover the program folder, its
    // data and Backup folders, the campaign folder and several game folders.
    const std::vector<std::string> stale{
        world.program_folder.Write("tavrek.ini" + TemporaryNameEnd(ended, 0), "half"),
        world.program_folder.Write("data/class.tavrek" + TemporaryNameEnd(ended, 1), "half"),
        campaign.Write("squadrons.tavrek" + TemporaryNameEnd(ended, 2), "half"),
        game.Write("DGen/debrifing.txt" + TemporaryNameEnd(ended, 3), "half"),
        game.Write("Missions/Campaign/UM/Tavrek/campaign.ini" + TemporaryNameEnd(ended, 4), "half"),
        game.Write("Missions/Net/dogfight/Tavrek/tavrekmission.mis" + TemporaryNameEnd(ended, 5),
                   "half"),
        world.program_folder.Write("Backup/Okinawa45_UM/squadrons.bkl" + TemporaryNameEnd(ended, 6),
                                   "half")};
    // Another copy's save in progress, and the player's own files named like temporaries.
    const std::string ended_id = std::to_string(child);
    // Apart from the running copy's file, these names are built by hand from the ended pid instead
    // of through TemporaryNameEnd, so their endings are not owned temporaries, and the clean-up
    // must keep them.
    const std::vector<std::string> kept{
        campaign.Write("columns.tavrek" + TemporaryNameEnd(another_copy, 0), "being written"),
        campaign.Write("report.tmp" + ended_id + "_12", "the player's report"),
        game.Write("Missions/Campaign/UM/Tavrek/my mission.mis.tmp" + ended_id + "_2",
                   "the player's mission"),
        game.Write("eventlog.lst.tmp" + ended_id + "_6", "the player's log")};

    // Only the start without arguments asks for the game, so only that start needs the answers
    // queued.
    if (!generates) ExpectGameNotChosen(*world.dialogs);
    // Both starts throw on the empty campaign folder. The files are checked after the throw, so
    // the clean-up must already have run.
    EXPECT_THROW(FormCreate(*world.form), ProgramError);

    for (const std::string& path : stale) EXPECT_FALSE(FileExists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(FileExists(path)) << path;
    EXPECT_THAT(RunLogMessages(*world.form),
                Contains("Removed " + stale[2] + ", left by a save that was interrupted."));
  }
}

TEST(StartUp, StartingAgainLeavesNothingOfTheRunBefore) {
  TestWorld world;
  InstallProgram(world);
  TMainForm& form = *world.form;
  // Values left over from a "previous run" are spread across rosters, tables, counters, text
  // fields and controls. StartupExecute must put each of them back to its start-up value.
  form.PilotRoster[RosterIndex(1000, 15)].RosterName = "Ivan Kozhedub";
  form.PilotRoster[RosterIndex(3, 2)].RosterKills = "062";
  form.LocationTable[45000].StationaryFlag = 1;
  form.LastSquadron = form.LastLocation = form.LastColumn = form.LastStationary = 7;
  form.PlayerRankIndex = 4;
  form.InitialStationary = 9;
  form.DeTrigger = "Kerch";
  form.RuSunkCount = 3;
  form.DeployDistance = {1, 2};
  form.TaskForceSpeed = {1, 2, 3};
  form.CampaignNews = form.FrontNewsRu = form.PlayerLogText = "old news";
  form.DeOilBox.Text = "Low";
  form.RadioBox.Text = "No Squadrons";
  form.Debrief.Caption = "old arguments";
  ExpectGameNotChosen(*world.dialogs);
  StartupExecute(form);
  EXPECT_EQ(form.PilotRoster[RosterIndex(1000, 15)].RosterName, "");
  EXPECT_EQ(form.PilotRoster[RosterIndex(3, 2)].RosterKills, "");
  EXPECT_EQ(form.LocationTable[45000].StationaryFlag, 0);
  EXPECT_EQ(form.LastSquadron, -1);
  EXPECT_EQ(form.LastLocation, -1);
  EXPECT_EQ(form.LastColumn, -1);
  EXPECT_EQ(form.LastStationary, -1);
  EXPECT_EQ(form.PlayerRankIndex, -1);
  EXPECT_EQ(form.InitialStationary, -1);
  EXPECT_EQ(form.DeTrigger, "None");
  // The start-up value of this counter is 100, not 0.
  EXPECT_EQ(form.RuSunkCount, 100);
  // Each deploy distance goes back to 1750 and each task-force speed to 16, whatever sizes the
  // earlier values had.
  EXPECT_EQ(form.DeployDistance, (std::array<int, 2>{1750, 1750}));
  EXPECT_EQ(form.TaskForceSpeed, (std::array<int, 3>{16, 16, 16}));
  EXPECT_EQ(form.CampaignNews, "");
  EXPECT_EQ(form.FrontNewsRu, "");
  EXPECT_EQ(form.PlayerLogText, "");
  EXPECT_EQ(form.DeOilBox.Text, "Default");
  EXPECT_EQ(form.RadioBox.Text, "Campaign Default");
  EXPECT_EQ(form.Debrief.Caption, "");
  // The program folder is set again from the installed program and is not cleared.
  EXPECT_EQ(form.ProgramFolder, world.program_folder.Path());
}

TEST(StartUp, TheGeneratorIsSeededFromTheClockOrTheFixedSeed) {
  TestWorld world;
  InstallProgram(world);
  world.platform->FixedRandomSeed = 777;
  ExpectGameNotChosen(*world.dialogs);
  StartupExecute(*world.form);
  // With a fixed seed set, the generator takes it as it is.
  EXPECT_EQ(world.form->Rand.Seed(), 777u);
  // Once the fixed seed is cleared, the next start seeds from the clock's UTC milliseconds of the
  // day. 45296789 ms is 12:34:56.789.
  world.platform->FixedRandomSeed.reset();
  world.clock->utc_ms_of_day = 45296789;
  ExpectGameNotChosen(*world.dialogs);
  StartupExecute(*world.form);
  EXPECT_EQ(world.form->Rand.Seed(), 45296789u);
}

TEST(StartUp, WindowCreationRegistersCtrlShiftGAndArmsTheTimer) {
  TestWorld world;
  InstallProgram(world);
  TMainForm& form = *world.form;
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(form);
  // The hot key's id is the atom of "Hotkey1", and the time-out timer fires every 60000 ms.
  EXPECT_EQ(form.HotKeyId, world.platform->HotKeyService().GlobalAddAtom("Hotkey1"));
  EXPECT_TRUE(form.TimeOutTimer.IsEnabled());
  EXPECT_EQ(form.TimeOutTimer.Interval(), 60000);
  // Control without Shift is not the registered combination, so the press is not taken.
  EXPECT_FALSE(world.platform->HotKeyService().Press(HotKeys::kModControl, kKeyG));

  // The hot key runs the pipeline as it stands: no campaign check, no fresh run log. Without
  // a campaign its first pass stops at the campaign file, and the error reaches the window.
  std::vector<std::string> errors;
  // Collects what the callbacks run by the loop throw, so that the hot key's error can be checked
  // instead of escaping the test.
  world.platform->Loop().SetExceptionHandler(
      [&errors](const std::exception& error) { errors.push_back(error.what()); });
  // These are set before the press so the test can show that the hot key leaves the warning and
  // the day step alone.
  form.ErrorWarning = "The campaign has ended.";
  form.DayStep = 2;
  const std::string log_before = form.ErrorText;
  ASSERT_TRUE(world.platform->HotKeyService().Press(kCtrlShift, kKeyG));
  // A zero wait runs what the press queued and returns without blocking.
  world.platform->Loop().RunOnce(std::chrono::milliseconds(0));
  world.platform->Loop().SetExceptionHandler({});
  EXPECT_THAT(errors, ElementsAre("No campaign.tavrek file found. tavrek.ini line 2 names no "
                                  "campaign folder: please select a campaign.\r\n"));
  EXPECT_THAT(RunLogMessages(form), Contains("Pass 1: CampPathChk."));
  EXPECT_EQ(form.ErrorWarning, "The campaign has ended.");
  EXPECT_EQ(form.DayStep, 2);
  // The earlier log text is kept as the start of ErrorText: the hot key's run appends to it.
  EXPECT_EQ(form.ErrorText.substr(0, log_before.size()), log_before);
}

// One timer tick: the program's arguments, the menu items to check (as pointers to members), and
// whether the tick is expected to end the program.
struct TimerCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<TMenuItem MainWindowControls::*> checked;
  bool ends;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const TimerCase& c, std::ostream* os) {
  *os << c.name;
}

class TimerTickTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTickTest, EndsOnlyAHiddenRunInAGeneratorReplacementMode) {
  const TimerCase& c = GetParam();
  TestWorld world;
  InstallProgram(world, c.arguments);
  TMainForm& form = *world.form;
  // Checks each listed menu item on this form through its member pointer.
  for (auto item : c.checked) (form.*item).Checked = true;
  TimeOutTimerTimer(form);
  if (c.ends) {
    EXPECT_THAT(RunLogMessages(form), ElementsAre("Terminate Program.", "Check for Termination."));
  } else {
    EXPECT_THAT(RunLogMessages(form), ElementsAre("Check for Termination."));
  }
  EXPECT_EQ(form.Application.Terminated(), c.ends);
  EXPECT_EQ(form.Closed, c.ends);
}

using C = MainWindowControls;
// From the table: a tick ends the program only with an argument and with either Coop and NGenBoot
// checked, or AutoGeneration and DGENBoot checked. Coop with DGENBoot does not end it.
INSTANTIATE_TEST_SUITE_P(
    Ticks, TimerTickTest,
    ::testing::Values(
        TimerCase{"Interactive", {}, {&C::Coop, &C::NGenBoot}, false},
        TimerCase{"HiddenCoopWithReplacedGenerator", {"x"}, {&C::Coop, &C::NGenBoot}, true},
        TimerCase{
            "HiddenCareerWithReplacedGenerator", {"x"}, {&C::AutoGeneration, &C::DGENBoot}, true},
        TimerCase{
            "HiddenCoopWithTheCareerGeneratorReplaced", {"x"}, {&C::Coop, &C::DGENBoot}, false},
        TimerCase{"HiddenWithoutModes", {"x"}, {}, false}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST(StartUp, AnEditionWithoutGeneratorsHidesTheirReplacements) {
  // The empty edition is tried along with the two named ones; only AEP is expected to show the
  // generator replacements.
  for (const std::string edition : {"IL2", "", "AEP"}) {
    TestWorld world;
    std::vector<std::string> lines = SettingsUpToServerActive(world, "");
    lines[49] = "GameID=" + edition;
    WriteSettingsFile(world, lines);
    InstallProgram(world);
    ExpectGameNotChosen(*world.dialogs);
    FormCreate(*world.form);
    const bool has_generators = edition == "AEP";
    EXPECT_EQ(world.form->DGENBoot.Visible, has_generators) << edition;
    EXPECT_EQ(world.form->NGenBoot.Visible, has_generators) << edition;
    // In none of the editions does a start check either replacement.
    EXPECT_FALSE(world.form->DGENBoot.Checked);
    EXPECT_FALSE(world.form->NGenBoot.Checked);
  }
}

// The server is found in the game folder, and only with the dogfight mode on; the settings
// file's own ServerActive line does not count.
TEST(StartUp, AnActiveGameServerForcesTheDogfightMode) {
  TestWorld world;
  // The server is written under the program folder, and that folder is then named as the game
  // folder on line index 2. This start therefore sets up no game question.
  const std::string server = world.program_folder.Write("Server/il2server.exe", "");
  std::vector<std::string> lines = SettingsUpToServerActive(world, "");
  lines[2] = ExtractFilePath(server);
  lines[17] = "Dogfight=True";
  lines[18] = "Coop=True";
  lines[20] = "AutoGeneration=True";
  WriteSettingsFile(world, lines);
  InstallProgram(world);
  FormCreate(*world.form);
  // With Dogfight on, the server's presence sets ServerActive and turns off Coop and
  // AutoGeneration. The saved file below records those values.
  EXPECT_EQ(world.form->ServerActive, "True");
  EXPECT_TRUE(world.form->Dogfight.Checked);
  EXPECT_FALSE(world.form->Coop.Checked);
  EXPECT_FALSE(world.form->AutoGeneration.Checked);
  const std::vector<std::string> saved = ReadTextLines(ProgramFile(world, "tavrek.ini"));
  EXPECT_EQ(saved[17], "Dogfight=True");
  EXPECT_EQ(saved[18], "Coop=False");
  EXPECT_EQ(saved[20], "AutoGeneration=False");
  EXPECT_EQ(saved[68], "ServerActive=True");
}

TEST(StartUp, AChosenCampaignIsLoaded) {
  TestWorld world;
  const std::string campaign = world.program_folder.Path() + "Kuban/";
  // Writes settings that name the Kuban folder as the campaign, before installing the sample
  // campaign there.
  WriteSettingsFile(world, SettingsUpToServerActive(world, campaign));
  InstallProgram(world);
  InstallSampleCampaignAt(world, campaign);
  TMainForm& form = *world.form;
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(form);
  EXPECT_EQ(form.CampaignFolder, campaign);
  // The status bar shows the campaign folder's path.
  EXPECT_EQ(form.StatusBar.SimpleText, campaign);
  EXPECT_FALSE(form.SkinImage.Visible);
  EXPECT_THAT(RunLogMessages(form), Contains("Initialize Campaign."));
  EXPECT_THAT(RunLogMessages(form), Not(Contains("No Campaign selected.")));
}

TEST(StartUp, AProgramFolderWithoutTheProgramIsAskedForInAnInteractiveRunOnly) {
  {
    TestWorld world;
    InstallProgram(world);
    DeleteFile(ProgramFile(world, "tavrek"));
    const TempFolder installed;
    installed.Write("tavrek", "");
    InstallStartupData(installed);
    world.dialogs->ExpectOpenFile("Select Tavrek Program", installed.Path() + "tavrek");
    ExpectGameNotChosen(*world.dialogs);
    FormCreate(*world.form);
    EXPECT_TRUE(world.dialogs->AllAnswered());
    EXPECT_EQ(world.form->ProgramFolder, installed.Path());
    EXPECT_TRUE(FileExists(installed.Path() + "tavrek.ini"));
  }
  {
    // A command-line start with the same missing program shows no dialog and writes its settings
    // in the folder it was given.
    TestWorld world;
    InstallProgram(world, {"xyz"});
    DeleteFile(ProgramFile(world, "tavrek"));
    CreateWindowAsTheProgramDoes(*world.form);
    EXPECT_THAT(world.dialogs->shown, IsEmpty());
    EXPECT_TRUE(FileExists(ProgramFile(world, "tavrek.ini")));
  }
}

}  // namespace
