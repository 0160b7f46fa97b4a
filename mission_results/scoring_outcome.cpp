#include "mission_results/scoring_outcome.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/text.h"

namespace {

constexpr int kPlayerLost = 1;
constexpr int kMissionScrubbed = 999;

const PilotEntry* PlayersPilot(const TMainForm& form) {
  if (form.PlayerName.empty()) return nullptr;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const PilotEntry& pilot = form.PilotRoster[RosterIndex(0, slot)];
    if (pilot.RosterName == form.PlayerName) return &pilot;
  }
  return nullptr;
}

std::string Counted(size_t count, const std::string& one, const std::string& many) {
  return IntToStr(static_cast<int>(count)) + " " + (count == 1 ? one : many);
}

// Off-line: what became of the player and what he scored.
std::string PlayersResult(const TMainForm& form, const PlayerTally& before) {
  const std::string name = form.PlayerName.empty() ? "the player" : form.PlayerName;
  if (form.PlayerLossStatus == kMissionScrubbed) {
    return name + " was killed: the mission is scrubbed and his loss struck from the records.";
  }
  if (form.PlayerLossStatus == kPlayerLost) {
    return name + " was killed or taken prisoner; a new pilot takes his place.";
  }
  if (form.PlayerAircraftId.empty()) {
    return "The event log seats " + name + " in no aircraft: his tally is unchanged.";
  }
  std::string result = name;
  const PilotEntry* pilot = PlayersPilot(form);
  if (pilot != nullptr && before.found) {
    const int victories = StrToIntDef(Trim(pilot->RosterKills), 0) - before.victories;
    const int ground = StrToIntDef(Trim(pilot->RosterGroundKills), 0) - before.ground_kills;
    result +=
        " scored " +
        Counted(static_cast<size_t>(std::max(victories, 0)), "air victory", "air victories") +
        " and " +
        Counted(static_cast<size_t>(std::max(ground, 0)), "ground victory", "ground victories");
  } else {
    result += " is not in the roster";
  }
  if (form.ResultsPass.LostAircraft.count(form.PlayerAircraftId) != 0) {
    return result + " and lost his aircraft.";
  }
  return result + ".";
}

void Tell(TMainForm& form, bool scored, const std::string& text) {
  if (form.FlownMissionScoring.told) return;
  form.FlownMissionScoring = ScoringOutcome{true, scored, text};
}

}  // namespace

PlayerTally PlayersTally(const TMainForm& form) {
  const PilotEntry* pilot = PlayersPilot(form);
  if (pilot == nullptr) return {};
  return {true, StrToIntDef(Trim(pilot->RosterKills), 0),
          StrToIntDef(Trim(pilot->RosterGroundKills), 0)};
}

void TellNothingScored(TMainForm& form, const std::string& reason) {
  Tell(form, false, "No flight was scored: " + reason);
}

void TellMissionScored(TMainForm& form, const PlayerTally& before) {
  const ResultsPassState& pass = form.ResultsPass;
  // An aircraft shot down is lost as well: each is counted once, among the losses.
  size_t lost = pass.LostAircraft.size();
  pass.CreditedVictims.ForEach([&](std::string_view victim) {
    if (pass.LostAircraft.count(victim) == 0) ++lost;
  });
  const size_t shot_down = pass.CreditedVictims.size();
  std::string tally =
      "The flown mission was scored: " + Counted(lost, "aircraft", "aircraft") + " lost";
  if (shot_down > 0) tally += " (" + IntToStr(static_cast<int>(shot_down)) + " shot down)";
  tally += " and " + Counted(pass.DestroyedObjects.size(), "ground target", "ground targets") +
           " destroyed, both sides counted.";
  // On-line the players are the humans of the log, each scored in the debriefing.
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  Tell(form, true, online ? tally : tally + "\r\n" + PlayersResult(form, before));
}

std::string ScoringTitle(const ScoringOutcome& outcome) {
  if (!outcome.told) return std::string();
  return outcome.scored ? "Flight scored" : "No flight scored";
}
