/*
 * Builds a flight's attack-run waypoints around the target leg already in SquadronTargetLeg.
 * CreateBombWay reads the base and target, gathers an AttackFlight from the squadron, its target
 * location and the form's boxes, and derives from it the offsets and altitudes of the run.
 * RunGeometry places points by distance along and across the base-to-target axis. Lines are added
 * in front of and behind the leg: an initial point for role "2", ingress and egress pairs when the
 * form's rule allows them, and a circuit for patrols and some task 3 flights. Task 6 repeats its
 * circuit. LiftCruiseAltitude then moves lines at cruise altitude to the circuit altitude.
 */
#include "mission_generation/attack_legs.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/flight_range.h"
#include "mission_generation/squadron_mission.h"
#include "mission_generation/waypoint_settings.h"
#include "mission_generation/waypoint_text.h"

using namespace std::string_view_literals;

namespace {

// Cruise points lifted to the flight's own altitude, at most.
constexpr int kAltitudeLifts = 11;
// A patrol over its own base flies one more circuit for each range the radius exceeds.
constexpr int kHomePatrolRangesKm[] = {99, 199, 399, 599};
// A task 6 patrol flies this many copies of its circuit, plus any extra circuits over its home
// base.
constexpr int kCircuitCopiesOfPatrol = 3;
// Circuit altitude for role "5" and "6" reconnaissance by squadrons other than the player's.
constexpr int kLowReconAltitude = 1000;

bool IsPatrolTask(int task_code) {
  // Task codes 6 and 7 are the patrol tasks.
  return task_code == 6 || task_code == 7;
}

// A ground-attack squadron, or a fighter carrying bombs, on an attack task.
bool LowAttacker(const AttackFlight& flight) {
  // Task 3 is excluded, so these flights are not low attackers on that task.
  const bool attacker = flight.role == "4"sv || (flight.role == "1"sv && flight.payload == "B"sv);
  return attacker && flight.task_code != 3;
}

// Points given as offsets from the target: `along` on the main axis of the flight from its
// base, `across` on the other, each positive the way the flight travels on that axis.
class RunGeometry {
 public:
  // Ties in distance go to the x axis. When the coordinates are equal, the sign is -1.
  RunGeometry(const MapMetres& base, const MapMetres& target)
      : target_(target),
        sx_(base.x < target.x ? 1 : -1),
        sy_(base.y < target.y ? 1 : -1),
        along_y_(std::llabs(base.x - target.x) < std::llabs(base.y - target.y)) {}

  MapMetres Point(long long along, long long across) const {
    const long long dx = along_y_ ? across : along;
    const long long dy = along_y_ ? along : across;
    // Example: base (0,0) and target (1000,5000) put the main axis on y with both signs +1.
    // Point(-1000, 200) gives (1200, 4000): one kilometre short of the target on the way in and
    // 200 m to the side.
    return {target_.x + dx * sx_, target_.y + dy * sy_};
  }

 private:
  MapMetres target_;
  int sx_;
  int sy_;
  bool along_y_;
};

std::string PointLine(const MapMetres& point, int altitude, const std::string& speed) {
  // Every added point is a NORMFLY line ending in kBlankLineEnd.
  return NormFlyLine(point.x, point.y, AltitudeField(altitude), speed, kBlankLineEnd);
}

}  // namespace

// The fields are found by hand: a patrol's leg repeats its circuit, and every line of it is
// read up to its altitude.
std::string LiftCruiseAltitude(std::string leg, int cruise_altitude, int lifted_altitude) {
  // Equal altitude fields leave the leg untouched.
  const std::string from = AltitudeField(cruise_altitude);
  const std::string to = AltitudeField(lifted_altitude);
  if (from == to) return leg;
  int lifts = 0;
  size_t line_start = 0;
  // After 11 replacements, the remaining lines keep their altitude even if they match.
  while (line_start < leg.size() && lifts < kAltitudeLifts) {
    size_t line_end = leg.find('\n', line_start);
    if (line_end == std::string::npos) line_end = leg.size();
    // Fields: keyword, x, y, altitude. A field starts at the first character after it that is
    // no blank (a lone CR starts an empty one) and ends at a blank or a line end.
    size_t field_start = line_start;
    size_t field_end = line_start;
    // The loop ends on the fourth field; a line with fewer fields ends with field_start at the
    // line end and is left alone.
    for (int field = 0; field <= 3 && field_start < line_end; ++field) {
      field_start = field_end;
      while (field_start < line_end && leg[field_start] == ' ') ++field_start;
      if (field_start >= line_end) break;
      field_end = field_start;
      while (field_end < line_end && !IsFieldBreak(leg[field_end])) ++field_end;
    }
    // The whole field must match, so an altitude field that merely begins with the cruise text is
    // not replaced.
    if (field_start < line_end && leg.compare(field_start, field_end - field_start, from) == 0) {
      leg.replace(field_start, field_end - field_start, to);
      // The line end is shifted by the change in length so the next line starts in the right
      // place.
      line_end = line_end - from.size() + to.size();
      ++lifts;
    }
    // Moves past the '\n'. A last line without one puts line_start past the end and stops the
    // loop.
    line_start = line_end + 1;
  }
  return leg;
}

namespace {

AttackFlight ReadAttackFlight(TMainForm& form, int squadron, int flight,
                              PayloadCategories& payloads) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  const ShortText& target_name =
      std::as_const(form.LocationTable)[entry.SquadronTargetLocation].LocationName;
  AttackFlight attack;
  attack.role = entry.SquadronRole;
  attack.task_code = TaskCode(entry);
  attack.escorts_bombers = FighterEscortingBombers(form, squadron);
  // A target is at sea when its location name contains "_Sea" or "_Ocean".
  attack.sea_target = Contains(target_name, "_Sea") || Contains(target_name, "_Ocean");
  attack.payload = payloads.Of(form, squadron);
  attack.cruise_altitude = AltitudeSet(form, squadron);
  attack.flight = flight;
  attack.ingress_egress_rule = form.IECoordinates.Text;
  attack.ingress_offset_box = OffsetBoxMetres(form.TgtIngressOffsetBox);
  attack.ip_offset_box = OffsetBoxMetres(form.IPOffsetBox);
  // Only squadron 0 takes the altitude boxes; the offset boxes apply to every squadron.
  if (squadron == 0) {
    attack.ip_altitude_box = AltitudeBoxMetres(form.IPAltBox);
    attack.ingress_altitude_box = AltitudeBoxMetres(form.TgtIngressAltBox);
    attack.egress_altitude_box = AltitudeBoxMetres(form.TgtEgressAltBox);
  }
  return attack;
}

bool FliesDefaultWeapons(const SquadronEntry& entry) {
  // True when the squadron flies its type's default weapons.
  return entry.SquadronWeapons == entry.TypeDefaultWeapons;
}

bool FliesCircuit(TMainForm& form, int squadron, const AttackFlight& attack) {
  // Patrols always fly a circuit. Otherwise only task 3 with default weapons does: roles 4, 5 and
  // 6 always, and other roles when Distance reports "Y".
  if (IsPatrolTask(attack.task_code)) return true;
  const SquadronEntry& entry = form.SquadronTable[squadron];
  if (attack.task_code != 3 || !FliesDefaultWeapons(entry)) return false;
  if (attack.role == "4"sv || attack.role == "5"sv || attack.role == "6"sv) return true;
  const PositionText& target =
      std::as_const(form.LocationTable)[entry.SquadronTargetLocation].LocationPosition;
  return Distance(form, target, squadron, 5) == "Y"sv;
}

// Extra circuits of a patrol over the squadron's own base, one per range it reaches.
int HomePatrolExtraCircuits(TMainForm& form, int squadron) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  // Any target other than the home base gets no extra circuits.
  if (std::as_const(form.LocationTable)[entry.SquadronTargetLocation].LocationName !=
      entry.SquadronHomeBase) {
    return 0;
  }
  const int reach_km = RangeTest(form, squadron);
  const bool long_range_loadout = entry.TypePayload5 != "none"sv;
  int extra = 0;
  for (int range_km : kHomePatrolRangesKm) {
    // Example: an action radius of 250 km with a reach of 300 km counts 99 and 199, giving 2 extra
    // circuits and 5 copies of a task 6 circuit. A fifth payload other than "none" counts a range
    // without the reach test.
    if (form.ActionRadiusKm > range_km && (reach_km > range_km || long_range_loadout)) ++extra;
  }
  return extra;
}

}  // namespace

AttackOffsets AttackRunOffsets(const AttackFlight& flight) {
  AttackOffsets offsets{2500, 5000, 8000};
  // Later rules override earlier ones, so role "4", role "2" or an escort of bombers takes
  // precedence over the patrol and sea-target values.
  if (IsPatrolTask(flight.task_code)) offsets = {2000, 5000, 5000};
  if (flight.task_code == 6 && flight.sea_target) offsets = {5000, 10000, 8000};
  if (flight.role == "4"sv || flight.role == "2"sv || flight.escorts_bombers) {
    offsets = {7500, 10000, 16000};
  }
  if (flight.role == "5"sv) {
    offsets.ti = 2000;
    offsets.te = 3000;
  }
  if (flight.ingress_offset_box) {
    offsets.ti = *flight.ingress_offset_box;
    // te is 1.33 times the box, rounded down: a box of 6000 gives 7980.
    offsets.te = *flight.ingress_offset_box * 133LL / 100;
  }
  if (flight.ip_offset_box) offsets.ip = *flight.ip_offset_box;
  return offsets;
}

AttackAltitudes AttackRunAltitudes(const AttackFlight& flight) {
  const int n = flight.flight;
  const int cruise = flight.cruise_altitude;
  const bool torpedo = flight.payload == "T"sv;
  AttackAltitudes altitudes;

  // n is the flight number. With cruise 3000 and n 2, the initial point and ingress are at 3200,
  // the egress and outer ingress at 3000, and the outer departure at 3200. A torpedo flight with n
  // 2 uses 540 for the initial point and ingress, and 500 for egress.
  altitudes.initial_point = torpedo ? 20 * n + 500 : cruise + 100 * n;
  if (flight.ip_altitude_box) altitudes.initial_point = *flight.ip_altitude_box + 100 * n;

  altitudes.egress = cruise;
  if (LowAttacker(flight)) altitudes.egress = 20 * n + 500;
  if (torpedo) altitudes.egress = 500;
  // The egress box is taken as it is, while the other boxes are raised by 100 per flight.
  if (flight.egress_altitude_box) altitudes.egress = *flight.egress_altitude_box;

  altitudes.ingress = LowAttacker(flight) || torpedo ? 20 * n + 500 : cruise + 100 * n;
  if (flight.ingress_altitude_box) altitudes.ingress = *flight.ingress_altitude_box + 100 * n;

  altitudes.outer_ingress = cruise;
  if (flight.ingress_altitude_box) altitudes.outer_ingress = *flight.ingress_altitude_box + 100 * n;

  altitudes.outer_departure = cruise + 100 * n;
  return altitudes;
}

bool WritesIngressEgress(const AttackFlight& flight) {
  const std::string& rule = flight.ingress_egress_rule;
  // Any rule text not listed here writes no ingress or egress points.
  if (rule == "All Types Use"sv) return true;
  if (rule == "All Bombers Use"sv) return flight.role != "1"sv || flight.escorts_bombers;
  if (rule == "Only Level Bombers Use"sv) return flight.role == "2"sv || flight.escorts_bombers;
  return false;
}

void CreateBombWay(TMainForm& form, int squadron, int flight) {
  PayloadCategories payloads;
  // This overload uses a fresh PayloadCategories per call; the other lets callers share one.
  CreateBombWay(form, squadron, flight, payloads);
}

void CreateBombWay(TMainForm& form, int squadron, int flight, PayloadCategories& payloads) {
  SquadronEntry& entry = form.SquadronTable[squadron];
  const std::optional<BaseAndTarget> positions =
      ReadBaseAndTargetOrLog(form, squadron, "Attack run");
  // Without a base and target, the leg is left as it was.
  if (!positions) return;

  const AttackFlight attack = ReadAttackFlight(form, squadron, flight, payloads);
  const AttackOffsets offsets = AttackRunOffsets(attack);
  const AttackAltitudes altitudes = AttackRunAltitudes(attack);
  const std::string cruise_speed = SetSpeed(form, squadron);
  const std::string run_in_speed = SetIngressSpeed(form, squadron);
  const RunGeometry run(positions->base, positions->target);
  const long long ip = offsets.ip;
  const long long ti = offsets.ti;
  const long long te = offsets.te;

  std::string leg = entry.SquadronTargetLeg.str();
  if (attack.role == "2"sv) {
    // The initial point sits ip to the side, one metre short of the target.
    leg = PointLine(run.Point(-1, ip), altitudes.initial_point, run_in_speed) + leg;
  }
  // Together the prepends and appends give: outer ingress, ingress, [initial point], original leg,
  // egress, departure, outer departure. With ti 5000 the ingress points are 1001 m short of the
  // target and 6000 m to each side.
  if (WritesIngressEgress(attack)) {
    leg += PointLine(run.Point(-1, -ip), altitudes.egress, cruise_speed);
    leg = PointLine(run.Point(-1001, ti + 1000), altitudes.ingress, run_in_speed) + leg;
    leg += PointLine(run.Point(-1001, -(ti + 1000)), altitudes.ingress, cruise_speed);
    leg = PointLine(run.Point(-ti, te), altitudes.outer_ingress, run_in_speed) + leg;
    leg += PointLine(run.Point(-ti, -te), altitudes.outer_departure, cruise_speed);
  }

  // The circuit altitude defaults to the outer departure altitude.
  int circuit_altitude = altitudes.outer_departure;
  if (FliesCircuit(form, squadron, attack)) {
    const bool low_reconnaissance = (attack.role == "5"sv || attack.role == "6"sv) &&
                                    attack.task_code == 3 && FliesDefaultWeapons(entry) &&
                                    squadron != 0;
    if (low_reconnaissance) circuit_altitude = kLowReconAltitude;
    if (IsPatrolTask(attack.task_code)) {
      // A patrol discards everything built so far and starts from one point te beyond the target.
      leg = PointLine(run.Point(te, 0), circuit_altitude, cruise_speed);
    }
    // The leg becomes leg, two corner points, then the leg again; a patrol thus flies
    // beyond-point, corner, corner, beyond-point.
    leg = leg + PointLine(run.Point(-te, -ti), circuit_altitude, cruise_speed) +
          PointLine(run.Point(-te, ti), circuit_altitude, cruise_speed) + leg;
    if (attack.task_code == 6) {
      const std::string circuit = leg;
      const int copies = kCircuitCopiesOfPatrol + HomePatrolExtraCircuits(form, squadron);
      leg.clear();
      // Copies are joined end to end: 3 + 2 extra gives five circuits.
      for (int copy = 0; copy < copies; ++copy) leg += circuit;
    }
  }
  // Only lines whose altitude field equals the cruise altitude are moved. With cruise 3000 and
  // flight 1, the circuit is at 3100, and the egress and outer-ingress lines at 3000 are lifted to
  // 3100 along with the rest, up to 11 lines.
  entry.SquadronTargetLeg =
      LiftCruiseAltitude(std::move(leg), attack.cruise_altitude, circuit_altitude);
}
