#pragma once

#include <string>

class TMainForm;

// Reference tables of the data folder.

// The program's own data folder, beside it: "data" as the folder is named on the disk, with the
// system's separators.
std::string ProgramDataFolder(const TMainForm& form);
// Where a reference file is read and written: the campaign data folder's copy when that folder
// is set and holds the file, otherwise the program's data folder.
std::string ReferenceFilePath(const TMainForm& form, const std::string& file_name);
// The same, for an optional file: empty when neither folder holds it.
std::string ExistingReferenceFile(const TMainForm& form, const std::string& file_name);

// armor.tavrek into ArmorTable; sets LastArmor.
void ArmorList(TMainForm& form);
// shipnames.tavrek into ShipNameTable.
void LoadShipInfo(TMainForm& form);
// gobjects.tavrek into GroundObjectTypeTable, availability for the current GameID.
void InitializeGroundUnits(TMainForm& form);
// The map's values: axis, area, nation codes, its section of maps.tavrek, season.
void MapList(TMainForm& form, const std::string& map_name);
// The season of the map in a month, "Winter" or "Summer": a winter map or load path is always
// winter, and some maps are from December to February. Reads MapLoadPath, which MapList sets.
std::string MapSeasonIn(const TMainForm& form, const std::string& map_name, int month);
// MapAxis from the built-in table of map edges.
void GetAxis(TMainForm& form, const std::string& map_name);
// MapDescription from the built-in table of map areas; an unlisted map keeps it.
void FindCampaignArea(TMainForm& form, const std::string& map_name);
// The battle's front-line object classes of fobjects.tavrek into FrontObjectTable.
void FrontObjects(TMainForm& form);
// The aircraft types the game installation holds (its skin folders) into ActivePlaneList.
void GetActivePlanes(TMainForm& form);
