#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"

// The fields of a squadron's record that its turn in a phase may change: its mission, weapons,
// role, bases, legs and links to other squadrons. No turn writes the others (name, type,
// strength, markings, settings), so these alone put a record back as it was before a turn.
inline void CopyTurnFields(const SquadronEntry& from, SquadronEntry& to) {
  to.PlanesExtra = from.PlanesExtra;
  to.SquadronWeapons = from.SquadronWeapons;
  to.SquadronHomeBase = from.SquadronHomeBase;
  to.SquadronRole = from.SquadronRole;
  to.SquadronInMission = from.SquadronInMission;
  to.SquadronTaskCode = from.SquadronTaskCode;
  to.SquadronMissionType = from.SquadronMissionType;
  to.SquadronBriefing = from.SquadronBriefing;
  to.SquadronInfoText = from.SquadronInfoText;
  to.SquadronTargetLocation = from.SquadronTargetLocation;
  to.SquadronMoveKind = from.SquadronMoveKind;
  to.SquadronNewBase = from.SquadronNewBase;
  to.SquadronTakeOffLeg = from.SquadronTakeOffLeg;
  to.SquadronJoinLeg = from.SquadronJoinLeg;
  to.SquadronRendezvousLeg = from.SquadronRendezvousLeg;
  to.SquadronHalfWayLeg = from.SquadronHalfWayLeg;
  to.SquadronTargetLeg = from.SquadronTargetLeg;
  to.SquadronReturnLeg = from.SquadronReturnLeg;
  to.SquadronLandingLeg = from.SquadronLandingLeg;
  to.SquadronEscortOf = from.SquadronEscortOf;
  to.SquadronEscortedBy = from.SquadronEscortedBy;
  to.SquadronTargetObject = from.SquadronTargetObject;
  to.SquadronTargetColumn = from.SquadronTargetColumn;
  to.TargetCoverOf = from.TargetCoverOf;
  to.SquadronCoverOf = from.SquadronCoverOf;
  to.SquadronInterceptLink = from.SquadronInterceptLink;
  to.SquadronInterceptOf = from.SquadronInterceptOf;
}

// The squadron's record as it was before its turn (its turn fields), kept in the plan's one
// copy for it, whose strings keep their room from turn to turn. A turn that first only looks
// (draws, reach tests, reading) keeps the record just before its first change, so that the
// many turns that end without a change copy nothing.
class RecordBeforeTurn {
 public:
  RecordBeforeTurn(PlanRun& run, int squadron) : run_(run), squadron_(squadron) {}

  // Called before the turn first changes the squadron's record; later calls keep nothing more.
  void Keep() {
    if (kept_) return;
    CopyTurnFields(run_.form.SquadronTable[squadron_], run_.RecordBeforeTurn());
    kept_ = true;
  }
  // The record as it was kept; nothing to do when the turn changed nothing.
  void PutBack() {
    if (kept_) CopyTurnFields(run_.RecordBeforeTurn(), run_.form.SquadronTable[squadron_]);
  }

 private:
  PlanRun& run_;
  int squadron_;
  bool kept_ = false;
};

// One squadron's turn in a phase of the plan. Text that cannot be read as a number or a map
// position ends only this turn: the squadron's record and the scratch target locations are put
// back as they were before it, the run log names the squadron and the reason, and the plan goes
// on with the next squadron. A turn that takes the RecordBeforeTurn keeps the record itself;
// for any other the record is kept before the turn starts.
template <typename Turn>
void PlanTurn(PlanRun& run, int squadron, std::string_view phase, Turn&& turn) {
  TMainForm& form = run.form;
  RecordBeforeTurn before(run, squadron);
  constexpr bool keeps_late = std::is_invocable_v<Turn, RecordBeforeTurn&>;
  if constexpr (!keeps_late) before.Keep();
  const int last_scratch = form.LastScratchLocation;
  try {
    if constexpr (keeps_late) {
      std::forward<Turn>(turn)(before);
    } else {
      std::forward<Turn>(turn)();
    }
  } catch (const ConversionError& error) {
    before.PutBack();
    form.LastScratchLocation = last_scratch;
    ErrorLog(form, std::string(phase) + " for " + SquadronLabel(form, squadron) +
                       " left out: " + error.what());
  }
}
