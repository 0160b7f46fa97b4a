#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "campaign_data/fixed_table.h"
#include "platform/text_file.h"

// One aircraft type of class.tavrek with its payload options from payloads.tavrek.
struct AircraftClassEntry {
  std::string ClassName;
  std::string ClassDescription;
  std::string ClassCountry;
  std::string ClassArmy;
  std::string ClassFamily;  // AircraftFamily code "1".."7"
  std::string ClassFlyable;
  std::string ClassServiceStart;
  std::string ClassServiceEnd;
  std::string ClassUpgrade;
  std::string ClassGameName;
  std::string ClassDowngrade;
  std::string ClassTransitAlt;
  std::string ClassCruiseSpeed;
  std::string ClassRange;
  std::string ClassIngressSpeed;
  std::string PayloadDefault;
  std::string Payload2;
  std::string Payload3;
  std::string Payload4;
  std::string Payload5;
  std::string Payload6;
  std::string BannedPayload;
};

inline constexpr int kAircraftClassCapacity = 501;
using AircraftClassTableType = FixedTable<AircraftClassEntry, kAircraftClassCapacity>;

// What the table was last loaded from: the lines of class.tavrek and of payloads.tavrek (none
// when there was no such file) as the file read cache gave them, and the table's change count
// and last index right after the load. The cache gives the very same lines again only while a
// file has not changed, so a load from the same lines into an untouched table would write
// nothing new.
struct AircraftClassSource {
  std::shared_ptr<const TextLines> classes;
  std::shared_ptr<const TextLines> payloads;
  std::uint64_t table_changes = 0;
  int last_class = -1;
};
