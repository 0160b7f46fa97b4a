/*
 * Converts case and compares without case for ASCII letters only; every other byte, including
 * those above 0x7F, passes unchanged.
 */
#include "platform/ascii.h"

#include <algorithm>

char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AsciiLowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

std::string AsciiUpperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool LessIgnoreCase(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared as unsigned bytes, so bytes above 0x7F sort after ASCII: "A_" against "AB" has '_'
    // 0x5F beat 'B' 0x42, so "AB" comes first.
    const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ca != cb) return ca < cb;
  }
  // A prefix sorts first: "ab" comes before "ABC".
  if (a.size() != b.size()) return a.size() < b.size();
  // Texts equal but for case fall to byte order: "A" (0x41) comes before "a" (0x61).
  return a < b;
}
