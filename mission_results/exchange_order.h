#pragma once

#include <array>
#include <string_view>

#include "mission_results/pilot_roster_table.h"

// The exchange pass that orders a squadron's pilots before its flights are formed.

// What the pass compares of a pilot: his rank code and victories, which make his seniority,
// and his on-line marker (computer " ", human "^", lost "d").
struct PilotStanding {
  std::string_view rank;
  std::string_view kills;
  std::string_view marker;
};
using SquadronStandings = std::array<PilotStanding, kPilotSlotsPerSquadron>;

// Slot k of the squadron takes the pilot of slot order[k].
using SlotOrder = std::array<int, kPilotSlotsPerSquadron>;

// What the exchanges look at: off-line the seniority alone, in co-op the marker alone, in a
// dogfight both, the seniority first at every step.
enum class ExchangeRule { kSeniority, kMarker, kSeniorityThenMarker };

// For every slot i in turn, every other slot j in turn changes places with it when the pilot
// now at j ranks below the one now at i (rank code, then victories, compared as text) or has
// the later marker (compared as text). The most senior come first, the markers in their order;
// pilots of equal standing end in the order these exchanges leave them, which is not that of a
// stable sort and which the game's flights rely on.
SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule);
