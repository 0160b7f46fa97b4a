#pragma once

#include <string>
#include <string_view>

class TMainForm;

// Trains keep to the rail places their own side holds: a station, or a rail node such as a
// railyard. The enemy's stations are no place for a train to stand or run to.

// A place of the railway, told from its name.
bool IsRailPlace(std::string_view name);

// The location of a rail place held by `side` nearest to `position` ("x y"); of equally near
// ones the lowest index. -1 when the side holds none.
int NearestHeldRailPlace(const TMainForm& form, const std::string& position,
                         const std::string& side);

// A train standing at a location its side does not hold goes to its side's nearest held rail
// place, or off the map ("Blank") when the side holds none. Answers whether the train moved.
// Other columns, and trains at no location of the map, are left as they are.
bool KeepTrainToItsSide(TMainForm& form, int c);

// A train out of the reserve comes in at its side's rail entry `entry`; when the other side holds
// the entry it comes in at its side's held rail place nearest to it, and when its side holds none
// it stays in the reserve. Nothing is logged: the train has not stood anywhere yet, and a train
// kept in the reserve pass after pass has nothing new to tell. Answers whether it came in.
bool BringTrainIn(TMainForm& form, int c, const std::string& entry);

// KeepTrainToItsSide for every column, in the tables only. Answers whether a train moved.
bool KeepEveryTrainToItsSide(TMainForm& form);
// The same; columns.tavrek is written again when a train moved.
void KeepTrainsToTheirSide(TMainForm& form);
