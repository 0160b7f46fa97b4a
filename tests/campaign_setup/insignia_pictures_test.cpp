/*
 * Checks that InsigniaPicture draws each nation icon name as a square RGB bitmap of kInsigniaSize
 * pixels a side, and gives an empty one (width 0) for an unknown name. PixelAt turns a point of
 * the unit square into an offset in the packed buffer. Colour predicates with loose thresholds
 * then judge the marking at each nation's point and the corner. A set of the raw buffers shows
 * that no two nations share a picture.
 */
#include "campaign_setup/insignia_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Rgb {
  int r, g, b;
};

// The coordinates are truncated into the packed buffer of three bytes per pixel, row by row. With
// a width of 40, the point (0.5, 0.3) gives column 20 and row 12, so the offset is (12*40+20)*3 =
// 1500. x and y must stay below 1.
Rgb PixelAt(const Bitmap& picture, double x, double y) {
  const int column = static_cast<int>(x * picture.width);
  const int row = static_cast<int>(y * picture.height);
  const size_t at = (static_cast<size_t>(row) * picture.width + column) * 3;
  return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
}

// The thresholds are ranges rather than exact values, so shaded pixels still count as the colour.
bool IsRed(Rgb c) {
  return c.r > 150 && c.g < 80 && c.b < 80;
}
bool IsWhite(Rgb c) {
  return c.r > 220 && c.g > 220 && c.b > 220;
}
bool IsBlack(Rgb c) {
  return c.r < 50 && c.g < 50 && c.b < 50;
}
bool IsBlue(Rgb c) {
  return c.b > 100 && c.r < 60 && c.g < 120;
}
bool IsOrange(Rgb c) {
  return c.r > 200 && c.g > 90 && c.g < 170 && c.b < 60;
}

// One nation's icon name, a point on its marking, and the predicate that pixel must pass.
struct Insignia {
  const char* icon;
  double x, y;  // a point of the marking, in the unit square
  bool (*colour)(Rgb);
};

// Each nation's marking where a player knows it: the star's red heart, the cross's black bar,
// the roundels' centres.
TEST(InsigniaPicture, EachControlDrawsItsNationsMarkingOnAPlate) {
  const Insignia insignia[] = {
      {"RedStar", 0.5, 0.5, IsRed},      {"IronCross", 0.5, 0.3, IsBlack},
      {"FiIcon", 0.5, 0.5, IsWhite},     {"RoIcon", 0.5, 0.5, IsRed},
      {"SkIcon", 0.5, 0.5, IsRed},       {"HuIcon", 0.5, 0.3, IsWhite},
      {"Iticon", 0.5, 0.5, IsRed},       {"JaIcon", 0.5, 0.5, IsRed},
      {"USAAFIcon", 0.5, 0.45, IsWhite}, {"RAFIcon", 0.5, 0.5, IsRed},
      {"RAAFIcon", 0.5, 0.5, IsWhite},   {"DuIcon", 0.5, 0.6, IsOrange},
      {"FRIcon", 0.5, 0.5, IsBlue},      {"plicon", 0.3, 0.3, IsRed},
  };
  // The set holds each distinct buffer once, so its size equals the number of icons only if every
  // picture differs.
  std::set<std::vector<unsigned char>> different;
  for (const Insignia& c : insignia) {
    SCOPED_TRACE(c.icon);
    const Bitmap picture = InsigniaPicture(c.icon);
    ASSERT_EQ(picture.width, kInsigniaSize);
    ASSERT_EQ(picture.height, kInsigniaSize);
    ASSERT_EQ(picture.rgb.size(), static_cast<size_t>(kInsigniaSize) * kInsigniaSize * 3);
    const Rgb marking = PixelAt(picture, c.x, c.y);
    EXPECT_TRUE(c.colour(marking)) << marking.r << "," << marking.g << "," << marking.b;
    // The plate shows at the corners, the same for every nation.
    const Rgb corner = PixelAt(picture, 0.08, 0.08);
    // The corner point (0.08, 0.08) must be none of white, black or red, so the plate, not a
    // marking, shows there.
    EXPECT_FALSE(IsWhite(corner) || IsBlack(corner) || IsRed(corner));
    different.insert(picture.rgb);
  }
  EXPECT_EQ(different.size(), std::size(insignia)) << "two nations share a picture";
  EXPECT_EQ(InsigniaPicture("NoSuchIcon").width, 0);
}

}  // namespace
