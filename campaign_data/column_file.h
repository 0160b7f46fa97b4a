#pragma once

#include <string>
#include <string_view>

class TMainForm;
struct ColumnEntry;

// The ground-column table and columns.tavrek of the campaign folder, one column per line:
//   name kind.class army @place $unit ~letter
// The place is where the column stands (a location, a patrol area, the transport that carries
// it, or "Blank" when it is not on the map), the unit its own name, the letter its saved state.

// Reads the column file into the table and settles each column for this turn of the war:
// one stranded behind enemy lines or off the map is taken off it, a side may send a lost train
// or ship back in, landing craft take on what waits for them, ships get names, and each
// navy's ships are set out on their patrol area.
void ColumnList(TMainForm& form);
// Rewrites columns.tavrek from the table, each column at its destination.
void WriteColumnList(TMainForm& form);
// Forgets which columns a transport took on board in this start of the program: in a later one
// they may go ashore, as they may after a new start.
void ForgetTransportLoads(TMainForm& form);
// Whether the column is a sunk ship or one the timetable took out of the war: its unit name is
// "Sunk" in any case.
bool IsSunk(const ColumnEntry& column);
// Whether a line of columns.tavrek is a column: one that is not empty and holds no "[".
bool IsColumnLine(std::string_view line);
// What keeps a column line from holding its numbers as the program writes them: the column's
// number before "_" in its first word, and its army, the third word, in digits. Empty when
// nothing does.
std::string ColumnLineDamage(std::string_view line);

// Whether a location's name holds "_Shipyard" and whether it holds "_Railyard" (a yard a lost
// ship or train may come back at).
struct YardKinds {
  bool shipyard = false;
  bool railyard = false;
};
YardKinds YardKindsOf(std::string_view location_name);

// Whether the column's unit name is one the loader put together itself, from the vehicle type
// and the column's number (T34_12 for column 12_Chief of Armor.T34), because the file gave no
// name and the column is no named ship. Such a name only identifies the column inside the
// program; a briefing should not present it as a unit's real name. The loss count in front of
// the class ("3-M4A2_US") may differ from when the name was made.
bool IsTypeMadeUnitName(const ColumnEntry& column);
