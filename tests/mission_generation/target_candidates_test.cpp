/*
 * Checks CandidatesInReach and TargetCandidates against plain loops that look at one candidate at
 * a time. PlaceOf sorts a candidate against a squared limit into within, beyond or needing
 * measurement. PassOverOneByOne and CountReachedOneByOne build the expected answers from PlaceOf.
 * The parameterised test compares PassOver and CountReachedFrom with them for every start index,
 * several bests and forty random limits per map. Two further tests compare HighestDrawFrom and
 * FirstDrawingAbove with direct scans, first on random values and then on hand-picked ones.
 */
#include "mission_generation/target_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "campaign_data/geometry.h"
#include "mission_generation/plan_run.h"

namespace {

using Limit = SquadronReach::SquaredLimit;

// What a scan makes of one candidate, measured on its own.
enum class TargetPlace { kWithin, kBeyond, kMeasured };

// An offset larger than kSquaredAxis on either axis goes straight to measurement, so the squares
// are only formed for offsets within ±kAxis. The comparisons are strict, so a squared distance
// equal to surely_within or surely_beyond also counts as measured.
TargetPlace PlaceOf(const TargetCandidate& candidate, const Limit& limit) {
  constexpr long long kAxis = Limit::kSquaredAxis;
  const long long dx = candidate.point.x - limit.centre.x;
  const long long dy = candidate.point.y - limit.centre.y;
  if (dx > kAxis || dx < -kAxis || dy > kAxis || dy < -kAxis) return TargetPlace::kMeasured;
  const long long squared = dx * dx + dy * dy;
  if (squared < limit.surely_within) return TargetPlace::kWithin;
  if (squared > limit.surely_beyond) return TargetPlace::kBeyond;
  return TargetPlace::kMeasured;
}

// Value minus one, floored at 0: a value of 3 gives 2, and values of 1, 0 or -4 give 0.
int MostDrawn(const TargetCandidate& candidate) {
  return candidate.value > 1 ? candidate.value - 1 : 0;
}

// The step over the candidates taken one at a time.
size_t PassOverOneByOne(const TargetCandidates& candidates, const Limit& limit, size_t k, int best,
                        std::uint64_t& reached) {
  // Passes beyond candidates without counting them, and stops at the first measured candidate or
  // at the first within candidate that may draw above best. It returns size() if neither comes.
  // reached is added to and never reset.
  for (; k < candidates.size(); ++k) {
    const TargetPlace place = PlaceOf(candidates[k], limit);
    if (place == TargetPlace::kMeasured) break;
    // With best -1 this stops at the first within candidate whatever its value, since MostDrawn is
    // never below 0.
    if (place == TargetPlace::kWithin && MostDrawn(candidates[k]) > best) break;
    reached += place == TargetPlace::kWithin ? 1 : 0;
  }
  return k;
}

// Measured candidates count as in reach when their index is odd.
bool OddIndex(size_t k) {
  return k % 2 == 1;
}

std::uint64_t CountReachedOneByOne(const TargetCandidates& candidates, const Limit& limit,
                                   size_t k) {
  std::uint64_t count = 0;
  for (; k < candidates.size(); ++k) {
    const TargetPlace place = PlaceOf(candidates[k], limit);
    // Beyond candidates never count. Measured ones take OddIndex's verdict, the same predicate the
    // test hands to CountReachedFrom.
    count +=
        place == TargetPlace::kWithin || (place == TargetPlace::kMeasured && OddIndex(k)) ? 1 : 0;
  }
  return count;
}

// One random map for the parameterised test; count may be 0 or 1, to cover the empty and single
// cases.
struct CandidateMap {
  int count;
  long long span;  // coordinates 0..span
  int top_value;   // LocationTargetValue 0..top_value
  bool one_far;    // one candidate too far out on an axis to square
};

// Ids run 0..count-1. With one_far, only the middle candidate (index 300 of 600) has its x moved
// out by 3 * kSquaredAxis. Close() follows every Add, before the list is used.
TargetCandidates RandomCandidates(const CandidateMap& map, std::mt19937& random) {
  std::uniform_int_distribution<long long> coordinate(0, map.span);
  std::uniform_int_distribution<int> value(0, map.top_value);
  TargetCandidates candidates;
  for (int k = 0; k < map.count; ++k) {
    WholeMetrePoint point{coordinate(random), coordinate(random)};
    if (map.one_far && k == map.count / 2) point.x += 3 * Limit::kSquaredAxis;
    candidates.Add({k, point, value(random), false, false});
  }
  candidates.Close();
  return candidates;
}

Limit RandomLimit(const CandidateMap& map, std::mt19937& random, int query) {
  // Centres may fall up to a quarter span outside the map on each side.
  std::uniform_int_distribution<long long> centre(-map.span / 4, map.span + map.span / 4);
  std::uniform_int_distribution<long long> metres(2, map.span);
  Limit limit;
  limit.centre = {centre(random), centre(random)};
  // Queries 0, 5, 10 and so on use twice the span. The others draw 2..span, so the random sequence
  // differs by query.
  const long long reach = query % 5 == 0 ? map.span * 2 : metres(random);
  // Squared distances between the two bounds are left to measurement. For a reach of 100, within
  // means below 9801 and beyond means above 10201.
  limit.surely_within = (reach - 1) * (reach - 1);
  limit.surely_beyond = (reach + 1) * (reach + 1);
  if (query % 11 == 3) limit = Limit{limit.centre};  // a limit that settles nothing
  return limit;
}

class CandidatesInReachAgainstOneByOne : public ::testing::TestWithParam<CandidateMap> {};

TEST_P(CandidatesInReachAgainstOneByOne, StepsAndCountsAsTakingThemOneAtATime) {
  const CandidateMap map = GetParam();
  // The seed comes from the map, so each map is reproducible: {600, …, 4} seeds 604.
  std::mt19937 random(static_cast<unsigned>(map.count + map.top_value));
  const TargetCandidates candidates = RandomCandidates(map, random);
  for (int query = 0; query < 40; ++query) {
    const Limit limit = RandomLimit(map, random, query);
    const CandidatesInReach in_reach(candidates, limit);
    // k runs up to size() inclusive, so a start past the last candidate is also checked.
    for (size_t k = 0; k <= candidates.size(); ++k) {
      for (const int best : {-1, 0, 1, 2, map.top_value / 2, map.top_value}) {
        // Both counters start at 5, so a PassOver that overwrote reached instead of adding to it
        // would fail.
        std::uint64_t fast = 5;
        std::uint64_t slow = 5;
        ASSERT_EQ(in_reach.PassOver(k, best, fast),
                  PassOverOneByOne(candidates, limit, k, best, slow))
            << "from " << k << " best " << best << " query " << query;
        ASSERT_EQ(fast, slow) << "from " << k << " best " << best << " query " << query;
      }
      ASSERT_EQ(in_reach.CountReachedFrom(k, OddIndex), CountReachedOneByOne(candidates, limit, k))
          << "from " << k << " query " << query;
    }
  }
}

// The maps cover the empty and single cases, values that all draw 0 (top value 1), a far-out
// candidate, and a wide value range.
INSTANTIATE_TEST_SUITE_P(
    Maps, CandidatesInReachAgainstOneByOne,
    ::testing::Values(CandidateMap{0, 1000, 3, false}, CandidateMap{1, 1000, 3, false},
                      CandidateMap{70, 500, 1, false}, CandidateMap{130, 300000, 6, false},
                      CandidateMap{600, 300000, 4, true}, CandidateMap{900, 20000, 1000, false}));

// The first candidate from k on whose draw may beat a number, and the highest draw still to
// come, against a look at every candidate after k.
TEST(TargetCandidates, FindsTheFirstThatMayDrawAboveAndTheHighestToCome) {
  std::mt19937 random(41);
  const TargetCandidates candidates = RandomCandidates({400, 1000, 12, false}, random);
  for (size_t k = 0; k <= candidates.size(); ++k) {
    int highest = 0;
    for (size_t j = k; j < candidates.size(); ++j)
      highest = std::max(highest, MostDrawn(candidates[j]));
    EXPECT_EQ(candidates.HighestDrawFrom(k), highest) << "from " << k;
    for (int best = -1; best <= 12; ++best) {
      // The expected answer is the first index from k whose MostDrawn exceeds best, or size() if
      // there is none.
      size_t first = k;
      while (first < candidates.size() && MostDrawn(candidates[first]) <= best) ++first;
      ASSERT_EQ(candidates.FirstDrawingAbove(k, best), first) << "from " << k << " best " << best;
    }
  }
}

// A value of 1 or less draws only 0, so such a candidate never beats a best of 0.
TEST(TargetCandidates, ValuesOfOneOrLessDrawNothingAboveNought) {
  TargetCandidates candidates;
  // MostDrawn gives 0, 0, 0, 0 and 2. So a best of 0 first yields index 4, a best of -1 yields
  // index 0, and the highest draw from index 5 (the end) is 0.
  for (const int value : {0, 1, -4, 1, 3}) {
    candidates.Add({0, {0, 0}, value, false, false});
  }
  candidates.Close();
  EXPECT_EQ(candidates.FirstDrawingAbove(0, 0), 4U);
  EXPECT_EQ(candidates.FirstDrawingAbove(0, -1), 0U);
  EXPECT_EQ(candidates.HighestDrawFrom(0), 2);
  EXPECT_EQ(candidates.HighestDrawFrom(5), 0);
}

}  // namespace
