#include "mission_results/exchange_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {

// One number per slot, compared in place of the texts: a lower number for what the texts
// put first, equal numbers for equal texts.
using SlotKeys = std::array<std::uint64_t, kPilotSlotsPerSquadron>;

// Each slot's place among the squadron's distinct values of `less`: equal texts get equal
// numbers, and a text put first a lower one. The texts compare byte-wise, as std::string does.
template <typename Less>
SlotKeys DenseKeys(Less less) {
  SlotOrder sorted;
  std::iota(sorted.begin(), sorted.end(), 0);
  std::sort(sorted.begin(), sorted.end(), less);
  SlotKeys place{};
  std::uint64_t value = 0;
  for (int k = 1; k < kPilotSlotsPerSquadron; ++k) {
    if (less(sorted[k - 1], sorted[k])) ++value;
    place[sorted[k]] = value;
  }
  return place;
}

// Rank code first, victories after.
SlotKeys SeniorityKeys(const SquadronStandings& standings) {
  return DenseKeys([&standings](int a, int b) {
    const int by_rank = standings[a].rank.compare(standings[b].rank);
    return by_rank < 0 || (by_rank == 0 && standings[a].kills.compare(standings[b].kills) < 0);
  });
}

// The later marker has the lower key: the exchanges move it the way they move the lower rank.
SlotKeys ReversedMarkerKeys(const SquadronStandings& standings) {
  SlotKeys keys =
      DenseKeys([&standings](int a, int b) { return standings[a].marker < standings[b].marker; });
  for (std::uint64_t& key : keys) key = ~key;
  return keys;
}

// The exchanges by one key. The first round leaves a lowest key in slot 0. Each later round i
// carries the pilot at i through the slots before it, exchanging him for every lower key, and
// slot i - 1 holds a lowest key: so slot i ends with a lowest key, and the slots after it,
// none of them lower, exchange nothing. Those steps are left out.
void ExchangeByOneKey(SlotKeys& keys, SlotOrder& order) {
  const auto exchange = [&](int i, int j) {
    std::swap(keys[i], keys[j]);
    std::swap(order[i], order[j]);
  };
  for (int j = 1; j < kPilotSlotsPerSquadron; ++j) {
    if (keys[j] < keys[0]) exchange(0, j);
  }
  for (int i = 1; i < kPilotSlotsPerSquadron; ++i) {
    for (int j = 0; j < i; ++j) {
      if (keys[j] < keys[i]) exchange(i, j);
    }
  }
}

// Both keys at every step: the second exchange of a step may undo the first, so every step is
// made.
void ExchangeByTwoKeys(SlotKeys& first, SlotKeys& second, SlotOrder& order) {
  const auto exchange = [&](int i, int j) {
    std::swap(first[i], first[j]);
    std::swap(second[i], second[j]);
    std::swap(order[i], order[j]);
  };
  for (int i = 0; i < kPilotSlotsPerSquadron; ++i) {
    for (int j = 0; j < kPilotSlotsPerSquadron; ++j) {
      if (j == i) continue;
      if (first[j] < first[i]) exchange(i, j);
      if (second[j] < second[i]) exchange(i, j);
    }
  }
}

}  // namespace

SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule) {
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  switch (rule) {
    case ExchangeRule::kSeniority: {
      SlotKeys seniority = SeniorityKeys(standings);
      ExchangeByOneKey(seniority, order);
      break;
    }
    case ExchangeRule::kMarker: {
      SlotKeys marker = ReversedMarkerKeys(standings);
      ExchangeByOneKey(marker, order);
      break;
    }
    case ExchangeRule::kSeniorityThenMarker: {
      SlotKeys seniority = SeniorityKeys(standings);
      SlotKeys marker = ReversedMarkerKeys(standings);
      ExchangeByTwoKeys(seniority, marker, order);
      break;
    }
  }
  return order;
}
