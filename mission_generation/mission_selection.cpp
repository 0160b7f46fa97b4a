/*
 * Chooses a target and a kind of mission for every squadron taking part, and writes its target
 * leg, briefing texts, task code and weapons. SelectMissions gathers the usable locations near the
 * front once. It then runs a fresh Selection for each squadron, from the last index down to
 * squadron 0 (the player's), each inside PlanTurn. One attempt scans candidates, drawing a random
 * number against each candidate's worth and keeping the best (Weigh). It then corrects the target
 * (FixTarget), tries every mission kind in a fixed order where later kinds may overwrite earlier
 * ones (ChooseKind), and writes the leg. Run repeats attempts while an active squadron has no leg.
 * The number and order of form_.Random calls matter, so the non-player scan skips the generator
 * past the draws it does not make.
 */
#include "mission_generation/mission_selection.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_preference.h"
#include "mission_generation/mission_texts.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "mission_generation/planned_legs.h"
#include "mission_generation/squadron_traits.h"
#include "mission_generation/target_candidates.h"
#include "platform/ascii.h"

using namespace std::string_view_literals;

namespace {

// Worths that Lock puts into best_. A later candidate reaches Weigh only when its draw exceeds
// best_ or PassesWhateverTheDraw holds.
constexpr int kLockedTarget = 99999;
constexpr int kChosenTarget = 999999;
// Fallback acts only from the seventh attempt on.
constexpr int kFallbackAttempt = 7;

// Places where no paratroops are dropped and no composite strike is flown.
bool NoDropPlace(std::string_view name) {
  // Matched by part of the name, so "North_Sea" or "Main_Station" count.
  return ContainsAny(name,
                     {"Station", "_Rail", "Harbor", "_Port", "Beachhead", "Sea", "Ocean", "_Bay"});
}

bool OpenWater(std::string_view name) {
  return ContainsAny(name, {"Sea", "Ocean", "_Bay"});
}

class Selection {
 public:
  Selection(TMainForm& form, PlanRun& run, int squadron, const TargetCandidates& near_front)
      : form_(form),
        run_(run),
        i_(squadron),
        entry_(form.SquadronTable[squadron]),
        near_front_(near_front),
        reach_(form, squadron),
        speed_(SetSpeed(form, squadron)),
        preference_(PlayerPreference(form)),
        fighter_(entry_.SquadronRole == "1"sv),
        payload4_(AsciiLowerCase(entry_.TypePayload4)),
        carries_paratroops_(Contains(payload4_, "para")) {}

  void Run() {
    // The do-while makes at least one attempt even for an inactive squadron. It stops on a target
    // leg, on a squadron no longer "Active True " (trailing blank included), or after
    // kSelectionAttempts.
    int attempts = 0;
    do {
      ++attempts;
      Attempt(attempts);
    } while (entry_.SquadronTargetLeg.empty() && entry_.SquadronActive == "Active True "sv &&
             attempts < kSelectionAttempts);
    if (entry_.SquadronTargetLeg.empty() && entry_.SquadronActive == "Active True "sv) {
      ErrorLog(form_, "Squadron " + SquadronLabel(form_, i_) + " found no target in " +
                          IntToStr(attempts) + " attempts and stays at its base.");
    }
  }

 private:
  void Attempt(int attempts) {
    // Each attempt starts from no target, no worth and no kind, and clears the texts.
    target_ = -1;
    best_ = -1;
    code_ = -1;
    entry_.SquadronBriefing.clear();
    entry_.SquadronMissionType.clear();
    ScanCandidates();
    FixTarget();
    ChooseKind(attempts);
    // The task code is stored as text even when it is -1.
    entry_.SquadronTaskCode = IntToStr(code_);
    entry_.SquadronTargetLocation = target_;
    WriteTargetLeg();
    // The half-way point is made only when a kind was given and both take-off and target legs
    // exist.
    if (code_ > -1 && target_ >= 0 && !entry_.SquadronTargetLeg.empty() &&
        !entry_.SquadronTakeOffLeg.empty()) {
      CreateHalfWay(form_, i_, 0);
    }
  }

  // ---- Target ------------------------------------------------------------------------------

  void ScanCandidates() {
    if (i_ == 0) {
      ScanCandidatesForThePlayer();
      return;
    }
    // Away from the player's squadron a reach test changes nothing, so a squadron without
    // the payload draws nothing and the tests need no position text.
    if (Contains(payload4_, "none") || !reach_.HasBase()) return;
    // A fighter without long-range tanks must reach under both rules: the nearer limit.
    const bool short_fighter = fighter_ && entry_.TypePayload5 == "none"sv;
    const long long limit =
        short_fighter ? std::min(reach_.Limit(0), reach_.Limit(2)) : reach_.Limit(0);
    // Settle answers 1 or 0 when the squared distance decides alone. A negative answer sends the
    // candidate to the exact Reaches tests.
    const SquadronReach::SquaredLimit squared = reach_.Squared(limit);
    const auto reached = [&](const TargetCandidate& candidate) {
      const int settled = squared.Settle(candidate.point);
      if (settled >= 0) return settled == 1;
      return reach_.Reaches(candidate.point, 0) &&
             !(short_fighter && !reach_.Reaches(candidate.point, 2));
    };
    // Once the best worth drawn is at least what any location still to come can draw, only a
    // drop zone for paratroopers can still win, so the rest of the scan only spends a draw per
    // location.
    // For the same reason the candidates a draw cannot make win are stepped over in bulk, their
    // draws only counted; the generator steps past them before the next draw it answers.
    const bool beaten_by_worth_only = !carries_paratroops_;
    const CandidatesInReach in_reach(near_front_, squared);
    std::uint64_t passed = 0;
    size_t next = 0;
    while (next < near_front_.size()) {
      // A paratrooper squadron never stops early, since a drop zone wins whatever it draws.
      if (beaten_by_worth_only && best_ >= near_front_.HighestDrawFrom(next)) break;
      if (beaten_by_worth_only) {
        // PassOver skips to the next candidate able to beat best_, adding the draws of in-reach
        // candidates passed into `passed`.
        next = in_reach.PassOver(next, best_, passed);
        if (next == near_front_.size()) break;
      }
      const TargetCandidate& candidate = near_front_[next++];
      if (!reached(candidate)) continue;
      // Pending draws are skipped first, so this draw comes at the same place in the sequence as a
      // full scan would put it.
      form_.Rand.Skip(passed);
      passed = 0;
      const int draw = form_.Random(candidate.value);
      // A barred candidate is tested only after its draw, so it still spends one.
      if (draw <= best_ && !(carries_paratroops_ && candidate.drop_zone)) continue;
      if (candidate.barred) continue;
      Weigh(candidate.location);
    }
    // This flushes the draws counted since the last real draw, including after an early break.
    form_.Rand.Skip(passed);
    // The draws of the candidates in reach not looked at are spent all the same.
    form_.Rand.Skip(
        in_reach.CountReachedFrom(next, [&](size_t k) { return reached(near_front_[k]); }));
  }

  // The player's squadron asked about the front centre may widen the action radius, so every
  // test goes through its position as it stands.
  void ScanCandidatesForThePlayer() {
    const bool payload4_absent = Contains(payload4_, "none");
    for (const TargetCandidate& candidate : near_front_) {
      const int j = candidate.location;
      const LocationEntry& location = std::as_const(form_.LocationTable)[j];
      const WholeMetrePoint& point = candidate.point;
      // The reach tests run before the payload test, but a missing payload means no draw is ever
      // made.
      if (!reach_.Within(location.LocationPosition, point, 0)) continue;
      if (payload4_absent) continue;
      if (fighter_ && !reach_.Within(location.LocationPosition, point, 2) &&
          entry_.TypePayload5 == "none"sv) {
        continue;
      }
      const int draw = form_.Random(location.LocationTargetValue);
      const ShortText& name = location.LocationName;
      if (draw <= best_ && !PassesWhateverTheDraw(name)) continue;
      if (candidate.barred) continue;
      Weigh(j);
    }
  }

  // A bridge the player asks for, or a drop zone for paratroopers, goes on whatever it drew.
  bool PassesWhateverTheDraw(std::string_view name) const {
    const bool bridge_wish =
        i_ == 0 && (preference_ == kPreferBridgeAttack || preference_ == kPreferBridgeDefense) &&
        Contains(name, "Bridge");
    return bridge_wish || (carries_paratroops_ && Contains(name, "_Dropzone"));
  }

  void Weigh(int j) {
    const LocationEntry& location = std::as_const(form_.LocationTable)[j];
    const ShortText& name = location.LocationName;
    const bool own = location.LocationArmy.view() == entry_.SquadronArmy;
    const bool enemy = !own && location.LocationArmy != "0"sv;

    // Non-fighters take only others' locations, and roles "2" and "6" take enemy ones only. A
    // fighter may take its own side's locations, except the player's squadron under a preference
    // other than random or defense.
    bool suits = !own;
    if (fighter_) {
      suits = !(i_ == 0 && preference_ != kPreferRandom && preference_ != kPreferDefense) || !own;
    } else if (entry_.SquadronRole == "2"sv || entry_.SquadronRole == "6"sv) {
      suits = !own && location.LocationArmy != "0"sv;
    }
    if (suits) {
      target_ = j;
      // best_ becomes the location's worth, not the draw, so later draws must beat that worth.
      best_ = location.LocationTargetValue;
    }
    // Locks come after the suits test and set the target even when it did not suit.
    if (enemy && carries_paratroops_ && Contains(name, "_Dropzone")) Lock(j, kLockedTarget);
    if (enemy && Contains(name, "Bridge") && BridgeDrawWins() && i_ == 0 &&
        preference_ == kPreferBridgeAttack) {
      Lock(j, kLockedTarget);
    }
    if (own && Contains(name, "Bridge") && BridgeDrawWins() && i_ == 0 &&
        preference_ == kPreferBridgeDefense) {
      Lock(j, kLockedTarget);
    }
    // A target named in SelectTarget is locked last, overriding the other locks for this location.
    if (i_ == 0 && form_.SelectTarget.Text == name) Lock(j, kChosenTarget);
  }

  // A bridge already chosen gives way to another bridge one time in three.
  bool BridgeDrawWins() {
    // With no target yet, or one that is not a bridge, the new bridge wins without a draw.
    // Otherwise it wins one time in three, and a draw is spent.
    if (target_ < 0 ||
        !Contains(std::as_const(form_.LocationTable)[target_].LocationName, "Bridge"))
      return true;
    return form_.Random(3) == 0;
  }

  void Lock(int j, int value) {
    target_ = j;
    best_ = value;
  }

  int LastUsableNamed(std::string_view name) const {
    const int location = run_.LastLocationNamed(name);
    return location >= 0 && run_.Usable(location) ? location : -1;
  }

  void FixTarget() {
    // Targets named English_ or lying off map are dropped, and the front index takes their place.
    if (target_ >= 0) {
      const LocationEntry& location = std::as_const(form_.LocationTable)[target_];
      if (Contains(location.LocationName, "English_") || location.LocationOffMap == "Y"sv)
        target_ = -1;
    }
    if (target_ < 0) target_ = run_.FrontIndex();
    const int home = LastUsableNamed(entry_.SquadronHomeBase.str());
    const bool target_off_map =
        target_ >= 0 && std::as_const(form_.LocationTable)[target_].LocationOffMap == "Y"sv;
    // Rocket interceptors, and fighters whose target is off map, are sent to their home base if it
    // is usable.
    if ((FliesRocketInterceptor(entry_) || (fighter_ && target_off_map)) && home >= 0)
      target_ = home;
    const bool front_at_sea =
        ContainsAny(form_.FrontCenterName, {"Sea", "_Bay", "Harbor", "_Port", "Ocean"});
    // A fighter sent to a front at sea goes home instead. The last usable place of a column
    // carrying its home base overrides that.
    if (target_ >= 0 && target_ == form_.FrontCenterIndex && front_at_sea && fighter_) {
      if (home >= 0) target_ = home;
      for (int c : run_.ColumnsCarrying(entry_.SquadronHomeBase)) {
        const int ship_place = LastUsableNamed(form_.ColumnTable[c].ColumnPlace);
        if (ship_place >= 0) target_ = ship_place;
      }
    }
  }

  // ---- Kind of mission -----------------------------------------------------------------------

  void Give(int summary, int briefs, int code, const std::string& weapons) {
    // Give sets the texts, the code and the weapons together; a kind tried later replaces all
    // three.
    SetMissionTexts(form_, i_, briefs, SummaryText(form_, summary, TargetName()));
    code_ = code;
    entry_.SquadronWeapons = weapons;
  }

  void GiveNothing(const std::string& weapons) {
    code_ = -1;
    entry_.SquadronWeapons = weapons;
  }

  const ShortText& TargetName() const {
    return std::as_const(form_.LocationTable)[target_].LocationName;
  }
  const ShortText& TargetArmy() const {
    return std::as_const(form_.LocationTable)[target_].LocationArmy;
  }
  bool TargetOwn() const { return TargetArmy().view() == entry_.SquadronArmy; }
  bool TargetEnemy() const { return !TargetOwn() && TargetArmy() != "0"sv; }
  bool TargetIsFront() const { return target_ == form_.FrontCenterIndex; }
  bool HomeOffMapFighter() const { return fighter_ && run_.OffMap(entry_.SquadronHomeBase.str()); }
  bool PayloadUsable(const std::string& payload) const {
    return !PayloadAbsent(payload) && !Contains(payload, "default");
  }

  void ChooseKind(int attempts) {
    if (target_ >= 0) {
      // Every kind tests its own conditions, and several read code_ or draw random numbers. Their
      // order therefore decides both the result and the draw sequence.
      AirfieldAttack();
      Bombing();
      GliderTug();
      CompositeStrike();
      TransportDrop("C-47", 1943);
      TransportDrop("LI-2", 1942);
      FrontGroundAttack();
      BridgeAttack();
      BridgeCover();
      TerritoryCover();
      FighterSweep();
      GroundAttack();
      Reconnaissance();
      FrontReconnaissance();
    }
    Fallback(attempts);
    // Without a target, anything Fallback or a kind left is cleared.
    if (target_ < 0) {
      code_ = -1;
      entry_.SquadronBriefing.clear();
      entry_.SquadronMissionType.clear();
    }
  }

  int Planes() const { return StrToInt(entry_.PlanesFlight); }

  void AirfieldAttack() {
    const ShortText& role = entry_.SquadronRole;
    // Roles "3", "5" and "6", off-map fighters and flights of two or fewer planes never attack
    // airfields.
    if (role == "3"sv || role == "5"sv || role == "6"sv || HomeOffMapFighter() || Planes() <= 2)
      return;
    if (!ContainsAny(TargetName(), {"Airfield", "Airstrip"}) || !TargetEnemy()) return;
    if (!PayloadUsable(entry_.TypePayload4.str())) return;
    Give(1, 0, 1, entry_.TypePayload4.str());
  }

  void Bombing() {
    const ShortText& role = entry_.SquadronRole;
    if (role != "2"sv && role != "3"sv && role != "7"sv) return;
    if (!TargetEnemy() || !PayloadUsable(entry_.TypePayload4.str()) || Planes() <= 2) return;
    int summary = 2;
    // Briefs 0 for airfields and 1 elsewhere; factories, camps and depots take summary 6 and
    // briefs 3.
    int briefs = ContainsAny(TargetName(), {"Airstrip", "Airfield"}) ? 0 : 1;
    if (ContainsAny(TargetName(), {"Factory", "Camp", "Depot"})) {
      summary = 6;
      briefs = 3;
    }
    Give(summary, briefs, 1, entry_.TypePayload4.str());
    if (!carries_paratroops_) return;
    // A paratrooper bomber within reach 5 of a place fit for drops keeps code 1 and its weapons,
    // but takes the drop texts. Otherwise no kind is given and default weapons are set.
    if (reach_.Within(std::as_const(form_.LocationTable)[target_].LocationPosition, 5) &&
        !NoDropPlace(TargetName())) {
      SetMissionTexts(form_, i_, 4, SummaryText(form_, 3, TargetName()));
    } else {
      GiveNothing(entry_.TypeDefaultWeapons.str());
    }
  }

  void GliderTug() {
    if (!Contains(entry_.TypeDescription, "HE-111 Z")) return;
    // PlanesExtra is set for every such type, whatever the target.
    entry_.PlanesExtra = 1;
    if (Contains(TargetName(), "_Dropzone")) {
      Give(4, 5, 1, "glider ME_321");
    } else {
      GiveNothing(entry_.TypeDefaultWeapons.str());
    }
  }

  void CompositeStrike() {
    if (!Contains(entry_.TypeDescription, "FW_190A8MSTL")) return;
    if (!NoDropPlace(TargetName())) {
      Give(4, 5, 1, entry_.TypeDefaultWeapons.str());
    } else {
      GiveNothing(entry_.TypeDefaultWeapons.str());
    }
  }

  // Transports drop gliders (one time in five after `glider_year`) or paratroops on drop zones.
  void TransportDrop(std::string_view type, int glider_year) {
    if (!Contains(entry_.TypeDescription, type)) return;
    const bool drop_zone = Contains(TargetName(), "_Dropzone");
    // Random(5) is drawn only for a drop zone after glider_year. A C-47 in 1944 on a drop zone
    // draws, one in 1943 does not.
    if (drop_zone && form_.CampaignYear > glider_year && form_.Random(5) == 0) {
      Give(4, 5, 1, "glider G_11");
    } else if (Contains(entry_.TypePayload4, "Para") && form_.Paras.Checked && drop_zone) {
      Give(3, 4, 1, entry_.TypePayload4.str());
    } else {
      GiveNothing(entry_.TypeDefaultWeapons.str());
    }
  }

  bool PlayerWantsGroundAttack() const { return i_ == 0 && preference_ == kPreferGroundAttack; }

  void FrontGroundAttack() {
    if (fighter_ && !PlayerWantsGroundAttack()) return;
    if (entry_.SquadronRole == "6"sv || PayloadAbsent(entry_.TypePayload2.str())) return;
    if (Contains(entry_.TypePayload2, "default") && !PlayerWantsGroundAttack()) return;
    if (Planes() <= 2 || !TargetIsFront()) return;
    // Briefs 6 for fighters and 7 otherwise. A target on open water then switches to
    // reconnaissance with code 3.
    Give(5, fighter_ ? 6 : 7, 1, entry_.TypePayload2.str());
    if (OpenWater(TargetName())) Give(12, 12, 3, entry_.TypePayload2.str());
  }

  void BridgeAttack() {
    if (entry_.SquadronRole == "6"sv || HomeOffMapFighter() ||
        PayloadAbsent(entry_.TypePayload4.str())) {
      return;
    }
    if (TargetName() == form_.FrontCenterName || Planes() <= 2) return;
    if (Contains(entry_.TypePayload4, "default")) return;
    if (!Contains(AsciiLowerCase(TargetName()), "bridge") || TargetOwn()) return;
    Give(6, 8, 2, entry_.TypePayload4.str());
  }

  bool PlainFighter() const { return fighter_ && !IsJabo(entry_); }

  void BridgeCover() {
    if (!PlainFighter() || !Contains(AsciiLowerCase(TargetName()), "bridge")) return;
    if (!TargetOwn() && TargetArmy() != "0"sv) return;
    Give(7, 9, 7, entry_.TypeDefaultWeapons.str());
  }

  void TerritoryCover() {
    if (!PlainFighter()) return;
    const bool wanted =
        i_ == 0 && (preference_ == kPreferAirSuperiority || preference_ == kPreferDefense);
    // Unless wanted, a squadron already given a kind draws Random(2) and keeps its kind on a
    // non-zero result. With no kind yet it goes straight to the own-territory test.
    if (!wanted && code_ != -1 && form_.Random(2) != 0) return;
    if (!TargetOwn()) return;
    Give(7, 20, 6, entry_.TypeDefaultWeapons.str());
  }

  void FighterSweep() {
    if (!PlainFighter()) return;
    if (code_ >= 0) {
      // With a kind already given, Random(2) is drawn first. The player's squadron goes on anyway
      // unless it prefers defense.
      const bool drawn = form_.Random(2) == 0 && Planes() > 2;
      if (!drawn && !(i_ == 0 && preference_ != kPreferDefense)) return;
    }
    if (TargetOwn()) return;
    Give(preference_ == kPreferAirSuperiority ? 10 : 9, 11, 3, entry_.TypeDefaultWeapons.str());
  }

  void GroundAttack() {
    if (TargetOwn() || PayloadAbsent(entry_.TypePayload2.str()) || entry_.SquadronRole == "6"sv)
      return;
    if (HomeOffMapFighter() || Planes() <= 2 || entry_.SquadronRole == "5"sv) return;
    // Once a kind is given, only the player's squadron preferring ground attack replaces it.
    if (code_ != -1 && !PlayerWantsGroundAttack()) return;
    Give(11, 6, 1, entry_.TypePayload2.str());
    if (OpenWater(TargetName())) Give(12, 12, 3, entry_.TypePayload2.str());
  }

  void Reconnaissance() {
    if (TargetOwn() && !TargetIsFront()) return;
    const ShortText& role = entry_.SquadronRole;
    // Random(20) is drawn only when a kind is already given, because the || stops at code_ == -1.
    const bool goes_on = code_ == -1 || form_.Random(20) == 0 ||
                         (preference_ == kPreferSweepRecon && i_ == 0) || role == "5"sv ||
                         role == "6"sv;
    if (!goes_on || Contains(entry_.SquadronClass, "FW_190A8MSTL")) return;
    Give(12, 12, 3, entry_.TypePayload4.str());
    // Roles "4" and "7" replace the reconnaissance with summary 2 and ground-attack weapons.
    if (role == "4"sv || role == "7"sv) Give(2, 6, 1, entry_.TypePayload2.str());
    if (carries_paratroops_ || TargetOwn() || role == "5"sv || role == "6"sv) {
      entry_.SquadronWeapons = entry_.TypeDefaultWeapons;
    }
    // A plain fighter takes summary 9 and briefs 11 with default weapons, unless it is the
    // player's squadron preferring airfield attack.
    if (PlainFighter() && !(i_ == 0 && preference_ == kPreferAirfieldAttack)) {
      SetMissionTexts(form_, i_, 11, SummaryText(form_, 9, TargetName()));
      entry_.SquadronWeapons = entry_.TypeDefaultWeapons;
    }
  }

  void FrontReconnaissance() {
    if (TargetArmy() != "0"sv && !TargetIsFront()) return;
    // Once a kind is given, role "5" replaces it one time in two.
    if (code_ != -1 && form_.Random(2) != 0) return;
    if (entry_.SquadronRole != "5"sv) return;
    Give(23, 21, 3, entry_.TypeDefaultWeapons.str());
  }

  void Fallback(int attempts) {
    // The last resort, for non-fighters carrying payload 4, from the seventh attempt: an own or
    // missing target becomes the front.
    if (code_ != -1 || PayloadAbsent(entry_.TypePayload4.str()) || fighter_ ||
        attempts < kFallbackAttempt) {
      return;
    }
    if (target_ < 0 || TargetOwn()) target_ = run_.FrontIndex();
    if (target_ < 0) return;
    Give(12, 12, 3, entry_.TypePayload4.str());
  }

  // ---- Legs ----------------------------------------------------------------------------------

  void WriteTargetLeg() {
    if (target_ < 0) return;
    const PositionText& position = std::as_const(form_.LocationTable)[target_].LocationPosition;
    TinyText& leg = entry_.SquadronTargetLeg;
    // Codes 0 and up get a plain point. Codes 1 to 5 against others get an attack point, except
    // code 3 for fighters. Code 2 gets a bridge point. The class test below overrides all three
    // even when code_ is -1.
    if (code_ >= 0) leg = PlainPoint(position, speed_);
    if (code_ > 0 && code_ < 6 && !(code_ == 3 && fighter_) && !TargetOwn()) {
      leg = AttackPoint(position, speed_);
    }
    if (code_ == 2 && !TargetOwn()) leg = BridgeAttackPoint(position, speed_, TargetName());
    if (Contains(entry_.SquadronClass, "TB_3_4M_34R_SPB"))
      leg = CompositeCarrierPoint(position, speed_);
  }

  TMainForm& form_;
  PlanRun& run_;
  int i_;
  SquadronEntry& entry_;
  const TargetCandidates& near_front_;
  SquadronReach reach_;
  std::string speed_;
  int preference_;
  bool fighter_;
  std::string payload4_;  // TypePayload4 in lower case
  bool carries_paratroops_;

  // Reset at the start of every attempt.
  int target_ = -1;
  int best_ = -1;
  int code_ = -1;
};

// Map locations within the front radius, in index order: the only ones a target is drawn from.
// Selection changes no location, so they are read once for every squadron.
TargetCandidates LocationsNearFront(const TMainForm& form, const PlanRun& run) {
  TargetCandidates near_front;
  // std::max keeps the reservation at zero when LastLocation is -1.
  near_front.Reserve(static_cast<size_t>(std::max(form.LastLocation + 1, 0)));
  const LocationTableType& locations = form.LocationTable;
  for (int j = 0; j <= form.LastLocation; ++j) {
    if (!run.Usable(j) || !run.NearFront(run.Point(j))) continue;
    const LocationEntry& location = locations[j];
    const ShortText& name = location.LocationName;
    // Barred locations stay in the list, so their draws are still spent in the scans.
    const bool barred = location.LocationOffMap == "Y"sv || location.LocationBridgeState != 0 ||
                        Contains(name, "English_");
    near_front.Add(
        {j, run.Point(j), location.LocationTargetValue, barred, Contains(name, "_Dropzone")});
  }
  near_front.Close();
  return near_front;
}

}  // namespace

void SelectMissions(TMainForm& form, PlanRun& run) {
  form.InfoLabel.Caption = "Beginning Mission Selection Routine";
  const TargetCandidates near_front = LocationsNearFront(form, run);
  // Squadrons go from the last index down, so the player's squadron 0 is chosen last.
  for (int i = form.LastSquadron; i >= 0; --i) {
    // Squadrons left out or not in the mission make no draws.
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y"sv) continue;
    PlanTurn(run, i, "Mission selection", [&] { Selection(form, run, i, near_front).Run(); });
  }
}
