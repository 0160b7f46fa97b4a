/*
 * Records a size-and-digest mark for each campaign file the program writes, in a "[Digests]"
 * section of campaign.tavrek, and checks files against those marks to find changes made outside
 * the program. The campaign file marks itself: its own line holds the mark of its whole text
 * without that line, which is its seal. The other files' lines go through KeepCampaignSection. A
 * file found changed enters ChangedFilesNotYetTaken, which holds back its line (and, for
 * campaign.tavrek, the seal) until TakeChangedFilesAsWritten records them. A run that stops before
 * then therefore still finds the file changed.
 */
#include "campaign_data/campaign_digests.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// IndexOf casts the WrittenFile value straight into this array, so the names must follow the
// enum's order.
constexpr std::array<std::string_view, kEveryWrittenFile.size()> kNames{
    "campaign.tavrek", "squadrons.tavrek", "columns.tavrek",   "stationary.tavrek", "pilot.tavrek",
    "paints.tavrek",   "noseart.tavrek",   "territory.tavrek", "events.dat",        "logbook.dat"};

// When the campaign text has no digests section, SealedCampaignText inserts one before the first
// line that reads exactly this.
constexpr std::string_view kDigestsBeforeHeader = "[Mission]";

size_t IndexOf(WrittenFile file) {
  return static_cast<size_t>(file);
}

// The prefix of a file's line in the section, e.g. "pilot.tavrek="; the mark follows it.
std::string Key(WrittenFile file) {
  return std::string(kNames[IndexOf(file)]) + "=";
}

// Whether the line of "[Digests]" is the file's: it opens with the file's name and "=".
bool IsLineOf(std::string_view line, WrittenFile file) {
  const std::string_view name = kNames[IndexOf(file)];
  // The character right after the name must be '='. So neither the bare name nor a longer name
  // that begins with this one is taken for it.
  return line.size() > name.size() && line.starts_with(name) && line[name.size()] == '=';
}

// The mark is "<size> <digest>": the byte count in decimal, then the digest as DigestText writes
// it. Two marks match only when both parts match.
std::string MarkText(std::uint64_t size, std::uint64_t digest) {
  return IntToStr(static_cast<long long>(size)) + " " + DigestText(digest);
}

// "<size> <digest>" of the bytes.
std::string MarkOf(std::string_view bytes) {
  return MarkText(bytes.size(), ContentDigest(bytes));
}

// A line of the text: where it starts, where its content ends and where the next line starts.
struct RawLine {
  size_t start;
  size_t content_end;
  size_t next;
};

// Lines are split on '\n', and one '\r' before it is dropped. A last line without an end gets next
// equal to the text's size. For example, "a\r\nb" gives {0,1,3} and {3,4,4}, and an empty text
// gives no lines.
std::vector<RawLine> RawLinesOf(std::string_view text) {
  std::vector<RawLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    size_t content_end = end;
    if (content_end > start && text[content_end - 1] == '\r') --content_end;
    lines.push_back({start, content_end, next});
    start = next;
  }
  return lines;
}

std::string_view ContentOf(std::string_view text, const RawLine& line) {
  return text.substr(line.start, line.content_end - line.start);
}

// Where "[Digests]" stands in the lines, and the line of its own mark among its values.
struct DigestsPlace {
  std::optional<size_t> header;
  std::optional<size_t> own_line;
};

// Only the first line that is exactly the header counts. The own line is looked for among at most
// kEveryWrittenFile.size() following lines. The search stops at a blank line or at a line starting
// with "[".
DigestsPlace FindDigests(std::string_view text, const std::vector<RawLine>& lines) {
  DigestsPlace place;
  for (size_t at = 0; at < lines.size(); ++at) {
    if (ContentOf(text, lines[at]) != kDigestsSection) continue;
    place.header = at;
    for (size_t k = at + 1; k < lines.size() && k <= at + kEveryWrittenFile.size(); ++k) {
      const std::string_view value = ContentOf(text, lines[k]);
      if (value.empty() || value.starts_with('[')) break;
      if (IsLineOf(value, WrittenFile::kCampaign)) {
        place.own_line = k;
        break;
      }
    }
    break;
  }
  return place;
}

// The recorded mark of the file: the value of its line; none when there is none.
std::optional<std::string> RecordedMark(TMainForm& form, WrittenFile file) {
  const std::optional<std::vector<std::string>> lines = KeptCampaignSection(form, kDigestsSection);
  if (!lines) return std::nullopt;
  for (const std::string& line : *lines) {
    // The value is returned untrimmed; CheckRecord trims it before comparing.
    if (IsLineOf(line, file)) return line.substr(kNames[IndexOf(file)].size() + 1);
  }
  return std::nullopt;
}

// The file's bytes as last saved (a write held back, or the disk through the form's reads).
FileReadCache::SavedBytes SavedBytesOf(TMainForm& form, const std::string& path) {
  FileReadCache::SavedBytes saved = form.FileReads.Saved(path);
  // A result without an owner is thrown as a FileError, so an unreadable file is never marked as
  // if it were empty.
  if (!saved.owner) throw FileError(ShownPathText(path) + " cannot be read");
  return saved;
}

// The same of the file's bytes as last saved, digested once while they are the same.
std::string SavedMarkOf(TMainForm& form, const std::string& path) {
  const std::optional<FileReadCache::SavedDigest> saved = form.FileReads.SavedDigestOf(path);
  // This follows the same rule as SavedBytesOf: without a digest, a FileError is thrown.
  if (!saved) throw FileError(ShownPathText(path) + " cannot be read");
  return MarkText(saved->size, saved->digest);
}

std::string FolderOf(const TMainForm& form, WrittenFile file) {
  // The log book alone lives in GameCampaignFolder; every other written file lives in
  // CampaignFolder.
  return file == WrittenFile::kLogBook ? form.GameCampaignFolder : form.CampaignFolder;
}

// The value lines of "[Digests]" with the file's own line set to `line` (none: taken out); none
// when the line stays as it is. The campaign file's own line is left to the seal of its write.
std::optional<std::vector<std::string>> DigestsWithLine(TMainForm& form, WrittenFile file,
                                                        const std::optional<std::string>& line) {
  // The section is rebuilt in kNames order from the kept lines of known files other than
  // campaign.tavrek. A later duplicate replaces an earlier one, and lines naming no known file are
  // dropped.
  const std::optional<std::vector<std::string>> kept = KeptCampaignSection(form, kDigestsSection);
  std::array<std::optional<std::string>, kEveryWrittenFile.size()> by_file;
  if (kept) {
    for (const std::string& value : *kept) {
      for (const WrittenFile known : kEveryWrittenFile) {
        if (known != WrittenFile::kCampaign && IsLineOf(value, known)) {
          by_file[IndexOf(known)] = value;
        }
      }
    }
  }
  // When the wanted line equals the current one, nothing is returned. SetLine and RecordWritten
  // then skip the save, and the kept section stays as it was, unknown lines included.
  if (by_file[IndexOf(file)] == line) return std::nullopt;
  by_file[IndexOf(file)] = line;
  std::vector<std::string> values;
  for (const std::optional<std::string>& value : by_file) {
    if (value) values.push_back(*value);
  }
  return values;
}

void SetLine(TMainForm& form, WrittenFile file, const std::optional<std::string>& line) {
  if (std::optional<std::vector<std::string>> values = DigestsWithLine(form, file, line)) {
    KeepCampaignSection(form, kDigestsSection, *values);
  }
}

std::string NamedFile(const TMainForm& form, WrittenFile file) {
  return WrittenFileName(file) + " in " + ShownPathText(FolderOf(form, file));
}

// Names the changed file in the run log, once for the bytes it holds.
void NameChangedFile(TMainForm& form, WrittenFile file, const std::string& now,
                     const std::string& recorded) {
  // The key includes the current mark. The same bytes are therefore logged only once per run,
  // while a further change to other bytes is logged again.
  const std::string key = WrittenFilePath(form, file) + "=" + now;
  if (!form.ChangedFilesNamed.insert(key).second) return;
  // For campaign.tavrek the check records no mark (recorded is empty), so its message points to
  // its own seal instead.
  const std::string differs =
      file == WrittenFile::kCampaign
          ? "its text is not the one its own line of " + std::string(kDigestsSection) + " records"
          : "it holds " + now + " (size and digest), where campaign.tavrek records " + recorded;
  ErrorLog(form, NamedFile(form, file) +
                     " was changed outside the program since it last saved it: " + differs +
                     ". It is read with every check.");
}

}  // namespace

std::string WrittenFileName(WrittenFile file) {
  return std::string(kNames[IndexOf(file)]);
}

std::string WrittenFilePath(const TMainForm& form, WrittenFile file) {
  const std::string& folder = FolderOf(form, file);
  // An empty folder gives an empty path, which the callers below take as having no campaign.
  return folder.empty() ? std::string() : folder + WrittenFileName(file);
}

void RecordWritten(TMainForm& form, WrittenFile file) {
  if (std::optional<std::vector<std::string>> values = DigestsOnceWritten(form, file)) {
    KeepCampaignSection(form, kDigestsSection, *values);
  }
}

std::optional<std::vector<std::string>> DigestsOnceWritten(TMainForm& form, WrittenFile file) {
  // The campaign file's mark is sealed into its own text rather than kept as a line here.
  if (file == WrittenFile::kCampaign) return std::nullopt;
  const std::string path = WrittenFilePath(form, file);
  if (path.empty() || form.CampaignFolder.empty()) return std::nullopt;
  // The recorded line is left as it is. TakeChangedFilesAsWritten removes the path from this set
  // before calling RecordWritten.
  if (form.ChangedFilesNotYetTaken.contains(path)) return std::nullopt;
  // A file that is not there is recorded as such: its line goes.
  if (!FileExists(path)) {
    // With no recorded line there is nothing to take out, so nothing is saved.
    if (!RecordedMark(form, file)) return std::nullopt;
    return DigestsWithLine(form, file, std::nullopt);
  }
  // The new line is the key plus the mark of the bytes as last saved, e.g. "squadrons.tavrek=1234
  // " followed by the digest text.
  return DigestsWithLine(form, file, Key(file) + SavedMarkOf(form, path));
}

void ForgetWritten(TMainForm& form, WrittenFile file) {
  // The campaign file's seal is never touched here. Without a campaign folder or a recorded line,
  // nothing is saved.
  if (file == WrittenFile::kCampaign || form.CampaignFolder.empty()) return;
  if (!RecordedMark(form, file)) return;
  SetLine(form, file, std::nullopt);
}

namespace {

// What the campaign file records of the file against what it holds, each digest made once.
struct RecordCheck {
  WrittenState state = WrittenState::kUnrecorded;
  std::string path;
  std::string recorded;  // the recorded mark; empty for the campaign file's own
  std::string now;       // the mark of the bytes it holds, made only for a changed file
};

// No path, no campaign folder, or no recorded line gives kUnrecorded. A recorded line with no file
// gives kMissing. Otherwise the trimmed recorded mark and the current mark decide between
// kAsWritten and kChanged. campaign.tavrek is judged by its seal instead, and its now mark is made
// only when it has changed, for the log key.
RecordCheck CheckRecord(TMainForm& form, WrittenFile file) {
  RecordCheck check;
  check.path = WrittenFilePath(form, file);
  if (check.path.empty() || form.CampaignFolder.empty()) return check;
  if (file == WrittenFile::kCampaign) {
    if (!FileExists(check.path)) return check;
    const FileReadCache::SavedBytes saved = SavedBytesOf(form, check.path);
    check.state = CampaignTextState(saved.text);
    if (check.state == WrittenState::kChanged) check.now = MarkOf(saved.text);
    return check;
  }
  const std::optional<std::string> recorded = RecordedMark(form, file);
  if (!recorded) return check;
  check.recorded = Trim(*recorded);
  if (!FileExists(check.path)) {
    check.state = WrittenState::kMissing;
    return check;
  }
  check.now = SavedMarkOf(form, check.path);
  check.state = check.recorded == check.now ? WrittenState::kAsWritten : WrittenState::kChanged;
  return check;
}

// The file was found changed: the form keeps it so, and the run log names it.
void NoteChangedFile(TMainForm& form, WrittenFile file, const RecordCheck& check) {
  // The path goes into both sets. It stays in FilesChangedOutside until ForgetFilesChangedOutside
  // clears it, and in ChangedFilesNotYetTaken until TakeChangedFilesAsWritten takes it.
  form.FilesChangedOutside.insert(check.path);
  form.ChangedFilesNotYetTaken.insert(check.path);
  NameChangedFile(form, file, check.now, check.recorded);
}

}  // namespace

WrittenState WrittenStateOf(TMainForm& form, WrittenFile file) {
  return CheckRecord(form, file).state;
}

bool ChangedOutsideTheProgram(TMainForm& form, WrittenFile file) {
  const std::string path = WrittenFilePath(form, file);
  // Found so before in this run and saved since, its line held back: the same change still.
  if (!path.empty() && form.ChangedFilesNotYetTaken.contains(path)) return true;
  const RecordCheck check = CheckRecord(form, file);
  if (check.state != WrittenState::kChanged) return false;
  NoteChangedFile(form, file, check);
  return true;
}

std::string FilesChangedOutsideTheProgram(TMainForm& form) {
  // Builds a comma-separated list, e.g. "squadrons.tavrek (changed since the program wrote it),
  // logbook.dat (missing, though campaign.tavrek records it)". The list is empty when no file
  // qualifies.
  std::string found;
  for (const WrittenFile file : kEveryWrittenFile) {
    // On line the game keeps no log book of the campaign's.
    if (file == WrittenFile::kLogBook && (form.Coop.Checked || form.Dogfight.Checked)) continue;
    const RecordCheck check = CheckRecord(form, file);
    std::string what;
    switch (check.state) {
      case WrittenState::kChanged:
        // A path that is already pending is not noted a second time.
        if (!form.ChangedFilesNotYetTaken.contains(check.path)) NoteChangedFile(form, file, check);
        what = " (changed since the program wrote it)";
        break;
      case WrittenState::kMissing:
        what = " (missing, though campaign.tavrek records it)";
        break;
      case WrittenState::kUnrecorded:
      case WrittenState::kAsWritten:
        // Found changed before, and saved since.
        if (form.FilesChangedOutside.contains(check.path)) {
          what = " (changed since the program wrote it)";
          break;
        }
        continue;
    }
    if (!found.empty()) found += ", ";
    found += WrittenFileName(file) + what;
  }
  return found;
}

void TakeChangedFilesAsWritten(TMainForm& form) {
  if (form.ChangedFilesNotYetTaken.empty()) return;
  const std::string campaign = WrittenFilePath(form, WrittenFile::kCampaign);
  // This is read before the loop below erases the path. Each path is erased before RecordWritten
  // runs, because DigestsOnceWritten skips any path still in the set. FilesChangedOutside is left
  // as it is.
  const bool campaign_taken = form.ChangedFilesNotYetTaken.contains(campaign);
  std::vector<WrittenFile> taken;
  for (const WrittenFile file : kEveryWrittenFile) {
    const std::string path = WrittenFilePath(form, file);
    if (!path.empty() && form.ChangedFilesNotYetTaken.erase(path) > 0) taken.push_back(file);
  }
  for (const WrittenFile file : taken) RecordWritten(form, file);
  if (!campaign_taken || campaign.empty() || !FileExists(campaign)) return;
  // Whatever saved the campaign file since held its own line back; the seal goes on now.
  const FileReadCache::SavedBytes saved = form.FileReads.Saved(campaign);
  if (!saved.owner) return;
  std::string sealed = SealedCampaignText(saved.text);
  if (sealed != saved.text) form.KeptWrites.Write(campaign, std::move(sealed));
}

void ForgetFilesChangedOutside(TMainForm& form) {
  form.FilesChangedOutside.clear();
  form.ChangedFilesNotYetTaken.clear();
}

bool CampaignWrittenSealed(const TMainForm& form) {
  return !form.ChangedFilesNotYetTaken.contains(WrittenFilePath(form, WrittenFile::kCampaign));
}

std::string CampaignTextToWrite(TMainForm& form, std::string_view text) {
  return CampaignWrittenSealed(form) ? SealedCampaignText(text) : UnsealedCampaignText(text);
}

void RefuseChangedFile(TMainForm& form, WrittenFile file, LoadedFile& loaded) {
  // A read that found nothing wrong is never refused, whether or not the file was changed.
  if (loaded.report.WholeAndClean()) return;
  RefuseChangedFile(form, file, loaded, loaded.report.Faults());
}

void RefuseChangedFile(TMainForm& form, WrittenFile file, LoadedFile& loaded,
                       const std::string& fault) {
  // Only a file changed outside the program is refused. A faulty file with its mark intact returns
  // here untouched.
  if (!ChangedOutsideTheProgram(form, file)) return;
  // The file is marked refused and a copy is kept and named in the message before the ProgramError
  // ends the caller's load.
  loaded.refused = true;
  const std::string copy = KeepRefusedFile(form, loaded);
  const std::string message = NamedFile(form, file) +
                              " was changed outside the program since it last saved it, and "
                              "does not read as the program writes it: " +
                              fault + ". " + RefusedFileAdvice(copy) + ".";
  ErrorLog(form, message);
  throw ProgramError(message);
}

std::string SealedCampaignText(std::string_view original) {
  std::string text(original);
  std::vector<RawLine> lines = RawLinesOf(text);
  DigestsPlace place = FindDigests(text, lines);
  if (!place.header) {
    // The header and a blank line are inserted. The blank line ends FindDigests' value scan. The
    // lines are split again afterwards because the offsets have moved.
    size_t at = text.size();
    for (const RawLine& line : lines) {
      if (ContentOf(text, line) == kDigestsBeforeHeader) {
        at = line.start;
        break;
      }
    }
    if (at == text.size() && !text.empty() && text.back() != '\n') text += kCrLf;
    at = std::min(at, text.size());
    text.insert(at, std::string(kDigestsSection) + std::string(kCrLf) + std::string(kCrLf));
    lines = RawLinesOf(text);
    place = FindDigests(text, lines);
  }
  // An old own line is removed first, so the new mark covers the text without it.
  if (place.own_line) {
    const RawLine& own = lines[*place.own_line];
    text.erase(own.start, own.next - own.start);
  }
  // The own line lies after the header, so erasing it leaves the header's offsets valid. For
  // example, "[Mission]\r\n…" with no section becomes "[Digests]\r\ncampaign.tavrek=<size>
  // <digest>\r\n\r\n[Mission]\r\n…", where the size counts the text without the own line.
  const size_t after_header = lines[*place.header].next;
  text.insert(after_header, Key(WrittenFile::kCampaign) + MarkOf(text) + std::string(kCrLf));
  return text;
}

std::string ResealedCampaignText(std::string_view original, std::string_view rewritten) {
  // The original's state is kept. A text found changed is rewritten unsealed, so it still reads as
  // changed. A sealed or unrecorded text is sealed.
  return CampaignTextState(original) == WrittenState::kChanged ? UnsealedCampaignText(rewritten)
                                                               : SealedCampaignText(rewritten);
}

std::string UnsealedCampaignText(std::string_view original) {
  // Sealing first guarantees both a header and an own line. Removing the own line then leaves a
  // text that CampaignTextState reads as kChanged.
  std::string text = SealedCampaignText(original);
  const std::vector<RawLine> lines = RawLinesOf(text);
  const DigestsPlace place = FindDigests(text, lines);
  const RawLine& own = lines[*place.own_line];
  text.erase(own.start, own.next - own.start);
  return text;
}

WrittenState CampaignTextState(std::string_view text) {
  const std::vector<RawLine> lines = RawLinesOf(text);
  const DigestsPlace place = FindDigests(text, lines);
  // No header means the text was never recorded. A header without its own line is taken as
  // changed.
  if (!place.header) return WrittenState::kUnrecorded;
  if (!place.own_line) return WrittenState::kChanged;
  const RawLine& own = lines[*place.own_line];
  const std::string_view recorded =
      TrimView(ContentOf(text, own).substr(Key(WrittenFile::kCampaign).size()));
  // The mark is recomputed over the text with the own line cut out, the same text
  // SealedCampaignText marked before inserting that line.
  std::string rest(text.substr(0, own.start));
  rest += text.substr(own.next);
  return recorded == MarkOf(rest) ? WrittenState::kAsWritten : WrittenState::kChanged;
}
