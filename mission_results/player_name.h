#pragma once

#include <optional>
#include <string>

class TMainForm;

// The player's pilot name, quick renaming of a pilot and the tracking of on-line ranks.

// The game's list of its pilots and its current one, as messages name it below the game folder
// ("Users/all.ini" with the system's separator).
std::string ShownGameUsersFile();
// Sets PlayerName: off-line the game's current user of Users\all.ini; without one, the pilot
// the roster holds as the player (RosterPlayerName). Answers the game's user when he named it.
std::optional<std::string> PlayerNameCheck(TMainForm& form);
// The name the game gives the player off-line: its current user of Users\all.ini; nothing when
// there is none (no list, no current user, or an on-line mode).
std::optional<std::string> GameUserName(TMainForm& form);
// The player as the roster in memory holds him: off-line the last pilot of squadron 0 marked
// human ("^"), the slot he was seated in whatever the order of the flights since; on-line, or
// when none is marked, the pilot of slot 15 of squadron 0.
std::string RosterPlayerName(const TMainForm& form);
// The last slot of squadron 0 whose pilot is marked human ("^"); -1 when none is.
int LastMarkedPlayerSlot(const TMainForm& form);
// Pilot editor: gives the pilot open in the panel a new random name, home town and portrait,
// and saves the roster. The player's own pilot keeps his name.
void QuickNameChange(TMainForm& form);
// Options item: toggles tracking of on-line players' ranks and re-marks the roster's ranks.
void TrackPlayerRanksClick(TMainForm& form);
