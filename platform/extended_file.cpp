/*
 * Holds the parts of ExtendedFile that are the same on every platform: closing on destruction,
 * moving ownership of the kept descriptor, and the record kept in the current FolderCache. That
 * record lets ReplaceTail skip looking at the path again when this operation has already confirmed
 * it names the held file.
 */
#include "platform/extended_file.h"

#include <string>
#include <utility>

#include "platform/folder_cache.h"
#include "platform/held_file_look.h"

ExtendedFile::~ExtendedFile() {
  Close();
}

ExtendedFile::ExtendedFile(ExtendedFile&& other) noexcept {
  *this = std::move(other);
}

ExtendedFile& ExtendedFile::operator=(ExtendedFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  // exchange leaves -1 in the source, so the source's destructor does not close the moved
  // descriptor.
  fd_ = std::exchange(other.fd_, -1);
  path_ = std::move(other.path_);
  resolved_ = std::move(other.resolved_);
  device_ = other.device_;
  inode_ = other.inode_;
  size_ = other.size_;
  return *this;
}

void ExtendedFile::Hold(int fd, const std::string& path, std::filesystem::path resolved,
                        unsigned long long device, unsigned long long inode, size_t size) {
  fd_ = fd;
  path_ = path;
  resolved_ = std::move(resolved);
  device_ = device;
  inode_ = inode;
  size_ = size;
}

bool HeldFileSeenInOperation(const std::filesystem::path& resolved, int descriptor,
                             unsigned long long number) {
  const FolderCache* const cache = FolderCacheScope::Current();
  // Without a current FolderCacheScope nothing counts as seen, so the path is looked at each time.
  return cache != nullptr && cache->LookFound(resolved, {descriptor, number});
}

void NoteHeldFileSeen(const std::filesystem::path& resolved, int descriptor,
                      unsigned long long number) {
  if (FolderCache* const cache = FolderCacheScope::Current()) {
    cache->RememberLook(resolved, {descriptor, number});
  }
}
