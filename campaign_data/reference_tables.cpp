/*
 * Fills the form's reference tables from the data files: vehicles (armor.tavrek), ship classes and
 * names, ground object types, the map's settings, a battle's front objects, and the list of
 * aircraft types in play. Each file is first sought in the campaign's own data folder and then in
 * the program's data folder (ReferenceFilePath). A missing armor, ship names, ground objects or
 * maps file logs an error and throws a ProgramError, while a missing front objects file leaves
 * that table empty. A file longer than its table is cut at the table's capacity, with a log line.
 * MapList sets the map's defaults from built-in tables first, so that the map's own section of
 * maps.tavrek can override them.
 */
#include "campaign_data/reference_tables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Logs the missing file and stops the operation; the tables keep what they held.
[[noreturn]] void RaiseMissingFile(TMainForm& form, const std::string& message,
                                   const std::string& exception_text) {
  ErrorLog(form, message);
  throw ProgramError(exception_text);
}

// Only logs the cut. Each caller leaves its loop right after calling it, so the table keeps the
// file's first `capacity` entries.
void LogOverCapacity(TMainForm& form, const std::string& file_name, int capacity,
                     const std::string& what) {
  ErrorLog(form, file_name + " holds more than " + IntToStr(capacity) + " " + what +
                     "; only the first " + IntToStr(capacity) + " are loaded.");
}

// A vehicle's service start is compared as a number wherever the vehicle is used; a line whose
// start is none (a line cut short, say) stops the load here, where its file and line are known.
void CheckArmorServiceStart(TMainForm& form, std::string_view line, int line_number) {
  // A line whose name field (columns 1 to 18) is blank names no vehicle, so its start is not
  // checked.
  if (Trim(Copy(line, 1, 18)).empty()) return;
  const std::string start = Copy(line, 21, 6);
  // StrToInt throws a ConversionError on text that is not a number. It is thrown again as the same
  // type, but now names the file, the line and the vehicle.
  try {
    StrToInt(start);
  } catch (const ConversionError& error) {
    const std::string message =
        "Error in armor.tavrek line " + IntToStr(line_number) + ": the service start \"" + start +
        "\" of " + Trim(Copy(line, 1, 18)) + " is no yyyymm date (" + error.what() + ").";
    ErrorLog(form, message);
    throw ConversionError(message);
  }
}

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::find(choices.begin(), choices.end(), text) != choices.end();
}

// Keys are in lower case because GetAxis compares them with the lowered map name; a map not listed
// keeps the axis "West".
constexpr std::pair<std::string_view, std::string_view> kMapAxes[] = {
    {"norway", "South"},         {"ardennes", "East"},    {"nweurope", "East"},
    {"newguinea", "North"},      {"torch", "East"},       {"coralsea", "North"},
    {"crimea41", "North"},       {"marianas", "East"},    {"normandy", "South"},
    {"marianas_online", "East"}, {"normandy1", "South"},  {"tarawa", "East"},
    {"singapore", "North"},      {"palau", "North"},      {"burma", "South"},
    {"okinawa", "East"},         {"singapore1", "North"}, {"japan1", "North"},
};

// Looked up by FindCampaignArea with the lowered map name. Several map keys share one area, such
// as the two Normandy maps.
constexpr std::pair<std::string_view, std::string_view> kMapAreas[] = {
    {"crimea", "Crimea"},
    {"crimea41", "Crimea"},
    {"balaton", "Balaton"},
    {"kuban", "Kuban"},
    {"kursk", "Kursk"},
    {"prokhorovka", "Prokhorovka"},
    {"berlin", "Berlin"},
    {"finsgulf", "Leningrad"},
    {"lviv", "Lvov"},
    {"netmountains", "the Mountains"},
    {"net5summer", "the Gulf of Finland"},
    {"net7islands", "the Mediterranean Islands"},
    {"net8islands", "the Pacific Islands"},
    {"sandsoftime", "Libya"},
    {"torch", "Morrocco"},
    {"moscow", "Moscow"},
    {"kiev", "Kiev"},
    {"normandy", "Normandy"},
    {"normandy1", "Normandy"},
    {"ardennes", "Ardennes"},
    {"nweurope", "North-West Europe"},
    {"neeurope", "North-East Europe"},
    {"stgrad", "Stalingrad"},
    {"kurland", "Kurland"},
    {"kurland_online", "Kurland"},
    {"murmansk", "Murmansk"},
    {"norway", "Norway"},
    {"smolensk", "Smolensk"},
    {"net1summer", "the Summer Map"},
    {"net2summer", "the Summer Map"},
    {"guadal", "Guadalcanal"},
    {"guadal43", "Guadalcanal"},
    {"newguinea", "New Guinea"},
    {"singapore", "Singapore"},
    {"singapore1", "Singapore"},
    {"burma", "Burma"},
    {"coralsea", "Coral Sea"},
    {"midway", "Midway"},
    {"hawaii", "the Hawaiian Islands"},
    {"wake", "Wake"},
    {"tarawa", "Tarawa Atoll"},
    {"marianas", "the Marianas Islands"},
    {"marianas_online", "the Marianas Islands"},
    {"palau", "Palau Islands"},
    {"iwo", "Iwo Jima"},
    {"okinawa", "Okinawa"},
    {"japan1", "the Japanese Mainland"},
};

void SetNationCodes(TMainForm& form, const std::string& map_name) {
  form.AlliedID = 0;
  form.AxisID = 1;
  if (IsOneOf(map_name, {"Singapore", "Singapore1", "Tarawa", "Midway", "NewGuinea", "Burma",
                         "Guadal", "Guadal43", "Japan1", "Hawaii", "Marianas", "Marianas_Online",
                         "Iwo", "Net8Islands", "CoralSea", "Wake", "Palau", "Okinawa"})) {
    form.AxisID = 11;
  }
  if (IsOneOf(map_name, {"Lviv", "Stgrad", "FinsGulf", "Smolensk", "Kuban", "Crimea", "Crimea41",
                         "Kursk", "Kurland", "Moscow", "Prokhorovka", "Net2Summer"})) {
    form.AlliedID = 14;
    form.AxisID = 8;
  }
}

// The keys of the map's own section of maps.tavrek.
void ReadMapSection(TMainForm& form, const std::vector<std::string>& lines,
                    const std::string& map_name) {
  // The map name is trimmed, so a name with stray spaces still finds its section.
  const std::string section = "[" + Trim(map_name) + "]";
  bool inside = false;
  for (const std::string& line : lines) {
    // Any line holding "[" counts as a header. `inside` turns true only on this map's header, so
    // the next header ends the section.
    if (Contains(line, "[")) {
      inside = Contains(line, section);
      continue;
    }
    if (!inside) continue;
    // Each key is tested on its own, so a later line with the same key overrides an earlier one.
    if (Contains(line, "Load=")) {
      form.MapLoadPath = ValueAfterEquals(line);
      // A load path without a folder part keeps the map's own name as its title, so the
      // rules keyed by map title still apply.
      const int slash = Pos("/", form.MapLoadPath);
      // Pos is 1-based and gives 0 when there is no slash. For example, "Normandy/load.ini" sets
      // MapTitle to "Normandy".
      if (slash > 0) form.MapTitle = Copy(form.MapLoadPath, 1, slash - 1);
    }
    if (Contains(line, "MapAxis=")) form.MapAxis = ValueAfterEquals(line);
    // An unreadable AlliedID gives 0 and an unreadable AxisID gives 1, the same defaults
    // SetNationCodes starts from.
    if (Contains(line, "AlliedID=")) form.AlliedID = StrToIntDef(ValueAfterEquals(line), 0);
    if (Contains(line, "AxisID=")) form.AxisID = StrToIntDef(ValueAfterEquals(line), 1);
    if (Contains(line, "Description=")) form.MapDescription = ValueAfterEquals(line, 999);
  }
}

// Column of gobjects.tavrek that tells whether the edition has the object; 0 for none.
int AvailabilityColumn(const std::string& game_id) {
  // Column positions are 1-based, as Copy counts them. The edition "1946" is not listed here;
  // InitializeGroundUnits handles it on its own.
  static constexpr std::array<std::pair<std::string_view, int>, 6> kColumns{
      {{"IL2", 57}, {"IL2FB", 59}, {"AEP", 61}, {"PF", 63}, {"PFm", 65}, {"PE2", 67}}};
  for (const auto& [edition, column] : kColumns) {
    if (game_id == edition) return column;
  }
  return 0;
}

// The campaign's own copy of a reference file, when it has one.
std::optional<std::string> CampaignCopy(const TMainForm& form, const std::string& file_name) {
  // With no campaign data folder set, only the program's copy is used.
  if (form.CampaignDataFolder.empty()) return std::nullopt;
  std::string path = form.CampaignDataFolder + file_name;
  if (!FileExists(path)) return std::nullopt;
  return path;
}

std::string ProgramCopy(const TMainForm& form, const std::string& file_name) {
  return ProgramDataFolder(form) + file_name;
}

}  // namespace

std::string ProgramDataFolder(const TMainForm& form) {
  return WithSystemSeparators(form.ProgramFolder + "data/");
}

// The program's copy is returned without checking that it exists. Callers test FileExists and stop
// when it is missing.
std::string ReferenceFilePath(const TMainForm& form, const std::string& file_name) {
  std::optional<std::string> campaign_copy = CampaignCopy(form, file_name);
  return campaign_copy ? std::move(*campaign_copy) : ProgramCopy(form, file_name);
}

// A campaign copy is there once it is chosen: only the program's own copy is looked for again.
std::string ExistingReferenceFile(const TMainForm& form, const std::string& file_name) {
  if (std::optional<std::string> campaign_copy = CampaignCopy(form, file_name)) {
    return std::move(*campaign_copy);
  }
  std::string path = ProgramCopy(form, file_name);
  // Empty when neither the campaign nor the program has the file.
  return FileExists(path) ? path : std::string();
}

void ArmorList(TMainForm& form) {
  const std::string path = ReferenceFilePath(form, "armor.tavrek");
  if (!FileExists(path)) RaiseMissingFile(form, "No armor.tavrek found.", "No armor.tavrek found.");
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
  int last = -1;
  for (const std::string_view line : *lines) {
    if (last + 1 >= kArmorCapacity) {
      LogOverCapacity(form, "armor.tavrek", kArmorCapacity, "vehicle types");
      break;
    }
    CheckArmorServiceStart(form, line, last + 2);
    ArmorEntry& entry = form.ArmorTable[++last];
    entry.ArmorName = Trim(Copy(line, 1, 18));
    entry.ArmorArmy = Copy(line, 19, 1);
    // Fixed columns: the army is column 19, the service start is 21 to 26 and the service end is
    // 28 to 33. Both values below default to 10 when unreadable.
    entry.ArmorServiceStart = Copy(line, 21, 6);
    entry.ArmorServiceEnd = Copy(line, 28, 6);
    entry.ArmorUpgrade = Trim(Copy(line, 34, 18));
    entry.ArmorValueA = StrToIntDef(Copy(line, 53, 2), 10);
    entry.ArmorValueB = StrToIntDef(Copy(line, 56, 2), 10);
  }
  form.LastArmor = last;
}

void LoadShipInfo(TMainForm& form) {
  const std::string path = ReferenceFilePath(form, "shipnames.tavrek");
  if (!FileExists(path)) {
    RaiseMissingFile(form, "No ship names file found.", "No ship names file found.\r\n");
  }
  // Read straight from the disk with ReadTextLines, not through form.FileReads as the armor and
  // object files are.
  const std::vector<std::string> lines = ReadTextLines(path);
  // Classes and names of an earlier file must not outlive it; the campaign's count of names
  // already given stays.
  form.ShipNameTable.ForEachEntry([](ShipClassEntry& entry) {
    entry.ShipClass.clear();
    entry.ShipName.fill(std::string());
  });
  int ship_class = -1;
  int name = -1;
  for (const std::string& line : lines) {
    // A line holding "[" opens a new class. Only the first "[" and the first "]" are removed, and
    // the text is not trimmed. The name count starts over for each class.
    if (Contains(line, "[")) {
      if (ship_class + 1 >= kShipClassCapacity) {
        LogOverCapacity(form, "shipnames.tavrek", kShipClassCapacity, "ship classes");
        break;
      }
      std::string class_text = line;
      class_text.erase(class_text.find('['), 1);
      const size_t close = class_text.find(']');
      if (close != std::string::npos) class_text.erase(close, 1);
      form.ShipNameTable[++ship_class].ShipClass = class_text;
      name = -1;
      continue;
    }
    // Every line that is not a header counts as a name, a blank one included, which is stored as
    // an empty name.
    ++name;
    if (ship_class < 0) {
      ErrorLog(form, "shipnames.tavrek: the name \"" + Trim(line) +
                         "\" stands before the first ship class and is ignored.");
      continue;
    }
    if (name >= kShipNamesPerClass) {
      // Logged once per class, when the count first passes the limit; the names after that are
      // skipped without a log line.
      if (name == kShipNamesPerClass) {
        ErrorLog(form, "shipnames.tavrek: the class \"" + form.ShipNameTable[ship_class].ShipClass +
                           "\" has more than 14 names; the rest are ignored.");
      }
      continue;
    }
    form.ShipNameTable[ship_class].ShipName[name] = Trim(line);
  }
  ErrorLog(form, "Ship Info processed.");
}

void InitializeGroundUnits(TMainForm& form) {
  const std::string path = ReferenceFilePath(form, "gobjects.tavrek");
  if (!FileExists(path)) {
    RaiseMissingFile(form, "No gobjects.tavrek found.", "No gobjects.tavrek found.");
  }
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
  // The users scan all entries, so nothing of an earlier, longer file may stay behind.
  form.GroundObjectTypeTable.Clear();
  // Found once for the whole file. It is 0 for an edition not in the table, and then every entry
  // stays "0" unless the edition is "1946".
  const int column = AvailabilityColumn(form.GameID);
  int index = 0;
  for (const std::string_view line : *lines) {
    if (index >= kGroundObjectTypeCapacity) {
      LogOverCapacity(form, "gobjects.tavrek", kGroundObjectTypeCapacity, "object types");
      break;
    }
    GroundObjectTypeEntry& entry = form.GroundObjectTypeTable[index++];
    entry.GroundObjectName = Trim(Copy(line, 1, 54));
    entry.GroundObjectField2 = Trim(Copy(line, 69, 54));
    entry.GroundObjectAvailable = "0";
    if (form.GameID == "1946") {
      entry.GroundObjectAvailable = "1";
    } else if (column > 0 && static_cast<int>(line.size()) >= column) {
      entry.GroundObjectAvailable = Copy(line, column, 1);
    }
  }
}

std::string MapSeasonIn(const TMainForm& form, const std::string& map_name, int month) {
  // A marker in the load path makes it winter whatever the month, so it is checked before the
  // month.
  for (std::string_view marker :
       {"Winter", "wload", "load_w", "Stgrad/load", "Moscow/load", "Murmansk"}) {
    if (Contains(form.MapLoadPath, marker)) return "Winter";
  }
  if (map_name == "Murmansk" || Contains(map_name, "Winter")) return "Winter";
  // For example, Ardennes in December is "Winter" and in June is "Summer", unless its load path
  // holds a marker.
  const bool winter_month = month == 1 || month == 2 || month == 12;
  if (winter_month &&
      IsOneOf(map_name, {"Stgrad", "FinsGulf", "Kurland", "Moscow", "Ardennes", "Balaton"})) {
    return "Winter";
  }
  return "Summer";
}

void MapList(TMainForm& form, const std::string& map_name) {
  const std::string path = ReferenceFilePath(form, "maps.tavrek");
  if (!FileExists(path)) RaiseMissingFile(form, "No maps.tavrek found.", "No maps.tavrek found.");
  const std::vector<std::string> lines = ReadTextLines(path);
  // The order matters. The first three calls set defaults, and MapLoadPath and MapTitle are reset
  // so that a map without its own section keeps these. ReadMapSection then overrides them, and
  // MapSeasonIn reads the final MapLoadPath, so it must come last.
  GetAxis(form, map_name);
  FindCampaignArea(form, map_name);
  SetNationCodes(form, map_name);
  form.MapLoadPath = "None";
  form.MapTitle = map_name;
  ReadMapSection(form, lines, map_name);
  form.MapSeason = MapSeasonIn(form, map_name, form.CampaignMonth);
}

void GetAxis(TMainForm& form, const std::string& map_name) {
  form.MapAxis = "West";
  const std::string key = AsciiLowerCase(map_name);
  // The loop does not stop at a match; each map is listed once, so at most one entry applies.
  for (const auto& [map, axis] : kMapAxes) {
    if (key == map) form.MapAxis = std::string(axis);
  }
}

void FindCampaignArea(TMainForm& form, const std::string& map_name) {
  const std::string key = AsciiLowerCase(map_name);
  for (const auto& [map, area] : kMapAreas) {
    // A map not listed leaves MapDescription as it was; a "Description=" key in its section can
    // still set it.
    if (key == map) form.MapDescription = std::string(area);
  }
}

void FrontObjects(TMainForm& form) {
  // A battle without front objects has none, whatever an earlier battle had.
  form.FrontObjectTable.Clear();
  const std::string path = ReferenceFilePath(form, "fobjects.tavrek");
  if (!FileExists(path)) return;
  static constexpr std::array<std::pair<std::string_view, int>, 6> kKeys{{{"Allied1=", 5},
                                                                          {"Allied2=", 6},
                                                                          {"Allied3=", 7},
                                                                          {"Axis1=", 9},
                                                                          {"Axis2=", 10},
                                                                          {"Axis3=", 11}}};
  const std::string battle = Trim(form.BattleName);
  bool inside = false;
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
  for (const std::string_view line : *lines) {
    if (Contains(line, "[")) {
      // The header's name is the line less its first and last characters, trimmed. For example,
      // "[Kursk]" gives "Kursk", which must equal the trimmed battle name exactly.
      inside = Trim(Copy(line, 2, static_cast<int>(line.size()) - 2)) == battle;
      continue;
    }
    if (!inside) continue;
    for (const auto& [key, entry] : kKeys) {
      // Each key fills its own slot of FrontObjectTable, and a later line with the same key
      // overrides an earlier one.
      if (Contains(line, key)) form.FrontObjectTable[entry] = ValueAfterEquals(line);
    }
  }
}

void GetActivePlanes(TMainForm& form) {
  // Each folder under the game's skins folder is taken as one aircraft type. Without a game
  // folder, or without that skins folder, the aircraft class table's game names are used instead.
  const std::string skins = form.GameFolder + "PaintSchemes\\Skins\\";
  if (form.GameFolder.empty() || !DirectoryExists(skins)) {
    // The types are only read: a change to their table makes the next load read class.tavrek
    // again.
    for (int i = 0; i <= form.LastAircraftClass; ++i) {
      form.ActivePlaneList[i] = std::as_const(form.AircraftClassTable)[i].ClassGameName;
    }
    form.LastActivePlane = form.LastAircraftClass;
    return;
  }
  int last = -1;
  for (const std::string& folder : ListDirectory(skins, "*", EntryKind::kFolders)) {
    if (folder == "." || folder == "..") continue;
    if (last + 1 >= kActivePlaneCapacity) {
      LogOverCapacity(form, skins, kActivePlaneCapacity, "aircraft folders");
      break;
    }
    std::string plane = AsciiLowerCase(folder);
    // This one folder name is listed with a slash in place of its underscore.
    if (plane == "bf-109e-4_b") plane = "bf-109e-4/b";
    form.ActivePlaneList[++last] = plane;
  }
  // Stays -1 when the skins folder holds no subfolders.
  form.LastActivePlane = last;
}
