/*
 * Builds the main window's placement as a plain value, with no file or window state read. Each
 * list names controls by the same strings they register under in MainWindowControls, so renaming a
 * control there means renaming its string here. Every call returns the same arrangement. The lists
 * cover the tool bar, the header, the left column, the two text areas, captions for some side
 * controls, the settings boxes hosted on panels, and the picture controls.
 */
#include "app/main_window_arrangement.h"

WindowArrangement MainWindowArrangement() {
  WindowArrangement arrangement;
  // Eleven names, each a button that MainWindowControls builds with a null parent. Three are
  // declared together there; the rest sit in the sections of the features they belong to.
  arrangement.tool_bar = {"NewCampaign",   "CampButton",    "MissionButton", "GameButton",
                          "DensityButton", "MSelectButton", "WayButton",     "QEButton",
                          "AirClass",      "GroundButton",  "ColumnButton"};
  arrangement.header = {"InfoLabel", "DescLabel"};
  // NewCampBox and CampStartButton are here, but the MainWindowControls constructor starts both
  // hidden, so at first this column shows only the two pictures and the two combo boxes.
  arrangement.side = {"CImage",     "SkinImage",     "VersionBox",
                      "NewCampBox", "DefaultNation", "CampStartButton"};
  // The pilots' lines of the debriefing of the flight scored last, and its events.
  arrangement.texts = {"Debrief", "Events"};
  // Only three of the six side controls get a caption; the two pictures and the start button have
  // none.
  arrangement.side_captions = {
      {"VersionBox", "Game Version"},
      {"NewCampBox", "New Campaign"},
      {"DefaultNation", "Nation/Service of the Player Squadron"},
  };
  // Triples of control, host panel and caption: 16 on DensityPanel, 12 on FBDPanel and 9 on
  // TargetBox. These boxes are declared with no parent and no label member, so this list is what
  // puts each one on a panel and gives it its text.
  arrangement.hosted = {
      // General campaign settings.
      {"FlightBox", "DensityPanel", "Flights per Squadron"},
      {"DeSchwarm", "DensityPanel", "German/Axis Flight Size"},
      {"RuSchwarm", "DensityPanel", "Russian Flight Size"},
      {"BASchwarm", "DensityPanel", "British/American Flight Size"},
      {"SquadronDensity", "DensityPanel", "Squadron Density"},
      {"ColumnDensity", "DensityPanel", "Ground Column Density"},
      {"SObjectD", "DensityPanel", "Static Object Density"},
      {"GenSkillBox", "DensityPanel", "Pilot Skill"},
      {"ActionRadius", "DensityPanel", "Action Radius"},
      {"TimeSettingsBox", "DensityPanel", "Time Passage"},
      {"BalanceBox", "DensityPanel", "Balance of the Sides"},
      {"BridgeRepairTimeBox", "DensityPanel", "Bridge Repair Time"},
      {"DeShipSkillBox", "DensityPanel", "Axis Ship Skill"},
      {"RuShipSkillBox", "DensityPanel", "Allied Ship Skill"},
      {"RoFBox", "DensityPanel", "Capital Ship Rate of Fire"},
      {"DDRoFBox", "DensityPanel", "Destroyer/Other Rate of Fire"},
      // Dogfight server settings.
      {"ServerInfo", "FBDPanel", "Server Greeting"},
      {"BornPlaceTrackBar", "FBDPanel", "Born Place Radius"},
      {"FBDActiveBox", "FBDPanel", "FBDaemon Link Active"},
      {"FBDTimeBox", "FBDPanel", "Server Time Limit"},
      {"FBMultiplier", "FBDPanel", "Losses per Object Type"},
      {"NumObjBox", "FBDPanel", "Object Types to Destroy"},
      {"Escape", "FBDPanel", "Escape Chance"},
      {"SCUseBox", "FBDPanel", "Use IL2SC"},
      {"SCPlaneLimitBox", "FBDPanel", "IL2SC Plane Limits"},
      {"SCTimeLimitBox", "FBDPanel", "IL2SC Time Limit"},
      {"StaticPlaneCountBox", "FBDPanel", "Count Static Planes"},
      {"VoteLevelBox", "FBDPanel", "Vote Level"},
      // The custom mission's quick preferences.
      {"DayNightBox", "TargetBox", "Day or Night"},
      {"STimeBox", "TargetBox", "Start Time"},
      {"ETimeBox", "TargetBox", "End Time"},
      {"BWeatherBox", "TargetBox", "Best Weather"},
      {"WWeatherBox", "TargetBox", "Worst Weather"},
      {"HCloudBox", "TargetBox", "Cloud Height"},
      {"InterceptBox", "TargetBox", "Intercept Chance"},
      {"FuelBox", "TargetBox", "Player Unit's Fuel"},
      {"BriefSoundBox", "TargetBox", "Briefing Sound"},
  };
  // Each picture control is named with two numbers. CImage and SkinImage are also in the side
  // column; PilotPhoto, PaintImage and NoseArtImage are children of PilotPanel.
  arrangement.images = {
      {"CImage", 256, 192},     {"SkinImage", 256, 128},    {"PilotPhoto", 128, 128},
      {"PaintImage", 220, 110}, {"NoseArtImage", 110, 110},
  };
  return arrangement;
}
