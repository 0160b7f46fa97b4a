#include "campaign_setup/backup_sets.h"

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/run_log.h"
#include "campaign_setup/backup_damage.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/setup_errors.h"
#include "mission_generation/pass_guard.h"
#include "platform/file_system.h"
#include "platform/write_behind.h"

namespace {

// The folder with the set's files in it, each named to the unit at once: making or turning the
// copies then asks for no write of the unit's record of its own.
void MakeBackupFolder(TMainForm& form, PassGuard& guard, std::string_view extension) {
  if (!guard.MakeFolder(form.BackupFolder)) {
    LogAndStop(form, "Backup folder " + ShownBackupFolder(form) + " cannot be created.",
               "The backup folder " + ShownBackupFolder(form) +
                   " cannot be created; the campaign was not backed up.");
  }
  guard.CoverFolder(form.BackupFolder);
  guard.CoverFiles(SetPaths(form, extension));
}

// Copies the file to the backup folder, or removes an older copy when the file is missing.
void BackUpFile(TMainForm& form, const std::string& folder, std::string_view file,
                std::string_view extension) {
  const std::string source = folder + std::string(file);
  const std::string target =
      form.BackupFolder + BackupCopyName(file, extension, Generation::kNewest);
  if (!FileExists(source)) {
    DeleteFile(target);
    return;
  }
  // The record of the set reads the copy again for its digest.
  if (!CopyFileToReadAgain(source, target, false)) {
    LogAndStop(form, "Backup of " + ShownPathText(source) + " failed.",
               "The campaign file " + std::string(file) +
                   " could not be copied to the backup folder " + ShownBackupFolder(form) +
                   " (is the disk full or read-only?).");
  }
}

}  // namespace

void BackUpSet(TMainForm& form, std::string_view extension, bool turn, bool campaign_files,
               bool career_files) {
  const std::string unit = extension == ".bkl" ? "Last Mission Backup" : "Backup Campaign";
  RunAsUnit(form, unit, [&](PassGuard& guard) {
    MakeBackupFolder(form, guard, extension);
    if (turn) {
      const std::string let_go =
          TurnGenerations(form.BackupFolder, extension, kBackedUpFiles, DamagedOriginals(form));
      if (!let_go.empty()) ErrorLog(form, unit + ": " + let_go + ".");
    }
    // The files looked for: a restore removes those of them that were not there.
    std::vector<std::string_view> looked_at;
    if (campaign_files) {
      for (std::string_view file : kCampaignFiles) {
        BackUpFile(form, form.CampaignFolder, file, extension);
        looked_at.push_back(file);
      }
    }
    if (career_files) {
      for (std::string_view file : kCareerFiles) {
        BackUpFile(form, form.GameCampaignFolder, file, extension);
        looked_at.push_back(file);
      }
    }
    RecordNewestGeneration(form.FileReads, form.BackupFolder, extension, kBackedUpFiles, looked_at);
  });
}

void LastBackup(TMainForm& form) {
  if (form.CampaignFolder.empty() || !HasBackupFolder(form) || form.MissionBackupWithheld) return;
  // The backup of the mission before this Generate Mission is kept beside the first one it
  // makes; its later passes back up over that one.
  const bool turn = !form.MissionBackupTurned;
  // A campaign found damaged, or changed outside the program, is not backed up by this Generate
  // Mission: the backups made before stay as they are, the good one among them, until a pass
  // finds the campaign whole and as the program wrote it.
  if (turn) {
    if (const std::string damaged = DamagedCampaignFile(form); !damaged.empty()) {
      ErrorLog(form, "Last Mission Backup not made: " + damaged + " is damaged; the backups in " +
                         form.BackupFolder + " stay as they are until the campaign reads whole.");
      form.MissionBackupWithheld = true;
      return;
    }
    if (const std::string changed = FilesChangedOutsideTheProgram(form); !changed.empty()) {
      ErrorLog(form, "Last Mission Backup not made: " + changed + "; the backups in " +
                         form.BackupFolder +
                         " stay as they are until a Generate Mission finds the campaign as the "
                         "program wrote it.");
      form.MissionBackupWithheld = true;
      return;
    }
  }
  BackUpSet(form, ".bkl", turn, true, !form.GameCampaignFolder.empty());
  form.MissionBackupTurned = true;
}

void BackupCampaign(TMainForm& form) {
  if (HasBackupFolder(form)) {
    FindGameCampaignFolder(form);
    if (!form.CampaignFolder.empty() || !form.GameCampaignFolder.empty()) {
      BackUpSet(form, ".bak", true, !form.CampaignFolder.empty(), !form.GameCampaignFolder.empty());
    }
  }
  UpDateCampaignInfo(form);
}

void BackupCampaignOptionClick(TMainForm& form) {
  BackupCampaign(form);
  if (const std::string refused = BackupFolderRefusal(form); !refused.empty()) {
    form.InfoLabel.Caption = "Campaign Not Backed Up";
    form.DescLabel.Caption = refused + "\r\nNothing was backed up.";
  } else if (!form.BackupFolder.empty()) {
    form.InfoLabel.Caption = "Campaign Backed Up";
    form.DescLabel.Caption =
        "The campaign of " + form.CampaignDateText + " was backed up to " +
        ShownBackupFolder(form) +
        " (its files as *.bak).\r\nRestore From Backup brings this state back.";
    ErrorLog(form, "Campaign backed up to " + ShownBackupFolder(form) + ".");
  } else {
    form.InfoLabel.Caption = "Campaign Not Backed Up";
    form.DescLabel.Caption =
        "This campaign has no backup folder (the [BackUp] section of campaign.tavrek is empty), "
        "so nothing was backed up.\r\nWithout one, Restore From Backup and Restore From Last "
        "Mission have nothing to restore.";
  }
}
