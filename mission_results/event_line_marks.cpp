#include "mission_results/event_line_marks.h"

#include <array>
#include <cstdint>

namespace {

constexpr size_t kObjectNameWidth = 13;

bool Holds(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

// The letters of the marks' texts, one bit each: a line that lacks a letter of a text cannot
// hold the text, and most lines lack a letter of all texts but the ones they hold.
constexpr auto kLetterBits = [] {
  std::array<std::uint32_t, 256> bits{};
  for (char c = 'a'; c <= 'z'; ++c) bits[static_cast<unsigned char>(c)] = 1u << (c - 'a');
  bits['B'] = 1u << 26;
  bits['C'] = 1u << 27;
  bits['S'] = 1u << 28;
  bits[' '] = 1u << 29;
  return bits;
}();

constexpr std::uint32_t LettersOf(std::string_view text) {
  std::uint32_t letters = 0;
  for (const char c : text) letters |= kLetterBits[static_cast<unsigned char>(c)];
  return letters;
}

// The letters of the eight characters from `at` on.
std::uint32_t LettersOfEight(const unsigned char* at) {
  return (kLetterBits[at[0]] | kLetterBits[at[2]] | kLetterBits[at[4]] | kLetterBits[at[6]]) |
         (kLetterBits[at[1]] | kLetterBits[at[3]] | kLetterBits[at[5]] | kLetterBits[at[7]]);
}

// The line's letters, sixteen characters a step. A line of eight characters or more ends on
// the eight that end it, read again where they overlap the last step: a letter read twice adds
// nothing, and no character is left for a step of its own.
std::uint32_t LineLetters(std::string_view line) {
  const auto* at = reinterpret_cast<const unsigned char*>(line.data());
  const auto* const end = at + line.size();
  if (line.size() < 8) {
    std::uint32_t letters = 0;
    for (; at != end; ++at) letters |= kLetterBits[*at];
    return letters;
  }
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  for (; end - at >= 16; at += 16) {
    first |= LettersOfEight(at);
    second |= LettersOfEight(at + 8);
  }
  if (end - at > 8) first |= LettersOfEight(at);
  return first | second | LettersOfEight(end - 8);
}

// A text the marks look for, with the letters a line must hold for it.
struct Sought {
  std::string_view text;
  std::uint32_t letters;
  constexpr explicit Sought(std::string_view sought) : text(sought), letters(LettersOf(sought)) {}
};

constexpr Sought kSeatOccupied("seat occupied by");
constexpr Sought kShotDown("shot down by");
constexpr Sought kCrashed("crashed at");
constexpr Sought kBridge("Bridge");
constexpr Sought kChief("Chief");
constexpr Sought kDestroyed("destroyed by");
constexpr Sought kStatic("Static");
constexpr Sought kBailedOut("bailed out at");
constexpr Sought kDamaged("damaged ");
constexpr Sought kKilled("was killed");
constexpr Sought kCaptured("was captured");

// The first place of a word is the earliest it can end, so it alone decides whether the word
// fits in the line's first characters.
bool HoldsWithin(std::string_view line, std::string_view word, size_t width) {
  const size_t at = line.find(word);
  return at != std::string_view::npos && at + word.size() <= width;
}

}  // namespace

// A longer text holds each shorter text it contains, so the longer ones are looked for only in
// lines that hold the shorter; and a text is looked for only in a line that holds its letters.
// Most lines are searched for no more than the texts they hold.
EventLineMarks::EventLineMarks(std::string_view line) {
  const std::uint32_t line_letters = LineLetters(line);
  const auto holds = [line, line_letters](const Sought& sought) {
    return (line_letters & sought.letters) == sought.letters && Holds(line, sought.text);
  };
  if (holds(kSeatOccupied)) {
    Set(EventMark::kSeatOccupied, true);
    if (Holds(line, "(0) seat occupied by")) {
      Set(EventMark::kPilotSeat, true);
      Set(EventMark::kPlayerSeat, Holds(line, "(0) seat occupied by Player at"));
    }
  }
  Set(EventMark::kShotDown, holds(kShotDown));
  Set(EventMark::kCrashed, holds(kCrashed));
  if (holds(kBridge)) {
    Set(EventMark::kBridge, true);
    Set(EventMark::kNamesBridge, HoldsWithin(line, "Bridge", kObjectNameWidth));
  }
  if (holds(kChief)) {
    Set(EventMark::kChief, true);
    Set(EventMark::kNamesChief, HoldsWithin(line, "Chief", kObjectNameWidth));
  }
  if (holds(kDestroyed)) {
    Set(EventMark::kDestroyed, true);
    Set(EventMark::kStaticDestroyed, Holds(line, "Static destroyed by"));
  }
  Set(EventMark::kStatic, holds(kStatic));
  if (holds(kBailedOut)) {
    Set(EventMark::kBailedOut, true);
    Set(EventMark::kBailedOutSafely, Holds(line, "successfully"));
  }
  if (holds(kDamaged)) {
    Set(EventMark::kDamagedBy, Holds(line, "damaged by"));
    Set(EventMark::kDamagedOn, Holds(line, "damaged on"));
  }
  Set(EventMark::kKilled, holds(kKilled));
  if (holds(kCaptured)) {
    Set(EventMark::kCaptured, true);
    Set(EventMark::kParatroopsCaptured, Holds(line, "(255) was captured"));
    Set(EventMark::kGliderCaptured, Holds(line, "10(0) was captured at"));
  }
}
