#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

// The lines of a split text as strings of their own, for comparing with a list of expected lines.
inline std::vector<std::string> LineCopies(const TextLines& lines) {
  std::vector<std::string> copies;
  for (const std::string_view line : lines) copies.emplace_back(line);
  return copies;
}
