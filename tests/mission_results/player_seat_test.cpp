// The player's seat in his squadron: whatever touches it (the pilot editor, both restores, the
// game's user list, a lost player, a transfer, a new career), squadron 0 holds exactly one pilot
// marked as the player, he bears the player's name and nobody else does, and no pilot of the
// squadron leaves it without a line in the run log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_transfer.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/career_creation.h"
#include "mission_results/pilot_editor.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"

namespace {

using ::testing::HasSubstr;

// The sample campaign opened as the program opens it, its backups in the program folder.
struct SeatWorld {
  explicit SeatWorld(std::vector<std::string> command_line = {"tavrek"})
      : world(std::move(command_line)) {
    SetOptionDefaults(Form());
    InstallSample(world);
    const std::string record = Form().CampaignFolder + "campaign.tavrek";
    std::string text = ReadFileBytes(record);
    const std::string no_folder = "[BackUp]\r\n\r\n";
    text.replace(text.find(no_folder), no_folder.size(),
                 "[BackUp]\r\n" + world.program_folder.Path() + "Backup/Okinawa45_UM/\r\n");
    WriteTextFile(record, text);
    InitializeCampaign(Form());
    Form().Rand.SetSeed(46);
  }
  TMainForm& Form() { return *world.form; }
  PilotEntry& Pilot(int slot) { return Form().PilotRoster[RosterIndex(0, slot)]; }
  int PlayerSlot() {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (Pilot(slot).RosterMarker == "^") return slot;
    }
    return -1;
  }
  // The names of squadron 0's computer pilots who were not lost.
  std::set<std::string> SquadronPilots() {
    std::set<std::string> names;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (Pilot(slot).RosterMarker == " ") names.insert(Pilot(slot).RosterName.str());
    }
    return names;
  }
  void WriteGameUser(const std::string& user_line) {
    ForceDirectories(Form().GameFolder + "Users");
    WriteTextFile(Form().GameFolder + "Users\\all.ini",
                  "[users]\r\n" + user_line + "\r\n[current]\r\n0\r\n");
  }
  // The game's current pilot is the roster's pilot of that name.
  void WriteGameUserNamed(const std::string& name) {
    WriteGameUser("u1 " + FirstNameOf(name) + " x " + LastNameOf(name));
  }
  // The squadron editor opened, the player's pilot opened in the pilot editor, renamed and the
  // panel closed: the roster is saved.
  void RenamePlayerInTheEditor(const std::string& name) {
    Form().QEButton.OnClick();
    Form().SquadBox.SetItemIndex(0);
    Form().PilotListBox.ItemIndex = PlayerSlot();
    PilotListBoxDClick(Form());
    Form().NameEdit.Text = name;
    NameEditChange(Form());
    PilotCloseButtonClick(Form());
  }
  bool Logged(const std::string& part) {
    const std::string log = ReadFileBytes(Form().ProgramFolder + "tavrekerror.txt");
    return log.find(part) != std::string::npos;
  }

  TestWorld world;
};

// The lines of squadron 0: the first section of pilot.tavrek.
std::vector<std::string> FirstSquadronInRosterFile(const TMainForm& form) {
  std::vector<std::string> lines;
  int section = 0;
  for (const std::string& line : ReadTextLines(form.CampaignFolder + "pilot.tavrek")) {
    if (line.find('[') != std::string::npos) {
      ++section;
    } else if (section == 1) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The players marked in squadron 0 of pilot.tavrek.
int PlayersInRosterFile(const TMainForm& form) {
  const std::vector<std::string> lines = FirstSquadronInRosterFile(form);
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return !line.empty() && line[0] == '^';
  }));
}

// The names of squadron 0 in the roster file, in slot order.
std::vector<std::string> SquadronNamesInRosterFile(const TMainForm& form) {
  std::vector<std::string> names;
  for (const std::string& line : FirstSquadronInRosterFile(form)) {
    if (line.size() > 14) names.push_back(line.substr(14, line.find(" @") - 14));
  }
  return names;
}

struct SeatPath {
  const char* name;
  std::vector<std::string> command_line;
  void (*prepare)(SeatWorld&);  // before the pilots of squadron 0 are taken
  void (*act)(SeatWorld&);
  const char* told;    // a part of the one message box the path shows; nullptr for none
  bool same_campaign;  // the squadron's pilots before and after are of one campaign
};

void PrintTo(const SeatPath& path, std::ostream* out) {
  *out << path.name;
}

class PlayerSeat : public ::testing::TestWithParam<SeatPath> {};

TEST_P(PlayerSeat, LeavesOnePlayerWhoAloneBearsThePlayersName) {
  const SeatPath& path = GetParam();
  SeatWorld w(path.command_line);
  ASSERT_EQ(PlayersInRosterFile(w.Form()), 1) << "the sample starts with one player";
  if (path.prepare) path.prepare(w);
  const std::set<std::string> before = w.SquadronPilots();
  if (path.told) w.world.dialogs->ExpectMessage(path.told, ModalResult::kOk);
  path.act(w);
  LoadPilots(w.Form());
  SavePilot(w.Form(), 0);
  EXPECT_TRUE(w.world.dialogs->AllAnswered());

  int players = 0;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (w.Pilot(slot).RosterMarker == "^") ++players;
  }
  EXPECT_EQ(players, 1);
  EXPECT_EQ(PlayersInRosterFile(w.Form()), 1);
  ASSERT_GE(w.PlayerSlot(), 0);
  const std::string player = w.Pilot(w.PlayerSlot()).RosterName.str();
  EXPECT_EQ(w.Form().PlayerName, player);
  int namesakes = 0;
  for (int s = 0; s <= w.Form().LastSquadron; ++s) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (w.Form().PilotRoster[RosterIndex(s, slot)].RosterName == player) ++namesakes;
    }
  }
  EXPECT_EQ(namesakes, 1) << player;
  if (!path.same_campaign) return;
  for (const std::string& name : before) {
    const std::set<std::string> after = w.SquadronPilots();
    EXPECT_TRUE(after.count(name) != 0 || w.Logged(name)) << name << " left without a word";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PlayerSeat,
    ::testing::Values(SeatPath{"RenamedInThePilotEditor",
                               {"tavrek"},
                               nullptr,
                               [](SeatWorld& w) { w.RenamePlayerInTheEditor("Test Name"); },
                               nullptr,
                               true},
                      SeatPath{"RestoreFromBackupAfterARename",
                               {"tavrek"},
                               [](SeatWorld& w) {
                                 BackupCampaignOptionClick(w.Form());
                                 w.RenamePlayerInTheEditor("Test Name");
                               },
                               [](SeatWorld& w) {
                                 RestoreCampaignClick(w.Form());
                                 w.Form().QEButton.OnClick();
                               },
                               nullptr,
                               true},
                      SeatPath{"RestoreFromLastMissionAfterARename",
                               {"tavrek"},
                               [](SeatWorld& w) {
                                 LastBackup(w.Form());
                                 w.RenamePlayerInTheEditor("Test Name");
                               },
                               [](SeatWorld& w) {
                                 RestoreFromLastMissionClick(w.Form());
                                 w.Form().QEButton.OnClick();
                               },
                               nullptr,
                               true},
                      SeatPath{"TheGameNamesAnotherPilot",
                               {"tavrek"},
                               [](SeatWorld& w) { w.WriteGameUser("u1 Hans x Schmidt"); },
                               [](SeatWorld& w) { w.Form().QEButton.OnClick(); },
                               "takes that name",
                               true},
                      SeatPath{"TheGameNamesAPilotOfTheSquadron",
                               {"tavrek"},
                               [](SeatWorld& w) {
                                 const std::string name =
                                     w.Pilot((w.PlayerSlot() + 1) % 16).RosterName.str();
                                 w.WriteGameUserNamed(name);
                               },
                               [](SeatWorld& w) { w.Form().QEButton.OnClick(); },
                               "takes that name",
                               true},
                      SeatPath{"TheGameNamesAPilotOfAnotherSquadron",
                               {"tavrek"},
                               [](SeatWorld& w) {
                                 const std::string name =
                                     w.Form().PilotRoster[RosterIndex(3, 5)].RosterName.str();
                                 w.WriteGameUserNamed(name);
                               },
                               [](SeatWorld& w) { w.Form().QEButton.OnClick(); },
                               "is now called",
                               true},
                      SeatPath{"ThePlayerLostWithStatsResetOnDeath",
                               {"tavrek"},
                               [](SeatWorld& w) {
                                 const std::string name = w.Pilot(w.PlayerSlot()).RosterName.str();
                                 w.WriteGameUserNamed(name);
                                 w.Form().Death.Checked = true;
                                 w.Pilot(w.PlayerSlot()).RosterMarker = "d";
                                 SavePilot(w.Form(), 0);
                               },
                               [](SeatWorld& w) { w.Form().QEButton.OnClick(); },
                               "leaves the roster",
                               true},
                      SeatPath{"ATransferToTheNextBattle",
                               {"tavrek"},
                               [](SeatWorld& w) {
                                 w.WriteGameUser("u1 Hans x Schmidt");
                                 w.Form().GameCampaignFolder =
                                     w.world.program_folder.Path() + "career/";
                                 w.Form().CampaignDay = 30;
                                 w.Form().CampaignMonth = 6;
                                 w.Form().CampaignDateText = "30/06/1945";
                               },
                               [](SeatWorld& w) {
                                 try {
                                   CampaignTransfer(w.Form(), "Red", "TimeLimit");
                                 } catch (const ProgramError&) {
                                 }
                                 EXPECT_EQ(w.Form().BattleName, "Kyushu45");
                               },
                               "takes that name",
                               false},
                      SeatPath{"ANewCareer",
                               {"tavrek", "um", "3"},
                               [](SeatWorld& w) {
                                 w.WriteGameUser("u1 Hans x Schmidt");
                                 WriteTextFile(w.Form().GameFolder + "DGEN\\confUM.ini",
                                               JoinLinesCrLf({"status 3 1 0", "USMC_VMF_311z",
                                                              "dir=Missions\\Campaign\\UM\\Hale",
                                                              "game line four", "game line five",
                                                              "Okinawa45 F4U1D"}));
                               },
                               [](SeatWorld& w) {
                                 ChangeNation(w.Form());
                                 EXPECT_THAT(w.Form().CampaignFolder, HasSubstr("Hale"));
                               },
                               nullptr,
                               false}),
    [](const ::testing::TestParamInfo<SeatPath>& info) { return std::string(info.param.name); });

// The reported case: Backup Campaign, the player renamed in the pilot editor and the panel
// closed, Restore From Backup. The roster is the backup's again, player and pilots alike, and
// the next opening of the editor seats no one anew.
TEST(PlayerSeat, ARestoreAfterARenameBringsTheBackupsSquadronBackWhole) {
  SeatWorld w;
  BackupCampaignOptionClick(w.Form());
  const std::vector<std::string> backed_up = SquadronNamesInRosterFile(w.Form());
  const std::string player = w.Pilot(w.PlayerSlot()).RosterName.str();
  w.RenamePlayerInTheEditor("Test Name");
  ASSERT_EQ(w.Pilot(w.PlayerSlot()).RosterName, "Test Name");
  RestoreCampaignClick(w.Form());
  w.Form().QEButton.OnClick();
  std::vector<std::string> now = SquadronNamesInRosterFile(w.Form());
  std::vector<std::string> before = backed_up;
  std::sort(now.begin(), now.end());
  std::sort(before.begin(), before.end());
  EXPECT_EQ(now, before);
  EXPECT_EQ(w.Form().PlayerName, player);
  EXPECT_EQ(w.Pilot(w.PlayerSlot()).RosterName, player);
  EXPECT_EQ(ReadFileBytes(w.Form().CampaignFolder + "pilot.tavrek").find("Test Name"),
            std::string::npos);
}

// The reported case: the game's current pilot is "Hans Schmidt". Opening the Squadron Editor
// gives the player's own record that name, his career kept, and deletes no one.
TEST(PlayerSeat, TheGamesPilotNameIsTakenByThePlayersOwnRecord) {
  SeatWorld w;
  const int slot = w.PlayerSlot();
  const PilotEntry before = w.Pilot(slot);
  const std::set<std::string> pilots = w.SquadronPilots();
  w.WriteGameUser("u1 Hans x Schmidt");
  w.world.dialogs->ExpectMessage(
      "The game's current pilot (its Users/all.ini) is Hans Schmidt: "
      "the player's pilot " +
          before.RosterName,
      ModalResult::kOk);
  w.Form().QEButton.OnClick();
  EXPECT_TRUE(w.world.dialogs->AllAnswered());
  ASSERT_GE(w.PlayerSlot(), 0);
  const PilotEntry& player = w.Pilot(w.PlayerSlot());
  EXPECT_EQ(player.RosterName, "Hans Schmidt");
  for (const auto field :
       {&PilotEntry::RosterKills, &PilotEntry::RosterGroundKills, &PilotEntry::RosterSorties,
        &PilotEntry::RosterRank, &PilotEntry::RosterMedalCount}) {
    EXPECT_EQ(player.*field, before.*field);
  }
  EXPECT_EQ(player.RosterPhoto, before.RosterPhoto);
  EXPECT_EQ(w.SquadronPilots(), pilots) << "no pilot of the squadron was replaced";
  EXPECT_TRUE(w.Logged("takes that name and keeps his career"));
  // The next opening finds him under that name, and tells nothing more.
  w.Form().QEButton.OnClick();
  EXPECT_EQ(w.Pilot(w.PlayerSlot()).RosterName, "Hans Schmidt");
}

// The reported case: the game's current pilot bears the name of another pilot of the player's
// squadron. The player's own record takes the name and keeps his career; the namesake keeps
// his own career under a new name, as a namesake of another squadron does, and both changes
// are told.
TEST(PlayerSeat, AGamesPilotNamedAsASquadronPilotIsTakenByThePlayersOwnRecord) {
  SeatWorld w;
  const int player_slot = w.PlayerSlot();
  ASSERT_GE(player_slot, 0);
  const int namesake_slot = (player_slot + 1) % kPilotSlotsPerSquadron;
  const PilotEntry player_before = w.Pilot(player_slot);
  const PilotEntry namesake_before = w.Pilot(namesake_slot);
  ASSERT_NE(player_before.RosterName, namesake_before.RosterName);
  w.WriteGameUserNamed(namesake_before.RosterName.str());
  w.world.dialogs->ExpectMessage("the player's pilot " + player_before.RosterName + " of " +
                                     w.Form().SquadronTable[0].SquadronName +
                                     " takes that name and keeps his career. " +
                                     namesake_before.RosterName + " of ",
                                 ModalResult::kOk);
  w.Form().QEButton.OnClick();
  EXPECT_TRUE(w.world.dialogs->AllAnswered());

  // Find both by their careers: the sort may have moved them.
  const auto career = [](const PilotEntry& pilot) {
    return pilot.RosterKills + pilot.RosterGroundKills + pilot.RosterSorties + pilot.RosterPhoto +
           pilot.RosterBirthDate + pilot.RosterHomeTown;
  };
  ASSERT_GE(w.PlayerSlot(), 0);
  const PilotEntry& player = w.Pilot(w.PlayerSlot());
  EXPECT_EQ(player.RosterName, namesake_before.RosterName);
  EXPECT_EQ(career(player), career(player_before)) << "the player's own career";
  EXPECT_EQ(w.Form().PlayerName, namesake_before.RosterName);
  int namesakes = 0;
  const PilotEntry* renamed = nullptr;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (w.Pilot(slot).RosterName == namesake_before.RosterName) ++namesakes;
    if (slot != w.PlayerSlot() && career(w.Pilot(slot)) == career(namesake_before)) {
      renamed = &w.Pilot(slot);
    }
  }
  EXPECT_EQ(namesakes, 1);
  ASSERT_NE(renamed, nullptr) << "the namesake's career is still in the squadron";
  EXPECT_EQ(renamed->RosterMarker, " ");
  EXPECT_NE(renamed->RosterName, namesake_before.RosterName);
  EXPECT_NE(renamed->RosterName, player_before.RosterName) << "his name is not the player's old";
  EXPECT_TRUE(w.Logged(namesake_before.RosterName + " of " +
                       w.Form().SquadronTable[0].SquadronName + " is now called " +
                       renamed->RosterName + "."));
}

}  // namespace
