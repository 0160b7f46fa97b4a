/*
 * Implements the text helpers declared in the header: trimming, searching, cutting by 1-based
 * column, and reading and writing numbers for the data files. The three integer readers share one
 * parser that answers with nothing on bad input. StrToInt, StrToIntDef and TryStrToInt differ only
 * in what they make of that nothing. Failed reads throw ConversionError with the text shortened by
 * Excerpt.
 */
#include "campaign_data/text.h"

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/errors.h"

namespace {

[[noreturn]] void ThrowNotANumber(std::string_view text, const char* kind) {
  // The quoted text goes through Excerpt, so a long line shows only its first 60 characters
  // followed by "...".
  throw ConversionError("'" + Excerpt(text) + "' is not a valid " + kind + " value");
}

constexpr size_t kExcerptLength = 60;

}  // namespace

std::string Excerpt(std::string_view text) {
  // A text of exactly 60 characters comes back whole, while one of 61 gives its first 60 plus
  // "...".
  if (text.size() <= kExcerptLength) return std::string(text);
  return std::string(text.substr(0, kExcerptLength)) + "...";
}

std::string TrimLeft(std::string_view text) {
  return std::string(TrimLeftView(text));
}

std::string TrimRight(std::string_view text) {
  // Walks back from the end over bytes up to ' ', so an all-blank text ends up empty.
  size_t end = text.size();
  while (end > 0 && IsTrimmedChar(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) {
    if (Contains(text, part)) return true;
  }
  return false;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
  // of throwing.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int Pos(std::string_view part, std::string_view text) {
  if (part.empty()) return 0;
  const size_t found = text.find(part);
  // Pos("b", "abc") finds index 1 and returns 2.
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string Copy(std::string_view text, int column, int count) {
  if (column < 1) column = 1;
  // Copy("abcdef", 3, 2) starts at index 2 and gives "cd"; a count running past the end is cut
  // short by substr.
  if (count <= 0 || static_cast<size_t>(column) > text.size()) return std::string();
  return std::string(text.substr(static_cast<size_t>(column - 1), static_cast<size_t>(count)));
}

std::string ValueAfterEquals(std::string_view line, std::size_t limit) {
  const size_t equals = line.find('=');
  std::string_view value = equals == std::string_view::npos ? line : line.substr(equals + 1);
  // The limit is applied before trimming, so blanks after the "=" count toward it: "x =  ab" with
  // limit 3 cuts "  a" and gives "a".
  return Trim(value.substr(0, limit));
}

namespace {

// The integer the whole text spells (blanks before it allowed), or nothing: a sign, then only
// digits to the text's end, within the range of an int.
std::optional<int> ParseInt(std::string_view text) {
  // Only spaces are skipped here; a tab before the number makes from_chars fail.
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  // A plus sign is allowed where a minus is; a second sign after it is not.
  if (text.starts_with('+')) {
    // std::from_chars reads a leading minus but not a plus, so the plus is taken off by hand.
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A value beyond the range of int gives result_out_of_range. Any trailing character, even a
  // blank, leaves stop short of end, so "42 " gives nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int StrToInt(std::string_view text) {
  const std::optional<int> value = ParseInt(text);
  if (!value) ThrowNotANumber(text, "integer");
  return *value;
}

int StrToIntDef(std::string_view text, int fallback) {
  return ParseInt(text).value_or(fallback);
}

std::optional<int> TryStrToInt(std::string_view text) {
  return ParseInt(text);
}

double StrToFloat(std::string_view text) {
  const std::string trimmed = Trim(text);
  if (trimmed.empty()) ThrowNotANumber(text, "floating point");
  // Only digits, one sign, one "." and an exponent may appear.
  for (char c : trimmed) {
    // The filter rules out other forms strtod would also read, such as "inf", "nan" or hex. How
    // many signs or points appear is left to the end check below.
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      ThrowNotANumber(text, "floating point");
    }
  }
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(trimmed.c_str(), &end);
  // An end short of the text's end means strtod stopped early: "1.2.3" stops at the second ".".
  // ERANGE flags a magnitude outside the range of double.
  if (end != trimmed.c_str() + trimmed.size() || errno == ERANGE) {
    ThrowNotANumber(text, "floating point");
  }
  return value;
}

std::string IntToStr(long long value) {
  return std::to_string(value);
}

std::string ZeroPad(long long value, int digits) {
  std::string text = std::to_string(value < 0 ? -value : value);
  // ZeroPad(-7, 3) pads "7" to "007", then the sign gives "-007"; the sign is not counted among
  // the digits.
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}
