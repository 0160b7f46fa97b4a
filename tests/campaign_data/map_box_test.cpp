// The map as the battle's places and patrol areas span it, and the points kept within it.

#include "campaign_data/map_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "tests/support/test_world.h"

namespace {

// AddPlace writes at ++LastLocation, so the first place lands at index 0 only when LastLocation
// starts at -1; an empty off_map means the place is on the map.
void AddPlace(TMainForm& form, const std::string& name, const std::string& position,
              const std::string& off_map = "") {
  LocationEntry& location = form.LocationTable[++form.LastLocation];
  location.LocationName = name;
  location.LocationPosition = position;
  location.LocationOffMap = off_map;
}

TEST(PlacesBox, SpansThePlacesOnTheMapAndThePatrolAreas) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Emptying the table first means no place counts; with no places and no patrol file, PlacesBox
  // gives no box at all.
  form.LastLocation = -1;
  form.MapName = "Lakeland";
  EXPECT_FALSE(PlacesBox(form).has_value());

  // Only Naha_Airfield and East_China_Sea widen the box: Kikai is marked off map, and the empty
  // and unreadable positions give no point; Naha's 60000.50 appears as a max_x of 60000.
  AddPlace(form, "Naha_Airfield", "60000.50 40000.00");
  AddPlace(form, "Kikai_Airfield", "186000.00 150000.00", "Y");  // beyond the map's edge
  AddPlace(form, "East_China_Sea", "2000.00 80000.00");
  AddPlace(form, "Nowhere", "");
  AddPlace(form, "Broken", "not a position");
  // The game's maps begin at 0, 0.
  const MapBox places{0, 0, 60000, 80000};
  std::optional<MapBox> box = PlacesBox(form);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(std::make_tuple(box->min_x, box->min_y, box->max_x, box->max_y),
            std::make_tuple(places.min_x, places.min_y, places.max_x, places.max_y));

  // The patrol areas widen the box: West_Patrol pushes min_x below the map origin to -5000, and
  // East_Patrol gives max_x 70000 and max_y 85000, while min_y stays 0 from the origin.
  world.program_folder.Write("data/Lakeland.prd",
                             "[West_Patrol]\r\n-5000.00 30000.00\r\n10000.00 30000.00\r\n"
                             "10000.00 50000.00\r\n-5000.00 50000.00\r\n[East_Patrol]\r\n"
                             "50000.00 55000.00\r\n70000.00 55000.00\r\n70000.00 85000.00\r\n"
                             "50000.00 85000.00\r\n");
  box = PlacesBox(form);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(std::make_tuple(box->min_x, box->min_y, box->max_x, box->max_y),
            std::make_tuple(-5000LL, 0LL, 70000LL, 85000LL));
}

// Each coordinate is brought into its own inclusive range on its own, so (-7000, -1) becomes the
// corner (0, 0) and (100001, 80001) the opposite corner (100000, 80000).
TEST(WithinBox, BringsAPointToTheNearestPointOfTheBox) {
  const MapBox box{0, 0, 100000, 80000};
  struct Case {
    WholeMetrePoint point;
    WholeMetrePoint within;
  };
  const Case cases[] = {
      {{50000, 40000}, {50000, 40000}},   {{-7000, 40000}, {0, 40000}},
      {{50000, 92000}, {50000, 80000}},   {{-7000, -1}, {0, 0}},
      {{100001, 80001}, {100000, 80000}},
  };
  for (const Case& c : cases) {
    const WholeMetrePoint within = WithinBox(box, c.point);
    // The failure message names the input point, so a failing case can be found.
    EXPECT_EQ(within.x, c.within.x) << c.point.x << " " << c.point.y;
    EXPECT_EQ(within.y, c.within.y) << c.point.x << " " << c.point.y;
  }
}

}  // namespace
