// Retreats, seizures and the destination of every column.

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "campaign_progression/column_routing.h"
#include "campaign_progression/garrisons.h"
#include "campaign_progression/news_items.h"
#include "campaign_progression/territory_capture.h"
#include "campaign_progression/territory_owners.h"
#include "campaign_progression/train_stations.h"
#include "campaign_progression/troop_cap.h"
#include "platform/ascii.h"

namespace {

constexpr double kOverwhelming = 6.0;
constexpr int kRetreatNews = 21;
constexpr int kBuildUpNews = 23;
constexpr int kStrongForce = 4;  // more land columns than this at one place make news

// The attacker's strength over the defender's is overwhelming.
bool Overwhelming(int attack, int defence) {
  return static_cast<double>(attack) / static_cast<double>(defence) > kOverwhelming;
}

bool IsLandColumn(const ColumnEntry& column) {
  return !Contains(column.ColumnType, "Ship") && !Contains(column.ColumnType, "Train");
}

// Whether the news text holds the sentence. The text grows through the pass and a sentence is
// long, so the search skips ahead by what the sentence cannot match instead of stopping at every
// letter the sentence starts with.
bool HoldsSentence(std::string_view news, std::string_view sentence) {
  return std::search(news.begin(), news.end(),
                     std::boyer_moore_horspool_searcher(sentence.begin(), sentence.end())) !=
         news.end();
}

}  // namespace

bool ColumnRouting::SideStandsAtDestination(const ColumnEntry& column,
                                            std::string_view side) const {
  std::string key = column.ColumnDestination + "\n";
  key += side;
  return sides_at_place_.count(key) > 0;
}

// A news item of `line` for `side` at the location, in both languages; with `only_once` an
// item a text already holds is not added to it again.
void ColumnRouting::AddNewsItem(int line, const std::string& side, int location, bool only_once) {
  const LocationEntry& place = std::as_const(form_.LocationTable)[location];
  const std::string tail = " " + MapCoordinate(form_, place.LocationPosition) + ". ";
  const FillOrder order = line == kCapturedNews ? FillOrder::kPlaceFirst : FillOrder::kArmyFirst;
  const NewsLine news = News(form_, line);
  const std::string item = NewsSentence(form_, news.text, side, place.LocationName, order) + tail;
  const std::string item_ru =
      NewsSentence(form_, news.text_ru, side, place.LocationName, order) + tail;
  // A retreat from the place or its seizure is what is told of it this pass.
  if (line == kRetreatNews || line == kCapturedNews) ForgetFrontNewsOf(form_, location);
  if (!only_once || !HoldsSentence(form_.CampaignNews, item)) form_.CampaignNews += item;
  if (!only_once || !HoldsSentence(form_.CampaignNewsRu, item_ru)) form_.CampaignNewsRu += item_ru;
}

void ColumnRouting::RetreatsAndSeizures() {
  if (form_.LastLocation >= 0) {
    for (int c = 0; c <= form_.LastColumn; ++c) {
      ColumnEntry& column = form_.ColumnTable[c];
      if (EqualsIgnoreCase(column.ColumnUnitName, "sunk")) {
        column.ColumnPlace = "Blank";
        column.ColumnDestination = "Blank";
      }
    }
  }
  NoteSidesAtPlaces();
  const ColumnPlaces& at_place = ColumnsAtPlaces();
  const bool new_campaign = form_.NewCampaignFlag == "Y";

  for (int i = 0; i <= form_.LastLocation; ++i) {
    LocationEntry& location = form_.LocationTable[i];
    int allied_columns = 0;
    int axis_columns = 0;
    for (const int c : at_place.At(location.LocationName)) {
      ColumnEntry& column = form_.ColumnTable[c];
      const LocationCombatEntry& combat = location.LocationCombat;
      const bool may_retreat = !new_campaign && !Contains(column.ColumnPlace, "_Ferry") &&
                               IsLandColumn(column) && column.ColumnStatus != "X" &&
                               column.ColumnStatus != "L";
      const bool axis = column.ColumnArmy == "2";
      if (may_retreat && (axis || column.ColumnArmy == "1") &&
          Overwhelming(axis ? combat.AlliedAttack : combat.AxisAttack,
                       axis ? combat.AxisDefence : combat.AlliedDefence)) {
        // The column falls back and the place goes to the side that overwhelmed it.
        const std::string side = column.ColumnArmy.str();
        const std::string enemy = axis ? "1" : "2";
        column.ColumnStatus = "R";
        column.ColumnHeading = enemy;
        column.ColumnPlaceOwner = side;
        location.TerritoryStrength[axis ? 2 : 1] = 0;
        column.ColumnMobile = "Y";
        GiveUpPlace(i, enemy, at_place);
        AddNewsItem(kRetreatNews, side, i, true);
      }
      if (IsLandColumn(column)) {
        if (column.ColumnArmy == "1") ++allied_columns;
        if (column.ColumnArmy == "2") ++axis_columns;
      }
    }
    const auto near_front = [&] {
      return TDistance(form_, location.LocationPosition, form_.FrontCenterPosition, "Y") == "Y";
    };
    if (allied_columns > kStrongForce && near_front()) AddNewsItem(kBuildUpNews, "1", i, false);
    if (axis_columns > kStrongForce && near_front()) AddNewsItem(kBuildUpNews, "2", i, false);
  }

  for (int i = 0; i <= form_.LastLocation; ++i) {
    LocationEntry& location = form_.LocationTable[i];
    for (const int c : at_place.At(location.LocationName)) {
      ColumnEntry& column = form_.ColumnTable[c];
      if (new_campaign || column.ColumnStatus != "Y" || !Contains(column.ColumnType, "Armor")) {
        continue;
      }
      const LocationCombatEntry& combat = location.LocationCombat;
      for (const char* side : {"2", "1"}) {
        const std::string own = side;
        const std::string enemy = own == "2" ? "1" : "2";
        const bool strong = own == "2" ? Overwhelming(combat.AxisAttack, combat.AlliedDefence)
                                       : Overwhelming(combat.AlliedAttack, combat.AxisDefence);
        if (column.ColumnArmy != own || column.ColumnStatus != "Y" || !strong ||
            !SideStandsAtDestination(column, enemy)) {
          continue;
        }
        column.ColumnStatus = "A";
        column.ColumnHeading = own;
        column.ColumnPlaceOwner = own;
        const bool taken = location.LocationArmy != own;
        TakeWithGarrison(location, own, TroopCap(form_));
        if (taken) AddNewsItem(kCapturedNews, own, i, false);
      }
    }
  }
}

// The side that falls back leaves the place to the enemy when the enemy stands there, with its
// troops or its armour or trucks; otherwise nobody is left there, and the place is fought over
// until the capture pass gives it to the side around it.
void ColumnRouting::GiveUpPlace(int i, const std::string& enemy, const ColumnPlaces& at_place) {
  LocationEntry& location = form_.LocationTable[i];
  bool enemy_there = location.TerritoryStrength[enemy == "1" ? 1 : 2] > 0;
  for (const int k : at_place.At(location.LocationName)) {
    const ColumnEntry& other = std::as_const(form_.ColumnTable)[k];
    if (other.ColumnArmy == enemy && HoldsGround(other)) enemy_there = true;
  }
  if (enemy_there) {
    TakeWithGarrison(location, enemy, TroopCap(form_));
  } else {
    location.LocationArmy = "0";
  }
}

void ColumnRouting::NoteSidesAtPlaces() {
  sides_at_place_.clear();
  for (int c = 0; c <= form_.LastColumn; ++c) {
    const ColumnEntry& column = form_.ColumnTable[c];
    sides_at_place_.insert(column.ColumnPlace + "\n" + column.ColumnArmy);
  }
}

void ColumnRouting::KeepTrainsToTheTakenGround() {
  DeriveOwners(form_);
  if (!KeepEveryTrainToItsSide(form_)) return;
  columns_at_places_.reset();
  NoteSidesAtPlaces();
}

// The hold rule: a column does not move on to a place where its own side already stands, no
// enemy does, and the enemy's pressure there is overwhelming.
void ColumnRouting::CheckHold(int c) {
  ColumnEntry& column = form_.ColumnTable[c];
  if (!column.ColumnStatus.empty() || column.ColumnDestination == column.ColumnPlace ||
      form_.NewCampaignFlag == "Y") {
    return;
  }
  const int l = places_.Find(column.ColumnDestination);
  if (l < 0) return;
  const LocationCombatEntry& combat = std::as_const(form_.LocationTable)[l].LocationCombat;
  const TinyText& own = column.ColumnArmy;
  const std::string enemy = own == "2" ? "1" : "2";
  const bool pressed = own == "2"   ? Overwhelming(combat.AlliedAttack, combat.AxisDefence)
                       : own == "1" ? Overwhelming(combat.AxisAttack, combat.AlliedDefence)
                                    : false;
  if (pressed && SideStandsAtDestination(column, own) && !SideStandsAtDestination(column, enemy)) {
    column.ColumnStatus = "L";
  }
}

// The destination is the far end of the first section that starts at the column's place and runs
// the way the column is heading; a later such section replaces it on a draw of 0 unless a broken
// bridge lies at its far end.
void ColumnRouting::ChooseDestination(int c) {
  ColumnEntry& column = form_.ColumnTable[c];
  const RouteNetwork network = RouteFiles::NetworkOf(column.ColumnType);
  const RouteSections* routes = RoutesOf(network);
  if (routes == nullptr || routes->Sections().empty()) return;
  CheckHold(c);
  const bool toward_first = column.ColumnHeading == "1";
  if (!toward_first && column.ColumnHeading != "2") return;
  const std::span<const int> leaving =
      SectionsAt(*routes, network, !toward_first, column.ColumnPlace);
  // A train runs only to a station its side holds.
  const bool train = network == RouteNetwork::kRails;
  for (const int s : leaving) {
    const RouteSection& section = routes->Sections()[static_cast<size_t>(s)];
    const std::string next(toward_first ? section.from : section.to);
    const int l = places_.Find(next);
    if (l < 0) continue;
    const LocationEntry& location = std::as_const(form_.LocationTable)[l];
    const bool draw = form_.Random(2) == 0;
    if (train && location.LocationArmy.view() != column.ColumnArmy) continue;
    if ((draw && location.LocationBridgeState == 0) ||
        column.ColumnDestination == column.ColumnPlace) {
      column.ColumnDestinationOwner = location.LocationArmy;
      column.ColumnDestination = next;
      CheckHold(c);
    }
  }
}

// A land column at a place that an earlier column of another side is heading for turns the way
// the last of them heads, and its place is contested.
void ColumnRouting::ChooseDestinations() {
  // The columns routed so far by destination: routing a column changes no other column's
  // destination, nor any column's side.
  std::unordered_map<std::string, RoutedTo> routed_to;
  for (int c = 0; c <= form_.LastColumn; ++c) {
    ColumnEntry& column = form_.ColumnTable[c];
    column.ColumnInMission.clear();
    const int enemy = IsLandColumn(column) ? LastOfOtherSide(routed_to, column) : -1;
    if (enemy >= 0) {
      column.ColumnHeading = std::as_const(form_.ColumnTable)[enemy].ColumnArmy;
      column.ColumnPlaceOwner = "0";
    }
    ChooseDestination(c);
    RoutedTo& there = routed_to[std::as_const(form_.ColumnTable)[c].ColumnDestination.str()];
    if (there.last >= 0 && !SameSide(there.last, c)) there.last_of_other_side = there.last;
    there.last = c;
  }
}

bool ColumnRouting::SameSide(int a, int b) const {
  const auto& columns = std::as_const(form_.ColumnTable);
  return columns[a].ColumnArmy == columns[b].ColumnArmy;
}

// The last of the columns heading for the column's place whose side is not the column's; -1 when
// none.
int ColumnRouting::LastOfOtherSide(const std::unordered_map<std::string, RoutedTo>& routed_to,
                                   const ColumnEntry& column) const {
  const auto found = routed_to.find(column.ColumnPlace.str());
  if (found == routed_to.end()) return -1;
  const RoutedTo& there = found->second;
  // When the last one is of the column's side, the last of another side than that one's is the
  // answer.
  if (std::as_const(form_.ColumnTable)[there.last].ColumnArmy != column.ColumnArmy) {
    return there.last;
  }
  return there.last_of_other_side;
}
