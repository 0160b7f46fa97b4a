/*
 * Plans escort and cover missions: a fighter squadron in the mission may be paired with another
 * squadron of its side that flies a non-default loadout to a ground attack target, or with a
 * transport. PlanEscorts builds the list of candidates once, then gives each squadron in the
 * mission a turn through PlanTurn. In that turn an EscortPairing decides by fixed rules and random
 * draws whether the fighter takes part, then scans the candidates in table order and pairs it with
 * each one that qualifies. A pairing is either cover, where the fighter flies to the partner's
 * target on its own, or escort, where both squadrons get rendezvous legs worked out from their
 * bases. Every draw comes from the form's generator, so the order of the tests decides which
 * numbers later squadrons get.
 */
#include "mission_generation/escort_missions.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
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
#include "platform/errors.h"

using namespace std::string_view_literals;

namespace {

// Replaces the usual chance of 5 or 6 in the draw whose zero excludes a fighter, so that exclusion
// needs a zero out of a much larger draw.
constexpr int kUnlikelyChance = 99;

// The nations listed here draw with 6 instead of 5 in TakesPart.
bool EscortsOften(const std::string& nation) {
  for (const char* listed : {"us", "un", "um", "gb", "rn", "rz", "ra", "fr", "de", "in"}) {
    if (nation == listed) return true;
  }
  return false;
}

class EscortPairing {
 public:
  EscortPairing(TMainForm& form, PlanRun& run, const std::vector<int>& partners, int fighter)
      : form_(form),
        run_(run),
        partners_(partners),
        locations_(form.LocationTable),
        i_(fighter),
        fighter_(form.SquadronTable[fighter]) {}

  // The record is kept before the first change: a seaplane fighter's role, or a pairing.
  void Plan(RecordBeforeTurn& before) {
    speed_ = SetSpeed(form_, i_);
    if (!TakesPart(before)) return;
    SquadronReach reach(form_, i_);
    for (const int j : partners_) {
      // An escort qualifies for no other partner, and that test draws nothing: the rest of the
      // scan would change nothing.
      if (fighter_.SquadronEscortOf != -1) break;
      if (Qualifies(reach, j)) {
        before.Keep();
        Pair(j);
      }
    }
  }

 private:
  bool TakesPart(RecordBeforeTurn& before) {
    const ShortText& home = fighter_.SquadronHomeBase;
    const bool home_off_map = run_.OffMap(home.str());
    const int preference = PlayerPreference(form_);
    chance_ = EscortsOften(fighter_.SquadronNation.str()) ? 6 : 5;
    bool excluded = false;
    const int target = fighter_.SquadronTargetLocation;
    // The player's squadron stays out when its target is the one picked in the form.
    if (i_ == 0 && target >= 0 && form_.SelectTarget.Text == locations_[target].LocationName) {
      excluded = true;
    }
    if (fighter_.SquadronRole == "1"sv && home_off_map) chance_ = kUnlikelyChance;
    if (!ContainsAny(home, {"Seaplane_Base", "Airstrip", "Airfield"})) chance_ = kUnlikelyChance;
    if (i_ == 0 && preference != kPreferRandom && preference != kPreferEscort)
      chance_ = kUnlikelyChance;
    if (form_.Random(chance_) == 0) excluded = true;
    // After the draw, an Allied squadron based at an English_ field off the Normandy map, or an
    // off-map fighter, takes part whatever the draw gave.
    if (fighter_.SquadronArmy == "1"sv && form_.MapName != "Normandy"sv &&
        Contains(home, "English_")) {
      excluded = false;
    }
    if (home_off_map && fighter_.SquadronRole == "1"sv) excluded = false;
    if (form_.LinkBox.Text == fighter_.SquadronName) excluded = true;
    if (i_ == 0 && preference > kPreferRandom) excluded = true;
    if (i_ == 0 && preference == kPreferEscort) excluded = false;
    // The role change makes this seaplane pass the role test below, so the record is kept first.
    if (fighter_.SquadronClass == "Class air.A6M2N"sv) {
      before.Keep();
      fighter_.SquadronRole = "1";
    }
    // These types stay out whatever the earlier tests gave.
    if (FliesRocketInterceptor(fighter_) || Contains(fighter_.SquadronClass, "ME_262A1A") ||
        (Contains(fighter_.SquadronClass, "P_11C") && fighter_.SquadronArmy == "2"sv)) {
      excluded = true;
    }
    return fighter_.SquadronRole == "1"sv && !excluded && fighter_.SquadronMoveKind == 0 &&
           !IsNavalStrikeUnit(fighter_);
  }

  bool Qualifies(SquadronReach& reach, int j) {
    const SquadronEntry& partner = std::as_const(form_.SquadronTable)[j];
    const bool transport = partner.SquadronRole == "3"sv;
    if (partner.SquadronInMission != "Y"sv) return false;
    if (partner.SquadronTaskCode == "3"sv && !transport) return false;
    if (fighter_.SquadronEscortOf != -1 || partner.SquadronEscortedBy != -1) return false;
    if (partner.SquadronRole == "6"sv || partner.SquadronRole == "5"sv) return false;
    if (partner.SquadronWeapons == partner.TypeDefaultWeapons) return false;
    if (form_.Random(chance_) == 0) return false;
    if (StrToInt(fighter_.PlanesFlight) <= 2) return false;
    // A late-war pairing of two "un" squadrons allows a partner of two planes or fewer.
    const bool late_navy = fighter_.SquadronNation == "un"sv && partner.SquadronNation == "un"sv &&
                           form_.CampaignYear > 1943;
    if (StrToInt(partner.PlanesFlight) <= 2 && !transport && !late_navy) return false;
    if (fighter_.SquadronArmy != partner.SquadronArmy || j == i_) return false;
    if (!Contains(partner.SquadronTargetLeg, "GATTACK") && !transport) return false;
    // The partner's base is read from its take-off leg, from offset 9 on.
    const std::string partner_base = Trim(Copy(partner.SquadronTakeOffLeg, 9, 999));
    // Two off-map squadrons are paired however far apart their bases are.
    if (!reach.Within(partner_base, 50) && !(run_.OffMap(fighter_.SquadronHomeBase.str()) &&
                                             run_.OffMap(partner.SquadronHomeBase.str()))) {
      return false;
    }
    // Returns before the location table is indexed with a negative target.
    if (partner.SquadronTargetLocation < 0) return false;
    const PositionText& target = locations_[partner.SquadronTargetLocation].LocationPosition;
    const bool long_range = fighter_.TypePayload5 != "none"sv;
    // A type with a fifth payload reaches any target. Any other type needs both reach tests to
    // pass.
    return (reach.Within(target, 0) || long_range) && (reach.Within(target, 2) || long_range);
  }

  void Pair(int j) {
    const SquadronEntry& partner = form_.SquadronTable[j];
    fighter_.SquadronTargetObject.clear();
    // The draw is made before the other tests, so it is taken for every pairing.
    const bool cover_drawn = form_.Random(chance_) == 0;
    const bool cover = (cover_drawn || partner.SquadronRole == "1"sv ||
                        partner.SquadronClass == "Class air.A6M2N"sv) &&
                       StrToInt(partner.PlanesFlight) > 2 && partner.TargetCoverOf < 0;
    if (cover) {
      Cover(j);
    } else {
      Escort(j);
    }
  }

  std::string PartnerBriefing(int line, int j) const {
    const SquadronEntry& partner = form_.SquadronTable[j];
    return PartnerSummaryText(form_, line, locations_[partner.SquadronTargetLocation].LocationName,
                              partner.SquadronFullName, partner.TypeDescription);
  }

  void Cover(int j) {
    SquadronEntry& partner = form_.SquadronTable[j];
    // The fighter flies straight to the partner's target and takes its half-way leg, with task
    // code "3".
    ReleaseFighter(form_, i_);
    const PositionText& target = locations_[partner.SquadronTargetLocation].LocationPosition;
    fighter_.SquadronTargetLeg = PlannedLine(kNormFly, target, speed_);
    fighter_.SquadronTargetLocation = partner.SquadronTargetLocation;
    fighter_.SquadronHalfWayLeg = partner.SquadronHalfWayLeg;
    LinkCover(form_, i_, j);
    SetMissionTexts(form_, i_, 11, PartnerBriefing(19, j));
    fighter_.SquadronTaskCode = "3";
  }

  // The rendezvous of escort and escorted by their bases; every point is read before anything
  // changes, so a position that cannot be read leaves both squadrons as they were.
  struct Rendezvous {
    std::optional<std::string> fighter_take_off;
    std::optional<std::string> fighter_join;
    std::optional<std::string> fighter_rendezvous;
    std::optional<std::string> partner_rendezvous;
    std::optional<std::string> fighter_half_way;
    std::optional<std::string> partner_half_way;
  };

  std::string Average(const std::string& from, const std::string& to, int squadron) {
    // Ends with kCrLf so that the point stands as a whole leg line.
    return CreateAveragePoint(form_, from, to, "0", squadron, 0) + std::string(kCrLf);
  }

  Rendezvous PlanRendezvous(int j) {
    const SquadronEntry& partner = form_.SquadronTable[j];
    const bool same_base = fighter_.SquadronHomeBase == partner.SquadronHomeBase;
    const bool off_map = run_.OffMap(fighter_.SquadronHomeBase.str());
    // The partner's point is its NORMFLY position, or its TAKEOFF position where the leg has one.
    std::string partner_point = LegPositionText(partner.SquadronTakeOffLeg, "NORMFLY ");
    if (Contains(partner.SquadronTakeOffLeg, "TAKEOFF ")) {
      partner_point = LegPositionText(partner.SquadronTakeOffLeg, "TAKEOFF ");
    }
    const std::string own_point = LegPositionText(fighter_.SquadronTakeOffLeg, "TAKEOFF ");
    Rendezvous plan;
    // Different bases, fighter on the map: a single point between the two take-offs serves as both
    // rendezvous and as the fighter's half-way.
    if (!same_base && !off_map) {
      const std::string point = Average(own_point, partner_point, i_);
      plan.fighter_rendezvous = point;
      plan.partner_rendezvous = point;
      plan.fighter_half_way = point;
    } else if (!same_base) {
      const std::string from = LegPositionText(partner.SquadronTakeOffLeg, "TAKEOFF ");
      plan.fighter_take_off = partner.SquadronTakeOffLeg;
      plan.fighter_rendezvous = Average(from, partner_point, i_);
      plan.partner_rendezvous = Average(from, partner_point, j);
      plan.fighter_half_way = plan.fighter_rendezvous;
      plan.partner_half_way = plan.partner_rendezvous;
      plan.fighter_join = plan.partner_rendezvous;
    } else if (!off_map) {
      const std::string point = Average(own_point, partner_point, j);
      plan.fighter_rendezvous = point;
      plan.partner_rendezvous = point;
      if (form_.TOCircle.Text == "No Types"sv) {
        const std::string circled =
            Average(own_point, LegPositionText(partner.SquadronHalfWayLeg, "NORMFLY "), i_);
        plan.fighter_rendezvous = circled;
        plan.partner_rendezvous = circled;
      }
    }
    return plan;
  }

  void Escort(int j) {
    SquadronEntry& partner = form_.SquadronTable[j];
    Rendezvous plan;
    // PlanRendezvous reads every position before any change, so a ConversionError only logs the
    // fighter and leaves the escort out.
    try {
      plan = PlanRendezvous(j);
    } catch (const ConversionError& error) {
      ErrorLog(form_, "Escort of " + SquadronLabel(form_, j) + " by " + SquadronLabel(form_, i_) +
                          " left out: " + error.what());
      return;
    }
    ReleaseFighter(form_, i_);
    const PositionText& target = locations_[partner.SquadronTargetLocation].LocationPosition;
    // Only x and y of the target are written into the leg.
    fighter_.SquadronTargetLeg = PlannedLine(kNormFly, FirstTwoFields(target), speed_);
    fighter_.SquadronTargetLocation = partner.SquadronTargetLocation;
    CreateHalfWay(form_, i_, 0);
    LinkEscort(form_, i_, j);
    fighter_.SquadronTargetObject.clear();
    // The planned legs are applied after CreateHalfWay, so a half-way from the plan replaces the
    // one it made, and an unset one keeps it.
    if (plan.fighter_take_off) fighter_.SquadronTakeOffLeg = *plan.fighter_take_off;
    if (plan.fighter_rendezvous) fighter_.SquadronRendezvousLeg = *plan.fighter_rendezvous;
    if (plan.partner_rendezvous) partner.SquadronRendezvousLeg = *plan.partner_rendezvous;
    if (plan.fighter_half_way) fighter_.SquadronHalfWayLeg = *plan.fighter_half_way;
    if (plan.partner_half_way) partner.SquadronHalfWayLeg = *plan.partner_half_way;
    if (plan.fighter_join) fighter_.SquadronJoinLeg = *plan.fighter_join;
    SetMissionTexts(form_, i_, 18, PartnerBriefing(20, j));
    fighter_.SquadronTaskCode = "4";
  }

  TMainForm& form_;
  PlanRun& run_;
  const std::vector<int>& partners_;
  // Read only: a write through the form's table would make the next look-up by name index the
  // map again.
  const LocationTableType& locations_;
  // Index of the fighter in SquadronTable, and the entry it refers to.
  int i_;
  SquadronEntry& fighter_;
  // Set in Plan before TakesPart runs, and used by Cover and Escort.
  std::string speed_;
  // Overwritten by TakesPart before any draw uses it.
  int chance_ = 5;
};

// The squadrons that may be escorted or covered: in the mission, planned and flying another
// loadout than their default one. No escort's turn changes any of that, and a partner without
// it qualifies before any draw is made for it.
std::vector<int> PossiblePartners(const TMainForm& form, const PlanRun& run) {
  std::vector<int> partners;
  for (int j = 0; j <= form.LastSquadron; ++j) {
    const SquadronEntry& partner = form.SquadronTable[j];
    if (!run.LeftOut(j) && partner.SquadronInMission == "Y"sv &&
        partner.SquadronWeapons != partner.TypeDefaultWeapons) {
      partners.push_back(j);
    }
  }
  return partners;
}

}  // namespace

void PlanEscorts(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Escort Missions.");
  const std::vector<int> partners = PossiblePartners(form, run);
  for (int i = 0; i <= form.LastSquadron; ++i) {
    // A squadron that is left out or not in the mission gets no turn.
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y"sv) continue;
    PlanTurn(run, i, "Escort",
             [&](RecordBeforeTurn& before) { EscortPairing(form, run, partners, i).Plan(before); });
  }
}
