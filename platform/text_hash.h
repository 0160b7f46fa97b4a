#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// Hashes the text keys of an unordered container so that a look-up by any text (a view, a
// literal, a std::string) finds its key without a copy of the text; pair it with std::equal_to<>.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
