#pragma once

// Windows refuses a plain path (one without "\\?\" before it) of MAX_PATH characters or more,
// and a folder to be made from 248 characters on, unless the program and the system both allow
// long paths. Wine takes paths of any length, so under Wine the limit is put back by this
// object: while it lives, each file call of the system or of its C library that this program
// makes with a plain path over the limit fails as Windows fails it (the path is not found).
// A test program has one at a time. POSIX has no such limit, and the object does nothing there.
class WindowsPathLimit {
 public:
  WindowsPathLimit();
  ~WindowsPathLimit();
  WindowsPathLimit(const WindowsPathLimit&) = delete;
  WindowsPathLimit& operator=(const WindowsPathLimit&) = delete;
};
