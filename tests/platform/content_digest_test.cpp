#include "platform/content_digest.h"

#include <gtest/gtest.h>

#include <string>

// The published FNV-1a 64 values of these texts: a digest stored by one build is read by the
// next, so the function may never drift.
TEST(ContentDigest, MatchesTheKnownValuesOfTheFunction) {
  EXPECT_EQ(ContentDigestText(""), "cbf29ce484222325");
  EXPECT_EQ(ContentDigestText("a"), "af63dc4c8601ec8c");
  EXPECT_EQ(ContentDigestText("foobar"), "85944171f73967e8");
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
