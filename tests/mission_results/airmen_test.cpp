// Bail-outs, damaged aircraft, and airmen killed or captured.

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "mission_results/bail_outs.h"
#include "mission_results/event_dispatch.h"
#include "mission_results/killed_captured.h"
#include "mission_results/roster_lookup.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "tests/mission_results/results_campaign.h"
#include "tests/mission_results/results_test_lines.h"

namespace {

// Each test gets a fresh ResultsCampaign. form() hands out that campaign's form, where the helpers
// under test append their debrief, events, news, loss and error text and change the unit and
// roster tables.
class AirmenTest : public ::testing::Test {
 protected:
  TMainForm& form() { return campaign.form(); }
  // Builds an expected events-log line with the fixed mission date. For example, Event("X",
  // "Bailed out.") gives "X - EVENT: 06/04/1945: Bailed out.", which HasLineEnding then compares
  // with the end of a caption.
  std::string Event(const std::string& name, const std::string& text) {
    return name + " - EVENT: 06/04/1945: " + text;
  }
  // The player's bomber crew in the career-generator mode, flying aircraft USMC_VMF_311z000.
  void CrewTheBomber() {
    // DGENBoot is set and the player is given the aircraft whose seats are labelled below. The
    // eleven crew positions each get a name "Crewman k" and the mission count "007", so a
    // replacement shows up as a different name and count.
    form().DGENBoot.Checked = true;
    form().PlayerAircraftId = "USMC_VMF_311z000";
    CrewPositionTableType& crew = form().CrewPositionTable;
    const char* labels[] = {"Pilot",    "Co-Pilot", "Bombadier", "Radioman", "Engineer", "Gunner#1",
                            "Gunner#2", "Gunner#3", "Gunner#4",  "Gunner#5", "Gunner#6"};
    for (size_t k = 0; k < 11; ++k) {
      crew.CrewPositionName[k] = labels[k];
      crew.CrewMemberName[k] = "Crewman " + std::to_string(k);
      crew.CrewMemberMissions[k] = "007";
    }
    // Only four seats are set. A bail-out line's number in brackets picks a seat label, and the
    // label is looked up among the eleven position names. Seat 2 is "Gunner#1", which is position
    // 5, so the crewman named is "Crewman 5"; seat 3 is "Gunner#2", which is position 6.
    crew.CrewSeatLabel = {"Pilot", "Radioman", "Gunner#1", "Gunner#2"};
  }
  ResultsCampaign campaign;
};

TEST_F(AirmenTest, APostedPilotBailingOutIsReportedAndCostsNoAircraft) {
  // Aircraft 002 of the player's unit bails out. The debrief and events log name its pilot, and
  // PlanesFlight stays at 12 because a bail-out alone removes no aircraft from the unit.
  BailOut(form(), "USMC_VMF_311z002(0) bailed out at 1.00 2.00", "Standard");
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption, "Eddie Carter bailed out."));
  EXPECT_TRUE(HasLineEnding(form().Events.Caption, Event("Eddie Carter", "Bailed out.")));
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "12");
  // When the player's own aircraft bails out, an EVENT line also goes into PlayerLogText.
  BailOut(form(), "USMC_VMF_311z000(0) bailed out at 1.00 2.00", "Standard");
  EXPECT_EQ(form().PlayerLogText, "EVENT: Bailed out.\r\n");
  // In the oldest editions' dogfights nobody's bail-out is recorded.
  const std::string before = form().Debrief.Caption;
  BailOut(form(), "Frank Carter:F4U1C(0) bailed out at 1.00 2.00", "Dogfight");
  EXPECT_EQ(form().Debrief.Caption, before);
}

TEST_F(AirmenTest, TheBomberCrewsGunnerBailingOutIsNamedAndTheRosterIsLeftAlone) {
  CrewTheBomber();
  // The roster dump is taken before the bail-out, so the equality check after it shows that a
  // gunner leaving the aircraft changed no roster entry.
  const std::string roster = campaign.RosterDump();
  BailOut(form(), "USMC_VMF_311z000(2) bailed out at 1.00 2.00", "Standard");
  EXPECT_EQ(form().Debrief.Caption, "Gunner#1 Crewman 5 bailed out.\r\n");
  EXPECT_EQ(campaign.RosterDump(), roster);
  // Paratroopers leave the aircraft through no crew seat of it.
  BailOut(form(), "USMC_VMF_311z000(255) bailed out at 1.00 2.00", "Standard");
  EXPECT_EQ(form().Debrief.Caption, "Gunner#1 Crewman 5 bailed out.\r\n");
  EXPECT_NE(form().ErrorText.find("Crew seat outside the player's aircraft"), std::string::npos);
}

// One row of the damaged-aircraft table: a label streamed on failure, the position text placed
// after "at", the home base given to unit 0, whether the loss is expected, and whether Naha is
// marked off the map.
struct DamageCase {
  const char* name;
  const char* position;
  const char* base;
  bool written_off;
  bool twin_off_map = false;  // the first Twin_Field lies off the map
};

// Naha and Kadena both named Twin_Field: the base is where the last of them lies, and off the map
// when either lies there. The pass's indexes answer as the scan of the tables does.
TEST_F(AirmenTest, ADamagedAircraftIsWrittenOffOnlyFarFromABaseOnTheMap) {
  // The first two rows differ by 1.00 in x and sit on either side of the write-off limit: the row
  // labelled 5001 m loses the aircraft, while the row labelled 5000 m keeps it. A base that is
  // missing from the location table, or that lies off the map, always writes the aircraft off.
  const DamageCase cases[] = {
      {"5001 m from its base", "55001.00 92000.00", "Yontan_Airfield", true},
      {"5000 m from its base", "55000.00 92000.00", "Yontan_Airfield", false},
      {"a base off the map", "150000.00 200000.00", "Kikai_Airfield", true},
      {"a base no location has", "50000.00 92000.00", "Nowhere_Field", true},
      {"at the first of two bases of its name", "60000.00 60000.00", "Twin_Field", true},
      {"at the last of two bases of its name", "56000.00 80000.00", "Twin_Field", false},
      {"at the last of two, the first off the map", "56000.00 80000.00", "Twin_Field", true, true},
  };
  // Every row runs twice, once with the table scan and once with the results indexes, and both
  // runs must agree. A fresh campaign for each row keeps one row's lost aircraft out of the next
  // row's count.
  for (const bool indexed : {false, true}) {
    for (const DamageCase& c : cases) {
      ResultsCampaign fresh;
      fresh.Unit(0).SquadronHomeBase = c.base;
      fresh.form().LocationTable[ResultsCampaign::kNaha].LocationName = "Twin_Field";
      fresh.form().LocationTable[ResultsCampaign::kKadena].LocationName = "Twin_Field";
      if (c.twin_off_map) fresh.form().LocationTable[ResultsCampaign::kNaha].LocationOffMap = "Y";
      // The indexes are built after the location names are edited, so both Twin_Field entries are
      // seen. They are cleared once the line is handled.
      if (indexed) BuildResultsIndexes(fresh.form());
      StandardDamaged(fresh.form(),
                      std::string("USMC_VMF_311z001 damaged by IJN_S_252000 at ") + c.position);
      if (indexed) ClearResultsIndexes(fresh.form());
      // PlanesFlight drops from 12 to 11 only when the aircraft is written off. Streaming c.name
      // and indexed labels the failing row and the mode it ran in.
      EXPECT_EQ(fresh.Unit(0).PlanesFlight, c.written_off ? "11" : "12") << c.name << indexed;
      EXPECT_EQ(HasLineEnding(fresh.form().NewsText,
                              "A damaged F4U-1C Corsair came down away from its base and was "
                              "written off."),
                c.written_off)
          << c.name << indexed;
    }
  }
}

TEST_F(AirmenTest, ThePlayersAircraftWrittenOffIsACrashInHisLogBook) {
  // When the aircraft written off is the player's, the events text says he brought it down, and
  // his own log gets a crash line.
  StandardDamaged(form(), "USMC_VMF_311z000 damaged by IJN_S_252000 at 70000.00 92000.00");
  EXPECT_TRUE(
      HasLineEnding(form().Events.Caption, Event("Frank Carter",
                                                 "Brought a damaged F4U-1C Corsair down away "
                                                 "from base; the aircraft was written off.")));
  EXPECT_EQ(form().PlayerLogText, "EVENT: Crashed while flying an F4U-1C Corsair.\r\n");
  // Damage without a position cannot be placed: the line is skipped.
  DispatchEventLine(form(), 4, "USMC_VMF_311z001 damaged by IJN_S_252000 at", "Standard");
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "11");
}

TEST_F(AirmenTest, AnAircraftShotDownAndThenReportedDamagedIsLostOnce) {
  // The aircraft is shot down first and then reported damaged far away. The unit loses it once (12
  // to 11), and its pilot appears once in the events log.
  DispatchEventLine(form(), 3, "USMC_VMF_311z001 shot down by IJN_S_252000 at 1.00 2.00",
                    "Standard");
  DispatchEventLine(form(), 4, "USMC_VMF_311z001 damaged by IJN_S_252000 at 90000.00 2.00",
                    "Standard");
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "11");
  EXPECT_EQ(CountOf(form().Events.Caption, "Walter Carter"), 1);
}

TEST_F(AirmenTest, AComputerPilotOfAnotherSquadronKilledMakesNewsOnlyAsAnAce) {
  // Slot 2 of squadron 2 is marked "d" but makes neither news nor a loss line. Slot 1, credited
  // with 5 victories, does make news.
  RecordMIA(form(), "IJN_S_252002(0) was killed at 1.00 2.00", "Standard");
  EXPECT_EQ(campaign.Pilot(2, 2).RosterMarker, "d");
  EXPECT_EQ(form().NewsText, "");
  EXPECT_EQ(form().LossText, "");
  RecordMIA(form(), "IJN_S_252001(0) was killed at 1.00 2.00", "Standard");
  EXPECT_EQ(campaign.Pilot(2, 1).RosterMarker, "d");
  EXPECT_NE(form().NewsText.find("Kenji Oda, credited with 5 victories, has been lost"),
            std::string::npos);
}

TEST_F(AirmenTest, APostedPilotOfThePlayersSquadronCapturedIsACasualtyAndIsArchived) {
  // A capture in the player's squadron gives both a loss line and an events line, and marks the
  // roster slot "d".
  RecordMIA(form(), "USMC_VMF_311z001(0) was captured at 1.00 2.00", "Standard");
  EXPECT_TRUE(HasLineEnding(form().LossText, "Walter Carter was taken prisoner."));
  EXPECT_TRUE(
      HasLineEnding(form().Events.Caption, Event("Walter Carter", "Taken prisoner by the enemy.")));
  EXPECT_EQ(form().NewsText, "");  // posted, so no news even for an ace
  EXPECT_EQ(campaign.Pilot(0, 1).RosterMarker, "d");
  // The archive entry is not written yet. It waits in PendingWrites until the wrap-up runs each
  // write in turn.
  EXPECT_EQ(form().ResultsPass.PendingWrites.size(), 1u);  // the archive entry, at the wrap-up

  // Reported again, he is lost once.
  RecordMIA(form(), "USMC_VMF_311z001(0) was killed at 1.00 2.00", "Standard");
  EXPECT_EQ(CountOf(form().LossText, "Walter Carter"), 1);
}

TEST_F(AirmenTest, AHumanPilotIsLostOnlyUnderStatsResetOnDeath) {
  // A "^" marker makes slot 3 a human pilot. Without Death checked, his death leaves the marker as
  // it was; with Death checked, the same line marks him "d".
  campaign.Pilot(2, 3).RosterMarker = "^";
  RecordMIA(form(), "IJN_S_252003(0) was killed at 1.00 2.00", "Standard");
  EXPECT_EQ(campaign.Pilot(2, 3).RosterMarker, "^");
  form().Death.Checked = true;
  RecordMIA(form(), "IJN_S_252003(0) was killed at 1.00 2.00", "Standard");
  EXPECT_EQ(campaign.Pilot(2, 3).RosterMarker, "d");
}

TEST_F(AirmenTest, ThePlayerLostOffLineStartsHisCareerPapersAnew) {
  // Death is checked, and the log book holds an EVENT line and a FLIGHT TIME line between its
  // headers. Archive and events files exist, and the player log and events caption hold text, so
  // every part of the reset can be seen.
  form().Death.Checked = true;
  campaign.world.program_folder.Write(
      "game/Missions/Campaign/UM/Tavrek/logbook.dat",
      "DATE: 01/04/1945\r\nPLANE: F4U-1C Corsair\r\nMISSION: Okinawa45: Patrol\r\nEVENT: x\r\n"
      "FLIGHT TIME: 50 Minutes\r\nDATE: 02/04/1945\r\nPLANE: F4U-1C Corsair\r\n"
      "MISSION: Okinawa45: Escort\r\n");
  campaign.world.program_folder.Write("game/Missions/Campaign/UM/Tavrek/archive.dat", "x\r\n");
  campaign.world.program_folder.Write("campaign/Tavrek/events.dat", "x\r\n");
  form().PlayerLogText = "EVENT: Shot down a A6M5 Zero.\r\n";
  form().Events.Caption = "Someone - EVENT: 06/04/1945: Bailed out.\r\n";

  RecordMIA(form(), "USMC_VMF_311z000(0) was killed at 1.00 2.00", "Standard");
  // The in-memory texts are cleared and PlayerLossStatus is set as soon as RecordMIA returns.
  EXPECT_EQ(form().PlayerLossStatus, 1);
  EXPECT_EQ(form().PlayerLogText, "");
  EXPECT_EQ(form().Events.Caption, "");
  EXPECT_EQ(campaign.Pilot(0, 0).RosterMarker, "d");

  // Nothing is written before the wrap-up makes the writes held back.
  EXPECT_NE(campaign.GameFile("Missions/Campaign/UM/Tavrek/archive.dat"), "");
  // The held-back writes are run in their queued order, as the wrap-up runs them.
  for (const auto& write : form().ResultsPass.PendingWrites) write(form());
  // The log book keeps only its date, plane and mission lines; the career documents written
  // afterwards add to it.
  const std::string log_book = campaign.GameFile("Missions/Campaign/UM/Tavrek/logbook.dat");
  // rfind(..., 0) only matches at offset 0, so this checks that the log book begins with the six
  // kept header lines.
  EXPECT_EQ(
      log_book.rfind("DATE: 01/04/1945\r\nPLANE: F4U-1C Corsair\r\nMISSION: Okinawa45: Patrol\r\n"
                     "DATE: 02/04/1945\r\nPLANE: F4U-1C Corsair\r\nMISSION: Okinawa45: Escort\r\n",
                     0),
      0u)
      << log_book;
  EXPECT_EQ(log_book.find("EVENT: x"), std::string::npos);
  EXPECT_EQ(log_book.find("FLIGHT TIME: 50 Minutes"), std::string::npos);
  // After the writes, the archive and the campaign's events log no longer exist.
  EXPECT_FALSE(FileExists(campaign.game_folder + "Missions/Campaign/UM/Tavrek/archive.dat"));
  EXPECT_FALSE(FileExists(campaign.campaign_folder + "events.dat"));
}

// The career begun anew reads the log book as every read of it does: one the program wrote that
// was changed since and does not read whole is refused, not cut down to its headers with the
// changes, and the events and the archive stay.
TEST_F(AirmenTest, ALogBookChangedOutsideIsNotCutDownWhenTheCareerStartsAnew) {
  form().Death.Checked = true;
  const std::string log_book = "game/Missions/Campaign/UM/Tavrek/logbook.dat";
  campaign.world.program_folder.Write(
      log_book, "DATE: 01/04/1945\r\nPLANE: F4U-1C Corsair\r\nMISSION: Okinawa45: Patrol\r\n");
  // The log book is recorded as written by the program, and is then rewritten with a Ctrl-Z inside
  // a line plus an added EVENT line. That is the changed file that does not read whole.
  RecordWritten(form(), WrittenFile::kLogBook);
  const std::string changed =
      "DATE: 01/04/1945\r\nPLANE: F4U-1C Corsair\x1a\r\nEVENT: my own note\r\n";
  campaign.world.program_folder.Write(log_book, changed);
  campaign.world.program_folder.Write("game/Missions/Campaign/UM/Tavrek/archive.dat", "x\r\n");
  campaign.world.program_folder.Write("campaign/Tavrek/events.dat", "x\r\n");

  RecordMIA(form(), "USMC_VMF_311z000(0) was killed at 1.00 2.00", "Standard");
  // The queued writes throw ProgramError. After the throw, the log book still holds the changed
  // text, and the archive and events files are still there.
  EXPECT_THROW(
      {
        for (const auto& write : form().ResultsPass.PendingWrites) write(form());
      },
      ProgramError);
  EXPECT_EQ(campaign.GameFile("Missions/Campaign/UM/Tavrek/logbook.dat"), changed);
  EXPECT_TRUE(FileExists(campaign.game_folder + "Missions/Campaign/UM/Tavrek/archive.dat"));
  EXPECT_TRUE(FileExists(campaign.campaign_folder + "events.dat"));
}

TEST_F(AirmenTest, ALostBomberCrewmanIsReplacedAndParatroopersAreNoCrew) {
  CrewTheBomber();
  // Slot 16 of the player's squadron is named, so the replacement drawn for the lost crewman can
  // be checked against PilotName(0, 16).
  campaign.Pilot(0, 16).RosterName = "Drawn Name";
  // Seat 3 is "Gunner#2", position 6. Its crewman is replaced by the drawn name with missions
  // "000", and CrewChanged is set so the changed crew is kept.
  RecordMIA(form(), "USMC_VMF_311z000(3) was captured at 1.00 2.00", "Standard");
  const CrewPositionTableType& crew = form().CrewPositionTable;
  EXPECT_EQ(form().Debrief.Caption, "Gunner#2 Crewman 6 was taken prisoner.\r\n");
  EXPECT_EQ(crew.CrewMemberName[6], campaign.PilotName(0, 16));
  EXPECT_EQ(crew.CrewMemberMissions[6], "000");
  EXPECT_TRUE(form().ResultsPass.CrewChanged);

  // A capture from seat 255 matches no crew position, so no crew member is replaced.
  RecordMIA(form(), "USMC_VMF_311z000(255) was captured at 1.00 2.00", "Standard");
  EXPECT_EQ(crew.CrewMemberName[3], "Crewman 3");  // position 2, the radioman, stays
  EXPECT_EQ(crew.CrewMemberMissions[3], "007");
}

TEST_F(AirmenTest, DogfightLossesOfOtherSeatsTouchNoPilot) {
  // In AcesDogfight the name comes before the colon. A loss from seat 1 leaves the roster dump
  // unchanged, while the same name in seat 0 marks squadron 2's slot 1 "d".
  const std::string roster = campaign.RosterDump();
  RecordMIA(form(), "Kenji Oda:A6M5(1) was killed at 1.00 2.00", "AcesDogfight");
  EXPECT_EQ(campaign.RosterDump(), roster);
  RecordMIA(form(), "Kenji Oda:A6M5(0) was killed at 1.00 2.00", "AcesDogfight");
  EXPECT_EQ(campaign.Pilot(2, 1).RosterMarker, "d");
}

}  // namespace
