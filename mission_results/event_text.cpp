#include "mission_results/event_text.h"

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_text.h"
#include "platform/text_file.h"

namespace {

// Problems logged one by one before the rest are only counted.
constexpr int kProblemsLoggedSingly = 25;

bool IsFlightDigit(char c) {
  return c >= '0' && c <= '3';
}

// The first place of the mark in the text. A mark that starts with a blank, as " by " and
// " at " do, is looked for by the rest of it: a line holds blanks between all its words and few
// of the rest's first letter, and every place the rest stands after a blank is the mark's.
size_t FindMark(std::string_view text, std::string_view mark) {
  if (mark.size() < 2 || mark.front() != ' ') return text.find(mark);
  const std::string_view rest = mark.substr(1);
  for (size_t at = text.find(rest, 1); at != std::string_view::npos; at = text.find(rest, at + 1)) {
    if (text[at - 1] == ' ') return at - 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::string TextBefore(std::string_view text, std::string_view mark) {
  const size_t at = text.find(mark);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string TextAfter(std::string_view text, std::string_view mark) {
  return std::string(ViewAfter(text, mark));
}

std::string CutBefore(std::string_view text, std::string_view mark) {
  return std::string(text.substr(0, text.find(mark)));
}

std::string_view ViewAfter(std::string_view text, std::string_view mark) {
  const size_t at = FindMark(text, mark);
  return at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
}

std::string_view ActorView(std::string_view line) {
  const size_t blank = line.find(' ');
  return blank == std::string_view::npos ? std::string_view() : TrimView(line.substr(0, blank));
}

std::string_view AircraftOfSeatView(std::string_view line) {
  const size_t open = line.find('(');
  return open == std::string_view::npos ? std::string_view() : TrimView(line.substr(0, open));
}

std::string ActorOf(std::string_view line) {
  return std::string(ActorView(line));
}

int AircraftSlot(std::string_view aircraft_id) {
  if (aircraft_id.size() < 2) return -1;
  const char flight = aircraft_id[aircraft_id.size() - 2];
  const char aircraft = aircraft_id[aircraft_id.size() - 1];
  if (!IsFlightDigit(flight) || !IsFlightDigit(aircraft)) return -1;
  return 4 * (flight - '0') + (aircraft - '0');
}

std::string_view AircraftSquadronIdView(std::string_view aircraft_id) {
  if (aircraft_id.size() <= 2) return std::string_view();
  return aircraft_id.substr(0, aircraft_id.size() - 2);
}

int SeatNumber(std::string_view line) {
  const size_t open = line.find('(');
  if (open == std::string_view::npos) return -1;
  const size_t close = line.find(')', open);
  if (close == std::string_view::npos || close == open + 1 || close - open > 6) return -1;
  int number = 0;
  for (size_t i = open + 1; i < close; ++i) {
    if (line[i] < '0' || line[i] > '9') return -1;
    number = number * 10 + (line[i] - '0');
  }
  return number;
}

std::string NextCount(const std::string& counter) {
  // A count as a save stores it, the most of those a pass counts on, is stepped in place.
  if (IsThreeDigitCount(counter)) {
    const int next = (StoredCountValue(counter) + 1) % 1000;
    return std::string{static_cast<char>('0' + next / 100), static_cast<char>('0' + next / 10 % 10),
                       static_cast<char>('0' + next % 10)};
  }
  const long long next = static_cast<long long>(StrToInt(TrimView(counter))) + 1001;
  return Copy(IntToStr(next), 2, 3);
}

std::string CountOrdinal(const TMainForm& form, const std::string& counter) {
  const std::string number = IntToStr(StrToInt(TrimView(counter)));
  return number + GetNumEnd(form, number);
}

std::string RankNameOf(const TMainForm& form, const std::string& rank_code) {
  const int rank = StrToInt(TrimView(rank_code));
  const auto& names = form.RankAwardTable.RankName;
  if (rank < 0 || rank >= static_cast<int>(names.size())) return std::string();
  return names[static_cast<size_t>(rank)];
}

namespace {

// The line goes straight onto the end of the text it joins, with no copy made of it first.
void AppendEventLine(std::string& to, const TMainForm& form, const std::string& name,
                     const std::string& text) {
  to.append(name).append(" - EVENT: ").append(form.CampaignDateText).append(": ");
  to.append(text).append(kCrLf);
}

}  // namespace

std::string EventLine(const TMainForm& form, const std::string& name, const std::string& text) {
  std::string line;
  AppendEventLine(line, form, name, text);
  return line;
}

void AppendEvent(TMainForm& form, const std::string& name, const std::string& text) {
  AppendEventLine(form.Events.Caption, form, name, text);
}

void AppendDebrief(TMainForm& form, int squadron, const std::string& rank_code,
                   const std::string& name, const std::string& text) {
  RankAwardSetup(form, squadron);
  const std::string rank = RankNameOf(form, rank_code);
  form.Debrief.Caption.append(rank).append(" ").append(name).append(" ").append(text).append(kCrLf);
}

void AppendPlayerLog(TMainForm& form, const std::string& text) {
  // The log book reads as the debriefing does: "an N1K2-J".
  constexpr int kArticleFixes = 3;
  const std::string line =
      form.Language == "English" ? ArticleFixes(text, kArticleFixes) : std::string(text);
  form.PlayerLogText.append("EVENT: ").append(line).append(kCrLf);
}

void LogEventLineProblem(TMainForm& form, std::string_view problem, std::string_view line) {
  int& count = form.ResultsPass.ProblemLines;
  if (count++ < kProblemsLoggedSingly) {
    std::string message(problem);
    message.append(": ").append(line.substr(0, 200));
    ErrorLog(form, message);
  }
}

void ReportSkippedEventLines(TMainForm& form) {
  const int further = form.ResultsPass.ProblemLines - kProblemsLoggedSingly;
  if (further > 0) {
    ErrorLog(form, IntToStr(further) +
                       " further event-log lines were skipped or named nothing of the campaign.");
  }
}
