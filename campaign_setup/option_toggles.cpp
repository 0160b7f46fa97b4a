/*
 * Connects the Options menu items and setting boxes to their handlers, each of which ends by
 * saving the settings with WriteIni. Calling WireOptionToggles replaces any callbacks these
 * controls held. The lambdas capture the form by reference, so the form must outlive them. Plain
 * items flip their own tick and save; a few handlers also recompute values, and ActionRadiusChange
 * refuses a radius that is not a positive number.
 */
#include "campaign_setup/option_toggles.h"

#include <initializer_list>
#include <string>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/nose_art.h"
#include "campaign_setup/panels.h"
#include "platform/errors.h"

namespace {

void Toggle(TMenuItem& item) {
  item.SetChecked(!item.Checked);
}

void ToggleAndSave(TMainForm& form, TMenuItem& item) {
  Toggle(item);
  WriteIni(form);
}

// The menu ticks these itself before their handler runs; the handler only saves.
void WireSelfTicking(TMainForm& form) {
  for (TMenuItem* item : {&form.Primary, &form.ShipSunk, &form.ActiveFront,
                          &form.SquadronManagement, &form.FixedStartDates}) {
    // No Toggle here: flipping again would undo the tick the menu already made.
    item->OnClick = [&form] { WriteIni(form); };
  }
  form.RandomNoseArt.OnClick = [&form] { RandomNoseArtClick(form); };
}

void WirePlainToggles(TMainForm& form) {
  for (TMenuItem* item :
       {&form.AirStarts, &form.DSTimes, &form.FrontMovement, &form.HistDates, &form.PalmTrees,
        &form.NoTransfers, &form.Briefing, &form.Paras, &form.SingleMapCampaign, &form.Death,
        &form.TankDG, &form.Tracking, &form.CopyMission}) {
    // item is captured by value, so each lambda flips its own menu item.
    item->OnClick = [&form, item] { ToggleAndSave(form, *item); };
  }
  form.AircraftDowngrades.OnClick = [&form] { AircraftDowngradesClick(form); };
  form.LinkMax.OnClick = [&form] { LinkMaxClick(form); };
  form.MassedBombers.OnClick = [&form] { MassedBombersClick(form); };
  form.NormandyBase.OnClick = [&form] { NormandyBaseClick(form); };
  form.Scoring.OnClick = [&form] { ScoringClick(form); };
}

void WireSavingBoxes(TMainForm& form) {
  for (TComboBox* box :
       {&form.GenSkillBox, &form.RoFBox, &form.RuShipSkillBox, &form.DeShipSkillBox, &form.DDRoFBox,
        &form.BridgeRepairTimeBox, &form.TimeSettingsBox, &form.BalanceBox,
        &form.StaticPlaneCountBox, &form.VoteLevelBox}) {
    box->OnChange = [&form] { WriteIni(form); };
  }
  form.BornPlaceTrackBar.OnChange = [&form] { WriteIni(form); };
  form.ServerInfo.OnChange = [&form] { WriteIni(form); };
  form.RUSupplyComboBox.OnChange = [&form] { SupplyComboBoxChange(form); };
  form.DESupplyComboBox.OnChange = [&form] { SupplyComboBoxChange(form); };
  form.ActionRadius.OnChange = [&form] { ActionRadiusChange(form); };
}

}  // namespace

void WireOptionToggles(TMainForm& form) {
  WireSelfTicking(form);
  WirePlainToggles(form);
  WireSavingBoxes(form);
}

void AircraftDowngradesClick(TMainForm& form) {
  // Panels are cleaned up before the tick changes and the settings are written.
  CleanUpPanels(form);
  ToggleAndSave(form, form.AircraftDowngrades);
}

void LinkMaxClick(TMainForm& form) {
  Toggle(form.LinkMax);
  // The linked maximum is recalculated between the tick and the save, so the write follows the
  // recalculation.
  CalculateLinkedMax(form);
  WriteIni(form);
}

void MassedBombersClick(TMainForm& form) {
  ToggleAndSave(form, form.MassedBombers);
  if (form.LinkMax.Checked) CalculateLinkedMax(form);
}

void NormandyBaseClick(TMainForm& form) {
  Toggle(form.NormandyBase);
  // NormandyBaseOption turns on only when ticked on the Normandy map. Ticked on another map, it
  // keeps its previous value.
  if (!form.NormandyBase.Checked) {
    form.NormandyBaseOption = false;
  } else if (form.MapName == "Normandy") {
    form.NormandyBaseOption = true;
  }
  WriteIni(form);
}

void ScoringClick(TMainForm& form) {
  // Ticking Scoring unticks AutoGeneration and refreshes the mode text, which depends on it.
  // Unticking changes Scoring only.
  if (!form.Scoring.Checked) {
    form.Scoring.SetChecked(true);
    form.AutoGeneration.SetChecked(false);
    ModeDescription(form);
  } else {
    form.Scoring.SetChecked(false);
  }
  WriteIni(form);
}

void SupplyComboBoxChange(TMainForm& form) {
  // Index 1 takes the RU box and index 2 the DE box; other entries are untouched.
  form.SupplyRate[1] = Trim(form.RUSupplyComboBox.Text);
  form.SupplyRate[2] = Trim(form.DESupplyComboBox.Text);
  WriteIni(form);
}

void ActionRadiusChange(TMainForm& form) {
  const std::string text = Trim(form.ActionRadius.Text);
  const int blank = Pos(" ", text);
  // Only the text before the first blank is parsed. For example, "150 Kilometers" gives 150, and
  // "abc" gives the default -1.
  const int kilometres = StrToIntDef(blank > 0 ? Copy(text, 1, blank - 1) : text, -1);
  // Zero, negative or unparsable input: the box shows the kept ActionRadiusKm again, the error is
  // logged and then thrown, and nothing is saved.
  if (kilometres <= 0) {
    form.ActionRadius.Text = IntToStr(form.ActionRadiusKm) + " Kilometers";
    ErrorLog(form, "\"" + Excerpt(text) + "\" is no action radius; it stays " +
                       form.ActionRadius.Text + ".");
    throw ProgramError("\"" + Excerpt(text) + "\" is no action radius in Kilometers; it stays " +
                       form.ActionRadius.Text + ".");
  }
  // Stored only after the check has passed.
  form.ActionRadiusKm = kilometres;
  WriteIni(form);
  // The radius must reach the front from the player's base; the check widens it when not.
  if (form.LastSquadron >= 0) Distance(form, form.FrontCenterPosition, 0, 0);
}
