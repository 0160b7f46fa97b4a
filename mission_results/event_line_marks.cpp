#include "mission_results/event_line_marks.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "campaign_data/text.h"

namespace {

constexpr size_t kObjectNameWidth = 13;

constexpr std::uint32_t Bit(EventMark mark) {
  return EventLineMarks::SetOf({mark});
}

// Whether the four characters before `at` are the word's.
bool EndsBefore(const char* line, size_t at, const char (&word)[5]) {
  return std::memcmp(line + at - 4, word, 4) == 0;
}

// Every text the marks look for but "successfully" holds a blank, or begins with "B", "S" or
// "C". Where such a text stands, its first blank stands on a blank of the line, after the
// character that comes before the blank in the text ("t", "d", "s" or ")"); or its first letter
// is that capital. These places of the line are all its texts can stand at.

// The marks of the texts whose first blank stands on the line's blank at `at`.
std::uint32_t MarksAtBlank(std::string_view line, size_t at) {
  const char* const text = line.data();
  std::uint32_t marks = 0;
  switch (at == 0 ? '\0' : text[at - 1]) {
    case 't':
      if (at < 4) break;
      if (EndsBefore(text, at, "seat")) {
        if (StandsAt(line, at - 4, "seat occupied by")) marks |= Bit(EventMark::kSeatOccupied);
      } else if (EndsBefore(text, at, "shot")) {
        if (StandsAt(line, at - 4, "shot down by")) marks |= Bit(EventMark::kShotDown);
      }
      break;
    case 'd':
      if (at < 4) break;
      if (EndsBefore(text, at, "shed")) {
        if (at >= 7 && StandsAt(line, at - 7, "crashed at")) marks |= Bit(EventMark::kCrashed);
      } else if (EndsBefore(text, at, "oyed")) {
        if (at >= 9 && StandsAt(line, at - 9, "destroyed by")) marks |= Bit(EventMark::kDestroyed);
      } else if (EndsBefore(text, at, "iled")) {
        if (at >= 6 && StandsAt(line, at - 6, "bailed out at")) marks |= Bit(EventMark::kBailedOut);
      } else if (EndsBefore(text, at, "aged") && at >= 7) {
        if (StandsAt(line, at - 7, "damaged by")) marks |= Bit(EventMark::kDamagedBy);
        if (StandsAt(line, at - 7, "damaged on")) marks |= Bit(EventMark::kDamagedOn);
      }
      break;
    case 's':
      if (at < 3 || text[at - 3] != 'w' || text[at - 2] != 'a') break;
      if (StandsAt(line, at - 3, "was killed")) marks |= Bit(EventMark::kKilled);
      if (StandsAt(line, at - 3, "was captured")) marks |= Bit(EventMark::kCaptured);
      break;
    case ')':
      if (at >= 3 && StandsAt(line, at - 3, "(0) seat occupied by")) {
        marks |= Bit(EventMark::kPilotSeat);
        if (StandsAt(line, at - 3, "(0) seat occupied by Player at")) {
          marks |= Bit(EventMark::kPlayerSeat);
        }
      }
      if (at >= 5 && StandsAt(line, at - 5, "(255) was captured")) {
        marks |= Bit(EventMark::kParatroopsCaptured);
      }
      if (at >= 5 && StandsAt(line, at - 5, "10(0) was captured at")) {
        marks |= Bit(EventMark::kGliderCaptured);
      }
      break;
    default:
      break;
  }
  return marks;
}

// The marks of the texts that begin on the capital at `at`. A word that ends within the object
// name's width there ends within it at its first place too.
std::uint32_t MarksAtCapital(std::string_view line, size_t at) {
  std::uint32_t marks = 0;
  switch (line[at]) {
    case 'B':
      if (StandsAt(line, at, "Bridge")) {
        marks |= Bit(EventMark::kBridge);
        if (at + 6 <= kObjectNameWidth) marks |= Bit(EventMark::kNamesBridge);
      }
      break;
    case 'S':
      if (StandsAt(line, at, "Static")) {
        marks |= Bit(EventMark::kStatic);
        if (StandsAt(line, at, "Static destroyed by")) marks |= Bit(EventMark::kStaticDestroyed);
      }
      break;
    case 'C':
      if (StandsAt(line, at, "Chief")) {
        marks |= Bit(EventMark::kChief);
        if (at + 5 <= kObjectNameWidth) marks |= Bit(EventMark::kNamesChief);
      }
      break;
    default:
      break;
  }
  return marks;
}

std::uint32_t MarksAt(std::string_view line, size_t at) {
  return line[at] == ' ' ? MarksAtBlank(line, at) : MarksAtCapital(line, at);
}

#if defined(__SSE2__)
// The places among sixteen characters, one bit each, given the characters before each.
unsigned PlacesOfSixteen(__m128i characters, __m128i before) {
  const auto is = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  const __m128i after_word = _mm_or_si128(_mm_or_si128(is(before, 't'), is(before, 'd')),
                                          _mm_or_si128(is(before, 's'), is(before, ')')));
  const __m128i capital =
      _mm_or_si128(_mm_or_si128(is(characters, 'B'), is(characters, 'S')), is(characters, 'C'));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(_mm_and_si128(is(characters, ' '), after_word), capital)));
}

__m128i Load(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The line's marks, sixteen characters a step. A line of sixteen or more ends on the sixteen that
// end it, less the places of that step already visited; a shorter one is looked at in a copy,
// after a character and before characters that are no places.
std::uint32_t LineMarks(std::string_view line) {
  const char* const text = line.data();
  const size_t size = line.size();
  std::uint32_t marks = 0;
  const auto visit = [&marks, line](unsigned places, size_t from) {
    for (; places != 0; places &= places - 1) {
      marks |= MarksAt(line, from + static_cast<size_t>(std::countr_zero(places)));
    }
  };
  if (size < 16) {
    char padded[17] = {};
    std::memcpy(padded + 1, text, size);
    visit(PlacesOfSixteen(Load(padded + 1), Load(padded)), 0);
    return marks;
  }
  const __m128i first = Load(text);
  visit(PlacesOfSixteen(first, _mm_slli_si128(first, 1)), 0);
  size_t from = 16;
  for (; from + 16 <= size; from += 16) {
    visit(PlacesOfSixteen(Load(text + from), Load(text + from - 1)), from);
  }
  if (from < size) {
    const size_t last = size - 16;
    visit(PlacesOfSixteen(Load(text + last), Load(text + last - 1)) & (~0u << (from - last)), last);
  }
  return marks;
}
#else
bool AfterWord(char c) {
  return c == 't' || c == 'd' || c == 's' || c == ')';
}

std::uint32_t LineMarks(std::string_view line) {
  std::uint32_t marks = 0;
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if ((c == ' ' && at > 0 && AfterWord(line[at - 1])) || c == 'B' || c == 'S' || c == 'C') {
      marks |= MarksAt(line, at);
    }
  }
  return marks;
}
#endif

}  // namespace

// One walk over the line's places finds every mark; only "successfully" is looked for apart, in
// the rare line of a bail-out.
EventLineMarks::EventLineMarks(std::string_view line) : bits_(LineMarks(line)) {
  Set(EventMark::kBailedOutSafely,
      Has(EventMark::kBailedOut) && line.find("successfully") != std::string_view::npos);
}
