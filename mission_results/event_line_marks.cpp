#include "mission_results/event_line_marks.h"

namespace {

constexpr size_t kObjectNameWidth = 13;

bool Holds(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

// The first place of a word is the earliest it can end, so it alone decides whether the word
// fits in the line's first characters.
bool HoldsWithin(std::string_view line, std::string_view word, size_t width) {
  const size_t at = line.find(word);
  return at != std::string_view::npos && at + word.size() <= width;
}

}  // namespace

// A longer text holds each shorter text it contains, so the longer ones are looked for only in
// lines that hold the shorter: most lines are looked through a handful of times.
EventLineMarks::EventLineMarks(std::string_view line) {
  if (Holds(line, "seat occupied by")) {
    Set(EventMark::kSeatOccupied, true);
    if (Holds(line, "(0) seat occupied by")) {
      Set(EventMark::kPilotSeat, true);
      Set(EventMark::kPlayerSeat, Holds(line, "(0) seat occupied by Player at"));
    }
  }
  Set(EventMark::kShotDown, Holds(line, "shot down by"));
  Set(EventMark::kCrashed, Holds(line, "crashed at"));
  if (Holds(line, "Bridge")) {
    Set(EventMark::kBridge, true);
    Set(EventMark::kNamesBridge, HoldsWithin(line, "Bridge", kObjectNameWidth));
  }
  if (Holds(line, "Chief")) {
    Set(EventMark::kChief, true);
    Set(EventMark::kNamesChief, HoldsWithin(line, "Chief", kObjectNameWidth));
  }
  if (Holds(line, "destroyed by")) {
    Set(EventMark::kDestroyed, true);
    Set(EventMark::kStaticDestroyed, Holds(line, "Static destroyed by"));
  }
  Set(EventMark::kStatic, Holds(line, "Static"));
  if (Holds(line, "bailed out at")) {
    Set(EventMark::kBailedOut, true);
    Set(EventMark::kBailedOutSafely, Holds(line, "successfully"));
  }
  if (Holds(line, "damaged ")) {
    Set(EventMark::kDamagedBy, Holds(line, "damaged by"));
    Set(EventMark::kDamagedOn, Holds(line, "damaged on"));
  }
  Set(EventMark::kKilled, Holds(line, "was killed"));
  if (Holds(line, "was captured")) {
    Set(EventMark::kCaptured, true);
    Set(EventMark::kParatroopsCaptured, Holds(line, "(255) was captured"));
    Set(EventMark::kGliderCaptured, Holds(line, "10(0) was captured at"));
  }
}
