/*
 * Turns two map points into one object's placement line: a point some 12-metre steps from the
 * first point, plus a heading. FrontDirection reads both points in whole metres and turns the
 * angle between them by the mode, reverse and equal-y rules. It then offsets the first point by
 * the sine and cosine of that angle and writes "x.00 y.00 heading.0" through AppendNumber.
 */
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "campaign_data/geometry.h"
#include "campaign_progression/front_objects.h"

namespace {

// Reach is this times the step count, so a negative count reaches the other way from the first
// point.
constexpr int kStepMetres = 12;

// Appends the number in decimal, as IntToStr writes it.
void AppendNumber(std::string& text, long long value) {
  char digits[24];
  // 24 bytes hold any long long, whose longest decimal form is 20 characters with its sign;
  // to_chars writes no terminator, so only the span up to end.ptr is appended.
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  text.append(digits, end.ptr);
}

}  // namespace

std::string FrontDirection(const std::string& from, const std::string& toward,
                           const std::string& reverse, int steps, int mode) {
  const WholeMetrePoint a = ReadWholeMetres(from);
  const WholeMetrePoint b = ReadWholeMetres(toward);
  const long long dy = a.y - b.y;
  long long angle = AngleDegrees(a, b);
  if (mode > 0) angle += 90;
  if (reverse == "Y") angle += 180;
  if (dy == 0) angle += 90;
  const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
  const double reach = static_cast<double>(kStepMetres) * steps;
  // Sine gives the x offset and cosine the y offset, so angle 0 moves along y; e.g. angle 90 and
  // steps 2 give x = a.x + 24 with y staying a.y, and the casts truncate toward zero.
  const long long x = static_cast<long long>(static_cast<double>(a.x) + std::sin(radians) * reach);
  const long long y = static_cast<long long>(static_cast<double>(a.y) + std::cos(radians) * reach);
  long long heading = angle;
  // The heading starts from the turned angle: mode 0 with a negative dy turns it half round, a
  // positive mode takes its quarter turn back off, and a negative result gets 360 added.
  if (mode == 0 && dy < 0) heading += 180;
  if (mode > 0) heading -= 90;
  if (heading < 0) heading += 360;
  if (heading > 630) heading -= 360;
  // "x.00 y.00 heading.0"
  std::string point;
  point.reserve(64);
  AppendNumber(point, x);
  point += ".00 ";
  AppendNumber(point, y);
  point += ".00 ";
  AppendNumber(point, heading);
  point += ".0";
  return point;
}
