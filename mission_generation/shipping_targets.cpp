/*
 * Sorts ship columns into target groups and keeps counts for ColumnsNotOf. The constructor walks
 * every column once. It first records each column in its army's running count, and then, only for
 * ship columns in the mission, placed on the map and reachable at route point 2, notes transports,
 * carriers and ships near the front. The counts are turned into prefix sums at the end, so
 * ColumnsNotOf answers a range query with two subtractions.
 */
#include "mission_generation/shipping_targets.h"

#include <algorithm>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_progression/transports.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/plan_run.h"

namespace {

bool RouteLongEnough(const ColumnEntry& column) {
  // Both of the first two route points must hold more than three characters.
  return column.ColumnRoute[0].size() > 3 && column.ColumnRoute[1].size() > 3;
}

bool PlacedOnTheMap(const PlanRun& run, const ColumnEntry& column) {
  return column.ColumnPlace != "Blank" && column.ColumnPlace != "Future" &&
         !run.OffMap(column.ColumnPlace.str()) && !Contains(column.ColumnPlace, "English_");
}

}  // namespace

ShippingTargets::ShippingTargets(const TMainForm& form, const PlanRun& run) {
  // The max turns a LastColumn of -1 or below into zero columns.
  const int columns = std::max(form.LastColumn + 1, 0);
  transport_.assign(static_cast<size_t>(columns), 0);
  for (int c = 0; c < columns; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    // Every column is counted for its army before the filters, so the counts cover all columns.
    std::vector<int>& before = army_columns_before_[column.ColumnArmy.str()];
    // Each army's vector holds columns+1 entries; after the first column of that army the resize
    // changes nothing.
    before.resize(static_cast<size_t>(columns) + 1, 0);
    before[static_cast<size_t>(c) + 1] = 1;

    if (run.ColumnLeftOut(c) || column.ColumnInMission != "Y" || !RouteLongEnough(column) ||
        !IsShipColumn(column) || !PlacedOnTheMap(run, column)) {
      continue;
    }
    const RoutePosition& second_point = run.RouteStart(c, 1);
    if (!second_point.point) continue;  // out of every squadron's reach
    transport_[static_cast<size_t>(c)] = IsTransportType(column.ColumnType);
    if (IsCarrierColumn(column)) carriers_.push_back(c);
    if (run.NearFront(second_point) && !OnOwnPatrolArea(form, column)) {
      ships_near_front_.push_back(c);
    }
  }
  for (auto& [army, before] : army_columns_before_) {
    // The sums make before[k] the number of the army's columns below index k. An army at columns 0
    // and 2 of 4 goes from [0,1,0,1,0] to [0,1,1,2,2].
    for (size_t k = 1; k < before.size(); ++k) before[k] += before[k - 1];
  }
}

int ShippingTargets::ColumnsNotOf(const std::string& army, int first, int last) const {
  if (last < first) return 0;
  const int all = last - first + 1;
  const auto found = army_columns_before_.find(army);
  // An army with no column makes every column of the range count.
  if (found == army_columns_before_.end()) return all;
  const std::vector<int>& before = found->second;
  // With the sums above, the range 1 to 3 for that army has 3 columns, of which 2−1=1 is its own,
  // giving 2. The range must lie within the columns counted.
  return all - (before[static_cast<size_t>(last) + 1] - before[static_cast<size_t>(first)]);
}
