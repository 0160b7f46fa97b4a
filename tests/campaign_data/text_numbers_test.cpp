#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

// An integer field reads as what it spells, or as the fallback when it spells none.
TEST(StrToInt, WholeTextsOnlyWithinTheRangeOfAnInt) {
  const struct {
    std::string text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"  7", 7},
      {"+5", 5},
      {"-0", 0},
      {"-12", -12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"12 ", std::nullopt},
      {"1.5", std::nullopt},
      {"\t3", std::nullopt},
      {"3x", std::nullopt},
      // Leading zeros count for nothing, however many stand before the digits.
      {"000", 0},
      {"0000000000000000000000042", 42},
      {"02147483647", 2147483647},
      {"-00000000002147483648", -2147483647 - 1},
      {"00000000002147483648", std::nullopt},
      {"0000x", std::nullopt},
      // Ten digits and more: within an int or past it.
      {"1000000000", 1000000000},
      {"9999999999", std::nullopt},
      {"12345678901", std::nullopt},
      {"-12345678901", std::nullopt},
      {"12345678901x", std::nullopt},
      {"123456789012345678901234567890", std::nullopt},
      // Blanks only before the sign, and one sign at most.
      {"  -5", -5},
      {" +0", 0},
      {"- 5", std::nullopt},
      {"5 5", std::nullopt},
      {"++1", std::nullopt},
      {"--1", std::nullopt},
      {"5-", std::nullopt},
      {"+", std::nullopt},
      {"-0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"12\t", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
      {"\xB3", std::nullopt},
      {"9\xB3", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToIntDef(c.text, -99), c.value.value_or(-99)) << '"' << c.text << '"';
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value) << '"' << c.text << '"';
    } else {
      EXPECT_THROW(StrToInt(c.text), ConversionError) << '"' << c.text << '"';
    }
  }
}

// The reading as first written: a digit at a time, the value held past every int once it
// leaves their range.
std::optional<int> ParseIntDigitByDigit(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const size_t digits_start = i;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 1LL + std::numeric_limits<int>::max()) value = 1LL << 40;
  }
  if (i == digits_start || i != text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

TEST(StrToInt, AgreesWithADigitByDigitReadingOnTextsDrawnAtRandom) {
  // Bytes next to the digits ("/", ":") and of the upper half are no digits either.
  const char* const pieces[] = {" ",  "-", "+",          "0",          "00000", "1",
                                "7",  "9", "2147483647", "2147483648", "99",    "x",
                                "\t", ".", "/",          ":",          "\xfa"};
  std::mt19937 random(4711);
  int numbers = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const int count = static_cast<int>(random() % 6);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    const std::optional<int> expected = ParseIntDigitByDigit(text);
    numbers += expected ? 1 : 0;
    ASSERT_EQ(TryStrToInt(text), expected) << '"' << text << '"';
    ASSERT_EQ(StrToIntDef(text, -99), expected.value_or(-99)) << '"' << text << '"';
  }
  // Numbers and texts that are none are both common among the texts drawn.
  EXPECT_GT(numbers, 2000);
  EXPECT_LT(numbers, 18000);
}

}  // namespace
