// The shipped battles run their course. Each seed plays a new career on a shipped battle from
// its first day until the battle is decided, one way or another of starting the program and
// with or without the player's flights, and is held to the battle's history: the battle is not
// decided early, most seeds decide it within the weeks history did, the front moves from the
// first month on and mostly over land, no ship stands in a harbour of the other side or in the
// other side's waters, and every waypoint of every mission lies over the map or on an off-map
// flight's way out beyond its own base. Every mission the battle writes is read as the game's
// editor writes it; no train's road reaches a station of the other side, no flight turns back
// toward the map once it has left it and no flight's way holds a waypoint twice in a row. The
// course of every seed is printed as a table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// --- Troops ----------------------------------------------------------------------------------

// territory.tavrek: each place's owner and the troops of each side there.
struct PlaceHold {
  std::string owner;
  int allied = 0;
  int axis = 0;
};

std::map<std::string, PlaceHold> TerritoryHolds(const std::string& territory_text) {
  std::map<std::string, PlaceHold> holds;
  for (const std::string& line : SplitTextLines(territory_text)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 4 || words[2].rfind("allied=", 0) != 0 || words[3].rfind("axis=", 0) != 0) {
      continue;
    }
    holds[words[0]] = {words[1], std::stoi(words[2].substr(7)), std::stoi(words[3].substr(5))};
  }
  return holds;
}

// The land places held by a side that has no troops there.
std::vector<std::string> PlacesHeldWithoutTroops(const std::string& territory_text) {
  std::vector<std::string> empty;
  for (const auto& [place, hold] : TerritoryHolds(territory_text)) {
    if (!IsLand(place)) continue;
    const int troops = hold.owner == "1" ? hold.allied : hold.owner == "2" ? hold.axis : -1;
    if (troops != 0) continue;
    empty.push_back(place + " held by side " + hold.owner + " with no troops of its own (allied " +
                    std::to_string(hold.allied) + ", axis " + std::to_string(hold.axis) + ")");
  }
  return empty;
}

// --- Ships the timetable takes out ----------------------------------------------------------

// The columns a battle's timetable takes out of the war ("yyyymmdd RemoveColumn 16_Chief ..."),
// each with the day it does so.
std::map<std::string, int> TimetableRemovals(const std::string& timetable_text,
                                             const std::string& battle) {
  std::map<std::string, int> removals;
  bool in_battle = false;
  for (const std::string& line : SplitTextLines(timetable_text)) {
    if (line.find('[') != std::string::npos) {
      in_battle = line.find("[" + battle + "]") != std::string::npos;
      continue;
    }
    const std::vector<std::string> words = Words(line);
    if (!in_battle || words.size() < 3 || words[1] != "RemoveColumn" || words[0].size() != 8 ||
        words[0].find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    for (size_t k = 2; k < words.size(); ++k) removals.emplace(words[k], std::stoi(words[0]));
  }
  return removals;
}

// The ships the timetable has taken out by `today` that still sail: that stand at a place in
// columns.tavrek or sail in the mission.
std::vector<std::string> RemovedShipsAfloat(const std::map<std::string, int>& removals, int today,
                                            const std::string& columns_text,
                                            const std::string& mission) {
  std::vector<std::string> afloat;
  const auto removed = [&](const std::string& name) {
    const auto found = removals.find(name);
    return found != removals.end() && found->second <= today;
  };
  for (const std::string& line : SplitTextLines(columns_text)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 4 || words[1].rfind("Ships.", 0) != 0 || !removed(words[0])) continue;
    if (words[3] != "@Blank") afloat.push_back("ship " + words[0] + " stands " + words[3]);
  }
  for (const std::vector<std::string>& row : ParseMission(mission).Rows("Chiefs")) {
    if (row.size() >= 2 && row[1].rfind("Ships.", 0) == 0 && removed(row[0])) {
      afloat.push_back("ship " + row[0] + " sails in the mission");
    }
  }
  return afloat;
}

// The ships history took out of a battle, by ship type and the day: Yamato, sunk on 7 April 1945
// south-west of Kyushu, and Suzutsuki, her bow blown off that day, back at Sasebo.
std::map<std::string, int> ShipsHistoryTookOut(const std::string& battle) {
  if (battle == "Okinawa45")
    return {{"Ships.IJNYamatoBB45", 19450407}, {"Ships.IJNAkizukiDD42", 19450407}};
  return {};
}

// The columns of those ship types that the timetable does not take out by history's day.
std::vector<std::string> ShipsLeftAfloatPastHistory(const std::string& battle,
                                                    const std::map<std::string, int>& removals,
                                                    const std::string& columns_text) {
  std::vector<std::string> afloat;
  const std::map<std::string, int> history = ShipsHistoryTookOut(battle);
  for (const std::string& line : SplitTextLines(columns_text)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 2) continue;
    const auto out = history.find(words[1]);
    if (out == history.end()) continue;
    const auto removed = removals.find(words[0]);
    if (removed == removals.end() || removed->second > out->second) {
      afloat.push_back("the timetable does not take " + words[0] + " (" + words[1] + ") out by " +
                       DateText(out->second));
    }
  }
  return afloat;
}

// The checks themselves: a town held by a side without troops of its own there is caught, one
// held with them, a contested one and a station are not; a ship the timetable took out is caught
// where it still stands or sails from its day on, not before; and a battle whose timetable takes
// Yamato out after history did, or not at all, is caught.
TEST(GroundAndFleetChecks, CatchPlacesHeldByNobodyAndShipsAfloatPastTheirDay) {
  EXPECT_THAT(PlacesHeldWithoutTroops(JoinLinesCrLf({
                  "Nago 1 allied=0 axis=0",
                  "Motobu_Ferry 1 allied=0 axis=20",
                  "Shuri 2 allied=0 axis=800",
                  "Futema 0 allied=0 axis=0",
                  "Naha_Rail_Station 1 allied=0 axis=0",
                  "Kadena 1 allied=20 axis=0",
              })),
              ::testing::ElementsAre(
                  "Motobu_Ferry held by side 1 with no troops of its own (allied 0, axis 20)",
                  "Nago held by side 1 with no troops of its own (allied 0, axis 0)"));

  const std::string timetable = JoinLinesCrLf({
      "[Okinawa45]",
      "// 19450401 RemoveColumn 9_Chief",
      "19450407 RemoveColumn 16_Chief 17_Chief",
      "[Kyushu45]",
      "19451101 RemoveColumn 3_Chief",
  });
  const std::map<std::string, int> removals = TimetableRemovals(timetable, "Okinawa45");
  EXPECT_EQ(removals, (std::map<std::string, int>{{"16_Chief", 19450407}, {"17_Chief", 19450407}}));
  const std::string columns = JoinLinesCrLf({
      "16_Chief Ships.IJNYamatoBB45 2 @Nakagusuku_Patrol $Yamato ~A",
      "17_Chief Ships.IJNAkizukiDD42 2 @Blank $Sunk ~X",
      "9_Chief Ships.USSNorthCarolinaBB55 1 @East_China_Sea $USS_North_Carolina ~A",
  });
  const std::string mission = JoinLinesCrLf(
      {"[Chiefs]", "  16_Chief Ships.IJNYamatoBB45 2", "  17_Chief Ships.IJNAkizukiDD42 2",
       "  9_Chief Ships.USSNorthCarolinaBB55 1", "[16_Chief_Road]"});
  EXPECT_THAT(RemovedShipsAfloat(removals, 19450406, columns, mission), IsEmpty());
  EXPECT_THAT(RemovedShipsAfloat(removals, 19450407, columns, mission),
              ::testing::ElementsAre("ship 16_Chief stands @Nakagusuku_Patrol",
                                     "ship 16_Chief sails in the mission",
                                     "ship 17_Chief sails in the mission"));

  EXPECT_THAT(ShipsLeftAfloatPastHistory("Okinawa45", removals, columns), IsEmpty());
  EXPECT_THAT(ShipsLeftAfloatPastHistory("Okinawa45", {{"16_Chief", 19450410}}, columns),
              ::testing::ElementsAre(
                  "the timetable does not take 16_Chief (Ships.IJNYamatoBB45) out by 07/04/1945",
                  "the timetable does not take 17_Chief (Ships.IJNAkizukiDD42) out by 07/04/1945"));
  EXPECT_THAT(ShipsLeftAfloatPastHistory("Kyushu45", {}, columns), IsEmpty());
}

// What every pass of a battle is held to beside the rest: the troops behind who holds a place,
// and the ships the timetable takes out, those history took out among them (said once).
class GroundAndFleetChecks {
 public:
  GroundAndFleetChecks(const Career& career, const BattleCourse& course)
      : battle_(course.battle),
        removals_(TimetableRemovals(ReadFileBytes(career.ProgramFolder() + "data/timetable.tavrek"),
                                    course.battle)) {}

  std::vector<std::string> AfterPass(const Career& career, int today) {
    std::vector<std::string> problems = PlacesHeldWithoutTroops(career.Read("territory.tavrek"));
    const std::string columns = career.Read("columns.tavrek");
    for (std::string& afloat :
         RemovedShipsAfloat(removals_, today, columns, career.InstalledMission())) {
      problems.push_back(std::move(afloat));
    }
    if (!history_checked_) {
      history_checked_ = true;
      for (std::string& afloat : ShipsLeftAfloatPastHistory(battle_, removals_, columns)) {
        problems.push_back(std::move(afloat));
      }
    }
    return problems;
  }

 private:
  std::string battle_;
  std::map<std::string, int> removals_;
  bool history_checked_ = false;
};

// --- Trains' routes --------------------------------------------------------------------------

struct RailPlace {
  std::string name;
  Point at;
};

// The stations and rail nodes of locations.tavrek ("name owner x y ...").
std::vector<RailPlace> RailPlaces(const std::string& locations_text) {
  std::vector<RailPlace> places;
  for (const std::string& line : SplitTextLines(locations_text)) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 4 || !ContainsAnyOf(words[0], {"Station", "_Rail"})) continue;
    places.push_back({words[0], {std::stod(words[2]), std::stod(words[3])}});
  }
  return places;
}

// The trains of a mission whose road runs from, through or to a station the other side holds:
// each point of a train's "_Road" section is held to the rail place it stands on.
std::vector<std::string> TrainRoutesOnTheOtherSidesGround(
    const std::string& mission, const std::vector<RailPlace>& rails,
    const std::map<std::string, std::string>& owners) {
  constexpr double kAtThePlace = 100;  // metres
  std::vector<std::string> trains;
  const ParsedMission parsed = ParseMission(mission);
  for (const std::vector<std::string>& chief : parsed.Rows("Chiefs")) {
    if (chief.size() < 3 || chief[1].rfind("Trains.", 0) != 0) continue;
    const std::string& side = chief[2];
    std::set<std::string> reported;
    for (const std::vector<std::string>& point : parsed.Rows(chief[0] + "_Road")) {
      if (point.size() < 3) continue;
      const Point at{std::stod(point[0]), std::stod(point[1])};
      for (const RailPlace& rail : rails) {
        if (std::hypot(rail.at.x - at.x, rail.at.y - at.y) > kAtThePlace) continue;
        const auto owner = owners.find(rail.name);
        if (owner == owners.end() || (owner->second != "1" && owner->second != "2") ||
            owner->second == side || !reported.insert(rail.name).second) {
          continue;
        }
        trains.push_back("train " + chief[0] + " of side " + side + " runs by " + rail.name +
                         ", a station of side " + owner->second);
      }
    }
  }
  return trains;
}

// The check itself: a train whose road ends or starts at a station of the other side is caught,
// one that runs between its own side's stations, or to a contested one, is not.
TEST(TrainRoutesOnTheOtherSidesGround, AreThoseWhoseRoadReachesAStationTheOtherSideHolds) {
  const std::vector<RailPlace> rails = RailPlaces(JoinLinesCrLf(
      {"Yonabaru_Rail_Station 2 128000.00 71500.00", "Naha_Rail_Station 2 106000.00 62000.00",
       "Naha 2 104000.00 60000.00", "Itoman_Rail_Station 2 100000.00 36000.00"}));
  const std::map<std::string, std::string> owners = {{"Yonabaru_Rail_Station", "2"},
                                                     {"Naha_Rail_Station", "1"},
                                                     {"Itoman_Rail_Station", "0"},
                                                     {"Naha", "1"}};
  const std::string mission = JoinLinesCrLf({
      "[Chiefs]",
      "  15_Chief Trains.Japan_CargoTrain 2",  // from its own station into a fallen one
      "  16_Chief Trains.Japan_CargoTrain 2",  // from a fallen station to a contested one
      "  17_Chief Trains.USA_CargoTrain 1",    // between its own side's stations
      "  18_Chief Armor.3-M4A2_US 2",          // no train
      "[15_Chief_Road]",
      "  128000.00 71500.00 20.00 0 3 2.50",
      "  117000.00 66000.00 20.00",
      "  106000.00 62000.00 20.00",
      "[16_Chief_Road]",
      "  106030.00 62040.00 20.00 0 2 2.50",
      "  100000.00 36000.00 20.00",
      "[17_Chief_Road]",
      "  106000.00 62000.00 20.00 0 2 2.50",
      "  106000.00 62000.00 20.00",
      "[18_Chief_Road]",
      "  106000.00 62000.00 20.00 0 2 2.50",
      "  104000.00 60000.00 20.00",
  });
  EXPECT_THAT(TrainRoutesOnTheOtherSidesGround(mission, rails, owners),
              ::testing::ElementsAre(
                  "train 15_Chief of side 2 runs by Naha_Rail_Station, a station of side 1",
                  "train 16_Chief of side 2 runs by Naha_Rail_Station, a station of side 1"));
}

// --- Ways out of the map ---------------------------------------------------------------------

// How far `p` lies beyond the box of `area`; 0 over it.
double BeyondTheMap(const MapArea& area, const Point& p) {
  const double dx = std::max({area.min_x - p.x, 0.0, p.x - area.max_x});
  const double dy = std::max({area.min_y - p.y, 0.0, p.y - area.max_y});
  return std::hypot(dx, dy);
}

// The flights of a mission that leave the map and then turn back toward it. A flight leaves the
// map where its way last leaves the box of the map's places (from the map's corner at 0, 0, where
// the game's maps begin); from there on each waypoint lies at least as far beyond the map as the
// one before it. A flight that ends over the map, or never flies over it, leaves it nowhere.
std::vector<std::string> WaysBackAfterTheExit(const std::string& mission, const MapArea& map) {
  constexpr double kSlack = 100;  // metres
  MapArea area = map;
  area.Add({0, 0});
  std::vector<std::string> flights;
  for (const MissionSection& section : ParseMission(mission).sections) {
    const std::string& name = section.name;
    if (name.size() < 5 || name.compare(name.size() - 4, 4, "_Way") != 0) continue;
    std::vector<Point> points;
    for (const std::string& line : section.lines) {
      const std::vector<std::string> words = Words(line);
      if (words.size() >= 3) points.push_back({std::stod(words[1]), std::stod(words[2])});
    }
    size_t last_over = points.size();
    for (size_t w = 0; w < points.size(); ++w) {
      if (BeyondTheMap(area, points[w]) == 0) last_over = w;
    }
    if (last_over + 1 >= points.size()) continue;
    for (size_t w = last_over + 2; w < points.size(); ++w) {
      const double before = BeyondTheMap(area, points[w - 1]);
      const double now = BeyondTheMap(area, points[w]);
      if (now + kSlack >= before) continue;
      std::ostringstream back;
      back << name.substr(0, name.size() - 4) << " turns back "
           << static_cast<long long>(before - now) << " m toward the map at "
           << static_cast<long long>(points[w].x) << " " << static_cast<long long>(points[w].y);
      flights.push_back(back.str());
      break;
    }
  }
  return flights;
}

// The check itself: a flight moving to the off-map Kikai that flies on to the base and then back
// to where it left the map is caught; one that leaves the map and flies on out to the base, one
// that lands over the map and one based off the map that comes in and goes home are not.
TEST(WaysBackAfterTheExit, AreThoseThatTurnTowardTheMapOnceTheyLeftIt) {
  MapArea area;
  area.Add({10000, 10000});
  area.Add({150000, 130000});
  const std::string mission = JoinLinesCrLf({
      "[A00_Way]",  // to Kikai, 34 km beyond the map, then back to the exit 10 km beyond it
      "  TAKEOFF 98750.00 51250.00 0 0 &0",
      "  NORMFLY 140000.00 120000.00 2000.0 280.00 &0",
      "  NORMFLY 175000.00 150000.00 2000.0 280.00 &0",
      "  NORMFLY 157000.00 137000.00 2000.0 280.00 &0",
      "[B00_Way]",  // leaves the map, then flies on out to Kikai
      "  TAKEOFF 98750.00 51250.00 0 0 &0",
      "  NORMFLY 157000.00 137000.00 2000.0 280.00 &0",
      "  NORMFLY 175000.00 150000.00 2000.0 280.00 &0",
      "[C00_Way]",  // a patrol out to sea beyond the map that comes home
      "  TAKEOFF 98750.00 51250.00 0 0 &0",
      "  NORMFLY 170000.00 51250.00 2000.0 280.00 &0",
      "  NORMFLY 160000.00 51250.00 2000.0 280.00 &0",
      "  LANDING 98750.00 51250.00 0 0 &0",
      "[D00_Way]",  // based at Kikai: in over the map, then out past its base
      "  NORMFLY 175000.00 150000.00 2000.0 280.00 &0",
      "  NORMFLY 100000.00 100000.00 2000.0 280.00 &0",
      "  NORMFLY 165000.00 140000.00 2000.0 280.00 &0",
  });
  EXPECT_THAT(WaysBackAfterTheExit(mission, area),
              ::testing::ElementsAre("A00 turns back 22116 m toward the map at 157000 137000"));
}

// --- Waypoints told twice --------------------------------------------------------------------

// The flights of a mission whose way holds one waypoint twice in a row: the same keyword, place
// and altitude.
std::vector<std::string> RepeatedWaypoints(const std::string& mission) {
  std::vector<std::string> repeats;
  for (const MissionSection& section : ParseMission(mission).sections) {
    const std::string& name = section.name;
    if (name.size() < 5 || name.compare(name.size() - 4, 4, "_Way") != 0) continue;
    std::vector<std::string> before;
    for (const std::string& line : section.lines) {
      std::vector<std::string> words = Words(line);
      if (words.size() < 4) continue;
      words.resize(4);
      if (words == before) {
        repeats.push_back(name.substr(0, name.size() - 4) + " flies to \"" +
                          line.substr(line.find_first_not_of(' ')) + "\" twice");
        break;
      }
      before = words;
    }
  }
  return repeats;
}

TEST(RepeatedWaypoints, AreTheSameKeywordPlaceAndAltitudeTwiceInARow) {
  const std::string mission = JoinLinesCrLf({
      "[A00_Way]",  // an escort's rendezvous and half-way points at one place
      "  NORMFLY 43845.00 74996.00 4000.0 340.00 B00 2 &0",
      "  NORMFLY 43845.00 74996.00 4000.0 340.00 B00 2 &0",
      "[B00_Way]",  // a pass over the base before landing on it, and two altitudes at one place
      "  NORMFLY 126000.00 68000.00 3000.0 340.00 &0",
      "  NORMFLY 126000.00 68000.00 500.0 340.00 &0",
      "  LANDING 126000.00 68000.00 0 0 &0",
  });
  EXPECT_THAT(RepeatedWaypoints(mission),
              ::testing::ElementsAre(
                  "A00 flies to \"NORMFLY 43845.00 74996.00 4000.0 340.00 B00 2 &0\" twice"));
}

// --- A seed's battle -------------------------------------------------------------------------

struct SeedCourse {
  unsigned seed = 0;
  std::string battle;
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

// Notes what the territory of a day tells of the battle: the deciding places fallen, and the
// places that changed hands since the last pass, the land ones by week from the battle's first day.
void NoteTerritory(const BattleCourse& course, const std::map<std::string, std::string>& owners,
                   int first_day, int today, Holders& holders, SeedCourse& result) {
  NoteFallenPlaces(course, owners, today, result);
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

// What a mission the career's battle wrote is held to, against the territory the start that
// wrote it left: the game's own forms, the map, trains' routes, ways out of the map and
// waypoints told twice.
void CheckMission(const std::string& date, const Career& career, const MapArea& area,
                  const std::vector<RailPlace>& rails,
                  const std::map<std::string, std::string>& owners, SeedCourse& result) {
  const std::string mission = career.InstalledMission();
  std::vector<std::string> problems = MissionLineProblems(mission, area);
  for (const std::string& stray :
       WaypointsOffTheMap(mission, area, SquadronBases(career.Read("squadrons.tavrek")))) {
    problems.push_back("waypoint off the map: " + stray);
  }
  for (const std::vector<std::string>& more :
       {TrainRoutesOnTheOtherSidesGround(mission, rails, owners),
        WaysBackAfterTheExit(mission, area), RepeatedWaypoints(mission)}) {
    problems.insert(problems.end(), more.begin(), more.end());
  }
  for (const std::string& problem : problems) result.problems.push_back(date + ": " + problem);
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
  const std::vector<RailPlace> rails = RailPlaces(career->Read("locations.tavrek"));
  Holders holders;
  std::map<std::string, std::string> owners_found =
      TerritoryOwners(career->Read("territory.tavrek"));
  holders.Update(owners_found);
  CheckMission(DateText(first_day), *career, area, rails, owners_found, result);
  std::map<std::string, std::set<std::string>> sea_sides;  // sea place -> sides of ships there
  GroundAndFleetChecks ground_and_fleet(*career, course);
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
      // The deciding start leaves the first mission of the next battle, or the last one of the
      // war; both are read as the game reads them.
      for (const std::string& problem : MissionProblems(career->InstalledMission())) {
        result.problems.push_back(DateText(day) + ", the deciding start's mission: " + problem);
      }
      break;
    }
    record = career->Read("campaign.tavrek");
    const int today = CampaignDateKey(record);
    const std::string date = DateText(today);
    const std::map<std::string, std::string> owners =
        TerritoryOwners(career->Read("territory.tavrek"));
    NoteTerritory(course, owners, first_day, today, holders, result);
    owners_found = owners;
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
    for (const std::string& problem : ground_and_fleet.AfterPass(*career, today)) {
      result.problems.push_back(date + ": " + problem);
    }
    for (const std::string& train :
         TrainsOnTheOtherSidesGround(career->Read("columns.tavrek"), owners)) {
      result.problems.push_back(date + ": " + train);
    }
    CheckMission(date, *career, area, rails, owners, result);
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
    // Every problem is told, one a line: a list printed as a value stops after a few.
    std::string problems;
    for (const std::string& problem : s.problems) problems += "\n  " + problem;
    EXPECT_TRUE(s.problems.empty()) << s.problems.size() << " problems:" << problems;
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

// --- Whole careers ---------------------------------------------------------------------------

// The seeds of whole careers to play, from TAVREK_CAREER_SEEDS ("100-114"); none when unset. The
// sweep's seeds are fixed; these measure the battles' course on others.
std::vector<unsigned> CareerSeeds() {
  const char* range = std::getenv("TAVREK_CAREER_SEEDS");
  if (range == nullptr) return {};
  unsigned first = 0;
  unsigned last = 0;
  const int read = std::sscanf(range, "%u-%u", &first, &last);
  if (read < 1) return {};
  if (read == 1) last = first;
  std::vector<unsigned> seeds;
  for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
  return seeds;
}

const BattleCourse* CourseOf(const std::string& battle) {
  for (const BattleCourse* course : {&kOkinawa, &kKyushu}) {
    if (battle == course->battle) return course;
  }
  return nullptr;
}

// A career from the first day on Okinawa to the end of the last battle: for each battle the day
// each deciding place fell and the day and manner of its decision, and what the per-pass checks
// found.
std::vector<SeedCourse> PlayWholeCareer(unsigned seed, const Way& way) {
  std::vector<SeedCourse> battles;
  std::unique_ptr<Career> career = MakeCareer(kOkinawa, way);
  unsigned start = seed * 1000;
  career->Start(start++);
  std::string record = career->Read("campaign.tavrek");
  std::unique_ptr<GroundAndFleetChecks> checks;
  std::string checks_battle;
  Holders holders;
  int first_day = 0;
  for (int mission = 1; mission <= 2 * kMostMissions; ++mission) {
    const BattleCourse* course = CourseOf(CampaignValue(record, "Battle"));
    if (course == nullptr) break;
    if (battles.empty() || battles.back().battle != course->battle) {
      battles.emplace_back();
      battles.back().seed = seed;
      battles.back().way = way;
      battles.back().battle = course->battle;
      holders = Holders();
      holders.Update(TerritoryOwners(career->Read("territory.tavrek")));
      first_day = CampaignDateKey(record);
    }
    SeedCourse& result = battles.back();
    if (checks == nullptr || checks_battle != course->battle) {
      checks = std::make_unique<GroundAndFleetChecks>(*career, *course);
      checks_battle = course->battle;
    }
    const int day = CampaignDateKey(record);
    if (way.flights) career->Fly(mission);
    const std::string log = career->Start(start++);
    if (log.find("Checking campaign transfer options for " + std::string(course->battle)) !=
        std::string::npos) {
      result.decided_on = day;
      result.decided_by = log.find("Campaign Transfer/End Routine Called.") != std::string::npos
                              ? "end date"
                              : "front";
    }
    if (log.find("Campaign ended") != std::string::npos) break;
    record = career->Read("campaign.tavrek");
    if (CampaignValue(record, "Battle") != course->battle) continue;
    const int today = CampaignDateKey(record);
    const std::map<std::string, std::string> owners =
        TerritoryOwners(career->Read("territory.tavrek"));
    NoteTerritory(*course, owners, first_day, today, holders, result);
    for (const std::string& problem : checks->AfterPass(*career, today)) {
      result.problems.push_back(DateText(today) + ": " + problem);
    }
  }
  return battles;
}

TEST(WholeCareers, RunFromOkinawaThroughKyushu) {
  const std::vector<unsigned> seeds = CareerSeeds();
  if (seeds.empty()) GTEST_SKIP() << "TAVREK_CAREER_SEEDS (such as 100-114) names no careers";
  const NoFlushes no_flushes;
  std::map<std::string, std::vector<SeedCourse>> by_battle;
  for (const unsigned seed : seeds) {
    for (SeedCourse& battle : PlayWholeCareer(seed, kWays[seed % std::size(kWays)])) {
      by_battle[battle.battle].push_back(std::move(battle));
    }
  }
  for (const BattleCourse* course : {&kOkinawa, &kKyushu}) {
    std::cout << course->battle << "\n" << Table(*course, by_battle[course->battle]);
    for (const SeedCourse& s : by_battle[course->battle]) {
      SCOPED_TRACE(std::string(course->battle) + " seed " + std::to_string(s.seed));
      EXPECT_THAT(s.problems, IsEmpty());
      EXPECT_TRUE(s.decided_on == 0 || s.decided_on >= course->undecided_before)
          << "decided on " << DateText(s.decided_on);
    }
  }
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
