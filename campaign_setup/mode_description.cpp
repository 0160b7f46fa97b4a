// The mode description at the top of the window (declared with the panels).

#include "app/main_form.h"
#include "campaign_setup/panels.h"
#include "platform/file_system.h"

namespace {

constexpr int kNewCampaignImage = 9;
constexpr int kPlayerDefinedCampaignImage = 11;

// Builds the mode text and also sets the New Campaign button's image and hint. Later checks
// override earlier ones: with Coop and Dogfight both ticked the Coop text wins, and AutoGeneration
// overrides both.
std::string ModeText(TMainForm& form) {
  std::string text = "Mode: Manual Pilot Career and/or Single Mission Generation.";
  form.NewCampaign.ImageIndex = kNewCampaignImage;
  form.NewCampaign.Hint = "Start New Campaign";
  if (form.Dogfight.Checked) text = "Mode: On-Line Dogfight Mode.";
  if (form.Coop.Checked) text = "Mode: On-Line Coop Mode.";
  if (form.AutoGeneration.Checked) {
    text =
        "Mode: Off-Line Career: Tavrek generates the missions of a single player's pilot "
        "career.";
  }
  // Only this combination switches the button to the player-defined campaign image and hint; any
  // other keeps the new-campaign ones set above.
  if (form.AutoGeneration.Checked && form.DGENBoot.Checked && !form.Coop.Checked &&
      !form.Dogfight.Checked) {
    text =
        "Mode: Off-Line Career, with Tavrek in place of the game's career generator (DGen): the "
        "game starts Tavrek after each flight of the pilot career.";
    form.NewCampaign.ImageIndex = kPlayerDefinedCampaignImage;
    form.NewCampaign.Hint = "Create Player Defined Full Campaign";
  }
  return text + "\r\nFor documentation, select \"On-line Help\" under \"About\".";
}

// True when the campaign folder is unset or holds no campaign.tavrek, and neither Coop nor
// NGenBoot is ticked.
bool NoActiveCampaign(const TMainForm& form) {
  const bool campaign_file =
      !form.CampaignFolder.empty() && FileExists(form.CampaignFolder + "campaign.tavrek");
  return !campaign_file && !form.Coop.Checked && !form.NGenBoot.Checked;
}

}  // namespace

// ModeText always runs first, so the button is updated even when its text is replaced. After that,
// a set ErrorWarning outranks the no-campaign warning, which outranks the mode text.
void ModeDescription(TMainForm& form) {
  std::string text = ModeText(form);
  if (NoActiveCampaign(form)) {
    text = "Warning: No active campaign.\r\nPlease create or select a campaign.";
  }
  if (!form.ErrorWarning.empty()) text = form.ErrorWarning;
  form.DescLabel.Caption = text;
}
