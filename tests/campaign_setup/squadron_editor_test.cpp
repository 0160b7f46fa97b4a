/*
 * Drives the squadron editor on TMainForm, with the Okinawa sample loaded by SquadronEditorWorld.
 * The tests act either through scripted terminal sessions (User) or through direct UserChoose and
 * UserClick calls on controls. They then check the controls, SquadronTable, PilotRoster and the
 * bytes of squadrons.tavrek, pilot.tavrek and campaign.tavrek. Dialog answers are queued on
 * world.dialogs before the action that asks, and AllAnswered confirms each one was used. Refused
 * or unsaveable changes must throw ProgramError and leave the files as they were.
 */
#include "campaign_setup/squadron_editor.h"
#include "campaign_setup/insignia_pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "mission_results/pilot_roster.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "tests/campaign_setup/squadron_editor_world.h"
#include "tests/support/terminal_output.h"

using ::testing::Contains;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(SquadronEditor, OpensOnThePlayersSquadronWithWhatItCanBeGiven) {
  SquadronEditorWorld w;
  TMainForm& form = w.Form();
  const std::string shown = w.User("click QuickEdit\n");
  EXPECT_TRUE(form.QEPanel.Showing()) << shown;
  EXPECT_THAT(shown, HasSubstr("Info: \"Squadron Editor\""));
  EXPECT_EQ(form.DayStep, 0);
  // The table holds 22 squadrons (LastSquadron 21), and the list ends with one more item for
  // adding; that item keeps its trailing blank.
  ASSERT_EQ(form.SquadBox.Items.size(), 23u);
  EXPECT_EQ(form.SquadBox.Items.back(), "Add New Squadron ");
  EXPECT_EQ(form.SquadBox.ItemIndex(), 0);
  EXPECT_EQ(form.UnitLabel.Caption, "Unit to Edit: Single Player Squadron");
  // The squadron's name USMC_VMF_311z0 is split into the id box and a one-digit number box.
  EXPECT_EQ(form.SquadIDBox.Text, "USMC_VMF_311z");
  EXPECT_EQ(form.SquadNoBox.Text, "0");
  EXPECT_EQ(form.PlaneBox.Text, "F4U-1C Corsair");
  EXPECT_EQ(form.SkillBox.Text, "Veteran");
  EXPECT_EQ(form.AirfieldBox.Text, "Yontan_Airfield");
  // The base list offers the side's carrier but not the harbour, which does not suit a fighter, or
  // the enemy's field.
  EXPECT_THAT(form.AirfieldBox.Items, Contains("USS_Essex"));
  EXPECT_THAT(form.AirfieldBox.Items, Not(Contains("Hagushi_Harbor")));
  EXPECT_THAT(form.AirfieldBox.Items, Not(Contains("Naha_Airfield"))) << "an enemy field";
  EXPECT_THAT(form.DistanceEdit.Text, ::testing::EndsWith(" kms"));
  EXPECT_THAT(form.SquadIDBox.Items, Contains("USN_VF_83A"));
  EXPECT_THAT(form.PlaneBox.Items, Contains("G4M2E Betty")) << "installed and in service";
  // PlaneBox and SClassBox are parallel lists, one class line per description, so their lengths
  // must match.
  EXPECT_EQ(form.PlaneBox.Items.size(), form.SClassBox.Items.size());
  EXPECT_EQ(form.APlaneLabel.Caption, "F4U-1C Corsair x 16");
  EXPECT_TRUE(form.USAAFIcon.Visible);
  EXPECT_EQ(form.USAAFIcon.PictureWidth(), kInsigniaSize) << "the insignia has a picture to show";
  EXPECT_FALSE(form.RedStar.Visible);
  EXPECT_FALSE(form.AIBox.Visible);
  EXPECT_TRUE(form.ActiveBox.Checked);
}

// The main road: one session of the user's, then the files read back into a fresh table.
TEST(SquadronEditor, RenamedReEquippedReBasedAddedAndRemovedSquadronsSaveAndReloadTheSame) {
  SquadronEditorWorld w;
  TMainForm& form = w.Form();
  // Both answers are queued first, in the order the script asks them: once for the add and once
  // for the removal.
  w.world.dialogs->ExpectMessage("Add New Squadron?", ModalResult::kOk);
  w.world.dialogs->ExpectMessage("Remove Squad USA_RS_082z0?", ModalResult::kOk);
  // Renames USMC_VMF_323z0 to number 2, changes its type, base, skill and radio, adds a squadron,
  // and then removes USA_RS_082z0, each step saving as it goes.
  const std::string shown = w.User(
      "click QEButton\n"
      "choose SquadBox USMC_VMF_323z0\n"
      "choose SquadNoBox 2\n"
      "choose PlaneBox F6F-5 Hellcat\n"
      "choose AirfieldBox USS_Essex\n"
      "choose SkillBox Ace\n"
      "choose SetRadioBox No\n"
      "choose SquadBox Add New Squadron\n"
      "choose SquadBox USA_RS_082z0\n"
      "click SqRemove\n");
  ASSERT_TRUE(w.world.dialogs->AllAnswered()) << shown;
  EXPECT_TRUE(form.QEPanel.Showing()) << "the editor opens again after the removal";

  const std::string saved = w.CampaignFile("squadrons.tavrek");
  // Ace is stored as "Skill 3", the chosen type as its class line, and radio off as a "NoRadio"
  // line after the base.
  EXPECT_THAT(saved, HasSubstr("[USMC_VMF_323z2]\r\n  Planes 16/16-4+4\r\n  Skill 3\r\n"
                               "  Class air.F6F5\r\n  Active True  AI True\r\n"
                               "  1default.bmp\r\n  USS_Essex\r\n  NoRadio\r\n"));
  EXPECT_THAT(saved, Not(HasSubstr("[USMC_VMF_323z0]")));
  EXPECT_THAT(saved, Not(HasSubstr("USA_RS_082z0")));
  // The removal re-based the squadron added without a base.
  EXPECT_THAT(saved,
              HasSubstr("[New0]\r\n  Planes 16/16-0+4\r\n  Skill 1\r\n  Class air.F4U1C\r\n"
                        "  Active False AI False\r\n  1default.bmp\r\n  Yontan_Airfield\r\n"));
  // Adding one squadron and removing one leaves 22 squadrons, and New0 has moved up into the last
  // entry.
  ASSERT_EQ(form.LastSquadron, 21);
  EXPECT_EQ(form.SquadronTable[21].SquadronName, "New0");

  // What the next start of the program reads is what the editor left.
  std::vector<std::string> before;
  // Each key joins name, class, base, radio and first pilot name, so any of these lost on a reload
  // shows as a difference.
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& squadron = form.SquadronTable[s];
    before.push_back(squadron.SquadronName + "|" + squadron.SquadronClass + "|" +
                     squadron.SquadronHomeBase + "|" + squadron.SquadronRadio + "|" +
                     form.PilotRoster[RosterIndex(s, 0)].RosterName);
  }
  const std::string pilots = w.CampaignFile("pilot.tavrek");
  MarkTablesNotLoaded(form);
  // All 23 entries are cleared, including the one past LastSquadron, so the comparison rests only
  // on what the files hold.
  for (int s = 0; s < 23; ++s) form.SquadronTable[s] = SquadronEntry{};
  SquadronList(form, "OFF");
  LoadPilots(form);
  std::vector<std::string> after;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& squadron = form.SquadronTable[s];
    after.push_back(squadron.SquadronName + "|" + squadron.SquadronClass + "|" +
                    squadron.SquadronHomeBase + "|" + squadron.SquadronRadio + "|" +
                    form.PilotRoster[RosterIndex(s, 0)].RosterName);
  }
  EXPECT_EQ(after, before);
  // Saving the reloaded tables gives back the same bytes as the editor wrote.
  SaveSquadrons(form, 0);
  SavePilot(form, 0);
  EXPECT_EQ(w.CampaignFile("squadrons.tavrek"), saved);
  EXPECT_EQ(w.CampaignFile("pilot.tavrek"), pilots);
}

// What the editor refuses, it refuses before anything is stored: the table and the files stay
// as they were, and the user is told why.
TEST(SquadronEditor, RefusedChangesStoreNothing) {
  struct Case {
    const char* name;
    const char* squadron;
    // Each change performs one user edit that must throw before anything is written.
    std::function<void(SquadronEditorWorld&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"a name another squadron has", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().SquadIDBox.UserChoose("USN_VF_83A"); },
       "Another squadron already has this name."},
      {"a nation the game does not have", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) {
         // Removing that nation's folder from the game makes No_1_Sqn a nation the game does not
         // have.
         std::filesystem::remove_all(w.Form().GameFolder + "Missions/Campaign/GB");
         w.Form().SquadIDBox.UserChoose("No_1_Sqn");
       },
       "The squadron chosen is not activated in the game."},
      {"an id the squadron file cannot hold", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().SquadIDBox.UserChoose("VMF 323]"); },
       "cannot name a squadron"},
      {"a number just past 9", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().SquadNoBox.UserChoose(":"); },
       "cannot name a squadron"},
      {"a number just before 0", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().SquadNoBox.UserChoose("/"); },
       "cannot name a squadron"},
      {"an aircraft the player cannot fly", "USMC_VMF_311z0",
       [](SquadronEditorWorld& w) { w.Form().PlaneBox.UserChoose("G4M2E Betty"); },
       "new aircraft cannot be flown by the player"},
      {"a harbour for a fighter", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) {
         TComboBox& box = w.Form().AirfieldBox;
         // The harbour is pushed into the offered items so that the choice passes the offered
         // check and reaches the suitability check. Without it, the next case's message would come
         // instead.
         box.Items.push_back("Hagushi_Harbor");
         box.UserChoose("Hagushi_Harbor");
       },
       "This base does not suit the squadron"},
      {"a base not offered", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().AirfieldBox.UserChoose("Naha_Airfield"); },
       "is not a base this squadron can use"},
      {"more planes at least than at most", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().MaxBox.UserChoose("2"); },
       "The maximum number of planes must be equal to or greater than the minimum number."},
      {"a maximum one below the minimum of 4", "USMC_VMF_323z0",
       [](SquadronEditorWorld& w) { w.Form().MaxBox.UserChoose("3"); },
       "The maximum number of planes must be equal to or greater than the minimum number."},
      {"a flight larger than the squadron", "USN_VPB_27A0",
       [](SquadronEditorWorld& w) {
         // Setting Text directly raises no change event, so the maximum of 3 is only on the screen
         // when the flight size of 4 is checked against it.
         w.Form().MaxBox.Text = "3";
         w.Form().FSizeBox.UserChoose("4");
       },
       "The flight size must be equal to or less than than the maximum number."},
      {"the player's squadron removed", "USMC_VMF_311z0",
       [](SquadronEditorWorld& w) { w.Form().SqRemove.UserClick(); },
       "The player's squadron cannot be removed."},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps one refused change from leaking into the next.
    SquadronEditorWorld w;
    w.Edit(c.squadron);
    const int s = w.Squadron(c.squadron);
    ASSERT_EQ(w.Form().SquadBox.ItemIndex(), s) << c.name;
    const std::string squadrons = w.CampaignFile("squadrons.tavrek");
    const std::string pilots = w.CampaignFile("pilot.tavrek");
    // Copied by value, so the later comparison sees the entry as it was before the change.
    const SquadronEntry kept = w.Form().SquadronTable[s];
    try {
      c.change(w);
      // Reached only if the change did not throw.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ProgramError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
    }
    EXPECT_EQ(w.CampaignFile("squadrons.tavrek"), squadrons) << c.name;
    EXPECT_EQ(w.CampaignFile("pilot.tavrek"), pilots) << c.name;
    const SquadronEntry& now = w.Form().SquadronTable[s];
    EXPECT_EQ(now.SquadronName, kept.SquadronName) << c.name;
    EXPECT_EQ(now.SquadronClass, kept.SquadronClass) << c.name;
    EXPECT_EQ(now.SquadronHomeBase, kept.SquadronHomeBase) << c.name;
    // The id and number boxes must show the kept name again, not the refused one.
    EXPECT_EQ(w.Form().SquadIDBox.Text + w.Form().SquadNoBox.Text, kept.SquadronName) << c.name;
  }
}

// The editor left open while the campaign's files change under it (a restore, a mission
// generated) shows them again on the squadron it showed, and takes the next change.
TEST(SquadronEditor, AnEditorLeftOpenShowsTheCampaignAgainAfterARestoreOrAGeneratedMission) {
  SquadronEditorWorld w;
  TMainForm& form = w.Form();
  // The backup goes to a temporary folder, so the restore reads back only what this test wrote.
  const TempFolder backups;
  form.BackupFolder = backups.Path() + "Okinawa45_UM/";
  // The skill is Veteran at the backup, Ace after it, Veteran again after the restore, and then
  // Rookie. The mission then moves the campaign to its next day.
  const std::string shown = w.User(
      "click QEButton\n"
      "choose SquadBox USMC_VMF_323z0\n"
      "click BackupCampaignOption\n"
      "choose SkillBox Ace\n"
      "click RestoreCampaign\n"
      "choose SkillBox Rookie\n"
      "click MissionButton\n");
  const std::string restored = AfterCommand(shown, "click RestoreCampaign");
  EXPECT_THAT(restored, HasSubstr("  Info: \"Campaign Restored\"\n")) << shown;
  EXPECT_THAT(restored, HasSubstr("    SkillBox  combo box \"Veteran\"")) << shown;
  // After the restore, the editor is filled from the restored files, so the Rookie change is saved
  // rather than refused.
  EXPECT_THAT(AfterCommand(shown, "choose SkillBox Rookie"), Not(HasSubstr("not saved")));
  // The mission moved the campaign on; the editor shows its squadrons as they are now.
  EXPECT_THAT(form.InfoLabel.Caption, ::testing::StartsWith("Mission Generated")) << shown;
  EXPECT_EQ(form.DayStep, 1);
  EXPECT_TRUE(form.QEPanel.Showing());
  EXPECT_EQ(form.SquadBox.Text, "USMC_VMF_323z0");
  // One item per squadron plus the add item, in table order.
  ASSERT_EQ(form.SquadBox.Items.size(), static_cast<size_t>(form.LastSquadron) + 2);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    EXPECT_EQ(form.SquadBox.Items[s], form.SquadronTable[s].SquadronName) << s;
  }
  EXPECT_EQ(form.SkillBox.Text, "Rookie");
  const std::string squadrons = w.CampaignFile("squadrons.tavrek");
  const size_t block = squadrons.find("[USMC_VMF_323z0]");
  ASSERT_NE(block, std::string::npos);
  // The block runs from the squadron's header to the next '['. "Skill 0" there is the Rookie
  // choice made before the mission.
  EXPECT_THAT(squadrons.substr(block, squadrons.find('[', block + 1) - block),
              HasSubstr("\r\n  Skill 0\r\n"));
}

// A change the editor cannot save says why: no squadron chosen, or an editor filled before the
// campaign's tables were read again (marked for reading, or read in another order), which is
// then filled again from the files.
TEST(SquadronEditor, AChangeThatCannotBeSavedSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(TMainForm&)> change;
    const char* message;
    bool filled_again;
  };
  const Case cases[] = {
      {"no squadron chosen",
       [](TMainForm& form) {
         // Written without a change event, so the list shows a name no table entry has.
         form.SquadBox.Text = "USMC_VMF_9990";
         form.SkillBox.UserChoose("Ace");
       },
       "Choose the squadron to change in the squadron list first.", false},
      {"tables to be read again",
       [](TMainForm& form) {
         // A LastSquadron of -1 makes the editor treat the tables as not read.
         form.LastSquadron = -1;
         form.SkillBox.UserChoose("Ace");
       },
       "The change was not saved", true},
      {"squadrons read in another order",
       [](TMainForm& form) {
         // After the swap, the list's items no longer follow the table's order.
         std::swap(form.SquadronTable[3], form.SquadronTable[4]);
         form.AirfieldBox.UserChoose("Kadena_Airfield");
       },
       "The change was not saved", true},
  };
  for (const Case& c : cases) {
    SquadronEditorWorld w;
    TMainForm& form = w.Form();
    w.Edit("USMC_VMF_323z0");
    const std::string squadrons = w.CampaignFile("squadrons.tavrek");
    try {
      c.change(form);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ProgramError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.name;
    }
    EXPECT_EQ(w.CampaignFile("squadrons.tavrek"), squadrons) << c.name;
    if (c.filled_again) {
      // A refill shows the squadron's values from the files again: Veteran, and the base the table
      // holds.
      EXPECT_EQ(form.SquadBox.Text, "USMC_VMF_323z0") << c.name;
      EXPECT_EQ(form.SkillBox.Text, "Veteran") << c.name;
      EXPECT_EQ(form.AirfieldBox.Text,
                form.SquadronTable[w.Squadron("USMC_VMF_323z0")].SquadronHomeBase)
          << c.name;
      // After the refill, item 3 again names table entry 3.
      EXPECT_EQ(form.SquadBox.Items[3], form.SquadronTable[3].SquadronName) << c.name;
    }
  }
}

TEST(SquadronEditor, ANumberOnlyChangeKeepsTheIdAndANewIdStartsAtZero) {
  SquadronEditorWorld w;
  w.Edit("USN_VF_83A0");
  // Only the last digit changes: USN_VF_83A0 becomes USN_VF_83A3 in entry 1.
  w.Form().SquadNoBox.UserChoose("3");
  EXPECT_EQ(w.Form().SquadronTable[1].SquadronName, "USN_VF_83A3");
  // Set without an event, so this 2 is not applied. The id change then resets the number box to 0.
  w.Form().SquadNoBox.Text = "2";
  w.Form().SquadIDBox.UserChoose("USN_VF_84");
  EXPECT_EQ(w.Form().SquadronTable[1].SquadronName, "USN_VF_840");
  EXPECT_EQ(w.Form().SquadNoBox.Text, "0");
  EXPECT_THAT(w.CampaignFile("squadrons.tavrek"), HasSubstr("[USN_VF_840]\r\n  Planes 16/16"));
  EXPECT_EQ(w.Form().SquadBox.Items[1], "USN_VF_840");
}

TEST(SquadronEditor, ANationChangeNamesThePilotsAfresh) {
  SquadronEditorWorld w;
  w.Edit("USN_VF_83A0");
  const std::string first_pilot = w.Form().PilotRoster[RosterIndex(1, 0)].RosterName.str();
  // The new id carries another nation ("us"), so the squadron's pilots are named afresh, and
  // pilot.tavrek holds the new names.
  w.Form().SquadIDBox.UserChoose("USA_FS_045");
  EXPECT_EQ(w.Form().SquadronTable[1].SquadronNation, "us");
  EXPECT_NE(w.Form().PilotRoster[RosterIndex(1, 0)].RosterName, first_pilot);
  EXPECT_THAT(w.CampaignFile("pilot.tavrek"),
              HasSubstr(w.Form().PilotRoster[RosterIndex(1, 0)].RosterName));
}

TEST(SquadronEditor, ThePlayersSquadronStaysActiveAndPilotedOffLine) {
  SquadronEditorWorld w;
  TMainForm& form = w.Form();
  w.Edit("USMC_VMF_311z0");
  // Both boxes are made visible so that they can be clicked, even though they are hidden for the
  // player's squadron.
  form.ActiveBox.Visible = true;
  form.AIBox.Visible = true;
  form.ActiveBox.UserClick();
  form.AIBox.UserClick();
  // Both clicks are ignored: the player's squadron stays active and stays flown by the player.
  EXPECT_TRUE(form.ActiveBox.Checked);
  EXPECT_FALSE(form.AIBox.Checked);
  EXPECT_THAT(w.CampaignFile("squadrons.tavrek"),
              HasSubstr("[USMC_VMF_311z0]\r\n  Planes 16/16-4+4\r\n  Skill 2\r\n"
                        "  Class air.F4U1C\r\n  Active True  AI False\r\n"));

  // In co-op the computer may fly it; any other squadron may stand down.
  form.Coop.Checked = true;
  // With co-op on, the same AI click is taken.
  form.AIBox.UserClick();
  EXPECT_EQ(form.SquadronTable[0].SquadronAI, "AI True");
  form.Coop.Checked = false;
  form.SquadBox.UserChoose("USN_VT_83A0");
  // Off-line, the AI box is hidden for any squadron other than the player's, but Active can still
  // be cleared.
  EXPECT_FALSE(form.AIBox.Visible) << "off-line the computer flies every other squadron";
  form.ActiveBox.UserClick();
  EXPECT_EQ(form.SquadronTable[2].SquadronActive, "Active False");
  EXPECT_EQ(form.UnitLabel.Caption, "Unit to Edit: No.2 Squadron");
}

TEST(SquadronEditor, StrengthAndFlightSizeAreSavedAndCancellingAnAddAddsNothing) {
  SquadronEditorWorld w;
  TMainForm& form = w.Form();
  w.Edit("USN_VT_83A0");
  // The maximum, minimum and flight size appear in that order after the '/' in the Planes line, as
  // 10, 2 and 2.
  form.MaxBox.UserChoose("10");
  form.MinBox.UserChoose("2");
  form.FSizeBox.UserChoose("2");
  EXPECT_THAT(w.CampaignFile("squadrons.tavrek"),
              HasSubstr("[USN_VT_83A0]\r\n  Planes 12/10-2+2\r\n"));

  const std::string squadrons = w.CampaignFile("squadrons.tavrek");
  w.world.dialogs->ExpectMessage("Add New Squadron?", ModalResult::kCancel);
  // Cancelling the question leaves the table size and the file unchanged, and the list goes back
  // to the last squadron.
  form.SquadBox.UserChoose("Add New Squadron ");
  EXPECT_TRUE(w.world.dialogs->AllAnswered());
  EXPECT_EQ(form.LastSquadron, 21);
  EXPECT_EQ(form.SquadBox.ItemIndex(), 21) << "the squadron before the item is shown";
  EXPECT_EQ(w.CampaignFile("squadrons.tavrek"), squadrons);
}

}  // namespace

namespace {

TEST(SquadronEditor, ThePlayersNewAircraftResetsTheCustomMissionAndIsSavedWithTheCampaign) {
  SquadronEditorWorld w;
  TMainForm& form = w.Form();
  w.Edit("USMC_VMF_311z0");
  // Any custom mission choice other than 0 must return to 0 when the player's type changes, and
  // campaign.tavrek stores it as "Preference=0".
  form.MissionRadio.ItemIndex = 3;
  form.PlaneBox.UserChoose("F4U-1D Corsair");
  EXPECT_EQ(form.MissionRadio.ItemIndex, 0);
  EXPECT_THAT(w.CampaignFile("campaign.tavrek"), HasSubstr("Preference=0"));
  EXPECT_EQ(form.SquadronTable[0].SquadronClass, "Class air.F4U1D");
  EXPECT_EQ(form.SquadronTable[0].TypeGameName, "F4U-1D") << "the type's data follows";
  // The skin goes back to default.bmp, which is saved with a leading 1 in the squadron block.
  EXPECT_EQ(form.SkinBox.Text, "default.bmp");
  EXPECT_THAT(w.CampaignFile("squadrons.tavrek"),
              HasSubstr("[USMC_VMF_311z0]\r\n  Planes 16/16-4+4\r\n  Skill 2\r\n"
                        "  Class air.F4U1D\r\n  Active True  AI False\r\n  1default.bmp\r\n"));
  EXPECT_EQ(form.APlaneLabel.Caption, "F4U-1D Corsair x 16");
}

}  // namespace
