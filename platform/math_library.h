#pragma once

// The C library's mathematics that the program's geometry takes: angles, square roots and
// rounding up. Every result is the library's own, bit for bit, as a direct call would give it.
//
// On Linux these functions live in a library of their own, which the system would load and link
// at every start of the program, a good part of a start that computes no angle at all; it is
// loaded at the first call instead.

struct SineAndCosine {
  double sine = 0;
  double cosine = 0;
};
SineAndCosine SinCos(double radians);

struct LongSineAndCosine {
  long double sine = 0;
  long double cosine = 0;
};
LongSineAndCosine SinCos(long double radians);

long double ArcTangent(long double tangent);
// These two are exact by definition and need no library: the program's own give the same bits.
double Ceiling(double value);
double SquareRoot(double value);
