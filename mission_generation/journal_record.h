#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mission_generation/journal_places.h"

// The record a unit of work keeps in its journal folder ("pass_snapshot/", pass_guard.h): one
// line per file or folder it covers, each naming its path relative to the folder that holds the
// journal (JournalPlaces), after lines with that folder's place and the unit's program folder. A
// record of an older program ("marker.txt") names whole paths, which are taken as they stand.
//
// Kinds of lines:
//   Covered <folder>          every file of the folder is kept; each file the unit makes there is
//                             listed before it is made, and the folder's other files stay
//   Folder <folder>           (older records) every file of the folder is kept; files new there go
//                             on rollback
//   Made <folder>             a folder the unit made; it goes on rollback when it is empty
//   Saved <copy> <file>       the file's earlier bytes are the journal's file <copy>
//   Absent <file>             the file did not exist; the unit may make it
//   Leave <file>              a file the unit wrote whole, which stays on rollback
//   Joined <journal>          the journal of another campaign folder the unit works in
//   Journal <journal>         (in such a folder's record) the journal of the unit itself
struct RecordEntry {
  std::string kind;  // "Covered", "Folder", "Made", "Saved", "Absent" or "Leave"
  int copy = -1;
  std::string path;  // where the file or folder is now
};

struct JournalRecord {
  std::string unit;
  std::vector<RecordEntry> entries;
  std::string journal;              // set in a record that leads to the unit's own
  std::vector<std::string> joined;  // the journals that hold such a record
  JournalPlaces places{"", ""};
};

// The folder that holds a journal folder (a path ending in "/"), ending in "/".
std::string HolderOf(const std::string& journal);

// The record's file in a journal folder (a path ending in "/"), and that of an older program.
std::string RecordPath(const std::string& journal);
std::string OlderRecordPath(const std::string& journal);
bool HoldsRecord(const std::string& journal);
// Removes the record, of either form; false when one is still there.
bool RemoveRecord(const std::string& journal);

// The record in `journal`, its paths placed where they are now that the journal lies there and
// `program_folder` runs; none when there is no record. The record grows a line at a time while
// its unit runs: a last line without its line end was cut short by a power cut while being
// added, before the change it was to name, and is left out.
std::optional<JournalRecord> ReadJournalRecord(const std::string& journal,
                                               const std::string& program_folder);

// The text of a record kept in `journal`, whose holder is the folder above it, by a unit of the
// program in `program_folder` (a host path ending in "/"; none for a record that leads on).
class RecordText {
 public:
  RecordText(const std::string& journal, const std::string& unit,
             const std::string& program_folder);
  void Add(std::string_view kind, const std::string& path);
  void AddSaved(int copy, const std::string& path);
  const std::string& Text() const { return text_; }
  // The lines added since the last call (the first time with the title lines), which are no
  // longer held.
  std::string TakeText() { return std::exchange(text_, std::string()); }

 private:
  void AddLine(const std::string& line);
  std::string holder_;
  std::string text_;
};
