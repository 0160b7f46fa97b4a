/*
 * Tests the campaign transfer step, which ends a battle and moves a career campaign to the next
 * battle named by a record of the transfer table. The first two tests call the record readers
 * directly. The others build a CourseCampaign on the last day of Okinawa45, call CampaignTransfer
 * with a victor and a reason, and then inspect the form, the campaign folder's bytes, the run log
 * and the dialogs that were answered. Failure cases check that every file is unchanged and the
 * battle stays Okinawa45. End cases check the victor's message and the exception that stops the
 * run: ProgramError in an interactive run, CampaignOver in a command-line run.
 */
#include "campaign_progression/campaign_transfer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "campaign_data/random_generator.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_data_folder.h"
#include "campaign_progression/campaign_end.h"
#include "campaign_progression/transfer_records.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/campaign_progression/course_campaign.h"
#include "tests/support/sample_campaign.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> ShippedTable() {
  return ReadTextLines(SourceDataFolder() + "grandcampaign.tavrek");
}

// A record is found only when the battle, the next battle, the side and the campaign type all
// agree. The same pair looked up for Blue, or for Pacific_Campaign, finds nothing.
TEST(TransferRecords, TheShippedTableTakesOkinawaToKyushu) {
  const auto record =
      FindTransferRecord(ShippedTable(), "Okinawa45", "Kyushu45", "Red", "GrandCampaign");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->map, "Japan1");
  EXPECT_EQ(record->date, "31/10/1945");
  EXPECT_EQ(record->time_of_day, "Day");
  EXPECT_EQ(record->bug_out_radius, 15);
  EXPECT_EQ(record->front, "Kanoya");
  EXPECT_EQ(record->axis_zone, "Kokubu_Airfield");
  EXPECT_EQ(record->allied_zone, "Shibushi");
  EXPECT_EQ(record->axis_place, "Kagoshima");
  EXPECT_EQ(record->allied_place, "Ibusuki");
  // Victor places come back in the order of their lines in the table.
  EXPECT_THAT(record->victor_places, ElementsAre("Kushira_Airfield", "Ariake_Airstrip"));
  EXPECT_FALSE(
      FindTransferRecord(ShippedTable(), "Okinawa45", "Kyushu45", "Blue", "GrandCampaign"));
  EXPECT_FALSE(
      FindTransferRecord(ShippedTable(), "Okinawa45", "Kyushu45", "Red", "Pacific_Campaign"));
}

// Covers the fallbacks for missing or unusable lines. With no Date line the date is empty,
// TimeofDay=Dusk is read as Day, and BugOutRadius=far, which is no number, gives 10.
TEST(TransferRecords, OptionalLinesFallBackAndOnlyAdjoiningPlacesCount) {
  const std::vector<std::string> lines{"[Hawaii Blue to CoralSea]",
                                       "Campaign=Pacific_Campaign",
                                       "Map=CoralSea",
                                       "TimeofDay=Dusk",
                                       "BugOutRadius=far",
                                       "Front=Tulagi",
                                       "AxisZone=Rabaul",
                                       "AlliedZone=Port_Moresby",
                                       "AxisPlace=Lae",
                                       "AlliedPlace=Milne_Bay",
                                       "Locale=Buna",
                                       "Locale=Gona",
                                       "Note=none",
                                       "Locale=Kokoda"};
  // Kokoda is dropped because the Note line breaks the run of Locale lines, so only Buna and Gona
  // are kept.
  const auto record = FindTransferRecord(lines, "Hawaii", "CoralSea", "Blue", "Pacific_Campaign");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->date, "");
  EXPECT_EQ(record->time_of_day, "Day");
  EXPECT_EQ(record->bug_out_radius, 10);
  EXPECT_EQ(record->front, "Tulagi");
  EXPECT_EQ(record->allied_place, "Milne_Bay");
  EXPECT_THAT(record->victor_places, ElementsAre("Buna", "Gona"));
  // NextBattleOf trims the space before the closing bracket. HeaderFor accepts "Okinawa45b" for
  // Okinawa45, so the battle word only has to begin with the name. CampaignTypeMatches compares
  // the bare value, so a whole "Campaign=" line with a trailing space does not match.
  EXPECT_EQ(NextBattleOf("[Hawaii Blue to CoralSea ]"), "CoralSea");
  EXPECT_TRUE(HeaderFor("[Okinawa45b Red to X]", "Okinawa45", "Red"));
  EXPECT_TRUE(CampaignTypeMatches("GrandCampaign", "GrandCampaign"));
  EXPECT_FALSE(CampaignTypeMatches("Campaign=GrandCampaign ", "GrandCampaign"));
}

// The sample on the last day of its battle, the game's career folder known.
class TransferTest : public ::testing::Test {
 protected:
  // The game's career folder is set because the end-of-campaign message is written there, to
  // tavrekmission.properties. The date is set to 30/06/1945 so the record's 31/10/1945 is later
  // and is taken as it stands.
  TransferTest() {
    Form().GameCampaignFolder = campaign.world.program_folder.Path() + "career/";
    Form().CampaignDay = 30;
    Form().CampaignMonth = 6;
    Form().CampaignYear = 1945;
    Form().CampaignDateText = "30/06/1945";
    Form().DayStep = 1;
  }
  TMainForm& Form() { return campaign.Form(); }
  // Every file of the campaign folder with its bytes.
  std::map<std::string, std::string> Files() const {
    // Tests capture this map before a failing transfer and compare it afterwards, so any rewritten
    // file shows up byte for byte.
    std::map<std::string, std::string> files;
    for (const std::string& name : ListDirectory(campaign.CampaignFolder(), "*")) {
      files[name] = ReadFileBytes(campaign.CampaignFolder() + name);
    }
    return files;
  }
  std::string Owner(const std::string& place) {
    // Gives the owning army code as text: "1" and "2" are the sides, "0" is the front left fought
    // over.
    return Form().LocationTable[campaign.Location(place)].LocationArmy.str();
  }
  // Swallows ProgramError so a test can inspect the form after the campaign ends. Tests that need
  // to see the throw call CampaignTransfer directly.
  void Transfer(const std::string& victor, const std::string& reason = "TimeLimit") {
    try {
      CampaignTransfer(Form(), victor, reason);
    } catch (const ProgramError&) {
      // An ended campaign stops the interactive run.
    }
  }

  CourseCampaign campaign;
};

// The Red record for Okinawa45 fills the map, the battle, the front, both zones, the bug-out
// radius and the time of day.
TEST_F(TransferTest, TheVictorsRecordMovesTheCampaignToItsNextBattle) {
  const std::string squadrons = campaign.CampaignFile("squadrons.tavrek");
  Transfer("Red");
  EXPECT_EQ(Form().ErrorWarning, "");
  EXPECT_EQ(Form().MapName, "Japan1");
  EXPECT_EQ(Form().BattleName, "Kyushu45");
  EXPECT_EQ(Form().FrontCenterName, "Kanoya");
  EXPECT_EQ(Form().DeZoneText, "Kokubu_Airfield");
  EXPECT_EQ(Form().RuZoneText, "Shibushi");
  EXPECT_EQ(Form().BugOutRadius, 15);
  EXPECT_EQ(Form().DayNightBox.Text, "Day");
  // The front centre is copied from the Kanoya location's position, not read from the record.
  EXPECT_EQ(Form().FrontCenterPosition,
            Form().LocationTable[campaign.Location("Kanoya")].LocationPosition);
  // The loser holds the map but for the zones, the start places and the victor's places.
  const std::map<std::string, std::string> owners{
      {"Kanoya", "0"},          {"Kokubu", "2"},
      {"Shibushi", "1"},        {"Kagoshima", "2"},
      {"Ibusuki", "1"},         {"Kushira_Airfield", "1"},
      {"Chiran_Airfield", "2"}, {"Miyakonojo", "2"},
      {"Makurazaki", "2"},      {"Miyazaki_Airfield", "2"},
      {"Tarumizu", "2"}};
  // Red is army "1" here. It keeps its zone, its start place and the victor places, while the
  // front becomes "0" and every other listed place goes to "2".
  for (const auto& [place, owner] : owners) EXPECT_EQ(Owner(place), owner) << place;
  // The record moves the date on: the first mission follows it by the usual day.
  EXPECT_EQ(Form().CampaignDateText, "31/10/1945");
  // The day step stays 1 because the record's date is later than the campaign date.
  EXPECT_EQ(Form().DayStep, 1);
  const std::string record = campaign.CampaignFile("campaign.tavrek");
  // campaign.tavrek stores each value on the CRLF line after its bracketed section name.
  EXPECT_THAT(record, HasSubstr("[Battle]\r\nKyushu45\r\n"));
  EXPECT_THAT(record, HasSubstr("[Map]\r\nJapan1\r\n"));
  EXPECT_THAT(record, HasSubstr("[Date]\r\n31/10/1945\r\n"));
  EXPECT_THAT(record, HasSubstr("[Front]\r\nKanoya\r\n"));
  // The keep files, which hold copies taken before the import, are gone after a transfer that
  // succeeds.
  for (const char* kept : {"keepsquadrons.tavrek", "keeppilot.tavrek", "keeppaints.tavrek"}) {
    EXPECT_FALSE(FileExists(campaign.CampaignFolder() + kept)) << kept;
  }
  // The squadron file has been rebuilt for the next battle and now holds a USMC_VMF_311z0 section.
  EXPECT_THAT(campaign.CampaignFile("squadrons.tavrek"), HasSubstr("[USMC_VMF_311z0]"));
  EXPECT_TRUE(campaign.LogHolds("The campaign has transferred to Kyushu45."));
}

// A campaign whose aircraft types have learnt their predecessors keeps its reference data in a
// folder of its own; the next battle's master mission, which the program ships in its data
// folder, is found all the same.
TEST_F(TransferTest, ACampaignWithItsOwnDataFilesFindsTheShippedMasterMission) {
  // With its own data folder, the campaign's folder lacks Kyushu45.mis, as the assertions confirm.
  // The transfer must therefore find the master mission in the program's shipped data.
  UseOwnCampaignDataFolder(Form(), {"class.tavrek"});
  ASSERT_FALSE(CampaignDataFolderShared(Form()));
  ASSERT_FALSE(FileExists(Form().CampaignDataFolder + "Kyushu45.mis"));
  Transfer("Red");
  EXPECT_EQ(Form().BattleName, "Kyushu45");
  EXPECT_EQ(Form().MapName, "Japan1");
  EXPECT_TRUE(campaign.LogHolds("The campaign has transferred to Kyushu45."));
}

// The record's date is set to 01/05/1945, before the campaign's 30/06/1945. Without fixed start
// dates the campaign keeps its date and DayStep becomes 7. With them the record's date is taken
// and the step stays 1.
TEST_F(TransferTest, ARecordDateBeforeTheCampaignDateLetsAWeekPassUnlessStartDatesAreFixed) {
  for (const bool fixed : {false, true}) {
    CourseCampaign fresh;
    TMainForm& form = fresh.Form();
    form.GameCampaignFolder = fresh.world.program_folder.Path() + "career/";
    form.CampaignDay = 30;
    form.CampaignMonth = 6;
    form.CampaignYear = 1945;
    form.CampaignDateText = "30/06/1945";
    form.FixedStartDates.Checked = fixed;
    std::vector<std::string> table = ShippedTable();
    table[3] = "Date=01/05/1945";
    fresh.WriteData("grandcampaign.tavrek", JoinLinesCrLf(table));
    CampaignTransfer(form, "Red", "TimeLimit");
    EXPECT_EQ(form.BattleName, "Kyushu45");
    EXPECT_EQ(form.CampaignDateText, fixed ? "01/05/1945" : "30/06/1945");
    EXPECT_EQ(form.DayStep, fixed ? 1 : 7);
  }
}

// The table holds the Kyushu45 record followed by a copy that leads to Formosa45, so two records
// compete for one victor. On the first Random(2) draw, 0 picks the later record (Formosa45) and
// anything else picks Kyushu45.
TEST_F(TransferTest, ALaterRecordOfTheBattleTakesThePlaceOfTheFirstOnAnEvenDraw) {
  std::vector<std::string> table = ShippedTable();
  std::vector<std::string> second = table;
  second[0] = "[Okinawa45 Red to Formosa45]";
  table.insert(table.end(), second.begin(), second.end());
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    CourseCampaign fresh;
    TMainForm& form = fresh.Form();
    form.GameCampaignFolder = fresh.world.program_folder.Path() + "career/";
    fresh.WriteData("grandcampaign.tavrek", JoinLinesCrLf(table));
    // Formosa45 has no master mission: a choice of it is told and the campaign stays.
    DeleteFile(fresh.world.program_folder.Path() + "data/Kyushu45.mis");
    form.Rand.SetSeed(seed);
    // The copy is taken after seeding and before the call, so its first draw repeats the one the
    // transfer makes.
    RandomGenerator draw = form.Rand;
    const std::string expected = draw.Random(2) == 0 ? "Formosa45" : "Kyushu45";
    fresh.world.dialogs->ExpectMessage("No master mission of " + expected, ModalResult::kOk);
    CampaignTransfer(form, "Red", "TimeLimit");
    EXPECT_TRUE(fresh.world.dialogs->AllAnswered()) << "seed " << seed;
    EXPECT_TRUE(fresh.LogHolds("Campaign transfer option is for " + expected + "."))
        << "seed " << seed;
    EXPECT_TRUE(fresh.LogHolds("No master mission of " + expected)) << "seed " << seed;
    EXPECT_EQ(form.BattleName, "Okinawa45");
    EXPECT_EQ(form.ErrorWarning, "");
  }
}

// The only record leads to NewGuinea42, yet an Axis squadron (army "2") in Hawaii logs CoralSea as
// its option. The next battle from Hawaii follows the player's side, not the record's header.
TEST_F(TransferTest, AnAxisPlayerInHawaiiGoesToTheCoralSea) {
  Form().BattleName = "Hawaii";
  Form().CampaignType = "Pacific_Campaign";
  Form().SquadronTable[0].SquadronArmy = "2";
  campaign.WriteData(
      "grandcampaign.tavrek",
      JoinLinesCrLf({"[Hawaii Blue to NewGuinea42]", "Campaign=Pacific_Campaign", "Map=NewGuinea",
                     "Front=Lae", "AxisZone=Rabaul", "AlliedZone=Port_Moresby", "AxisPlace=Lae",
                     "AlliedPlace=Buna"}));
  Transfer("Blue");
  EXPECT_TRUE(campaign.LogHolds("Campaign transfer option is for CoralSea."));
}

// The end of the campaign is foreseen by the transfer's own rule: in Hawaii each side goes on
// to its own next battle, so a record of the other side's battle takes neither on.
TEST_F(TransferTest, TheEndForeseenInHawaiiFollowsEachSidesOwnNextBattle) {
  Form().BattleName = "Hawaii";
  Form().CampaignType = "Pacific_Campaign";
  const auto record = [](const std::string& next) {
    return "[Hawaii Blue to " + next + "]\r\nCampaign=Pacific_Campaign\r\nMap=Japan1\r\n" +
           "Front=Kanoya\r\nAxisZone=Kokubu_Airfield\r\nAlliedZone=Shibushi\r\n" +
           "AxisPlace=Kagoshima\r\nAlliedPlace=Ibusuki\r\n";
  };
  struct Case {
    const char* army;
    std::string table;
    bool ends;
  };
  // Army "2" goes on to CoralSea and army "1" to NewGuinea42. A table holding only the other
  // side's battle ends the campaign, which is shown by a non-empty message. The last case holds
  // both records, so army "2" finds CoralSea and nothing ends.
  const Case cases[] = {
      {"2", record("NewGuinea42"), true},
      {"1", record("CoralSea"), true},
      {"2", record("CoralSea"), false},
      {"1", record("NewGuinea42"), false},
      {"2", record("NewGuinea42") + record("CoralSea"), false},
  };
  for (const Case& c : cases) {
    Form().SquadronTable[0].SquadronArmy = c.army;
    campaign.WriteData("grandcampaign.tavrek", c.table);
    EXPECT_EQ(CampaignEndMessageWithoutNextBattle(Form(), "Blue", "TimeLimit").empty(), !c.ends)
        << "army " << c.army << ":\n"
        << c.table;
  }
}

// The truncated "Planes " line fails the parse of the next battle's mission. The test expects one
// dialog, an unchanged folder, a log that names the failure and the stay, Okinawa as the map and
// no end warning.
TEST_F(TransferTest, AFailedStepLeavesTheCampaignAsItWas) {
  // The next battle's master mission is cut short inside its first flight.
  campaign.WriteData("Kyushu45.mis",
                     "[MAIN]\r\n  MAP Japan1/load.ini\r\n[Wing]\r\n  USN_VF_83A00\r\n"
                     "[USN_VF_83A00]\r\n  Planes ");
  const std::map<std::string, std::string> before = Files();
  campaign.world.dialogs->ExpectMessage("The transfer to Kyushu45 failed", ModalResult::kOk);
  Transfer("Red");
  EXPECT_TRUE(campaign.world.dialogs->AllAnswered());
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(campaign.LogHolds("The transfer to Kyushu45 failed")) << Form().ErrorText;
  EXPECT_TRUE(campaign.LogHolds("The campaign stays at Okinawa45."));
  EXPECT_EQ(Form().BattleName, "Okinawa45");
  EXPECT_EQ(Form().MapName, "Okinawa");
  EXPECT_EQ(Form().ErrorWarning, "");
  EXPECT_EQ(Form().DayStep, 1);
}

TEST_F(TransferTest, AStepFailingAfterFilesWereRewrittenPutsBackTheirOldBytes) {
  // The import has rewritten the squadrons, columns and static objects by the time it finds
  // it cannot write the buildings.
  std::filesystem::create_directories(campaign.CampaignFolder() + "buildings.tavrek");
  const std::map<std::string, std::string> before = Files();
  campaign.world.dialogs->ExpectMessage("The transfer to Kyushu45 failed: Cannot write file",
                                        ModalResult::kOk);
  Transfer("Red");
  EXPECT_TRUE(campaign.world.dialogs->AllAnswered());
  // Finding "Transferring campaigns." in the log shows the failure came inside the import rather
  // than before it.
  ASSERT_TRUE(campaign.LogHolds("Transferring campaigns."));
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Form().BattleName, "Okinawa45");
}

TEST_F(TransferTest, AKeptFileThatCannotBeMadeStopsTheTransferBeforeAnythingIsLost) {
  // A non-empty directory at keepsquadrons.tavrek's path makes the first keep copy fail.
  // squadrons.tavrek must still hold its old text, so nothing is touched before the copies exist.
  std::filesystem::create_directories(campaign.CampaignFolder() + "keepsquadrons.tavrek/locked");
  const std::string squadrons = campaign.CampaignFile("squadrons.tavrek");
  campaign.world.dialogs->ExpectMessage("The transfer to Kyushu45 failed: Could not copy",
                                        ModalResult::kOk);
  Transfer("Red");
  EXPECT_TRUE(campaign.world.dialogs->AllAnswered());
  EXPECT_EQ(campaign.CampaignFile("squadrons.tavrek"), squadrons);
  EXPECT_TRUE(campaign.LogHolds("The transfer to Kyushu45 failed: Could not copy"));
  EXPECT_EQ(Form().BattleName, "Okinawa45");
}

// Each case runs on a fresh campaign and must throw ProgramError, keep Okinawa as the map, write
// the message to the game's properties file and leave the squadrons unchanged.
TEST_F(TransferTest, WithoutANextBattleTheCampaignEndsWithTheVictorsMessage) {
  struct Case {
    const char* name;
    const char* victor;
    const char* reason;
    bool single_map;
    const char* message;
  };
  // The shipped table has no Blue record from Okinawa45, so a Blue time-limit win ends the
  // campaign. A Destroy reason gives the targets message instead, and a single-map Red win ends
  // the war.
  const Case cases[] = {
      {"no record for the victor", "Blue", "TimeLimit", false,
       "American forces have lost the battle. The campaign is over."},
      {"a quota won by the Axis", "Blue", "Destroy", false,
       "Vital American targets have been destroyed. The campaign is over."},
      {"a single-map campaign", "Red", "TimeLimit", true,
       "The enemy has surrendered unconditionally. The war is over and the Allies are "
       "victorious!"},
  };
  for (const Case& c : cases) {
    CourseCampaign fresh;
    TMainForm& form = fresh.Form();
    form.GameCampaignFolder = fresh.world.program_folder.Path() + "career/";
    form.SingleMapCampaign.Checked = c.single_map;
    const std::string squadrons = fresh.CampaignFile("squadrons.tavrek");
    EXPECT_THROW(CampaignTransfer(form, c.victor, c.reason), ProgramError) << c.name;
    EXPECT_EQ(form.ErrorWarning, c.message) << c.name;
    EXPECT_EQ(form.MapName, "Okinawa") << c.name;
    EXPECT_THAT(ReadFileBytes(form.GameCampaignFolder + "tavrekmission.properties"),
                HasSubstr(c.message))
        << c.name;
    EXPECT_EQ(fresh.CampaignFile("squadrons.tavrek"), squadrons) << c.name;
  }
}

// Once Atlantis replaces the record's map, no record is usable. The transfer logs the skipped map
// and ends the campaign with the Allied victory message.
TEST_F(TransferTest, ARecordNamingAMapWithoutRoutesIsPassedOver) {
  std::vector<std::string> table = ShippedTable();
  table[2] = "Map=Atlantis";
  campaign.WriteData("grandcampaign.tavrek", JoinLinesCrLf(table));
  Transfer("Red");
  EXPECT_TRUE(campaign.LogHolds("names the map Atlantis for Kyushu45, which has no route files"));
  EXPECT_THAT(Form().ErrorWarning, HasSubstr("Allies are victorious"));
}

// A transfer that cannot be made is told once: a box at the window, a line of the run log in
// any run; a hidden run shows nothing and goes on in the battle it is in.
TEST_F(TransferTest, ATransferThatCannotBeMadeIsToldOnce) {
  for (const bool hidden : {false, true}) {
    // The extra "generate" argument makes the run hidden. The visible run must answer exactly one
    // dialog, and the hidden run must show none.
    CourseCampaign fresh(hidden ? std::vector<std::string>{"tavrek", "generate"}
                                : std::vector<std::string>{"tavrek"});
    TMainForm& form = fresh.Form();
    form.GameCampaignFolder = fresh.world.program_folder.Path() + "career/";
    DeleteFile(fresh.world.program_folder.Path() + "data/Kyushu45.mis");
    const std::string reason = "No master mission of Kyushu45 or of the map Japan1 found";
    if (!hidden) fresh.world.dialogs->ExpectMessage(reason, ModalResult::kOk);
    CampaignTransfer(form, "Red", "TimeLimit");
    EXPECT_TRUE(fresh.world.dialogs->AllAnswered()) << hidden;
    if (hidden) {
      EXPECT_TRUE(fresh.world.dialogs->shown.empty());
    }
    size_t told = 0;
    // Counts every hit by restarting the search one character past the last one, so a message
    // logged twice gives 2.
    for (size_t at = form.ErrorText.find(reason); at != std::string::npos;
         at = form.ErrorText.find(reason, at + 1)) {
      ++told;
    }
    EXPECT_EQ(told, 1u) << hidden << "\n" << form.ErrorText;
    EXPECT_EQ(form.BattleName, "Okinawa45") << hidden;
    EXPECT_EQ(form.ErrorWarning, "") << hidden;
    // The form stays open, so the hidden run goes on in Okinawa45 rather than closing.
    EXPECT_FALSE(form.Closed) << hidden;
  }
}

TEST_F(TransferTest, ACommandLineRunEndsWithoutWaitingAndWithoutAWeekPassing) {
  // These arguments make a command-line run. The single-map end throws CampaignOver, with no
  // dialog and no failure recorded, and DayStep stays 1 instead of becoming 7.
  CourseCampaign hidden({"tavrek", "us", "3"});
  TMainForm& form = hidden.Form();
  form.GameCampaignFolder = hidden.world.program_folder.Path() + "career/";
  form.SingleMapCampaign.Checked = true;
  form.DayStep = 1;
  // The run stops at the end, which is no failure of it.
  EXPECT_THROW(CampaignTransfer(form, "Red", "TimeLimit"), CampaignOver);
  EXPECT_THAT(form.ErrorWarning, HasSubstr("Allies are victorious"));
  EXPECT_EQ(form.DayStep, 1);
  EXPECT_FALSE(form.Application.Failed());
  EXPECT_TRUE(hidden.world.dialogs->shown.empty());
}

}  // namespace
