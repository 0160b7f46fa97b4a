/*
 * Installs the generated mission into the game's folders, together with the career and server
 * files that point to it, according to the form's check boxes for automatic generation, replaced
 * generators, co-op and dogfight. InstallMission builds the dated name and the last-pass flag
 * once. InstallSteps then runs the steps in a fixed order: career lists, then the generator list
 * or co-op conf.dat, then the mission copies or dogfight files. Each step either writes files or
 * moves form.MissionPath, and the final write puts the mission and its properties wherever the
 * path last points. Every write goes through WriteGameFile, which hands the path to the PassGuard
 * before the file changes and logs it. A FileError from any step is rethrown with a common prefix.
 */
#include "mission_generation/mission_installation.h"

#include <map>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/career_files.h"
#include "mission_generation/pass_guard.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Number of identical mission-file entries written under [list] in a fresh career list.
constexpr int kCareerListEntries = 501;

// The plain mission name, kMissionBaseName plus ".mis". GeneratorCareerListText removes it
// wherever it stands in the list and appends it again as the list's last line.
std::string MissionFileName() {
  return std::string(kMissionBaseName) + ".mis";
}

// The list entry the game's own generator ends a career with.
bool IsEndMissionEntry(const std::string& line) {
  // Trimming lets an indented "end" match, and the case-blind test also catches "END.MIS".
  const std::string entry = Trim(line);
  return EqualsIgnoreCase(entry, "end") || EqualsIgnoreCase(entry, "end.mis");
}

std::string Lower(const std::string& text) {
  return AsciiLowerCase(text);
}

// "\" and "/" alike, for the tests on folder names.
std::string BackslashPath(std::string path) {
  // Only forward slashes change, so "C:/Game/Missions/Net/NGen/" becomes
  // "C:\Game\Missions\Net\NGen\" and a backslash search finds it.
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Writes one game-side file whole, under the pass guard. A missing folder is named, so that
// a game folder without its career folders gives a clear error.
void WriteGameFile(TMainForm& form, PassGuard& guard, const std::string& path,
                   const std::string& text) {
  // A bare file name has an empty folder and skips the existence test.
  const std::string folder = ExtractFilePath(path);
  if (!folder.empty() && !DirectoryExists(folder)) {
    throw FileError("The folder " + ShownPathText(folder) + " does not exist, so " +
                    ExtractFileName(path) + " cannot be written there.");
  }
  // The guard is given the path before the write, so it holds the file before its contents change.
  guard.CoverFile(path);
  WriteTextFile(path, text);
  ErrorLog(form, "Written: " + ShownPathText(path));
}

// An absent file reads as no lines rather than as an error.
std::vector<std::string> LinesIfPresent(const std::string& path) {
  return FileExists(path) ? ReadTextLines(path) : std::vector<std::string>{};
}

// Names that every step of one pass shares, built once in InstallMission.
struct InstallationNames {
  std::string dated;   // D + T: the date key after this pass's advance and the mission count
  std::string nation;  // the player's nation as the game's folders name it
  // True only for pass number 1. The career-list, conf.dat, campaign-folder and copy writes wait
  // for it.
  bool last_pass = false;
};

// At most one branch writes, since one needs AutoGeneration unchecked and the other needs it
// checked. None writes for co-op, for dogfight, or when automatic generation runs with DGENBoot
// checked.
void WriteCareerLists(TMainForm& form, PassGuard& guard) {
  const std::string path = form.GameCampaignFolder + "campaign.ini";
  if (!form.AutoGeneration.Checked && !form.Coop.Checked && !form.Dogfight.Checked) {
    WriteGameFile(form, guard, path,
                  CareerListText("", form.PlayerSideWord, form.PlayerNationWord));
    SetUpCampIni(form);
  }
  if (form.AutoGeneration.Checked && !form.DGENBoot.Checked) {
    WriteGameFile(form, guard, path,
                  CareerListText("ExecGenerator " + form.ProgramFolder + "tavrek.exe",
                                 form.PlayerSideWord, form.PlayerNationWord));
    SetUpCampIni(form);
  }
}

void WriteGeneratorCareerList(TMainForm& form, PassGuard& guard, const InstallationNames& names) {
  const std::string path = form.GameCampaignFolder + "campaign.ini";
  // When no list exists SetUpCampIni runs first; LinesIfPresent still treats a list that remains
  // absent as empty.
  if (!FileExists(path)) SetUpCampIni(form);
  // The dated entry is listed only when the day advanced and the campaign has not ended. Otherwise
  // the list just ends with the plain mission name.
  const bool lists_new_mission = form.DayStep > 0 && form.CampaignEnded != "Y";
  WriteGameFile(
      form, guard, path,
      GeneratorCareerListText(LinesIfPresent(path), lists_new_mission ? names.dated + ".mis" : ""));
}

void WriteCoopConfDat(TMainForm& form, PassGuard& guard, const InstallationNames& names) {
  const std::string path = form.GameCampaignFolder + "conf.dat";
  // Without a conf.dat there is nothing to extend, so the step is skipped without an error.
  if (!FileExists(path)) return;
  WriteGameFile(
      form, guard, path,
      CoopConfDatText(ReadTextLines(path), form.DayStep != 0 ? names.dated + ".mis" : ""));
}

void WriteMissionPair(TMainForm& form, PassGuard& guard,
                      const std::string& path_without_extension) {
  // The .properties file carries the briefing of squadron 0, the player's.
  WriteGameFile(form, guard, path_without_extension + ".mis", form.MissionFileText);
  WriteGameFile(form, guard, path_without_extension + ".properties",
                form.SquadronTable[0].SquadronBriefing.str());
}

// Only the paths are set here; the final write in InstallSteps uses them.
void SetMissionPaths(TMainForm& form, const std::string& path_without_extension) {
  form.MissionPath = path_without_extension + ".mis";
  form.MissionPropertiesPath = path_without_extension + ".properties";
}

// The copies a player finds in the game's single missions and in the campaign folder.
void WriteMissionCopies(TMainForm& form, PassGuard& guard, const InstallationNames& names) {
  const std::string single = form.GameFolder + "Missions\\Single\\" + names.nation;
  // The nation folder is created before its Tavrek subfolder.
  CreateFolderOfUnit(form, single);
  CreateFolderOfUnit(form, single + "\\Tavrek");
  WriteMissionPair(form, guard, single + "\\Tavrek\\" + form.MapName + names.dated);
  const std::string campaign =
      form.GameFolder + "Missions\\Campaign\\" + names.nation + "\\Tavrek\\";
  CreateFolderOfUnit(form, campaign);
  WriteMissionPair(form, guard, campaign + names.dated);
  // The paths end at the plain base name in the campaign copy folder, so the final write in
  // InstallSteps adds a third copy there under kMissionBaseName.
  SetMissionPaths(form, campaign + kMissionBaseName);
}

std::string DogfightBaseName(TMainForm& form, const InstallationNames& names) {
  std::string name = form.DogfightMissionName;
  // A name holding a path separator, a control character or another character barred from file
  // names is logged and dropped.
  if (!name.empty() && !IsPlainMissionName(name)) {
    ErrorLog(form, "The mission name \"" + name +
                       "\" from the dogfight-server tool names no file of the dogfight folder; "
                       "the mission keeps its own name.");
    name.clear();
  }
  // The order of choice is the tool's name, then map name plus dated key when copying, then the
  // plain base name.
  if (!name.empty()) return name;
  if (form.CopyMission.Checked) return form.MapName + names.dated;
  return kMissionBaseName;
}

void InstallDogfightMission(TMainForm& form, PassGuard& guard, const InstallationNames& names) {
  const std::string base = DogfightBaseName(form, names);
  form.MissionBriefText = "Dogfight Mission Generated.";
  const std::string folder = form.GameFolder + "Missions\\Net\\dogfight\\Tavrek\\";
  CreateFolderOfUnit(form, folder);
  SetMissionPaths(form, folder + base);
  // This writes "<base>_ru.properties" with the info text; the plain .properties with the briefing
  // comes from the final write in InstallSteps.
  WriteGameFile(form, guard, folder + base + "_ru.properties",
                form.SquadronTable[0].SquadronInfoText.str());
  // missions.txt receives one line: the mission's path relative to the Net folder,
  // "dogfight\Tavrek\<base>.mis".
  WriteGameFile(form, guard, form.ProgramFolder + "missions.txt",
                "dogfight\\Tavrek\\" + base + ".mis");
  // Every pass installs the mission under the tool's name; the last one's is the one flown.
  if (names.last_pass) form.DogfightMissionName.clear();
  // Both fields must match exactly. The .ini lands beside the .mis path set above.
  if (form.SCUseBox.Text == "Yes" && form.ServerActive == "True") {
    WriteGameFile(form, guard, ServerSettingsPath(form.MissionPath), ServerSettingsText(form));
  }
}

void InstallSteps(TMainForm& form, PassGuard& guard, const InstallationNames& names) {
  // With the career generator replaced, the .ini list is rebuilt from its old lines instead of
  // written fresh, and the single-mission copies are skipped.
  const bool generator_replaced = form.AutoGeneration.Checked && form.DGENBoot.Checked;
  const bool coop_generator_replaced = form.Coop.Checked && form.NGenBoot.Checked;
  WriteCareerLists(form, guard);
  if (!form.Dogfight.Checked) {
    if (generator_replaced && names.last_pass) WriteGeneratorCareerList(form, guard, names);
    if (coop_generator_replaced && names.last_pass &&
        Contains(Lower(BackslashPath(form.GameCampaignFolder)), "missions\\net\\ngen")) {
      WriteCoopConfDat(form, guard, names);
    }
    if ((coop_generator_replaced || form.AutoGeneration.Checked) && names.last_pass) {
      WriteMissionPair(form, guard, form.GameCampaignFolder + names.dated);
    }
  }
  // Copies for the single and campaign folders are made only outside co-op and dogfight, on the
  // last pass.
  if (form.CopyMission.Checked && !generator_replaced && !form.Coop.Checked &&
      !form.Dogfight.Checked && names.last_pass) {
    WriteMissionCopies(form, guard, names);
  }
  if (form.Dogfight.Checked) InstallDogfightMission(form, guard, names);
  // For co-op copies only the paths move, to the coop folder under map name plus dated key; the
  // final write below fills them.
  if (form.Coop.Checked && form.CopyMission.Checked && !form.NGenBoot.Checked) {
    const std::string folder = form.GameFolder + "Missions\\Net\\coop\\Tavrek\\";
    CreateFolderOfUnit(form, folder);
    SetMissionPaths(form, folder + form.MapName + names.dated);
  }
  // The final write goes wherever the last SetMissionPaths pointed; if no step in this pass called
  // it, form.MissionPath keeps whatever value it had.
  WriteGameFile(form, guard, form.MissionPath, form.MissionFileText);
  WriteGameFile(form, guard, form.MissionPropertiesPath,
                form.SquadronTable[0].SquadronBriefing.str());
  ErrorLog(form, "Mission installed: " + ShownPathText(form.MissionPath));
}

}  // namespace

// The layout is [Main], an optional generator line, the two class lines, a blank line, then [list]
// followed by the mission name repeated kCareerListEntries times.
std::string CareerListText(const std::string& generator_line, const std::string& side_word,
                           const std::string& nation_word) {
  std::vector<std::string> lines{"[Main]"};
  if (!generator_line.empty()) lines.push_back(generator_line);
  lines.push_back("Class il2.game.campaign.Campaign" + side_word);
  lines.push_back("awardsClass il2.game.campaign.Awards" + nation_word + "fighter");
  lines.emplace_back();
  lines.emplace_back("[list]");
  lines.insert(lines.end(), kCareerListEntries, MissionFileName());
  return JoinLinesCrLf(lines);
}

std::string GeneratorCareerListText(const std::vector<std::string>& lines,
                                    const std::string& dated_mission) {
  std::string text;
  for (const std::string& line : lines) {
    // Every end entry and every plain-name entry is dropped, so the plain name appears once, as
    // the last line without a trailing CRLF, after the dated entry if one is given.
    if (IsEndMissionEntry(line) || EqualsIgnoreCase(Trim(line), MissionFileName())) continue;
    text += line;
    text += kCrLf;
  }
  if (!dated_mission.empty()) {
    text += dated_mission;
    text += kCrLf;
  }
  return text + MissionFileName();
}

std::string CoopConfDatText(const std::vector<std::string>& lines,
                            const std::string& dated_mission) {
  std::string text;
  for (const std::string& line : lines) {
    // The dated entry, indented two blanks, goes before every line containing "[$locale]". With no
    // entry, every line is kept and each ends in CRLF.
    if (!dated_mission.empty() && Contains(line, "[$locale]")) {
      text += "  " + dated_mission;
      text += kCrLf;
    }
    text += line;
    text += kCrLf;
  }
  return text;
}

std::string ServerSettingsText(const TMainForm& form) {
  // Planes that players of each side may take, by aircraft class.
  std::map<std::string, int> planes_by_class[2];
  int side_total[2] = {0, 0};
  // Squadrons 0 to LastSquadron are summed by class for army "1" (side 0) and army "2" (side 1).
  // Other armies, non-flyable squadrons and zero or unreadable plane counts are left out.
  for (int i = 0; i <= form.LastSquadron; ++i) {
    const SquadronEntry& squadron = form.SquadronTable[i];
    const int side = squadron.SquadronArmy == "1" ? 0 : squadron.SquadronArmy == "2" ? 1 : -1;
    const int planes = StrToIntDef(squadron.PlanesFlight, 0);
    if (side < 0 || planes <= 0 || squadron.SquadronFlyable != "1") continue;
    planes_by_class[side][squadron.SquadronClass.str()] += planes;
  }
  std::vector<std::string> lines{"[Common]"};
  if (form.SCTimeLimitBox.Text != "No Time Limit") {
    const std::string& limit = form.SCTimeLimitBox.Text;
    // Only the text before the first blank is kept, so "30 Minutes" gives "TimeLimit=30". A text
    // without a blank is kept whole, since find returns npos.
    lines.push_back("TimeLimit=" + Trim(limit.substr(0, limit.find(' '))));
  }
  lines.push_back(form.StaticPlaneCountBox.Text == "Yes" ? "CountStaticPlanes=1"
                                                         : "CountStaticPlanes=0");
  lines.emplace_back();
  for (int side = 0; side < 2; ++side) {
    if (side == 1) lines.emplace_back();
    lines.push_back(side == 0 ? "[PlanesArmy1]" : "[PlanesArmy2]");
    // Classes follow the order of AircraftClassTable, and one that no squadron supplied is
    // omitted. SquadronClass must read exactly "Class air." plus ClassName to be counted.
    for (int type = 0; type <= form.LastAircraftClass; ++type) {
      const AircraftClassEntry& aircraft = form.AircraftClassTable[type];
      const auto found = planes_by_class[side].find("Class air." + aircraft.ClassName);
      if (found == planes_by_class[side].end()) continue;
      lines.push_back(aircraft.ClassGameName + "=" + IntToStr(found->second) +
                      aircraft.BannedPayload);
      side_total[side] += found->second;
    }
  }
  // Planes and Pilots both take the side's total from the per-class lines, so a side with none
  // gives "Planes=0".
  for (int side = 0; side < 2; ++side) {
    const std::string total = IntToStr(side_total[side]);
    lines.emplace_back();
    lines.push_back(side == 0 ? "[Army1]" : "[Army2]");
    lines.push_back("Planes=" + total);
    lines.push_back("Pilots=" + total);
  }
  lines.emplace_back();
  std::string text;
  // Lines are joined with CRLF between them; the closing empty line makes the text end in CRLF.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += kCrLf;
    text += lines[i];
  }
  return text;
}

std::string ServerSettingsPath(const std::string& mission_path) {
  // The test ignores case, so "x.MIS" gives "x.ini"; any other name gets ".ini" appended.
  if (EndsWith(Lower(mission_path), ".mis")) {
    return mission_path.substr(0, mission_path.size() - 4) + ".ini";
  }
  return mission_path + ".ini";
}

bool IsPlainMissionName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
    for (const char forbidden : std::string_view("\\/:*?\"<>|")) {
      if (c == forbidden) return false;
    }
  }
  return true;
}

void CoverCareerFiles(TMainForm& form, PassGuard& guard) {
  std::vector<std::string> paths;
  // All eleven career-folder files below are handed to the guard in one call, whether or not they
  // exist.
  for (const char* name : {"campaign.ini", "conf.dat", "info.mis", "info.properties", "status.dat",
                           "tavrekmission.mis", "tavrekmission.properties", "logbook.dat",
                           "crew.txt", "debriefing.txt", "archive.dat"}) {
    paths.push_back(form.GameCampaignFolder + name);
  }
  guard.CoverFiles(paths);
}

void InstallMission(TMainForm& form, int pass, PassGuard& guard) {
  InstallationNames names;
  // The year is widened before multiplying. For example, 1943-07-01 gives 19430000 + 700 + 1 =
  // 19430701, and MissionTime is appended as text.
  names.dated = IntToStr(static_cast<long long>(form.CampaignYear) * 10000 +
                         form.CampaignMonth * 100 + form.CampaignDay) +
                form.MissionTime;
  // Squadron 0's nation, in upper case, names the nation folders.
  names.nation = AsciiUpperCase(form.SquadronTable[0].SquadronNation);
  // Only pass number 1 counts as the last pass.
  names.last_pass = pass == 1;
  try {
    InstallSteps(form, guard, names);
  } catch (const FileError& error) {
    throw FileError(std::string("The mission could not be installed: ") + error.what());
  }
}
