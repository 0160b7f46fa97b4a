/*
 * Checks a mission text against the rules the game needs to load and fly it, and returns each
 * broken rule as a sentence. ParseMission splits the text at CR LF into sections headed by
 * "[name]" lines, and Find and Rows look a section up by exact name. MissionProblems runs the
 * checks in a fixed order, each appending to one shared problems list, so the list follows that
 * sequence. The flight names read from [Wing] drive the flight and route checks and tell
 * CheckSectionLines which sections to pass over. The map overloads parse the text again and add
 * every waypoint beyond a map widened by kWaypointMapMargin, with CampaignMapBounds deriving that
 * map from a campaign's places.
 */
#include "tests/support/mission_checker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/ascii.h"
#include "tests/support/words.h"

namespace {

// Accepts an optional minus, digits and an optional fraction with digits on both sides of the dot:
// "-12.5" passes, while "+3", ".5", "5." and "1e3" do not.
bool IsNumber(const std::string& text) {
  static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
  return std::regex_match(text, kNumber);
}

// Only unsigned digits, so a minus sign fails; callers test this before std::stoi so that the
// conversion sees digits alone.
bool IsWholeNumber(const std::string& text) {
  static const std::regex kWhole(R"(\d+)");
  return std::regex_match(text, kWhole);
}

// Splits at each CR LF. A piece after the last CR LF is kept as a line but reported, and a bare CR
// or LF inside a line is reported with its 1-based line number. Example: "A\r\nB" gives {"A", "B"}
// and one problem about "B". Empty text gives no lines and no problem.
std::vector<std::string> SplitCrLf(const std::string& text, std::vector<std::string>& problems) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      problems.push_back("The text does not end in CR LF: \"" + text.substr(start) + "\".");
      lines.push_back(text.substr(start));
      break;
    }
    const std::string line = text.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string::npos) {
      problems.push_back("Line " + std::to_string(lines.size() + 1) +
                         " holds a line break that is no CR LF.");
    }
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The radio mark that ends a waypoint line: "&0" with the radio on, "&1" kept silent.
bool IsRadioMark(const std::string& word) {
  return word == "&0" || word == "&1";
}

// "Skill" for the whole flight, or "Skill0".."Skill3" for one plane.
bool IsSkillKey(const std::string& key) {
  // Example: "Skill2" passes, while "Skill4" fails on the digit and "Skill10" on the length.
  return key == "Skill" ||
         (key.size() == 6 && key.compare(0, 5, "Skill") == 0 && key[5] >= '0' && key[5] <= '3');
}

// The keys of a flight section; the per-plane keys end in the plane's number.
bool IsFlightKey(const std::string& key) {
  static const std::set<std::string> kKeys{"Planes", "Skill", "Parachute", "OnlyAI",
                                           "Class",  "Fuel",  "weapons",   "StartTime"};
  if (kKeys.count(key)) return true;
  // A per-plane key takes exactly one digit 0..3 and is case-sensitive: "skin3" passes, while
  // "Skin3" and "skin4" fail.
  for (const char* per_plane : {"Skill", "skin", "NoseArt", "numberOn", "pilot"}) {
    const std::string prefix = per_plane;
    if (key.size() == prefix.size() + 1 && key.compare(0, prefix.size(), prefix) == 0 &&
        key.back() >= '0' && key.back() <= '3') {
      return true;
    }
  }
  return false;
}

std::string JoinWords(const std::vector<std::string>& row) {
  std::string joined;
  // Single blanks between words and none at the ends; used to quote a row inside a problem.
  for (const std::string& word : row) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}

// Only the keyword and position are kept, as CheckRoute needs no more for its order and
// return-to-base tests.
struct Waypoint {
  std::string keyword;
  double x = 0;
  double y = 0;
};

void CheckMain(const ParsedMission& mission, std::vector<std::string>& problems) {
  if (mission.sections.empty() || mission.sections.front().name != "MAIN") {
    problems.push_back("The mission does not begin with [MAIN].");
    return;
  }
  // Only two-word rows count, and a later key overwrites an earlier one. operator[] below yields
  // an empty value for a missing key, which then fails each test, so a missing TIME, CloudType or
  // CloudHeight is reported with empty quotes.
  std::map<std::string, std::string> keys;
  for (const auto& row : mission.Rows("MAIN")) {
    if (row.size() == 2) keys[row[0]] = row[1];
  }
  if (keys["MAP"].empty()) problems.push_back("[MAIN] names no map.");
  // One or two digits, a dot and digits: "12.5" passes, while "12" and "123.0" fail.
  static const std::regex kTime(R"(\d{1,2}\.\d+)");
  if (!std::regex_match(keys["TIME"], kTime)) {
    problems.push_back("[MAIN] TIME \"" + keys["TIME"] + "\" is no hour.fraction.");
  }
  // The whole-number test short-circuits first, so stoi sees only digits; "7" fails on the range.
  if (!IsWholeNumber(keys["CloudType"]) || std::stoi(keys["CloudType"]) > 6) {
    problems.push_back("[MAIN] CloudType \"" + keys["CloudType"] + "\" is no weather 0..6.");
  }
  if (!IsWholeNumber(keys["CloudHeight"])) {
    problems.push_back("[MAIN] CloudHeight \"" + keys["CloudHeight"] + "\" is no whole number.");
  }
}

// Returns the last valid "Planes" value, or 0 when none is valid. A flight listed without a
// section yields no rows, so all four "has no" problems follow.
int PlanesOf(const ParsedMission& mission, const std::string& flight,
             std::vector<std::string>& problems) {
  int planes = 0;
  bool has_class = false;
  bool has_fuel = false;
  bool has_weapons = false;
  bool has_skill = false;
  for (const auto& row : mission.Rows(flight)) {
    if (row.empty()) continue;
    // A bad key and a bad value count make one problem; a skill or skin key can raise a second one
    // below.
    if (!IsFlightKey(row[0]) || row.size() != 2) {
      problems.push_back("[" + flight + "] line \"" + JoinWords(row) +
                         "\" is no key and value the " + "game reads in a flight.");
    }
    if (IsSkillKey(row[0])) {
      if (row.size() == 2 && IsWholeNumber(row[1]) && std::stoi(row[1]) <= 3) {
        has_skill = true;
      } else {
        problems.push_back("[" + flight + "] " + row[0] + " is no skill 0..3.");
      }
    }
    if (row[0] == "Planes") {
      if (row.size() != 2 || !IsWholeNumber(row[1]) || std::stoi(row[1]) < 1) {
        problems.push_back("[" + flight + "] has no whole number of planes.");
      } else {
        planes = std::stoi(row[1]);
      }
    }
    if (row[0] == "Class" && row.size() == 2 && row[1].rfind("air.", 0) == 0) has_class = true;
    if (row[0] == "Fuel" && row.size() == 2 && IsWholeNumber(row[1])) has_fuel = true;
    if (row[0] == "weapons" && row.size() >= 2) has_weapons = true;
    if (row[0] == "StartTime" && (row.size() != 2 || !IsWholeNumber(row[1]))) {
      problems.push_back("[" + flight + "] StartTime is no whole number of minutes.");
    }
    // A skin key is one whose first four letters equal "skin" to EqualsIgnoreCase and whose rest
    // is digits; keys shorter than five characters leave no digits and never match. Example:
    // "Skin2" matches and, not starting with lower-case "skin", is reported, while "skin2" passes.
    const bool skin_key = IsWholeNumber(row[0].substr(std::min<size_t>(4, row[0].size()))) &&
                          EqualsIgnoreCase(row[0].substr(0, 4), "skin");
    if (skin_key && row[0].compare(0, 4, "skin") != 0) {
      problems.push_back("[" + flight + "] writes " + row[0] +
                         ", which the game does not read as " + "a skin.");
    }
  }
  // Each missing line gets its own problem. A flight with no valid Planes returns 0, which
  // CheckPlayer then compares against.
  if (!has_class) problems.push_back("[" + flight + "] names no aircraft class.");
  if (!has_fuel) problems.push_back("[" + flight + "] has no fuel line.");
  if (!has_weapons) problems.push_back("[" + flight + "] has no weapons line.");
  if (!has_skill) problems.push_back("[" + flight + "] has no skill line.");
  return planes;
}

// The rocket bomb a G4M2E carries is launched at the target and does not come back.
bool FliesOneWay(const ParsedMission& mission, const std::string& flight) {
  for (const auto& row : mission.Rows(flight)) {
    if (row.size() == 2 && row[0] == "Class" && row[1] == "air.MXY_7") return true;
  }
  return false;
}

// The absence of the "_Way" section is reported by MissionProblems, so here it is just a return. A
// line that fails a test is skipped, so the order tests later see only well-formed waypoints.
void CheckRoute(const ParsedMission& mission, const std::string& flight,
                std::vector<std::string>& problems) {
  const std::string name = flight + "_Way";
  const MissionSection* section = mission.Find(name);
  if (section == nullptr) return;
  std::vector<Waypoint> route;
  std::vector<std::string> unmarked;
  for (const std::string& line : section->lines) {
    // Quoted and skipped before splitting, so the placeholder is reported once and not again as a
    // bad number.
    if (line.find("<ALTITUDE>") != std::string::npos) {
      problems.push_back("[" + name + "] keeps an altitude placeholder: \"" + line + "\".");
      continue;
    }
    std::vector<std::string> words = Words(line);
    // The mark is dropped before counting, so the field counts below are without it.
    const bool marked = !words.empty() && IsRadioMark(words.back());
    if (marked) words.pop_back();
    static const std::set<std::string> kKeywords{"TAKEOFF", "NORMFLY", "GATTACK", "LANDING"};
    if (words.size() < 5 || !kKeywords.count(words[0])) {
      problems.push_back("[" + name + "] line \"" + line + "\" is no waypoint.");
      continue;
    }
    // Keyword, x, y, altitude and speed, at most one link (a wing or object and a number) and
    // the radio mark.
    if ((words.size() != 5 && words.size() != 7) ||
        (words.size() == 7 && !IsWholeNumber(words[6]))) {
      problems.push_back("[" + name + "] line \"" + line + "\" has " +
                         std::to_string(words.size() + (marked ? 1 : 0)) +
                         " fields, not a waypoint's 6 or 8.");
      continue;
    }
    // Collected before the number test, so an unmarked line with a bad number is counted here and
    // reported there too.
    if (!marked) unmarked.push_back(line);
    bool numbers = true;
    for (size_t w = 1; w <= 4; ++w) numbers = numbers && IsNumber(words[w]);
    if (!numbers) {
      problems.push_back("[" + name + "] line \"" + line + "\" has a field that is no number.");
      continue;
    }
    // std::stod sees only strings that passed IsNumber.
    route.push_back({words[0], std::stod(words[1]), std::stod(words[2])});
  }
  if (!unmarked.empty()) {
    problems.push_back("[" + name + "] has " + std::to_string(unmarked.size()) +
                       " waypoints without their radio mark (&0 or &1), the first \"" +
                       unmarked.front() + "\".");
  }
  if (route.empty()) {
    problems.push_back("[" + name + "] has no waypoint.");
    return;
  }
  // An air start begins at NORMFLY.
  if (route.front().keyword != "TAKEOFF" && route.front().keyword != "NORMFLY") {
    problems.push_back("[" + name + "] begins with neither a take-off nor an air start.");
  }
  // The last waypoint is left out of both tests, so a closing LANDING passes; each offending
  // waypoint adds its own problem.
  for (size_t w = 0; w + 1 < route.size(); ++w) {
    if (route[w].keyword == "LANDING") {
      problems.push_back("[" + name + "] has waypoints after its landing.");
    }
    if (w > 0 && route[w].keyword == "TAKEOFF") {
      problems.push_back("[" + name + "] takes off again after its first waypoint.");
    }
  }
  const Waypoint& first = route.front();
  const Waypoint& last = route.back();
  // The straight distance between the first and last points, in the same units as the positions.
  const double from_base = std::hypot(last.x - first.x, last.y - first.y);
  // A route comes back when it takes off, has two or more points, ends within 10000 of its first
  // point and carries no one-way rocket bomb.
  const bool comes_back = route.size() > 1 && first.keyword == "TAKEOFF" && from_base < 10000 &&
                          !FliesOneWay(mission, flight);
  // Seaplanes of a harbour or port come down on the water: their flight ends with a second
  // pass over the harbour, which may be another one near the first.
  const Waypoint& before_last = route[route.size() > 1 ? route.size() - 2 : 0];
  const bool ends_over_harbour = route.size() > 2 && last.keyword == "NORMFLY" &&
                                 before_last.keyword == "NORMFLY" && before_last.x == last.x &&
                                 before_last.y == last.y;
  // An end within 100 of the start counts as at the base. Example: a TAKEOFF at (0,0) ending in
  // NORMFLY at (3000,4000) lies 5000 away, under 10000 and over 100, so it is reported; an end at
  // (60,80) lies 100 away and passes.
  if (comes_back && last.keyword != "LANDING" && from_base > 100 && !ends_over_harbour) {
    problems.push_back("[" + name + "] comes back to its base and does not land.");
  }
}

// A target line: type, importance, two fields, a radius or delay, x, y and one more field; the
// types that name an object add two fields, the name and its position.
void CheckTargets(const ParsedMission& mission, std::vector<std::string>& problems) {
  for (const auto& row : mission.Rows("Target")) {
    if (row.empty()) continue;
    // Fields 8 and 9 of a named line are not tested. Any count other than 8 or 12 fails at once,
    // because numbers starts false.
    const bool named = row.size() == 12;
    bool numbers = row.size() == 8 || named;
    for (size_t f = 0; numbers && f < 8; ++f) numbers = IsNumber(row[f]);
    if (named) numbers = numbers && IsNumber(row[10]) && IsNumber(row[11]);
    if (!numbers) {
      problems.push_back("[Target] line of " + std::to_string(row.size()) +
                         " fields is not one the game reads.");
    }
  }
}

// A camera: x, y, height and army.
void CheckCameras(const ParsedMission& mission, std::vector<std::string>& problems) {
  for (const auto& row : mission.Rows("StaticCamera")) {
    if (row.empty()) continue;
    // Any count but four fails before the loop.
    bool numbers = row.size() == 4;
    for (size_t f = 0; numbers && f < 4; ++f) numbers = IsNumber(row[f]);
    if (!numbers) {
      problems.push_back("[StaticCamera] line of " + std::to_string(row.size()) +
                         " fields is no x, y, height and army.");
    }
  }
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A country as the game names it: two lower-case letters ("us", "ja").
bool IsCountry(const std::string& word) {
  // The cast to unsigned char keeps negative chars out of std::islower's domain.
  return word.size() == 2 && std::islower(static_cast<unsigned char>(word[0])) &&
         std::islower(static_cast<unsigned char>(word[1]));
}

// Tests fields from `from` up to, but not including, `to`, stopping at the row's end, so an empty
// or cut-short range passes: AllNumbers(row, 3, 3) is true.
bool AllNumbers(const std::vector<std::string>& row, size_t from, size_t to) {
  for (size_t f = from; f < to && f < row.size(); ++f) {
    if (!IsNumber(row[f])) return false;
  }
  return true;
}

// Whether a line of a ground or header section has the fields the game reads there. Flight,
// waypoint, target and camera lines are checked on their own.
bool GroundLineReads(const std::string& section, const std::vector<std::string>& row) {
  const size_t n = row.size();
  static const std::set<std::string> kKeyValues{"MAIN", "SEASON", "WEATHER", "MDS", "RespawnTime"};
  // Header sections hold key and value, so every line in them, [MAIN] included, has exactly two
  // words.
  if (kKeyValues.count(section)) return n == 2;
  if (section == "Chiefs") {
    // Name, class and army; a ship may add its sleep, skill and slow fire.
    const bool ship = row.size() > 1 && row[1].rfind("Ships.", 0) == 0;
    // A ship's extra fields must be numbers; the "Ships." prefix test is case-sensitive.
    return (n == 3 || (ship && n <= 6)) && IsWholeNumber(row[2]) && AllNumbers(row, 3, n);
  }
  // A road point: x, y and height; the first point of a stretch adds its time, point count and
  // speed.
  if (EndsWith(section, "_Road")) return (n == 3 || n == 6) && AllNumbers(row, 0, n);
  // Name, class, army, x, y, heading and delay. A parked plane adds its country and the four
  // fields the game's editor writes after it ("us 2 1.0 null 0"), a ship its sleep, skill and
  // slow fire; another object may add one number.
  if (section == "NStationary") {
    // The first seven fields are tested alike for every object: a whole army, then numeric
    // position, heading and delay.
    if (n < 7 || !IsWholeNumber(row[2]) || !AllNumbers(row, 3, 7)) return false;
    // A parked plane has exactly 12 fields; field 10, the "null" of the example, is not tested.
    if (row[1].find("Plane$") != std::string::npos) {
      return n == 12 && IsCountry(row[7]) && IsWholeNumber(row[8]) && IsNumber(row[9]) &&
             IsWholeNumber(row[11]);
    }
    // Here the ship prefix is lower-case "ships.", and a ship has exactly ten fields.
    if (row[1].rfind("ships.", 0) == 0) return n == 10 && AllNumbers(row, 7, 10);
    return n == 7 || (n == 8 && IsNumber(row[7]));
  }
  if (section == "Buildings" || section == "House") {
    return n == 6 && IsWholeNumber(row[2]) && AllNumbers(row, 3, 6);
  }
  // The first two fields of a rocket line are not tested.
  if (section == "Rocket") return (n == 9 || n == 11) && AllNumbers(row, 2, n);
  if (section == "Bridge") return n == 2 && AllNumbers(row, 0, 2);
  // The first field of a front marker is not tested.
  if (section == "FrontMarker") return n == 4 && AllNumbers(row, 1, 4);
  if (section == "BornPlace") return n == 4 && AllNumbers(row, 0, 4);
  // Numbered BornPlace sections, which IsGroundSection admits only with a whole-number suffix,
  // hold one word per line.
  if (section.rfind("BornPlace", 0) == 0) return n == 1;
  // Any other section, [Stationary] among them, has no line form here, so each non-empty line in
  // it is reported.
  return false;
}

// The names of the columns of "[Chiefs]"; each has its route in "[<name>_Road]".
std::set<std::string> ChiefNames(const ParsedMission& mission) {
  std::set<std::string> names;
  for (const auto& row : mission.Rows("Chiefs")) {
    if (!row.empty()) names.insert(row[0]);
  }
  return names;
}

bool IsGroundSection(const std::string& section, const std::set<std::string>& chiefs) {
  // A road section counts only when its prefix names a column: "Col1_Road" needs "Col1" in
  // [Chiefs].
  if (EndsWith(section, "_Road")) return chiefs.count(section.substr(0, section.size() - 5)) != 0;
  static const std::set<std::string> kSections{
      "MAIN",      "SEASON", "WEATHER", "MDS",    "RespawnTime", "Chiefs",    "NStationary",
      "Buildings", "House",  "Rocket",  "Bridge", "FrontMarker", "BornPlace", "Stationary"};
  if (kSections.count(section)) return true;
  // "BornPlace" has nine letters, so the rest must be digits: "BornPlace3" passes and "BornPlaceA"
  // does not, while "BornPlace" itself is in the set.
  return section.rfind("BornPlace", 0) == 0 && IsWholeNumber(section.substr(9));
}

// Every section is one the game reads, and every line of a ground or header section has the
// fields the game reads there.
void CheckSectionLines(const ParsedMission& mission, const std::set<std::string>& flights,
                       std::vector<std::string>& problems) {
  static const std::set<std::string> kOwnChecks{"Wing", "Target", "StaticCamera"};
  const std::set<std::string> chiefs = ChiefNames(mission);
  for (const MissionSection& section : mission.sections) {
    const std::string& name = section.name;
    // Flight, Wing, target and camera sections have their own checks.
    if (kOwnChecks.count(name) || flights.count(name)) continue;
    if (EndsWith(name, "_Way") && flights.count(name.substr(0, name.size() - 4))) continue;
    if (!IsGroundSection(name, chiefs)) {
      // Orphan "_Way" sections are reported by MissionProblems and a misspelt [Wing] by
      // CheckWingHeader, so neither is reported twice.
      if (!EndsWith(name, "_Way") && !EqualsIgnoreCase(name, "Wing")) {
        problems.push_back("[" + name + "] is no section the game reads.");
      }
      continue;
    }
    for (const std::string& line : section.lines) {
      const std::vector<std::string> row = Words(line);
      // Blank lines are passed over.
      if (row.empty() || GroundLineReads(name, row)) continue;
      problems.push_back("[" + name + "] line \"" + line + "\" of " + std::to_string(row.size()) +
                         " fields is not one the game reads there.");
    }
  }
}

// The game finds the flights under "[Wing]" in that spelling.
void CheckWingHeader(const ParsedMission& mission, std::vector<std::string>& problems) {
  // Rows reads only the exact name "Wing", so a case variant leaves the mission with no flights,
  // and their sections then show up as unknown in CheckSectionLines; the first such variant is
  // named.
  if (mission.Find("Wing") != nullptr) return;
  for (const MissionSection& section : mission.sections) {
    if (EqualsIgnoreCase(section.name, "Wing")) {
      problems.push_back("The flights are listed under [" + section.name + "], not [Wing].");
      return;
    }
  }
  problems.push_back("The mission has no [Wing] section.");
}

// The game's editor ends no line in a blank; one problem per section names the first.
void CheckTrailingBlanks(const ParsedMission& mission, std::vector<std::string>& problems) {
  for (const MissionSection& section : mission.sections) {
    const auto ends_in_blank = [](const std::string& line) {
      return !line.empty() && (line.back() == ' ' || line.back() == '\t');
    };
    // Counting starts at the first such line, so the count covers the whole section.
    const auto first = std::find_if(section.lines.begin(), section.lines.end(), ends_in_blank);
    if (first == section.lines.end()) continue;
    const auto count = std::count_if(first, section.lines.end(), ends_in_blank);
    problems.push_back("[" + section.name + "] has " + std::to_string(count) +
                       " lines that end in a blank, the first \"" + *first + "\".");
  }
}

void CheckPlayer(const ParsedMission& mission, const std::map<std::string, int>& planes,
                 std::vector<std::string>& problems) {
  std::string flight;
  int place = -1;
  // The last "player" and "playerNum" rows win.
  for (const auto& row : mission.Rows("MAIN")) {
    if (row.size() == 2 && row[0] == "player") flight = row[1];
    if (row.size() == 2 && row[0] == "playerNum" && IsWholeNumber(row[1]))
      place = std::stoi(row[1]);
  }
  if (place < 0) problems.push_back("[MAIN] has no playerNum.");
  if (flight.empty()) return;
  const auto found = planes.find(flight);
  if (found == planes.end()) {
    problems.push_back("The player's flight " + flight + " is not in [Wing].");
  } else if (place >= found->second) {
    problems.push_back("The player's plane " + std::to_string(place) + " is not in flight " +
                       flight + " of " + std::to_string(found->second) + " planes.");
  }
}

}  // namespace

// A linear search; when a name repeats, the first section of that name wins.
const MissionSection* ParsedMission::Find(const std::string& name) const {
  for (const MissionSection& section : sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

std::vector<std::vector<std::string>> ParsedMission::Rows(const std::string& name) const {
  std::vector<std::vector<std::string>> rows;
  // A missing section gives no rows, so callers treat it as empty.
  if (const MissionSection* section = Find(name)) {
    for (const std::string& line : section->lines) rows.push_back(Words(line));
  }
  return rows;
}

// Lines before the first header belong to no section and are dropped. CR LF problems are ignored
// here, because MissionProblems gathers them with its own SplitCrLf call.
ParsedMission ParseMission(const std::string& text) {
  std::vector<std::string> ignored;
  ParsedMission mission;
  for (const std::string& line : SplitCrLf(text, ignored)) {
    // Any line framed by brackets is a header, and "[]" gives an empty name.
    if (!line.empty() && line.front() == '[' && line.back() == ']') {
      mission.sections.push_back({line.substr(1, line.size() - 2), {}});
    } else if (!mission.sections.empty()) {
      mission.sections.back().lines.push_back(line);
    }
  }
  return mission;
}

std::vector<std::string> MissionProblems(const std::string& text) {
  std::vector<std::string> problems;
  // Split only for its problems, so they come first in the list.
  SplitCrLf(text, problems);
  const ParsedMission mission = ParseMission(text);

  std::set<std::string> seen;
  for (const MissionSection& section : mission.sections) {
    // Each repeat is reported: three copies give two problems.
    if (!seen.insert(section.name).second) {
      problems.push_back("[" + section.name + "] is written twice.");
    }
  }
  CheckMain(mission, problems);

  std::map<std::string, int> planes;
  CheckWingHeader(mission, problems);
  std::set<std::string> flights;
  for (const auto& row : mission.Rows("Wing")) {
    if (row.size() != 1) {
      problems.push_back("[Wing] line is no flight name.");
      continue;
    }
    const std::string& flight = row[0];
    flights.insert(flight);
    if (mission.Find(flight) == nullptr)
      problems.push_back("Flight " + flight + " has no section.");
    if (mission.Find(flight + "_Way") == nullptr) {
      problems.push_back("Flight " + flight + " has no waypoint section.");
    }
    // A flight listed twice is checked twice, and its plane count is overwritten.
    planes[flight] = PlanesOf(mission, flight, problems);
    CheckRoute(mission, flight, problems);
  }
  for (const MissionSection& section : mission.sections) {
    const std::string& name = section.name;
    // The size test passes over a section named just "_Way".
    const bool waypoints = name.size() > 4 && name.compare(name.size() - 4, 4, "_Way") == 0;
    if (waypoints && !flights.count(name.substr(0, name.size() - 4))) {
      problems.push_back("[" + name + "] belongs to no flight of [Wing].");
    }
  }
  CheckSectionLines(mission, flights, problems);
  CheckTrailingBlanks(mission, problems);
  CheckPlayer(mission, planes, problems);
  CheckTargets(mission, problems);
  CheckCameras(mission, problems);
  return problems;
}

// Parses the text again and checks every "_Way" section, whether listed in [Wing] or not. Lines
// without a numeric x and y are skipped, as MissionProblems reports them.
std::vector<std::string> WaypointsBeyondTheMap(const std::string& text, const MapBounds& map) {
  std::vector<std::string> strays;
  for (const MissionSection& section : ParseMission(text).sections) {
    const std::string& name = section.name;
    if (!EndsWith(name, "_Way")) continue;
    for (const std::string& line : section.lines) {
      const std::vector<std::string> words = Words(line);
      if (words.size() < 3 || !IsNumber(words[1]) || !IsNumber(words[2])) continue;
      const double x = std::stod(words[1]);
      const double y = std::stod(words[2]);
      // Each bound is widened by kWaypointMapMargin. Example: with max_x 100000, x 140000 passes
      // and x 140001 is listed.
      if (x >= map.min_x - kWaypointMapMargin && x <= map.max_x + kWaypointMapMargin &&
          y >= map.min_y - kWaypointMapMargin && y <= map.max_y + kWaypointMapMargin) {
        continue;
      }
      std::ostringstream stray;
      // The flight name is the section name without "_Way", and the casts cut the coordinates
      // toward zero.
      stray << name.substr(0, name.size() - 4) << " at " << static_cast<long long>(x) << " "
            << static_cast<long long>(y);
      strays.push_back(stray.str());
    }
  }
  return strays;
}

std::vector<std::string> MissionProblems(const std::string& text, const MapBounds& map) {
  std::vector<std::string> problems = MissionProblems(text);
  for (const std::string& stray : WaypointsBeyondTheMap(text, map)) {
    problems.push_back("Waypoint beyond the map: " + stray + ".");
  }
  return problems;
}

// Off-map places are keyed by the first word of each off_map_text line. A location line needs four
// or more words, a name that is not off the map, and a numeric x and y in its third and fourth
// words.
MapBounds CampaignMapBounds(const std::string& locations_text, const std::string& off_map_text) {
  std::set<std::string> off_map;
  std::istringstream off_map_lines(off_map_text);
  for (std::string line; std::getline(off_map_lines, line);) {
    const std::vector<std::string> words = Words(line);
    if (!words.empty()) off_map.insert(words[0]);
  }
  bool any = false;
  MapBounds map;
  std::istringstream location_lines(locations_text);
  for (std::string line; std::getline(location_lines, line);) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 4 || off_map.count(words[0]) || !IsNumber(words[2]) || !IsNumber(words[3])) {
      continue;
    }
    const double x = std::stod(words[2]);
    const double y = std::stod(words[3]);
    // The first usable place sets all four bounds, so the zero defaults do not widen the map; with
    // no usable place the bounds stay all zero.
    map.min_x = any ? std::min(map.min_x, x) : x;
    map.max_x = any ? std::max(map.max_x, x) : x;
    map.min_y = any ? std::min(map.min_y, y) : y;
    map.max_y = any ? std::max(map.max_y, y) : y;
    any = true;
  }
  return map;
}
