#include "campaign_data/campaign_kept_sections.h"

#include <algorithm>
#include <array>
#include <memory>

#include "app/main_form.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/damaged_files.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

struct KeptSectionLayout {
  std::string_view header;
  size_t value_lines;
};

constexpr std::array<KeptSectionLayout, 3> kKeptSections{{
    {kLogFileDateSection, 1},
    {kRecordsSection, 3},
    {kNewCampaignSection, 1},
}};

constexpr std::string_view kMissionHeader = "[Mission]";

std::string CampaignFilePath(const TMainForm& form) {
  return form.CampaignFolder + "campaign.tavrek";
}

size_t ValueLinesOf(std::string_view header) {
  for (const KeptSectionLayout& section : kKeptSections) {
    if (section.header == header) return section.value_lines;
  }
  return 0;
}

// Where the section stands in the lines: its header line and the line after its empty line.
struct SectionSpan {
  size_t first = 0;
  size_t end = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view header) {
  for (size_t at = 0; at < lines.size(); ++at) {
    if (lines[at] != header) continue;
    size_t end = std::min(lines.size(), at + 1 + ValueLinesOf(header));
    if (end < lines.size() && lines[end].empty()) ++end;
    return SectionSpan{at, end};
  }
  return std::nullopt;
}

std::vector<std::string> CurrentLines(TMainForm& form, const std::string& path) {
  const std::shared_ptr<const TextLines> text = form.FileReads.Lines(path);
  std::vector<std::string> lines;
  for (const std::string_view line : *text) lines.emplace_back(line);
  return lines;
}

std::vector<std::string> SectionLines(std::string_view header,
                                      const std::vector<std::string>& values) {
  std::vector<std::string> lines{std::string(header)};
  lines.insert(lines.end(), values.begin(), values.end());
  lines.resize(1 + ValueLinesOf(header));
  lines.emplace_back();
  return lines;
}

}  // namespace

std::optional<std::vector<std::string>> KeptCampaignSection(TMainForm& form,
                                                            std::string_view header) {
  const std::string path = CampaignFilePath(form);
  if (form.CampaignFolder.empty() || !FileExists(path)) return std::nullopt;
  const std::vector<std::string> lines = CurrentLines(form, path);
  const std::optional<SectionSpan> span = FindSection(lines, header);
  if (!span) return std::nullopt;
  std::vector<std::string> values(lines.begin() + static_cast<long>(span->first) + 1,
                                  lines.begin() + static_cast<long>(span->end));
  values.resize(ValueLinesOf(header));
  return values;
}

void KeepCampaignSection(TMainForm& form, std::string_view header,
                         const std::optional<std::vector<std::string>>& values) {
  const std::string path = CampaignFilePath(form);
  if (form.CampaignFolder.empty() || !FileExists(path)) return;
  if (!CampaignFileGaps(*form.FileReads.Lines(path)).empty()) return;
  std::vector<std::string> lines = CurrentLines(form, path);
  size_t at = lines.size();
  if (const std::optional<SectionSpan> span = FindSection(lines, header)) {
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
  if (values) {
    const std::vector<std::string> section = SectionLines(header, *values);
    lines.insert(lines.begin() + static_cast<long>(at), section.begin(), section.end());
  }
  std::string text = JoinLinesCrLf(lines);
  if (text == form.FileReads.Saved(path).text) return;
  KeepDamagedOriginal(form, form.CampaignFileRead, path);
  form.KeptWrites.Write(path, std::move(text));
}

std::string KeptCampaignSectionsText(TMainForm& form) {
  std::string text;
  for (const KeptSectionLayout& section : kKeptSections) {
    const std::optional<std::vector<std::string>> values =
        KeptCampaignSection(form, section.header);
    if (values) text += JoinLinesCrLf(SectionLines(section.header, *values));
  }
  return text;
}
