#include "mission_results/editor_scoring.h"

#include "app/main_form.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/event_log.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/scoring_outcome.h"
#include "platform/write_behind.h"

void ScoreFlightForEditor(TMainForm& form, const std::string& editor) {
  form.FlownMissionScoring = ScoringOutcome{};
  // The roster, the events, the log book, the campaign record's mark of the flight and the
  // debriefings change together or not at all, as in a Generate Mission: a run stopped midway
  // leaves the flight to be scored once, by whatever scores next.
  RunAsUnit(form, "Scoring by " + editor, [&form, &editor](PassGuard&) {
    // Each file the scoring saves several times reaches the disk once, at the unit's end.
    WriteBehindUnit scored_files(form.KeptWrites);
    {
      const ScoringOperationScope scoring(form, editor);
      MasterLog(form);
    }
    // The roster is put in flight order again, as the next mission and the Squadron Editor will
    // have it, so that a later opening finds it in order.
    if (form.FlownMissionScoring.scored) PilotSort(form);
    scored_files.Complete();
  });
  if (!form.FlownMissionScoring.scored) form.FlownMissionScoring = ScoringOutcome{};
}
