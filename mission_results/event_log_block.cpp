#include "mission_results/event_log_block.h"

#include <cctype>
#include <optional>

#include "campaign_data/text.h"
#include "mission_results/event_text.h"
#include "platform/text_file.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool HoldsDogfightPath(const std::string& lower, bool with_separator) {
  if (with_separator) {
    return Contains(lower, "mission: net\\dogfight\\") || Contains(lower, "mission: net/dogfight/");
  }
  return Contains(lower, "mission: net\\dogfight") || Contains(lower, "mission: net/dogfight");
}

// Reads up to `most` digits at `at`; nullopt when there is none.
std::optional<int> Digits(std::string_view text, size_t& at, size_t most) {
  const size_t start = at;
  int value = 0;
  while (at < text.size() && at - start < most && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  if (at == start) return std::nullopt;
  return value;
}

}  // namespace

// The marks are the game's own text after the stamp, never a part of a line that a pilot's name
// could hold.
bool IsMissionStart(std::string_view line) {
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  const std::string_view text = TrimView(line.substr(close + 1));
  return text.starts_with("Mission: ") && Contains(text, "mis is Playing");
}
bool IsMissionBegin(std::string_view line) {
  return PreparedEventText(line) == "Mission BEGIN";
}
bool IsMissionEnd(std::string_view line) {
  return PreparedEventText(line) == "Mission END";
}

std::string DateStamp(std::string_view line) {
  const size_t close = line.find(']');
  return close == std::string_view::npos ? std::string() : std::string(line.substr(0, close + 1));
}

std::string MissionPath(std::string_view line) {
  return Trim(CutBefore(TextAfter(line, "Mission: "), " is Playing"));
}

std::string_view PreparedEventText(std::string_view line) {
  const size_t blank = line.find(' ');
  std::string_view prepared = TrimView(blank == std::string_view::npos ? line : line.substr(blank));
  // Asked of every line of a log: the tests are the view's own, which the compiler sees through.
  if (prepared.starts_with("PM]") || prepared.starts_with("AM]")) {
    prepared = TrimView(prepared.substr(3));
  }
  return prepared;
}

std::string PrepareEventLine(std::string_view line) {
  return std::string(PreparedEventText(line));
}

std::optional<int> StampSeconds(std::string_view line) {
  size_t at = 0;
  if (at < line.size() && line[at] == '[') ++at;
  const auto hour = Digits(line, at, 2);
  if (!hour || at >= line.size() || line[at++] != ':') return std::nullopt;
  const auto minute = Digits(line, at, 2);
  if (!minute || at >= line.size() || line[at++] != ':') return std::nullopt;
  const auto second = Digits(line, at, 2);
  if (!second || *minute > 59 || *second > 59) return std::nullopt;
  int hours = *hour;
  const std::string_view rest = line.substr(at);
  const bool pm = StartsWith(rest, " PM]") || StartsWith(rest, " PM ");
  const bool am = StartsWith(rest, " AM]") || StartsWith(rest, " AM ");
  if (pm || am) {
    if (hours < 1 || hours > 12) return std::nullopt;
    hours = hours % 12 + (pm ? 12 : 0);
  } else if (hours > 23) {
    return std::nullopt;
  }
  return (hours * 60 + *minute) * 60 + *second;
}

int FlightMinutes(int begin_seconds, int end_seconds) {
  int seconds = end_seconds - begin_seconds;
  if (seconds < 0) seconds += kSecondsPerDay;
  return seconds / 60;
}

namespace {

template <typename Lines>
MissionBlock LastMissionBlockOf(const Lines& lines) {
  MissionBlock block;
  for (size_t i = lines.size(); i-- > 0;) {
    if (!IsMissionStart(lines[i])) continue;
    block.found = true;
    block.stamp = DateStamp(lines[i]);
    block.first_line = i;
    break;
  }
  return block;
}

}  // namespace

MissionBlock FindLastMissionBlock(const std::vector<std::string>& lines) {
  return LastMissionBlockOf(lines);
}

// Every mission-start line holds "Playing", which few other lines do: the text is searched for
// the word, and only the lines that hold it are tested. The lines are views into the text, in
// the order they stand in it.
MissionBlock FindLastMissionBlock(const TextLines& lines) {
  constexpr std::string_view kPlaying = "Playing";
  const std::string_view text = lines.Bytes();
  std::optional<size_t> last_start;
  size_t first_open = 0;  // no line before it holds a find still to come
  size_t from = 0;
  for (size_t at = text.find(kPlaying); at != std::string_view::npos && first_open < lines.size();
       at = text.find(kPlaying, from)) {
    from = at + 1;
    const char* const found = text.data() + at;
    // The line the find stands in is the last one that begins at or before it.
    size_t after = first_open;
    size_t end = lines.size();
    while (after < end) {
      const size_t middle = after + (end - after) / 2;
      if (lines[middle].data() <= found) {
        after = middle + 1;
      } else {
        end = middle;
      }
    }
    if (after == 0) continue;
    const size_t line = after - 1;
    first_open = line + 1;
    const std::string_view view = lines[line];
    // A find in a line end, or after the Ctrl-Z that ends the lines, is in no line.
    if (found + kPlaying.size() > view.data() + view.size()) continue;
    if (IsMissionStart(view)) last_start = line;
    from = static_cast<size_t>(view.data() + view.size() - text.data());
  }
  MissionBlock block;
  if (last_start) {
    block.found = true;
    block.stamp = DateStamp(lines[*last_start]);
    block.first_line = *last_start;
  }
  return block;
}

bool ForcesDogfightReading(const ReaderModeInputs& inputs) {
  return Contains(inputs.first_parameter, "netdogfight");
}

std::string SeatPassReaderMode(const std::string& mode, std::string_view line,
                               const ReaderModeInputs& inputs) {
  std::string next = mode;
  if (IsMissionStart(line) && HoldsDogfightPath(Lower(line), false)) {
    next = inputs.game_id == "IL2" || inputs.game_id == "IL2FB" ? "Dogfight" : "AcesDogfight";
  }
  if (ForcesDogfightReading(inputs)) next = "AcesDogfight";
  return next;
}

std::string LossPassReaderMode(const std::string& mode, std::string_view line,
                               const ReaderModeInputs& inputs) {
  if (!IsMissionStart(line) || !HoldsDogfightPath(Lower(line), true)) return mode;
  return inputs.game_includes_aep != "True" ? "Dogfight" : "AcesDogfight";
}
