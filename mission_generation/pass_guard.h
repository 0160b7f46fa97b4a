#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mission_generation/journal_record.h"
#include "platform/change_watch.h"
#include "platform/folder_flushes.h"
#include "platform/folder_lock.h"
#include "platform/synced_append_file.h"

class TMainForm;

// A unit of work on the campaign (a whole Generate Mission, however many passes it runs) is all
// or nothing for the files it writes: when one of its steps raises, or the process dies in the
// middle of it, the campaign folder, the settings files and the game-side files it wrote are put
// back as they were before it.
//
// While a unit runs, its campaign folder holds "pass_snapshot\": the files as they were (a second
// name of each, or a copy where it lies on another file system) and a record of them
// (journal_record.h), which names them relative to the campaign folder. Whatever file the work
// changes, makes or removes through the file layer is kept, or named as new, in the record before
// the change, so a rollback removes only files the unit made and leaves any other (a player's own
// notes and missions) where it is. The record is written before the first file it covers changes
// and removed once the unit is done, so a record found
// there means a unit died midway, whichever program folder the copy of the program that finds it
// runs from, and wherever the campaign folder has been moved or copied since. A campaign folder the
// unit moves on to holds a record that leads to the first. The unit holds every campaign folder it
// works in, so no other copy of the program writes there or rolls it back meanwhile. A rollback
// moves each kept file back in one step, which needs no room on a full disk.
class PassGuard {
 public:
  // Opens the guard for the work named `unit` ("Generate Mission"): claims the campaign folder
  // (a ProgramError when another copy of the program holds it), rolls back what a dead process
  // left unfinished there, then keeps the files of the campaign folder and the settings files.
  // A guard opened while another is open (a pass of a Generate Mission) hands what it covers to
  // that one, which alone commits or rolls back.
  PassGuard(TMainForm& form, std::string unit);
  ~PassGuard();  // a guard still open rolls back
  PassGuard(const PassGuard&) = delete;
  PassGuard& operator=(const PassGuard&) = delete;

  // Keeps the files of the campaign folder the work is in now, which it may have moved on to
  // since the guard was opened, and the settings files.
  void CoverCampaignAndSettings();
  // Keeps every file of the folder at once, with one write of the record; a rollback names in
  // the run log the files it finds there that the unit did not make, and leaves them.
  void CoverFolder(const std::string& folder);
  // Keeps the file, or that it did not exist, before the pass first writes it.
  void CoverFile(const std::string& path);
  // Makes the folder with every missing level; a rollback removes the levels it made that are
  // empty then. False when it could not be made.
  bool MakeFolder(const std::string& folder);
  void CoverFiles(const std::vector<std::string>& paths);
  // Files the work has written whole and that stay even when it rolls back: the mission that
  // ends a campaign, which the game must show although the campaign stays as it was. Covered
  // files until then, so a process killed before this leaves none of them behind.
  void LeaveOnRollBack(const std::vector<std::string>& paths);
  // The work is done: its files stay as they are now.
  void Commit();
  // Puts every covered file back, logs it with `reason` and marks the campaign tables for
  // reloading, so the next operation starts from the files as they were.
  void RollBack(const std::string& reason);

 private:
  struct KeptFile {
    std::string path;  // the file, as the host names it
    int copy = -1;     // its earlier bytes in the snapshot folder; -1: it did not exist
  };

  // Each answers whether it kept something new, which the record does not list yet.
  bool Keep(const std::string& resolved);
  bool KeepFolder(const std::string& folder);
  // Notes the missing levels of the folder, which the unit is about to make.
  bool NoteFoldersToMake(const std::string& folder);
  // The file layer is about to change the file, or to make the folder.
  void BeforeChange(const std::filesystem::path& resolved, ChangeWatch::Change change);
  // Puts what the record does not hold yet on the disk: the first time the record whole, then
  // the lines added since, with the journal folder when copies were put there since its last
  // flush.
  void WriteRecord();
  // WriteRecord when files were covered since the record's last write. What is covered need be
  // on the disk only before the first change it is for: the covers made before a change share
  // one write of the record and one flush of each file they touch, and a unit that changes
  // nothing writes none.
  void WriteDueRecord();

  // Holds `folder` until the unit ends; a ProgramError when another copy of the program does.
  void Claim(const std::string& folder);
  // A campaign folder other than the first that the unit works in: held, and given a record
  // that leads to the unit's own.
  void JoinCampaignFolder(const std::string& folder);

  TMainForm& form_;
  std::string unit_;
  PassGuard* outer_ = nullptr;  // the guard this one is nested in
  bool open_ = false;
  std::string home_;     // the campaign folder the unit started in
  std::string journal_;  // its "pass_snapshot" folder, as the host names it
  std::vector<std::unique_ptr<FolderLock>> claims_;
  // The folders the unit changed, each flushed once before its record is removed.
  std::unique_ptr<DeferredFolderFlushes> deferred_flushes_;
  std::vector<std::string> joined_journals_;  // of the other campaign folders, with their records
  std::string program_folder_;                // as the host names it
  std::unique_ptr<ChangeWatch> watch_;
  bool watching_ = true;  // false while the guard puts back what a dead unit left
  // The lists of paths, each with the keys it is looked up by (PathKeyText), so that two
  // spellings of one file or folder are one entry.
  std::vector<KeptFile> files_;
  std::set<std::string> kept_paths_;
  std::vector<std::string> folders_;
  std::set<std::string> folder_keys_;
  std::vector<std::string> made_folders_;  // in the order they are made
  std::set<std::string> made_folder_keys_;
  std::vector<std::string> left_paths_;  // out of the rollback
  // The record's lines not yet on the disk, and the record itself, kept open from its first
  // write to the end of the unit.
  std::optional<RecordText> record_lines_;
  SyncedAppendFile record_;
  bool copies_unflushed_ = false;  // copies made in the journal since its folder's last flush
  bool record_due_ = false;        // files covered since the record's last write
  // Values of the run that the pass changes in memory, put back on rollback.
  std::string log_file_date_;
  std::string error_warning_;
  std::string dogfight_mission_name_;
  std::string new_campaign_flag_;
  int day_step_ = 0;
  std::string player_name_;  // the roster's human pilot, as the pass may have named him
  std::string campaign_folder_;
  std::string game_campaign_folder_;
  std::string backup_folder_;
};

// Runs `work` (given the guard) as the unit `unit`: the files it writes stay when it returns,
// and are all put back when it throws, which is thrown on. Within another unit it is part of
// that one.
template <typename Work>
void RunAsUnit(TMainForm& form, const std::string& unit, Work&& work) {
  PassGuard guard(form, unit);
  try {
    work(guard);
    guard.Commit();
  } catch (const std::exception& error) {
    guard.RollBack(error.what());
    throw;
  }
}

// At start-up: a unit that a process which has ended left unfinished in the campaign folder (or,
// with no campaign, in the program folder) is rolled back; one that a running copy of the
// program holds is left to it. True when files were put back (the settings among them), false
// when there was nothing to do.
bool RecoverInterruptedPass(TMainForm& form);

// Makes the folder (one level: its parent must exist, as CreateDir), under the unit running now
// when there is one, so that its rollback removes the folder again. False when it could not be
// made.
bool CreateFolderOfUnit(TMainForm& form, const std::string& folder);
// The same with every missing level, as ForceDirectories.
bool ForceFoldersOfUnit(TMainForm& form, const std::string& folder);
// Keeps the files of the campaign folder the work is in now (CampaignFolder, which it may just
// have moved on to) and the settings, under the unit running now; nothing without one.
void CoverCampaignOfUnit(TMainForm& form);
