/*
 * Plans the reconnaissance turns of squadrons flagged for the mission, walking from the last
 * squadron to the first. In the route pass a squadron that passes a one-in-three draw follows an
 * enemy column. Its target location is moved to the column's route point 1, and its target leg is
 * laid along the column's route. In the sea pass, each side first checks once whether enemy
 * carriers hold their patrol area. Squadrons of that side are then sent toward the other side's
 * patrol area in a direction picked by a per-side step counter kept in the PlanRun. Both passes
 * set task code 3, weapons, mission texts and a half-way leg.
 */
#include "mission_generation/reconnaissance_missions.h"

#include <array>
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
#include "mission_generation/waypoint_geometry.h"
#include "platform/errors.h"

namespace {

constexpr int kReconnaissanceSummary = 12;
constexpr int kLastRouteReconPoint = 20;
constexpr int kWellInformed = 20;
// Compared with the campaign date written as YYYYMMDD. For example, 1942-08-15 gives 19420815,
// which is later.
constexpr int kSeaSearchDate = 19420801;

// Route searchers are role 5, role 4 with a second payload, and role 6 of any class but A6M2N.
bool SearchesRoutes(const SquadronEntry& squadron) {
  const ShortText& role = squadron.SquadronRole;
  return role == "5" || (role == "4" && !PayloadAbsent(squadron.TypePayload2.str())) ||
         (role == "6" && squadron.SquadronClass != "Class air.A6M2N");
}

// The route leg: the highest point at or below 20, then every fourth point down to 0; a ground
// attacker attacks the column at each point after the first.
std::string RouteLeg(const ColumnEntry& column, const std::string& speed, bool attacks) {
  // The column's name is the first word of its type, or the whole type when it has no blank.
  const std::string name = column.ColumnType.substr(0, column.ColumnType.find(' '));
  std::string leg;
  for (int k = kLastRouteReconPoint; k >= 0; --k) {
    // The first non-empty point is taken at any k; after it only multiples of 4 are. With points 0
    // to 13 filled the leg runs 13, 12, 8, 4, 0, and an attacker attacks at 12, 8, 4 and 0.
    if (column.ColumnRoute[k].empty() || (k % 4 != 0 && !leg.empty())) continue;
    const std::string point = RoutePointPosition(column.ColumnRoute[k]);
    if (attacks && !leg.empty()) {
      leg += PlannedLine(kGroundAttack, point, speed, " " + name + " " + IntToStr(k));
    } else {
      leg += PlannedLine(kNormFly, point, speed);
    }
  }
  return leg;
}

// The turn of a squadron that drew a route reconnaissance.
void RouteReconnaissance(TMainForm& form, PlanRun& run, ColumnPresence& columns, int i) {
  SquadronEntry& squadron = form.SquadronTable[i];
  const std::string speed = SetSpeed(form, i);
  // A squadron that cannot search routes, or a map with no column present, leaves the squadron
  // untouched.
  if (!SearchesRoutes(squadron) || !columns.Present(form)) return;

  const std::optional<FollowedColumn> followed =
      TakeFollowedColumn(form, run, i, [](const ColumnEntry&) { return true; });
  if (!followed) return;
  const ColumnEntry& column = form.ColumnTable[followed->column];
  LocationEntry& target = form.LocationTable[followed->target_location];
  SetMissionTexts(form, i, 12, SummaryText(form, kReconnaissanceSummary, target.LocationName));
  squadron.SquadronTaskCode = "3";
  squadron.SquadronWeapons = squadron.TypeDefaultWeapons;
  // Only role 4 flies armed. The ship payload is applied after the second payload, so against a
  // ship column it wins when both exist.
  const bool armed = squadron.SquadronRole == "4";
  if (armed) {
    if (!PayloadAbsent(squadron.TypePayload2.str()))
      squadron.SquadronWeapons = squadron.TypePayload2;
    if (!PayloadAbsent(squadron.TypePayload6.str()) && Contains(column.ColumnType, "Ship")) {
      squadron.SquadronWeapons = squadron.TypePayload6;
    }
    SetMissionTexts(form, i, 22,
                    RouteSummaryText(form, 24, target.LocationName, column.ColumnDestination));
  }
  // The place is where the column is seen: x and y of its route point, without the point's
  // height, as every position of the map is read back.
  target.LocationPosition = FirstTwoFields(column.ColumnRoute[1]);
  // The target location takes the squadron's enemy side as its army.
  target.LocationArmy = EnemySide(squadron);
  CreateHalfWay(form, i, 0);
  squadron.SquadronTargetLeg = RouteLeg(column, speed, armed);
}

// Enemy carriers hold their patrol area, as seen by a side.
bool EnemyCarriersOnStation(const TMainForm& form, const PlanRun& run, const std::string& side) {
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    if (run.ColumnLeftOut(c) || column.ColumnArmy == side) continue;
    // "LCVP" contains "CV", so landing craft must be excluded by name.
    if (Contains(column.ColumnType, "Ship") && Contains(column.ColumnType, "CV") &&
        !Contains(column.ColumnType, "LCVP") && OnOwnPatrolArea(form, column)) {
      return true;
    }
  }
  return false;
}

bool SearchesSea(const SquadronEntry& squadron) {
  const ShortText& role = squadron.SquadronRole;
  return role == "2" || role == "5" || role == "4" ||
         (role == "7" && squadron.SquadronClass != "Class air.D3A1") ||
         (role == "6" && squadron.SquadronClass != "Class air.A6M2N");
}

// The area a side searches: the Axis flies to the first patrol area, the Allies to the second.
struct SearchArea {
  std::string name;
  std::string point;
};

SearchArea AreaSearchedBy(const TMainForm& form, const std::string& side) {
  // Side "2" reads the patrol text from slot 0, and any other side from slot 12. The name sits at
  // the base slot, x at +2 and y at +3, each given ".00" decimals.
  const int area = side == "2" ? 0 : 12;
  return {form.PatrolText[static_cast<size_t>(area)],
          form.PatrolText[static_cast<size_t>(area + 2)] + ".00 " +
              form.PatrolText[static_cast<size_t>(area + 3)] + ".00"};
}

void SeaReconnaissance(TMainForm& form, PlanRun& run, int i, bool carriers_found) {
  SquadronEntry& squadron = form.SquadronTable[i];
  const bool new_campaign = form.NewCampaignFlag == "Y";
  // On Midway's first turn the Axis finds no carriers and searches nothing.
  if (form.BattleName == "Midway" && squadron.SquadronArmy == "2" && new_campaign) {
    carriers_found = false;
  }
  if (!carriers_found || form.PatrolText[0].empty() || squadron.SquadronRole == "1") return;
  const int side = SideNumber(squadron);
  // A side whose ReconCount reaches 20 stops searching, except in a new campaign or for role 6
  // squadrons other than A6M2N.
  if (form.ReconCount[static_cast<size_t>(side)] >= kWellInformed && !new_campaign &&
      !(squadron.SquadronRole == "6" && squadron.SquadronClass != "Class air.A6M2N")) {
    return;
  }
  const std::string speed = SetSpeed(form, i);
  if (!SearchesSea(squadron)) return;

  const SearchArea area = AreaSearchedBy(form, squadron.SquadronArmy.str());
  std::string from = squadron.SquadronTakeOffLeg.str();
  // Only the first "TAKEOFF", seven characters, is cut out, leaving the take-off position to start
  // the direction from.
  const size_t word = from.find("TAKEOFF");
  if (word != std::string::npos) from.erase(word, 7);
  // The step is shared by all squadrons of a side. It advances only once a scratch location is
  // taken, so a failed take leaves the next squadron on the same direction.
  int& step = run.SeaSearchStep(side);
  const std::string point = GetDirection(form, Trim(from), area.point, i, step);

  const std::optional<int> n = TakeScratchLocation(form, i);
  if (!n) return;
  ++step;
  LocationEntry& target = form.LocationTable[*n];
  target.LocationArmy = "0";
  target.LocationName = area.name;
  target.LocationPosition = Trim(point);
  squadron.SquadronTargetLeg = "  NORMFLY " + point + " <ALTITUDE> " + speed + "\r\n";
  CreateHalfWay(form, i, 0);
  SetMissionTexts(form, i, 23, SummaryText(form, kReconnaissanceSummary, target.LocationName));
  squadron.SquadronTaskCode = "3";
  squadron.SquadronWeapons = squadron.TypeDefaultWeapons;
  const int date = form.CampaignYear * 10000 + form.CampaignMonth * 100 + form.CampaignDay;
  // After the date, squadrons of nation "un" that have a sixth payload carry it instead of the
  // default weapons.
  if (date > kSeaSearchDate && squadron.SquadronNation == "un" &&
      !PayloadAbsent(squadron.TypePayload6.str())) {
    squadron.SquadronWeapons = squadron.TypePayload6;
  }
}

}  // namespace

void PlanRouteReconnaissance(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Reconnaisance along roads/rails/sealanes.");
  ColumnPresence columns("the reconnaissance along roads, rails and sea lanes");
  // Squadrons are walked from the last index to the first.
  for (int i = form.LastSquadron; i >= 0; --i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y") continue;
    // One squadron in three, by its draw, goes on to a turn, which needs its record kept.
    if (form.Random(3) != 0) continue;
    PlanTurn(run, i, "Route reconnaissance", [&] { RouteReconnaissance(form, run, columns, i); });
  }
}

void PlanSeaReconnaissance(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Reconnaisance at sea.");
  // Indexed by SideNumber. Slot 0 is false, so squadrons outside the two sides never search.
  const std::array<bool, 3> carriers_seen_by = {false, EnemyCarriersOnStation(form, run, "1"),
                                                EnemyCarriersOnStation(form, run, "2")};
  for (int i = form.LastSquadron; i >= 0; --i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y") continue;
    const bool found = carriers_seen_by[static_cast<size_t>(SideNumber(form.SquadronTable[i]))];
    // A squadron that has nothing to search for, or is a fighter, takes no turn.
    if (!found || form.PatrolText[0].empty() || form.SquadronTable[i].SquadronRole == "1") continue;
    // The same tests are repeated inside the turn, where the Midway rule can still turn found off.
    PlanTurn(run, i, "Reconnaissance at sea", [&] { SeaReconnaissance(form, run, i, found); });
  }
}
