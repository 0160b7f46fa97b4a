// What a player reads on the terminal and what the program keeps for itself, typed as a player
// types it into the built program. Paths the program makes for its own use, and every path it
// shows, are written with this system's separator; the game's own paths keep the game's "\".
// The words are true: a typed choice outside a fixed list is refused, a scored flight names the
// date the campaign moved on to, a restore tells what it brought back, a missing data folder is
// named, and the README's steps say what the program does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/campaign_record_text.h"
#include "tests/support/event_log_writer.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/terminal_output.h"
#include "tests/support/test_world.h"
#include "tests/whole_campaign/flight_script.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kTypedNewCampaign =
    "click NewCampaign\n"
    "choose NewCampBox Okinawa45\n"
    "choose DefaultNation US Marines\n"
    "click CampStartButton\n";

// The value line after a section line of campaign.tavrek.
std::string SectionValue(const std::string& record, const std::string& section) {
  const std::vector<std::string> lines = SplitTextLines(record);
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == section) return lines[i + 1];
  }
  return "(no " + section + ")";
}

// The value of a key=value line of tavrek.ini.
std::string SettingsValue(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return "(no " + key + ")";
}

class TerminalTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBuiltProgram(folder);
    fs::copy(SourceSampleGameFolder(), GameFolder(), fs::copy_options::recursive);
  }

  // One start of the program on the terminal, the player's lines fed to it; a fixed seed stands
  // in for the time of day.
  ProgramRun Start(const std::string& typed) {
    ProgramRun run = RunBuiltProgramWithSeed("19450401", folder, {}, typed, kStartLimit);
    EXPECT_TRUE(run.ended) << run.output;
    return run;
  }
  // The first start: the game is typed in at the welcome, then the new campaign.
  ProgramRun FirstStart(const std::string& typed) {
    return Start(GameFolder() + "il2fb.exe\n" + kTypedNewCampaign + typed);
  }

  std::string GameFolder() const { return folder.Path() + "game/"; }
  std::string CampaignFolder() const { return folder.Path() + "Okinawa45_UM/"; }
  std::string RunLog() const { return folder.Read("tavrekerror.txt"); }

  TempFolder folder;
};

// The window's pictures, its messages, the run log, tavrek.ini and the new campaign's folder
// entries name this system's paths with "/"; the data folder as it lies on the disk, "data/".
// The roster keeps the portraits as the game names them, below its folder with "\".
TEST_F(TerminalTexts, ThePathsTheProgramMakesAndShowsHaveTheSystemsSeparator) {
  folder.Write("game/Users/all.ini", "[users]\r\nu1 Jack x Tester\r\n[current]\r\n0\r\n");
  const ProgramRun first = FirstStart(
      "click MissionButton\n"
      "click QEButton\n"
      "choose SkinBox VMF-311.bmp\n"
      "select PilotListBox 2\n"
      "dblclick PilotListBox\n"
      "quit\n");
  // The game's pilot is another the next time: the player's record takes his name.
  folder.Write("game/Users/all.ini", "[users]\r\nu1 Joe x Other\r\n[current]\r\n0\r\n");
  const ProgramRun second = Start("click MissionButton\nquit\n");

  const std::string program = folder.Path();
  EXPECT_THAT(first.output, HasSubstr("CImage  picture " + program + "Okinawa45_UM/cimage.jpg ("));
  EXPECT_THAT(first.output, HasSubstr("SkinImage  picture " + program +
                                      "game/PaintSchemes/Skins/F4U-1C/VMF-311.bmp ("));
  EXPECT_THAT(first.output, HasSubstr("PilotPhoto  picture " + program + "game/DGen/"));
  EXPECT_THAT(first.output, HasSubstr("PhotoLabel  label \"DGen/"));
  EXPECT_THAT(second.output,
              HasSubstr("The game's current pilot (its Users/all.ini) is Joe Other"));
  for (const std::string& shown : {first.output, second.output, RunLog()}) {
    EXPECT_EQ(shown.find('\\'), std::string::npos) << shown;
  }

  const std::vector<std::string> settings = SplitTextLines(folder.Read("tavrek.ini"));
  ASSERT_GE(settings.size(), 3u);
  EXPECT_EQ(settings[0], program);
  EXPECT_EQ(settings[1], CampaignFolder());
  EXPECT_EQ(settings[2], GameFolder());
  EXPECT_EQ(SettingsValue(settings, "DataFiles"), program + "data/");
  const std::string record = folder.Read("Okinawa45_UM/campaign.tavrek");
  EXPECT_EQ(SectionValue(record, "[Data]"), program + "data/");
  EXPECT_EQ(SectionValue(record, "[BackUp]"), "Backup/Okinawa45_UM/");
  EXPECT_THAT(folder.Read("Okinawa45_UM/pilot.tavrek"), HasSubstr(" @DGen\\Photo "));
}

// After a scored flight the window names the date the campaign moved on to; the debriefing is
// plain text, a blank line before each section; the game's career description asks for the
// mode the Mode menu has.
TEST_F(TerminalTexts, AFlightScoredTellsTheDateAndItsDebriefingIsPlainText) {
  const ProgramRun first = FirstStart("click MissionButton\nquit\n");
  const std::string mission = folder.Read("game/Missions/Campaign/UM/Tavrek/tavrekmission.mis");
  EventLogWriter log(mission, "Campaign/UM/Tavrek/tavrekmission.mis",
                     EventLogWriter::Clock::k24Hour, 8 * 3600, "Jan 2, 2027");
  FlyMission(log, mission, folder.Read("Okinawa45_UM/locations.tavrek"), ScriptedHappenings(1));
  folder.Write("game/eventlog.lst", log.Text());

  const ProgramRun second = Start("click MissionButton\nquit\n");
  EXPECT_THAT(second.output,
              HasSubstr("Info: \"Mission Generated  [02/04/1945] - Flight scored\""));
  EXPECT_THAT(second.output,
              HasSubstr("\n    The campaign moved on from 01/04/1945 to 02/04/1945.\n"))
      << second.output;

  const std::string debriefing = folder.Read("Okinawa45_UM/debriefing.txt");
  ASSERT_THAT(debriefing, HasSubstr("News: ")) << debriefing;
  EXPECT_THAT(debriefing, Not(HasSubstr("\\n"))) << debriefing;
  EXPECT_THAT(debriefing, HasSubstr("\r\n\r\nNews: \r\n")) << debriefing;
  EXPECT_EQ(folder.Read("game/DGen/debrifing.txt"), debriefing);

  const std::string career = folder.Read("game/Missions/Campaign/UM/Tavrek/info.properties");
  EXPECT_THAT(career, HasSubstr("choose the Tavrek \"Off-Line Career\" mode"));
  EXPECT_THAT(career, Not(HasSubstr("On-Line Career")));
  EXPECT_THAT(first.output, HasSubstr("[ ] Off-Line Career  (AutoGeneration)"));
}

// A restore says what it brought back, and a restore with no backup to take says so in the
// player's words; the campaign stays as it was. A new campaign is backed up at once, so its
// restores bring back its own start; with its backup folder emptied there is nothing to take.
TEST_F(TerminalTexts, ARestoreTellsWhatItTookOrThatThereWasNone) {
  const ProgramRun run = FirstStart(
      "click RestoreFromLastMission\n"
      "click RestoreCampaign\n"
      "quit\n");
  // The new campaign's backups were made before its first mission.
  EXPECT_THAT(run.output, HasSubstr("The campaign is back as it was on 01/04/1945, before any "
                                    "mission of that date (the newest backup in " +
                                    folder.Path() + "Backup/Okinawa45_UM/)."))
      << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("at its mission of")));
  EXPECT_THAT(run.output,
              HasSubstr("Description: \"The campaign has been restored from its backup files\n"
                        "    (made when the campaign or its battle began, and at each Backup "
                        "Campaign since).\n"))
      << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("All settings")));
  EXPECT_THAT(run.output, Not(HasSubstr("if no backups made")));
  EXPECT_THAT(run.output, Not(HasSubstr("No whole backup")));

  for (const fs::directory_entry& file :
       fs::directory_iterator(folder.Path() + "Backup/Okinawa45_UM")) {
    fs::remove_all(file.path());
  }
  const std::string record_before = folder.Read("Okinawa45_UM/campaign.tavrek");
  const ProgramRun without = Start("click RestoreFromLastMission\nquit\n");
  EXPECT_THAT(without.output, HasSubstr("\n[Tavrek] There is no complete backup of the previous "
                                        "mission in " +
                                        folder.Path() + "Backup/Okinawa45_UM/. "))
      << without.output;
  // Each refusal says how to come by such a backup.
  EXPECT_THAT(without.output,
              HasSubstr("Nothing was restored. Each Generate Mission makes one before it moves the "
                        "campaign on; Restore From Backup brings back the campaign's own "
                        "backup.\n"));
  const ProgramRun without_campaign_backup = Start("click RestoreCampaign\nquit\n");
  EXPECT_THAT(without_campaign_backup.output,
              HasSubstr("\n[Tavrek] There is no complete campaign backup in " + folder.Path() +
                        "Backup/Okinawa45_UM/. "))
      << without_campaign_backup.output;
  EXPECT_THAT(without_campaign_backup.output,
              HasSubstr("Nothing was restored. Backup Campaign (Files menu) backs the campaign up "
                        "as it stands.\n"));
  // The start ranks the pilots anew, which may move pilots of equal standing and so the
  // roster's digest: the record is compared without its digests.
  EXPECT_EQ(WithoutDigests(folder.Read("Okinawa45_UM/campaign.tavrek")),
            WithoutDigests(record_before));
}

// The dates of the log book's entries, one per flight it holds ("DATE: dd/mm/yyyy").
std::vector<std::string> LogBookDates(const std::string& log_book) {
  std::vector<std::string> dates;
  for (const std::string& line : SplitTextLines(log_book)) {
    if (line.starts_with("DATE: ")) dates.push_back(line.substr(6));
  }
  return dates;
}

// What a restore brings back includes the log book: the missions it undoes leave it with the
// campaign they were flown in, and the next mission's entry follows the ones restored.
TEST_F(TerminalTexts, ARestoreFromBackupBringsBackTheLogBookToo) {
  const std::string log_book = "game/Missions/Campaign/UM/Tavrek/logbook.dat";
  FirstStart("click MissionButton\nclick MissionButton\nquit\n");
  ASSERT_EQ(LogBookDates(folder.Read(log_book)).size(), 2u) << folder.Read(log_book);
  const ProgramRun run = Start("click RestoreCampaign\nclick MissionButton\nquit\n");
  ASSERT_THAT(AfterCommand(run.output, "click MissionButton"),
              HasSubstr("Mission Generated  [01/04/1945]"))
      << run.output;
  EXPECT_THAT(LogBookDates(folder.Read(log_book)), ::testing::ElementsAre("01/04/1945"))
      << folder.Read(log_book);
}

// A box of a fixed list takes one of its items: a typed text that is none of them is refused
// and the settings file keeps the choice; an item typed in another letter case is that item.
TEST_F(TerminalTexts, AFixedListTakesOnlyItsItems) {
  const ProgramRun run = FirstStart(
      "click DensityButton\n"
      "type FlightBox 7\n"
      "quit\n");
  EXPECT_THAT(run.output, HasSubstr("\n[Tavrek] \"7\" is not one of the choices (\"One\", \"Two\", "
                                    "\"Three\", \"Four\"): the box keeps \"Two\", and nothing "
                                    "was changed.\n"));
  EXPECT_EQ(SplitTextLines(folder.Read("tavrek.ini")).at(3), "Two");

  const ProgramRun again = Start("click DensityButton\ntype FlightBox three\nquit\n");
  EXPECT_THAT(again.output, HasSubstr("FlightBox  combo box \"Three\""));
  EXPECT_EQ(SplitTextLines(folder.Read("tavrek.ini")).at(3), "Three");
}

// Without the data folder beside the program the player is told that folder is missing, not to
// pick another language.
TEST_F(TerminalTexts, AMissingDataFolderIsNamed) {
  fs::remove_all(folder.Path() + "data");
  const ProgramRun run = Start("quit\n");
  const std::string told = "The data folder " + folder.Path() +
                           "data/ is missing: Tavrek keeps its texts, maps and aircraft there. "
                           "Put the data folder that came with Tavrek beside the program.";
  EXPECT_THAT(run.output, HasSubstr("\n[Tavrek] " + told + "\n"));
  EXPECT_THAT(run.output, HasSubstr("Description: \"" + told + "\""));
  EXPECT_THAT(run.output, Not(HasSubstr("Select another language")));
}

// The game's conf.ini without the line that makes the game write its event log.
std::string WithoutEventLogLine(const std::string& conf) {
  std::string without_log;
  for (const std::string& line : SplitTextLines(conf)) {
    if (!line.starts_with("eventlog=")) without_log += line + "\r\n";
  }
  return without_log;
}

// The README's step for a game that writes no event log says what the program does: a new
// campaign and Generate Mission refuse, make nothing, and name the line to add, the file by its
// path and its section as the file writes it.
TEST_F(TerminalTexts, WithoutTheEventLogLineTheProgramRefusesAsTheReadmeSays) {
  const std::string readme = ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/README.md");
  EXPECT_THAT(readme, HasSubstr("\"Start\" of a new\n   campaign and Generate Mission refuse to "
                                "go on, make nothing, and say which line to add."));
  const std::string activate =
      "Before continuing, please activate the IL-2 Event Log file: open the game's settings file " +
      GameFolder() +
      "conf.ini in NotePad while the game is closed, and add \"eventlog=eventlog.lst\" to its "
      "[game] section.";
  const std::string conf = folder.Read("game/conf.ini");
  const std::string without_log = WithoutEventLogLine(conf);
  ASSERT_THAT(conf, HasSubstr("\r\n[game]\r\n"));
  ASSERT_THAT(conf, HasSubstr("\r\neventlog=eventlog.lst\r\n"));
  ASSERT_THAT(without_log, Not(HasSubstr("eventlog=")));
  folder.Write("game/conf.ini", without_log);
  const ProgramRun refused = FirstStart("quit\n");
  EXPECT_THAT(refused.output,
              HasSubstr("\n[Tavrek] No new campaign was made: the game writes no event log, so no "
                        "flight of it could be scored. " +
                        activate + " Then click Start again.\n"))
      << refused.output;
  EXPECT_THAT(refused.output, Not(HasSubstr("[GAME]")));
  EXPECT_FALSE(fs::exists(CampaignFolder()));

  folder.Write("game/conf.ini", conf);
  const ProgramRun made = Start(std::string(kTypedNewCampaign) + "quit\n");
  ASSERT_TRUE(fs::exists(CampaignFolder() + "campaign.tavrek")) << made.output;
  folder.Write("game/conf.ini", without_log);
  const ProgramRun generate = Start("click MissionButton\nquit\n");
  EXPECT_THAT(generate.output, HasSubstr("\n[Tavrek] " + activate + "\n")) << generate.output;
  EXPECT_FALSE(fs::exists(GameFolder() + "Missions/Campaign/UM/Tavrek/tavrekmission.mis"));
}

// A Start refused leaves the campaign in use as it was, in the window as on the disk: the status
// bar names it, the title and Generate Mission are as before, no new folder is made, and the next
// Generate Mission moves that campaign on and says so. Refused before anything is done (no event
// log) and on the way (no master mission of the battle).
TEST_F(TerminalTexts, ARefusedStartLeavesTheCampaignInUseAsItWas) {
  fs::copy(SourceSampleCampaignFolder(), folder.Path() + "Okinawa45", fs::copy_options::recursive);
  const ProgramRun first = Start(GameFolder() +
                                 "il2fb.exe\n"
                                 "click SelectCampPath\n"
                                 "Okinawa45/squadrons.tavrek\n"
                                 "click MissionButton\n"
                                 "quit\n");
  ASSERT_THAT(first.output, HasSubstr("Mission Generated  [07/04/1945]")) << first.output;
  const std::string in_use = "Status: \"" + folder.Path() + "Okinawa45/\"";
  const std::string record = folder.Read("Okinawa45/campaign.tavrek");
  const std::string settings = folder.Read("tavrek.ini");
  const std::string conf = folder.Read("game/conf.ini");

  folder.Write("game/conf.ini", WithoutEventLogLine(conf));
  const ProgramRun without_log = Start(std::string(kTypedNewCampaign) + "show\nquit\n");
  EXPECT_THAT(AfterCommand(without_log.output, "click CampStartButton"),
              HasSubstr("\n[Tavrek] No new campaign was made: the game writes no event log"))
      << without_log.output;
  const std::string shown = AfterCommand(without_log.output, "show");
  EXPECT_THAT(shown, HasSubstr(in_use)) << shown;
  EXPECT_THAT(shown, Not(HasSubstr("Campaign Preferences Saved")));
  EXPECT_THAT(shown, Not(HasSubstr("GMMenu  menu item \"Generate Mission\"  (disabled)")));
  EXPECT_FALSE(fs::exists(CampaignFolder()));
  EXPECT_EQ(folder.Read("Okinawa45/campaign.tavrek"), record);
  EXPECT_EQ(folder.Read("tavrek.ini"), settings);

  folder.Write("game/conf.ini", conf);
  fs::remove(folder.Path() + "data/Okinawa45.mis");
  const ProgramRun no_master =
      Start(std::string(kTypedNewCampaign) + "show\nclick MissionButton\nquit\n");
  EXPECT_THAT(AfterCommand(no_master.output, "click CampStartButton"),
              HasSubstr("No matching master mission file was found"))
      << no_master.output;
  EXPECT_THAT(AfterCommand(no_master.output, "show"), HasSubstr(in_use)) << no_master.output;
  EXPECT_FALSE(fs::exists(CampaignFolder()));
  const std::string generated = AfterCommand(no_master.output, "click MissionButton");
  EXPECT_THAT(generated, HasSubstr("Info: \"Mission Generated  [08/04/1945]")) << no_master.output;
  EXPECT_THAT(generated, HasSubstr("The campaign moved on from 07/04/1945 to 08/04/1945"));
  EXPECT_THAT(folder.Read("Okinawa45/campaign.tavrek"), HasSubstr("[Date]\r\n08/04/1945\r\n"));
}

// The mode a player reads of has one name, "Off-Line Career", in the menu, the window's words and
// the game's career list; the campaign is named as the game lists it; the README tells the
// "Manual" mode the window announces at start.
TEST_F(TerminalTexts, TheOffLineCareerModeHasOneNameAndTheCampaignTheGamesName) {
  const ProgramRun run = FirstStart("click AutoGeneration\nclick VersionInfo\nquit\n");
  EXPECT_THAT(run.output, HasSubstr("\n[Tavrek] Campaign Created\n")) << run.output;
  const std::string created = AfterCommand(run.output, "click CampStartButton");
  EXPECT_THAT(created, HasSubstr("Select the Tavrek (Okinawa45 1945) campaign in IL-2's pilot "
                                 "career screen"))
      << created;
  EXPECT_THAT(created, HasSubstr("choose the \"Off-Line Career\" mode in the Mode menu"));
  const std::string career = folder.Read("game/Missions/Campaign/UM/Tavrek/info.properties");
  EXPECT_THAT(career, HasSubstr("Name        Tavrek (Okinawa45 1945)\r\n"));
  const std::string ticked = AfterCommand(run.output, "click AutoGeneration");
  EXPECT_THAT(ticked, HasSubstr("AutoGeneration  menu item [x] \"Off-Line Career\"\n")) << ticked;
  EXPECT_THAT(ticked, HasSubstr("Mode: Off-Line Career: Tavrek generates the missions of a single "
                                "player's pilot career."));
  for (const std::string& text : {run.output, career}) {
    EXPECT_THAT(text, Not(HasSubstr("Auto-Generation")));
    EXPECT_THAT(text, Not(HasSubstr("Manual Campaign")));
  }
  const std::string readme = ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/README.md");
  EXPECT_THAT(readme, HasSubstr("Tavrek works in one of four modes"));
  EXPECT_THAT(readme, HasSubstr("- \"Manual\", with none of the three below ticked"));
  EXPECT_THAT(readme, HasSubstr("- \"Off-Line Career\": "));
  // The version panel names the game's edition and where it is.
  EXPECT_THAT(AfterCommand(run.output, "click VersionInfo"),
              HasSubstr("Description: \"Game: IL-2 Sturmovik: 1946, in " + GameFolder() + "\""))
      << run.output;
}

// `tavrek generate` says in one line what it did and where the run log is, which tells the steps
// in the order they were taken, each to the millisecond.
TEST_F(TerminalTexts, GenerateOnTheCommandLineSaysWhatItDid) {
  FirstStart("quit\n");
  const std::string run_log = " The run log is " + folder.Path() + "tavrekerror.txt.\n";
  ::setenv("TAVREK_SEED", "19450401", 1);
  const ProgramRun made = RunBuiltProgram(folder, {"generate"}, "", kStartLimit);
  ::unsetenv("TAVREK_SEED");
  EXPECT_EQ(made.exit_status, 0) << made.output;
  EXPECT_EQ(made.output,
            "tavrek generate: the mission of 01/04/1945 is written to " + GameFolder() +
                "Missions/Campaign/UM/Tavrek/tavrekmission.mis (No flight scored)." + run_log);
  const std::string log = RunLog();
  const size_t created = log.find("] Form Create Complete\r\n");
  const size_t generated = log.find("] Mission Generated  [01/04/1945]\r\n");
  ASSERT_NE(created, std::string::npos) << log;
  ASSERT_NE(generated, std::string::npos) << log;
  EXPECT_LT(created, generated);
  for (const std::string& line : SplitTextLines(log)) {
    if (line.empty()) continue;
    EXPECT_THAT(line,
                ::testing::MatchesRegex(
                    "\\[[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}\\] .*"))
        << line;
  }

  folder.Write("game/conf.ini", WithoutEventLogLine(folder.Read("game/conf.ini")));
  const ProgramRun refused = RunBuiltProgram(folder, {"generate"}, "", kStartLimit);
  EXPECT_NE(refused.exit_status, 0) << refused.output;
  EXPECT_EQ(refused.output,
            "tavrek generate: no mission was generated: Before continuing, please activate the "
            "IL-2 Event Log file: open the game's settings file " +
                GameFolder() +
                "conf.ini in NotePad while the game is closed, and add \"eventlog=eventlog.lst\" "
                "to its [game] section." +
                run_log);
}

// The pilot editor's ranks stand as the game names them, without a blank after them.
TEST_F(TerminalTexts, ThePilotEditorsRanksEndWithTheirName) {
  const ProgramRun run = FirstStart(
      "click QEButton\n"
      "select PilotListBox 2\n"
      "dblclick PilotListBox\n"
      "show RankBox\n"
      "quit\n");
  const std::string ranks = AfterCommand(run.output, "show RankBox");
  EXPECT_THAT(ranks, HasSubstr("Second Lieutenant")) << run.output;
  EXPECT_THAT(ranks, Not(HasSubstr(" \n"))) << ranks;
  EXPECT_THAT(ranks, Not(HasSubstr(" \"\n"))) << ranks;
}

// The kept career generator has the spelling the question and the README give.
TEST_F(TerminalTexts, TheKeptCareerGeneratorIsDGenBak) {
  folder.Write("game/DGen.exe", "the game's own career generator");
  const ProgramRun run = Start(GameFolder() + "il2fb.exe\nclick DGENBoot\nyes\nquit\n");
  EXPECT_THAT(run.output, HasSubstr("will back up DGen.exe (as DGen_bak.exe)"));
  // The program that takes its place is named as it lies in the program folder.
  EXPECT_THAT(run.output, HasSubstr("replace it with tavrek.  You can swap DGen back"));
  EXPECT_THAT(run.output, Not(HasSubstr("Tavrek.exe")));
  EXPECT_EQ(ListDirectory(GameFolder(), "*_bak.exe"), std::vector<std::string>{"DGen_bak.exe"});
  EXPECT_EQ(folder.Read("game/DGen_bak.exe"), "the game's own career generator");
}

}  // namespace

#endif
