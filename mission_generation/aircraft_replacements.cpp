/*
 * Rebuilds squadron strengths after a mission and lets understrength squadrons borrow a fallback
 * aircraft type. ReplaceAircraft takes each side's supply rate from form.SupplyRate, decides
 * whether planes arrive today, and clamps each named squadron's strength between its minimum and
 * maximum. DowngradeAircraft then compares each squadron's strength with the planes its flights
 * need. Where the option is on and a downgrade type exists, it switches the class, records the new
 * type's standard paint in DowngradePaint and sets DowngradeFlag. Both read strengths through
 * StrengthValue, so text that is not a number becomes a ConversionError that names the squadron
 * and the field.
 */
#include "mission_generation/aircraft_replacements.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/text.h"
#include "campaign_setup/paints.h"
#include "platform/errors.h"

namespace {

// The sum is taken in long long and then clamped, so INT_MAX plus 1 gives INT_MAX instead of
// overflowing.
int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int StrengthValue(const SquadronEntry& squadron, const char* field, const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const ConversionError& error) {
    // The original message is kept inside the new one, so the user sees the squadron, the field,
    // its text and the parse error together.
    throw ConversionError("Squadron " + squadron.SquadronName + ": its " + field + " \"" + text +
                          "\" is not a number (" + error.what() + ")");
  }
}

// The planes the squadron's flights need: planes per flight times flights per squadron.
int PlanesNeeded(const TMainForm& form, const SquadronEntry& squadron) {
  return squadron.PlanesExtra * form.FlightsPerSquadron;
}

SupplyRate SideSupplyRate(const TMainForm& form, const std::string& side) {
  // Side "1" reads SupplyRate[1] and side "2" reads SupplyRate[2]; any other army text gets the
  // default SupplyRate.
  if (side == "1" || side == "2") return ReadSupplyRate(form.SupplyRate[side == "1" ? 1 : 2]);
  return SupplyRate{};
}

bool HasDowngradeType(const SquadronEntry& squadron) {
  // The type is trimmed before the check, so a blank or padded "none" both count as no downgrade
  // type; the check is case-sensitive.
  const std::string type = Trim(squadron.TypeDowngrade);
  return !type.empty() && type != "none";
}

}  // namespace

SupplyRate ReadSupplyRate(const std::string& text) {
  // Only the first character is parsed, so the rate is a single digit from 0 to 9 planes; "3 per
  // Week" gives 3 planes, weekly.
  if (text.empty() || !IsDigit(text[0])) return SupplyRate{};
  return SupplyRate{text[0] - '0', Contains(text, "Week")};
}

bool ReplacementsArrive(const SupplyRate& rate, int day_step, int campaign_day) {
  // A daily rate, or a day step of 0, always delivers. A weekly rate delivers only on campaign
  // days 7, 14, 21 and 28, so day 8 brings nothing.
  if (!rate.weekly || day_step == 0) return true;
  return campaign_day == 7 || campaign_day == 14 || campaign_day == 21 || campaign_day == 28;
}

ReplacedStrength StrengthAfterReplacements(int planes, int arriving, int minimum, int maximum,
                                           int floor) {
  // Order matters: the floor and minimum are applied before the cap. With planes 3, arriving 2,
  // minimum 4, maximum 4 and floor 0, the sum 5 stays 5 through the floor and minimum, then is
  // capped to 4.
  int strength = SaturatingAdd(planes, arriving);
  // A maximum below the minimum is raised to it: minimum 6 with maximum 4 gives 6 for both, and
  // that raised maximum is returned for writing back.
  maximum = std::max(maximum, minimum);
  strength = std::max(strength, floor);
  strength = std::max(strength, minimum);
  strength = std::min(strength, maximum);
  return ReplacedStrength{strength, maximum};
}

void ReplaceAircraft(TMainForm& form) {
  // Every strength is read before any is changed, so a bad one leaves the table as it was.
  std::vector<ReplacedStrength> strengths(static_cast<size_t>(std::max(form.LastSquadron + 1, 0)));
  for (int i = 0; i <= form.LastSquadron; ++i) {
    const SquadronEntry& squadron = form.SquadronTable[i];
    // Slots with no name are skipped in both passes, so their entries in strengths stay default
    // and are never read.
    if (squadron.SquadronName.empty()) continue;
    const SupplyRate rate = SideSupplyRate(form, squadron.SquadronArmy.str());
    const int arriving = ReplacementsArrive(rate, form.DayStep, form.CampaignDay) ? rate.planes : 0;
    // Only slot 0 outside co-op and dogfight gets a floor of 2. The maximum is applied after the
    // floor, so a maximum of 1 still leaves 1.
    const bool player_offline = i == 0 && !form.Coop.Checked && !form.Dogfight.Checked;
    // Read one after the other, so a bad file always reports the same field first.
    const int planes = StrengthValue(squadron, "strength", squadron.PlanesFlight.str());
    // The minimum strength is held in PlanesLost.
    const int minimum = StrengthValue(squadron, "minimum", squadron.PlanesLost.str());
    const int maximum = StrengthValue(squadron, "maximum", squadron.PlanesMax.str());
    strengths[static_cast<size_t>(i)] =
        StrengthAfterReplacements(planes, arriving, minimum, maximum, player_offline ? 2 : 0);
  }
  for (int i = 0; i <= form.LastSquadron; ++i) {
    SquadronEntry& squadron = form.SquadronTable[i];
    if (squadron.SquadronName.empty()) continue;
    const ReplacedStrength& strength = strengths[static_cast<size_t>(i)];
    // The maximum is written back because it may have been raised to the minimum.
    squadron.PlanesMax = IntToStr(strength.maximum);
    squadron.PlanesFlight = IntToStr(strength.planes);
    // Available planes are reset to the new strength.
    squadron.PlanesAvailable = squadron.PlanesFlight;
  }
}

void DowngradeAircraft(TMainForm& form) {
  for (int i = 0; i <= form.LastSquadron; ++i) {
    SquadronEntry& squadron = form.SquadronTable[i];
    // The flags of the mission just flown have served its scoring; from here they name this
    // pass's downgrades only.
    squadron.DowngradePaint.clear();
    // Both flags are cleared in every slot, named or not, before the blank-name skip.
    squadron.DowngradeFlag.clear();
    if (squadron.SquadronName.empty()) continue;
    const int needed = PlanesNeeded(form, squadron);
    const int planes = StrengthValue(squadron, "strength", squadron.PlanesFlight.str());
    const int maximum = StrengthValue(squadron, "maximum", squadron.PlanesMax.str());
    // Example: needed 12, planes 7, maximum 16, option on and a type set: the squadron downgrades
    // and its strength becomes min(12, 16) = 12. With 12 or more planes, or planes at the maximum,
    // it keeps its type.
    if (planes >= needed || planes >= maximum || !form.AircraftDowngrades.Checked ||
        !HasDowngradeType(squadron)) {
      continue;
    }
    // The class takes the trimmed downgrade type behind the "Class air." prefix.
    squadron.SquadronClass = "Class air." + Trim(squadron.TypeDowngrade);
    squadron.PlanesFlight = IntToStr(std::min(needed, maximum));
    // GetSquadronInfo is called with the new class already in place.
    GetSquadronInfo(form, i);
    // The standard paint of the new type shows the borrowed planes; the squadron keeps its own.
    const std::string own_markings = squadron.SquadronMarkings.str();
    const std::string own_skin = squadron.SquadronSkin.str();
    ApplySingleUniversalPaint(form, i);
    squadron.DowngradePaint = Trim(squadron.SquadronMarkings) + Trim(squadron.SquadronSkin);
    squadron.SquadronMarkings = own_markings;
    squadron.SquadronSkin = own_skin;
    // The flag marks the squadrons this pass downgraded.
    squadron.DowngradeFlag = "Y";
  }
}
