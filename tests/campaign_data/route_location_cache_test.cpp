#include "campaign_data/route_location_cache.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

RouteLocationSources Sources(unsigned long long road_file_size, const char* axis,
                             const char* front_center) {
  RouteLocationSources sources;
  sources.files.push_back(
      RouteLocationSource{"data/Lakeland.rds", FileStamp{1, 2, road_file_size}});
  sources.files.push_back(RouteLocationSource{});  // no rail file
  sources.map_axis = axis;
  sources.front_center_name = front_center;
  return sources;
}

BuiltRouteLocations TwoPlaces() {
  BuiltRouteLocations built;
  built.AddPlace("Aston", "10000.00 20000.00", false);
  built.AddPlace("Faraway_Airfield", "20000.00 90000.00", true);
  return built;
}

TEST(RouteLocationCache, GivesTheKeptBuildOnlyForTheSameSources) {
  RouteLocationCache cache;
  std::optional<RouteLocationScope> run(cache);
  cache.Keep(Sources(100, "West", "Aston"), TwoPlaces());

  const BuiltRouteLocations* kept = cache.Find(Sources(100, "West", "Aston"), false);
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(kept->PlaceCount(), 2);
  EXPECT_EQ(kept->Name(1), "Faraway_Airfield");
  EXPECT_EQ(kept->Position(1), "20000.00 90000.00");
  EXPECT_FALSE(kept->OffMap(0));
  EXPECT_TRUE(kept->OffMap(1));

  // A file of another size: nothing, whatever is wanted.
  EXPECT_EQ(cache.Find(Sources(101, "West", "Aston"), true), nullptr);
  // Another map edge or front centre changes the whole build, not the names and positions.
  EXPECT_EQ(cache.Find(Sources(100, "East", "Aston"), false), nullptr);
  EXPECT_EQ(cache.Find(Sources(100, "West", "Birchford"), false), nullptr);
  EXPECT_NE(cache.Find(Sources(100, "East", "Birchford"), true), nullptr);

  // The run's end forgets the build; outside a run nothing is kept.
  run.reset();
  EXPECT_EQ(cache.Find(Sources(100, "West", "Aston"), true), nullptr);
  cache.Keep(Sources(100, "West", "Aston"), TwoPlaces());
  EXPECT_EQ(cache.Find(Sources(100, "West", "Aston"), true), nullptr);
}

}  // namespace
