#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Copies `part` to `out` and returns the end of the copy: for filling a text sized beforehand
// with many short pieces (counters, codes, names). A piece of up to sixteen bytes is copied by
// two loads and two stores of a fixed width, which may overlap, in place of a library call.
inline char* PutText(char* out, std::string_view part) {
  const char* from = part.data();
  const size_t size = part.size();
  if (size > 16) {
    std::memcpy(out, from, size);
  } else if (size >= 8) {
    std::uint64_t head;
    std::uint64_t tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + size - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + size - 8, &tail, 8);
  } else if (size >= 4) {
    std::uint32_t head;
    std::uint32_t tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + size - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + size - 4, &tail, 4);
  } else if (size > 0) {
    const char first = from[0];
    const char middle = from[size / 2];
    const char last = from[size - 1];
    out[0] = first;
    out[size / 2] = middle;
    out[size - 1] = last;
  }
  return out + size;
}
