#include "mission_results/event_line_marks.h"

#include <array>
#include <bit>
#include <cstdint>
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

// For each character, the texts of kMarkTexts that start with it (bit t for text t).
constexpr auto kTextsStartingWith = [] {
  static_assert(kMarkTexts.size() <= 32);
  for (const MarkText& mark : kMarkTexts) {
    if (mark.text.size() < 2) throw "a mark's text of fewer than two characters";
  }
  std::array<std::uint32_t, 256> starting{};
  for (size_t t = 0; t < kMarkTexts.size(); ++t) {
    starting[static_cast<unsigned char>(kMarkTexts[t].text[0])] |= std::uint32_t{1} << t;
  }
  return starting;
}();

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Every line of the log is marked, so the line is walked once: where a character stands that
// some text not found yet starts with, those texts are compared there. The first place a text
// stands is the earliest, so it alone tells whether the text lies within the object's name.
EventLineMarks::EventLineMarks(std::string_view line) {
  std::uint32_t found = 0;
  for (size_t at = 0; at < line.size(); ++at) {
    std::uint32_t candidates = kTextsStartingWith[static_cast<unsigned char>(line[at])] & ~found;
    while (candidates != 0) {
      const auto t = static_cast<size_t>(std::countr_zero(candidates));
      candidates &= candidates - 1;
      const MarkText& mark = kMarkTexts[t];
      // Every text has two characters or more; the second tells most places apart.
      if (at + 1 == line.size() || line[at + 1] != mark.text[1] ||
          !line.substr(at).starts_with(mark.text)) {
        continue;
      }
      found |= std::uint32_t{1} << t;
      Set(mark.mark, true);
      for (const MarkText& name : kObjectNameTexts) {
        if (name.text == mark.text && at + mark.text.size() <= kObjectNameWidth) {
          Set(name.mark, true);
        }
      }
    }
  }
  Set(EventMark::kBailedOutSafely, Has(EventMark::kBailedOut) && Holds(line, "successfully"));
}
