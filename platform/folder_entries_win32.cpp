#include "platform/folder_entries.h"

#include <string_view>

#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

namespace fs = std::filesystem;

std::optional<std::vector<FolderEntry>> ReadFolderEntries(const fs::path& folder) {
  const std::wstring pattern = SystemListingPattern(folder);
  WIN32_FIND_DATAW found{};
  const HANDLE listing = ::FindFirstFileW(pattern.c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) {
    // An empty folder lists "." and ".."; none at all means there is no folder to list.
    return std::nullopt;
  }
  std::vector<FolderEntry> entries;
  do {
    const std::wstring_view name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    fs::file_type type = fs::file_type::regular;
    // A link or junction is looked at for what it stands for.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      type = fs::file_type::unknown;
    } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      type = fs::file_type::directory;
    }
    entries.push_back(FolderEntry{AnsiFromWide(name), type});
  } while (::FindNextFileW(listing, &found));
  ::FindClose(listing);
  return entries;
}
