#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "campaign_progression/column_places.h"
#include "campaign_progression/place_index.h"
#include "campaign_progression/route_sections.h"
#include "platform/text_hash.h"

class TMainForm;
struct ColumnEntry;

// The phases of the column routing between missions, sharing the look-ups of one call: the
// places by name, the route files read once, and which side has a column at which place.
class ColumnRouting {
 public:
  explicit ColumnRouting(TMainForm& form);

  // Retreats under overwhelming attack, build-up news, and armour seizing the place it holds.
  void RetreatsAndSeizures();
  // The stations, ports and other places that follow the land around them take the owners of
  // the places taken so far in this pass, and a train at a station its side has lost goes to
  // its side's nearest one: the trains' routes start and end at their own side's stations.
  void KeepTrainsToTheTakenGround();
  // Where every column goes next.
  void ChooseDestinations();
  // What may move (ferries, blocked bridges, collisions, fuel), which enemies are engaged, and
  // each column's route points.
  void LimitMovesAndReadRoutes();
  // Armour starting at one place spreads out; short two-point routes are stretched.
  void SpreadArmour();
  void StretchShortRoutes();
  // The mission's "[Chiefs]" section and the columns' road sections.
  void BuildMissionSections();

 private:
  // True when a column of `side` stands at the column's destination.
  bool SideStandsAtDestination(const ColumnEntry& column, std::string_view side) const;
  // Which side has a column at which place, as the columns stand now.
  void NoteSidesAtPlaces();
  void AddNewsItem(int line, const std::string& side, int location, bool only_once);
  // The side falling back from location `i` leaves it to `enemy`, or to nobody.
  void GiveUpPlace(int i, const std::string& enemy, const ColumnPlaces& at_place);
  void CheckHold(int c);
  void ChooseDestination(int c);
  // The columns routed to a place so far: the last one, and the last one of another side than
  // the last one's (-1 for none).
  struct RoutedTo {
    int last = -1;
    int last_of_other_side = -1;
  };
  bool SameSide(int a, int b) const;
  int LastOfOtherSide(const std::unordered_map<std::string, RoutedTo>& routed_to,
                      const ColumnEntry& column) const;
  void LimitMove(int c, bool& ferry_taken);
  int ReadRoutePoints(int c, const ColumnPlaces& columns_at);
  // The network's route file, asked of routes_ once: every column asks for its network's.
  const RouteSections* RoutesOf(RouteNetwork network);
  // The columns by place, taken at the first ask and again once trains have left stations their
  // side lost: no other phase moves a column once sunk ones are off the map, so one look at the
  // column table serves every phase after that.
  const ColumnPlaces& ColumnsAtPlaces();
  void CopyRouteWindow(int c, int last_point);
  void CopyEngagedStretch(int c, int last_point);
  // The sections of the network's file that start (`from`) or end at the place. Asked for each
  // column twice and for many columns at one place, so each answer is kept for the call.
  std::span<const int> SectionsAt(const RouteSections& routes, RouteNetwork network, bool from,
                                  std::string_view place);

  TMainForm& form_;
  const PlaceIndex& places_;
  RouteFiles routes_;
  // RoutesOf's answers by network, once asked.
  std::array<std::optional<const RouteSections*>, 3> routes_of_;
  // SectionsAt's answers, by network and end (network * 2 + from), then place.
  std::array<std::unordered_map<std::string, std::span<const int>, TextHash, std::equal_to<>>, 6>
      sections_at_;
  std::optional<ColumnPlaces> columns_at_places_;
  std::unordered_set<std::string> sides_at_place_;  // place + "\n" + side
  std::vector<std::string> route_points_;           // the points of the move being read
  // Work points (and their marks) the last read filled; -1 before the first read, when any
  // may hold a value.
  int work_points_written_ = -1;
};
