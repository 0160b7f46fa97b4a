#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <map>
#include <string>

// Counts the files moved into a folder under each name, as a save that replaces a file does.
// Linux only: for the test programs that do not run under Windows.
class ReplacedFiles {
 public:
  explicit ReplacedFiles(const std::string& folder)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  ~ReplacedFiles() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReplacedFiles(const ReplacedFiles&) = delete;
  ReplacedFiles& operator=(const ReplacedFiles&) = delete;

  bool Watching() const { return fd_ >= 0; }
  // The moves seen since the last call, by name.
  std::map<std::string, int> Take() {
    std::map<std::string, int> moved;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) ++moved[event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return moved;
  }

 private:
  int fd_;
};
