#include "platform/file_system.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string ExecutablePath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}
