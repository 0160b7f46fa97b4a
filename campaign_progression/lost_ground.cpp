#include "campaign_progression/lost_ground.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_progression/end_rules.h"

namespace {

// The holder of the place of that name: "0", "1" or "2"; empty when the map has no such place.
std::string Holder(const TMainForm& form, const std::string& name) {
  const int at = FindLocation(form, name);
  return at < 0 ? std::string() : std::as_const(form.LocationTable)[at].LocationArmy.str();
}

// Whether the enemy holds every key place of the side's; adds their names to `held`. A key place
// that is no place of the map is never held: the battle waits for a rule it can meet.
bool EnemyHoldsKeyPlaces(TMainForm& form, const std::string& side, const std::string& enemy,
                         std::string& held) {
  for (const std::string& place : KeyPlaces(form, side)) {
    const std::string holder = Holder(form, place);
    if (holder.empty()) {
      ErrorLog(form, "The key place " + place + " of " + form.BattleName +
                         " is no place of the map (endcampaign.tavrek names it), so side " + side +
                         " cannot lose the battle on the ground or by its airfields until the "
                         "end rules name a place of the map.");
      return false;
    }
    if (holder != enemy) return false;
    held += (held.empty() ? "" : ", ") + place;
  }
  return true;
}

std::string EnemyOf(const std::string& side) {
  return side == "1" ? "2" : "1";
}

}  // namespace

std::optional<std::string> GroundLost(TMainForm& form, const std::string& side) {
  const std::string& zone = side == "1" ? form.RuZoneText : form.DeZoneText;
  const std::string enemy = EnemyOf(side);
  if (Trim(zone).size() < 2 || Holder(form, zone) != enemy) return std::nullopt;
  std::string held = zone;
  if (!EnemyHoldsKeyPlaces(form, side, enemy, held)) return std::nullopt;
  return held;
}

std::optional<std::string> AirfieldsLost(TMainForm& form, const std::string& side) {
  std::string held;
  if (!EnemyHoldsKeyPlaces(form, side, EnemyOf(side), held)) return std::nullopt;
  return held;
}

// Told with the holders of this moment: the pass may have taken a place since it began.
std::string BattleLostText(const std::string& side, const std::string& what,
                           const std::string& held) {
  return "Side " + side + " has lost its " + what +
         (held.empty() ? "." : ": side " + EnemyOf(side) + " holds " + held + ".");
}

void LogBattleLost(TMainForm& form, const std::string& side, const std::string& what,
                   const std::string& held) {
  ErrorLog(form, BattleLostText(side, what, held));
}
