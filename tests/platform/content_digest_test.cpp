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

// The digest taken a byte at a time, as the function is defined: the loop that takes eight bytes
// to a turn must give the same value for every length, whatever is left over after the turns.
TEST(ContentDigest, GivesTheByteAtATimeValueForEveryLengthAndByte) {
  const auto byte_at_a_time = [](std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
    return hash;
  };
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  const std::string roster = "* 6 Capt. Ivan Petrov 001 005 12\r\n\xe9\xf1\x80\xff";
  for (const std::string& text : {every_byte, roster}) {
    for (std::size_t length = 0; length <= text.size(); ++length) {
      const std::string_view part = std::string_view(text).substr(0, length);
      ASSERT_EQ(ContentDigest(part), byte_at_a_time(part)) << "length " << length;
      // The same bytes from an address of another alignment.
      const std::string moved = " " + std::string(part);
      ASSERT_EQ(ContentDigest(std::string_view(moved).substr(1)), byte_at_a_time(part));
    }
  }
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
