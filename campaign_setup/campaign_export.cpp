/*
 * Exports a campaign for on-line play and imports such an export back. The export refuses unless
 * co-op (without NGenBoot) or dogfight is on. It fills a folder named after the battle, date and
 * mission time with the campaign-folder files, the program's tavrek.ini saved as tavrekimport.dat,
 * and the campaign's own data-folder files. The import happens in two steps: ImportCampaignClick
 * opens the file dialog, and SetImportCanClose checks the chosen folder, reads both files and then
 * rewrites them inside one RunAsUnit. Every failure ends the click through LogAndStop.
 */
#include "campaign_setup/campaign_export.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "campaign_setup/panels.h"
#include "campaign_setup/setup_errors.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/debriefing.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The campaign folder's files an export carries.
constexpr std::array<std::string_view, 15> kExportedFiles{
    "squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
    "pilot.tavrek",     "paints.tavrek",   "noseart.tavrek", "territory.tavrek",
    "buildings.tavrek", "cameras.tavrek",  "rockets.tavrek", "houses.tavrek",
    "events.dat",       "cimage.jpg",      "tavrekfbd.ini"};
constexpr std::string_view kSettingsCopy = "tavrekimport.dat";

// The message comes from the errors section of the message table, and the same text is both logged
// and shown; being noreturn, it ends the calling click.
[[noreturn]] void StopWithMessage(TMainForm& form, int line) {
  const std::string text = form.Messages.Text(MessageSection::kErrors, line);
  LogAndStop(form, text, text);
}

void CopyCampaignFile(TMainForm& form, const std::string& from, const std::string& to) {
  if (CopyFile(from, to, false)) return;
  LogAndStop(
      form, "Export: " + from + " could not be copied to " + to + ".",
      "The export could not copy " + from + " to " + to + " (is the disk full or read-only?).");
}

// The folder is created only when it is missing, and a failed creation ends the export.
void PrepareExportFolder(TMainForm& form, const std::string& folder) {
  if (!DirectoryExists(folder) && !CreateDir(folder)) {
    LogAndStop(form, "Export folder " + folder + " cannot be created.",
               "The export folder " + folder + " cannot be created.");
  }
  // Empties the folder so that files from an earlier export under the same name do not linger; the
  // results of DeleteFile are not checked.
  for (const std::string& name : ListDirectory(folder, "*")) DeleteFile(folder + name);
}

// The settings copy with this installation's folders: the program, campaign and game folders
// in its first three lines, the campaign's data folder as its data-files folder.
std::string ImportedSettingsText(const TMainForm& form, const std::vector<std::string>& lines) {
  // The source's first three lines are dropped whatever they hold, and the new three are written
  // even when the source is shorter.
  std::vector<std::string> settings{form.ProgramFolder, form.CampaignFolder, form.GameFolder};
  for (size_t i = 3; i < lines.size(); ++i) {
    settings.push_back(Contains(lines[i], "DataFiles=") ? "DataFiles=" + form.CampaignDataFolder
                                                        : lines[i]);
  }
  return JoinLinesCrLf(settings);
}

// campaign.tavrek with the line after "[Data]" naming the campaign's data folder.
std::string RepointedCampaignText(const TMainForm& form, const std::vector<std::string>& lines) {
  std::vector<std::string> campaign = lines;
  // Stopping at size - 1 means a "[Data]" on the last line changes nothing; every "[Data]" line
  // repoints the line that follows it.
  for (size_t i = 0; i + 1 < campaign.size(); ++i) {
    if (Contains(campaign[i], "[Data]")) campaign[i + 1] = form.CampaignDataFolder;
  }
  return JoinLinesCrLf(campaign);
}

}  // namespace

std::string ExportFolderName(const TMainForm& form) {
  // For example, 1943, 7 and 5 give 19430705.
  const long long date_key =
      form.CampaignYear * 10000LL + form.CampaignMonth * 100LL + form.CampaignDay;
  // With battle Kursk, that date and mission time 0600, the folder name ends in
  // "x_Kursk_19430705_0600\".
  return form.ProgramFolder + "x_" + form.BattleName + "_" + IntToStr(date_key) + "_" +
         form.MissionTime + "\\";
}

void ExportCampaignClick(TMainForm& form) {
  CleanUpPanels(form);
  const std::string folder = ExportFolderName(form);
  // Preparing the export folder deletes its files, so exporting into the campaign folder itself
  // would wipe the campaign.
  if (SameFolder(form.CampaignFolder, folder)) StopWithMessage(form, 22);
  const bool online = (form.Coop.Checked && !form.NGenBoot.Checked) || form.Dogfight.Checked;
  if (!online) StopWithMessage(form, 23);
  DebriefText(form);
  if (!form.CampaignFolder.empty()) {
    PrepareExportFolder(form, folder);
    for (std::string_view file : kExportedFiles) {
      const std::string source = form.CampaignFolder + std::string(file);
      if (FileExists(source)) CopyCampaignFile(form, source, folder + std::string(file));
    }
  }
  const std::string settings = form.ProgramFolder + "tavrek.ini";
  // Import refuses any folder without this renamed copy.
  if (FileExists(settings)) CopyCampaignFile(form, settings, folder + std::string(kSettingsCopy));
  // These files go flat into the export folder, which the import takes as the campaign's data
  // folder.
  if (!SameFolder(form.CampaignDataFolder, ProgramDataFolder(form))) {
    for (const std::string& name : ListDirectory(form.CampaignDataFolder, "*")) {
      CopyCampaignFile(form, form.CampaignDataFolder + name, folder + name);
    }
  }
  form.DescLabel.Caption = "Export of campaign complete.  See the \"" + folder +
                           "\" folder in the main Tavrek directory.";
}

void ImportCampaignClick(TMainForm& form) {
  form.SetImport.InitialDir = RunningProgramFolder(form);
  form.SetImport.Execute();
}

// Refusals do not clear can_close; they end the handler through LogAndStop.
void SetImportCanClose(TMainForm& form, bool& can_close) {
  can_close = true;
  const std::string folder = ExtractFilePath(form.SetImport.FileName);
  for (const std::string_view needed : {kSettingsCopy, std::string_view("campaign.tavrek")}) {
    if (!FileExists(folder + std::string(needed))) {
      LogAndStop(form, "Import refused: " + folder + " holds no " + std::string(needed) + ".",
                 "The folder " + folder + " holds no " + std::string(needed) +
                     "; it is no exported campaign and nothing was imported.");
    }
  }
  // Both files are read before the unit starts, so the unit only writes.
  const std::vector<std::string> settings_lines =
      ReadTextLines(folder + std::string(kSettingsCopy));
  const std::vector<std::string> campaign_lines = ReadTextLines(folder + "campaign.tavrek");
  // The settings and the campaign record are taken over together or not at all.
  RunAsUnit(form, "Import On-Line Campaign", [&](PassGuard&) {
    // The imported folder becomes both the campaign folder and the data folder, matching the flat
    // layout of an export.
    form.CampaignFolder = folder;
    CoverCampaignOfUnit(form);
    form.CampaignDataFolder = folder;
    LoadPlaneInfo(form);

    // The form's folders are already set to the import folder here, so the settings name it.
    const std::string settings = ImportedSettingsText(form, settings_lines);
    WriteTextFile(form.ProgramFolder + "tavrek.ini", settings);
    if (form.GameFolder.size() > 1) WriteTextFile(form.GameFolder + "tavrek.ini", settings);
    WriteTextFile(folder + "campaign.tavrek",
                  SealedCampaignText(RepointedCampaignText(form, campaign_lines)));
    // Once the copy is deleted, a second import of the same folder is refused by the check above.
    DeleteFile(folder + std::string(kSettingsCopy));
    // The settings in use are those just written, so the next save keeps the imported ones.
    ReadIni(form);
  });
  MarkTablesNotLoaded(form);
  form.DescLabel.Caption =
      "Import of campaign complete.\r\nGenerate a mission to proceed with your on-line campaign.";
}
