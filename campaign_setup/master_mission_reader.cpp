#include "campaign_setup/master_mission_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "campaign_data/text.h"
#include "platform/ascii.h"

namespace {

constexpr std::string_view kCrLfText = "\r\n";

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kCrLfText;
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
  std::string text;
  std::string aircraft_type;
};

// The eight-line squadron block of a flight, or nothing with `problem` telling why the flight
// cannot give one. The flight name less its flight digit names the squadron.
std::optional<FlightBlock> SquadronBlockOf(std::string_view flight, const FlightKeys& keys,
                                           bool no_radio, std::string& problem) {
  if (!keys.planes) {
    problem = "has no Planes line";
  } else if (!keys.aircraft) {
    problem = "has no Class line";
  } else if (StrToIntDef(*keys.planes, -1) < 0) {
    problem = "holds no number of planes";
  } else if (keys.aircraft->empty()) {
    problem = "names no aircraft type";
  } else if (flight.size() < 2) {
    problem = "has a name too short to name a squadron";
  }
  if (!problem.empty()) return std::nullopt;

  // A flight without a skill line is taken as average, the skill a new squadron starts with.
  std::string skill = "1";
  if (keys.skill && !keys.skill->empty()) {
    skill = *keys.skill;
  } else if (keys.first_skill && !keys.first_skill->empty()) {
    skill = *keys.first_skill;
  }
  const std::string markings = keys.first_number && *keys.first_number == "0" ? "0" : "1";
  const std::string skin(keys.first_skin ? *keys.first_skin : "default.bmp");
  const std::string count = IntToStr(4LL * StrToInt(*keys.planes));

  FlightBlock block;
  AppendLine(block.text, "[" + std::string(flight.substr(0, flight.size() - 1)) + "]");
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

// The flights are the sections that have a waypoint section "[<name>_Way]": the flight list's
// header, "[Wing]" in whatever letter case, plays no part.
void ReadFlights(const TextLines& lines, const MasterMissionTypes& types, MasterMission& mission) {
  const std::vector<SectionSpan> sections = SectionsOf(lines);
  std::unordered_map<std::string_view, const SectionSpan*> waypoints;
  for (const SectionSpan& section : sections) {
    if (EndsWith(section.name, "_Way")) {
      waypoints.try_emplace(section.name.substr(0, section.name.size() - 4), &section);
    }
  }
  for (const SectionSpan& section : sections) {
    const auto way = waypoints.find(section.name);
    if (way == waypoints.end()) continue;
    std::string problem;
    const auto block = SquadronBlockOf(section.name, FlightKeysOf(lines, section),
                                       FliesWithoutRadio(lines, *way->second), problem);
    if (!block) {
      mission.skipped_blocks.push_back(
          "Master mission line " + IntToStr(static_cast<long long>(section.header) + 1) +
          ": the flight " + std::string(section.name) + " " + problem + "; it is left out.");
      continue;
    }
    bool flyable = false;
    const int group = GroupOf(block->aircraft_type, types, flyable);
    mission.has_flyable_squadron = mission.has_flyable_squadron || flyable;
    mission.squadron_groups[static_cast<size_t>(group)] += block->text;
    ++mission.squadron_count;
  }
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
