#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/geometry.h"

class TMainForm;

// Trains keep to the rail places their own side holds: a station, or a rail node such as a
// railyard. The enemy's stations are no place for a train to stand or run to.

// A place of the railway, told from its name.
bool IsRailPlace(std::string_view name);

// The location of a rail place held by `side` nearest to `position` ("x y"); of equally near
// ones the lowest index. -1 when the side holds none.
int NearestHeldRailPlace(const TMainForm& form, std::string_view position, std::string_view side);

// The rail places on the map with their points, found once for the trains of one operation in
// place of a search of every location for each train. Which side holds a place is read at each
// question; names, positions and off-map marks must stay as they were when it was made.
class RailPlaces {
 public:
  explicit RailPlaces(const TMainForm& form);
  // NearestHeldRailPlace from the point `from`.
  int NearestHeld(const TMainForm& form, const WholeMetrePoint& from, std::string_view side) const;

 private:
  struct Place {
    int index;
    WholeMetrePoint point;
  };
  std::vector<Place> places_;  // in index order
};

// A train standing at a location its side does not hold goes to its side's nearest held rail
// place, or off the map ("Blank") when the side holds none. Answers whether the train moved.
// Other columns, and trains at no location of the map, are left as they are.
bool KeepTrainToItsSide(TMainForm& form, int c);
// The same for one train of a loop over the columns, which makes `rail_places` at the first
// train that needs them and keeps them for the others.
bool KeepTrainToItsSide(TMainForm& form, int c, std::optional<RailPlaces>& rail_places);

// A train out of the reserve comes in at its side's rail entry `entry`; when the other side holds
// the entry it comes in at its side's held rail place nearest to it, and when its side holds none
// it stays in the reserve. Nothing is logged: the train has not stood anywhere yet, and a train
// kept in the reserve pass after pass has nothing new to tell. Answers whether it came in.
bool BringTrainIn(TMainForm& form, int c, const std::string& entry);

// KeepTrainToItsSide for every column, in the tables only. Answers whether a train moved.
bool KeepEveryTrainToItsSide(TMainForm& form);
// The same; columns.tavrek is written again when a train moved.
void KeepTrainsToTheirSide(TMainForm& form);
