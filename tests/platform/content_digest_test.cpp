#include "platform/content_digest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

// The published FNV-1a 64 values of these texts: a digest stored by one build is read by the
// next, so the function may never drift.
TEST(ContentDigest, MatchesTheKnownValuesOfTheFunction) {
  EXPECT_EQ(ContentDigestText(""), "cbf29ce484222325");
  EXPECT_EQ(ContentDigestText("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(ContentDigestText("foobar"), "85944171f73967e8");
}

// The function as published: one byte at a time, each mixed in and then multiplied.
std::uint64_t DigestByteByByte(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Texts of every length up to a few times eight bytes, of every byte value, and a campaign file
// of some size: however the bytes are taken in, the digest is that of the function.
TEST(ContentDigest, IsTheFunctionsValueForTextsOfEveryLength) {
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte.push_back(static_cast<char>(255 - byte));
  for (size_t length = 0; length <= 40; ++length) {
    const std::string_view text = std::string_view(every_byte).substr(7, length);
    EXPECT_EQ(ContentDigest(text), DigestByteByByte(text)) << length;
  }
  std::string roster;
  for (int pilot = 0; pilot < 500; ++pilot)
    roster += "^ " + std::to_string(pilot) + " 001 \xF6\r\n";
  roster += every_byte;
  EXPECT_EQ(ContentDigest(roster), DigestByteByByte(roster));
  EXPECT_EQ(ContentDigest(std::string_view(roster).substr(1)),
            DigestByteByByte(std::string_view(roster).substr(1)));
}

TEST(ContentDigest, TellsApartTextsThatDifferInOneByteOrInLength) {
  const std::string roster = "^ 001 001 002\r\n";
  std::string one_digit = roster;
  one_digit[4] = '2';
  std::string with_nul = roster;
  with_nul.push_back('\0');
  EXPECT_NE(ContentDigest(roster), ContentDigest(one_digit));
  EXPECT_NE(ContentDigest(roster), ContentDigest(with_nul));
  EXPECT_EQ(ContentDigest(roster), ContentDigest(std::string(roster)));
}

TEST(ContentDigest, TakesOnlyTheFormItWritesForADigestText) {
  EXPECT_TRUE(IsContentDigestText(ContentDigestText("foobar")));
  EXPECT_TRUE(IsContentDigestText("0123456789abcdef"));
  for (const char* text : {"", "0123456789abcde", "0123456789abcdef0", "0123456789ABCDEF",
                           "0123456789abcdeg", " 123456789abcdef", "0123456789abcde\n"}) {
    EXPECT_FALSE(IsContentDigestText(text)) << '"' << text << '"';
  }
}
