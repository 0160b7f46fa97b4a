/*
 * Builds the PlanRun, which holds the lookups one planning run reads again and again, and
 * SquadronReach, which measures distances from a squadron's take-off position. The constructor
 * reads, in order, the location positions and names, the action radius, the front centre, the
 * troop limit and the column unit names with their first two route points. Locations come first
 * because the front centre check asks Usable about one. Names map to dense numbers through a
 * counting sort, so lookups by name return spans of indexes in ascending order. The lazy members
 * are built on first request and kept for the run.
 */
#include "mission_generation/plan_run.h"

#include <cstdlib>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/base_index.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/flight_range.h"
#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"

namespace {

// The number of a name, a new one for a name not seen before.
int NumberName(FlatNameMap& numbers, std::string_view name) {
  // Numbers are handed out densely, in first-seen order, from the map's size: the names A, B, A
  // get 0, 1, 0.
  const size_t hash = FlatNameMap::HashOf(name);
  int number = numbers.Find(name, hash);
  if (number < 0) {
    number = static_cast<int>(numbers.size());
    numbers.Insert(name, number, hash);
  }
  return number;
}

// The indexes sorted by the numbers of their names, by counting, which keeps each name's indexes
// in order: those of name n are entries[starts[n]] up to entries[starts[n + 1]].
void SortByNumber(const std::vector<int>& number_of, size_t names, std::vector<int>& starts,
                  std::vector<int>& entries) {
  // Trace with numbers {0, 1, 0} and two names: the counts give starts [0, 2, 1], the running sum
  // [0, 2, 3], and entries become [0, 2, 1]. Name 0 then owns indexes 0 and 2, and name 1 owns
  // index 1.
  starts.assign(names + 1, 0);
  for (int number : number_of) ++starts[static_cast<size_t>(number) + 1];
  for (size_t n = 1; n < starts.size(); ++n) starts[n] += starts[n - 1];
  entries.resize(number_of.size());
  std::vector<int> next(starts.begin(), starts.end() - 1);
  for (size_t j = 0; j < number_of.size(); ++j) {
    entries[static_cast<size_t>(next[static_cast<size_t>(number_of[j])]++)] = static_cast<int>(j);
  }
}

std::span<const int> Numbered(const FlatNameMap& numbers, const std::vector<int>& starts,
                              const std::vector<int>& entries, std::string_view name) {
  const int found = numbers.Find(name);
  if (found < 0) return {};
  const size_t number = static_cast<size_t>(found);
  return std::span<const int>(entries).subspan(
      static_cast<size_t>(starts[number]),
      static_cast<size_t>(starts[number + 1] - starts[number]));
}

constexpr long long kRule2Limit = 199999;

// Whether RangeDistance(from, to) is `limit` or more. Squared whole metres answer it without the
// square root, except within a metre of the limit, where the distance is measured as the range
// tests measure it so that the rounding of the root decides as it always has.
bool RangeAtLeast(const WholeMetrePoint& from, const WholeMetrePoint& to, long long limit) {
  constexpr long long kSquaredRange = 1LL << 26;  // squares of these stay exact in a double
  // The one-metre shift on from matches the centre that SquadronReach::Squared puts one metre
  // below the base.
  const long long dx = from.x + 1 - to.x;
  const long long dy = from.y + 1 - to.y;
  // Outside these bounds the squares could lose exactness, and a limit under 2 has no margin below
  // it, so the full measure decides.
  if (limit < 2 || limit > kSquaredRange || std::llabs(dx) > kSquaredRange ||
      std::llabs(dy) > kSquaredRange) {
    return RangeDistance(from, to) >= limit;
  }
  const long long squared = dx * dx + dy * dy;
  // With limit 1000, offsets 700 and 700 give 980000, under 999 squared, so the answer is false.
  // Offsets 800 and 700 give 1130000, over 1001 squared, so it is true.
  if (squared < (limit - 1) * (limit - 1)) return false;
  if (squared > (limit + 1) * (limit + 1)) return true;
  return RangeDistance(from, to) >= limit;
}

}  // namespace

PlanRun::PlanRun(TMainForm& form_in)
    : form(form_in),
      left_out_(static_cast<size_t>(std::max(form_in.LastSquadron + 1, 0)), 0),
      effective_base_(static_cast<size_t>(std::max(form_in.LastSquadron + 1, 0))),
      column_left_out_(static_cast<size_t>(std::max(form_in.LastColumn + 1, 0)), 0) {
  IndexLocations();
  ReadActionRadiusBox();
  ReadFrontCentre();
  ReadTroopLimit();
  IndexColumns();
}

void PlanRun::IndexLocations() {
  const bool british_bases_on_map = form.NormandyBaseOption && form.MapName == "Normandy";
  const size_t locations = static_cast<size_t>(std::max(form.LastLocation + 1, 0));
  points_.assign(locations, std::nullopt);
  std::vector<int> number_of(locations);
  name_numbers_.Reserve(locations);
  for (int j = 0; j <= form.LastLocation; ++j) {
    const LocationEntry& location = std::as_const(form.LocationTable)[j];
    number_of[static_cast<size_t>(j)] = NumberName(name_numbers_, location.LocationName);
    // Off-map names are kept by exact name. The exception: with the Normandy base option on the
    // Normandy map, names containing English_ count as on the map.
    if (location.LocationOffMap == "Y" &&
        !(british_bases_on_map && Contains(location.LocationName, "English_"))) {
      off_map_names_.insert(location.LocationName.str());
    }
    // A location whose position cannot be read keeps no point and is logged, but it stays in the
    // name index.
    if (!RereadPosition(j)) {
      ErrorLog(form, "Location " + location.LocationName + " [" + IntToStr(j) +
                         "] left out of the plan: its position \"" + location.LocationPosition +
                         "\" is not a map position.");
    }
  }
  SortByNumber(number_of, name_numbers_.size(), named_starts_, named_entries_);
}

bool PlanRun::RereadPosition(int location) {
  std::optional<WholeMetrePoint>& point = points_[static_cast<size_t>(location)];
  try {
    point = ReadWholeMetres(TrimView(std::as_const(form.LocationTable)[location].LocationPosition));
  } catch (const ConversionError&) {
    point.reset();
  }
  return point.has_value();
}

void PlanRun::ReadActionRadiusBox() {
  const std::string& text = form.ActionRadius.Text;
  int km = form.ActionRadiusKm;
  try {
    // Only the text up to the first blank is read, so "250 km" gives 250; with no blank the whole
    // text is read. On failure the form's ActionRadiusKm is kept and reported.
    km = StrToInt(Trim(text.substr(0, text.find(' '))));
  } catch (const ConversionError&) {
    ErrorLog(form, "The action radius \"" + text +
                       "\" holds no number of Kilometers; the plan uses " + IntToStr(km) +
                       " Kilometers.");
  }
  // Each kilometre counts as 1100 metres here: 250 km gives a front radius of 275,000 m.
  front_radius_metres_ = km * 1100LL;
}

void PlanRun::ReadFrontCentre() {
  const std::string& position = form.FrontCenterPosition;
  try {
    // A blank position is not read, and an unreadable one leaves no front point.
    if (!Trim(position).empty()) front_ = ReadWholeMetres(position);
  } catch (const ConversionError&) {
    front_.reset();
  }
  const int index = form.FrontCenterIndex;
  // front_index_ is set only for an index inside the location table that Usable accepts. One log
  // line covers a missing point or index.
  if (index >= 0 && index <= form.LastLocation && Usable(index)) front_index_ = index;
  if (!front_ || front_index_ < 0) {
    ErrorLog(form, "The map has no usable front centre (\"" + form.FrontCenterName + "\" at \"" +
                       position + "\"); missions that need it are left out.");
  }
}

void PlanRun::ReadTroopLimit() {
  try {
    troop_limit_ = StrToInt(Trim(form.TroopBox.Text));
  } catch (const ConversionError&) {
    ErrorLog(form, "The troop limit \"" + form.TroopBox.Text + "\" is no number; the plan uses " +
                       IntToStr(troop_limit_) + ".");
  }
}

void PlanRun::IndexColumns() {
  const size_t columns = static_cast<size_t>(std::max(form.LastColumn + 1, 0));
  std::vector<int> number_of(columns);
  unit_numbers_.Reserve(columns);
  route_starts_.reserve(columns);
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = std::as_const(form.ColumnTable)[c];
    number_of[static_cast<size_t>(c)] = NumberName(unit_numbers_, column.ColumnUnitName);
    std::array<RoutePosition, 2>& starts = route_starts_.emplace_back();
    for (int k = 0; k < 2; ++k) {
      RoutePosition& start = starts[static_cast<size_t>(k)];
      start.text = RoutePointPosition(column.ColumnRoute[k]);
      try {
        if (!start.text.empty()) start.point = ReadWholeMetres(start.text);
      } catch (const ConversionError&) {
        start.point.reset();  // the column is left out with its reason
      }
    }
  }
  SortByNumber(number_of, unit_numbers_.size(), unit_starts_, unit_entries_);
}

std::span<const int> PlanRun::LocationsNamed(std::string_view name) const {
  return Numbered(name_numbers_, named_starts_, named_entries_, name);
}

int PlanRun::LastLocationNamed(std::string_view name) const {
  const std::span<const int> named = LocationsNamed(name);
  return named.empty() ? -1 : named.back();
}

bool PlanRun::OffMap(const std::string& name) const {
  return off_map_names_.count(name) != 0;
}

bool PlanRun::WithinFrontRadius(const WholeMetrePoint& from, const WholeMetrePoint& to) const {
  return RangeDistance(from, to) <= front_radius_metres_;
}

bool PlanRun::NearFront(const WholeMetrePoint& point) const {
  return front_ && WithinFrontRadius(point, *front_);
}

// NearFront and FrontReaches differ only in which point RangeDistance gets first.
bool PlanRun::FrontReaches(const WholeMetrePoint& point) const {
  return front_ && WithinFrontRadius(*front_, point);
}

bool PlanRun::NearFront(const std::string& position) const {
  if (position.empty() || !front_) return false;
  // An unreadable text is not caught here; its ConversionError reaches the caller.
  return NearFront(ReadWholeMetres(position));
}

std::span<const int> PlanRun::ColumnsCarrying(std::string_view unit_name) const {
  return Numbered(unit_numbers_, unit_starts_, unit_entries_, unit_name);
}

PlanRun::~PlanRun() = default;

const BaseIndex& PlanRun::Bases() {
  // Each lazy member is built on its first call and then returned as it is for the rest of the
  // run. BaseIndex is built from this run itself.
  if (!bases_) bases_ = std::make_unique<const BaseIndex>(form, *this);
  return *bases_;
}

const ColumnTargetsTaken& PlanRun::ColumnTargets() {
  if (!column_targets_) column_targets_ = std::make_unique<const ColumnTargetsTaken>(form);
  return *column_targets_;
}

const std::vector<AllPayloadsLine>& PlanRun::AllPayloads() {
  if (!all_payloads_) {
    // A failed read is kept as an empty list and is not tried again.
    all_payloads_ = ReadAllPayloads(form).value_or(std::vector<AllPayloadsLine>{});
  }
  return *all_payloads_;
}

bool PlanRun::PatrolFileExists() {
  if (!patrol_file_exists_) {
    patrol_file_exists_ = !ExistingReferenceFile(form, form.MapName + ".prd").empty();
  }
  return *patrol_file_exists_;
}

// ---- SquadronReach ------------------------------------------------------------------------

std::string_view TakeOffPositionText(std::string_view leg) {
  const std::string_view trimmed = TrimView(leg);
  // A trimmed leg under 9 characters gives no position. Otherwise the first 8 characters are
  // dropped and the rest is trimmed, so "abcdefgh 12 34" gives "12 34".
  return trimmed.size() < 9 ? std::string_view() : TrimView(trimmed.substr(8));
}

bool RangeRuleHolds(long long distance, long long limit, int range_rule) {
  // Rule 5 asks for less than two thirds of the limit, e.g. under 200,000 m for a limit of
  // 300,000. Rules 2, 3 and 50 have fixed bounds. Every rule but 2, 3 and 5, rule 50 included,
  // must also stay under the limit.
  if (range_rule == 5 && static_cast<double>(distance) >= static_cast<double>(limit) / 1.5) {
    return false;
  }
  if (range_rule == 2 && distance >= kRule2Limit) return false;
  if (range_rule == 3 && distance >= 300000) return false;
  if (range_rule == 50 && distance >= 49999) return false;
  const bool radius_limited = range_rule != 2 && range_rule != 3 && range_rule != 5;
  return !(radius_limited && distance >= limit);
}

SquadronReach::SquadronReach(TMainForm& form, int squadron) : form_(form), squadron_(squadron) {
  const TinyText& leg = form.SquadronTable[squadron].SquadronTakeOffLeg;
  // A blank leg leaves no base, so every reach test answers false. A written leg that cannot be
  // read throws out of the constructor.
  if (!leg.empty()) base_ = ReadWholeMetres(TakeOffPositionText(leg));
  ReadLimits();
}

void SquadronReach::ReadLimits() {
  radius_km_ = form_.ActionRadiusKm;
  // The limit is the smaller of the action radius and the squadron's RangeTest reach, in metres.
  // radius_km_ records the radius it came from.
  limit_ = radius_km_ * 1000LL;
  const int reach_km = RangeTest(form_, squadron_);
  if (reach_km < radius_km_) limit_ = reach_km * 1000LL;
}

bool SquadronReach::Within(std::string_view position, const WholeMetrePoint& point,
                           int range_rule) {
  if (position.empty() || !base_) return false;
  // For squadron 0 under rule 0 at exactly the front centre position, the "Y" answer from Distance
  // decides, and the limits are read again afterwards.
  if (squadron_ == 0 && range_rule == 0 && position == form_.FrontCenterPosition) {
    const bool within = Distance(form_, position, 0, 0) == "Y";
    ReadLimits();
    return within;
  }
  return Reaches(point, range_rule);
}

bool SquadronReach::Reaches(const WholeMetrePoint& point, int range_rule) {
  if (!base_) return false;
  if (form_.ActionRadiusKm != radius_km_) ReadLimits();
  // Rules 0 and 2 use the squared shortcut; all other rules measure the full distance. A changed
  // action radius on the form brings the limits up to date first.
  if (range_rule == 0) return !RangeAtLeast(point, *base_, limit_);
  if (range_rule == 2) return !RangeAtLeast(point, *base_, kRule2Limit);
  return RangeRuleHolds(RangeDistance(point, *base_), limit_, range_rule);
}

long long SquadronReach::Limit(int range_rule) {
  if (form_.ActionRadiusKm != radius_km_) ReadLimits();
  return range_rule == 2 ? kRule2Limit : limit_;
}

SquadronReach::SquaredLimit SquadronReach::Squared(long long limit) const {
  SquaredLimit squared;
  if (!base_) {
    // With no base, surely_beyond is -1, which is below any square of offsets.
    squared.surely_beyond = -1;
    return squared;
  }
  // The centre sits one metre below the base, so offsets from it equal those that RangeAtLeast
  // takes.
  squared.centre = {base_->x - 1, base_->y - 1};
  // Whole metres are the root cut down, and a point on the centre measures one metre: below
  // (limit - 1)^2 the measure is under the limit, above (limit + 1)^2 it is over.
  if (limit >= 2 && limit <= SquaredLimit::kSquaredAxis) {
    squared.surely_within = (limit - 1) * (limit - 1);
    squared.surely_beyond = (limit + 1) * (limit + 1);
  }
  return squared;
}

bool SquadronReach::Within(std::string_view position, int range_rule) {
  if (position.empty()) return false;
  return Within(position, ReadWholeMetres(position), range_rule);
}
