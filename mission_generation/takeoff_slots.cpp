/*
 * Decides when and where each flight of a squadron starts at its home base, counting what every
 * airfield and carrier column already holds. ResetBaseOccupancy must run before any flight is
 * placed. It sizes three counter tables that share row indices, with column 0 for locations and
 * column 1 for ground columns: planes placed (ObjectPairA), flights placed (ObjectPairB) and the
 * running start delay in minutes (ObjectPairC). PlaceFlightAtBase first gives a computer flight a
 * chance to leave late. Otherwise the flight takes a slot, which sets its climb slot and may clear
 * its take-off leg for an air start or move it to a later StartTime.
 */
#include "mission_generation/takeoff_slots.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_build.h"
#include "mission_generation/squadron_mission.h"
#include "mission_generation/takeoff_legs.h"

// The texts are compared with literals of known length: most differ in length at once.
using namespace std::string_view_literals;

namespace {

// Planes a base takes before it counts as full; counts above these trigger air starts or later
// starts.
constexpr int kAirfieldCapacity = 16;
constexpr int kCarrierCapacity = 12;
// Minutes added to a base's running delay for each late flight.
constexpr int kDelayStep = 3;
constexpr int kRadioSilentDelay = 5;  // more minutes at a base whose radio is out
// The briefs line that gives flights from a ground column a later start instead of a place on it.
constexpr int kColumnDefenceBriefs = 10;

// A base like this is treated as one whose flights start in the air.
bool StartsInTheAirAnyway(const TMainForm& form, const MissionBuild& build,
                          const SquadronEntry& squadron) {
  return (Contains(squadron.SquadronHomeBase, "English_") && !form.NormandyBaseOption) ||
         build.bases.OffMap(squadron.SquadronHomeBase);
}

// Paired with the player's squadron by an interception, or escorting a squadron so paired.
bool MeetsThePlayer(const TMainForm& form, const SquadronEntry& squadron) {
  // A link of 0 is the player's squadron, at index 0.
  if (squadron.SquadronInterceptLink == 0) return true;
  const int escorted = squadron.SquadronEscortOf;
  return escorted != -1 && SquadronTableType::Contains(escorted) &&
         form.SquadronTable[escorted].SquadronInterceptLink == 0;
}

bool FliesWithThePlayer(const SquadronEntry& squadron) {
  return squadron.SquadronEscortedBy == 0 || squadron.SquadronEscortOf == 0;
}

// In a game not marked Coop, every squadron counts as computer flown.
bool ComputerFlown(const TMainForm& form, const SquadronEntry& squadron) {
  return squadron.SquadronAI == "AI True"sv || !form.Coop.Checked;
}

// The run keeps the start time as text. The slot functions test it against "0" to learn whether a
// delay was given.
void AddStartTime(MissionBuild& build, SquadronRun& run, int minutes) {
  run.start_time_text = IntToStr(minutes);
  build.flights_text += "  StartTime " + run.start_time_text + "\r\n";
}

// Only a computer flight may be delayed, and only with DSTimes checked. It must have no
// interception or escort links and must not be a massed level bomber, a glider tow, task 3 or one
// of the listed classes. The player's squadron, at index 0, never is.
bool MayStartLateByChance(const TMainForm& form, const SquadronEntry& squadron, int i) {
  return i != 0 && ComputerFlown(form, squadron) &&
         !(squadron.SquadronRole == "2"sv && form.MassedBombers.Checked) &&
         squadron.SquadronInterceptLink == -1 && squadron.SquadronEscortedBy == -1 &&
         squadron.SquadronEscortOf == -1 &&
         !ContainsAny(squadron.SquadronClass, {"FW_190A8MSTL", "TB_3_4M_34R_SPB", "G4M2E"}) &&
         !Contains(squadron.SquadronWeapons, "glider") && TaskCode(squadron) != 3 &&
         form.DSTimes.Checked;
}

// A: a computer flight may leave some minutes late; once one flight of a squadron does, all
// its later flights do.
void DelayByChance(TMainForm& form, MissionBuild& build, SquadronRun& run, int location,
                   int column) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  if (!MayStartLateByChance(form, squadron, i)) return;
  const int draw = form.Random(4);
  // Only the first flight of a run draws. A later flight follows only when an earlier one already
  // set the flag.
  if (!((draw == 0 && run.flight == 0) || run.start_delay_flag == 1)) return;

  int minutes = -1;
  if (location >= 0) {
    if (StartsInTheAirAnyway(form, build, squadron)) return;
    // Delays pile up per base. Starting from ResetBaseOccupancy's 5, the first late flight at an
    // airfield leaves at 8 minutes and the next at 11; with the radio out, at 13 and then 21.
    int& delay = form.ObjectPairC[location][0];
    delay += kDelayStep;
    if (std::as_const(form.LocationTable)[location].StationaryFlag == 1) delay += kRadioSilentDelay;
    minutes = delay;
  } else if (column >= 0) {
    // A column's delay starts at 2, so its first late flight leaves at 5 minutes.
    int& delay = form.ObjectPairC[column][1];
    delay += kDelayStep;
    minutes = delay;
  } else {
    return;
  }
  // The flag makes PlaceFlightAtBase skip the slot for this flight, and through the draw test it
  // delays each later flight of the run.
  run.start_delay_flag = 1;
  AddStartTime(build, run, minutes);
  // A squadron with no target object but a take-off leg gets its half-way point rebuilt. Its way
  // is then built at slot 0, since the delay already keeps it clear of the others.
  if (squadron.SquadronTargetObject.empty() && !squadron.SquadronTakeOffLeg.empty()) {
    CreateHalfWay(form, i, 0);
  }
  CreateTakeOffWay(form, build.bases, i, 0, run.flight);
}

void TakeAirfieldSlot(TMainForm& form, MissionBuild& build, SquadronRun& run, int l) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const int planes = squadron.PlanesExtra;
  const bool radio_out = std::as_const(form.LocationTable)[l].StationaryFlag == 1;
  int& placed = form.ObjectPairA[l][0];
  int& flights = form.ObjectPairB[l][0];
  int& delay = form.ObjectPairC[l][0];

  // A base with its radio out counts each plane twice: one 8-plane flight reaches the capacity of
  // 16 there, where two flights would be needed otherwise.
  placed += radio_out ? 2 * planes : planes;
  ++flights;
  // The flight count so far serves as the climb slot, so the n-th flight here climbs 200 m higher
  // per slot and flies a wider first leg.
  CreateTakeOffWay(form, build.bases, i, flights, run.flight);
  TinyText& takeoff = squadron.SquadronTakeOffLeg;
  // Each of these tests clears the take-off leg, making an air start; more than one may hold.
  if (i != 0 && form.AirStarts.Checked && MeetsThePlayer(form, squadron)) takeoff.clear();
  if (i != 0 && placed > kAirfieldCapacity && FliesWithThePlayer(squadron) &&
      form.AirStarts.Checked) {
    takeoff.clear();
  }
  if (squadron.SquadronRole == "2"sv && form.MassedBombers.Checked && i != 0) takeoff.clear();
  if (StartsInTheAirAnyway(form, build, squadron)) takeoff.clear();
  run.start_time_text = "0";
  // A full base sends a computer flight that is not flying with the player to a later start
  // instead. The flight takes the next delay, gets back its saved take-off leg and has its way
  // built at slot 0.
  if (placed > kAirfieldCapacity && i != 0 && ComputerFlown(form, squadron) &&
      form.DSTimes.Checked && !takeoff.empty() && !FliesWithThePlayer(squadron)) {
    delay += kDelayStep;
    if (radio_out) delay += kRadioSilentDelay;
    AddStartTime(build, run, delay);
    placed += radio_out ? 2 * planes : planes;
    ++flights;
    takeoff = run.saved_takeoff;
    CreateTakeOffWay(form, build.bases, i, 0, run.flight);
  }
  // A take-off leg still present at a full base with no start delay becomes an air start. A leg of
  // three characters or fewer is left alone.
  if (placed > kAirfieldCapacity && squadron.SquadronTakeOffLeg.size() > 3 &&
      run.start_time_text == "0"sv) {
    squadron.SquadronTakeOffLeg.clear();
  }
}

void TakeCarrierSlot(TMainForm& form, MissionBuild& build, SquadronRun& run, int c) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  int& placed = form.ObjectPairA[c][1];
  int& flights = form.ObjectPairB[c][1];
  int& delay = form.ObjectPairC[c][1];

  // Column defence flights only get a later start from the carrier; their planes are not counted.
  if (MissionTypeIsBriefs(form, i, kColumnDefenceBriefs) && i != 0 && form.DSTimes.Checked) {
    delay += kDelayStep;
    ++flights;
    AddStartTime(build, run, delay);
    squadron.SquadronTakeOffLeg = run.saved_takeoff;
    CreateTakeOffWay(form, build.bases, i, 0, run.flight);
  } else {
    placed += squadron.PlanesExtra;
    ++flights;
    CreateTakeOffWay(form, build.bases, i, flights, run.flight);
    TinyText& takeoff = squadron.SquadronTakeOffLeg;
    // With air starts, a flight that puts the carrier over its 12 planes, or one that meets the
    // player, starts in the air.
    if (form.AirStarts.Checked && (placed > kCarrierCapacity || MeetsThePlayer(form, squadron))) {
      takeoff.clear();
    }
    // A flight with the player on an overfull carrier also starts in the air when start times are
    // off, because the delay below then cannot apply.
    if (placed > kCarrierCapacity && FliesWithThePlayer(squadron) &&
        (form.AirStarts.Checked || !form.DSTimes.Checked)) {
      takeoff.clear();
    }
    run.start_time_text = "0";
    // A flight delayed here adds no planes to the carrier's count.
    if (placed > kCarrierCapacity && form.DSTimes.Checked && !takeoff.empty() && i != 0) {
      delay += kDelayStep;
      AddStartTime(build, run, delay);
      takeoff = run.saved_takeoff;
      CreateTakeOffWay(form, build.bases, i, 0, run.flight);
    }
  }
  if (placed > kCarrierCapacity && squadron.SquadronTakeOffLeg.size() > 3 &&
      run.start_time_text == "0"sv) {
    squadron.SquadronTakeOffLeg.clear();
  }
}

}  // namespace

void ResetBaseOccupancy(TMainForm& form, const MissionBuild& build) {
  // One row for each index up to the larger of the last location and the last column, so locations
  // and columns share rows. Empty tables still give one row.
  const size_t rows = static_cast<size_t>(std::max({form.LastLocation, form.LastColumn, 0}) + 1);
  form.ObjectPairA.assign(rows, {0, 0});
  form.ObjectPairB.assign(rows, {0, 0});
  // Delays start at 5 minutes for airfields and 2 for columns.
  form.ObjectPairC.assign(rows, {5, 2});
  for (int l = form.LastLocation; l >= 0; --l) {
    const ShortText& name = std::as_const(form.LocationTable)[l].LocationName;
    int& placed = form.ObjectPairA[static_cast<size_t>(l)][0];
    // English bases without the Normandy option, and off-map bases, start at 17, above the
    // capacity of 16, so every flight there finds the base full. Seaplane bases, harbors and ports
    // start at 14, leaving room for 2 planes; this is set second, so it wins when a name matches
    // both.
    if ((Contains(name, "English_") && !form.NormandyBaseOption) || build.bases.OffMap(name)) {
      placed = 17;
    }
    if (ContainsAny(name, {"Seaplane", "Harbor", "_Port"})) placed = 14;
  }
  for (int c = form.LastColumn; c >= 0; --c) {
    // Columns typed CVE start at 8 planes, leaving room for 4 of the 12.
    if (Contains(form.ColumnTable[c].ColumnType, "CVE"))
      form.ObjectPairA[static_cast<size_t>(c)][1] = 8;
  }
  // Rows past the last column or the last location hold no base, so their delays are zeroed.
  for (int c = form.LastColumn + 1; c < static_cast<int>(rows); ++c) {
    form.ObjectPairC[static_cast<size_t>(c)][1] = 0;
  }
  for (int l = form.LastLocation + 1; l < static_cast<int>(rows); ++l) {
    form.ObjectPairC[static_cast<size_t>(l)][0] = 0;
  }
}

void PlaceFlightAtBase(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const ShortText& base = form.SquadronTable[run.squadron].SquadronHomeBase;
  const int location = FindLocation(form, base);
  // A base found as a location is never looked up as a column.
  const int column = location >= 0 ? -1 : FindColumnByUnitName(form, base);
  DelayByChance(form, build, run, location, column);
  // A delayed flight, and every later flight of the run once the flag is set, takes no slot.
  if (run.start_delay_flag != 0) return;
  if (location >= 0) {
    TakeAirfieldSlot(form, build, run, location);
  } else if (column >= 0) {
    TakeCarrierSlot(form, build, run, column);
  }
}
