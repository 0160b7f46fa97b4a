#pragma once

#include <string_view>

inline constexpr int kShipKind = 4;  // the highest worth

// Worth of a static object for the position of its location, read from its mission line: ships
// first (4), then radios, eight-wheel wagons and fuel trucks (3), then parked planes (2), then
// anything else (0).
int StaticObjectKind(std::string_view line);
