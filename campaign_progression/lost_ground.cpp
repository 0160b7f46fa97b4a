#include "campaign_progression/lost_ground.h"

#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/end_rules.h"

namespace {

// The holder of the place of that name: "0", "1" or "2"; empty when the map has no such place.
std::string Holder(const TMainForm& form, const std::string& name) {
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& place = std::as_const(form.LocationTable)[i];
    if (place.LocationName == name) return place.LocationArmy;
  }
  return std::string();
}

}  // namespace

bool GroundLost(TMainForm& form, const std::string& side) {
  const std::string& zone = side == "1" ? form.RuZoneText : form.DeZoneText;
  const std::string enemy = side == "1" ? "2" : "1";
  if (Trim(zone).size() < 2 || Holder(form, zone) != enemy) return false;
  for (const std::string& place : KeyPlaces(form, side)) {
    const std::string holder = Holder(form, place);
    if (holder.empty()) {
      ErrorLog(form, "The key place " + place + " of " + form.BattleName +
                         " is no place of the map; it is passed over.");
    } else if (holder != enemy) {
      return false;
    }
  }
  return true;
}
