#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "campaign_data/location_table.h"

// The texts of territory.tavrek and locations.tavrek for a location table, each line ended by
// CR LF. A pass saves the territory many times (every capture by paratroops or gliders saves
// it) with few places changed between two saves: each update keeps the lines of the places
// whose name, owner, troops and position are as at the last update, and makes again only the
// lines of the others.
class TerritoryTexts {
 public:
  // Brings both texts in line with locations 0..last_location of `table`.
  void Update(const LocationTableType& table, int last_location);

  const std::string& Territory() const { return territory_; }
  const std::string& Locations() const { return locations_; }

 private:
  // Where the two lines of a place end in the texts, and what of them the texts do not show
  // plainly. Both lines start with the place's name and owner (its head); the rest of the
  // territory line follows from the troops, that of the listing from the position.
  struct PlaceLines {
    std::array<int, 3> strength{};
    size_t head = 0;  // the size of "<name> <owner>"
    size_t territory_end = 0;
    size_t locations_end = 0;
  };
  // Whether the lines that end at `place` and start at the starts given are those the location
  // makes.
  bool MadeFrom(const PlaceLines& place, size_t territory_start, size_t locations_start,
                const LocationEntry& location) const;

  std::vector<PlaceLines> places_;
  std::string territory_;
  std::string locations_;
};
