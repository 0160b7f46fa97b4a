#include "platform/shell.h"

#include <cstdint>

#include "platform/file_system.h"
#include "platform/path_separators.h"
#include "platform/windows_api.h"

#include <shellapi.h>

namespace {

// ShellExecute answers a number above 32 when it started something.
bool Started(HINSTANCE result) {
  return reinterpret_cast<std::intptr_t>(result) > 32;
}

// The path as the system spells it, for the wide calls of the shell.
std::wstring ResolvedWide(const std::string& path) {
  return path.empty() ? std::wstring() : ResolvePath(path).make_preferred().native();
}

const wchar_t* NullWhenEmpty(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

}  // namespace

bool WindowsShell::Open(const std::string& file, const std::string& parameters,
                        const std::string& folder) {
  // A web address goes to the shell as it stands; a file is named as the system spells it.
  const bool address = file.find("://") != std::string::npos;
  if (!address && !FileExists(file) && !DirectoryExists(file)) return false;
  const std::wstring target = address ? WideFromAnsi(file) : ResolvedWide(file);
  const std::wstring wide_parameters = WideFromAnsi(parameters);
  const std::wstring working_folder = ResolvedWide(folder);
  failure_.clear();
  if (Started(::ShellExecuteW(nullptr, L"open", target.c_str(), NullWhenEmpty(wide_parameters),
                              NullWhenEmpty(working_folder), SW_SHOWNORMAL))) {
    return true;
  }
  const DWORD error = ::GetLastError();
  // The system's text names the program where it leaves room for it.
  const size_t name = file.find_last_of(kPathSeparators);
  failure_ = "Windows did not start it (" +
             WindowsErrorText(error, name == std::string::npos ? file : file.substr(name + 1)) +
             ")";
  return false;
}

bool WindowsShell::Explore(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  return Started(::ShellExecuteW(nullptr, L"explore", ResolvedWide(folder).c_str(), nullptr,
                                 nullptr, SW_SHOWNORMAL));
}
