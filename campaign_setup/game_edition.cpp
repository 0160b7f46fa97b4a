#include "campaign_setup/game_edition.h"

#include <initializer_list>

#include "app/main_form.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/campaign_modes.h"
#include "campaign_setup/career_creation.h"
#include "campaign_setup/coop_generator.h"
#include "campaign_setup/dogfight_link.h"
#include "campaign_setup/game_editions.h"
#include "campaign_setup/generator_files.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/panels.h"
#include "campaign_setup/setup_errors.h"
#include "mission_results/event_log.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace {

constexpr const char* kWelcome = "Welcome to Tavrek.\r\n\r\n";
constexpr const char* kChooseTheGame =
    "To start, click okay and then select your game or server \"EXE\" file.";
constexpr const char* kChooseTheGameAgain =
    "Click okay and then select your game or server \"EXE\" file, or cancel and choose it "
    "later under Files, Game Program Location.";
// Two chances to point at the game when the first file chosen is none of its programs; a
// cancelled dialog is not asked again, and the program goes on with the folder it has.
constexpr int kGameFolderQuestions = 2;

// The on-line scripts of a server start the program on a folder they know to be right.
bool NetScriptStart(const TMainForm& form) {
  return ContainsAny(form.ParamStr(1), {"netcoop", "netdogfight", "netupdate"});
}

// Marks the first-run question as open while it lasts, so that the edition check run by
// choosing a folder does not ask again from inside it.
class GamePathPrompt {
 public:
  explicit GamePathPrompt(TMainForm& form) : form_(form) { form_.GamePathPromptOpen = true; }
  ~GamePathPrompt() { form_.GamePathPromptOpen = false; }
  GamePathPrompt(const GamePathPrompt&) = delete;
  GamePathPrompt& operator=(const GamePathPrompt&) = delete;

 private:
  TMainForm& form_;
};

// A hidden run (any parameter, the on-line scripts' included) has nobody to answer, and a run
// already asking asks no more.
bool ShouldAskForGameFolder(const TMainForm& form) {
  return !form.CommandLineRun() && !form.GamePathPromptOpen &&
         !HoldsGameExecutable(form.GameFolder);
}

enum class GamePathAnswer { kTaken, kCancelled, kRefused };

// The dialog takes the chosen folder itself. A file that is none of the game's programs, or a
// folder the game cannot be set up from (no event log in its settings), is reported, and the
// check goes on with what was taken.
GamePathAnswer RunGamePathDialog(TMainForm& form, const std::string& start_folder) {
  form.SetGamePath.InitialDir = start_folder;
  try {
    return form.SetGamePath.Execute() ? GamePathAnswer::kTaken : GamePathAnswer::kCancelled;
  } catch (const ProgramError& error) {
    form.Application.ShowException(error);
    return GamePathAnswer::kRefused;
  }
}

// The game the program works with, as the version panel names it: its edition and folder, or
// what is not known of it and where the user sets it.
std::string GameEditionText(const TMainForm& form, int edition_index) {
  if (form.GameFolder.empty()) {
    return "Game: no game folder is chosen yet (Files, Game Program Location).";
  }
  const std::string folder = ShownPathText(form.GameFolder);
  if (edition_index < 0) {
    return "Game: the edition of the game in " + folder +
           " is not known: the folder holds none of the files that tell the editions apart. "
           "Choose it under Files, Set Game Version.";
  }
  return "Game: " + std::string(GameEditions()[static_cast<size_t>(edition_index)].version_item) +
         ", in " + folder;
}

// The welcome at the program's first start, and at a later one why the game is asked for.
std::string WelcomeText(TMainForm& form) {
  // No settings were read: this is the first start in the program folder.
  const bool first_start = form.SettingsFileRead.path.empty();
  std::string why;
  if (!form.GameFolder.empty()) {
    why = GameFolderFault(form.GameFolder);
    ErrorLog(form, why);
  } else if (!first_start) {
    why = "No game folder is chosen yet.";
  }
  if (first_start) {
    return std::string(kWelcome) + (why.empty() ? "" : why + "\r\n\r\n") + kChooseTheGame;
  }
  return why + "\r\n\r\n" + kChooseTheGameAgain;
}

void AskForGameFolder(TMainForm& form) {
  const GamePathPrompt prompt(form);
  form.Controls.DialogService().MessageBox(WelcomeText(form), form.Application.Title,
                                           MessageButtons::kOk);
  const std::string start_folder = GameVersionCheck(form);
  for (int asked = 0; asked < kGameFolderQuestions && !HoldsGameExecutable(form.GameFolder);
       ++asked) {
    if (RunGamePathDialog(form, start_folder) == GamePathAnswer::kCancelled) break;
  }
}

void SetControlsVisible(std::initializer_list<TControl*> controls, bool visible) {
  for (TControl* control : controls) control->Visible = visible;
}

// A first-edition game has neither skins nor the generators the program can replace.
void HideLaterEditionControls(TMainForm& form) {
  SetControlsVisible({&form.SkinBox, &form.SkinLabel, &form.MarkingsLabel, &form.SqMark,
                      &form.UniformLabel, &form.UniformButton, &form.DGENBoot, &form.NGenBoot},
                     false);
}

void TakeServerInstallation(TMainForm& form) {
  form.ServerActive = "True";
  form.GameIncludesAEP = "True";
  SetControlsVisible({&form.DGENBoot, &form.NGenBoot, &form.AutoGeneration, &form.Coop}, false);
  if (form.SCUseBox.Text == "Yes") {
    form.CopyMission.SetChecked(true);
    form.CopyMission.Enabled = false;
    form.Dogfight.Enabled = false;
  }
  if (form.FBDActiveBox.Text == "Yes") FBDListen(form);
}

// The pilots' portraits and aces pictures of the later editions' career generator.
void CopyAcesFiles(TMainForm& form) {
  const std::string failed =
      CopyPlainFiles(ProgramDataFolder(form) + "aces\\", form.GameFolder + "DGen\\aces\\");
  if (!failed.empty()) {
    ErrorLog(form, "Not copied into the game's " + WithSystemSeparators("DGen\\aces") +
                       " folder: " + failed + ".");
  }
}

void RefreshPaintList(TMainForm& form) {
  const bool program_list_missing = !FileExists(ProgramDataFolder(form) + "allpaints.tavrek");
  const bool data_list_missing = !form.DataFilesFolder.empty() &&
                                 FileExists(form.DataFilesFolder + "class.tavrek") &&
                                 !FileExists(form.DataFilesFolder + "allpaints.tavrek");
  if (program_list_missing || data_list_missing) UniversalPaints(form);
}

}  // namespace

std::string GameVersionCheck(TMainForm& form) {
  static constexpr const char* kInstallKeys[] = {
      "\\SOFTWARE\\Ubi Soft\\PF+FB+AEP", "\\SOFTWARE\\Ubi Soft\\Pacific Fighters",
      "\\SOFTWARE\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles AEP",
      "\\SOFTWARE\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles"};
  for (const char* key : kInstallKeys) {
    const auto folder = form.Platform.RegistryService().ReadLocalMachineString(key, "Directory");
    if (folder && !folder->empty()) return *folder;
  }
  return std::string();
}

void IdentifyGameEdition(TMainForm& form) {
  SetControlsVisible({&form.DGENBoot, &form.NGenBoot, &form.AutoGeneration, &form.Coop}, true);
  if (ShouldAskForGameFolder(form)) AskForGameFolder(form);
  if (!IsEditionTag(form.GameID)) form.GameID.clear();
  if (form.GameID.empty()) {
    form.GameID = DetectEditionTag(form.GameFolder);
    if (form.GameID == "IL2") HideLaterEditionControls(form);
  }
  form.GameIncludesAEP = form.GameID == "IL2" || form.GameID == "IL2FB" ? "False" : "True";
  form.ServerActive = "False";
  form.CopyMission.Enabled = true;
  form.Dogfight.Enabled = true;
  if (form.Dogfight.Checked && IsServerInstallation(form.GameFolder)) {
    TakeServerInstallation(form);
  }
  VersionInfoDisplay(form);
  if (form.GameID != "IL2" && form.ServerActive != "True" && !NetScriptStart(form)) {
    DGenReplacement(form);
    NGenReplacement(form);
  }
}

void GameIDCheck(TMainForm& form) {
  IdentifyGameEdition(form);
  WriteIni(form);
}

void SetGamePathCanClose(TMainForm& form, bool& can_close) {
  // Another program's folder would be taken for the game's: the game could no longer be found
  // and every start would greet a first-time user.
  const std::string chosen = form.SetGamePath.FileName;
  if (!IsGameExecutableName(ExtractFileName(chosen))) {
    can_close = false;
    const std::string kept = form.GameFolder.empty()
                                 ? "No game folder is chosen yet."
                                 : "The game folder stays " + ShownPathText(form.GameFolder) + ".";
    LogAndStop(form, "Game Program Location: " + chosen + " is no game program; refused.",
               ShownPathText(chosen) + " is not one of the game's programs (" +
                   GameExecutableNames() + "). " + kept);
  }
  can_close = true;
  form.GameFolder = WithSystemSeparators(ExtractFilePath(form.SetGamePath.FileName));
  WriteIni(form);
  form.GameID.clear();
  GameIDCheck(form);
  CampPathChk(form);
  if (EditionHasGenerators(form.GameID)) CopyAcesFiles(form);
  if (IsServerInstallation(form.GameFolder)) {
    form.Dogfight.SetChecked(false);
    DogfightClickSender(form);
    GameIDCheck(form);
  }
  SetLogFile(form);
  RefreshPaintList(form);
  if (!form.CampaignFolder.empty()) DeleteFile(form.CampaignFolder + "debriefing.txt");
}

void SelectIL2Click(TMainForm& form) {
  form.ServerActive = "False";
  form.Dogfight.Enabled = true;
  form.CopyMission.Enabled = true;
  form.SetGamePath.InitialDir = form.GameFolder;
  form.SetGamePath.Execute();
  VersionInfoDisplay(form);
}

void TavrekSelectClick(TMainForm& form) {
  form.SetMainPath.InitialDir = RunningProgramFolder(form);
  form.SetMainPath.Execute();
}

void SetGameVersionNow(TMainForm& form) {
  CleanUpPanels(form);
  form.InfoLabel.Caption = "Game Version";
  form.DescLabel.Caption = "Please select the game version.";
  form.VersionBox.Enabled = true;
  form.VersionBox.Visible = true;
}

void VersionBoxChange(TMainForm& form) {
  form.GameID = "IL2";
  form.GameIncludesAEP = "False";
  const int index = form.VersionBox.ItemIndex();
  if (index >= 1 && index < static_cast<int>(GameEditions().size())) {
    form.GameID = std::string(GameEditions()[index].tag);
    form.GameIncludesAEP = GameEditions()[index].includes_aep ? "True" : "False";
  }
  WriteIni(form);
  CleanUpPanels(form);
  VersionInfoDisplay(form);
}

void VersionInfoDisplay(TMainForm& form) {
  form.InfoLabel.Caption = "Tavrek 3.37";
  form.DescLabel.Caption.clear();
  form.VersionBox.SetItemIndex(0);
  form.VersionBox.Enabled = true;
  form.VersionBox.Visible = false;
  const int index = EditionIndex(form.GameID);
  if (index > 0) form.VersionBox.SetItemIndex(index);
  form.DescLabel.Caption = GameEditionText(form, index);
}

void IL2GameClick(TMainForm& form) {
  const std::string file = GameLaunchFile(form.GameFolder);
  if (file.empty()) {
    const std::string folder = ShownPathText(form.GameFolder);
    LogAndStop(form, "Run Game: no game program in the game folder " + folder + ".",
               "Run Game found nothing to start: the game folder " + folder +
                   " holds none of pf.exe, il2fb.exe, il2.exe, il2server.exe and "
                   "il2server_new.exe (Files menu, Game Program Location).");
  }
  const std::string program = form.GameFolder + file;
  Shell& shell = form.Platform.ShellService();
  if (!shell.Open(program, "", "")) {
    const std::string why = shell.StartFailure();
    LogAndStop(form, "Run Game could not start " + program + ".",
               "Run Game could not start " + program + (why.empty() ? "" : ": " + why) + ".");
  }
  ErrorLog(form, "Run Game started " + program + ".");
}
