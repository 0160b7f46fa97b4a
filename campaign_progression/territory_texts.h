#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "campaign_data/location_table.h"

// A text of one line per location, in location order, each ended by CR LF, and where each line
// ends. A text that changes is put together in the room of the one before it (`spare`), so that
// the saves of a pass use the same buffers.
struct LocationLinesText {
  std::string text;
  std::vector<size_t> ends;
  std::string spare;
};

// The texts of territory.tavrek and locations.tavrek for a location table. A pass saves the
// territory many times (every capture by paratroops or gliders saves it) with few places changed
// between two saves: each update keeps the lines whose fields are as at the last update, and
// makes again only the others. The two texts are followed apart: a place the planner moved
// changes its listing's line only, and a place whose troops changed its territory line only.
class TerritoryTexts {
 public:
  // Brings both texts in line with locations 0..last_location of `table`.
  void Update(const LocationTableType& table, int last_location);

  const std::string& Territory() const { return territory_.text; }
  const std::string& Locations() const { return locations_.text; }

 private:
  // What the territory line of a place does not show plainly: the rest of the line follows
  // from the troops. Both lines of a place start with "<name> <owner>" (its head), and are made
  // from the same name and owner: a line is kept only while its head is the place's.
  struct TroopsLine {
    int allied = 0;
    int axis = 0;
    size_t head = 0;
  };

  LocationLinesText territory_;
  LocationLinesText locations_;
  std::vector<TroopsLine> troops_;
};
