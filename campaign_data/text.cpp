#include "campaign_data/text.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "campaign_data/digit_words.h"
#include "platform/errors.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

[[noreturn]] void ThrowNotANumber(std::string_view text, const char* kind) {
  throw ConversionError("'" + Excerpt(text) + "' is not a valid " + kind + " value");
}

constexpr size_t kExcerptLength = 60;

}  // namespace

std::string Excerpt(std::string_view text) {
  if (text.size() <= kExcerptLength) return std::string(text);
  return std::string(text.substr(0, kExcerptLength)) + "...";
}

std::string TrimLeft(std::string_view text) {
  return std::string(TrimLeftView(text));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsTrimmedChar(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
  return std::string(TrimView(text));
}

#if defined(__SSE2__)
namespace {

// Whether the part starts at `at`, where its first and last bytes are known to: a word or two
// that overlap in place of a byte at a time.
bool RestMatches(const char* at, std::string_view part) {
  const char* const wanted = part.data();
  const size_t size = part.size();
  if (size >= 8) {
    for (size_t i = 0; i + 8 < size; i += 8) {
      if (text_words::At<std::uint64_t>(at + i) != text_words::At<std::uint64_t>(wanted + i)) {
        return false;
      }
    }
    return text_words::At<std::uint64_t>(at + size - 8) ==
           text_words::At<std::uint64_t>(wanted + size - 8);
  }
  if (size >= 4) {
    return text_words::At<std::uint32_t>(at) == text_words::At<std::uint32_t>(wanted) &&
           text_words::At<std::uint32_t>(at + size - 4) ==
               text_words::At<std::uint32_t>(wanted + size - 4);
  }
  return size < 3 || at[1] == wanted[1];
}

// Whether the part starts at one of the places `starts` marks, counted from `from`, where its
// first byte stands.
bool StartsAtAMarkedFirstByte(const char* from, unsigned starts, std::string_view part) {
  for (; starts != 0; starts &= starts - 1) {
    const char* const at = from + std::countr_zero(starts);
    if (at[part.size() - 1] == part.back() && RestMatches(at, part)) return true;
  }
  return false;
}

constexpr size_t kBlock = 16;
// Past this many places the library's search, which looks at more bytes a step, is the quicker.
constexpr size_t kMostPlacesByBlocks = 256;

__m128i LoadBlock(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

unsigned MarksOf(__m128i bytes) {
  return static_cast<unsigned>(_mm_movemask_epi8(bytes));
}

// The sixteen places from `from` where the part's first and last bytes stand as they would if it
// started there.
unsigned BothEndsMatch(const char* from, size_t last_offset, __m128i firsts, __m128i lasts) {
  return MarksOf(_mm_and_si128(_mm_cmpeq_epi8(LoadBlock(from), firsts),
                               _mm_cmpeq_epi8(LoadBlock(from + last_offset), lasts)));
}

// Whether the part starts at one of the places `starts` marks, where its first and last bytes
// stand.
bool StartsAtAMarkedPlace(const char* from, unsigned starts, std::string_view part) {
  for (; starts != 0; starts &= starts - 1) {
    if (RestMatches(from + std::countr_zero(starts), part)) return true;
  }
  return false;
}

// Kept out of Contains, as is the search by blocks, so that a short search saves and restores
// no registers.
[[gnu::noinline]] bool ContainsInLongText(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Sixteen places a step. The last step is moved back to end at the last place the part fits, so
// that no load reaches past the text; it looks again at some places, which changes no answer.
[[gnu::noinline]] bool ContainsByBlocks(std::string_view text, std::string_view part,
                                        size_t places) {
  if (places > kMostPlacesByBlocks) return ContainsInLongText(text, part);
  const __m128i firsts = _mm_set1_epi8(part.front());
  const __m128i lasts = _mm_set1_epi8(part.back());
  const size_t last_offset = part.size() - 1;
  const char* from = text.data();
  const char* const last_block = from + (places - kBlock);
  for (; from < last_block; from += kBlock) {
    const unsigned starts = BothEndsMatch(from, last_offset, firsts, lasts);
    if (starts != 0 && StartsAtAMarkedPlace(from, starts, part)) return true;
  }
  return StartsAtAMarkedPlace(last_block, BothEndsMatch(last_block, last_offset, firsts, lasts),
                              part);
}

// The places among the first `places` where the first byte stands, in a text of fewer than
// sixteen places: its first sixteen bytes, or its first and last eight or four, which overlap.
unsigned FirstBytePlaces(std::string_view text, char first, size_t places) {
  const __m128i firsts = _mm_set1_epi8(first);
  const char* const at = text.data();
  const size_t size = text.size();
  unsigned found = 0;
  if (size >= kBlock) {
    found = MarksOf(_mm_cmpeq_epi8(LoadBlock(at), firsts));
  } else if (size >= 8) {
    const __m128i ends =
        _mm_set_epi64x(static_cast<long long>(text_words::At<std::uint64_t>(at + size - 8)),
                       static_cast<long long>(text_words::At<std::uint64_t>(at)));
    const unsigned marks = MarksOf(_mm_cmpeq_epi8(ends, firsts));
    found = (marks & 0xFF) | ((marks >> 8) << (size - 8));
  } else if (size >= 4) {
    const std::uint64_t ends = text_words::At<std::uint32_t>(at) |
                               (std::uint64_t{text_words::At<std::uint32_t>(at + size - 4)} << 32);
    const unsigned marks =
        MarksOf(_mm_cmpeq_epi8(_mm_cvtsi64_si128(static_cast<long long>(ends)), firsts));
    found = (marks & 0xF) | (((marks >> 4) & 0xF) << (size - 4));
  } else {
    for (size_t i = 0; i < size; ++i) found |= at[i] == first ? 1U << i : 0;
  }
  return found & ((1U << places) - 1);
}

}  // namespace
#endif

// Most searches are for a part of a few letters in a field or a name of a few dozen, for which a
// call to the library's search costs more than the search itself.
bool Contains(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  if (part.empty()) return true;
  const size_t places = text.size() - part.size() + 1;
#if defined(__SSE2__)
  if (places >= kBlock) return ContainsByBlocks(text, part, places);
  return StartsAtAMarkedFirstByte(text.data(), FirstBytePlaces(text, part.front(), places), part);
#else
  return text.find(part) != std::string_view::npos;
#endif
}

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) {
    if (Contains(text, part)) return true;
  }
  return false;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

int Pos(std::string_view part, std::string_view text) {
  if (part.empty()) return 0;
  const size_t found = text.find(part);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string Copy(std::string_view text, int column, int count) {
  if (column < 1) column = 1;
  if (count <= 0 || static_cast<size_t>(column) > text.size()) return std::string();
  return std::string(text.substr(static_cast<size_t>(column - 1), static_cast<size_t>(count)));
}

std::string ValueAfterEquals(std::string_view line, std::size_t limit) {
  const size_t equals = line.find('=');
  std::string_view value = equals == std::string_view::npos ? line : line.substr(equals + 1);
  return Trim(value.substr(0, limit));
}

namespace {

// The integer the whole text spells (blanks before it allowed), or nothing. One pass over the
// text: leading zeros are passed over, so that eleven digits after them are known to be past
// every int, whatever follows them.
inline std::optional<int> ParseInt(std::string_view text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end && *at == ' ') ++at;
  bool negative = false;
  if (at != end && (*at == '-' || *at == '+')) negative = *at++ == '-';
  const char* const digits = at;
  while (at != end && *at == '0') ++at;
  long long value = 0;
  if (const std::ptrdiff_t left = end - at; left >= 4 && left <= 8) {
    // The common field of four to eight digits read at once: two words of four that overlap
    // where fewer than eight are left; what lies past the text is zero, which is no digit.
    std::uint64_t word = 0;
    if (left == 8) {
      std::memcpy(&word, at, sizeof word);
    } else {
      std::uint32_t head = 0;
      std::uint32_t tail = 0;
      std::memcpy(&head, at, sizeof head);
      std::memcpy(&tail, end - sizeof tail, sizeof tail);
      word = head | (std::uint64_t{tail} << (8 * (left - 4)));
    }
    const DigitRun run = LeadingDigits(word);
    if (run.count != left) return std::nullopt;
    value = run.value;
    at = end;
  }
  constexpr std::ptrdiff_t kMostSignificantDigits = 11;
  const char* const last = at + std::min(end - at, kMostSignificantDigits);
  for (; at != last; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  // A character left is no digit, or a digit of a number past every int.
  if (at == digits || at != end) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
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
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      ThrowNotANumber(text, "floating point");
    }
  }
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(trimmed.c_str(), &end);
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
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}
