/*
 * Decides which squadrons fly the mission in two passes over every squadron not left out. For each
 * one, Factor builds the range of a random draw. Overrides then forces the draw to kAlways or
 * kNever in a fixed order, where later rules win. A zero draw that still finds a flight sets
 * SquadronInMission, adds its launched planes to base and carrier loads, adds to its side's role
 * tally and counts it as a fighter at its base. Loads, tallies and fighter counts carry from
 * squadron to squadron and from pass 1 into pass 2, so earlier activations change later draws.
 * Known keeps what pass 1 read of each squadron.
 */
#include "mission_generation/squadron_activation.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/squadron_traits.h"
#include "mission_generation/waypoint_text.h"

using namespace std::string_view_literals;

namespace {

// A draw of 0 activates. Any other value skips the squadron, and 99 is simply a value that cannot
// be 0.
constexpr int kAlways = 0;
constexpr int kNever = 99;
// A location load above 64 or a carrier load above 48 marks the base full.
constexpr int kFullBase = 64;
constexpr int kFullCarrier = 48;

int Number(std::string_view text) {
  return StrToInt(text);
}

int RoleNumber(const SquadronEntry& squadron) {
  // The role's first character as a digit, so role "7" gives 7.
  return squadron.SquadronRole[0] - '0';
}

// The roles whose flights count together against the density caps.
int RoleGroupTally(PlanRun& run, int side, std::string_view role) {
  // Fighters count alone; roles 3, 5 and 6 count together, and every other role counts with 2, 4
  // and 7.
  if (Is(role, '1')) return run.Tally(side, 1);
  if (Is(role, '3') || Is(role, '5') || Is(role, '6')) {
    return run.Tally(side, 3) + run.Tally(side, 5) + run.Tally(side, 6);
  }
  return run.Tally(side, 2) + run.Tally(side, 4) + run.Tally(side, 7);
}

// The tally a density allows before its cap is reached; none for the other densities.
std::optional<int> DensityCap(const std::string& density) {
  // The cap is exceeded by a tally above it, so Sparse blocks a group once its tally passes 0.
  if (density == "Sparse"sv) return 0;
  if (density == "Moderate"sv) return 4;
  if (density == "Heavy"sv) return 8;
  if (density == "Dense"sv) return 12;
  // None and Full are handled by their own flags; any other text sets no cap.
  return std::nullopt;
}

class Activation {
 public:
  // The per-squadron vectors have one slot for each squadron, and the settings are read once for
  // both passes.
  Activation(TMainForm& form, PlanRun& run)
      : form_(form),
        run_(run),
        grounded_(static_cast<size_t>(form.LastSquadron + 1), 0),
        known_(static_cast<size_t>(form.LastSquadron + 1)),
        density_cap_(DensityCap(form.SquadronDensity.Text)),
        density_none_(form.SquadronDensity.Text == "None"sv),
        density_full_(form.SquadronDensity.Text == "Full"sv),
        berlin_or_balaton_(form.MapTitle == "Berlin"sv || form.MapTitle == "Balaton"sv),
        japan1_(form.MapTitle == "Japan1"sv),
        guadalcanal_(Contains(form.MapTitle, "Guad")),
        winter_(form.MapSeason == "Winter"sv),
        allied_advantage_(form.BalanceBox.Text == "Allied Advantage"sv),
        axis_advantage_(form.BalanceBox.Text == "Axis Advantage"sv) {}

  void Pass(int pass) {
    form_.InfoLabel.Caption = "Inside Active Flagging Routine";
    for (int i = 0; i <= form_.LastSquadron; ++i) {
      if (!run_.LeftOut(i)) Consider(i, pass);
    }
  }

 private:
  void Consider(int i, int pass) {
    SquadronEntry& squadron = form_.SquadronTable[i];
    Known& known = known_[static_cast<size_t>(i)];
    // The plane count and home places are read in pass 1 and reused in pass 2.
    if (!known.planes) known.planes = Number(squadron.PlanesFlight);
    planes_ = *known.planes;
    if (!known.home_places) known.home_places = run_.LocationsNamed(squadron.SquadronHomeBase);
    home_places_ = *known.home_places;
    // Troops are added only in pass 1, so a transport does not bring them twice.
    if (pass == 1) TransportTroops(squadron);
    // Reset before Factor, which sets it for a fighter sharing its base.
    shares_base_ = false;
    const int factor = Factor(i, squadron);
    int draw = form_.Random(factor);
    draw = Overrides(i, squadron, pass, draw);
    // Even a draw forced to kAlways is dropped when the squadron lacks a flight.
    if (draw == 0 && !HasOneFlight(i, squadron)) draw = kNever;
    if (draw != 0) return;
    squadron.SquadronInMission = "Y";
    AddLaunch(squadron);
    AddToTally(squadron);
    if (Is(squadron.SquadronRole, '1')) ++flagged_fighters_[FighterBaseKey(i, squadron)];
  }

  // Transports bring troops to their base; each side's troops there stay within the limit.
  void TransportTroops(const SquadronEntry& squadron) {
    const int planes = planes_;
    if (!Is(squadron.SquadronRole, '3') || planes <= 0) return;
    for (int j : home_places_) {
      LocationEntry& location = form_.LocationTable[j];
      std::array<int, 3>& troops = location.TerritoryStrength;
      troops[static_cast<size_t>(SideNumber(squadron))] += planes;
      // Troops of the side opposite the location's army are removed. With 4 planes of side 1 at an
      // army "2" location, the 4 are added and then zeroed.
      if (location.LocationArmy == "2"sv && troops[1] > 0) troops[1] = 0;
      if (location.LocationArmy == "1"sv && troops[2] > 0) troops[2] = 0;
      for (int side : {1, 2}) {
        int& count = troops[static_cast<size_t>(side)];
        if (count > run_.TroopLimit()) count = run_.TroopLimit();
      }
    }
  }

  int Factor(int i, const SquadronEntry& squadron) {
    const SquadronEntry& player = std::as_const(form_.SquadronTable)[0];
    const ShortText& role = squadron.SquadronRole;
    const ShortText& home = squadron.SquadronHomeBase;
    const int side = SideNumber(squadron);
    const int planes = planes_;
    const int extra = squadron.PlanesExtra;

    int f = form_.SquadronDensityLevel;
    // An enemy squadron whose role tally is still 0 on its side uses range 3 instead of the
    // density level.
    if (squadron.SquadronArmy != player.SquadronArmy &&
        run_.Tally(side, RoleNumber(squadron)) == 0) {
      f = 3;
    }
    if (!Is(squadron.SquadronFlyable, '1') && form_.Coop.Checked) f += 1;
    std::optional<int>& planes_max = known_[static_cast<size_t>(i)].planes_max;
    if (!planes_max) planes_max = Number(squadron.PlanesMax);
    // Below half strength adds 3. For example, 5 planes of 12 is below 6.
    if (planes < *planes_max / 2.0) f += 3;
    // A squadron at the player's base with another role, and not a transport, is more likely to
    // fly.
    if (i != 0 && home == player.SquadronHomeBase && role != player.SquadronRole &&
        !Is(role, '3')) {
      f -= 2;
    }
    if (Is(role, '2') && Is(squadron.SquadronArmy, '1') && run_.OffMap(home.str())) {
      if (berlin_or_balaton_) f -= 2;
      if (japan1_) f -= 2;
    }
    if (japan1_ && Is(role, '1') && Is(squadron.SquadronArmy, '2')) f -= 1;
    if ((allied_advantage_ && Is(squadron.SquadronArmy, '1')) ||
        (axis_advantage_ && Is(squadron.SquadronArmy, '2'))) {
      f -= 2;
    }
    if (BaseNearFront()) f -= 2;
    // The clamp comes before the shortage penalties, so those can raise a factor of 0 again.
    f = std::max(f, 0);
    if (!Is(role, '3') && !Is(role, '5') && !Is(role, '6')) {
      // With 4 planes a flight and 7 planes, 7<12 adds 2 and 7<8 adds 3.
      if (planes < 3 * extra) f += 2;
      if (planes < 2 * extra) f += 3;
    }
    // The first non-Jabo fighter flagged at a base gets factor 0. Later ones add 2, and their
    // tally counts half.
    if (Is(role, '1') && !Contains(squadron.SquadronName, "Jabo")) {
      if (AnotherFlaggedFighterAtBase(i, squadron)) {
        shares_base_ = true;
        f += 2;
      } else {
        f = 0;
      }
    }
    return f;
  }

  // The base lies within the front radius; a base no location is named after (a ship) counts
  // as lying on the front centre.
  bool BaseNearFront() const {
    if (!run_.HasFront()) return false;
    if (home_places_.empty()) return true;
    // The last of the home places stands for the base.
    const int base = home_places_.back();
    return run_.Usable(base) && run_.FrontReaches(run_.Point(base));
  }

  std::string FighterBaseKey(int i, const SquadronEntry& squadron) {
    return squadron.SquadronArmy + "\n" + run_.EffectiveBase(i);
  }

  bool AnotherFlaggedFighterAtBase(int i, const SquadronEntry& squadron) {
    const auto found = flagged_fighters_.find(FighterBaseKey(i, squadron));
    int others = found == flagged_fighters_.end() ? 0 : found->second;
    // In pass 2 a squadron flagged in pass 1 is already in the count and must not count as
    // another.
    if (Is(squadron.SquadronInMission, 'Y')) --others;  // itself, from the first pass
    return others > 0;
  }

  int Overrides(int i, SquadronEntry& squadron, int pass, int draw) {
    const ShortText& role = squadron.SquadronRole;
    const bool named_enemy = form_.LinkBox.Text == squadron.SquadronName;
    const bool active_true = squadron.SquadronActive == "Active True "sv;

    if (density_cap_ && RoleGroupTally(run_, SideNumber(squadron), role) > *density_cap_) {
      draw = kNever;
    }
    if (guadalcanal_ && squadron.SquadronHomeBase == "Townsville_Airfield"sv &&
        (Is(role, '1') || Is(role, '4') || Is(role, '5') || Is(role, '7'))) {
      draw = kNever;
    }
    if (planes_ < squadron.PlanesExtra) draw = kNever;
    if (density_none_) draw = kNever;
    // Pass 1 forces squadrons marked Active True or named in LinkBox, but later rules such as
    // Active Never or a full base still override.
    if (pass == 1 && (active_true || named_enemy)) draw = kAlways;
    if (!density_none_ && HomeBaseNearEnemy() && !run_.OffMap(squadron.SquadronHomeBase.str())) {
      draw = kAlways;
    }
    if (pass == 1 && form_.Coop.Checked && Is(squadron.SquadronFlyable, '0') && !active_true &&
        !named_enemy) {
      draw = kNever;
    }
    if (density_full_ && pass == 1) draw = kAlways;
    if (squadron.SquadronActive == "Active Never"sv) draw = kNever;
    if (BaseFull(squadron.SquadronHomeBase.str())) draw = kNever;
    if (winter_ && Is(role, '6')) draw = kNever;
    if (density_full_ && pass == 2) draw = kNever;
    if (form_.HistDates.Checked &&
        squadron.TypeServiceStart > form_.CampaignYear * 100 + form_.CampaignMonth) {
      draw = kNever;
    }
    // A squadron with no take-off leg is renamed Unknown, and its cached places are dropped so
    // pass 2 looks up the new name.
    if (squadron.SquadronTakeOffLeg.empty()) {
      squadron.SquadronHomeBase = "Unknown";
      known_[static_cast<size_t>(i)].home_places.reset();
    }
    if (squadron.SquadronHomeBase == "Unknown"sv) draw = kNever;
    // The player's squadron off-line is forced in pass 1 over every earlier rule.
    if (i == 0 && pass == 1 && !form_.Coop.Checked) draw = kAlways;
    // A squadron flagged in pass 1 never draws again, so pass 2 only adds squadrons.
    if (Is(squadron.SquadronInMission, 'Y')) draw = kNever;
    return draw;
  }

  bool HomeBaseNearEnemy() const {
    for (int j : home_places_) {
      if (std::as_const(form_.LocationTable)[j].LocationNearEnemy == "Y"sv) return true;
    }
    return false;
  }

  bool BaseFull(const std::string& home) const {
    for (int j : home_places_) {
      if (form_.ObjectPairA[j][0] > kFullBase) return true;
    }
    for (int c : run_.ColumnsCarrying(home)) {
      if (form_.ObjectPairA[c][1] > kFullCarrier) return true;
    }
    return false;
  }

  // Whatever forced it in, a squadron without one flight of planes, or without a take-off
  // position, stays at its base. The player's own squadron off-line is the exception: the
  // mission is his, so it flies a short flight with the planes it has left.
  bool HasOneFlight(int i, const SquadronEntry& squadron) {
    const int planes = planes_;
    // The player's own squadron off-line needs one plane, while others need a full flight.
    const int needed = i == 0 && !form_.Coop.Checked ? 1 : squadron.PlanesExtra;
    if (planes >= needed && planes > 0 && !squadron.SquadronTakeOffLeg.empty()) {
      return true;
    }
    // The report is logged once per squadron across both passes.
    if (grounded_[static_cast<size_t>(i)]) return false;
    grounded_[static_cast<size_t>(i)] = 1;
    ErrorLog(form_, "Squadron " + SquadronLabel(form_, i) + " stays at its base: " +
                        (squadron.SquadronTakeOffLeg.empty()
                             ? "it has no take-off position."
                             : squadron.PlanesFlight + " planes are fewer than one flight of " +
                                   IntToStr(squadron.PlanesExtra) + "."));
    return false;
  }

  // The squadron's home base is the one its places were looked up by: nothing renamed it before
  // its draw was settled.
  void AddLaunch(const SquadronEntry& squadron) {
    const int planes = planes_;
    // Extra flights number between 0 and 3, and are limited by planes/4−1. With 4 flights per
    // squadron, 10 planes and 4 planes a flight, n=1 and 8 planes launch.
    int n = std::clamp(form_.FlightsPerSquadron - 1, 0, 3);
    if (Is(squadron.SquadronRole, '6')) n = 0;
    if (form_.MassedBombers.Checked && Is(squadron.SquadronRole, '2')) n = 3;
    if (n > planes / 4 - 1) n = planes / 4 - 1;
    n = std::clamp(n, 0, 3);
    const int launch = std::min((n + 1) * squadron.PlanesExtra, planes);
    // Launched planes go into the first slot of each home location's ObjectPairA entry and the
    // second slot of each carrying column's, which BaseFull reads.
    for (int j : home_places_) form_.ObjectPairA[j][0] += launch;
    for (int c : run_.ColumnsCarrying(squadron.SquadronHomeBase)) form_.ObjectPairA[c][1] += launch;
  }

  void AddToTally(const SquadronEntry& squadron) {
    const int p = squadron.PlanesExtra;
    const std::string& balance = form_.BalanceBox.Text;
    int& tally = run_.Tally(SideNumber(squadron), RoleNumber(squadron));
    if (shares_base_) {
      // A fighter sharing its base adds half a flight, rounded down, so 3 adds 1.
      tally += p / 2;
    } else if (Is(squadron.SquadronArmy, '1')) {
      // An Allied squadron adds 4 more under Axis Advantage. An Axis squadron adds 4 more under
      // Allied Advantage, or under any other balance text, unless it is de, in or ja before 1943.
      tally += balance == "Axis Advantage"sv ? p + 4 : p;
    } else if (balance == "Balanced"sv || balance == "Axis Advantage"sv) {
      tally += p;
    } else if (balance == "Allied Advantage"sv) {
      tally += p + 4;
    } else {
      const ShortText& nation = squadron.SquadronNation;
      const bool early_pacific =
          (nation == "de"sv || nation == "in"sv || nation == "ja"sv) && form_.CampaignYear < 1943;
      tally += early_pacific ? p : p + 4;
    }
    if (form_.MassedBombers.Checked && Is(squadron.SquadronRole, '2')) {
      // Massed bombers also add one flight for each further flight per squadron.
      tally += p * (form_.FlightsPerSquadron - 1);
    }
  }

  TMainForm& form_;
  PlanRun& run_;
  int planes_ = 0;  // PlanesFlight of the squadron being considered
  bool shares_base_ = false;
  // The locations named like the home base of the squadron being considered, looked up once:
  // nothing renames its base before the draw is settled.
  std::span<const int> home_places_;
  std::vector<char> grounded_;  // squadrons already reported as staying at their base
  // What the first pass read of each squadron, for the second: its planes and full strength,
  // which no activation changes, and the places named like its home base until it is renamed.
  struct Known {
    std::optional<int> planes;
    std::optional<int> planes_max;
    std::optional<std::span<const int>> home_places;
  };
  std::vector<Known> known_;
  // Flagged fighter squadrons per side and effective base.
  std::unordered_map<std::string, int> flagged_fighters_;
  // The campaign's settings, which no squadron's activation changes.
  std::optional<int> density_cap_;
  bool density_none_;
  bool density_full_;
  bool berlin_or_balaton_;
  bool japan1_;
  bool guadalcanal_;
  bool winter_;
  bool allied_advantage_;
  bool axis_advantage_;
};

}  // namespace

void ActivateSquadrons(TMainForm& form, PlanRun& run) {
  Activation activation(form, run);
  activation.Pass(1);
  activation.Pass(2);
}
