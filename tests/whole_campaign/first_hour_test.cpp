// A newcomer's first hour with the built program on the terminal, typed as he types it: the
// dialogs that open files, a campaign without a backup folder, an editor left open across a
// restore, long lists, what a command changed, the help, Run Game, where the mission went, the
// run log, and the briefing of a new campaign.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "campaign_setup/game_editions.h"
#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/terminal_output.h"
#include "tests/support/test_world.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kNewCampaign =
    "click NewCampaign\n"
    "choose NewCampBox Okinawa45\n"
    "choose DefaultNation US Marines\n"
    "click CampStartButton\n";

// The squadron's block of squadrons.tavrek, from its bracketed name to the next one.
std::string SquadronBlock(const std::string& squadrons, int index) {
  size_t at = 0;
  for (int s = 0; s <= index; ++s) {
    at = squadrons.find('[', s == 0 ? 0 : at + 1);
    if (at == std::string::npos) return std::string();
  }
  const size_t next = squadrons.find('[', at + 1);
  return squadrons.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

class FirstHour : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBuiltProgram(folder);
    fs::copy(SourceSampleGameFolder(), folder.Path() + "game", fs::copy_options::recursive);
  }

  // One start of the program from its folder, the lines typed in; the game is given first,
  // as the first start asks for it.
  ProgramRun Start(const std::string& typed, const char* seed = "19450401") {
    ProgramRun run =
        RunBuiltProgramWithSeed(seed, folder, {}, Game() + "il2fb.exe\n" + typed, kStartLimit);
    EXPECT_TRUE(run.ended) << run.output;
    EXPECT_EQ(run.exit_status, 0) << run.output;
    return run;
  }
  // A later start: the game is known from the first.
  ProgramRun Again(const std::string& typed, const char* seed = "19450402") {
    ProgramRun run = RunBuiltProgramWithSeed(seed, folder, {}, typed, kStartLimit);
    EXPECT_TRUE(run.ended) << run.output;
    EXPECT_EQ(run.exit_status, 0) << run.output;
    return run;
  }
  // The sample campaign chosen and its first mission generated, on the first start; answers
  // the date of that mission, the campaign's date until the next Generate Mission.
  std::string StartTheSampleCampaign() {
    fs::copy(SourceSampleCampaignFolder(), folder.Path() + "Okinawa45",
             fs::copy_options::recursive);
    const ProgramRun run = Start(
        "click SelectCampPath\n"
        "Okinawa45/squadrons.tavrek\n"
        "click MissionButton\n"
        "quit\n");
    EXPECT_THAT(run.output, HasSubstr("Mission written to ")) << run.output;
    const std::string title = "Info: \"Mission Generated  [";
    const size_t at = run.output.find(title);
    return at == std::string::npos ? std::string() : run.output.substr(at + title.size(), 10);
  }
  // The sample's flight, as the game leaves its event log; each replacement changes a line.
  void FlySampleFlight(const std::vector<std::pair<std::string, std::string>>& replacements = {}) {
    ::FlySampleFlight(Game(), replacements);
  }
  std::string Game() const { return folder.Path() + "game/"; }
  std::vector<std::string> Settings() const { return SplitTextLines(folder.Read("tavrek.ini")); }

  TempFolder folder;
};

// A file dialog takes only an existing file of the kind it asks for; a relative path is taken
// from the folder the program runs in; a refusal says why and leaves the settings alone.
TEST_F(FirstHour, FileDialogsTakeOnlyExistingFilesOfTheirKind) {
  ::setenv("TAVREK_SEED", "1", 1);
  const ProgramRun run = RunBuiltProgram(folder, {},
                                         "game/nothing.exe\n"
                                         "game\n"
                                         "game/il2fb.exe\n"
                                         "click SelectCampPath\n"
                                         "game/conf.ini\n"
                                         "Okinawa45_UM/squadrons.tavrek\n"
                                         "\n"
                                         "quit\n",
                                         kStartLimit);
  ::unsetenv("TAVREK_SEED");
  ASSERT_TRUE(run.ended) << run.output;
  const std::string& out = run.output;
  EXPECT_THAT(out, HasSubstr("  A relative path is taken from " +
                             folder.Path().substr(0, folder.Path().size() - 1) + "\n"));
  EXPECT_THAT(out, HasSubstr("game/nothing.exe\n  There is no file " + Game() + "nothing.exe.\n"));
  EXPECT_THAT(out,
              HasSubstr("game\n  " + folder.Path() + "game is a folder; give a file in it.\n"));
  EXPECT_THAT(out, HasSubstr("game/il2fb.exe\n  Taken: " + Game() + "il2fb.exe\n"));
  EXPECT_THAT(out, HasSubstr("game/conf.ini\n  conf.ini is not a file this dialog takes "
                             "(Squadron File|squadrons.tavrek).\n"));
  EXPECT_THAT(out, HasSubstr("Okinawa45_UM/squadrons.tavrek\n  There is no file " + folder.Path() +
                             "Okinawa45_UM/squadrons.tavrek.\n"));
  EXPECT_THAT(out, HasSubstr("> quit\nQuitting.\n"));
  const std::vector<std::string> settings = Settings();
  ASSERT_GE(settings.size(), 3u);
  EXPECT_EQ(settings[1], "");  // no campaign chosen
  EXPECT_EQ(settings[2], Game());
  EXPECT_FALSE(fs::exists(folder.Path() + "Okinawa45_UM"));
}

// The sample's campaign folder has no backup folder of its own: Backup Campaign and Generate
// Mission say on the screen that nothing is backed up.
TEST_F(FirstHour, ACampaignWithoutABackupFolderSaysSoOnTheScreen) {
  fs::copy(SourceSampleCampaignFolder(), folder.Path() + "Okinawa45", fs::copy_options::recursive);
  const ProgramRun run = Start(
      "click SelectCampPath\n"
      "Okinawa45/squadrons.tavrek\n"
      "click BackupCampaignOption\n"
      "click MissionButton\n"
      "quit\n");
  const std::string backup = AfterCommand(run.output, "click BackupCampaignOption");
  EXPECT_THAT(backup, HasSubstr("  Info: \"Campaign Not Backed Up\"\n")) << run.output;
  EXPECT_THAT(backup, HasSubstr("  Description: \"This campaign has no backup folder"));
  EXPECT_THAT(AfterCommand(run.output, "click MissionButton"),
              HasSubstr("This campaign has no backup folder: Restore From Last Mission cannot "
                        "undo this mission."))
      << run.output;
}

// The squadron editor left open across a restore shows the restored squadron, and the next
// change is saved to the restored file.
TEST_F(FirstHour, AnEditorOpenAcrossARestoreShowsTheRestoredCampaign) {
  const ProgramRun run = Start(std::string(kNewCampaign) +
                               "click QEButton\n"
                               "click BackupCampaignOption\n"
                               "choose SkillBox Ace\n"
                               "click RestoreCampaign\n"
                               "choose AirfieldBox Kadena_Airfield\n"
                               "quit\n");
  const std::string opened = AfterCommand(run.output, "click QEButton");
  ASSERT_THAT(opened, HasSubstr("    SkillBox  combo box \"Veteran\"")) << run.output;
  EXPECT_THAT(AfterCommand(run.output, "click RestoreCampaign"),
              HasSubstr("    SkillBox  combo box \"Veteran\""))
      << run.output;
  const std::string player = SquadronBlock(folder.Read("Okinawa45_UM/squadrons.tavrek"), 0);
  EXPECT_THAT(player, HasSubstr("[USMC_VMF_311z0]"));
  EXPECT_THAT(player, HasSubstr("\r\n  Kadena_Airfield\r\n"));
  EXPECT_THAT(player, Not(HasSubstr("Skill 3")));  // Ace went with the restore
}

// A long list is shown whole on request, and any of its items can be chosen.
TEST_F(FirstHour, LongListsAreShownWholeAndAnyItemCanBeChosen) {
  const ProgramRun run = Start(
      "click NewCampaign\n"
      "show DefaultNation\n"
      "choose DefaultNation US Marines\n"
      "click CampStartButton\n"
      "click QEButton\n"
      "choose SquadBox 17\n"
      "quit\n");
  const std::string window = AfterCommand(run.output, "click NewCampaign");
  EXPECT_THAT(window, HasSubstr("... 4 more (\"show DefaultNation\" lists all 19)")) << window;
  const std::string nations = AfterCommand(run.output, "show DefaultNation");
  for (const char* service :
       {"    [16] US Navy\n", "    [17] US Marines\n", "    [18] US Army\n"}) {
    EXPECT_THAT(nations, HasSubstr(service)) << run.output;
  }
  EXPECT_THAT(AfterCommand(run.output, "choose SquadBox 17"),
              HasSubstr("UnitLabel  label \"Unit to Edit: No.17 Squadron\""))
      << run.output;
}

// A newcomer who clicks Start without choosing a service gets one that flies in the battle the
// screen shows, and his campaign without a question.
TEST_F(FirstHour, TheNewCampaignScreenOffersAServiceThatFliesInItsBattle) {
  const ProgramRun run = Start(
      "click NewCampaign\n"
      "click CampStartButton\n"
      "quit\n");
  EXPECT_THAT(AfterCommand(run.output, "click NewCampaign"),
              HasSubstr("DefaultNation  combo box \"Japanese Army\""))
      << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("No squadron of the"))) << run.output;
  EXPECT_THAT(run.output, HasSubstr("\n[Tavrek] Campaign Created\n")) << run.output;
  EXPECT_TRUE(fs::is_directory(folder.Path() + "Okinawa45_JA"));
}

// The README's section for a Windows player names every game program the first start takes and
// what the player's own setup needs, and gives the steps of a campaign in the order the window
// gives them after "Start".
TEST_F(FirstHour, TheReadmesWindowsSectionFollowsTheWindowAndNamesWhatASetupNeeds) {
  const std::string readme = ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/README.md");
  const size_t section = readme.find("\n## Installing it on Windows\n");
  ASSERT_NE(section, std::string::npos);
  const std::string windows = readme.substr(section, readme.find("\n## ", section + 1) - section);

  const std::string fault = GameFolderFault(folder.Path());
  const size_t open = fault.find('(');
  const size_t close = fault.find(')', open);
  ASSERT_NE(close, std::string::npos) << fault;
  std::vector<std::string> programs;
  for (size_t at = open + 1; at < close;) {
    const size_t end = std::min(fault.find(", ", at), close);
    programs.push_back(fault.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_GE(programs.size(), 3u) << fault;
  for (const std::string& program : programs) {
    EXPECT_THAT(windows, HasSubstr("`" + program + "`")) << fault;
  }
  for (const char* fact : {"`C:\\Program Files\\`", "The game writes `conf.ini` at its first start",
                           "only while the game is closed"}) {
    EXPECT_THAT(windows, HasSubstr(fact));
  }

  const ProgramRun run = Start("click NewCampaign\nclick CampStartButton\nquit\n");
  const std::string window = AfterCommand(run.output, "click CampStartButton");
  const size_t step = windows.find("\n4. ");
  ASSERT_NE(step, std::string::npos);
  const std::string step_4 = windows.substr(step, windows.find("\n5. ", step) - step);

  // The service box as the step tells it: every service whose career folder the game has (the
  // sample's game has all 19), one that flies in the battle chosen.
  std::string step_words;
  for (const char c : step_4) {
    if (c != ' ' && c != '\n') {
      step_words += c;
    } else if (!step_words.empty() && step_words.back() != ' ') {
      step_words += ' ';
    }
  }
  EXPECT_THAT(step_words, HasSubstr("The service box lists every service whose career folder the "
                                    "game has (`Missions\\Campaign\\<nation>\\`; every service "
                                    "for a dedicated server's folder in dogfight mode), whether "
                                    "or not it flies in the battle; choosing a battle picks one "
                                    "of them that flies in it"));
  int career_folders = 0;
  for (const auto& entry : fs::directory_iterator(Game() + "Missions/Campaign")) {
    if (entry.is_directory()) ++career_folders;
  }
  EXPECT_EQ(career_folders, 19);
  EXPECT_THAT(
      AfterCommand(run.output, "click NewCampaign"),
      HasSubstr("(\"show DefaultNation\" lists all " + std::to_string(career_folders) + ")"));
  // The game's career screen, its "Start" button left alone, then Generate Mission.
  for (const std::string* text : {&window, &step_4}) {
    size_t last = 0;
    for (const char* phrase : {"career screen", "\"Start\" button", "\"Generate Mission\""}) {
      const size_t at = text->find(phrase, last);
      EXPECT_NE(at, std::string::npos) << phrase << " after the one before it in\n" << *text;
      if (at != std::string::npos) last = at;
    }
  }
}

// The set-up wizard's changes to the options are shown, and the options' check marks show
// whether they are on or off.
TEST_F(FirstHour, TheWizardsChangesAndTheOptionsCheckMarksAreShown) {
  const ProgramRun run = Start(
      "click WizardMenu\n"
      "ok\nyes\nyes\nno\nyes\nyes\nno\nno\n"
      "quit\n");
  EXPECT_THAT(run.output, HasSubstr("    [ ] Massed Bombers  (MassedBombers)\n"));
  EXPECT_THAT(run.output, HasSubstr("    [x] Delayed Start Times  (DSTimes)\n"));
  const std::string wizard = AfterCommand(run.output, "click WizardMenu");
  EXPECT_THAT(wizard, HasSubstr("\n  FlightBox  combo box \"Four\"")) << run.output;
  EXPECT_THAT(wizard, HasSubstr("\n  SquadronDensity  combo box \"Heavy\""));
  EXPECT_THAT(wizard, HasSubstr("\n  ActionRadius  combo box \"150 Kilometers\""));
}

// No dead ends: the help names the README beside the program, Run Game says why it started
// nothing, Generate Mission says where the mission went, and "log" shows the run log.
TEST_F(FirstHour, HelpRunGameTheMissionAndTheRunLogSayWhereThingsAre) {
  const ProgramRun run = Start(std::string(kNewCampaign) +
                               "click OnlineDocumentation\n"
                               "click GameButton\n"
                               "log 2\n"
                               "click MissionButton\n"
                               "quit\n");
  EXPECT_THAT(AfterCommand(run.output, "click OnlineDocumentation"),
              HasSubstr("Tavrek's help is its README: " + folder.Path() + "README.md"))
      << run.output;
  EXPECT_THAT(AfterCommand(run.output, "click GameButton"),
              HasSubstr("[Tavrek] Run Game could not start " + Game() + "il2fb.exe: "))
      << run.output;
  const std::string log = AfterCommand(run.output, "log 2");
  EXPECT_THAT(log, HasSubstr("The run log " + folder.Path() + "tavrekerror.txt, its last 2 of "))
      << run.output;
  EXPECT_THAT(log, HasSubstr("] Run Game could not start " + Game() + "il2fb.exe."));
  EXPECT_THAT(
      AfterCommand(run.output, "click MissionButton"),
      HasSubstr("Mission written to " + Game() + "Missions/Campaign/UM/Tavrek/tavrekmission.mis."))
      << run.output;
}

// A new campaign's columns carry the names the loader makes from their type ("3-M4A2_US_5");
// the briefing of a patrol over one names where it stands instead.
TEST_F(FirstHour, ANewCampaignsBriefingNamesWhereAColumnStands) {
  const ProgramRun run = Start(std::string(kNewCampaign) +
                                   "click MSelectButton\n"
                                   "select MissionRadio Defense\n"
                                   "click CMSaveButton\n"
                                   "click MissionButton\n"
                                   "quit\n",
                               "5");
  EXPECT_THAT(folder.Read("Okinawa45_UM/columns.tavrek"), HasSubstr("5_Chief Armor.3-M4A2_US 1 @"));
  const std::string generated = AfterCommand(run.output, "click MissionButton");
  EXPECT_THAT(generated, HasSubstr("Description: \"Patrol over ")) << run.output;
  EXPECT_THAT(generated, Not(HasSubstr("3-M4A2")));
  EXPECT_THAT(generated, Not(HasSubstr("CarsColumn")));
}

// The rows of the squadron editor's pilot list as "show PilotListBox" lists them, each without
// its counts ("Captain Theodore Fox").
std::vector<std::string> PilotRows(const std::string& shown) {
  std::vector<std::string> rows;
  for (const std::string& line : SplitTextLines(shown)) {
    const size_t item = line.find("] ");
    if (line.find("    [") != 0 || item == std::string::npos) continue;
    rows.push_back(line.substr(item + 2, line.find(" | ") - item - 2));
  }
  return rows;
}

// The reported case: the sample's flight scored by opening the Squadron Editor. The opening
// says what the flight came to; the roster keeps the order it had before the flight (no
// pilot's rank or victories but the player's changed, and he leads his equals as before);
// opening the editor again, in the next start and twice in it, moves no one and leaves
// pilot.tavrek untouched; the next Generate Mission names when and by what the flight was
// scored.
TEST_F(FirstHour, TheSquadronEditorScoresTheFlightSaysSoAndTheRosterHoldsStill) {
  const std::string date = StartTheSampleCampaign();
  ASSERT_EQ(date.size(), 10u);
  const ProgramRun unflown = Again("click QEButton\nshow PilotListBox\nquit\n");
  const std::vector<std::string> before =
      PilotRows(AfterCommand(unflown.output, "show PilotListBox"));
  ASSERT_EQ(before.size(), 16u) << unflown.output;

  FlySampleFlight();
  const ProgramRun scored = Again("click QEButton\nshow PilotListBox\nquit\n");
  const std::string opened = AfterCommand(scored.output, "click QEButton");
  EXPECT_THAT(opened, HasSubstr("Info: \"Squadron Editor - Flight scored\"")) << scored.output;
  EXPECT_THAT(opened, HasSubstr("The flown mission was scored: 2 aircraft lost (2 shot down) and "
                                "2 ground targets destroyed, both sides counted.\n"));
  EXPECT_THAT(opened, HasSubstr(" scored 1 air victory and 1 ground victory.\n"));
  EXPECT_THAT(opened, HasSubstr("No pilot of his squadron was lost."));
  EXPECT_EQ(PilotRows(AfterCommand(scored.output, "show PilotListBox")), before) << scored.output;

  const std::string roster_path = folder.Path() + "Okinawa45/pilot.tavrek";
  const std::string roster = folder.Read("Okinawa45/pilot.tavrek");
  const fs::file_time_type written = fs::last_write_time(roster_path);
  const ProgramRun reopened = Again(
      "click QEButton\n"
      "show PilotListBox\n"
      "click QEButton\n"
      "show PilotListBox\n"
      "quit\n");
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_EQ(PilotRows(AfterCommand(reopened.output, "show PilotListBox", opening)), before)
        << "opening " << opening << "\n"
        << reopened.output;
    EXPECT_THAT(AfterCommand(reopened.output, "click QEButton", opening),
                Not(HasSubstr("Flight scored")));
  }
  EXPECT_EQ(folder.Read("Okinawa45/pilot.tavrek"), roster);
  EXPECT_EQ(fs::last_write_time(roster_path), written) << "pilot.tavrek was written again";

  const ProgramRun generated = Again("click MissionButton\nquit\n");
  const std::string generation = AfterCommand(generated.output, "click MissionButton");
  EXPECT_THAT(generation, HasSubstr("- No flight scored\"")) << generated.output;
  EXPECT_THAT(generation, HasSubstr(") was scored already, by the Squadron Editor on the "
                                    "campaign's " +
                                    date + " (see its debriefing)."));
}

// A wingman killed: the Ground War Editor that scores the flight names him among the losses,
// and says the rest as Generate Mission would.
TEST_F(FirstHour, TheGroundWarEditorScoresTheFlightAndNamesTheWingmanKilled) {
  StartTheSampleCampaign();
  // The wingman flies the second aircraft of the player's flight, slot 1 of the squadron.
  const std::vector<std::string> roster = SplitTextLines(folder.Read("Okinawa45/pilot.tavrek"));
  ASSERT_GT(roster.size(), 2u);
  const std::string wingman = roster[2].substr(14, roster[2].find(" @") - 14);
  FlySampleFlight(
      {{"USMC_VMF_311z001(0) successfully bailed out", "USMC_VMF_311z001(0) was killed"}});
  const ProgramRun run = Again("click GroundButton\nquit\n");
  const std::string opened = AfterCommand(run.output, "click GroundButton");
  EXPECT_THAT(opened, HasSubstr("Info: \"Ground War Editor - Flight scored\"")) << run.output;
  EXPECT_THAT(opened, HasSubstr("The flown mission was scored: 2 aircraft lost"));
  EXPECT_THAT(opened, HasSubstr("Lost from his squadron: "));
  EXPECT_THAT(opened, HasSubstr(wingman + " (killed in action)."));
}

// Game Program Location takes only one of the game's programs: another program is refused with
// the reason, the good game folder stays, and the next start greets no newcomer.
TEST_F(FirstHour, GameProgramLocationRefusesAProgramThatIsNotTheGames) {
  fs::create_directories(folder.Path() + "tools");
  WriteTextFile(folder.Path() + "tools/setup.exe", "MZ");
  const ProgramRun run = Start("click SelectIL2\ntools/setup.exe\nquit\n");
  EXPECT_THAT(AfterCommand(run.output, "click SelectIL2"),
              HasSubstr(folder.Path() +
                        "tools/setup.exe is not one of the game's programs "
                        "(il2.exe, il2fb.exe, pf.exe, il2_new.exe, pf_new.exe, "
                        "il2server_new.exe, il2server.exe). The game folder stays " +
                        Game() + "."))
      << run.output;
  const std::vector<std::string> settings = Settings();
  ASSERT_GE(settings.size(), 3u);
  EXPECT_EQ(settings[2], Game());
  const ProgramRun next = Again("quit\n");
  EXPECT_THAT(next.output, Not(HasSubstr("Welcome to Tavrek.")));
}

}  // namespace

#endif
