#include "mission_generation/pass_guard.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_flushes.h"
#include "platform/hard_link.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordTitle = "Tavrek pass snapshot";
constexpr const char* kRunLogName = "tavrekerror.txt";

std::string FolderText(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

// The path as the host names it, so that two spellings of one file are one entry.
std::string HostPath(const std::string& path) {
  return ResolvePath(path).string();
}

// Where a unit working in `folder` keeps its copies and record, as the host names it.
std::string JournalOf(const std::string& folder) {
  return FolderText(HostPath(FolderText(folder) + "pass_snapshot"));
}

std::string RecordPath(const std::string& snapshot) {
  return snapshot + "marker.txt";
}

std::string CopyPath(const std::string& snapshot, int copy) {
  return snapshot + IntToStr(copy);
}

std::string FolderOfJournal(const std::string& journal) {
  return FolderText(fs::path(journal).parent_path().parent_path().string());
}

// A journal's record is on the disk before the first file it covers changes.
void WriteRecordFile(const std::string& path, const std::vector<std::string>& lines) {
  WriteTextFile(path, JoinLinesCrLf(lines));
  FlushFolderNow(ResolvePath(path).parent_path());
}

bool IsSymlink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(ResolvePath(path), ec));
}

// One line of the record: a kind, for kept files the copy's number, then the path.
struct RecordEntry {
  std::string kind;  // "Folder", "Saved", "Absent" or "Leave"
  int copy = -1;
  std::string path;
};

struct Record {
  std::string unit;
  std::vector<RecordEntry> entries;
  std::string journal;              // set in the record that leads to the unit's own
  std::vector<std::string> joined;  // the journals that hold such a record
};

std::optional<Record> ReadRecord(const std::string& snapshot) {
  const std::string path = RecordPath(snapshot);
  if (!FileExists(path)) return std::nullopt;
  Record record;
  for (const std::string& line : ReadTextLines(path)) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string kind = line.substr(0, blank);
    std::string rest = line.substr(blank + 1);
    if (kind == "Journal") {
      record.journal = rest;
    } else if (kind == "Joined") {
      record.joined.push_back(rest);
    } else if (kind == "Unit") {
      record.unit = rest;
    } else if (kind == "Saved") {
      const size_t second = rest.find(' ');
      if (second == std::string::npos) continue;
      record.entries.push_back(
          {kind, StrToIntDef(rest.substr(0, second), -1), rest.substr(second + 1)});
    } else if (kind == "Folder" || kind == "Absent" || kind == "Leave") {
      record.entries.push_back({kind, -1, std::move(rest)});
    }
  }
  return record;
}

// Puts one kept file back. A copy already gone was put back by an earlier, interrupted
// rollback.
void RestoreFile(const std::string& snapshot, const RecordEntry& entry) {
  if (entry.kind == "Absent") {
    DeleteFile(entry.path);
    return;
  }
  const std::string copy = CopyPath(snapshot, entry.copy);
  if (!FileExists(copy)) return;
  // The copy takes the file's place in one step and needs no room on the disk; a link keeps
  // its place and takes the bytes, as every write of this program does.
  if (!IsSymlink(entry.path) && MoveFileReplacing(copy, entry.path)) return;
  WriteTextFile(entry.path, ReadFileBytes(copy));
  DeleteFile(copy);
}

// Files that appeared in a covered folder during the pass; the run log stays.
void RemoveNewFiles(const std::string& folder, const std::set<std::string>& kept) {
  for (const std::string& name : ListDirectory(folder, "*", EntryKind::kFiles)) {
    if (EqualsIgnoreCase(name, kRunLogName)) continue;
    const std::string path = HostPath(folder + name);
    if (kept.count(path) == 0) DeleteFile(path);
  }
}

// Rolls back what the record lists; true when every file is back. The record stays until
// then, so that a later start tries again.
bool RollBackRecord(TMainForm& form, const std::string& snapshot, const Record& record) {
  bool complete = true;
  std::set<std::string> kept;
  std::set<std::string> left;
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == "Saved") kept.insert(entry.path);
    if (entry.kind == "Leave") left.insert(entry.path);
  }
  kept.insert(left.begin(), left.end());
  for (auto entry = record.entries.rbegin(); entry != record.entries.rend(); ++entry) {
    try {
      if (entry->kind == "Folder") {
        RemoveNewFiles(entry->path, kept);
      } else if (entry->kind == "Leave") {
        ErrorLog(form, "Left in place for the game: " + entry->path);
      } else if (left.count(entry->path) == 0) {
        RestoreFile(snapshot, *entry);
      }
    } catch (const ProgramError& error) {
      complete = false;
      ErrorLog(form, "Could not put back " + entry->path + ": " + error.what());
    }
  }
  if (complete) {
    // The files put back are on the disk before the record that would put them back goes.
    FlushDeferredFolders();
    DeleteFile(RecordPath(snapshot));
    DeleteFolder(snapshot);
    for (const std::string& joined : record.joined) DeleteFolder(joined);
  }
  return complete;
}

// What was found of a unit that did not end.
struct LeftUnit {
  bool found = false;
  std::string held_by_another;  // its campaign folder, when a running copy holds it
  bool complete = false;
  std::string unit;

  // Throws when the unit is in the way of a new one: it is another copy's, or not all of it
  // could be put back.
  void ThrowUnlessGone() const {
    if (!held_by_another.empty()) throw ProgramError(CampaignFolderInUseMessage(held_by_another));
    if (found && !complete) {
      throw FileError("The files of the unfinished " + unit +
                      " could not all be put back; no mission is generated.");
    }
  }
};

// Rolls back the unit whose record lies in `journal`, in a folder this run holds: its own
// record, or one that leads to the record in another campaign folder, which is held for the
// rollback. A record that leads to none is left over from a unit that ended, and goes.
LeftUnit RollBackLeftUnit(TMainForm& form, const std::string& journal) {
  LeftUnit left;
  std::optional<Record> record = ReadRecord(journal);
  if (!record) return left;
  std::string own_journal = journal;
  std::unique_ptr<FolderLock> claim;
  if (!record->journal.empty()) {
    own_journal = record->journal;
    const std::string folder = FolderOfJournal(own_journal);
    if (ClaimFolderOnce(form, folder, claim) == FolderLock::Outcome::kInUse) {
      left.held_by_another = folder;
      return left;
    }
    record = ReadRecord(own_journal);
    if (!record || !record->journal.empty()) {
      DeleteFolder(journal);
      return left;
    }
  }
  left.found = true;
  left.unit = record->unit;
  ErrorLog(form, "The " + left.unit + " of an earlier run did not finish; rolling it back.");
  left.complete = RollBackRecord(form, own_journal, *record);
  if (left.complete) {
    DeleteFolder(journal);
    ErrorLog(form, "The campaign and game files are as they were before it.");
  }
  return left;
}

}  // namespace

PassGuard::PassGuard(TMainForm& form, std::string unit) : form_(form), unit_(std::move(unit)) {
  if (form_.OpenPassGuard != nullptr) {
    outer_ = form_.OpenPassGuard;
    CoverCampaignAndSettings();
    return;
  }
  // A campaign folder the unit makes is joined once it exists.
  home_ = DirectoryExists(form_.CampaignFolder) ? form_.CampaignFolder : form_.ProgramFolder;
  Claim(home_);
  journal_ = JournalOf(home_);
  RollBackLeftUnit(form_, journal_).ThrowUnlessGone();
  DeleteFolder(journal_);
  if (!ForceDirectories(journal_)) {
    throw FileError("The folder " + journal_ +
                    " for the copies of the campaign files cannot be made.");
  }
  // A host may name a folder that exists otherwise than one still to be made (Windows does):
  // named again now, the journal is the one a later look-up of the same folder finds.
  journal_ = JournalOf(home_);
  log_file_date_ = form_.LogFileDate;
  error_warning_ = form_.ErrorWarning;
  dogfight_mission_name_ = form_.DogfightMissionName;
  new_campaign_flag_ = form_.NewCampaignFlag;
  day_step_ = form_.DayStep;
  player_name_ = form_.PlayerName;
  deferred_flushes_ = std::make_unique<DeferredFolderFlushes>();
  open_ = true;
  form_.OpenPassGuard = this;
  try {
    CoverCampaignAndSettings();
  } catch (...) {
    RollBack("its files could not be kept");
    throw;
  }
}

void PassGuard::Claim(const std::string& folder) {
  std::unique_ptr<FolderLock> claim;
  if (ClaimFolderOnce(form_, folder, claim) == FolderLock::Outcome::kInUse) {
    throw ProgramError(CampaignFolderInUseMessage(folder));
  }
  if (claim) claims_.push_back(std::move(claim));
}

void PassGuard::JoinCampaignFolder(const std::string& folder) {
  if (outer_ != nullptr) {
    outer_->JoinCampaignFolder(folder);
    return;
  }
  if (!open_ || folder.empty() || !DirectoryExists(folder)) return;
  const std::string journal = JournalOf(folder);
  if (journal == journal_ ||
      std::ranges::find(joined_journals_, journal) != joined_journals_.end()) {
    return;
  }
  Claim(folder);
  RollBackLeftUnit(form_, journal).ThrowUnlessGone();
  if (!ForceDirectories(journal)) {
    throw FileError("The folder " + journal + " for the record of the " + unit_ +
                    " cannot be made.");
  }
  WriteRecordFile(RecordPath(journal), {kRecordTitle, "Unit " + unit_, "Journal " + journal_});
  joined_journals_.push_back(JournalOf(folder));
  WriteRecord();
}

void PassGuard::CoverCampaignAndSettings() {
  if (outer_ != nullptr) {
    outer_->CoverCampaignAndSettings();
    return;
  }
  std::vector<std::string> files{form_.ProgramFolder + "tavrek.ini"};
  bool kept = false;
  if (!form_.CampaignFolder.empty()) {
    JoinCampaignFolder(form_.CampaignFolder);
    kept = KeepFolder(form_.CampaignFolder);
    // Written when a flown mission is scored; named here as well, so that a debriefing of a
    // pass killed midway is always undone with it.
    files.push_back(form_.CampaignFolder + "debriefing.txt");
  }
  if (!form_.GameFolder.empty()) {
    files.push_back(form_.GameFolder + "tavrek.ini");
    // The debriefing the game's career screen shows, written when a flown mission is scored.
    files.push_back(form_.GameFolder + "DGEN\\debrifing.txt");
  }
  for (const std::string& path : files) kept = Keep(HostPath(path)) || kept;
  // One record for all of them.
  if (kept) WriteRecord();
}

PassGuard::~PassGuard() {
  if (!open_) return;
  try {
    RollBack("it did not complete");
  } catch (...) {
    // Nothing may leave a destructor; the record stays for the next start.
  }
}

void PassGuard::CoverFolder(const std::string& folder) {
  if (outer_ != nullptr) {
    outer_->CoverFolder(folder);
    return;
  }
  if (open_ && KeepFolder(folder)) WriteRecord();
}

bool PassGuard::KeepFolder(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  const std::string resolved = FolderText(HostPath(FolderText(folder)));
  if (std::ranges::find(folders_, resolved) != folders_.end()) return false;
  folders_.push_back(resolved);
  for (const std::string& name : ListDirectory(resolved, "*", EntryKind::kFiles)) {
    if (!EqualsIgnoreCase(name, kRunLogName)) Keep(HostPath(resolved + name));
  }
  return true;
}

void PassGuard::CoverFile(const std::string& path) {
  if (outer_ != nullptr) {
    outer_->CoverFile(path);
    return;
  }
  if (open_ && !path.empty() && Keep(HostPath(path))) WriteRecord();
}

void PassGuard::CoverFiles(const std::vector<std::string>& paths) {
  if (outer_ != nullptr) {
    outer_->CoverFiles(paths);
    return;
  }
  if (!open_) return;
  bool kept = false;
  for (const std::string& path : paths) {
    if (!path.empty()) kept = Keep(HostPath(path)) || kept;
  }
  if (kept) WriteRecord();
}

void PassGuard::LeaveOnRollBack(const std::vector<std::string>& paths) {
  if (outer_ != nullptr) {
    outer_->LeaveOnRollBack(paths);
    return;
  }
  if (!open_) return;
  for (const std::string& path : paths) {
    if (!path.empty()) left_paths_.push_back(HostPath(path));
  }
  // One write of the record: a rollback after it, here or at the next start, leaves them all.
  WriteRecord();
}

bool PassGuard::Keep(const std::string& resolved) {
  if (kept_paths_.count(resolved) != 0 || DirectoryExists(resolved)) return false;
  KeptFile kept{resolved, -1};
  if (FileExists(resolved)) {
    kept.copy = static_cast<int>(files_.size());
    const std::string copy = CopyPath(journal_, kept.copy);
    // Every write puts a new file in the old one's place and leaves the old one as it was, so
    // a second name of the old file keeps its bytes; they are copied only where the file
    // cannot have a name in the journal (another file system).
    if (!LinkFile(resolved, copy) && !CopyFile(resolved, copy, false)) {
      throw FileError("No copy of " + resolved + " could be kept in " + journal_ +
                      " before the pass; nothing was changed.");
    }
  }
  kept_paths_.insert(resolved);
  files_.push_back(std::move(kept));
  return true;
}

void PassGuard::WriteRecord() const {
  std::vector<std::string> lines{kRecordTitle, "Unit " + unit_};
  for (const std::string& joined : joined_journals_) lines.push_back("Joined " + joined);
  for (const std::string& folder : folders_) lines.push_back("Folder " + folder);
  for (const KeptFile& file : files_) {
    if (file.copy < 0) {
      lines.push_back("Absent " + file.path);
    } else {
      lines.push_back("Saved " + IntToStr(file.copy) + " " + file.path);
    }
  }
  for (const std::string& path : left_paths_) lines.push_back("Leave " + path);
  WriteRecordFile(RecordPath(journal_), lines);
}

void PassGuard::Commit() {
  if (!open_) return;
  // Every file of the unit is on the disk, under its name, before the record goes.
  FlushDeferredFolders();
  if (!DeleteFile(RecordPath(journal_)) && FileExists(RecordPath(journal_))) {
    throw FileError("The record " + RecordPath(journal_) + " of the finished " + unit_ +
                    " cannot be removed.");
  }
  DeleteFolder(journal_);
  for (const std::string& joined : joined_journals_) DeleteFolder(joined);
  form_.OpenPassGuard = nullptr;
  open_ = false;
  claims_.clear();
}

void PassGuard::RollBack(const std::string& reason) {
  if (!open_) return;
  open_ = false;
  form_.OpenPassGuard = nullptr;
  ErrorLog(form_, unit_ + " stopped: " + TrimRight(reason));
  std::optional<Record> record = ReadRecord(journal_);
  const bool complete = !record || RollBackRecord(form_, journal_, *record);
  claims_.clear();
  form_.LogFileDate = log_file_date_;
  form_.ErrorWarning = error_warning_;
  form_.DogfightMissionName = dogfight_mission_name_;
  form_.NewCampaignFlag = new_campaign_flag_;
  form_.DayStep = day_step_;
  form_.PlayerName = player_name_;
  // The pilots are read again from the roster file as it was; none of the pass's stays.
  form_.PilotRoster = PilotRosterType{};
  MarkTablesNotLoaded(form_);
  ErrorLog(form_, complete ? "The files written by " + unit_ + " are as they were before it."
                           : "Some files written by " + unit_ +
                                 " could not be put back; the next start tries again.");
}

bool RecoverInterruptedPass(TMainForm& form) {
  bool rolled_back = false;
  // A unit with no campaign folder kept its record in the program folder.
  for (const std::string& folder : {form.CampaignFolder, form.ProgramFolder}) {
    if (folder.empty()) continue;
    const std::string journal = JournalOf(folder);
    if (!FileExists(RecordPath(journal))) continue;
    std::unique_ptr<FolderLock> claim;
    if (ClaimFolderOnce(form, folder, claim) == FolderLock::Outcome::kInUse) continue;
    try {
      rolled_back = RollBackLeftUnit(form, journal).found || rolled_back;
    } catch (const ProgramError& error) {
      ErrorLog(form,
               "The record of an unfinished pass cannot be read: " + std::string(error.what()));
    }
  }
  return rolled_back;
}
