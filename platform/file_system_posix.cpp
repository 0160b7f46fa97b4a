/*
 * POSIX side of the path functions: path texts pass through as the file system's bytes, so no
 * letter is ever lost, and folders are flushed by fsync.
 */
#include "platform/file_system.h"
#include "platform/folder_flushes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

fs::path PathFromText(std::string_view text) {
  return fs::path(text);
}

std::string TextOfPath(const fs::path& path) {
  return path.native();
}

std::string GenericTextOfPath(const fs::path& path) {
  return path.generic_string();
}

bool PathLostLetters(std::string_view) {
  return false;
}

std::string ExecutablePath() {
  std::error_code ec;
  // The kernel's link to the running program; the text is empty when the link cannot be read.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

bool FlushResolvedFolder(const fs::path& resolved) {
  const int fd =
      ::open(resolved.empty() ? "." : resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  return flushed;
}

std::string WithSystemSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
