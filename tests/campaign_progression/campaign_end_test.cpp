/*
 * Tests the campaign-end checks by building the sample campaign, editing the form's tables or the
 * campaign's data files, and then calling a check. The checks covered are GrandCampaign,
 * CampaignDestructionLevelCheck, CampaignEnd, FinalMissionMapPath, ReadEndCampaignRules, KeyPlaces
 * and CampaignEndFound. Outcomes are read from ErrorWarning, the run log in ErrorText (through
 * LogHolds), FrontCenterName, and the mission and properties files written to GameCampaignFolder.
 * A check that ends the campaign throws, so each call is wrapped in a try block that swallows the
 * exception and keeps the form for inspection. Within one test the form and files carry over
 * between calls, which lets a test step a battle from undecided to decided.
 */
#include "campaign_progression/campaign_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/random_generator.h"
#include "campaign_data/text.h"
#include "campaign_progression/end_rules.h"
#include "campaign_progression/final_mission.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/campaign_progression/course_campaign.h"
#include "tests/support/mission_checker.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Counts occurrences, overlapping ones included, because the next search starts one character
// after the last match: "aaa" holds "aa" twice. An empty part matches at every position from 0 to
// text.size(), giving text.size()+1.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The sample as GrandCampaign finds it before a run, with the game's career folder known.
class EndChecksTest : public ::testing::Test {
 protected:
  // Points the game folder at career/ under the program folder, so the final mission files land
  // where FinalMission and FinalProperties read them.
  EndChecksTest() { Form().GameCampaignFolder = campaign.world.program_folder.Path() + "career/"; }
  TMainForm& Form() { return campaign.Form(); }
  // The section is given with its brackets, as in "[Date]", and the value replaces that section's
  // entry in the campaign record.
  void SetRecord(const std::string& section, const std::string& value) {
    campaign.SetRecord(section, value);
  }
  // Hands every airfield and airstrip of `side` to the other side.
  void GiveAwayAirfields(const std::string& side) {
    // LastLocation is the index of the last entry, hence the inclusive bound. A base belonging to
    // side "1" goes to "2"; for any other side given, its bases go to "1".
    for (int l = 0; l <= Form().LastLocation; ++l) {
      LocationEntry& place = Form().LocationTable[l];
      const bool base =
          Contains(place.LocationName, "Airfield") || Contains(place.LocationName, "Airstrip");
      if (base && place.LocationArmy == side) place.LocationArmy = side == "1" ? "2" : "1";
    }
  }
  // Runs the checks; an ended campaign stops the run as ErrorTrap does.
  void Check() {
    // Only ProgramError is swallowed; any other exception escapes and fails the test.
    try {
      GrandCampaign(Form());
    } catch (const ProgramError&) {
    }
  }
  // Read as raw bytes so the CRLF line ends are compared exactly.
  std::string FinalMission() const {
    return ReadFileBytes(Form().GameCampaignFolder + "tavrekmission.mis");
  }
  std::string FinalProperties() const {
    return ReadFileBytes(Form().GameCampaignFolder + "tavrekmission.properties");
  }
  const TMainForm& Form() const { return *campaign.world.form; }

  // Each TEST_F gets its own CourseCampaign, so edits never leak between tests. Two Check calls in
  // one test see each other's changes.
  CourseCampaign campaign;
};

// With the sample's ownership, both sides still hold an airfield ("(2/2)"). The transfer-options
// step is skipped, and no final mission is written.
TEST_F(EndChecksTest, AnUndecidedBattleGoesOn) {
  Check();
  EXPECT_EQ(Form().ErrorWarning, "");
  EXPECT_TRUE(campaign.LogHolds("Checking for campaign transfer (2/2)."));
  EXPECT_FALSE(campaign.LogHolds("Checking campaign transfer options"));
  EXPECT_FALSE(FileExists(Form().GameCampaignFolder + "tavrekmission.mis"));
}

// 30/06/1945 is the shipped end date for Okinawa45, so setting the record's date to it ends the
// battle on the date rule alone.
TEST_F(EndChecksTest, ASingleMapCampaignEndsOnItsEndDateWithItsFinalMission) {
  Form().SingleMapCampaign.Checked = true;
  SetRecord("[Date]", "30/06/1945");
  Check();
  const std::string message =
      "The enemy has surrendered unconditionally. The war is over and the Allies are victorious!";
  EXPECT_EQ(Form().ErrorWarning, message);
  EXPECT_EQ(Form().CampaignEnded, "Y");
  EXPECT_EQ(Form().InfoLabel.Caption, "Warning");
  EXPECT_TRUE(campaign.LogHolds("Campaign Transfer/End Routine Called."));
  // The properties file's description holds a literal backslash-n pair twice, followed by the end
  // message.
  EXPECT_THAT(FinalMission(), HasSubstr("[MAIN]\r\n  MAP Okinawa/load.ini\r\n  TIME 12.0\r\n"));
  EXPECT_EQ(FinalProperties(),
            "Name Dynamic Mission\r\nShort Tavrek.\r\nDescription \\n\\n" + message);
}

// The shipped battles name no key place; a campaign made with one keeps it in its record.
TEST_F(EndChecksTest, TakingTheEnemysKeyPlaceDecidesTheBattle) {
  // With "[DeTrigger]" set to Shuri, the Allies ("1") taking Shuri ends the battle in their
  // favour.
  Form().SingleMapCampaign.Checked = true;
  SetRecord("[DeTrigger]", "Shuri");
  campaign.SetOwner("Shuri", "1");
  Check();
  EXPECT_THAT(Form().ErrorWarning, HasSubstr("Allies are victorious"));
  EXPECT_TRUE(campaign.LogHolds("Checking for campaign transfer (2/2)."));
}

// "[RuTrigger]" is the mirror case: the Japanese side ("2") holding Kadena_Airfield ends it
// against the Allies.
TEST_F(EndChecksTest, LosingTheKeyPlaceLosesTheBattle) {
  Form().SingleMapCampaign.Checked = true;
  SetRecord("[RuTrigger]", "Kadena_Airfield");
  campaign.SetOwner("Kadena_Airfield", "2");
  Check();
  EXPECT_EQ(Form().ErrorWarning, "American forces have lost the battle. The campaign is over.");
}

// Owner "0" marks a zone as fought over. It becomes the front, but it decides nothing until a side
// holds it. The second run keeps Hagushi as the front and now ends the battle.
TEST_F(EndChecksTest, AZoneFoughtOverBecomesTheFrontAndEndsNothingYet) {
  Form().SingleMapCampaign.Checked = true;
  campaign.SetOwner("Hagushi", "0");
  Check();
  EXPECT_EQ(Form().FrontCenterName, "Hagushi");
  EXPECT_EQ(Form().ErrorWarning, "");
  campaign.SetOwner("Hagushi", "2");
  Check();
  EXPECT_EQ(Form().FrontCenterName, "Hagushi");
  EXPECT_EQ(Form().ErrorWarning, "American forces have lost the battle. The campaign is over.");
}

// The end rules of Okinawa45 with the key places given, each a block "KeyPlace=<place>" with
// its side line.
std::string EndRulesWithKeyPlaces(const std::vector<std::pair<std::string, std::string>>& places) {
  // The first block carries the end date and a Red victor. Each pair appends a blank line and a
  // new block, so {{"Shuri","Red"}} yields two [Okinawa45] blocks.
  std::vector<std::string> lines{"[Okinawa45]", "Campaign=GrandCampaign", "EndDate=30/06/1945",
                                 "Victor=Red"};
  for (const auto& [place, victor] : places) {
    lines.insert(lines.end(), {"", "[Okinawa45]", "Campaign=GrandCampaign", "KeyPlace=" + place,
                               "Victor=" + victor});
  }
  return JoinLinesCrLf(lines);
}

// A zone decides the battle once the enemy holds it and every key place the end rules name for
// it; a zone fought over does not. The shipped rules name Shuri for the Japanese.
TEST(GroundDecision, TheEnemyMustHoldTheZoneAndItsKeyPlaces) {
  // end_rules left empty keeps the shipped endcampaign.tavrek. An outcome of "" means no end
  // message and no transfer step in the log.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> owners;
    std::optional<std::string> end_rules;  // the shipped rules when none
    const char* outcome;                   // the end message's start; empty: the battle goes on
  };
  const std::string allied_victory = "The enemy has surrendered unconditionally.";
  const std::string japanese_victory = "American forces have lost the battle.";
  const std::string zone_alone = EndRulesWithKeyPlaces({});
  const Case cases[] = {
      {"the Japanese zone fought over", {{"Kiyan", "0"}, {"Shuri", "1"}}, {}, ""},
      {"the Japanese zone held, Shuri Japanese", {{"Kiyan", "1"}, {"Shuri", "2"}}, {}, ""},
      {"the Japanese zone held, Shuri fought over", {{"Kiyan", "1"}, {"Shuri", "0"}}, {}, ""},
      {"the Japanese zone and Shuri held",
       {{"Kiyan", "1"}, {"Shuri", "1"}},
       {},
       allied_victory.c_str()},
      {"rules without key places: the zone alone",
       {{"Kiyan", "1"}, {"Shuri", "2"}},
       zone_alone,
       allied_victory.c_str()},
      {"rules without key places, the zone fought over",
       {{"Kiyan", "0"}, {"Shuri", "1"}},
       zone_alone,
       ""},
      {"two key places, one still Japanese",
       {{"Kiyan", "1"}, {"Shuri", "1"}, {"Naha", "2"}},
       EndRulesWithKeyPlaces({{"Shuri", "Red"}, {"Naha", "Red"}}),
       ""},
      {"two key places held",
       {{"Kiyan", "1"}, {"Shuri", "1"}, {"Naha", "1"}},
       EndRulesWithKeyPlaces({{"Shuri", "Red"}, {"Naha", "Red"}}),
       allied_victory.c_str()},
      // A misspelt key place never lets the zone alone decide.
      {"a key place of no place of the map decides nothing",
       {{"Kiyan", "1"}, {"Shuri", "2"}},
       EndRulesWithKeyPlaces({{"Atlantis", "Red"}}),
       ""},
      {"an Allied key place does not hold the Allies back",
       {{"Kiyan", "1"}, {"Shuri", "2"}},
       EndRulesWithKeyPlaces({{"Shuri", "Blue"}}),
       allied_victory.c_str()},
      {"the Allied zone fought over", {{"Hagushi", "0"}}, {}, ""},
      {"the Allied zone held by the Japanese", {{"Hagushi", "2"}}, {}, japanese_victory.c_str()},
      {"the Allied zone held, its key place Allied",
       {{"Hagushi", "2"}, {"Kadena_Airfield", "1"}},
       EndRulesWithKeyPlaces({{"Kadena_Airfield", "Blue"}}),
       ""},
      {"the Allied zone and its key place held by the Japanese",
       {{"Hagushi", "2"}, {"Kadena_Airfield", "2"}},
       EndRulesWithKeyPlaces({{"Kadena_Airfield", "Blue"}}),
       japanese_victory.c_str()},
  };
  // A fresh campaign per case keeps one case's owners and rules out of the next; SCOPED_TRACE
  // names the failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CourseCampaign campaign;
    TMainForm& form = campaign.Form();
    form.GameCampaignFolder = campaign.world.program_folder.Path() + "career/";
    form.SingleMapCampaign.Checked = true;
    if (c.end_rules) campaign.WriteData("endcampaign.tavrek", *c.end_rules);
    for (const auto& [place, owner] : c.owners) {
      form.LocationTable[campaign.Location(place)].LocationArmy = owner;
    }
    // Called after every owner of the case is set, so it carries all of them.
    campaign.WriteTerritory();
    // Only CampaignOver is caught here, narrower than the fixture's Check.
    try {
      GrandCampaign(form);
    } catch (const CampaignOver&) {
    }
    // substr(0, 0) always compares equal to "", so the emptiness check on the next lines is what
    // makes the "goes on" cases strict.
    const std::string outcome = c.outcome;
    EXPECT_EQ(campaign.LogHolds("Checking campaign transfer options"), !outcome.empty());
    EXPECT_EQ(form.ErrorWarning.substr(0, outcome.size()), outcome);
    EXPECT_EQ(form.ErrorWarning.empty(), outcome.empty());
    // The unknown-place warning must appear only for the Atlantis case; this is matched by the
    // case name.
    EXPECT_EQ(campaign.LogHolds("The key place Atlantis of Okinawa45 is no place of the map"),
              std::string(c.name).find("no place of the map") != std::string::npos);
  }
}

// The log's "(a/b)" gives per side 2 for an airfield, 1 for only an airstrip, and 0 for nothing.
// With the carrier sunk, an airstrip drops to 0 but an airfield stays 2. The campaign ends exactly
// in the 0 cases.
TEST_F(EndChecksTest, BasesDecideByKind) {
  struct Case {
    const char* name;
    std::vector<std::string> allied_bases;  // the Allied airfields and airstrips left
    bool sink_carrier;
    const char* states;
    bool ended;
  };
  const Case cases[] = {
      {"an airfield left", {"Kadena_Airfield"}, false, "(2/2)", false},
      {"only an airstrip left", {"Ie_Shima_Airstrip"}, false, "(1/2)", false},
      {"nothing left", {}, false, "(0/2)", true},
      {"an airstrip and a sunk carrier", {"Ie_Shima_Airstrip"}, true, "(0/2)", true},
      {"an airfield and a sunk carrier", {"Kadena_Airfield"}, true, "(2/2)", false},
  };
  for (const Case& c : cases) {
    CourseCampaign fresh;
    TMainForm& form = fresh.Form();
    form.GameCampaignFolder = fresh.world.program_folder.Path() + "career/";
    form.SingleMapCampaign.Checked = true;
    // Every Allied base not listed turns Japanese; Japanese bases are untouched, so the second
    // figure stays 2 in every case.
    for (int l = 0; l <= form.LastLocation; ++l) {
      LocationEntry& place = form.LocationTable[l];
      const bool base =
          Contains(place.LocationName, "Airfield") || Contains(place.LocationName, "Airstrip");
      if (!base || place.LocationArmy != "1") continue;
      bool kept = false;
      for (const std::string& name : c.allied_bases) kept = kept || name == place.LocationName;
      if (!kept) place.LocationArmy = "2";
    }
    fresh.WriteTerritory();
    // The key place is one of the bases: here only the bases decide.
    std::vector<std::string> key_places = fresh.CampaignLines("campaign.tavrek");
    // A section line is followed by its value line, hence i + 1 < size. Setting the value to None
    // stops the key place from ending the battle.
    for (size_t i = 0; i + 1 < key_places.size(); ++i) {
      if (key_places[i] == "[RuTrigger]") key_places[i + 1] = "None";
    }
    WriteTextFile(fresh.CampaignFolder() + "campaign.tavrek", JoinLinesCrLf(key_places));
    if (c.sink_carrier) {
      std::vector<std::string> columns = fresh.CampaignLines("columns.tavrek");
      columns[6] = "6_Chief Ships.USSEssexCV9 1 @Blank $Sunk ~X";
      WriteTextFile(fresh.CampaignFolder() + "columns.tavrek", JoinLinesCrLf(columns));
      form.LastColumn = -1;
      // The record is read again after the first rewrite, so the RuTrigger change survives when
      // RuSunkTrigger is also set to None.
      std::vector<std::string> record = fresh.CampaignLines("campaign.tavrek");
      for (size_t i = 0; i + 1 < record.size(); ++i) {
        if (record[i] == "[RuSunkTrigger]") record[i + 1] = "None";
      }
      WriteTextFile(fresh.CampaignFolder() + "campaign.tavrek", JoinLinesCrLf(record));
    }
    try {
      GrandCampaign(form);
    } catch (const ProgramError&) {
    }
    EXPECT_TRUE(fresh.LogHolds(std::string("Checking for campaign transfer ") + c.states))
        << c.name;
    EXPECT_EQ(form.ErrorWarning.empty(), !c.ended) << c.name;
  }
}

// An airfield fought over is not lost yet: the side whose last field it is keeps a base there.
TEST_F(EndChecksTest, AnAirfieldFoughtOverKeepsTheSideABase) {
  // With RuTrigger None and every other Allied base given away, a fought-over Kadena_Airfield
  // still counts 1 for the Allies. Once it is Japanese, the count is 0 and the Allies lose.
  Form().SingleMapCampaign.Checked = true;
  SetRecord("[RuTrigger]", "None");
  GiveAwayAirfields("1");
  Form().LocationTable[campaign.Location("Kadena_Airfield")].LocationArmy = "0";
  campaign.WriteTerritory();
  Check();
  EXPECT_TRUE(campaign.LogHolds("Checking for campaign transfer (1/2)."));
  EXPECT_EQ(Form().ErrorWarning, "");
  campaign.SetOwner("Kadena_Airfield", "2");
  Check();
  EXPECT_TRUE(campaign.LogHolds("Checking for campaign transfer (0/2)."));
  EXPECT_EQ(Form().ErrorWarning, "American forces have lost the battle. The campaign is over.");
}

// A side left without airfields has lost only once its key places are the enemy's too: Japan
// without a field on the island while Shuri holds out fights on.
TEST_F(EndChecksTest, ASideWithoutAirfieldsLosesOnceItsKeyPlacesHaveFallen) {
  // The rules here hold only a Japanese key place and no end date. Japan's bases are gone ("2/0"),
  // yet the battle waits until Shuri passes from fought over to Allied.
  Form().SingleMapCampaign.Checked = true;
  SetRecord("[DeTrigger]", "None");
  campaign.WriteData("endcampaign.tavrek",
                     "[Okinawa45]\r\nCampaign=GrandCampaign\r\nKeyPlace=Shuri\r\nVictor=Red\r\n");
  GiveAwayAirfields("2");
  Form().LocationTable[campaign.Location("Shuri")].LocationArmy = "0";
  campaign.WriteTerritory();
  Check();
  EXPECT_TRUE(campaign.LogHolds("Checking for campaign transfer (2/0)."));
  EXPECT_EQ(Form().ErrorWarning, "");
  campaign.SetOwner("Shuri", "1");
  Check();
  EXPECT_TRUE(campaign.LogHolds("Side 2 has lost its airfields: side 1 holds Shuri."));
  EXPECT_THAT(Form().ErrorWarning, HasSubstr("Allies are victorious"));
}

// Opening a campaign looks whether its battle is decided without acting on it: the run log
// tells the decision only in the run that acts on it.
TEST_F(EndChecksTest, TheLookAtAnEndedCampaignLeavesTheDecisionOutOfTheRunLog) {
  // CampaignEndFound returns the end message but must leave ErrorText exactly as it was. Only the
  // following Check logs the decision.
  Form().SingleMapCampaign.Checked = true;
  campaign.SetOwner("Kiyan", "1");
  campaign.SetOwner("Shuri", "1");
  const std::string log_before = Form().ErrorText;
  EXPECT_THAT(CampaignEndFound(Form()), HasSubstr("Allies are victorious"));
  EXPECT_EQ(Form().ErrorText, log_before);
  Check();
  EXPECT_TRUE(campaign.LogHolds("Checking for campaign transfer (2/2)."));
  EXPECT_TRUE(campaign.LogHolds("Side 2 has lost its ground: side 1 holds "));
  EXPECT_THAT(Form().ErrorWarning, HasSubstr("Allies are victorious"));
}

// Three reasons to end hold at once: the end date, Japan's zone taken, and the Allied zone lost.
// The log must show the transfer step and "Campaign ended: " once each.
TEST_F(EndChecksTest, ARunDecidesTheBattleOnlyOnce) {
  SetRecord("[Date]", "30/06/1945");
  campaign.SetOwner("Kiyan", "1");
  campaign.SetOwner("Shuri", "1");
  campaign.SetOwner("Hagushi", "2");
  Form().SingleMapCampaign.Checked = true;
  Check();
  EXPECT_EQ(Count(Form().ErrorText, "Checking campaign transfer options"), 1);
  EXPECT_EQ(Count(Form().ErrorText, "Campaign ended: "), 1);
  // Both zones are lost; the later one in the map's order is the front, and decides.
  EXPECT_EQ(Form().FrontCenterName, "Kiyan");
  EXPECT_THAT(Form().ErrorWarning, HasSubstr("Allies are victorious"));
}

// Quotas of marked targets: 40 Allied fuel trucks, some destroyed.
// A run from the command line, so the end of a single-map campaign closes the window instead
// of stopping the check.
TEST(CampaignDestructionLevelCheck, AQuotaIsReachedAtItsPercentage) {
  // Each case makes the first `destroyed` of 40 trucks lines starting with "X ". Worked cases: 30
  // of 40 is 75% and reaches a 75% quota; 29 of 40 is 72.5% and does not; 40 of 40 meets 100%. A
  // quota of 0 with nothing destroyed ends nothing.
  struct Case {
    int destroyed;
    int quota;
    bool reached;
  };
  const Case cases[] = {{30, 75, true}, {29, 75, false}, {40, 100, true}, {0, 0, false}};
  for (const Case& c : cases) {
    CourseCampaign campaign({"tavrek", "netdogfight"});
    TMainForm& form = campaign.Form();
    form.GameCampaignFolder = campaign.world.program_folder.Path() + "career/";
    form.SingleMapCampaign.Checked = true;
    // The named Allied target is what Axis forces must destroy; reaching the quota ends the battle
    // against the Allies.
    form.RuDestroyTrigger = "Chevrolet_fuel_US";
    form.RuDestroyCount = c.quota;
    for (int i = 0; i < 40; ++i) {
      StationaryEntry& object = form.StationaryObjectTable[i];
      object.StationaryArmy = "1";
      object.StationaryLine = std::string(i < c.destroyed ? "X " : "  ") + IntToStr(i) +
                              "_Static vehicles.stationary.Stationary$Chevrolet_fuel_US 1 "
                              "1000.00 1000.00 0.00 0.0";
    }
    // A Japanese ship whose skill digit reads like the Allied side counts for nothing.
    form.StationaryObjectTable[40].StationaryArmy = "2";
    // This line is marked "X" and names the same target, but its army is "2", so the count stays
    // at the Allied trucks. LastStationary of 40 includes it in the scan.
    form.StationaryObjectTable[40].StationaryLine =
        "X 40_Static ships.Ship$Chevrolet_fuel_US 2 1.00 1.00 0.00 0.0 0 1 10.0";
    form.LastStationary = 40;
    try {
      CampaignDestructionLevelCheck(form);
    } catch (const ProgramError&) {
    }
    EXPECT_EQ(form.ErrorWarning, c.reached ? "Vital American targets have been destroyed. The "
                                             "campaign is over."
                                           : "")
        << c.destroyed << " of 40 at " << c.quota << "%";
    EXPECT_EQ(campaign.LogHolds("Axis forces have destroyed the required number of "
                                "Chevrolet_fuel_US."),
              c.reached);
    // This check ends the campaign without logging the transfer-options step that GrandCampaign's
    // ending logs.
    EXPECT_FALSE(campaign.LogHolds("Checking campaign transfer options"));
  }
}

// Marking column 16_Chief's unit as "sunk" fulfils DeSunkTrigger without setting a count, and the
// Allies win.
TEST(CampaignDestructionLevelCheck, SinkingTheMarkedShipsDecidesForTheOtherSide) {
  CourseCampaign campaign({"tavrek", "netdogfight"});
  TMainForm& form = campaign.Form();
  form.GameCampaignFolder = campaign.world.program_folder.Path() + "career/";
  form.SingleMapCampaign.Checked = true;
  form.DeSunkTrigger = "IJNYamatoBB45";
  form.ColumnTable[campaign.Column("16_Chief")].ColumnUnitName = "sunk";
  try {
    CampaignDestructionLevelCheck(form);
  } catch (const ProgramError&) {
  }
  EXPECT_EQ(form.ErrorWarning, "Vital Japanese targets have been destroyed. The campaign is over.");
  EXPECT_TRUE(
      campaign.LogHolds("Allied forces have destroyed the required number of IJNYamatoBB45."));
}

// The copy of the generator taken before CampaignEnd predicts the cloud height, which the test
// relies on being the first draw of 1000 plus Random(500). The mission is written twice, as
// tavrekmission.mis and as a copy named by date, alongside a dated properties file.
TEST(CampaignEnd, WritesTheFinalMissionAndItsDatedCopyForTheCareer) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  form.GameCampaignFolder = campaign.world.program_folder.Path() + "career/new/";
  form.AutoGeneration.Checked = true;
  // This fuel line reappears verbatim in the squadron section of the expected mission.
  form.SquadronTable[0].SquadronFuel = "Fuel 100";
  RandomGenerator expected = form.Rand;
  const int cloud_height = 1000 + expected.Random(500);
  CampaignEnd(form, "It is over.");
  const std::string mission =
      "[MAIN]\r\n  MAP Okinawa/load.ini\r\n  TIME 12.0\r\n  CloudType 0\r\n  CloudHeight " +
      IntToStr(cloud_height) +
      "\r\n  player USMC_VMF_311z00\r\n  army 1\r\n  playerNum 0\r\n[Wing]\r\n  USMC_VMF_311z00\r\n"
      "[USMC_VMF_311z00]\r\n  Planes 1\r\n  Skill 2\r\n  Class air.F4U1C\r\n  Fuel 100\r\n"
      "  weapons default\r\n[USMC_VMF_311z00_Way]\r\n"
      "  NORMFLY 5000.00 5000.00 1000.0 300.0 &0\r\n  NORMFLY 10000.00 10000.00 1000.0 300.0 &0\r\n"
      "[Chiefs]\r\n[Stationary]\r\n[NStationary]\r\n[Target]\r\n[StaticCamera]\r\n[Bridge]\r\n"
      "[House]\r\n";
  // Every line in the form the game's editor writes, the last one ended too.
  EXPECT_THAT(MissionProblems(mission), IsEmpty());
  EXPECT_EQ(ReadFileBytes(form.GameCampaignFolder + "tavrekmission.mis"), mission);
  EXPECT_EQ(ReadFileBytes(form.GameCampaignFolder + "19450406.mis"), mission);
  EXPECT_EQ(ReadFileBytes(form.GameCampaignFolder + "19450406.properties"),
            "Name Dynamic Mission\r\nShort Tavrek.\r\nDescription \\n\\nIt is over.");
  EXPECT_EQ(form.ErrorWarning, "It is over.");
  EXPECT_EQ(form.DescLabel.Caption, "It is over.");
}

// With no game folder, the message is still shown and the log notes that no final mission was
// written.
TEST(CampaignEnd, WithoutAGameFolderTheEndIsStillPending) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  form.GameCampaignFolder.clear();
  CampaignEnd(form, "It is over.");
  EXPECT_EQ(form.ErrorWarning, "It is over.");
  EXPECT_TRUE(campaign.LogHolds("the final mission is not written"));
}

// Each case maps map, month and options to a load file. Kurland gives wload.ini in month 11 and
// load.ini in month 6. Stgrad gives sload.ini in month 6 and load.ini in month 12. Balaton gives
// load.ini in month 11 and load_w.ini in month 12. PalmTrees moves Net8Islands from load_v2.ini to
// load.ini, and Dogfight moves Normandy from load2.ini to load.ini. A load path other than "None"
// gives Kurland/load.ini in month 11. Japan1 with a load path of abc gives Japan1/load.ini.
TEST(FinalMissionMapPath, FollowsTheMapTheMonthAndTheOptions) {
  struct Case {
    const char* map;
    int month;
    const char* load_path;
    bool palm_trees;
    bool dogfight;
    const char* path;
  };
  const Case cases[] = {
      {"Okinawa", 4, "None", false, false, "Okinawa/load.ini"},
      {"Kurland", 11, "None", false, false, "Kurland/wload.ini"},
      {"Kurland", 11, "Kurland/load.ini", false, false, "Kurland/load.ini"},
      {"Kurland", 6, "None", false, false, "Kurland/load.ini"},
      {"Stgrad", 6, "None", false, false, "Stgrad/sload.ini"},
      {"Stgrad", 12, "None", false, false, "Stgrad/load.ini"},
      {"Ardennes", 6, "None", false, false, "Ardennes/sload.ini"},
      {"Ardennes", 1, "None", false, false, "Ardennes/wload.ini"},
      {"Kurland_Online", 6, "None", false, false, "Kurland/load_online.ini"},
      {"Kurland_Online", 1, "None", false, false, "Kurland/wload_online.ini"},
      {"Balaton", 11, "None", false, false, "Balaton/load.ini"},
      {"Balaton", 12, "None", false, false, "Balaton/load_w.ini"},
      {"Net8Islands", 6, "None", false, false, "Net8Islands/load_v2.ini"},
      {"Net8Islands", 6, "None", true, false, "Net8Islands/load.ini"},
      {"Normandy", 6, "None", false, false, "Normandy/load2.ini"},
      {"Normandy", 6, "None", false, true, "Normandy/load.ini"},
      {"Torch", 6, "None", false, false, "SandsofTime/load.ini"},
      {"Marianas_Online", 6, "None", false, false, "Marianas/Online_load.ini"},
      {"Japan1", 11, "abc", false, false, "Japan1/load.ini"},
  };
  // One world serves every case; each case sets all five inputs, so nothing carries over between
  // cases.
  TestWorld world;
  TMainForm& form = *world.form;
  for (const Case& c : cases) {
    form.MapName = c.map;
    form.CampaignMonth = c.month;
    form.MapLoadPath = c.load_path;
    form.PalmTrees.Checked = c.palm_trees;
    form.Dogfight.Checked = c.dogfight;
    EXPECT_EQ(FinalMissionMapPath(form), c.path) << c.map << " " << c.month;
  }
}

// Only blocks for battle Okinawa45 and campaign GrandCampaign count; the Iwo45 and
// Pacific_Campaign blocks are skipped. EndLocation with Victor=Blue sets RuTrigger, and Destroy
// with Victor=Red sets DeDestroyTrigger with count 50. A Sunk rule whose percentage is unreadable
// keeps its target, leaves the count at 100, and is logged. The Capture rule and the Green victor
// are logged and passed over.
TEST(ReadEndCampaignRules, TakesTheBattlesRulesAndKeepsTheDefaultsOfTheRest) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  campaign.WriteData("endcampaign.tavrek", JoinLinesCrLf({"[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "EndLocation=Kadena_Airfield",
                                                          "Victor=Blue",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "Destroy=Truck_Type94_fuel 50%",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=Pacific_Campaign",
                                                          "EndLocation=Naha",
                                                          "Victor=Red",
                                                          "",
                                                          "[Iwo45]",
                                                          "Campaign=GrandCampaign",
                                                          "EndDate=01/04/1945",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "Sunk=IJNYamatoBB45 many%",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "Capture=Naha",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "EndLocation=Itoman",
                                                          "Victor=Green"}));
  // No EndDate rule applies, so the victor set here must survive, while EndDate takes 31/12/1945.
  form.EndDateVictor = "Blue";
  ReadEndCampaignRules(form);
  EXPECT_EQ(form.EndDate, "31/12/1945");
  EXPECT_EQ(form.EndDateVictor, "Blue");
  EXPECT_EQ(form.RuTrigger, "Kadena_Airfield");
  EXPECT_EQ(form.DeTrigger, "None");
  EXPECT_EQ(form.DeDestroyTrigger, "Truck_Type94_fuel");
  EXPECT_EQ(form.DeDestroyCount, 50);
  EXPECT_EQ(form.RuDestroyTrigger, "None");
  EXPECT_EQ(form.RuDestroyCount, 100);
  EXPECT_EQ(form.DeSunkTrigger, "IJNYamatoBB45");
  EXPECT_EQ(form.DeSunkCount, 100);
  EXPECT_EQ(form.RuSunkTrigger, "None");
  EXPECT_TRUE(campaign.LogHolds("\"IJNYamatoBB45 many%\" holds no percentage"));
  EXPECT_TRUE(campaign.LogHolds("unknown rule of Okinawa45 passed over: Capture=Naha"));
  EXPECT_TRUE(campaign.LogHolds("without \"Victor=Red\" or \"Victor=Blue\""));
}

// The shipped rules give Okinawa45 its end date and Red victor, with every trigger None. Kyushu45
// reads 31/01/1946, and Iwo45 gets 31/12/1945, the same date seen when no EndDate rule applies.
TEST(ReadEndCampaignRules, TheShippedRulesMatchTheSampleCampaign) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  ReadEndCampaignRules(form);
  // The shipped battles end by their end dates or by the front: no trigger place, and no quota
  // of one or two marked objects.
  EXPECT_EQ(form.EndDate, "30/06/1945");
  EXPECT_EQ(form.EndDateVictor, "Red");
  for (const std::string* trigger :
       {&form.DeTrigger, &form.RuTrigger, &form.DeDestroyTrigger, &form.RuDestroyTrigger,
        &form.DeSunkTrigger, &form.RuSunkTrigger}) {
    EXPECT_EQ(*trigger, "None");
  }
  // The sample campaign was made with them.
  const std::string record = campaign.CampaignFile("campaign.tavrek");
  // Each trigger section in the sample record must be followed directly by a None line.
  for (const char* section : {"[DeTrigger]", "[RuTrigger]", "[DeDestroyTrigger]",
                              "[RuDestroyTrigger]", "[DeSunkTrigger]", "[RuSunkTrigger]"}) {
    EXPECT_NE(record.find(std::string(section) + "\r\nNone\r\n"), std::string::npos) << section;
  }
  EXPECT_NE(record.find("[EndDate]\r\n30/06/1945\r\n"), std::string::npos);
  form.BattleName = "Kyushu45";
  ReadEndCampaignRules(form);
  EXPECT_EQ(form.EndDate, "31/01/1946");
  EXPECT_EQ(form.DeTrigger, "None");
  EXPECT_EQ(form.RuTrigger, "None");
  EXPECT_EQ(form.DeDestroyTrigger, "None");
  form.BattleName = "Iwo45";
  ReadEndCampaignRules(form);
  EXPECT_EQ(form.EndDate, "31/12/1945");
  EXPECT_EQ(form.DeTrigger, "None");
}

// KeyPlaces for side "2" returns the Victor=Red places in file order, with " Naha " trimmed. Side
// "1" gets the Victor=Blue ones. Other battles, other campaigns and the Green victor are left out.
TEST(KeyPlaces, AreTheOnesTheRulesNameForTheBattleAndTheSide) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  campaign.WriteData("endcampaign.tavrek", JoinLinesCrLf({"[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "KeyPlace=Shuri",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "KeyPlace=Kadena_Airfield",
                                                          "Victor=Blue",
                                                          "",
                                                          "[Kyushu45]",
                                                          "Campaign=GrandCampaign",
                                                          "KeyPlace=Kagoshima",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=Pacific_Campaign",
                                                          "KeyPlace=Itoman",
                                                          "Victor=Red",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "KeyPlace=Maeda",
                                                          "Victor=Green",
                                                          "",
                                                          "[Okinawa45]",
                                                          "Campaign=GrandCampaign",
                                                          "KeyPlace= Naha ",
                                                          "Victor=Red"}));
  EXPECT_EQ(KeyPlaces(form, "2"), (std::vector<std::string>{"Shuri", "Naha"}));
  EXPECT_EQ(KeyPlaces(form, "1"), std::vector<std::string>{"Kadena_Airfield"});
  // The campaign's other rules are read around them, none of them taken for an unknown rule.
  form.ErrorText.clear();
  ReadEndCampaignRules(form);
  EXPECT_FALSE(campaign.LogHolds("unknown rule"));
  EXPECT_EQ(form.DeTrigger, "None");
}

// The shipped rules name Shuri for Okinawa45 and Kagoshima for Kyushu45, and no key place for
// Iwo45 or for the Allied side.
TEST(KeyPlaces, TheShippedBattlesNameTheirsForTheJapanese) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  EXPECT_EQ(KeyPlaces(form, "2"), std::vector<std::string>{"Shuri"});
  EXPECT_THAT(KeyPlaces(form, "1"), ::testing::IsEmpty());
  form.BattleName = "Kyushu45";
  EXPECT_EQ(KeyPlaces(form, "2"), std::vector<std::string>{"Kagoshima"});
  form.BattleName = "Iwo45";
  EXPECT_THAT(KeyPlaces(form, "2"), ::testing::IsEmpty());
}

}  // namespace
