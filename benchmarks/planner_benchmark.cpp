// The mission planner (GenerateWays) on the shipped Okinawa sample and on generated campaigns
// of 1,000, 10,000 and 50,000 map locations with 1,028 squadrons and 1,024 ground columns.
// Squadrons and columns stay at those counts, so the growth of the times with the map's size
// can be read off them. Every iteration plans a freshly built campaign (built outside the
// timing), since a plan moves locations and fills the squadrons' mission fields.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "benchmarks/generated_campaigns.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/messages.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "mission_generation/planner.h"
#include "tests/support/sample_territory.h"

namespace {

namespace fs = std::filesystem;

// Squadron count at every map size; squadrons alternate between the two sides, so 514 per side.
constexpr int kSquadrons = 1028;
constexpr int kColumns = 1024;
constexpr int kMapMetres = 400000;
// Points 0 to 20 of each column's route; point 10 is the middle one that FillColumns may mark as a
// bridge.
constexpr int kRoutePoints = 21;
// Seed given to each form's Rand before planning, so every iteration plans with the same random
// draws.
constexpr std::uint32_t kSeed = 20250406;

const fs::path kSourceFolder = TAVREK_SOURCE_DIR;

std::string Coordinate(long long metres) {
  return std::to_string(metres) + ".00";
}

std::string Position(long long x, long long y) {
  return Coordinate(x) + " " + Coordinate(y);
}

// A program folder of its own for the run log and the campaign file the plan writes.
class ScratchFolder {
 public:
  // The process id in the name keeps separate processes apart, and the names passed in keep the
  // sample and each size apart. Only the campaign subfolder is created here.
  explicit ScratchFolder(const std::string& name)
      : path_(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    fs::create_directories(path_ / "campaign");
  }
  // remove_all with an error_code reports failure instead of throwing, so destruction does not
  // throw when removal fails.
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Ends in a slash, so callers append file and folder names directly.
  std::string Path() const { return path_.string() + "/"; }

 private:
  fs::path path_;
};

// The shipped reference data, for the message lines the plan quotes.
void CopyShippedData(const ScratchFolder& folder) {
  fs::create_directories(folder.Path() + "data");
  fs::copy(kSourceFolder / "data", folder.Path() + "data",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// ---- Generated campaigns ------------------------------------------------------------------------

// A square map of `size` places: the Allied side holds the western half, the Axis side the
// eastern, a band along the middle is contested and its centre is the front centre. Every 25th
// place is an airfield, every 50th a harbour, every 40th a sea node. Squadrons of every role
// sit on the airfields and harbours of their side; columns of armour, trucks, trains and ships
// move between places of their side with routes of 21 points, some over a bridge.
class GeneratedPlanCampaign {
 public:
  // The generator is seeded with the size, so a given size yields the same places in every run,
  // with coordinates in [1000, 399000]. The three suffix tests never hold for the same index: 5 is
  // a harbour, 7 a sea node, 25 an airfield.
  explicit GeneratedPlanCampaign(int size)
      : size_(size), folder_("tavrek_plan_bench_" + std::to_string(size)) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::uniform_int_distribution<int> spread(1000, kMapMetres - 1000);
    for (int j = 0; j < size; ++j) {
      Place place{"Loc" + std::to_string(j), spread(random), spread(random)};
      if (j % 50 == 5) {
        place.name += "_Harbor";
      } else if (j % 40 == 7) {
        place.name += "_Sea";
      } else if (j % 25 == 0) {
        place.name += "_Airfield";
      }
      places_.push_back(place);
    }
    // Set after the loop, so place 0 loses its airfield suffix and sits at 200000, 200000, inside
    // the contested band.
    places_[0] = {"Front_Centre", kMapMetres / 2, kMapMetres / 2};
    CopyShippedData(folder_);
  }

  // Locations are filled first, since FillSquadrons reads base names and positions from
  // LocationTable; FillColumns reads only places_.
  std::unique_ptr<TMainForm> NewForm(PlatformServices& platform) const {
    auto form = std::make_unique<TMainForm>(platform, std::vector<std::string>{"tavrek"});
    TMainForm& f = *form;
    SetOptionDefaults(f);
    f.ProgramFolder = folder_.Path();
    f.CampaignFolder = folder_.Path() + "campaign/";
    GetMessages(f);
    f.SquadronDensity.Text = "Full";
    f.CampaignYear = 1944;
    f.CampaignMonth = 6;
    f.CampaignDay = 6;
    f.MissionTime = "0";
    f.MapName = "Bench";
    f.MapTitle = "Bench";
    f.PatrolText[0] = "West_Patrol";
    f.PatrolText[2] = "40000";
    f.PatrolText[3] = "40000";
    f.PatrolText[12] = "East_Patrol";
    f.PatrolText[14] = "360000";
    f.PatrolText[15] = "40000";
    FillLocations(f);
    FillSquadrons(f);
    FillColumns(f);
    return form;
  }

 private:
  struct Place {
    std::string name;
    int x;
    int y;
  };

  // Owner of an x coordinate: below 190000 side 1, above 210000 side 2, otherwise 0 for the
  // contested band, so x = 195000 gives "0".
  static std::string Side(int x) {
    if (x < kMapMetres / 2 - 10000) return "1";
    if (x > kMapMetres / 2 + 10000) return "2";
    return "0";
  }

  void FillLocations(TMainForm& f) const {
    for (int j = 0; j < size_; ++j) {
      LocationEntry& location = f.LocationTable[j];
      location.LocationName = places_[static_cast<size_t>(j)].name;
      location.LocationPosition =
          Position(places_[static_cast<size_t>(j)].x, places_[static_cast<size_t>(j)].y);
      location.LocationArmy = Side(places_[static_cast<size_t>(j)].x);
      location.LocationOffMap = "N";
      location.LocationTargetValue = j % 7;
    }
    f.LastLocation = size_ - 1;
    // The front centre is place 0, the one the constructor moved to the map's centre.
    f.FrontCenterIndex = 0;
    f.FrontCenterName = places_[0].name;
    f.FrontCenterPosition = f.LocationTable[0].LocationPosition;
  }

  // Bases of one side: airfields, or harbours for seaplanes.
  std::vector<int> Bases(const std::string& side, bool seaplanes) const {
    std::vector<int> bases;
    for (int j = 0; j < size_; ++j) {
      const Place& place = places_[static_cast<size_t>(j)];
      const bool kind = place.name.find(seaplanes ? "_Harbor" : "_Airfield") != std::string::npos;
      if (kind && Side(place.x) == side) bases.push_back(j);
    }
    return bases;
  }

  void FillSquadrons(TMainForm& f) const {
    const std::array<std::vector<int>, 2> airfields{Bases("1", false), Bases("2", false)};
    const std::array<std::vector<int>, 2> harbours{Bases("1", true), Bases("2", true)};
    for (int s = 0; s < kSquadrons; ++s) {
      SquadronEntry& q = f.SquadronTable[s];
      const int side = s % 2;
      // Roles run 1 to 7, and each role covers two consecutive squadrons, one per side: squadron
      // 11 has side 1 and role 1 + 5 % 7 = 6, so it takes an Axis harbour.
      const std::string role = std::to_string(1 + (s / 2) % 7);
      const std::vector<int>& bases = role == "6" ? harbours[side] : airfields[side];
      // A side's bases are reused in turn every 14 squadrons: squadron 11 takes base (11 / 14) % n
      // = 0. Each side needs at least one base of each kind, since their count is the divisor.
      const LocationEntry& base =
          f.LocationTable[bases[static_cast<size_t>(s / 14) % bases.size()]];
      q.SquadronName = (side == 0 ? "Allied_" : "Axis_") + std::to_string(s);
      q.SquadronFullName = q.SquadronName + " Squadron";
      q.SquadronArmy = side == 0 ? "1" : "2";
      q.SquadronNation = side == 0 ? "us" : "de";
      q.SquadronRole = role;
      q.SquadronClass = "Class air.Type" + role;
      q.TypeDescription = "Type " + role;
      q.SquadronFlyable = "1";
      q.SquadronActive = s == 0 ? "Active True " : "Active False";
      q.SquadronAI = "AI True";
      q.PlanesAvailable = q.PlanesFlight = "12";
      q.PlanesMax = "16";
      q.PlanesExtra = 4;
      q.TypeTransitAlt = "3000 Meters";
      q.TypeCruiseSpeed = "350.00 kph";
      q.TypeIngressSpeed = "400.00 kph";
      q.TypeRange = "Default";
      q.TypeDefaultWeapons = q.SquadronWeapons = "default";
      // Payload slots follow the role: rockets for roles 1, 4 and 7, torpedoes for 2 and 6, and
      // cameras in slot 4 for 3 and 5.
      q.TypePayload2 = role == "1" || role == "4" || role == "7" ? "rockets" : "none";
      q.TypePayload3 = role == "1" ? "guns" : "none";
      q.TypePayload4 = role == "1" ? "default" : role == "3" || role == "5" ? "cameras" : "bombs";
      q.TypePayload5 = "none";
      q.TypePayload6 = role == "2" || role == "6" ? "torpedo" : "none";
      q.SquadronHomeBase = base.LocationName;
      q.SquadronTakeOffLeg = "TAKEOFF " + base.LocationPosition;
      q.SquadronLandingLeg = "LANDING " + base.LocationPosition;
    }
    f.LastSquadron = kSquadrons - 1;
  }

  void FillColumns(TMainForm& f) const {
    // A generator of its own, seeded with size + 1, separate from the draws that placed the
    // locations.
    std::mt19937 random(static_cast<unsigned>(size_) + 1);
    std::uniform_int_distribution<int> pick(0, size_ - 1);
    for (int c = 0; c < kColumns; ++c) {
      ColumnEntry& column = f.ColumnTable[c];
      const std::string side = c % 2 == 0 ? "1" : "2";
      int from = pick(random);
      while (Side(places_[static_cast<size_t>(from)].x) != side) from = pick(random);
      const int to = pick(random);
      // Column 16 is a ship, 17 a train, 18 trucks (18 % 4 = 2) and 19 tanks.
      const char* kind = c % 16 == 0   ? "Ships.Destroyer"
                         : c % 16 == 1 ? "Trains.Cargo"
                         : c % 4 == 2  ? "Vehicles.Trucks"
                                       : "Armor.Tanks";
      column.ColumnName = std::to_string(c) + "_Chief";
      column.ColumnType = column.ColumnName + " " + kind + " " + side;
      column.ColumnUnitName = "Unit_" + std::to_string(c);
      column.ColumnArmy = side;
      column.ColumnPlace = places_[static_cast<size_t>(from)].name;
      column.ColumnDestination = places_[static_cast<size_t>(to)].name;
      column.ColumnMarks = "A";
      column.ColumnInMission = "Y";
      const Place& a = places_[static_cast<size_t>(from)];
      const Place& b = places_[static_cast<size_t>(to)];
      for (int k = 0; k < kRoutePoints; ++k) {
        // Straight-line interpolation with truncating division: from x = 1000 to 3000, point 10 is
        // at 1000 + 2000 * 10 / 20 = 2000. The last point, k = 20, lands exactly on the
        // destination.
        const long long x = a.x + (static_cast<long long>(b.x) - a.x) * k / (kRoutePoints - 1);
        const long long y = a.y + (static_cast<long long>(b.y) - a.y) * k / (kRoutePoints - 1);
        // In every third column the middle point carries -120.00 in place of 120.00, and
        // RoutePointMark is set to "Y" for those columns.
        const bool bridge = c % 3 == 0 && k == kRoutePoints / 2;
        column.ColumnRoute[k] = Position(x, y) + (bridge ? " -120.00" : " 120.00");
      }
      column.ColumnLastRoutePoint = kRoutePoints - 1;
      if (c % 3 == 0) f.RoutePointMark[c] = "Y";
    }
    f.LastColumn = kColumns - 1;
  }

  int size_;
  std::vector<Place> places_;
  ScratchFolder folder_;
};

GeneratedCampaigns<GeneratedPlanCampaign>& Generated() {
  static GeneratedCampaigns<GeneratedPlanCampaign> campaigns;
  return campaigns;
}

// Plans the campaign of `size` locations once per iteration. Without `log_to_disk` the run log
// stays in memory, which leaves out the rewrite of tavrekerror.txt after every line that the
// run log does today.
void PlanGeneratedCampaign(benchmark::State& state, bool log_to_disk) {
  const int size = static_cast<int>(state.range(0));
  const GeneratedPlanCampaign& campaign = Generated().OfSize(size);
  int flying = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TMainForm> form = campaign.NewForm(Generated().Platform());
    form->Rand.SetSeed(kSeed);
    if (!log_to_disk) {
      form->ProgramFolder = "/nonexistent/tavrek/";
      form->RunLogWriteFailed = true;
    }
    state.ResumeTiming();
    GenerateWays(*form);
    state.PauseTiming();
    flying = 0;
    for (int s = 0; s <= form->LastSquadron; ++s) {
      // Counts squadrons that the plan left with SquadronInMission "Y"; the counter reports the
      // last iteration's count.
      flying += form->SquadronTable[s].SquadronInMission == "Y";
    }
    form.reset();
    state.ResumeTiming();
  }
  state.counters["flying"] = flying;
  // The location count is the N for the complexity fit.
  state.SetComplexityN(size);
}

void BM_GenerateWays(benchmark::State& state) {
  PlanGeneratedCampaign(state, true);
}

void BM_GenerateWaysRunLogInMemory(benchmark::State& state) {
  PlanGeneratedCampaign(state, false);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
  // Fits the times against N log N in the location count.
  benchmark->Complexity(benchmark::oNLogN);
}

BENCHMARK(BM_GenerateWays)->Apply(Sizes);
BENCHMARK(BM_GenerateWaysRunLogInMemory)->Apply(Sizes);

// ---- The shipped sample -------------------------------------------------------------------------

class SamplePlanCampaign {
 public:
  // Copies the reference data and the Okinawa45 sample campaign into a scratch folder of its own.
  SamplePlanCampaign() : folder_("tavrek_plan_bench_sample") {
    const auto copy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::create_directories(folder_.Path() + "data");
    fs::copy(kSourceFolder / "data", folder_.Path() + "data", copy);
    fs::copy(kSourceFolder / "sample" / "campaign" / "Okinawa45", folder_.Path() + "campaign",
             copy);
  }

  // The sample loaded by the program's loaders, with what the ground war leaves before a plan:
  // owners, placed static objects and their worth, every column in the mission at its place.
  std::unique_ptr<TMainForm> NewForm(PlatformServices& platform) const {
    auto form = std::make_unique<TMainForm>(platform, std::vector<std::string>{"tavrek"});
    TMainForm& f = *form;
    SetOptionDefaults(f);
    f.ProgramFolder = folder_.Path();
    f.CampaignFolder = folder_.Path() + "campaign/";
    f.DataFilesFolder = f.ProgramFolder + "data/";
    f.GameID = "1946";
    f.SquadronDensityLevel = 12;
    GetMessages(f);
    // The loaders run in this order; MapList is given MapName as it stands after CampaignInfo.
    CampaignInfo(f);
    MapList(f, f.MapName);
    TargetLocations(f);
    for (int j = 0; j <= f.LastLocation; ++j) {
      LocationEntry& location = f.LocationTable[j];
      // Owners are assigned by location name, after TargetLocations has filled the table.
      location.LocationArmy = SampleTerritoryOwner(location.LocationName);
    }
    StationaryList(f);
    LoadStationary(f);
    ColumnList(f);
    SquadronList(f, "OFF");
    SquadronBase(f);
    for (int k = 0; k <= f.LastStationary; ++k) {
      StationaryEntry& object = f.StationaryObjectTable[k];
      // Lines starting with "X " are skipped; each other object enters the mission and adds 1 to
      // its nearest location's target value.
      if (object.StationaryLine.rfind("X ", 0) == 0) continue;
      object.StationaryMissionLine = object.StationaryLine;
      f.LocationTable[object.StationaryNearestLocation].LocationTargetValue += 1;
    }
    for (int c = 0; c <= f.LastColumn; ++c) {
      ColumnEntry& column = f.ColumnTable[c];
      if (column.ColumnPlace == "Blank") continue;
      column.ColumnInMission = "Y";
      // The search ends at the first location whose name matches the column's place, because
      // ColumnLastRoutePoint is then no longer negative; a column whose last route point starts
      // non-negative keeps its route.
      for (int j = 0; j <= f.LastLocation && column.ColumnLastRoutePoint < 0; ++j) {
        if (f.LocationTable[j].LocationName.view() != column.ColumnPlace) continue;
        // Four route points, all at the place itself, with " 120.00" appended.
        for (int k = 0; k < 4; ++k)
          column.ColumnRoute[k] = f.LocationTable[j].LocationPosition + " 120.00";
        column.ColumnLastRoutePoint = 3;
      }
    }
    return form;
  }

 private:
  ScratchFolder folder_;
};

void BM_GenerateWaysOnTheSample(benchmark::State& state) {
  // Built on first use and shared by all iterations; it takes the platform of the generated
  // campaigns.
  static SamplePlanCampaign campaign;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TMainForm> form = campaign.NewForm(Generated().Platform());
    form->Rand.SetSeed(kSeed);
    state.ResumeTiming();
    GenerateWays(*form);
    // Keeps squadron 0's target leg alive so the plan's result is read.
    benchmark::DoNotOptimize(form->SquadronTable[0].SquadronTargetLeg);
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_GenerateWaysOnTheSample)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Generated().Clear();
  return 0;
}
