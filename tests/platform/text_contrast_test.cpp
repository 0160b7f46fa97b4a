/*
 * Checks that ReadableTextColor keeps a text colour that already contrasts with its background and
 * otherwise shifts it, darker on a pale background and lighter on black, so that the result always
 * reaches a contrast of 3.0. It also checks that ColorContrast gives 1 for equal colours, 21 for
 * black on white, and the same value whichever colour comes first.
 */
#include "platform/text_contrast.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned kButtonFace = 0xF0F0F0;

TEST(ReadableTextColor, AColourThatStandsOutStaysAndAPaleOneIsDarkened) {
  struct Case {
    const char* name;
    unsigned color;
    unsigned background;
    bool kept;
  };
  const Case cases[] = {{"black", 0x000000, kButtonFace, true},
                        {"red", 0x0000FF, kButtonFace, true},
                        {"money green", 0xC0DCC0, kButtonFace, false},
                        {"white on grey", 0xFFFFFF, kButtonFace, false},
                        {"dark grey on black", 0x303030, 0x000000, false}};
  for (const Case& c : cases) {
    const unsigned shown = ReadableTextColor(c.color, c.background);
    EXPECT_EQ(shown == c.color, c.kept) << c.name;
    // Whether the colour was kept or changed, the shown colour must reach a contrast of 3.0
    // against its background.
    EXPECT_GE(ColorContrast(shown, c.background), 3.0) << c.name;
  }
  // A pale green stays a green: darkened, not turned to black.
  const unsigned green = ReadableTextColor(0xC0DCC0, kButtonFace);
  // The low byte holds red, as the "red" case 0x0000FF shows, so the darkened green must keep its
  // green byte above its red byte.
  EXPECT_GT((green >> 8) & 0xFF, green & 0xFF);
  EXPECT_NE(green, 0u);
  // On black, a dark colour is lightened.
  EXPECT_GT(ReadableTextColor(0x303030, 0x000000) & 0xFF, 0x30u);
}

TEST(ColorContrast, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ColorContrast(0x123456, 0x123456), 1.0);
  EXPECT_NEAR(ColorContrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ColorContrast(0x0000FF, 0xFFFFFF), ColorContrast(0xFFFFFF, 0x0000FF));
}

}  // namespace
