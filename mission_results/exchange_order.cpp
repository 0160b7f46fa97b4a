#include "mission_results/exchange_order.h"

#include <algorithm>
#include <numeric>

namespace {

// Whether `a` ranks above `b`: the higher rank code, then the more victories, as text.
bool MoreSenior(const PilotStanding& a, const PilotStanding& b) {
  if (const int by_rank = a.rank.compare(b.rank); by_rank != 0) return by_rank > 0;
  return a.kills.compare(b.kills) > 0;
}

bool SameSeniority(const PilotStanding& a, const PilotStanding& b) {
  return a.rank == b.rank && a.kills == b.kills;
}

// Whether the rule puts `a` before `b`, their places left aside.
bool ComesFirst(const PilotStanding& a, const PilotStanding& b, ExchangeRule rule) {
  switch (rule) {
    case ExchangeRule::kSeniority:
      return MoreSenior(a, b);
    case ExchangeRule::kMarker:
      return a.marker < b.marker;
    case ExchangeRule::kSeniorityThenMarker:
      if (a.marker != b.marker) return a.marker < b.marker;
      return MoreSenior(a, b);
  }
  return false;
}

bool Equal(const PilotStanding& a, const PilotStanding& b, ExchangeRule rule) {
  switch (rule) {
    case ExchangeRule::kSeniority:
      return SameSeniority(a, b);
    case ExchangeRule::kMarker:
      return a.marker == b.marker;
    case ExchangeRule::kSeniorityThenMarker:
      return a.marker == b.marker && SameSeniority(a, b);
  }
  return false;
}

}  // namespace

SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule) {
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const PilotStanding& x = standings[a];
    const PilotStanding& y = standings[b];
    if (!Equal(x, y, rule)) return ComesFirst(x, y, rule);
    return x.place != y.place ? x.place < y.place : a < b;
  });
  return order;
}
