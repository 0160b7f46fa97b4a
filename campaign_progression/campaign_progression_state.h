#pragma once

#include <array>
#include <string>

#include "campaign_data/damaged_files.h"
#include "campaign_progression/place_index.h"
#include "campaign_progression/route_sections.h"
#include "campaign_progression/territory_lines_parsed.h"
#include "campaign_progression/territory_places.h"
#include "campaign_progression/territory_texts.h"

// Territory, front and ground-war state and the news it writes.
struct CampaignProgressionState {
  std::string CampaignNews;
  std::string CampaignNewsRu;
  std::string FrontNews;
  std::string FrontNewsRu;
  std::string ColumnChiefsText;
  std::string ColumnRoadText;
  std::string FrontMarkerText;
  // territory.tavrek as last read, with what its read found wrong, so that its next write keeps
  // a damaged file first.
  LoadedFile TerritoryFileRead;
  // The records the reads of territory.tavrek parsed, for the next read of the same bytes.
  TerritoryLinesParsed TerritoryLines;
  std::string ColumnNews;
  std::string ColumnNewsRu;
  std::array<int, 2> OilSupply{0, 0};  // whole percent, entry 0 Allied, entry 1 Axis
  // Timetable news of the coming briefing: entry 0 both sides, 1 Allied, 2 Axis.
  std::array<std::string, 3> TimeTableNews;
  // Entry 0 "On" once a rendezvous applies; entries 1 Allied and 2 Axis its position.
  std::array<std::string, 3> AttackRendezvous{"Off", "", ""};
  std::string MissionTimeOverride;  // the mission's start hour set by the timetable
  std::string TimeTableCapture;     // "Y" when a timetable capture applied in this run
  // How the battle decided in this run passed the campaign on to the next; empty when none was.
  std::string BattleMovedOnText;
  // The map's route files read in the current operation (RouteFileScope), for the front guns
  // and the column routing.
  RouteFileCache ParsedRouteFiles;
  // The map's places as the owner rules last sorted them.
  TerritoryPlaces OwnerRulePlaces;
  // The map's places by name as the ground-war steps last looked them up (CurrentPlaces).
  PlaceIndex Places;
  // The territory and location listing texts as the last save of the territory made them.
  TerritoryTexts TerritorySaveTexts;
};
