#pragma once

// Stands between the program and the system's flush, rename, link and remove calls, and notes
// the order in which they come while a test listens; a flush can be made to fail. Files opened
// while it listens are noted apart, so that the order of the other calls reads as before. It
// defines those calls for the whole test program, so one file of a program includes it. Linux
// only.

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace disk_calls {

// What is noted while listening: "flush <path>", "rename <from> <to>", "link <existing> <name>"
// and "remove <path>".
struct Noted {
  bool listening = false;
  std::vector<std::string> calls;
  // The paths opened, in order.
  std::vector<std::string> opened;
  // A flush of a path that ends so is noted and then fails, as on a disk that reports an
  // error; none when empty.
  std::string failing_flush;
  // Told of each flush the system confirmed, with the descriptor, and of each rename and
  // remove before it is made, while listening; none when empty.
  std::function<void(int fd, const std::string& path)> after_flush;
  std::function<void(const std::string& call, const std::string& path)> before_change;
};

inline Noted& Calls() {
  static Noted noted;
  return noted;
}

inline std::string PathOfDescriptor(int fd) {
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : "?";
}

inline void Note(std::string call) {
  if (Calls().listening) Calls().calls.push_back(std::move(call));
}

inline void BeforeChange(const char* call, const char* path) {
  if (Calls().listening && Calls().before_change) Calls().before_change(call, path);
}

// The calls `work` makes.
template <typename Work>
std::vector<std::string> CallsOf(Work work) {
  Calls().calls.clear();
  Calls().opened.clear();
  Calls().listening = true;
  work();
  Calls().listening = false;
  return Calls().calls;
}

// The paths `work` opens.
template <typename Work>
std::vector<std::string> OpensOf(Work work) {
  CallsOf(work);
  return Calls().opened;
}

template <typename Function>
Function* System(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace disk_calls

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
  return system_unlink(path);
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
