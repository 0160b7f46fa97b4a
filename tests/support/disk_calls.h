#pragma once

// Stands between the program and the system's flush, rename, link and remove calls, and notes
// the order in which they come while a test listens; a flush or a removal can be made to fail
// (disk_call_notes.h). Files opened while it listens are noted apart, so that the order of the
// other calls reads as before. It defines those calls for the whole test program, so one file of
// a program includes it; the others include disk_call_notes.h. Linux only.

#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include "tests/support/disk_call_notes.h"

extern "C" int fsync(int fd) {
  static const auto system_fsync = disk_calls::System<int(int)>("fsync");
  const std::string path = disk_calls::PathOfDescriptor(fd);
  disk_calls::Note("flush " + path);
  const std::string& failing = disk_calls::Calls().failing_flush;
  if (!failing.empty() && path.ends_with(failing)) {
    errno = EIO;
    return -1;
  }
  const int result = system_fsync(fd);
  if (result == 0 && disk_calls::Calls().listening && disk_calls::Calls().after_flush) {
    disk_calls::Calls().after_flush(fd, path);
  }
  return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto system_rename = disk_calls::System<int(const char*, const char*)>("rename");
  disk_calls::Note(std::string("rename ") + from + " " + to);
  disk_calls::BeforeChange("rename", from);
  disk_calls::BeforeChange("rename", to);
  return system_rename(from, to);
}

extern "C" int remove(const char* path) noexcept {
  static const auto system_remove = disk_calls::System<int(const char*)>("remove");
  disk_calls::Note(std::string("remove ") + path);
  disk_calls::BeforeChange("remove", path);
  if (disk_calls::RemoveFails(path)) {
    errno = EACCES;
    return -1;
  }
  return system_remove(path);
}

extern "C" int linkat(int from_folder, const char* existing, int to_folder, const char* name,
                      int flags) noexcept {
  static const auto system_linkat =
      disk_calls::System<int(int, const char*, int, const char*, int)>("linkat");
  disk_calls::Note(std::string("link ") + existing + " " + name);
  return system_linkat(from_folder, existing, to_folder, name, flags);
}

extern "C" int unlink(const char* path) noexcept {
  static const auto system_unlink = disk_calls::System<int(const char*)>("unlink");
  disk_calls::Note(std::string("remove ") + path);
  disk_calls::BeforeChange("remove", path);
  if (disk_calls::RemoveFails(path)) {
    errno = EACCES;
    return -1;
  }
  return system_unlink(path);
}

// What a folder's removal with all in it calls for each entry; only made to fail, not noted.
extern "C" int unlinkat(int folder, const char* name, int flags) noexcept {
  static const auto system_unlinkat = disk_calls::System<int(int, const char*, int)>("unlinkat");
  const std::string path = name[0] == '/' || folder == AT_FDCWD
                               ? std::string(name)
                               : disk_calls::PathOfDescriptor(folder) + "/" + name;
  if (disk_calls::RemoveFails(path)) {
    errno = EACCES;
    return -1;
  }
  return system_unlinkat(folder, name, flags);
}

extern "C" int rmdir(const char* path) noexcept {
  static const auto system_rmdir = disk_calls::System<int(const char*)>("rmdir");
  if (disk_calls::RemoveFails(path)) {
    errno = EACCES;
    return -1;
  }
  return system_rmdir(path);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto system_open = disk_calls::System<int(const char*, int, ...)>("open");
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
  }
  if (disk_calls::Calls().listening) disk_calls::Calls().opened.emplace_back(path);
  return system_open(path, flags, mode);
}
