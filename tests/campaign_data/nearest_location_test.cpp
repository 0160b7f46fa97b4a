/*
 * Checks NearestLocationIndex against LinearNearest, a plain scan over the table that states the
 * answer rule directly. The parameterised test fills random tables, sometimes tagging every n-th
 * name as a beachhead, and demands the same index for 1000 random positions from both. The other
 * tests pin down the edge cases: beachheads are skipped, an empty table answers -1, a location
 * without a position lies at distance 0, and the 999999999 m cut-off holds. Malformed position
 * texts must raise ConversionError.
 */
#include "campaign_data/nearest_location.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

// Builds one table entry from a name and a position text.
LocationEntry Place(std::string name, std::string position) {
  LocationEntry location;
  location.LocationName = std::move(name);
  location.LocationPosition = std::move(position);
  return location;
}

// The rule the index stands for: every location measured in index order, the first strictly
// smaller whole-metre distance kept, starting from 999999999; a location without a position
// lies at distance 0.
class LinearNearest {
 public:
  // Reads every position up to `last` once, so Nearest only measures. An empty position is flagged
  // and gets a default point, since it is never read.
  LinearNearest(const LocationTableType& table, int last) {
    for (int j = 0; j <= last; ++j) {
      const PositionText& at = table[j].LocationPosition;
      places_.push_back({at.empty(), at.empty() ? WholeMetrePoint{} : ReadWholeMetres(at),
                         Contains(table[j].LocationName, "Beachhead")});
    }
  }
  // Returns -1 when no location is measured strictly under 999999999 m. Because the comparison is
  // strict, the lowest index wins among equal distances.
  int Nearest(const std::string& position) const {
    const WholeMetrePoint b = ReadWholeMetres(position);
    long long best = 999999999;
    int nearest = -1;
    for (int j = 0; j < static_cast<int>(places_.size()); ++j) {
      const Measured& a = places_[j];
      const long long distance =
          a.without_position ? 0 : WholeMetreDistance(a.at.x - b.x, a.at.y - b.y);
      // A beachhead is passed over even at distance 0, so it never becomes the best or lowers
      // `best`.
      if (distance < best && !a.beachhead) {
        best = distance;
        nearest = j;
      }
    }
    return nearest;
  }

 private:
  struct Measured {
    bool without_position;
    WholeMetrePoint at;
    bool beachhead;
  };
  std::vector<Measured> places_;
};

// Writes "x.f y.g" with g = 99 - f, so the two fractions differ. For example, (12, -3, 7) gives
// "12.7 -3.92".
std::string Position(long long x, long long y, int fraction) {
  return std::to_string(x) + "." + std::to_string(fraction) + " " + std::to_string(y) + "." +
         std::to_string(99 - fraction);
}

struct RandomMap {
  int locations;
  int span;  // coordinates in -span..span: a small span gives many ties and equal positions
  int beachhead_one_in;
};

class NearestAgainstLinear : public ::testing::TestWithParam<RandomMap> {};

TEST_P(NearestAgainstLinear, AnswersAsTheLinearRule) {
  const RandomMap map = GetParam();
  auto table = std::make_unique<LocationTableType>();
  // The seed depends only on the map size, so any failure repeats on every run with the same
  // tables and queries.
  std::mt19937 random(12345u + static_cast<unsigned>(map.locations));
  std::uniform_int_distribution<int> coordinate(-map.span, map.span);
  std::uniform_int_distribution<int> fraction(0, 99);
  for (int j = 0; j < map.locations; ++j) {
    (*table)[j].LocationName = "Place" + std::to_string(j);
    if (map.beachhead_one_in > 0 && j % map.beachhead_one_in == 0) {
      (*table)[j].LocationName += "_Beachhead";
    }
    (*table)[j].LocationPosition =
        Position(coordinate(random), coordinate(random), fraction(random));
  }
  // Both the index and the scan take the last index, not the count.
  const NearestLocationIndex index(*table, map.locations - 1, "Beachhead");
  const LinearNearest linear(*table, map.locations - 1);
  for (int query = 0; query < 1000; ++query) {
    // Some queries far outside the map.
    const int scale = query % 10 == 0 ? 50 : 1;
    const std::string position =
        Position(coordinate(random) * scale, coordinate(random) * scale, fraction(random));
    ASSERT_EQ(index.Nearest(position), linear.Nearest(position)) << position;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, NearestAgainstLinear,
                         ::testing::Values(RandomMap{1, 1000, 0}, RandomMap{7, 3, 0},
                                           RandomMap{300, 5, 4}, RandomMap{3000, 40, 7},
                                           RandomMap{5000, 200000, 0},
                                           RandomMap{20000, 1000000, 9}));

TEST(NearestLocationIndex, FollowsTheEdgesOfTheLinearRule) {
  auto table = std::make_unique<LocationTableType>();
  (*table)[0] = Place("Beach_Beachhead", "100.00 100.00");
  (*table)[1] = Place("Far", "5000.00 5000.00");
  (*table)[2] = Place("Near", "200.00 200.00");
  (*table)[3] = Place("Twin", "200.00 200.00");
  // A beachhead is never the nearest, however close.
  EXPECT_EQ(NearestLocationIndex(*table, 3, "Beachhead").Nearest("100.00 100.00"), 2);
  // An empty table answers -1.
  EXPECT_EQ(NearestLocationIndex(*table, -1, "Beachhead").Nearest("100.00 100.00"), -1);
  // A location without a position lies at distance 0 and wins from then on.
  (*table)[4] = Place("Nowhere", "");
  EXPECT_EQ(NearestLocationIndex(*table, 4, "Beachhead").Nearest("200.00 200.00"), 4);
  // 999999999 m or more away is no nearest location.
  auto far_table = std::make_unique<LocationTableType>();
  (*far_table)[0] = Place("Alone", "1999999999.00 0.00");
  // Along x the query is 2000000004 m away, not under the 999999999 start, so nothing is kept.
  EXPECT_EQ(NearestLocationIndex(*far_table, 0, "").Nearest("-5.00 0.00"), -1);
  // Here the query is 999999998 m away along x, which is just under the start value, so index 0 is
  // found.
  EXPECT_EQ(NearestLocationIndex(*far_table, 0, "").Nearest("1000000001.00 0.00"), 0);
}

TEST(NearestLocationIndex, MalformedPositionsRaiseConversionErrors) {
  auto table = std::make_unique<LocationTableType>();
  (*table)[0] = Place("Good", "100.00 100.00");
  // The x value "100" has no fractional part.
  EXPECT_THROW(NearestLocationIndex(*table, 0, "").Nearest("100 100.00"), ConversionError);
  (*table)[1] = Place("Bad", "100.00 north");
  // The exception may come from building the index or from querying it, since both happen inside
  // the checked expression.
  EXPECT_THROW(NearestLocationIndex(*table, 1, "").Nearest("100.00 100.00"), ConversionError);
}

}  // namespace
