#include "platform/leaf_folders.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include "platform/file_system.h"

namespace {

// The file systems whose folders count their subfolders in their links.
bool CountsFoldersInLinks(const struct statfs& volume) {
  constexpr long kExt = 0xEF53;
  constexpr long kXfs = 0x58465342;
  constexpr long kTmpfs = 0x01021994;
  const auto type = static_cast<long>(volume.f_type);
  return type == kExt || type == kXfs || type == kTmpfs;
}

}  // namespace

bool LeafFolders::HoldsNoFolder(std::string_view name) {
  if (!looked_) {
    looked_ = true;
    std::string resolved = ResolvedPathText(parent_);
    struct statfs volume {};
    struct stat status {};
    if (!resolved.empty() && ::statfs(resolved.c_str(), &volume) == 0 &&
        CountsFoldersInLinks(volume) && ::stat(resolved.c_str(), &status) == 0 &&
        S_ISDIR(status.st_mode)) {
      if (resolved.back() != '/') resolved += '/';
      counting_ = CountingVolume{std::move(resolved), static_cast<std::uint64_t>(status.st_dev)};
    }
  }
  if (!counting_ || name.empty()) return false;
  std::string path = counting_->resolved;
  path += name;
  struct stat status {};
  // A folder mounted from elsewhere may lie on a file system that does not count.
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         static_cast<std::uint64_t>(status.st_dev) == counting_->volume && status.st_nlink == 2;
}
