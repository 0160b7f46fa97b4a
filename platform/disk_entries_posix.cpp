#include "platform/disk_entries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace fs = std::filesystem;

fs::file_type EntryType(const fs::path& path) {
  std::error_code ec;
  return fs::status(path, ec).type();
}

fs::file_type LinkEntryType(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();
}

std::optional<fs::perms> EntryPermissions(const fs::path& path) {
  std::error_code ec;
  const fs::perms mode = fs::status(path, ec).permissions();
  if (ec) return std::nullopt;
  return mode;
}

bool MakeFolderEntry(const fs::path& path) {
  std::error_code ec;
  return fs::create_directory(path, ec) && !ec;
}

bool RemoveFileEntry(const fs::path& path) {
  std::error_code ec;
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
  return !ec;
}

bool RemoveEmptyFolderEntry(const fs::path& path) {
  return ::rmdir(path.c_str()) == 0;
}

bool SameEntry(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

std::optional<EntryNumber> EntryNumberOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return EntryNumber{static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino)};
}
