/*
 * Works out each side's oil supply and reinforcement chance from the stationary objects: the share
 * of fuel carriers and supply trucks still active, plus a bonus from the form's boxes or a
 * date-based default, each capped at 100. Index 0 is side "1" and index 1 is side "2", which the
 * supply file labels Allied and Axis. On an online script run the four capped values are written
 * to supply.dat in the campaign folder.
 */
#include "campaign_progression/oil_supplies.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/stationary_lines.h"
#include "platform/text_file.h"

namespace {

// The cap on every value, and the share given to a side with no carriers of a kind.
constexpr int kFull = 100;
constexpr int kUnreadableBonus = 30;

// Counts of one side's carriers, by kind; an object may count as both kinds.
struct SideStock {
  int trucks = 0;
  int lost_trucks = 0;
  int fuel = 0;
  int lost_fuel = 0;
};

// The surviving share of a side's carriers in whole percent; 100 without any.
int SurvivingPercent(int total, int lost) {
  // With no carriers the side gets the full share, so its bonus only ever reaches the cap.
  if (total <= 0) return kFull;
  // Truncated, not rounded: 8 carriers with 3 lost gives 5 / 8 * 100 = 62.5, so 62.
  return static_cast<int>(static_cast<double>(total - lost) / total * 100.0);
}

// A bonus box: "+20%" gives 20; "Default" gives the default; anything else 30.
int Bonus(const std::string& box_text, int default_bonus) {
  if (box_text == "Default") return default_bonus;
  // "+20%" becomes "20"; text such as "lots" is no number and StrToIntDef falls back to 30.
  const std::string number = ReplaceTextProcedure(ReplaceTextProcedure(box_text, "+", ""), "%", "");
  return StrToIntDef(number, kUnreadableBonus);
}

// The Axis default falls as the war goes on and rises in the warm months: May 1942 gives 10 + 20 +
// 20 = 50, December 1943 gives 10 + 10 = 20.
int AxisOilDefault(const TMainForm& form) {
  int bonus = 10;
  if (form.CampaignYear > 1942) bonus += 10;
  if (form.CampaignYear == 1942) bonus += 20;
  if (form.CampaignYear < 1942) bonus += 30;
  // Months 3 to 9 inclusive count as the warm season.
  if (form.CampaignMonth >= 3 && form.CampaignMonth <= 9) bonus += 20;
  return bonus;
}

// The Allied default grows as the war goes on: July 1945 gives 20 + 30 + 10 = 60, January 1943
// gives 20 + 10 = 30.
int AlliedOilDefault(const TMainForm& form) {
  int bonus = 20;
  if (form.CampaignYear < 1944) bonus += 10;
  if (form.CampaignYear == 1944) bonus += 20;
  if (form.CampaignYear > 1944) bonus += 30;
  if (form.CampaignMonth >= 3 && form.CampaignMonth <= 9) bonus += 10;
  return bonus;
}

// Only when the form's first parameter names one of the three net modes is the supply file
// written.
bool IsOnlineScriptRun(const TMainForm& form) {
  const std::string first = form.ParamStr(1);
  return Contains(first, "netcoop") || Contains(first, "netdogfight") ||
         Contains(first, "netupdate");
}

// Called after the caps, so every written value is at most 100%; each line ends with kCrLf.
void WriteSupplyFile(TMainForm& form) {
  const std::string text =
      "Allied Oil Supply = " + IntToStr(form.OilSupply[0]) + "%" + std::string(kCrLf) +
      "Axis Oil Supply = " + IntToStr(form.OilSupply[1]) + "%" + std::string(kCrLf) +
      "Allied Reinforcement Chance = " + IntToStr(form.ReinforcementChance[0]) + "%" +
      std::string(kCrLf) + "Axis Reinforcement Chance = " + IntToStr(form.ReinforcementChance[1]) +
      "%" + std::string(kCrLf);
  WriteTextFile(form.CampaignFolder + "supply.dat", text);
}

}  // namespace

// Runs its steps in order: count carriers, take the surviving shares, add the bonuses, then cap.
void OilSupplies(TMainForm& form) {
  std::array<SideStock, 2> stock{};
  const StationaryObjectTableType& objects = form.StationaryObjectTable;
  // The bound is inclusive: objects 0..InitialStationary are counted, which leaves out any added
  // after the initial set.
  for (int s = 0; s <= form.InitialStationary; ++s) {
    const FileBackedText& line = objects[s].StationaryLine;
    const std::string_view side = ObjectSide(line);
    // Objects of side "0" or of any other side text count for neither side.
    if (side != "1" && side != "2") continue;
    SideStock& own = stock[side == "1" ? 0 : 1];
    // A carrier whose line is inactive (switched off) counts as lost.
    const bool lost = IsInactiveLine(line);
    if (IsSupplyTruckLine(line)) {
      ++own.trucks;
      if (lost) ++own.lost_trucks;
    }
    if (IsFuelCarrierLine(line)) {
      ++own.fuel;
      if (lost) ++own.lost_fuel;
    }
  }
  for (int side = 0; side < 2; ++side) {
    form.OilSupply[side] = SurvivingPercent(stock[side].fuel, stock[side].lost_fuel);
    form.ReinforcementChance[side] = SurvivingPercent(stock[side].trucks, stock[side].lost_trucks);
  }
  // The reinforcement boxes default to a flat 30, while the oil boxes default by date.
  form.ReinforcementChance[0] += Bonus(Trim(form.RuSupplyBox.Text), 30);
  form.ReinforcementChance[1] += Bonus(Trim(form.DeSupplyBox.Text), 30);
  form.OilSupply[1] += Bonus(Trim(form.DeOilBox.Text), AxisOilDefault(form));
  form.OilSupply[0] += Bonus(Trim(form.RuOilBox.Text), AlliedOilDefault(form));
  for (int side = 0; side < 2; ++side) {
    // The cap comes after the bonus: 62% fuel plus a 50 bonus ends at 100, not 112.
    form.OilSupply[side] = std::min(form.OilSupply[side], kFull);
    form.ReinforcementChance[side] = std::min(form.ReinforcementChance[side], kFull);
  }
  if (IsOnlineScriptRun(form)) WriteSupplyFile(form);
}
