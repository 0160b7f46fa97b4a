#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The repeats of each kind of run-log message about the input: a file or the dogfight link
// that holds a bad line a hundred thousand times over gives the first few of those messages
// and then counts of the rest, not a line for each.
//
// A message is about the input when it quotes something ("...") or names a line or byte ("line
// 12"); its kind is its text with those parts taken out. Every other message (the steps of a
// run) is always written. The counting belongs to one log: a log that is cleared or changed
// behind the counter's back starts it afresh.
class RunLogRepeats {
 public:
  // The messages of one kind that are written before the rest are counted.
  static constexpr int kWrittenOfAKind = 10;

  // What to write of `message` into a log of `log_size` bytes: the message itself, nothing
  // (the message is counted), or a line telling how many of its kind have been counted so far
  // (at each tenfold count). The line is valid until the next call.
  std::optional<std::string_view> LineFor(std::string_view message, size_t log_size);
  // The log holds `log_size` bytes after a line was written.
  void Written(size_t log_size) { log_size_ = log_size; }

  // A line for each kind whose counted messages no line has told yet; the counts stay.
  std::vector<std::string> TakeUntoldCounts();

  // The kind of a message about the input, or an empty text for a message of another kind.
  static std::string KindOf(std::string_view message);

 private:
  struct Kind {
    long long seen = 0;
    long long told = 0;  // counted messages a line has told of
    std::string last;    // the message last counted
  };
  static std::string CountLine(long long counted, const std::string& message);

  std::map<std::string, Kind> kinds_;
  size_t log_size_ = 0;
  std::string count_line_;  // the count line LineFor gave last
};

// A message cut to a length a log line keeps: its first kRunLogMessageLimit characters and how
// many more there were.
inline constexpr size_t kRunLogMessageLimit = 2000;
std::string BoundedRunLogMessage(const std::string& message);
