#include "mission_generation/base_moves.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/base_index.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_preference.h"
#include "mission_generation/mission_texts.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "mission_generation/planned_legs.h"
#include "mission_generation/squadron_traits.h"
#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"

namespace {

constexpr int kBugOutSummary = 17;
constexpr int kTransferSummary = 18;
constexpr long long kSameBaseMetres = 4999;

void AssignMove(TMainForm& form, int i, int location, const std::string& speed, int summary) {
  SquadronEntry& squadron = form.SquadronTable[i];
  const LocationEntry& base = std::as_const(form.LocationTable)[location];
  squadron.SquadronMoveKind = 2;
  squadron.SquadronTargetLocation = location;
  squadron.SquadronNewBase = base.LocationName;
  squadron.SquadronTargetLeg = PlannedLine(kNormFly, base.LocationPosition, speed);
  squadron.SquadronEscortOf = -1;
  squadron.SquadronTargetObject.clear();
  squadron.SquadronReturnLeg.clear();
  SetMissionTexts(form, i, 17, SummaryText(form, summary, base.LocationName));
  squadron.SquadronTaskCode = "3";
  CreateHalfWay(form, i, 0);
}

// Whether moves of the squadron to usable locations write nothing but its mission fields: its
// speed, cruise altitude and take-off position all read, so no move leaves a run-log line.
bool QuietMoves(const TMainForm& form, int i) {
  if (!HasCruiseSpeed(form, i) || !HasCruiseAltitude(form, i)) return false;
  try {
    ReadLegPosition(form.SquadronTable[i].SquadronTakeOffLeg, kTakeOffKeyword, "");
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

// The bases a scan accepts one after another, each move overwriting every field the one before
// wrote. Quiet moves are therefore made once, to the last base accepted; others are made as
// they come, so that the run log keeps the lines of each. `speed` gives a move's speed text.
class AcceptedBases {
 public:
  AcceptedBases(TMainForm& form, int squadron, int summary)
      : form_(form), i_(squadron), summary_(summary), quiet_(QuietMoves(form, squadron)) {}

  template <typename Speed>
  void Accept(int location, const Speed& speed) {
    if (quiet_) {
      last_ = location;
    } else {
      AssignMove(form_, i_, location, speed(), summary_);
    }
  }

  bool Quiet() const { return quiet_; }

  template <typename Speed>
  void Finish(const Speed& speed) {
    if (last_ >= 0) AssignMove(form_, i_, last_, speed(), summary_);
  }

 private:
  TMainForm& form_;
  int i_;
  int summary_;
  bool quiet_;
  int last_ = -1;
};

bool MustBugOut(const TMainForm& form, const PlanRun& run, const BaseIndex& bases, int i) {
  const SquadronEntry& squadron = form.SquadronTable[i];
  bool must = false;
  for (int j : run.LocationsNamed(squadron.SquadronHomeBase)) {
    const LocationEntry& base = std::as_const(form.LocationTable)[j];
    if (base.LocationArmy.view() != squadron.SquadronArmy) must = true;
    if (!form.NoTransfers.Checked && base.LocationOffMap != "Y" && base.LocationNearEnemy == "Y" &&
        !bases.SafeSuitable(base.LocationArmy, GroupOf(squadron.SquadronRole.str())).empty()) {
      must = true;
    }
  }
  return must;
}

// The seed a draw started from, given the seed it left: the generator's step undone. Its
// multiplier is odd, so it has an inverse modulo 2^32.
constexpr std::uint32_t kInverseMultiplier = 3645876429u;
static_assert(RandomGenerator::kMultiplier * kInverseMultiplier == 1u);

std::uint32_t SeedBefore(std::uint32_t seed) {
  return (seed - RandomGenerator::kIncrement) * kInverseMultiplier;
}

// The scan of a side's safe bases near the front, for a squadron whose moves are quiet, so that
// only the last base it accepts counts. The first suitable base that is not home is accepted
// without a draw; every later place that is not home draws once (Random(2)) and is accepted when
// it suits and draws 0. The draws are skipped in one step, and the last base accepted is found by
// stepping the seed back from the end. Answers -1, having drawn nothing, when no base suits.
int LastBaseAcceptedNearFront(TMainForm& form, const BaseIndex& bases, BaseGroup group,
                              std::span<const int> home_places, std::string_view side) {
  const std::vector<int>& places = bases.SafeNearFront(side);
  const auto is_home = [&home_places](int j) {
    return std::find(home_places.begin(), home_places.end(), j) != home_places.end();
  };
  const auto suits = [&](int j) { return !is_home(j) && bases.SuitsGroup(j, group); };
  const auto first = std::find_if(places.begin(), places.end(), suits);
  if (first == places.end()) return -1;
  // Places after the first, less the homes among them (the list is in index order).
  std::uint64_t draws = static_cast<std::uint64_t>(places.end() - first - 1);
  for (int home : home_places) {
    if (std::binary_search(first + 1, places.end(), home)) --draws;
  }
  RandomGenerator& random = form.Rand;
  random.Skip(draws);
  std::uint32_t seed = random.Seed();
  for (auto place = places.end(); --place != first;) {
    if (is_home(*place)) continue;
    if (RandomGenerator::Scale(seed, 2) == 0 && bases.SuitsGroup(*place, group)) return *place;
    seed = SeedBefore(seed);
  }
  return *first;
}

void BugOut(TMainForm& form, PlanRun& run, const BaseIndex& bases, int i) {
  SquadronEntry& squadron = form.SquadronTable[i];
  const std::string speed = SetSpeed(form, i);
  squadron.SquadronMoveKind = 0;
  if (!MustBugOut(form, run, bases, i)) return;
  const TinyText& side = squadron.SquadronArmy;
  const ShortText& role = squadron.SquadronRole;
  const std::string home = squadron.SquadronHomeBase.str();

  const BaseGroup group = GroupOf(role.str());
  // The locations named like the home base, known by index: the scans below then leave the
  // large location entries unread.
  const std::span<const int> home_places = run.LocationsNamed(home);
  const auto is_home = [&home_places](int j) {
    return std::find(home_places.begin(), home_places.end(), j) != home_places.end();
  };
  const auto fixed_speed = [&speed] { return speed; };
  AcceptedBases accepted(form, i, kBugOutSummary);
  bool taken = false;
  if (accepted.Quiet()) {
    const int last = LastBaseAcceptedNearFront(form, bases, group, home_places, side);
    if (last >= 0) {
      accepted.Accept(last, fixed_speed);
      taken = true;
    }
  } else {
    for (int j : bases.SafeNearFront(side)) {
      if (is_home(j)) continue;
      if (taken && form.Random(2) != 0) continue;
      if (!bases.SuitsGroup(j, group)) continue;
      accepted.Accept(j, fixed_speed);
      taken = true;
    }
  }
  accepted.Finish(fixed_speed);
  if (taken) return;
  for (int j : bases.SafeSuitable(side, group)) {
    if (is_home(j)) continue;
    AssignMove(form, i, j, speed, kBugOutSummary);
    return;
  }
  for (int j : bases.Relaxed(side, group)) {
    if (is_home(j)) continue;
    AssignMove(form, i, j, speed, kBugOutSummary);
    return;
  }
}

// ---- Transfers ------------------------------------------------------------------------------

bool NavalGroup(const SquadronEntry& squadron) {
  const ShortText& name = squadron.SquadronName;
  const ShortText& nation = squadron.SquadronNation;
  return name.substr(0, name.empty() ? 0 : name.size() - 1) == "fr01" || nation == "un" ||
         nation == "in" || nation == "rn";
}

class Transfer {
 public:
  Transfer(TMainForm& form, PlanRun& run, const BaseIndex& bases, int squadron)
      : form_(form), run_(run), bases_(bases), i_(squadron), entry_(form.SquadronTable[squadron]) {}

  // Only the scan for a base changes the squadron's record.
  void Plan(RecordBeforeTurn& before) {
    const ShortText& home = entry_.SquadronHomeBase;
    const ShortText& role = entry_.SquadronRole;
    const bool naval = NavalGroup(entry_);
    if (i_ == 0 && PlayerPreference(form_) != kPreferRandom) state_ = kHeld;
    if ((!ContainsAny(home, {"Airstrip", "Airfield"}) && role != "6" && !naval) ||
        entry_.SquadronClass == "Class air.AR_196A3" ||
        (Contains(home, "English_") && !form_.NormandyBaseOption && form_.MapName == "Normandy")) {
      state_ = kForced;
    }
    SetSpeed(form_, i_);
    if (form_.NoTransfers.Checked && role != "3" && state_ != kForced) return;
    if (entry_.SquadronMoveKind != 0) return;

    const int home_location = run_.LastLocationNamed(home);
    if (home_location >= 0 && run_.Usable(home_location)) {
      home_ = run_.Point(home_location);
    } else if (home_location < 0 && run_.HasFront()) {
      home_ = run_.FrontPoint();
    } else {
      return;  // no position to measure the move from
    }
    named_base_ = ContainsAny(home, {"Airstrip", "Airfield", "SeaPlane_Base", "Harbor", "_Port"});
    if (naval && !named_base_) state_ = kHeld;
    if (state_ == kHeld && !named_base_) return;
    forced_ = state_ == kForced;
    if (!LooksForBase()) return;
    before.Keep();
    Scan();
  }

 private:
  // A squadron may move freely, is held at its base by the player's wish or must move.
  enum State { kFree, kHeld, kForced };

  bool HomeNearFront() const { return run_.FrontReaches(*home_); }

  bool LooksForBase() {
    if (state_ == kFree && !HomeNearFront()) return true;
    if (form_.Random(32) == 0) return true;
    if (forced_ || entry_.SquadronRole == "3") return true;
    if (i_ != 0) return false;
    const ShortText& home = entry_.SquadronHomeBase;
    return (Contains(home, "English_") && !form_.NormandyBaseOption) || run_.OffMap(home.str());
  }

  long long MetresBetween(const WholeMetrePoint& a, const WholeMetrePoint& b) const {
    return WholeMetreDistance(a.x - b.x, a.y - b.y);
  }

  void Scan() {
    const ShortText& role = entry_.SquadronRole;
    const bool transport = role == "3";
    const auto speed = [this] { return SetSpeed(form_, i_); };
    AcceptedBases accepted(form_, i_, kTransferSummary);
    const std::span<const int> home_places = run_.LocationsNamed(entry_.SquadronHomeBase);
    // What the tests ask of the squadron and its home holds for every base: a move changes
    // neither its side, its role nor where it is based now.
    const bool role_five = role == "5";
    const bool axis = entry_.SquadronArmy == "2";
    const bool home_near_front = HomeNearFront();
    const bool has_front = run_.HasFront();
    const long long home_to_front = has_front ? MetresBetween(*home_, run_.FrontPoint()) : 0;
    bool taken = false;
    // Every base of the list suits the role.
    for (int j : bases_.Suitable(entry_.SquadronArmy, GroupOf(role.str()))) {
      const BaseIndex::Traits& location = bases_.Of(j);
      if (!location.clear_of_enemy && !transport && !role_five && named_base_) continue;
      if (std::find(home_places.begin(), home_places.end(), j) != home_places.end()) continue;
      if (!transport) {
        const bool drawn = form_.Random(2) == 0;
        if (!(drawn || !taken || forced_ || !named_base_)) continue;
        if (location.off_map) continue;
      }
      const WholeMetrePoint& at = run_.Point(j);
      if (MetresBetween(at, *home_) <= kSameBaseMetres && named_base_) continue;
      const bool nearer_front = has_front && MetresBetween(at, run_.FrontPoint()) < home_to_front;
      if (!(forced_ || !named_base_ || transport || home_near_front || nearer_front)) continue;
      if (axis && location.lunga_airstrip) continue;
      accepted.Accept(j, speed);
      taken = true;
    }
    accepted.Finish(speed);
  }

  TMainForm& form_;
  PlanRun& run_;
  const BaseIndex& bases_;
  int i_;
  SquadronEntry& entry_;
  State state_ = kFree;
  bool forced_ = false;
  bool named_base_ = false;
  std::optional<WholeMetrePoint> home_;
};

}  // namespace

bool SuitableBase(std::string_view location_name, const std::string& role, bool relaxed) {
  return Suits(KindsOf(location_name), role, relaxed);
}

void PlanBugOuts(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Bugouts.");
  const BaseIndex& bases = run.Bases();
  for (int i = form.LastSquadron; i >= 0; --i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y") continue;
    // The turn of a squadron that stays, is not moving and whose speed reads would change
    // nothing and log nothing.
    if (std::as_const(form.SquadronTable)[i].SquadronMoveKind == 0 && HasCruiseSpeed(form, i) &&
        !MustBugOut(form, run, bases, i)) {
      continue;
    }
    PlanTurn(run, i, "Bug-out", [&] { BugOut(form, run, bases, i); });
  }
}

void PlanTransfers(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Transfer Missions.");
  const BaseIndex& bases = run.Bases();
  for (int i = form.LastSquadron; i >= 0; --i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y") continue;
    PlanTurn(run, i, "Transfer",
             [&](RecordBeforeTurn& before) { Transfer(form, run, bases, i).Plan(before); });
  }
}
