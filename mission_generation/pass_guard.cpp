#include "mission_generation/pass_guard.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_lines.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "mission_generation/journal_places.h"
#include "mission_generation/journal_record.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_flushes.h"
#include "platform/hard_link.h"
#include "platform/stale_temporaries.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunLogName = "tavrekerror.txt";
constexpr const char* kSettingsName = "tavrek.ini";
constexpr const char* kJournalName = "pass_snapshot";
// The campaign's documents and lists that a pass writes.
constexpr std::array<const char*, 9> kPassDocuments{"debriefing.txt", "events.dat",    "recons.dat",
                                                    "squadron.dat",   "documents.dat", "aces.txt",
                                                    "squad.txt",      "victory.txt",   "base.txt"};

std::string FolderText(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

// The path as the host names it.
std::string HostPath(const std::string& path) {
  return ResolvedPathText(path);
}

// What the unit's lists of paths are kept by: two spellings of one file are one entry, by the
// rule the host finds names by.
std::string KeyOf(const std::string& path) {
  return PathKeyText(path);
}

// Where a unit working in `folder` keeps its copies and record, as the host names it.
std::string JournalOf(const std::string& folder) {
  return FolderText(HostPath(FolderText(folder) + kJournalName));
}

// While it lives, the guard whose flag it holds keeps nothing of the changes made.
class NotWatching {
 public:
  explicit NotWatching(bool& watching) : watching_(watching), was_(watching) { watching_ = false; }
  ~NotWatching() { watching_ = was_; }
  NotWatching(const NotWatching&) = delete;
  NotWatching& operator=(const NotWatching&) = delete;

 private:
  bool& watching_;
  bool was_;
};

// A journal folder, or a file in one: the guard's own, never part of the work it covers.
bool InJournal(const fs::path& resolved) {
  // A path spelled plainly is read on its text: most of a pass's changes name one.
  const std::string text = TextOfPath(resolved);
  if (const auto parts = PlainPathParts(text)) {
    const size_t count = parts->size();
    return EqualsIgnoreCase((*parts)[count - 1], kJournalName) ||
           (count > 1 && EqualsIgnoreCase((*parts)[count - 2], kJournalName));
  }
  fs::path path = resolved.lexically_normal();
  if (!path.has_filename()) path = path.parent_path();
  return EqualsIgnoreCase(TextOfPath(path.filename()), kJournalName) ||
         EqualsIgnoreCase(TextOfPath(path.parent_path().filename()), kJournalName);
}

std::string CopyPath(const std::string& snapshot, int copy) {
  return snapshot + IntToStr(copy);
}

// A flush of a journal's folder the system does not confirm is told in the run log: a power cut
// may then find the record behind.
void TellUnflushedRecord(TMainForm& form, bool flushed, const std::string& path) {
  if (flushed) return;
  ErrorLog(form, "The folder of " + path +
                     " could not be flushed to the disk; a power cut now may lose the record.");
}

// A journal's record is on the disk before the first file it covers changes.
void WriteRecordFile(TMainForm& form, const std::string& path, const std::string& text) {
  // Within a scope of the form's folders the flush of the record's folder is left to the call
  // below, which answers whether the system confirmed it.
  const FolderCacheScope known_folders(form.Folders);
  WriteTextFile(path, text);
  TellUnflushedRecord(form, FlushFolderNow(form.Folders, ResolvePath(path).parent_path()), path);
}

// The folders a unit changed are flushed before its record goes: a flush the system did not
// confirm is told in the run log, since a power cut may then lose some of the unit's files.
void TellUnflushedFolders(TMainForm& form, bool flushed, const std::string& unit) {
  if (flushed) return;
  ErrorLog(form, "A folder changed by " + unit +
                     " could not be flushed to the disk; a power cut now may lose some of its "
                     "files.");
}

bool IsSymlink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(ResolvePath(path), ec));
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

// A settings file put back by a journal found elsewhere than it was written names the folders
// as they were then: it is made to name them where they are now.
void RepointSettings(const JournalRecord& record, const RecordEntry& entry) {
  if (!record.places.Moved() || entry.kind != "Saved" ||
      !EqualsIgnoreCase(ExtractFileName(entry.path), kSettingsName) || !FileExists(entry.path)) {
    return;
  }
  const std::string text = ReadFileBytes(entry.path);
  const std::string repointed = RepointSettingsFolders(text, [&record](const std::string& folder) {
    if (!IsAbsolutePath(folder)) return folder;
    return record.places.NowOfPathThen(FolderText(HostPath(folder)));
  });
  if (repointed != text) WriteTextFile(entry.path, repointed);
}

// Files that appeared in a covered folder of an older program's record, which does not list the
// files its unit made, the temporaries of saves it was killed in among them; the run log stays.
void RemoveNewFiles(const std::string& folder, const std::set<std::string>& kept) {
  for (const std::string& name : ListDirectory(folder, "*", EntryKind::kFiles)) {
    if (EqualsIgnoreCase(name, kRunLogName)) continue;
    const std::string path = HostPath(folder + name);
    if (kept.count(KeyOf(path)) == 0) DeleteFile(path);
  }
}

// The files of a covered folder that the record does not account for (the player's own, put
// there after the unit died): they stay, and the run log names them. The temporaries of saves
// the unit was killed in are gone by then.
void LogFilesNotMade(TMainForm& form, const std::string& folder,
                     const std::set<std::string>& accounted, const std::string& unit) {
  for (const std::string& name : ListDirectory(folder, "*", EntryKind::kFiles)) {
    if (EqualsIgnoreCase(name, kRunLogName)) continue;
    const std::string path = HostPath(folder + name);
    if (accounted.count(KeyOf(path)) == 0) {
      ErrorLog(form, "Kept " + path + ", which the " + unit + " did not make.");
    }
  }
}

// A journal folder the system would not remove is told in the run log; it holds no record, so
// the next start removes it and does nothing else with it.
void TellJournalFolderLeft(TMainForm& form, bool removed, const std::string& journal,
                           const std::string& unit) {
  if (removed) return;
  ErrorLog(form, "The folder " + journal + " of the " + unit +
                     " could not be removed; the next start removes it.");
}

// Removes the journal of a unit rolled back: its record first, which ends the unit, then the
// folder. A record the system would not remove rolls the unit back again at the next start: false
// then, and the run log says so.
bool RemoveJournal(TMainForm& form, const std::string& journal, const std::string& unit) {
  if (!RemoveRecord(journal)) {
    ErrorLog(form, "The record " + RecordPath(journal) + " of the " + unit +
                       " could not be removed; the next start rolls it back again.");
    return false;
  }
  TellJournalFolderLeft(form, DeleteFolder(journal), journal, unit);
  return true;
}

// A folder the unit made, with nothing left in it.
void RemoveMadeFolder(const std::string& folder) {
  if (!DirectoryExists(folder) || !ListDirectory(folder, "*", EntryKind::kAll).empty()) return;
  DeleteFolder(folder);
}

// The folders that a rollback needs and that are not there: the record was written before
// they, or the campaign folder holding the record, were renamed or moved.
std::vector<std::string> MissingFolders(const std::string& snapshot, const JournalRecord& record) {
  std::vector<std::string> missing;
  for (const RecordEntry& entry : record.entries) {
    std::string needed;
    if (entry.kind == "Folder" || entry.kind == "Covered") needed = entry.path;
    if (entry.kind == "Saved" && FileExists(CopyPath(snapshot, entry.copy))) {
      needed = ExtractFilePath(entry.path);
    }
    if (needed.empty() || DirectoryExists(needed)) continue;
    if (std::ranges::find(missing, needed) == missing.end()) missing.push_back(needed);
  }
  return missing;
}

std::string MissingFoldersMessage(const std::string& snapshot, const JournalRecord& record,
                                  const std::vector<std::string>& missing) {
  std::string folders;
  for (const std::string& folder : missing) folders += (folders.empty() ? "" : ", ") + folder;
  return "The " + record.unit + " of an earlier run did not finish, and the files its record " +
         snapshot + " would put back lie in folders that cannot be found now: " + folders +
         ". Nothing was put back and nothing was changed. Give each folder back the name and the "
         "place it had when that run stopped (the campaign folder was then " +
         record.places.HeldThen() + "), then start Tavrek again.";
}

// What a rollback came to.
struct RollBackOutcome {
  bool files_back = false;  // every file the unit changed is as it was
  bool complete = false;    // and the record that would roll the unit back again is gone
  std::string refused;      // why nothing was done, when something is in the way
};

// Rolls back what the record lists; complete when every file is back and the record is gone.
// The record stays until then, so that a later start tries again. Nothing is done when a folder
// it needs is missing.
// Only what the unit made or changed is put back or removed: any other file of a folder it covers
// stays, named in the run log.
RollBackOutcome RollBackRecord(TMainForm& form, const std::string& snapshot,
                               const JournalRecord& record) {
  const std::vector<std::string> missing = MissingFolders(snapshot, record);
  if (!missing.empty()) {
    const std::string message = MissingFoldersMessage(snapshot, record, missing);
    ErrorLog(form, message);
    return {false, false, message};
  }
  bool complete = true;
  std::set<std::string> kept;       // keys of the files an older record's folder sweep spares
  std::set<std::string> accounted;  // keys of every file the record names
  std::set<std::string> left;
  std::set<std::string> file_folders;
  for (const RecordEntry& entry : record.entries) {
    const std::string key = KeyOf(entry.path);
    if (entry.kind == "Saved" || entry.kind == "Leave") kept.insert(key);
    if (entry.kind == "Saved" || entry.kind == "Absent" || entry.kind == "Leave") {
      accounted.insert(key);
    }
    if (entry.kind == "Leave") left.insert(key);
    if (entry.kind == "Saved" || entry.kind == "Absent") {
      file_folders.insert(ExtractFilePath(entry.path));
    }
  }
  const auto attempt = [&form, &complete](const RecordEntry& entry, const auto& step) {
    try {
      step();
    } catch (const ProgramError& error) {
      complete = false;
      ErrorLog(form, "Could not put back " + entry.path + ": " + error.what());
    }
  };
  for (auto entry = record.entries.rbegin(); entry != record.entries.rend(); ++entry) {
    if (entry->kind == "Made" || entry->kind == "Covered") continue;
    attempt(*entry, [&] {
      if (entry->kind == "Folder") {
        RemoveNewFiles(entry->path, kept);
      } else if (entry->kind == "Leave") {
        ErrorLog(form, "Left in place for the game: " + entry->path);
      } else if (left.count(KeyOf(entry->path)) == 0) {
        RestoreFile(snapshot, *entry);
        RepointSettings(record, *entry);
      }
    });
  }
  // Saves the unit was killed in left their temporaries beside the files it covers.
  for (const std::string& folder : file_folders) RemoveStaleTemporaries(folder);
  for (const RecordEntry& entry : record.entries) {
    if (entry.kind == "Covered") LogFilesNotMade(form, entry.path, accounted, record.unit);
  }
  if (complete) {
    // The files put back are on the disk before the record that would put them back goes.
    TellUnflushedFolders(form, FlushDeferredFolders(form.Folders), "the rollback");
    // The records that lead here go first: a campaign folder the unit made is then empty.
    for (const std::string& joined : record.joined) {
      TellJournalFolderLeft(form, DeleteFolder(joined), joined, record.unit);
    }
  }
  // Made in order, so a folder comes before those made in it.
  for (auto entry = record.entries.rbegin(); entry != record.entries.rend(); ++entry) {
    if (entry->kind == "Made") attempt(*entry, [&] { RemoveMadeFolder(entry->path); });
  }
  const bool files_back = complete;
  if (files_back) complete = RemoveJournal(form, snapshot, record.unit);
  return {files_back, complete, ""};
}

// What was found of a unit that did not end.
struct LeftUnit {
  bool found = false;
  std::string held_by_another;  // its campaign folder, when a running copy holds it
  bool complete = false;
  std::string refused;  // why it could not be rolled back, when something is in the way
  std::string unit;

  // Throws when the unit is in the way of a new one: it is another copy's, or not all of it
  // could be put back.
  void ThrowUnlessGone() const {
    if (!held_by_another.empty()) throw ProgramError(CampaignFolderInUseMessage(held_by_another));
    if (!refused.empty()) throw ProgramError(refused);
    if (found && !complete) {
      throw FileError("The files of the unfinished " + unit +
                      " could not all be put back; no mission is generated.");
    }
  }
};

// Rolls back the unit whose record lies in `journal`, in a folder this run holds: its own
// record, or one that leads to the record in another campaign folder, which is held for the
// rollback. A record that leads to none is left over from a unit that ended, and goes, with the
// copies that a run killed while it cleared them left in the journal it leads to. One that leads to
// `open_journal`, the journal of the unit this run has open, is left over from an earlier unit
// of that campaign folder: it goes, and nothing of the open unit is touched.
LeftUnit RollBackLeftUnit(TMainForm& form, const std::string& journal,
                          const std::string& open_journal = "") {
  LeftUnit left;
  std::optional<JournalRecord> record = ReadJournalRecord(journal, form.ProgramFolder);
  if (!record) return left;
  std::string own_journal = journal;
  std::unique_ptr<FolderLock> claim;
  if (!record->journal.empty()) {
    own_journal = FolderText(record->journal);
    if (!open_journal.empty() && KeyOf(own_journal) == KeyOf(open_journal)) {
      DeleteFolder(journal);
      return left;
    }
    const std::string folder = HolderOf(own_journal);
    if (!DirectoryExists(folder)) {
      left.found = true;
      left.unit = record->unit;
      left.refused = MissingFoldersMessage(journal, *record, {folder});
      ErrorLog(form, left.refused);
      return left;
    }
    if (ClaimFolderOnce(form, folder, claim) == FolderLock::Outcome::kInUse) {
      left.held_by_another = folder;
      return left;
    }
    const std::string unit = record->unit;
    record = ReadJournalRecord(own_journal, form.ProgramFolder);
    if (!record || !record->journal.empty()) {
      // The unit it leads to ended. What a run killed while it cleared that unit's journal left
      // there goes first; the lead, which finds it again at the next start until then, last.
      if (!record && DirectoryExists(own_journal) && !DeleteFolder(own_journal)) {
        TellJournalFolderLeft(form, false, own_journal, unit);
        return left;
      }
      DeleteFolder(journal);
      return left;
    }
  }
  left.found = true;
  left.unit = record->unit;
  ErrorLog(form, "The " + left.unit + " of an earlier run did not finish; rolling it back.");
  const RollBackOutcome outcome = RollBackRecord(form, own_journal, *record);
  left.complete = outcome.complete;
  left.refused = outcome.refused;
  if (left.complete) {
    TellJournalFolderLeft(form, DeleteFolder(journal), journal, left.unit);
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
  program_folder_ = form_.ProgramFolder.empty() ? "" : FolderText(HostPath(form_.ProgramFolder));
  record_lines_.emplace(journal_, unit_, program_folder_);
  log_file_date_ = form_.LogFileDate;
  error_warning_ = form_.ErrorWarning;
  dogfight_mission_name_ = form_.DogfightMissionName;
  new_campaign_flag_ = form_.NewCampaignFlag;
  day_step_ = form_.DayStep;
  player_name_ = form_.PlayerName;
  campaign_folder_ = form_.CampaignFolder;
  game_campaign_folder_ = form_.GameCampaignFolder;
  backup_folder_ = form_.BackupFolder;
  deferred_flushes_ = std::make_unique<DeferredFolderFlushes>(form_.Folders);
  open_ = true;
  form_.OpenPassGuard = this;
  // From here every file the work changes is kept, or noted as new, before it changes.
  watch_ =
      std::make_unique<ChangeWatch>([this](const fs::path& resolved, ChangeWatch::Change change) {
        BeforeChange(resolved, change);
      });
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
  const auto same_journal = [&journal](const std::string& other) {
    return KeyOf(other) == KeyOf(journal);
  };
  if (same_journal(journal_) || std::ranges::any_of(joined_journals_, same_journal)) return;
  Claim(folder);
  {
    // Putting back what a dead unit left there is no change of this one.
    const NotWatching rolling_back(watching_);
    RollBackLeftUnit(form_, journal, journal_).ThrowUnlessGone();
  }
  // The unit's own record names the folder's record before it is made, so that a rollback
  // removes it, and the campaign folder is left as it was.
  joined_journals_.push_back(journal);
  record_lines_->Add("Joined", journal);
  WriteRecord();
  if (!ForceDirectories(journal)) {
    throw FileError("The folder " + journal + " for the record of the " + unit_ +
                    " cannot be made.");
  }
  if (const std::string named = JournalOf(folder); named != journal) {
    joined_journals_.back() = named;
    record_lines_->Add("Joined", named);
    WriteRecord();
  }
  RecordText lead(joined_journals_.back(), unit_, "");
  lead.Add("Journal", journal_);
  WriteRecordFile(form_, RecordPath(joined_journals_.back()), lead.Text());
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
    // pass killed midway is always undone with it. The documents a pass makes where they are
    // missing are named with them, rather than in a write of the record each.
    for (const char* name : kPassDocuments) files.push_back(form_.CampaignFolder + name);
  }
  if (!form_.GameFolder.empty()) {
    files.push_back(form_.GameFolder + "tavrek.ini");
    // The debriefing the game's career screen shows, written when a flown mission is scored.
    files.push_back(form_.GameFolder + "DGEN\\debrifing.txt");
  }
  for (const std::string& path : files) kept = Keep(HostPath(path)) || kept;
  if (kept) record_due_ = true;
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
  if (open_ && KeepFolder(folder)) record_due_ = true;
}

bool PassGuard::KeepFolder(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  const std::string resolved = FolderText(HostPath(FolderText(folder)));
  if (!folder_keys_.insert(KeyOf(resolved)).second) return false;
  folders_.push_back(resolved);
  record_lines_->Add("Covered", resolved);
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
  if (open_ && !path.empty() && Keep(HostPath(path))) record_due_ = true;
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
  if (kept) record_due_ = true;
}

void PassGuard::LeaveOnRollBack(const std::vector<std::string>& paths) {
  if (outer_ != nullptr) {
    outer_->LeaveOnRollBack(paths);
    return;
  }
  if (!open_) return;
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    left_paths_.push_back(HostPath(path));
    record_lines_->Add("Leave", left_paths_.back());
  }
  // One write of the record: a rollback after it, here or at the next start, leaves them all.
  WriteRecord();
}

bool PassGuard::MakeFolder(const std::string& folder) {
  if (outer_ != nullptr) return outer_->MakeFolder(folder);
  if (DirectoryExists(folder)) return true;
  if (open_ && NoteFoldersToMake(FolderText(HostPath(FolderText(folder))))) WriteRecord();
  return ForceDirectories(folder);
}

bool PassGuard::NoteFoldersToMake(const std::string& folder) {
  std::vector<std::string> missing;
  for (fs::path level = PathFromText(folder).parent_path();
       !level.empty() && !DirectoryExists(TextOfPath(level)); level = level.parent_path()) {
    const std::string text = FolderText(TextOfPath(level));
    if (made_folder_keys_.count(KeyOf(text)) != 0) break;
    missing.push_back(text);
    if (level == level.parent_path()) break;
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    made_folder_keys_.insert(KeyOf(*level));
    made_folders_.push_back(*level);
    record_lines_->Add("Made", *level);
  }
  return !missing.empty();
}

void PassGuard::BeforeChange(const fs::path& resolved, ChangeWatch::Change change) {
  if (!watching_ || InJournal(resolved)) return;
  const std::string path = TextOfPath(resolved);
  if (change == ChangeWatch::Change::kFolder) {
    if (NoteFoldersToMake(FolderText(path))) record_due_ = true;
    WriteDueRecord();
    return;
  }
  const std::string name = TextOfPath(resolved.filename());
  // The run log only grows, and stays whatever becomes of the work.
  if (EqualsIgnoreCase(name, kRunLogName)) return;
  // The next start looks for a unit that died in the campaign folder its settings name: settings
  // that name the one the work moved on to need a record there that leads to the unit's own.
  if (EqualsIgnoreCase(name, kSettingsName)) JoinCampaignFolder(form_.CampaignFolder);
  if (Keep(path)) record_due_ = true;
  WriteDueRecord();
}

bool PassGuard::Keep(const std::string& resolved) {
  const std::string key = KeyOf(resolved);
  if (kept_paths_.count(key) != 0 || DirectoryExists(resolved)) return false;
  KeptFile kept{resolved, -1};
  // A file to be made in a folder still to be made: the folder goes with it on rollback.
  NoteFoldersToMake(ExtractFilePath(resolved));
  if (FileExists(resolved)) {
    kept.copy = static_cast<int>(files_.size());
    const std::string copy = CopyPath(journal_, kept.copy);
    // Every write puts a new file in the old one's place and leaves the old one as it was, so
    // a second name of the old file keeps its bytes; they are copied only where the file
    // cannot have a name in the journal (another file system).
    if (!KeepAsOnDisk(resolved, copy)) {
      throw FileError("No copy of " + resolved + " could be kept in " + journal_ +
                      " before the pass; nothing was changed.");
    }
    copies_unflushed_ = true;
    record_lines_->AddSaved(kept.copy, resolved);
  } else {
    record_lines_->Add("Absent", resolved);
  }
  kept_paths_.insert(key);
  files_.push_back(std::move(kept));
  return true;
}

void PassGuard::WriteDueRecord() {
  if (record_due_) WriteRecord();
}

void PassGuard::WriteRecord() {
  record_due_ = false;
  const std::string path = RecordPath(journal_);
  const std::string lines = record_lines_->TakeText();
  if (!record_.IsOpen()) {
    // Made whole, with its name in the journal folder and the copies put there before it.
    TellUnflushedRecord(form_, record_.Create(path, lines), path);
    copies_unflushed_ = false;
    return;
  }
  if (!lines.empty()) record_.Append(lines);
  if (copies_unflushed_) {
    TellUnflushedRecord(form_, FlushFolder(journal_), path);
    copies_unflushed_ = false;
  }
}

void PassGuard::Commit() {
  if (!open_) return;
  watch_.reset();
  // Every file of the unit is on the disk, under its name, before the record goes.
  TellUnflushedFolders(form_, deferred_flushes_->FlushAll(), unit_);
  record_.Close();
  if (!RemoveRecord(journal_)) {
    throw FileError("The record " + RecordPath(journal_) + " of the finished " + unit_ +
                    " cannot be removed.");
  }
  // The journal holds the copies the unit took and nothing else: each goes by its name, and a
  // folder that holds more than those is cleared whole.
  std::vector<std::string> copies;
  for (const KeptFile& file : files_) {
    if (file.copy >= 0) copies.push_back(IntToStr(file.copy));
  }
  if (!DeleteFolderOfFiles(journal_, copies)) {
    TellJournalFolderLeft(form_, DeleteFolder(journal_), journal_, unit_);
  }
  for (const std::string& joined : joined_journals_) {
    TellJournalFolderLeft(form_, DeleteFolder(joined), joined, unit_);
  }
  form_.OpenPassGuard = nullptr;
  open_ = false;
  claims_.clear();
}

void PassGuard::RollBack(const std::string& reason) {
  if (!open_) return;
  open_ = false;
  watch_.reset();
  form_.OpenPassGuard = nullptr;
  ErrorLog(form_, unit_ + " stopped: " + TrimRight(reason));
  record_.Close();
  std::optional<JournalRecord> record = ReadJournalRecord(journal_, form_.ProgramFolder);
  // Without a record nothing was changed yet: the copies taken so far go.
  if (!record) TellJournalFolderLeft(form_, DeleteFolder(journal_), journal_, unit_);
  RollBackOutcome outcome{true, true, ""};
  if (record) outcome = RollBackRecord(form_, journal_, *record);
  claims_.clear();
  form_.LogFileDate = log_file_date_;
  form_.ErrorWarning = error_warning_;
  form_.DogfightMissionName = dogfight_mission_name_;
  form_.NewCampaignFlag = new_campaign_flag_;
  form_.DayStep = day_step_;
  form_.PlayerName = player_name_;
  form_.CampaignFolder = campaign_folder_;
  form_.GameCampaignFolder = game_campaign_folder_;
  form_.BackupFolder = backup_folder_;
  // The pilots are read again from the roster file as it was; none of the pass's stays.
  form_.PilotRoster = PilotRosterType{};
  MarkTablesNotLoaded(form_);
  if (!outcome.files_back) {
    ErrorLog(form_, "Some files written by " + unit_ +
                        " could not be put back; the next start tries again.");
  } else if (!outcome.complete) {
    ErrorLog(form_, "The files written by " + unit_ +
                        " are back as they were; its record stays, and the next start rolls it "
                        "back again.");
  } else {
    ErrorLog(form_, "The files written by " + unit_ + " are as they were before it.");
  }
}

bool RecoverInterruptedPass(TMainForm& form) {
  bool rolled_back = false;
  // A unit with no campaign folder kept its record in the program folder.
  for (const std::string& folder : {form.CampaignFolder, form.ProgramFolder}) {
    if (folder.empty()) continue;
    const std::string journal = JournalOf(folder);
    if (!DirectoryExists(journal)) continue;
    std::unique_ptr<FolderLock> claim;
    if (ClaimFolderOnce(form, folder, claim) == FolderLock::Outcome::kInUse) continue;
    if (!HoldsRecord(journal)) {
      // Killed before its record was written, or after it was removed: the copies are of no
      // use to anyone.
      if (DeleteFolder(journal)) {
        ErrorLog(form, "Removed " + journal + ", left without its record by a run that stopped.");
      } else {
        ErrorLog(form, "The folder " + journal +
                           ", left without its record by an earlier run, could not be removed; "
                           "the next start tries again.");
      }
      continue;
    }
    try {
      rolled_back = RollBackLeftUnit(form, journal).found || rolled_back;
    } catch (const ProgramError& error) {
      ErrorLog(form,
               "The record of an unfinished pass cannot be read: " + std::string(error.what()));
    }
  }
  return rolled_back;
}

bool CreateFolderOfUnit(TMainForm& form, const std::string& folder) {
  if (DirectoryExists(folder)) return true;
  std::string parent = folder;
  while (!parent.empty() && (parent.back() == '/' || parent.back() == '\\')) parent.pop_back();
  if (!DirectoryExists(ExtractFilePath(parent))) return false;
  return ForceFoldersOfUnit(form, folder);
}

bool ForceFoldersOfUnit(TMainForm& form, const std::string& folder) {
  if (form.OpenPassGuard != nullptr) return form.OpenPassGuard->MakeFolder(folder);
  return ForceDirectories(folder);
}

void CoverCampaignOfUnit(TMainForm& form) {
  if (form.OpenPassGuard != nullptr) form.OpenPassGuard->CoverCampaignAndSettings();
}
