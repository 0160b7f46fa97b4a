#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace text_fill_detail {

// Copies `size` bytes, at least one Word and at most two, by a load and a store of a Word at
// each end; the two may overlap.
template <typename Word>
void PutHeadAndTail(char* out, const char* from, size_t size) {
  Word head;
  Word tail;
  std::memcpy(&head, from, sizeof(Word));
  std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
  std::memcpy(out, &head, sizeof(Word));
  std::memcpy(out + size - sizeof(Word), &tail, sizeof(Word));
}

}  // namespace text_fill_detail

// Copies `part` to `out` and returns the end of the copy: for filling a text sized beforehand
// with many short pieces (counters, codes, names). A piece of up to sixteen bytes is copied by
// two loads and two stores of a fixed width, which may overlap, in place of a library call.
inline char* PutText(char* out, std::string_view part) {
  const char* from = part.data();
  const size_t size = part.size();
  if (size > 16) {
    std::memcpy(out, from, size);
  } else if (size >= 8) {
    text_fill_detail::PutHeadAndTail<std::uint64_t>(out, from, size);
  } else if (size >= 4) {
    text_fill_detail::PutHeadAndTail<std::uint32_t>(out, from, size);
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
