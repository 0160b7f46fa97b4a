#pragma once

#include <cstring>
#include <string_view>

#include "platform/text_file.h"

// Tells, for the lines of a text taken in order, which of them hold a "[" (the header of a
// squadron's section or block). The brackets are looked for through the whole text at once: a
// file of sections holds one in some seventeen lines, and a search call for each line costs more
// than the line's look. Only line ends lie between two lines, so the next bracket found lies in
// the line it comes before the end of, or after the last line.
class BracketLines {
 public:
  explicit BracketLines(const TextLines& lines)
      : end_(lines.Bytes().data() + lines.Bytes().size()),
        bracket_(BracketFrom(lines.Bytes().data())) {}

  // Whether `line`, the line after the one asked about last (or the first), holds a "[".
  bool Holds(std::string_view line) {
    const char* const line_end = line.data() + line.size();
    if (bracket_ >= line_end) return false;
    bracket_ = BracketFrom(line_end);
    return true;
  }

 private:
  const char* BracketFrom(const char* from) const {
    if (from == end_) return end_;
    const void* found = std::memchr(from, '[', static_cast<size_t>(end_ - from));
    return found == nullptr ? end_ : static_cast<const char*>(found);
  }

  const char* end_;
  const char* bracket_;
};
