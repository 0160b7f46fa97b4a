#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// Whether (x, y) lies inside the polygon with these corners, by the even-odd rule: a ray from the
// point crosses its edges an odd number of times. A point on an edge may fall either way.
inline bool InsidePolygon(const std::vector<std::pair<double, double>>& corners, double x,
                          double y) {
  bool inside = false;
  if (corners.empty()) return inside;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const auto [xi, yi] = corners[i];
    const auto [xj, yj] = corners[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}
