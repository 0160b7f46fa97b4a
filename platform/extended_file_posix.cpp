/*
 * Implements ExtendedFile with POSIX calls. Keep and Begin open the file and record its device,
 * inode and size. ReplaceTail first checks that the path still names that file with that size,
 * then writes at fixed offsets with pwrite. Each step tells the folder and read caches what it
 * changed.
 */
#include "platform/extended_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/crash_point.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/held_file_look.h"

void ExtendedFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.clear();
  resolved_.clear();
}

void ExtendedFile::Keep(const std::string& path, size_t size) {
  Close();
  std::filesystem::path resolved = ResolvePath(path);
  const int fd = ::open(resolved.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  // The file is kept only when it is a regular file of exactly the size the caller just wrote;
  // otherwise later writes would start from the wrong end.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<size_t>(info.st_size) != size) {
    ::close(fd);
    return;
  }
  Hold(fd, path, std::move(resolved), info.st_dev, info.st_ino, size);
}

bool ExtendedFile::Begin(const std::string& path, std::string_view text) {
  Close();
  std::filesystem::path resolved = ResolvePath(path);
  // O_EXCL makes the open fail when any file is already there, so Begin never overwrites one.
  const int fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // The folder cache learns the file exists before the write, so a failed write below can mark it
  // gone again.
  FolderCacheScope::NoteOutcome(resolved, std::filesystem::file_type::regular);
  for (size_t offset = 0; offset < text.size();) {
    const ssize_t n =
        ::pwrite(fd, text.data() + offset, text.size() - offset, static_cast<off_t>(offset));
    // EINTR retries the same piece, and a short write resumes at the offset it reached.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes is reported as EIO, so the message still gives a reason.
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(resolved.c_str());
      FolderCacheScope::NoteOutcome(resolved, std::filesystem::file_type::not_found);
      throw FileError("Cannot write file: " + path + " (" + std::strerror(error) + ")");
    }
    offset += static_cast<size_t>(n);
  }
  // Written, though not kept when it cannot be looked at: the next line writes it whole.
  struct stat info {};
  if (::fstat(fd, &info) == 0) {
    Hold(fd, path, std::move(resolved), info.st_dev, info.st_ino, text.size());
  } else {
    ::close(fd);
  }
  FileChanged();
  return true;
}

bool ExtendedFile::ReplaceTail(const std::string& path, size_t expected_size, size_t keep,
                               std::string_view tail) {
  // A mismatch in descriptor, path or expected size, or a keep past the end, sends the caller back
  // to writing the file whole.
  if (fd_ < 0 || path != path_ || expected_size != size_ || keep > size_) return false;
  // The path looked at, not the open file: a file renamed away no longer is the one at the path.
  if (!HeldFileSeenInOperation(resolved_, fd_, inode_)) {
    struct stat info {};
    // If someone else appended 5 bytes, the size on disk is 105 rather than the 100 recorded, and
    // nothing is written.
    if (::stat(resolved_.c_str(), &info) != 0 || info.st_dev != device_ || info.st_ino != inode_ ||
        static_cast<size_t>(info.st_size) != size_) {
      return false;
    }
    NoteHeldFileSeen(resolved_, fd_, inode_);
  }
  // What was read of the file before is not what it holds from here on.
  FileReadScope::NoteChange(resolved_);
  // Writing starts at keep, over the old tail. A 20-byte tail with keep 100 on a 100-byte file
  // gives size_ 120, while a tail ending before the old end leaves size_ unchanged.
  for (size_t offset = keep; !tail.empty();) {
    const ssize_t n = ::pwrite(fd_, tail.data(), tail.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      // Close drops the kept file, so the next call finds nothing kept and writes the file whole.
      Close();
      throw FileError("Cannot write file: " + path + " (" + std::strerror(error) + ")");
    }
    tail.remove_prefix(static_cast<size_t>(n));
    offset += static_cast<size_t>(n);
    size_ = std::max(size_, offset);
  }
  return true;
}
