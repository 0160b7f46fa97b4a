/*
 * Carries out synced_append_disk with POSIX descriptors: O_EXCL makes creation fail where a file
 * exists, O_APPEND puts every write at the end, and fsync flushes the file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/synced_append_file_disk.h"

namespace synced_append_disk {

File OpenNew(const std::filesystem::path& resolved, std::string& error) {
  const int fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) error = std::strerror(errno);
  return fd < 0 ? kNoFile : fd;
}

bool WriteAndFlush(File file, std::string_view text, std::string& error) {
  const int fd = static_cast<int>(file);
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    // An interrupted write is retried and a short one goes on with the rest; a write of zero bytes
    // counts as an I/O error, so the loop cannot spin.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = std::strerror(written < 0 ? errno : EIO);
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  if (::fsync(fd) == 0) return true;
  error = std::strerror(errno);
  return false;
}

void CloseFile(File file) {
  ::close(static_cast<int>(file));
}

void RemoveFile(const std::filesystem::path& resolved) {
  ::unlink(resolved.c_str());
}

}  // namespace synced_append_disk
