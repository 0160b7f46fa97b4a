#pragma once

// What a test asks of the stand-ins for the system's flush, rename, link and remove calls
// (disk_calls.h): the calls noted while it listens, a flush or a removal made to fail. Any file
// of a test program may include this; the stand-ins themselves are defined by the one file of the
// program that includes disk_calls.h. Linux only.

#include <limits.h>
#include <unistd.h>

#include <dlfcn.h>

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
  // A removal of a file or folder whose path (without a closing "/") ends so fails, as one the
  // system refuses; none when empty.
  std::string failing_remove;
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

// Whether a removal of `path` is to fail.
inline bool RemoveFails(std::string path) {
  const std::string& failing = Calls().failing_remove;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return !failing.empty() && path.ends_with(failing);
}

template <typename Function>
Function* System(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}  // namespace disk_calls
