/*
 * Prepares the form and the PlanRun before squadrons get missions. It stops a campaign whose
 * player aircraft cannot be flown, decays the reconnaissance counts, settles each squadron's
 * effective base, sets the starting launch loads and clears the last mission's assignments. The
 * launch loads live in form.ObjectPairA: column c keeps its load in [c][1] and location j in
 * [j][0]. StartLaunchLoads sizes and zeroes that table before filling it. Moving a location onto a
 * static object also updates the position the PlanRun holds for it.
 */
#include "mission_generation/plan_prologue.h"

#include <algorithm>

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_end.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/static_object_kind.h"
#include "platform/errors.h"

namespace {

constexpr int kNearFrontLoad = 16;
constexpr int kInactiveRadioLoad = 16;
constexpr int kPortLoad = 62;
constexpr int kEscortCarrierLoad = 24;
constexpr int kShortRadiusCarrierLoad = 16;

void StartCarrierLoads(TMainForm& form) {
  // Each column is reset first. A CVE column starts at the escort carrier load, and an action
  // radius under 100 km adds the short-radius load to every column, so with 80 km a CVE gets 40
  // and any other column 16.
  for (int c = form.LastColumn; c >= 0; --c) {
    int& load = form.ObjectPairA[c][1];
    load = 0;
    if (Contains(form.ColumnTable[c].ColumnType, "CVE")) load = kEscortCarrierLoad;
    if (form.ActionRadiusKm < 100) load += kShortRadiusCarrierLoad;
  }
}

int StartingLocationLoad(const TMainForm& form, const PlanRun& run, int j) {
  const LocationEntry& location = std::as_const(form.LocationTable)[j];
  int load = 0;
  if (run.Usable(j) && run.HasFront()) {
    const WholeMetrePoint& at = run.Point(j);
    const WholeMetrePoint& front = run.FrontPoint();
    // Kilometres are cut down by integer division, so 199,999 m counts as 199 km. A location under
    // 100 km gets both near-front loads (32); one from 100 to 199 km gets one (16).
    const long long km = WholeMetreDistance(at.x - front.x, at.y - front.y) / 1000;
    if (km < 100) load += kNearFrontLoad;
    if (km < 200) load += kNearFrontLoad;
  }
  if (location.StationaryFlag == 1) load += kInactiveRadioLoad;
  // Order matters here: off-map clears the front and radio loads, and a harbour or port name then
  // sets its load outright, whether off map or not.
  if (location.LocationOffMap == "Y") load = 0;
  if (Contains(location.LocationName, "Harbor") || Contains(location.LocationName, "_Port")) {
    load = kPortLoad;
  }
  return load;
}

// A held location that is no bridge moves onto its most valuable placed static object; of
// objects of one kind the one with the highest index wins.
void MovePositionsOntoStaticObjects(TMainForm& form, PlanRun& run, std::vector<int>& kinds) {
  // Walking from the last object back, an object replaces the recorded kind only when it is
  // strictly more valuable, which is why the highest index wins among equal kinds.
  for (int k = form.LastStationary; k >= 0; --k) {
    const StationaryEntry& object = form.StationaryObjectTable[k];
    const int j = object.StationaryNearestLocation;
    if (j < 0 || j > form.LastLocation) continue;
    const LocationEntry& location = std::as_const(form.LocationTable)[j];
    // Objects with a mission line or position of one character or less are passed over, as are
    // locations held by neither side.
    if (object.StationaryMissionLine.size() <= 1 || object.StationaryPosition.size() <= 1 ||
        location.LocationArmy == "0") {
      continue;
    }
    // No object is worth more than a ship: a location that stands on one stays there.
    if (kinds[static_cast<size_t>(j)] >= kShipKind) continue;
    const int kind = StaticObjectKind(object.StationaryMissionLine);
    if (kinds[static_cast<size_t>(j)] >= kind || Contains(location.LocationName, "Bridge")) {
      continue;
    }
    WholeMetrePoint point;
    try {
      point = ReadWholeMetres(object.StationaryPosition);
    } catch (const ConversionError&) {
      ErrorLog(form, "Static object [" + IntToStr(k) + "] left out of the plan: its position \"" +
                         object.StationaryPosition + "\" is not a map position.");
      continue;
    }
    form.LocationTable[j].LocationPosition = object.StationaryPosition;
    kinds[static_cast<size_t>(j)] = kind;
    // The plan reads a location's position trimmed: a text without blanks at its ends reads as
    // it was just read.
    const std::string_view position = object.StationaryPosition;
    if (TrimView(position).size() == position.size()) {
      run.MovedTo(j, point);
    } else {
      run.RereadPosition(j);
    }
  }
}

}  // namespace

void CheckPlayerAircraft(TMainForm& form) {
  // Only an unflyable ("0") squadron 0 outside co-op ends the campaign, with error message 6 from
  // the messages.
  if (form.LastSquadron < 0 || form.SquadronTable[0].SquadronFlyable != "0" || form.Coop.Checked) {
    return;
  }
  const std::string message = form.Messages.Text(MessageSection::kErrors, 6);
  CampaignEnd(form, message);
  ErrorTrap(form, message);
}

void DecayReconCounts(TMainForm& form) {
  if (form.MissionTime == "0") {
    // Conditions below 0 would divide by nothing: they count as the best weather.
    const double divisor = std::max(form.CurrentConditions + 1, 1);
    for (int side : {1, 2}) {
      int& count = form.ReconCount[static_cast<size_t>(side)];
      // With conditions 1 the divisor is 2, so a count of 55 becomes 27 - 10 = 17.
      count = static_cast<int>(std::trunc(count / divisor)) - 10;
    }
  }
  for (int side : {1, 2}) {
    int& count = form.ReconCount[static_cast<size_t>(side)];
    if (count < 0) count = 0;
  }
}

void FindEffectiveBases(TMainForm& form, PlanRun& run) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const ShortText& home = form.SquadronTable[s].SquadronHomeBase;
    // When columns carry a unit named like the home base, the base becomes the place of the
    // highest-indexed such column; otherwise the home base text stands.
    const std::span<const int> ships = run.ColumnsCarrying(home);
    run.EffectiveBase(s) =
        ships.empty() ? home.str() : form.ColumnTable[ships.back()].ColumnPlace.str();
  }
}

void StartLaunchLoads(TMainForm& form, PlanRun& run) {
  // The rows cover the larger of the location and column counts, with at least one row, and all
  // start at {0, 0}.
  const size_t rows = static_cast<size_t>(std::max({form.LastLocation, form.LastColumn, 0}) + 1);
  form.ObjectPairA.assign(rows, {0, 0});
  StartCarrierLoads(form);
  std::vector<int> kinds(static_cast<size_t>(form.LastLocation + 1), -1);
  // Loads are measured from the positions as read before any location moves onto a static object.
  for (int j = 0; j <= form.LastLocation; ++j) {
    form.ObjectPairA[j][0] = StartingLocationLoad(form, run, j);
  }
  MovePositionsOntoStaticObjects(form, run, kinds);
}

void ResetMissionFields(TMainForm& form) {
  form.PlayerInterceptor = -1;
  for (int s = form.LastSquadron; s >= 0; --s) {
    SquadronEntry& squadron = form.SquadronTable[s];
    squadron.SquadronInMission.clear();
    squadron.SquadronTaskCode = "-1";
    squadron.SquadronMissionType.clear();
    squadron.SquadronBriefing.clear();
    squadron.SquadronTargetLocation = -1;
    squadron.SquadronTargetObject.clear();
    squadron.SquadronTargetColumn = -1;
    squadron.SquadronEscortOf = -1;
    squadron.SquadronEscortedBy = -1;
    squadron.SquadronInterceptLink = -1;
    squadron.SquadronInterceptOf = -1;
    squadron.TargetCoverOf = -1;
    squadron.SquadronCoverOf = -1;
    squadron.SquadronMoveKind = 0;
    squadron.SquadronRendezvousLeg.clear();
    squadron.SquadronHalfWayLeg.clear();
    squadron.SquadronTargetLeg.clear();
    squadron.SquadronReturnLeg.clear();
    // Without the paratroop option, a payload naming Para is replaced by the type's default
    // weapons.
    if (!form.Paras.Checked && Contains(squadron.TypePayload4, "Para")) {
      squadron.TypePayload4 = squadron.TypeDefaultWeapons;
    }
  }
}
