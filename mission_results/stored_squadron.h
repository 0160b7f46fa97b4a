#pragma once

#include "mission_results/pilot_roster_table.h"

// The squadron's slots 0..15 side by side, when the roster stores them all, for a loop over
// every pilot of the roster that reads them without a look-up for each; null when the roster does
// not store them, and they read as blank entries.
inline const PilotEntry* StoredSquadronPilots(const PilotRosterType& roster, int squadron) {
  if (RosterIndex(squadron, kPilotSlotsPerSquadron - 1) >= roster.StoredCount()) return nullptr;
  return &roster[RosterIndex(squadron, 0)];
}
