#pragma once

// A side's patrol area in the map's route files: its name, an unused entry, patrol points 1 to 4
// as x, y pairs of whole-metre text, and the reference point.
inline constexpr int kPatrolEntries = 12;
