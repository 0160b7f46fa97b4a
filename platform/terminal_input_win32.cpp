/*
 * Reads the descriptor on Windows through its StandardStreamReader: WaitLine waits on the reader's
 * ready event, then takes what it holds, until a line is buffered or the input ends.
 */
#include "platform/terminal_input.h"

#include <io.h>

#include "platform/standard_stream_reader_win32.h"

bool TerminalInput::Interactive() const {
  DWORD mode = 0;
  return ::GetConsoleMode(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)), &mode) != 0;
}

bool TerminalInput::ReadAvailable() {
  if (ended_) return false;
  // A failed Take ends the input, and later reads return false at once.
  if (!StandardStreamReader::Of(fd_).Take(buffer_)) ended_ = true;
  return !ended_;
}

std::optional<std::string> TerminalInput::WaitLine() {
  StandardStreamReader& reader = StandardStreamReader::Of(fd_);
  while (!HasLine() && !ended_) {
    ::WaitForSingleObject(reader.ReadyEvent(), INFINITE);
    ReadAvailable();
  }
  return TakeLine();
}
