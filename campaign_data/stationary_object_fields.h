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
