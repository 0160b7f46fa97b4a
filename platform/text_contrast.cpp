/*
 * Computes the luminance and contrast ratio of 0xBBGGRR colours and, where text falls short of 3:1
 * against its background, moves it in tenths toward black or white.
 */
#include "platform/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kReadable = 3.0;

double Linear(unsigned channel) {
  const double value = channel / 255.0;
  // Turns a gamma-encoded channel into a linear one: 0 gives 0, 255 gives 1.
  return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(unsigned color) {
  // Red is the low byte and blue the high one.
  return 0.2126 * Linear(color & 0xFF) + 0.7152 * Linear((color >> 8) & 0xFF) +
         0.0722 * Linear((color >> 16) & 0xFF);
}

// Each channel moved the fraction `step` of the way toward `toward` (0 or 255).
unsigned Moved(unsigned color, double step, unsigned toward) {
  unsigned moved = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double channel = (color >> shift) & 0xFF;
    const double value = channel + (static_cast<double>(toward) - channel) * step;
    moved |= static_cast<unsigned>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
  }
  return moved;
}

}  // namespace

double ColorContrast(unsigned a, unsigned b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  // The 0.05 added to both keeps the ratio finite for black: white on black gives 1.05 / 0.05 =
  // 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

unsigned ReadableTextColor(unsigned color, unsigned background) {
  if (ColorContrast(color, background) >= kReadable) return color;
  // A background with luminance above 0.5 pulls the text darker, any other one lighter.
  const unsigned toward = Luminance(background) > 0.5 ? 0u : 255u;
  for (int tenth = 1; tenth <= 10; ++tenth) {
    const unsigned moved = Moved(color, tenth / 10.0, toward);
    if (ColorContrast(moved, background) >= kReadable) return moved;
  }
  // Reached only when even pure black or pure white falls short of 3:1 against this background.
  return toward == 0 ? 0x000000 : 0xFFFFFF;
}
