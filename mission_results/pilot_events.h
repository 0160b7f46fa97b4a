#pragma once

#include <string>
#include <vector>

#include "mission_results/roster_save.h"

class TMainForm;

// The per-pilot events file events.dat: the campaign's diary of pilot events and the list of
// bridges still down.

// Rewrites events.dat: keeps the lines of pilots still on the roster, counts each bridge down
// once and lists the bridges still down in DestroyedBridgeText, gives new pilots of the
// player's squadron their joined line, and appends the lines of the Events label. The roster is
// saved after, its files written or left to a later save.
void WriteEventsLog(TMainForm& form, RosterFiles roster_files = RosterFiles::kWritten);

// A pilot who takes another name keeps his events: his lines of events.dat name him as `to`.
struct PilotRename {
  std::string from;
  std::string to;
};
// Makes the renames in events.dat all at once, so that a pilot may take the name another gave
// up in the same change and neither takes the other's events. Nothing is written without a line
// to rename.
void RenamePilotEvents(TMainForm& form, const std::vector<PilotRename>& renames);
