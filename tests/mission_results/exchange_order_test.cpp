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
// 127 (compared as unsigned), a zero byte, texts that begin another, and texts too long for a
// short key.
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

// Only the texts of three bytes or fewer, which are compared by their short keys.
Choices ShortChoices(const Choices& all) {
  const auto short_only = [](const std::vector<std::string>& list) {
    std::vector<std::string> kept;
    for (const std::string& text : list) {
      if (text.size() <= 3) kept.push_back(text);
    }
    return kept;
  };
  return {short_only(all.ranks), short_only(all.kills), short_only(all.markers)};
}

// Only the texts of the lengths a save gives them: a rank code and a marker of one byte,
// victories of three. Bytes above 127 and zero bytes among them.
Choices SavedLengthChoices(const Choices& all) {
  const auto of_length = [](const std::vector<std::string>& list, size_t length) {
    std::vector<std::string> kept;
    for (const std::string& text : list) {
      if (text.size() == length) kept.push_back(text);
    }
    return kept;
  };
  return {of_length(all.ranks, 1), of_length(all.kills, 3), of_length(all.markers, 1)};
}

const std::pair<const char*, ExchangeRule> kExchangeRules[] = {
    {"off-line", ExchangeRule::kSeniority},
    {"co-op", ExchangeRule::kMarker},
    {"dogfight", ExchangeRule::kSeniorityThenMarker},
};

// What the rule compares of a pilot.
std::string Compared(const PilotStanding& pilot, ExchangeRule rule) {
  const std::string seniority = std::string(pilot.rank) + "|" + std::string(pilot.kills);
  switch (rule) {
    case ExchangeRule::kSeniority:
      return seniority;
    case ExchangeRule::kMarker:
      return std::string(pilot.marker);
    case ExchangeRule::kSeniorityThenMarker:
      return std::string(pilot.marker) + "|" + seniority;
  }
  return std::string();
}

// Squadrons drawn at random from every kind of choices, for every rule: each with its pilots'
// places a random order of the slots.
template <typename Check>
void ForRandomSquadrons(Check check) {
  const Choices all = AllChoices();
  const std::pair<const char*, Choices> kinds[] = {
      {"any texts", all},
      {"short texts", ShortChoices(all)},
      {"many ties", FirstChoices(all, 2)},
      {"short texts, many ties", FirstChoices(ShortChoices(all), 3)},
      {"texts of saved lengths", SavedLengthChoices(all)},
      {"texts of saved lengths, many ties", FirstChoices(SavedLengthChoices(all), 2)},
  };
  std::mt19937 random(2024);
  const auto draw = [&random](const std::vector<std::string>& list) -> const std::string& {
    return list[random() % list.size()];
  };
  const std::string blank;
  for (const auto& [kind, choices] : kinds) {
    for (const auto& [rule_name, rule] : kExchangeRules) {
      for (int round = 0; round < 600; ++round) {
        SquadronStandings standings;
        SlotOrder places;
        std::iota(places.begin(), places.end(), 0);
        std::shuffle(places.begin(), places.end(), random);
        // Every fifth round one pilot leads his equals, as the player does, from place -1.
        if (round % 5 == 4) places[random() % kPilotSlotsPerSquadron] = -1;
        // Every fourth round some slots are blank, as a squadron short of pilots leaves them.
        const bool with_blanks = round % 4 == 3;
        for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
          PilotStanding& pilot = standings[slot];
          if (with_blanks && random() % 3 == 0) {
            pilot = {blank, blank, blank};
          } else {
            pilot = {draw(choices.ranks), draw(choices.kills), draw(choices.markers)};
          }
          pilot.place = places[slot];
        }
        check(standings, rule,
              std::string(kind) + ", " + rule_name + ", round " + std::to_string(round));
      }
    }
  }
}

// Every slot gets a pilot of the standing the exchange pass, step by step, leaves there.
TEST(ExchangeOrder, GivesEverySlotTheStandingTheExchangesGiveIt) {
  ForRandomSquadrons([](const SquadronStandings& standings, ExchangeRule rule,
                        const std::string& round) {
    const SlotOrder order = ExchangeOrder(standings, rule);
    const SlotOrder exchanged = PlainExchangeOrder(standings, rule);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      ASSERT_EQ(Compared(standings[order[slot]], rule), Compared(standings[exchanged[slot]], rule))
          << round << ", slot " << slot;
    }
  });
}

// Every pilot once, and pilots the rule does not tell apart in the order of their places.
TEST(ExchangeOrder, PilotsOfEqualStandingKeepTheOrderOfTheirPlaces) {
  ForRandomSquadrons(
      [](const SquadronStandings& standings, ExchangeRule rule, const std::string& round) {
        const SlotOrder order = ExchangeOrder(standings, rule);
        SlotOrder sorted = order;
        std::sort(sorted.begin(), sorted.end());
        SlotOrder slots;
        std::iota(slots.begin(), slots.end(), 0);
        ASSERT_EQ(sorted, slots) << round;
        for (int first = 0; first < kPilotSlotsPerSquadron; ++first) {
          for (int later = first + 1; later < kPilotSlotsPerSquadron; ++later) {
            const PilotStanding& a = standings[order[first]];
            const PilotStanding& b = standings[order[later]];
            if (Compared(a, rule) != Compared(b, rule)) continue;
            ASSERT_LT(a.place, b.place) << round << ", slots " << first << " and " << later;
          }
        }
      });
}

// A squadron put in order, its places those of its new slots, is in order: ordering it again
// moves no one.
TEST(ExchangeOrder, ASquadronInOrderStaysAsItIs) {
  SlotOrder unchanged;
  std::iota(unchanged.begin(), unchanged.end(), 0);
  ForRandomSquadrons([&unchanged](const SquadronStandings& standings, ExchangeRule rule,
                                  const std::string& round) {
    const SlotOrder order = ExchangeOrder(standings, rule);
    SquadronStandings ordered;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      ordered[slot] = standings[order[slot]];
      ordered[slot].place = slot;
    }
    ASSERT_EQ(ExchangeOrder(ordered, rule), unchanged) << round;
  });
}

// The order as a plain sort gives it: by what the rule compares (the earlier marker first, the
// higher rank code, then the more victories), then by place, then by slot.
SlotOrder SortedOrder(const SquadronStandings& standings, ExchangeRule rule) {
  const bool by_seniority = rule != ExchangeRule::kMarker;
  const bool by_marker = rule != ExchangeRule::kSeniority;
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const PilotStanding& x = standings[a];
    const PilotStanding& y = standings[b];
    if (by_marker && x.marker != y.marker) return x.marker < y.marker;
    if (by_seniority && x.rank != y.rank) return x.rank > y.rank;
    if (by_seniority && x.kills != y.kills) return x.kills > y.kills;
    if (x.place != y.place) return x.place < y.place;
    return a < b;
  });
  return order;
}

// Places as the roster's sort gives them (each of -1 to 15 once), and places of any other
// spread: beyond the slots' numbers, or shared by two slots, whose numbers then decide.
TEST(ExchangeOrder, OrdersAsAPlainSortByStandingPlaceAndSlot) {
  const std::pair<const char*, int (*)(int)> kPlaces[] = {
      {"as drawn", [](int place) { return place; }},
      {"spread beyond the slots", [](int place) { return place * 7 - 30; }},
      {"shared by two slots", [](int place) { return place < 0 ? place : place / 2; }},
      {"from 1 to 16", [](int place) { return place + 1; }},
  };
  ForRandomSquadrons(
      [&kPlaces](const SquadronStandings& standings, ExchangeRule rule, const std::string& round) {
        for (const auto& [spread, place_of] : kPlaces) {
          SquadronStandings placed = standings;
          for (PilotStanding& pilot : placed) pilot.place = place_of(pilot.place);
          ASSERT_EQ(ExchangeOrder(placed, rule), SortedOrder(placed, rule))
              << round << ", places " << spread;
        }
      });
}

// The reported case in small: one pilot's victories rise past three pilots of his rank. He
// moves ahead of them, and they keep their order among themselves, in every mode.
TEST(ExchangeOrder, APilotWhoRisesPassesHisEqualsWithoutReorderingThem) {
  const char* const kills[kPilotSlotsPerSquadron] = {"009", "005", "000", "000", "000", "001",
                                                     "000", "000", "000", "000", "000", "000",
                                                     "000", "000", "000", "000"};
  SquadronStandings standings;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    standings[slot] = {slot < 2 ? "3" : "0", kills[slot], " ", slot};
  }
  for (const auto& [rule_name, rule] : kExchangeRules) {
    const SlotOrder order = ExchangeOrder(standings, rule);
    SlotOrder expected;
    std::iota(expected.begin(), expected.end(), 0);
    if (rule != ExchangeRule::kMarker) {
      // Slot 5 (one victory) moves up to slot 2; slots 2 to 4 move down by one.
      expected = {0, 1, 5, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    }
    EXPECT_EQ(order, expected) << rule_name;
  }
}

}  // namespace
