#include "mission_generation/interception_missions.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_links.h"
#include "mission_generation/mission_preference.h"
#include "mission_generation/mission_texts.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "mission_generation/planned_legs.h"
#include "mission_generation/squadron_traits.h"
#include "mission_generation/waypoint_text.h"
#include "platform/ascii.h"
#include "platform/errors.h"

namespace {

constexpr int kUnlikely = 99;
constexpr const char* kNoHome = "0000.00 0000.00";

bool Berlin(const TMainForm& form) {
  return Contains(AsciiLowerCase(form.MapTitle), "berlin");
}

bool RocketOrJet(const SquadronEntry& squadron) {
  return FliesRocketInterceptor(squadron) ||
         ContainsAny(squadron.SquadronClass, {"A6M2N", "ME_262A1A"}) ||
         (Contains(squadron.SquadronClass, "P_11C") && squadron.SquadronArmy == "2");
}

// The position the attacked squadron passes half-way to its target, "x y"; empty when its
// half-way leg holds none.
std::string HalfWayPoint(const SquadronEntry& squadron) {
  return FirstTwoFields(Copy(squadron.SquadronHalfWayLeg, 10, 999));
}

std::string InterceptionLine(const SquadronEntry& target, const std::string& speed) {
  return "  NORMFLY " + HalfWayPoint(target) + " <ALTITUDE> " + speed;
}

// What both parts share once a fighter is set against a squadron, after it has left its
// earlier partner: the fighter's half-way leg over the squadron's target, its climb-out and the
// target it flies to.
void WriteHeading(TMainForm& form, int fighter, int target, const std::string& speed) {
  SquadronEntry& entry = form.SquadronTable[fighter];
  const SquadronEntry& attacked = form.SquadronTable[target];
  const int location = attacked.SquadronTargetLocation;
  entry.SquadronTargetLeg = InterceptionLine(attacked, speed);
  entry.SquadronHalfWayLeg =
      PlannedLine(kNormFly, std::as_const(form.LocationTable)[location].LocationPosition, speed);
  entry.SquadronTargetLocation = location;
  CreateIntWay(form, fighter);
}

void HeadFor(TMainForm& form, int fighter, int target, const std::string& speed) {
  ReleaseFighter(form, fighter);
  WriteHeading(form, fighter, target, speed);
}

// Whether the attacked squadron passes a half-way position: HalfWayPoint is not empty.
bool HasHalfWayPoint(const SquadronEntry& squadron) {
  const std::string_view leg = squadron.SquadronHalfWayLeg;
  return leg.size() >= 10 && !TrimView(leg.substr(9, 999)).empty();
}

// Home positions for the time test: the last location named like each home base.
class HomePositions {
 public:
  HomePositions(const TMainForm& form, const PlanRun& run) : form_(form) {
    bases_.reserve(static_cast<size_t>(std::max(form.LastSquadron + 1, 0)));
    for (int s = 0; s <= form.LastSquadron; ++s) {
      const int base = run.LastLocationNamed(form.SquadronTable[s].SquadronHomeBase);
      bases_.push_back(base >= 0 && run.Usable(base) ? base : -1);
    }
    points_.resize(bases_.size());
  }

  // GetDistance from the squadron's home to a point read from its text: a home is read when
  // first measured from, and throws as its read does each time it cannot be read. The plan
  // moves no location that is a base, so the home's text is the one the phase started with.
  int Distance(int squadron, const WholeMetrePoint& to) const {
    const auto s = static_cast<size_t>(squadron);
    const std::string_view position =
        bases_[s] < 0 ? std::string_view(kNoHomeText)
                      : std::as_const(form_.LocationTable)[bases_[s]].LocationPosition.view();
    if (position.empty()) return 0;
    if (!points_[s]) points_[s] = ReadWholeMetres(position);
    return static_cast<int>(WholeMetreDistance(points_[s]->x - to.x, points_[s]->y - to.y));
  }

 private:
  inline static const std::string kNoHomeText = kNoHome;
  const TMainForm& form_;
  std::vector<int> bases_;  // the location of each squadron's home; -1 for none known
  mutable std::vector<std::optional<WholeMetrePoint>> points_;
};

// The squadrons a fighter may be set against: every one with a target location. Only a fighter
// in its own turn gives its record a target location, so the list holds the squadrons that had
// one when the phase began and each fighter from its turn on; a squadron that has none any more
// is asked all the same, as the walk over the whole table asks it.
class PossibleAttackers {
 public:
  explicit PossibleAttackers(const TMainForm& form) {
    for (int s = form.LastSquadron; s >= 0; --s) {
      if (std::as_const(form.SquadronTable)[s].SquadronTargetLocation >= 0) squadrons_.push_back(s);
    }
  }

  void AddFighter(int fighter) {
    const auto at =
        std::lower_bound(squadrons_.begin(), squadrons_.end(), fighter, std::greater<int>());
    if (at == squadrons_.end() || *at != fighter) squadrons_.insert(at, fighter);
  }

  // From the last squadron of the table to the first.
  const std::vector<int>& Descending() const { return squadrons_; }

 private:
  std::vector<int> squadrons_;
};

// Whether a squadron may go out against attackers at all: what its turn asks first, before it
// draws or changes anything.
bool MayIntercept(const TMainForm& form, const SquadronEntry& fighter) {
  if (fighter.SquadronInMission != "Y") return false;
  if (fighter.SquadronRole != "1" && !Contains(fighter.SquadronClass, "A6M2N")) return false;
  if (form.NewCampaignFlag == "Y" && !Berlin(form)) return false;
  return fighter.SquadronMoveKind == 0;
}

class AttackerInterception {
 public:
  AttackerInterception(TMainForm& form, PlanRun& run, const HomePositions& homes,
                       const PossibleAttackers& attackers, CruiseSpeeds& speeds, int fighter)
      : form_(form),
        run_(run),
        homes_(homes),
        attackers_(attackers),
        speeds_(speeds),
        i_(fighter),
        fighter_(form.SquadronTable[fighter]) {}

  void Plan() {
    if (!Eligible()) return;
    speed_ = SetSpeed(form_, i_);
    const int chance = Chance();
    if (!MayTakePart()) return;
    SquadronReach reach(form_, i_);
    for (const int j : attackers_.Descending()) {
      if (!run_.LeftOut(j) && Pairs(reach, j, chance)) Pair(reach, j);
    }
    if (unwritten_) WriteInterception(*unwritten_, false);
  }

 private:
  bool Eligible() const { return MayIntercept(form_, fighter_); }

  int Chance() const {
    const int preference = PlayerPreference(form_);
    int chance = 3;
    if (Berlin(form_) && fighter_.SquadronArmy == "2" && fighter_.SquadronRole == "1") chance = 2;
    if (IsJabo(fighter_)) chance = kUnlikely;
    if (i_ == 0) {
      if (preference == kPreferIntercept || preference == kPreferAirSuperiority ||
          (preference == kPreferRandom && Berlin(form_))) {
        chance = 1;
      }
      if (preference != kPreferIntercept && preference != kPreferAirSuperiority &&
          preference != kPreferRandom) {
        chance = kUnlikely;
      }
    }
    if (RocketOrJet(fighter_)) chance = 0;
    return chance;
  }

  bool MayTakePart() const {
    const int preference = PlayerPreference(form_);
    if (i_ == 0 && preference != kPreferIntercept && preference != kPreferRandom) return false;
    return fighter_.SquadronEscortOf < 0 && !Contains(fighter_.TypePayload3, "none") &&
           !IsNavalStrikeUnit(fighter_);
  }

  bool Pairs(SquadronReach& reach, int j, int chance) {
    const SquadronEntry& attacker = std::as_const(form_.SquadronTable)[j];
    if (attacker.SquadronTargetLocation <= -1) return false;
    if (FighterPlanes() <= 2 || !fighter_.SquadronTargetObject.empty()) return false;
    if (chance != kUnlikely && attacker.SquadronInterceptLink != -1) {
      const int paired = attacker.SquadronInterceptLink;
      if (!(i_ == 0 && form_.SquadronTable[paired].SquadronTargetObject.empty())) return false;
    }
    if (form_.Random(chance) != 0) return false;
    if (Contains(attacker.SquadronWeapons, "default") ||
        !Contains(attacker.SquadronTargetLeg, "GATTACK")) {
      return false;
    }
    if (fighter_.SquadronArmy == attacker.SquadronArmy) return false;
    const PositionText& target =
        std::as_const(form_.LocationTable)[attacker.SquadronTargetLocation].LocationPosition;
    if (target.empty()) return false;
    const WholeMetrePoint point = ReadWholeMetres(target);
    if (!reach.Within(target, point, 0)) return false;
    if (!InTime(j, point)) return false;
    return attacker.SquadronInMission == "Y" && HasHalfWayPoint(attacker);
  }

  // The fighter's planes, read when first asked for: no pairing changes them.
  int FighterPlanes() {
    if (!fighter_planes_) fighter_planes_ = StrToInt(fighter_.PlanesFlight);
    return *fighter_planes_;
  }

  // The fighter reaches the target from its home no later than the attackers from theirs.
  bool InTime(int j, const WholeMetrePoint& target) {
    const double fighter_time = homes_.Distance(i_, target) / static_cast<double>(FighterSpeed());
    const double attacker_time =
        homes_.Distance(j, target) / static_cast<double>(WholeSpeed(speeds_.Of(form_, j)));
    return fighter_time <= attacker_time;
  }

  // The fighter's whole km/h, read when first asked for: its speed text stays as it is.
  int FighterSpeed() {
    if (!fighter_whole_speed_) fighter_whole_speed_ = WholeSpeed(speed_);
    return *fighter_whole_speed_;
  }

  // Sets the fighter against attacker j. The links and the draw are made at once; the texts
  // of a patrol over the target may wait, because a later attacker that pairs overwrites every
  // one of them, and a patrol leaves the fighter free to pair again. The last pairing's texts
  // are written when the walk ends.
  void Pair(SquadronReach& reach, int j) {
    ReleaseFighter(form_, i_);
    fighter_.SquadronTargetLocation = std::as_const(form_.SquadronTable)[j].SquadronTargetLocation;
    const bool stays = StaysInterception(reach, j);
    LinkInterception(form_, i_, j);
    unwritten_.reset();
    if (stays || !QuietHeading(j)) {
      WriteInterception(j, stays);
    } else {
      unwritten_ = j;
    }
  }

  // Whether writing the fighter's heading to attacker j logs nothing: its speed reads, and its
  // climb-out's two positions (from the take-off leg and over j's target) read too. The player's
  // squadron is never left unwritten: its reach reads its weapons again at the front centre.
  bool QuietHeading(int j) {
    if (!quiet_fighter_) {
      quiet_fighter_ = i_ != 0 && HasCruiseSpeed(form_, i_) &&
                       Reads(fighter_.SquadronTakeOffLeg.str(), kTakeOffKeyword);
    }
    if (!*quiet_fighter_) return false;
    const int location = std::as_const(form_.SquadronTable)[j].SquadronTargetLocation;
    const auto known = half_way_readable_.find(location);
    if (known != half_way_readable_.end()) return known->second;
    const PositionText& position = std::as_const(form_.LocationTable)[location].LocationPosition;
    const bool readable = Reads(PlannedLine(kNormFly, position, speed_), kNormFlyKeyword);
    half_way_readable_.emplace(location, readable);
    return readable;
  }

  static bool Reads(const std::string& leg, std::string_view keyword) {
    try {
      ReadLegPosition(leg, keyword, std::string());
      return true;
    } catch (const ConversionError&) {
      return false;
    }
  }

  // The fighter's texts for its pairing with attacker j, whether it stays an interception.
  void WriteInterception(int j, bool stays) {
    const SquadronEntry& attacker = form_.SquadronTable[j];
    const std::string target_name =
        std::as_const(form_.LocationTable)[attacker.SquadronTargetLocation].LocationName.str();
    WriteHeading(form_, i_, j, speed_);
    const bool against_bombers = attacker.SquadronRole == "2" || attacker.SquadronRole == "3";
    fighter_.SquadronWeapons =
        against_bombers ? fighter_.TypePayload3 : fighter_.TypeDefaultWeapons;
    fighter_.SquadronTargetObject = attacker.SquadronName;
    SetMissionTexts(form_, i_, 19,
                    EnemySummaryText(form_, 21, target_name, attacker.TypeDescription));
    fighter_.SquadronTaskCode = "0";
    if (stays) {
      fighter_.SquadronTargetLeg += " " + attacker.SquadronName + "0 2\r\n";
    } else {
      const PositionText& position =
          std::as_const(form_.LocationTable)[attacker.SquadronTargetLocation].LocationPosition;
      fighter_.SquadronTaskCode = "6";
      fighter_.SquadronTargetLeg = PlannedLine(kNormFly, position, speed_);
      fighter_.SquadronRendezvousLeg.clear();
      fighter_.SquadronTargetObject.clear();
      SetMissionTexts(form_, i_, 20,
                      EnemySummaryText(form_, 22, target_name, attacker.TypeDescription));
    }
  }

  // With air starts an interception within 200 km stays one (one time in two, always for a
  // player who asked for it, never with air superiority); rocket and jet interceptors always.
  bool StaysInterception(SquadronReach& reach, int j) {
    const int preference = PlayerPreference(form_);
    const PositionText& target =
        std::as_const(form_.LocationTable)[form_.SquadronTable[j].SquadronTargetLocation]
            .LocationPosition;
    if (form_.AirStarts.Checked && reach.Within(target, 2)) {
      if (preference != kPreferAirSuperiority && form_.Random(2) != 0) return true;
      if (i_ == 0 && preference == kPreferIntercept) return true;
    }
    return FliesRocketInterceptor(fighter_);
  }

  TMainForm& form_;
  PlanRun& run_;
  const HomePositions& homes_;
  const PossibleAttackers& attackers_;
  CruiseSpeeds& speeds_;
  int i_;
  SquadronEntry& fighter_;
  std::string speed_;
  std::optional<int> fighter_planes_;
  std::optional<int> fighter_whole_speed_;
  std::optional<int> unwritten_;       // the attacker of a pairing whose texts are not written yet
  std::optional<bool> quiet_fighter_;  // the fighter's speed and take-off position read
  std::unordered_map<int, bool> half_way_readable_;  // by target location
};

int PlayerInterceptChance(const TMainForm& form, const SquadronEntry& fighter) {
  int chance = 2;
  if (form.NewCampaignFlag == "Y") chance = kUnlikely;
  const std::string& box = form.InterceptBox.Text;
  if (box == "25%") chance = 4;
  if (box == "33%") chance = 3;
  if (box == "50%") chance = 2;
  if (box == "100%") chance = 0;
  if (IsJabo(fighter)) chance = kUnlikely;
  return chance;
}

void InterceptPlayer(TMainForm& form, int i) {
  SquadronEntry& fighter = form.SquadronTable[i];
  const SquadronEntry& player = form.SquadronTable[0];
  const std::string speed = SetSpeed(form, i);
  const std::string target_name =
      std::as_const(form.LocationTable)[player.SquadronTargetLocation].LocationName.str();
  HeadFor(form, i, 0, speed);
  fighter.SquadronWeapons =
      player.SquadronRole == "1" ? fighter.TypeDefaultWeapons : fighter.TypePayload3;
  LinkInterception(form, i, 0);
  fighter.SquadronTargetObject = player.SquadronName;
  fighter.SquadronTargetLeg += " " + player.SquadronName + "0 2\r\n";
  SetMissionTexts(form, i, 19, EnemySummaryText(form, 21, target_name, player.TypeDescription));
  if (PlayerPreference(form) == kPreferAirSuperiority || form.Random(2) == 0) {
    SetMissionTexts(form, i, 11, EnemySummaryText(form, 22, target_name, player.TypeDescription));
  }
  fighter.SquadronTaskCode = "0";
}

const SquadronEntry& Squadron(const TMainForm& form, int squadron) {
  return std::as_const(form.SquadronTable)[squadron];
}

// Whether a squadron may go out against the player's at all, before it draws anything.
bool MayInterceptThePlayer(const TMainForm& form, const SquadronEntry& fighter) {
  const SquadronEntry& player = std::as_const(form.SquadronTable)[0];
  if (fighter.SquadronInMission != "Y") return false;
  if (form.Coop.Checked && player.SquadronInMission != "Y") return false;
  if (IsNavalStrikeUnit(fighter) || Contains(fighter.TypePayload3, "none")) return false;
  return fighter.SquadronMoveKind == 0;
}

// Nothing changes the squadron's record before it is sent against the player.
void ConsiderPlayerInterceptor(TMainForm& form, RecordBeforeTurn& before, int i) {
  const SquadronEntry& fighter = form.SquadronTable[i];
  const SquadronEntry& player = form.SquadronTable[0];
  if (!MayInterceptThePlayer(form, fighter)) return;
  SetSpeed(form, i);
  const int chance = PlayerInterceptChance(form, fighter);
  bool selected = form.LinkBox.Text == fighter.SquadronName && form.Random(chance) == 0;
  if (!selected) selected = form.Random(chance) == 0 && player.SquadronInterceptLink == -1;
  if (!selected || fighter.SquadronEscortOf >= 0 || form.PlayerInterceptor != -1) return;
  if (fighter.SquadronRole != "1" || fighter.SquadronArmy == player.SquadronArmy) return;
  // Only a player's squadron that flies to a target can be met on its way.
  if (player.SquadronInMission != "Y" || player.SquadronTargetLocation < 0 ||
      !HasHalfWayPoint(player)) {
    return;
  }
  before.Keep();
  InterceptPlayer(form, i);
}

}  // namespace

void PlanInterceptions(TMainForm& form, PlanRun& run) {
  const HomePositions homes(form, run);
  PossibleAttackers attackers(form);
  CruiseSpeeds speeds;
  for (int i = form.LastSquadron; i >= 0; --i) {
    // Only squadrons that may take part take a turn: a turn keeps a copy of the squadron's
    // record, which the others would pay for nothing.
    if (run.LeftOut(i) || !MayIntercept(form, Squadron(form, i))) continue;
    attackers.AddFighter(i);
    PlanTurn(run, i, "Interception",
             [&] { AttackerInterception(form, run, homes, attackers, speeds, i).Plan(); });
  }
}

void PlanPlayerInterception(TMainForm& form, PlanRun& run) {
  if (form.LastSquadron < 0 || run.LeftOut(0)) return;
  for (int i = 1; i <= form.LastSquadron; ++i) {
    if (run.LeftOut(i) || !MayInterceptThePlayer(form, Squadron(form, i))) continue;
    PlanTurn(run, i, "Interception of the player",
             [&](RecordBeforeTurn& before) { ConsiderPlayerInterceptor(form, before, i); });
  }
}
