/*
 * Tests the player-name and pilot-rename routines against a RosterWorld fixture that writes the
 * game and campaign files and holds a form. PlayerNameCheck reads the game's Users/all.ini.
 * QuickNameChange acts on the squadron and slot opened through SquadBox and PilotListBox.
 * TrackPlayerRanksClick flips the TrackPlayerRanks check. Each test builds its world, calls one
 * routine, then checks form fields, roster entries, log lines and the rewritten files.
 */
#include "mission_results/player_name.h"

#include <gtest/gtest.h>

#include <string>

#include "mission_results/built_in_names.h"
#include "mission_results/name_lists.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_text.h"
#include "tests/mission_results/roster_world.h"

namespace {

TEST(PlayerNameCheck, TheCurrentUserOfTheGamesUserList) {
  struct Case {
    std::string label;
    std::string all_ini;
    std::string name;
  };
  // Expected names drop the user's first word and an "x" word, so "u1 John x Paul Jones" gives
  // "John Paul Jones". A later [current] section overrides an earlier one, even with spaces around
  // its number. A user number past the list, a missing [current] or a non-number falls back to
  // slot 15's name. '[', ']' and '@' become underscores, so "[Ace]@Smith" gives "_Ace__Smith".
  const Case cases[] = {
      {"five words", "[users]\r\nu1 John x Paul Jones\r\n[current]\r\n0\r\n", "John Paul Jones"},
      {"three words", "[users]\r\nu1 John Smith\r\n[current]\r\n0\r\n", "John Smith"},
      {"two words", "[users]\r\nu1 Kowalski\r\n[current]\r\n0\r\n", "Kowalski"},
      {"the later current counts",
       "[users]\r\nu1 A x B\r\n[current]\r\n0\r\nu2 C x D\r\n[current]\r\n 3 \r\n", "C D"},
      {"a user beyond the list", "[users]\r\nu1 A x B\r\n[current]\r\n9\r\n", "Slot Fifteen"},
      {"no current user", "[users]\r\nu1 A x B\r\n", "Slot Fifteen"},
      {"current user no number", "[users]\r\nu1 A x B\r\n[current]\r\nsecond\r\n", "Slot Fifteen"},
      {"marker characters", "[users]\r\nu1 Joe x [Ace]@Smith\r\n[current]\r\n0\r\n",
       "Joe _Ace__Smith"},
  };
  RosterWorld w;
  w.AddSquadron({.name = "A0", .nation = "us"});
  // Giving slot 15 of squadron 0 a distinct name makes the fallback cases recognisable.
  w.Pilot(0, 15).RosterName = "Slot Fifteen";
  for (const Case& c : cases) {
    // One world serves every case, so each call must set PlayerName afresh from the file just
    // written.
    w.WriteGameFile("Users/all.ini", c.all_ini);
    PlayerNameCheck(w.form);
    EXPECT_EQ(w.form.PlayerName, c.name) << c.label;
  }
}

TEST(PlayerNameCheck, ACurrentUserThatIsNoNumberIsLoggedAndStartUpGoesOn) {
  RosterWorld w;
  w.WriteGameFile("Users/all.ini", "[users]\r\nu1 A x B\r\n[current]\r\nsecond\r\n");
  // A bad user number is logged rather than thrown, so start-up goes on.
  EXPECT_NO_THROW(PlayerNameCheck(w.form));
  EXPECT_TRUE(w.Logged("the current user \"second\" is no user number"));
}

TEST(PlayerNameCheck, OnLineThePlayerIsThePilotOfSlotFifteen) {
  RosterWorld w;
  w.AddSquadron({.name = "A0", .nation = "us"});
  w.Pilot(0, 15).RosterName = "Slot Fifteen";
  w.WriteGameFile("Users/all.ini", "[users]\r\nu1 John Smith\r\n[current]\r\n0\r\n");
  // With Dogfight checked the game's user list is ignored and the name comes from slot 15, though
  // all.ini names John Smith.
  w.form.Dogfight.Checked = true;
  PlayerNameCheck(w.form);
  EXPECT_EQ(w.form.PlayerName, "Slot Fifteen");
}

// A roster of two squadrons, the second opened in the pilot editor.
struct RenameWorld : RosterWorld {
  // CampaignDataFolder must be set before CityNames reads cities.dat. The [RZ] section gives the
  // second squadron's towns, and the tests rely on pilots named by prefix and slot, such as "Kiwi
  // 4" and "Marine 15".
  RenameWorld() {
    AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
    AddSquadron({.name = "488Squadronfe0", .nation = "rz"});
    WriteCampaignFile("pilot.tavrek", "[USMC_VMF_311z0]\r\n" + PilotLines("Marine") +
                                          "[488Squadronfe0]\r\n" + PilotLines("Kiwi"));
    WriteCampaignFile("data/cities.dat", "[GB]\r\nLeeds\r\n[RZ]\r\nNelson\r\nNapier\r\n");
    form.CampaignDataFolder = campaign.Path() + "data/";
    CityNames(form);
    LoadPilots(form);
    form.SquadBox.Items = {"USMC_VMF_311z0", "488Squadronfe0"};
  }
  // The squadron is chosen by the SquadBox text and the pilot by PilotListBox's index, as the
  // editor does.
  void Open(int squadron, int slot) {
    form.SquadBox.Text = form.SquadBox.Items[squadron];
    form.PilotListBox.ItemIndex = slot;
  }
};

TEST(QuickNameChange, ANewZealanderGetsABritishNameAPortraitAndATownOfHisOwn) {
  RenameWorld w;
  // The "^" marker is set so the test can check that a renamed pilot is reset to " ".
  w.Pilot(1, 4).RosterMarker = "^";
  w.Open(1, 4);
  QuickNameChange(w.form);
  const PilotEntry& pilot = w.Pilot(1, 4);
  const PilotNameLists& lists = BuiltInPilotNames();
  EXPECT_NE(std::find(lists.BFNm.begin(), lists.BFNm.end(), FirstNameOf(pilot.RosterName)),
            lists.BFNm.end());
  EXPECT_NE(std::find(lists.BLNm.begin(), lists.BLNm.end(), LastNameOf(pilot.RosterName)),
            lists.BLNm.end());
  // The portrait is the number drawn, whether or not the game has it.
  EXPECT_EQ(pilot.RosterPhoto.substr(0, 8), "DGen\\RA\\");
  EXPECT_LE(pilot.RosterPhoto.substr(8), "30");
  // Only the [RZ] towns qualify; Leeds, listed under [GB], must not be drawn.
  EXPECT_TRUE(pilot.RosterHomeTown == "Nelson" || pilot.RosterHomeTown == "Napier");
  EXPECT_EQ(pilot.RosterMarker, " ");
  EXPECT_EQ(w.form.InfoLabel.Caption, "Pilot's Name Changed");
  EXPECT_EQ(w.form.NameEdit.Text, pilot.RosterName);
  EXPECT_NE(w.CampaignFile("pilot.tavrek").find(pilot.RosterName), std::string::npos);
}

// A pilot given another name goes on with his career under it: his events follow him, and no
// one else's change.
TEST(QuickNameChange, TheRenamedPilotKeepsHisEvents) {
  RenameWorld w;
  // Each event line starts with the pilot's name, so only Kiwi 4's two lines should take the new
  // name while Kiwi 5's stays untouched.
  w.WriteCampaignFile("events.dat",
                      "Kiwi 4 - EVENT: 06/04/1945: Shot down an A6M5 Zero.\r\n"
                      "Kiwi 5 - EVENT: 06/04/1945: Bailed out.\r\n"
                      "Kiwi 4 - EVENT: 07/04/1945: Promoted to Flying Officer.\r\n");
  w.Open(1, 4);
  QuickNameChange(w.form);
  const std::string name = w.Pilot(1, 4).RosterName.str();
  // Without a real change the events comparison would pass trivially.
  ASSERT_NE(name, "Kiwi 4");
  EXPECT_EQ(w.CampaignFile("events.dat"),
            name +
                " - EVENT: 06/04/1945: Shot down an A6M5 Zero.\r\n"
                "Kiwi 5 - EVENT: 06/04/1945: Bailed out.\r\n" +
                name + " - EVENT: 07/04/1945: Promoted to Flying Officer.\r\n");
}

TEST(QuickNameChange, ThePlayerKeepsHisName) {
  RenameWorld w;
  w.Open(0, 15);
  // Slot 15 of squadron 0 is the player, so the rename is refused with one message and the name
  // stays "Marine 15".
  w.world.dialogs->ExpectMessage("Can't change player name.", ModalResult::kOk);
  QuickNameChange(w.form);
  EXPECT_EQ(w.Pilot(0, 15).RosterName, "Marine 15");
  EXPECT_EQ(w.form.NameEdit.Text, "Marine 15");
  EXPECT_TRUE(w.world.dialogs->AllAnswered());
}

TEST(TrackPlayerRanksClick, UntrackedHumansHoldRankNineTrackedOnesStartAgain) {
  RenameWorld w;
  w.Pilot(1, 2).RosterMarker = "^";
  w.Pilot(1, 3).RosterMarker = "^";
  w.Pilot(1, 3).RosterRank = "4";
  // The roster is saved before the clicks so the reload keeps slot 3's rank 4 and slot 2's human
  // marker. The edit to slot 7 comes after the save, to show that in-memory edits survive that
  // reload.
  SavePilot(w.form, 0);
  w.form.TrackPlayerRanks.Checked = true;
  w.Pilot(1, 7).RosterName = "Edited Not Saved";

  TrackPlayerRanksClick(w.form);  // off
  EXPECT_FALSE(w.form.TrackPlayerRanks.Checked);
  EXPECT_EQ(w.Pilot(1, 2).RosterRank, "9");
  EXPECT_EQ(w.Pilot(1, 3).RosterRank, "9");
  EXPECT_EQ(w.Pilot(0, 15).RosterRank, "9") << "the player is human too";
  // Slot 4 is a computer pilot, so turning tracking off leaves his rank at "0".
  EXPECT_EQ(w.Pilot(1, 4).RosterRank, "0");
  EXPECT_EQ(w.Pilot(1, 7).RosterName, "Edited Not Saved") << "an edit is kept through the reload";

  TrackPlayerRanksClick(w.form);  // on
  EXPECT_TRUE(w.form.TrackPlayerRanks.Checked);
  EXPECT_EQ(w.Pilot(1, 3).RosterRank, "0");
  // Turning tracking on resets tracked humans to rank 0 and writes them back to pilot.tavrek.
  EXPECT_NE(w.CampaignFile("pilot.tavrek").find("^ 000 000 000 Kiwi 3 @DGen\\Photo *00"),
            std::string::npos);
}

}  // namespace
