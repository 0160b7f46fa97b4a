#pragma once

#include "campaign_data/file_backed_text.h"
#include "campaign_data/fixed_table.h"
#include "campaign_data/short_text.h"

// One static ground object of stationary.tavrek: the game's static-object line and what is
// read from it. The line is kept whole, and the line and position as loaded share the file's text;
// the army is kept within the record.
struct StationaryEntry {
  FileBackedText StationaryLine;
  ShortText StationaryArmy;
  FileBackedText StationaryPosition;
  int StationaryNearestLocation = -1;
  ShortText StationaryMissionLine;
  ShortText StationaryMissionPosition;
  bool operator==(const StationaryEntry&) const = default;
};

inline constexpr int kStationaryCapacity = 50001;
using StationaryObjectTableType = FixedTable<StationaryEntry, kStationaryCapacity>;
