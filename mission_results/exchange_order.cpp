#include "mission_results/exchange_order.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>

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

// The bytes of `text`, taken as unsigned, as the digits of a number in base 256: of two texts of
// one length the one that compares before the other as text gives the smaller number.
std::uint64_t BytesAsNumber(std::string_view text) {
  std::uint64_t number = 0;
  for (const char c : text) number = (number << 8) | static_cast<unsigned char>(c);
  return number;
}

using PrecedenceKeys = std::array<std::uint64_t, kPilotSlotsPerSquadron>;

// For each slot a number, the higher first, that orders the pilots as Precedence does, when
// every text the rule compares has the length a save gives it: a rank code and a marker of one
// byte, victories of three. Texts of one length compare as their bytes do, in order, which the
// numbers then hold. None when a text has another length.
std::optional<PrecedenceKeys> KeysOfSavedLengths(const SquadronStandings& standings,
                                                 ExchangeRule rule) {
  const bool by_seniority = rule != ExchangeRule::kMarker;
  const bool by_marker = rule != ExchangeRule::kSeniority;
  PrecedenceKeys keys;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const PilotStanding& pilot = standings[slot];
    std::uint64_t key = 0;
    if (by_marker) {
      if (pilot.marker.size() != 1) return std::nullopt;
      // The earlier marker first: its complement is the higher.
      key = 0xFF - BytesAsNumber(pilot.marker);
    }
    if (by_seniority) {
      if (pilot.rank.size() != 1 || pilot.kills.size() != 3) return std::nullopt;
      key = (key << 32) | (BytesAsNumber(pilot.rank) << 24) | BytesAsNumber(pilot.kills);
    }
    keys[slot] = key;
  }
  return keys;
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

// Puts the slots in the order of their places straight by their places, when each place is one
// of -1 to 15 and no two slots share one, as the sort of the roster gives them; false, the order
// left as it was, otherwise.
bool OrderByPlacesInRange(const SquadronStandings& standings, SlotOrder& order) {
  constexpr int kLowest = -1;
  std::array<int, kPilotSlotsPerSquadron - kLowest> slot_at;
  slot_at.fill(-1);
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const int place = standings[slot].place;
    if (place < kLowest || place >= kPilotSlotsPerSquadron) return false;
    int& at = slot_at[static_cast<size_t>(place - kLowest)];
    if (at >= 0) return false;
    at = slot;
  }
  int next = 0;
  for (const int slot : slot_at) {
    if (slot >= 0) order[next++] = slot;
  }
  return true;
}

}  // namespace

SlotOrder ExchangeOrder(const SquadronStandings& standings, ExchangeRule rule) {
  const auto by_place = [&standings](int a, int b) {
    const int x = standings[a].place;
    const int y = standings[b].place;
    return x != y ? x < y : a < b;
  };
  // No two slots compare alike (their places differ, and their numbers do), so every sort gives
  // this one order. The slots are first put in the order of their places, which is the order of
  // the last sort as long as no pilot's standing changed since: the comparisons of standings
  // are then one a slot.
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  if (!OrderByPlacesInRange(standings, order)) SortByInsertion(order, by_place);
  // Nearly every squadron's texts have the lengths a save gives them: their numbers are compared
  // in place of the texts.
  if (const std::optional<PrecedenceKeys> keys = KeysOfSavedLengths(standings, rule)) {
    SortByInsertion(order, [&](int a, int b) {
      const std::uint64_t x = (*keys)[a];
      const std::uint64_t y = (*keys)[b];
      return x != y ? x > y : by_place(a, b);
    });
    return order;
  }
  SortByInsertion(order, [&](int a, int b) {
    const int precedence = Precedence(standings[a], standings[b], rule);
    return precedence != 0 ? precedence < 0 : by_place(a, b);
  });
  return order;
}
