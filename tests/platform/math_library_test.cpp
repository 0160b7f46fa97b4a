/*
 * Checks that the wrappers Ceiling, SquareRoot, SinCos and ArcTangent give what the standard
 * library's own functions give, over one list of doubles that holds signed zeros, infinities, a
 * NaN and values at the edges of exact integers. Double results are matched bit for bit, long
 * double results by value.
 */
#include "platform/math_library.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Bit for bit, so that a negative zero or a NaN's sign counts too.
::testing::AssertionResult SameBits(double got, double want) {
  // Comparing the 64-bit patterns tells 0.0 from -0.0, which == treats as equal.
  if (std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << got << " where the library gives " << want;
}

// The same value, or no number on both sides (a long double's unused bits are not compared).
::testing::AssertionResult SameValue(long double got, long double want) {
  // A NaN never equals itself under ==, so NaN on both sides counts as a match.
  if (got == want || (std::isnan(got) && std::isnan(want))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " where the library gives " << want;
}

std::vector<double> Values() {
  const double infinity = std::numeric_limits<double>::infinity();
  // 4503599627370495.5 sits just below 2^52, where halves still fit; 9007199254740993.0 is 2^53 +
  // 1, which rounds to 2^53 when written.
  return {0.0,
          -0.0,
          0.25,
          -0.25,
          0.5,
          -0.5,
          1.0,
          -1.0,
          2.5,
          -2.5,
          3.0,
          -3.0,
          1e-300,
          -1e-300,
          123456.75,
          -98765.125,
          4503599627370495.5,
          -4503599627370495.5,
          4503599627370496.0,
          9007199254740993.0,
          -9007199254740993.0,
          1e300,
          -1e300,
          infinity,
          -infinity,
          std::numeric_limits<double>::quiet_NaN(),
          std::nextafter(1.0, 2.0),
          std::nextafter(-1.0, 0.0),
          std::numbers::pi / 3,
          -std::numbers::pi / 7};
}

TEST(MathLibrary, EveryFunctionGivesTheLibrarysOwnBits) {
  for (const double value : Values()) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(SameBits(Ceiling(value), std::ceil(value)));
    // The negated test lets NaN and -0.0 through, since neither compares below zero.
    if (!(value < 0)) {
      EXPECT_TRUE(SameBits(SquareRoot(value), std::sqrt(value)));
    }
    const SineAndCosine turn = SinCos(value);
    EXPECT_TRUE(SameBits(turn.sine, std::sin(value)));
    EXPECT_TRUE(SameBits(turn.cosine, std::cos(value)));
    const long double wide = value;
    const LongSineAndCosine wide_turn = SinCos(wide);
    EXPECT_TRUE(SameValue(wide_turn.sine, std::sin(wide)));
    EXPECT_TRUE(SameValue(wide_turn.cosine, std::cos(wide)));
    EXPECT_TRUE(SameValue(ArcTangent(wide), std::atan(wide)));
  }
}

// A root of a negative value is no number, as the library's is.
TEST(MathLibrary, TheRootOfANegativeValueIsNoNumber) {
  EXPECT_TRUE(std::isnan(SquareRoot(-4.0)));
  // IEEE 754 gives -0.0 as the root of -0.0, so the sign must survive.
  EXPECT_TRUE(SameBits(SquareRoot(-0.0), -0.0));
}

}  // namespace
