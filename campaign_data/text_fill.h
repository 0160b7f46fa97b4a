#pragma once

#include <algorithm>
#include <string_view>

// Copies `part` to `out` and returns the end of the copy: for filling a text sized beforehand
// with many short pieces (counters, codes, names).
inline char* PutText(char* out, std::string_view part) {
  return std::copy(part.begin(), part.end(), out);
}
