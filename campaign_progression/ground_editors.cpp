/*
 * Sets up and opens the two ground editor panels: one for the front, zones, key places and date,
 * the other for columns and static objects. WireGroundEditors hides both panels, fills fixed lists
 * and hooks each listed control to its handler. Each panel's click handler clears the other
 * panels, loads the tables the editors need, fills the boxes from the location, column and
 * static-object tables and shows its panel. The scoring outcome is shown last.
 */
#include "campaign_progression/ground_editors.h"

#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/startup.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/front_selection.h"
#include "campaign_progression/ground_objects_editor.h"
#include "campaign_progression/ground_war_editor.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_setup/panels.h"
#include "mission_results/editor_scoring.h"
#include "mission_results/rank_awards.h"
#include "mission_results/scoring_outcome.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

std::vector<std::string> Numbers(int from, int to, int digits) {
  std::vector<std::string> items;
  // Each number goes through ZeroPad with the given digit count; e.g. Numbers(1, 12, 2) fills the
  // month list.
  for (int n = from; n <= to; ++n) items.push_back(ZeroPad(n, digits));
  return items;
}

void FillIfEmpty(TComboBox& box, std::vector<std::string> items) {
  // Lists that already hold items are kept, so wiring again does not replace them.
  if (box.Items.empty()) box.Items = std::move(items);
}

void ShowPanel(TPanel& panel) {
  panel.Enabled = true;
  panel.Visible = true;
}

// Armour, ship names and whatever campaign table is not loaded yet; an editor lets no time
// pass.
void LoadForEditing(TMainForm& form) {
  form.DayStep = 0;
  ArmorList(form);
  LoadShipInfo(form);
  // The map is loaded only when no location is loaded yet.
  if (form.LastLocation < 0) LoadCampaignMap(form);
  LoadMissingCampaignTables(form, false);
  RankAwardSetup(form, 0);
  LoadStationary(form);
}

std::string OwnerWord(const std::string& army) {
  if (army == "1") return "Allied";
  if (army == "2") return "Axis";
  // Any other owner text, "0" included, shows as contested or neutral.
  return "Contested/Neutral";
}

std::vector<std::string> LocationNames(const TMainForm& form) {
  std::vector<std::string> names;
  for (int i = 0; i <= form.LastLocation; ++i)
    names.push_back(std::as_const(form.LocationTable)[i].LocationName.str());
  return names;
}

void SelectFirst(TComboBox& box) {
  box.SetItemIndex(box.Items.empty() ? -1 : 0);
}

// The name and class of a stored object: its line without the mark, cut before its side.
std::string ObjectTitle(const StationaryEntry& object) {
  std::string line =
      Trim(Copy(object.StationaryLine, 3, static_cast<int>(object.StationaryLine.size())));
  // The side is searched with blanks round it, so a digit inside the name or class does not cut
  // the line; with no side or no match the whole line stays.
  const size_t side = line.find(" " + object.StationaryArmy + " ");
  if (!object.StationaryArmy.empty() && side != std::string::npos) line.erase(side);
  return Trim(line);
}

bool KeyPlaceFor(TMainForm& form, const LocationEntry& place, const std::string& army) {
  // Only places the army holds can qualify; sea, rail, station and English_ places never do.
  if (place.LocationArmy != army) return false;
  if (ContainsAny(place.LocationName,
                  {"Harbor", "Sea", "_Bay", "Ocean", "_Rail", "Station", "English_"})) {
    return false;
  }
  // An Allied port can be a key place, an Axis one cannot.
  if (army == "2" && Contains(place.LocationName, "_Port")) return false;
  return OffMapCheck(form, place.LocationName) != "Y";
}

std::vector<std::string> KeyPlacesOfArmy(TMainForm& form, const std::string& army) {
  // None leads every list, so a side can be set to have no key place.
  std::vector<std::string> places{"None"};
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& place = std::as_const(form.LocationTable)[i];
    if (KeyPlaceFor(form, place, army)) places.push_back(place.LocationName.str());
  }
  return places;
}

void ShowKeyPlace(TComboBox& box, const std::string& trigger) {
  // A blank trigger shows as None.
  box.Text = Trim(trigger).empty() ? "None" : trigger;
}

std::string GroundObjectFile(const TMainForm& form) {
  const std::string own = form.CampaignDataFolder + "gobjects.tavrek";
  // The campaign folder's own file is used when it exists; otherwise the program data path is
  // returned even if that file is missing, which UnitTypes then reports.
  if (!form.CampaignDataFolder.empty() && FileExists(own)) return own;
  return ProgramDataFolder(form) + "gobjects.tavrek";
}

std::vector<std::string> UnitTypes(TMainForm& form) {
  const std::string path = GroundObjectFile(form);
  if (!FileExists(path)) {
    ErrorLog(form, "No gobjects.tavrek found.");
    throw ProgramError("No gobjects.tavrek found.");
  }
  std::vector<std::string> types{"Select New Unit"};
  for (const std::string& line : ReadTextLines(path)) {
    // Artillery lines and blank lines are left out. When the second part is empty, the outer Trim
    // drops the joining blank.
    if (Contains(line, "artillery.") || Trim(line).empty()) continue;
    types.push_back(Trim(Trim(Copy(line, 1, 54)) + " " + Trim(Copy(line, 55, 1))));
  }
  return types;
}

}  // namespace

void WireGroundEditors(TMainForm& form) {
  // Both panels stay hidden and disabled until their button is clicked.
  for (TPanel* panel : {&form.GroundPanel, &form.ObjectPanel}) {
    panel->Visible = false;
    panel->Enabled = false;
  }
  form.GroundButton.Hint = "Ground War Editor Panel";
  form.ColumnButton.Hint = "Column and Static Object Settings Panel";
  form.DeZone.Hint = "The location from which all German columns start.";
  form.RuZone.Hint = "The location from which all Russian columns start.";
  form.SelectFront.Text = "Select Location";
  form.DeZone.Text = "Select German Zone";
  form.RuZone.Text = "Select Russian Zone";
  FillIfEmpty(form.DayBox, Numbers(1, 31, 2));
  FillIfEmpty(form.MonthBox, Numbers(1, 12, 2));
  FillIfEmpty(form.YearBox, Numbers(1938, 1946, 4));
  FillIfEmpty(form.LNationBox, {"Contested/Neutral", "Allied", "Axis"});
  FillIfEmpty(form.SActiveBox, {"No", "Yes"});
  for (TEdit* shown :
       {&form.GUNation, &form.GUActiveBox, &form.SObNationEdit, &form.SLocationEdit}) {
    shown->Enabled = false;  // shown, not edited
  }

  // The handlers capture the form by reference, so the form must outlive the controls holding
  // them.
  form.GroundButton.OnClick = [&form] { GroundButtonClick(form); };
  form.ColumnEditor.OnClick = [&form] { GroundButtonClick(form); };
  // The date and zone boxes share GWChange, and the four supply and oil boxes share
  // SupplyBoxChange.
  for (TComboBox* box : {&form.DayBox, &form.MonthBox, &form.YearBox, &form.DeZone, &form.RuZone}) {
    box->OnChange = [&form] { GWChange(form); };
  }
  for (TComboBox* box : {&form.RuSupplyBox, &form.DeSupplyBox, &form.RuOilBox, &form.DeOilBox}) {
    box->OnChange = [&form] { SupplyBoxChange(form); };
  }
  form.TroopBox.OnChange = [&form] { GroundTroopBoxChange(form); };
  // A new front runs SelectFrontChange, which redefines the territory and resets all columns and
  // objects.
  form.SelectFront.OnChange = [&form] { SelectFrontChange(form); };
  form.DeCampEndBox.OnChange = [&form] { CampEndBoxChange(form); };
  form.RuCampEndBox.OnChange = [&form] { CampEndBoxChange(form); };
  form.LocationBox.OnChange = [&form] { LocationBoxChange(form); };
  form.LNationBox.OnChange = [&form] { LNationBoxChange(form); };

  form.ColumnButton.OnClick = [&form] { GroundObjectSettingsClick(form); };
  form.GroundObjectSettings.OnClick = [&form] { GroundObjectSettingsClick(form); };
  form.GUBox.OnChange = [&form] { GUBoxChange(form); };
  form.GULocationBox.OnChange = [&form] { GULocationBoxChange(form); };
  form.GUNameBox.OnChange = [&form] { GUNameBoxChange(form); };
  form.ColumnNameEdit.OnChange = [&form] { ColumnNameEditChange(form); };
  form.ColumnNameEdit.OnKeyPress = [&form](char& key) { ColumnNameEditKeyPress(form, key); };
  form.SObBox.OnChange = [&form] { SObBoxChange(form); };
  form.SActiveBox.OnChange = [&form] { SActiveBoxChange(form); };
}

void GroundButtonClick(TMainForm& form) {
  CleanUpPanels(form);
  CleanUpCampChk(form);
  SetGround(form);
  form.InfoLabel.Caption = "Ground War Editor";
  form.DescLabel.Caption =
      "On this panel, the front and other objectives and supply zones can be set. Note: resetting "
      "the front will reset all ground and air units as well.";
  ShowScoringOutcome(form);
}

void SetGround(TMainForm& form) {
  LoadForEditing(form);
  ManualFront(form);
  const std::vector<std::string> names = LocationNames(form);
  // Key place lists start with None followed by every location; SetUpGround later narrows them to
  // each side's eligible places.
  std::vector<std::string> key_places{"None"};
  key_places.insert(key_places.end(), names.begin(), names.end());
  form.DeCampEndBox.Items = key_places;
  form.RuCampEndBox.Items = key_places;
  form.LocationBox.Items = names;
  for (TComboBox* box : {&form.DeCampEndBox, &form.RuCampEndBox, &form.LocationBox}) {
    SelectFirst(*box);
  }
  // These come after SelectFirst, so the campaign's stored values replace the first items chosen
  // above.
  form.SelectFront.Text = form.FrontCenterName;
  form.DeZone.Text = form.DeZoneText;
  form.RuZone.Text = form.RuZoneText;
  form.DeCampEndBox.Text = form.DeTrigger;
  form.RuCampEndBox.Text = form.RuTrigger;
  form.DayBox.Text = ZeroPad(form.CampaignDay, 2);
  form.MonthBox.Text = ZeroPad(form.CampaignMonth, 2);
  form.YearBox.Text = IntToStr(form.CampaignYear);
  form.LNationBox.Text =
      OwnerWord(form.LastLocation >= 0 ? std::as_const(form.LocationTable)[0].LocationArmy.str()
                                       : std::string());
  form.LNationBox.Enabled = true;
  ScoreFlightForEditor(form, "the Ground War Editor");
  CleanUpPanels(form);
  CleanUpCampChk(form);
  ShowPanel(form.GroundPanel);
}

void GroundObjectSettingsClick(TMainForm& form) {
  CleanUpPanels(form);
  CleanUpCampChk(form);
  SetGroundObjects(form);
  form.InfoLabel.Caption = "Ground Objects Editor";
  form.DescLabel.Caption =
      "On this panel, all columns and static objects can be reviewed and edited to a limited "
      "degree.";
  ShowScoringOutcome(form);
}

void SetGroundObjects(TMainForm& form) {
  LoadForEditing(form);
  ScoreFlightForEditor(form, "the Ground Objects Editor");
  CleanUpPanels(form);
  CleanUpCampChk(form);
  ShowPanel(form.ObjectPanel);
  // UnitTypes throws when gobjects.tavrek is missing, after the panel is already shown and before
  // the boxes below are filled.
  form.GUNameBox.Items = UnitTypes(form);
  SelectFirst(form.GUNameBox);
  SetUpGround(form);
  SelectFirst(form.GUBox);
  // Runs after GUBox has its first item selected, so the details shown belong to that column.
  GUBoxChangeSender(form);
  form.LocationBox.Items = LocationNames(form);
  SelectFirst(form.LocationBox);
}

void SetUpGround(TMainForm& form) {
  form.GUBox.Items.clear();
  for (int c = 0; c <= form.LastColumn; ++c)
    form.GUBox.Items.push_back(form.ColumnTable[c].ColumnType.str());
  SelectFirst(form.GUBox);
  form.SObBox.Items.clear();
  // Only objects up to InitialStationary are listed.
  for (int k = 0; k <= form.InitialStationary; ++k) {
    form.SObBox.Items.push_back(ObjectTitle(form.StationaryObjectTable[k]));
  }
  SelectFirst(form.SObBox);
  // DeCampEndBox gets side 2's eligible places and RuCampEndBox side 1's.
  form.DeCampEndBox.Items = KeyPlacesOfArmy(form, "2");
  form.RuCampEndBox.Items = KeyPlacesOfArmy(form, "1");
  // The boxes show the campaign's key places: refilling a list chooses none.
  ShowKeyPlace(form.DeCampEndBox, form.DeTrigger);
  ShowKeyPlace(form.RuCampEndBox, form.RuTrigger);
  // Runs for the object SelectFirst just chose.
  SObBoxChange(form);
}
