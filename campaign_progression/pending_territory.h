#pragma once

#include <string>

// territory.tavrek and locations.tavrek as the territory was last defined, kept to be written
// once at the end of a unit of work (TerritoryWriteBehind in territory.h) instead of at every
// definition.
struct PendingTerritoryFiles {
  int open_scopes = 0;
  bool pending = false;
  std::string territory_path;
  std::string territory;
  std::string locations_path;
  std::string locations;
};
