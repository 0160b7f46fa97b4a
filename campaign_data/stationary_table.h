#pragma once

#include "campaign_data/fixed_table.h"
#include "campaign_data/short_text.h"

// One static ground object of stationary.tavrek: the game's static-object line and what is
// read from it. The line is kept whole, the army and position within the record where they fit.
struct StationaryEntry {
  ShortText StationaryLine;
  ShortText StationaryArmy;
  ShortText StationaryPosition;
  int StationaryNearestLocation = -1;
  ShortText StationaryMissionLine;
  ShortText StationaryMissionPosition;
  bool operator==(const StationaryEntry&) const = default;
};

inline constexpr int kStationaryCapacity = 50001;
using StationaryObjectTableType = FixedTable<StationaryEntry, kStationaryCapacity>;
