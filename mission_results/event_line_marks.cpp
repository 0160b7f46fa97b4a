#include "mission_results/event_line_marks.h"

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
static_assert([] {
  for (const MarkText& mark : kMarkTexts) {
    if (mark.text.size() < 2) return false;
  }
  return true;
}());
constexpr std::array<std::uint32_t, 256> kTextsStartingWith = TextsWithCharacterAt(0);
constexpr std::array<std::uint32_t, 256> kTextsSecondCharacter = TextsWithCharacterAt(1);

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

// Every line of the log is marked, so the line is walked once: where two characters stand that
// some text not found yet starts with, that text is compared there. The first place a text
// stands is the earliest, so it alone tells whether the text lies within the object's name.
EventLineMarks::EventLineMarks(std::string_view line) {
  std::uint32_t found = 0;
  for (size_t at = 0; at + 1 < line.size(); ++at) {
    std::uint32_t candidates = kTextsStartingWith[static_cast<unsigned char>(line[at])] & ~found;
    if (candidates == 0) continue;
    candidates &= kTextsSecondCharacter[static_cast<unsigned char>(line[at + 1])];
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
  }
  Set(EventMark::kBailedOutSafely, Has(EventMark::kBailedOut) && Holds(line, "successfully"));
}
