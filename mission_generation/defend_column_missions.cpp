#include "mission_generation/defend_column_missions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/map_box.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_preference.h"
#include "mission_generation/mission_texts.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "mission_generation/planned_legs.h"
#include "mission_generation/squadron_traits.h"
#include "platform/errors.h"

using namespace std::string_view_literals;

namespace {

constexpr int kCircle = 12000;

struct Offset {
  int dx;
  int dy;
};

// The circuit over route points 1, 2 and 3 after the line over point 0.
constexpr std::array<Offset, 6> kAroundFirst{
    {{0, kCircle}, {-kCircle, 0}, {0, -kCircle}, {kCircle, 0}, {0, kCircle}, {-kCircle, 0}}};
constexpr std::array<Offset, 7> kAroundSecond{{{kCircle, 0},
                                               {0, kCircle},
                                               {0, kCircle},
                                               {-kCircle, 0},
                                               {0, -kCircle},
                                               {kCircle, 0},
                                               {0, kCircle}}};
constexpr std::array<Offset, 5> kAroundThird{
    {{0, kCircle}, {-kCircle, 0}, {0, -kCircle}, {kCircle, 0}, {0, kCircle}}};

bool FirstPointsRouted(const ColumnEntry& column) {
  for (int k = 0; k <= 3; ++k) {
    if (column.ColumnRoute[k].size() <= 3) return false;
  }
  return true;
}

bool Qualifies(const TMainForm& form, int i) {
  const SquadronEntry& squadron = form.SquadronTable[i];
  if (squadron.SquadronRole != "1"sv || FliesRocketInterceptor(squadron) || IsJabo(squadron)) {
    return false;
  }
  if (Contains(squadron.SquadronClass, "P_11C") && squadron.SquadronArmy == "2"sv) return false;
  if (i != 0) return true;
  const int target = squadron.SquadronTargetLocation;
  const bool chose_this_target =
      target >= 0 &&
      form.SelectTarget.Text == std::as_const(form.LocationTable)[target].LocationName;
  const int preference = PlayerPreference(form);
  return !chose_this_target && (preference == kPreferRandom || preference == kPreferDefense);
}

// Route point 1 of a column as the scan measures it, with its first two points read once for
// every squadron; no phase changes a column's route.
struct ColumnStart {
  bool routed = false;                    // points 0 to 3 hold positions
  std::string point;                      // the first two fields of point 1
  std::optional<WholeMetrePoint> metres;  // of `point`, when it reads
};

// The starts of all columns, and by side the columns the scan of a squadron other than the
// player's has to ask about. A column is left off its side's list when the scan surely turns it
// down without a draw: it is not routed, or it is out of the mission or its point 1 is too short,
// and its point reads (measuring it then changes nothing) or is empty.
struct ColumnStarts {
  std::vector<ColumnStart> by_column;
  std::unordered_map<std::string, std::vector<int>> scanned_by_side;
};

bool SurelyTurnedDown(const ColumnEntry& column, const ColumnStart& start) {
  if (!start.routed) return true;
  const bool measured_quietly = start.metres || start.point.empty();
  return measured_quietly && (start.point.size() <= 3 || column.ColumnInMission != "Y"sv);
}

ColumnStarts ReadColumnStarts(const TMainForm& form) {
  ColumnStarts starts;
  starts.by_column.resize(static_cast<size_t>(std::max(form.LastColumn + 1, 0)));
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    ColumnStart& start = starts.by_column[static_cast<size_t>(c)];
    start.routed = FirstPointsRouted(column);
    start.point = FirstTwoFields(column.ColumnRoute[1]);
    try {
      if (!start.point.empty()) start.metres = ReadWholeMetres(start.point);
    } catch (const ConversionError&) {
      start.metres.reset();
    }
    if (!SurelyTurnedDown(column, start))
      starts.scanned_by_side[column.ColumnArmy.str()].push_back(c);
  }
  return starts;
}

// The map's box, worked out at the first defence that circles a column and kept for the rest:
// the scratch places the defences take lie beyond the map's own.
class MapBoxOnce {
 public:
  const std::optional<MapBox>& Of(const TMainForm& form) {
    if (!box_) box_ = PlacesBox(form);
    return *box_;
  }

 private:
  std::optional<std::optional<MapBox>> box_;
};

class ColumnDefence {
 public:
  ColumnDefence(TMainForm& form, PlanRun& run, const ColumnStarts& starts, MapBoxOnce& map,
                int squadron)
      : form_(form),
        run_(run),
        map_(map),
        scan_(starts),
        starts_(starts.by_column),
        i_(squadron),
        entry_(form.SquadronTable[squadron]),
        reach_(form, squadron),
        speed_(SetSpeed(form, squadron)) {}

  // Nothing changes the squadron's record before it takes a scratch location.
  void Plan(RecordBeforeTurn& before) {
    const int c = Candidate();
    if (c < 0 || Blocked(form_.ColumnTable[c])) return;
    before.Keep();
    const std::optional<int> t = TakeScratchLocation(form_, i_);
    if (t) Assign(c, *t);
  }

 private:
  // The target's position is read the first time it is asked for; it does not move while the
  // squadron's columns are scanned.
  bool TargetOutOfReach() {
    const int target = entry_.SquadronTargetLocation;
    if (target < 0) return true;
    const PositionText& position = std::as_const(form_.LocationTable)[target].LocationPosition;
    if (position.empty()) return true;
    if (!target_point_) target_point_ = ReadWholeMetres(position);
    return !reach_.Within(position, *target_point_, 0);
  }

  // reach_.Within(start.point, rule), with the point read in advance where it reads. Away from
  // the player's squadron the squares settle most points under rules 0 and 2.
  bool Reaches(const ColumnStart& start, int range_rule) {
    if (!start.metres) return reach_.Within(start.point, range_rule);
    if (i_ != 0 && !start.point.empty() && (range_rule == 0 || range_rule == 2)) {
      std::optional<SquadronReach::SquaredLimit>& squared = range_rule == 0 ? reach_0_ : reach_2_;
      if (!squared) squared = reach_.Squared(reach_.Limit(range_rule));
      const int settled = squared->Settle(*start.metres);
      if (settled >= 0) return settled == 1;
    }
    return reach_.Within(start.point, *start.metres, range_rule);
  }

  bool FirstScanMatch(int c) {
    const ColumnEntry& column = std::as_const(form_.ColumnTable)[c];
    const ColumnStart& start = starts_[static_cast<size_t>(c)];
    if (run_.ColumnLeftOut(c) || !start.routed) return false;
    const std::string& point = start.point;
    if (column.ColumnArmy != entry_.SquadronArmy || !Reaches(start, 0)) return false;
    if (!Reaches(start, 2) && entry_.TypePayload5 == "none"sv) return false;
    if (point.size() <= 3 || column.ColumnInMission != "Y"sv) return false;
    const bool takes =
        TargetOutOfReach() || form_.Random(16) == 0 ||
        (entry_.SquadronEscortOf == -1 && column.ColumnUnitName == entry_.SquadronHomeBase);
    if (!takes) return false;
    return !run_.OffMap(column.ColumnPlace.str()) && !Contains(column.ColumnPlace, "English_") &&
           column.ColumnPlace != "the_English_Channel"sv;
  }

  // The last matching column; the squadron's own ship beats every other.
  int Candidate() {
    int candidate = -1;
    if (i_ == 0) {
      // The player's squadron measured against the front centre may widen the action radius:
      // every column is asked.
      for (int c = 0; c <= form_.LastColumn; ++c) {
        if (FirstScanMatch(c)) candidate = c;
      }
    } else if (const auto side = scan_.scanned_by_side.find(entry_.SquadronArmy.str());
               side != scan_.scanned_by_side.end()) {
      for (const int c : side->second) {
        if (FirstScanMatch(c)) candidate = c;
      }
    }
    for (const int c : run_.ColumnsCarrying(entry_.SquadronHomeBase)) {
      const ColumnEntry& column = std::as_const(form_.ColumnTable)[c];
      if (!run_.ColumnLeftOut(c) && starts_[static_cast<size_t>(c)].routed &&
          column.ColumnInMission == "Y"sv) {
        candidate = c;
      }
    }
    return candidate;
  }

  // The player's squadron defends a column only when asked to or when the enemy attacks its
  // place; land-based fighters leave ships on their patrol area alone.
  bool Blocked(const ColumnEntry& column) const {
    bool blocked = false;
    if (i_ == 0 && PlayerPreference(form_) != kPreferDefense) {
      blocked = !EnemyAttacks(column.ColumnPlace);
    }
    const bool front_at_sea =
        ContainsAny(form_.FrontCenterName, {"Sea", "Harbor", "_Port", "_Bay", "Ocean"});
    if (entry_.SquadronEscortOf == -1 && entry_.SquadronTargetLocation == form_.FrontCenterIndex &&
        front_at_sea) {
      blocked = false;
    }
    if (column.ColumnPlace == PatrolAreaName(form_, entry_.SquadronArmy) &&
        ContainsAny(entry_.SquadronHomeBase, {"Airfield", "Airstrip"})) {
      blocked = true;
    }
    return blocked;
  }

  bool EnemyAttacks(std::string_view place) const {
    const TinyText& side = form_.SquadronTable[0].SquadronArmy;
    for (int j = 1; j <= form_.LastSquadron; ++j) {
      const SquadronEntry& enemy = form_.SquadronTable[j];
      if (enemy.SquadronArmy == side || enemy.SquadronTargetLocation < 0) continue;
      if (std::as_const(form_.LocationTable)[enemy.SquadronTargetLocation].LocationName == place)
        return true;
    }
    return false;
  }

  // The circuit's points stay over the map: a column near its edge is circled on the map's side.
  template <size_t N>
  void Circle(std::string& leg, LocationEntry& target, const std::string& centre,
              const std::array<Offset, N>& offsets, const std::optional<MapBox>& map) {
    target.LocationPosition = centre;
    for (const Offset& offset : offsets) {
      std::string point = MoveCoordinates(form_, centre, offset.dx, offset.dy);
      if (map) {
        const WholeMetrePoint within = WithinBox(*map, ReadWholeMetres(point));
        point = IntToStr(within.x) + ".00 " + IntToStr(within.y) + ".00";
      }
      leg += PlannedLine(kNormFly, point, speed_);
    }
  }

  // The unit the briefing names: a column that has no name of its own but the one the loader
  // made from its type is named by where it stands, as a player would look for it.
  static std::string_view BriefedName(const ColumnEntry& column) {
    const bool placed = !column.ColumnPlace.empty() && column.ColumnPlace != "Blank"sv;
    return placed && IsTypeMadeUnitName(column) ? column.ColumnPlace.view()
                                                : column.ColumnUnitName.view();
  }

  void Assign(int c, int t) {
    const ColumnEntry& column = form_.ColumnTable[c];
    LocationEntry& target = form_.LocationTable[t];
    entry_.SquadronTargetColumn = c;
    const std::string start = FirstTwoFields(column.ColumnRoute[0]);
    target.LocationPosition = start;
    std::string leg = PlannedLine(kNormFly, MoveCoordinates(form_, start, 0, 0), speed_);
    const std::optional<MapBox>& map = map_.Of(form_);
    Circle(leg, target, FirstTwoFields(column.ColumnRoute[1]), kAroundFirst, map);
    Circle(leg, target, FirstTwoFields(column.ColumnRoute[2]), kAroundSecond, map);
    Circle(leg, target, FirstTwoFields(column.ColumnRoute[3]), kAroundThird, map);
    entry_.SquadronTargetLeg = leg;
    target.LocationName = column.ColumnPlace;
    // The column is the squadron's own side's.
    target.LocationArmy = entry_.SquadronArmy;
    SetMissionTexts(form_, i_, 10, SummaryText(form_, 22, BriefedName(column)));
    entry_.SquadronEscortOf = -1;
    entry_.SquadronTargetObject.clear();
    entry_.SquadronWeapons = entry_.TypeDefaultWeapons;
    entry_.SquadronTaskCode = "5";
    entry_.SquadronJoinLeg.clear();
    entry_.SquadronRendezvousLeg.clear();
    entry_.SquadronHalfWayLeg.clear();
    CreateHalfWay(form_, i_, 0);
  }

  TMainForm& form_;
  PlanRun& run_;
  MapBoxOnce& map_;
  const ColumnStarts& scan_;
  const std::vector<ColumnStart>& starts_;
  int i_;
  SquadronEntry& entry_;
  SquadronReach reach_;
  std::string speed_;
  std::optional<WholeMetrePoint> target_point_;
  std::optional<SquadronReach::SquaredLimit> reach_0_;  // read at the first measure by rule 0
  std::optional<SquadronReach::SquaredLimit> reach_2_;
};

}  // namespace

void PlanColumnDefence(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Defend Column Missions.");
  ColumnPresence columns("the column defence");
  const ColumnStarts starts = ReadColumnStarts(form);
  MapBoxOnce map;
  for (int i = form.LastSquadron; i >= 0; --i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y"sv) continue;
    if (!Qualifies(form, i) || !columns.Present(form)) continue;
    if (form.ColumnDensity.Text == "None"sv) continue;
    PlanTurn(run, i, "Column defence", [&](RecordBeforeTurn& before) {
      ColumnDefence(form, run, starts, map, i).Plan(before);
    });
  }
}
