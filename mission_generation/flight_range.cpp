/*
 * Gives a squadron's reach in km: the action radius capped at 300 with role bonuses, or the type's
 * range text, plus 300 for a fifth payload.
 */
#include "mission_generation/flight_range.h"

#include <algorithm>
#include <string>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

int RangeTest(TMainForm& form, int squadron) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  const int capped_radius = std::min(form.ActionRadiusKm, 300);
  int reach = capped_radius;
  if (entry.SquadronRole == "2") reach += 100;
  if (entry.SquadronRole == "6" && entry.SquadronClass != "Class air.A6M2N") reach += 100;
  if (entry.TypeRange != "Default") {
    std::string range = entry.TypeRange.str();
    const size_t unit = range.find("km");
    if (unit != std::string::npos) range.erase(unit, 2);
    try {
      reach = StrToInt(Trim(range));
    } catch (const ConversionError&) {
      // An unreadable range text falls back to the capped radius without the role bonuses; the
      // payload bonus still applies.
      reach = capped_radius;
    }
  }
  if (entry.TypePayload5 != "none") reach += 300;
  return reach;
}
