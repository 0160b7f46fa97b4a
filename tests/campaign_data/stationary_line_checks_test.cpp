#include "campaign_data/stationary_line_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign_data/stationary_object_fields.h"

namespace {

const std::string kHeader = "[NStationary]\r\n";
const std::string kGood = "  1_Static vehicles.a 1 100.00 200.00 360.00 0.0\r\n";
const std::string kBadX = "  2_Static vehicles.b 2 1x0.00 200.00 360.00 0.0\r\n";
const std::string kBadArmy = "  3_Static vehicles.c Q 100.00 200.00 360.00 0.0\r\n";
// As long as kBadX, but sound: a change in place that keeps the size of the file.
const std::string kGoodAsLong = "  2_Static vehicles.b 2 150.00 200.00 360.00 0.0\r\n";

// What checking every object line of `text` afresh finds.
StationaryLineChecks::Damage CheckedAfresh(const std::string& text) {
  const TextLines lines(text);
  StationaryLineChecks::Damage damage;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::string found = ObjectLineDamage(lines[line]);
    if (!found.empty()) damage.emplace_back(static_cast<int>(line) + 1, found);
  }
  return damage;
}

// One check after another, as the reads of a pass ask them: each gives what a check of its text
// alone gives, whether it is the text checked before, the same bytes read again or other bytes.
TEST(StationaryLineChecks, EachCheckGivesWhatTheLinesHoldThen) {
  struct Check {
    const char* what;
    std::string text;
    bool same_lines;  // the very lines of the check before, not a read of them again
    size_t damaged;   // lines found damaged
  };
  const Check checks[] = {
      {"a sound file", kHeader + kGood + kGoodAsLong, false, 0},
      {"the same bytes read again", kHeader + kGood + kGoodAsLong, false, 0},
      {"one line damaged in place", kHeader + kGood + kBadX, false, 1},
      {"the same lines asked again", kHeader + kGood + kBadX, true, 1},
      {"two damaged lines", kHeader + kBadArmy + kGood + kBadX, false, 2},
      {"mended in place", kHeader + kGood + kGood + kGoodAsLong, false, 0},
      {"the header alone", kHeader, false, 0},
  };
  StationaryLineChecks checked;
  std::shared_ptr<const TextLines> lines;
  for (const Check& check : checks) {
    if (!check.same_lines) lines = std::make_shared<const TextLines>(check.text);
    const StationaryLineChecks::Damage& damage = checked.DamageIn(lines);
    EXPECT_EQ(damage, CheckedAfresh(check.text)) << check.what;
    EXPECT_EQ(damage.size(), check.damaged) << check.what;
  }
}

// While the lines checked before are held (by the read cache, by the nearest places of the
// objects), a check of other lines takes what was found for each line unchanged in its place and
// checks the rest: a line damaged or mended in place, lines added, lines gone, lines moved.
TEST(StationaryLineChecks, ACheckOfOtherLinesWhileTheLinesBeforeAreHeldGivesWhatTheyHold) {
  const std::string kBadHeading = "  4_Static vehicles.d 1 100.00 200.00 north 0.0\r\n";
  const std::string texts[] = {
      kHeader + kGood + kBadX + kGood + kBadArmy,
      kHeader + kGood + kGoodAsLong + kGood + kBadArmy,                        // mended in place
      kHeader + kGood + kGoodAsLong + kBadHeading + kBadArmy,                  // damaged in place
      kHeader + kGood + kGoodAsLong + kBadHeading + kBadArmy + kBadX + kGood,  // lines added
      kHeader + kBadArmy + kGood + kGoodAsLong + kBadHeading,  // moved down, the last ones gone
      kHeader + kBadArmy + kGood,                              // cut short
      kHeader + kBadArmy + kBadArmy + kBadX,
  };
  StationaryLineChecks checked;
  std::shared_ptr<const TextLines> before;
  for (const std::string& text : texts) {
    const auto lines = std::make_shared<const TextLines>(text);
    EXPECT_EQ(checked.DamageIn(lines), CheckedAfresh(text)) << text;
    before = lines;
  }
}

}  // namespace
