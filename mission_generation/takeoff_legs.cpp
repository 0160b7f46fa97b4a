/*
 * Builds each squadron's take-off leg. It completes the take-off line with altitude, speed and any
 * ship or carrier it starts from, and turns a leg with no TAKEOFF line into an air start. When the
 * TOCircle option covers the squadron, it appends five climbing waypoints around the take-off
 * point. CreateTakeOffWay is the entry point; its two forms differ only in how the nearby intact
 * carrier is found, either by scanning the stationary objects or by asking the BaseDirectory. The
 * slot and flight numbers set the circle's altitudes and width, so flights sharing a base climb
 * apart, and the result is written back into SquadronTakeOffLeg.
 */
#include "mission_generation/takeoff_legs.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "mission_generation/base_directory.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/squadron_mission.h"
#include "mission_generation/waypoint_settings.h"
#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"

// The texts are compared with literals of known length: most differ in length at once.
using namespace std::string_view_literals;

namespace {

// The briefs line asked of MissionTypeIsBriefs. When it holds for an escort sharing its escorted
// squadron's base, the first circle point names the escorted squadron.
constexpr int kEscortFirstFlightBriefsLine = 18;

// Offsets in metres of a climbing circle's points from its centre: a near one and a far one.
struct CircleSize {
  long long near;
  long long far;
};

// Flights 1 to 3 fly ever tighter circles, 500 m smaller each. Flight 0 and any flight above 3
// take the widest, 5000 by 10000.
CircleSize CircleSizeOfFlight(int flight) {
  switch (flight) {
    case 1:
      return {4500, 9000};
    case 2:
      return {4000, 8000};
    case 3:
      return {3500, 7000};
    default:
      return {5000, 10000};
  }
}

// A base whose name holds any of these words is completed by CompletedTakeOffLine before any ship
// is linked.
bool IsAirfieldKindBase(const std::string& base) {
  return ContainsAny(base, {"Airfield", "Airstrip", "Harbor", "_Port", "Seaplane_Base"});
}

// The first ground column that carries the base, or -1.
int ShipColumnOfBase(const TMainForm& form, const std::string& base) {
  // An empty base names no unit, so it is not looked up.
  if (base.empty()) return -1;
  return FindColumnByUnitName(form, base);
}

// A stationary line that is a deck to take off from: a "Ship$Rwy" object, or a ship whose line
// holds "CV", unless the line holds "LCVP" anywhere.
bool IsCarrierDeckLine(std::string_view line) {
  return Contains(line, "Ship$") &&
         (Contains(line, "Ship$Rwy") || (Contains(line, "CV") && !Contains(line, "LCVP")));
}

// The name of the first intact carrier among the static objects nearest to the base, or "".
std::string CarrierNearBase(const TMainForm& form, const std::string& base) {
  if (base.empty()) return "";
  // Objects are taken in table order, so the first match wins. An object whose nearest-location
  // index falls outside the location table is passed over.
  for (int i = 0; i <= form.LastStationary; ++i) {
    const StationaryEntry& object = form.StationaryObjectTable[i];
    const int nearest = object.StationaryNearestLocation;
    if (!LocationTableType::Contains(nearest) ||
        std::as_const(form.LocationTable)[nearest].LocationName != base) {
      continue;
    }
    // Lines starting "X " are not intact and are passed over, as are objects that are not decks.
    if (StartsWith(object.StationaryLine, "X ") || !IsCarrierDeckLine(object.StationaryLine))
      continue;
    // The name is the first word of the trimmed line. A line of one word is returned whole, since
    // find then answers npos.
    const std::string line = Trim(object.StationaryLine);
    return line.substr(0, line.find(' '));
  }
  return "";
}

// False when the squadron escorts nobody or its escort index lies outside the table.
bool SharesBaseWithEscorted(const TMainForm& form, int squadron) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  const int escorted = entry.SquadronEscortOf;
  return SquadronTableType::Contains(escorted) &&
         form.SquadronTable[escorted].SquadronHomeBase == entry.SquadronHomeBase;
}

// Whether the squadron flies a climbing circle under the TOCircle option. Any option text not
// listed gives no circle.
bool FlightCircles(const TMainForm& form, int squadron) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  const ShortText& role = entry.SquadronRole;
  const bool escorts = entry.SquadronEscortOf != -1;
  const bool escorted = entry.SquadronEscortedBy != -1;
  // An escort based apart from the squadron it escorts never counts as sharing a base. Neither
  // does role 6, nor a home base not named as an airfield or airstrip.
  const bool escorts_from_elsewhere =
      entry.SquadronEscortOf >= 0 && !SharesBaseWithEscorted(form, squadron);
  const bool shared_base = !escorts_from_elsewhere && role != "6"sv &&
                           ContainsAny(entry.SquadronHomeBase, {"Airfield", "Airstrip"});

  const std::string& option = form.TOCircle.Text;
  if (option == "All Types"sv) return true;
  if (option == "Only Escorts & Escorted"sv) return (escorts || escorted) && shared_base;
  if (option == "All Bombers & Escorts"sv) return (role != "1"sv || escorts) && shared_base;
  if (option == "Level Bombers & Escorts"sv) return (role == "2"sv || escorts) && shared_base;
  // The last two options ignore the base, so these roles circle from any base.
  if (option == "Bombers & Ground Attack"sv) return role == "2"sv || role == "4"sv || role == "7"sv;
  if (option == "Only Level Bombers"sv) return role == "2"sv;
  return false;
}

// The point the circle turns away from: the first rendezvous point of an escort pair, else
// the target.
MapMetres CircleReference(const TMainForm& form, int squadron) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  const bool escort_pair = entry.SquadronEscortOf != -1 || entry.SquadronEscortedBy != -1;
  const std::string rendezvous = Trim(entry.SquadronRendezvousLeg);
  // An escort pair with no rendezvous leg falls back on the target location. Either read may throw
  // ConversionError, which CompleteTakeOffWay catches.
  if (escort_pair && !rendezvous.empty()) {
    return ReadLegPosition(rendezvous, kNormFlyKeyword, [&] {
      return "the rendezvous leg of " + SquadronLabel(form, squadron);
    });
  }
  return ReadLocationPosition(form, entry.SquadronTargetLocation,
                              [&] { return SquadronLabel(form, squadron); });
}

struct CirclePoint {
  long long along;
  long long across;
};

// Builds five NormFlyLine waypoints, each ending in kCrLf. Offsets are given along the line from
// centre to reference and across it; the axis with the larger distance counts as along. The signs
// sx and sy turn positive offsets toward the reference, so the mostly negative along values set
// the circle behind the take-off point. Example: slot 2, flight 1, step 300 gives altitudes 700 to
// 1900 in steps of 300, and a first point 999 m along and 4000 m back across.
std::string ClimbingCircle(const TMainForm& form, int squadron, const MapMetres& centre,
                           const MapMetres& reference, int slot, int flight, int step,
                           const std::string& speed) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  const CircleSize size = CircleSizeOfFlight(flight);
  // The slot widens the first two points by 500 m and 150 m per slot and lifts every altitude by
  // 200 m, keeping the flights at one base apart.
  const long long c = slot;
  const CirclePoint points[5] = {
      {500 * c - 1, 500 * c - 5000}, {150 * c - size.near, 150 * c - size.far},
      {-size.far, -size.near},       {-size.far, -1},
      {-size.near, size.near},
  };
  // When a coordinate ties, the reference counts as lying on the negative side.
  const int sx = centre.x < reference.x ? 1 : -1;
  const int sy = centre.y < reference.y ? 1 : -1;
  const bool along_x = std::llabs(centre.x - reference.x) > std::llabs(centre.y - reference.y);

  const bool link_to_escorted = SharesBaseWithEscorted(form, squadron) &&
                                MissionTypeIsBriefs(form, squadron, kEscortFirstFlightBriefsLine);
  std::string circle;
  for (int k = 1; k <= 5; ++k) {
    const CirclePoint& point = points[k - 1];
    const long long dx = along_x ? point.along : point.across;
    const long long dy = along_x ? point.across : point.along;
    const long long altitude = 200 * c + static_cast<long long>(k) * step;
    circle += NormFlyLine(centre.x + dx * sx, centre.y + dy * sy, IntToStr(altitude), speed);
    // Only the first point carries the link to the escorted squadron: its name followed by "0 1".
    if (k == 1 && link_to_escorted) {
      circle += " " + form.SquadronTable[entry.SquadronEscortOf].SquadronName + "0 1";
    }
    circle += kCrLf;
  }
  return circle;
}

// The take-off line as a base's field completes it: indented, altitude and speed 0.
std::string CompletedTakeOffLine(std::string_view leg) {
  // The leg is trimmed first, so an already indented line is not indented twice. The reserve
  // covers the six added characters.
  const std::string_view line = TrimView(leg);
  std::string completed;
  completed.reserve(line.size() + 6);
  completed.append("  ").append(line).append(" 0 0");
  return completed;
}

// `carrier` is the intact carrier beside the base, "" when none.
void CompleteTakeOffWay(TMainForm& form, int squadron, int slot, int flight,
                        const std::string& carrier) {
  SquadronEntry& entry = form.SquadronTable[squadron];
  const std::string speed = SetSpeed(form, squadron);
  // The player's squadron takes its climb step from the box when the box reads as metres. Its slot
  // then drops to 0, so its circle climbs from the step alone, without the slot's 200 m lift.
  int step = 300;
  if (squadron == 0) {
    if (const std::optional<int> player_step = ClimbStepBoxMetres(form.TakeOffStepAltBox)) {
      step = *player_step;
      slot = 0;
    }
  }

  const ShortText& base = entry.SquadronHomeBase;
  std::string leg = entry.SquadronTakeOffLeg.str();
  bool completed = false;
  if (IsAirfieldKindBase(base.str())) {
    leg = CompletedTakeOffLine(leg);
    completed = true;
  }
  // The take-off line links to one ship at most: the column the flight takes off from, else a
  // carrier beside its airfield.
  const int column = ShipColumnOfBase(form, base.str());
  if (column >= 0) {
    const ShortText& ship = form.ColumnTable[column].ColumnName;
    // A leg not yet completed gets its indent, altitude and speed here, untrimmed, before the
    // column's name and "0".
    leg = completed ? leg + " " + ship + " 0" : "  " + leg + " 0 0 " + ship + " 0";
    completed = true;
  } else if (!carrier.empty()) {
    // A carrier's name follows the altitude and speed of the take-off line.
    if (!completed) leg = CompletedTakeOffLine(leg);
    leg.append(" ").append(carrier).append(" 0");
  }

  // A leg without a take-off line (an air start) is emptied; its first cruise point, when it
  // has one, still centres the circle.
  std::string air_start_line;
  // Only a leg holding TAKEOFF is kept. It is stored with its line end so that the circle's lines
  // follow on lines of their own.
  const bool takes_off = Contains(leg, "TAKEOFF");
  if (takes_off) {
    leg += kCrLf;
    entry.SquadronTakeOffLeg = std::move(leg);
  } else {
    air_start_line = Trim(leg);
    entry.SquadronTakeOffLeg.clear();
  }
  // With no circle the leg stays as built above, so an air start is left with an empty take-off
  // leg.
  if (!FlightCircles(form, squadron)) return;

  // The take-off line is the leg as it stands, less its line end.
  const std::string_view centre_leg =
      takes_off ? std::string_view(entry.SquadronTakeOffLeg)
                      .substr(0, entry.SquadronTakeOffLeg.size() - kCrLf.size())
                : std::string_view(air_start_line);
  const std::string_view centre_keyword = takes_off ? kTakeOffKeyword : kNormFlyKeyword;
  MapMetres centre;
  MapMetres reference;
  // A position that cannot be read is logged and leaves the leg without a circle. By then the
  // take-off line is already stored.
  try {
    centre = ReadLegPosition(centre_leg, centre_keyword, [&] {
      return "the take-off leg of " + SquadronLabel(form, squadron);
    });
    reference = CircleReference(form, squadron);
  } catch (const ConversionError& error) {
    ErrorLog(form, "Climbing circle left out: " + std::string(error.what()));
    return;
  }
  // For an air start, the circle alone becomes the take-off leg.
  entry.SquadronTakeOffLeg +=
      ClimbingCircle(form, squadron, centre, reference, slot, flight, step, speed);
}

}  // namespace

// Finds the carrier by scanning the stationary objects on every call.
void CreateTakeOffWay(TMainForm& form, int squadron, int slot, int flight) {
  const ShortText& base = form.SquadronTable[squadron].SquadronHomeBase;
  CompleteTakeOffWay(form, squadron, slot, flight, CarrierNearBase(form, base.str()));
}

void CreateTakeOffWay(TMainForm& form, const BaseDirectory& bases, int squadron, int slot,
                      int flight) {
  const ShortText& base = form.SquadronTable[squadron].SquadronHomeBase;
  // The same, but the carrier comes from the BaseDirectory; an empty base is not asked.
  const std::string carrier = base.empty() ? "" : bases.IntactCarrier(form, base);
  CompleteTakeOffWay(form, squadron, slot, flight, carrier);
}
