/*
 * Builds a small flat test campaign on the form, with twelve places, patrol and message texts and
 * fixed options, for the planner tests to run against. A test can first drop locations, add
 * squadrons and columns, and lay straight routes between places. It then calls Prepare, which runs
 * the planner's preparatory steps once in a fixed order and keeps the run object. Fly marks a
 * squadron as flying, and Plan seeds the generator and plans. SeedGiving and SeedAfter look for
 * and advance generator seeds, so that a test can force particular random draws.
 */
#include "tests/mission_generation/planner_campaign.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/random_generator.h"
#include "campaign_data/text.h"
#include "mission_generation/near_enemy.h"
#include "mission_generation/plan_input_checks.h"
#include "mission_generation/plan_prologue.h"
#include "mission_generation/planner.h"

namespace {

// Positions are in kilometres and become metres in the constructor; army and off_map are copied as
// text, and off_map is "Y" only for Far_Airfield.
struct Place {
  const char* name;
  const char* army;
  int x_km;
  int y_km;
  const char* off_map;
};

// Each place's position in this table becomes its location index, so index constants such as
// kFrontTown, which the constructor uses for the front centre, depend on this order.
constexpr Place kPlaces[] = {
    {"Allied_Airfield", "1", 20, 50, "N"}, {"Allied_Town", "1", 30, 70, "N"},
    {"Front_Town", "0", 50, 50, "N"},      {"Axis_Airfield", "2", 80, 50, "N"},
    {"Axis_Town", "2", 70, 30, "N"},       {"Axis_Factory", "2", 90, 70, "N"},
    {"River_Bridge", "2", 60, 40, "N"},    {"Allied_Harbor", "1", 10, 30, "N"},
    {"Axis_Station", "2", 100, 40, "N"},   {"East_Sea", "0", 40, 0, "N"},
    {"Far_Airfield", "2", 300, 50, "Y"},   {"Allied_Airstrip", "1", 15, 80, "N"},
};

// Whole metres in the map's position format, so 50000 gives "50000.00".
std::string Metres(long long metres) {
  return IntToStr(metres) + ".00";
}

// Every brief and summary line gets a numbered text, such as "B7" or "S7 <TGTNAME>", so a test can
// tell which line the planner chose; the lines set afterwards overwrite a few summaries with extra
// placeholders.
void FillMessages(TMainForm& form) {
  auto& briefs = form.Messages.Message[static_cast<int>(MessageSection::kBriefs)];
  auto& summaries = form.Messages.Message[static_cast<int>(MessageSection::kSummaries)];
  for (int n = 0; n < kMessageLinesPerSection; ++n) {
    briefs[n] = "B" + IntToStr(n);
    summaries[n] = "S" + IntToStr(n) + " <TGTNAME>";
  }
  for (int n : {19, 20}) summaries[n] = "S" + IntToStr(n) + " <TGTNAME> <SQUAD> <PLANE>";
  for (int n : {21, 22}) summaries[n] = "S" + IntToStr(n) + " <TGTNAME> <PLANE>";
  for (int n : {24, 30}) summaries[n] = "S" + IntToStr(n) + " <TGTNAME1> <TGTNAME2>";
  form.Messages.Message[static_cast<int>(MessageSection::kErrors)][6] = "E6";
}

}  // namespace

PlannerCampaign::PlannerCampaign() {
  TMainForm& f = form();
  SetOptionDefaults(f);
  f.CampaignFolder = world.program_folder.Path();
  f.SquadronDensity.Text = "Full";
  f.SquadronDensityLevel = 0;
  f.TransitAltBox.Text = "Default";
  f.CruiseBox.Text = "Default";
  f.IngressBox.Text = "Default";
  f.CampaignDay = 15;
  f.CampaignMonth = 6;
  f.CampaignYear = 1944;
  f.MissionTime = "1";
  f.MapName = "Testland";
  f.MapTitle = "Testland";
  f.PatrolText[0] = "Allied_Patrol";
  f.PatrolText[2] = "30000";
  f.PatrolText[3] = "10000";
  f.PatrolText[12] = "Axis_Patrol";
  f.PatrolText[14] = "90000";
  f.PatrolText[15] = "10000";
  FillMessages(f);

  // After the loop j is the count of places, so LastLocation ends as 11, the last filled index.
  int j = 0;
  for (const Place& place : kPlaces) {
    LocationEntry& location = f.LocationTable[j++];
    location.LocationName = place.name;
    location.LocationArmy = place.army;
    // Allied_Airfield, for example, gets "20000.00 50000.00".
    location.LocationPosition = Metres(place.x_km * 1000LL) + " " + Metres(place.y_km * 1000LL);
    location.LocationOffMap = place.off_map;
  }
  f.LastLocation = j - 1;
  f.FrontCenterIndex = kFrontTown;
  f.FrontCenterName = "Front_Town";
  f.FrontCenterPosition = f.LocationTable[kFrontTown].LocationPosition;
}

// Keeps only the listed locations, packed from index 0 in the order given, so {2, 0} leaves
// Front_Town at 0, Allied_Airfield at 1 and LastLocation at 1.
void PlannerCampaign::KeepLocations(const std::vector<int>& locations) {
  TMainForm& f = form();
  std::vector<LocationEntry> kept;
  // The entries are copied out first because the table is cleared before it is refilled.
  for (int j : locations) kept.push_back(f.LocationTable[j]);
  for (int j = 0; j <= f.LastLocation; ++j) f.LocationTable[j] = LocationEntry{};
  // The front centre stays at -1 and empty unless Front_Town is among the kept entries.
  f.FrontCenterIndex = -1;
  f.FrontCenterName.clear();
  f.FrontCenterPosition.clear();
  for (size_t k = 0; k < kept.size(); ++k) {
    f.LocationTable[static_cast<int>(k)] = kept[k];
    if (kept[k].LocationName == "Front_Town") {
      f.FrontCenterIndex = static_cast<int>(k);
      f.FrontCenterName = kept[k].LocationName;
      f.FrontCenterPosition = kept[k].LocationPosition;
    }
  }
  f.LastLocation = static_cast<int>(kept.size()) - 1;
}

// Linear search that returns the first index with that name, or -1 when no location up to
// LastLocation has it.
int PlannerCampaign::Location(const std::string& name) const {
  const TMainForm& f = *world.form;
  for (int j = 0; j <= f.LastLocation; ++j) {
    if (f.LocationTable[j].LocationName == name) return j;
  }
  return -1;
}

int PlannerCampaign::AddSquadron(const std::string& name, const std::string& side,
                                 const std::string& role, int base_location) {
  // The squadron's home unit and its take-off and landing position come from the base location.
  const LocationEntry& base = form().LocationTable[base_location];
  const int s =
      AddShipSquadron(name, side, role, base.LocationName.str(), base.LocationPosition.str());
  return s;
}

int PlannerCampaign::AddShipSquadron(const std::string& name, const std::string& side,
                                     const std::string& role, const std::string& unit,
                                     const std::string& position) {
  TMainForm& f = form();
  // Appends after the last squadron, and the entry is reset first so that no fields are left over
  // from an earlier use of the slot.
  const int s = ++f.LastSquadron;
  SquadronEntry& q = f.SquadronTable[s];
  q = SquadronEntry{};
  q.SquadronName = name;
  q.SquadronFullName = name + " Squadron";
  q.SquadronArmy = side;
  q.SquadronRole = role;
  // Only side "1" gives "us"; any other side gives "de".
  q.SquadronNation = side == "1" ? "us" : "de";
  q.SquadronClass = "Class air.Type" + role;
  q.TypeDescription = "Type" + role;
  q.SquadronFlyable = "1";
  q.SquadronActive = "Active False";
  q.SquadronAI = "AI True";
  q.PlanesAvailable = "12";
  q.PlanesFlight = "12";
  q.PlanesMax = "16";
  q.PlanesExtra = 4;
  q.TypeTransitAlt = "3000 Meters";
  q.TypeCruiseSpeed = "300.00 kph";
  q.TypeIngressSpeed = "350.00 kph";
  q.TypeRange = "Default";
  q.TypeDefaultWeapons = "default";
  q.TypePayload2 = "rockets";
  q.TypePayload3 = "guns";
  q.TypePayload4 = "bombs";
  q.TypePayload5 = "none";
  q.TypePayload6 = "none";
  q.SquadronWeapons = "default";
  q.SquadronHomeBase = unit;
  // Take-off and landing use the same position, so the flight starts and ends at one spot.
  q.SquadronTakeOffLeg = "TAKEOFF " + position;
  q.SquadronLandingLeg = "LANDING " + position;
  return s;
}

int PlannerCampaign::AddColumn(const std::string& kind, const std::string& side,
                               const std::string& place, const std::string& destination,
                               const std::vector<std::string>& route) {
  TMainForm& f = form();
  // Appends after the last column; the name comes from the index, so c = 3 gives "3_Chief" and a
  // ColumnType of "3_Chief <kind> <side>".
  const int c = ++f.LastColumn;
  ColumnEntry& column = f.ColumnTable[c];
  column = ColumnEntry{};
  column.ColumnName = IntToStr(c) + "_Chief";
  column.ColumnType = column.ColumnName + " " + kind + " " + side;
  column.ColumnUnitName = "Unit_" + IntToStr(c);
  column.ColumnArmy = side;
  column.ColumnPlace = place;
  column.ColumnDestination = destination;
  column.ColumnMarks = "A";
  column.ColumnInMission = "Y";
  for (size_t k = 0; k < route.size(); ++k) column.ColumnRoute[static_cast<int>(k)] = route[k];
  // An empty route leaves the last route point at -1.
  column.ColumnLastRoutePoint = static_cast<int>(route.size()) - 1;
  return c;
}

// Lays points evenly spaced points from one location to another at 120 m, using integer division.
// From Allied_Airfield (20000, 50000) to Front_Town (50000, 50000) with 3 points, it gives x =
// 20000, 35000 and 50000. With one point the max guard avoids a division by zero and returns only
// the start, and zero points give an empty route.
std::vector<std::string> PlannerCampaign::StraightRoute(int from, int to, int points) const {
  const TMainForm& f = *world.form;
  const WholeMetrePoint a = ReadWholeMetres(f.LocationTable[from].LocationPosition);
  const WholeMetrePoint b = ReadWholeMetres(f.LocationTable[to].LocationPosition);
  std::vector<std::string> route;
  for (int k = 0; k < points; ++k) {
    const long long x = a.x + (b.x - a.x) * k / std::max(points - 1, 1);
    const long long y = a.y + (b.y - a.y) * k / std::max(points - 1, 1);
    route.push_back(Metres(x) + " " + Metres(y) + " 120.00");
  }
  return route;
}

PlanRun& PlannerCampaign::Prepare() {
  TMainForm& f = form();
  // LastScratchLocation is set before the run is built, so the run starts from the current
  // location count.
  f.LastScratchLocation = f.LastLocation;
  // The run is held in run_, so the returned reference stays valid until the next Prepare replaces
  // it.
  run_ = std::make_unique<PlanRun>(f);
  FindEffectiveBases(f, *run_);
  MarkLocationsNearEnemy(f, *run_);
  StartLaunchLoads(f, *run_);
  ResetMissionFields(f);
  LeaveOutUnplannableSquadrons(f, *run_);
  LeaveOutUnplannableColumns(f, *run_);
  return *run_;
}

void PlannerCampaign::Fly(int squadron) {
  form().SquadronTable[squadron].SquadronInMission = "Y";
}

void PlannerCampaign::Plan(std::uint32_t seed) {
  // Seeding right before GenerateWays makes every draw in the plan reproducible.
  form().Rand.SetSeed(seed);
  GenerateWays(form());
}

// Tries seeds from 1 upward. For each seed it records the generator state after each call to
// Random(1), up to the highest draw index asked for. A draw with bound n at index i is read as (n
// * state_i) >> 32; for example, n = 4 with state 0x80000000 gives 2. The first seed whose draws
// all match, either nonzero or equal to the result asked for, is returned. If none below 100000000
// fits, the test fails and 0 is returned.
std::uint32_t SeedGiving(const std::vector<Draw>& draws) {
  int last = 0;
  for (const Draw& draw : draws) last = std::max(last, draw.index);
  for (std::uint32_t seed = 1; seed < 100000000; ++seed) {
    RandomGenerator generator;
    generator.SetSeed(seed);
    std::vector<std::uint32_t> seeds;
    for (int k = 0; k <= last; ++k) {
      generator.Random(1);
      seeds.push_back(generator.Seed());
    }
    bool fits = true;
    for (const Draw& draw : draws) {
      const int result = static_cast<int>(
          (static_cast<std::uint64_t>(draw.n) * seeds[static_cast<size_t>(draw.index)]) >> 32);
      fits = fits && (draw.nonzero ? result != 0 : result == draw.result);
    }
    if (fits) return seed;
  }
  ADD_FAILURE() << "No seed gives the draws asked for.";
  return 0;
}

// The generator's state after count calls to Random(1) from the given seed.
std::uint32_t SeedAfter(std::uint32_t seed, int count) {
  RandomGenerator generator;
  generator.SetSeed(seed);
  for (int k = 0; k < count; ++k) generator.Random(1);
  return generator.Seed();
}
