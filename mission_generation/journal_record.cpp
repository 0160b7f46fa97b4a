/*
 * Writes and reads the record file of a journal folder. RecordText collects the header lines and
 * then one line per path, each named relative to the holder by JournalPlaces::RecordedName.
 * ReadJournalRecord reads record.txt, or else marker.txt, in two passes. The first pass finds the
 * HeldIn and Program lines to build the JournalPlaces. The second turns each known kind into a
 * field or entry, with its path placed by JournalPlaces::Now.
 */
#include "mission_generation/journal_record.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "campaign_data/text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// When read back, its first word matches no kind, so it is passed over, as are the HeldIn and
// Program lines.
constexpr const char* kRecordTitle = "Tavrek pass snapshot";
constexpr const char* kHeldIn = "HeldIn";
constexpr const char* kProgram = "Program";

// The rest of a line that starts with `key` and a blank; none for another line.
std::optional<std::string> ValueOf(const std::string& line, std::string_view key) {
  // "HeldIn /c/camp/" gives "/c/camp/", while "HeldInX /c/" and a bare "HeldIn" give none.
  if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

}  // namespace

std::string HolderOf(const std::string& journal) {
  // The journal ends in "/", so the first parent_path only drops the empty last part:
  // "/c/camp/pass_snapshot/" gives "/c/camp/".
  std::string holder =
      GenericTextOfPath(PathFromText(journal).lexically_normal().parent_path().parent_path());
  if (holder.empty() || holder.back() != '/') holder += '/';
  return holder;
}

std::string RecordPath(const std::string& journal) {
  return journal + "record.txt";
}

std::string OlderRecordPath(const std::string& journal) {
  return journal + "marker.txt";
}

bool HoldsRecord(const std::string& journal) {
  return FileExists(RecordPath(journal)) || FileExists(OlderRecordPath(journal));
}

bool RemoveRecord(const std::string& journal) {
  for (const std::string& path : {RecordPath(journal), OlderRecordPath(journal)}) {
    // A failed delete counts only when the file is still there, and the first such file ends the
    // loop.
    if (!DeleteFile(path) && FileExists(path)) return false;
  }
  return true;
}

std::optional<JournalRecord> ReadJournalRecord(const std::string& journal,
                                               const std::string& program_folder) {
  std::string path = RecordPath(journal);
  const bool grown_by_lines = FileExists(path);
  if (!grown_by_lines) path = OlderRecordPath(journal);
  if (!FileExists(path)) return std::nullopt;
  std::string text = ReadFileBytes(path);
  // Only the line-by-line file is cut: "A\r\nB" keeps "A\r\n", and text with no line end becomes
  // empty.
  if (grown_by_lines) text.erase(text.find_last_of('\n') + 1);
  const std::vector<std::string> lines = SplitTextLines(text);
  const std::string held_now = HolderOf(journal);
  // Without a HeldIn line the holder counts as unmoved. A later line of either key overrides an
  // earlier one.
  std::string held_then = held_now;
  std::string program_then;
  for (const std::string& line : lines) {
    if (std::optional<std::string> value = ValueOf(line, kHeldIn)) held_then = std::move(*value);
    if (std::optional<std::string> value = ValueOf(line, kProgram)) {
      program_then = std::move(*value);
    }
  }
  JournalRecord record;
  record.places = JournalPlaces(held_then, held_now, program_then, program_folder);
  const JournalPlaces& places = record.places;
  for (const std::string& line : lines) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string kind = line.substr(0, blank);
    std::string rest = line.substr(blank + 1);
    if (kind == "Journal") {
      record.journal = places.Now(rest);
    } else if (kind == "Joined") {
      record.joined.push_back(places.Now(rest));
    } else if (kind == "Unit") {
      record.unit = std::move(rest);
    } else if (kind == "Saved") {
      const size_t second = rest.find(' ');
      if (second == std::string::npos) continue;
      // The path is everything after the second blank, and a Saved line without one is skipped.
      record.entries.push_back(
          {kind, StrToIntDef(rest.substr(0, second), -1), places.Now(rest.substr(second + 1))});
    } else if (kind == "Covered" || kind == "Folder" || kind == "Made" || kind == "Absent" ||
               kind == "Leave") {
      record.entries.push_back({kind, -1, places.Now(rest)});
    }
  }
  return record;
}

RecordText::RecordText(const std::string& journal, const std::string& unit,
                       const std::string& program_folder)
    : holder_(HolderOf(journal)) {
  AddLine(kRecordTitle);
  AddLine("Unit " + unit);
  AddLine(std::string(kHeldIn) + " " + holder_);
  if (!program_folder.empty()) AddLine(std::string(kProgram) + " " + program_folder);
}

void RecordText::Add(std::string_view kind, const std::string& path) {
  AddLine(std::string(kind) + " " + JournalPlaces::RecordedName(holder_, path));
}

void RecordText::AddSaved(int copy, const std::string& path) {
  AddLine("Saved " + IntToStr(copy) + " " + JournalPlaces::RecordedName(holder_, path));
}

void RecordText::AddLine(const std::string& line) {
  text_ += line;
  // Every line is closed here, which the reader's cut of an unfinished last line relies on.
  text_ += "\r\n";
}
