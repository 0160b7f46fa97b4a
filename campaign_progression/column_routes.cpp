/*
 * Builds ColumnRouting and its three cached look-ups, and runs the routing phases in a fixed order
 * on one instance. That one instance lets every phase share the place index, the route files and
 * the cached answers.
 */
#include "campaign_progression/column_routes.h"

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_progression/column_routing.h"
#include "campaign_progression/dogfight_ground_objects.h"

ColumnRouting::ColumnRouting(TMainForm& form)
    : form_(form), places_(CurrentPlaces(form)), routes_(form) {}

std::span<const int> ColumnRouting::SectionsAt(const RouteSections& routes, RouteNetwork network,
                                               bool from, std::string_view place) {
  // One map per network and end: network 1 asked for its starts uses slot 3.
  auto& kept = sections_at_[static_cast<size_t>(network) * 2 + (from ? 1 : 0)];
  const auto found = kept.find(place);
  if (found != kept.end()) return found->second;
  const std::span<const int> sections = from ? routes.From(place) : routes.To(place);
  kept.emplace(place, sections);
  return sections;
}

const RouteSections* ColumnRouting::RoutesOf(RouteNetwork network) {
  std::optional<const RouteSections*>& known = routes_of_[static_cast<size_t>(network)];
  // A null answer is cached as well: the optional tells "not asked" from "no file".
  if (!known) known = routes_.For(network);
  return *known;
}

const ColumnPlaces& ColumnRouting::ColumnsAtPlaces() {
  // Built from the column table at the first call; every later call returns that same index.
  if (!columns_at_places_) columns_at_places_.emplace(form_);
  return *columns_at_places_;
}

void ColumnRoads(TMainForm& form) {
  ErrorLog(form, "Creating column paths.");
  ColumnRouting routing(form);
  // Order matters: the routes read in LimitMovesAndReadRoutes are rewritten by SpreadArmour and
  // StretchShortRoutes, and the sections are built last.
  routing.RetreatsAndSeizures();
  routing.KeepTrainsToTheTakenGround();
  routing.ChooseDestinations();
  routing.LimitMovesAndReadRoutes();
  ErrorLog(form, "Offset armor's first waypoint.");
  routing.SpreadArmour();
  ErrorLog(form, "Check/Fix Distance between waypoints.");
  routing.StretchShortRoutes();
  ErrorLog(form, "Set up static tank/artillery columns.");
  DogfightColumns(form);
  routing.BuildMissionSections();
}
