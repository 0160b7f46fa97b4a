/*
 * Tests for the custom mission panel. CustomMissionWorld writes an Okinawa campaign to disk and
 * wires the panel, and TablesWorld fills the location and squadron tables in memory with no files.
 * The panel tests either drive the panel through a TerminalSession script, where a refusal appears
 * as a dialog, or call the click handlers directly, where the refusal arrives as a thrown
 * ProgramError. The remaining tests call CustomMissionDestinations, CreateLinkBox and
 * RefusedPreferenceMessage directly, with one table per case.
 */
#include "mission_generation/custom_mission.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "campaign_data/campaign_file.h"
#include "campaign_data/map_routes.h"
#include "campaign_progression/territory.h"
#include "platform/errors.h"
#include "tests/campaign_data/campaign_tables_fixture.h"
#include "tests/mission_generation/terminal_session.h"
#include "tests/support/campaign_world.h"
#include "tests/support/first_run.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

namespace {

using Items = std::vector<std::string>;
using campaign_tables::AddLocation;

// One block of squadrons.tavrek.
std::string SquadronBlock(const std::string& name, const std::string& aircraft,
                          const std::string& base) {
  // Every squadron gets the same plane, skill and activity lines, so only the name, aircraft class
  // ("air." plus the type) and base line differ between the six blocks.
  return "[" + name + "]\r\n  Planes 8/8-0+4\r\n  Skill 2\r\n  Class air." + aircraft +
         "\r\n  Active True  AI False\r\n  default\r\n  " + base + "\r\n  Radio\r\n";
}

// An Okinawa campaign on disk: the player flies Corsairs for the Allies (side 1); the Japanese
// (side 2) have flyable and other fighters and bombers; every side has bridges; the columns
// are an Allied armour column and Japanese trucks and ships.
struct CustomMissionWorld : CampaignWorld {
  // The program data and campaign files are written first. The form fields are set next, and then
  // the location, territory and panel steps run in that order.
  CustomMissionWorld() {
    PlaceFirstEditionGame(world);
    campaign_tables::FillMessages(form);
    // The arguments are name, side, family and flyable. Of the Japanese types only KI_43_IC is
    // family 1 and flyable, so its two squadrons, Sentai_64 and Sentai_244, are the only ones the
    // link box later offers.
    campaign_tables::AddAircraftType(form, Type("F4U1A", "1", "1", "1"));
    campaign_tables::AddAircraftType(form, Type("PBJ_1D", "1", "2", "1"));
    campaign_tables::AddAircraftType(form, Type("KI_43_IC", "2", "1", "1"));
    campaign_tables::AddAircraftType(form, Type("KI_61", "2", "1", "0"));
    campaign_tables::AddAircraftType(form, Type("KI_21", "2", "2", "1"));
    campaign_tables::WriteProgramData(world);
    // These files exist on disk but are written empty.
    world.program_folder.Write("data/armor.tavrek", "");
    world.program_folder.Write("data/maps.tavrek", "");
    world.program_folder.Write("data/squadids.tavrek", "");
    // Six roads chain seven places, each road starting at the point where the previous one ends.
    // This gives the location order Yomitan_Airfield through Naha_Port that the destination lists
    // follow.
    world.program_folder.Write("data/Okinawa.rds",
                               "[Yomitan_Airfield to Kadena_Bridge]\r\n"
                               "40150.00 107300.00 120.00 0 2 3.33\r\n"
                               "43000.00 101000.00 120.00 0 2 3.33\r\n"
                               "[Kadena_Bridge to Machinato_Bridge]\r\n"
                               "43000.00 101000.00 120.00 0 2 3.33\r\n"
                               "43000.00 101000.00 120.00 0 2 3.33\r\n"
                               "43000.00 101000.00 120.00 0 2 3.33\r\n"
                               "38000.00 92000.00 120.00 0 2 3.33\r\n"
                               "[Machinato_Bridge to Shuri]\r\n"
                               "38000.00 92000.00 120.00 0 2 3.33\r\n"
                               "38000.00 92000.00 120.00 0 2 3.33\r\n"
                               "38000.00 92000.00 120.00 0 2 3.33\r\n"
                               "40000.00 95000.00 120.00 0 2 3.33\r\n"
                               "[Shuri to Bishi_Bridge]\r\n"
                               "40000.00 95000.00 120.00 0 2 3.33\r\n"
                               "36000.00 90000.00 120.00 0 2 3.33\r\n"
                               "[Bishi_Bridge to Naha_Airfield]\r\n"
                               "36000.00 90000.00 120.00 0 2 3.33\r\n"
                               "36000.00 90000.00 120.00 0 2 3.33\r\n"
                               "36000.00 90000.00 120.00 0 2 3.33\r\n"
                               "33850.00 86400.00 120.00 0 2 3.33\r\n"
                               "[Naha_Airfield to Naha_Port]\r\n"
                               "33850.00 86400.00 120.00 0 2 3.33\r\n"
                               "32850.00 86400.00 120.00 0 2 3.33\r\n");

    campaign.Write("squadrons.tavrek",
                   SquadronBlock("VMF_3110", "F4U1A", "Yomitan_Airfield") +
                       SquadronBlock("VMB_6120", "PBJ_1D", "Yomitan_Airfield") +
                       SquadronBlock("Sentai_64", "KI_43_IC", "Naha_Airfield") +
                       SquadronBlock("Sentai_65", "KI_61", "Naha_Airfield") +
                       SquadronBlock("Chutai_7", "KI_21", "Naha_Airfield") +
                       SquadronBlock("Sentai_244", "KI_43_IC", "Naha_Airfield"));
    // The only armour column belongs to side 1, so a Tank Busting choice finds no enemy armour.
    // The blank line is skipped: the ships line becomes ColumnTable[2], as the first test checks.
    campaign.Write("columns.tavrek",
                   "[Columns]\r\n"
                   "0_Chief Armor.1-M4A4 1 @Yomitan_Airfield $Tanks ~A\r\n"
                   "\r\n"
                   "1_Chief Vehicles.JapanCarsColumnA 2 @Shuri $Trucks ~A\r\n"
                   "2_Chief Ships.Ship_Destroyer 2 @Naha_Port $Yukikaze ~A\r\n");
    campaign.Write("stationary.tavrek", "[NStationary]\r\n");

    form.FrontCenterName = "Shuri";
    form.MapName = "Okinawa";
    form.BattleName = "Okinawa";
    form.CampaignDateText = "01/04/1945";
    form.CampaignYear = 1945;  // as a read of the record derives it: the pilots' birth years
    UpDateCampaignInfo(form);

    // The owners as the territory file gives them, in the order the road file names the places.
    // A bridge stands at the third waypoint of the road leaving it.
    TargetLocations(form);
    // Indexed in road order. "0" leaves Machinato_Bridge to neither side, which is why bridge
    // attacks list it beside the enemy's Bishi_Bridge.
    const char* const owners[] = {"1", "1", "0", "2", "2", "2", "2"};
    EXPECT_EQ(form.LastLocation, 6);
    // EXPECT_EQ does not stop the constructor, so the bound of 7 keeps the loop inside owners even
    // if LastLocation came out wrong.
    for (int l = 0; l <= form.LastLocation && l < 7; ++l) {
      form.LocationTable[l].LocationArmy = owners[l];
    }
    DefineTerritory(form);
    form.ActionRadius.Text = "250 Kilometers";

    WireCustomMissionPanel(form);
  }
  // The class name doubles as the last argument to AircraftType; only the flyable flag is set
  // afterwards.
  static AircraftClassEntry Type(const std::string& name, const std::string& side,
                                 const std::string& family, const std::string& flyable) {
    AircraftClassEntry type = campaign_tables::AircraftType(name, side, family, name);
    type.ClassFlyable = flyable;
    return type;
  }
};

// Random first, then all seven places in road order: the list for preference 0 and for a refused
// preference.
const Items kAllDestinations{"Random", "Yomitan_Airfield", "Kadena_Bridge", "Machinato_Bridge",
                             "Shuri",  "Bishi_Bridge",     "Naha_Airfield", "Naha_Port"};

TEST(CustomMissionPanel, AUserChoosesAPreferenceADestinationAndAnEnemy) {
  CustomMissionWorld w;
  TMainForm& form = w.form;
  // Set to 1 so the closing check of 0 shows that the panel run reset it.
  form.DayStep = 1;
  // In the terminal run the Tank Busting refusal is a dialog, answered OK, rather than an
  // exception.
  w.world.dialogs->ExpectMessage("There are no enemy armor columns in this campaign.",
                                 ModalResult::kOk);

  // The script steps through bridge attack (accepted), tank busting (refused), truck busting
  // (accepted, Japanese trucks at Shuri) and intercept, then picks an enemy squadron.
  const std::string shown = TerminalSession(w.world).Run(
      "click MSelectButton\n"
      "select MissionRadio Bridge Attack/Recon\n"
      "choose SelectTarget Machinato_Bridge\n"
      "select MissionRadio Tank Busting\n"
      "select MissionRadio Truck Busting\n"
      "select MissionRadio Intercept\n"
      "choose LinkBox Sentai_244\n");

  EXPECT_TRUE(w.world.dialogs->AllAnswered()) << shown;
  EXPECT_NE(shown.find("Info: \"Custom Mission Selection\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("Tavrek will try to generate a mission within the specified parameters,"),
            std::string::npos);
  EXPECT_NE(shown.find("    MissionRadio  radio group \"Custom Mission Preference\""),
            std::string::npos);
  // Bridge attacks go to the bridges of the enemy, contested ones included.
  EXPECT_NE(shown.find("> select MissionRadio Bridge Attack/Recon\n"), std::string::npos);
  // Only the contested and enemy bridges are offered, with the chosen Machinato_Bridge marked "*".
  EXPECT_NE(shown.find("SelectTarget  combo box \"Machinato_Bridge\"  [0] Random  [1]*"
                       "Machinato_Bridge  [2] Bishi_Bridge\n"),
            std::string::npos)
      << shown;
  // The refused preference is shown; the group is back on "Random" with every destination and
  // the destination chosen before.
  EXPECT_EQ(w.world.dialogs->shown,
            Items{"Tavrek: There are no enemy armor columns in this campaign."});
  // After the refusal the group is at index 0 and the full list keeps Machinato_Bridge selected.
  EXPECT_NE(shown.find("> select MissionRadio Tank Busting\n    MissionRadio  radio group "
                       "\"Custom Mission Preference\"  [0]*Random"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("SelectTarget  combo box \"Machinato_Bridge\"  [0] Random  [1] "
                       "Yomitan_Airfield  [2] Kadena_Bridge  [3]*Machinato_Bridge"),
            std::string::npos);
  // Truck busting has no destination to choose; the interception may meet a chosen enemy.
  EXPECT_EQ(form.MissionRadio.ItemIndex, 6);
  EXPECT_EQ(form.SelectTarget.Items, Items{"Random"});
  EXPECT_EQ(form.SelectTarget.Text, "Random");
  EXPECT_EQ(form.LinkBox.Items, (Items{"Unknown", "Sentai_64", "Sentai_244"}));
  EXPECT_EQ(form.LinkBox.Text, "Sentai_244");
  EXPECT_EQ(form.DayStep, 0);
  EXPECT_EQ(form.ColumnTable[2].ColumnType, "2_Chief Ships.Ship_Destroyer 2");
  EXPECT_EQ(form.ColumnTable[2].ColumnArmy, "2");
  EXPECT_EQ(form.ColumnTable[2].ColumnPlace, "Naha_Port");
}

// The direct call throws instead of showing a dialog, yet it still resets the index and list
// before the exception reaches the test.
TEST(CustomMissionPanel, ARefusedPreferenceReturnsToRandomWithAllDestinations) {
  CustomMissionWorld w;
  TMainForm& form = w.form;
  MSelectButtonClick(form);
  form.MissionRadio.ItemIndex = 1;
  MissionRadioClick(form);
  // Set directly; Bishi_Bridge is in the bridge attack list, and the refusal keeps it as the text.
  form.SelectTarget.Text = "Bishi_Bridge";
  // Index 9 asks for trains, and the columns file holds none.
  form.MissionRadio.ItemIndex = 9;
  try {
    MissionRadioClick(form);
    ADD_FAILURE() << "Train Busting was accepted";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "There are no enemy trains in this campaign.");
  }
  EXPECT_EQ(form.MissionRadio.ItemIndex, 0);
  EXPECT_EQ(form.SelectTarget.Items, kAllDestinations);
  EXPECT_EQ(form.SelectTarget.Text, "Bishi_Bridge");
}

TEST(CustomMissionPanel, WithoutColumnsFileTheListsStayAsTheyWere) {
  CustomMissionWorld w;
  TMainForm& form = w.form;
  MSelectButtonClick(form);
  // Removed after the panel opened, so only the following click finds it missing.
  std::filesystem::remove(w.campaign.Path() + "columns.tavrek");
  form.MissionRadio.ItemIndex = 3;
  // Unlike a refusal, a missing file leaves the index at 3. The thrown text ends in CRLF, while
  // the run log holds it without one.
  try {
    MissionRadioClick(form);
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "No columns.tavrek file found.\r\n");
  }
  EXPECT_EQ(form.MissionRadio.ItemIndex, 3);
  EXPECT_EQ(form.SelectTarget.Items, kAllDestinations);
  EXPECT_EQ(RunLogMessages(form).back(), "No columns.tavrek file found.");
}

TEST(CustomMissionPanel, AClickOfACommandLineRunChangesNothing) {
  // A form created for this command line; a click on it changes neither the caption, the index nor
  // ErrorText.
  TestWorld world({"tavrek", "netupdate"});
  TMainForm& form = *world.form;
  form.InfoLabel.Caption = "Tavrek";
  form.MissionRadio.ItemIndex = 8;
  MissionRadioClick(form);
  EXPECT_EQ(form.InfoLabel.Caption, "Tavrek");
  EXPECT_EQ(form.MissionRadio.ItemIndex, 8);
  EXPECT_EQ(form.ErrorText, "");
}

// The tables as the reloads leave them, for the rules that need no files.
struct TablesWorld {
  // Five locations with the same owners as the disk campaign, and one Allied fighter squadron at
  // index 0.
  TablesWorld() : form(*world.form) {
    AddLocation(form, "Yomitan_Airfield", "1", "1.00 1.00");
    AddLocation(form, "Kadena_Bridge", "1", "1.00 1.00");
    AddLocation(form, "Machinato_Bridge", "0", "1.00 1.00");
    AddLocation(form, "Shuri", "2", "1.00 1.00");
    AddLocation(form, "Bishi_Bridge", "2", "1.00 1.00");
    Squadron(0, "VMF_3110", "1", "1", "1");
  }
  void Squadron(int index, const std::string& name, const std::string& side,
                const std::string& role, const std::string& flyable) {
    SquadronEntry& squadron = form.SquadronTable[index];
    squadron.SquadronName = name;
    squadron.SquadronArmy = side;
    squadron.SquadronRole = role;
    squadron.SquadronFlyable = flyable;
    // LastSquadron only grows, so squadrons added out of index order still count up to the
    // highest.
    if (index > form.LastSquadron) form.LastSquadron = index;
  }
  // Declared before form so that world is constructed first; the initializer of form dereferences
  // world.form.
  TestWorld world;
  TMainForm& form;
};

// With owners 1, 1, 0, 2, 2: preference 1 gives the non-own bridges, 2 the own bridge, 3 the own
// places, and 5 and 11 every place not held by side 1.
TEST(CustomMissionDestinations, EachPreferenceOffersItsLocations) {
  TablesWorld t;
  struct Case {
    int preference;
    Items destinations;
  };
  const Case cases[] = {
      {0,
       {"Random", "Yomitan_Airfield", "Kadena_Bridge", "Machinato_Bridge", "Shuri",
        "Bishi_Bridge"}},
      {1, {"Random", "Machinato_Bridge", "Bishi_Bridge"}},
      {2, {"Random", "Kadena_Bridge"}},
      {3, {"Random", "Yomitan_Airfield", "Kadena_Bridge"}},
      {5, {"Random", "Machinato_Bridge", "Shuri", "Bishi_Bridge"}},
      {11, {"Random", "Machinato_Bridge", "Shuri", "Bishi_Bridge"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CustomMissionDestinations(t.form, c.preference), c.destinations) << c.preference;
  }
  for (const int random_only : {4, 6, 7, 8, 9, 10, 12, 13, 14, -1}) {
    EXPECT_EQ(CustomMissionDestinations(t.form, random_only), Items{"Random"}) << random_only;
  }
  // With no locations at all, even preference 0 offers only "Random".
  t.form.LastLocation = -1;
  EXPECT_EQ(CustomMissionDestinations(t.form, 0), Items{"Random"});
}

TEST(CreateLinkBox, ListsTheFlyableEnemyFightersOnly) {
  TablesWorld t;
  t.Squadron(1, "VMF_311", "1", "1", "1");  // own side
  t.Squadron(2, "Sentai_64", "2", "1", "1");
  t.Squadron(3, "Sentai_65", "2", "1", "0");  // not flyable
  t.Squadron(4, "Chutai_7", "2", "2", "1");   // bomber
  t.Squadron(5, "Sentai_244", "2", "1", "1");
  // Sentai_65 is not flyable, so this text is not in the new list and falls back to "Unknown".
  t.form.LinkBox.Text = "Sentai_65";
  CreateLinkBox(t.form);
  EXPECT_EQ(t.form.LinkBox.Items, (Items{"Unknown", "Sentai_64", "Sentai_244"}));
  EXPECT_EQ(t.form.LinkBox.Text, "Unknown");
}

// An empty message means the preference is accepted. The role string and aircraft class of
// squadron 0 decide the fighter-only checks, and the column kinds decide the busting ones.
TEST(RefusedPreferenceMessage, WhatTheCampaignCannotOffer) {
  struct Case {
    const char* name;
    int preference;
    std::string role;
    std::string aircraft;
    EnemyColumnKinds columns;
    std::string message;
  };
  const EnemyColumnKinds none;
  const EnemyColumnKinds all{true, true, true, true};
  const Case cases[] = {
      {"shipping", 7, "1", "Class air.F4U1A", none, "There is no enemy shipping in this campaign."},
      {"armour", 8, "1", "Class air.F4U1A", none,
       "There are no enemy armor columns in this campaign."},
      {"trains", 9, "1", "Class air.F4U1A", none, "There are no enemy trains in this campaign."},
      {"trucks", 10, "1", "Class air.F4U1A", none,
       "There are no enemy truck columns in this campaign."},
      {"columns there", 8, "2", "Class air.PBJ_1D", all, ""},
      {"bombers intercept", 6, "2", "Class air.PBJ_1D", all,
       "Only fighter squadrons may intercept."},
      {"bombers escort", 4, "2", "Class air.PBJ_1D", all, "Only fighter squadrons may escort."},
      {"bombers and air superiority", 12, "4", "Class air.IL_2M", all,
       "Only fighter squadrons may fly air superiority missions."},
      {"the A6M2N floatplane counts as a fighter", 6, "6", "Class air.A6M2N", none, ""},
      {"and may escort", 4, "6", "Class air.A6M2N", none, ""},
      {"fighters escort", 4, "1", "Class air.F4U1A", none, ""},
      {"ground attack needs nothing", 5, "2", "Class air.PBJ_1D", none, ""},
  };
  for (const Case& c : cases) {
    // A fresh world per case, so one case's role and class never carry into the next.
    TablesWorld t;
    t.form.SquadronTable[0].SquadronRole = c.role;
    t.form.SquadronTable[0].SquadronClass = c.aircraft;
    EXPECT_EQ(RefusedPreferenceMessage(t.form, c.preference, c.columns), c.message) << c.name;
  }
}

}  // namespace
