// A pilot's career as the player reads it back, on the terminal of the built program: what a
// flight, a capture, a namesake or the end of a battle changed reaches the pilot it happened
// to, his log book and the window's words as it happened, whichever start of the program did
// the scoring.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/terminal_output.h"
#include "tests/support/test_world.h"

#ifdef TAVREK_PROGRAM

namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The events of events.dat that name the pilot, each without his name.
std::vector<std::string> EventsOf(const std::string& events, const std::string& pilot) {
  std::vector<std::string> found;
  for (const std::string& line : SplitTextLines(events)) {
    if (line.starts_with(pilot + " - EVENT: ")) found.push_back(line.substr(pilot.size()));
  }
  return found;
}

// The name of a line of the player's squadron in pilot.tavrek ("^ 000 000 001 Name @...").
std::string RosterLineName(const std::string& line) {
  return line.size() > 14 ? line.substr(14, line.find(" @") - 14) : std::string();
}

class TerminalCareer : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBuiltProgram(folder);
    fs::copy(SourceSampleGameFolder(), Game(), fs::copy_options::recursive);
    fs::copy(SourceSampleCampaignFolder(), folder.Path() + "Okinawa45",
             fs::copy_options::recursive);
  }

  // One start of the program, the lines typed in; a fixed seed stands in for the time of day.
  ProgramRun Start(const std::string& typed, const char* seed = "19450402") {
    ProgramRun run = RunBuiltProgramWithSeed(seed, folder, {}, typed, kStartLimit);
    EXPECT_TRUE(run.ended) << run.output;
    EXPECT_EQ(run.exit_status, 0) << run.output;
    return run;
  }
  // The first start: the game is given, the sample campaign chosen and its first mission made.
  void StartTheSampleCampaign() {
    const ProgramRun run = Start(Game() +
                                     "il2fb.exe\n"
                                     "click SelectCampPath\n"
                                     "Okinawa45/squadrons.tavrek\n"
                                     "click MissionButton\n"
                                     "quit\n",
                                 "19450401");
    ASSERT_THAT(run.output, HasSubstr("Mission written to ")) << run.output;
  }
  // The sample's flight, as the game leaves its event log; each replacement changes a line.
  void FlySampleFlight(const std::vector<std::pair<std::string, std::string>>& replacements = {}) {
    ::FlySampleFlight(Game(), replacements);
  }
  // The sample campaign's battle ends on `end_date`, by the end date of its campaign file.
  void EndTheSampleBattleOn(const std::string& end_date) {
    const std::string path = "Okinawa45/campaign.tavrek";
    std::string record = folder.Read(path);
    const std::string line = "[EndDate]\r\n";
    const size_t at = record.find(line);
    ASSERT_NE(at, std::string::npos) << record;
    record.replace(at + line.size(), 10, end_date);
    folder.Write(path, record);
  }
  // The game's current pilot, as its Users/all.ini names him ("u1 First x Last").
  void GamePilotIs(const std::string& first, const std::string& last) {
    folder.Write("game/Users/all.ini",
                 "[users]\r\nu1 " + first + " x " + last + "\r\n[current]\r\n0\r\n");
  }
  // Slot `slot` of the player's squadron in pilot.tavrek.
  std::string RosterLine(int slot) const {
    const std::vector<std::string> roster = SplitTextLines(folder.Read("Okinawa45/pilot.tavrek"));
    return roster.size() > static_cast<size_t>(slot) + 1 ? roster[slot + 1] : std::string();
  }
  std::string Events() const { return folder.Read("Okinawa45/events.dat"); }
  std::string LogBook() const {
    return folder.Read("game/Missions/Campaign/UM/Tavrek/logbook.dat");
  }
  // The log book's entries, each from its "DATE: " line to the next, line ends kept.
  std::vector<std::string> LogBookEntries() const {
    std::vector<std::string> entries;
    const std::string book = LogBook();
    for (size_t at = book.find("DATE: "); at != std::string::npos;) {
      const size_t next = book.find("DATE: ", at + 1);
      entries.push_back(book.substr(at, next == std::string::npos ? std::string::npos : next - at));
      at = next;
    }
    return entries;
  }
  std::string Game() const { return folder.Path() + "game/"; }

  TempFolder folder;
};

// The game flies the player under the name of a squadron-mate: the player's record takes the
// name and keeps his own events, and the mate, renamed, keeps his.
TEST_F(TerminalCareer, AGamePilotNamedLikeAMateLeavesEachHisOwnEvents) {
  StartTheSampleCampaign();
  FlySampleFlight();
  Start("click MissionButton\nquit\n");
  // The wingman of the second aircraft, slot 1 of the squadron, bailed out.
  const std::string player_line = RosterLine(3);
  ASSERT_TRUE(player_line.starts_with("^")) << folder.Read("Okinawa45/pilot.tavrek");
  const std::string player = RosterLineName(player_line);
  const std::string mate = RosterLineName(RosterLine(1));
  const std::vector<std::string> players_events = EventsOf(Events(), player);
  const std::vector<std::string> mates_events = EventsOf(Events(), mate);
  ASSERT_THAT(players_events, Not(IsEmpty())) << Events();
  ASSERT_THAT(mates_events, Not(IsEmpty())) << Events();
  ASSERT_NE(players_events, mates_events) << Events();

  const size_t blank = mate.find(' ');
  GamePilotIs(mate.substr(0, blank), mate.substr(blank + 1));
  const ProgramRun run = Start("click MissionButton\nquit\n");
  const std::string renamed_mark = mate + " of USMC_VMF_311z0 is now called ";
  const size_t at = run.output.find(renamed_mark);
  ASSERT_NE(at, std::string::npos) << run.output;
  const size_t name_at = at + renamed_mark.size();
  const std::string mates_new_name =
      run.output.substr(name_at, run.output.find('.', name_at) - name_at);

  EXPECT_THAT(EventsOf(Events(), mate), ElementsAreArray(players_events)) << Events();
  EXPECT_THAT(EventsOf(Events(), mates_new_name), ElementsAreArray(mates_events)) << Events();
  EXPECT_THAT(EventsOf(Events(), player), IsEmpty()) << Events();
  // The rename is the work of the Generate Mission, and its run log tells it.
  EXPECT_THAT(folder.Read("tavrekerror.txt"), HasSubstr(renamed_mark + mates_new_name + "."));
  EXPECT_LT(run.output.find("> click MissionButton"), at) << run.output;
}

// The flight scored by the squadron editor in one start reaches the log book's entry of that
// mission: a Generate Mission of a later start, and another after Restore From Last Mission,
// find the entry closed with the flight's events and time, not scrubbed.
TEST_F(TerminalCareer, AFlightScoredByAnEditorInAnEarlierStartIsInTheLogBook) {
  StartTheSampleCampaign();
  const std::string flown_entry = LogBookEntries().back();
  ASSERT_TRUE(flown_entry.starts_with("DATE: ")) << flown_entry;
  FlySampleFlight();
  const ProgramRun editor = Start("click QEButton\nquit\n");
  ASSERT_THAT(editor.output, HasSubstr("Squadron Editor - Flight scored")) << editor.output;
  // 14:02:11 to 15:24:10, in whole minutes.
  const std::string flight = flown_entry +
                             "EVENT: Shot down an N1K2-J Shiden-Kai.\r\n"
                             "EVENT: Destroyed a vehicle (1st ground victory).\r\n"
                             "FLIGHT TIME: 81 Minutes\r\n";
  for (const char* after : {"click MissionButton\n",
                            "click RestoreFromLastMission\nyes\n"
                            "click MissionButton\n"}) {
    const ProgramRun run = Start(std::string(after) + "quit\n");
    const std::vector<std::string> entries = LogBookEntries();
    ASSERT_GE(entries.size(), 2u) << run.output;
    EXPECT_EQ(entries.front(), flight) << after << LogBook();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), flight), 1) << after << LogBook();
  }
}

// The debriefing the window shows after a scored flight reads as the one written for the game:
// "an N1K2-J", not "a N1K2-J".
TEST_F(TerminalCareer, TheWindowsDebriefingTakesTheArticleItsAircraftNeeds) {
  StartTheSampleCampaign();
  FlySampleFlight();
  const ProgramRun run = Start("click MissionButton\nquit\n");
  const size_t debrief = run.output.rfind("Debrief  label");
  ASSERT_NE(debrief, std::string::npos) << run.output;
  const std::string shown = run.output.substr(debrief, run.output.find("\n", debrief) - debrief);
  EXPECT_THAT(shown, HasSubstr("shot down an N1K2-J Shiden-Kai"));
}

// The player shot down, bailed out and taken prisoner is told as taken prisoner, his aircraft
// among the losses: the mission scrubbed, or, with his career reset on death, a new pilot.
struct CaptureCase {
  const char* options;  // typed before Generate Mission
  const char* title;
  std::vector<std::string> told;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
  *os << c.title;
}

class CapturedPlayer : public TerminalCareer, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CapturedPlayer, IsToldAsTakenPrisonerWithHisAircraftLost) {
  StartTheSampleCampaign();
  FlySampleFlight(
      {{"USMC_VMF_311z001 shot down", "USMC_VMF_311z000 shot down"},
       {"USMC_VMF_311z001(0) bailed out", "USMC_VMF_311z000(0) bailed out"},
       {"USMC_VMF_311z001(0) successfully bailed out", "USMC_VMF_311z000(0) was captured"},
       {"USMC_VMF_311z001 crashed", "USMC_VMF_311z000 crashed"},
       {"USMC_VMF_311z000 landed", "USMC_VMF_311z004 landed"}});
  const ProgramRun run = Start(std::string(GetParam().options) + "click MissionButton\nquit\n");
  const std::string generated = AfterCommand(run.output, "click MissionButton");
  EXPECT_THAT(generated, HasSubstr("] - " + std::string(GetParam().title) + "\"")) << run.output;
  for (const std::string& told : GetParam().told) {
    EXPECT_THAT(generated, HasSubstr(told)) << run.output;
  }
  EXPECT_THAT(generated, Not(HasSubstr("killed"))) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Careers, CapturedPlayer,
    ::testing::Values(
        CaptureCase{"",
                    "Flight scrubbed",
                    {"The flown mission was scrubbed: 1 aircraft lost, the player's, and nothing "
                     "of the flight counted.\n",
                     " was taken prisoner: the mission is scrubbed and his loss struck from the "
                     "records."}},
        CaptureCase{"click Death\n",
                    "Flight scored",
                    {"The flown mission was scored: 2 aircraft lost (2 shot down) and 2 ground "
                     "targets destroyed, both sides counted.\n",
                     " was taken prisoner; a new pilot takes his place."}}));

// The battle decided by its end date moves the campaign on to the next battle of the grand
// campaign: the window says who won, where the campaign went and the date it jumped to, the
// debriefing the next mission's briefing quotes says the same, and the run log spells it right.
TEST_F(TerminalCareer, TheEndOfABattleAndTheMoveToTheNextAreTold) {
  EndTheSampleBattleOn("07/04/1945");
  StartTheSampleCampaign();
  const ProgramRun run = Start("click MissionButton\nquit\n");
  const std::string generated = AfterCommand(run.output, "click MissionButton");
  const std::string moved =
      "American forces have won the battle of Okinawa45: the campaign has "
      "moved on to Kyushu45, on the map Japan1.";
  EXPECT_THAT(generated, HasSubstr("Info: \"Mission Generated  [31/10/1945]")) << run.output;
  EXPECT_THAT(generated, HasSubstr("\n    " + moved + "\n")) << run.output;
  EXPECT_THAT(
      generated,
      HasSubstr("\n    The campaign moved on from 07/04/1945 to 31/10/1945 all the same.\n"))
      << run.output;
  const std::string debriefing = folder.Read("Okinawa45/debriefing.txt");
  EXPECT_THAT(debriefing, HasSubstr("\r\nNews: \r\n" + moved + "\r\n")) << debriefing;
  EXPECT_THAT(debriefing, Not(HasSubstr("Nothing of note"))) << debriefing;
  EXPECT_EQ(folder.Read("game/DGen/debrifing.txt"), debriefing);
  const std::string log = folder.Read("tavrekerror.txt");
  EXPECT_THAT(log, HasSubstr("] Transferring campaigns.\r\n"));
  EXPECT_THAT(log, HasSubstr("] The campaign has transferred to Kyushu45.\r\n"));
  EXPECT_THAT(log, Not(HasSubstr("Transfering")));
  EXPECT_THAT(log, Not(HasSubstr("transfered")));
}

// A campaign ended by its last battle says so as soon as it is opened, as Generate Mission does,
// with Generate Mission greyed; not the normal start text. So does every later start.
TEST_F(TerminalCareer, AFinishedCampaignSaysSoWhenItIsOpened) {
  // Okinawa is the last battle: no battle follows it.
  folder.Write("data/grandcampaign.tavrek",
               "[Kyushu45 Red to Okinawa45]\r\nCampaign=GrandCampaign\r\nMap=Okinawa\r\n");
  EndTheSampleBattleOn("07/04/1945");
  StartTheSampleCampaign();
  const std::string ended =
      "Info: \"Campaign Ended\"\n  Description: \"The enemy has surrendered unconditionally. The "
      "war is over and the Allies are victorious!\"";
  for (const char* typed : {"show GMMenu\nclick MissionButton\nquit\n", "show GMMenu\nquit\n"}) {
    const ProgramRun opened = Start(typed);
    const std::string at_start = opened.output.substr(0, opened.output.find("> show GMMenu"));
    EXPECT_THAT(at_start, HasSubstr(ended)) << opened.output;
    EXPECT_THAT(at_start, Not(HasSubstr("Mode: Manual"))) << opened.output;
    EXPECT_THAT(AfterCommand(opened.output, "show GMMenu"), HasSubstr("(disabled)"))
        << opened.output;
    EXPECT_THAT(opened.output, Not(HasSubstr("Mission Generated"))) << opened.output;
  }
}

}  // namespace

#endif
