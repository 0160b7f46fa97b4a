// A new campaign's first backups, and the backups of the earlier campaign that lay in its backup
// folder, moved to a folder of their own.

#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backup_sets.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/setup_errors.h"
#include "mission_generation/pass_guard.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The program's copies and records of both sets that lie in the backup folder, and the career
// files an earlier campaign left there, by name.
std::vector<std::string> BackupFilesIn(const TMainForm& form) {
  // Each path from SetPaths is cut by the length of the backup folder text, so the names are
  // relative to that folder; this relies on every such path beginning with form.BackupFolder.
  // KeepEarlierBackups joins each name back onto the old and the new folder.
  std::vector<std::string> names;
  for (const std::string_view extension : {".bak", ".bkl"}) {
    for (const std::string& path : SetPaths(form, extension)) {
      if (FileExists(path)) names.push_back(path.substr(form.BackupFolder.size()));
    }
  }
  // Career files are looked for under the names LeftCareerFileName gives them in the backup
  // folder, not under their names in the game's folder.
  for (std::string_view file : kCareerFiles) {
    const std::string name = LeftCareerFileName(file);
    if (FileExists(form.BackupFolder + name)) names.push_back(name);
  }
  return names;
}

// The campaign in `campaign_folder`, whose backups were moved to `kept_in`, names that folder as
// its backup folder when it named the one they were moved from.
void RepointEarlierCampaign(TMainForm& form, const std::string& campaign_folder,
                            const std::string& kept_in) {
  // Nothing is rewritten without an earlier folder, or when it is the current campaign's own
  // folder, which keeps the backup folder it names.
  if (campaign_folder.empty() || SameFolder(campaign_folder, form.CampaignFolder)) return;
  const std::string record = campaign_folder + "campaign.tavrek";
  if (!FileExists(record)) return;
  const std::string text = ReadFileBytes(record);
  // The record is changed only when its [BackUp] value, resolved through StoredFolderPlace, is the
  // backup folder the files were moved out of; a missing or empty value leaves the record alone.
  const std::optional<std::string> named = SectionValue(text, "[BackUp]");
  if (!named || named->empty() || !SameFolder(StoredFolderPlace(form, *named), form.BackupFolder)) {
    return;
  }
  // The [BackUp] value is replaced by kept_in in the form FolderAsStored writes, and the text goes
  // through SealedCampaignText before it is written back.
  WriteTextFile(record,
                SealedCampaignText(ReplacedSectionValues(text, "[BackUp]", [&](const std::string&) {
                  return FolderAsStored(form, kept_in);
                })));
  ErrorLog(form, "The campaign in " + ShownPathText(campaign_folder) + " keeps its backups in " +
                     ShownPathText(kept_in) + " from now on.");
}

// Moves the backups of an earlier campaign out of the backup folder, all or nothing; answers
// where they went, empty when there were none.
std::string KeepEarlierBackups(TMainForm& form, PassGuard& guard) {
  const std::vector<std::string> names = BackupFilesIn(form);
  // With nothing to move no folder is made, and the empty answer tells BeginNewCampaignBackups to
  // leave the earlier campaign's record alone.
  if (names.empty()) return std::string();
  const std::string kept_in = FolderForEarlierBackups(form.BackupFolder);
  if (!guard.MakeFolder(kept_in)) {
    LogAndStop(form, "Folder " + ShownPathText(kept_in) + " cannot be created.",
               "The backups of an earlier campaign in " + ShownBackupFolder(form) +
                   " could not be kept in " + ShownPathText(kept_in) +
                   "; the new campaign was not made.");
  }
  // Each file keeps its name in the new folder, so the earlier set stays together there under the
  // names it had.
  for (const std::string& name : names) {
    if (!RenameFile(form.BackupFolder + name, kept_in + name)) {
      LogAndStop(form, "Backup " + name + " could not be moved to " + ShownPathText(kept_in) + ".",
                 "The backup " + ShownPathText(form.BackupFolder + name) +
                     " of an earlier campaign could not be moved to " + ShownPathText(kept_in) +
                     "; the new campaign was not made.");
    }
  }
  ErrorLog(form, "The backups of an earlier campaign in " + ShownBackupFolder(form) +
                     " are kept in " + ShownPathText(kept_in) + ".");
  return kept_in;
}

}  // namespace

// Trailing separators are cut before a suffix is added: "D:\Saves\" becomes "D:\Saves_earlier1"
// with a separator, or "D:\Saves_earlier2" when the first is taken.
std::string FolderForEarlierBackups(const std::string& backup_folder) {
  std::string base = backup_folder;
  while (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  // Beside a drive's or the system's root there is no folder: it goes inside the root.
  const bool root = base.empty() || (base.size() == 2 && base[1] == ':');
  // One separator of the original text is given back, so "C:\" gives "C:\earlier1" and "/" gives
  // "/earlier1".
  if (root) base = backup_folder.substr(0, base.size() + 1);
  // Counts up from 1 without limit, taking the first name held by neither a folder nor a file.
  for (int number = 1;; ++number) {
    const std::string folder = base + (root ? "earlier" : "_earlier") + IntToStr(number);
    if (!DirectoryExists(folder) && !FileExists(folder)) {
      return folder + WithSystemSeparators("/");
    }
  }
}

// Keeps the game's career files in the earlier campaign's backup folder. It does nothing unless
// that campaign shares the current game career folder, has both folders, and BackupFolderRefusal
// has no objection to its backup folder.
void KeepEarlierCareerFiles(TMainForm& form, const EarlierCampaign& earlier,
                            const std::string& not_done) {
  if (earlier.game_campaign_folder.empty() || earlier.backup_folder.empty() ||
      !SameFolder(earlier.game_campaign_folder, form.GameCampaignFolder)) {
    return;
  }
  if (!BackupFolderRefusal(form, earlier.backup_folder).empty()) return;
  bool kept = false;
  for (std::string_view file : kCareerFiles) {
    const std::string source = earlier.game_campaign_folder + std::string(file);
    const std::string target = earlier.backup_folder + LeftCareerFileName(file);
    // A career file the game folder no longer has removes its kept copy, so the backup does not
    // keep a stale file.
    if (!FileExists(source)) {
      DeleteFile(target);
      continue;
    }
    if (!ForceFoldersOfUnit(form, earlier.backup_folder) || !CopyFile(source, target, false)) {
      // The `not_done` text ends the user's message, so each caller can say what was left undone.
      LogAndStop(form, "Copy of " + ShownPathText(source) + " failed.",
                 "The file " + ShownPathText(source) +
                     " of the earlier campaign could not be kept "
                     "in its backup folder " +
                     ShownPathText(earlier.backup_folder) + "; " + not_done + ".");
    }
    kept = true;
  }
  if (kept) {
    ErrorLog(form, "The log book and installed mission of the campaign in " +
                       ShownPathText(earlier.campaign_folder) + " are kept in " +
                       ShownPathText(earlier.backup_folder) + ".");
  }
}

// On a switch between campaigns that share one game career folder, the career files are saved for
// the campaign left and the chosen campaign's copies are put back. Choosing the same campaign, an
// unusable backup folder, or a backup folder both campaigns share ends the switch first; with a
// shared folder the saved and the restored files would be the same ones.
void TakeBackCareerFiles(TMainForm& form, const EarlierCampaign& left) {
  FindGameCampaignFolder(form);
  const auto usable = [&form](const std::string& backup_folder) {
    return !backup_folder.empty() && BackupFolderRefusal(form, backup_folder).empty();
  };
  if (left.game_campaign_folder.empty() || form.GameCampaignFolder.empty() ||
      !SameFolder(left.game_campaign_folder, form.GameCampaignFolder) ||
      SameFolder(left.campaign_folder, form.CampaignFolder) || !usable(left.backup_folder) ||
      !usable(form.BackupFolder) || SameFolder(left.backup_folder, form.BackupFolder)) {
    return;
  }
  RunAsUnit(form, "Select Campaign", [&](PassGuard&) {
    // The files of the campaign left are saved before the game folder is overwritten; in the other
    // order its log book would be lost.
    KeepEarlierCareerFiles(form, left, "the log book of the campaign chosen was not put back");
    bool any_kept = false;
    for (std::string_view file : kCareerFiles) {
      const std::string kept = form.BackupFolder + LeftCareerFileName(file);
      const std::string target = form.GameCampaignFolder + std::string(file);
      // A kept copy replaces the game's file; without one the game's file is deleted so the chosen
      // campaign starts anew. Only a failed copy or delete reaches LogAndStop.
      if (FileExists(kept)) {
        any_kept = true;
        if (CopyFile(kept, target, false)) continue;
      } else if (!FileExists(target) || DeleteFile(target)) {
        continue;
      }
      LogAndStop(form, "Select Campaign: " + ShownPathText(target) + " could not be replaced.",
                 "The file " + ShownPathText(target) +
                     " could not be replaced by the one the campaign chosen kept in its backup "
                     "folder " +
                     ShownBackupFolder(form) + "; the game's career folder is as it was.");
    }
    ErrorLog(form, any_kept ? "The log book and installed mission that the campaign kept in " +
                                  ShownBackupFolder(form) + " are back in " +
                                  ShownPathText(form.GameCampaignFolder) + "."
                            : "The campaign kept no log book or installed mission in " +
                                  ShownBackupFolder(form) + "; its log book in " +
                                  ShownPathText(form.GameCampaignFolder) + " starts anew.");
  });
}

// Without a backup folder only the campaign info is updated. Otherwise one unit moves the earlier
// backups, repoints the earlier campaign and then writes the new campaign's first backups. The
// move comes first because the new set is written under the same names in the same folder.
std::string BeginNewCampaignBackups(TMainForm& form, const std::string& earlier_campaign_folder) {
  if (!HasBackupFolder(form)) {
    UpDateCampaignInfo(form);
    return std::string();
  }
  std::string kept_in;
  RunAsUnit(form, "New Campaign Backup", [&](PassGuard& guard) {
    kept_in = KeepEarlierBackups(form, guard);
    if (!kept_in.empty()) RepointEarlierCampaign(form, earlier_campaign_folder, kept_in);
    BackupCampaign(form);
    BackUpSet(form, ".bkl", true, !form.CampaignFolder.empty(), !form.GameCampaignFolder.empty());
  });
  return kept_in;
}
