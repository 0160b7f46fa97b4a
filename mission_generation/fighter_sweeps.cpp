#include "mission_generation/fighter_sweeps.h"

#include <string>

#include "app/main_form.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_texts.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "mission_generation/planned_legs.h"
#include "mission_generation/squadron_traits.h"

namespace {

constexpr int kLastSweptPoint = 1024;

// Flies from the last route point numbered 1024 or less, then every hundredth point down to 0.
std::string SweepLeg(const ColumnEntry& column, const std::string& speed) {
  std::string leg;
  for (int k = kLastSweptPoint; k >= 0; --k) {
    if (column.ColumnRoute[k].empty() || (k % 100 != 0 && !leg.empty())) continue;
    leg += PlannedLine(kNormFly, RoutePointPosition(column.ColumnRoute[k]), speed);
  }
  return leg;
}

// A fighter's turn, after its draw.
void FighterSweep(TMainForm& form, PlanRun& run, ColumnPresence& columns, int i) {
  SquadronEntry& squadron = form.SquadronTable[i];
  const std::string speed = SetSpeed(form, i);
  if (!columns.Present(form)) return;

  const std::optional<FollowedColumn> followed =
      TakeFollowedColumn(form, run, i, [](const ColumnEntry& column) {
        return AtSea(column.ColumnPlace) && AtSea(column.ColumnDestination);
      });
  if (!followed) return;
  const ColumnEntry& column = form.ColumnTable[followed->column];
  LocationEntry& target = form.LocationTable[followed->target_location];
  SetMissionTexts(form, i, 11,
                  RouteSummaryText(form, 30, target.LocationName, column.ColumnDestination));
  squadron.SquadronTaskCode = "33";
  squadron.SquadronWeapons = squadron.TypeDefaultWeapons;
  // The place is where the column is seen: x and y of its route point, without the point's
  // height, as every position of the map is read back.
  target.LocationPosition = FirstTwoFields(column.ColumnRoute[1]);
  target.LocationArmy = EnemySide(squadron);
  CreateHalfWay(form, i, 0);
  squadron.SquadronTargetLeg = SweepLeg(column, speed);
}

}  // namespace

bool AtSea(std::string_view place) {
  return ContainsAny(place, {"_Sea", "_Ocean"});
}

void PlanFighterSweeps(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Fighter Sweeps between two locations.");
  ColumnPresence columns("the fighter sweeps");
  for (int i = form.LastSquadron; i >= 0; --i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y") continue;
    // Every squadron makes a draw of one number: it always gives 0 and moves the generator on.
    // Only a fighter goes on to a turn, which needs its record kept.
    form.Random(0);
    if (form.SquadronTable[i].SquadronRole != "1") continue;
    PlanTurn(run, i, "Fighter sweep", [&] { FighterSweep(form, run, columns, i); });
  }
}
