// Destroyed bridges, their names and marks, and the events log that keeps them down.

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "mission_results/bridge_codes.h"
#include "mission_results/bridges.h"
#include "mission_results/pilot_events.h"
#include "platform/errors.h"
#include "tests/mission_results/results_campaign.h"
#include "tests/mission_results/results_test_lines.h"

namespace {

// A map of its own: a railway from Alpha to Bravo with marked points 3 and 6, and a road from
// Charlie to Delta whose marked point 5 lies beside the railway's point 3.
class BridgesTest : public ::testing::Test {
 protected:
  // The railway and road files are named after MapName under the campaign's data folder. In both
  // files the third number is negative on exactly the marked points. The road's fourth line is not
  // a point, so it is reported only when the routes are read.
  BridgesTest() {
    const TempFolder& folder = campaign.world.program_folder;
    folder.Write("campaign/Tavrek/data/Testland.rls",
                 "[Alpha to Bravo]\r\n"
                 "10000.00 10000.00 120.00\r\n11000.00 10000.00 120.00\r\n"
                 "12000.00 10000.00 -120.00\r\n13000.00 10000.00 120.00\r\n"
                 "14000.00 10000.00 120.00\r\n15000.00 10000.00 -120.00\r\n"
                 "16000.00 10000.00 120.00\r\n");
    folder.Write("campaign/Tavrek/data/Testland.rds",
                 "[Charlie to Delta]\r\n"
                 "20000.00 20000.00 120.00\r\n19000.00 18000.00 120.00\r\n"
                 "18000.00 16000.00 120.00\r\n not a point\r\n12100.00 10100.00 -120.00\r\n");
    form().CampaignDataFolder = campaign.campaign_folder + "data/";
    form().MapName = "Testland";
    const char* places[] = {"Alpha", "Alpha_Airfield", "Bravo", "Charlie", "Delta"};
    // LastLocation starts at -1, and each pre-increment fills slots 0 to 4, so it ends at 4, the
    // index of the last location.
    form().LastLocation = -1;
    for (const char* place : places) {
      form().LocationTable[++form().LastLocation].LocationName = place;
    }
  }
  TMainForm& form() { return campaign.form(); }
  ResultsCampaign campaign;
};

TEST_F(BridgesTest, ABridgeIsNamedAfterTheLocationsItsRouteJoins) {
  // 12010,10020 lies beside railway point 3 at 12000,10000, one of the route's first four points,
  // so only the starting location names the bridge. Point 6 at 15000 gets both end names. A far
  // position or an unmarked point gives the bare "_Bridge", and a position that is not numeric
  // throws ConversionError.
  EXPECT_EQ(BridgeName(form(), "12010.00 10020.00"), "Alpha_Rail_Bridge");  // among the first four
  EXPECT_EQ(BridgeName(form(), "15000.00 10000.00"), "Alpha-Bravo_Rail_Bridge");
  EXPECT_EQ(BridgeName(form(), "90000.00 90000.00"), "_Bridge");
  EXPECT_EQ(BridgeName(form(), "18000.00 16000.00"), "_Bridge");  // not a marked point
  EXPECT_THROW(BridgeName(form(), "east west"), ConversionError);
}

TEST_F(BridgesTest, ADestroyedBridgeIsReportedOnceAndKeptDownInTheEventsLog) {
  // With "3 Missions" set, every events line for a bridge destroyed here ends in <~3~>.
  form().BridgeRepairTimeBox.Text = "3 Missions";
  // Bridge 12 is destroyed twice by different pilots, but the debrief and news report it once.
  // Bridge 1 at point 3 gets a news line of its own.
  BridgeDestroyed(form(), "Bridge12 destroyed by USMC_VMF_311z002 at 15000.00 10000.00",
                  "Standard");
  BridgeDestroyed(form(), "Bridge12 destroyed by USMC_VMF_311z003 at 15000.00 10000.00",
                  "Standard");
  BridgeDestroyed(form(), "Bridge1 destroyed by USMC_VMF_311z003 at 12000.00 10000.00", "Standard");

  EXPECT_TRUE(
      HasLineEnding(form().Debrief.Caption, "Eddie Carter destroyed the Alpha-Bravo_Rail_Bridge."));
  EXPECT_EQ(CountOf(form().Debrief.Caption, "Alpha-Bravo_Rail_Bridge"), 1);
  EXPECT_EQ(
      form().NewsText,
      "Alpha-Bravo_Rail_Bridge has been destroyed.\r\nAlpha_Rail_Bridge has been destroyed.\r\n");
  EXPECT_NE(form().Events.Caption.find(
                "Bridge12 - EVENT: 06/04/1945: has been destroyed. [15000.00 10000.00] <~3~>\r\n"),
            std::string::npos);
  EXPECT_NE(form().Events.Caption.find("Bridge1 - EVENT: 06/04/1945: has been destroyed. "
                                       "[12000.00 10000.00] <~3~>\r\n"),
            std::string::npos);
}

TEST_F(BridgesTest, ARandomRepairTimeIsOneToNineMissions) {
  form().BridgeRepairTimeBox.Text = "Random";
  // With the Random setting, each of the 40 events lines must carry a single digit from 1 to 9.
  // line[find("<~") + 2] reads the character right after the marker.
  for (int bridge = 0; bridge < 40; ++bridge) {
    BridgeDestroyed(form(), "Bridge" + std::to_string(bridge) + " destroyed by X at 1.00 2.00",
                    "Standard");
  }
  for (const std::string& line : SplitTextLines(form().Events.Caption)) {
    const char count = line[line.find("<~") + 2];
    EXPECT_TRUE(count >= '1' && count <= '9') << line;
  }
}

TEST_F(BridgesTest, ABridgeLineWithoutANumberOrAPositionIsNotKept) {
  // The three lines have, in turn, a bridge number that is not numeric, no position, and a
  // position followed by extra "] <~9~>" text. None of them reaches the events caption, and the
  // error is logged.
  for (const char* line : {"BridgeX destroyed by X at 1.00 2.00", "Bridge3 destroyed by X at",
                           "Bridge3 destroyed by X at 1.00 2.00] <~9~>"}) {
    BridgeDestroyed(form(), line, "Standard");
  }
  EXPECT_EQ(form().Events.Caption, "");
  EXPECT_NE(form().ErrorText.find("Bridge line without a bridge number or position"),
            std::string::npos);
}

TEST_F(BridgesTest, TheEndsOfARouteOverADownBridgeAreMarked) {
  // Bridge12 lies at railway point 6, and Bridge13's position cannot be read. BridgeList marks
  // Alpha, Alpha_Airfield and Bravo with 1, and leaves the road's Charlie and Delta at 0.
  campaign.world.program_folder.Write(
      "campaign/Tavrek/events.dat",
      "Bridge12 - EVENT: 06/04/1945: has been destroyed. [15000.00 10000.00] <~1~>\r\n"
      "Bridge13 - EVENT: 06/04/1945: has been destroyed. [no position] <~1~>\r\n");
  BridgeList(form());
  const int expected[] = {1, 1, 1, 0, 0};
  for (int l = 0; l <= form().LastLocation; ++l) {
    EXPECT_EQ(form().LocationTable[l].LocationBridgeState, expected[l])
        << form().LocationTable[l].LocationName;
  }
}

// The road file of the fixture holds a line that is no point. It is reported only when the
// routes are looked at, which they are only for a bridge that the events log keeps down.
TEST_F(BridgesTest, TheRoutesAreReadOnlyForABridgeKeptDown) {
  const TempFolder& folder = campaign.world.program_folder;
  const std::string damaged =
      "Route point without coordinates left out of the bridge check:  not a point";
  // A "12_Static" line is not a bridge, so the routes are not read: no route error is logged and
  // no location is marked.
  folder.Write("campaign/Tavrek/events.dat",
               "12_Static - EVENT: 06/04/1945: destroyed. [15000.00 10000.00] <~1~>\r\n");
  BridgeList(form());
  EXPECT_EQ(form().ErrorText.find(damaged), std::string::npos);
  for (int l = 0; l <= form().LastLocation; ++l) {
    EXPECT_EQ(form().LocationTable[l].LocationBridgeState, 0);
  }

  folder.Write("campaign/Tavrek/events.dat",
               "Bridge12 - EVENT: 06/04/1945: has been destroyed. [19000.00 18000.00] <~1~>\r\n");
  BridgeList(form());
  EXPECT_NE(form().ErrorText.find(damaged), std::string::npos);
  // Only marked points stand for bridges: the road's unmarked second point is no bridge.
  for (int l = 0; l <= form().LastLocation; ++l) {
    EXPECT_EQ(form().LocationTable[l].LocationBridgeState, 0);
  }
}

TEST(BridgeCodes, EveryBridgeHasACodeOfItsOwn) {
  // Each pair is a bridge number and the code BridgeCode must return for it.
  const std::pair<long long, const char*> codes[] = {
      {5, "5"}, {64, "01"}, {70, "61"}, {100, "A1"}, {127, "+1"}, {767, "+11"}, {768, "012"}};
  for (const auto& [number, code] : codes) EXPECT_EQ(BridgeCode(number), code) << number;
  // Only the section headed by the map name is used. LineFor matches the whole code token, so code
  // "5" skips the "15 24" line and returns "5 36" without its leading spaces, while "7" exists
  // only under another map and gives "".
  const BridgeReference reference = MapBridgeReference(
      {"[Okinawa]", "  15 24", "  5 36", "[Kursk]", "  7 12"}, "Okinawa", "None");
  EXPECT_EQ(reference.LineFor("5"), "5 36");  // not the line of bridge code 15
  EXPECT_EQ(reference.LineFor("7"), "");      // another map's
}

// WriteEvents puts the text into the campaign's events.dat, and Events reads the file back once
// WriteEventsLog has rewritten it.
class EventsLogTest : public ::testing::Test {
 protected:
  TMainForm& form() { return campaign.form(); }
  void WriteEvents(const std::string& text) {
    campaign.world.program_folder.Write("campaign/Tavrek/events.dat", text);
  }
  std::string Events() { return campaign.CampaignFile("events.dat"); }
  ResultsCampaign campaign;
};

TEST_F(EventsLogTest, BridgesAreCountedDownOnceAndListedOnceForTheNextMission) {
  // Writing the log counts each bridge down by one: 3 becomes 2, and 1 becomes 0. Bridge7, already
  // at 0, is dropped, and Bridge9's count "x" is written as 0. The BridgeZ line has no number, so
  // it is removed, the message is expected with an OK answer, and the file as it was is kept as
  // events.dat.damaged.
  WriteEvents(
      "Bridge5 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~3~>\r\n"
      "Bridge100 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~1~>\r\n"
      "Bridge7 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~0~>\r\n"
      "Bridge9 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~x~>\r\n"
      "Bridge5 - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~2~>\r\n"
      "Bridge15 - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~1~>\r\n"
      "Bridge768 - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~1~>\r\n"
      "BridgeZ - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~1~>\r\n");
  // A bridge line without its bridge's number is damage: the line is dropped, and the file is
  // kept as it was first.
  campaign.world.dialogs->ExpectMessage(
      "events.dat was not read whole (line 8 of no bridge number was dropped)", ModalResult::kOk);
  WriteEventsLog(form());
  EXPECT_NE(campaign.CampaignFile("events.dat.damaged").find("BridgeZ - EVENT"), std::string::npos);
  EXPECT_EQ(Events(),
            "Bridge5 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~2~>\r\n"
            "Bridge100 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~0~>\r\n"
            "Bridge9 - EVENT: 01/04/1945: has been destroyed. [1.00 2.00] <~0~>\r\n"
            "Bridge5 - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~1~>\r\n"
            "Bridge15 - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~0~>\r\n"
            "Bridge768 - EVENT: 03/04/1945: has been destroyed. [1.00 2.00] <~0~>\r\n");
  // Each remaining bridge appears once, by its code, in the order of its first line, so Bridge5 is
  // listed once. Bridge100 is still listed after reaching 0, but Bridge7, which was already at 0,
  // is not.
  EXPECT_EQ(form().DestroyedBridgeText, "  5 24\r\n  A1 48\r\n  9 24\r\n  f 10\r\n  012 10\r\n");
}

TEST_F(EventsLogTest, OffLineThePlayersSquadronKeepsItsLinesAndNewPilotsJoin) {
  // Off-line, only the player's squadron keeps its lines, and names must match in full, so the
  // "Carterson" line goes. The duplicate bail-out line is kept once, and "a A6M5" is written as
  // "an A6M5" in the file but not in the caption. Slot 4, with sorties "000", gets a joining line
  // dated with the mission, and its sorties rise to 001.
  campaign.Pilot(0, 4).RosterSorties = "000";
  WriteEvents(
      "Walter Carter - EVENT: 01/04/1945: Shot down a A6M5 Zero.\r\n"
      "Walter Carterson - EVENT: 01/04/1945: Shot down a A6M5 Zero.\r\n"
      "Kenji Oda - EVENT: 01/04/1945: Shot down a F4U-1C Corsair.\r\n"
      "Eddie Carter - EVENT: 01/04/1945: Killed in action.\r\n"
      "Eddie Carter - EVENT: 01/04/1945: Destroyed the Alpha_Bridge.\r\n"
      "Frank Hughes - EVENT: 01/04/1945: Bailed out.\r\n"
      "Walter Carter - EVENT: 02/04/1945: Bailed out.\r\n"
      "Walter Carter - EVENT: 02/04/1945: Bailed out.\r\n");
  form().Events.Caption = "Roy Carter - EVENT: 06/04/1945: Shot down a A6M5 Zero.\r\n";
  WriteEventsLog(form());
  EXPECT_EQ(Events(),
            "Walter Carter - EVENT: 01/04/1945: Shot down an A6M5 Zero.\r\n"
            "Walter Carter - EVENT: 02/04/1945: Bailed out.\r\n"
            "Frank Hughes - EVENT: 06/04/1945: Reported for duty with the squadron.\r\n"
            "Roy Carter - EVENT: 06/04/1945: Shot down an A6M5 Zero.\r\n");
  EXPECT_EQ(campaign.Pilot(0, 4).RosterSorties, "001");
  EXPECT_EQ(form().Events.Caption, "Roy Carter - EVENT: 06/04/1945: Shot down a A6M5 Zero.\r\n");
}

TEST_F(EventsLogTest, OnLineTheHumanPilotsOfEverySquadronKeepTheirLines) {
  // In co-op, with Language set to French, squadron 2's slot 1 is marked human and keeps its line,
  // while the Tetsuo line goes. "a A6M5" is left as written, and no joining line raises slot 4's
  // sorties.
  form().Coop.Checked = true;
  form().Language = "French";
  campaign.Pilot(2, 1).RosterMarker = "^";
  campaign.Pilot(0, 4).RosterSorties = "000";
  WriteEvents(
      "Kenji Oda - EVENT: 01/04/1945: Shot down a F4U-1C Corsair.\r\n"
      "Tetsuo Oda - EVENT: 01/04/1945: Shot down a F4U-1C Corsair.\r\n"
      "Walter Carter - EVENT: 01/04/1945: Shot down a A6M5 Zero.\r\n");
  WriteEventsLog(form());
  EXPECT_EQ(Events(),
            "Kenji Oda - EVENT: 01/04/1945: Shot down a F4U-1C Corsair.\r\n"
            "Walter Carter - EVENT: 01/04/1945: Shot down a A6M5 Zero.\r\n");
  EXPECT_EQ(campaign.Pilot(0, 4).RosterSorties, "000");  // joined lines are the off-line career's
}

}  // namespace
