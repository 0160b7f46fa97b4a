#pragma once

#include <string>
#include <string_view>

// What the program reads of a line of stationary.tavrek: words 3 to 5 after the two-character
// mark (army, x, y).
struct ObjectPlacement {
  bool has_position = false;  // at least four words
  std::string_view army;
  std::string_view x;
  std::string_view y;
  // "x y" into `position`, whose storage is used again.
  void WritePosition(std::string& position) const { position.assign(x).append(" ").append(y); }
};

ObjectPlacement ReadObjectPlacement(std::string_view line);

// Whether the text is a number as a mission writes one: digits, a minus before them and a point
// and more digits after them as it may be ("-12", "360.00").
bool IsDecimalNumber(std::string_view text);
// What keeps a line of stationary.tavrek from holding its numbers as the program writes them:
// the army in digits, then the position, heading and time-out, each a number, as far as the line
// goes. Empty when nothing does.
std::string ObjectLineDamage(std::string_view line);
