/*
 * Splits the buffered input into lines: a line ends at LF, or at the buffer's end once the input
 * has ended.
 */
#include "platform/terminal_input.h"

bool TerminalInput::HasLine() const {
  return buffer_.find('\n') != std::string::npos || (ended_ && !buffer_.empty());
}

std::optional<std::string> TerminalInput::TakeLine() {
  if (!HasLine()) return std::nullopt;
  const size_t end = buffer_.find('\n');
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end == std::string::npos ? std::string::npos : end + 1);
  // A trailing CR is dropped, so CR LF lines read like LF ones.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}
