/*
 * Helpers for missions against ground columns. They read positions from route point texts, sort
 * columns into kinds by words in their type, and pick random columns with redraws. They also test
 * reach, take scratch target locations, and walk a column's route to find where a flight meets it.
 * ColumnTargetsTaken groups squadrons by home base, role and side, and counts per group how many
 * target legs name each column. It reads the legs again only when the squadron table's change
 * counter has moved, and matches names through a character tree built once from the form's
 * columns.
 */
#include "mission_generation/column_targets.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/flat_name_map.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/waypoint_text.h"
#include "platform/ascii.h"

namespace {

// Highest route point index InterceptionWalk looks at, besides the route's capacity.
constexpr int kLastWalkedPoint = 1000;

}  // namespace

// The first field with its trailing blank, then the next field found within 50 characters of that
// blank: "  1200.5 3400.0 - 50" gives "1200.5 3400.0". A second field with no blank after it is
// dropped, so "1200.5 3400.0" gives "1200.5 ". A text with a single field gives an empty string.
std::string RoutePointPosition(const std::string& route_point) {
  const std::string_view text = TrimView(route_point);
  const size_t blank = text.find(' ');
  // The second field is looked for in the 50 characters from the first blank on.
  const size_t from = blank == std::string_view::npos ? 0 : blank;
  const std::string_view rest =
      from >= text.size() ? std::string_view() : TrimView(text.substr(from, 50));
  const size_t field_end = rest.find(' ');
  const std::string_view field =
      field_end == std::string_view::npos ? std::string_view() : rest.substr(0, field_end);
  const std::string_view head =
      blank == std::string_view::npos ? std::string_view() : text.substr(0, blank + 1);
  std::string position;
  position.reserve(head.size() + field.size());
  position.append(head).append(field);
  return position;
}

namespace {

// Whether `c` is the lower-case ASCII letter `letter` in either case: setting the case bit
// lower-cases exactly the upper-case letter of it.
bool LowerLetterMatches(char c, char letter) {
  return (static_cast<unsigned char>(c) | 0x20) == static_cast<unsigned char>(letter);
}

// Whether the column's type holds `word`, lower-case ASCII letters (at least one), in any letter
// case. The places of its first letter are found first: most types hold it seldom.
bool TypeHolds(const ColumnEntry& column, std::string_view word) {
  const std::string_view type = column.ColumnType;
  if (word.size() > type.size()) return false;
  const char* const last_start = type.data() + (type.size() - word.size());
  for (const char* at = type.data(); at <= last_start; ++at) {
    if (!LowerLetterMatches(*at, word[0])) continue;
    size_t k = 1;
    while (k < word.size() && LowerLetterMatches(at[k], word[k])) ++k;
    if (k == word.size()) return true;
  }
  return false;
}

}  // namespace

// Type words match in any letter case, so "ARMOR" and "Armor" both count, and one type may match
// more than one kind.
bool IsArmourColumn(const ColumnEntry& column) {
  return TypeHolds(column, "armor");
}

bool IsTrainColumn(const ColumnEntry& column) {
  return TypeHolds(column, "train");
}

bool IsVehicleColumn(const ColumnEntry& column) {
  return TypeHolds(column, "vehicle");
}

bool IsShipColumn(const ColumnEntry& column) {
  return TypeHolds(column, "ship");
}

bool IsCarrierColumn(const ColumnEntry& column) {
  return Contains(column.ColumnType, "CV") && !Contains(column.ColumnType, "LCVP");
}

// Side 1's patrol area is the first PatrolText entry and side 2's is the entry at kPatrolEntries;
// any other side has none.
std::string PatrolAreaName(const TMainForm& form, std::string_view side) {
  if (side == "1") return form.PatrolText[0];
  if (side == "2") return form.PatrolText[kPatrolEntries];
  return std::string();
}

bool OnOwnPatrolArea(const TMainForm& form, const ColumnEntry& column) {
  const std::string area = PatrolAreaName(form, column.ColumnArmy);
  return !area.empty() && column.ColumnPlace == area;
}

bool ColumnPresence::Present(TMainForm& form) {
  if (form.LastColumn >= 0) return true;
  if (!reported_) {
    ErrorLog(form, "The campaign has no ground columns: " + phase_ + " finds none.");
    reported_ = true;
  }
  return false;
}

// Draws a column, then, up to five times, draws again while the current one is unsuitable. The
// result may still be unsuitable, so callers check it again.
int PickColumn(TMainForm& form, const std::function<bool(int)>& unsuitable) {
  int column = form.Random(form.LastColumn + 1);
  for (int redraw = 0; redraw < 5; ++redraw) {
    if (unsuitable(column)) column = form.Random(form.LastColumn + 1);
  }
  return column;
}

// Passes with margin 5, or with both margins 3 and 0. A non-flyable squadron whose role is not "4"
// passes wherever the column is.
bool ColumnReachTest(TMainForm& form, SquadronReach& reach, int squadron,
                     const std::string& position) {
  if (reach.Within(position, 5)) return true;
  if (reach.Within(position, 3) && reach.Within(position, 0)) return true;
  const SquadronEntry& entry = form.SquadronTable[squadron];
  return entry.SquadronFlyable == "0" && entry.SquadronRole != "4";
}

// Takes the entry after LastScratchLocation; when that entry is outside the location table, it
// logs and changes nothing.
std::optional<int> TakeScratchLocation(TMainForm& form, int squadron) {
  const int next = form.LastScratchLocation + 1;
  if (!LocationTableType::Contains(next)) {
    ErrorLog(form, "No room for another target location: the mission of " +
                       SquadronLabel(form, squadron) + " is left out.");
    return std::nullopt;
  }
  form.LastScratchLocation = next;
  form.SquadronTable[squadron].SquadronTargetLocation = next;
  return next;
}

// Gives up when ColumnDensity is "None", when the drawn column is still unsuitable or not
// also_wanted, or when a column at its destination is off its own patrol area. It also gives up
// when route point 1 is out of reach or a leg is missing. Otherwise it takes a scratch location
// named after the column's place and leaves its position to the caller.
std::optional<FollowedColumn> TakeFollowedColumn(
    TMainForm& form, const PlanRun& run, int squadron,
    const std::function<bool(const ColumnEntry&)>& also_wanted) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  auto unsuitable = [&](int c) {
    const ColumnEntry& column = form.ColumnTable[c];
    return run.ColumnLeftOut(c) || column.ColumnArmy == entry.SquadronArmy ||
           column.ColumnStatus == "Y" || column.ColumnPlace == "Blank";
  };
  const int c = PickColumn(form, unsuitable);
  if (form.ColumnDensity.Text == "None" || unsuitable(c)) return std::nullopt;
  const ColumnEntry& column = form.ColumnTable[c];
  if (!also_wanted(column)) return std::nullopt;
  if (column.ColumnPlace == column.ColumnDestination && !OnOwnPatrolArea(form, column)) {
    return std::nullopt;
  }
  SquadronReach reach(form, squadron);
  if (!ColumnReachTest(form, reach, squadron, RoutePointPosition(column.ColumnRoute[1]))) {
    return std::nullopt;
  }
  if (entry.SquadronTakeOffLeg.empty() || column.ColumnRoute[1].empty()) return std::nullopt;

  const std::optional<int> n = TakeScratchLocation(form, squadron);
  if (!n) return std::nullopt;
  form.LocationTable[*n].LocationName = column.ColumnPlace;
  return FollowedColumn{c, *n};
}

// Moves the meeting point along the route while the column would reach it sooner than the flight
// from its base. It writes the point's position into the location and returns the last index
// taken. For example, flight speed 100 over 30000 metres gives 300, and column speed 10 over 2000
// metres gives 200 < 300, so the walk moves on and adds the next leg to the column's distance.
// Times use integer division, and empty points and those route_end rejects are skipped.
int InterceptionWalk(TMainForm& form, int squadron, int column, int location,
                     const std::string& kept_point, int start, int first, int column_speed,
                     int flight_speed, const std::function<bool(int)>& route_end) {
  const ColumnRoutePoints& route = form.ColumnTable[column].ColumnRoute;
  PositionText& target = form.LocationTable[location].LocationPosition;
  const TinyText& take_off = form.SquadronTable[squadron].SquadronTakeOffLeg;
  const std::string base = Trim(Copy(take_off, 8, 99));

  target = RoutePointPosition(route[start]);
  long long column_metres = GetDistance(kept_point, target);
  int chosen = start;
  for (int k = first; k <= kLastWalkedPoint && k < kColumnRouteCapacity; ++k) {
    if (route[k].empty() || !route_end(k)) continue;
    const long long flight_time = GetDistance(target, base) / flight_speed;
    const long long column_time = column_metres / column_speed;
    // Once the flight gets to the point first, the meeting point stays where it is.
    if (column_time >= flight_time) break;
    const std::string next = RoutePointPosition(route[k]);
    column_metres += GetDistance(Trim(target), next);
    chosen = k;
    target = next;
  }
  return chosen;
}

// "350.7" gives 350; a speed without a point is read whole.
int WholeSpeed(const std::string& speed) {
  return StrToInt(speed.substr(0, speed.find('.')));
}

// The columns' names as a tree of their characters: one walk from each place of a text finds
// every name that starts there. The nodes, their children and the columns named at each are
// kept in three flat lists linked by index.
class ColumnTargetsTaken::ColumnNames {
 public:
  // The node list gets room for one node per name character plus the root, the most Add can
  // create, so pushes never reallocate. Names are trimmed, and an empty name is recorded at the
  // root.
  explicit ColumnNames(const TMainForm& form) : count_(form.LastColumn + 1) {
    first_characters_.fill(-1);
    size_t characters = 0;
    for (int c = 0; c <= form.LastColumn; ++c) {
      characters += TrimView(form.ColumnTable[c].ColumnName).size();
    }
    nodes_.reserve(characters + 1);
    nodes_.emplace_back();
    named_.reserve(static_cast<size_t>(std::max(count_, 0)));
    for (int c = 0; c <= form.LastColumn; ++c) Add(TrimView(form.ColumnTable[c].ColumnName), c);
  }

  int Count() const { return count_; }

  // The columns whose names `text` holds, in order, each once. Every text holds an empty name.
  std::vector<int> HeldBy(std::string_view text) const {
    // Names at the root come first, then each start follows the tree as far as the text matches.
    // Duplicates are removed after sorting, so the result is ascending: with "A" for column 3 and
    // "A1" for column 0, "xA1" gives {0, 3}.
    std::vector<int> found;
    AppendNamedAt(0, found);
    for (size_t start = 0; start < text.size(); ++start) {
      int node = 0;
      for (size_t at = start; at < text.size(); ++at) {
        node = Child(node, text[at]);
        if (node < 0) break;
        AppendNamedAt(node, found);
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

 private:
  struct Node {
    char character = 0;     // the last character of the names that pass through here
    int first_child = -1;   // into nodes_
    int next_sibling = -1;  // into nodes_
    int first_named = -1;   // into named_: the columns named by the characters up to here
    int last_named = -1;
  };
  struct Named {
    int column;
    int next = -1;  // into named_
  };

  // The root's children come from the 256-entry table; other nodes' children are searched along
  // their sibling list.
  int Child(int node, char c) const {
    // Most places of a text start no name: the first character is looked up directly.
    if (node == 0) return first_characters_[static_cast<unsigned char>(c)];
    for (int child = nodes_[static_cast<size_t>(node)].first_child; child >= 0;
         child = nodes_[static_cast<size_t>(child)].next_sibling) {
      if (nodes_[static_cast<size_t>(child)].character == c) return child;
    }
    return -1;
  }

  void AppendNamedAt(int node, std::vector<int>& found) const {
    for (int n = nodes_[static_cast<size_t>(node)].first_named; n >= 0;
         n = named_[static_cast<size_t>(n)].next) {
      found.push_back(named_[static_cast<size_t>(n)].column);
    }
  }

  // A new child goes to the front of its parent's sibling list. The column is appended to the end
  // node's named list through last_named, so columns sharing a name keep their order.
  void Add(std::string_view name, int column) {
    int node = 0;
    for (const char c : name) {
      int child = Child(node, c);
      if (child < 0) {
        child = static_cast<int>(nodes_.size());
        Node added;
        added.character = c;
        if (node == 0) {
          first_characters_[static_cast<unsigned char>(c)] = child;
        } else {
          added.next_sibling = nodes_[static_cast<size_t>(node)].first_child;
          nodes_[static_cast<size_t>(node)].first_child = child;
        }
        nodes_.push_back(added);
      }
      node = child;
    }
    const int n = static_cast<int>(named_.size());
    named_.push_back(Named{column});
    Node& named_here = nodes_[static_cast<size_t>(node)];
    if (named_here.last_named >= 0) {
      named_[static_cast<size_t>(named_here.last_named)].next = n;
    } else {
      named_here.first_named = n;
    }
    named_here.last_named = n;
  }

  int count_;
  std::array<int, 256> first_characters_;  // the root's children, by character; -1 for none
  std::vector<Node> nodes_;
  std::vector<Named> named_;
};

// The base number is shifted by 32 and the role number by 16, with the side in the low bits: base
// 1, role 2, side 0 gives key 0x100020000.
ColumnTargetsTaken::ColumnTargetsTaken(const TMainForm& form)
    : names_(std::make_unique<const ColumnNames>(form)) {
  // A group is known by the numbers of its role, home base and side, each numbered as first
  // met: no key text is put together per squadron.
  FlatNameMap roles;
  FlatNameMap bases;
  FlatNameMap sides;
  const auto number = [](FlatNameMap& numbers, std::string_view name) -> std::uint64_t {
    int found = numbers.Find(name);
    if (found < 0) {
      found = static_cast<int>(numbers.size());
      numbers.Insert(name, found);
    }
    return static_cast<std::uint64_t>(found);
  };
  const SquadronTableType& squadrons = form.SquadronTable;
  std::unordered_map<std::uint64_t, int> group_by_key;
  const size_t count = static_cast<size_t>(std::max(form.LastSquadron + 1, 0));
  group_by_key.reserve(count);
  group_of_.reserve(count);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& entry = squadrons[s];
    const std::uint64_t key = (number(bases, entry.SquadronHomeBase) << 32) |
                              (number(roles, entry.SquadronRole) << 16) |
                              number(sides, entry.SquadronArmy);
    const auto [group, added] = group_by_key.try_emplace(key, static_cast<int>(groups_.size()));
    if (added) groups_.emplace_back();
    groups_[static_cast<size_t>(group->second)].push_back(s);
    group_of_.push_back(group->second);
  }
  // Each squadron starts with an unread leg. A group's naming counts stay empty until one of its
  // legs names a column, and no_naming_ holds the zeros shared by such groups.
  legs_.resize(group_of_.size());
  naming_.resize(groups_.size());
  no_naming_.assign(static_cast<size_t>(std::max(names_->Count(), 0)), 0);
  read_at_.resize(groups_.size());
}

ColumnTargetsTaken::~ColumnTargetsTaken() = default;

// Counts only legs of the asker's own group. No holder means the column is free, and two or more
// mean another squadron holds it. With exactly one holder, the column is taken unless that leg is
// the asker's own. Unknown squadrons and columns throw out_of_range.
bool ColumnTargetsTaken::TakenByOther(const TMainForm& form, int squadron, int column) const {
  const size_t group = static_cast<size_t>(group_of_.at(static_cast<size_t>(squadron)));
  if (column < 0 || column >= names_->Count()) {
    throw std::out_of_range("no column " + std::to_string(column) + " in the phase");
  }
  ReadLegs(form, static_cast<int>(group));
  // The asker's own leg counts once at most: only a single holder needs a look at whose it is.
  const int holding = NamingOf(group)[static_cast<size_t>(column)];
  if (holding != 1) return holding > 1;
  return !Names(squadron, column);
}

ColumnTargetsTaken::Asker ColumnTargetsTaken::For(const TMainForm& form, int squadron) const {
  const int group = group_of_.at(static_cast<size_t>(squadron));
  ReadLegs(form, group);
  return Asker(NamingOf(static_cast<size_t>(group)), legs_[static_cast<size_t>(squadron)]->columns);
}

// A group whose legs never named a column shares no_naming_'s zeros.
const std::vector<int>& ColumnTargetsTaken::NamingOf(size_t group) const {
  return naming_[group].empty() ? no_naming_ : naming_[group];
}

bool ColumnTargetsTaken::Names(int squadron, int column) const {
  const std::vector<int>& columns = legs_[static_cast<size_t>(squadron)]->columns;
  return std::binary_search(columns.begin(), columns.end(), column);
}

// A squadron whose leg text is unchanged is skipped. Otherwise its old columns are taken back from
// the counts before the new ones are added: a leg changed from naming {2} to {2, 5} takes
// naming[2] from 1 to 0 to 1, and naming[5] from 0 to 1.
void ColumnTargetsTaken::ReadLegs(const TMainForm& form, int group) const {
  const size_t at = static_cast<size_t>(group);
  const std::uint64_t changes = form.SquadronTable.Changes();
  if (read_at_[at] == changes) return;
  read_at_[at] = changes;
  std::vector<int>& naming = naming_[at];
  for (const int s : groups_[at]) {
    const TinyText& leg = form.SquadronTable[s].SquadronTargetLeg;
    std::optional<LegRead>& read = legs_[static_cast<size_t>(s)];
    if (read && read->leg == leg) continue;
    if (read) {
      for (const int c : read->columns) --naming[static_cast<size_t>(c)];
    }
    read = LegRead{leg.str(), names_->HeldBy(leg)};
    if (!read->columns.empty() && naming.empty()) naming = no_naming_;
    for (const int c : read->columns) ++naming[static_cast<size_t>(c)];
  }
}
