// The two restores of the Files menu: a generation of a backup set copied back over the campaign.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_setup/backup_damage.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/mission_restore.h"
#include "campaign_setup/open_editors.h"
#include "campaign_setup/restore_copies.h"
#include "campaign_setup/setup_errors.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/event_log.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"

void CopyBackFile(TMainForm& form, const std::string& backup, const std::string& target) {
  if (!CopyFile(backup, target, false)) {
    LogAndStop(form, "Restore of " + ShownPathText(backup) + " failed.",
               "The backup " + ShownPathText(backup) + " could not be copied back to " +
                   ShownPathText(target) + "; nothing was restored.");
  }
}

namespace {

// Which state the restore brought back: the campaign's date as its restored record holds it,
// and whether the backup was made at a mission of that date or before one was made.
std::string RestoredState(const TMainForm& form, std::string_view extension, Generation generation,
                          MissionRestore mission) {
  const std::string record = BackupCopyName("campaign.tavrek", extension, generation);
  if (!FileExists(form.BackupFolder + record)) {
    return "The backup folder " + ShownBackupFolder(form) + " holds no " + record +
           ": the campaign's date is still " + form.CampaignDateText + ".";
  }
  const bool without_mission =
      mission == MissionRestore::kRemoved || mission == MissionRestore::kNone;
  return "The campaign is back as it was " +
         (without_mission ? "on " + form.CampaignDateText + ", before any mission of that date"
                          : "at its mission of " + form.CampaignDateText) +
         " (" +
         (generation == Generation::kNewest ? "the newest backup"
                                            : "the backup before the newest") +
         " in " + ShownBackupFolder(form) + ").";
}

// The restored campaign record names the folder it was restored from as its backup folder: the
// record was backed up naming the folder of its day, which another campaign may have taken since
// (a new campaign of the same battle and service), while its backups were moved to one of their
// own. Its next backups go on where it came from.
void KeepRestoredFromFolder(TMainForm& form, const std::string& restored_from) {
  const std::string record = form.CampaignFolder + "campaign.tavrek";
  if (!FileExists(record)) return;
  const std::string text = ReadFileBytes(record);
  const std::optional<std::string> named = SectionValue(text, "[BackUp]");
  if (named && !named->empty() && SameFolder(StoredFolderPlace(form, *named), restored_from)) {
    return;
  }
  // Written as the program writes the record, with its own digest, or the next read would take
  // it for one changed outside the program.
  WriteTextFile(record,
                SealedCampaignText(ReplacedSectionValues(text, "[BackUp]", [&](const std::string&) {
                  return FolderAsStored(form, restored_from);
                })));
}

// Copies the generation's copies back, and removes the files it records as not there when it was
// made, all or nothing, as one unit of work.
MissionRestore CopyBack(TMainForm& form, std::string_view extension, Generation generation,
                        const std::string& unit) {
  MissionRestore mission = MissionRestore::kNoCareerFolder;
  const std::string restored_from = form.BackupFolder;
  RunAsUnit(form, unit, [&](PassGuard& guard) {
    const WriteThrough replaced_files(form.KeptWrites);
    FindGameCampaignFolder(form);
    const bool career_folder = !form.GameCampaignFolder.empty();
    if (career_folder) {
      std::vector<std::string> career_paths;
      for (std::string_view file : kCareerFiles) {
        career_paths.push_back(form.GameCampaignFolder + std::string(file));
      }
      guard.CoverFiles(career_paths);
    }
    const std::vector<std::string_view> absent =
        FilesWithoutCopy(form.BackupFolder, extension, generation, kBackedUpFiles);
    const auto restore_file = [&](std::string_view file, const std::string& folder) {
      const std::string backup = form.BackupFolder + BackupCopyName(file, extension, generation);
      const std::string target = folder + std::string(file);
      if (FileExists(backup)) {
        CopyBackFile(form, backup, target);
      } else if (std::find(absent.begin(), absent.end(), file) != absent.end() &&
                 FileExists(target) && !DeleteFile(target)) {
        LogAndStop(form, "Restore: " + ShownPathText(target) + " could not be removed.",
                   "The file " + ShownPathText(target) +
                       ", which the campaign did not have when it was backed up, could not be "
                       "removed; nothing was restored.");
      }
    };
    for (std::string_view file : kCampaignFiles) restore_file(file, form.CampaignFolder);
    if (career_folder) {
      restore_file(kLogBook, form.GameCampaignFolder);
      mission = CopyBackMission(form, extension, generation);
    }
    KeepRestoredFromFolder(form, restored_from);
    // The campaign record in memory is the one the restore replaced: read the restored one, so
    // that the next save of the record does not put the replaced one back.
    if (FileExists(form.CampaignFolder + "campaign.tavrek")) CampaignInfo(form);
  });
  return mission;
}

// What the player can do about a backup changed since it was made.
std::string WhatToDoWithChangedBackup(std::string_view extension) {
  if (extension == ".bkl") {
    return "Put back a good copy of that file if you keep one and choose Restore From Last "
           "Mission again, or choose Restore From Backup to go back to the campaign backup. The "
           "next Generate Mission lets the damaged backup go and keeps the one before it.";
  }
  return "Put back a good copy of that file if you keep one and choose Restore From Backup "
         "again, or choose Restore From Last Mission to go back to the last mission's backup. The "
         "next Backup Campaign lets the damaged backup go and keeps the one before it.";
}

// `backups` names the copies of the extension as the player knows them; `next_step` tells how
// to come by one when there is none.
void Restore(TMainForm& form, std::string_view extension, const std::string& unit,
             std::string_view backups, const std::string& description,
             const std::string& next_step) {
  if (const std::string refused = BackupFolderRefusal(form); !refused.empty()) {
    const std::string text = refused + " Nothing was restored.";
    LogAndStop(form, text, text);
  }
  if (form.BackupFolder.empty() || !DirectoryExists(form.BackupFolder)) {
    const std::string folder = form.BackupFolder.empty() ? "none is set" : ShownBackupFolder(form);
    LogAndStop(form, "Restore refused: no backup folder (" + folder + ").",
               "The campaign has no backup folder (" + folder + "); nothing was restored.");
  }
  const RestoreChoice choice =
      GenerationToRestore(form.BackupFolder, extension, kBackedUpFiles, DamagedOriginals(form));
  if (choice.changed) {
    const std::string text = "The " + std::string(backups) + " in " + ShownBackupFolder(form) +
                             " is damaged: " + choice.why +
                             ". Nothing was restored; the campaign is as it was.\r\n" +
                             WhatToDoWithChangedBackup(extension);
    LogAndStop(form, text, text);
  }
  if (!choice.generation) {
    const std::string text = "There is no complete " + std::string(backups) + " in " +
                             ShownBackupFolder(form) + ". " + choice.why +
                             "Nothing was restored. " + next_step;
    LogAndStop(form, text, text);
  }
  const std::optional<Generation> generation = choice.generation;
  const std::string& why = choice.why;
  if (!why.empty()) ErrorLog(form, unit + ": " + why);
  const MissionRestore mission = CopyBack(form, extension, *generation, unit);
  ErrorLog(form, unit + ": " +
                     (*generation == Generation::kNewest ? "the newest backup"
                                                         : "the backup before the newest") +
                     " in " + ShownBackupFolder(form) + " was restored.");
  form.InfoLabel.Caption = "Campaign Restored";
  form.DescLabel.Caption =
      description + "\r\n" + RestoredState(form, extension, *generation, mission);
  if (const std::string mission_outlook = MissionOutlook(form, mission); !mission_outlook.empty()) {
    ErrorLog(form, unit + ": " + mission_outlook);
    form.DescLabel.Caption += "\r\n" + mission_outlook;
  }
  // The restored campaign's own mark of the flight it scored last decides what is scored next.
  const std::string outlook = LastFlightOutlook(form);
  ErrorLog(form, unit + ": " + outlook);
  form.DescLabel.Caption += "\r\n" + outlook;
  form.GMMenu.Enabled = true;
  form.LastSquadron = -1;
  form.LastLocation = -1;
  form.LastColumn = -1;
  ShowCampaignAgainInOpenEditors(form);
}

}  // namespace

void RestoreCampaignClick(TMainForm& form) {
  Restore(form, ".bak", "Restore From Backup", "campaign backup",
          "The campaign has been restored from its backup files\r\n"
          "(made when the campaign or its battle began, and at each Backup Campaign since).",
          "Backup Campaign (Files menu) backs the campaign up as it stands.");
}

void RestoreFromLastMissionClick(TMainForm& form) {
  Restore(form, ".bkl", "Restore From Last Mission", "backup of the previous mission",
          "The campaign has been restored from the backup files made before its last mission.",
          "Each Generate Mission makes one before it moves the campaign on; Restore From Backup "
          "brings back the campaign's own backup.");
}
