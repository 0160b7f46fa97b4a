#include "platform/shell.h"

#include <cstdint>

#include "platform/file_system.h"
#include "platform/windows_api.h"

#include <shellapi.h>

namespace {

// ShellExecute answers a number above 32 when it started something.
bool Started(HINSTANCE result) {
  return reinterpret_cast<std::intptr_t>(result) > 32;
}

std::string ResolvedText(const std::string& path) {
  return path.empty() ? std::string() : ResolvePath(path).make_preferred().string();
}

}  // namespace

bool WindowsShell::Open(const std::string& file, const std::string& parameters,
                        const std::string& folder) {
  // A web address goes to the shell as it stands; a file is named as the system spells it.
  const bool address = file.find("://") != std::string::npos;
  if (!address && !FileExists(file) && !DirectoryExists(file)) return false;
  const std::string target = address ? file : ResolvedText(file);
  const std::string working_folder = ResolvedText(folder);
  return Started(::ShellExecuteA(
      nullptr, "open", target.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
      working_folder.empty() ? nullptr : working_folder.c_str(), SW_SHOWNORMAL));
}

bool WindowsShell::Explore(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  return Started(::ShellExecuteA(nullptr, "explore", ResolvedText(folder).c_str(), nullptr, nullptr,
                                 SW_SHOWNORMAL));
}
