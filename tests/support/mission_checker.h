#pragma once

#include <string>
#include <vector>

// A reader of our own for mission files as the game loads them: sections of key and value
// lines. The checker finds what would keep the game from loading or flying a mission.

struct MissionSection {
  std::string name;                // without brackets
  std::vector<std::string> lines;  // the lines after the header, as written
};

struct ParsedMission {
  std::vector<MissionSection> sections;
  // The first section of that name, or nullptr.
  const MissionSection* Find(const std::string& name) const;
  // The value lines of a section split into words ("Planes 4" -> {"Planes", "4"}).
  std::vector<std::vector<std::string>> Rows(const std::string& name) const;
};

ParsedMission ParseMission(const std::string& text);

// Everything wrong with a mission text; empty when the game can load and fly it:
// - every line ends in CR LF, and none in a blank;
// - "[MAIN]" comes first with its map, time and clouds, and no section is written twice;
// - the flights are listed under "[Wing]" (the game's spelling);
// - every flight of "[Wing]" has its section and its "_Way" section, and every flight and
//   waypoint section belongs to a flight of "[Wing]";
// - a flight section names its planes (a whole number from 1), its class, fuel and weapons, and
//   writes its skins under the game's key "skin" + plane;
// - a waypoint section begins with a take-off or, for an air start, a cruise point; every
//   waypoint has the game's keyword and x, y, altitude and speed as numbers, and no altitude
//   is left as a placeholder; a landing comes last; a flight that takes off and comes back
//   near its base ends with a landing or over its base (a harbour or port);
// - the "player" line names a flight of "[Wing]" and "playerNum" a plane of that flight;
// - every flight has a skill line ("Skill", or "Skill0".. per plane) and only keys the game reads
//   in a flight, each with one value;
// - every waypoint line has keyword, x, y, altitude and speed, at most one link (a wing or
//   object and a number) and ends in its radio mark ("&0" or "&1");
// - every "[Target]" line has the game's eight fields (twelve for a target named by object) and
//   every "[StaticCamera]" line its x, y, height and army;
// - every other section is one the game reads ([MAIN], [Chiefs] and the columns' "_Road"
//   sections, [NStationary], [Buildings], [Bridge] and the others), each line with the fields
//   the game's editor writes there: a parked plane of [NStationary] with its country and the
//   four fields after it, a ship with its sleep, skill and slow fire.
std::vector<std::string> MissionProblems(const std::string& text);

// The map a mission is flown over, in metres.
struct MapBounds {
  double min_x = 0;
  double min_y = 0;
  double max_x = 0;
  double max_y = 0;
};

// How far beyond the map a flight waypoint may lie: a target run-in at the map's edge (25 km)
// and the turn after it, or a flight's way out to a base beyond the map.
inline constexpr double kWaypointMapMargin = 40000;

// The flight waypoints that lie beyond `map` by more than kWaypointMapMargin, as
// "<flight> at <x> <y>".
std::vector<std::string> WaypointsBeyondTheMap(const std::string& text, const MapBounds& map);

// MissionProblems, and every flight waypoint within the margin of the map.
std::vector<std::string> MissionProblems(const std::string& text, const MapBounds& map);

// A campaign's map as its places span it: the positions of locations.tavrek ("name owner x y
// ...") but for the places beyond the map's edge that offmap.tavrek names.
MapBounds CampaignMapBounds(const std::string& locations_text, const std::string& off_map_text);
