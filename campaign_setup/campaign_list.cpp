/*
 * Reads the campaign list allcampaigns.tavrek by line position. OfferedBattles names the battles
 * offered for a new campaign, FindBattleSection parses one battle's section into a
 * CampaignListEntry, and SectionProblem says whether that entry is usable. CampaignListPath
 * chooses which copy of the file is read.
 */
#include "campaign_setup/campaign_list.h"

#include <algorithm>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/file_system.h"

namespace {

constexpr std::string_view kFileName = "allcampaigns.tavrek";

// A read past the end gives an empty line, so a cut-off section yields empty values instead of
// failing.
std::string LineAt(const std::vector<std::string>& lines, size_t index) {
  return index < lines.size() ? lines[index] : std::string();
}

bool IsHeaderOf(const std::string& line, std::string_view battle, BattleHeaderMatch match) {
  const std::string wanted = "[" + std::string(battle) + "]";
  const std::string trimmed = Trim(line);
  // A containment test, not equality: "[Kursk]" also matches a line such as "[Kursk] old".
  if (match == BattleHeaderMatch::kCaseSensitive) return Contains(trimmed, wanted);
  return Contains(AsciiLowerCase(trimmed), AsciiLowerCase(wanted));
}

// The header's name: the line without its first "[" and first "]", trimmed.
std::string HeaderName(std::string line) {
  // For example, " [Kursk 1943] " gives "Kursk 1943".
  if (const size_t open = line.find('['); open != std::string::npos) line.erase(open, 1);
  if (const size_t close = line.find(']'); close != std::string::npos) line.erase(close, 1);
  return Trim(line);
}

// The section from its header on; `end` receives the index of the first line after it, the
// line that closed its Locale list.
CampaignListEntry ReadSection(const std::vector<std::string>& lines, size_t header, size_t& end) {
  CampaignListEntry entry;
  size_t at = header;
  // The index is pre-incremented, so the first call reads the line after the header.
  auto next = [&lines, &at] { return LineAt(lines, ++at); };
  entry.battle = HeaderName(lines[header]);
  entry.campaign_type = ValueAfterEquals(next());
  entry.map_name = ValueAfterEquals(next());
  entry.date = ValueAfterEquals(next());
  std::string line = next();
  // The optional lines are recognised by their key text; without them, the line already read is
  // the side line.
  if (Contains(line, "TimeofDay")) {
    entry.time_of_day = ValueAfterEquals(line);
    line = next();
  }
  if (Contains(line, "BugOutRadius")) {
    // A value that is not a number keeps the default of 10.
    entry.bug_out_radius = StrToIntDef(ValueAfterEquals(line), 10);
    line = next();
  }
  entry.side = ValueAfterEquals(line);
  entry.front_center = ValueAfterEquals(next());
  entry.axis_zone = ValueAfterEquals(next());
  entry.allied_zone = ValueAfterEquals(next());
  entry.further_axis = ValueAfterEquals(next());
  entry.further_allied = ValueAfterEquals(next());
  // Locale lines past the 199th are not read, and `end` then points at the first of them.
  while (static_cast<int>(entry.locales.size()) < kMaxLocales && at + 1 < lines.size() &&
         Contains(lines[at + 1], "Locale")) {
    entry.locales.push_back(ValueAfterEquals(next()));
  }
  end = at + 1;
  return entry;
}

bool IsDate(const std::string& date) {
  // For "05/07/1943" this gives day 5, month 7 and year 1943. The separators are not checked, and
  // day 31 passes for every month.
  const int day = StrToIntDef(Copy(date, 1, 2), 0);
  const int month = StrToIntDef(Copy(date, 4, 2), 0);
  const int year = StrToIntDef(Copy(date, 7, 4), 0);
  return date.size() == 10 && day >= 1 && day <= 31 && month >= 1 && month <= 12 && year > 0;
}

}  // namespace

std::vector<std::string> OfferedBattles(const std::vector<std::string>& lines) {
  std::vector<std::string> battles;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Any line holding "[" counts as a header, and the line after it, its type line, is skipped as
    // a header candidate.
    if (!Contains(lines[i], "[")) continue;
    const std::string type_line = LineAt(lines, i + 1);
    if (!Contains(type_line, "Battle_over_Europe")) battles.push_back(HeaderName(lines[i]));
    ++i;
  }
  return battles;
}

std::optional<CampaignListEntry> FindBattleSection(const std::vector<std::string>& lines,
                                                   std::string_view battle,
                                                   BattleHeaderMatch match) {
  // A blank battle name matches nothing.
  if (Trim(battle).empty()) return std::nullopt;
  std::optional<CampaignListEntry> found;
  for (size_t i = 0; i < lines.size();) {
    if (!IsHeaderOf(lines[i], battle, match)) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    found = ReadSection(lines, i, end);
    // max keeps the scan moving forward, and each later matching section replaces `found`.
    i = std::max(end, i + 1);
  }
  return found;
}

std::string SectionProblem(const CampaignListEntry& entry) {
  const std::string where = "The section [" + entry.battle + "] of " + std::string(kFileName);
  if (entry.map_name.empty()) return where + " names no map.";
  if (!IsDate(entry.date)) {
    return where + " gives no start date dd/mm/yyyy (\"" + entry.date + "\").";
  }
  if (entry.front_center.empty()) return where + " names no front centre.";
  return std::string();
}

std::string CampaignListPath(const TMainForm& form, std::string* data_folder) {
  std::string path;
  std::string folder;
  // The program's data folder is tried first; an existing copy in the data-files folder then
  // overrides it.
  if (FileExists(ProgramDataFolder(form) + std::string(kFileName))) {
    folder = ProgramDataFolder(form);
    path = folder + std::string(kFileName);
  }
  if (!form.DataFilesFolder.empty() && FileExists(form.DataFilesFolder + std::string(kFileName))) {
    folder = form.DataFilesFolder;
    path = folder + std::string(kFileName);
  }
  if (data_folder != nullptr) *data_folder = folder;
  return path;
}
