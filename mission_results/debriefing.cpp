/*
 * Loads every campaign table the scoring needs and, when the campaign folder holds a
 * squadrons.tavrek file, runs the mission log scoring inside a ScoringOperationScope.
 */
#include "mission_results/debriefing.h"

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_progression/territory.h"
#include "mission_results/event_log.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/scoring_outcome.h"
#include "platform/file_system.h"

void LoadCampaignForScoring(TMainForm& form) {
  CampaignInfo(form);
  MapList(form, form.MapName);
  TargetLocations(form);
  ReadTerritory(form);
  SetTgtNation(form, 0);
  DefineTerritory(form);
  StationaryList(form);
  // Columns already in memory are kept; the column file is read only when none are loaded.
  if (form.LastColumn < 0) ColumnList(form);
  SquadronList(form, "ON");
  SquadronBase(form);
  SaveSquadrons(form, 0);
  LoadPilots(form);
  SavePilot(form, 0);
  LoadStationary(form);
}

void DebriefText(TMainForm& form) {
  ErrorLog(form, "Debrief Routine.");
  // Without a campaign folder or its squadrons file nothing is loaded or scored, and the run only
  // logs why.
  if (form.CampaignFolder.empty() || !FileExists(form.CampaignFolder + "squadrons.tavrek")) {
    ErrorLog(form,
             "No campaign in " + ShownPathText(form.CampaignFolder) + ": no mission is scored.");
    return;
  }
  LoadCampaignForScoring(form);
  SaveStationary(form);
  const ScoringOperationScope scoring(form, "a debriefing run");
  MasterLog(form);
}
