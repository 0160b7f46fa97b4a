#pragma once

#include <string>

class TMainForm;

// Transfer to the next battle of a grand campaign.

// Moves the campaign to the battle that follows the current one for the victor ("Red" or
// "Blue") in the transfer table; with no next battle, or in a single-map campaign, ends the
// campaign with the victory message. reason: "Destroy" for a quota victory, else anything.
// A transfer that cannot be made (no master mission, or a step that fails on the way) leaves
// the campaign folder as it was and is told: in the run log, and in a message box at the window.
void CampaignTransfer(TMainForm& form, const std::string& victor, const std::string& reason);
// The transfer table the campaign reads (ostcampaign.tavrek for the original edition, else
// grandcampaign.tavrek); empty when there is none.
std::string TransferTablePath(const TMainForm& form);
// The victory message that ends the campaign when the battle is won by the victor ("Red" or
// "Blue") for the reason given; empty when a next battle of the transfer table would take the
// campaign on. Draws nothing and changes nothing.
std::string CampaignEndMessageWithoutNextBattle(TMainForm& form, const std::string& victor,
                                                const std::string& reason);
