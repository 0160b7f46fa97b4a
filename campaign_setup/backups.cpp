#include "campaign_setup/backups.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/open_editors.h"
#include "campaign_setup/setup_errors.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/event_log.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"

namespace {

// The files of the backup, in the order every operation takes them: the campaign folder's, then
// the player's log book in the game-side career folder.
constexpr std::array<std::string_view, 15> kBackedUpFiles{
    "squadrons.tavrek", "campaign.tavrek",  "columns.tavrek", "stationary.tavrek",
    "pilot.tavrek",     "paints.tavrek",    "noseart.tavrek", "territory.tavrek",
    "locations.tavrek", "buildings.tavrek", "cameras.tavrek", "houses.tavrek",
    "rockets.tavrek",   "events.dat",       "logbook.dat"};
constexpr std::string_view kLogBook = "logbook.dat";
constexpr std::span<const std::string_view> kCampaignFiles(kBackedUpFiles.data(),
                                                           kBackedUpFiles.size() - 1);

std::string NewestCopy(TMainForm& form, std::string_view file, std::string_view extension) {
  return form.BackupFolder + BackupCopyName(file, extension, Generation::kNewest);
}

// The backup folder as this system writes paths, for messages.
std::string ShownBackupFolder(const TMainForm& form) {
  return ShownPathText(form.BackupFolder);
}

// The originals of the campaign's files that reads found damaged, kept beside them: a backup
// that holds one of them is let go rather than kept in the place of a good one, and not
// restored.
std::vector<DamagedOriginal> DamagedOriginals(const TMainForm& form) {
  std::vector<DamagedOriginal> originals;
  if (form.CampaignFolder.empty()) return originals;
  for (std::string_view file : kCampaignFiles) {
    for (std::string& path : DamagedCopiesOf(form.CampaignFolder + std::string(file))) {
      originals.push_back({file, std::move(path)});
    }
  }
  return originals;
}

// Every name the set's two generations may take in the backup folder: its copies and records.
std::vector<std::string> SetPaths(const TMainForm& form, std::string_view extension) {
  std::vector<std::string> paths;
  for (const Generation generation : {Generation::kNewest, Generation::kPrevious}) {
    for (std::string_view file : kBackedUpFiles) {
      paths.push_back(form.BackupFolder + BackupCopyName(file, extension, generation));
    }
    paths.push_back(form.BackupFolder + ContentsName(extension, generation));
  }
  return paths;
}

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
  const std::string target = NewestCopy(form, file, extension);
  if (!FileExists(source)) {
    DeleteFile(target);
    return;
  }
  if (!form.KeptWrites.Copy(source, target, false)) {
    LogAndStop(form, "Backup of " + ShownPathText(source) + " failed.",
               "The campaign file " + std::string(file) +
                   " could not be copied to the backup folder " + ShownBackupFolder(form) +
                   " (is the disk full or read-only?).");
  }
}

// A new generation of the set, the one before it kept beside it (backup_generations.h): the
// campaign files when there is a campaign folder, the log book when there is a game-side career
// folder. All or nothing, as one unit of work or within the one running.
void BackUpSet(TMainForm& form, std::string_view extension, bool turn, bool campaign_files,
               bool log_book) {
  const std::string unit = extension == ".bkl" ? "Last Mission Backup" : "Backup Campaign";
  RunAsUnit(form, unit, [&](PassGuard& guard) {
    MakeBackupFolder(form, guard, extension);
    if (turn) {
      const std::string let_go =
          TurnGenerations(form.BackupFolder, extension, kBackedUpFiles, DamagedOriginals(form));
      if (!let_go.empty()) ErrorLog(form, unit + ": " + let_go + ".");
    }
    if (campaign_files) {
      for (std::string_view file : kCampaignFiles) {
        BackUpFile(form, form.CampaignFolder, file, extension);
      }
    }
    if (log_book) BackUpFile(form, form.GameCampaignFolder, kLogBook, extension);
    RecordNewestGeneration(form.BackupFolder, extension, kBackedUpFiles);
  });
}

// The campaign files that every pass reads as tables and then refuses, or saves again with the
// damaged original kept beside them. The others may stay as they are for good: the pass takes
// the extra buildings, houses, rockets and cameras line by line as a player edited them (often
// without a line break at the end), rewrites the pilots' events only when it scores a flight and
// never reads the locations.
constexpr std::array<std::string_view, 8> kFilesEveryPassRewrites{
    "squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
    "pilot.tavrek",     "paints.tavrek",   "noseart.tavrek", "territory.tavrek"};

// The first of those files that is damaged as it stands, with what is wrong with it: a file
// missing that the campaign record counts records of, its text not whole or not clean
// (file_read_report.h), or the campaign record without a part that the program writes. Empty
// when none is.
std::string DamagedCampaignFile(TMainForm& form) {
  for (const RecordFile counted : kEveryRecordFile) {
    const std::string name = RecordFileName(counted);
    if (!FileExists(form.CampaignFolder + name) && RecordedCount(form, counted).value_or(0) > 0) {
      return name + " (missing, though campaign.tavrek counts its records)";
    }
  }
  for (std::string_view file : kFilesEveryPassRewrites) {
    const std::string path = form.CampaignFolder + std::string(file);
    if (!FileExists(path)) continue;
    const std::shared_ptr<const TextLines> text = form.FileReads.Lines(path);
    std::string fault = InspectFileText(*text).Faults();
    if (fault.empty() && file == "campaign.tavrek") fault = CampaignFileGaps(*text);
    if (!fault.empty()) return std::string(file) + " (" + fault + ")";
  }
  return std::string();
}

// Without a backup folder nothing is backed up: the copies would have no home of their own.
bool HasBackupFolder(TMainForm& form) {
  if (!form.BackupFolder.empty()) return true;
  ErrorLog(form, "No backup folder is set; the campaign is not backed up.");
  return false;
}

// Which state the restore brought back: the campaign's date as its restored record holds it.
std::string RestoredState(const TMainForm& form, std::string_view extension,
                          Generation generation) {
  const std::string record = BackupCopyName("campaign.tavrek", extension, generation);
  if (!FileExists(form.BackupFolder + record)) {
    return "The backup folder " + ShownBackupFolder(form) + " holds no " + record +
           ": the campaign's date is still " + form.CampaignDateText + ".";
  }
  return "The campaign is back as it was at its mission of " + form.CampaignDateText + " (" +
         (generation == Generation::kNewest ? "the newest backup"
                                            : "the backup before the newest") +
         " in " + ShownBackupFolder(form) + ").";
}

// Copies the generation's copies back, all or nothing, as one unit of work.
void CopyBack(TMainForm& form, std::string_view extension, Generation generation,
              const std::string& unit) {
  RunAsUnit(form, unit, [&](PassGuard& guard) {
    const WriteThrough replaced_files(form.KeptWrites);
    if (!form.GameCampaignFolder.empty()) {
      guard.CoverFile(form.GameCampaignFolder + std::string(kLogBook));
    }
    for (std::string_view file : kBackedUpFiles) {
      const bool log_book = file == kLogBook;
      if (log_book && form.GameCampaignFolder.empty()) continue;
      const std::string backup = form.BackupFolder + BackupCopyName(file, extension, generation);
      if (!FileExists(backup)) continue;
      const std::string target =
          (log_book ? form.GameCampaignFolder : form.CampaignFolder) + std::string(file);
      if (!CopyFile(backup, target, false)) {
        LogAndStop(form, "Restore of " + ShownPathText(backup) + " failed.",
                   "The backup " + ShownPathText(backup) + " could not be copied back to " +
                       ShownPathText(target) + "; nothing was restored.");
      }
    }
    // The campaign record in memory is the one the restore replaced: read the restored one, so
    // that the next save of the record does not put the replaced one back.
    if (FileExists(form.CampaignFolder + "campaign.tavrek")) CampaignInfo(form);
  });
}

void Restore(TMainForm& form, std::string_view extension, const std::string& unit,
             const std::string& description) {
  if (form.BackupFolder.empty() || !DirectoryExists(form.BackupFolder)) {
    const std::string folder = form.BackupFolder.empty() ? "none is set" : ShownBackupFolder(form);
    LogAndStop(form, "Restore refused: no backup folder (" + folder + ").",
               "The campaign has no backup folder (" + folder + "); nothing was restored.");
  }
  std::string why;
  const std::optional<Generation> generation = GenerationToRestore(
      form.BackupFolder, extension, kBackedUpFiles, why, DamagedOriginals(form));
  if (!generation) {
    const std::string text = "No whole backup (" + std::string(extension) + ") is in " +
                             ShownBackupFolder(form) + ". " + why + "Nothing was restored.";
    LogAndStop(form, text, text);
  }
  if (!why.empty()) ErrorLog(form, unit + ": " + why);
  CopyBack(form, extension, *generation, unit);
  ErrorLog(form, unit + ": " +
                     (*generation == Generation::kNewest ? "the newest backup"
                                                         : "the backup before the newest") +
                     " in " + ShownBackupFolder(form) + " was restored.");
  form.InfoLabel.Caption = "Campaign Restored";
  form.DescLabel.Caption = description + "\r\n" + RestoredState(form, extension, *generation);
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

void LastBackup(TMainForm& form) {
  if (form.CampaignFolder.empty() || !HasBackupFolder(form)) return;
  // The backup of the mission before this Generate Mission is kept beside the first one it
  // makes; its later passes back up over that one.
  const bool turn = !form.MissionBackupTurned;
  // A campaign found damaged is not backed up: the backups made before stay as they are, the
  // good one among them, until a pass finds the campaign whole.
  if (turn) {
    if (const std::string damaged = DamagedCampaignFile(form); !damaged.empty()) {
      ErrorLog(form, "Last Mission Backup not made: " + damaged + " is damaged; the backups in " +
                         form.BackupFolder + " stay as they are until the campaign reads whole.");
      return;
    }
  }
  BackUpSet(form, ".bkl", turn, true, !form.GameCampaignFolder.empty());
  form.MissionBackupTurned = true;
}

void BackupCampaign(TMainForm& form) {
  if (HasBackupFolder(form) && (!form.CampaignFolder.empty() || !form.GameCampaignFolder.empty())) {
    BackUpSet(form, ".bak", true, !form.CampaignFolder.empty(), !form.GameCampaignFolder.empty());
  }
  UpDateCampaignInfo(form);
}

void BackupCampaignOptionClick(TMainForm& form) {
  BackupCampaign(form);
  if (!form.BackupFolder.empty()) {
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

void RestoreCampaignClick(TMainForm& form) {
  Restore(form, ".bak", "Restore From Backup",
          "All settings have been restored as per the campaign backup files\r\n"
          "(or start of campaign if no backups made).");
}

void RestoreFromLastMissionClick(TMainForm& form) {
  Restore(form, ".bkl", "Restore From Last Mission",
          "All settings have been restored as per the previous mission's backup files.");
}
