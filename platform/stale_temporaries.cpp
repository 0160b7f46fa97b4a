#include "platform/stale_temporaries.h"

#include <charconv>

#include "platform/file_system.h"
#include "platform/path_separators.h"
#include "platform/process.h"

namespace {

constexpr std::string_view kMark = ".~tavrek";
constexpr std::string_view kEnd = ".tmp";

// A number of digits only, with no sign and nothing after it.
template <typename Number>
bool ReadNumber(std::string_view text, Number& number) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

bool Abandoned(const TemporaryOwner& owner) {
  if (!ProcessRunning(owner.process_id)) return true;
  // Another process may have been given the id since; the start time tells them apart.
  const std::optional<unsigned long long> started = ProcessStartTime(owner.process_id);
  return owner.started != 0 && started && *started != owner.started;
}

}  // namespace

TemporaryOwner OwnTemporaries() {
  // Every save asks: the start is looked up once, not read from the system for each one. The
  // id is asked each time, since a process forked from this one is another owner.
  thread_local TemporaryOwner known;
  const int process_id = CurrentProcessId();
  if (known.process_id != process_id || known.started == 0) {
    known = TemporaryOwner{process_id, ProcessStartTime(process_id).value_or(0)};
  }
  return known;
}

std::string TemporaryNameEnd(const TemporaryOwner& owner, unsigned sequence) {
  return std::string(kMark) + std::to_string(owner.process_id) + "_" +
         std::to_string(owner.started) + "_" + std::to_string(sequence) + std::string(kEnd);
}

std::optional<TemporaryOwner> TemporaryOwnerOf(std::string_view file_name) {
  if (!file_name.ends_with(kEnd)) return std::nullopt;
  const size_t mark = file_name.rfind(kMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  std::string_view numbers = file_name.substr(mark + kMark.size());
  numbers.remove_suffix(kEnd.size());
  const size_t first = numbers.find('_');
  const size_t second = numbers.rfind('_');
  if (first == std::string_view::npos || first == second) return std::nullopt;
  TemporaryOwner owner;
  unsigned sequence = 0;
  if (!ReadNumber(numbers.substr(0, first), owner.process_id) || owner.process_id <= 0 ||
      !ReadNumber(numbers.substr(first + 1, second - first - 1), owner.started) ||
      !ReadNumber(numbers.substr(second + 1), sequence)) {
    return std::nullopt;
  }
  return owner;
}

std::vector<std::string> RemoveStaleTemporaries(std::string_view folder) {
  std::vector<std::string> removed;
  std::string base(folder);
  if (!base.empty() && !IsPathSeparator(base.back())) base += '/';
  const std::string pattern = "*" + std::string(kMark) + "*" + std::string(kEnd);
  // A folder the operation has listed already is not listed again: its own saves since are in
  // what it keeps, and what others left after it was read is found by the next search.
  for (const std::string& name : ListKnownDirectory(folder, pattern)) {
    const std::optional<TemporaryOwner> owner = TemporaryOwnerOf(name);
    if (!owner || !Abandoned(*owner)) continue;
    if (DeleteFile(base + name)) removed.push_back(name);
  }
  return removed;
}
