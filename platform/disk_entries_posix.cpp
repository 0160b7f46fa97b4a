/*
 * Answers the disk queries of disk_entries.h on POSIX. It uses std::filesystem with error codes,
 * so no call throws, and stat or rmdir where the system's own answer is wanted. Failures become a
 * not_found or none kind, an empty optional or false.
 */
#include "platform/disk_entries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/disk_entry_texts.h"
#include "platform/file_kind_posix.h"

namespace fs = std::filesystem;

fs::file_type EntryType(const fs::path& path) {
  std::error_code ec;
  // With an error code, status reports none or not_found as the kind, so no separate check is
  // needed.
  return fs::status(path, ec).type();
}

// As std::filesystem::status tells the kind from what stat() answers.
fs::file_type EntryTypeOfText(const std::string& resolved) {
  struct stat status {};
  if (::stat(resolved.c_str(), &status) != 0) {
    // ENOENT and ENOTDIR mean nothing is there; EOVERFLOW means the entry exists but its stat
    // fields don't fit (unknown); anything else is none.
    if (errno == ENOENT || errno == ENOTDIR) return fs::file_type::not_found;
    if (errno == EOVERFLOW) return fs::file_type::unknown;
    return fs::file_type::none;
  }
  return FileKindOfMode(status.st_mode);
}

fs::file_type FileKindOfMode(mode_t mode) {
  // Only the S_IFMT bits choose the kind; permission bits are masked away.
  switch (mode & S_IFMT) {
    case S_IFREG:
      return fs::file_type::regular;
    case S_IFDIR:
      return fs::file_type::directory;
    case S_IFCHR:
      return fs::file_type::character;
    case S_IFBLK:
      return fs::file_type::block;
    case S_IFIFO:
      return fs::file_type::fifo;
    case S_IFLNK:
      return fs::file_type::symlink;
    case S_IFSOCK:
      return fs::file_type::socket;
    default:
      return fs::file_type::unknown;
  }
}

fs::file_type LinkEntryType(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();
}

std::optional<fs::perms> EntryPermissions(const fs::path& path) {
  std::error_code ec;
  const fs::perms mode = fs::status(path, ec).permissions();
  // Without this check, a failed status would yield a meaningless permission value.
  if (ec) return std::nullopt;
  return mode;
}

bool MakeFolderEntry(const fs::path& path) {
  std::error_code ec;
  // create_directory returns false for a folder that already exists, which counts as failure here.
  return fs::create_directory(path, ec) && !ec;
}

bool RemoveFileEntry(const fs::path& path) {
  std::error_code ec;
  // remove returns false when nothing was there, so that too is a failure.
  return fs::remove(path, ec) && !ec;
}

bool MoveEntry(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool RemoveEntryTree(const fs::path& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  // A missing path is removed without error, so it still gives true.
  return !ec;
}

bool RemoveEmptyFolderEntry(const fs::path& path) {
  // rmdir refuses a folder with anything in it, and anything that is not a folder.
  return ::rmdir(path.c_str()) == 0;
}

bool SameEntry(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // equivalent reports an error when either path is missing, which counts as false.
  return fs::equivalent(a, b, ec) && !ec;
}

std::optional<EntryNumber> EntryNumberOf(const fs::path& path) {
  struct stat status {};
  // stat follows links, so a link and its target get the same device and inode.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return EntryNumber{static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino)};
}
