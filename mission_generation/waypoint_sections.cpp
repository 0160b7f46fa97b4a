#include "mission_generation/waypoint_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/map_box.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_generation/attack_legs.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/flight_sections.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_build.h"
#include "mission_generation/mission_sections.h"
#include "mission_generation/radio_marks.h"
#include "mission_generation/squadron_mission.h"
#include "mission_generation/target_ingress.h"
#include "mission_generation/waypoint_geometry.h"
#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"
#include "platform/text_file.h"

// The texts are compared with literals of known length: most differ in length at once.
using namespace std::string_view_literals;

namespace {

constexpr std::string_view kGroundAttackWord = "GATTACK ";
constexpr int kTargetRunBriefs[] = {13, 14, 15, 12, 23};
constexpr int kNoBombRunBriefs[] = {16, 24, 22};
constexpr int kBombRunBriefs = 21;
constexpr size_t kWaypointFields = 5;  // keyword, x, y, altitude, speed

bool HasBriefs(const TMainForm& form, int i, const int* first, const int* last) {
  return std::any_of(first, last, [&](int line) { return MissionTypeIsBriefs(form, i, line); });
}

std::string LocationPosition(const TMainForm& form, int location) {
  return LocationTableType::Contains(location)
             ? std::as_const(form.LocationTable)[location].LocationPosition.str()
             : std::string();
}

// Appends the waypoint line without a follow link after its speed: a line of more words than a
// waypoint's keeps its first five, parted by one blank.
void AppendWithoutFollowLink(std::string& text, std::string_view line) {
  std::array<std::string_view, kWaypointFields> fields;
  size_t count = 0;
  for (size_t at = 0; at < line.size();) {
    const size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(line.find(' ', start), line.size());
    if (count == kWaypointFields) {
      text.append(fields[0]);
      for (size_t w = 1; w < kWaypointFields; ++w) text.append(" ").append(fields[w]);
      return;
    }
    fields[count++] = line.substr(start, end - start);
    at = end;
  }
  text.append(line);
}

void TargetRun(TMainForm& form, MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  const SquadronEntry& squadron = form.SquadronTable[i];
  if (HasBriefs(form, i, std::begin(kTargetRunBriefs), std::end(kTargetRunBriefs))) {
    CreateTargetIngress(form, i, run.flight, build.payload_categories);
    return;
  }
  if (!squadron.SquadronTargetObject.empty() || Contains(squadron.SquadronWeapons, "glider") ||
      squadron.SquadronMoveKind != 0 ||
      HasBriefs(form, i, std::begin(kNoBombRunBriefs), std::end(kNoBombRunBriefs))) {
    return;
  }
  const ShortText& role = squadron.SquadronRole;
  const int task = TaskCode(squadron);
  if (role == "2"sv || role == "4"sv || role == "7"sv ||
      MissionTypeIsBriefs(form, i, kBombRunBriefs) || (task == 3 && role == "1"sv) ||
      FighterEscortingBombers(form, i) || task == 7 || task == 6) {
    CreateBombWay(form, i, run.flight, build.payload_categories);
  }
}

void AttackRendezvous(TMainForm& form, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const int side = StrToIntDef(squadron.SquadronArmy, -1);
  if (side < 0 || side >= static_cast<int>(form.AttackRendezvous.size())) return;
  const std::string& rendezvous = form.AttackRendezvous[static_cast<size_t>(side)];
  const int target = squadron.SquadronTargetLocation;
  if (rendezvous.empty() || !LocationTableType::Contains(target) ||
      std::as_const(form.LocationTable)[target].LocationArmy.view() == squadron.SquadronArmy) {
    return;
  }
  ErrorLog(form, "AttackRendezvous triggered: " + squadron.SquadronName + " to " +
                     std::as_const(form.LocationTable)[target].LocationName);
  squadron.SquadronHalfWayLeg = "  NORMFLY " + rendezvous + " <ALTITUDE> " + run.speed + "\r\n";
  try {
    squadron.SquadronRendezvousLeg =
        CreateAveragePoint(form, run.takeoff_position, rendezvous, "0", i, run.flight) + "\r\n";
  } catch (const ProgramError&) {
    ErrorLog(form, "AttackRendezvous ignores RZWay");
  }
  try {
    squadron.SquadronJoinLeg =
        CreateAveragePoint(form, run.takeoff_position,
                           PositionAfter(squadron.SquadronRendezvousLeg, kNormFlyKeyword), "0", i,
                           run.flight) +
        "\r\n";
  } catch (const ProgramError&) {
    ErrorLog(form, "AttackRendezvous ignores TOWay");
  }
}

bool AttackRendezvousSet(const TMainForm& form, const SquadronEntry& squadron) {
  const int side = StrToIntDef(squadron.SquadronArmy, -1);
  return side >= 0 && side < static_cast<int>(form.AttackRendezvous.size()) &&
         !form.AttackRendezvous[static_cast<size_t>(side)].empty();
}

// Escorts fly with the flight they escort: meet it at its rendezvous, stay with it to the
// target.
void LinkEscort(TMainForm& form, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const int escorted = squadron.SquadronEscortOf;
  if (escorted < 0 || !SquadronTableType::Contains(escorted) ||
      Trim(squadron.SquadronHalfWayLeg).empty()) {
    return;
  }
  const ShortText& leader = form.SquadronTable[escorted].SquadronName;
  const bool air_start = squadron.SquadronTakeOffLeg.empty();
  if (run.flight == 0 || AttackRendezvousSet(form, squadron)) {
    squadron.SquadronRendezvousLeg =
        WithFollowLink(squadron.SquadronRendezvousLeg, leader + (air_start ? "0 1" : "0 2"));
    squadron.SquadronHalfWayLeg = WithFollowLink(squadron.SquadronHalfWayLeg, leader + "0 2");
  }
  if (air_start) {
    squadron.SquadronJoinLeg =
        CreateAveragePoint(form, run.takeoff_position, run.join_target_position, "<ALTITUDE>",
                           escorted, run.flight + 1) +
        "\r\n";
    squadron.SquadronJoinLeg = WithFollowLink(squadron.SquadronJoinLeg, leader + "0 0");
  } else {
    squadron.SquadronJoinLeg = WithFollowLink(squadron.SquadronJoinLeg, leader + "0 1");
  }
}

// Later flights of a bomber squadron follow its first flight.
void FormBomberFlights(TMainForm& form, MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const int task = TaskCode(squadron);
  const ShortText& role = squadron.SquadronRole;
  const bool formation_task =
      task == 9 || task == 1 || task == 2 || (task == 3 && run.last_flight > 0);
  if (!formation_task || Trim(squadron.SquadronHalfWayLeg).empty()) return;
  if (!(role == "7"sv || role == "2"sv || role == "4"sv)) return;
  if (role == "4"sv) {
    const std::string payload = build.payload_categories.Of(form, i);
    if (payload != "R"sv && payload != "T"sv && payload != "B"sv) return;
  }
  if (run.flight == 0) {
    squadron.SquadronRendezvousLeg =
        WithFollowLink(squadron.SquadronRendezvousLeg, run.follow_suffix);
  }
  squadron.SquadronJoinLeg = WithFollowLink(squadron.SquadronJoinLeg, run.follow_suffix);
}

// How far the position a text begins with ("x y ...") lies beyond the box; 0 over it, and for
// a text that holds no position.
double BeyondBox(const MapBox& box, std::string_view position) {
  try {
    const MapMetres point = ReadPosition(position);
    const WholeMetrePoint within = WithinBox(box, {point.x, point.y});
    return std::hypot(static_cast<double>(point.x - within.x),
                      static_cast<double>(point.y - within.y));
  } catch (const ConversionError&) {
    return 0;
  }
}

void ReturnOffTheMap(TMainForm& form, MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const bool moves = squadron.SquadronMoveKind > 0;
  const bool british_base_off = !form.NormandyBaseOption;
  const bool returns_off_map =
      !moves && ((Contains(squadron.SquadronHomeBase, "English_") && british_base_off) ||
                 build.bases.OffMap(squadron.SquadronHomeBase));
  const bool moves_off_map =
      moves &&
      ((squadron.SquadronNewBase == "English_Airfield"sv && british_base_off) ||
       (build.bases.OffMap(squadron.SquadronNewBase) && !squadron.SquadronNewBase.empty()));
  if (!returns_off_map && !moves_off_map) return;
  const std::string takeoff = Trim(Copy(Trim(run.saved_takeoff), 8, 99));
  // For a move the target is the new base.
  const std::string target = Trim(LocationPosition(form, squadron.SquadronTargetLocation));
  // The flight leaves the map on its way to the base beyond it: its own base, away from the
  // target it comes back from, or the new base, away from where it took off.
  const std::string exit = returns_off_map
                               ? GetOffMapPath(build.bases.Map(form), takeoff, target, run.flight)
                               : GetOffMapPath(build.bases.Map(form), target, takeoff, run.flight);
  const std::string exit_line = "  NORMFLY " + exit + "<ALTITUDE> " + run.speed + "\r\n";
  squadron.SquadronLandingLeg.clear();
  if (returns_off_map) {
    squadron.SquadronReturnLeg = exit_line;
    return;
  }
  // A flight moving to a base beyond the map is done with the map where it leaves it, as one
  // going home beyond the map is: the point takes the place of its leg to the new base, which
  // may lie farther out and would turn the flight back to the point. So do the points on its way
  // that lie farther out than that, such as a half-way point to a base far beyond the map.
  squadron.SquadronTargetLeg = exit_line;
  squadron.SquadronReturnLeg.clear();
  const std::optional<MapBox>& map = build.bases.Map(form);
  if (!map) return;
  const double exit_beyond = BeyondBox(*map, exit);
  for (TinyText* leg :
       {&squadron.SquadronJoinLeg, &squadron.SquadronRendezvousLeg, &squadron.SquadronHalfWayLeg}) {
    if (BeyondBox(*map, PositionAfter(*leg, kNormFlyKeyword)) > exit_beyond) {
      leg->clear();
    }
  }
}

// The number of blank-parted fields of a line.
size_t FieldCount(std::string_view line) {
  size_t count = 0;
  bool in_field = false;
  for (const char c : line) {
    if (c != ' ' && !in_field) ++count;
    in_field = c != ' ';
  }
  return count;
}

// Every line of `leg` ends with `link`, parted by one blank from what is before it; a line that
// links to a wing or object of its own already (an attack on a column) keeps that one, as a
// waypoint takes one link.
std::string LinkEveryLine(const std::string& leg, const std::string& link) {
  std::string linked;
  size_t start = 0;
  for (size_t end = leg.find("\r\n"); end != std::string::npos; end = leg.find("\r\n", start)) {
    std::string line = leg.substr(start, end - start);
    if (FieldCount(line) > kWaypointFields) {
      linked += line + "\r\n";
    } else {
      if (!line.empty() && line.back() != ' ') line += ' ';
      linked += line + link + "\r\n";
    }
    start = end + 2;
  }
  return linked + leg.substr(start);
}

// A computer flight that starts in the air toward its target: it is put nearer the target and
// flies straight in.
void ScrambleAttack(TMainForm& form, const MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  ErrorLog(form, "Set up possible Scramble Attack for " + squadron.SquadronName + ".");
  if (squadron.SquadronHalfWayLeg.empty() || squadron.SquadronTargetLeg.empty() ||
      !squadron.SquadronTakeOffLeg.empty() || squadron.SquadronMoveKind != 0 || i == 0 ||
      build.bases.OffMap(squadron.SquadronHomeBase) ||
      (squadron.SquadronRole == "2"sv && form.MassedBombers.Checked) ||
      squadron.SquadronInterceptLink != -1 || squadron.SquadronEscortOf != -1 ||
      squadron.SquadronEscortedBy != -1 || !squadron.SquadronTargetObject.empty()) {
    return;
  }
  try {
    const std::string from = PositionAfter(squadron.SquadronHalfWayLeg, kNormFlyKeyword, 30);
    const std::string target_leg = Trim(squadron.SquadronTargetLeg);
    std::string to = Contains(target_leg, kNormFlyKeyword)
                         ? PositionAfter(target_leg, kNormFlyKeyword, 30)
                         : std::string();
    if (to.empty()) to = PositionAfter(target_leg, kGroundAttackWord, 30);
    const std::string point = CreateAveragePoint(form, from, to, "<ALTITUDE>", i, run.flight);
    squadron.SquadronHalfWayLeg = point + "\r\n";
    if (run.flight > 0) {
      squadron.SquadronHalfWayLeg = point + " \r\n";
      squadron.SquadronTargetLeg =
          LinkEveryLine(squadron.SquadronTargetLeg.str(), squadron.SquadronName + "0 1");
    }
    squadron.SquadronTakeOffLeg.clear();
    squadron.SquadronJoinLeg.clear();
    squadron.SquadronRendezvousLeg.clear();
  } catch (const ProgramError&) {
    // The flight keeps the legs it has.
  }
}

struct AltitudeSteps {
  int cruise = 0;
  int target = 0;
};

AltitudeSteps StepsOfRole(std::string_view role) {
  if (role == "1"sv) return {50, 100};
  if (role == "2"sv || role == "5"sv || role == "6"sv) return {100, 100};
  if (role == "3"sv) return {25, 100};
  if (role == "4"sv || role == "7"sv) return {25, 25};
  return {0, 0};
}

void FillLegAltitudes(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const AltitudeSteps steps = StepsOfRole(squadron.SquadronRole);
  const int cruise = AltitudeSet(form, i);
  const std::string payload = build.payload_categories.Of(form, i);
  const int task = TaskCode(squadron);
  const ShortText& role = squadron.SquadronRole;
  run.alt1 = cruise + run.flight * steps.cruise;
  int target = cruise;
  if (payload == "T"sv || (role == "1"sv && task != 3 && payload == "B"sv) ||
      (role == "4"sv && task != 3)) {
    target = 500;
  }
  run.alt2 = target + run.flight * steps.target;

  // A leg without a placeholder keeps its text: most legs have their altitudes already.
  const auto fill = [](TinyText& leg, int altitude) {
    if (leg.find(kAltitudePlaceholder) != std::string_view::npos) {
      leg = FillAltitudes(leg.str(), altitude);
    }
  };
  for (TinyText* leg : {&squadron.SquadronHalfWayLeg, &squadron.SquadronRendezvousLeg,
                        &squadron.SquadronJoinLeg, &squadron.SquadronReturnLeg}) {
    fill(*leg, run.alt1);
  }
  if (squadron.SquadronJoinLeg == squadron.SquadronRendezvousLeg) squadron.SquadronJoinLeg.clear();
  fill(squadron.SquadronTargetLeg, run.alt2);
}

// Writes the flight's "_Way" header and answers its waypoints: the legs joined, unmarked.
std::string SectionWaypoints(TMainForm& form, MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  build.flights_text.append("[").append(FlightName(form, i, run.flight)).append("_Way]\r\n");
  if (Contains(squadron.SquadronClass, "FW_190A8MSTL")) {
    squadron.SquadronTargetLeg = "  NORMFLY " +
                                 LocationPosition(form, squadron.SquadronTargetLocation) + " " +
                                 IntToStr(run.alt2) + ".0 " + run.speed + " " +
                                 FlightName(form, i, run.flight + 1) + " 0\r\n";
    squadron.SquadronLandingLeg.clear();
    return squadron.SquadronTargetLeg.str();
  }
  const bool lands = !Contains(squadron.SquadronName, "IJN_AG_601") &&
                     !Contains(squadron.SquadronName, "IJA_F_TS");
  if (!lands) squadron.SquadronLandingLeg.clear();
  // A leg that does not end its last line runs on into the next.
  const TinyText* const legs[] = {&squadron.SquadronTakeOffLeg, &squadron.SquadronJoinLeg,
                                  &squadron.SquadronRendezvousLeg, &squadron.SquadronHalfWayLeg,
                                  &squadron.SquadronTargetLeg};
  std::string joined;
  joined.reserve(256);
  for (const TinyText* leg : legs) joined.append(leg->view());
  if (lands) joined.append(squadron.SquadronReturnLeg);
  return joined;
}

// The lines that bring the flight down at its base, unmarked; none without a landing leg.
std::string LandingLines(TMainForm& form, MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const TinyText& landing_leg = squadron.SquadronLandingLeg;
  if (landing_leg.empty()) return std::string();
  const std::string speed = SetSpeed(form, i);
  const std::string_view base = !squadron.SquadronNewBase.empty() && squadron.SquadronMoveKind > 0
                                    ? squadron.SquadronNewBase.view()
                                    : squadron.SquadronHomeBase.view();
  // What kind of base the name tells, each looked for once.
  const bool seaplane = Contains(base, "Seaplane");
  const bool seaplane_base = seaplane && Contains(base, "Seaplane_Base");
  const bool harbor = Contains(base, "Harbor");
  const bool port = Contains(base, "_Port");
  const bool airstrip_or_field = Contains(base, "Airstrip") || Contains(base, "Airfield");
  const auto over_base = [&] {
    const std::string position = Trim(Copy(TrimView(landing_leg), 8, 99));
    return "  NORMFLY " + position + " " + IntToStr(run.alt2) + ".0 " + speed + "\r\n";
  };
  std::string lines;
  if (!seaplane && !harbor && !port && !airstrip_or_field) {
    const int column = FindColumnByUnitName(form, base);
    if (column >= 0) {
      lines += over_base() + "  " + landing_leg + " 0 0 " + form.ColumnTable[column].ColumnName +
               " 0\r\n";
    }
  }
  // A landing on an airfield beside a carrier lands on the carrier: its name and waypoint 0
  // follow the altitude and speed.
  std::string landing = landing_leg + " 0 0";
  if (airstrip_or_field) {
    const std::string carrier = build.bases.IntactCarrier(form, base);
    if (!carrier.empty()) landing += " " + carrier + " 0";
  }
  if (harbor) lines += over_base();
  if (port) lines += over_base();
  if (seaplane_base || airstrip_or_field) lines += "  " + landing + "\r\n";
  return lines;
}

}  // namespace

std::string PositionAfter(std::string_view leg, std::string_view keyword, int length) {
  const int at = Pos(keyword, leg);
  const int from = at > 0 ? at + static_cast<int>(keyword.size()) : 8;
  // Copy's cut, made in the view.
  if (length <= 0 || static_cast<size_t>(from) > leg.size()) return std::string();
  return Trim(leg.substr(static_cast<size_t>(from - 1), static_cast<size_t>(length)));
}

std::string WithFollowLink(std::string_view leg, std::string_view link) {
  const std::string_view whole = leg;
  const size_t end = whole.find("\r\n");
  const std::string_view first =
      TrimView(end == std::string_view::npos ? whole : whole.substr(0, end));
  std::string linked;
  linked.reserve(leg.size() + link.size() + 8);
  linked.append("  ");
  AppendWithoutFollowLink(linked, first);
  linked.append(" ").append(link).append("\r\n");
  if (end != std::string_view::npos) linked.append(whole.substr(end + 2));
  return linked;
}

std::string FillAltitudes(std::string text, int altitude, int limit) {
  size_t at = text.find(kAltitudePlaceholder);
  if (at == std::string::npos || limit <= 0) return text;
  const std::string value = IntToStr(altitude) + ".0";
  for (int n = 0; n < limit && at != std::string::npos; ++n) {
    text.replace(at, kAltitudePlaceholder.size(), value);
    at = text.find(kAltitudePlaceholder, at + value.size());
  }
  return text;
}

void PrepareFlightLegs(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  run.follow_suffix = run.flight == 0 ? "" : squadron.SquadronName + "0 1";
  run.saved_target = squadron.SquadronTargetLeg;
  TargetRun(form, build, run);

  run.takeoff_position = PositionAfter(run.saved_takeoff, kTakeOffKeyword);
  if (squadron.SquadronRendezvousLeg.empty()) {
    squadron.SquadronRendezvousLeg =
        CreateAveragePoint(form, run.takeoff_position,
                           PositionAfter(squadron.SquadronHalfWayLeg, kNormFlyKeyword), "0", i,
                           run.flight) +
        "\r\n";
  }
  const TinyText& toward = build.bases.OffMap(squadron.SquadronHomeBase)
                               ? squadron.SquadronHalfWayLeg
                               : squadron.SquadronRendezvousLeg;
  run.join_target_position = PositionAfter(toward, kNormFlyKeyword);
  if (squadron.SquadronJoinLeg.empty()) {
    squadron.SquadronJoinLeg = CreateAveragePoint(form, run.takeoff_position,
                                                  run.join_target_position, "0", i, run.flight) +
                               "\r\n";
  }
  if (!squadron.SquadronTargetObject.empty() && run.flight % 2 == 1) {
    squadron.SquadronTargetLeg = ReplaceTextProcedure(squadron.SquadronTargetLeg.str(),
                                                      squadron.SquadronTargetObject + "0 2", "");
  }
}

void WriteWaypointSection(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  run.speed = SetSpeed(form, i);
  if (Contains(squadron.SquadronTakeOffLeg, "TAKEOFF")) {
    if (!build.airfield_sections) {
      build.airfield_sections = std::make_shared<AirfieldSections>(AirfieldLines(form));
    }
    LoadTakeoff(form, i, *build.airfield_sections);
  }
  if ((Contains(squadron.SquadronHomeBase, "English_") && !form.NormandyBaseOption) ||
      build.bases.OffMap(squadron.SquadronHomeBase)) {
    squadron.SquadronTakeOffLeg.clear();
  }
  AttackRendezvous(form, run);
  if (squadron.SquadronTakeOffLeg.empty()) {
    squadron.SquadronJoinLeg = CreateAveragePoint(form, run.takeoff_position,
                                                  run.join_target_position, "0", i, run.flight) +
                               "\r\n";
  }
  LinkEscort(form, run);
  FormBomberFlights(form, build, run);
  if (squadron.SquadronMoveKind > 0) {
    squadron.SquadronLandingLeg =
        "LANDING " + LocationPosition(form, squadron.SquadronTargetLocation);
    squadron.SquadronReturnLeg.clear();
  }
  ReturnOffTheMap(form, build, run);
  if (TaskCode(squadron) == 3 && squadron.PlanesExtra == 1 && i != 0 && form.AirStarts.Checked) {
    squadron.SquadronTakeOffLeg.clear();
    squadron.SquadronJoinLeg.clear();
  }
  ScrambleAttack(form, build, run);
  FillLegAltitudes(form, build, run);
  // The way and its landing are marked as one text: a flight moving to a harbour ends its way
  // over the harbour its landing passes over.
  std::string waypoints = SectionWaypoints(form, build, run);
  waypoints += LandingLines(form, build, run);
  AppendKeptWaypointsWithRadio(build.flights_text, form, run.squadron, waypoints);
}
