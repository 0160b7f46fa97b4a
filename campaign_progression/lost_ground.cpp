#include "campaign_progression/lost_ground.h"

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
  return at < 0 ? std::string() : std::as_const(form.LocationTable)[at].LocationArmy;
}

// Whether the enemy holds every key place of the side's that is on the map; adds their names
// to `held`.
bool EnemyHoldsKeyPlaces(TMainForm& form, const std::string& side, const std::string& enemy,
                         std::string& held) {
  for (const std::string& place : KeyPlaces(form, side)) {
    const std::string holder = Holder(form, place);
    if (holder.empty()) {
      ErrorLog(form, "The key place " + place + " of " + form.BattleName +
                         " is no place of the map; it is passed over.");
    } else if (holder != enemy) {
      return false;
    } else {
      held += (held.empty() ? "" : ", ") + place;
    }
  }
  return true;
}

std::string EnemyOf(const std::string& side) {
  return side == "1" ? "2" : "1";
}

// Told with the holders of this moment: the pass may have taken a place since it began.
void LogLoss(TMainForm& form, const std::string& side, const std::string& what,
             const std::string& held) {
  ErrorLog(form, "Side " + side + " has lost its " + what +
                     (held.empty() ? "." : ": side " + EnemyOf(side) + " holds " + held + "."));
}

}  // namespace

bool GroundLost(TMainForm& form, const std::string& side) {
  const std::string& zone = side == "1" ? form.RuZoneText : form.DeZoneText;
  const std::string enemy = EnemyOf(side);
  if (Trim(zone).size() < 2 || Holder(form, zone) != enemy) return false;
  std::string held = zone;
  if (!EnemyHoldsKeyPlaces(form, side, enemy, held)) return false;
  LogLoss(form, side, "ground", held);
  return true;
}

bool AirfieldsLost(TMainForm& form, const std::string& side) {
  std::string held;
  if (!EnemyHoldsKeyPlaces(form, side, EnemyOf(side), held)) return false;
  LogLoss(form, side, "airfields", held);
  return true;
}
