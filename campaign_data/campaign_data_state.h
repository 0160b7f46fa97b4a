#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

#include "campaign_data/aircraft_class_table.h"
#include "campaign_data/column_table.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/fixed_table.h"
#include "campaign_data/held_campaign_record.h"
#include "campaign_data/location_table.h"
#include "campaign_data/message_table.h"
#include "campaign_data/patrol_areas.h"
#include "campaign_data/reference_data_tables.h"
#include "campaign_data/route_location_cache.h"
#include "campaign_data/run_log_repeats.h"
#include "campaign_data/squadron_table.h"
#include "campaign_data/stationary_line_checks.h"
#include "campaign_data/stationary_nearest_places.h"
#include "campaign_data/stationary_table.h"
#include "platform/extended_file.h"
#include "platform/file_read_cache.h"
#include "platform/folder_cache.h"
#include "platform/folder_lock.h"
#include "platform/write_behind.h"

// The campaign tables, the campaign record and the settings that live outside the controls.
struct CampaignDataState {
  // Tables and their last-used indexes (-1: not loaded; the next operation reloads the file).
  SquadronTableType SquadronTable;
  LocationTableType LocationTable;
  StationaryObjectTableType StationaryObjectTable;
  ColumnTableType ColumnTable;
  AircraftClassTableType AircraftClassTable;
  int LastSquadron = -1;
  int LastStationary = -1;
  int LastLocation = -1;
  int LastColumn = -1;
  int LastAircraftClass = -1;
  int LastActivePlane = -1;
  int LastArmor = -1;
  int LastScratchLocation = -1;
  // Name look-ups kept beside their tables (table_lookups.h); they follow every change.
  LocationNameIndex LocationNames;
  ColumnUnitNameIndex ColumnUnitNames;

  MessageTable Messages;
  // Campaign files saved once per unit of work (WriteBehindUnit): the last save of each.
  WriteBehind KeptWrites;
  // campaign.tavrek while the unit of work holds its save.
  HeldCampaignRecord HeldCampaignLines;
  // Reference and campaign files read once per operation (FileReadScope); a file whose write is
  // held back reads as it was saved.
  FileReadCache FileReads;
  // What path look-ups learnt of the folders, kept while an operation runs (FolderCacheScope).
  FolderCache Folders;
  // The location table as the route files last built it, kept while a run lasts
  // (RouteLocationScope).
  RouteLocationCache RouteLocations;

  // Run state.
  int DayStep = 0;        // days this run advances the date; the batch driver's verdict before that
  std::string ErrorText;  // the run log of this run
  bool RunLogWriteFailed = false;
  int FatalErrorCount = 0;      // fatal errors reported by ErrorTrap in this process
  std::string FirstFatalError;  // the first of them, or of the errors that ended a hidden run
  std::string LastFatalError;   // what the last of them said
  // The run-log file last written, kept open; while it still holds ErrorText (and its closing
  // CR LF) it is extended line by line instead of being written whole.
  ExtendedFile RunLogFile;
  // RunLogPath as it was made last: made again only when the program folder changed since.
  std::string RunLogPathMade;
  // The repeats of the messages about the input, counted rather than written.
  RunLogRepeats RunLogRepeatCounts;
  std::string ErrorWarning;  // a pending campaign-end or stop message
  std::string CampaignEnded;
  int PlayerRankIndex = -1;
  int InitialStationary = -1;
  std::array<int, 2> DeployDistance{1750, 1750};
  std::array<int, 3> TaskForceSpeed{16, 16, 16};

  // Folders (PathSettings); each ends in a separator when set.
  std::string ProgramFolder;
  std::string CampaignFolder;
  std::string GameFolder;
  std::string DataFilesFolder;
  std::string CampaignDataFolder;
  std::string GameCampaignFolder;
  std::string BackupFolder;
  // The program folder that the settings named, when this program runs from another one (the
  // program folder was copied or moved since): folders read inside it are taken inside
  // ProgramFolder. Empty when the settings named this one.
  std::string FormerProgramFolder;

  // Settings outside the controls (IniSettings).
  int ActionRadiusKm = 250;
  int FlightsPerSquadron = 2;
  std::string LogFileDate;
  std::string LogFileName;  // the game's event log, relative to GameFolder; "None" when not found
  std::string Language = "English";
  std::string GameID;
  std::string GameIncludesAEP = "False";
  std::string ServerActive = "False";
  std::string NewCampaignFlag = "N";
  int BugOutRadius = 10;
  std::array<std::string, 3> SupplyRate{"", "1/Squadron/Day", "1/Squadron/Day"};

  // Campaign record (campaign.tavrek).
  std::string CampaignType;
  std::string BattleName;
  std::string MapName;
  std::string FrontCenterName;
  std::string DeZoneText;
  std::string RuZoneText;
  std::string DeTrigger = "None";
  std::string RuTrigger = "None";
  std::string DeDestroyTrigger = "None";
  std::string RuDestroyTrigger = "None";
  std::string DeSunkTrigger = "None";
  std::string RuSunkTrigger = "None";
  int DeDestroyCount = 100;
  int RuDestroyCount = 100;
  int DeSunkCount = 100;
  int RuSunkCount = 100;
  std::string MissionTime;
  std::string CampaignDateText;
  int CampaignDay = 0;
  int CampaignMonth = 0;
  int CampaignYear = 0;
  std::string EndDate;
  std::string EndDateVictor;
  std::array<int, 3> ReconCount{0, 0, 0};  // entry 1 Allied, entry 2 Axis
  int CurrentConditions = 0;               // the weather state of the campaign

  // The map's front centre and named places (route files).
  int FrontCenterIndex = -1;
  std::string FrontCenterPosition;
  int FrontCenterCoord = -1;
  std::string TargetPosition;

  // Read by the map-position geometry.
  bool NormandyBaseOption = false;  // the British bases of Normandy count as on the map

  // Reference tables of the data folder (armor, ships, ground objects, front objects, the
  // installed aircraft) and the current map's values (maps.tavrek and the built-in map tables).
  ArmorTableType ArmorTable;
  ShipNameTableType ShipNameTable;
  GroundObjectTypeTableType GroundObjectTypeTable;
  FrontObjectTableType FrontObjectTable;
  ActivePlaneListType ActivePlaneList;
  std::string MapLoadPath = "None";
  std::string MapTitle;
  std::string MapAxis = "West";  // the map edge of the Axis side
  int AlliedID = 0;
  int AxisID = 1;
  std::string MapDescription;
  std::string MapSeason = "Summer";

  // The files the tables were loaded from, each with what its read found wrong, so that a save
  // over a damaged file keeps the original first.
  LoadedFile SquadronFileRead;
  LoadedFile AircraftClassFileRead;
  LoadedFile PayloadFileRead;
  AircraftClassSource AircraftClassesLoadedFrom;
  LoadedFile StationaryFileRead;
  // The objects' nearest locations as the stationary list last found them.
  StationaryNearestPlaces StationaryNearest;
  // What the last check of the objects' lines found wrong with them.
  StationaryLineChecks StationaryLinesChecked;
  LoadedFile ColumnFileRead;
  LoadedFile CampaignFileRead;
  LoadedFile SettingsFileRead;
  // The campaign files this run log has named as changed outside the program, each as
  // "<path>=<size> <digest>" of the bytes it held then (campaign_digests.h).
  std::set<std::string> ChangedFilesNamed;
  // The paths of the campaign files found changed outside the program since the last Generate
  // Mission that ran to its end: a save of such a file records it anew, but the next Generate
  // Mission still makes no last-mission backup of the campaign.
  std::set<std::string> FilesChangedOutside;
  // Those of them no pass has taken yet: their lines in the campaign's digests stay as they were
  // whatever saves them meanwhile (the start re-saving the squadrons, say), so that a run that
  // ends before a pass still leaves them found changed for the next one.
  std::set<std::string> ChangedFilesNotYetTaken;
  // Line 6 of the squadron blocks as last read: skins ("1default.bmp") or, in the oldest
  // edition, weapons; and the edition in force at that read. A save keeps the layout read
  // unless the edition has changed since.
  enum class SquadronLayout { kUnknown, kSkins, kWeapons };
  SquadronLayout SquadronFileLayout = SquadronLayout::kUnknown;
  std::string SquadronFileEdition;

  // Start-up and the settings file.
  std::string FBDaemonFolder;            // folder of the dogfight-server tool
  bool ProgramFolderDialogOpen = false;  // a save is asking the user for the program folder
  // This run's claim on the program folder; ProgramFolderInUse: another copy holds it, or its
  // name has a letter the code page lacks, so this run writes nothing there.
  std::unique_ptr<FolderLock> ProgramFolderLock;
  bool ProgramFolderInUse = false;
  // This run's claim on the campaign folder it was started on or chosen: another copy of the
  // program, from any program folder, writes nothing there while it holds.
  std::unique_ptr<FolderLock> CampaignFolderLock;

  // Locations, static objects and ground columns: what the map's route files, stationary.tavrek
  // and columns.tavrek leave beside their tables.
  std::string AxisRailEntry;    // rail location where army "2" trains enter the map
  std::string AxisShipEntry;    // sea location where army "2" ships enter the map
  std::string AlliedRailEntry;  // the same for army "1"
  std::string AlliedShipEntry;
  // The map's two patrol areas, 12 entries each (army "1" first): name, unused, patrol points
  // 1 to 4 as x, y pairs of whole-metre text, the reference point.
  std::array<std::string, 2 * kPatrolEntries> PatrolText;
  // Per route point of the last route built: "Y" for a point whose height field holds "-".
  FixedTable<std::string, kColumnRouteCapacity> RoutePointMark;
  // Read by the column loader, filled by the oil supplies of the ground war.
  std::array<int, 2> ReinforcementChance{0, 0};  // whole percent, army "1" and army "2"
};
