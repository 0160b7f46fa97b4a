#pragma once

class TMainForm;

// Territory ownership.

void ReadTerritory(TMainForm& form);
void SetTgtNation(TMainForm& form, int mode);
// Writes territory.tavrek and locations.tavrek from owners and troops (through the form's
// KeptWrites: within a unit of work, once at its end).
void DefineTerritory(TMainForm& form);
// DefineTerritory for a step whose territory files are written again before anything reads
// them: the table is set as DefineTerritory sets it, and the files are left as they are. A map
// without locations goes the whole way.
void DefineTerritoryInMemory(TMainForm& form);
