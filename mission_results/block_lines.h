#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "mission_results/pilot_roster_table.h"
#include "platform/text_file.h"

// The pilot lines of the roster's files of squadron blocks (paints.tavrek, noseart.tavrek): each
// pilot's value after two blanks, ended by CR LF. Most pilots of a squadron hold the same skin and
// the same nose art, so a save and a check of these files mostly meet sixteen lines alike.

// Whether the `size` bytes at `a` and at `b` are alike, read a word at a time: a skin or nose art
// name is a few bytes, of which a call to compare them would cost more than the compare.
inline bool SameBytes(const char* a, const char* b, size_t size) {
  const auto word_at = [](const char* at, size_t bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, bytes);
    return word;
  };
  if (a == b) return true;
  if (size >= 8) {
    for (size_t at = 0; at + 8 <= size; at += 8) {
      if (word_at(a + at, 8) != word_at(b + at, 8)) return false;
    }
    return word_at(a + size - 8, 8) == word_at(b + size - 8, 8);
  }
  if (size >= 4) {
    return word_at(a, 4) == word_at(b, 4) && word_at(a + size - 4, 4) == word_at(b + size - 4, 4);
  }
  if (size >= 2) {
    return word_at(a, 2) == word_at(b, 2) && word_at(a + size - 2, 2) == word_at(b + size - 2, 2);
  }
  return size == 0 || *a == *b;
}

inline bool Alike(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SameBytes(a.data(), b.data(), a.size());
}

// The sixteen pilot lines of a block whose pilots all hold one value, put together once for each
// such value in turn.
class AlikeBlockLines {
 public:
  std::string_view Of(std::string_view value) {
    if (made_ && Alike(value, value_)) return lines_;
    made_ = true;
    value_.assign(value);
    lines_.clear();
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      lines_.append("  ").append(value).append(kCrLf);
    }
    return lines_;
  }

 private:
  bool made_ = false;
  std::string value_;
  std::string lines_;
};
