/*
 * Reopens whichever editor panel is open after the campaign's files changed, then restores the
 * info and description labels and DayStep. ShowCampaignAgainInOpenEditors checks the panels in a
 * fixed order and reopens only the first visible one. KeptAcrossReopening copies the three values
 * when it is made and writes them back when it goes out of scope. This way the reopening handlers
 * cannot leave their own text or day step behind.
 */
#include "campaign_setup/open_editors.h"

#include <algorithm>
#include <string>

#include "app/main_form.h"
#include "campaign_progression/ground_editors.h"
#include "campaign_setup/squadron_editor.h"
#include "mission_generation/custom_mission.h"
#include "mission_results/pilot_editor.h"

namespace {

// The squadron editor on the squadron it showed: the player's stays first; another is found
// by its name, since a restore or a removed squadron may have moved it. The pilot editor on the
// pilot it showed.
void ReopenSquadronEditor(TMainForm& form) {
  // Everything is read from the boxes before QuickEditClick, which refills them.
  const bool players_own = form.SquadBox.ItemIndex() == 0;
  const std::string squadron = form.SquadBox.Text;
  const int pilot = form.PilotListBox.ItemIndex;
  const bool pilot_editor_open = form.PilotPanel.Visible;
  QuickEditClick(form);
  const auto& names = form.SquadBox.Items;
  const auto found = std::find(names.begin(), names.end(), squadron);
  // A name found past LastSquadron is not taken. When nothing matches, the editor stays where
  // QuickEditClick put it.
  if (!players_own && found != names.end() && found - names.begin() <= form.LastSquadron) {
    form.SquadBox.SetItemIndex(static_cast<int>(found - names.begin()));
    SquadBoxChange(form);
  }
  // The pilot is reopened by list position, not by name, and only if that position still exists.
  if (pilot_editor_open && pilot >= 0 && pilot < static_cast<int>(form.PilotListBox.Items.size())) {
    form.PilotListBox.ItemIndex = pilot;
    PilotListBoxDClick(form);
  }
}

class KeptAcrossReopening {
 public:
  explicit KeptAcrossReopening(TMainForm& form)
      : form_(form),
        info_(form.InfoLabel.Caption),
        description_(form.DescLabel.Caption),
        day_step_(form.DayStep) {}
  // Also runs when a reopening handler throws, so the labels and DayStep come back either way.
  ~KeptAcrossReopening() {
    form_.InfoLabel.Caption = info_;
    form_.DescLabel.Caption = description_;
    form_.DayStep = day_step_;
  }
  KeptAcrossReopening(const KeptAcrossReopening&) = delete;
  KeptAcrossReopening& operator=(const KeptAcrossReopening&) = delete;

 private:
  TMainForm& form_;
  std::string info_;
  std::string description_;
  int day_step_;
};

}  // namespace

void ShowCampaignAgainInOpenEditors(TMainForm& form) {
  const KeptAcrossReopening kept(form);
  if (form.QEPanel.Visible || form.PilotPanel.Visible) {
    ReopenSquadronEditor(form);
  } else if (form.GroundPanel.Visible) {
    GroundButtonClick(form);
  } else if (form.ObjectPanel.Visible) {
    GroundObjectSettingsClick(form);
  } else if (form.MissionPanel.Visible) {
    MSelectButtonClick(form);
  }
}
