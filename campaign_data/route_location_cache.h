#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/packed_texts.h"
#include "platform/cache_scope.h"
#include "platform/text_file.h"

// The map's places as its route files gave them, kept while a RouteLocationScope is open: a run
// builds the location table again and again (the check before the passes, each pass, the
// rebuild after them) from files that do not change, and parsing them once is enough.

// A file a build read, as it was: its path, and its stamp when it exists.
struct RouteLocationSource {
  std::string path;  // empty: the map has no such file
  FileStamp stamp;
  bool operator==(const RouteLocationSource&) const = default;
};

// Everything a build's result depends on.
struct RouteLocationSources {
  std::vector<RouteLocationSource> files;  // the route files and offmap.tavrek, in reading order
  std::string map_axis;
  std::string front_center_name;
  bool operator==(const RouteLocationSources&) const = default;
};

// What a whole build put in the form: each place's name, position and off-map mark, the front
// centre and the four entry points.
class BuiltRouteLocations {
 public:
  // Room for `places` places whose names hold `name_bytes` bytes and positions `position_bytes`.
  void Reserve(size_t places, size_t name_bytes, size_t position_bytes);
  void AddPlace(std::string_view name, std::string_view position, bool off_map);
  int PlaceCount() const { return static_cast<int>(names_.size()); }
  std::string_view Name(int place) const { return names_[static_cast<size_t>(place)]; }
  std::string_view Position(int place) const { return positions_[static_cast<size_t>(place)]; }
  bool OffMap(int place) const { return off_map_[static_cast<size_t>(place)]; }

  bool front_center_found = false;
  int front_center_index = -1;
  int front_center_coord = -1;
  std::string front_center_position;
  std::string axis_rail_entry;
  std::string axis_ship_entry;
  std::string allied_rail_entry;
  std::string allied_ship_entry;

 private:
  PackedTexts names_;
  PackedTexts positions_;
  std::vector<bool> off_map_;
};

// Keeps the last whole build of the run. A build is given again only while every file it read
// still has its stamp; a build that logged a fault is not kept, so that its messages come again.
// Outside a scope nothing is kept.
class RouteLocationCache {
 public:
  // The build kept for these sources, or null. `names_only`: only names and positions are
  // wanted, which neither the map edge nor the front centre's name changes.
  const BuiltRouteLocations* Find(const RouteLocationSources& sources, bool names_only) const;
  void Keep(RouteLocationSources sources, BuiltRouteLocations built);
  bool Keeping() const { return open_scopes_ > 0; }

 private:
  template <typename Cache>
  friend class CacheScope;
  struct Entry {
    RouteLocationSources sources;
    BuiltRouteLocations built;
  };
  int open_scopes_ = 0;
  std::vector<Entry> entries_;  // at most one
};

using RouteLocationScope = CacheScope<RouteLocationCache>;
