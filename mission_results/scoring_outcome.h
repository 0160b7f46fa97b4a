#pragma once

#include <string>

class TMainForm;

// TMainForm::PlayerLossStatus of a mission scrubbed (nothing of it is scored).
inline constexpr int kMissionScrubbed = 999;

// What the scoring of the flown mission came to in one Generate Mission, for the window: the
// first answer of the run counts (a later pass finds the same mission scored already).
struct ScoringOutcome {
  bool told = false;
  bool scored = false;
  bool scrubbed = false;  // the log was read, and the player's loss scrubbed the mission
  std::string text;       // one sentence or two, lines joined by CR LF
};

// Names the operation that runs the results pass (TMainForm::ScoringOperation) while it lives,
// for the campaign's note of what scored a flight.
class ScoringOperationScope {
 public:
  ScoringOperationScope(TMainForm& form, const std::string& operation);
  ~ScoringOperationScope();
  ScoringOperationScope(const ScoringOperationScope&) = delete;
  ScoringOperationScope& operator=(const ScoringOperationScope&) = delete;

 private:
  TMainForm& form_;
  std::string before_;
};

// The player's tally before the event log is read, to tell what this mission added to it.
struct PlayerTally {
  bool found = false;
  int victories = 0;
  int ground_kills = 0;
};

PlayerTally PlayersTally(const TMainForm& form);

// Nothing was scored, for the reason given ("the event log ... holds no mission").
void TellNothingScored(TMainForm& form, const std::string& reason);
// The mission of the event log was scored: what the results pass counted and what became of
// the player, against his tally before.
void TellMissionScored(TMainForm& form, const PlayerTally& before);

// The title-line word and the text the window shows after Generate Mission; both empty when no
// scoring ran.
std::string ScoringTitle(const ScoringOutcome& outcome);
// Beside the window's title and below its description: whether the flown mission was scored and
// what it came to, or why nothing was. Answers false, showing nothing, when no scoring was told.
bool ShowScoringOutcome(TMainForm& form);
