#include "platform/math_library.h"

#include <dlfcn.h>

#include <cmath>
#include <stdexcept>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct MathFunctions {
  void (*sincos)(double, double*, double*) = nullptr;
  void (*sincosl)(long double, long double*, long double*) = nullptr;
  long double (*atanl)(long double) = nullptr;
};

[[noreturn]] void FailToLoad(const std::string& what) {
  const char* const reason = ::dlerror();
  throw std::runtime_error("The system's mathematics library, libm.so.6, " + what +
                           (reason != nullptr ? std::string(": ") + reason : std::string()) + ".");
}

template <typename Function>
void Bind(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  if (function == nullptr) FailToLoad(std::string("has no ") + name);
}

MathFunctions Load() {
  // Never closed: the functions serve until the process ends.
  void* const library = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) FailToLoad("could not be loaded");
  MathFunctions functions;
  Bind(library, "sincos", functions.sincos);
  Bind(library, "sincosl", functions.sincosl);
  Bind(library, "atanl", functions.atanl);
  return functions;
}

const MathFunctions& Functions() {
  static const MathFunctions functions = Load();
  return functions;
}

}  // namespace

SineAndCosine SinCos(double radians) {
  SineAndCosine result;
  Functions().sincos(radians, &result.sine, &result.cosine);
  return result;
}

LongSineAndCosine SinCos(long double radians) {
  LongSineAndCosine result;
  Functions().sincosl(radians, &result.sine, &result.cosine);
  return result;
}

long double ArcTangent(long double tangent) {
  return Functions().atanl(tangent);
}

double Ceiling(double value) {
  // From 2^52 on every double is whole; NaN and the infinities stay as they are.
  constexpr double kAllWhole = 4503599627370496.0;
  if (!(std::fabs(value) < kAllWhole)) return value;
  const double cut = static_cast<double>(static_cast<long long>(value));
  const double up = cut < value ? cut + 1.0 : cut;
  // Rounding a negative value up to zero gives the negative zero, as the library does.
  return up == 0.0 ? std::copysign(0.0, value) : up;
}

double SquareRoot(double value) {
#if defined(__SSE2__)
  // The processor's root is the one the library returns; only its errno on a negative value, which
  // the program never reads, would need the library.
  const __m128d operand = _mm_set_sd(value);
  return _mm_cvtsd_f64(_mm_sqrt_sd(operand, operand));
#else
  return std::sqrt(value);
#endif
}
