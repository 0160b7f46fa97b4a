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

}  // namespace

SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule) {
  const auto comes_first = [&](int a, int b) {
    const PilotStanding& x = standings[a];
    const PilotStanding& y = standings[b];
    if (const int precedence = Precedence(x, y, rule); precedence != 0) return precedence < 0;
    return x.place != y.place ? x.place < y.place : a < b;
  };
  // No two slots compare alike (their places differ, and their numbers do), so every sort gives
  // this one order. A squadron mostly stands in order already: a sort by insertion then compares
  // each pilot with the one before him, and moves only those out of order.
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  for (int i = 1; i < kPilotSlotsPerSquadron; ++i) {
    const int slot = order[i];
    int at = i;
    for (; at > 0 && comes_first(slot, order[at - 1]); --at) order[at] = order[at - 1];
    order[at] = slot;
  }
  return order;
}
