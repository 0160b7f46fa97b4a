#include "mission_results/exchange_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The exchange pass as it reads: every step of both loops, the texts compared where they stand.
SlotOrder PlainExchangeOrder(const SquadronStandings& standings, ExchangeRule rule) {
  const bool by_seniority = rule != ExchangeRule::kMarker;
  const bool by_marker = rule != ExchangeRule::kSeniority;
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  const auto ranks_below = [&](int j, int i) {
    const PilotStanding& a = standings[order[j]];
    const PilotStanding& b = standings[order[i]];
    return a.rank < b.rank || (a.rank == b.rank && a.kills < b.kills);
  };
  const auto later_marker = [&](int j, int i) {
    return standings[order[j]].marker > standings[order[i]].marker;
  };
  for (int i = 0; i < kPilotSlotsPerSquadron; ++i) {
    for (int j = 0; j < kPilotSlotsPerSquadron; ++j) {
      if (j == i) continue;
      if (by_seniority && ranks_below(j, i)) std::swap(order[i], order[j]);
      if (by_marker && later_marker(j, i)) std::swap(order[i], order[j]);
    }
  }
  return order;
}

struct Choices {
  std::vector<std::string> ranks;
  std::vector<std::string> kills;
  std::vector<std::string> markers;
};

// Codes as the roster holds them, and what a hand-edited file may: empty texts, bytes above
// 127 (compared as unsigned), a zero byte, texts that begin another, and long texts.
Choices AllChoices() {
  return {{"0", "1", "2", "6", "10", "", " ", "\xE9", std::string("1\0", 2), "1234", "12345678"},
          {"000", "001", "010", "999", "7", "", "\xFF", "0a", std::string("00\0", 3), "0000"},
          {" ", "^", "d", "", "^^", "\x80", "D", std::string(1, '\0'), "dddd"}};
}

// The first `count` of each list: few values, so that many pilots tie.
Choices FirstChoices(const Choices& all, size_t count) {
  const auto first = [count](const std::vector<std::string>& list) {
    return std::vector<std::string>(list.begin(), list.begin() + count);
  };
  return {first(all.ranks), first(all.kills), first(all.markers)};
}

TEST(ExchangeOrder, LeavesEveryPilotWhereThePlainExchangesLeaveHim) {
  const Choices all = AllChoices();
  const std::pair<const char*, Choices> kinds[] = {
      {"any texts", all},
      {"many ties", FirstChoices(all, 2)},
      {"some ties", FirstChoices(all, 3)},
  };
  const std::pair<const char*, ExchangeRule> rules[] = {
      {"off-line", ExchangeRule::kSeniority},
      {"co-op", ExchangeRule::kMarker},
      {"dogfight", ExchangeRule::kSeniorityThenMarker},
  };
  std::mt19937 random(2024);
  const auto draw = [&random](const std::vector<std::string>& list) -> const std::string& {
    return list[random() % list.size()];
  };
  const std::string blank;
  for (const auto& [kind, choices] : kinds) {
    for (const auto& [rule_name, rule] : rules) {
      for (int round = 0; round < 600; ++round) {
        SquadronStandings standings;
        // Every fourth round some slots are blank, as a squadron short of pilots leaves them.
        const bool with_blanks = round % 4 == 3;
        for (PilotStanding& pilot : standings) {
          if (with_blanks && random() % 3 == 0) {
            pilot = {blank, blank, blank};
          } else {
            pilot = {draw(choices.ranks), draw(choices.kills), draw(choices.markers)};
          }
        }
        ASSERT_EQ(ExchangeOrder(standings, rule), PlainExchangeOrder(standings, rule))
            << kind << ", " << rule_name << ", round " << round;
      }
    }
  }
}

// The order a stable sort would give: equal pilots in the order of their slots.
SlotOrder StableOrder(const SquadronStandings& standings, ExchangeRule rule) {
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const PilotStanding& x = standings[a];
    const PilotStanding& y = standings[b];
    if (rule == ExchangeRule::kMarker) return x.marker < y.marker;
    return x.rank > y.rank || (x.rank == y.rank && x.kills > y.kills);
  });
  return order;
}

// Equal pilots are not left in the order of their slots, off-line nor in co-op: a stable sort
// in place of the exchanges would form other flights.
TEST(ExchangeOrder, EqualPilotsDoNotKeepTheOrderOfTheirSlots) {
  SquadronStandings standings;
  const char* const ranks[] = {"1", "1", "2", "0"};
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    standings[slot] = {ranks[slot % 4], "000", slot % 3 == 0 ? "^" : " "};
  }
  for (const ExchangeRule rule : {ExchangeRule::kSeniority, ExchangeRule::kMarker}) {
    const SlotOrder order = ExchangeOrder(standings, rule);
    EXPECT_EQ(order, PlainExchangeOrder(standings, rule));
    const SlotOrder stable = StableOrder(standings, rule);
    EXPECT_NE(order, stable);
    // The same standing in every slot all the same.
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotStanding& got = standings[order[slot]];
      const PilotStanding& sorted = standings[stable[slot]];
      EXPECT_EQ(rule == ExchangeRule::kMarker ? got.marker : got.rank,
                rule == ExchangeRule::kMarker ? sorted.marker : sorted.rank)
          << "slot " << slot;
    }
  }
}

}  // namespace
