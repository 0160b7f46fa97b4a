/*
 * Tests the pilot list and the pilot editor panel: list lines of rank title and name, edit
 * handlers that check each field as it is typed, and the Close/Save step that writes pilot.tavrek
 * and tells in DescLabel what changed. EditorWorld gives squadron 0 sixteen pilots, with slot 15
 * as the player; Select picks a list line before a handler is called. Some tests drive the panel
 * as a user would through a TerminalSession script, others call the handlers directly. Exchanging
 * pilots by two clicks, PInfoClick and the controls hidden for the oldest game are covered too.
 */
#include "mission_results/pilot_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "campaign_data/text.h"
#include "platform/controls.h"

#include "mission_results/pilot_roster.h"
#include "mission_results/rank_awards.h"
#include "tests/mission_generation/terminal_session.h"
#include "tests/mission_results/editor_world.h"

namespace {

// Twelve lines follow from the squadron's strength. At a strength of 20 the list shows 16, one
// line per pilot of the squadron, and rank 9 gets no title.
TEST(PilotBox, ListsTheSquadronsPilotsToItsStrength) {
  EditorWorld w;
  ASSERT_EQ(w.form.PilotListBox.Items.size(), 12u);
  EXPECT_EQ(w.form.PilotListBox.Items[0], "Major Pilot 0");
  EXPECT_EQ(w.form.PilotListBox.Items[11], "First Lieutenant Pilot 11");
  EXPECT_EQ(w.form.KillListBox.Items[3], "003");
  w.Pilot(0, 2).RosterRank = "9";
  w.form.SquadronTable[0].PlanesMax = "20";
  PilotBox(w.form, 0);
  EXPECT_EQ(w.form.PilotListBox.Items.size(), 16u);
  EXPECT_EQ(w.form.PilotListBox.Items[2], "Pilot 2") << "an untracked rank has no title";
}

// The script covers refusals as well: "7" and "abc" leave the kills at 003, and "0921" and "19x1"
// are refused before "1921" is taken. RPicButton steps the portrait from 04 to 05, then the
// photo's double click opens the file dialog, which answers 02.bmp.
TEST(PilotEditor, ListOpenEditChooseAPortraitAndSaveThroughTheTerminal) {
  EditorWorld w;
  const std::string picked = w.game.Path() + "DGen/US/02.bmp";
  w.world.dialogs->ExpectOpenFile("", picked);
  TerminalSession session(w.world);
  const std::string shown = session.Run(
      "select PilotListBox 3\n"
      "dblclick PilotListBox\n"
      "type NameEdit Hank Red Miller\n"
      "type CityEdit Peoria\n"
      "type MFBox 042\n"
      "type KillBox 7\n"
      "type KillBox abc\n"
      "type GrKillBox 005\n"
      "choose RankBox 2\n"
      "type BirthEdit 0921\n"
      "type BirthEdit 19x1\n"
      "type BirthEdit 1921\n"
      "click RPicButton\n"
      "dblclick PilotPhoto\n"
      "click PilotCloseButton\n");
  EXPECT_TRUE(w.world.dialogs->AllAnswered()) << shown;
  const PilotEntry& pilot = w.Pilot(0, 3);
  EXPECT_EQ(pilot.RosterName, "Hank Red Miller");
  EXPECT_EQ(pilot.RosterHomeTown, "Peoria");
  EXPECT_EQ(pilot.RosterSorties, "042");
  EXPECT_EQ(pilot.RosterKills, "003") << "only three digits are taken";
  EXPECT_EQ(pilot.RosterGroundKills, "005");
  EXPECT_EQ(pilot.RosterRank, "2");
  EXPECT_EQ(pilot.RosterBirthDate, "1921");
  EXPECT_EQ(pilot.RosterPhoto, "DGen\\US\\02");
  // The saved line holds kills, ground kills and missions, the name, the portrait after @, rank
  // then medal count after *, and the year and town after &.
  EXPECT_NE(w.CampaignFile("pilot.tavrek")
                .find("  003 005 042 Hank Red Miller @DGen\\US\\02 *20 &1921Peoria\r\n"),
            std::string::npos);
  EXPECT_NE(shown.find("Info: \"Pilot Editor\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("PilotPhoto  picture"), std::string::npos) << shown;
  EXPECT_NE(shown.find("(64x80)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("PhotoLabel  label \"DGen/US/05.bmp\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("PhotoLabel  label \"DGen/US/02.bmp\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("Info: \"Squadron Editor\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("Captain Hank Red Miller"), std::string::npos) << shown;
  // The header says whose record was saved, and what of it.
  EXPECT_NE(shown.find("Description: \"Saved Captain Hank Red Miller's record: Pilot Name Hank "
                       "Red Miller (was Pilot 3), Rank Captain (was Major), Missions "
                       "042 (was 010), Ground Kills 005 (was 000), Place of Birth Peoria (was "
                       "Town), Year of Birth 1921 (was 1920), Photo DGen\\US\\02 (was "
                       "DGen\\US\\04).\""),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("The year of birth \"19x1\" is not saved"), std::string::npos) << shown;
}

// A name is saved as typed (trimmed) or refused whole with the reason beside the panel.
TEST(NameEditChange, ANameIsSavedAsTypedOrRefusedWithTheReason) {
  // One typed name, the name the slot holds afterwards, and the text expected beside the panel.
  struct Case {
    std::string typed;
    std::string stored;
    std::string told;  // a part of the text beside the panel
  };
  // Covered: padding trimmed, 49 characters kept, field marker characters, an empty name, 50 and
  // more characters, and a name another pilot of the squadron already bears.
  const Case cases[] = {
      {"  Ray Dunn  ", "Ray Dunn", "Close the panel to save your changes."},
      {std::string(49, 'x'), std::string(49, 'x'), "Close the panel to save your changes."},
      {"Ray @Dunn*", "Pilot 3",
       "The name \"Ray @Dunn*\" is not saved: the pilot file marks its fields with the "
       "characters @*&#^\\[], so it cannot hold \"@*\".\r\n"},
      {"Hank [Red] Miller", "Pilot 3", "so it cannot hold \"[]\"."},
      {"", "Pilot 3", "The name \"\" is not saved: a pilot's name cannot be empty."},
      {std::string(50, 'x'), "Pilot 3",
       "is not saved: it has 50 characters, and the pilot file holds at most 49."},
      {std::string(337, 'y'), "Pilot 3", "it has 337 characters"},
      {"Pilot 7", "Pilot 3",
       "is not saved: a pilot of USA_FG_318_FS_019z0 bears that name already, and each pilot's "
       "name must be his own."},
  };
  for (const Case& c : cases) {
    EditorWorld w;
    w.Select(0, 3);
    // Marking slot 3 human shows which names save: a saved name resets the marker to " ", a
    // refused one leaves "^".
    w.Pilot(0, 3).RosterMarker = "^";
    w.form.NameEdit.Text = c.typed;
    NameEditChange(w.form);
    const std::string& told = w.form.DescLabel.Caption;
    EXPECT_EQ(w.Pilot(0, 3).RosterName, c.stored) << "'" << c.typed << "'";
    EXPECT_NE(told.find(c.told), std::string::npos) << "'" << c.typed << "': " << told;
    // Only a name saved turns a human pilot into a computer pilot.
    EXPECT_EQ(w.Pilot(0, 3).RosterMarker, c.stored == "Pilot 3" ? "^" : " ") << c.typed;
  }
}

// The name refused last is told again when the panel closes; the other edits are saved.
TEST(PilotCloseButtonClick, TellsOfANameThatWasNotSaved) {
  EditorWorld w;
  w.Select(0, 3);
  PilotListBoxDClick(w.form);
  // Sixty characters go past the 49 the pilot file holds, so the name is refused. The town typed
  // next is saved, and the caption then shows only the note about closing.
  w.form.NameEdit.Text = std::string(60, 'z');
  NameEditChange(w.form);
  w.form.CityEdit.Text = "Peoria";
  CityEditChange(w.form);
  EXPECT_EQ(w.form.DescLabel.Caption, "Close the panel to save your changes.");
  PilotCloseButtonClick(w.form);
  // On close the earlier refusal comes first, followed by the summary of what was saved.
  EXPECT_EQ(w.form.DescLabel.Caption,
            "The name \"" + std::string(60, 'z') +
                "\" is not saved: it has 60 characters, and the pilot file holds at most 49."
                "\r\nSaved Major Pilot 3's record: Place of Birth Peoria (was Town).");
  EXPECT_NE(w.CampaignFile("pilot.tavrek").find(" Pilot 3 @DGen\\US\\04 *30 &1920Peoria\r\n"),
            std::string::npos);
}

// Off-line the player's own name is saved when the roster holds it; when the game names its
// pilot (Users\all.ini) the name is the game's and is refused with that reason. Home town and
// year of birth are not edited off-line; on-line his name is edited like any other.
TEST(PilotEditor, ThePlayersOwnNameIsSavedUnlessTheGameNamesHim) {
  {
    // Off-line, with no Users/all.ini naming him, the player's name is saved. Town and year are
    // refused, and each box shows the stored value again.
    EditorWorld w;
    w.Select(0, 15);
    w.form.NameEdit.Text = "Jack Testpilot";
    NameEditChange(w.form);
    w.form.CityEdit.Text = "Elsewhere";
    CityEditChange(w.form);
    EXPECT_EQ(w.form.DescLabel.Caption,
              "The home town \"Elsewhere\" is not saved: the player's own pilot keeps his home "
              "town and year of birth.\r\nClose the panel to save your other changes.");
    EXPECT_EQ(w.form.CityEdit.Text, "Town");
    w.form.BirthEdit.Text = "1900";
    BirthEditChange(w.form);
    EXPECT_EQ(w.form.DescLabel.Caption,
              "The year of birth \"1900\" is not saved: the player's own pilot keeps his home "
              "town and year of birth.\r\nClose the panel to save your other changes.");
    EXPECT_EQ(w.form.BirthEdit.Text, "1920");
    PilotCloseButtonClick(w.form);
    EXPECT_EQ(w.Pilot(0, 15).RosterName, "Jack Testpilot");
    EXPECT_EQ(w.Pilot(0, 15).RosterMarker, "^") << "he stays the player";
    EXPECT_EQ(w.form.PlayerName, "Jack Testpilot");
    EXPECT_EQ(w.Pilot(0, 15).RosterHomeTown, "Town");
    EXPECT_EQ(w.Pilot(0, 15).RosterBirthDate, "1920");
    // The next start finds him under his new name.
    LoadPilots(w.form);
    EXPECT_EQ(w.form.PlayerName, "Jack Testpilot");
    EXPECT_EQ(w.Pilot(0, 15).RosterName, "Jack Testpilot");
  }
  {
    EditorWorld w;
    SavePilot(w.form, 0);  // the player seated in slot 15
    // The current user is entry 0. The reload seats the player in slot 15 under the game's pilot
    // name and shows the expected message.
    w.WriteGameFile("Users/all.ini", "[users]\r\n1 Gregory x Hale\r\n[current]\r\n0\r\n");
    w.world.dialogs->ExpectMessage(
        "the player's pilot Pilot 15 of USA_FG_318_FS_019z0 takes that "
        "name and keeps his career",
        ModalResult::kOk);
    LoadPilots(w.form);
    ASSERT_EQ(w.form.PlayerName, "Gregory Hale");
    w.Select(0, 15);
    ASSERT_EQ(w.Pilot(0, 15).RosterName, "Gregory Hale");
    w.form.NameEdit.Text = "Jack Testpilot";
    NameEditChange(w.form);
    EXPECT_EQ(w.Pilot(0, 15).RosterName, "Gregory Hale");
    EXPECT_EQ(w.form.DescLabel.Caption,
              "The name \"Jack Testpilot\" is not saved: the player flies as the game's pilot "
              "\"Gregory Hale\" (the game's Users/all.ini); choose or rename the pilot in the "
              "game.\r\nClose the panel to save your other changes.");
    const std::string town = w.Pilot(0, 15).RosterHomeTown.str();
    // With Coop checked the town typed still leaves his town as it was, while the same name edit
    // now saves.
    w.form.Coop.Checked = true;
    w.form.CityEdit.Text = "Elsewhere";
    CityEditChange(w.form);
    EXPECT_EQ(w.Pilot(0, 15).RosterHomeTown, town);
    NameEditChange(w.form);
    EXPECT_EQ(w.Pilot(0, 15).RosterName, "Jack Testpilot") << "on-line his name can be edited";
  }
}

// Four digits are a year; any other text is refused with the reason beside the panel, and the
// box shows the stored year again.
TEST(BirthEditChange, FourDigitsAYearAnythingElseRefusedWithTheReason) {
  // One typed text and whether it is saved as the year.
  struct Case {
    std::string typed;
    bool saved;
  };
  const Case cases[] = {{"1921", true},   {" 1918 ", true}, {"0921", false}, {"192", false},
                        {"19x1", false},  {"19a44", false}, {"-921", false}, {"", false},
                        {"19 21", false}, {"12345", false}};
  EditorWorld w;
  w.Select(0, 3);
  for (const Case& c : cases) {
    // The stored year is reset each time, because a case that saves would otherwise change what
    // the next case compares against.
    w.Pilot(0, 3).RosterBirthDate = "1920";
    w.form.BirthEdit.Text = c.typed;
    // Cleared so each case's caption is its own.
    w.form.DescLabel.Caption.clear();
    BirthEditChange(w.form);
    // A saved year is the trimmed text: " 1918 " gives "1918".
    const std::string year = c.saved ? std::string(Trim(c.typed)) : "1920";
    EXPECT_EQ(w.Pilot(0, 3).RosterBirthDate, year) << c.typed;
    if (c.saved) {
      EXPECT_EQ(w.form.BirthEdit.Text, c.typed);
      EXPECT_EQ(w.form.DescLabel.Caption, "Close the panel to save your changes.");
    } else {
      EXPECT_EQ(w.form.BirthEdit.Text, "1920") << c.typed;
      EXPECT_EQ(w.form.DescLabel.Caption,
                "The year of birth \"" + std::string(Trim(c.typed)) +
                    "\" is not saved: a year of birth is four digits, such as 1921.\r\n"
                    "Close the panel to save your other changes.")
          << c.typed;
    }
  }
}

// Close/Save says whose record it saved and each figure changed, under the panel's names for
// them; a pilot left as he was is told so.
TEST(PilotCloseButtonClick, SaysWhoseRecordWasSavedAndWhatOfIt) {
  {
    // Kills 005 to 004, missions 010 to 011, and First Lieutenant to Major. The header names him
    // by his new rank.
    EditorWorld w;
    w.Select(0, 5);
    PilotListBoxDClick(w.form);
    w.form.KillBox.UserChoose("004");
    w.form.MFBox.UserChoose("011");
    w.form.RankBox.UserChoose("Major");
    PilotCloseButtonClick(w.form);
    EXPECT_EQ(w.form.DescLabel.Caption,
              "Saved Major Pilot 5's record: Rank Major (was First Lieutenant), Missions 011 (was "
              "010), Kills 004 (was 005).");
    EXPECT_NE(w.CampaignFile("pilot.tavrek").find("  004 000 011 Pilot 5 @"), std::string::npos);
  }
  {
    EditorWorld w;
    w.Select(0, 5);
    PilotListBoxDClick(w.form);
    PilotCloseButtonClick(w.form);
    // Opening and closing with nothing changed is reported under his unchanged title.
    EXPECT_EQ(w.form.DescLabel.Caption,
              "Nothing of First Lieutenant Pilot 5's record was changed.");
  }
}

TEST(PilotListBoxClick, WithSquadronManagementTwoClicksExchangeTwoPilots) {
  EditorWorld w;
  w.form.SquadronManagement.Checked = true;
  w.Select(0, 2);
  // With squadron management on, the first click only notes slot 2 as pending.
  PilotListBoxClick(w.form);
  EXPECT_EQ(w.form.PendingSwapSlot, 2);
  w.Select(0, 9);
  // The second click exchanges the two pilots, updates the list line and the file, and clears the
  // pending slot.
  PilotListBoxClick(w.form);
  EXPECT_EQ(w.Pilot(0, 2).RosterName, "Pilot 9");
  EXPECT_EQ(w.Pilot(0, 9).RosterName, "Pilot 2");
  EXPECT_EQ(w.form.PilotListBox.Items[2], "First Lieutenant Pilot 9");
  EXPECT_EQ(w.form.PendingSwapSlot, -1);
  EXPECT_NE(w.CampaignFile("pilot.tavrek").find("Pilot 9 @DGen\\US\\05 *10"), std::string::npos);

  // A double click opens the editor, which forgets the first pick.
  w.Select(0, 4);
  PilotListBoxClick(w.form);
  // Opening the editor after a single click leaves no pending slot, so the next click starts a new
  // pair.
  PilotListBoxDClick(w.form);
  EXPECT_EQ(w.form.PendingSwapSlot, -1);
  EXPECT_TRUE(w.form.PilotPanel.Showing());
}

TEST(PilotListBoxClick, NoExchangeWithoutManagementOnLineOrInAnotherSquadron) {
  // Setting 0 has management off; setting 1 has it on in a dogfight; setting 2 has it on but both
  // picks in squadron 1. None exchanges.
  for (int setting = 0; setting < 3; ++setting) {
    EditorWorld w;
    w.form.SquadronManagement.Checked = setting != 0;
    w.form.Dogfight.Checked = setting == 1;
    const int squadron = setting == 2 ? 1 : 0;
    w.Select(squadron, 2);
    PilotListBoxClick(w.form);
    w.Select(squadron, 9);
    PilotListBoxClick(w.form);
    EXPECT_EQ(w.Pilot(squadron, 2).RosterName, "Pilot 2") << setting;
  }
}

TEST(PilotCloseButtonClick, ClosingOnThePlayerTakesHisRankForTheGame) {
  EditorWorld w;
  w.Select(0, 15);
  PilotListBoxDClick(w.form);
  // The rank titles stand as the game names them, without a blank after them.
  ASSERT_EQ(w.form.RankBox.Items.size(), 7u);
  EXPECT_EQ(w.form.RankBox.Items[5], "Colonel");
  EXPECT_FALSE(w.form.RankBox.Text.ends_with(' ')) << w.form.RankBox.Text;
  w.form.RankBox.UserChoose("Colonel");
  PilotCloseButtonClick(w.form);
  // Closing on the player's slot copies the chosen rank's index to PlayerRankIndex, hides the
  // pilot panel and shows QEPanel.
  EXPECT_EQ(w.form.PlayerRankIndex, 5);
  EXPECT_FALSE(w.form.PilotPanel.Visible);
  EXPECT_TRUE(w.form.QEPanel.Visible);
}

TEST(PInfoClick, OpensTheEditorOnTheLastListedPilotWhoIsNotThePlayer) {
  EditorWorld w;
  // At strength 16 all sixteen slots are listed. Slot 15 is the player, so the editor opens on
  // slot 14.
  w.form.SquadronTable[0].PlanesMax = "16";
  PilotBox(w.form, 0);
  PInfoClick(w.form);
  EXPECT_EQ(w.form.PilotListBox.ItemIndex, 14);
  EXPECT_EQ(w.form.NameEdit.Text, "Pilot 14");
}

TEST(PilotListBoxDClick, TheOldestGameAndServersShowNoPicturesOrPaints) {
  EditorWorld w;
  w.form.GameID = "IL2";
  w.Select(0, 1);
  PilotListBoxDClick(w.form);
  // Under "IL2" the portrait, the paint image, the portrait step button and MarkBox are hidden,
  // while the name box stays.
  const TControl* hidden[] = {&w.form.PilotPhoto, &w.form.PaintImage, &w.form.RPicButton,
                              &w.form.MarkBox};
  for (const TControl* control : hidden) {
    EXPECT_FALSE(control->Visible) << control->Name();
  }
  EXPECT_TRUE(w.form.NameEdit.Visible);
}

}  // namespace
