#include "platform/synced_append_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_flushes.h"

namespace {

// Writes all of `text` at the descriptor's offset and flushes it; the error when that failed,
// 0 when it did not.
int WriteAndFlush(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw FileError(what + path + " (" + std::strerror(error) + ")");
}

}  // namespace

SyncedAppendFile::~SyncedAppendFile() {
  Close();
}

void SyncedAppendFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  open_ = false;
}

bool SyncedAppendFile::Create(const std::string& path, std::string_view text) {
  Close();
  const std::filesystem::path resolved = ResolvePath(path);
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFile);
  const int fd = ::open(resolved.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) Fail("Cannot create file: ", path, errno);
  FolderCacheScope::NoteChange(resolved);
  if (const int error = WriteAndFlush(fd, text); error != 0) {
    ::close(fd);
    ::unlink(resolved.c_str());
    Fail("Cannot write file: ", path, error);
  }
  fd_ = fd;
  open_ = true;
  path_ = path;
  const bool named = FlushResolvedFolder(resolved.parent_path());
  FileChanged();
  return named;
}

void SyncedAppendFile::Append(std::string_view text) {
  if (!open_) throw FileError("Cannot write file: " + path_ + " (it is not open)");
  ChangeWatch::Before(ResolvePath(path_), ChangeWatch::Change::kFile);
  if (const int error = WriteAndFlush(fd_, text); error != 0) {
    Close();
    Fail("Cannot write file: ", path_, error);
  }
  FileChanged();
}
