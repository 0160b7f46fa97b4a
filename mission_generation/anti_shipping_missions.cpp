/*
 * Plans shipping strikes for each squadron in the mission during one planning phase, skipping
 * every squadron while the campaign is new. For each squadron, StrikeChance turns its type,
 * payload, nation and the player's preference into a count, and PlanShippingStrike makes that many
 * attempts less one through ShippingStrike::Attempt. Each attempt stops early if the columns are
 * no longer present. An attempt looks for a target in three steps: an enemy carrier no other
 * squadron of the group takes, then any enemy carrier, then an enemy ship near the front chosen by
 * random draws. If checks on preference, distance and column state pass, the attempt takes a
 * scratch location, walks an interception and writes the squadron's mission in Assign. The order
 * of draws from form.Random and form.Rand is part of the result, so the scans spend their draws
 * the same way on every path.
 */
#include "mission_generation/anti_shipping_missions.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/transports.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/join_points.h"
#include "mission_generation/mission_preference.h"
#include "mission_generation/mission_texts.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "mission_generation/planned_legs.h"
#include "mission_generation/shipping_targets.h"
#include "mission_generation/squadron_traits.h"
#include "platform/ascii.h"

using namespace std::string_view_literals;

namespace {

// This is passed to InterceptionWalk as the column's speed.
constexpr int kShipSpeed = 50;
// The side's recon count needed before enemy carriers can be found on a map with patrol areas.
constexpr int kCarriersKnown = 10;

bool LandBased(const SquadronEntry& squadron) {
  // The home base is lowercased first, so "Airfield" and "AIRSTRIP" also count as land bases.
  const std::string home = AsciiLowerCase(squadron.SquadronHomeBase);
  return Contains(home, "airfield") || Contains(home, "airstrip");
}

bool GroundAttackMission(const TMainForm& form, const SquadronEntry& squadron) {
  // The mission type is compared with briefs texts 13, 14 and 15.
  for (int line : {13, 14, 15}) {
    if (squadron.SquadronMissionType == form.Messages.Text(MessageSection::kBriefs, line))
      return true;
  }
  return false;
}

// The categories of allpayloads.tavrek by aircraft type, grouped at the first look-up of the
// phase (when the plan reads the file): a squadron's look-up reads only the lines of its type.
// As PayloadCategory, the last line of the type whose loadout matches gives the category; "X"
// when none does.
class StrikeLoadCategories {
 public:
  // Only a reference to the run is kept, so the run must outlive this object.
  explicit StrikeLoadCategories(PlanRun& run) : run_(run) {}

  std::string Of(const std::string& squadron_class, const std::string& weapons) {
    // by_type_ stays empty until the first look-up, so a phase that never asks does not read the
    // payload lines.
    if (!by_type_) Group();
    // The type is filed from the eleventh character of the class on.
    const std::string_view type =
        squadron_class.size() > 10 ? TrimView(std::string_view(squadron_class).substr(10)) : "";
    const auto found = by_type_->find(type);
    if (found == by_type_->end()) return "X";
    const std::string_view loadout = TrimView(weapons);
    const std::string* category = nullptr;
    for (const Loadout& line : found->second) {
      // There is no break, so when several lines match, the last one decides the category.
      if (line.weapons == loadout) category = line.category;
    }
    return category ? *category : "X";
  }

 private:
  struct Loadout {
    // The view points into the run's payload lines, so it is valid only while those lines live
    // unmoved.
    std::string_view weapons;  // trimmed, into the lines
    const std::string* category;
  };
  void Group() {
    by_type_.emplace();
    for (const AllPayloadsLine& line : run_.AllPayloads()) {
      // Lines with an empty class are left out and can never match.
      if (line.ClassName.empty()) continue;
      (*by_type_)[line.ClassName].push_back({TrimView(line.Loadout), &line.Category});
    }
  }

  PlanRun& run_;
  // std::less<> lets find take a string_view without building a std::string.
  std::optional<std::map<std::string, std::vector<Loadout>, std::less<>>> by_type_;
};

// How many attempts (the value less one) the squadron makes to find a ship.
int StrikeChance(TMainForm& form, StrikeLoadCategories& loads, int i) {
  SquadronEntry& squadron = form.SquadronTable[i];
  const int preference = PlayerPreference(form);
  const bool player = i == 0;
  const bool carries_strike_load = !Contains(squadron.TypePayload6, "none");

  int chance = 0;
  // A strike payload gives 3; for a squadron not based on land it gives 5.
  if (carries_strike_load) chance = 3;
  if (carries_strike_load && !LandBased(squadron)) chance = 5;
  // Each of these rules sets 10 outright, as does a "T" category from the payload table.
  if (Contains(squadron.SquadronClass, "G4M2E")) chance = 10;
  if (Contains(squadron.SquadronName, "IJN_AG_601")) chance = 10;
  if (Contains(squadron.SquadronName, "IJA_F_TS")) chance = 10;
  if (squadron.SquadronRole == "6"sv) chance = 10;
  if (player && preference == kPreferShippingStrike) chance = 10;
  if (loads.Of(squadron.SquadronClass.str(), squadron.TypePayload6.str()) == "T"sv) {
    chance = 10;
  }
  const ShortText& nation = squadron.SquadronNation;
  // Nation bonuses apply only to a positive chance: 5 for "un" becomes 7, while 0 stays 0.
  if (nation == "um"sv && chance > 0) chance += 1;
  if (nation == "un"sv && chance > 0) chance += 2;
  if (nation == "rn"sv && chance > 0) chance += 2;
  if (nation == "in"sv && chance > 0) chance += 2;
  // Land-based squadrons just sent against a column keep that mission one time in two.
  if (form.Random(2) == 0 && GroundAttackMission(form, squadron) && LandBased(squadron)) chance = 0;
  // For the player, a random or shipping-strike preference adds 3; any other preference zeroes the
  // chance.
  if (player && (preference == kPreferRandom || preference == kPreferShippingStrike)) chance += 3;
  if (player && preference != kPreferRandom && preference != kPreferShippingStrike) chance = 0;
  if (PayloadAbsent(squadron.TypePayload6.str())) chance = 0;
  // The player's squadron already sent against the target chosen in SelectTarget gets no shipping
  // strike; the index is checked before the table is read.
  if (player && squadron.SquadronTargetLocation >= 0 &&
      form.SelectTarget.Text ==
          std::as_const(form.LocationTable)[squadron.SquadronTargetLocation].LocationName) {
    chance = 0;
  }
  return chance;
}

class ShippingStrike {
 public:
  // The reach, speed text and whole speed are worked out once per squadron and shared by all of
  // its attempts.
  ShippingStrike(TMainForm& form, PlanRun& run, const ShippingTargets& targets,
                 const ColumnTargetsTaken& taken, int squadron)
      : form_(form),
        run_(run),
        targets_(targets),
        taken_(taken),
        i_(squadron),
        entry_(form.SquadronTable[squadron]),
        reach_(form, squadron),
        speed_(SetSpeed(form, squadron)),
        whole_speed_(WholeSpeed(speed_)) {}

  // One attempt; true when the squadron was given a ship. Nothing changes the squadron's record
  // before it takes a scratch location.
  bool Attempt(RecordBeforeTurn& before) {
    // Targets are sought in this order: a carrier untaken by the group, any carrier, then a ship
    // near the front.
    int c = FoundCarrier(true);
    if (c < 0) c = FoundCarrier(false);
    if (c < 0) c = ShipNearFront();
    if (c < 0) return false;
    const ColumnEntry& column = form_.ColumnTable[c];
    // The position at route start 1 is used both for the distance tests and as the start of the
    // interception.
    const RoutePosition& kept = run_.RouteStart(c, 1);
    const int preference = PlayerPreference(form_);
    // The player with a preference from kPreferBridgeAttack to kPreferIntercept, or for
    // sweep/recon or air superiority, never gets a ship, even after a target was found.
    if (i_ == 0 && ((preference >= kPreferBridgeAttack && preference <= kPreferIntercept) ||
                    preference == kPreferSweepRecon || preference == kPreferAirSuperiority)) {
      return false;
    }
    // The Random(3) draw happens only for ship columns that are not carriers. Such a column
    // farther than 50 beyond the reach is refused two times in three.
    if (!IsCarrierColumn(column) && IsShipColumn(column) && form_.Random(3) != 0 &&
        !reach_.Within(kept, 50)) {
      return false;
    }
    if (column.ColumnArmy == entry_.SquadronArmy || column.ColumnInMission != "Y"sv ||
        form_.ColumnDensity.Text == "None"sv) {
      return false;
    }
    // Keep is called only after every refusal test has passed.
    before.Keep();
    const std::optional<int> n = TakeScratchLocation(form_, i_);
    // Without a free scratch location the attempt fails, and the caller may try again while
    // attempts remain.
    if (!n) return false;
    const int meeting =
        InterceptionWalk(form_, i_, c, *n, kept.text, 0, 0, kShipSpeed, whole_speed_,
                         [&](int k) { return k < column.ColumnLastRoutePoint; });
    Assign(c, *n, meeting);
    return true;
  }

 private:
  bool RouteLongEnough(const ColumnEntry& column) const {
    // Both of the first two route entries must be longer than three characters.
    return column.ColumnRoute[0].size() > 3 && column.ColumnRoute[1].size() > 3;
  }

  bool OnTheMap(const ColumnEntry& column) const {
    // Places marked "Blank" or "Future", places off the map and places containing "English_" are
    // not on the map.
    return column.ColumnPlace != "Blank"sv && column.ColumnPlace != "Future"sv &&
           !run_.OffMap(column.ColumnPlace.str()) && !Contains(column.ColumnPlace, "English_");
  }

  // An enemy carrier in reach, found when the side has searched enough or the map has no
  // patrol areas to hide in. The first scan takes the last carrier no squadron of the same
  // group attacks; the second the first carrier at all.
  int FoundCarrier(bool unique) {
    if (i_ == 0) return FoundCarrierForThePlayer(unique);
    // Squadrons of role "1" never take a carrier.
    if (entry_.SquadronRole == "1"sv) return -1;
    int found = -1;
    // Other squadrons scan the precomputed carrier list, not the whole column table.
    for (int c : targets_.Carriers()) {
      if (std::as_const(form_.ColumnTable)[c].ColumnArmy == entry_.SquadronArmy) continue;
      if (!reach_.Within(run_.RouteStart(c, 1), 0) || !CarriersKnown()) continue;
      if (unique && taken_.TakenByOther(form_, i_, c)) continue;
      found = c;
      if (!unique) break;
    }
    return found;
  }

  bool CarriersKnown() {
    // The side number indexes ReconCount. Without a patrol file, carriers are always known.
    return form_.ReconCount[static_cast<size_t>(SideNumber(entry_))] >= kCarriersKnown ||
           !run_.PatrolFileExists();
  }

  // The player's squadron asked about the front centre may widen the action radius, so its
  // scans test every column in the order the reach was always asked.
  int FoundCarrierForThePlayer(bool unique) {
    int found = -1;
    for (int c = 0; c <= form_.LastColumn; ++c) {
      const ColumnEntry& column = form_.ColumnTable[c];
      if (run_.ColumnLeftOut(c) || column.ColumnArmy == entry_.SquadronArmy) continue;
      if (entry_.SquadronRole == "1"sv || column.ColumnInMission != "Y"sv) continue;
      // The reach is asked before the carrier and route tests, for every column that gets this
      // far.
      if (!reach_.Within(run_.RouteStart(c, 1), 0)) continue;
      if (!RouteLongEnough(column) || !IsCarrierColumn(column) || !IsShipColumn(column)) continue;
      if (column.ColumnPlace == "Blank"sv || column.ColumnPlace == "Future"sv) continue;
      if (!CarriersKnown()) continue;
      if (!OnTheMap(column)) continue;
      if (unique && taken_.TakenByOther(form_, i_, c)) continue;
      found = c;
      if (!unique) break;
    }
    return found;
  }

  // The first enemy ship near the front that passes a draw of 0 in two. Every enemy column
  // costs a draw, ship or not; the columns that cannot be taken spend theirs in one skip.
  int ShipNearFront() {
    if (i_ == 0) return ShipNearFrontForThePlayer();
    const TinyText& army = entry_.SquadronArmy;
    const bool fighter = entry_.SquadronRole == "1"sv;
    // Example: undrawn 0, and the first acceptable ship is column 4. Columns 0 to 3 hold two enemy
    // columns, so the generator skips 2 draws, column 4 gets its own Random(2), and undrawn
    // becomes 5.
    int undrawn = 0;  // the first column whose draw is still to come
    for (int c : targets_.ShipsNearFront()) {
      if (std::as_const(form_.ColumnTable)[c].ColumnArmy == army) continue;
      if (!reach_.Within(run_.RouteStart(c, 1), 0)) continue;
      // Fighters take only transports.
      if (fighter && !targets_.Transport(c)) continue;
      form_.Rand.Skip(
          static_cast<std::uint64_t>(targets_.ColumnsNotOf(army.str(), undrawn, c - 1)));
      undrawn = c + 1;
      // A ship that another squadron takes has still spent its draw.
      if (form_.Random(2) != 0 || taken_.TakenByOther(form_, i_, c)) continue;
      return c;
    }
    // When no ship is chosen, the draws of the remaining enemy columns up to LastColumn are
    // skipped, so the generator ends where the player's column-by-column scan would.
    form_.Rand.Skip(
        static_cast<std::uint64_t>(targets_.ColumnsNotOf(army.str(), undrawn, form_.LastColumn)));
    return -1;
  }

  int ShipNearFrontForThePlayer() {
    for (int c = 0; c <= form_.LastColumn; ++c) {
      const ColumnEntry& column = form_.ColumnTable[c];
      if (column.ColumnArmy == entry_.SquadronArmy) continue;
      // The draw comes right after the army test, so each enemy column costs one draw before any
      // other test can reject it.
      if (form_.Random(2) != 0 || run_.ColumnLeftOut(c)) continue;
      const RoutePosition& point = run_.RouteStart(c, 1);
      if (!reach_.Within(point, 0) || !run_.NearFront(point)) continue;
      if (!RouteLongEnough(column) || !IsShipColumn(column)) continue;
      if (entry_.SquadronRole == "1"sv && !IsTransportType(column.ColumnType)) continue;
      if (column.ColumnInMission != "Y"sv) continue;
      if (column.ColumnPlace == "Blank"sv || column.ColumnPlace == "Future"sv) continue;
      // Ships in the squadron's own patrol area are passed over.
      if (OnOwnPatrolArea(form_, column) || !OnTheMap(column)) continue;
      if (taken_.TakenByOther(form_, i_, c)) continue;
      return c;
    }
    return -1;
  }

  void Assign(int c, int n, int meeting) {
    const ColumnEntry& column = form_.ColumnTable[c];
    LocationEntry& target = form_.LocationTable[n];
    // The scratch location takes the column's place name and the enemy side.
    target.LocationName = column.ColumnPlace;
    target.LocationArmy = EnemySide(entry_);
    const bool carrier = IsCarrierColumn(column);
    // Carriers use mission text 24 and summary 25; other ships use 16 for both.
    SetMissionTexts(form_, i_, carrier ? 24 : 16,
                    SummaryText(form_, carrier ? 25 : 16, column.ColumnPlace));
    entry_.SquadronWeapons = entry_.TypePayload6;
    // Naval strike units carry the fourth payload in place of the sixth.
    if (IsNavalStrikeUnit(entry_)) entry_.SquadronWeapons = entry_.TypePayload4;
    entry_.SquadronEscortOf = -1;
    entry_.SquadronTargetObject.clear();
    entry_.SquadronTaskCode = "9";

    // The meeting point is read from the scratch location after InterceptionWalk has run.
    const std::string meeting_point = target.LocationPosition.str();
    entry_.SquadronTargetLeg = PlannedLine(kNormFly, meeting_point, speed_);
    entry_.SquadronJoinLeg.clear();
    entry_.SquadronRendezvousLeg.clear();
    entry_.SquadronHalfWayLeg.clear();
    // The join, rendezvous and halfway legs are cleared before CreateHalfWay rebuilds the halfway
    // leg.
    CreateHalfWay(form_, i_, 0);

    const std::string next_point = RoutePointPosition(column.ColumnRoute[meeting + 1]);
    // The name is the column type up to its first space, or the whole type if it has no space.
    const std::string name = column.ColumnType.substr(0, column.ColumnType.find(' '));
    std::string first_pass =
        CreateAveragePoint(form_, meeting_point, next_point, "<ALTITUDE>", i_, 0);
    const size_t word = first_pass.find("NORMFLY");
    // "NORMFLY" and "GATTACK" are both seven characters, so the waypoint's type is changed in
    // place.
    if (word != std::string::npos) first_pass.replace(word, 7, "GATTACK");
    entry_.SquadronTargetLeg += first_pass + " " + name + " " + IntToStr(meeting) + "\r\n";
    // G4M2E squadrons and naval strike units make one attack pass. Others add a second
    // ground-attack point at the next route point, tagged meeting + 1.
    if (!Contains(entry_.SquadronClass, "G4M2E") && !IsNavalStrikeUnit(entry_)) {
      entry_.SquadronTargetLeg +=
          PlannedLine(kGroundAttack, next_point, speed_, " " + name + " " + IntToStr(meeting + 1));
    }
    target.LocationPosition = meeting_point;
    // Only the player's squadron records the attacked column's name.
    if (i_ == 0) entry_.SquadronTargetObject = column.ColumnName;
  }

  TMainForm& form_;
  PlanRun& run_;
  const ShippingTargets& targets_;
  const ColumnTargetsTaken& taken_;
  int i_;
  SquadronEntry& entry_;
  SquadronReach reach_;
  std::string speed_;
  int whole_speed_;
};

void PlanShippingStrike(TMainForm& form, PlanRun& run, const ShippingTargets& targets,
                        const ColumnTargetsTaken& taken, StrikeLoadCategories& loads,
                        ColumnPresence& columns, RecordBeforeTurn& before, int i) {
  ShippingStrike strike(form, run, targets, taken, i);
  const int chance = StrikeChance(form, loads, i);
  // A chance of 2 or less means no attempt at all.
  if (chance <= 2) return;
  // k runs from 2 to chance, so a chance of 10 gives nine attempts and 3 gives two; the loop ends
  // at the first success.
  for (int k = 2; k <= chance; ++k) {
    if (!columns.Present(form)) return;
    if (strike.Attempt(before)) return;
  }
}

}  // namespace

void PlanAntiShippingStrikes(TMainForm& form, PlanRun& run) {
  ErrorLog(form, "Check for Anti-Shipping Missions.");
  ColumnPresence columns("the shipping strikes");
  const ColumnTargetsTaken& taken = run.ColumnTargets();
  const ShippingTargets targets(form, run);
  // One category cache serves every squadron, so the payload lines are grouped once per phase.
  StrikeLoadCategories loads(run);
  for (int i = 0; i <= form.LastSquadron; ++i) {
    if (run.LeftOut(i) || form.SquadronTable[i].SquadronInMission != "Y"sv) continue;
    if (form.NewCampaignFlag == "Y"sv) continue;
    // PlanTurn runs each squadron's planning with a RecordBeforeTurn, which Attempt keeps just
    // before it takes a scratch location.
    PlanTurn(run, i, "Shipping strike", [&](RecordBeforeTurn& before) {
      PlanShippingStrike(form, run, targets, taken, loads, columns, before, i);
    });
  }
}
