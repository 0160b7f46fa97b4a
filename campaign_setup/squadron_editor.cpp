/*
 * Opens the squadron editor panel and shows one squadron of the campaign at a time in its
 * controls. WireSquadronEditor binds the menu item, the button and the boxes to their handlers.
 * QuickEditClick reloads the tables from the files, makes the player's squadron active and
 * player-flown, saves, scores and shows squadron 0. ManualSquadron refills SquadBox and the
 * aircraft, class and unit-id lists, then copies one SquadronEntry into the boxes;
 * ShowChosenSquadron adds labels, insignia, pilots and skins. SquadBox's item index is the shared
 * key: ChosenSquadron and EditedSquadron read it back as a SquadronTable index, so SquadBox must
 * list the squadrons in table order with the add item last.
 */
#include "campaign_setup/squadron_editor.h"

#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/startup.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/game_edition.h"
#include "campaign_setup/insignia_pictures.h"
#include "campaign_setup/open_editors.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/panels.h"
#include "campaign_setup/squadron_editor_lists.h"
#include "campaign_setup/squadron_list_changes.h"
#include "mission_generation/column_targets.h"
#include "mission_results/editor_scoring.h"
#include "mission_results/pilot_editor.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/rank_awards.h"
#include "mission_results/scoring_outcome.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The trailing blank is part of the item's text. SquadBoxChange finds the item by "Add New" alone,
// and it always sits at index LastSquadron + 1.
constexpr const char* kAddNewItem = "Add New Squadron ";
// Font colours of APlaneLabel: the first when the loaded type matches the chosen aircraft, the
// second when they differ.
constexpr unsigned kLightGreen = 0xC0DCC0;
constexpr unsigned kRedFont = 0x0000FF;

// The decimal texts from `from` to `to`, both included: Numbers(1, 4) gives "1" to "4", and from >
// to gives an empty list.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> items;
  for (int n = from; n <= to; ++n) items.push_back(IntToStr(n));
  return items;
}

void ShowPanel(TMainForm& form) {
  form.QEPanel.Enabled = true;
  form.QEPanel.Visible = true;
}

// The tables the editor works on, as the ground war editor loads them; the squadrons and
// pilots are always read again, so the editor starts from what the files hold.
void LoadForEditing(TMainForm& form) {
  ArmorList(form);
  LoadShipInfo(form);
  // A last index below zero marks a table not yet loaded, so the map, stationary objects and
  // columns are read only once.
  if (form.LastLocation < 0) LoadCampaignMap(form);
  if (form.LastStationary < 0) StationaryList(form);
  if (form.LastColumn < 0) ColumnList(form);
  SquadronList(form, "OFF");
  SquadronBase(form);
  SaveSquadrons(form, 0);
  LoadPilots(form);
  PilotSort(form);
  SavePilot(form, 0);
  LoadPaints(form);
}

// One item per table row 0..LastSquadron, in table order, so an item's index is its squadron's
// index. With LastSquadron 2, items 0–2 are squadrons and item 3 adds one.
std::vector<std::string> SquadronNames(const TMainForm& form) {
  std::vector<std::string> names;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    names.push_back(std::as_const(form.SquadronTable)[s].SquadronName.str());
  }
  names.emplace_back(kAddNewItem);
  return names;
}

// Copies the class table and the installed planes into plain vectors for AircraftOffered. The
// installed list is fetched only while it is empty (LastActivePlane < 0).
OfferedAircraft OfferedTypes(TMainForm& form) {
  if (form.LastActivePlane < 0) GetActivePlanes(form);
  std::vector<AircraftClassEntry> classes;
  for (int c = 0; c <= form.LastAircraftClass; ++c) {
    classes.push_back(std::as_const(form.AircraftClassTable)[c]);
  }
  std::vector<std::string> installed;
  for (int k = 0; k <= form.LastActivePlane; ++k) {
    installed.push_back(std::as_const(form.ActivePlaneList)[k]);
  }
  // The date key is yyyymm: March 1943 gives 1943 * 100 + 3 = 194303, compared with service start
  // and end in the same form.
  return AircraftOffered(classes, installed, form.HistDates.Checked,
                         form.CampaignYear * 100 + form.CampaignMonth);
}

// A missing squadids.tavrek raises FileError, which stops ManualSquadron before the squadron's
// values reach the boxes.
std::vector<std::string> UnitIds(TMainForm& form) {
  const std::string path = ReferenceFilePath(form, "squadids.tavrek");
  if (!FileExists(path)) throw FileError("Cannot open file \"" + path + "\".");
  return SquadronIdsOf(ReadTextLines(path));
}

// Squadron 0 gets the single-player label only outside co-op; any other squadron gets its number,
// e.g. 3 gives "Unit to Edit: No.3 Squadron".
std::string UnitLabelText(const TMainForm& form, int squadron) {
  if (squadron != 0 || form.Coop.Checked) {
    return "Unit to Edit: No." + IntToStr(squadron) + " Squadron";
  }
  return "Unit to Edit: Single Player Squadron";
}

// Swapping pilots by clicking is offered only for squadron 0 with squadron management checked;
// every other case mentions only the double-click.
void SetPilotListHint(TMainForm& form, int squadron) {
  form.PilotListBox.Hint =
      form.SquadronManagement.Checked && squadron == 0
          ? "Click once to swap a pilot then click again on the pilot you wish to swap.  "
            "Double-click to edit a pilot's profile."
          : "Double-click to edit a pilot's profile.";
}

// Only a markings value of exactly "0" reads "No"; anything else, empty included, reads "Yes".
void ShowMarkings(TMainForm& form, const SquadronEntry& squadron) {
  form.SqMark.Text = squadron.SquadronMarkings == "0" ? "No" : "Yes";
}

// Everything the panel shows of the squadron, once the lists hold it.
void ShowChosenSquadron(TMainForm& form, int s) {
  ManualSquadron(form, s);
  SquadronEntry& squadron = form.SquadronTable[s];
  form.SkinImage.Visible = false;
  form.SquadIDBoxLabel.Caption = "Unit Name";
  ShowMarkings(form, squadron);
  // The stored text carries a trailing blank, so the match needs "Active True " exactly.
  form.ActiveBox.Checked = squadron.SquadronActive == "Active True ";
  // A type the player cannot fly is flown by the computer.
  if (squadron.SquadronFlyable == "0") squadron.SquadronAI = "AI True";
  // The box shows the value forced just above, so a non-flyable type always shows checked.
  form.AIBox.Checked = squadron.SquadronAI == "AI True";
  // Shown only for squadrons other than 0, and only in co-op or dogfight.
  form.AIBox.Visible = s != 0 && (form.Coop.Checked || form.Dogfight.Checked);
  IconDisplay(form);
  RankAwardSetup(form, s);
  PilotBox(form, s);
  APlaneLabelUpdate(form);
  form.UnitLabel.Caption = UnitLabelText(form, s);
  SetPilotListHint(form, s);
  SkinBoxSelection(form);
}

// -1 when nothing is chosen or the add item is. Label and insignia updates then stop instead of
// indexing past the table.
int ChosenSquadron(const TMainForm& form) {
  const int s = form.SquadBox.ItemIndex();
  return s >= 0 && s <= form.LastSquadron ? s : -1;
}

}  // namespace

void WireSquadronEditor(TMainForm& form) {
  form.QEButton.Hint = "Squadron Editor Panel";
  form.SquadBox.Hint = "The top unit is always the player's unit.";
  form.ActiveBox.Hint = "Check to make squad always active.";
  form.AIBox.Hint = "Coop Missions: Computer controlled only?";
  form.SqRemove.Hint = "Permanently Remove Squadron?";
  form.SClassBox.Visible = false;
  form.DistanceEdit.Enabled = false;  // shown, not edited
  // The fixed item lists give squadron numbers 0–3, maximum 1–16, minimum 0–16 and flight size
  // 1–4. The strength handler accepts only a chosen item from these.
  form.SquadNoBox.Items = Numbers(0, 3);
  form.SkillBox.Items = {"Rookie", "Average", "Veteran", "Ace"};
  form.MaxBox.Items = Numbers(1, 16);
  form.MinBox.Items = Numbers(0, 16);
  form.FSizeBox.Items = Numbers(1, 4);
  form.SetRadioBox.Items = {"No", "Yes"};
  form.SqMark.Items = {"No", "Yes"};

  // Each handler holds the form by reference, so the form must outlive its controls.
  form.QuickEdit.OnClick = [&form] { QuickEditClick(form); };
  form.QEButton.OnClick = [&form] { QuickEditClick(form); };
  form.SquadBox.OnChange = [&form] { SquadBoxChange(form); };
  form.SquadIDBox.OnChange = [&form] { SquadIDBoxChange(form); };
  // Unit id and number together make one name, so a change in either goes to the rename handler.
  form.SquadNoBox.OnChange = [&form] { SquadIDBoxChange(form); };
  form.PlaneBox.OnChange = [&form] { PlaneBoxChange(form); };
  form.SkillBox.OnChange = [&form] { SkillBoxChange(form); };
  form.AirfieldBox.OnChange = [&form] { AirfieldBoxChange(form); };
  // The three strength boxes share one handler, which checks them against each other.
  for (TComboBox* box : {&form.MaxBox, &form.MinBox, &form.FSizeBox}) {
    box->OnChange = [&form] { MaxBoxChange(form); };
  }
  form.SetRadioBox.OnChange = [&form] { SetRadioBoxChange(form); };
  form.ActiveBox.OnClick = [&form] { ActiveBoxClick(form); };
  form.AIBox.OnClick = [&form] { AIBoxClick(form); };
  form.SqRemove.OnClick = [&form] { SqRemoveClick(form); };
  form.SkinBox.OnChange = [&form] { SkinBoxChange(form); };
  form.SqMark.OnChange = [&form] { MarkingsOnClick(form); };
  form.UniformButton.OnClick = [&form] { UniformButtonClick(form); };
}

void QuickEditClick(TMainForm& form) {
  form.DistanceEdit.Visible = false;
  form.InfoLabel.Caption = "Squadron Editor";
  // Clears the day step and any half-made pilot swap (-1 meaning none) before the panel opens.
  form.DayStep = 0;
  form.PendingSwapSquadron = -1;
  form.PendingSwapSlot = -1;
  CleanUpPanels(form);
  CleanUpCampChk(form);
  LoadForEditing(form);
  if (form.LastSquadron < 0) {
    // No campaign, or one without squadrons: there is nothing to edit.
    throw ProgramError(form.Messages.Text(MessageSection::kErrors, 11));
  }
  ShowPanel(form);
  form.DescLabel.Caption =
      "Changes to squadron composition will not take effect until the next mission is generated.";

  // Squadron 0 is made active and player-flown and saved before anything is shown, so the panel
  // and the file agree.
  SquadronEntry& player = form.SquadronTable[0];
  player.SquadronActive = "Active True ";
  player.SquadronAI = "AI False";
  SaveSquadrons(form, 0);

  form.SkinImage.Visible = false;
  LoadStationary(form);
  ScoreFlightForEditor(form, "the Squadron Editor");

  // ManualSquadron sets SquadBox's index first; IconDisplay, APlaneLabelUpdate and the others read
  // the chosen squadron back from it.
  ManualSquadron(form, 0);
  RankAwardSetup(form, 0);
  PilotBox(form, 0);
  ShowMarkings(form, std::as_const(form.SquadronTable)[0]);
  IconDisplay(form);
  // At opening, AIBox stays hidden for squadron 0 in every mode.
  form.AIBox.Visible = false;
  form.ActiveBox.Checked = std::as_const(form.SquadronTable)[0].SquadronActive == "Active True ";
  SetPilotListHint(form, 0);
  SkinBoxSelection(form);
  ShowScoringOutcome(form);
}

void ManualSquadron(TMainForm& form, int s) {
  form.SquadBox.Items = SquadronNames(form);
  form.SquadBox.SetItemIndex(s);
  // GameIDCheck runs only while no game id is known.
  if (form.GameID.empty()) GameIDCheck(form);

  OfferedAircraft offered = OfferedTypes(form);
  form.PlaneBox.Items = std::move(offered.descriptions);
  form.SClassBox.Items = std::move(offered.class_lines);
  // May throw FileError, leaving the boxes below unchanged.
  form.SquadIDBox.Items = UnitIds(form);

  const SquadronEntry& squadron = std::as_const(form.SquadronTable)[s];
  const ShortText& name = squadron.SquadronName;
  // The name is the unit id plus a one-character number: "ABC3" shows "ABC" and "3". An empty name
  // leaves both boxes empty.
  form.SquadIDBox.Text = name.empty() ? std::string() : name.substr(0, name.size() - 1);
  form.SquadNoBox.Text = name.empty() ? std::string() : name.substr(name.size() - 1);
  form.PlaneBox.Text = squadron.SquadronPlaneText;
  form.SClassBox.Text = squadron.SquadronClass;
  form.SkillBox.Text = ItemOfSkill(squadron.SquadronSkill.str());
  form.AirfieldBox.Text = squadron.SquadronHomeBase;
  // PlanesMax and PlanesLost are stored as text and trimmed for the boxes; PlanesExtra is a
  // number.
  form.MaxBox.Text = Trim(squadron.PlanesMax);
  form.MinBox.Text = Trim(squadron.PlanesLost);
  form.FSizeBox.Text = IntToStr(squadron.PlanesExtra);
  APlaneLabelUpdate(form);
  // The skin list is filled before the saved skin becomes its text.
  SkinBoxList(form);
  form.SkinBox.Text = squadron.SquadronSkin;
  // Runs after the squadron's base is in AirfieldBox and also fills the distance.
  ManualAirfield(form, s);
  form.UnitLabel.Caption = UnitLabelText(form, s);
  // Only "NoRadio" reads "No"; any other stored value reads "Yes".
  form.SetRadioBox.Text = squadron.SquadronRadio == "NoRadio" ? "No" : "Yes";
}

int EditedSquadron(TMainForm& form) {
  const int s = form.SquadBox.ItemIndex();
  if (s < 0) throw ProgramError("Choose the squadron to change in the squadron list first.");
  // Compares SquadBox's item with the table's name at the same index. A reread that moved, renamed
  // or removed squadrons makes them differ: if item 2 shows a name the table now holds at 3, the
  // change is refused.
  if (s <= form.LastSquadron &&
      form.SquadBox.Items[s] == std::as_const(form.SquadronTable)[s].SquadronName) {
    return s;
  }
  const std::string message =
      "The change was not saved: the squadron editor showed the squadrons as they were before "
      "the campaign was read again. It shows them as they are now; make the change again.";
  // Logs and refreshes the open editors before throwing, so the caller stores nothing and the
  // boxes show the current tables.
  ErrorLog(form, message);
  ShowCampaignAgainInOpenEditors(form);
  throw ProgramError(message);
}

void SquadBoxChange(TMainForm& form) {
  int s = form.SquadBox.ItemIndex();
  // The add item is recognised by its text, not by its index.
  if (Contains(form.SquadBox.Text, "Add New")) {
    // The count before the question tells whether a squadron was really added.
    const int last_before = form.LastSquadron;
    if (form.Platform.DialogService().MessageBox("Add New Squadron?", "Continue",
                                                 MessageButtons::kOkCancel) == ModalResult::kOk) {
      AddNewSquadron(form, "New0");
    }
    // Added: the new squadron, last of the list; cancelled or refused: the one before the item.
    s = form.LastSquadron > last_before ? form.LastSquadron : last_before;
  }
  // Covers an empty table and an index past the table.
  if (s < 0 || s > form.LastSquadron) return;
  ShowChosenSquadron(form, s);
}

void ManualAirfield(TMainForm& form, int s) {
  // BasePlace and CarrierColumn hold string_views into the tables' texts, so the tables must stay
  // unchanged until BasesOffered returns.
  std::vector<BasePlace> places;
  for (int l = 0; l <= form.LastLocation; ++l) {
    const LocationEntry& place = std::as_const(form.LocationTable)[l];
    places.push_back({place.LocationName, place.LocationArmy});
  }
  std::vector<CarrierColumn> columns;
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = std::as_const(form.ColumnTable)[c];
    columns.push_back({column.ColumnUnitName, column.ColumnType, column.ColumnArmy});
  }
  const SquadronEntry& squadron = std::as_const(form.SquadronTable)[s];
  form.AirfieldBox.Items =
      BasesOffered(places, columns, squadron.SquadronArmy, squadron.SquadronRole);
  GetAirfieldDistance(form, s);
}

void GetAirfieldDistance(TMainForm& form, int s) {
  const ShortText& base = std::as_const(form.SquadronTable)[s].SquadronHomeBase;
  // "N/A" stays when the front centre is unknown, nothing matches the base, or a position cannot
  // be converted.
  form.DistanceEdit.Text = "N/A";
  const auto kilometres_from_front = [&form](std::string_view position) {
    // Whole division by 1000: a distance of 45800 shows "45 kms".
    return IntToStr(GetDistance(position, form.FrontCenterPosition) / 1000) + " kms";
  };
  try {
    if (!form.FrontCenterPosition.empty()) {
      for (int l = 0; l <= form.LastLocation; ++l) {
        const LocationEntry& place = std::as_const(form.LocationTable)[l];
        if (place.LocationName == base) {
          // No break: a later match overwrites an earlier one, and a carrier matched below
          // overwrites a map place.
          form.DistanceEdit.Text = kilometres_from_front(place.LocationPosition);
        }
      }
      // A carrier's squadrons are as far from the front as its first route point.
      for (int c = 0; c <= form.LastColumn; ++c) {
        const ColumnEntry& column = std::as_const(form.ColumnTable)[c];
        // Carriers whose first route point is blank give no distance.
        if (column.ColumnUnitName != base || Trim(column.ColumnRoute[0]).empty()) continue;
        form.DistanceEdit.Text = kilometres_from_front(RoutePointPosition(column.ColumnRoute[0]));
      }
    }
  } catch (const ConversionError&) {
    form.DistanceEdit.Text = "N/A";  // a position without its numbers tells no distance
  }
  // Shown even when it reads "N/A".
  form.DistanceEdit.Visible = true;
}

void APlaneLabelUpdate(TMainForm& form) {
  const int s = ChosenSquadron(form);
  if (s < 0) return;
  const SquadronEntry& squadron = std::as_const(form.SquadronTable)[s];
  // When the loaded type differs from the chosen aircraft, the label shows PlanesMax; when they
  // match, it shows PlanesFlight.
  if (squadron.TypeDescription != squadron.SquadronPlaneText) {
    form.APlaneLabel.Caption = squadron.TypeDescription + " x " + squadron.PlanesMax;
    form.APlaneLabel.FontColor = kRedFont;
  } else {
    form.APlaneLabel.Caption = squadron.TypeDescription + " x " + squadron.PlanesFlight;
    form.APlaneLabel.FontColor = kLightGreen;
  }
}

void IconDisplay(TMainForm& form) {
  TImage* const icons[] = {&form.RedStar,   &form.IronCross, &form.FiIcon,   &form.RoIcon,
                           &form.SkIcon,    &form.HuIcon,    &form.Iticon,   &form.JaIcon,
                           &form.USAAFIcon, &form.RAFIcon,   &form.RAAFIcon, &form.DuIcon,
                           &form.FRIcon,    &form.plicon};
  // All insignia are hidden first, so only those of the current squadron end up visible.
  for (TImage* icon : icons) {
    icon->Visible = false;
    // Each control draws its own insignia, once.
    if (icon->PictureWidth() == 0) icon->SetPicture(InsigniaPicture(icon->Name()));
  }
  const int s = ChosenSquadron(form);
  if (s < 0) return;
  const SquadronEntry& squadron = std::as_const(form.SquadronTable)[s];
  for (const std::string& shown :
       InsigniaShown(squadron.SquadronArmy.str(), squadron.SquadronNation.str())) {
    // Names are matched to control names; a name with no control shows nothing.
    for (TImage* icon : icons) {
      if (icon->Name() == shown) icon->Visible = true;
    }
  }
}
