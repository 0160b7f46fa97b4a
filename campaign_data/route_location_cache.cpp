/*
 * Stores one finished route-location build and hands it back while its sources still match.
 * Reserve and AddPlace fill a BuiltRouteLocations, Find compares the single kept entry with the
 * current sources, and Keep replaces that entry only while a scope is open.
 */
#include "campaign_data/route_location_cache.h"

#include <utility>

void BuiltRouteLocations::Reserve(size_t places, size_t name_bytes, size_t position_bytes) {
  names_.reserve(places, name_bytes);
  positions_.reserve(places, position_bytes);
  off_map_.reserve(places);
}

void BuiltRouteLocations::AddPlace(std::string_view name, std::string_view position, bool off_map) {
  names_.push_back(name);
  positions_.push_back(position);
  off_map_.push_back(off_map);
}

const BuiltRouteLocations* RouteLocationCache::Find(const RouteLocationSources& sources,
                                                    bool names_only) const {
  if (entries_.empty()) return nullptr;
  const Entry& entry = entries_.front();
  // Any changed path or stamp, or a different file count, misses.
  if (entry.sources.files != sources.files) return nullptr;
  // A names-only lookup skips the axis and front-centre checks.
  if (!names_only && (entry.sources.map_axis != sources.map_axis ||
                      entry.sources.front_center_name != sources.front_center_name)) {
    return nullptr;
  }
  return &entry.built;
}

void RouteLocationCache::Keep(RouteLocationSources sources, BuiltRouteLocations built) {
  if (!Keeping()) return;
  // Clearing first keeps at most one entry.
  entries_.clear();
  entries_.push_back(Entry{std::move(sources), std::move(built)});
}
