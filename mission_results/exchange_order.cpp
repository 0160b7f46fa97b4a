#include "mission_results/exchange_order.h"

#include <numeric>

namespace {

// Which of the two pilots the rule puts first, their places left aside: below zero `a`, above
// zero `b`, zero when the rule does not tell them apart. The more senior first (the higher rank
// code, then the more victories, as text); the markers in their order.
int Precedence(const PilotStanding& a, const PilotStanding& b, ExchangeRule rule) {
  const auto seniority = [&a, &b] {
    if (const int by_rank = b.rank.compare(a.rank); by_rank != 0) return by_rank;
    return b.kills.compare(a.kills);
  };
  switch (rule) {
    case ExchangeRule::kSeniority:
      return seniority();
    case ExchangeRule::kMarker:
      return a.marker.compare(b.marker);
    case ExchangeRule::kSeniorityThenMarker:
      if (const int by_marker = a.marker.compare(b.marker); by_marker != 0) return by_marker;
      return seniority();
  }
  return 0;
}

// The slots sorted by insertion: each slot is compared with those before it until one comes
// first, so slots that stand in order already cost one comparison each.
template <typename ComesFirst>
void SortByInsertion(SlotOrder& order, ComesFirst comes_first) {
  for (int i = 1; i < kPilotSlotsPerSquadron; ++i) {
    const int slot = order[i];
    int at = i;
    for (; at > 0 && comes_first(slot, order[at - 1]); --at) order[at] = order[at - 1];
    order[at] = slot;
  }
}

}  // namespace

SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule) {
  const auto by_place = [&standings](int a, int b) {
    const int x = standings[a].place;
    const int y = standings[b].place;
    return x != y ? x < y : a < b;
  };
  const auto comes_first = [&](int a, int b) {
    const int precedence = Precedence(standings[a], standings[b], rule);
    return precedence != 0 ? precedence < 0 : by_place(a, b);
  };
  // No two slots compare alike (their places differ, and their numbers do), so every sort gives
  // this one order. The slots are first put in the order of their places, which is the order of
  // the last sort as long as no pilot's standing changed since: the comparisons of standings
  // are then one a slot.
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  SortByInsertion(order, by_place);
  SortByInsertion(order, comes_first);
  return order;
}
