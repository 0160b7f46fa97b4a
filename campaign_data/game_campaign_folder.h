#pragma once

#include <string_view>

class TMainForm;

// Finds the active campaign's folder on the game side (GameCampaignFolder): inside the game's
// Missions folder, the career, co-op or dogfight subfolder; if the game's career or co-op
// generator is replaced, the campaign folder itself. Loads the campaign when none is loaded
// yet, and makes the folder (a single level) if it is missing.
void DetermineCampFolder(TMainForm& form);

// Whether the path goes through a career folder of the game's career generator: a folder whose
// name begins with "DGen_", in any letter case (Missions\Campaign\RU\DGen_Ivanov\).
bool InCareerGeneratorFolder(std::string_view path);
// Whether the path goes through the co-op generator's folder, named "NGen" in any letter case
// (Missions\Net\NGen\Tavrek1\). Only whole folder names count: a campaign kept in a folder
// "Ingenieur" or "Wendgen_Ost" is no generator's.
bool InCoopGeneratorFolder(std::string_view path);
