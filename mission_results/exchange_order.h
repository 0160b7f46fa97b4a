#pragma once

#include <array>
#include <string_view>

#include "mission_results/pilot_roster_table.h"

// The order of a squadron's pilots before its flights are formed.

// What the order compares of a pilot: his rank code and victories, which make his seniority,
// and his on-line marker (computer " ", human "^", lost "d"); and, for pilots equal in all
// that, his place in the squadron as it stands (distinct for every slot, the lower first).
struct PilotStanding {
  std::string_view rank;
  std::string_view kills;
  std::string_view marker;
  int place = 0;
};
using SquadronStandings = std::array<PilotStanding, kPilotSlotsPerSquadron>;

// Slot k of the squadron takes the pilot of slot order[k].
using SlotOrder = std::array<int, kPilotSlotsPerSquadron>;

// What the order looks at: off-line the seniority alone, in co-op the marker alone, in a
// dogfight the marker first and the seniority within each marker.
enum class ExchangeRule { kSeniority, kMarker, kSeniorityThenMarker };

// The most senior first (rank code, then victories, compared as text), the markers in their
// order (" " before "^" before "d"). Pilots the rule does not tell apart keep the order of their
// places: a squadron that stands in order already is left as it is, and a pilot whose standing
// changed moves past the others without changing their order.
SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule);
