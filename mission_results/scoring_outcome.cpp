#include "mission_results/scoring_outcome.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"

namespace {

constexpr int kPlayerLost = 1;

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

// Whether the player was lost to the enemy as a prisoner, not killed: as the line that scrubbed
// the mission tells, or as the debriefing tells his loss.
bool PlayerTakenPrisoner(const TMainForm& form) {
  if (form.PlayerLossStatus == kMissionScrubbed) return form.ResultsPass.PlayerCaptured;
  for (const ResultsPassState::ToldLoss& loss : form.ResultsPass.ToldLosses) {
    if (loss.player) return !loss.killed;
  }
  return false;
}

// Off-line: what became of the player and what he scored.
std::string PlayersResult(const TMainForm& form, const PlayerTally& before) {
  const std::string name = form.PlayerName.empty() ? "the player" : form.PlayerName;
  const std::string fate = PlayerTakenPrisoner(form) ? " was taken prisoner" : " was killed";
  if (form.PlayerLossStatus == kMissionScrubbed) {
    return name + fate + ": the mission is scrubbed and his loss struck from the records.";
  }
  if (form.PlayerLossStatus == kPlayerLost) {
    return name + fate + "; a new pilot takes his place.";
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

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (size_t k = 0; k < items.size(); ++k) {
    if (k > 0) text += k + 1 == items.size() ? " and " : ", ";
    text += items[k];
  }
  return text;
}

// The pilots the debriefing reports lost, by name: off-line those of the player's squadron but
// the player, whose fate is told on its own; on-line the human pilots whose careers are tracked.
std::string LostPilots(const TMainForm& form, bool online) {
  std::vector<std::string> named;
  for (const ResultsPassState::ToldLoss& loss : form.ResultsPass.ToldLosses) {
    if (loss.player && !online) continue;
    named.push_back(loss.name + (loss.killed ? " (killed in action)" : " (taken prisoner)"));
  }
  if (!named.empty()) {
    return (online ? "Human pilots lost: " : "Lost from his squadron: ") + Listed(named) + ".";
  }
  if (online || form.PlayerLossStatus == kMissionScrubbed) return std::string();
  return form.PlayerLossStatus == kPlayerLost ? "No other pilot of his squadron was lost."
                                              : "No pilot of his squadron was lost.";
}

void Tell(TMainForm& form, bool scored, const std::string& text, bool scrubbed = false) {
  if (form.FlownMissionScoring.told) return;
  form.FlownMissionScoring = ScoringOutcome{true, scored, scrubbed, text};
}

}  // namespace

ScoringOperationScope::ScoringOperationScope(TMainForm& form, const std::string& operation)
    : form_(form), before_(std::exchange(form.ScoringOperation, operation)) {}

ScoringOperationScope::~ScoringOperationScope() {
  form_.ScoringOperation = std::move(before_);
}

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
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  // A scrubbed mission is not read past the player's loss: his aircraft is all it lost.
  if (form.PlayerLossStatus == kMissionScrubbed && !online) {
    Tell(form, true,
         "The flown mission was scrubbed: 1 aircraft lost, the player's, and nothing of the "
         "flight counted.\r\n" +
             PlayersResult(form, before),
         true);
    return;
  }
  // An aircraft shot down is lost as well: each is counted once, among the losses.
  size_t lost = pass.LostAircraft.size();
  pass.CreditedVictims.ForEach([&](std::string_view victim) {
    if (pass.LostAircraft.count(victim) == 0) ++lost;
  });
  // So is the aircraft of a player killed or taken prisoner, whatever else the log tells of it.
  const std::string& player_aircraft = form.PlayerAircraftId;
  if (form.PlayerLossStatus == kPlayerLost && !online && !player_aircraft.empty() &&
      pass.LostAircraft.count(player_aircraft) == 0 &&
      pass.CreditedVictims.count(player_aircraft) == 0) {
    ++lost;
  }
  const size_t shot_down = pass.CreditedVictims.size();
  std::string tally =
      "The flown mission was scored: " + Counted(lost, "aircraft", "aircraft") + " lost";
  if (shot_down > 0) tally += " (" + IntToStr(static_cast<int>(shot_down)) + " shot down)";
  tally += " and " + Counted(pass.DestroyedObjects.size(), "ground target", "ground targets") +
           " destroyed, both sides counted.";
  // On-line the players are the humans of the log, each scored in the debriefing.
  std::string text = online ? tally : tally + "\r\n" + PlayersResult(form, before);
  if (const std::string lost = LostPilots(form, online); !lost.empty()) text += "\r\n" + lost;
  Tell(form, true, text);
}

std::string ScoringTitle(const ScoringOutcome& outcome) {
  if (!outcome.told) return std::string();
  if (outcome.scrubbed) return "Flight scrubbed";
  return outcome.scored ? "Flight scored" : "No flight scored";
}

bool ShowScoringOutcome(TMainForm& form) {
  const std::string title = ScoringTitle(form.FlownMissionScoring);
  if (title.empty()) return false;
  form.InfoLabel.Caption += " - " + title;
  form.DescLabel.Caption += "\r\n\r\n" + form.FlownMissionScoring.text;
  return true;
}
