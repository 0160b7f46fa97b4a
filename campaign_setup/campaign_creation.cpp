#include "campaign_setup/campaign_creation.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/game_campaign_folder.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "campaign_progression/timetable.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/campaign_list.h"
#include "campaign_setup/campaign_tweaks.h"
#include "campaign_setup/career_files.h"
#include "campaign_setup/creation_sequence.h"
#include "campaign_setup/master_mission_reader.h"
#include "campaign_setup/mission_import.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/panels.h"
#include "campaign_setup/player_defined_files.h"
#include "campaign_setup/services.h"
#include "campaign_setup/setup_errors.h"
#include "campaign_setup/start_placement.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/event_log.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/player_name.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/text_file.h"

namespace {

// Files of a campaign folder that a new campaign replaces; other files (the dogfight-server
// preferences among them) stay.
constexpr const char* kCampaignFileMarks[] = {".tavrek", ".properties", ".mis", ".rds", ".dat",
                                              ".rls",    ".srd",        ".bak", ".jpg"};

void DeleteMarkedFiles(const std::string& folder) {
  for (const std::string& name : ListDirectory(folder, "*")) {
    bool marked = false;
    for (const char* mark : kCampaignFileMarks) marked = marked || Contains(name, mark);
    if (marked) DeleteFile(folder + name);
  }
}

// The campaign's counted files that the new campaign or career starts without.
void RemoveCountedFiles(TMainForm& form, std::initializer_list<RecordFile> files) {
  for (const RecordFile file : files) RemoveCountedFile(form, file);
}

void ShowNewCampaignSelection(TMainForm& form) {
  form.InfoLabel.Caption = "New Campaign";
  form.DescLabel.Caption =
      "Please select a nation/service and a campaign then click 'Start' to create the campaign.";
  for (TControl* control : std::initializer_list<TControl*>{&form.NewCampBox, &form.DefaultNation,
                                                            &form.CampStartButton}) {
    control->Visible = true;
    control->Enabled = true;
  }
}

// What the new campaign is made of, all found and checked before anything is deleted.
struct CreationPlan {
  CampaignListEntry section;
  std::string data_folder;
  std::string master_mission;
  std::set<std::string> nations;  // of the master mission's squadrons, by their unit names
};

std::set<std::string> SquadronNations(const MasterMission& mission) {
  std::set<std::string> nations;
  for (const std::string& group : mission.squadron_groups) {
    for (const std::string& line : SplitTextLines(group)) {
      if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
        nations.insert(Country(line.substr(1, line.size() - 2)));
      }
    }
  }
  return nations;
}

// The nations whose squadrons fly in the battle, as its master mission names them; none when
// the campaign list, the battle or its master mission is missing or cannot be read.
std::set<std::string> BattleNations(TMainForm& form, const std::string& battle) {
  try {
    std::string data_folder;
    const std::string list = CampaignListPath(form, &data_folder);
    if (list.empty()) return {};
    const std::optional<CampaignListEntry> section =
        FindBattleSection(ReadTextLines(list), battle, BattleHeaderMatch::kIgnoreCase);
    if (!section) return {};
    const std::string master_mission =
        FindMasterMissionIn(form, data_folder, battle, section->map_name, true);
    if (master_mission.empty()) return {};
    // The squadrons are the same whatever group the aircraft types put them in.
    return SquadronNations(
        ReadMasterMission(*form.FileReads.Lines(master_mission), MasterMissionTypes{}));
  } catch (const FileError& error) {
    ErrorLog(form, error.what());
    return {};
  }
}

// A service none of whose squadrons fights in the battle still gets the player's squadron
// there, alone of its nation: the player is asked first.
bool ServiceTakenForBattle(TMainForm& form, const Service& service, const CreationPlan& plan,
                           const std::string& battle) {
  if (plan.nations.count(std::string(service.nation_code)) != 0) return true;
  const std::string text = "No squadron of the " + std::string(service.display_name) +
                           " service fights in " + battle +
                           ": the player's squadron would be the only one of its nation there. "
                           "Create the campaign all the same?";
  ErrorLog(form, text);
  return form.Controls.DialogService().MessageBox(text, form.Application.Title,
                                                  MessageButtons::kOkCancel) == ModalResult::kOk;
}

// Finds the list, the battle's section and its master mission and reads the mission as the
// import will; stops with the reason when any of them is missing or unusable. The aircraft
// types of the battle's data folder are loaded for the check.
CreationPlan PlanCreation(TMainForm& form, const std::string& battle) {
  CreationPlan plan;
  const std::string list = CampaignListPath(form, &plan.data_folder);
  if (list.empty())
    LogAndStop(form, "No allcampaigns.tavrek found.", "No allcampaigns.tavrek found.");
  const std::optional<CampaignListEntry> section =
      FindBattleSection(ReadTextLines(list), battle, BattleHeaderMatch::kIgnoreCase);
  if (!section) {
    const std::string text = "The campaign list has no battle " + battle + ".";
    LogAndStop(form, text, text);
  }
  plan.section = *section;
  plan.section.battle = battle;
  if (const std::string problem = SectionProblem(plan.section); !problem.empty()) {
    LogAndStop(form, problem, problem);
  }
  form.CampaignDataFolder = plan.data_folder;
  LoadPlaneInfo(form);
  plan.master_mission = FindMasterMission(form, battle, plan.section.map_name, true);
  if (plan.master_mission.empty()) {
    const std::string text =
        "Error: No matching master mission file was found. Check the "
        "Tavrek MASTER folder for " +
        form.ProgramFolder + "Masters\\" + plan.section.map_name + ".mis.";
    LogAndStop(form, text, text);
  }
  const MasterMission mission =
      ReadCheckedMasterMission(form, plan.master_mission, LeftOutFlights::kLoggedWhenRefused);
  plan.nations = SquadronNations(mission);
  MapList(form, plan.section.map_name);
  const std::string map_folder = form.MapLoadPath.substr(0, form.MapLoadPath.find('/'));
  if (!mission.map_name.empty() && form.MapLoadPath != "None" &&
      AsciiLowerCase(map_folder) != AsciiLowerCase(mission.map_name)) {
    const std::string text = "The master mission " + plan.master_mission + " is made for the map " +
                             mission.map_name + ", not for " + plan.section.map_name + ".";
    LogAndStop(form, text, text);
  }
  return plan;
}

void PrepareGameFolders(TMainForm& form, const std::string& folder_code) {
  form.GameCampaignFolder = form.GameFolder + "Missions\\Campaign\\" + folder_code + "\\Tavrek\\";
  for (const std::string& kind : {std::string("Campaign\\"), std::string("Single\\")}) {
    const std::string service_folder = form.GameFolder + "Missions\\" + kind + folder_code;
    if (!DirectoryExists(service_folder)) CreateDir(service_folder);
    if (!DirectoryExists(service_folder + "\\Tavrek")) CreateDir(service_folder + "\\Tavrek");
  }
}

void ShowCampaignPicture(TMainForm& form, const std::string& master_mission) {
  const std::string picture = master_mission.substr(0, master_mission.size() - 3) + "jpg";
  const std::string target = form.CampaignFolder + "cimage.jpg";
  if (FileExists(picture)) CopyFile(picture, target, false);
  if (!FileExists(target)) return;
  try {
    form.CImage.LoadFromFile(target);
  } catch (const FileError& error) {
    ErrorLog(form, error.what());
  }
}

// The files this program writes in the game's folder of a career: the career list, the game's
// career start, status and introduction files, the installed mission and its briefing, the
// player's log book and archive, the campaign picture and, where a career of the game's own
// generator was played in the folder, the campaign's files.
constexpr const char* kCareerFolderFiles[] = {"campaign.ini",
                                              "conf.dat",
                                              "status.dat",
                                              "info.mis",
                                              "info.properties",
                                              "tavrekmission.mis",
                                              "tavrekmission.properties",
                                              "logbook.dat",
                                              "archive.dat",
                                              "cimage.jpg",
                                              "events.dat",
                                              "aces.dat",
                                              "documents.dat",
                                              "recons.dat",
                                              "squadron.dat",
                                              "supply.dat"};

// A dated copy of a mission: the campaign date's eight digits and the mission of the day
// ("194504061.mis"), with its briefing.
bool IsDatedMissionCopy(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot < 8) return false;
  const std::string extension = AsciiLowerCase(name.substr(dot));
  if (extension != ".mis" && extension != ".properties") return false;
  return IsAllDigits(std::string_view(name).substr(0, dot));
}

bool WrittenInCareerFolder(const std::string& name) {
  if (EndsWith(AsciiLowerCase(name), ".tavrek") || IsDatedMissionCopy(name)) return true;
  for (const char* file : kCareerFolderFiles) {
    if (EqualsIgnoreCase(name, file)) return true;
  }
  return false;
}

// The game-side career folder of the mode (DetermineCampFolder) is cleared of the files this
// program wrote there only when it is the campaign's own: a shared co-op or dogfight folder keeps
// the files of other campaigns. The player's own files (his missions, notes) stay, named in the
// run log.
void ClearGameCampaignFolder(TMainForm& form, const std::string& own_folder) {
  DetermineCampFolder(form);
  if (AsciiLowerCase(form.GameCampaignFolder) != AsciiLowerCase(own_folder)) return;
  std::vector<std::string> kept;
  int removed = 0;
  for (const std::string& name : ListDirectory(form.GameCampaignFolder, "*")) {
    if (!WrittenInCareerFolder(name)) {
      kept.push_back(name);
    } else if (DeleteFile(form.GameCampaignFolder + name)) {
      ++removed;
    }
  }
  const std::string folder = ShownPathText(form.GameCampaignFolder);
  if (removed > 0) {
    ErrorLog(form,
             "Removed " + IntToStr(removed) + " files of an earlier campaign from " + folder + ".");
  }
  for (const std::string& name : kept) {
    ErrorLog(form, "Kept " + name + " in " + folder + ": Tavrek did not write it.");
  }
}

// Everything a new campaign is made of, in its campaign folder (the active one by now), the
// game's folders, the backup folder and the settings. The campaign is backed up once it is
// whole. Answers where the backups of an earlier campaign of the backup folder were kept; empty
// when there were none.
std::string BuildNewCampaign(TMainForm& form, const CreationPlan& plan,
                             const std::string& folder_code, const EarlierCampaign& earlier) {
  // What was found changed in the files the new campaign replaces holds nothing against it.
  ForgetFilesChangedOutside(form);
  DeleteMarkedFiles(form.CampaignFolder);
  ImportBattle(form, plan.section, plan.master_mission);
  ShowCampaignPicture(form, plan.master_mission);

  PrepareGameFolders(form, folder_code);
  KeepEarlierCareerFiles(form, earlier, "the new campaign was not made");
  DeleteFilesOf(form.CampaignFolder, {"aces.dat", "crew.tavrek"});
  RemoveCountedFiles(form, {RecordFile::kPaints, RecordFile::kEvents});
  DeleteFilesOf(form.GameCampaignFolder, {"archive.dat", "logbook.dat", "conf.dat"});
  ForgetWritten(form, WrittenFile::kLogBook);
  DeleteFilesOf(form.CampaignFolder, {"debriefing.txt", "squad.txt", "aces.txt", "base.txt",
                                      "victory.txt", "documents.dat"});
  SquadronList(form, "OFF");
  GetDefaultNation(form);
  SaveSquadrons(form, 0);

  ClearGameCampaignFolder(form, form.GameCampaignFolder);
  SetUpCampIni(form);
  WriteIni(form);
  CampaignTweaks(form);
  // Named in the campaign record at once; the campaign is backed up once it is whole.
  form.BackupFolder = NewBackupFolder(form, form.BattleName, folder_code);
  UpDateCampaignInfo(form);

  PlaceCampaignStart(form, plan.master_mission, PlayerMerge::kAfterBases);
  ApplyUniversalPaints(form);
  TimeTable(form);
  RemoveCountedFile(form, RecordFile::kPilots);
  LoadPilots(form);
  SavePilot(form, 0);
  SaveSquadrons(form, 0);
  SetLogDate(form);
  const std::string earlier_backups = BeginNewCampaignBackups(form, earlier.campaign_folder);

  CleanUpPanels(form);
  CleanUpCampChk(form);
  SetUpCampIni(form);
  return earlier_backups;
}

}  // namespace

void NewCampaignClick(TMainForm& form) {
  form.DescLabel.Caption.clear();
  CleanUpPanels(form);
  if (form.AutoGeneration.Checked && !form.DGENBoot.Checked) {
    const std::string text = form.Messages.Text(MessageSection::kErrors, 19);
    LogAndStop(form, text, text);
  }
  if (form.NGenBoot.Checked && !form.DGENBoot.Checked) {
    form.DescLabel.Caption =
        "Warning: The campaign create option is not for the \"In-Game Replacement\" option.\r\n"
        "Create a new career using the Multiplayer Campaign Mode in \"Forgotten Battles\".";
    const std::string text = form.Messages.Text(MessageSection::kErrors, 20);
    LogAndStop(form, text, text);
  }
  // The event log is marked as scored only when a campaign is created from this screen.
  ShowNewCampaignSelection(form);

  std::vector<std::string> services;
  for (const Service& service : Services()) {
    const std::string folder =
        form.GameFolder + "Missions\\Campaign\\" + std::string(service.folder_code);
    if (DirectoryExists(folder) || form.ServerActive == "True") {
      services.emplace_back(service.display_name);
    }
  }
  form.DefaultNation.Items = services;
  form.DefaultNation.SetItemIndex(0);

  const std::string list = CampaignListPath(form);
  if (list.empty()) LogAndStop(form, "No All Campaign File Found.", "No All Campaign File Found.");
  form.NewCampBox.Items = OfferedBattles(ReadTextLines(list));
  form.NewCampBox.SetItemIndex(form.GameID == "IL2" ? 1 : 0);
  ShowServiceOfChosenBattle(form);
}

void ShowServiceOfChosenBattle(TMainForm& form) {
  const std::set<std::string> nations = BattleNations(form, Trim(form.NewCampBox.Text));
  const auto flies = [&nations](const std::string& name) {
    const Service* service = ServiceByDisplayName(name);
    return service != nullptr && nations.count(std::string(service->nation_code)) != 0;
  };
  if (nations.empty() || flies(form.DefaultNation.Text)) return;
  const std::vector<std::string>& services = form.DefaultNation.Items;
  for (size_t i = 0; i < services.size(); ++i) {
    if (flies(services[i])) {
      form.DefaultNation.SetItemIndex(static_cast<int>(i));
      return;
    }
  }
}

namespace {

// The campaign in use as the window and the tables held it before a Start: a Start refused on
// the way puts it back, in memory as its unit puts back the disk, so that the window names it
// and the next operation works on it.
class CampaignInUse {
 public:
  explicit CampaignInUse(TMainForm& form)
      : form_(form),
        campaign_folder_(form.CampaignFolder),
        data_folder_(form.CampaignDataFolder),
        status_(form.StatusBar.SimpleText),
        info_(form.InfoLabel.Caption),
        description_(form.DescLabel.Caption),
        generate_enabled_(form.GMMenu.Enabled) {}

  // The tables are read again by the next operation that needs them; the campaign record, its
  // map and aircraft at once. Nothing is written.
  void PutBack() {
    form_.CampaignFolder = campaign_folder_;
    form_.CampaignDataFolder = data_folder_;
    MarkTablesNotLoaded(form_);
    ShowCampaignPicture(form_);
    try {
      if (!campaign_folder_.empty()) {
        CampaignInfo(form_);
        MapList(form_, form_.MapName);
      } else {
        LoadPlaneInfo(form_);
      }
    } catch (const std::exception& error) {
      ErrorLog(form_, std::string("The campaign in use could not be read again: ") + error.what());
    }
    form_.StatusBar.SimpleText = status_;
    form_.InfoLabel.Caption = info_;
    form_.DescLabel.Caption = description_;
    form_.GMMenu.Enabled = generate_enabled_;
  }

 private:
  TMainForm& form_;
  std::string campaign_folder_;
  std::string data_folder_;
  std::string status_;
  std::string info_;
  std::string description_;
  bool generate_enabled_;
};

constexpr const char* kNotMade = "No new campaign was made: ";

// A refusal before anything is done: the reason, what to do, and that nothing changed.
[[noreturn]] void RefuseStart(TMainForm& form, const std::string& reason) {
  const std::string text = kNotMade + reason + " Then click Start again.";
  LogAndStop(form, text, text);
}

}  // namespace

void CampStartButtonClick(TMainForm& form) {
  ErrorLog(form, "Campaign Start Button Clicked.");
  const Service* service = ServiceByDisplayName(form.DefaultNation.Text);
  if (form.DGENBoot.Checked && form.AutoGeneration.Checked) {
    if (service != nullptr)
      form.SquadronTable[0].SquadronNation = std::string(service->nation_code);
    WritePlayerDefinedFiles(form);
    return;
  }
  // Without the game's event log no flight of the campaign could ever be scored.
  if (!FileExists(form.GameFolder + form.LogFileName)) {
    if (const std::string fault = EventLogSetUpFault(form); !fault.empty()) {
      RefuseStart(form,
                  "the game writes no event log, so no flight of it could be scored. " + fault);
    }
  }
  // Everything that can fail is checked while the active campaign is still whole; a refusal on
  // the way puts it back as it was.
  CampaignInUse in_use(form);
  if (service != nullptr) form.SquadronTable[0].SquadronNation = std::string(service->nation_code);
  const std::string battle = Trim(form.NewCampBox.Text);
  const std::string folder_code =
      service != nullptr ? std::string(service->folder_code)
                         : AsciiUpperCase(std::as_const(form.SquadronTable)[0].SquadronNation);
  const std::string campaign_folder = NewCampaignFolder(form, battle, folder_code);
  CreationPlan plan;
  try {
    plan = PlanCreation(form, battle);
  } catch (...) {
    in_use.PutBack();
    throw;
  }
  if (service != nullptr && !ServiceTakenForBattle(form, *service, plan, battle)) {
    in_use.PutBack();
    return;
  }
  const bool folder_exists = DirectoryExists(campaign_folder);
  if (folder_exists &&
      form.Controls.DialogService().MessageBox("Over-write existing campaign?", "Continue",
                                               MessageButtons::kOkCancel) != ModalResult::kOk) {
    in_use.PutBack();
    return;
  }
  // The campaign is made whole or not at all: stopped or killed anywhere, the campaign folders,
  // the game's folders, the backups and the settings are left as they were before.
  const EarlierCampaign earlier{form.CampaignFolder, form.GameCampaignFolder, form.BackupFolder};
  std::string earlier_backups;
  try {
    RunAsUnit(form, "New Campaign", [&](PassGuard& guard) {
      // The folders' flushes wait for the end of the unit, each folder once.
      const FolderCacheScope known_folders(form.Folders);
      if (!folder_exists && !ForceFoldersOfUnit(form, campaign_folder)) {
        const std::string text =
            "The campaign folder " + ShownPathText(campaign_folder) + " cannot be created.";
        LogAndStop(form, text, text);
      }
      form.CampaignFolder = campaign_folder;
      guard.CoverCampaignAndSettings();
      earlier_backups = BuildNewCampaign(form, plan, folder_code, earlier);
    });
  } catch (const ProgramError& error) {
    in_use.PutBack();
    const std::string in_use_now =
        form.CampaignFolder.empty()
            ? std::string("no campaign is in use")
            : "the campaign in use is still " + ShownPathText(form.CampaignFolder);
    throw ProgramError(kNotMade + TrimRight(error.what()) + " Nothing of it was kept, and " +
                       in_use_now + ".");
  } catch (...) {
    in_use.PutBack();
    throw;
  }

  form.InfoLabel.Caption = battle + " Campaign";
  form.DescLabel.Caption =
      "Select the Tavrek (" + battle + " " + IntToStr(form.CampaignYear) +
      ") campaign in IL-2's pilot career screen before proceeding. Then, before clicking the "
      "game's \"Start\" button there, return to Tavrek. You can now choose the \"Off-Line "
      "Career\" mode in the Mode menu as well as modify any settings. Click \"Generate "
      "Mission\" when all changes have been made.";
  if (!earlier_backups.empty()) {
    form.DescLabel.Caption += "\r\nThe backups of an earlier " + battle + "_" + folder_code +
                              " campaign were kept in " + ShownPathText(earlier_backups) +
                              "; this campaign's own are in " + ShownPathText(form.BackupFolder) +
                              ".";
  }
  form.Controls.DialogService().MessageBox("Campaign Created", form.Application.Title,
                                           MessageButtons::kOk);
}

namespace {

// The battle names of the game's career generator that name our battles otherwise.
std::string OwnBattleName(const std::string& career_battle) {
  static constexpr std::pair<std::string_view, std::string_view> kRenames[] = {
      {"Guadal1", "Guadalcanal42"},  {"Guadal2", "Guadalcanal42"}, {"Marianas2", "Marianas"},
      {"Japan1", "Kyushu45"},        {"BeforeDDay", "France44"},   {"Normandy", "Normandy44"},
      {"BalatonAir44", "Hungary44"}, {"BerlinAir44", "Germany44"}, {"BerlinAir45", "Berlin"},
      {"Ardennes", "Ardennes44"}};
  for (const auto& [from, to] : kRenames) {
    if (career_battle == from) return std::string(to);
  }
  return career_battle;
}

// What the game's career start file DGEN\conf<code>.ini tells.
struct CareerStart {
  std::vector<std::string> lines;  // its first six lines
  std::string folder;              // the career folder under the game folder, ending in "\"
  std::string battle;
  std::string player_class;
};

[[noreturn]] void Fail(TMainForm& form, const std::string& warning, const std::string& log_line) {
  form.ErrorWarning = warning;
  ErrorLog(form, log_line);
  throw ProgramError(warning);
}

CareerStart ReadCareerStart(TMainForm& form, const std::string& service_code) {
  const std::string path = form.GameFolder + "DGEN\\conf" + service_code + ".ini";
  if (!FileExists(path)) {
    const std::string text = "Error: The game's career start file " + path + " was not found.";
    Fail(form, text, text);
  }
  CareerStart start;
  start.lines = ReadTextLines(path);
  if (start.lines.size() < 6 || !Contains(start.lines[2], "dir=")) {
    const std::string text = "Error: The game's career start file " + path + " is incomplete.";
    Fail(form, text, text);
  }
  start.lines.resize(6);
  start.folder = Trim(Copy(start.lines[2], 5, static_cast<int>(start.lines[2].size()))) + "\\";
  const std::string& last = start.lines[5];
  const size_t blank = last.find(' ');
  start.battle = OwnBattleName(Trim(last.substr(0, blank)));
  start.player_class =
      "Class air." + (blank == std::string::npos ? std::string() : Trim(last.substr(blank + 1)));
  return start;
}

// A squadron's regiment: its name less the squadron digit.
std::string RegimentOf(const std::string& squadron_name) {
  return squadron_name.empty() ? std::string() : squadron_name.substr(0, squadron_name.size() - 1);
}

// The regiments known to the game: those of the battle's squadrons and of squadids.tavrek.
bool IsKnownRegiment(TMainForm& form, const std::string& code) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (RegimentOf(std::as_const(form.SquadronTable)[s].SquadronName.str()) == code) return true;
  }
  try {
    for (const std::string& line : ReadSquadronIds(form)) {
      const std::string trimmed = Trim(line);
      if (trimmed.substr(0, trimmed.find(' ')) == code) return true;
    }
  } catch (const FileError&) {
    // Without the file the battle's squadrons alone tell.
  }
  return false;
}

// The player's squadron name from the regiment code the game's start file gives. A code the game
// does not know, which begins the code of a squadron of the battle (the start file may give
// "USMC_VMF_311" for "USMC_VMF_311z"), stands for that squadron: kept as it is, the player's
// squadron would fly beside the battle's own squadron of the regiment.
std::string PlayerWing(TMainForm& form, const std::string& code) {
  if (code.empty() || IsKnownRegiment(form, code)) return code + "0";
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const ShortText& name = std::as_const(form.SquadronTable)[s].SquadronName;
    if (RegimentOf(name.str()).size() > code.size() && name.starts_with(code)) {
      ErrorLog(form, "The game names the player's regiment " + code +
                         ", a code the game's regiment list does not know; the player "
                         "flies with the battle's squadron " +
                         name + ".");
      return name.str();
    }
  }
  ErrorLog(form, "The game names the player's regiment " + code +
                     ", a code the game's regiment list does not know, and no squadron of "
                     "the battle is of that regiment; the player's squadron flies as " +
                     code + "0.");
  return code + "0";
}

void PresetPlayerBase(TMainForm& form) {
  const std::string nation = form.ParamStr(1);
  SquadronEntry& player = form.SquadronTable[0];
  const bool western = nation == "um" || nation == "un" || nation == "us" || nation == "rz" ||
                       nation == "du" || nation == "gb" || nation == "rn" || nation == "ra" ||
                       nation == "fr";
  if (western &&
      (form.MapTitle == "Berlin" || form.MapName == "Normandy" || form.MapTitle == "Balaton")) {
    player.SquadronHomeBase = "English_Airfield";
  }
  if ((nation == "um" || nation == "us") && form.MapName == "Guadal") {
    player.SquadronHomeBase = "Lunga_Airstrip";
  }
  player.PlanesExtra = 0;
}

void WriteCareerConf(TMainForm& form, const CareerStart& start) {
  const ShortText& player_class = std::as_const(form.SquadronTable)[0].SquadronClass;
  const std::string type = player_class.size() > 10 ? player_class.substr(10) : std::string();
  WriteTextFile(form.GameCampaignFolder + "conf.dat",
                JoinLinesCrLf({start.lines[0], start.lines[1], "dir=" + start.folder,
                               start.lines[3], start.lines[4], form.MapName + " " + type}));
}

}  // namespace

void CreateCampaign(TMainForm& form, const std::string& service_code) {
  PlayerNameCheck(form);
  SetLogDate(form);
  const CareerStart start = ReadCareerStart(form, service_code);
  form.GameCampaignFolder = form.GameFolder + start.folder;
  if (!DirectoryExists(form.GameCampaignFolder)) ForceDirectories(form.GameCampaignFolder);

  std::string data_folder;
  const std::string list = CampaignListPath(form, &data_folder);
  if (list.empty())
    Fail(form, "Error: No allcampaigns.tavrek found.", "No allcampaigns.tavrek found.");
  const std::string earlier_campaign_folder = form.CampaignFolder;
  form.CampaignFolder = form.GameCampaignFolder;
  CoverCampaignOfUnit(form);
  form.CampaignDataFolder = data_folder;
  LoadPlaneInfo(form);
  const std::optional<CampaignListEntry> section =
      FindBattleSection(ReadTextLines(list), start.battle, BattleHeaderMatch::kCaseSensitive);
  const std::string map = section ? section->map_name : form.MapName;
  const std::string master =
      section ? FindMasterMission(form, start.battle, map, false) : std::string();
  if (!section || master.empty() || !SectionProblem(*section).empty()) {
    const std::string looked_for =
        master.empty() ? form.ProgramFolder + "Masters\\" + map + ".mis" : master;
    Fail(form,
         "Error: No matching master mission file was found. Check the Tavrek MASTER folder for " +
             looked_for + ".",
         "No \"" + start.battle + "/" + map + "\" Campaign Found. Creation Failed.");
  }
  ImportBattle(form, *section, master);
  ErrorLog(form, "Master Mission Imported.");
  const std::string picture = master.substr(0, master.size() - 3) + "jpg";
  if (FileExists(picture)) CopyFile(picture, form.GameCampaignFolder + "cimage.jpg", false);

  SquadronList(form, "OFF");
  const std::string wing = PlayerWing(form, Trim(start.lines[1]));
  SquadronEntry& player = form.SquadronTable[0];
  player.SquadronName = wing;
  player.SquadronClass = start.player_class;
  player.SquadronBaseClass = start.player_class;
  SaveSquadrons(form, 0);
  SquadronList(form, "OFF");

  CampaignTweaks(form);
  // Named in the campaign record at once; the campaign is backed up once it is whole.
  form.BackupFolder = NewBackupFolder(
      form, form.BattleName, AsciiUpperCase(std::as_const(form.SquadronTable)[0].SquadronNation));
  UpDateCampaignInfo(form);
  GetColumnStartLocation(form, master);
  AlternateSquadron(form);
  PresetPlayerBase(form);
  GetAirfield(form, master);

  RemoveCountedFiles(form, {RecordFile::kPilots, RecordFile::kPaints, RecordFile::kEvents});
  DeleteFilesOf(form.CampaignFolder, {"aces.dat", "crew.tavrek", "archive.dat", "logbook.dat",
                                      "conf.dat", "debriefing.txt", "campaign.ini", "squad.txt",
                                      "aces.txt", "base.txt", "victory.txt", "documents.dat"});
  ForgetWritten(form, WrittenFile::kLogBook);
  WriteCareerConf(form, start);

  LoadSquadrons(form);
  LoadPilots(form);
  SavePilot(form, 0);
  ApplyUniversalPaints(form);
  TimeTable(form);
  BeginNewCampaignBackups(form, earlier_campaign_folder);
  WriteIni(form);
  ErrorLog(form, "Campaign Created.");
}
