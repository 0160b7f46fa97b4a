#include "platform/disk_entries.h"

#include <string>
#include <string_view>

#include "platform/disk_entry_texts.h"
#include "platform/file_system.h"
#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

namespace fs = std::filesystem;

namespace {

// Nothing there, as the system says it in its several ways; a name with a character no name
// may hold ("?", which stands for a letter the code page lacks) names nothing either.
bool NothingThere(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NOT_READY:
      return true;
    default:
      return false;
  }
}

fs::file_type KindOf(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? fs::file_type::directory
                                                 : fs::file_type::regular;
}

DWORD AttributesOf(const std::wstring& system_path) {
  return ::GetFileAttributesW(system_path.empty() ? L"." : system_path.c_str());
}

fs::file_type Missing() {
  return NothingThere(::GetLastError()) ? fs::file_type::not_found : fs::file_type::none;
}

// Links and junctions stand for another entry; other reparse points (a file kept in the cloud,
// a deduplicated one) are the entry itself.
bool IsLink(const std::wstring& system_path) {
  const HANDLE entry = ::CreateFileW(
      system_path.c_str(), FILE_READ_ATTRIBUTES, kShareWithAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (entry == INVALID_HANDLE_VALUE) return false;
  FILE_ATTRIBUTE_TAG_INFO tag{};
  const bool known =
      ::GetFileInformationByHandleEx(entry, FileAttributeTagInfo, &tag, sizeof tag) != 0;
  ::CloseHandle(entry);
  return known &&
         (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

// The volume and the file index name one file or folder however its path is spelt.
bool EntryIdentity(const fs::path& path, BY_HANDLE_FILE_INFORMATION& identity) {
  const HANDLE entry = ::CreateFileW(SystemPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareWithAll,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (entry == INVALID_HANDLE_VALUE) return false;
  const bool known = ::GetFileInformationByHandle(entry, &identity) != 0;
  ::CloseHandle(entry);
  return known;
}

// Gives the file the handle is open on (every name of it) the attributes, its times left as they
// are.
bool SetAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic{};  // a time of zero is one left as it is
  // No attributes at all would leave them as they are too.
  basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  return ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

// Removes a file's name. A read-only file's name goes too, as on POSIX (the program's journal
// gives a player's read-only file a second name, and removes it): the attribute that makes the
// system refuse the removal is cleared for it, and put back where the file keeps another name,
// which shares every attribute with this one.
bool RemoveFileName(const std::wstring& system_path) {
  if (::DeleteFileW(system_path.c_str()) != 0) return true;
  if (::GetLastError() != ERROR_ACCESS_DENIED) return false;
  const DWORD attributes = AttributesOf(system_path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      !(attributes & FILE_ATTRIBUTE_READONLY)) {
    return false;
  }
  const HANDLE file =
      ::CreateFileW(system_path.c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | DELETE,
                    kShareWithAll, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION identity{};
  const bool other_names =
      ::GetFileInformationByHandle(file, &identity) != 0 && identity.nNumberOfLinks > 1;
  bool removed = false;
  if (SetAttributes(file, attributes & ~FILE_ATTRIBUTE_READONLY)) {
    // The name goes when the handle is closed.
    FILE_DISPOSITION_INFO disposition{TRUE};
    removed = ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition,
                                           sizeof disposition) != 0;
    if (!removed || other_names) SetAttributes(file, attributes);
  }
  ::CloseHandle(file);
  return removed;
}

}  // namespace

fs::file_type EntryType(const fs::path& path) {
  const std::wstring system_path = SystemPath(path);
  const DWORD attributes = AttributesOf(system_path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return Missing();
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return KindOf(attributes);
  BY_HANDLE_FILE_INFORMATION target{};
  if (!EntryIdentity(path, target)) return Missing();
  return KindOf(target.dwFileAttributes);
}

fs::file_type LinkEntryType(const fs::path& path) {
  const std::wstring system_path = SystemPath(path);
  const DWORD attributes = AttributesOf(system_path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return Missing();
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLink(system_path)) {
    return fs::file_type::symlink;
  }
  return KindOf(attributes);
}

std::optional<fs::perms> EntryPermissions(const fs::path& path) {
  const DWORD attributes = AttributesOf(SystemPath(path));
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  constexpr fs::perms kReadable =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr fs::perms kWritable =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (attributes & FILE_ATTRIBUTE_READONLY) ? kReadable : kReadable | kWritable;
}

bool MakeFolderEntry(const fs::path& path) {
  return ::CreateDirectoryW(SystemPath(path).c_str(), nullptr) != 0;
}

bool RemoveFileEntry(const fs::path& path) {
  return RemoveFileName(SystemPath(path));
}

bool MoveEntry(const fs::path& from, const fs::path& to) {
  return ::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING) != 0;
}

bool RemoveEntryTree(const fs::path& path) {
  const std::wstring system_path = SystemPath(path);
  const DWORD attributes = AttributesOf(system_path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return NothingThere(::GetLastError());
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return RemoveFileName(system_path);
  // A link to a folder goes as itself, with nothing of the folder it names.
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !IsLink(system_path)) {
    bool removed = true;
    // Listed by the wide names themselves: a name the code page lacks a letter of goes too.
    WIN32_FIND_DATAW found{};
    const HANDLE listing = ::FindFirstFileW(SystemListingPattern(path).c_str(), &found);
    if (listing != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        removed = RemoveEntryTree(path / found.cFileName) && removed;
      } while (::FindNextFileW(listing, &found));
      ::FindClose(listing);
    }
    if (!removed) return false;
  }
  return ::RemoveDirectoryW(system_path.c_str()) != 0;
}

bool RemoveEmptyFolderEntry(const fs::path& path) {
  return ::RemoveDirectoryW(SystemPath(path).c_str()) != 0;
}

bool SameEntry(const fs::path& a, const fs::path& b) {
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  return EntryIdentity(a, first) && EntryIdentity(b, second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

std::optional<EntryNumber> EntryNumberOf(const fs::path& path) {
  BY_HANDLE_FILE_INFORMATION identity{};
  if (!EntryIdentity(path, identity)) return std::nullopt;
  return EntryNumber{identity.dwVolumeSerialNumber,
                     (std::uint64_t{identity.nFileIndexHigh} << 32) | identity.nFileIndexLow};
}

fs::file_type EntryTypeOfText(const std::string& resolved) {
  return EntryType(PathFromText(resolved));
}
