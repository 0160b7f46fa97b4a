#pragma once

// Reading what the terminal front end showed.

#include <string>

// What the terminal showed from the echo of a command to the echo of the next one, its last
// line end included; `nth` counts the times the command was typed, from 0.
inline std::string AfterCommand(const std::string& output, const std::string& command,
                                int nth = 0) {
  size_t start = output.find("> " + command + "\n");
  for (int k = 0; k < nth && start != std::string::npos; ++k) {
    start = output.find("> " + command + "\n", start + 1);
  }
  if (start == std::string::npos) return std::string();
  const size_t end = output.find("\n> ", start + 1);
  return output.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}
