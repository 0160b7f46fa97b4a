#pragma once

#include <string>

#include "platform/errors.h"

class TMainForm;

// End of a battle: the checks made before every between-mission run, and the end of a
// campaign that cannot go on.

// Ends the campaign: writes the final mission, whose briefing is the message, into the game's
// campaign folder and leaves the message pending (ErrorWarning), so no plan is drawn.
void CampaignEnd(TMainForm& form, const std::string& message);

// The run stops because the campaign has come to its end, which is no failure: what the run
// changed is put back, but for the final mission, and the run ends as one that did its work.
class CampaignOver : public ProgramError {
 public:
  using ProgramError::ProgramError;
};
// The window says the campaign has ended, with its message, and Generate Mission is greyed.
void ShowCampaignEnded(TMainForm& form, const std::string& message);
// The battle is decided and the campaign goes no further: CampaignEnd, then the run stops
// (CampaignOver, whose text is the message).
[[noreturn]] void FinishCampaign(TMainForm& form, const std::string& message);
// Before the passes: scores the flown mission and tests end and transfer: lost bases, zones
// and key places, the end date and the destruction quotas. A run transfers or ends at most once.
void GrandCampaign(TMainForm& form);
// The destroy and sunk quotas of both sides; a quota reached decides the battle.
void CampaignDestructionLevelCheck(TMainForm& form);
// The message that ends the campaign when its tables, as they stand, decide its battle and no
// next battle takes it on: a campaign found ended by an earlier run, which every later run ends
// the same way. Empty when the campaign goes on. Changes nothing; the run log is told only of a
// map's fault the look finds (a key place that is not on it).
std::string CampaignEndFound(TMainForm& form);
