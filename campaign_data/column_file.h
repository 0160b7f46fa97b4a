#pragma once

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

// A unit name the loader made from the column's type and number, for a column that came
// without one and is no named ship (the column 12_Chief of the class Armor.T34 is T34_12): a
// name that tells the program which column it is, not one a player knows the unit by. The
// vehicle count in front of the class ("3-M4A2_US") may have changed since.
bool IsTypeMadeUnitName(const ColumnEntry& column);
