#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Text helpers in the manner the data files and the game's texts need them. Positions and
// counts given as "column" are 1-based, as the fixed-column files number them.

std::string Trim(std::string_view text);  // blanks and control characters at both ends
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
// What Trim takes off: a blank or a control character.
inline bool IsTrimmedChar(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}
// Whether `word` stands in `text` from `at` on.
inline bool StandsAt(std::string_view text, std::size_t at, std::string_view word) {
  return at <= text.size() && text.substr(at).starts_with(word);
}
// Puts `text` into `field` only where the field holds other bytes: a load over a table an earlier
// load filled finds most fields as they are, and leaves them untouched.
template <typename Field>
void AssignIfOther(Field& field, std::string_view text) {
  if (field != text) field.assign(text);
}
// An ASCII digit, '0' to '9', as the files write their numbers.
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Whether the text is one or more digits and nothing else.
inline bool IsAllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return !text.empty();
}
// The same as Trim and TrimLeft, as a view into the text.
// Both walk pointers and cut the view in place: the walks over every line of a file call them, and
// a cut by substr checks its bounds again.
inline std::string_view TrimLeftView(std::string_view text) {
  const char* start = text.data();
  const char* const end = start + text.size();
  while (start < end && IsTrimmedChar(*start)) ++start;
  return std::string_view(start, static_cast<size_t>(end - start));
}
inline std::string_view TrimView(std::string_view text) {
  const char* start = text.data();
  const char* end = start + text.size();
  while (start < end && IsTrimmedChar(*start)) ++start;
  while (end > start && IsTrimmedChar(end[-1])) --end;
  return std::string_view(start, static_cast<size_t>(end - start));
}
bool Contains(std::string_view text, std::string_view part);
// True when any of the parts occurs in the text.
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts);
// The same answer as ContainsAny for a fixed set of parts, in one pass over the text: the parts
// are compared only where a character that starts one of them stands. It pays for sets searched
// again and again in many texts; for a short list ContainsAny is the quicker. Every part has at
// least one character.
template <std::size_t N>
class PartSearch {
 public:
  constexpr explicit PartSearch(const std::array<std::string_view, N>& parts) : parts_(parts) {
    for (const std::string_view part : parts) starts_[static_cast<unsigned char>(part[0])] = true;
  }

  bool In(std::string_view text) const {
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (starts_[static_cast<unsigned char>(text[at])] && AnyStartsAt(text.substr(at))) {
        return true;
      }
    }
    return false;
  }

 private:
  bool AnyStartsAt(std::string_view rest) const {
    for (const std::string_view part : parts_) {
      if (rest.starts_with(part)) return true;
    }
    return false;
  }

  std::array<std::string_view, N> parts_;
  std::array<bool, 256> starts_{};
};
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
// 1-based position of the first occurrence, 0 when absent (or when part is empty).
int Pos(std::string_view part, std::string_view text);
// `count` characters from 1-based `column`; what lies outside the text is left out.
std::string Copy(std::string_view text, int column, int count);
// Up to `count` characters from 0-based index `from`, as a view; nothing when the text ends
// before it.
inline std::string_view SubView(std::string_view text, size_t from, size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string_view();
}
// The text after the first "=" (the whole text without one), cut to `limit` characters,
// trimmed.
std::string ValueAfterEquals(std::string_view line, std::size_t limit = 99);

// A text to be quoted in a message, cut to a readable length; "..." marks a cut.
std::string Excerpt(std::string_view text);

// A whole number: optional blanks before it, an optional sign, digits. Anything else throws
// ConversionError with the text quoted.
int StrToInt(std::string_view text);
// The same, with a fallback in place of the error.
int StrToIntDef(std::string_view text, int fallback);
// The same, with nothing in place of the error.
std::optional<int> TryStrToInt(std::string_view text);
// A decimal number with "." as the separator; throws ConversionError.
double StrToFloat(std::string_view text);
std::string IntToStr(long long value);
// A number padded with zeros to at least `digits` digits ("007").
std::string ZeroPad(long long value, int digits);
