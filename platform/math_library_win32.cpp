#include "platform/math_library.h"

#include <cmath>

// The mathematics is linked into the program on Windows: there is nothing to load.

SineAndCosine SinCos(double radians) {
  return {std::sin(radians), std::cos(radians)};
}

LongSineAndCosine SinCos(long double radians) {
  return {std::sin(radians), std::cos(radians)};
}

long double ArcTangent(long double tangent) {
  return std::atan(tangent);
}

double Ceiling(double value) {
  return std::ceil(value);
}

double SquareRoot(double value) {
  return std::sqrt(value);
}
