#pragma once

class TMainForm;

// Territory ownership.

void ReadTerritory(TMainForm& form);
void SetTgtNation(TMainForm& form, int mode);
// Writes territory.tavrek and locations.tavrek from owners and troops (through the form's
// KeptWrites: within a unit of work, once at its end).
void DefineTerritory(TMainForm& form);
