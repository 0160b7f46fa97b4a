#include "mission_results/player_seat.h"

#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/pilot_events.h"
#include "mission_results/player_name.h"
#include "mission_results/roster_text.h"

namespace {

constexpr int kNewPlayerSlot = 15;

PilotEntry& SquadronPilot(TMainForm& form, int slot) {
  return form.PilotRoster[RosterIndex(0, slot)];
}

// The last slot of squadron 0 that holds `name`, or -1.
int LastSlotNamed(TMainForm& form, const std::string& name) {
  int found = -1;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (SquadronPilot(form, slot).RosterName == name) found = slot;
  }
  return found;
}

// The last slot of squadron 0 marked as the player that holds `name`, or -1.
int LastMarkedSlotNamed(TMainForm& form, const std::string& name) {
  int found = -1;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const PilotEntry& pilot = SquadronPilot(form, slot);
    if (pilot.RosterMarker == "^" && pilot.RosterName == name) found = slot;
  }
  return found;
}

// A change of the roster the player did not ask for: always in the run log, and in a message
// box when someone sits at the window and the roster is not one made a moment ago.
void TellSeatChange(TMainForm& form, bool roster_built, const std::string& text) {
  ErrorLog(form, text);
  if (roster_built || form.CommandLineRun()) return;
  form.Controls.DialogService().MessageBox(text, form.Application.Title, MessageButtons::kOk);
}

// Pilots are told apart by their names: any other pilot of the campaign who bears the player's
// name is given a new one, and his events follow him. Returns what was renamed, in words.
std::string RenameNamesakes(TMainForm& form, int player_slot, std::vector<PilotRename>& renames) {
  const ShortText& name = SquadronPilot(form, player_slot).RosterName;
  std::string renamed;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (squadron == 0 && slot == player_slot) continue;
      PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
      if (pilot.RosterName != name) continue;
      PilotNameCheck(form, squadron, slot);
      renames.push_back(PilotRename{name.str(), pilot.RosterName.str()});
      renamed += " " + name + " of " + form.SquadronTable[squadron].SquadronName +
                 " is now called " + pilot.RosterName + ".";
    }
  }
  return renamed;
}

// "last,first,town,birth" and its line end.
std::string StatusLineOf(const PilotEntry& pilot) {
  return LastNameOf(pilot.RosterName) + "," + FirstNameOf(pilot.RosterName) + "," +
         pilot.RosterHomeTown + "," + pilot.RosterBirthDate + std::string(kCrLf);
}

// The player found in his squadron.
void MarkPlayer(TMainForm& form, int slot) {
  PilotEntry& player = SquadronPilot(form, slot);
  player.RosterMarker = "^";
  if (form.PlayerRankIndex > -1) player.RosterRank = IntToStr(form.PlayerRankIndex);
  form.PlayerStatusLine = StatusLineOf(player);
}

// The game flies the player under another name than the roster gives him: his record takes it.
void GivePlayerTheGamesName(TMainForm& form, int slot, const std::string& name, bool roster_built) {
  PilotEntry& player = SquadronPilot(form, slot);
  const std::string old_name = player.RosterName.str();
  player.RosterName = name;
  std::vector<PilotRename> renames;
  const std::string renamed = RenameNamesakes(form, slot, renames);
  // The namesakes' events leave the name as the player's come to it.
  renames.push_back(PilotRename{old_name, name});
  RenamePilotEvents(form, renames);
  TellSeatChange(form, roster_built,
                 "The game's current pilot (its " + ShownGameUsersFile() + ") is " + name +
                     ": the player's pilot " + old_name + " of " +
                     form.SquadronTable[0].SquadronName + " takes that name and keeps his career." +
                     renamed);
}

// The player takes slot 15 of his squadron with a career of his own.
void SeatNewPlayer(TMainForm& form, const std::string& name, bool roster_built) {
  PilotEntry& player = SquadronPilot(form, kNewPlayerSlot);
  const std::string displaced = player.RosterName.str();
  if (form.PlayerRankIndex > -1) player.RosterRank = IntToStr(form.PlayerRankIndex);
  StartHumanCareer(player, name);
  player.RosterSkin = form.SquadronTable[0].SquadronMarkings + form.SquadronTable[0].SquadronSkin;
  std::vector<PilotRename> renames;
  const std::string renamed =
      name.empty() ? std::string() : RenameNamesakes(form, kNewPlayerSlot, renames);
  RenamePilotEvents(form, renames);
  if (!displaced.empty() && displaced != name) {
    TellSeatChange(form, roster_built,
                   "No pilot of " + form.SquadronTable[0].SquadronName + " is the player " + name +
                       ": he takes the place of " + displaced + " with a career of his own, and " +
                       displaced + " leaves the roster." + renamed);
  }
  // The senior ranks of a squadron are held once: the player's rank leaves the others.
  const TinyText& rank = player.RosterRank;
  if (rank != "6" && rank != "5" && rank != "4") return;
  for (int slot = 0; slot < kNewPlayerSlot; ++slot) {
    PilotEntry& other = SquadronPilot(form, slot);
    if (other.RosterRank == rank) other.RosterRank = "0";
  }
}

// One player to a squadron: a pilot marked as the player before flies on as a squadron pilot.
void UnmarkFormerPlayers(TMainForm& form, int player_slot, bool roster_built) {
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    PilotEntry& pilot = SquadronPilot(form, slot);
    if (slot == player_slot || pilot.RosterMarker != "^") continue;
    pilot.RosterMarker = " ";
    TellSeatChange(form, roster_built,
                   pilot.RosterName + " of " + form.SquadronTable[0].SquadronName +
                       " was marked as the player; the player is " + form.PlayerName +
                       " now, and " + pilot.RosterName + " flies on as a pilot of the squadron.");
  }
}

// The home town and birth year of the game's career file, or of the player's last seat.
void ApplyStatusLine(TMainForm& form, int player_slot) {
  if (form.PlayerStatusLine.empty()) return;
  std::vector<std::string> fields;
  std::string field;
  for (const char c : form.PlayerStatusLine) {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  if (fields.size() < 4) return;
  PilotEntry& player = SquadronPilot(form, player_slot);
  player.RosterHomeTown = RosterSafeText(Trim(Copy(fields[2], 1, 99)));
  player.RosterBirthDate = Trim(Copy(fields[3], 1, 99));
}

}  // namespace

void SeatPlayer(TMainForm& form, const std::optional<std::string>& game_user, bool roster_built) {
  if (form.Coop.Checked || form.Dogfight.Checked || form.LastSquadron < 0) return;
  const int marked = LastMarkedPlayerSlot(form);
  std::string name = game_user ? Trim(*game_user) : std::string();
  // A roster made just now holds no player: he keeps the name the run knew him by (a new
  // campaign's or career's), and takes his seat with a career of his own.
  if (name.empty() && marked < 0 && roster_built) name = Trim(form.PlayerName);
  if (name.empty()) name = RosterPlayerName(form);
  name = Trim(name);
  form.PlayerName = name;
  // A pilot marked as the player is the player, whose own record keeps his career: under
  // another name than the game's he takes that name, and a namesake of any squadron, his own
  // included, is renamed. Only a roster without him seats a pilot found by the name.
  int player_slot = name.empty() ? -1 : LastMarkedSlotNamed(form, name);
  if (player_slot < 0 && marked >= 0 && !name.empty()) {
    GivePlayerTheGamesName(form, marked, name, roster_built);
    player_slot = marked;
  }
  if (player_slot < 0 && !name.empty()) player_slot = LastSlotNamed(form, name);
  if (player_slot >= 0) {
    MarkPlayer(form, player_slot);
  } else {
    SeatNewPlayer(form, name, roster_built);
    player_slot = kNewPlayerSlot;
  }
  UnmarkFormerPlayers(form, player_slot, roster_built);
  ApplyStatusLine(form, player_slot);
}

HeldSeatChanges::HeldSeatChanges(TMainForm& form)
    : form_(form), held_before_(std::exchange(form.SeatChangesHeld, true)) {}

HeldSeatChanges::~HeldSeatChanges() {
  form_.SeatChangesHeld = held_before_;
}
