// The marks a prepared event line carries: each says that its texts stand in the line (or in
// the object's name at its start), on pieces of the game's lines and every pair of them.

#include "mission_results/event_line_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MarkRule {
  EventMark mark;
  const char* name;
  std::vector<std::string> texts;  // every one of them must stand in the line
  size_t width;                    // ... ending within this many first characters
};

const size_t kWholeLine = std::string::npos;

const MarkRule kRules[] = {
    {EventMark::kSeatOccupied, "seat", {"seat occupied by"}, kWholeLine},
    {EventMark::kPilotSeat, "pilot seat", {"(0) seat occupied by"}, kWholeLine},
    {EventMark::kPlayerSeat, "player seat", {"(0) seat occupied by Player at"}, kWholeLine},
    {EventMark::kShotDown, "shot down", {"shot down by"}, kWholeLine},
    {EventMark::kCrashed, "crashed", {"crashed at"}, kWholeLine},
    {EventMark::kBridge, "bridge", {"Bridge"}, kWholeLine},
    {EventMark::kStatic, "static", {"Static"}, kWholeLine},
    {EventMark::kChief, "chief", {"Chief"}, kWholeLine},
    {EventMark::kStaticDestroyed, "static destroyed", {"Static destroyed by"}, kWholeLine},
    {EventMark::kDestroyed, "destroyed", {"destroyed by"}, kWholeLine},
    {EventMark::kBailedOut, "bailed out", {"bailed out at"}, kWholeLine},
    {EventMark::kBailedOutSafely,
     "bailed out safely",
     {"bailed out at", "successfully"},
     kWholeLine},
    {EventMark::kDamagedBy, "damaged by", {"damaged by"}, kWholeLine},
    {EventMark::kDamagedOn, "damaged on", {"damaged on"}, kWholeLine},
    {EventMark::kParatroopsCaptured, "paratroops", {"(255) was captured"}, kWholeLine},
    {EventMark::kGliderCaptured, "glider", {"10(0) was captured at"}, kWholeLine},
    {EventMark::kKilled, "killed", {"was killed"}, kWholeLine},
    {EventMark::kCaptured, "captured", {"was captured"}, kWholeLine},
    {EventMark::kNamesChief, "names a chief", {"Chief"}, 13},
    {EventMark::kNamesBridge, "names a bridge", {"Bridge"}, 13},
};

// What a search of the whole line answers, the widths cut from the line's start.
bool Searched(const std::string& line, const MarkRule& rule) {
  const std::string searched = rule.width == kWholeLine ? line : line.substr(0, rule.width);
  for (const std::string& text : rule.texts) {
    if (searched.find(text) == std::string::npos) return false;
  }
  return true;
}

// Pieces of the game's lines and of what pilots call themselves, some cut short of a mark,
// ending right at the 13th character or in numbers; the lines tested are every piece and every
// pair of them.
const std::vector<std::string> kPieces = {
    "",
    "r01000(0) seat occupied by Player at 1.00 2.00",
    "r01000(0) seat occupied by Player One at 1.00 2.00",
    "r01000(1) seat occupied by Anne was killed at 1.00 2.00",
    "r01000(0) seat occupied by g01000 shot down by",
    "seat occupied b",
    "(0) seat occupied",
    "Player at",
    "r01000 shot down by g01000 at 1.00 2.00",
    "3_Chief2 crashed at 1.00 2.00",
    "1234567Chief destroyed by r01000",
    "12345678Chief destroyed by r01000",
    "1234567Bridge destroyed by r01000",
    "12345678Bridge destroyed by r01000",
    "Chie",
    "Bridg",
    "12_Static destroyed by r01000 at 1.00 2.00",
    "Static destroye",
    "destroyed b",
    "r01000(0) bailed out at 1.00 2.00",
    "r01000(0) successfully bailed out at 1.00 2.00",
    "successfully",
    "r01000 damaged by g01000",
    "r01000 damaged on the ground",
    "damaged",
    "tr0211(255) was captured at 1.00 2.00",
    "tr0210(0) was captured at 1.00 2.00",
    "tr0210(0) was captured",
    "r01000(2) was killed at 1.00 2.00",
    "was kille",
    // A text whose first characters end one piece and start the next.
    "10",
    "(0) was captured at -1.00 2.00 ",
    " 12.50 -3.00",
};

TEST(EventLineMarks, EachMarkAnswersAsASearchOfTheLineForItsTexts) {
  std::vector<std::string> lines = kPieces;
  for (const std::string& first : kPieces) {
    for (const std::string& second : kPieces) lines.push_back(first + second);
  }
  for (const std::string& line : lines) {
    const EventLineMarks marks(line);
    for (const MarkRule& rule : kRules) {
      EXPECT_EQ(marks.Has(rule.mark), Searched(line, rule)) << rule.name << " in \"" << line << '"';
    }
  }
}

}  // namespace
