#include "platform/shortened_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character as wide as the next, the ellipsis among them.
int Width(const std::wstring& text) {
  return 10 * static_cast<int>(text.size());
}

TEST(ShortenPathInTheMiddle, KeepsTheHeadAndTheMostWholeNamesOfTheEndThatFit) {
  const std::wstring path = L"Z:\\Users\\Joerg\\Spiele\\Tavrek Kampagne\\Okinawa45_UM\\";
  struct Case {
    int characters;  // the room, in characters
    std::wstring shown;
  };
  const Case cases[] = {
      {static_cast<int>(path.size()), path},
      {200, path},
      {static_cast<int>(path.size()) - 1,
       L"Z:\\\u2026\\Joerg\\Spiele\\Tavrek Kampagne\\Okinawa45_UM\\"},
      // The longest tail of whole names, then the longest head of whole names beside it.
      {40, L"Z:\\Users\\\u2026\\Tavrek Kampagne\\Okinawa45_UM\\"},
      {39, L"Z:\\\u2026\\Tavrek Kampagne\\Okinawa45_UM\\"},
      {34, L"Z:\\\u2026\\Tavrek Kampagne\\Okinawa45_UM\\"},
      {33, L"Z:\\Users\\Joerg\\\u2026\\Okinawa45_UM\\"},
      {30, L"Z:\\Users\\Joerg\\\u2026\\Okinawa45_UM\\"},
      {29, L"Z:\\Users\\\u2026\\Okinawa45_UM\\"},
      {23, L"Z:\\\u2026\\Okinawa45_UM\\"},
      {18, L"Z:\\\u2026\\Okinawa45_UM\\"},
      // No room for the head beside the last name: the head goes before the name is cut.
      {17, L"\u2026\\Okinawa45_UM\\"},
      {15, L"\u2026\\Okinawa45_UM\\"},
      // Not even the last name whole: both ends of the path, the end given the odd character.
      {14, L"Z:\\Use\u2026a45_UM\\"},
      {3, L"Z\u2026\\"},
      {1, L"\u2026"},
      {0, L"\u2026"},
  };
  for (const Case& c : cases) {
    const std::wstring shown = ShortenPathInTheMiddle(path, 10 * c.characters, Width);
    EXPECT_EQ(shown, c.shown) << c.characters;
    if (c.characters > 0) {
      EXPECT_LE(Width(shown), 10 * c.characters) << c.characters;
    }
  }
}

TEST(ShortenPathInTheMiddle, TakesEitherSeparatorAndPathsWithoutADrive) {
  struct Case {
    std::wstring path;
    int characters;
    std::wstring shown;
  };
  const Case cases[] = {
      {L"/home/joerg/tavrek/campaign/", 20, L"/home/\u2026/campaign/"},
      {L"\\\\server\\share\\Tavrek\\Okinawa45_UM\\", 25, L"\\\\server\\\u2026\\Okinawa45_UM\\"},
      {L"C:/Tavrek/Okinawa45_UM", 17, L"C:/\u2026/Okinawa45_UM"},
      {L"C:/Tavrek/Okinawa45_UM", 16, L"\u2026/Okinawa45_UM"},
      // A name alone is cut in its middle.
      {L"Okinawa45_UM", 7, L"Oki\u2026_UM"},
      {L"", 0, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortenPathInTheMiddle(c.path, 10 * c.characters, Width), c.shown);
  }
}

// A character of two halves (outside the first plane) is never parted.
TEST(ShortenPathInTheMiddle, NeverPartsTheTwoHalvesOfACharacter) {
  const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE80)};
  const std::wstring path = L"ab" + pair + L"cd" + pair + L"ef";
  for (int characters = 1; characters <= static_cast<int>(path.size()); ++characters) {
    const std::wstring shown = ShortenPathInTheMiddle(path, 10 * characters, Width);
    for (size_t i = 0; i < shown.size(); ++i) {
      const bool high = shown[i] >= 0xD800 && shown[i] <= 0xDBFF;
      const bool low = shown[i] >= 0xDC00 && shown[i] <= 0xDFFF;
      if (high) {
        EXPECT_TRUE(i + 1 < shown.size() && shown[i + 1] >= 0xDC00) << characters;
      }
      if (low) {
        EXPECT_TRUE(i > 0 && shown[i - 1] >= 0xD800 && shown[i - 1] <= 0xDBFF) << characters;
      }
    }
    EXPECT_LE(Width(shown), 10 * characters);
  }
}

}  // namespace
