// The squadron editor's change handlers: each checks the change first, then stores it in the
// squadron table and saves squadrons.tavrek.

#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/text.h"
#include "campaign_setup/coop_campaign.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/panels.h"
#include "campaign_setup/services.h"
#include "campaign_setup/squadron_editor.h"
#include "campaign_setup/squadron_editor_lists.h"
#include "mission_results/name_lists.h"
#include "mission_results/pilot_editor.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/rank_awards.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace {

// Pilot slots per squadron that are renamed, 0 through 15.
constexpr int kPilots = 16;

// The player flies squadron 0 off-line and in the dogfight; only in co-op may the computer.
bool PlayersOwn(const TMainForm& form, int s) {
  return s == 0 && !form.Coop.Checked;
}

// Logs, then throws, so nothing after the call runs; callers restore their box first.
[[noreturn]] void RefuseEdit(TMainForm& form, const std::string& message) {
  ErrorLog(form, message);
  throw ProgramError(message);
}

const std::string& ErrorText(const TMainForm& form, int line) {
  return form.Messages.Text(MessageSection::kErrors, line);
}

// A number the box offers, or -1.
int OfferedNumber(const TComboBox& box) {
  // Typed text with no chosen item gives -1 even when it is a number, and so does a chosen item
  // that is not a number.
  return box.ItemIndex() < 0 ? -1 : StrToIntDef(Trim(box.Text), -1);
}

void ShowStrength(TMainForm& form, const SquadronEntry& squadron) {
  form.MaxBox.Text = Trim(squadron.PlanesMax);
  form.MinBox.Text = Trim(squadron.PlanesLost);
  form.FSizeBox.Text = IntToStr(squadron.PlanesExtra);
}

void ShowName(TMainForm& form, const std::string& name) {
  form.SquadIDBox.Text = name.empty() ? std::string() : name.substr(0, name.size() - 1);
  form.SquadNoBox.Text = name.empty() ? std::string() : name.substr(name.size() - 1);
}

bool NameTakenByAnother(const TMainForm& form, int s, const std::string& name) {
  for (int t = 0; t <= form.LastSquadron; ++t) {
    // Every row except s is checked, so keeping one's own name is no clash.
    if (t != s && std::as_const(form.SquadronTable)[t].SquadronName == name) return true;
  }
  return false;
}

// The game has a career folder for the nation, so its squadrons can be flown there.
bool NationInGame(const TMainForm& form, const std::string& nation) {
  // GameFolder is joined directly, so it must end with a separator; the nation code is
  // upper-cased.
  return DirectoryExists(form.GameFolder + "Missions\\Campaign\\" + AsciiUpperCase(nation));
}

const AircraftClassEntry* ClassOfLine(const TMainForm& form, const std::string& class_line) {
  for (int c = 0; c <= form.LastAircraftClass; ++c) {
    const AircraftClassEntry& type = std::as_const(form.AircraftClassTable)[c];
    // Built the same way as AircraftOffered's class lines, so an offered line finds its row;
    // nullptr when none matches.
    if ("Class air." + Trim(type.ClassName) == class_line) return &type;
  }
  return nullptr;
}

void GiveNewNames(TMainForm& form, int s) {
  for (int slot = 0; slot < kPilots; ++slot) {
    PilotName(form, s, slot);
    PilotNameCheck(form, s, slot);
  }
  // The pilot file is saved once, after all 16 slots are named and checked.
  SavePilot(form, 0);
}

}  // namespace

void SquadIDBoxChange(TMainForm& form) {
  const int s = EditedSquadron(form);
  SquadronEntry& squadron = form.SquadronTable[s];
  const std::string old_name = squadron.SquadronName.str();
  const std::string old_full_name = squadron.SquadronFullName.str();
  const std::string id = Trim(form.SquadIDBox.Text);
  // An id not found in the old name resets the number to "0": old "ABC2" with id "XYZ" becomes
  // "XYZ0".
  if (!Contains(old_name, id)) form.SquadNoBox.Text = "0";
  const std::string number = Trim(form.SquadNoBox.Text);
  const std::string new_name = id + number;
  if (new_name == old_name) return;

  // Every refusal leaves the squadron, its files and the boxes as they were.
  const auto refuse = [&](const std::string& message) {
    ShowName(form, old_name);
    RefuseEdit(form, message);
  };
  // The number must be exactly one digit, so "10" or "A" is refused.
  if (!UsableSquadronName(id) || number.size() != 1 || number[0] < '0' || number[0] > '9') {
    refuse("\"" + new_name +
           "\" cannot name a squadron: a unit id without blanks or brackets "
           "and a squadron number from 0 to 9 are needed.");
  }
  const ArmyAndNation country =
      CountryOfSquadron(new_name, squadron.SquadronArmy.str(), squadron.SquadronNation.str());
  if (!NationInGame(form, country.nation)) {
    refuse("The squadron chosen is not activated in the game.  Please select another squadron.");
  }
  if (NameTakenByAnother(form, s, new_name)) refuse(ErrorText(form, 18));

  // Worked out before the rename, since both names are needed.
  const bool nation_changes = Country(old_name) != Country(new_name);
  // The name is set first because SquadCountry and GetFullName derive from it before the save.
  squadron.SquadronName = new_name;
  SquadCountry(form, s);
  GetFullName(form, s);
  SaveSquadrons(form, 0);
  // Pilots get new names only when the country changes.
  if (nation_changes) GiveNewNames(form, s);

  LoadPilots(form);
  SavePilot(form, 0);
  // Renaming the SquadBox item keeps EditedSquadron's name check matching the renamed row.
  form.SquadBox.Items[s] = new_name;
  form.SquadBox.SetItemIndex(s);
  SquadBoxChange(form);
  // After the redraw, the box shows the trimmed id just entered.
  form.SquadIDBox.Text = id;
  UpdateNGenConf(form, s, old_name, old_full_name, "Rename");
  ModeDescription(form);
  IconDisplay(form);
}

void PlaneBoxChange(TMainForm& form) {
  const int s = EditedSquadron(form);
  SquadronEntry& squadron = form.SquadronTable[s];
  const int chosen = form.PlaneBox.ItemIndex();
  // PlaneBox and SClassBox items run in parallel; typed text with no item, or an index past the
  // class list, is refused.
  if (chosen < 0 || chosen >= static_cast<int>(form.SClassBox.Items.size())) {
    const std::string typed = form.PlaneBox.Text;
    form.PlaneBox.Text = squadron.SquadronPlaneText;
    RefuseEdit(form, "\"" + typed + "\" is not an aircraft this squadron can be given.");
  }
  const std::string description = form.PlaneBox.Items[chosen];
  const std::string class_line = form.SClassBox.Items[chosen];
  const AircraftClassEntry* type = ClassOfLine(form, class_line);
  // For squadron 0 outside co-op, the type must be flyable ("1"); a line with no class row is
  // refused too.
  if (PlayersOwn(form, s) && (type == nullptr || Trim(type->ClassFlyable) != "1")) {
    form.PlaneBox.Text = squadron.SquadronPlaneText;
    RefuseEdit(form, ErrorText(form, 16));
  }

  form.SClassBox.SetItemIndex(chosen);
  squadron.TypeDescription = description;
  squadron.SquadronPlaneText = description;
  squadron.SquadronClass = class_line;
  squadron.SquadronBaseClass = class_line;
  // A new type resets weapons and skin to their defaults and shows markings as "Yes".
  squadron.SquadronWeapons = "default";
  APlaneLabelUpdate(form);
  squadron.SquadronSkin = "default.bmp";
  form.SkinBox.Text = "default.bmp";
  form.SkinImage.Visible = false;
  form.SqMark.Text = "Yes";

  SaveSquadrons(form, 0);
  LoadSquadrons(form);
  ManualAirfield(form, s);
  IconDisplay(form);
  // A change to squadron 0 also resets MissionRadio to its first item and updates the campaign
  // information.
  if (s == 0) {
    form.MissionRadio.ItemIndex = 0;
    UpDateCampaignInfo(form);
  }
  SkinBoxList(form);
  form.SkinBox.Text = squadron.SquadronSkin;
  form.SqMark.Text = squadron.SquadronMarkings == "0" ? "No" : "Yes";
  RankAwardSetup(form, s);
  ModeDescription(form);
}

void SkillBoxChange(TMainForm& form) {
  const int s = EditedSquadron(form);
  // Any text that is not a known item stores "Skill 0".
  form.SquadronTable[s].SquadronSkill = SkillOfItem(form.SkillBox.Text);
  SaveSquadrons(form, 0);
}

void AirfieldBoxChange(TMainForm& form) {
  const int s = EditedSquadron(form);
  SquadronEntry& squadron = form.SquadronTable[s];
  const std::string base = form.AirfieldBox.Text;
  // An index below zero means typed text that is not in the offered list.
  if (form.AirfieldBox.ItemIndex() < 0) {
    form.AirfieldBox.Text = squadron.SquadronHomeBase;
    RefuseEdit(form, "\"" + base + "\" is not a base this squadron can use.");
  }
  if (!BaseSuitsRole(base, squadron.SquadronRole.str())) {
    form.AirfieldBox.Text = squadron.SquadronHomeBase;
    RefuseEdit(form, ErrorText(form, 17));
  }
  squadron.SquadronHomeBase = base;
  GetAirfieldDistance(form, s);
  SaveSquadrons(form, 0);
}

void MaxBoxChange(TMainForm& form) {
  const int s = EditedSquadron(form);
  SquadronEntry& squadron = form.SquadronTable[s];
  const int max = OfferedNumber(form.MaxBox);
  const int min = OfferedNumber(form.MinBox);
  const int flight_size = OfferedNumber(form.FSizeBox);
  if (max < 0 || min < 0 || flight_size < 0) {
    ShowStrength(form, squadron);
    throw ProgramError("Choose the numbers of planes from the lists.");
  }
  // Nothing is stored: Max 4 with Min 6 sets MaxBox to "6" and throws.
  if (max < min) {
    form.MaxBox.Text = form.MinBox.Text;
    throw ProgramError(
        "The maximum number of planes must be equal to or greater than the minimum number.");
  }
  squadron.PlanesMax = IntToStr(max);
  squadron.PlanesLost = IntToStr(min);
  squadron.PlanesExtra = flight_size;
  // The flight size is cut to the maximum in the table and the box, then the handler stops before
  // saving: max 3 with flight 4 gives 3.
  if (flight_size > max) {
    squadron.PlanesExtra = max;
    form.FSizeBox.Text = IntToStr(max);
    throw ProgramError("The flight size must be equal to or less than than the maximum number.");
  }
  APlaneLabelUpdate(form);
  SaveSquadrons(form, 0);
  // The pilots are re-sorted and the list redrawn for the new strength.
  PilotSort(form);
  PilotBox(form, s);
}

void SetRadioBoxChange(TMainForm& form) {
  const int s = EditedSquadron(form);
  SquadronEntry& squadron = form.SquadronTable[s];
  if (form.SetRadioBox.Text == "No") {
    squadron.SquadronRadio = "NoRadio";
  } else if (form.SetRadioBox.Text == "Yes") {
    squadron.SquadronRadio = "Radio";
  } else {
    // Any other text restores the box from the table, and nothing is saved.
    form.SetRadioBox.Text = squadron.SquadronRadio == "NoRadio" ? "No" : "Yes";
    return;
  }
  SaveSquadrons(form, 0);
}

void ActiveBoxClick(TMainForm& form) {
  const int s = EditedSquadron(form);
  // Squadron 0 outside co-op cannot be made inactive; the box is rechecked.
  if (PlayersOwn(form, s)) form.ActiveBox.Checked = true;
  form.SquadronTable[s].SquadronActive = form.ActiveBox.Checked ? "Active True " : "Active False";
  SaveSquadrons(form, 0);
}

void AIBoxClick(TMainForm& form) {
  const int s = EditedSquadron(form);
  SquadronEntry& squadron = form.SquadronTable[s];
  // The flyable check comes second, so a non-flyable type stays computer-flown even for squadron
  // 0.
  if (PlayersOwn(form, s)) form.AIBox.Checked = false;
  if (squadron.SquadronFlyable == "0") form.AIBox.Checked = true;
  squadron.SquadronAI = form.AIBox.Checked ? "AI True" : "AI False";
  SaveSquadrons(form, 0);
}
