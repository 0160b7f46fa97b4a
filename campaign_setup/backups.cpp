#include "campaign_setup/backups.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/game_campaign_folder.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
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
// those of the game-side career folder: the player's log book and the mission installed for the
// game to fly next, with its briefing.
constexpr size_t kCampaignFileCount = 14;
constexpr std::array<std::string_view, kCampaignFileCount + 3> kBackedUpFiles{
    "squadrons.tavrek",
    "campaign.tavrek",
    "columns.tavrek",
    "stationary.tavrek",
    "pilot.tavrek",
    "paints.tavrek",
    "noseart.tavrek",
    "territory.tavrek",
    "locations.tavrek",
    "buildings.tavrek",
    "cameras.tavrek",
    "houses.tavrek",
    "rockets.tavrek",
    "events.dat",
    "logbook.dat",
    "tavrekmission.mis",
    "tavrekmission.properties"};
constexpr std::string_view kLogBook = "logbook.dat";
constexpr std::span<const std::string_view> kCampaignFiles(kBackedUpFiles.data(),
                                                           kCampaignFileCount);
constexpr std::span<const std::string_view> kCareerFiles(kBackedUpFiles.data() + kCampaignFileCount,
                                                         kBackedUpFiles.size() -
                                                             kCampaignFileCount);
constexpr std::span<const std::string_view> kMissionFiles = kCareerFiles.subspan(1);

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

// The game-side career folder where the campaign's mission is installed, found as a pass finds
// it when the campaign's tables tell the player's nation: a backup or a restore never loads the
// campaign to find it, since a restore must work on a campaign that does not load.
void FindGameCampaignFolder(TMainForm& form) {
  if (!form.GameCampaignFolder.empty() || form.GameFolder.empty() ||
      std::as_const(form.SquadronTable)[0].SquadronNation.empty()) {
    return;
  }
  DetermineCampFolder(form);
}

// A new generation of the set, the one before it kept beside it (backup_generations.h): the
// campaign files when there is a campaign folder, the log book and the installed mission when
// there is a game-side career folder. All or nothing, as one unit of work or within the one
// running.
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
    if (campaign_files) {
      for (std::string_view file : kCampaignFiles) {
        BackUpFile(form, form.CampaignFolder, file, extension);
      }
    }
    if (career_files) {
      for (std::string_view file : kCareerFiles) {
        BackUpFile(form, form.GameCampaignFolder, file, extension);
      }
    }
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

// What a restore did to the mission installed in the game.
enum class MissionRestore {
  kNoCareerFolder,  // the game-side career folder is not known: the mission was left alone
  kPutBack,         // the backup's mission is installed again
  kRemoved,         // the backup holds none: the later mission was removed
  kNone,            // the backup holds none, and none was installed
};

void CopyBackFile(TMainForm& form, const std::string& backup, const std::string& target) {
  if (!CopyFile(backup, target, false)) {
    LogAndStop(form, "Restore of " + ShownPathText(backup) + " failed.",
               "The backup " + ShownPathText(backup) + " could not be copied back to " +
                   ShownPathText(target) + "; nothing was restored.");
  }
}

// The mission the game flies next goes with the campaign: the backup's own with its briefing, or
// none when the backup holds none (one made before any mission, or by an older program), since a
// later mission would be flown on a campaign that is not at its date.
MissionRestore CopyBackMission(TMainForm& form, std::string_view extension, Generation generation) {
  const auto backup = [&](std::string_view file) {
    return form.BackupFolder + BackupCopyName(file, extension, generation);
  };
  const auto installed = [&form](std::string_view file) {
    return form.GameCampaignFolder + std::string(file);
  };
  if (FileExists(backup(kMissionFiles.front()))) {
    for (std::string_view file : kMissionFiles) {
      if (FileExists(backup(file))) {
        CopyBackFile(form, backup(file), installed(file));
      } else {
        DeleteFile(installed(file));
      }
    }
    return MissionRestore::kPutBack;
  }
  bool removed = false;
  for (std::string_view file : kMissionFiles) {
    if (FileExists(installed(file))) removed = DeleteFile(installed(file)) || removed;
  }
  return removed ? MissionRestore::kRemoved : MissionRestore::kNone;
}

// Copies the generation's copies back, all or nothing, as one unit of work.
MissionRestore CopyBack(TMainForm& form, std::string_view extension, Generation generation,
                        const std::string& unit) {
  MissionRestore mission = MissionRestore::kNoCareerFolder;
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
    for (std::string_view file : kCampaignFiles) {
      const std::string backup = form.BackupFolder + BackupCopyName(file, extension, generation);
      if (FileExists(backup)) CopyBackFile(form, backup, form.CampaignFolder + std::string(file));
    }
    if (career_folder) {
      const std::string log_book =
          form.BackupFolder + BackupCopyName(kLogBook, extension, generation);
      if (FileExists(log_book)) {
        CopyBackFile(form, log_book, form.GameCampaignFolder + std::string(kLogBook));
      }
      mission = CopyBackMission(form, extension, generation);
    }
    // The campaign record in memory is the one the restore replaced: read the restored one, so
    // that the next save of the record does not put the replaced one back.
    if (FileExists(form.CampaignFolder + "campaign.tavrek")) CampaignInfo(form);
  });
  return mission;
}

// What the restore did to the mission the game flies next, for the player; empty when it changed
// nothing the player needs to know of.
std::string MissionOutlook(const TMainForm& form, MissionRestore mission) {
  const std::string installed =
      ShownPathText(form.GameCampaignFolder + std::string(kMissionFiles.front()));
  switch (mission) {
    case MissionRestore::kPutBack:
      return "The mission of that date is installed again: " + installed + ".";
    case MissionRestore::kRemoved:
      return "The backup holds no mission, so the later mission " + installed +
             " was removed: generate a mission before flying.";
    case MissionRestore::kNone:
      return std::string();
    case MissionRestore::kNoCareerFolder:
      break;
  }
  if (form.GameFolder.empty()) return std::string();
  return "The game's career folder of this campaign is not known, so the mission installed there "
         "was left as it is: generate a mission before flying.";
}

// `backups` names the copies of the extension as the player knows them.
void Restore(TMainForm& form, std::string_view extension, const std::string& unit,
             std::string_view backups, const std::string& description) {
  if (form.BackupFolder.empty() || !DirectoryExists(form.BackupFolder)) {
    const std::string folder = form.BackupFolder.empty() ? "none is set" : ShownBackupFolder(form);
    LogAndStop(form, "Restore refused: no backup folder (" + folder + ").",
               "The campaign has no backup folder (" + folder + "); nothing was restored.");
  }
  std::string why;
  const std::optional<Generation> generation = GenerationToRestore(
      form.BackupFolder, extension, kBackedUpFiles, why, DamagedOriginals(form));
  if (!generation) {
    const std::string text = "There is no complete " + std::string(backups) + " in " +
                             ShownBackupFolder(form) + ". " + why + "Nothing was restored.";
    LogAndStop(form, text, text);
  }
  if (!why.empty()) ErrorLog(form, unit + ": " + why);
  const MissionRestore mission = CopyBack(form, extension, *generation, unit);
  ErrorLog(form, unit + ": " +
                     (*generation == Generation::kNewest ? "the newest backup"
                                                         : "the backup before the newest") +
                     " in " + ShownBackupFolder(form) + " was restored.");
  form.InfoLabel.Caption = "Campaign Restored";
  form.DescLabel.Caption = description + "\r\n" + RestoredState(form, extension, *generation);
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

namespace {

// The program's copies and records of both sets that lie in the backup folder, by name.
std::vector<std::string> BackupFilesIn(const TMainForm& form) {
  std::vector<std::string> names;
  for (const std::string_view extension : {".bak", ".bkl"}) {
    for (const std::string& path : SetPaths(form, extension)) {
      if (FileExists(path)) names.push_back(path.substr(form.BackupFolder.size()));
    }
  }
  return names;
}

// A folder beside the backup folder that is not there yet: "Okinawa45_UM_earlier1/".
std::string FolderForEarlierBackups(const TMainForm& form) {
  std::string base = form.BackupFolder;
  while (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  for (int number = 1;; ++number) {
    const std::string folder = base + "_earlier" + IntToStr(number);
    if (!DirectoryExists(folder) && !FileExists(folder)) {
      return folder + WithSystemSeparators("/");
    }
  }
}

// The campaign in `campaign_folder`, whose backups were moved to `kept_in`, names that folder as
// its backup folder when it named the one they were moved from.
void RepointEarlierCampaign(TMainForm& form, const std::string& campaign_folder,
                            const std::string& kept_in) {
  if (campaign_folder.empty() || SameFolder(campaign_folder, form.CampaignFolder)) return;
  const std::string record = campaign_folder + "campaign.tavrek";
  if (!FileExists(record)) return;
  const std::string text = ReadFileBytes(record);
  const std::optional<std::string> named = SectionValue(text, "[BackUp]");
  if (!named || named->empty() || !SameFolder(StoredFolderPlace(form, *named), form.BackupFolder)) {
    return;
  }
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
  if (names.empty()) return std::string();
  const std::string kept_in = FolderForEarlierBackups(form);
  if (!guard.MakeFolder(kept_in)) {
    LogAndStop(form, "Folder " + ShownPathText(kept_in) + " cannot be created.",
               "The backups of an earlier campaign in " + ShownBackupFolder(form) +
                   " could not be kept in " + ShownPathText(kept_in) +
                   "; the new campaign was not made.");
  }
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
  Restore(form, ".bak", "Restore From Backup", "campaign backup",
          "All settings have been restored as per the campaign backup files\r\n"
          "(made when the campaign or its battle began, and at each Backup Campaign since).");
}

void RestoreFromLastMissionClick(TMainForm& form) {
  Restore(form, ".bkl", "Restore From Last Mission", "backup of the previous mission",
          "All settings have been restored as per the previous mission's backup files.");
}
