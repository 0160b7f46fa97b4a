#include "mission_results/editor_scoring.h"

#include "app/main_form.h"
#include "mission_results/event_log.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/scoring_outcome.h"

void ScoreFlightForEditor(TMainForm& form, const std::string& editor) {
  form.FlownMissionScoring = ScoringOutcome{};
  {
    const ScoringOperationScope scoring(form, editor);
    MasterLog(form);
  }
  if (!form.FlownMissionScoring.scored) {
    form.FlownMissionScoring = ScoringOutcome{};
    return;
  }
  PilotSort(form);
}
