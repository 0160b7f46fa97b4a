#pragma once

class TMainForm;

// Territory ownership.

// Reads the owners and troops of territory.tavrek into the locations, and the mission's front
// markers from them.
void ReadTerritory(TMainForm& form);
// The same without the front markers, for a look at the owners that no mission is built from:
// the markers are left as they were.
void ReadTerritoryOwners(TMainForm& form);
void SetTgtNation(TMainForm& form, int mode);
// Writes territory.tavrek and locations.tavrek from owners and troops (through the form's
// KeptWrites: within a unit of work, once at its end).
void DefineTerritory(TMainForm& form);
