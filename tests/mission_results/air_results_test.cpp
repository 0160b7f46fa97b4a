// Aircraft lost and shot down.

#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_results/air_losses.h"
#include "mission_results/air_victories.h"
#include "mission_results/event_dispatch.h"
#include "mission_results/event_log.h"
#include "mission_results/killed_captured.h"
#include "mission_results/roster_lookup.h"
#include "tests/mission_results/results_campaign.h"
#include "tests/mission_results/results_test_lines.h"

namespace {

class AirResultsTest : public ::testing::Test {
 protected:
  TMainForm& form() { return campaign.form(); }
  // Hands a prepared line to the seats-and-victories rows, as the results pass does.
  void Score(const std::string& line) { DispatchEventLine(form(), 3, line, "Standard"); }
  std::string Event(const std::string& name, const std::string& text) {
    return name + " - EVENT: 06/04/1945: " + text;
  }
  ResultsCampaign campaign;
};

TEST_F(AirResultsTest, AShotDownPilotIsReportedAndHisSquadronLosesTheAircraft) {
  const std::string pilot = campaign.PilotName(0, 6).str();  // flight 1, aircraft 2
  const std::string army = StandardShotDown(form(),
                                            "USMC_VMF_311z012 shot down by landscape at "
                                            "1.00 2.00");
  EXPECT_EQ(army, "1");
  EXPECT_TRUE(HasLineEnding(form().Events.Caption,
                            Event(pilot, "Shot down while flying a F4U-1C Corsair.")));
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption, pilot + " was shot down."));
  EXPECT_EQ(form().NewsText, "A F4U-1C Corsair was shot down.\r\n");
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "11");
  EXPECT_EQ(campaign.Unit(0).PlanesAvailable, "11");
  EXPECT_TRUE(form().PlayerLogText.empty());
}

TEST_F(AirResultsTest, APilotWhoseEventsAreNotPostedGetsNoDebriefingLine) {
  StandardCrash(form(), "IJN_S_252033 crashed at 1.00 2.00");
  const std::string pilot = campaign.PilotName(2, 15).str();
  EXPECT_TRUE(
      HasLineEnding(form().Events.Caption, Event(pilot, "Crashed while flying a A6M5 Zero.")));
  EXPECT_EQ(form().Debrief.Caption, "");
  EXPECT_EQ(form().NewsText, "A A6M5 Zero crashed.\r\n");
}

TEST_F(AirResultsTest, ADowngradingSquadronKeepsItsStrengthWhenShotDownButNotWhenCrashing) {
  campaign.Unit(0).DowngradeFlag = "Y";
  StandardShotDown(form(), "USMC_VMF_311z003 shot down by IJN_S_252000 at 1.00 2.00");
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "12");
  EXPECT_FALSE(form().Events.Caption.empty());
  StandardCrash(form(), "USMC_VMF_311z013 crashed at 1.00 2.00");
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "11");
}

TEST_F(AirResultsTest, ASquadronWithoutAircraftPassesTheLossToOneSisterSquadron) {
  campaign.Unit(4).PlanesFlight = campaign.Unit(4).PlanesAvailable = "0";
  StandardCrash(form(), "IJN_S_253000 crashed at 1.00 2.00");
  EXPECT_EQ(campaign.Unit(4).PlanesFlight, "0");
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");  // one aircraft lost is one aircraft less
  EXPECT_EQ(campaign.Unit(2).PlanesAvailable, "9");
}

// The squadrons looked through for a sister are only read: the table counts a change of the
// squadron that lost the aircraft and of the sister that gave one, and of no squadron before.
TEST_F(AirResultsTest, TheSearchForASisterSquadronChangesOnlyTheTwoSquadrons) {
  campaign.Unit(4).PlanesFlight = campaign.Unit(4).PlanesAvailable = "0";
  const SquadronTableType& squadrons = form().SquadronTable;
  squadrons.WatchChangesFromNow();
  const std::uint64_t before = squadrons.Changes();
  LowerStrength(form(), 4);
  EXPECT_EQ(squadrons.LowestChangedSince(before), 2);
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");
}

TEST_F(AirResultsTest, OneAircraftIsLostOnceHoweverManyLinesReportIt) {
  Score("IJN_S_252010 shot down by USMC_VMF_311z001 at 1.00 2.00");
  Score("IJN_S_252010 crashed at 1.00 2.00");
  Score("IJN_S_252010 shot down by USMC_VMF_311z002 at 1.00 2.00");
  DispatchEventLine(form(), 4, "IJN_S_252010 damaged by USMC_VMF_311z003 at 90000.00 2.00",
                    "Standard");
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");
  EXPECT_EQ(CountOf(form().Events.Caption, campaign.PilotName(2, 4).str()), 1);
  EXPECT_EQ(campaign.Pilot(0, 1).RosterKills, "006");
  EXPECT_EQ(campaign.Pilot(0, 2).RosterKills, "001");  // the victory is credited once too
}

TEST_F(AirResultsTest, AReconnaissanceCrashLowersItsSidesReconnaissanceNotBelowNothing) {
  campaign.world.program_folder.Write(
      "campaign/Tavrek/recons.dat",
      "USN_VT_83A0: " + form().Messages.Text(MessageSection::kBriefs, 23) +
          "\r\nIJN_S_2520: " + form().Messages.Text(MessageSection::kBriefs, 24) + "\r\n");
  form().ReconCount = {0, 3, 4};
  StandardCrash(form(), "USN_VT_83A000 crashed at 1.00 2.00");
  StandardCrash(form(), "IJN_S_252000 crashed at 1.00 2.00");
  EXPECT_EQ(form().ReconCount[1], 0);
  EXPECT_EQ(form().ReconCount[2], 3);
}

// A crashed reconnaissance aircraft costs its side 5 for a front-line reconnaissance and 1 for
// an armed one, 6 when its line names both; the other side keeps its count.
TEST(ReconCheck, EachReconnaissanceKindCostsItsSideItsOwnAmount) {
  struct Case {
    const char* name;
    bool front_line;  // the squadron's line names a front-line reconnaissance
    bool armed;       // ... an armed reconnaissance
    const char* listed;
    int allied_after;
  };
  const Case cases[] = {
      {"front-line", true, false, "USN_VT_83A0", 7},
      {"armed", false, true, "USN_VT_83A0", 11},
      {"both on one line", true, true, "USN_VT_83A0", 6},
      {"another squadron listed", true, false, "USN_VT_83A1", 12},
  };
  for (const Case& c : cases) {
    ResultsCampaign campaign;
    TMainForm& form = campaign.form();
    std::string kind;
    if (c.front_line) kind += form.Messages.Text(MessageSection::kBriefs, 23);
    if (c.armed) kind += " " + form.Messages.Text(MessageSection::kBriefs, 24);
    campaign.world.program_folder.Write("campaign/Tavrek/recons.dat",
                                        std::string(c.listed) + ": " + kind + "\r\n\r\n");
    form.ReconCount = {0, 12, 12};
    StandardCrash(form, "USN_VT_83A000 crashed at 1.00 2.00");
    EXPECT_EQ(form.ReconCount[1], c.allied_after) << c.name;
    EXPECT_EQ(form.ReconCount[2], 12) << c.name;
  }
}

// Empty lines list no squadron, before a listing or as the whole file: a crash with only those
// is no reconnaissance and logs no check.
TEST(ReconCheck, EmptyLinesListNoSquadron) {
  const struct {
    const char* lines_before;
    bool listed;
    int allied_after;
  } cases[] = {{"", false, 12},
               {"\r\n", false, 12},
               {"\r\n\r\n", false, 12},
               {"\r\n", true, 7},
               {"\r\n\r\n", true, 7}};
  for (const auto& c : cases) {
    ResultsCampaign campaign;
    TMainForm& form = campaign.form();
    std::string text = c.lines_before;
    if (c.listed)
      text += "USN_VT_83A0: " + form.Messages.Text(MessageSection::kBriefs, 23) + "\r\n";
    campaign.world.program_folder.Write("campaign/Tavrek/recons.dat", text);
    form.ReconCount = {0, 12, 12};
    StandardCrash(form, "USN_VT_83A000 crashed at 1.00 2.00");
    EXPECT_EQ(form.ReconCount[1], c.allied_after) << c.listed << " after " << text.size();
    EXPECT_EQ(form.ErrorText.find("Recon Check Begun.") != std::string::npos, c.listed)
        << c.listed << " after " << text.size();
  }
}

TEST_F(AirResultsTest, ADogfightLossFallsOnThePilotNamedBeforeTheColon) {
  form().Dogfight.Checked = true;
  const std::string pilot = campaign.PilotName(2, 2).str();
  const std::string army =
      DogFightShotDown(form(), pilot + ":Whatever shot down by X:Y at 1.00 2.00");
  EXPECT_EQ(army, "2");
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");
}

// A whole on-line dogfight of the later editions: a pilot who crashes is recorded as crashed,
// not as shot down.
TEST_F(AirResultsTest, ACrashInAnAcesDogfightIsRecordedAsACrash) {
  campaign.WriteCampaignFiles();
  form().Dogfight.Checked = true;
  form().GameCampaignFolder = campaign.game_folder + "Missions\\Net\\Dogfight\\Tavrek\\";
  std::filesystem::create_directories(campaign.game_folder + "Missions/Net/Dogfight/Tavrek");
  EventLogWriter log(ResultsCampaign::MissionText(), "Net/dogfight/Tavrek/tavrekmission.mis",
                     EventLogWriter::Clock::k24Hour);
  const std::string pilot = campaign.PilotName(2, 2).str();
  log.Line(EventLogWriter::DogfightPilot(pilot, "A6M5") + " crashed at 60000.00 60000.00");
  campaign.WriteEventLog(log.Text());
  MasterLog(form());
  const std::string events = campaign.CampaignFile("events.dat");
  EXPECT_TRUE(HasLineEnding(events, Event(pilot, "Crashed while flying an A6M5 Zero."))) << events;
  EXPECT_EQ(CountOf(events, "Shot down"), 0) << events;
  EXPECT_TRUE(HasLineEnding(form().NewsText, "A A6M5 Zero crashed.")) << form().NewsText;
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");
}

TEST_F(AirResultsTest, AVictoryCountsAndCarriesItsOrdinalAndTheVictimsAircraft) {
  form().LastAircraftClass = 0;
  form().AircraftClassTable[0].ClassGameName = "A6M5";
  form().AircraftClassTable[0].ClassDescription = "Mitsubishi A6M5";
  campaign.Pilot(0, 0).RosterKills = "009";
  Score("IJN_S_252000 shot down by USMC_VMF_311z000 at 1.00 2.00");
  EXPECT_EQ(campaign.Pilot(0, 0).RosterKills, "010");
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption,
                            "Frank Carter shot down a Mitsubishi A6M5, his 10th air victory."));
  EXPECT_TRUE(
      HasLineEnding(form().Events.Caption, Event("Frank Carter", "Shot down a Mitsubishi A6M5.")));
  EXPECT_EQ(form().PlayerLogText, "EVENT: Shot down a Mitsubishi A6M5.\r\n");
}

// A results pass looks each type up once: every victory still names its victim's type, by the
// last class of that game name, however the class table pads the name.
TEST_F(AirResultsTest, WithinAResultsPassEachVictoryNamesItsVictimsType) {
  form().AircraftClassTable[2].ClassDescription = "A6M5 Zero";
  form().AircraftClassTable[4].ClassDescription = "Mitsubishi A6M5";
  form().AircraftClassTable[3].ClassGameName = " Ki_57 ";
  BuildResultsIndexes(form());
  Score("IJN_S_252000 shot down by USMC_VMF_311z000 at 1.00 2.00");
  Score("IJA_TR_1000 shot down by USMC_VMF_311z000 at 1.00 2.00");
  Score("IJN_S_253001 shot down by USMC_VMF_311z001 at 1.00 2.00");
  ClearResultsIndexes(form());
  const std::string& events = form().Events.Caption;
  EXPECT_EQ(CountOf(events, Event("Frank Carter", "Shot down a Mitsubishi A6M5.")), 1) << events;
  EXPECT_EQ(CountOf(events, Event("Frank Carter", "Shot down a Ki-57 Topsy.")), 1) << events;
  EXPECT_EQ(CountOf(events, Event("Walter Carter", "Shot down a Mitsubishi A6M5.")), 1) << events;
  EXPECT_EQ(campaign.Pilot(0, 0).RosterKills, "003");
}

// Of squadrons sharing a name the last is the one an aircraft id names, with the pass's
// indexes built and without them.
TEST_F(AirResultsTest, TheLastSquadronOfANameIsFoundWithAndWithoutTheIndexes) {
  const std::string name = campaign.Unit(1).SquadronName.str();
  campaign.Unit(3).SquadronName = name;
  for (const bool indexed : {false, true}) {
    if (indexed) BuildResultsIndexes(form());
    EXPECT_EQ(LastSquadronNamed(form(), name), 3) << indexed;
    EXPECT_EQ(LastSquadronNamed(form(), "no such squadron"), -1) << indexed;
    EXPECT_EQ(LastSquadronNamed(form(), ""), -1) << indexed;
  }
  ClearResultsIndexes(form());
}

// The pass's indexes give their room back when cleared: the tables are scanned again, and a
// pass that builds them anew finds the tables as they are then.
TEST_F(AirResultsTest, ClearedIndexesGiveBackTheirRoomAndANewBuildFindsTheTablesAsTheyAre) {
  const std::string name = campaign.Unit(1).SquadronName.str();
  BuildResultsIndexes(form());
  ASSERT_FALSE(form().ResultsPass.SquadronNames.Find(name).empty());
  ClearResultsIndexes(form());
  EXPECT_FALSE(form().ResultsPass.Active);
  EXPECT_EQ(form().ResultsPass.RosterNameFiled.capacity(), 0u);
  EXPECT_TRUE(form().ResultsPass.SquadronNames.Find(name).empty());

  campaign.Unit(1).SquadronName = "VMF_renamed";
  EXPECT_EQ(LastSquadronNamed(form(), "VMF_renamed"), 1);
  BuildResultsIndexes(form());
  EXPECT_EQ(LastSquadronNamed(form(), "VMF_renamed"), 1);
  EXPECT_EQ(LastSquadronNamed(form(), name), -1);
  ClearResultsIndexes(form());
}

TEST_F(AirResultsTest, AFriendlyVictoryIsReportedAndNotCounted) {
  Score("USN_VT_83A000 shot down by USMC_VMF_311z001 at 1.00 2.00");
  EXPECT_EQ(campaign.Pilot(0, 1).RosterKills, "005");
  EXPECT_TRUE(
      HasLineEnding(form().Debrief.Caption, "Walter Carter shot down a friendly aircraft!"));
  EXPECT_TRUE(HasLineEnding(form().Events.Caption,
                            Event("Walter Carter", "Shot down a friendly aircraft.")));
}

TEST_F(AirResultsTest, AnAceFallingMakesNewsWhereHisVictorIsPosted) {
  // Slot 1 of every squadron has 5 victories, slot 2 only one.
  Score("IJN_S_252001 shot down by USMC_VMF_311z002 at 1.00 2.00");
  EXPECT_EQ(CountOf(form().Debrief.Caption, "ace"), 1);
  EXPECT_NE(form().Debrief.Caption.find("Kenji Oda"), std::string::npos);
  Score("IJN_S_252002 shot down by USMC_VMF_311z003 at 1.00 2.00");
  EXPECT_EQ(CountOf(form().Debrief.Caption, "ace"), 1);  // one victory is no ace

  // An unposted victor: the news tells it.
  Score("USMC_VMF_311z001 shot down by IJN_S_253000 at 1.00 2.00");
  EXPECT_NE(form().NewsText.find("Walter Carter has been shot down by"), std::string::npos);
  EXPECT_NE(form().NewsText.find("Akira Ikeda."), std::string::npos);
}

// A pilot is an ace from his fifth victory: shot down, he makes news (in the debriefing when
// his victor is posted, among the news otherwise), and so does his death; at four he makes none.
TEST(AceNews, APilotFallingMakesNewsFromHisFifthVictory) {
  const std::pair<const char*, bool> cases[] = {
      {"003", false}, {"004", false}, {"005", true}, {"017", true}};
  for (const auto& [kills, ace] : cases) {
    ResultsCampaign campaign;
    TMainForm& form = campaign.form();
    campaign.Pilot(2, 3).RosterKills = kills;
    campaign.Pilot(0, 3).RosterKills = kills;
    const std::string enemy = campaign.PilotName(2, 3).str();
    const std::string own = campaign.PilotName(0, 3).str();

    DispatchEventLine(form, 3, "IJN_S_252003 shot down by USMC_VMF_311z002 at 1.00 2.00",
                      "Standard");
    EXPECT_EQ(Contains(form.Debrief.Caption, enemy + " has been shot down by"), ace) << kills;
    DispatchEventLine(form, 3, "USMC_VMF_311z003 shot down by IJN_S_253000 at 1.00 2.00",
                      "Standard");
    EXPECT_EQ(Contains(form.NewsText, own + " has been shot down by"), ace) << kills;
    RecordMIA(form, "IJN_S_252003(0) was killed at 1.00 2.00", "Standard");
    EXPECT_EQ(Contains(form.NewsText, enemy + ", credited with " +
                                          std::to_string(std::stoi(kills)) + " victories"),
              ace)
        << kills;
  }
}

TEST_F(AirResultsTest, AnUnknownVictimStillCreditsTheKiller) {
  Score("XX_99900 shot down by USMC_VMF_311z003 at 1.00 2.00");
  EXPECT_EQ(campaign.Pilot(0, 3).RosterKills, "002");
  EXPECT_NE(form().ErrorText.find("names no aircraft of the campaign"), std::string::npos);
}

TEST_F(AirResultsTest, ACoopGunnerIsCreditedByHisSquadronAndSeat) {
  form().Coop.Checked = true;
  form().LastGunner = 1;
  GunnerEntry& gunner = form().GunnerTable[1];
  gunner.GunnerName = "Tail Gunner";
  gunner.GunnerSquadron = "USN_VT_83A0";
  gunner.GunnerSeat = "00(2)";
  gunner.GunnerKills = "";
  form().LastAircraftClass = 0;
  form().AircraftClassTable[0].ClassGameName = "A6M5";
  form().AircraftClassTable[0].ClassDescription = "Mitsubishi A6M5";
  Score("IJN_S_252000 shot down by USN_VT_83A000(2) at 1.00 2.00");
  EXPECT_EQ(gunner.GunnerKills, "001");
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption,
                            "Tail Gunner shot down a Mitsubishi A6M5, his 1st air victory."));
  EXPECT_EQ(campaign.Pilot(1, 0).RosterKills, "001");  // no pilot shares the crewman's victory
}

}  // namespace
