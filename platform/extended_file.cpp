#include "platform/extended_file.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_system.h"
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

namespace {

// The text the folder cache keeps a look at a held file under: the descriptor it is held by
// and its file number, in bytes behind a character that begins no path. The look is kept as a
// path's resolution in the file's folder is, so that a change the program makes in that
// folder, or the end of the operation, forgets it. Short enough to be made without allocating.
class HeldFileKey {
 public:
  HeldFileKey(int descriptor, unsigned long long number) {
    bytes_[0] = '\0';
    std::memcpy(bytes_ + 1, &descriptor, sizeof descriptor);
    std::memcpy(bytes_ + 1 + sizeof descriptor, &number, sizeof number);
  }
  std::string_view Text() const { return std::string_view(bytes_, sizeof bytes_); }

 private:
  char bytes_[1 + sizeof(int) + sizeof(unsigned long long)];
};

}  // namespace

bool HeldFileSeenInOperation(int descriptor, unsigned long long number) {
  const FolderCache* const cache = FolderCacheScope::Current();
  return cache != nullptr && cache->Resolved(HeldFileKey(descriptor, number).Text()) != nullptr;
}

void NoteHeldFileSeen(int descriptor, unsigned long long number,
                      const std::filesystem::path& resolved) {
  if (FolderCache* const cache = FolderCacheScope::Current()) {
    cache->RememberResolved(HeldFileKey(descriptor, number).Text(), TextOfPath(resolved));
  }
}
