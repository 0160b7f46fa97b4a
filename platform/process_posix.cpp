#include "platform/process.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int CurrentProcessId() {
  return static_cast<int>(::getpid());
}

bool ProcessRunning(int process_id) {
  if (process_id <= 0) return false;
  if (::kill(static_cast<pid_t>(process_id), 0) == 0) return true;
  return errno != ESRCH;
}

std::optional<unsigned long long> ProcessStartTime(int process_id) {
  if (process_id <= 0) return std::nullopt;
  std::ifstream stat("/proc/" + std::to_string(process_id) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // "<id> (<name>) <state> ...": the name may hold blanks and parentheses, so the fields are
  // counted from the last ")". The start is the 22nd field, the 20th after the name.
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(name_end + 1));
  std::string field;
  for (int i = 0; i < 20; ++i) {
    if (!(fields >> field)) return std::nullopt;
  }
  unsigned long long started = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), started);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return started;
}

void EndProcessAtOnce() {
  ::kill(::getpid(), SIGKILL);
  std::_Exit(137);  // not reached: the signal cannot be caught
}

std::vector<std::string> ProcessArguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}
