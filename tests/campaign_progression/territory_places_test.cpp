/*
 * Checks the territory owner rules and the two helpers behind them against plain
 * re-implementations. PlainDeriveOwners recomputes owners, troop counts and the reported
 * unreadable places from a snapshot that InputsOf takes of the form. The first test compares that
 * result with SetTgtNation on random maps that Shuffle changes between calls, so state the form
 * keeps across calls must follow every change. The TerritoryPlaces tests check what Refresh
 * derives from names and positions, both after edits and against an object refreshed only once.
 * The NearestOwnedPlace tests compare Nearest with a linear walk in which equal distances go to
 * the lowest index.
 */
#include "campaign_progression/territory_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "campaign_progression/nearest_owned_place.h"
#include "campaign_progression/territory.h"
#include "tests/support/test_world.h"

namespace {

// ---- The owner rules done the plain way: every place read and sorted afresh on every call,
// the nearest held town found by comparing it with every other place.

struct PlainPlace {
  std::string name;
  std::string position;
  // Owner as text; judges holding "0" are skipped in the nearest-town search, and seas are reset
  // to "0" before columns apply.
  std::string army;
  // Troop counts taken from TerritoryStrength[1] and [2]; only the garrison rules change them,
  // setting both to zero.
  int allied = 0;
  int axis = 0;
};

struct PlainInputs {
  std::vector<PlainPlace> places;
  // Pairs in column order; several on one sea overwrite each other, so the last one there decides.
  std::vector<std::pair<std::string, std::string>> columns;  // place, side
  // When "Y", columns never set a sea's owner and seas stay "0".
  std::string new_campaign;
  std::string map_title;
  int year = 1944;
};

bool PlainContains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

bool PlainAny(const std::string& text, std::initializer_list<const char*> parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&text](const char* part) { return PlainContains(text, part); });
}

// Whole-name match, unlike PlainAny: "Midway" matches but "Midway_3" does not.
bool PlainOneOf(const std::string& text, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(),
                     [&text](const char* name) { return text == name; });
}

// "x.dd y.dd" to whole metres; false when it is not that.
bool PlainPoint(const std::string& position, long long& x, long long& y) {
  const size_t blank = position.find(' ');
  if (blank == std::string::npos) return false;
  const std::string xs = position.substr(0, blank);
  const std::string ys = position.substr(blank + 1);
  // Both halves need a dot, so a numeric "1200 3400" is unreadable just like "nowhere", which has
  // no blank.
  if (xs.find('.') == std::string::npos || ys.find('.') == std::string::npos) return false;
  // Only the digits before the dot are kept, so "4000.70 5000.20" gives 4000 and 5000 and
  // fractions never change a distance.
  x = std::stoll(xs.substr(0, xs.find('.')));
  y = std::stoll(ys.substr(0, ys.find('.')));
  return true;
}

// The owners and troops the rules leave, and the places whose positions were reported.
std::vector<std::string> PlainDeriveOwners(PlainInputs& in) {
  const int count = static_cast<int>(in.places.size());
  std::vector<long long> xs(count), ys(count);
  std::vector<bool> readable(count), judges(count);
  std::vector<std::string> reported;
  bool any_asks = false;
  // First pass: any_asks turns true if any name takes an owner, readable or not; judges are
  // readable places that neither take an owner nor have Ocean, Sea or _Bay in the name.
  for (int i = 0; i < count; ++i) {
    const std::string& name = in.places[i].name;
    readable[i] = PlainPoint(in.places[i].position, xs[i], ys[i]);
    any_asks = any_asks || PlainAny(name, {"Station", "_Rail", "Harbor", "Seaplane_Base", "_Port",
                                           "Beachhead"});
    judges[i] = readable[i] && !PlainAny(name, {"Station", "_Rail", "Ocean", "Sea", "_Port",
                                                "Seaplane_Base", "Harbor", "_Bay", "Beachhead"});
  }
  // Unreadable places are reported in index order, and only on maps with at least one owner-taker.
  for (int i = 0; any_asks && i < count; ++i) {
    if (!readable[i]) reported.push_back(in.places[i].name);
  }
  // Descending pass: a station at index i sees owners already rewritten above i (a higher Midway
  // is already "1") but the original owners below it. Owner-takers are never judges, so their new
  // owners never feed one another.
  for (int i = count - 1; i >= 0; --i) {
    PlainPlace& place = in.places[i];
    const std::string& name = place.name;
    // An unreadable owner-taker keeps its owner.
    if (readable[i] &&
        PlainAny(name, {"Station", "_Rail", "Harbor", "Seaplane_Base", "_Port", "Beachhead"})) {
      long long best = -1;
      int nearest = -1;
      for (int j = 0; j < count; ++j) {
        if (!judges[j] || in.places[j].army == "0") continue;
        const double dx = static_cast<double>(xs[j] - xs[i]);
        const double dy = static_cast<double>(ys[j] - ys[i]);
        // Truncated to whole metres: (0,0) to (1,1) is sqrt 2, about 1.41, giving 1, so distances
        // differing only in the fraction tie.
        const long long d = static_cast<long long>(std::sqrt(dx * dx + dy * dy));
        // Strict comparison over ascending j: an equal distance never replaces an earlier find, so
        // ties go to the lowest index.
        if (nearest < 0 || d < best) {
          best = d;
          nearest = j;
        }
      }
      // With no owned judge the place keeps its owner.
      if (nearest >= 0) place.army = in.places[nearest].army;
    }
    // "Sea_Seaplane_Base" contains "Sea" but is excluded here and stays an owner-taker. A sea is
    // reset to "0" on every call before the columns there are applied.
    if (PlainAny(name, {"Ocean", "Sea", "_Bay"}) && !PlainContains(name, "Seaplane_Base")) {
      place.army = "0";
      for (const auto& [at, side] : in.columns) {
        if (at == name && in.new_campaign != "Y") place.army = side;
      }
    }
    // The garrison rules set the owner and zero both troop counts; the English_ and Rabaul rules
    // change the owner only.
    auto garrison = [&place](const char* owner) {
      place.army = owner;
      place.allied = 0;
      place.axis = 0;
    };
    // "the_English_Channel" contains "English_", so it becomes "1" here before the next rule may
    // turn it to "2".
    if (PlainContains(name, "English_")) place.army = "1";
    // "Berlin1945" matches by substring, "Balaton" only as the whole title.
    if (PlainContains(name, "the_English_Channel") &&
        (PlainContains(in.map_title, "Berlin") || in.map_title == "Balaton")) {
      place.army = "2";
    }
    if (PlainContains(name, "Rabaul")) place.army = "2";
    if (PlainOneOf(name, {"Wake", "Midway", "Battleship_Row"})) garrison("1");
    if (PlainOneOf(name, {"Saipan", "Okinawa", "Kyushu", "Iwo_Jima_Beach"})) garrison("2");
    // From 1943 on Guam keeps whatever the earlier rules left.
    if (name == "Guam" && in.year < 1943) garrison("1");
    if (name == "Palau" || name == "Tarawa_Atoll") garrison("2");
  }
  return reported;
}

// ---- Random maps with every kind of place the rules know.

const char* const kKinds[] = {
    "Town_%",
    "Town_%",
    "Town_%",
    "Town_%",
    "Rail_Station_%",
    "Depot_%_Rail",
    "Port_%_Harbor",
    "%_Seaplane_Base",
    "Dock_%_Port",
    "Cove_%_Beachhead",
    "North_Sea",
    "Deep_%_Ocean",
    "Shark_Bay",
    "English_%",
    "the_English_Channel",
    "Rabaul_%",
    "Wake",
    "Midway",
    "Battleship_Row",
    "Saipan",
    "Okinawa",
    "Kyushu",
    "Iwo_Jima_Beach",
    "Guam",
    "Palau",
    "Tarawa_Atoll",
    "Sea_Seaplane_Base",
};

// Town_% is listed four times among 27 kinds, so about 4 in 27 places are towns. Kinds with '%'
// get the index and are unique; the others, such as "North_Sea" or "Midway", repeat across
// indexes.
std::string RandomName(std::mt19937& random, int i) {
  const std::string kind =
      kKinds[std::uniform_int_distribution<size_t>(0, std::size(kKinds) - 1)(random)];
  const size_t mark = kind.find('%');
  return mark == std::string::npos ? kind
                                   : kind.substr(0, mark) + IntToStr(i) + kind.substr(mark + 1);
}

std::string RandomPosition(std::mt19937& random) {
  std::uniform_int_distribution<int> coarse(0, 12);
  // About 1 in 61 positions is unreadable, either with no blank or with no dots.
  if (std::uniform_int_distribution<int>(0, 60)(random) == 0) {
    return random() % 2 == 0 ? "nowhere" : "1200 3400";
  }
  // Coarse coordinates make many equal distances.
  return IntToStr(coarse(random) * 1000 + static_cast<int>(random() % 3)) + ".00 " +
         IntToStr(coarse(random) * 1000) + ".50";
}

const char* RandomArmy(std::mt19937& random) {
  static const char* const kArmies[] = {"0", "1", "2"};
  return kArmies[random() % 3];
}

// Snapshot of the form before SetTgtNation rewrites it: rows 0..LastLocation and columns
// 0..LastColumn, with TerritoryStrength[1] as Allied and [2] as Axis troops.
PlainInputs InputsOf(const TMainForm& form) {
  PlainInputs in;
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = form.LocationTable[i];
    in.places.push_back({location.LocationName.str(), location.LocationPosition.str(),
                         location.LocationArmy.str(), location.TerritoryStrength[1],
                         location.TerritoryStrength[2]});
  }
  for (int c = 0; c <= form.LastColumn; ++c) {
    in.columns.emplace_back(form.ColumnTable[c].ColumnPlace, form.ColumnTable[c].ColumnArmy);
  }
  in.new_campaign = form.NewCampaignFlag;
  in.map_title = form.MapTitle;
  in.year = form.CampaignYear;
  return in;
}

std::vector<std::string> ReportedPlaces(const std::string& log) {
  constexpr std::string_view kReport = "Failed Target X/Y Coordinates for ";
  std::vector<std::string> names;
  // Each occurrence of the report text gives a name up to the following ".\r\n", or to the log's
  // end if none follows, since substr clamps the count.
  for (size_t at = log.find(kReport); at != std::string::npos; at = log.find(kReport, at + 1)) {
    const size_t from = at + kReport.size();
    names.push_back(log.substr(from, log.find(".\r\n", from) - from));
  }
  return names;
}

// Changes some of the map between two calls, as loads and the ground war do: owners mostly,
// now and then a place's name or position, or the number of places.
void Shuffle(TMainForm& form, std::mt19937& random, int round) {
  for (int i = 0; i <= form.LastLocation; ++i) {
    // About a quarter of the owners change each round.
    if (random() % 4 == 0) form.LocationTable[i].LocationArmy = RandomArmy(random);
  }
  // Rounds 1, 4, 7 and 10 move one place; rounds 2, 6 and 10 rename one.
  if (round % 3 == 1) {
    const int i = static_cast<int>(random() % static_cast<unsigned>(form.LastLocation + 1));
    form.LocationTable[i].LocationPosition = RandomPosition(random);
  }
  if (round % 4 == 2) {
    const int i = static_cast<int>(random() % static_cast<unsigned>(form.LastLocation + 1));
    form.LocationTable[i].LocationName = RandomName(random, i);
  }
  // Rounds 3 and 8 drop the last seven places and rounds 4 and 9 bring them back; Shuffle itself
  // never touches rows past LastLocation.
  if (round % 5 == 3) form.LastLocation -= 7;
  if (round % 5 == 4) form.LastLocation += 7;
  // One call in three is a new campaign, where columns leave seas unowned.
  form.NewCampaignFlag = random() % 3 == 0 ? "Y" : "N";
  form.CampaignYear = random() % 2 == 0 ? 1942 : 1944;
  static const char* const kTitles[] = {"Riverland", "Berlin1945", "Balaton"};
  form.MapTitle = kTitles[random() % 3];
}

// Owners set again and again on one form, the places kept between calls, agree with the rules
// done afresh every time.
TEST(TerritoryPlaces, OwnersAgreeWithThePlainRulesAcrossRepeatedCalls) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TestWorld world;
    TMainForm& form = *world.form;
    std::mt19937 random(seed);
    // Seeds 1 to 4 give last indexes 399 to 699.
    form.LastLocation = 299 + static_cast<int>(seed) * 100;
    for (int i = 0; i <= form.LastLocation + 7; ++i) {
      LocationEntry& location = form.LocationTable[i];
      location.LocationName = RandomName(random, i);
      location.LocationPosition = RandomPosition(random);
      location.LocationArmy = RandomArmy(random);
      // Allied 5 and Axis 6, so any garrison's zeroing shows; index 0 is not compared.
      location.TerritoryStrength = {0, 5, 6};
    }
    form.LastColumn = 11;
    for (int c = 0; c <= form.LastColumn; ++c) {
      // Both names are among the random kinds, so some random seas have columns on them.
      form.ColumnTable[c].ColumnPlace = c % 2 == 0 ? "North_Sea" : "Shark_Bay";
      form.ColumnTable[c].ColumnArmy = RandomArmy(random);
    }
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      Shuffle(form, random, round);
      // Taken after Shuffle and before SetTgtNation, so the rules see exactly what the call sees.
      PlainInputs expected = InputsOf(form);
      const std::vector<std::string> reported = PlainDeriveOwners(expected);
      // Cleared so only this call's reports are compared, in order.
      form.ErrorText.clear();
      SetTgtNation(form, 0);
      for (int i = 0; i <= form.LastLocation; ++i) {
        const LocationEntry& location = form.LocationTable[i];
        ASSERT_EQ(location.LocationArmy, expected.places[i].army) << location.LocationName;
        ASSERT_EQ(location.TerritoryStrength[1], expected.places[i].allied);
        ASSERT_EQ(location.TerritoryStrength[2], expected.places[i].axis);
      }
      EXPECT_EQ(ReportedPlaces(form.ErrorText), reported);
    }
  }
}

// The places of a table: kinds, points and the ruled indexes, and a rebuild on a changed name
// or position only.
TEST(TerritoryPlaces, SortsThePlacesByNameAndFollowsChangesOfNamesAndPositions) {
  LocationTableType table;
  // Indexes 0 and 5 are plain towns, 1 a station, 2 a sea, 3 a fixed-name place with an unreadable
  // position, 4 a harbour; Carrow's fractions test whole-metre reading.
  const std::vector<std::pair<const char*, const char*>> places{
      {"Alden", "1000.00 2000.00"},        {"Alden_Rail_Station", "1500.00 2000.00"},
      {"North_Sea", "9000.00 9000.00"},    {"Midway", "bad"},
      {"Bexley_Harbor", "3000.00 100.00"}, {"Carrow", "4000.70 5000.20"},
  };
  for (size_t i = 0; i < places.size(); ++i) {
    table[static_cast<int>(i)].LocationName = places[i].first;
    table[static_cast<int>(i)].LocationPosition = places[i].second;
  }
  TerritoryPlaces sorted;
  sorted.Refresh(table, 5);
  EXPECT_TRUE(sorted.AnyTakesOwner());
  EXPECT_EQ(sorted.Unreadable(), std::vector<int>({3}));
  // The two plain towns are the only places outside Ruled.
  EXPECT_EQ(sorted.Ruled(), std::vector<int>({1, 2, 3, 4}));
  EXPECT_TRUE(sorted.TakesOwner(1));
  EXPECT_TRUE(sorted.TakesOwner(4));
  EXPECT_FALSE(sorted.TakesOwner(0));
  EXPECT_TRUE(sorted.IsSea(2));
  EXPECT_FALSE(sorted.Readable(3));
  EXPECT_EQ(sorted.Point(5).x, 4000);
  EXPECT_EQ(sorted.Point(5).y, 5000);
  sorted.Judges().SwitchAll([](int) { return true; });
  // The sea, the station and the harbour judge nothing; Midway has no position.
  EXPECT_EQ(sorted.Judges().Nearest(9000, 9000), 5);

  table[5].LocationPosition = "100.00 200.00";
  sorted.Refresh(table, 5);
  sorted.Judges().SwitchAll([](int) { return true; });
  // Carrow moved to (100, 200): from (9000, 9000) Alden lies about 10630 metres away and Carrow
  // about 12516, so Alden wins.
  EXPECT_EQ(sorted.Judges().Nearest(9000, 9000), 0);

  table[0].LocationName = "Alden_Port";
  // The new name makes Alden an owner-taker, so Carrow is the only judge left and index 0 joins
  // Ruled.
  sorted.Refresh(table, 5);
  sorted.Judges().SwitchAll([](int) { return true; });
  EXPECT_EQ(sorted.Judges().Nearest(0, 0), 5);
  EXPECT_EQ(sorted.Ruled(), std::vector<int>({0, 1, 2, 3, 4}));

  // With last index 1 only rows 0 and 1 count, so Midway at index 3 leaves Unreadable.
  sorted.Refresh(table, 1);
  EXPECT_EQ(sorted.Ruled(), std::vector<int>({0, 1}));
  EXPECT_TRUE(sorted.Unreadable().empty());

  // Moves alone keep what the names tell and read every position again.
  table[1].LocationPosition = "bad";
  sorted.Refresh(table, 1);
  EXPECT_EQ(sorted.Unreadable(), std::vector<int>({1}));
  EXPECT_FALSE(sorted.Readable(1));
  EXPECT_TRUE(sorted.TakesOwner(1));
  EXPECT_EQ(sorted.Ruled(), std::vector<int>({0, 1}));
  table[0].LocationPosition = "1400.00 2000.00";
  table[1].LocationPosition = "1500.00 2000.00";
  sorted.Refresh(table, 1);
  EXPECT_TRUE(sorted.Unreadable().empty());
  EXPECT_TRUE(sorted.Readable(1));
  EXPECT_TRUE(sorted.AnyTakesOwner());
  EXPECT_EQ(sorted.Ruled(), std::vector<int>({0, 1}));
  EXPECT_EQ(sorted.Point(0).x, 1400);
}

// Places moved after a build answer as the same places built afresh: a station moved, a town
// moved within its whole metres or far, and positions turning unreadable or readable.
TEST(TerritoryPlaces, MovedPlacesAnswerAsThePlacesBuiltAfresh) {
  const std::vector<std::pair<const char*, const char*>> places{
      {"Alden", "1000.00 2000.00"},        {"Alden_Rail_Station", "1500.00 2000.00"},
      {"North_Sea", "9000.00 9000.00"},    {"Midway", "bad"},
      {"Bexley_Harbor", "3000.00 100.00"}, {"Carrow", "4000.70 5000.20"},
  };
  struct Move {
    int index;
    const char* position;
  };
  // Move sets: the station far off; the sea moved and the harbour unreadable; Carrow within the
  // same whole metres; Alden far; Carrow unreadable; Midway readable; the station and Midway
  // together.
  const std::vector<std::vector<Move>> moves{
      {{1, "9000.00 100.00"}},
      {{2, "100.00 100.00"}, {4, "bad"}},
      {{5, "4000.10 5000.90"}},
      {{0, "8000.00 8000.00"}},
      {{5, "bad"}},
      {{3, "8500.00 8500.00"}},
      {{1, "0.00 0.00"}, {3, "7000.00 1000.00"}},
  };
  const int last = static_cast<int>(places.size()) - 1;
  for (size_t m = 0; m < moves.size(); ++m) {
    SCOPED_TRACE("moves " + std::to_string(m));
    LocationTableType table;
    for (int i = 0; i <= last; ++i) {
      table[i].LocationName = places[static_cast<size_t>(i)].first;
      table[i].LocationPosition = places[static_cast<size_t>(i)].second;
    }
    TerritoryPlaces kept;
    kept.Refresh(table, last);
    for (const Move& move : moves[m]) table[move.index].LocationPosition = move.position;
    // kept is refreshed on the old table and then the new, fresh only on the new, so any
    // difference comes from what Refresh carries over.
    kept.Refresh(table, last);
    TerritoryPlaces fresh;
    fresh.Refresh(table, last);

    EXPECT_EQ(kept.Unreadable(), fresh.Unreadable());
    EXPECT_EQ(kept.Ruled(), fresh.Ruled());
    for (int i = 0; i <= last; ++i) {
      ASSERT_EQ(kept.Readable(i), fresh.Readable(i)) << i;
      EXPECT_EQ(kept.Point(i).x, fresh.Point(i).x) << i;
      EXPECT_EQ(kept.Point(i).y, fresh.Point(i).y) << i;
    }
    for (const bool odd_on : {false, true}) {
      // First every place on, then only even indexes.
      const auto on = [odd_on](int index) { return odd_on || index % 2 == 0; };
      kept.Judges().SwitchAll(on);
      fresh.Judges().SwitchAll(on);
      for (long long x = 0; x <= 10000; x += 500) {
        for (long long y = 0; y <= 10000; y += 500) {
          ASSERT_EQ(kept.Judges().Nearest(x, y), fresh.Judges().Nearest(x, y)) << x << " " << y;
        }
      }
    }
  }
}

// The switched-on place nearest to a point, against a walk over every place, as places are
// switched one at a time and all at once.
TEST(NearestOwnedPlace, AgreesWithAWalkOverEveryPlaceThroughSwitches) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(0, 40);
  struct Point {
    long long x, y;
    bool on;
  };
  // Coordinates are multiples of 100 from 0 to 4000, so many points share spots and distances.
  std::vector<Point> points(700);
  NearestOwnedPlace tree;
  // Every third index is left out, as places that judge nothing are.
  for (int i = 0; i < 700; ++i) {
    points[i] = {coordinate(random) * 100LL, coordinate(random) * 100LL, random() % 2 == 0};
    if (i % 3 != 0) tree.Add(points[i].x, points[i].y, i, points[i].on);
  }
  tree.Build();
  // Strict comparison over ascending indexes: ties go to the lowest index, which Nearest must
  // match.
  auto walk = [&points](long long x, long long y) {
    int best = -1;
    long long best_distance = 0;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      if (i % 3 == 0 || !points[i].on) continue;
      const long long d = NearestOwnedPlace::Distance(x, y, points[i].x, points[i].y);
      if (best < 0 || d < best_distance) {
        best = i;
        best_distance = d;
      }
    }
    return best;
  };
  for (int step = 0; step < 3000; ++step) {
    const int i = static_cast<int>(random() % points.size());
    points[i].on = random() % 3 != 0;
    // Indexes divisible by 3 were never added; switching them must change nothing, since the walk
    // skips them.
    tree.Switch(i, points[i].on);
    // At steps 999, 1999 and 2999 every point is reset, about one in five on.
    if (step % 1000 == 999) {
      for (Point& point : points) point.on = random() % 5 == 0;
      tree.SwitchAll([&points](int index) { return points[static_cast<size_t>(index)].on; });
    }
    // The 50-metre offset puts x between grid columns.
    const long long x = coordinate(random) * 100 + 50;
    const long long y = coordinate(random) * 100;
    ASSERT_EQ(tree.Nearest(x, y), walk(x, y)) << "step " << step;
  }
  tree.SwitchAll([](int) { return false; });
  EXPECT_EQ(tree.Nearest(0, 0), -1);
}

// Maps of other shapes, against the same walk: places along a line, places piled on one spot,
// a single place, places added out of index order, and points far outside the places (a port
// out at sea). Equally distant places go to the lowest index whatever the order of adding, the
// nearer index found first or not (1202 lies as far from 802 as from 1602).
TEST(NearestOwnedPlace, AgreesWithAWalkOnMapsOfEveryShape) {
  struct Place {
    long long x, y;
    int index;
  };
  // A line along y 100 added out of index order, three places piled on one spot plus one apart, a
  // single far place, and a square with its centre.
  const std::vector<std::vector<Place>> maps{
      {{0, 100, 5}, {802, 100, 1}, {1602, 100, 0}, {4000, 100, 3}, {3000, 100, 2}},
      {{200, 200, 3}, {200, 200, 1}, {200, 200, 2}, {-300, 900, 0}},
      {{-40000, 70000, 9}},
      {{0, 0, 5}, {2000, 0, 1}, {0, 2000, 2}, {2000, 2000, 0}, {1000, 1000, 3}, {1000, 3000, 4}},
  };
  const std::vector<std::pair<long long, long long>> points{
      {0, 0},           {1000, 1000}, {2000, 100},  {4000, 100},      {1000, -5000}, {-900000, 10},
      {900000, 900000}, {200, 200},   {1000, 2000}, {-40000, -70000}, {1202, 100}};
  for (size_t m = 0; m < maps.size(); ++m) {
    const std::vector<Place>& places = maps[m];
    NearestOwnedPlace tree;
    for (const Place& place : places) tree.Add(place.x, place.y, place.index, true);
    tree.Build();
    // The last round has every place off, where both sides give -1.
    for (size_t off = 0; off <= places.size(); ++off) {
      // Each round switches one more place off, from the first added on.
      if (off > 0) tree.Switch(places[off - 1].index, false);
      for (const auto& [x, y] : points) {
        int best = -1;
        long long best_distance = 0;
        for (size_t p = off; p < places.size(); ++p) {
          const long long d = NearestOwnedPlace::Distance(x, y, places[p].x, places[p].y);
          // The tie rule is explicit here, since places are not visited in index order.
          if (best < 0 || d < best_distance || (d == best_distance && places[p].index < best)) {
            best = places[p].index;
            best_distance = d;
          }
        }
        EXPECT_EQ(tree.Nearest(x, y), best)
            << "map " << m << ", " << off << " off, point " << x << " " << y;
      }
    }
  }
  NearestOwnedPlace none;
  none.Build();
  EXPECT_EQ(none.Nearest(0, 0), -1);
  // Index 0 was never added, so switching it on leaves nothing to find.
  none.Switch(0, true);
  EXPECT_EQ(none.Nearest(0, 0), -1);
}

}  // namespace
