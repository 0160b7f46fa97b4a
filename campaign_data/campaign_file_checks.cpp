/*
 * Checks campaign.tavrek for values that are present but unreadable, and joins every fault found
 * into one text. KeptSectionsDamage reads the program-only sections through KeptCampaignSection,
 * while CampaignValuesDamage works on the file's lines as FileReads holds them. Each check appends
 * to one shared Faults, so all the faults of a read are reported together. An empty answer means
 * no check found anything.
 */
#include "campaign_data/campaign_file_checks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_date_text.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/text.h"
#include "platform/content_digest.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Nine digits reach at most 999999999, which stays below an int's 2147483647; a tenth digit could
// overflow.
constexpr size_t kLongestCount = 9;  // digits of a count that an int holds

std::string Quoted(std::string_view text) {
  return "\"" + Excerpt(text) + "\"";
}

// Gathers fault texts in the order they are found, separated by "; ". Take hands the joined text
// to the caller.
class Faults {
 public:
  void Add(std::string fault) {
    if (!text_.empty()) text_ += "; ";
    text_ += fault;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

bool IsCount(std::string_view text) {
  return IsAllDigits(text) && text.size() <= kLongestCount;
}

// A whole number as the program writes one: digits, a minus before them where it is below 0.
bool IsWholeNumber(std::string_view text) {
  // Only one leading minus is stripped, so "--5" fails because the "-5" left over is not all
  // digits.
  if (text.starts_with('-')) text.remove_prefix(1);
  return IsCount(text);
}

// The date stamp of a mission of the game's event log, as a scoring marks it: the start of the
// mission's first line up to its first "]" ("[Apr 6, 1945 2:05:00 PM]"), without a control
// character.
bool IsEventLogStamp(std::string_view text) {
  // The first "]" must be the last character, so a stamp like "[a]b]" fails. A size of at least
  // two rules out a lone "]".
  return text.size() > 1 && text.back() == ']' && text.find(']') == text.size() - 1 &&
         !HoldsControlCharacter(text);
}

void CheckScoredMark(TMainForm& form, Faults& faults) {
  const std::optional<std::vector<std::string>> mark =
      KeptCampaignSection(form, kLogFileDateSection);
  // An empty first value of the log-date section is allowed: it stands for no mission scored yet.
  if (mark && !mark->empty() && !mark->front().empty() && !IsEventLogStamp(mark->front())) {
    faults.Add(std::string(kLogFileDateSection) + " holds " + Quoted(mark->front()) +
               ", not the stamp of a mission of the event log");
  }
  const std::optional<std::vector<std::string>> note = KeptCampaignSection(form, kScoredBySection);
  if (!note) return;
  // When the note section is present, its stamp must be a real stamp, so an empty or missing first
  // line is a fault. The other two lines may be absent.
  const std::string stamp = note->empty() ? std::string() : (*note)[0];
  if (!IsEventLogStamp(stamp)) {
    faults.Add(std::string(kScoredBySection) + " holds " + Quoted(stamp) +
               ", not the stamp of a mission of the event log");
  }
  if (note->size() > 1 && HoldsControlCharacter((*note)[1])) {
    faults.Add(std::string(kScoredBySection) + " holds a control character");
  }
  const std::string date = note->size() > 2 ? (*note)[2] : std::string();
  // An empty date is allowed; only a date that is present must be dd/mm/yyyy.
  if (!date.empty() && !IsCampaignDateText(date)) {
    faults.Add(std::string(kScoredBySection) + " holds " + Quoted(date) +
               " for the campaign's date, not a day of the calendar dd/mm/yyyy");
  }
}

void CheckRecordCounts(TMainForm& form, bool digests_recorded, Faults& faults) {
  const std::optional<std::vector<std::string>> counts = KeptCampaignSection(form, kRecordsSection);
  if (!counts) return;
  const std::string section(kRecordsSection);
  size_t lines = 0;
  for (const std::string& line : *counts) {
    // Line n must begin with the key of the nth record file, so lines that are out of order fail
    // at the first mismatch.
    const RecordFile file = kEveryRecordFile[lines];
    const std::string_view key = RecordCountKey(file);
    if (!std::string_view(line).starts_with(key)) {
      faults.Add(section + " holds " + Quoted(line) + " where its line \"" + std::string(key) +
                 "\" stands");
      // After one line is out of step, the lines after it cannot be matched to files, so checking
      // stops there.
      return;
    }
    const std::string_view count = TrimView(std::string_view(line).substr(key.size()));
    if (!count.empty() && !IsCount(count)) {
      faults.Add(section + " holds " + Quoted(line) + ", not a count of " + RecordFileName(file));
    }
    ++lines;
  }
  // The lines an older program wrote: the first three, four or six; the program that records
  // digests writes all seven.
  const bool older_form = !digests_recorded && (lines == 3 || lines == 4 || lines == 6);
  if (lines < kEveryRecordFile.size() && !older_form) {
    faults.Add(section + " lacks its line \"" +
               std::string(RecordCountKey(kEveryRecordFile[lines])) + "\"");
  }
}

void CheckDigestLines(const std::vector<std::string>& digests, Faults& faults) {
  std::set<std::string> seen;
  for (const std::string& line : digests) {
    // A line without "=" takes the whole line as its name and an empty value. Its size is then
    // empty, and its digest fails.
    const size_t equals = line.find('=');
    const std::string name = line.substr(0, equals);
    bool known = false;
    for (const WrittenFile file : kEveryWrittenFile) known |= WrittenFileName(file) == name;
    const std::string_view value = equals == std::string::npos
                                       ? std::string_view()
                                       : std::string_view(line).substr(equals + 1);
    const size_t blank = value.find(' ');
    const std::string_view size = value.substr(0, blank);
    const std::string_view digest =
        blank == std::string_view::npos ? std::string_view() : value.substr(blank + 1);
    // A name that appears a second time fails even when its size and digest are sound.
    if (!known || !seen.insert(name).second || !IsAllDigits(size) || !IsContentDigestText(digest)) {
      faults.Add(std::string(kDigestsSection) + " holds " + Quoted(line) +
                 ", not a campaign file's size and digest");
    }
  }
}

// The lines that follow the header `header` in the campaign file's lines; fewer at its end.
std::vector<std::string_view> ValueLines(const TextLines& lines, std::string_view header,
                                         size_t count) {
  std::vector<std::string_view> values;
  for (size_t at = 0; at < lines.size(); ++at) {
    if (lines[at] != header) continue;
    // Only the first matching header is used. At the file's end, fewer than `count` lines come
    // back.
    for (size_t k = at + 1; k < lines.size() && values.size() < count; ++k) {
      values.push_back(lines[k]);
    }
    break;
  }
  return values;
}

std::shared_ptr<const TextLines> CampaignLines(TMainForm& form) {
  return form.FileReads.Lines(form.CampaignFolder + "campaign.tavrek");
}

void CheckDate(const TextLines& lines, std::string_view header, Faults& faults) {
  const std::vector<std::string_view> value = ValueLines(lines, header, 1);
  // A header that is missing or stands last gives no value and no fault; CampaignFileGaps reports
  // those cases.
  if (value.empty()) return;
  const std::string_view date = TrimView(value[0]);
  if (!date.empty() && !IsCampaignDateText(date)) {
    faults.Add(std::string(header) + " holds " + Quoted(value[0]) +
               ", not a day of the calendar dd/mm/yyyy");
  }
}

}  // namespace

std::string KeptSectionsDamage(TMainForm& form) {
  Faults faults;
  CheckScoredMark(form, faults);
  const std::optional<std::vector<std::string>> digests =
      KeptCampaignSection(form, kDigestsSection);
  CheckRecordCounts(form, digests.has_value(), faults);
  if (digests) CheckDigestLines(*digests, faults);
  return faults.Take();
}

std::string CampaignValuesDamage(TMainForm& form) {
  const std::shared_ptr<const TextLines> lines = CampaignLines(form);
  Faults faults;
  CheckDate(*lines, "[EndDate]", faults);
  for (const std::string_view header :
       {"[DeDestroyTrigger]", "[RuDestroyTrigger]", "[DeSunkTrigger]", "[RuSunkTrigger]"}) {
    const std::vector<std::string_view> values = ValueLines(*lines, header, 2);
    // Only the second value line, the count, is checked. A section cut after its first value line
    // is left to the layout check.
    if (values.size() == 2 && !IsWholeNumber(TrimView(values[1]))) {
      faults.Add(std::string(header) + " holds " + Quoted(values[1]) +
                 " for its count, not a number");
    }
  }
  const std::vector<std::string_view> time = ValueLines(*lines, "[Time]", 1);
  if (!time.empty()) {
    const std::string_view missions = TrimView(time[0]);
    // Exactly one digit from 0 to 3 is accepted, so "03" and "4" both fail.
    if (missions.size() != 1 || missions[0] < '0' || missions[0] > '3') {
      faults.Add("[Time] holds " + Quoted(time[0]) + ", not the missions flown today, 0 to 3");
    }
  }
  const std::vector<std::string_view> time_of_day = ValueLines(*lines, "[TimeofDay]", 1);
  if (!time_of_day.empty()) {
    const std::string_view value = TrimView(time_of_day[0]);
    if (value != "Day" && value != "Night" && value != "By Start/End Time") {
      faults.Add("[TimeofDay] holds " + Quoted(time_of_day[0]) +
                 ", neither Day, Night nor By Start/End Time");
    }
  }
  for (const std::string_view key :
       {"Preference=", "BugOutRadius=", "AlliedRecon=", "AxisRecon=", "CurrentConditions="}) {
    // The first line in the whole file that begins with the key is checked, not only lines under
    // "[Mission]". A missing key gives no fault.
    for (const std::string_view line : *lines) {
      if (!line.starts_with(key)) continue;
      if (!IsWholeNumber(TrimView(line.substr(key.size())))) {
        faults.Add("[Mission] holds " + Quoted(line) + ", not a number after \"" +
                   std::string(key) + "\"");
      }
      break;
    }
  }
  return faults.Take();
}
