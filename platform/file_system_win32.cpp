/*
 * Windows side of the path functions: texts in the ANSI code page become UTF-16 paths and back, so
 * a letter the code page lacks comes back as "?", and folders are flushed through a handle.
 */
#include "platform/file_system.h"
#include "platform/folder_flushes.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

namespace fs = std::filesystem;

fs::path PathFromText(std::string_view text) {
  return fs::path(WideFromAnsi(text));
}

std::string TextOfPath(const fs::path& path) {
  return AnsiFromWide(path.native());
}

std::string GenericTextOfPath(const fs::path& path) {
  return AnsiFromWide(path.generic_wstring());
}

bool PathLostLetters(std::string_view path) {
  // Any "?" counts, since no Windows file name may hold one.
  return path.find('?') != std::string_view::npos;
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // Zero means the call failed, giving empty text.
    if (length == 0) return std::string();
    // A full buffer means the name was cut: 260 slots for a 300-character path return 260, so the
    // buffer doubles to 520 and the next call returns 300.
    if (length < path.size()) {
      path.resize(length);
      return AnsiFromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

bool FlushResolvedFolder(const fs::path& resolved) {
  // A folder opens only with the backup flag; writing access lets its entries be flushed.
  const HANDLE folder = ::CreateFileW(resolved.empty() ? L"." : SystemPath(resolved).c_str(),
                                      GENERIC_READ | GENERIC_WRITE, kShareWithAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return false;
  const bool flushed = ::FlushFileBuffers(folder) != 0;
  ::CloseHandle(folder);
  return flushed;
}

std::string WithSystemSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}
