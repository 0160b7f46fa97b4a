/*
 * A folder is claimed by an exclusive, non-blocking flock on a descriptor opened on it. The claim
 * lasts as long as that descriptor, which the destructor closes and the system closes when the
 * process ends. The claim remembers the folder's device and inode, so Covers compares folders by
 * identity rather than by spelling.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_system.h"

namespace {

// A folder is told apart by its device and inode, whatever path leads to it.
std::string IdentityOf(const struct stat& status) {
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
}

}  // namespace

FolderLock::Outcome FolderLock::Claim(std::string_view folder, std::unique_ptr<FolderLock>& lock) {
  const std::string resolved = ResolvePath(folder).string();
  const int descriptor =
      ::open(resolved.empty() ? "." : resolved.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return Outcome::kNotPossible;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means another descriptor holds the lock; any other failure means the folder
    // cannot be claimed.
    const bool in_use = errno == EWOULDBLOCK;
    ::close(descriptor);
    return in_use ? Outcome::kInUse : Outcome::kNotPossible;
  }
  struct stat status {};
  // When fstat fails the identity stays empty, and Covers then answers false for every folder.
  const std::string identity = ::fstat(descriptor, &status) == 0 ? IdentityOf(status) : "";
  lock.reset(new FolderLock(descriptor, std::string(folder), identity));
  return Outcome::kClaimed;
}

bool FolderLock::Covers(std::string_view folder) const {
  const std::string resolved = ResolvePath(folder).string();
  struct stat status {};
  // For example, "a/../b" and "b" give the same device:inode text, so both are covered.
  return !identity_.empty() && ::stat(resolved.empty() ? "." : resolved.c_str(), &status) == 0 &&
         IdentityOf(status) == identity_;
}

FolderLock::~FolderLock() {
  ::close(descriptor_);
}
