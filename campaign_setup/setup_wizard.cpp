/*
 * Runs the setup wizard as a chain of message boxes that ask about squadron density, action radius
 * and side balance. One Questions object asks them all and remembers a cancel. Only when no box
 * was cancelled are the answers put into the form's boxes, the generator switches toggled where
 * unchecked, the settings written and read back, and the replacements and the density change
 * applied. A cancel puts back the action radius and changes no setting.
 */
#include "campaign_setup/setup_wizard.h"

#include <string>

#include "app/main_form.h"
#include "campaign_data/settings_file.h"
#include "campaign_setup/campaign_modes.h"
#include "campaign_setup/coop_generator.h"
#include "campaign_setup/densities.h"
#include "campaign_setup/panels.h"

namespace {

// The wizard's questions, each of which can be cancelled: once one is, no more are asked and
// every later answer reads No.
class Questions {
 public:
  explicit Questions(TMainForm& form) : form_(form) {}

  bool Yes(const std::string& title, const std::string& statement) {
    return Ask(statement, title, MessageButtons::kYesNoCancel) == ModalResult::kYes;
  }
  void Introduce(const std::string& text, const std::string& title) {
    Ask(text, title, MessageButtons::kOkCancel);
  }
  bool Cancelled() const { return cancelled_; }

 private:
  ModalResult Ask(const std::string& text, const std::string& title, MessageButtons buttons) {
    // After a cancel no box is shown, so every later Yes answers false and each asker falls
    // through to its last answer.
    if (cancelled_) return ModalResult::kCancel;
    const ModalResult answer = form_.Controls.DialogService().MessageBox(text, title, buttons);
    cancelled_ = answer == ModalResult::kCancel;
    return answer;
  }

  TMainForm& form_;
  bool cancelled_ = false;
};

// The density level (1 the sparsest) and the flights per squadron (0 for one flight).
struct Squadrons {
  int density = 1;
  int flights = 0;
};

Squadrons AskSquadrons(Questions& ask) {
  Squadrons answer;
  const std::string title = "Squadron Density";
  if (ask.Yes(title, "My computer can support more than 50 planes in a mission.")) {
    // The first Yes wins; three No answers leave density 1 with flights 0.
    answer = {4, 2};
  } else if (ask.Yes(title, "My computer can support more than 25 planes in a mission.")) {
    answer = {3, 1};
  } else if (ask.Yes(title, "My computer can support more than 12 planes in a mission.")) {
    answer = {2, 0};
  }
  // A choice with more than one flight trades a density level for a flight either way: {4, 2}
  // becomes {3, 3} for large squadrons or {5, 1} for many small ones.
  if (answer.flights > 0) {
    if (ask.Yes("Squadrons vs Flights",
                "I prefer a few large squadrons in action to many smaller ones.")) {
      answer = {answer.density - 1, answer.flights + 1};
    } else {
      answer = {answer.density + 1, answer.flights - 1};
    }
  }
  return answer;
}

std::string AskActionRadius(Questions& ask) {
  if (ask.Yes("Action Radius", "I enjoy flying long distances.")) return "500 Kilometers";
  if (ask.Yes("Action Radius", "I prefer flying moderately long distances.")) {
    return "150 Kilometers";
  }
  return "50 Kilometers";
}

std::string AskBalance(Questions& ask) {
  if (ask.Yes("Historical Balance", "I prefer historical numbers of aircraft on each side.")) {
    return "Default";
  }
  if (ask.Yes("Balanced Sides", "I prefer the sides to be balanced.")) return "Balanced";
  if (ask.Yes("Allied/Axis Advantage",
              "The Allieds should always have a numerical advantage in planes.")) {
    return "Allied Advantage";
  }
  return "Axis Advantage";
}

}  // namespace

void WizardMenuClick(TMainForm& form) {
  // Kept to put back on cancel, since the box shows 50 Kilometers while the questions run.
  const std::string radius_before = form.ActionRadius.Text;
  form.ActionRadius.Text = "50 Kilometers";
  CleanUpPanels(form);
  form.InfoLabel.Caption = "Tavrek Set Up Wizard";
  form.DescLabel.Caption =
      "This simple point and click wizard will help you set up Tavrek quickly and easily.\r\n"
      "Just answer the questions and Tavrek will do the rest.";
  form.MissionButton.Visible = false;
  Questions ask(form);
  ask.Introduce(
      "This simple point and click wizard will help you set up Tavrek quickly\r\n"
      "and easily.  Just answer the questions and Tavrek will do the rest.",
      "Tavrek Set Up Wizard");

  const Squadrons squadrons = AskSquadrons(ask);
  const std::string radius = AskActionRadius(ask);
  const std::string balance = AskBalance(ask);
  if (ask.Cancelled()) {
    form.ActionRadius.Text = radius_before;
    form.MissionButton.Visible = true;
    form.DescLabel.Caption = "The Set Up Wizard was cancelled: no setting was changed.";
    return;
  }
  form.ActionRadius.Text = radius;
  form.BalanceBox.Text = balance;
  // Each toggle is called only when its box is unchecked, so a box already checked is left alone.
  if (!form.DGENBoot.Checked) DGENToggle(form);
  if (!form.NGenBoot.Checked) NGenToggle(form);
  // Density 1 to 5 maps to items 4 to 0, so density 5 is item 0; flights 0 to 3 is the item index
  // as it stands.
  form.SquadronDensity.SetItemIndex(5 - squadrons.density);
  form.FlightBox.SetItemIndex(squadrons.flights);

  // The settings are written and then read back before the replacements run.
  WriteIni(form);
  ReadIni(form);
  DGenReplacement(form);
  NGenReplacement(form);
  // The density chosen counts from now on, not only from the next start.
  SquadronDensityChangeSender(form);
  form.MissionButton.Visible = true;
  form.InfoLabel.Caption = "Tavrek Set Up Wizard";
  form.DescLabel.Caption = "The wizard has configured settings to suit your preferences.";
}
