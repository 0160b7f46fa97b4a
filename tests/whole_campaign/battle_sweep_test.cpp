// The shipped battles run their course. Each seed plays a new career on a shipped battle from
// its first day until the battle is decided, one way or another of starting the program and
// with or without the player's flights, and is held to the battle's history: the battle is not
// decided early, most seeds decide it within the weeks history did, the front moves from the
// first month on and mostly over land, no ship stands in a harbour of the other side or in the
// other side's waters, and every waypoint of every mission lies over the map or on an off-map
// flight's way out beyond its own base. The course of every seed is printed as a table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_setup/campaign_creation.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tests/support/campaign_invariants.h"
#include "tests/support/event_log_writer.h"
#include "tests/support/mission_checker.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"
#include "tests/whole_campaign/career_run.h"
#include "tests/whole_campaign/flight_script.h"
#include "tests/whole_campaign/no_flush.h"

namespace {

using ::testing::IsEmpty;

// What history asks of a battle. Dates are keys, year * 10000 + month * 100 + day.
struct BattleCourse {
  const char* battle;
  const char* aircraft;  // the player's type as the game's career start file names it
  int undecided_before;  // no seed decides the battle before this day
  int decided_from;      // most seeds decide it from this day
  int decided_to;        // to this one
  int opening_until;     // in the weeks before this day
  int opening_changes;   // at least this many land places change hands in every seed
};

constexpr BattleCourse kOkinawa{"Okinawa45", "F4U1D", 19450501, 19450515, 19450630, 19450501, 5};
constexpr BattleCourse kKyushu{"Kyushu45", "F4U1D", 19451201, 19451215, 19460131, 19451201, 5};

constexpr unsigned kSeedsPerEntry = 10;
constexpr unsigned kSeeds = 20;
// Of every entry's seeds, at least this many decide the battle within its weeks, and by the
// front or a share of many targets rather than by the end date.
constexpr unsigned kDecidedInTime = 8;
constexpr int kMostMissions = 150;

// The places the Allies must hold before the front decides a battle: the Japanese zone first,
// then the key places of its defence (Shuri's castle line on Okinawa; on Kyushu the city and
// port of Kagoshima at the mouth of the bay).
std::vector<std::string> DecidingPlaces(const std::string& battle) {
  if (battle == "Okinawa45") return {"Kiyan", "Shuri"};
  if (battle == "Kyushu45") return {"Kokubu_Airfield", "Kagoshima"};
  return {};
}

// How the program is started: by the game in place of its career generator, or from the
// window; with the player's flights scored after each mission or none.
struct Way {
  bool by_the_game;
  bool flights;
};

constexpr Way kWays[] = {{true, false}, {false, true}, {true, true}, {false, false}};

std::string WayName(const Way& way) {
  return std::string(way.by_the_game ? "game" : "window") + (way.flights ? "+flights" : "");
}

// A new Marine Corps career on a shipped battle, its missions generated one start after another.
class Career {
 public:
  virtual ~Career() = default;
  // The first start, which creates the campaign, and every later one; each answers the start's
  // run log.
  virtual std::string Start(unsigned seed) = 0;
  virtual void Fly(int mission) = 0;
  virtual std::string CampaignFolder() const = 0;
  virtual std::string ProgramFolder() const = 0;
  virtual std::string InstalledMission() const = 0;
  std::string Read(const std::string& name) const { return ReadFileBytes(CampaignFolder() + name); }
};

// The game starts the program in place of its career generator: once to create the career in
// its career folder, then after every mission.
class GameCareer : public Career {
 public:
  explicit GameCareer(const BattleCourse& course) {
    run_.world.program_folder.Write("tavrek", "the program");
    run_.world.program_folder.Write("game/DGen.exe", "the program");
    run_.world.program_folder.Write(
        "game/DGen/confUM.ini",
        JoinLinesCrLf({"status 3 1 0", "USMC_VMF_311z", "dir=Missions\\Campaign\\UM\\Tavrek",
                       "game line four", "game line five",
                       std::string(course.battle) + " " + course.aircraft}));
  }
  std::string Start(unsigned seed) override {
    if (created_) {
      run_.Next(seed);
    } else {
      created_ = true;
      EXPECT_EQ(run_.Create(seed), 0) << run_.RunLog();
    }
    return run_.RunLog();
  }
  void Fly(int mission) override { run_.Fly(ScriptedHappenings(mission)); }
  std::string CampaignFolder() const override { return run_.CampaignFolder(); }
  std::string ProgramFolder() const override { return run_.world.program_folder.Path(); }
  std::string InstalledMission() const override { return run_.InstalledMission(); }

 private:
  CareerRun run_;
  bool created_ = false;
};

// The player makes the campaign on the new-campaign screen and presses Generate Mission; the
// window stays open between missions.
class WindowCareer : public Career {
 public:
  explicit WindowCareer(const BattleCourse& course) : form_(*world_.form) {
    SetOptionDefaults(form_);
    InstallSample(world_);
    NewCampaignClick(form_);
    EXPECT_TRUE(form_.DefaultNation.UserChoose("US Marines"));
    EXPECT_TRUE(form_.NewCampBox.UserChoose(course.battle));
    world_.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
    CampStartButtonClick(form_);
  }
  std::string Start(unsigned seed) override {
    form_.Rand.SetSeed(seed);
    try {
      MissionButtonClick(form_);
    } catch (const ProgramError&) {
      // A battle ended with no battle to follow stops the window's run; its log says so.
    }
    return form_.ErrorText;
  }
  void Fly(int mission) override {
    const std::string mission_text = InstalledMission();
    EventLogWriter log(
        mission_text, "Campaign/UM/Tavrek/tavrekmission.mis", EventLogWriter::Clock::k24Hour,
        8 * 3600,
        "Jan " + std::to_string(1 + mission % 28) + ", " + std::to_string(2027 + mission / 28));
    FlyMission(log, mission_text, Read("locations.tavrek"), ScriptedHappenings(mission),
               Read("columns.tavrek"));
    WriteTextFile(form_.GameFolder + "eventlog.lst", log.Text());
  }
  std::string CampaignFolder() const override { return form_.CampaignFolder; }
  std::string ProgramFolder() const override { return world_.program_folder.Path(); }
  std::string InstalledMission() const override {
    return ReadFileBytes(form_.GameCampaignFolder + "tavrekmission.mis");
  }

 private:
  TestWorld world_;
  TMainForm& form_;
};

std::unique_ptr<Career> MakeCareer(const BattleCourse& course, const Way& way) {
  if (way.by_the_game) return std::make_unique<GameCareer>(course);
  return std::make_unique<WindowCareer>(course);
}

// --- Dates -----------------------------------------------------------------------------------

// Days since 1970, for counting weeks across months.
long DayNumber(int key) {
  using namespace std::chrono;
  const year_month_day date{year{key / 10000}, month{static_cast<unsigned>(key / 100 % 100)},
                            day{static_cast<unsigned>(key % 100)}};
  return sys_days{date}.time_since_epoch().count();
}

std::string DateText(int key) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", key % 100, key / 100 % 100, key / 10000);
  return text;
}

// --- Places ----------------------------------------------------------------------------------

bool ContainsAnyOf(const std::string& text, std::initializer_list<const char*> parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](const char* part) { return text.find(part) != std::string::npos; });
}

bool IsLand(const std::string& place) {
  return !ContainsAnyOf(
      place, {"Station", "_Rail", "Harbor", "Sea", "Beachhead", "_Port", "Ocean", "_Bay"});
}

bool IsSea(const std::string& place) {
  return ContainsAnyOf(place, {"Ocean", "Sea", "_Bay"}) &&
         place.find("Seaplane_Base") == std::string::npos;
}

bool IsHarbour(const std::string& place) {
  return ContainsAnyOf(place, {"Harbor", "_Port", "Seaplane_Base"});
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

struct Point {
  double x = 0;
  double y = 0;
};

// The ground a mission may fly over: the map's places and its patrol areas, and a margin of the
// longest run-in to a target (25 km) and a turn around it.
struct MapArea {
  double min_x = 1e18, min_y = 1e18, max_x = -1e18, max_y = -1e18;
  std::map<std::string, Point> off_map;  // the places beyond the map's edge

  void Add(const Point& p) {
    min_x = std::min(min_x, p.x);
    min_y = std::min(min_y, p.y);
    max_x = std::max(max_x, p.x);
    max_y = std::max(max_y, p.y);
  }
  bool Holds(const Point& p) const {
    constexpr double kMargin = 40000;
    return p.x >= min_x - kMargin && p.x <= max_x + kMargin && p.y >= min_y - kMargin &&
           p.y <= max_y + kMargin;
  }
  Point Centre() const { return {(min_x + max_x) / 2, (min_y + max_y) / 2}; }
  // Whether `p` lies on the way out beyond the off-map place `base`: within 60 degrees of the
  // line from the map's centre through it, on its far side.
  bool Beyond(const Point& base, const Point& p) const {
    const Point centre = Centre();
    const double ox = base.x - centre.x, oy = base.y - centre.y;
    const double px = p.x - base.x, py = p.y - base.y;
    const double out = std::hypot(px, py);
    if (out < 5000) return true;
    return (ox * px + oy * py) >= 0.5 * std::hypot(ox, oy) * out;
  }
};

MapArea ReadMapArea(const Career& career, const std::string& map) {
  MapArea area;
  std::set<std::string> off_map;
  for (const std::string& line :
       SplitTextLines(ReadFileBytes(career.ProgramFolder() + "data/offmap.tavrek"))) {
    const std::vector<std::string> words = Words(line);
    if (!words.empty()) off_map.insert(words[0]);
  }
  for (const std::string& line : SplitTextLines(career.Read("locations.tavrek"))) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 4) continue;
    const Point p{std::stod(words[2]), std::stod(words[3])};
    if (off_map.count(words[0]) != 0) {
      area.off_map[words[0]] = p;
    } else {
      area.Add(p);
    }
  }
  for (const std::string& line :
       SplitTextLines(ReadFileBytes(career.ProgramFolder() + "data/" + map + ".prd"))) {
    const std::vector<std::string> words = Words(line);
    if (words.size() == 2 && line.find('[') == std::string::npos) {
      area.Add({std::stod(words[0]), std::stod(words[1])});
    }
  }
  return area;
}

// squadrons.tavrek: each squadron's base (the seventh line of its block).
std::map<std::string, std::string> SquadronBases(const std::string& squadrons_text) {
  std::map<std::string, std::string> bases;
  const std::vector<std::string> lines = SplitTextLines(squadrons_text);
  for (size_t i = 0; i + 6 < lines.size(); ++i) {
    if (lines[i].size() > 2 && lines[i][0] == '[') {
      bases[lines[i].substr(1, lines[i].size() - 2)] =
          Words(lines[i + 6]).empty() ? std::string() : Words(lines[i + 6])[0];
    }
  }
  return bases;
}

// The waypoints of a mission that lie neither over the map nor on their flight's way out
// beyond the off-map base it flies from or to.
std::vector<std::string> WaypointsOffTheMap(const std::string& mission, const MapArea& area,
                                            const std::map<std::string, std::string>& bases) {
  std::vector<std::string> strays;
  for (const MissionSection& section : ParseMission(mission).sections) {
    const std::string& name = section.name;
    if (name.size() < 6 || name.compare(name.size() - 4, 4, "_Way") != 0) continue;
    const std::string flight = name.substr(0, name.size() - 4);
    std::vector<Point> points;
    for (const std::string& line : section.lines) {
      const std::vector<std::string> words = Words(line);
      if (words.size() >= 3 && words[0] != "TAKEOFF" && words[0] != "NORMFLY" &&
          words[0] != "GATTACK" && words[0] != "LANDING") {
        continue;
      }
      if (words.size() >= 3) points.push_back({std::stod(words[1]), std::stod(words[2])});
    }
    // The off-map bases of the flight: its squadron's own, and any its route reaches.
    std::vector<Point> exits;
    const auto base = bases.find(flight.substr(0, flight.size() - 1));
    if (base != bases.end() && area.off_map.count(base->second) != 0) {
      exits.push_back(area.off_map.at(base->second));
    }
    for (const auto& [place, at] : area.off_map) {
      for (const Point& p : points) {
        if (std::hypot(p.x - at.x, p.y - at.y) < 5000) exits.push_back(at);
      }
    }
    for (const Point& p : points) {
      if (area.Holds(p)) continue;
      if (std::any_of(exits.begin(), exits.end(),
                      [&](const Point& exit) { return area.Beyond(exit, p); })) {
        continue;
      }
      std::ostringstream stray;
      stray << flight << " at " << static_cast<long long>(p.x) << " "
            << static_cast<long long>(p.y);
      strays.push_back(stray.str());
    }
  }
  return strays;
}

// The check itself: a flight based on the map that patrols far out to sea, and a flight moving
// to the off-map Kikai that leaves the map back past Okinawa, are caught; a flight going home to
// Kikai that leaves the map beyond it is not.
TEST(WaypointsOffTheMap, AreThoseNeitherOverTheMapNorOnTheWayOutBeyondAnOffMapBase) {
  MapArea area;
  area.Add({0, 0});
  area.Add({150000, 130000});
  area.off_map["Kikai_Airfield"] = {186000, 150000};
  const std::string mission = JoinLinesCrLf({
      "[Wing]",
      "  IJN_AG_252z00",
      "  IJN_AG_721z00",
      "  USN_VF_83A00",
      "[IJN_AG_252z00_Way]",  // moves to Kikai, then leaves the map the wrong way
      "  TAKEOFF 98750.00 51250.00 0 0 &0",
      "  NORMFLY 186000.00 150000.00 2000.0 280.00 &0",
      "  NORMFLY -1571826.00 -1801862.00 2000.0 280.00 &0",
      "[IJN_AG_721z00_Way]",  // based at Kikai, home beyond it
      "  NORMFLY 166055.00 137770.00 4000.0 280.00 &1",
      "  NORMFLY 68222.00 74082.00 2000.0 280.00 &1",
      "  NORMFLY 2455769.00 1210545.00 4000.0 280.00 &1",
      "[USN_VF_83A00_Way]",  // on the map, with a patrol point far out to sea
      "  TAKEOFF 35831.00 46077.00 0 0 &0",
      "  NORMFLY 400000.00 46077.00 3500.0 330.00 &0",
      "  LANDING 35831.00 46077.00 0 0 &0",
  });
  const std::map<std::string, std::string> bases = {{"IJN_AG_252z0", "Naha_Airfield"},
                                                    {"IJN_AG_721z0", "Kikai_Airfield"},
                                                    {"USN_VF_83A0", "USS_Essex"}};
  EXPECT_THAT(
      WaypointsOffTheMap(mission, area, bases),
      ::testing::ElementsAre("IJN_AG_252z00 at -1571826 -1801862", "USN_VF_83A00 at 400000 46077"));
}

// Every line of a mission is one the game reads, every air flight has its skill and no flight
// waypoint lies beyond the map by more than the reader's margin.
std::vector<std::string> MissionLineProblems(const std::string& mission, const MapArea& area) {
  return MissionProblems(mission, MapBounds{area.min_x, area.min_y, area.max_x, area.max_y});
}

// --- Trains ----------------------------------------------------------------------------------

// The trains of columns.tavrek that stand at a place the other side holds.
std::vector<std::string> TrainsOnTheOtherSidesGround(
    const std::string& columns_text, const std::map<std::string, std::string>& owners) {
  std::vector<std::string> trains;
  for (const std::string& line : SplitTextLines(columns_text)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 4 || words[1].rfind("Trains.", 0) != 0 || words[3].size() < 2) continue;
    const std::string& side = words[2];
    const std::string place = words[3].substr(1);
    const auto owner = owners.find(place);
    if (owner == owners.end() || (owner->second != "1" && owner->second != "2") ||
        owner->second == side) {
      continue;
    }
    trains.push_back("train " + words[0] + " of side " + side + " at " + place +
                     ", a station of side " + owner->second);
  }
  return trains;
}

// The check itself: a train at a station of its own side, at a contested one, off the map or at
// a place the territory does not name passes; one at a station of the other side is caught,
// whichever side it is of.
TEST(TrainsOnTheOtherSidesGround, AreThoseAtAStationTheOtherSideHolds) {
  const std::map<std::string, std::string> owners = {
      {"Naha_Rail_Station", "2"}, {"Kadena_Rail_Station", "1"}, {"Yonabaru_Rail_Station", "0"}};
  const std::string columns = JoinLinesCrLf({
      "14_Chief Trains.Japan_EquipmentTrain 2 @Naha_Rail_Station $Naha_Train ~A",
      "15_Chief Trains.Japan_CargoTrain 2 @Kadena_Rail_Station $Yonabaru_Train ~A",
      "16_Chief Trains.Japan_CargoTrain 2 @Yonabaru_Rail_Station $Shuri_Train ~A",
      "17_Chief Trains.Japan_CargoTrain 2 @Blank $Itoman_Train ~X",
      "18_Chief Trains.USA_CargoTrain 1 @Naha_Rail_Station $Allied_Train ~A",
      "19_Chief Trains.USA_CargoTrain 1 @Somewhere_Else $Lost_Train ~A",
      "20_Chief Ships.IJNAkizukiDD42 2 @Kadena_Rail_Station $Suzutsuki ~A",
  });
  EXPECT_THAT(
      TrainsOnTheOtherSidesGround(columns, owners),
      ::testing::ElementsAre("train 15_Chief of side 2 at Kadena_Rail_Station, a station of side 1",
                             "train 18_Chief of side 1 at Naha_Rail_Station, a station of side 2"));
}

// --- A seed's battle -------------------------------------------------------------------------

struct SeedCourse {
  unsigned seed = 0;
  Way way;
  int decided_on = 0;      // the day of the last mission before the decision; 0 when none
  std::string decided_by;  // "front", "share" or "end date"
  std::vector<int> land_changes_by_week;
  int land_changes = 0;
  int other_changes = 0;
  int opening_land_changes = 0;
  std::map<std::string, int> fell_on;  // the day each deciding place was first Allied-held
  std::vector<std::string> problems;
};

// Follows who holds every place: a place changes hands when it passes from one side's hands to
// the other's. A place contested or held by nobody in between is still in the hands of the side
// that held it last; a place nobody has held yet changes no hands when a side first takes it.
class Holders {
 public:
  // Answers the places that changed hands.
  std::vector<std::string> Update(const std::map<std::string, std::string>& owners) {
    std::vector<std::string> changed;
    for (const auto& [place, owner] : owners) {
      if (owner != "1" && owner != "2") continue;
      std::string& last = last_[place];
      if (!last.empty() && last != owner) changed.push_back(place);
      last = owner;
    }
    return changed;
  }

 private:
  std::map<std::string, std::string> last_;
};

// Notes the day each of the battle's deciding places first stands in Allied hands.
void NoteFallenPlaces(const BattleCourse& course, const std::map<std::string, std::string>& owners,
                      int day, SeedCourse& result) {
  for (const std::string& place : DecidingPlaces(course.battle)) {
    const auto owner = owners.find(place);
    if (owner != owners.end() && owner->second == "1") result.fell_on.emplace(place, day);
  }
}

// The places the deciding start's run log says the Allies held when Japan lost its ground. A
// place may be taken within that start, after the territory the sweep last read.
std::set<std::string> HeldAtTheDecision(const std::string& log) {
  const size_t loss = log.find("Side 2 has lost its ");
  if (loss == std::string::npos) return {};
  const std::string mark = ": side 1 holds ";
  const size_t from = log.find(mark, loss);
  if (from == std::string::npos || from > log.find_first_of("\r\n", loss)) return {};
  const size_t begin = from + mark.size();
  const size_t end = log.find_first_of(".\r\n", begin);
  std::set<std::string> places;
  std::stringstream list(log.substr(begin, end - begin));
  for (std::string place; std::getline(list, place, ',');) {
    places.insert(place.substr(place.find_first_not_of(' ')));
  }
  return places;
}

// The front decides a battle only once the Allies hold the Japanese zone and every key place:
// `owners` is the territory the deciding start found, `log` its run log.
void CheckDecidingPlacesHeld(const BattleCourse& course,
                             const std::map<std::string, std::string>& owners,
                             const std::string& log, SeedCourse& result) {
  if (result.decided_by != "front") return;
  const std::set<std::string> taken_since = HeldAtTheDecision(log);
  for (const std::string& place : DecidingPlaces(course.battle)) {
    const auto owner = owners.find(place);
    const std::string held = owner == owners.end() ? "no place of the map" : owner->second;
    if (held != "1" && !taken_since.contains(place)) {
      result.problems.push_back(DateText(result.decided_on) + ": decided by the front while " +
                                place + " is held by " + held);
    }
  }
}

// The check itself: a decision by the front is held against the territory the deciding start
// found, and the places its run log says the Allies held by the decision; one by the end date
// is not held against them.
TEST(CheckDecidingPlacesHeld, FlagsADecisionByTheFrontBeforeTheZoneAndShuriAreAllied) {
  struct Case {
    const char* kiyan;
    const char* shuri;
    const char* decided_by;
    std::string log;
    std::vector<std::string> problems;
  };
  const std::string lost = "Side 2 has lost its ground: side 1 holds Kiyan, Shuri.\r\n";
  const Case cases[] = {
      {"1", "1", "front", "", {}},
      {"0", "1", "front", "", {"28/05/1945: decided by the front while Kiyan is held by 0"}},
      {"1", "2", "front", "", {"28/05/1945: decided by the front while Shuri is held by 2"}},
      {"0", "0", "end date", "", {}},
      {"0", "2", "front", "Territory Capture Check.\r\n" + lost, {}},
      {"1",
       "0",
       "front",
       "Side 2 has lost its ground: side 1 holds Kiyan.\r\n",
       {"28/05/1945: decided by the front while Shuri is held by 0"}},
  };
  for (const Case& c : cases) {
    SeedCourse seed;
    seed.decided_on = 19450528;
    seed.decided_by = c.decided_by;
    CheckDecidingPlacesHeld(kOkinawa, {{"Kiyan", c.kiyan}, {"Shuri", c.shuri}}, c.log, seed);
    EXPECT_EQ(seed.problems, c.problems) << c.kiyan << " " << c.shuri << " " << c.decided_by;
  }
}

SeedCourse PlaySeed(const BattleCourse& course, unsigned seed, const Way& way) {
  SeedCourse result;
  result.seed = seed;
  result.way = way;
  std::unique_ptr<Career> career = MakeCareer(course, way);
  unsigned start = seed * 1000;
  career->Start(start++);
  std::string record = career->Read("campaign.tavrek");
  if (CampaignValue(record, "Battle") != course.battle) {
    result.problems.push_back("the career does not open on " + std::string(course.battle));
    return result;
  }
  const int first_day = CampaignDateKey(record);
  const MapArea area = ReadMapArea(*career, CampaignValue(record, "Map"));
  Holders holders;
  std::map<std::string, std::string> owners_found =
      TerritoryOwners(career->Read("territory.tavrek"));
  holders.Update(TerritoryOwners(career->Read("territory.tavrek")));
  std::map<std::string, std::set<std::string>> sea_sides;  // sea place -> sides of ships there
  for (int mission = 1; mission <= kMostMissions; ++mission) {
    const int day = CampaignDateKey(record);
    if (way.flights) career->Fly(mission);
    const std::string log = career->Start(start++);
    if (log.find("Checking campaign transfer options for " + std::string(course.battle)) !=
        std::string::npos) {
      result.decided_on = day;
      if (log.find("Campaign Transfer/End Routine Called.") != std::string::npos) {
        result.decided_by = "end date";
      } else if (log.find("forces have destroyed the required number") != std::string::npos) {
        result.decided_by = "share";
      } else {
        result.decided_by = "front";
      }
      CheckDecidingPlacesHeld(course, owners_found, log, result);
      break;
    }
    record = career->Read("campaign.tavrek");
    const int today = CampaignDateKey(record);
    const std::string date = DateText(today);
    const std::map<std::string, std::string> owners =
        TerritoryOwners(career->Read("territory.tavrek"));
    NoteFallenPlaces(course, owners, today, result);
    owners_found = owners;
    const size_t week = static_cast<size_t>((DayNumber(today) - DayNumber(first_day)) / 7);
    if (result.land_changes_by_week.size() <= week) result.land_changes_by_week.resize(week + 1);
    for (const std::string& place : holders.Update(owners)) {
      if (!IsLand(place)) {
        ++result.other_changes;
        continue;
      }
      ++result.land_changes;
      ++result.land_changes_by_week[week];
      if (today < course.opening_until) ++result.opening_land_changes;
    }
    for (const std::string& line : SplitTextLines(career->Read("columns.tavrek"))) {
      const std::vector<std::string> words = Words(line);
      if (words.size() < 4 || words[1].rfind("Ships.", 0) != 0 || words[3].size() < 2) continue;
      const std::string& side = words[2];
      const std::string place = words[3].substr(1);
      const auto owner = owners.find(place);
      if (IsHarbour(place) && owner != owners.end() &&
          (owner->second == "1" || owner->second == "2") && owner->second != side) {
        result.problems.push_back(date + ": ship " + words[0] + " of side " + side + " in " +
                                  place + ", a harbour of side " + owner->second);
      }
      if (IsSea(place) && owner != owners.end()) {
        std::set<std::string>& sides = sea_sides[place];
        if (sides.insert(side).second && sides.size() == 2) {
          result.problems.push_back(date + ": ships of both sides have sailed " + place);
        }
      }
    }
    for (const std::string& train :
         TrainsOnTheOtherSidesGround(career->Read("columns.tavrek"), owners)) {
      result.problems.push_back(date + ": " + train);
    }
    for (const std::string& stray : WaypointsOffTheMap(
             career->InstalledMission(), area, SquadronBases(career->Read("squadrons.tavrek")))) {
      result.problems.push_back(date + ": waypoint off the map: " + stray);
    }
    for (const std::string& problem : MissionLineProblems(career->InstalledMission(), area)) {
      result.problems.push_back(date + ": " + problem);
    }
  }
  return result;
}

// --- The sweep -------------------------------------------------------------------------------

struct SweepCase {
  const BattleCourse* course;
  unsigned first_seed;
};

std::string Name(const SweepCase& c) {
  return std::string(c.course->battle) + "Seeds" + std::to_string(c.first_seed) + "To" +
         std::to_string(c.first_seed + kSeedsPerEntry - 1);
}

void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << Name(c);
}

// One row per seed: the way, the day and manner of the decision, the day each of the battle's
// deciding places fell, the land places that changed hands in each week and in all, and the
// other places that did.
std::string Table(const BattleCourse& course, const std::vector<SeedCourse>& seeds) {
  const std::vector<std::string> places = DecidingPlaces(course.battle);
  const auto fell_column = [](const std::string& place) {
    return std::max<size_t>(place.size() + 5, 10);
  };
  std::ostringstream table;
  table << "seed  way             decided     by       ";
  for (const std::string& place : places) {
    const std::string title = place + " fell";
    table << " " << title << std::string(fell_column(place) - title.size(), ' ');
  }
  table << " land places changed, week by week                     land other\n";
  for (const SeedCourse& s : seeds) {
    char head[80];
    std::snprintf(head, sizeof head, "%4u  %-14s  %-10s  %-8s ", s.seed, WayName(s.way).c_str(),
                  s.decided_on != 0 ? DateText(s.decided_on).c_str() : "-",
                  s.decided_by.empty() ? "-" : s.decided_by.c_str());
    table << head;
    for (const std::string& place : places) {
      const auto fell = s.fell_on.find(place);
      const std::string date = fell == s.fell_on.end() ? "-" : DateText(fell->second);
      table << " " << date << std::string(fell_column(place) - date.size(), ' ');
    }
    std::string weeks;
    for (const int n : s.land_changes_by_week) weeks += " " + std::to_string(n);
    char tail[120];
    std::snprintf(tail, sizeof tail, "%-45s %4d %5d\n", weeks.c_str(), s.land_changes,
                  s.other_changes);
    table << tail;
  }
  return table.str();
}

class ShippedBattleSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ShippedBattleSweep, TheBattleRunsItsCourse) {
  const BattleCourse& course = *GetParam().course;
  const NoFlushes no_flushes;  // the sweep needs no file to reach the disk
  std::vector<SeedCourse> seeds;
  for (unsigned seed = GetParam().first_seed; seed < GetParam().first_seed + kSeedsPerEntry;
       ++seed) {
    seeds.push_back(PlaySeed(course, seed, kWays[seed % std::size(kWays)]));
  }
  std::cout << course.battle << "\n" << Table(course, seeds);

  unsigned in_time = 0;
  for (const SeedCourse& s : seeds) {
    SCOPED_TRACE("seed " + std::to_string(s.seed) + " (" + WayName(s.way) + ")");
    EXPECT_THAT(s.problems, IsEmpty());
    EXPECT_TRUE(s.decided_on == 0 || s.decided_on >= course.undecided_before)
        << "decided on " << DateText(s.decided_on);
    EXPECT_GE(s.opening_land_changes, course.opening_changes);
    EXPECT_GT(s.land_changes, s.other_changes);
    if (s.decided_on >= course.decided_from && s.decided_on <= course.decided_to &&
        s.decided_by != "end date") {
      ++in_time;
    }
  }
  EXPECT_GE(in_time, kDecidedInTime)
      << "of " << kSeedsPerEntry << " seeds decided by the front or a share in time";
}

std::vector<SweepCase> SweepCases() {
  std::vector<SweepCase> cases;
  for (const BattleCourse* course : {&kOkinawa, &kKyushu}) {
    for (unsigned first = 1; first <= kSeeds; first += kSeedsPerEntry) {
      cases.push_back({course, first});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Battles, ShippedBattleSweep, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           return Name(info.param);
                         });

}  // namespace
