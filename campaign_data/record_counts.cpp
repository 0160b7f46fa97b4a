#include "campaign_data/record_counts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/bracket_lines.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/column_file.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_block.h"
#include "campaign_data/text.h"
#include "platform/byte_order_mark.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

struct RecordFileLayout {
  RecordFile file;
  std::string_view name;
  std::string_view key;
  std::string_view noun;                      // what one record of it is, in the plural
  LoneCarriageReturns lone_carriage_returns;  // as the file's loader takes them
};

// In the order of the lines of "[Records]".
constexpr std::array<RecordFileLayout, kRecordsValueLines> kRecordFiles{{
    {RecordFile::kSquadrons, "squadrons.tavrek", "Squadrons=", "squadrons",
     LoneCarriageReturns::kLineEnds},
    {RecordFile::kColumns, "columns.tavrek", "Columns=", "columns", LoneCarriageReturns::kDamage},
    {RecordFile::kStationary, "stationary.tavrek", "StationaryObjects=", "static objects",
     LoneCarriageReturns::kDamage},
    {RecordFile::kPilots, "pilot.tavrek", "Pilots=", "pilots", LoneCarriageReturns::kLineEnds},
    {RecordFile::kPaints, "paints.tavrek", "Paints=", "pilots' skins",
     LoneCarriageReturns::kLineEnds},
    {RecordFile::kNoseArt, "noseart.tavrek", "NoseArt=", "pilots' nose art entries",
     LoneCarriageReturns::kLineEnds},
    {RecordFile::kEvents, "events.dat", "Events=", "event lines", LoneCarriageReturns::kDamage},
}};

// One layout for each record file, in the order of kEveryRecordFile.
constexpr bool LayoutsFollowEveryRecordFile() {
  if (kRecordFiles.size() != kEveryRecordFile.size()) return false;
  for (size_t at = 0; at < kRecordFiles.size(); ++at) {
    if (kRecordFiles[at].file != kEveryRecordFile[at]) return false;
  }
  return true;
}
static_assert(LayoutsFollowEveryRecordFile());

const RecordFileLayout& LayoutOf(RecordFile file) {
  for (const RecordFileLayout& layout : kRecordFiles) {
    if (layout.file == file) return layout;
  }
  return kRecordFiles[0];
}

// The count of a "[Records]" line; none when the line is another file's or holds no count.
template <typename Line>
std::optional<int> CountOnLine(const Line& line, RecordFile file) {
  const std::string_view key = LayoutOf(file).key;
  const std::string_view text(line);
  if (!text.starts_with(key)) return std::nullopt;
  const std::optional<int> count = TryStrToInt(Trim(text.substr(key.size())));
  if (!count || *count < 0) return std::nullopt;
  return count;
}

template <typename Lines>
std::optional<int> CountAmong(const Lines& values, RecordFile file) {
  for (const auto& line : values) {
    if (const std::optional<int> count = CountOnLine(line, file)) return count;
  }
  return std::nullopt;
}

// The value lines of "[Records]" with the file's count set to `count` (none: no count).
std::vector<std::string> RecordsWithCount(TMainForm& form, RecordFile file,
                                          std::optional<int> count) {
  const std::optional<std::vector<std::string>> kept = KeptCampaignSection(form, kRecordsSection);
  std::vector<std::string> values;
  for (const RecordFileLayout& layout : kRecordFiles) {
    std::optional<int> value = kept ? CountAmong(*kept, layout.file) : std::nullopt;
    if (layout.file == file) value = count;
    values.push_back(std::string(layout.key) + (value ? IntToStr(*value) : std::string()));
  }
  return values;
}

void RecordCount(TMainForm& form, RecordFile file, std::optional<int> count) {
  KeepCampaignSection(form, kRecordsSection, RecordsWithCount(form, file, count));
}

// The count of the file just written, and its size and digest (RecordWritten), in one rewrite of
// the campaign file.
void RecordCountAndWritten(TMainForm& form, RecordFile file, int count) {
  std::vector<CampaignSectionValues> sections{
      CampaignSectionValues{kRecordsSection, RecordsWithCount(form, file, count)}};
  if (std::optional<std::vector<std::string>> digests =
          DigestsOnceWritten(form, WrittenFileOf(file))) {
    sections.push_back(CampaignSectionValues{kDigestsSection, std::move(digests)});
  }
  KeepCampaignSections(form, sections);
}

}  // namespace

WrittenFile WrittenFileOf(RecordFile file) {
  switch (file) {
    case RecordFile::kSquadrons:
      return WrittenFile::kSquadrons;
    case RecordFile::kColumns:
      return WrittenFile::kColumns;
    case RecordFile::kStationary:
      return WrittenFile::kStationary;
    case RecordFile::kPilots:
      return WrittenFile::kPilots;
    case RecordFile::kPaints:
      return WrittenFile::kPaints;
    case RecordFile::kNoseArt:
      return WrittenFile::kNoseArt;
    case RecordFile::kEvents:
      return WrittenFile::kEvents;
  }
  return WrittenFile::kSquadrons;
}

std::string RecordFileName(RecordFile file) {
  return std::string(LayoutOf(file).name);
}

std::string_view RecordCountKey(RecordFile file) {
  return LayoutOf(file).key;
}

LoneCarriageReturns LoneCarriageReturnsIn(RecordFile file) {
  return LayoutOf(file).lone_carriage_returns;
}

std::optional<int> RecordedCount(TMainForm& form, RecordFile file) {
  const std::optional<std::vector<std::string>> kept = KeptCampaignSection(form, kRecordsSection);
  return kept ? CountAmong(*kept, file) : std::nullopt;
}

std::optional<int> RecordedCountIn(const TextLines& campaign_lines, RecordFile file) {
  for (size_t at = 0; at < campaign_lines.size(); ++at) {
    if (campaign_lines[at] != kRecordsSection) continue;
    for (size_t k = at + 1; k <= at + kRecordFiles.size() && k < campaign_lines.size(); ++k) {
      if (campaign_lines[k].empty()) break;
      if (const std::optional<int> count = CountOnLine(campaign_lines[k], file)) return count;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<int> RecordsIn(RecordFile file, const TextLines& lines) {
  switch (file) {
    case RecordFile::kSquadrons:
      try {
        FileReadReport report;
        return static_cast<int>(ParseSquadronFile(lines, false, kSquadronCapacity, report).size());
      } catch (const ProgramError&) {
        return std::nullopt;
      }
    case RecordFile::kColumns: {
      int columns = 0;
      for (const std::string_view line : lines) columns += IsColumnLine(line) ? 1 : 0;
      return columns;
    }
    case RecordFile::kStationary:
      return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
    case RecordFile::kPilots:
    case RecordFile::kPaints:
    case RecordFile::kNoseArt:
      return PilotLinesIn(lines);
    case RecordFile::kEvents:
      return static_cast<int>(lines.size());
  }
  return std::nullopt;
}

namespace {

// The line ends in [from, to) of a text that ends at `end`, as ForEachTextLine splits it: each LF,
// each CR but one that an LF follows.
size_t LineEndsIn(const char* from, const char* to, const char* end) {
  size_t ends = 0;
  for (const char* c = from; c < to; ++c) {
    const bool starts_crlf = *c == '\r' && c + 1 < end && c[1] == '\n';
    if (*c == '\n' || (*c == '\r' && !starts_crlf)) ++ends;
  }
  return ends;
}

bool HoldsLineEnd(const char* from, const char* to) {
  return std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; }) != to;
}

}  // namespace

// The count without splitting the text: the lines after the first header, less the other
// headers. A save counts the lines of every file it writes, so this is done often.
int PilotLinesIn(std::string_view text) {
  text = WithoutByteOrderMark(text);
  if (const size_t eof_mark = text.find('\x1a'); eof_mark != std::string_view::npos) {
    text = text.substr(0, eof_mark);
  }
  const size_t first_bracket = text.find('[');
  if (first_bracket == std::string_view::npos) return 0;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* const first = begin + first_bracket;
  // Every line but an empty last one that no line end closes.
  const bool last_line_open = !text.empty() && text.back() != '\n' && text.back() != '\r';
  const size_t lines = LineEndsIn(begin, end, end) + (last_line_open ? 1 : 0);
  const size_t lines_to_first_header = LineEndsIn(begin, first, end) + 1;
  size_t other_headers = 0;
  const char* bracket = first;
  for (size_t next = text.find('[', first_bracket + 1); next != std::string_view::npos;
       next = text.find('[', next + 1)) {
    const char* const found = begin + next;
    if (HoldsLineEnd(bracket, found)) ++other_headers;
    bracket = found;
  }
  return static_cast<int>(lines - lines_to_first_header - other_headers);
}

int PilotLinesIn(const TextLines& lines) {
  BracketLines headers(lines);
  int pilots = 0;
  bool in_section = false;
  for (const std::string_view line : lines) {
    const bool header = headers.Holds(line);
    pilots += in_section && !header ? 1 : 0;
    in_section = in_section || header;
  }
  return pilots;
}

std::string SectionHeaderDamage(const TMainForm& form, int squadron, std::string_view header) {
  if (squadron < 0 || squadron > form.LastSquadron) return std::string();
  const ShortText& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
  if (TrimView(header) == "[" + name + "]") return std::string();
  return "holds \"" + Excerpt(header) + "\" where the section of " + name + " stands";
}

std::string CutShortFault(RecordFile file, int records, const FileReadReport& report,
                          std::optional<int> recorded) {
  if (!recorded) return std::string();
  if (records < *recorded) {
    return "it holds " + IntToStr(records) + " " + std::string(LayoutOf(file).noun) +
           ", but campaign.tavrek records " + IntToStr(*recorded) +
           " (it was cut short, most likely)";
  }
  if (const int line = report.LineEndingInside(); line > 0) {
    return "its last line, line " + IntToStr(line) +
           ", ends inside a record, without a line end (it was cut short, most likely)";
  }
  return std::string();
}

namespace {

std::string CampaignRecordPath(const TMainForm& form) {
  return form.CampaignFolder + "campaign.tavrek";
}

std::string RecordFilePath(const TMainForm& form, RecordFile file) {
  return form.CampaignFolder + RecordFileName(file);
}

// Within a unit of work the saves of the file and of the campaign file may both be held back to
// its end, where they are made one after the other: the count the campaign file on the disk
// records then holds for the file on the disk at every moment between them when the file goes
// first where its count goes up from that on the disk (or is recorded anew), and last where it
// goes down.
void OrderHeldWrites(TMainForm& form, RecordFile file, int count) {
  const std::string campaign = CampaignRecordPath(form);
  const std::shared_ptr<const TextLines> on_disk = form.KeptWrites.Replaced(campaign);
  // The campaign file on the disk is as saved, with the count, or no write of it is held.
  if (!on_disk) return;
  const std::optional<int> recorded = RecordedCountIn(*on_disk, file);
  const std::string records = RecordFilePath(form, file);
  if (!recorded || count >= *recorded) {
    form.KeptWrites.KeepOrder(records, campaign);
  } else {
    form.KeptWrites.KeepOrder(campaign, records);
  }
}

}  // namespace

void SaveCounted(TMainForm& form, RecordFile file, int count, const std::function<void()>& write) {
  const std::optional<int> recorded = RecordedCount(form, file);
  if (recorded && count < *recorded) RecordCount(form, file, count);
  write();
  if (!recorded || count > *recorded) {
    RecordCountAndWritten(form, file, count);
  } else {
    RecordWritten(form, WrittenFileOf(file));
  }
  OrderHeldWrites(form, file, count);
}

void ForgetRecordCounts(TMainForm& form) {
  const std::optional<int> events = RecordedCount(form, RecordFile::kEvents);
  KeepCampaignSection(form, kRecordsSection, std::nullopt);
  if (events) RecordCount(form, RecordFile::kEvents, events);
  for (const RecordFile file : kEveryRecordFile) {
    if (file != RecordFile::kEvents) ForgetWritten(form, WrittenFileOf(file));
  }
  // A campaign file that counts nothing else can go to the disk before any other record file.
  for (const RecordFile file : kEveryRecordFile) {
    if (file == RecordFile::kEvents && events) continue;
    form.KeptWrites.KeepOrder(CampaignRecordPath(form), RecordFilePath(form, file));
  }
}

void RemoveCountedFile(TMainForm& form, RecordFile file) {
  const std::string path = RecordFilePath(form, file);
  const std::optional<int> recorded = RecordedCount(form, file);
  if (recorded.value_or(0) > 0) RecordCount(form, file, 0);
  if (FileExists(path) && !DeleteFile(path)) {
    // The file stays, with its records: its count stays too, so that it is never read as a file
    // of a smaller campaign, nor the campaign that follows takes it for its own.
    if (recorded.value_or(0) > 0) RecordCount(form, file, recorded);
    const std::string message = RecordFileName(file) + " in " + ShownPathText(form.CampaignFolder) +
                                " could not be removed (is it open in another program, or "
                                "read-only?); nothing was changed. Close it and try again.";
    ErrorLog(form, message);
    throw FileError(message);
  }
  ForgetWritten(form, WrittenFileOf(file));
}

namespace {

// Files no one but the program writes: one changed outside it holds exactly as many records as
// counted, or it is damaged (a line doubled, say). A campaign maker may add squadrons, columns
// and static objects to their files.
bool OnlyTheProgramWrites(RecordFile file) {
  return file == RecordFile::kPilots || file == RecordFile::kPaints ||
         file == RecordFile::kNoseArt || file == RecordFile::kEvents;
}

}  // namespace

void RefuseCutRecordFile(TMainForm& form, RecordFile file, int records_read, LoadedFile& loaded) {
  const std::optional<int> recorded = RecordedCount(form, file);
  const std::string fault = CutShortFault(file, records_read, loaded.report, recorded);
  if (fault.empty()) {
    if (recorded && records_read > *recorded && OnlyTheProgramWrites(file)) {
      RefuseChangedFile(form, WrittenFileOf(file), loaded,
                        "it holds " + IntToStr(records_read) + " " +
                            std::string(LayoutOf(file).noun) + ", but campaign.tavrek records " +
                            IntToStr(*recorded));
    }
    return;
  }
  const RecordFileLayout& layout = LayoutOf(file);
  const bool fewer = records_read < *recorded;
  // The file holds what the program wrote; the count is what changed.
  if (fewer && WrittenStateOf(form, WrittenFileOf(file)) == WrittenState::kAsWritten) {
    RefuseChangedFile(form, WrittenFile::kCampaign, form.CampaignFileRead,
                      "\"" + std::string(layout.key) + IntToStr(*recorded) + "\" under " +
                          std::string(kRecordsSection) + ", but " + std::string(layout.name) +
                          ", as the program wrote it, holds " + IntToStr(records_read) + " " +
                          std::string(layout.noun));
  }
  loaded.refused = true;
  // A text ending inside a line is in the read's report already.
  if (fewer) loaded.report.Add(fault);
  const std::string copy = KeepRefusedFile(form, loaded);
  const std::string on_purpose =
      fewer ? "if " + std::string(layout.noun) + " were taken out of it on purpose, set \"" +
                  std::string(layout.key) + "\" under " + std::string(kRecordsSection) +
                  " in campaign.tavrek to " + IntToStr(records_read)
            : "if it was edited by hand, end its last line with a line break";
  const std::string message = std::string(layout.name) + " in " +
                              ShownPathText(form.CampaignFolder) + " is damaged: " + fault + ". " +
                              RefusedFileAdvice(copy) + " (or, " + on_purpose + ").";
  ErrorLog(form, message);
  throw ProgramError(message);
}

void RefuseDamagedRecordFile(TMainForm& form, RecordFile file, LoadedFile& loaded) {
  if (!loaded.report.DamagedInside() || !RecordedCount(form, file)) {
    RefuseChangedFile(form, WrittenFileOf(file), loaded);
    return;
  }
  loaded.refused = true;
  const std::string copy = KeepRefusedFile(form, loaded);
  const std::string message =
      std::string(LayoutOf(file).name) + " in " + ShownPathText(form.CampaignFolder) +
      " is damaged: " + loaded.report.Damage() + ". " + RefusedFileAdvice(copy) + ".";
  ErrorLog(form, message);
  throw ProgramError(message);
}

void RefuseMissingRecordFile(TMainForm& form, RecordFile file, LoadedFile& loaded) {
  const RecordFileLayout& layout = LayoutOf(file);
  const std::string path = form.CampaignFolder + std::string(layout.name);
  if (FileExists(path)) return;
  const std::optional<int> recorded = RecordedCount(form, file);
  if (!recorded || *recorded == 0) return;
  loaded = LoadedFile{path, FileReadReport{}};
  loaded.refused = true;
  const std::string message =
      std::string(layout.name) + " in " + ShownPathText(form.CampaignFolder) +
      " is missing, but campaign.tavrek records " + IntToStr(*recorded) + " " +
      std::string(layout.noun) + " in it (it was deleted or lost, most likely). Restore it from " +
      "a backup (or, if it was removed on purpose, set \"" + std::string(layout.key) + "\" under " +
      std::string(kRecordsSection) + " in campaign.tavrek to 0).";
  ErrorLog(form, message);
  throw ProgramError(message);
}
