#include "mission_results/event_line_marks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// The first characters of a line that name its object: a word the dispatch looks for there
// belongs to the object's name, not to the rest of the event.
constexpr size_t kObjectNameWidth = 13;

struct MarkText {
  EventMark mark;
  std::string_view text;
};

// The marks that stand for a text found anywhere in the line.
constexpr std::array<MarkText, 17> kMarkTexts = {{
    {EventMark::kSeatOccupied, "seat occupied by"},
    {EventMark::kPilotSeat, "(0) seat occupied by"},
    {EventMark::kPlayerSeat, "(0) seat occupied by Player at"},
    {EventMark::kShotDown, "shot down by"},
    {EventMark::kCrashed, "crashed at"},
    {EventMark::kBridge, "Bridge"},
    {EventMark::kStatic, "Static"},
    {EventMark::kChief, "Chief"},
    {EventMark::kStaticDestroyed, "Static destroyed by"},
    {EventMark::kDestroyed, "destroyed by"},
    {EventMark::kBailedOut, "bailed out at"},
    {EventMark::kDamagedBy, "damaged by"},
    {EventMark::kDamagedOn, "damaged on"},
    {EventMark::kParatroopsCaptured, "(255) was captured"},
    {EventMark::kGliderCaptured, "10(0) was captured at"},
    {EventMark::kKilled, "was killed"},
    {EventMark::kCaptured, "was captured"},
}};

// The marks that stand for a text found within the object's name.
constexpr std::array<MarkText, 2> kObjectNameTexts = {{
    {EventMark::kNamesChief, "Chief"},
    {EventMark::kNamesBridge, "Bridge"},
}};

// For each character, the texts of kMarkTexts that have it at `place` (bit t for text t).
constexpr std::array<std::uint32_t, 256> TextsWithCharacterAt(size_t place) {
  std::array<std::uint32_t, 256> texts{};
  for (size_t t = 0; t < kMarkTexts.size(); ++t) {
    texts[static_cast<unsigned char>(kMarkTexts[t].text[place])] |= std::uint32_t{1} << t;
  }
  return texts;
}
static_assert(kMarkTexts.size() <= 32);
constexpr std::array<std::uint32_t, 256> kTextsStartingWith = TextsWithCharacterAt(0);
constexpr std::array<std::uint32_t, 256> kTextsSecondCharacter = TextsWithCharacterAt(1);

// The line is looked at through a window as wide as the shortest text, which moves on by as
// many characters as the last two in it allow: a text can start within the next few places
// only where those two characters stand in its first `kWindow` ones. Most windows of a line
// hold no such pair, and the line is passed over a few characters at a time.
constexpr size_t kWindow = [] {
  size_t shortest = kMarkTexts[0].text.size();
  for (const MarkText& mark : kMarkTexts) shortest = std::min(shortest, mark.text.size());
  return shortest;
}();
static_assert(kWindow >= 2);

// The pairs of characters are told apart by a few bits of each; pairs that share them share the
// smallest move, which only costs a look more.
constexpr size_t kPairKinds = 1024;
constexpr size_t PairKind(unsigned char first, unsigned char second) {
  return ((static_cast<size_t>(first) << 5) ^ second) & (kPairKinds - 1);
}

// How far the window may move when its last two characters are of the pair kind: no further
// than to the next place where a text could start that has such a pair within its first
// characters; 0 where a text may start at the window.
constexpr auto kMoveAfterPair = [] {
  std::array<std::uint8_t, kPairKinds> moves{};
  moves.fill(static_cast<std::uint8_t>(kWindow - 1));
  for (const MarkText& mark : kMarkTexts) {
    for (size_t second = 1; second < kWindow; ++second) {
      const size_t kind = PairKind(static_cast<unsigned char>(mark.text[second - 1]),
                                   static_cast<unsigned char>(mark.text[second]));
      moves[kind] = std::min(moves[kind], static_cast<std::uint8_t>(kWindow - 1 - second));
    }
  }
  return moves;
}();

// The object-name mark of each text of kMarkTexts, if it has one: a text found is told apart by
// its number, not compared again.
constexpr auto kObjectNameMarks = [] {
  std::array<std::optional<EventMark>, kMarkTexts.size()> marks{};
  for (size_t t = 0; t < kMarkTexts.size(); ++t) {
    for (const MarkText& name : kObjectNameTexts) {
      if (name.text == kMarkTexts[t].text) marks[t] = name.mark;
    }
  }
  return marks;
}();

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Every line of the log is marked, so the line is walked once, mostly by leaps (kMoveAfterPair);
// where a text may start, the texts not found yet that begin with the two characters there are
// compared. The first place a text stands is the earliest, so it alone tells whether the text
// lies within the object's name.
EventLineMarks::EventLineMarks(std::string_view line) {
  std::uint32_t found = 0;
  const auto character = [line](size_t at) { return static_cast<unsigned char>(line[at]); };
  for (size_t end = kWindow - 1; end < line.size();) {
    const std::uint8_t move = kMoveAfterPair[PairKind(character(end - 1), character(end))];
    if (move != 0) {
      end += move;
      continue;
    }
    const size_t at = end + 1 - kWindow;
    std::uint32_t candidates =
        kTextsStartingWith[character(at)] & kTextsSecondCharacter[character(at + 1)] & ~found;
    while (candidates != 0) {
      const auto t = static_cast<size_t>(std::countr_zero(candidates));
      candidates &= candidates - 1;
      const std::string_view text = kMarkTexts[t].text;
      if (line.compare(at, text.size(), text) != 0) continue;
      found |= std::uint32_t{1} << t;
      Set(kMarkTexts[t].mark, true);
      if (kObjectNameMarks[t] && at + text.size() <= kObjectNameWidth)
        Set(*kObjectNameMarks[t], true);
    }
    ++end;
  }
  Set(EventMark::kBailedOutSafely, Has(EventMark::kBailedOut) && Holds(line, "successfully"));
}
