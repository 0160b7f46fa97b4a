#include "campaign_setup/master_mission_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "platform/ascii.h"

namespace {

constexpr std::string_view kMissionLineEnd = "\r\n";

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kMissionLineEnd;
}

// The name of a section header: the text between its "[" and the next "]".
std::string_view SectionName(std::string_view line) {
  const size_t open = line.find('[');
  const size_t close = line.find(']', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

// Pass 1: the sections whose lines the campaign keeps.
enum class Section { kNone, kStationary, kBuildings, kHouse, kRocket, kChiefs, kCamera };

Section SectionOf(std::string_view header) {
  if (Contains(header, "[NStationary]")) return Section::kStationary;
  if (Contains(header, "[Buildings]")) return Section::kBuildings;
  if (Contains(header, "[House]")) return Section::kHouse;
  if (Contains(header, "[Rocket]")) return Section::kRocket;
  if (Contains(header, "[Chiefs]")) return Section::kChiefs;
  if (Contains(header, "[StaticCamera]")) return Section::kCamera;
  return Section::kNone;
}

// A column line with the classes the game edition lacks replaced by their stand-ins.
std::string ColumnLine(std::string_view line, const MasterMissionTypes& types) {
  std::string column(line);
  for (const MasterMissionTypes::Substitute& substitute : types.substitutes) {
    const size_t at = column.find(substitute.name);
    if (at != std::string::npos) column.replace(at, substitute.name.size(), substitute.stand_in);
  }
  return Trim(column) + " @Blank";
}

void ReadSections(const TextLines& lines, const MasterMissionTypes& types, MasterMission& mission) {
  Section section = Section::kNone;
  for (const std::string_view line : lines) {
    if (Contains(line, "[")) {
      section = SectionOf(line);
      continue;
    }
    const bool blank = TrimView(line).empty();
    switch (section) {
      case Section::kStationary:
        AppendLine(mission.stationary_text, line);
        mission.stationary_lines.emplace_back(line);
        break;
      case Section::kBuildings:
        if (!blank) AppendLine(mission.buildings_text, line);
        break;
      case Section::kHouse:
        if (!blank) AppendLine(mission.houses_text, line);
        break;
      case Section::kRocket:
        if (!blank) AppendLine(mission.rockets_text, line);
        break;
      case Section::kCamera:
        if (!blank) AppendLine(mission.cameras_text, line);
        break;
      case Section::kChiefs:
        if (!blank) {
          AppendLine(mission.column_text, ColumnLine(line, types));
          ++mission.column_count;
        }
        break;
      case Section::kNone:
        break;
    }
  }
}

// A section of the mission: its name and the lines from its header up to the next header.
struct SectionSpan {
  std::string_view name;
  size_t header = 0;  // the index of the header line
  size_t end = 0;     // the index of the next header line, or the number of lines
};

std::vector<SectionSpan> SectionsOf(const TextLines& lines) {
  std::vector<SectionSpan> sections;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!Contains(lines[i], "[")) continue;
    if (!sections.empty()) sections.back().end = i;
    sections.push_back({SectionName(lines[i]), i, lines.size()});
  }
  return sections;
}

// A line of a flight or waypoint section: a key, then its value after blanks.
struct KeyLine {
  std::string_view key;
  std::string_view value;
};

KeyLine KeyLineOf(std::string_view line) {
  const std::string_view text = TrimView(line);
  const size_t blank = text.find_first_of(" \t");
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), TrimView(text.substr(blank))};
}

// What the squadron block takes from a flight section, by key: the editor writes the per-plane
// lines in any order and further keys after the loadout, so no line is known by its place.
// Each key counts once, at its first line; the keys' letter case does not matter.
struct FlightKeys {
  std::optional<std::string_view> planes;
  std::optional<std::string_view> skill;         // one skill for the flight
  std::optional<std::string_view> first_skill;   // "Skill0": the first plane's
  std::optional<std::string_view> first_skin;    // "skin0"
  std::optional<std::string_view> first_number;  // "numberOn0": the first plane's markings
  std::optional<std::string_view> aircraft;      // "Class": "air." and the type
  bool only_ai = false;
};

FlightKeys FlightKeysOf(const TextLines& lines, const SectionSpan& section) {
  FlightKeys keys;
  const auto take = [](std::optional<std::string_view>& field, std::string_view value) {
    if (!field) field = value;
  };
  for (size_t i = section.header + 1; i < section.end; ++i) {
    const KeyLine line = KeyLineOf(lines[i]);
    if (EqualsIgnoreCase(line.key, "Planes")) take(keys.planes, line.value);
    if (EqualsIgnoreCase(line.key, "Skill")) take(keys.skill, line.value);
    if (EqualsIgnoreCase(line.key, "Skill0")) take(keys.first_skill, line.value);
    if (EqualsIgnoreCase(line.key, "skin0")) take(keys.first_skin, line.value);
    if (EqualsIgnoreCase(line.key, "numberOn0")) take(keys.first_number, line.value);
    if (EqualsIgnoreCase(line.key, "Class")) take(keys.aircraft, line.value);
    if (EqualsIgnoreCase(line.key, "OnlyAI")) keys.only_ai = true;
  }
  return keys;
}

// Radio silence is marked on the first waypoint of the flight.
bool FliesWithoutRadio(const TextLines& lines, const SectionSpan& waypoints) {
  for (size_t i = waypoints.header + 1; i < waypoints.end; ++i) {
    if (!TrimView(lines[i]).empty()) return Contains(lines[i], " &1");
  }
  return false;
}

struct FlightBlock {
  std::string squadron;  // the flight name less its flight digit
  std::string text;
  std::string aircraft_type;
};

// A flight of the game has one to four aircraft.
constexpr int kMostPlanesInAFlight = 4;

// What keeps a flight from giving a squadron block, or an empty text when nothing does.
std::string FlightProblem(std::string_view flight, const FlightKeys& keys) {
  if (!keys.planes) return "has no Planes line";
  if (!keys.aircraft) return "has no Class line";
  const std::optional<int> planes = TryStrToInt(*keys.planes);
  if (!planes) return "holds no number of planes";
  if (*planes < 1 || *planes > kMostPlanesInAFlight) {
    return "holds " + IntToStr(*planes) + " planes, where a flight has 1 to " +
           IntToStr(kMostPlanesInAFlight);
  }
  if (keys.aircraft->empty()) return "names no aircraft type";
  if (flight.size() < 2) return "has a name too short to name a squadron";
  return std::string();
}

// The eight-line squadron block of a flight that FlightProblem lets through.
FlightBlock SquadronBlockOf(std::string_view flight, const FlightKeys& keys, bool no_radio) {
  // A flight without a skill line is taken as average, the skill a new squadron starts with.
  std::string skill = "1";
  if (keys.skill && !keys.skill->empty()) {
    skill = *keys.skill;
  } else if (keys.first_skill && !keys.first_skill->empty()) {
    skill = *keys.first_skill;
  }
  const std::string markings = keys.first_number && *keys.first_number == "0" ? "0" : "1";
  const std::string skin(keys.first_skin ? *keys.first_skin : "default.bmp");
  const std::string count = IntToStr(kMostPlanesInAFlight * StrToInt(*keys.planes));

  FlightBlock block;
  block.squadron = std::string(flight.substr(0, flight.size() - 1));
  AppendLine(block.text, "[" + block.squadron + "]");
  AppendLine(block.text, "  Planes " + count + "/" + count + "-0+0");
  AppendLine(block.text, "  Skill " + skill);
  AppendLine(block.text, "  Class " + std::string(*keys.aircraft));
  AppendLine(block.text, std::string("  Active False ") + (keys.only_ai ? "AI True" : "AI False"));
  AppendLine(block.text, "  " + markings + skin);
  AppendLine(block.text, "  Unknown");
  AppendLine(block.text, no_radio ? "  NoRadio" : "  Radio");
  std::string_view type = *keys.aircraft;
  if (StartsWith(type, "air.")) type.remove_prefix(4);
  block.aircraft_type = std::string(type);
  return block;
}

// The group of a flight's block by the class-table entries of its aircraft type.
int GroupOf(const std::string& aircraft_type, const MasterMissionTypes& types, bool& flyable) {
  int group = 2;
  const auto found = types.aircraft.find(aircraft_type);
  if (found == types.aircraft.end()) return group;
  for (const MasterMissionTypes::AircraftFacts& facts : found->second) {
    if (facts.flyable == "1") {
      group = 1;
      flyable = true;
    } else if (facts.flyable == "0") {
      group = 2;
    }
    if (facts.family == "1") --group;
  }
  return std::clamp(group, 0, kSquadronGroups - 1);
}

constexpr std::string_view kWaypointSuffix = "_Way";

// "[r0100_Way]", in any letter case, holds the waypoints of the flight r0100.
std::optional<std::string_view> FlightOfWaypoints(std::string_view section) {
  if (section.size() <= kWaypointSuffix.size()) return std::nullopt;
  const size_t flight_size = section.size() - kWaypointSuffix.size();
  if (!EqualsIgnoreCase(section.substr(flight_size), kWaypointSuffix)) return std::nullopt;
  return section.substr(0, flight_size);
}

// A flight left out, with the index of the line the run log names.
struct LeftOutFlight {
  size_t line = 0;
  std::string text;
};

LeftOutFlight LeftOut(size_t line, std::string_view flight, std::string_view why) {
  return {line, "Master mission line " + IntToStr(static_cast<long long>(line) + 1) +
                    ": the flight " + std::string(flight) + " " + std::string(why) +
                    "; it is left out."};
}

// The flights that the flight list "[Wing]" (in any letter case) names and the mission has a
// section for; an entry naming no section is left out.
std::unordered_set<std::string_view> ListedFlights(
    const TextLines& lines, const std::vector<SectionSpan>& sections,
    const std::unordered_set<std::string_view>& section_names,
    std::vector<LeftOutFlight>& left_out) {
  std::unordered_set<std::string_view> listed;
  for (const SectionSpan& section : sections) {
    if (!EqualsIgnoreCase(section.name, "Wing")) continue;
    for (size_t i = section.header + 1; i < section.end; ++i) {
      const std::string_view flight = TrimView(lines[i]);
      if (flight.empty()) continue;
      if (section_names.count(flight) == 0) {
        left_out.push_back(LeftOut(i, flight, "has no section"));
      } else {
        listed.insert(flight);
      }
    }
  }
  return listed;
}

// The flights are the sections that have a waypoint section, and those that the flight list
// names. A squadron is taken from its first flight that gives a block: the block is sized as
// four flights like it and carries one aircraft type, skill, skin and radio, which further
// flights of the squadron need not share.
void ReadFlights(const TextLines& lines, const MasterMissionTypes& types, MasterMission& mission) {
  const std::vector<SectionSpan> sections = SectionsOf(lines);
  std::unordered_map<std::string_view, const SectionSpan*> waypoints;
  std::unordered_set<std::string_view> section_names;
  for (const SectionSpan& section : sections) {
    section_names.insert(section.name);
    if (const auto flight = FlightOfWaypoints(section.name)) {
      waypoints.try_emplace(*flight, &section);
    }
  }
  std::vector<LeftOutFlight> left_out;
  const std::unordered_set<std::string_view> listed =
      ListedFlights(lines, sections, section_names, left_out);

  std::unordered_map<std::string, std::string_view> first_flights;  // by squadron
  for (const SectionSpan& section : sections) {
    const auto way = waypoints.find(section.name);
    if (way == waypoints.end()) {
      if (listed.count(section.name) != 0) {
        left_out.push_back(LeftOut(section.header, section.name, "has no waypoint section"));
      }
      continue;
    }
    const FlightKeys keys = FlightKeysOf(lines, section);
    if (const std::string problem = FlightProblem(section.name, keys); !problem.empty()) {
      left_out.push_back(LeftOut(section.header, section.name, problem));
      continue;
    }
    const FlightBlock block =
        SquadronBlockOf(section.name, keys, FliesWithoutRadio(lines, *way->second));
    const auto [first, is_first] = first_flights.try_emplace(block.squadron, section.name);
    if (!is_first) {
      left_out.push_back(LeftOut(section.header, section.name,
                                 "is a further flight of the squadron " + block.squadron +
                                     ", which is taken from the flight " +
                                     std::string(first->second)));
      continue;
    }
    bool flyable = false;
    const int group = GroupOf(block.aircraft_type, types, flyable);
    mission.has_flyable_squadron = mission.has_flyable_squadron || flyable;
    mission.squadron_groups[static_cast<size_t>(group)] += block.text;
    ++mission.squadron_count;
  }
  std::stable_sort(left_out.begin(), left_out.end(),
                   [](const LeftOutFlight& a, const LeftOutFlight& b) { return a.line < b.line; });
  for (LeftOutFlight& flight : left_out) mission.skipped_blocks.push_back(std::move(flight.text));
}

// "  MAP Okinawa/load.ini" names the map Okinawa: the text after "MAP " up to the "/".
std::string MapOf(const TextLines& lines) {
  for (const std::string_view line : lines) {
    const int map_at = Pos("MAP", line);
    if (map_at == 0) continue;
    const int name_at = map_at + 4;
    const std::string name = Trim(Copy(line, name_at, Pos("/", line) - name_at));
    if (!name.empty()) return name;
  }
  return std::string();
}

}  // namespace

MasterMission ReadMasterMission(const TextLines& lines, const MasterMissionTypes& types) {
  MasterMission mission;
  mission.stationary_text = "[NStationary]\r\n";
  ReadSections(lines, types, mission);
  ReadFlights(lines, types, mission);
  mission.map_name = MapOf(lines);
  return mission;
}
