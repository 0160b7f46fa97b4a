#include "campaign_data/run_log_repeats.h"

#include <array>

#include "campaign_data/text.h"

namespace {

// Kinds beyond these are written, not counted: the counter's own memory stays bounded.
constexpr size_t kKindsCounted = 1000;

// The words that a number of the input follows.
constexpr std::array<std::string_view, 2> kPlaceWords{"line ", "byte "};

// Whether the text before `at` ends in a word that a number of the input follows.
bool FollowsPlaceWord(std::string_view text, size_t at) {
  for (const std::string_view word : kPlaceWords) {
    if (at >= word.size() && text.substr(at - word.size(), word.size()) == word) return true;
  }
  return false;
}

bool IsPowerOfTen(long long n) {
  while (n >= 10 && n % 10 == 0) n /= 10;
  return n == 1;
}

// Whether `word` comes in `message` with a digit right after it. Every message is looked at, and
// few hold the word: its first letter is looked for, and only there the digit and the rest.
bool HasNumberAfter(std::string_view message, std::string_view word) {
  if (message.size() <= word.size()) return false;
  const std::string_view starts = message.substr(0, message.size() - word.size());
  for (size_t at = starts.find(word[0]); at != std::string_view::npos;
       at = starts.find(word[0], at + 1)) {
    if (IsDigit(message[at + word.size()]) && StandsAt(message, at, word)) return true;
  }
  return false;
}

// Whether a message quotes something or names a line or byte: the steps of a run do neither,
// and their messages need no kind built.
bool MayBeAboutInput(std::string_view message) {
  if (message.find('"') != std::string_view::npos) return true;
  for (const std::string_view word : kPlaceWords) {
    if (HasNumberAfter(message, word)) return true;
  }
  return false;
}

}  // namespace

std::string RunLogRepeats::KindOf(std::string_view message) {
  if (!MayBeAboutInput(message)) return std::string();
  std::string kind;
  kind.reserve(message.size());
  bool about_input = false;
  for (size_t at = 0; at < message.size();) {
    const char c = message[at];
    if (c == '"') {
      const size_t close = message.find('"', at + 1);
      kind += "\"\"";
      about_input = true;
      at = close == std::string_view::npos ? message.size() : close + 1;
    } else if (IsDigit(c) && FollowsPlaceWord(message, at)) {
      while (at < message.size() && IsDigit(message[at])) ++at;
      kind += '#';
      about_input = true;
    } else {
      kind += c;
      ++at;
    }
  }
  return about_input ? kind : std::string();
}

std::string RunLogRepeats::CountLine(long long counted, const std::string& message) {
  return "Further messages like the following are counted, not written (" + IntToStr(counted) +
         " so far): " + message;
}

std::optional<std::string_view> RunLogRepeats::LineFor(std::string_view message, size_t log_size) {
  if (log_size != log_size_) kinds_.clear();
  std::string kind = KindOf(message);
  if (kind.empty()) return message;
  auto found = kinds_.find(kind);
  if (found == kinds_.end()) {
    if (kinds_.size() >= kKindsCounted) return message;
    found = kinds_.emplace(std::move(kind), Kind{}).first;
  }
  Kind& repeats = found->second;
  if (++repeats.seen <= kWrittenOfAKind) return message;
  const long long counted = repeats.seen - kWrittenOfAKind;
  repeats.last = message;
  if (!IsPowerOfTen(counted)) return std::nullopt;
  repeats.told = counted;
  count_line_ = CountLine(counted, repeats.last);
  return count_line_;
}

std::vector<std::string> RunLogRepeats::TakeUntoldCounts() {
  std::vector<std::string> lines;
  for (auto& [kind, repeats] : kinds_) {
    const long long counted = repeats.seen - kWrittenOfAKind;
    if (counted <= repeats.told) continue;
    repeats.told = counted;
    lines.push_back(CountLine(counted, repeats.last));
  }
  return lines;
}

std::string BoundedRunLogMessage(const std::string& message) {
  if (message.size() <= kRunLogMessageLimit) return message;
  return message.substr(0, kRunLogMessageLimit) + " [... " +
         IntToStr(static_cast<long long>(message.size() - kRunLogMessageLimit)) +
         " more characters]";
}
