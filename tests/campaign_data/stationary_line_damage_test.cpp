#include "campaign_data/stationary_line_damage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Damaged = std::vector<StationaryLineDamage::DamagedLine>;

const std::string kDamagedFile = "[NStationary]\r\n  1_Static ok\r\n  2_Static bad\r\n";

std::shared_ptr<const TextLines> ObjectTextLines(const std::string& text) {
  return std::make_shared<const TextLines>(text);
}

// A check that calls every line holding "bad" damaged and counts the lines it was asked about.
struct CountingCheck {
  int asked = 0;
  StationaryLineDamage::LineCheck Check() {
    return [this](std::string_view line) {
      ++asked;
      return line.find("bad") == std::string_view::npos ? std::string()
                                                        : "bad: " + std::string(line);
    };
  }
};

struct Reread {
  std::string what;
  std::string second_text;  // empty: the same TextLines object again
  bool checked_again;
  Damaged damaged;
};

class StationaryLineDamageReread : public testing::TestWithParam<Reread> {};

// The lines are checked once for a text, read again or written back as it was; a text that
// differs in any byte, or is split into other lines, is checked anew and answered by itself.
TEST_P(StationaryLineDamageReread, ChecksEachTextOnce) {
  const Reread& reread = GetParam();
  StationaryLineDamage memo;
  CountingCheck counting;
  const std::shared_ptr<const TextLines> first = ObjectTextLines(kDamagedFile);
  EXPECT_EQ(memo.Of(first, counting.Check()),
            (Damaged{{3, "bad: " + std::string("  2_Static bad")}}));
  ASSERT_EQ(counting.asked, 2) << "the header is no object line";

  const std::shared_ptr<const TextLines> second =
      reread.second_text.empty() ? first : ObjectTextLines(reread.second_text);
  EXPECT_EQ(memo.Of(second, counting.Check()), reread.damaged);
  EXPECT_EQ(counting.asked, reread.checked_again ? 2 + static_cast<int>(second->size()) - 1 : 2);
}

const Damaged kFirstDamage{{3, "bad: " + std::string("  2_Static bad")}};

INSTANTIATE_TEST_SUITE_P(
    Texts, StationaryLineDamageReread,
    testing::Values(
        Reread{"SameRead", "", false, kFirstDamage},
        Reread{"SameBytesReadAgain", kDamagedFile, false, kFirstDamage},
        Reread{"LineMended", "[NStationary]\r\n  1_Static ok\r\n  2_Static ok\r\n", true, {}},
        Reread{"OtherLineDamaged",
               "[NStationary]\r\n  1_Static bad\r\n  2_Static ok\r\n",
               true,
               {{2, "bad: " + std::string("  1_Static bad")}}},
        Reread{"LineAdded",
               kDamagedFile + "  3_Static bad\r\n",
               true,
               {{3, "bad: " + std::string("  2_Static bad")},
                {4, "bad: " + std::string("  3_Static bad")}}}),
    [](const testing::TestParamInfo<Reread>& info) { return info.param.what; });

}  // namespace
