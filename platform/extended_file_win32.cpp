/*
 * Implements ExtendedFile with Windows file handles, wrapped as C runtime descriptors so that fd_
 * works as it does on POSIX. A file's identity is its volume serial number and 64-bit file index,
 * stored in device_ and inode_, and its size comes from the same query. ReplaceTail opens the path
 * again only to read its attributes and compare identity and size, then writes through the kept
 * handle at explicit offsets.
 */
#include "platform/extended_file.h"

#include <io.h>

#include <algorithm>
#include <utility>

#include "platform/crash_point.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/held_file_look.h"
#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

// The kept file's handle is held as a C runtime descriptor (fd_), which owns it.

namespace {

HANDLE HandleOf(int fd) {
  // _get_osfhandle returns the handle the descriptor owns, so that handle is closed only through
  // the descriptor.
  return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

struct FileIdentity {
  unsigned long long volume = 0, index = 0, size = 0;
};

bool IdentityOf(HANDLE file, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info{};
  // A folder fails this check, so a path that names a directory is never kept.
  if (!::GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  identity.volume = info.dwVolumeSerialNumber;
  // The two 32-bit halves form one 64-bit number: high 1 and low 5 give 4294967301.
  identity.index =
      (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  identity.size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return true;
}

}  // namespace

void ExtendedFile::Close() {
  if (fd_ >= 0) ::_close(fd_);
  fd_ = -1;
  path_.clear();
  resolved_.clear();
}

void ExtendedFile::Keep(const std::string& path, size_t size) {
  Close();
  std::filesystem::path resolved = ResolvePath(path);
  const HANDLE file = ::CreateFileW(SystemPath(resolved).c_str(), GENERIC_WRITE, kShareWithAll,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  FileIdentity identity;
  if (!IdentityOf(file, identity) || identity.size != size) {
    ::CloseHandle(file);
    return;
  }
  // Once the handle is wrapped, the descriptor owns it; if wrapping fails, the handle is closed
  // here instead.
  const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), 0);
  if (fd < 0) {
    ::CloseHandle(file);
    return;
  }
  Hold(fd, path, std::move(resolved), identity.volume, identity.index, size);
}

bool ExtendedFile::Begin(const std::string& path, std::string_view text) {
  Close();
  std::filesystem::path resolved = ResolvePath(path);
  // CREATE_NEW fails when any file is already there, so Begin never overwrites one.
  const HANDLE file = ::CreateFileW(resolved.c_str(), GENERIC_WRITE, kShareWithAll, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  FolderCacheScope::NoteChange(resolved);
  for (std::string_view rest = text; !rest.empty();) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, so the text is written in pieces of at most 1 << 30 bytes; a
    // 3 GiB text takes three calls.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(rest.size(), size_t{1} << 30));
    // A write of zero bytes counts as a failure, so the loop cannot go on without making progress.
    if (!::WriteFile(file, rest.data(), chunk, &written, nullptr) || written == 0) {
      const DWORD error = ::GetLastError();
      ::CloseHandle(file);
      ::DeleteFileW(resolved.c_str());
      throw FileError("Cannot write file: " + path + " (" + WindowsErrorText(error) + ")");
    }
    rest.remove_prefix(written);
  }
  // Written, though not kept when it cannot be looked at: the next line writes it whole.
  FileIdentity identity;
  const int fd =
      IdentityOf(file, identity) ? ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), 0) : -1;
  if (fd >= 0) {
    Hold(fd, path, std::move(resolved), identity.volume, identity.index, text.size());
  } else {
    ::CloseHandle(file);
  }
  FileChanged();
  return true;
}

bool ExtendedFile::ReplaceTail(const std::string& path, size_t expected_size, size_t keep,
                               std::string_view tail) {
  if (fd_ < 0 || path != path_ || expected_size != size_ || keep > size_) return false;
  // The path looked at, not the open file: a file renamed away no longer is the one at the path.
  if (!HeldFileSeenInOperation(resolved_, fd_, inode_)) {
    const HANDLE named = ::CreateFileW(SystemPath(resolved_).c_str(), FILE_READ_ATTRIBUTES,
                                       kShareWithAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    FileIdentity identity;
    const bool same = IdentityOf(named, identity) && identity.volume == device_ &&
                      identity.index == inode_ && identity.size == size_;
    ::CloseHandle(named);
    if (!same) return false;
    NoteHeldFileSeen(resolved_, fd_, inode_);
  }
  const HANDLE file = HandleOf(fd_);
  // What was read of the file before is not what it holds from here on.
  FileReadScope::NoteChange(resolved_);
  for (size_t offset = keep; !tail.empty();) {
    OVERLAPPED at{};
    // The offset is split between Offset and OffsetHigh: 5368709120 gives a high part of 1 and a
    // low part of 1073741824.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(tail.size(), size_t{1} << 30));
    if (!::WriteFile(file, tail.data(), chunk, &written, &at) || written == 0) {
      const DWORD error = ::GetLastError();
      // Close drops the kept file, so the next line writes the file whole.
      Close();
      throw FileError("Cannot write file: " + path + " (" + WindowsErrorText(error) + ")");
    }
    tail.remove_prefix(written);
    offset += written;
    // size_ grows only when a write passes the old end of the file.
    size_ = std::max(size_, offset);
  }
  return true;
}
