// The whole results pass on a flown mission: the event log from the mission fixture and a
// script, the campaign files, roster and news it leaves, and what it does with bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/event_log.h"
#include "mission_results/name_tables.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "tests/mission_results/results_campaign.h"
#include "tests/mission_results/results_test_lines.h"
#include "tests/support/file_tree.h"

namespace {

namespace fs = std::filesystem;

// The mission as flown: the player takes aircraft 2 of the second flight, shoots down a Zero
// and drops the Bishi river bridge; his wingmen burn a truck column, the torpedo flight sinks a
// destroyer and loses an aircraft to damage; a Corsair pilot bails out and is captured; the
// Japanese lose a Zero and its pilot, a parked Zero and a gun; paratroopers come down at Shuri.
void FlyTheMission(EventLogWriter& log) {
  const std::string player = log.Aircraft("USMC_VMF_311z01", 2);
  const std::string wingman = log.Aircraft("USMC_VMF_311z00", 1);
  log.Seat(player, "Player")
      .ShotDown(log.Aircraft("IJN_S_25200", 0), player)
      .Crashed(log.Aircraft("IJN_S_25200", 0))
      .ShotDown(wingman, log.Aircraft("IJN_S_25200", 1))
      .BailedOut(wingman)
      .Crashed(wingman)
      .StaticDestroyed(0, player)
      .StaticDestroyed(1, log.Aircraft("USMC_VMF_311z00", 3))
      .BridgeDestroyed(12, "57500.00 80500.00", player);
  for (int vehicle = 0; vehicle < 5; ++vehicle) {
    log.VehicleDestroyed(0, vehicle, log.Aircraft("USMC_VMF_311z00", 2));
  }
  log.VehicleDestroyed(2, 0, log.Aircraft("USN_VT_83A00", 0))
      .VehicleDestroyed(3, 0, log.Aircraft("USN_VT_83A00", 1))
      .Damaged(log.Aircraft("USN_VT_83A00", 2), log.Aircraft("IJN_S_25300", 0), "40000.00 40000.00")
      .ShotDown(log.Aircraft("IJN_S_25300", 0), log.Aircraft("USMC_VMF_311z01", 3))
      .Killed(log.Aircraft("IJN_S_25300", 0))
      .ParatroopersLanded(log.Aircraft("IJA_TR_101", 0), "68100.00 62100.00")
      .Captured(wingman)
      .Landed(player);
}

// A script that flies any mission of a campaign: the player takes the first aircraft of his
// flight, shoots down the first aircraft of the last flight, destroys the first static object and
// the first vehicle of the first column, and lands.
void FlyAnyMission(EventLogWriter& log) {
  const std::string player = log.Aircraft(log.PlayerFlight(), 0);
  const std::string victim = log.Aircraft(log.Flights().back(), 0);
  log.Seat(player, "Player").ShotDown(victim, player).Crashed(victim);
  if (!log.StaticObjects().empty()) log.StaticDestroyed(log.StaticObjects().front(), player);
  if (!log.Columns().empty()) log.VehicleDestroyed(log.Columns().front(), 0, player);
  log.Landed(player);
}

// The player's victories and ground kills, wherever the roster seats him.
std::pair<std::string, std::string> PlayerCounts(TMainForm& form) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    for (int slot = 0; slot < 16; ++slot) {
      const PilotEntry& pilot = form.PilotRoster[RosterIndex(s, slot)];
      if (pilot.RosterName == form.PlayerName)
        return {pilot.RosterKills.str(), pilot.RosterGroundKills.str()};
    }
  }
  return {};
}

class MasterLogTest : public ::testing::Test {
 protected:
  MasterLogTest() { campaign.WriteCampaignFiles(); }
  TMainForm& form() { return campaign.form(); }
  std::string FlownLog(EventLogWriter::Clock clock = EventLogWriter::Clock::k24Hour) {
    EventLogWriter log = campaign.Log(clock);
    FlyTheMission(log);
    return log.Text();
  }
  // The campaign folder's files, as one text.
  std::string CampaignFiles() {
    std::string files;
    for (const char* name : {"squadrons.tavrek", "stationary.tavrek", "columns.tavrek",
                             "events.dat", "debriefing.txt"}) {
      files += std::string("== ") + name + "\n" + campaign.CampaignFile(name);
    }
    return files;
  }
  ResultsCampaign campaign;
};

TEST_F(MasterLogTest, AFlownMissionIsScoredIntoTheCampaignFilesRosterAndNews) {
  campaign.WriteEventLog(FlownLog());
  MasterLog(form());

  ExpectGolden("whole_pass/squadrons.tavrek", campaign.CampaignFile("squadrons.tavrek"));
  ExpectGolden("whole_pass/stationary.tavrek", campaign.CampaignFile("stationary.tavrek"));
  ExpectGolden("whole_pass/columns.tavrek", campaign.CampaignFile("columns.tavrek"));
  ExpectGolden("whole_pass/events.dat", campaign.CampaignFile("events.dat"));
  ExpectGolden("whole_pass/debriefing.txt", campaign.CampaignFile("debriefing.txt"));
  ExpectGolden("whole_pass/roster.txt", campaign.RosterDump());
  ExpectGolden("whole_pass/news.txt", form().NewsText);
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
  EXPECT_EQ(campaign.CampaignFile("log.tavrek"), campaign.GameFile("eventlog.lst"));
  EXPECT_NE(campaign.world.program_folder.Read("tavrek.ini").find("[Dec 8, 2026 14:00:00]"),
            std::string::npos);
}

// Within an operation that keeps what it reads, the log read for the scoring is let go once its
// block is scored: the wrap-up that follows saves the campaign's big files without it.
TEST_F(MasterLogTest, TheEventLogReadIsLetGoOnceItsBlockIsScored) {
  campaign.WriteEventLog(FlownLog());
  const FileReadScope scope(form().FileReads);
  const fs::path log_path = ResolvePath(campaign.game_folder + "eventlog.lst");
  const std::string log_bytes = campaign.GameFile("eventlog.lst");
  const auto kept_by_the_scope = [&] {
    FileStamp stamp;
    return StampOfPath(log_path, stamp) &&
           FileReadScope::ReadContent(log_path, stamp, log_bytes) == KnownContent::kHolds;
  };
  ASSERT_NE(FileReadScope::ReadOnce(campaign.game_folder + "eventlog.lst"), nullptr);
  ASSERT_TRUE(kept_by_the_scope());

  MasterLog(form());
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
  EXPECT_EQ(campaign.CampaignFile("log.tavrek"), log_bytes);
  EXPECT_FALSE(kept_by_the_scope());
}

// Seats a scoring left in memory, or none at all as a roster read from its file holds, are
// cleared in every squadron before the next scoring seats its pilots: the roster and its seats
// come out as from seats cleared already, the player's sortie counted.
TEST(MasterLogSeats, SeatsLeftInTheRosterAreClearedBeforeTheLogSeatsItsPilots) {
  struct Scored {
    std::string roster;
    std::string seats;
  };
  const auto score = [](bool seats_left) {
    ResultsCampaign campaign;
    campaign.WriteCampaignFiles();
    EventLogWriter log = campaign.Log();
    FlyTheMission(log);
    campaign.WriteEventLog(log.Text());
    const int last = campaign.form().LastSquadron;
    if (seats_left) {
      for (int s = 0; s <= last; ++s) {
        for (int slot = 0; slot < 16; ++slot) {
          campaign.Pilot(s, slot).RosterSeat = slot % 4 == 3 ? "" : "1";
        }
      }
    }
    MasterLog(campaign.form());
    Scored scored{campaign.RosterDump(), ""};
    for (int s = 0; s <= last; ++s) {
      for (int slot = 0; slot < 16; ++slot) {
        scored.seats += std::as_const(campaign.form().PilotRoster)[RosterIndex(s, slot)].RosterSeat;
        scored.seats += slot == 15 ? '\n' : ' ';
      }
    }
    return scored;
  };
  const Scored cleared = score(false);
  const Scored left = score(true);
  EXPECT_EQ(left.roster, cleared.roster);
  EXPECT_EQ(left.seats, cleared.seats);
}

TEST_F(MasterLogTest, AnyMissionOfTheCampaignIsScoredFromItsOwnNames) {
  EventLogWriter log = campaign.Log();
  FlyAnyMission(log);
  campaign.WriteEventLog(log.Text());
  MasterLog(form());
  EXPECT_EQ(PlayerCounts(form()), std::make_pair(std::string("002"), std::string("004")));
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
  EXPECT_NE(campaign.CampaignFile("debriefing.txt").find("Frank Carter shot down"),
            std::string::npos);
}

TEST_F(MasterLogTest, BothStampFormsScoreAlike) {
  campaign.WriteEventLog(FlownLog(EventLogWriter::Clock::k24Hour));
  MasterLog(form());
  const std::string files = CampaignFiles();
  const std::string roster = campaign.RosterDump();

  ResultsCampaign twelve_hour;
  twelve_hour.WriteCampaignFiles();
  EventLogWriter log = twelve_hour.Log(EventLogWriter::Clock::k12Hour);
  FlyTheMission(log);
  twelve_hour.WriteEventLog(log.Text());
  MasterLog(twelve_hour.form());
  EXPECT_EQ(twelve_hour.form().LogFileDate, "[Dec 8, 2026 2:00:00 PM]");
  EXPECT_EQ(twelve_hour.RosterDump(), roster);
  std::string twelve_files;
  for (const char* name : {"squadrons.tavrek", "stationary.tavrek", "columns.tavrek", "events.dat",
                           "debriefing.txt"}) {
    twelve_files += std::string("== ") + name + "\n" + twelve_hour.CampaignFile(name);
  }
  EXPECT_EQ(twelve_files, files);
}

TEST_F(MasterLogTest, AMissionIsScoredOnce) {
  campaign.WriteEventLog(FlownLog());
  MasterLog(form());
  const std::string files = CampaignFiles();
  const std::string roster = campaign.RosterDump();
  MasterLog(form());
  EXPECT_EQ(CampaignFiles(), files);
  EXPECT_EQ(campaign.RosterDump(), roster);
  EXPECT_NE(form().ErrorText.find("The last mission of the event log is scored already"),
            std::string::npos);
}

// The campaign keeps the stamp of the flight it scored last: that mark decides whether the last
// flight of the event log is scored, whichever program folder scores it. The program folder's
// own mark in its settings speaks only for a campaign file without one, as an older program
// wrote it.
TEST(ScoredMarks, TheCampaignsOwnMarkDecidesAndTheSettingsOnlyWithoutOne) {
  const std::string flown = "[Dec 8, 2026 14:00:00]";
  const std::string earlier = "[Dec 7, 2026 10:00:00]";
  struct Case {
    const char* name;
    std::optional<std::string> campaign_mark;  // none: the file has no such section
    std::string settings_mark;
    bool scored;
  };
  const Case cases[] = {
      {"an older campaign file, scored by this program folder", std::nullopt, flown, false},
      {"an older campaign file, not scored by it", std::nullopt, earlier, true},
      {"scored by another program folder", flown, earlier, false},
      {"scored by both", flown, flown, false},
      {"restored to before the flight after this program folder scored it", earlier, flown, true},
      {"a campaign that has scored nothing yet", "", flown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsCampaign campaign;
    campaign.WriteCampaignFiles();
    std::string record = "[Map]\r\nOkinawa\r\n\r\n";
    if (c.campaign_mark) record += "[LogFileDate]\r\n" + *c.campaign_mark + "\r\n\r\n";
    campaign.world.program_folder.Write("campaign/Tavrek/campaign.tavrek", record);
    campaign.form().LogFileDate = c.settings_mark;
    EventLogWriter log = campaign.Log();
    FlyAnyMission(log);
    campaign.WriteEventLog(log.Text());
    const auto before = PlayerCounts(campaign.form());

    MasterLog(campaign.form());

    EXPECT_EQ(PlayerCounts(campaign.form()) != before, c.scored);
    EXPECT_EQ(campaign.form().ErrorText.find("is scored already") == std::string::npos, c.scored);
    // A flight scored is marked so in both.
    EXPECT_EQ(campaign.form().LogFileDate, c.scored ? flown : c.settings_mark);
    if (c.scored) {
      EXPECT_NE(campaign.CampaignFile("campaign.tavrek").find("[LogFileDate]\r\n" + flown + "\r\n"),
                std::string::npos);
    }
  }
}

TEST_F(MasterLogTest, OnlyTheLastMissionOfTheLogIsScored) {
  EventLogWriter first = campaign.Log(EventLogWriter::Clock::k24Hour, 10 * 3600);
  first.ShotDown(first.Aircraft("IJN_S_25200", 0), first.Aircraft("USMC_VMF_311z00", 1));
  EventLogWriter second = campaign.Log(EventLogWriter::Clock::k24Hour, 15 * 3600);
  second.ShotDown(second.Aircraft("IJN_S_25200", 1), second.Aircraft("USMC_VMF_311z00", 2));
  campaign.WriteEventLog(first.Text() + second.Text());
  MasterLog(form());
  EXPECT_EQ(campaign.Pilot(0, 1).RosterKills, "005");
  EXPECT_EQ(campaign.Pilot(0, 2).RosterKills, "002");
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");
}

TEST_F(MasterLogTest, AMissionOfAnotherCampaignIsRefusedAndMarked) {
  EventLogWriter log(ResultsCampaign::MissionText(), "Campaign/UM/Other/tavrekmission.mis",
                     EventLogWriter::Clock::k24Hour);
  FlyTheMission(log);
  campaign.WriteEventLog(log.Text());
  const std::string files = CampaignFiles();
  MasterLog(form());
  EXPECT_EQ(CampaignFiles(), files);
  EXPECT_NE(form().ErrorText.find("Mission log is not for active campaign: "), std::string::npos);
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
  EXPECT_NE(campaign.world.program_folder.Read("tavrek.ini").find("[Dec 8, 2026 14:00:00]"),
            std::string::npos);
}

TEST_F(MasterLogTest, AMissionFlownBeforeTheCampaignWasCreatedIsNotScored) {
  form().NewCampaignFlag = "Y";
  campaign.WriteEventLog(FlownLog());
  const std::string roster = campaign.RosterDump();
  MasterLog(form());
  EXPECT_EQ(campaign.RosterDump(), roster);
  EXPECT_NE(form().ErrorText.find("Mission log is not parsed as new campaign: "),
            std::string::npos);
}

// The player's squadron's pilots lost in the mission make way for new ones under names no other
// pilot holds: when every draw gives a name another squadron's pilot holds, and then the name
// the first new pilot took, each is numbered past the last.
TEST_F(MasterLogTest, NewPilotsOfThePlayersSquadronTakeNoNameTheRosterHolds) {
  const auto us = static_cast<int>(CustomNameCode::kUS);
  form().CustomPilotNameLists[us].FirstNames.assign(10, "Hank");
  form().CustomPilotNameLists[us].LastNames.assign(10, "Mills");
  form().CustomNameCount[us] = 10;
  campaign.Pilot(ResultsCampaign::kTorpedo, 5).RosterName = "Hank Mills";
  EventLogWriter log = campaign.Log();
  const std::string player = log.Aircraft("USMC_VMF_311z01", 2);
  log.Seat(player, "Player")
      .Killed(log.Aircraft("USMC_VMF_311z00", 1))
      .Killed(log.Aircraft("USMC_VMF_311z00", 2))
      .Landed(player);
  campaign.WriteEventLog(log.Text());
  MasterLog(form());
  std::vector<std::string> holders;
  for (int s = 0; s <= form().LastSquadron; ++s) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const std::string name = campaign.PilotName(s, slot).str();
      if (name.starts_with("Hank Mills")) holders.push_back(std::to_string(s) + " " + name);
    }
  }
  std::sort(holders.begin(), holders.end());
  EXPECT_EQ(holders,
            (std::vector<std::string>{"0 Hank Mills 2", "0 Hank Mills 3", "1 Hank Mills"}));
}

TEST_F(MasterLogTest, AMissionWithoutItsEndIsScoredAndMarkedAllTheSame) {
  EventLogWriter log = campaign.Log();
  FlyTheMission(log);
  campaign.WriteEventLog(log.Text(/*with_end=*/false));
  MasterLog(form());
  EXPECT_EQ(campaign.Pilot(0, 6).RosterKills, "002");  // the player, now in slot 6
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
  MasterLog(form());
  EXPECT_EQ(campaign.Pilot(0, 6).RosterKills, "002");
}

TEST_F(MasterLogTest, ThePlayerKilledWithoutStatsResetOnDeathScrubsTheMission) {
  EventLogWriter log = campaign.Log();
  const std::string player = log.Aircraft("USMC_VMF_311z01", 2);
  log.Seat(player, "Player")
      .ShotDown(log.Aircraft("IJN_S_25200", 0), player)
      .ShotDown(player, log.Aircraft("IJN_S_25200", 1))
      .Killed(player);
  campaign.WriteEventLog(log.Text());
  const std::string roster = campaign.RosterDump();
  MasterLog(form());
  EXPECT_EQ(form().PlayerLossStatus, 999);
  EXPECT_EQ(campaign.RosterDump(), roster);  // nothing of the mission counts
  EXPECT_NE(campaign.CampaignFile("debriefing.txt")
                .find("The mission has been scrubbed: your loss has been struck from the records."),
            std::string::npos);
  EXPECT_NE(campaign.CampaignFile("events.dat")
                .find("Frank Carter - EVENT: 06/04/1945: Mission scrubbed."),
            std::string::npos);
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
}

TEST_F(MasterLogTest, ANothingMissionLeavesTheNothingOfNoteDebriefing) {
  campaign.NoPilotDueAnything();
  EventLogWriter log = campaign.Log();
  log.Landed(log.Aircraft("USMC_VMF_311z00", 0));
  campaign.WriteEventLog(log.Text());
  MasterLog(form());
  EXPECT_EQ(campaign.CampaignFile("debriefing.txt"),
            "Debriefing: \r\n \r\nNothing of note was reported after the last mission.");
}

// The player flies an Avenger in the off-line career; its gunner is captured. The crew file
// the next mission reads holds his replacement.
TEST_F(MasterLogTest, ABomberCrewmanLostIsReplacedInTheCrewFile) {
  form().DGENBoot.Checked = true;
  campaign.Unit(0).SquadronClass = "Class air.TBF1C";  // pilot, radioman, gunner
  std::string crew = "[Crew Pool]\r\n";
  const char* positions[] = {"Co-Pilot", "Bombadier", "Radioman", "Engineer", "Gunner#1",
                             "Gunner#2", "Gunner#3",  "Gunner#4", "Gunner#5", "Gunner#6"};
  for (const char* position : positions) {
    crew += std::string("  007 ") + position + " Man (" + position + ")\r\n";
  }
  campaign.world.program_folder.Write("campaign/Tavrek/crew.tavrek", crew);
  LoadCrewSeats(form());
  LoadCrew(form());

  EventLogWriter log = campaign.Log();
  const std::string player = log.Aircraft("USMC_VMF_311z01", 2);
  log.Seat(player, "Player").Captured(player, 2).Landed(player);
  campaign.WriteEventLog(log.Text());
  MasterLog(form());

  const std::string gunner = form().CrewPositionTable.CrewMemberName[5];
  EXPECT_NE(gunner, "Gunner#1 Man");
  std::string expected = crew;
  expected.replace(expected.find("007 Gunner#1 Man"), 16, "000 " + gunner);
  EXPECT_EQ(campaign.CampaignFile("crew.tavrek"), expected);
}

// What the window is told of the scoring: the tally and the player's fate, or why nothing was
// scored.
TEST(MasterLogOutcome, TellsWhatTheScoringCameTo) {
  struct Case {
    const char* name;
    bool death;  // "Stats Reset on Death"
    std::function<void(EventLogWriter&)> fly;
    bool scored;
    std::string told;
  };
  const std::string kPlayer = "USMC_VMF_311z010";
  const std::string kEnemy = "IJN_S_252000";
  const Case cases[] = {
      {"the player's victory", false,
       [&](EventLogWriter& log) {
         log.Seat(kPlayer, "Player").ShotDown(kEnemy, kPlayer).Crashed(kEnemy).Landed(kPlayer);
       },
       true,
       "The flown mission was scored: 1 aircraft lost (1 shot down) and 0 ground targets "
       "destroyed, both sides counted.\r\nFrank Carter scored 1 air victory and 0 ground "
       "victories."},
      {"a victory, and a loss that no victory caused", false,
       [&](EventLogWriter& log) {
         log.Seat(kPlayer, "Player").ShotDown(kEnemy, kPlayer).Crashed(kEnemy).Crashed(kPlayer);
       },
       true,
       "The flown mission was scored: 2 aircraft lost (1 shot down) and 0 ground targets "
       "destroyed, both sides counted.\r\nFrank Carter scored 1 air victory and 0 ground "
       "victories and lost his aircraft."},
      {"the player shot down", false,
       [&](EventLogWriter& log) {
         log.Seat(kPlayer, "Player").ShotDown(kPlayer, kEnemy).BailedOut(kPlayer).Crashed(kPlayer);
       },
       true,
       "\r\nFrank Carter scored 0 air victories and 0 ground victories and lost his aircraft."},
      {"the player killed", false,
       [&](EventLogWriter& log) { log.Seat(kPlayer, "Player").Killed(kPlayer); }, true,
       "\r\nFrank Carter was killed: the mission is scrubbed and his loss struck from the "
       "records."},
      {"the player captured", false,
       [&](EventLogWriter& log) {
         log.Seat(kPlayer, "Player").BailedOut(kPlayer).Captured(kPlayer);
       },
       true,
       "The flown mission was scrubbed: 1 aircraft lost, the player's, and nothing of the flight "
       "counted.\r\nFrank Carter was taken prisoner: the mission is scrubbed and his loss struck "
       "from the records."},
      {"the player killed, stats reset on death", true,
       [&](EventLogWriter& log) { log.Seat(kPlayer, "Player").Killed(kPlayer); }, true,
       "The flown mission was scored: 1 aircraft lost and 0 ground targets destroyed, both sides "
       "counted.\r\nFrank Carter was killed; a new pilot takes his place."},
      {"the player captured, stats reset on death", true,
       [&](EventLogWriter& log) {
         log.Seat(kPlayer, "Player").BailedOut(kPlayer).Captured(kPlayer);
       },
       true,
       "The flown mission was scored: 1 aircraft lost and 0 ground targets destroyed, both sides "
       "counted.\r\nFrank Carter was taken prisoner; a new pilot takes his place."},
      {"no seat of the player", false,
       [&](EventLogWriter& log) { log.ShotDown(kEnemy, "USMC_VMF_311z000"); }, true,
       "\r\nThe event log seats Frank Carter in no aircraft: his tally is unchanged."},
  };
  for (const Case& c : cases) {
    ResultsCampaign campaign;
    campaign.WriteCampaignFiles();
    campaign.form().Death.Checked = c.death;
    EventLogWriter log = campaign.Log();
    c.fly(log);
    campaign.WriteEventLog(log.Text());
    MasterLog(campaign.form());
    const ScoringOutcome& outcome = campaign.form().FlownMissionScoring;
    EXPECT_TRUE(outcome.told) << c.name;
    EXPECT_EQ(outcome.scored, c.scored) << c.name;
    EXPECT_NE(outcome.text.find(c.told), std::string::npos) << c.name << ": " << outcome.text;
  }
}

TEST(MasterLogOutcome, AMissionOfAnotherCampaignIsNotScoredAndSaysWhy) {
  ResultsCampaign campaign;
  campaign.WriteCampaignFiles();
  EventLogWriter log(ResultsCampaign::MissionText(), "Campaign/RU/Other/tavrekmission.mis",
                     EventLogWriter::Clock::k24Hour);
  campaign.WriteEventLog(log.Text());
  MasterLog(campaign.form());
  EXPECT_EQ(campaign.form().FlownMissionScoring.text,
            "No flight was scored: the last mission of the event log "
            "(Campaign/RU/Other/tavrekmission.mis) is not one of this campaign's.");
}

struct BadInput {
  const char* name;
  const char* conf;                // nullptr: no conf.ini
  std::optional<std::string> log;  // none: no event log
  const char* expected_line;       // in the run log
};

TEST_F(MasterLogTest, BadInputIsLoggedScoresNothingAndLetsThePipelineGoOn) {
  const BadInput cases[] = {
      {"an empty log", "eventlog=eventlog.lst\r\n", "", "The event log holds no mission"},
      {"binary garbage", "eventlog=eventlog.lst\r\n",
       std::string("\x01\xff\x00\x7f]]][[\x1a\x02", 11), "The event log holds no mission"},
  };
  for (const BadInput& c : cases) {
    ResultsCampaign fresh;
    fresh.WriteCampaignFiles();
    const TempFolder& folder = fresh.world.program_folder;
    fs::remove(fresh.game_folder + "conf.ini");
    if (c.conf != nullptr) folder.Write("game/conf.ini", c.conf);
    if (c.log) folder.Write("game/eventlog.lst", *c.log);
    const std::string squadrons = fresh.CampaignFile("squadrons.tavrek");
    EXPECT_NO_THROW(MasterLog(fresh.form())) << c.name;
    EXPECT_NE(fresh.form().ErrorText.find(c.expected_line), std::string::npos) << c.name;
    EXPECT_EQ(fresh.CampaignFile("squadrons.tavrek"), squadrons) << c.name;
    EXPECT_FALSE(FileExists(fresh.campaign_folder + "debriefing.txt")) << c.name;
  }
}

// The game writes its event log only when its conf.ini says so: without the key (or without
// conf.ini) a run at the window stops with the instructions and changes nothing; a hidden run
// logs them, ends as failed and wraps up what it has.
// Without the game's conf.ini there is no log to switch on: the folder is named as the trouble,
// with what it lacks (a game program, the conf.ini).
TEST(MasterLogWithoutEventLogKey, ARunAtTheWindowIsToldHowToSwitchTheLogOn) {
  const struct {
    const char* name;
    const char* conf;          // nullptr: no conf.ini
    const char* game_program;  // nullptr: none
    const char* told;
  } cases[] = {
      {"no key", "[game]\r\nArcade=0\r\n", nullptr, "please activate the IL-2 Event Log file"},
      {"no conf.ini", nullptr, "il2fb.exe",
       "holds no conf.ini, the game's settings file, so its event log cannot be found. Start the "
       "game once"},
      {"no game", nullptr, nullptr,
       "holds no game program (il2.exe, il2fb.exe, pf.exe, il2_new.exe, pf_new.exe, "
       "il2server_new.exe, il2server.exe), so it is not the game's folder. Nor does it hold the "
       "game's conf.ini"},
  };
  for (const auto& c : cases) {
    const std::string name = c.name;
    ResultsCampaign campaign;
    campaign.WriteCampaignFiles();
    fs::remove(campaign.game_folder + "conf.ini");
    if (c.conf) campaign.world.program_folder.Write("game/conf.ini", c.conf);
    if (c.game_program)
      campaign.world.program_folder.Write(std::string("game/") + c.game_program, "");
    const std::string squadrons = campaign.CampaignFile("squadrons.tavrek");
    try {
      MasterLog(campaign.form());
      ADD_FAILURE() << name << ": no stop";
    } catch (const ProgramError& error) {
      EXPECT_NE(std::string(error.what()).find(c.told), std::string::npos)
          << name << ": " << error.what();
    }
    EXPECT_NE(campaign.form().ErrorText.find(c.told), std::string::npos) << name;
    EXPECT_FALSE(campaign.form().GMMenu.Enabled) << name;
    EXPECT_EQ(campaign.CampaignFile("squadrons.tavrek"), squadrons) << name;
    EXPECT_FALSE(FileExists(campaign.campaign_folder + "debriefing.txt")) << name;
  }
}

TEST(MasterLogWithoutEventLogKey, AHiddenRunLogsHowToSwitchTheLogOnAndEndsAsFailed) {
  ResultsCampaign campaign({"tavrek", "generate"});
  campaign.WriteCampaignFiles();
  campaign.world.program_folder.Write("game/conf.ini", "[game]\r\nArcade=0\r\n");
  EXPECT_NO_THROW(MasterLog(campaign.form()));
  const std::string& log = campaign.form().ErrorText;
  EXPECT_NE(log.find("Must activate IL-2 Event Log."), std::string::npos);
  EXPECT_NE(log.find("please activate the IL-2 Event Log file"), std::string::npos);
  EXPECT_TRUE(campaign.form().Application.Failed());
  EXPECT_TRUE(campaign.world.dialogs->shown.empty());
}

// A damaged conf.ini is named with what is wrong with it: the line that names the event log
// gone, or holding a control character, which no file name holds.
TEST(MasterLogWithoutEventLogKey, ADamagedConfIniIsNamedWithItsFault) {
  const struct {
    const char* name;
    const char* conf;
    const char* told;
  } cases[] = {
      {"the key cut", "[game]\r\nArcade=0\r\neventlo=eventlog.lst\r\n",
       " names no event log: none of its lines holds \"eventlog=\" and a file name"},
      {"a control byte in the name", "[game]\r\neventlog=\x01ventlog.lst\r\n",
       " is damaged: its line 2, which names the event log, holds a control character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultsCampaign campaign({"tavrek", "generate"});
    campaign.WriteCampaignFiles();
    campaign.world.program_folder.Write("game/conf.ini", c.conf);
    EXPECT_NO_THROW(MasterLog(campaign.form()));
    const std::string& log = campaign.form().ErrorText;
    EXPECT_NE(log.find("conf.ini in " + campaign.game_folder + c.told), std::string::npos) << log;
    EXPECT_NE(log.find("please activate the IL-2 Event Log file"), std::string::npos);
    EXPECT_TRUE(campaign.form().Application.Failed());
  }
}

// A game folder without any event log still gets its results pass finished: nothing was
// scored, yet debriefing.txt is written for this mission (so the game does not replay the
// previous debriefing), due promotions and medals are handed out, and no block counts as
// scored.
TEST(MasterLogWithoutEventLog, TheWrapUpRunsWithEmptyTexts) {
  ResultsCampaign campaign;
  campaign.WriteCampaignFiles();
  campaign.NoPilotDueAnything();
  campaign.world.program_folder.Write("campaign/Tavrek/debriefing.txt", "The last mission's.");
  const std::string roster = campaign.RosterDump();
  MasterLog(campaign.form());
  EXPECT_NE(campaign.form().ErrorText.find("No event log found"), std::string::npos);
  EXPECT_EQ(campaign.CampaignFile("debriefing.txt"),
            "Debriefing: \r\n \r\nNothing of note was reported after the last mission.");
  EXPECT_EQ(campaign.RosterDump(), roster);
  EXPECT_EQ(campaign.form().LogFileDate, "[Dec 1, 2026 10:00:00]");
  EXPECT_NE(campaign.form().ErrorText.find("Log Parsed."), std::string::npos);
}

TEST(MasterLogWithoutEventLog, AwardsDueAreGivenAndTheBlockOfTheNextLogIsScored) {
  ResultsCampaign campaign({"tavrek", "generate"});
  campaign.WriteCampaignFiles();
  const std::string roster = campaign.RosterDump();
  MasterLog(campaign.form());
  EXPECT_NE(campaign.RosterDump(), roster);  // the pilots due a promotion or medal get it
  // The awards make a section of the debriefing: its title after a blank line, no "\n" in it.
  const std::string debriefing = campaign.CampaignFile("debriefing.txt");
  EXPECT_NE(debriefing.find("\r\n\r\nPromotions and Awards:\r\n"), std::string::npos) << debriefing;
  EXPECT_EQ(debriefing.find("\\n"), std::string::npos) << debriefing;
  EXPECT_EQ(campaign.form().LogFileDate, "[Dec 1, 2026 10:00:00]");

  // The game writes its log later: its mission is scored as usual.
  EventLogWriter log = campaign.Log();
  FlyTheMission(log);
  campaign.WriteEventLog(log.Text());
  MasterLog(campaign.form());
  EXPECT_EQ(campaign.form().LogFileDate, "[Dec 8, 2026 14:00:00]");
}

TEST_F(MasterLogTest, ALogOfAnotherMapNamesNothingOfTheCampaignAndChangesNothing) {
  campaign.NoPilotDueAnything();
  EventLogWriter log = campaign.Log();
  log.Line("JG54_1010 shot down by JG54_2021 at 1.00 2.00")
      .Line("JG54_1010 crashed at 1.00 2.00")
      .Line("JG54_1010(0) was killed at 1.00 2.00")
      .Line("88_Static destroyed by JG54_2021 at 1.00 2.00")
      .Line("41_Chief3 destroyed by JG54_2021 at 1.00 2.00")
      .Line("JG54_1011 damaged by landscape at 1.00 2.00");
  campaign.WriteEventLog(log.Text());
  const std::string roster = campaign.RosterDump();
  const std::string squadrons = campaign.CampaignFile("squadrons.tavrek");
  MasterLog(form());
  EXPECT_EQ(campaign.RosterDump(), roster);
  EXPECT_EQ(campaign.CampaignFile("squadrons.tavrek"), squadrons);
  for (const char* logged :
       {"Event line names no aircraft of the campaign", "Static object not in the campaign",
        "Vehicle of no column", "Loss of no airman of the campaign", "Damage to no aircraft"}) {
    EXPECT_NE(form().ErrorText.find(logged), std::string::npos) << logged;
  }
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");  // read, and not read again
}

TEST_F(MasterLogTest, ALogCutInTheMiddleOfALineScoresWhatItHolds) {
  std::string text = FlownLog();
  text = text.substr(0, text.find("destroyed by", text.find("3_Chief0")) + 5);
  campaign.WriteEventLog(text);
  EXPECT_NO_THROW(MasterLog(form()));
  EXPECT_EQ(form().ColumnTable[3].ColumnType, "3_Chief Armor.3-Type97_ChiHa_JA 2");
  EXPECT_EQ(form().ColumnTable[0].ColumnPlace, "Blank");  // scored before the cut
}

TEST_F(MasterLogTest, AStampThatIsNoTimeSkipsItsLineWithALogEntry) {
  std::string text = FlownLog();
  const size_t begin = text.find("[14:00:00] Mission BEGIN");
  text.replace(begin, 10, "[1x:0y:00]");
  campaign.WriteEventLog(text);
  EXPECT_NO_THROW(MasterLog(form()));
  EXPECT_NE(form().ErrorText.find("Mission stamp without a time"), std::string::npos);
  EXPECT_EQ(campaign.Pilot(0, 6).RosterKills, "002");
}

TEST_F(MasterLogTest, APassThatFailsLeavesEveryFileAsItWasAndTheMissionForTheNextPass) {
  campaign.WriteEventLog(FlownLog());
  fs::create_directories(campaign.campaign_folder + "debriefing.txt");  // cannot be written
  std::map<std::string, std::string> before;
  for (const auto& entry : fs::directory_iterator(campaign.campaign_folder)) {
    if (entry.is_regular_file())
      before[entry.path().filename().string()] =
          campaign.CampaignFile(entry.path().filename().string());
  }
  const std::string ini = campaign.world.program_folder.Read("tavrek.ini");

  EXPECT_THROW(MasterLog(form()), FileError);
  for (const auto& [name, bytes] : before) {
    if (name == "log.tavrek") continue;
    EXPECT_EQ(campaign.CampaignFile(name), bytes) << name;
  }
  EXPECT_FALSE(FileExists(campaign.campaign_folder + "events.dat"));
  EXPECT_EQ(campaign.world.program_folder.Read("tavrek.ini"), ini);
  EXPECT_EQ(form().LogFileDate, "[Dec 1, 2026 10:00:00]");
  EXPECT_EQ(form().LastSquadron, -1);  // the next operation reads the files again
  EXPECT_NE(form().ErrorText.find("The results pass failed"), std::string::npos);

  // The next pass scores the mission, once.
  fs::remove(campaign.campaign_folder + "debriefing.txt");
  campaign.FillTables();
  MasterLog(form());
  EXPECT_EQ(campaign.Pilot(0, 6).RosterKills, "002");
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "9");
  EXPECT_EQ(form().LogFileDate, "[Dec 8, 2026 14:00:00]");
}

// Inside a Generate Mission the results pass leaves its undo to the unit's journal: when the
// unit is undone, after the results pass scored the mission or failed in the middle of it, the
// campaign, the game's campaign folder and the settings are as they were before. The run is the
// game's debriefing call, which writes the player's log book in the game's campaign folder.
class MasterLogInAGenerateMissionTest : public ::testing::TestWithParam<bool> {
 protected:
  MasterLogInAGenerateMissionTest() { campaign.WriteCampaignFiles(); }
  TMainForm& form() { return campaign.form(); }
  ResultsCampaign campaign{{"tavrek", "debriefing"}};
};

TEST_P(MasterLogInAGenerateMissionTest, IsUndoneWithTheUnit) {
  const bool results_pass_fails = GetParam();
  EventLogWriter log = campaign.Log();
  FlyTheMission(log);
  campaign.WriteEventLog(log.Text());
  if (results_pass_fails) {
    fs::create_directories(campaign.campaign_folder + "debriefing.txt");  // cannot be written
  }
  const std::string root = campaign.world.program_folder.Path();
  const FileTree before = FilesBelow(root, {"tavrekerror.txt"});
  {
    PassGuard unit(form(), "Generate Mission");
    if (results_pass_fails) {
      EXPECT_THROW(MasterLog(form()), FileError);
    } else {
      MasterLog(form());
      EXPECT_EQ(campaign.Pilot(0, 6).RosterKills, "002");
      // The game's campaign folder was written, so its undo is shown below.
      const std::vector<std::string> changed =
          ChangedPaths(before, FilesBelow(root, {"tavrekerror.txt"}));
      EXPECT_TRUE(std::ranges::any_of(changed, [](const std::string& path) {
        return path.starts_with("game/Missions/");
      })) << ::testing::PrintToString(changed);
    }
    unit.RollBack("a later step of the mission failed");
  }
  EXPECT_EQ(ChangedPaths(before, FilesBelow(root, {"tavrekerror.txt"})),
            std::vector<std::string>{});
  EXPECT_EQ(form().LogFileDate, "[Dec 1, 2026 10:00:00]");
}

INSTANTIATE_TEST_SUITE_P(ScoredOrFailed, MasterLogInAGenerateMissionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Failed" : "Scored";
                         });

}  // namespace
