#pragma once

#include <string>

class TMainForm;
struct ColumnEntry;
struct LocationEntry;

// Who holds a land place has men there. A side that takes a place beats the other side's
// troops there and keeps men of its own to hold it: the troops it had there, or, taken by its
// armour or trucks alone, a garrison as large as the troops a truck column brings a town. A place
// that nobody is left in goes to the side that holds the ground around it.

inline constexpr int kGarrison = 10;

// Armour and truck columns hold the place they stand at for their side.
bool HoldsGround(const ColumnEntry& column);

// `side` ("1" or "2") takes the place: it owns it, the other side has no troops there, and
// without troops of its own there it leaves the garrison, or `cap` when that is smaller.
void TakeWithGarrison(LocationEntry& place, const std::string& side, int cap);

// The side ("1" or "2") of the land place nearest to location `i` that a side holds; empty when
// no other land place is held or the position of `i` cannot be read.
std::string SideOfSurroundings(const TMainForm& form, int i);
