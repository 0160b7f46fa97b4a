// The whole mission file builder on small campaigns planned by hand: the mission text in its
// section order, loadable by the game, and what the builder leaves in the campaign.

#include "mission_generation/mission_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_data/text.h"
#include "mission_results/pilot_roster_table.h"
#include "platform/text_file.h"
#include "tests/mission_generation/builder_campaign.h"
#include "tests/support/mission_checker.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Collects the section names in the order ParseMission returns them, keeping any duplicates, so
// one EXPECT_EQ checks both which sections the mission has and their order.
std::vector<std::string> SectionNames(const std::string& text) {
  std::vector<std::string> names;
  for (const MissionSection& section : ParseMission(text).sections) names.push_back(section.name);
  return names;
}

// Builds a campaign of four flying squadrons, added in the order player, bombers, escorts, enemy,
// at the airfields and targets given. The bombers and escorts are linked both ways. Only the
// player squadron gets the SquadronAI value "AI False".
class GenerateMissionTest : public ::testing::Test {
 protected:
  GenerateMissionTest() {
    player = campaign.AddFlyingSquadron("VMF_1", "1", "1", WaypointCampaign::kAlphaAirfield,
                                        WaypointCampaign::kBravoTown);
    bombers = campaign.AddFlyingSquadron("BS_2", "2", "1", WaypointCampaign::kAlphaAirfield,
                                         WaypointCampaign::kEchoAirfield);
    escorts = campaign.AddFlyingSquadron("FS_3", "1", "1", WaypointCampaign::kAlphaAirfield,
                                         WaypointCampaign::kEchoAirfield);
    // The escort link is set on both squadrons: the escorts name the bombers, and the bombers name
    // the escorts.
    Form().SquadronTable[escorts].SquadronEscortOf = bombers;
    Form().SquadronTable[bombers].SquadronEscortedBy = escorts;
    Form().SquadronTable[bombers].SquadronTaskCode = "1";
    enemy = campaign.AddFlyingSquadron("SENTAI_4", "1", "2", WaypointCampaign::kEchoAirfield,
                                       WaypointCampaign::kAlphaAirfield);
    Form().SquadronTable[player].SquadronAI = "AI False";
  }
  TMainForm& Form() { return campaign.form(); }

  BuilderCampaign campaign;
  // Filled with the indices AddFlyingSquadron returns. They are 0 only until the constructor body
  // runs.
  int player = 0;
  int bombers = 0;
  int escorts = 0;
  int enemy = 0;
};

// Each squadron gives two flights, named by the squadron name plus a flight digit, and each flight
// is followed by its own _Way section. For example, VMF_1 gives VMF_10, VMF_10_Way, VMF_11,
// VMF_11_Way. Flights come in the order the squadrons were added, followed by the fixed sections
// from Stationary to House.
TEST_F(GenerateMissionTest, WritesEveryFlightInSectionOrderAndTheGameCanLoadIt) {
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  const std::vector<std::string> names = SectionNames(Form().MissionFileText);
  const std::vector<std::string> expected = {
      "MAIN",       "Wing",        "VMF_10",    "VMF_10_Way",    "VMF_11",    "VMF_11_Way",
      "BS_20",      "BS_20_Way",   "BS_21",     "BS_21_Way",     "FS_30",     "FS_30_Way",
      "FS_31",      "FS_31_Way",   "SENTAI_40", "SENTAI_40_Way", "SENTAI_41", "SENTAI_41_Way",
      "Stationary", "NStationary", "Rocket",    "Buildings",     "Target",    "StaticCamera",
      "Bridge",     "House"};
  EXPECT_EQ(names, expected);
  // The player line names the first flight of the player squadron, with army 1 and playerNum 0.
  EXPECT_THAT(Form().MissionFileText,
              HasSubstr("  player VMF_10\r\n  army 1\r\n  playerNum 0\r\n"));
}

// Aces are looked for in the campaign's data folder before any flight is written.
TEST_F(GenerateMissionTest, AnAceInServiceJoinsHisSquadronWhenTheDataFolderHoldsAnAcesFile) {
  // Counts the bomber roster slots that hold the name, across all kPilotSlotsPerSquadron slots. A
  // duplicate ace would count 2, not 1.
  const auto pilots_named = [&](const std::string& name) {
    int count = 0;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      count += Form().PilotRoster[RosterIndex(bombers, slot)].RosterName == name ? 1 : 0;
    }
    return count;
  };
  // The file is written under a section named after the bomber squadron, BS_2, before
  // GenerateMission runs.
  WriteTextFile(Form().CampaignDataFolder + "aces.tavrek",
                "[BS_2]\r\n  031 002 120 Ned Ace @DGen\\aces\\ned *64 &1915Sioux "
                "Falls~19450101 to 19451231\r\n");
  GenerateMission(Form());
  ExpectLoadableMission(Form());
  // Exactly one: the ace is added once, not left out and not written twice.
  EXPECT_EQ(pilots_named("Ned Ace"), 1);
}

}  // namespace

namespace {

// A campaign with no squadrons at all must still produce a mission that ExpectLoadableMission
// accepts.
TEST(GenerateMission, ACampaignWithoutSquadronsStillGivesALoadableMission) {
  BuilderCampaign campaign;
  TMainForm& form = campaign.form();
  GenerateMission(form);
  ExpectLoadableMission(form);
  // With no squadrons, the Wing section is empty, so Stationary follows it directly.
  EXPECT_THAT(form.MissionFileText, HasSubstr("  playerNum 0\r\n[Wing]\r\n[Stationary]\r\n"));
  // No squadron, no side to patrol for: the fixed target line alone.
  EXPECT_THAT(form.MissionFileText,
              HasSubstr("[Target]\r\n  6 0 1 1 0 0 0 500\r\n[StaticCamera]\r\n"));
  // The fallback target is also written to the error text.
  EXPECT_THAT(form.ErrorText, HasSubstr("the mission's target is the front centre"));
  // recons.dat is left with no ':' in it.
  EXPECT_THAT(campaign.CampaignFile("recons.dat"), ::testing::Not(HasSubstr(":")));
}

// The only squadron is marked as not in the mission ("N") and has no target location (-1).
TEST(GenerateMission, AnOfflinePlayerWithoutATargetLooksAtTheFrontCentre) {
  BuilderCampaign campaign;
  TMainForm& form = campaign.form();
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  form.SquadronTable[0].SquadronInMission = "N";
  form.SquadronTable[0].SquadronTargetLocation = -1;
  GenerateMission(form);
  ExpectLoadableMission(form);
  // Two camera lines at the same point, differing only in their last field.
  EXPECT_THAT(form.MissionFileText,
              HasSubstr("[StaticCamera]\r\n  30000 30000 100 1\r\n  30000 30000 100 2\r\n"));
  EXPECT_THAT(form.MissionFileText, ::testing::Not(HasSubstr("  player ")));
}

}  // namespace
