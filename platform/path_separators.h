#pragma once

#include <string_view>

// The game and Windows write "\" between the parts of a path, POSIX and many tools "/": the
// file layer takes either, on every system.
inline constexpr std::string_view kPathSeparators = "\\/";
constexpr bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}
constexpr bool IsPathSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}
