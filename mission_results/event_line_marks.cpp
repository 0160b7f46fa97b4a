#include "mission_results/event_line_marks.h"

#include <array>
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

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

EventLineMarks::EventLineMarks(std::string_view line) {
  for (const MarkText& mark : kMarkTexts) Set(mark.mark, Holds(line, mark.text));
  const std::string_view object_name = line.substr(0, kObjectNameWidth);
  for (const MarkText& mark : kObjectNameTexts) Set(mark.mark, Holds(object_name, mark.text));
  Set(EventMark::kBailedOutSafely, Has(EventMark::kBailedOut) && Holds(line, "successfully"));
}
