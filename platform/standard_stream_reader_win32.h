#pragma once

#include <string>

#include "platform/windows_api.h"

// A standard stream of the process (0 input, 1 output, 2 error) read on a thread of its own,
// so that a console, a pipe and a file are waited for alike: through an event that is set
// while something read, or the end of the input, waits to be taken. Used by the message loop
// (to wait) and the terminal input (to take the text); only for the *_win32.cpp files.
class StandardStreamReader {
 public:
  // The reader of a standard stream, started at the first use; it lives as long as the
  // process, since its thread may be waiting in a read until the very end.
  static StandardStreamReader& Of(int fd);

  HANDLE ReadyEvent() const { return ready_; }
  // Something read, or the end, waits.
  bool Ready();
  // Appends what was read since the last take; false once the input has ended and everything
  // read has been taken.
  bool Take(std::string& text);

 private:
  explicit StandardStreamReader(int fd);
  void ReadUntilTheEnd();

  HANDLE input_;
  HANDLE ready_;
  CRITICAL_SECTION lock_;
  std::string waiting_;
  bool ended_ = false;
};
