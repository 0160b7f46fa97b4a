#include "campaign_progression/campaign_end.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/armour_changes.h"
#include "campaign_progression/campaign_date.h"
#include "campaign_progression/campaign_transfer.h"
#include "campaign_progression/final_mission.h"
#include "campaign_progression/lost_ground.h"
#include "campaign_progression/territory.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/event_log.h"
#include "mission_results/pilot_roster.h"
#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr int kNewsVitalTargetsLine = 24;

// 0 no airfield or airstrip, 1 only airstrips or airfields off the map, 2 an airfield on it.
struct BaseStates {
  int allied = 0;
  int axis = 0;
};

bool OnlineScriptRun(const TMainForm& form) {
  const std::string first = form.ParamStr(1);
  return Contains(first, "netdogfight") || Contains(first, "netcoop") ||
         Contains(first, "netupdate");
}

// A trigger text that marks nothing.
bool Unused(const std::string& trigger) {
  return Trim(trigger).empty() || trigger == "None";
}

// How the battle was decided: the side that won it ("Red" or "Blue") and why ("Destroy",
// "Carrier", "TimeLimit" or none), or, for a single-map campaign, the message that ends it.
struct BattleOutcome {
  std::string victor;
  std::string reason;
  std::string end_message;
};

// Finds the battle decided, at most once: the first transfer or end wins. Nothing is done here:
// the outcome is acted on by the caller (ActOn), or only looked at.
class BattleDecision {
 public:
  explicit BattleDecision(const TMainForm& form) : form_(form) {}
  bool Made() const { return outcome_.has_value() || !form_.ErrorWarning.empty(); }
  void Transfer(const std::string& victor, const std::string& reason) {
    if (!Made()) outcome_ = BattleOutcome{victor, reason, std::string()};
  }
  void End(const std::string& message) {
    if (!Made()) outcome_ = BattleOutcome{std::string(), std::string(), message};
  }
  // A line for the run log on the way to the decision, logged when it is acted on.
  void Explain(const std::string& line) { explained_.push_back(line); }
  const std::optional<BattleOutcome>& Outcome() const { return outcome_; }
  const std::vector<std::string>& Explanation() const { return explained_; }

 private:
  const TMainForm& form_;
  std::optional<BattleOutcome> outcome_;
  std::vector<std::string> explained_;
};

// The campaign ends, or passes to its next battle.
void ActOn(TMainForm& form, const BattleDecision& decision) {
  for (const std::string& line : decision.Explanation()) ErrorLog(form, line);
  const std::optional<BattleOutcome>& outcome = decision.Outcome();
  if (!outcome) return;
  if (!outcome->end_message.empty()) FinishCampaign(form, outcome->end_message);
  CampaignTransfer(form, outcome->victor, outcome->reason);
}

// False when the campaign file could not be read, which a fatal error has told: in a
// command-line run, whatever came after would fail for that same reason and say another.
bool ReloadCampaign(TMainForm& form) {
  const int fatal_errors = form.FatalErrorCount;
  CampaignInfo(form);
  if (form.FatalErrorCount != fatal_errors) return false;
  MapList(form, form.MapName);
  TargetLocations(form);
  StationaryList(form);
  if (form.LastColumn < 0) ColumnList(form);
  SquadronList(form, "OFF");
  SquadronBase(form);
  SaveSquadrons(form, 0);
  LoadPilots(form);
  SavePilot(form, 0);
  LoadStationary(form);
  return true;
}

// An airfield or airstrip fought over is not lost yet: it keeps both sides a base, if no more.
void RaiseBaseStatesOfContestedField(BaseStates& bases, const LocationEntry& place) {
  const ShortText& name = place.LocationName;
  if (!Contains(name, "Airstrip") && !Contains(name, "Airfield")) return;
  bases.allied = std::max(bases.allied, 1);
  bases.axis = std::max(bases.axis, 1);
}

void RaiseBaseState(int& state, const LocationEntry& place, TMainForm& form) {
  const ShortText& name = place.LocationName;
  if (Contains(name, "Airstrip") || Contains(name, "Airfield")) state = std::max(state, 1);
  if (Contains(name, "Airfield") && OffMapCheck(form, name) != "Y" && !Contains(name, "English_")) {
    state = 2;
  }
}

struct Quota {
  int marked = 0;
  int hit = 0;
  bool Reached(int percent) const {
    return marked > 0 && hit > 0 && hit * 100.0 / marked >= percent;
  }
};

// Static targets of one side carrying its trigger text; destroyed ones carry "X ".
Quota StaticTargets(const TMainForm& form, const std::string& army, const std::string& trigger) {
  Quota quota;
  if (Unused(trigger)) return quota;
  for (int i = 0; i <= form.LastStationary; ++i) {
    const StationaryEntry& object = form.StationaryObjectTable[i];
    // The side is the object's own army field: digits of ship skill and rate of fire must not
    // count as one.
    if (object.StationaryArmy != army || !Contains(object.StationaryLine, trigger)) continue;
    ++quota.marked;
    if (Contains(object.StationaryLine, "X ")) ++quota.hit;
  }
  return quota;
}

Quota Ships(const TMainForm& form, const std::string& army, const std::string& trigger) {
  Quota quota;
  if (Unused(trigger)) return quota;
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    if (column.ColumnArmy != army || !Contains(column.ColumnType, trigger)) continue;
    ++quota.marked;
    if (IsSunk(column)) ++quota.hit;
  }
  return quota;
}

// A reached quota: in a single-map campaign the campaign ends, otherwise the battle passes on.
void QuotaReached(TMainForm& form, BattleDecision& decision, const std::string& loser,
                  const std::string& log_line) {
  if (decision.Made()) return;
  const std::string victor = loser == "1" ? "Blue" : "Red";
  decision.Explain(log_line);
  if (form.SingleMapCampaign.Checked) {
    // The message names the side whose targets were destroyed.
    decision.End(
        ReplaceArmy(form, form.Messages.Text(MessageSection::kNews, kNewsVitalTargetsLine), loser));
  }
  decision.Transfer(victor, "Destroy");
}

void CheckDestruction(TMainForm& form, BattleDecision& decision) {
  if (StaticTargets(form, "1", form.RuDestroyTrigger).Reached(form.RuDestroyCount)) {
    QuotaReached(
        form, decision, "1",
        "Axis forces have destroyed the required number of " + form.RuDestroyTrigger + ".");
  }
  if (StaticTargets(form, "2", form.DeDestroyTrigger).Reached(form.DeDestroyCount)) {
    QuotaReached(
        form, decision, "2",
        "Allied forces have destroyed the required number of " + form.DeDestroyTrigger + ".");
  }
  if (Ships(form, "1", form.RuSunkTrigger).Reached(form.RuSunkCount)) {
    QuotaReached(form, decision, "1",
                 "Axis forces have destroyed the required number of " + form.RuSunkTrigger + ".");
  }
  if (Ships(form, "2", form.DeSunkTrigger).Reached(form.DeSunkCount)) {
    QuotaReached(form, decision, "2",
                 "Allied forces have destroyed the required number of " + form.DeSunkTrigger + ".");
  }
}

// "yyyymmdd" of a "dd/mm/yyyy" text, compared as text.
std::string SortableDate(const std::string& date) {
  return Copy(date, 7, 4) + Copy(date, 4, 2) + Copy(date, 1, 2);
}

void WriteFinalMission(TMainForm& form, const std::string& message) {
  const std::string folder = form.GameCampaignFolder;
  if (folder.empty()) {
    ErrorLog(form, "No game-side campaign folder is known: the final mission is not written.");
    return;
  }
  if (!ForceFoldersOfUnit(form, folder)) {
    ErrorLog(form, "The game-side campaign folder " + folder +
                       " cannot be made: the final mission is not written.");
    return;
  }
  const std::string mission = FinalMissionText(form);
  const std::string properties = FinalMissionProperties(message);
  std::vector<std::string> names{folder + "tavrekmission"};
  if ((form.Coop.Checked && form.NGenBoot.Checked) || form.AutoGeneration.Checked) {
    names.push_back(folder + IntToStr(TodayKey(form)));
  }
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    paths.push_back(name + ".mis");
    paths.push_back(name + ".properties");
  }
  // The run stops right after this and its pass rolls back: the campaign stays as it was, so
  // that the next start finds the same end, but the game gets the mission that shows it.
  PassGuard* const pass = form.OpenPassGuard;
  if (pass != nullptr) pass->CoverFiles(paths);
  for (const std::string& name : names) {
    WriteTextFile(name + ".mis", mission);
    WriteTextFile(name + ".properties", properties);
  }
  if (pass != nullptr) pass->LeaveOnRollBack(paths);
}

}  // namespace

void CampaignEnd(TMainForm& form, const std::string& message) {
  form.InfoLabel.Caption = "Warning";
  form.DescLabel.Caption = message;
  WriteFinalMission(form, message);
  form.ErrorWarning = message;
  form.CampaignEnded = "Y";
  ErrorLog(form, "Campaign ended: " + message);
}

void ShowCampaignEnded(TMainForm& form, const std::string& message) {
  ErrorLog(form, "The campaign has ended: no further mission is generated.");
  form.InfoLabel.Caption = "Campaign Ended";
  form.DescLabel.Caption = message;
  form.GMMenu.Enabled = false;
}

void FinishCampaign(TMainForm& form, const std::string& message) {
  CampaignEnd(form, message);
  throw CampaignOver(message);
}

namespace {

// Whether the battle is decided, by the tables as they stand: lost bases, zones and key places,
// the trigger places, the end date and the destruction quotas. `front_center` is the front as
// the decision leaves it: a zone fought over or lost becomes the front. The decision carries
// its explanation for the run log, which only the run that acts on it writes.
BattleDecision DecideBattle(TMainForm& form, std::string& front_center) {
  BaseStates bases;
  bool axis_trigger_taken = false;
  bool allied_trigger_taken = false;
  // Read through a const table: a write access would mark the table changed and make every
  // off-map look-up below index the whole map again.
  const LocationTableType& locations = form.LocationTable;
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& place = locations[i];
    const std::string_view name = TrimView(place.LocationName);
    if (name == form.DeTrigger && place.LocationArmy == "1") axis_trigger_taken = true;
    if (name == form.RuTrigger && place.LocationArmy == "2") allied_trigger_taken = true;
    if (place.LocationArmy == "1") RaiseBaseState(bases.allied, place, form);
    if (place.LocationArmy == "2") RaiseBaseState(bases.axis, place, form);
    if (place.LocationArmy == "0") RaiseBaseStatesOfContestedField(bases, place);
    // A zone its side does not hold, fought over or lost, becomes the front.
    if (place.LocationName == form.RuZoneText && name.size() >= 2 && place.LocationArmy != "1") {
      front_center = form.RuZoneText;
    }
    if (place.LocationName == form.DeZoneText && name.size() >= 2 && place.LocationArmy != "2") {
      front_center = form.DeZoneText;
    }
  }

  // A side that has lost its carrier has no base unless it holds an airfield on the map.
  std::string reason;
  bool allied_carrier_lost = false;
  bool axis_carrier_lost = false;
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    const TinyText& type = column.ColumnType;
    if (!Contains(type, "CV") || !Contains(type, "Ship") || Contains(type, "LCVP") ||
        !IsSunk(column)) {
      continue;
    }
    if (column.ColumnArmy == "1" && form.RuSunkTrigger == "None" && bases.allied < 2) {
      bases.allied = 0;
      allied_carrier_lost = true;
      reason = "Carrier";
    }
    if (column.ColumnArmy == "2" && form.DeSunkTrigger == "None" && bases.axis < 2) {
      bases.axis = 0;
      axis_carrier_lost = true;
      reason = "Carrier";
    }
  }

  // A zone fought over is the front, but it decides the battle only once the enemy holds it and
  // the key places behind it. A side left without airfields has lost too once those key places
  // are the enemy's, and one left without its carrier at once. When both zones are lost the one
  // that is the front decides.
  BattleDecision decision(form);
  const auto battle_lost = [&form, &front_center, &decision](const std::string& side,
                                                             int bases_left, bool carrier_lost) {
    if (carrier_lost) return true;
    if (bases_left == 0) {
      const std::optional<std::string> held = AirfieldsLost(form, side);
      if (held) decision.Explain(BattleLostText(side, "airfields", *held));
      return held.has_value();
    }
    const std::string& zone = side == "1" ? form.RuZoneText : form.DeZoneText;
    if (zone != front_center) return false;
    const std::optional<std::string> held = GroundLost(form, side);
    if (held) decision.Explain(BattleLostText(side, "ground", *held));
    return held.has_value();
  };
  decision.Explain("Checking for campaign transfer (" + IntToStr(bases.allied) + "/" +
                   IntToStr(bases.axis) + ").");
  if (battle_lost("1", bases.allied, allied_carrier_lost)) {
    decision.Transfer("Blue", reason);
  } else if (battle_lost("2", bases.axis, axis_carrier_lost)) {
    decision.Transfer("Red", reason);
  }
  if (axis_trigger_taken) decision.Transfer("Red", reason);
  if (allied_trigger_taken) decision.Transfer("Blue", reason);
  if (!decision.Made() && SortableDate(form.EndDate) <= SortableDate(form.CampaignDateText)) {
    decision.Explain("Campaign Transfer/End Routine Called.");
    decision.Transfer(form.EndDateVictor, "TimeLimit");
  }
  CheckDestruction(form, decision);
  return decision;
}

}  // namespace

void GrandCampaign(TMainForm& form) {
  ErrorLog(form, "Grand Campaign Trigger Check.");
  if (!ReloadCampaign(form)) return;
  ErrorLog(form, "Grand Campaign Master Log Check.");
  if (!OnlineScriptRun(form)) MasterLog(form);
  // The decision needs the owners only: the pass reads the territory again for its mission's
  // front markers, and a move to the next battle reads it for its own.
  ReadTerritoryOwners(form);
  const BattleDecision decision = DecideBattle(form, form.FrontCenterName);
  ActOn(form, decision);
}

std::string CampaignEndFound(TMainForm& form) {
  if (form.LastLocation < 0 || !form.ErrorWarning.empty()) return std::string();
  std::string front_center = form.FrontCenterName;
  const BattleDecision decision = DecideBattle(form, front_center);
  const std::optional<BattleOutcome>& outcome = decision.Outcome();
  if (!outcome) return std::string();
  if (!outcome->end_message.empty()) return outcome->end_message;
  return CampaignEndMessageWithoutNextBattle(form, outcome->victor, outcome->reason);
}

void CampaignDestructionLevelCheck(TMainForm& form) {
  BattleDecision decision(form);
  CheckDestruction(form, decision);
  ActOn(form, decision);
}
