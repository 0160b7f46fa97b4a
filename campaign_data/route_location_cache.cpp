#include "campaign_data/route_location_cache.h"

#include <utility>

void BuiltRouteLocations::Reserve(size_t places, size_t text_bytes) {
  places_.reserve(places);
  text_.reserve(text_bytes);
}

void BuiltRouteLocations::AddPlace(std::string_view name, std::string_view position, bool off_map) {
  const auto name_at = static_cast<std::uint32_t>(text_.size());
  text_.append(name);
  const auto position_at = static_cast<std::uint32_t>(text_.size());
  text_.append(position);
  places_.push_back(Place{name_at, static_cast<std::uint32_t>(name.size()), position_at,
                          static_cast<std::uint32_t>(position.size()), off_map});
}

std::string_view BuiltRouteLocations::Name(int place) const {
  const Place& at = places_[static_cast<size_t>(place)];
  return std::string_view(text_).substr(at.name_at, at.name_length);
}

std::string_view BuiltRouteLocations::Position(int place) const {
  const Place& at = places_[static_cast<size_t>(place)];
  return std::string_view(text_).substr(at.position_at, at.position_length);
}

const BuiltRouteLocations* RouteLocationCache::Find(const RouteLocationSources& sources,
                                                    bool names_only) const {
  if (entries_.empty()) return nullptr;
  const Entry& entry = entries_.front();
  if (entry.sources.files != sources.files) return nullptr;
  if (!names_only && (entry.sources.map_axis != sources.map_axis ||
                      entry.sources.front_center_name != sources.front_center_name)) {
    return nullptr;
  }
  return &entry.built;
}

void RouteLocationCache::Keep(RouteLocationSources sources, BuiltRouteLocations built) {
  if (!Keeping()) return;
  entries_.clear();
  entries_.push_back(Entry{std::move(sources), std::move(built)});
}
