#include "campaign_setup/setup_events.h"

#include "app/main_form.h"
#include "campaign_setup/campaign_creation.h"
#include "campaign_setup/coop_generator.h"
#include "campaign_setup/keeping_events.h"
#include "campaign_setup/setup_wizard.h"

void WireCampaignSetup(TMainForm& form) {
  // The new-campaign screen's boxes as designed; the window's creation then sets the nation box
  // to its default, and the screen fills both.
  form.NewCampBox.Text = "Select New Campaign";
  form.DefaultNation.Text = "Nation/Service";
  form.DefaultNation.Hint = "The nation the player squadron when starting a new campaign.";
  form.NewCampaign.OnClick = [&form] { NewCampaignClick(form); };
  form.GenerateCampaign.OnClick = [&form] { NewCampaignClick(form); };
  form.NewCampBox.OnChange = [&form] { ShowServiceOfChosenBattle(form); };
  form.CampStartButton.OnClick = [&form] { CampStartButtonClick(form); };
  form.WizardMenu.OnClick = [&form] { WizardMenuClick(form); };
  WireCampaignKeeping(form);
  form.NGenBoot.OnClick = [&form] { NGenToggle(form); };
}
