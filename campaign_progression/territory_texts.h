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
  // What the two lines of a place were made of, and where they end in the texts.
  struct PlaceLines {
    std::string name;
    std::string army;
    std::string position;
    std::array<int, 3> strength{};
    size_t territory_end = 0;
    size_t locations_end = 0;

    bool MadeFrom(const LocationEntry& location) const;
  };

  std::vector<PlaceLines> places_;
  std::string territory_;
  std::string locations_;
};
