#include "campaign_data/settings_file.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/moved_program_folder.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_lines.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/game_editions.h"
#include "campaign_setup/panels.h"
#include "mission_generation/flights_per_squadron.h"
#include "mission_results/player_seat.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kSettingsFileName = "tavrek.ini";
constexpr int kProgramFolderQuestions = 3;

// The lines of the settings file; none when it is missing or cannot be read.
std::vector<std::string> ReadSettingsFile(TMainForm& form, bool& found) {
  const std::string path = form.ProgramFolder + kSettingsFileName;
  form.SettingsFileRead = LoadedFile{};
  found = FileExists(path);
  if (!found) return {};
  try {
    InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
    // The lines as they stand: one that holds a control character is ignored whole. The lines
    // inspected are those read unless they held such a character, which they have as a blank.
    const bool read_as_inspected = file.report.FirstLineWithControlCharacter() == 0;
    const std::shared_ptr<const TextLines> read =
        read_as_inspected ? std::move(file.text) : form.FileReads.Lines(path);
    form.SettingsFileRead = LoadedFile{path, std::move(file.report)};
    return SplitTextLines(read->Bytes());
  } catch (const FileError& error) {
    found = false;
    ErrorLog(form, std::string("tavrek.ini could not be read (") + error.what() +
                       "); the settings keep their values.");
    return {};
  }
}

void ApplySettingsLines(TMainForm& form, const std::vector<std::string>& lines,
                        SettingsReadLeftovers& leftovers) {
  const int count = std::min(static_cast<int>(lines.size()), kSettingsLineCount);
  for (int number = 1; number <= count; ++number) {
    const std::string& line = lines[number - 1];
    // Settings are text; a line holding control characters is a damaged one, which the
    // read's report holds already.
    if (HoldsControlCharacter(line)) {
      ErrorLog(form, "tavrek.ini line " + IntToStr(number) + " is not text; it is ignored.");
      continue;
    }
    ReadSettingsLine(form, number, line, leftovers);
  }
  if (count < kSettingsLineCount) {
    ErrorLog(form, "tavrek.ini holds " + IntToStr(count) + " of " + IntToStr(kSettingsLineCount) +
                       " lines; the settings it lacks keep their values.");
  }
}

// The program's own data folder is named as it stands on the disk, however an older settings
// file spelt it.
void SettleDataFilesFolder(TMainForm& form) {
  const std::string stock = ProgramDataFolder(form);
  if (form.DataFilesFolder.empty() || SameFolder(form.DataFilesFolder, stock)) {
    form.DataFilesFolder = stock;
  } else {
    form.ThirdPartyPathMenu.SetChecked(true);
  }
}

// A server tool that drives the dogfight mode forces it and the mission copy on.
void ApplyServerTool(TMainForm& form) {
  form.Dogfight.Enabled = true;
  form.CopyMission.Enabled = true;
  if (form.SCUseBox.Text == "Yes" && form.ServerActive == "True") {
    form.Dogfight.SetChecked(true);
    form.CopyMission.SetChecked(true);
    form.Dogfight.Enabled = false;
    form.CopyMission.Enabled = false;
    WriteIni(form);
  }
}

// While the dialog is open, ProgramFolder is set and saved by SetMainPathCanClose; the save
// that opened the dialog is the one that writes.
class ProgramFolderQuestion {
 public:
  explicit ProgramFolderQuestion(TMainForm& form) : form_(form) {
    form_.ProgramFolderDialogOpen = true;
  }
  ~ProgramFolderQuestion() { form_.ProgramFolderDialogOpen = false; }
  ProgramFolderQuestion(const ProgramFolderQuestion&) = delete;
  ProgramFolderQuestion& operator=(const ProgramFolderQuestion&) = delete;

 private:
  TMainForm& form_;
};

std::string ProgramFolderMissingText(const TMainForm& form) {
  const std::string& text = form.Messages.Text(MessageSection::kErrors, 7);
  return text.empty() ? "The Tavrek program folder could not be found." : text;
}

// Asks for the program folder until it holds the program, three times at most.
bool ConfirmProgramFolder(TMainForm& form) {
  for (int asked = 0; !ProgramFolderHoldsProgram(form); ++asked) {
    if (asked == kProgramFolderQuestions) {
      ErrorTrap(form, ProgramFolderMissingText(form));
      return false;
    }
    ProgramFolderQuestion question(form);
    form.SetMainPath.InitialDir = RunningProgramFolder(form);
    form.SetMainPath.Execute();
  }
  return true;
}

bool WriteSettingsCopy(TMainForm& form, const std::string& path, const std::string& text) {
  try {
    WriteTextFile(path, text);
    return true;
  } catch (const FileError& error) {
    const std::string message = std::string("Settings could not be saved: ") + error.what();
    if (form.CommandLineRun()) {
      ErrorTrap(form, message);
      return false;
    }
    ErrorLog(form, message);
    throw FileError(message);
  }
}

// Whether or not a campaign was chosen, the next operation reloads the campaign tables.
void AfterCampaignDialog(TMainForm& form) {
  ModeDescription(form);
  MarkTablesNotLoaded(form);
}

}  // namespace

void ReadIni(TMainForm& form) {
  form.InfoLabel.Caption = "Read Tavrek.ini";
  if (form.ProgramFolder.empty()) form.ProgramFolder = RunningProgramFolder(form);
  // Before anything is written there, the run log included.
  if (!ClaimProgramFolder(form)) return;
  form.GameFolder.clear();

  bool found = false;
  const std::vector<std::string> lines = ReadSettingsFile(form, found);
  SettingsReadLeftovers leftovers;
  const std::string former_program_folder = form.FormerProgramFolder;
  if (found) ApplySettingsLines(form, lines, leftovers);
  if (form.ProgramFolderInUse) return;
  LogIncompleteRead(form, form.SettingsFileRead);
  // Before the settings are saved naming this program folder alone.
  if (form.FormerProgramFolder != former_program_folder) AdoptCampaignsOfMovedProgramFolder(form);

  SettleDataFilesFolder(form);
  if (found) form.BornPlaceTrackBar.SetPosition(leftovers.BornPlaceRadius);
  SetSqFlights(form);
  form.ServerInfo.Text = leftovers.ServerInfo;
  const std::string& repair_time = form.BridgeRepairTimeBox.Text;
  if (!Contains(repair_time, "Mission") && !Contains(repair_time, "Random")) {
    form.BridgeRepairTimeBox.Text = "1 Mission";
    WriteIni(form);
  }
  ApplyServerTool(form);
  const std::string backup = form.ProgramFolder + "Backup\\";
  if (!DirectoryExists(backup)) CreateDir(backup);
}

void WriteIni(TMainForm& form) {
  if (form.ProgramFolderDialogOpen) return;
  if (!form.CommandLineRun() && !ConfirmProgramFolder(form)) return;
  if (!ClaimProgramFolder(form)) return;
  const std::string text = JoinLinesCrLf(SettingsFileLines(form));
  const std::string path = form.ProgramFolder + kSettingsFileName;
  KeepDamagedOriginal(form, form.SettingsFileRead, path);
  if (!WriteSettingsCopy(form, path, text)) return;
  // The game's copy goes only into a folder that holds the game: none into a folder chosen by
  // mistake.
  if (form.GameFolder.size() > 1 && HoldsGameExecutable(form.GameFolder)) {
    WriteSettingsCopy(form, form.GameFolder + kSettingsFileName, text);
  }
}

void SetMainPathCanClose(TMainForm& form, bool&) {
  form.ProgramFolder = ExtractFilePath(form.SetMainPath.FileName);
  WriteIni(form);
}

void SelectCampPathClick(TMainForm& form) {
  form.InfoLabel.Caption = "Select Tavrek Campaign";
  CleanUpPanels(form);
  form.SetCampPath.InitialDir = form.ProgramFolder;
  form.GMMenu.Enabled = true;
  try {
    form.SetCampPath.Execute();
  } catch (...) {
    AfterCampaignDialog(form);
    throw;
  }
  AfterCampaignDialog(form);
}

void SetCampPathCanClose(TMainForm& form, bool&) {
  // The career folder of the campaign left, which the one chosen may share.
  FindGameCampaignFolder(form);
  const EarlierCampaign left{form.CampaignFolder, form.GameCampaignFolder, form.BackupFolder};
  form.CampaignFolder = ExtractFilePath(form.SetCampPath.FileName);
  form.GameCampaignFolder.clear();
  WriteIni(form);
  ShowCampaignPicture(form);
  if (!DirectoryExists(form.CampaignFolder)) CreateDir(form.CampaignFolder);
  StartupExecute(form);
  {
    const HeldSeatChanges opened(form);
    InitializeCampaign(form);
  }
  TakeBackCareerFiles(form, left);
  ModeDescription(form);
  ShowWhetherCampaignEnded(form);
}

void ThirdPartyPathMenuClick(TMainForm& form) {
  form.InfoLabel.Caption = "Select Third Party Grand Campaign Data Folder";
  if (!form.ThirdPartyPathMenu.Checked) {
    CleanUpPanels(form);
    form.Set3rdPartyPath.InitialDir = form.ProgramFolder;
    form.Set3rdPartyPath.Execute();
    return;
  }
  form.ThirdPartyPathMenu.SetChecked(false);
  form.DataFilesFolder = ProgramDataFolder(form);
  CleanUpPanels(form);
  form.InfoLabel.Caption = "Stock Grand Campaign Data Folder";
  form.DescLabel.Caption.clear();
  WriteIni(form);
}

void Set3rdPartyPathCanClose(TMainForm& form, bool&) {
  form.DataFilesFolder = ExtractFilePath(form.Set3rdPartyPath.FileName);
  form.InfoLabel.Caption = "Optional Third Party Grand Campaign Data Folder";
  if (!SameFolder(form.DataFilesFolder, ProgramDataFolder(form))) {
    form.DescLabel.Caption =
        "In the future, should you ever wish to start a stock Tavrek campaign, uncheck the Third "
        "Party option.";
    form.ThirdPartyPathMenu.SetChecked(true);
  } else {
    form.InfoLabel.Caption = "Stock Grand Campaign Data Folder";
    form.ThirdPartyPathMenu.SetChecked(false);
  }
  WriteIni(form);
}
