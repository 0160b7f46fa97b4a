#pragma once

#include <sstream>
#include <string>
#include <vector>

// The words of a line, as the blanks between them part them.
inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}
