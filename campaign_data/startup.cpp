#include "campaign_data/startup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/batch_driver.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/messages.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_end.h"
#include "campaign_progression/territory.h"
#include "campaign_setup/densities.h"
#include "campaign_setup/dogfight_link.h"
#include "campaign_setup/game_edition.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/panels.h"
#include "mission_generation/pass_guard.h"
#include "mission_generation/pipeline.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/player_name.h"
#include "mission_results/player_seat.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/leaf_folders.h"
#include "platform/stale_temporaries.h"

namespace {

constexpr unsigned kVirtualKeyG = 71;

// Ctrl+Shift+G generates the next mission while the game runs.
void RegisterGenerateHotKey(TMainForm& form) {
  HotKeys& hot_keys = form.Platform.HotKeyService();
  form.HotKeyId = hot_keys.GlobalAddAtom("Hotkey1");
  hot_keys.RegisterHotKey(form.HotKeyId, HotKeys::kModControl | HotKeys::kModShift, kVirtualKeyG,
                          [&form](int id) { WMHotKey(form, id); });
}

void SeedRandomGenerator(TMainForm& form) {
  form.Rand.SetSeed(
      form.Platform.FixedRandomSeed.value_or(form.Platform.ClockService().UtcMillisecondsOfDay()));
}

void ResetRunTexts(TMainForm& form) {
  form.ErrorText.clear();
  form.CampaignNews.clear();
  form.CampaignNewsRu.clear();
  form.FrontNews.clear();
  form.FrontNewsRu.clear();
  for (std::string* trigger : {&form.DeTrigger, &form.RuTrigger, &form.DeDestroyTrigger,
                               &form.RuDestroyTrigger, &form.DeSunkTrigger, &form.RuSunkTrigger}) {
    *trigger = "None";
  }
  for (int* count :
       {&form.DeDestroyCount, &form.RuDestroyCount, &form.DeSunkCount, &form.RuSunkCount}) {
    *count = 100;
  }
  for (TComboBox* box : {&form.DeSupplyBox, &form.RuSupplyBox, &form.DeOilBox, &form.RuOilBox}) {
    box->Text = "Default";
  }
  form.RadioBox.Text = "Campaign Default";
  form.StaticPlaneCountBox.Text = "Yes";
  form.VoteLevelBox.Text = "100";
}

// 1 generates a mission; a debriefing or update start begins at 0.
int StartingDayStep(const TMainForm& form) {
  const std::string first = form.ParamStr(1);
  const bool generates =
      !form.ParamStr(0).empty() && !Contains(first, "debri") && !Contains(first, "netupdate");
  return generates ? 1 : 0;
}

// The whole roster and every location's flag, so that nothing of a campaign used before
// survives a switch to another.
void ClearPilotRoster(TMainForm& form) {
  form.PilotRoster.ForEachEntry([](PilotEntry& pilot) {
    for (ShortText* field : {&pilot.RosterName, &pilot.RosterHomeTown}) field->clear();
    for (SharedText* field : {&pilot.RosterPhoto, &pilot.RosterNoseArt}) field->clear();
    for (TinyText* field : {&pilot.RosterKills, &pilot.RosterGroundKills, &pilot.RosterSorties,
                            &pilot.RosterRank, &pilot.RosterMedalCount, &pilot.RosterBirthDate}) {
      field->clear();
    }
  });
}

void ClearStationaryFlags(TMainForm& form) {
  form.LocationTable.ForEachEntry([](LocationEntry& location) { location.StationaryFlag = 0; });
}

// A hidden run never asks: it goes on with the folder it has.
void CheckProgramFolder(TMainForm& form) {
  if (form.CommandLineRun() || ProgramFolderHoldsProgram(form)) return;
  form.SetMainPath.InitialDir = RunningProgramFolder(form);
  form.SetMainPath.Execute();
}

void LogParameters(TMainForm& form) {
  for (int i = 0; i <= 2; ++i) {
    const std::string parameter = form.ParamStr(i);
    if (!parameter.empty()) {
      ErrorLog(form, "Parameter String" + IntToStr(i) + " = " + parameter);
    }
  }
}

bool EditionHasGeneratorReplacements(const std::string& game_id) {
  for (const char* edition : {"IL2FB", "PF", "PFm", "AEP", "PE2", "1946"}) {
    if (game_id == edition) return true;
  }
  return false;
}

// Fits the choices to the game's edition and to a running server.
void FitChoicesToEdition(TMainForm& form) {
  if (!EditionHasGeneratorReplacements(form.GameID)) {
    form.DGENBoot.SetChecked(false);
    form.DGENBoot.Visible = false;
    form.NGenBoot.SetChecked(false);
    form.NGenBoot.Visible = false;
  }
  if (form.ServerActive == "True") {
    form.Dogfight.SetChecked(true);
    for (TMenuItem* item : {&form.DGENBoot, &form.NGenBoot, &form.Coop, &form.AutoGeneration}) {
      item->SetChecked(false);
    }
  }
}

// The edition, the choices that follow from it and the densities are all set before the one save
// of the settings, which is part of setting the edition up: a failed save is told before the log
// says the edition was checked.
void SetUpEditionAndDensities(TMainForm& form) {
  IdentifyGameEdition(form);
  FitChoicesToEdition(form);
  TakeAllDensities(form);
  ErrorLog(form, "Game version checked [" + form.GameID + "].");
  ErrorLog(form, "Game version includes IL2AEP [" + form.GameIncludesAEP + "].");
  ErrorLog(form, "Game version successfully set up.");
}

// The folders below the game and program folders that this program writes in: the game's
// career generator folder, its own mission folders of every mode and nation, and the campaigns'
// backup folders.
std::vector<std::string> WrittenSubfolders(const TMainForm& form) {
  std::vector<std::string> folders;
  const auto each_below = [&folders](const std::string& parent) {
    for (const std::string& name : ListDirectory(parent, "*", EntryKind::kFolders)) {
      folders.push_back(parent + name + "\\");
    }
  };
  // Most nations' folders have no folder of this program's: each is listed, which tells it, in
  // place of looking for the folder and then listing the nation's to find it in any case. One
  // that the disk shows to hold no folder at all is not listed.
  const auto own_folder_in_each = [&folders](const std::string& parent) {
    LeafFolders leaves(parent);
    for (const std::string& name : ListDirectory(parent, "*", EntryKind::kFolders)) {
      if (leaves.HoldsNoFolder(name)) continue;
      const std::string nation = parent + name + "\\";
      if (!ListDirectory(nation, "Tavrek", EntryKind::kFolders).empty()) {
        folders.push_back(nation + "Tavrek\\");
      }
    }
  };
  if (!form.GameFolder.empty()) {
    const std::string& game = form.GameFolder;
    folders.push_back(game + "DGen\\");
    folders.push_back(game + "Missions\\Net\\coop\\Tavrek\\");
    folders.push_back(game + "Missions\\Net\\dogfight\\Tavrek\\");
    own_folder_in_each(game + "Missions\\Campaign\\");
    own_folder_in_each(game + "Missions\\Single\\");
  }
  each_below(form.ProgramFolder + "Backup\\");
  return folders;
}

// Temporaries that a save killed half-way left in the folders this program writes to.
void RemoveInterruptedSaves(TMainForm& form) {
  std::vector<std::string> folders{form.ProgramFolder,   ProgramDataFolder(form),
                                   form.DataFilesFolder, form.CampaignDataFolder,
                                   form.CampaignFolder,  form.GameFolder};
  for (std::string& folder : WrittenSubfolders(form)) folders.push_back(std::move(folder));
  // A folder named twice (the data folder as the campaign's) is searched once. One reached by
  // two paths (a link) is searched twice, which costs less than a look at each folder to find
  // such: the second search finds nothing left to remove. A missing folder lists nothing.
  std::vector<std::string> searched;
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    std::string resolved = ResolvedPathText(folder);
    if (std::find(searched.begin(), searched.end(), resolved) != searched.end()) continue;
    searched.push_back(std::move(resolved));
    for (const std::string& name : RemoveStaleTemporaries(folder)) {
      ErrorLog(form, "Removed " + folder + name + ", left by a save that was interrupted.");
    }
  }
}

// The rest of an interactive start: the window shows the chosen campaign.
void OpenChosenCampaign(TMainForm& form) {
  ErrorLog(form, "Mission Button Enabled.");
  form.MissionButton.Enabled = true;
  ShowCampaignPicture(form);
  if (!form.CampaignFolder.empty()) form.StatusBar.SimpleText = ShownPathText(form.CampaignFolder);
  PlayerNameCheck(form);
  ErrorLog(form, "Player Name Checked.");
  form.Scoring.SetChecked(false);
  UniversalPaints(form);
  ErrorLog(form, "Universal Paints Initialized.");
  ModeDescription(form);
  ErrorLog(form, "Description Determined.");
  if (!form.CampaignFolder.empty()) {
    const HeldSeatChanges opened(form);
    InitializeCampaign(form);
    ErrorLog(form, "Initialize Campaign.");
    ShowWhetherCampaignEnded(form);
  } else {
    ErrorLog(form, "No Campaign selected.");
    form.CampaignDataFolder = form.DataFilesFolder;
    LoadPlaneInfo(form);
  }
}

}  // namespace

void FormCreate(TMainForm& form) {
  // A command-line run goes from its start straight on to the work its arguments ask for, with
  // nothing but its own writes in between: the files its start read serve that work as read, as
  // long as they are still the same files on disk.
  std::optional<FileReadScope> read_once;
  if (form.CommandLineRun()) read_once.emplace(form.FileReads);
  RegisterGenerateHotKey(form);
  form.TimeOutTimer.SetEnabled(true);
  SetOptionDefaults(form);
  CleanUpPanels(form);
  const bool set_up = StartupExecute(form);
  ErrorLog(form, "Form Create Complete");
  // The work a command line asks for comes after the window is made, as its log tells.
  if (set_up && form.CommandLineRun()) {
    ErrorLog(form, "Begin Parameter Check");
    ChkParams(form);
  }
}

bool StartupExecute(TMainForm& form) {
  const FolderCacheScope known_folders(form.Folders);
  const FileReadScope read_once(form.FileReads);
  SeedRandomGenerator(form);
  CleanUpPanels(form);
  ModeDescription(form);
  form.Debrief.Caption.clear();
  ResetRunTexts(form);
  form.PlayerLogText.clear();
  form.PlayerRankIndex = -1;
  form.InitialStationary = -1;
  form.ProgramFolder.clear();
  form.DeployDistance = {1750, 1750};
  form.TaskForceSpeed = {16, 16, 16};
  form.DayStep = StartingDayStep(form);
  ClearPilotRoster(form);
  ClearStationaryFlags(form);
  MarkTablesNotLoaded(form);
  form.InfoLabel.Caption = "Tavrek 3.37";
  ReadIni(form);
  if (form.ProgramFolderInUse) return false;
  ReadFBDIni(form);
  CheckProgramFolder(form);
  if (form.ProgramFolderInUse) return false;
  DeleteFile(form.ProgramFolder + "tavrekerror.txt");
  LogParameters(form);
  ErrorLog(form, "Tavrek.ini processed.");
  if (!ClaimCampaignFolder(form)) return false;
  RemoveInterruptedSaves(form);
  // Before anything reads the campaign: a mission generation that died midway is undone, and
  // the settings it had changed are read again.
  if (RecoverInterruptedPass(form)) {
    ReadIni(form);
    ReadFBDIni(form);
    if (!ClaimCampaignFolder(form)) return false;
  }
  GetMessages(form);
  ErrorLog(form, "Loaded messages processed.");
  SetUpEditionAndDensities(form);
  if (!form.CommandLineRun()) OpenChosenCampaign(form);
  return true;
}

void LoadCampaignMap(TMainForm& form) {
  CampaignInfo(form);
  MapList(form, form.MapName);
  TargetLocations(form);
  ReadTerritory(form);
  SetTgtNation(form, 0);
  FrontObjects(form);
}

void InitializeCampaign(TMainForm& form) {
  // The loaders below read some files twice (the armour table, the front objects, the static
  // objects): the second time they get the lines of the first.
  const FolderCacheScope known_folders(form.Folders);
  const FileReadScope read_once(form.FileReads);
  CleanUpPanels(form);
  CleanUpCampChk(form);
  ModeDescription(form);
  ArmorList(form);
  LoadShipInfo(form);
  InitializeGroundUnits(form);
  LoadCampaignMap(form);
  LoadMissingCampaignTables(form, true);
  // The owners were first set before the columns were known, and a sea is held by the side
  // whose column is there: set them again now, or the seas of an opened campaign lose their
  // owners at its next save.
  SetTgtNation(form, 0);
  form.SkinImage.Visible = false;
  LoadStationary(form);
}

void LoadMissingCampaignTables(TMainForm& form, bool sort_pilots) {
  if (form.LastStationary < 0) StationaryList(form);
  if (form.LastColumn < 0) ColumnList(form);
  if (form.LastSquadron < 0) {
    SquadronList(form, "OFF");
    SquadronBase(form);
    SaveSquadrons(form, 0);
    LoadPilots(form);
    if (sort_pilots) {
      PilotSortThenSave(form);
    } else {
      SavePilot(form, 0);
    }
  }
}

void ShowWhetherCampaignEnded(TMainForm& form) {
  const std::string message = CampaignEndFound(form);
  if (!message.empty()) ShowCampaignEnded(form, message);
}

void MarkTablesNotLoaded(TMainForm& form) {
  form.LastLocation = -1;
  form.LastColumn = -1;
  form.LastStationary = -1;
  form.LastSquadron = -1;
}

void WMHotKey(TMainForm& form, int hot_key_id) {
  if (hot_key_id == form.HotKeyId) BetweenMissionCompiler(form);
}

void TimeOutTimerTimer(TMainForm& form) {
  if (form.CommandLineRun() && GeneratorReplacementOn(form)) {
    ErrorLog(form, "Terminate Program.");
    form.Close();
  }
  ErrorLog(form, "Check for Termination.");
}

bool GeneratorReplacementOn(const TMainForm& form) {
  return (form.Coop.Checked && form.NGenBoot.Checked) ||
         (form.AutoGeneration.Checked && form.DGENBoot.Checked);
}

void ShowCampaignPicture(TMainForm& form) {
  if (form.CampaignFolder.empty()) return;
  const std::string picture = form.CampaignFolder + "cimage.jpg";
  if (!FileExists(picture)) return;
  try {
    form.CImage.LoadFromFile(picture);
  } catch (const FileError& error) {
    ErrorLog(form, std::string("The campaign picture cannot be shown: ") + error.what());
  }
}
