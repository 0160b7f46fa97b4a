#include "campaign_data/campaign_kept_sections.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

struct KeptSectionLayout {
  std::string_view header;
  size_t value_lines;  // as the program writes the section
  // An older program wrote fewer value lines: the values are the lines up to the first empty
  // one or section header, at most `value_lines` of them.
  bool values_up_to_blank;
};

constexpr std::array<KeptSectionLayout, 6> kKeptSections{{
    {kLogFileDateSection, 1, false},
    {kScoredBySection, 3, false},
    {kRecordsSection, kRecordsValueLines, true},
    {kNewCampaignSection, 1, false},
    {kDigestsSection, kDigestsValueLines, true},
    {kPaintSeasonSection, 1, false},
}};

constexpr std::string_view kMissionHeader = "[Mission]";

std::string CampaignFilePath(const TMainForm& form) {
  return form.CampaignFolder + "campaign.tavrek";
}

const KeptSectionLayout& LayoutOf(std::string_view header) {
  for (const KeptSectionLayout& section : kKeptSections) {
    if (section.header == header) return section;
  }
  return kKeptSections[0];
}

// Where the section stands in the lines: its header line, the line after its values and the line
// after its empty line.
struct SectionSpan {
  size_t first = 0;
  size_t values_end = 0;
  size_t end = 0;
};

// `Lines` holds the campaign file's lines: strings of their own, or views into its text.
template <typename Lines>
std::optional<SectionSpan> FindSection(const Lines& lines, std::string_view header) {
  const KeptSectionLayout& layout = LayoutOf(header);
  for (size_t at = 0; at < lines.size(); ++at) {
    if (std::string_view(lines[at]) != header) continue;
    size_t values_end = at + 1;
    while (values_end < lines.size() && values_end - at <= layout.value_lines) {
      const std::string_view line = lines[values_end];
      if (layout.values_up_to_blank && (line.empty() || line.starts_with('['))) break;
      ++values_end;
    }
    size_t end = values_end;
    if (end < lines.size() && std::string_view(lines[end]).empty()) ++end;
    return SectionSpan{at, values_end, end};
  }
  return std::nullopt;
}

std::vector<std::string> CurrentLines(TMainForm& form, const std::string& path) {
  const std::shared_ptr<const TextLines> text = form.FileReads.Lines(path);
  std::vector<std::string> lines;
  lines.reserve(text->size());
  for (const std::string_view line : *text) lines.emplace_back(line);
  return lines;
}

// The lines of the campaign file now, refused when a part the program always writes is missing
// from them: what the section `header` was to hold would be lost without a word.
std::vector<std::string> CheckedCurrentLines(TMainForm& form, const std::string& path,
                                             std::string_view header) {
  if (const std::string gaps = CampaignFileGaps(*form.FileReads.Lines(path)); !gaps.empty()) {
    const std::string message = "campaign.tavrek in " + ShownPathText(form.CampaignFolder) +
                                " is damaged (" + gaps + "), so its section " +
                                std::string(header) +
                                " cannot be set; it is left as it is. Restore it from a backup.";
    ErrorLog(form, message);
    throw ProgramError(message);
  }
  return CurrentLines(form, path);
}

// The lines of the campaign file that the unit of work holds, still to be made into its text;
// null when it holds none.
std::vector<std::string>* HeldLines(TMainForm& form, const std::string& path) {
  HeldCampaignRecord& held = form.HeldCampaignLines;
  if (held.version == 0 || form.KeptWrites.Version(path) != held.version) return nullptr;
  return &held.lines;
}

// The lines of a text each of whose lines ends with CR LF, as the program makes the campaign
// file; none for any other text, which could not be made again from its lines.
std::optional<std::vector<std::string>> CrLfLinesOf(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos || text.substr(end, 2) != kCrLf) return std::nullopt;
    lines.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The write of the held lines, made once for the unit: the text of the file as the last save asked
// for it, sealed or not; nothing when the disk holds that already.
void WriteHeldCampaignLines(TMainForm& form, const std::string& path) {
  HeldCampaignRecord& held = form.HeldCampaignLines;
  const std::string text = JoinLinesCrLf(held.lines);
  std::string written = held.sealed ? SealedCampaignText(text) : UnsealedCampaignText(text);
  held.lines.clear();
  held.version = 0;
  if (written == form.FileReads.Saved(path).text) return;
  KeepDamagedOriginal(form, form.CampaignFileRead, path);
  form.KeptWrites.Write(path, std::move(written));
}

// Saves the campaign file as the lines: within a unit of work they are held, and made into the
// file's text once, when the file is next read or after every other save of the unit
// (WriteBehind::WriteWhenNeeded), since the other saves record their files in it.
void WriteCampaignLines(TMainForm& form, std::vector<std::string> lines) {
  const std::string path = CampaignFilePath(form);
  HeldCampaignRecord& held = form.HeldCampaignLines;
  held.lines = std::move(lines);
  held.sealed = CampaignWrittenSealed(form);
  held.version = 0;
  held.version = form.KeptWrites.WriteWhenNeeded(
      {path}, [&form, path] { WriteHeldCampaignLines(form, path); },
      WriteBehind::MakeOrder::kAfterOthers);
}

// The values as the section holds them: as many as the program writes, or for a section read up
// to its empty line, those that are no empty line.
std::vector<std::string> SectionValues(std::string_view header, std::vector<std::string> values) {
  const KeptSectionLayout& layout = LayoutOf(header);
  if (layout.values_up_to_blank) std::erase(values, std::string());
  values.resize(layout.values_up_to_blank ? std::min(values.size(), layout.value_lines)
                                          : layout.value_lines);
  return values;
}

// The counts as the program writes them, a line for each record file: an older program's first
// three, four or six lines take the others without a count ("Events="), so that a line missing
// among them is damage in any file the program wrote (campaign_file_checks.h). Lines that are no
// such first lines are left as they are.
std::vector<std::string> CountsInFull(std::vector<std::string> values) {
  for (size_t at = 0; at < values.size(); ++at) {
    if (at >= kEveryRecordFile.size() ||
        !std::string_view(values[at]).starts_with(RecordCountKey(kEveryRecordFile[at]))) {
      return values;
    }
  }
  for (size_t at = values.size(); at < kEveryRecordFile.size(); ++at) {
    values.emplace_back(RecordCountKey(kEveryRecordFile[at]));
  }
  return values;
}

std::vector<std::string> SectionLines(std::string_view header,
                                      const std::vector<std::string>& values) {
  std::vector<std::string> lines{std::string(header)};
  std::vector<std::string> held = SectionValues(header, values);
  if (header == kRecordsSection) held = CountsInFull(std::move(held));
  for (std::string& value : held) lines.push_back(std::move(value));
  lines.emplace_back();
  return lines;
}

// The file's "[Records]", when it holds one, as the program writes it (CountsInFull).
void WriteCountsInFull(std::vector<std::string>& lines) {
  const std::optional<SectionSpan> span = FindSection(lines, kRecordsSection);
  if (!span) return;
  const std::vector<std::string> values(lines.begin() + static_cast<long>(span->first) + 1,
                                        lines.begin() + static_cast<long>(span->values_end));
  const std::vector<std::string> section = SectionLines(kRecordsSection, values);
  lines.erase(lines.begin() + static_cast<long>(span->first),
              lines.begin() + static_cast<long>(span->end));
  lines.insert(lines.begin() + static_cast<long>(span->first), section.begin(), section.end());
}

// The mark of the mission scored last, for a campaign file that has none of its own: one that an
// older program wrote, or a new one. The program folder's mark (the settings' LogFileDate) has
// spoken for such a campaign until now, and goes on doing so from the campaign's own file.
std::vector<std::string> ScoredMarkOfTheProgramFolder(const TMainForm& form) {
  const std::string& mark = form.LogFileDate;
  return {mark == "None" ? std::string() : mark};
}

}  // namespace

std::optional<std::vector<std::string>> KeptCampaignSection(TMainForm& form,
                                                            std::string_view header) {
  if (form.CampaignFolder.empty()) return std::nullopt;
  const std::string path = CampaignFilePath(form);
  const auto values_in = [header](const auto& lines) -> std::optional<std::vector<std::string>> {
    const std::optional<SectionSpan> span = FindSection(lines, header);
    if (!span) return std::nullopt;
    std::vector<std::string> values;
    for (size_t at = span->first + 1; at < span->values_end; ++at) values.emplace_back(lines[at]);
    return SectionValues(header, std::move(values));
  };
  if (const std::vector<std::string>* held = HeldLines(form, path)) return values_in(*held);
  if (!FileExists(path)) return std::nullopt;
  // Read at every step of a start: only the section's values are copied out of the file.
  return values_in(*form.FileReads.Lines(path));
}

void KeepCampaignSection(TMainForm& form, std::string_view header,
                         const std::optional<std::vector<std::string>>& values) {
  KeepCampaignSections(form, {CampaignSectionValues{header, values}});
}

void KeepCampaignSections(TMainForm& form, const std::vector<CampaignSectionValues>& sections) {
  const std::string path = CampaignFilePath(form);
  if (sections.empty() || form.CampaignFolder.empty()) return;
  // Lines the unit holds, which the program made itself and so lack no part, are changed in place:
  // the write held of them makes them into the file's text.
  std::vector<std::string>* const held = HeldLines(form, path);
  std::vector<std::string> read;
  if (held == nullptr) {
    if (!FileExists(path)) return;
    read = CheckedCurrentLines(form, path, sections.front().header);
  }
  std::vector<std::string>& lines = held != nullptr ? *held : read;
  for (const CampaignSectionValues& section : sections) {
    size_t at = lines.size();
    if (const std::optional<SectionSpan> span = FindSection(lines, section.header)) {
      lines.erase(lines.begin() + static_cast<long>(span->first),
                  lines.begin() + static_cast<long>(span->end));
      at = span->first;
    } else {
      for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == kMissionHeader) {
          at = k;
          break;
        }
      }
    }
    if (section.values) {
      const std::vector<std::string> values = SectionLines(section.header, *section.values);
      lines.insert(lines.begin() + static_cast<long>(at), values.begin(), values.end());
    }
  }
  WriteCountsInFull(lines);
  if (held != nullptr) {
    form.HeldCampaignLines.sealed = CampaignWrittenSealed(form);
    return;
  }
  WriteCampaignLines(form, std::move(read));
}

void WriteCampaignRecord(TMainForm& form, std::string_view text) {
  if (std::optional<std::vector<std::string>> lines = CrLfLinesOf(text)) {
    WriteCampaignLines(form, std::move(*lines));
    return;
  }
  const std::string path = CampaignFilePath(form);
  form.HeldCampaignLines.version = 0;
  std::string written = CampaignTextToWrite(form, text);
  if (written == form.FileReads.Saved(path).text) return;
  KeepDamagedOriginal(form, form.CampaignFileRead, path);
  form.KeptWrites.Write(path, std::move(written));
}

std::string KeptCampaignSectionsText(TMainForm& form) {
  std::string text;
  for (const KeptSectionLayout& section : kKeptSections) {
    std::optional<std::vector<std::string>> values = KeptCampaignSection(form, section.header);
    if (!values && section.header == kLogFileDateSection) {
      values = ScoredMarkOfTheProgramFolder(form);
    }
    if (values) text += JoinLinesCrLf(SectionLines(section.header, *values));
  }
  return text;
}
