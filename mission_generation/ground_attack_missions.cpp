#include "mission_generation/ground_attack_missions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/random_generator.h"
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
#include "platform/ascii.h"

using namespace std::string_view_literals;

namespace {

constexpr int kColumnSpeed = 18;
constexpr int kSeaSearchBriefs = 23;

// How many attempts (the value less one) the squadron makes to find a column.
int AttackChance(TMainForm& form, PlanRun& run, int i) {
  const SquadronEntry& squadron = form.SquadronTable[i];
  const ShortText& role = squadron.SquadronRole;
  const ShortText& type = squadron.SquadronClass;
  const int preference = PlayerPreference(form);
  const bool player = i == 0;
  const bool berlin_or_balaton = Contains(form.MapTitle, "Berlin") || form.MapTitle == "Balaton"sv;

  int chance = 0;
  if (role == "1"sv) chance = form.Random(5);
  if (role == "4"sv) chance = 10;
  if (role == "7"sv) chance = 10;
  if (role == "6"sv) chance = 0;
  if (squadron.SquadronNation == "um"sv && role == "1"sv) chance += 1;
  if (IsJabo(squadron)) chance = 10;
  if (Contains(squadron.SquadronName, "IJN_AG_601")) chance = 0;
  if (Contains(squadron.SquadronName, "IJA_F_TS")) chance = 0;
  if (player && preference == kPreferGroundAttack) chance = 3;
  if (player && preference > kPreferTankBusting) chance = 10;
  if (player && (preference == kPreferShippingStrike || preference == kPreferBridgeAttack ||
                 preference == kPreferAirSuperiority || preference == kPreferSweepRecon)) {
    chance = 0;
  }
  // The player's wish for airfield attacks holds back every squadron's ground attacks.
  if (preference == kPreferAirfieldAttack || (preference == kPreferFactoryAttack && player)) {
    chance = 0;
  }
  if (Contains(type, "P_11C") && squadron.SquadronArmy == "2"sv) chance = 10;
  if (Contains(type, "P_47") && !Contains(form.MapTitle, "Berlin") &&
      form.MapTitle != "Balaton"sv) {
    chance = 10;
  }
  if (FliesRocketInterceptor(squadron)) chance = 0;
  if (role == "1"sv && squadron.SquadronHomeBase == "English_Airfield"sv && berlin_or_balaton) {
    chance = 0;
  }
  if (Contains(type, "G4M2E")) chance = 0;
  if (PayloadAbsent(squadron.TypePayload2.str())) chance = 0;
  if (role == "1"sv && run.OffMap(squadron.SquadronHomeBase.str())) chance = 0;
  if (player && squadron.SquadronTargetLocation >= 0 &&
      form.SelectTarget.Text ==
          std::as_const(form.LocationTable)[squadron.SquadronTargetLocation].LocationName) {
    chance = 0;
  }
  if (squadron.SquadronMissionType ==
      form.Messages.Text(MessageSection::kBriefs, kSeaSearchBriefs)) {
    chance = 0;
  }
  return chance;
}

// What the phase asks of every column before it weighs a squadron against it, read once: the
// plan changes none of the column's fields, its start or the front.
struct ColumnFacts {
  std::string side;   // ColumnArmy
  int side_code = 0;  // SideCode(side)
  bool open = false;  // in the mission, no ship, no "C" mark but on armour, a place on the map
  bool near_front = false;  // route point 0 lies within the front radius
};

// A column open and near the front, with the point its route starts at, kept beside it so that
// every squadron's reach test walks one packed list.
struct OpenColumn {
  int column = 0;
  bool has_point = false;  // the start has a text and a point read from it
  WholeMetrePoint point;
};

struct ColumnFactsTable {
  std::vector<ColumnFacts> facts;  // by column
  // The columns open and near the front, in index order: the only ones a squadron may take.
  std::vector<OpenColumn> open_near_front;
  // Of those, the ones not of side "1" (at 1) and not of side "2" (at 2): all a squadron of
  // that side may take.
  std::array<std::vector<OpenColumn>, 3> open_near_front_against;
};

// A side text as a number to compare without reading text: 1 or 2 for "1" and "2", 0 for any
// other text, which only a comparison of the texts tells apart.
int SideCode(const std::string& side) {
  if (side == "1"sv) return 1;
  if (side == "2"sv) return 2;
  return 0;
}

bool SameSide(const ColumnFacts& facts, int side_code, const std::string& side) {
  return facts.side_code == side_code && (side_code != 0 || facts.side == side);
}

ColumnFactsTable ReadColumnFacts(const TMainForm& form, const PlanRun& run) {
  ColumnFactsTable table;
  std::vector<ColumnFacts>& facts = table.facts;
  facts.resize(static_cast<size_t>(std::max(form.LastColumn + 1, 0)));
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    const TinyText& place = column.ColumnPlace;
    ColumnFacts& fact = facts[static_cast<size_t>(c)];
    fact.side = column.ColumnArmy;
    fact.side_code = SideCode(fact.side);
    fact.open = column.ColumnInMission == "Y"sv &&
                !(column.ColumnMarks == "C"sv && !IsArmourColumn(column)) &&
                !IsShipColumn(column) && place != "Blank"sv && place != "Future"sv &&
                !run.OffMap(place.str()) && !Contains(place, "English_");
    const RoutePosition& start = run.RouteStart(c, 0);
    fact.near_front = run.NearFront(start);
    if (!fact.open || !fact.near_front) continue;
    OpenColumn open{c, !start.text.empty() && start.point.has_value(), {}};
    if (open.has_point) open.point = *start.point;
    table.open_near_front.push_back(open);
    for (const int side : {1, 2}) {
      if (fact.side_code != side)
        table.open_near_front_against[static_cast<size_t>(side)].push_back(open);
    }
  }
  return table;
}

class GroundAttack {
 public:
  GroundAttack(TMainForm& form, PlanRun& run, const ColumnTargetsTaken& taken,
               const ColumnFactsTable& columns, const SeedsAhead& seeds, int squadron)
      : form_(form),
        run_(run),
        taken_(taken),
        columns_(columns),
        seeds_(seeds),
        i_(squadron),
        entry_(form.SquadronTable[squadron]),
        reach_(form, squadron),
        speed_(SetSpeed(form, squadron)),
        whole_speed_(WholeSpeed(speed_)) {}

  // One attempt; true when the squadron was given a column. Nothing changes the squadron's
  // record before it takes a scratch location.
  bool Attempt(RecordBeforeTurn& before) {
    const int c = Candidate();
    if (c < 0) return false;
    const ColumnEntry& column = form_.ColumnTable[c];
    const RoutePosition& start = run_.RouteStart(c, 0);
    if (Refused(column) || start.text.size() <= 3 || column.ColumnInMission != "Y"sv ||
        IsShipColumn(column) || form_.ColumnDensity.Text == "None"sv || !reach_.Within(start, 0) ||
        !run_.NearFront(start)) {
      return false;
    }
    if (run_.RouteStart(c, 1).text.empty()) {
      ErrorLog(form_, "Column " + column.ColumnName + " [" + IntToStr(c) +
                          "] left out of the plan: its route has no point 1.");
      run_.LeaveOutColumn(c);
      return false;
    }
    before.Keep();
    const std::optional<int> n = TakeScratchLocation(form_, i_);
    if (!n) return false;
    InterceptionWalk(form_, i_, c, *n, start.text, 1, 2, kColumnSpeed, whole_speed_,
                     [&](int k) { return k <= column.ColumnLastRoutePoint; });
    Assign(c, *n);
    return true;
  }

 private:
  bool Eligible(int c) { return !run_.ColumnLeftOut(c) && EligibleWhileLeftIn(c); }

  bool EligibleWhileLeftIn(int c) {
    const ColumnFacts& facts = columns_.facts[static_cast<size_t>(c)];
    if (!facts.open) return false;
    if (facts.side == entry_.SquadronArmy) return false;
    if (!reach_.Within(run_.RouteStart(c, 0), 0) || !facts.near_front) return false;
    return !taken_.TakenByOther(form_, i_, c);
  }

  // The first eligible column; each later one replaces it only on a draw of 0 in three, made
  // before anything else is asked of it.
  int Candidate() { return i_ == 0 ? CandidateAskingEachColumn() : CandidateOfEligibleColumns(); }

  // The player's squadron measured against the front centre may widen the action radius, so
  // its columns are asked one by one as the draws come.
  int CandidateAskingEachColumn() {
    int candidate = -1;
    for (int c = 0; c <= form_.LastColumn; ++c) {
      if (candidate >= 0 && form_.Random(3) != 0) continue;
      if (Eligible(c)) candidate = c;
    }
    return candidate;
  }

  // For any other squadron only a column left out during the turn changes the answers of
  // Eligible, so the eligible columns are listed once, and of the draws after the first
  // candidate only those of eligible columns are read: the last of them to draw 0 wins.
  int CandidateOfEligibleColumns() {
    if (!eligible_) eligible_ = EligibleColumns();
    const auto left_in = [&](int c) { return !run_.ColumnLeftOut(c); };
    const auto first = std::find_if(eligible_->begin(), eligible_->end(), left_in);
    if (first == eligible_->end()) return -1;
    const std::uint32_t seed = form_.Rand.Seed();
    int candidate = *first;
    // Column c makes draw c - *first; the walk down ends at the first candidate itself.
    for (auto later = eligible_->rbegin(); *later > *first; ++later) {
      if (!left_in(*later)) continue;
      if (RandomGenerator::Scale(seeds_.After(seed, *later - *first), 3) == 0) {
        candidate = *later;
        break;
      }
    }
    form_.Rand.SetSeed(seeds_.After(seed, form_.LastColumn - *first));
    return candidate;
  }

  // The columns Eligible accepts while none is left out, in index order. Away from the
  // player's squadron no test has a side effect, so only the columns open and near the front
  // are asked the rest.
  std::vector<int> EligibleColumns() {
    std::vector<int> eligible;
    const SquadronReach::SquaredLimit reach = reach_.Squared(reach_.Limit(0));
    const ColumnTargetsTaken::Asker taken = taken_.For(form_, i_);
    const int side_code = SideCode(entry_.SquadronArmy.str());
    const std::vector<OpenColumn>& open =
        side_code != 0 ? columns_.open_near_front_against[static_cast<size_t>(side_code)]
                       : columns_.open_near_front;
    for (const OpenColumn& column : open) {
      const int c = column.column;
      if (side_code == 0 &&
          SameSide(columns_.facts[static_cast<size_t>(c)], 0, entry_.SquadronArmy.str())) {
        continue;
      }
      if (!InReach(reach, column)) continue;
      if (!taken.TakenByOther(c)) eligible.push_back(c);
    }
    return eligible;
  }

  // reach_.Within(start, 0) for a squadron other than the player's, settled by the squares
  // where they tell.
  bool InReach(const SquadronReach::SquaredLimit& reach, const OpenColumn& column) {
    if (!column.has_point) return false;
    const int settled = reach.Settle(column.point);
    if (settled >= 0) return settled == 1;
    return reach_.Within(run_.RouteStart(column.column, 0), 0);
  }

  bool Refused(const ColumnEntry& column) const {
    const bool armour = IsArmourColumn(column);
    const ShortText& role = entry_.SquadronRole;
    const bool ground_attacker = role == "4"sv || role == "7"sv;
    if (i_ != 0) return !(armour && ground_attacker);
    return PlayerRefusesColumn(PlayerPreference(form_), armour, IsTrainColumn(column),
                               IsVehicleColumn(column), Contains(entry_.TypePayload2, "default"),
                               ground_attacker);
  }

  void Assign(int c, int n) {
    const ColumnEntry& column = form_.ColumnTable[c];
    LocationEntry& target = form_.LocationTable[n];
    target.LocationName = column.ColumnPlace;
    target.LocationArmy = EnemySide(entry_);
    int line = 13;
    if (IsArmourColumn(column)) line = 14;
    if (IsTrainColumn(column)) line = 15;
    SetMissionTexts(form_, i_, line, SummaryText(form_, line, column.ColumnPlace));
    entry_.SquadronWeapons = entry_.TypePayload2;
    entry_.SquadronEscortOf = -1;
    entry_.SquadronTargetObject.clear();
    entry_.SquadronTaskCode = "9";
    entry_.SquadronTargetLeg = TargetLeg(column, target.LocationPosition);
    entry_.SquadronJoinLeg.clear();
    entry_.SquadronRendezvousLeg.clear();
    entry_.SquadronHalfWayLeg.clear();
    if (i_ == 0) entry_.SquadronTargetObject = column.ColumnName;
    CreateHalfWay(form_, i_, 0);
  }

  std::string TargetLeg(const ColumnEntry& column, std::string_view at) const {
    const std::string tail = " " + column.ColumnType.substr(0, column.ColumnType.find(' ')) + " 1";
    const ShortText& role = entry_.SquadronRole;
    std::string leg = PlannedLine(kGroundAttack, at, speed_, tail);
    if (role == "1"sv || role == "4"sv) {
      leg = PlannedLineAt(kGroundAttack, at, "500.0", speed_, tail);
    } else if (role == "6"sv) {
      leg = PlannedLine(kNormFly, at, speed_, " ");
    }
    const std::string& altitude_box = form_.TgtAltBox.Text;
    if (i_ == 0 && altitude_box != "Transit Altitude"sv) {
      leg = PlannedLineAt(kGroundAttack, at, Trim(altitude_box.substr(0, 4)) + ".0", speed_, tail);
    }
    return leg;
  }

  TMainForm& form_;
  PlanRun& run_;
  const ColumnTargetsTaken& taken_;
  const ColumnFactsTable& columns_;
  const SeedsAhead& seeds_;
  int i_;
  SquadronEntry& entry_;
  SquadronReach reach_;
  std::string speed_;
  int whole_speed_;
  std::optional<std::vector<int>> eligible_;  // listed at the first attempt
};

void PlanGroundAttack(TMainForm& form, PlanRun& run, const ColumnTargetsTaken& taken,
                      const ColumnFactsTable& facts, const SeedsAhead& seeds,
                      ColumnPresence& columns, RecordBeforeTurn& before, int i) {
  GroundAttack attack(form, run, taken, facts, seeds, i);
  const int chance = AttackChance(form, run, i);
  if (chance <= 2) return;
  for (int k = 2; k <= chance; ++k) {
    if (!columns.Present(form)) return;
    if (attack.Attempt(before)) return;
  }
}

}  // namespace

bool PlayerRefusesColumn(int preference, bool armour, bool train, bool vehicles,
                         bool default_ground_attack_load, bool ground_attacker) {
  bool refused = !(armour && ground_attacker);
  if (preference < kPreferTankBusting) refused = true;
  // Tank, train and truck busting take their own kind of column and no other.
  if (preference == kPreferTankBusting) refused = !armour;
  if (preference == kPreferTrainBusting) refused = !train;
  if (preference == kPreferTruckBusting) refused = !vehicles;
  if (preference == kPreferGroundAttack || preference == kPreferRandom) refused = false;
  if (preference == kPreferSweepRecon || preference == kPreferAirSuperiority) refused = true;
  if (armour && preference != kPreferTankBusting && default_ground_attack_load) refused = true;
  return refused;
}

void PlanGroundAttacks(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Ground Attack Missions.");
  ColumnPresence columns("the ground attacks");
  const ColumnTargetsTaken& taken = run.ColumnTargets();
  const ColumnFactsTable facts = ReadColumnFacts(form, run);
  const SeedsAhead seeds(form.LastColumn);
  for (int i = 0; i <= form.LastSquadron; ++i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y"sv) continue;
    PlanTurn(run, i, "Ground attack", [&](RecordBeforeTurn& before) {
      PlanGroundAttack(form, run, taken, facts, seeds, columns, before, i);
    });
  }
}
