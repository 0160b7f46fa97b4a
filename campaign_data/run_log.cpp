#include "campaign_data/run_log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/run_log_repeats.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kRunLogName = "tavrekerror.txt";

// The two digits of 0..99, side by side.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[static_cast<size_t>(2 * n)] = static_cast<char>('0' + n / 10);
    pairs[static_cast<size_t>(2 * n + 1)] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Writes 0..99 as two digits at `at`; gives the end.
char* PutTwoDigits(char* at, unsigned value) {
  *at++ = kDigitPairs[2 * value];
  *at++ = kDigitPairs[2 * value + 1];
  return at;
}

// Writes `value` with at least `digits` digits, zeros before it, at `at`; gives the end.
char* PutDigits(char* at, unsigned value, int digits) {
  if (digits == 2 && value < 100) return PutTwoDigits(at, value);
  if (digits == 4 && value < 10000) return PutTwoDigits(PutTwoDigits(at, value / 100), value % 100);
  char reversed[10];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count < digits) reversed[count++] = '0';
  while (count > 0) *at++ = reversed[--count];
  return at;
}

// Whether every field of `time` fits its padding, as the clock's do: the stamp is then written
// at fixed places.
bool FitsPadding(const LocalDateTime& time) {
  const auto below = [](int field, unsigned bound) { return static_cast<unsigned>(field) < bound; };
  return below(time.year, 10000) && below(time.month, 100) && below(time.day, 100) &&
         below(time.hour, 100) && below(time.minute, 100) && below(time.second, 100) &&
         below(time.millisecond, 1000);
}

// Writes RunLogStamp(time) at `at` for a time whose fields fit their padding; gives the end.
char* PutPaddedStamp(char* at, const LocalDateTime& time) {
  const auto year = static_cast<unsigned>(time.year);
  *at++ = '[';
  at = PutTwoDigits(PutTwoDigits(at, year / 100), year % 100);
  *at++ = '/';
  at = PutTwoDigits(at, static_cast<unsigned>(time.month));
  *at++ = '/';
  at = PutTwoDigits(at, static_cast<unsigned>(time.day));
  *at++ = ' ';
  at = PutTwoDigits(at, static_cast<unsigned>(time.hour));
  *at++ = ':';
  at = PutTwoDigits(at, static_cast<unsigned>(time.minute));
  *at++ = ':';
  at = PutTwoDigits(at, static_cast<unsigned>(time.second));
  *at++ = '.';
  // Three digits, so that the lines of a second sort by their time as they stand.
  const auto millisecond = static_cast<unsigned>(time.millisecond);
  *at++ = static_cast<char>('0' + millisecond / 100);
  at = PutTwoDigits(at, millisecond % 100);
  *at++ = ']';
  *at++ = ' ';
  return at;
}

// Appends RunLogStamp(time) to `text`.
void AppendRunLogStamp(std::string& text, const LocalDateTime& time) {
  if (FitsPadding(time)) {
    char stamp[32];
    const char* const end = PutPaddedStamp(stamp, time);
    text.append(stamp, static_cast<size_t>(end - stamp));
    return;
  }
  const int fields[] = {time.year,   time.month,  time.day,        time.hour,
                        time.minute, time.second, time.millisecond};
  if (std::any_of(std::begin(fields), std::end(fields), [](int field) { return field < 0; })) {
    text.append("[" + ZeroPad(time.year, 4) + "/" + ZeroPad(time.month, 2) + "/" +
                ZeroPad(time.day, 2) + " " + ZeroPad(time.hour, 2) + ":" + ZeroPad(time.minute, 2) +
                ":" + ZeroPad(time.second, 2) + "." + ZeroPad(time.millisecond, 3) + "] ");
    return;
  }
  // A field wider than its padding keeps every digit.
  char stamp[96];
  char* at = stamp;
  *at++ = '[';
  at = PutDigits(at, static_cast<unsigned>(time.year), 4);
  *at++ = '/';
  at = PutDigits(at, static_cast<unsigned>(time.month), 2);
  *at++ = '/';
  at = PutDigits(at, static_cast<unsigned>(time.day), 2);
  *at++ = ' ';
  at = PutDigits(at, static_cast<unsigned>(time.hour), 2);
  *at++ = ':';
  at = PutDigits(at, static_cast<unsigned>(time.minute), 2);
  *at++ = ':';
  at = PutDigits(at, static_cast<unsigned>(time.second), 2);
  *at++ = '.';
  at = PutDigits(at, static_cast<unsigned>(time.millisecond), 3);
  *at++ = ']';
  *at++ = ' ';
  text.append(stamp, at);
}

}  // namespace

std::string RunLogStamp(const LocalDateTime& time) {
  std::string stamp;
  AppendRunLogStamp(stamp, time);
  return stamp;
}

std::string RunLogPath(const TMainForm& form) {
  std::string path;
  path.reserve(form.ProgramFolder.size() + kRunLogName.size());
  path.append(form.ProgramFolder).append(kRunLogName);
  return path;
}

namespace {

// RunLogPath, kept in the form: every line of the log asks for it.
const std::string& KeptRunLogPath(TMainForm& form) {
  const std::string_view made = form.RunLogPathMade;
  const std::string_view folder = form.ProgramFolder;
  if (made.size() != folder.size() + kRunLogName.size() || !made.starts_with(folder)) {
    form.RunLogPathMade = RunLogPath(form);
  }
  return form.RunLogPathMade;
}

// The file holds the log and one closing CR LF. When it still holds what was written last, the
// new line goes over that closing CR LF through the file kept open; otherwise (a new run, a
// cleared log, another folder, a file deleted or changed by someone else) the file is written
// whole and kept open anew.
//
// The log is never flushed to the disk: each line, with the closing CR LF, goes in one write
// after the lines before it, so a killed run leaves every line it logged, and a power cut at most
// the last ones, whole but for the very last. A log begun anew is made where the last run's was,
// without a temporary: the file found there goes first. A file found in the place of a log
// already begun (someone else's) is replaced whole, as every file is.
//
// The closing CR LF is put after the log for the write and taken off again, whatever the write
// does: the file's text is the log's own, not a copy of it.
void WriteRunLogFile(TMainForm& form, size_t logged_before) {
  const std::string& path = KeptRunLogPath(form);
  struct ClosedForTheWrite {
    explicit ClosedForTheWrite(std::string& log) : log(log), size(log.size()) { log.append(kCrLf); }
    ~ClosedForTheWrite() { log.resize(size); }
    std::string& log;
    size_t size;
  };
  const ClosedForTheWrite closed(form.ErrorText);
  const std::string_view text = form.ErrorText;
  if (form.RunLogFile.ReplaceTail(path, logged_before + 2, logged_before,
                                  text.substr(logged_before))) {
    return;
  }
  if (form.RunLogFile.Begin(path, text)) return;
  // A log begun anew (a new run, a cleared log) takes the place of the one found there, which
  // it replaces whole anyway: that one goes, and the log is made in its place as above.
  if (logged_before == 0 && DeleteFile(path) && form.RunLogFile.Begin(path, text)) return;
  WriteTextFile(path, text);
  form.RunLogFile.Keep(path, text.size());
}

// Appends the line as it stands.
void AppendRunLogLine(TMainForm& form, std::string_view message) {
  const size_t logged_before = form.ErrorText.size();
  AppendRunLogStamp(form.ErrorText, form.Platform.ClockService().LocalNow());
  form.ErrorText.append(message).append("\r\n");
  form.RunLogRepeatCounts.Written(form.ErrorText.size());
  if (form.ProgramFolderInUse) return;  // the log there is another copy's
  try {
    WriteRunLogFile(form, logged_before);
  } catch (const FileError& error) {
    if (!form.RunLogWriteFailed) {
      std::fprintf(stderr, "tavrek: the run log cannot be written (%s); it is kept in memory.\n",
                   error.what());
      form.RunLogWriteFailed = true;
    }
  }
}

}  // namespace

void ErrorLog(TMainForm& form, const std::string& message) {
  // Nearly every message is within the bound, which would only copy it.
  if (message.size() <= kRunLogMessageLimit) {
    const std::optional<std::string_view> line =
        form.RunLogRepeatCounts.LineFor(message, form.ErrorText.size());
    if (line) AppendRunLogLine(form, *line);
    return;
  }
  const std::string bounded = BoundedRunLogMessage(message);
  const std::optional<std::string_view> line =
      form.RunLogRepeatCounts.LineFor(bounded, form.ErrorText.size());
  if (line) AppendRunLogLine(form, *line);
}

void LogRepeatCounts(TMainForm& form) {
  for (const std::string& line : form.RunLogRepeatCounts.TakeUntoldCounts()) {
    AppendRunLogLine(form, line);
  }
}

void ErrorTrap(TMainForm& form, const std::string& message) {
  ++form.FatalErrorCount;
  form.LastFatalError = message;
  if (form.FirstFatalError.empty()) form.FirstFatalError = message;
  ErrorLog(form, message);
  if (form.CommandLineRun()) {
    form.Application.MarkFailed();
    form.Close();
    return;
  }
  form.GMMenu.Enabled = false;
  throw ProgramError(message);
}
