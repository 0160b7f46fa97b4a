/*
 * Runs the aircraft class settings panel. WireAircraftClassEntry-style setup fills the fixed
 * choices and hooks the handlers; PlaneEditorClick loads the class table and lists its names, and
 * PlaneTypeChange with LoadOutsList copy the chosen type into the boxes. Each change handler finds
 * the type through PlaneTypeBox's index, writes the box texts into that table entry and saves.
 * Class edits rewrite class.tavrek and call LoadSquadrons. Loadout edits rewrite payloads.tavrek
 * only. Since the item index doubles as the table index, PlaneTypeBox must list the names in table
 * order.
 */
#include "campaign_data/aircraft_class_editor.h"

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/text.h"
#include "campaign_setup/panels.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace {

// Logged and thrown by AssignSuccessor when a flyable type's successor names a type whose flag is
// not "1".
const std::string kNonFlyableWarning =
    "Warning: You should not assign a non-flyable plane type to a flyable plane type.";

// Values from first to last inclusive in steps of step. For example, 1000..9000 by 500 gives 17
// items, "1000 Meters" to "9000 Meters". It gives no items when first exceeds last.
std::vector<std::string> NumberedItems(int first, int last, int step, const std::string& unit) {
  std::vector<std::string> items;
  for (int value = first; value <= last; value += step) items.push_back(IntToStr(value) + unit);
  return items;
}

void FillFixedChoices(TMainForm& form) {
  // The order matters: item index + 1 is the ClassFamily code ("Fighter" is "1", "Dive Bomber" is
  // "7"). PlaneTypeChange and PFamilyBoxChange both rely on this.
  form.PFamilyBox.Items = {"Fighter",       "Bomber",         "Transport",
                           "Ground-Attack", "Reconnaissance", "Seaplane/Floatplane",
                           "Dive Bomber"};
  // Index 0 and 1 are the flag values "0" and "1" themselves.
  form.FlyableBox.Items = {"No", "Yes"};
  // Years 1938 to 1946, nine entries, each four digits as StoreServiceDate requires.
  const std::vector<std::string> years = NumberedItems(1938, 1946, 1, "");
  std::vector<std::string> months;
  // Two-digit months "01".."12", the form StoreServiceDate accepts.
  for (int month = 1; month <= 12; ++month) months.push_back(ZeroPad(month, 2));
  form.PSYearBox.Items = years;
  form.PEYearBox.Items = years;
  form.PSMonthBox.Items = months;
  form.PEMonthBox.Items = months;

  // "Default" leads, as it is the value read for a blank transit altitude.
  form.ClassTransitBox.Items = {"Default", "300 Meters", "600 Meters"};
  for (const std::string& item : NumberedItems(1000, 9000, 500, " Meters")) {
    form.ClassTransitBox.Items.push_back(item);
  }
  form.TSpeedBox.Items = {"Default"};
  // 120 to 500 kph in steps of 20: twenty entries after "Default".
  for (const std::string& item : NumberedItems(120, 500, 20, ".00 kph")) {
    form.TSpeedBox.Items.push_back(item);
  }
  // The ingress speed offers the same list as the cruise speed.
  form.IngressSpdBox.Items = form.TSpeedBox.Items;
  form.RangeBox.Items = {"Default", "50 km", "75 km"};
  for (const std::string& item : NumberedItems(100, 1000, 50, " km")) {
    form.RangeBox.Items.push_back(item);
  }
}

// The type chosen in PlaneTypeBox, or -1 (logged) when its text names no loaded type.
int ChosenType(TMainForm& form) {
  const int index = form.PlaneTypeBox.ItemIndex();
  // PlaneTypeBox was filled when the panel opened, so an index past LastAircraftClass means the
  // table shrank since then.
  if (index < 0 || index > form.LastAircraftClass) {
    ErrorLog(form, "Aircraft class editor: \"" + form.PlaneTypeBox.Text +
                       "\" is no aircraft type; the change is not stored.");
    return -1;
  }
  return index;
}

// A figure of a type that must be a number; a damaged class.tavrek stops the editor with the
// file, the line and the type named.
int ShownNumber(TMainForm& form, int type_index, const std::string& value, const char* what) {
  try {
    return StrToInt(value);
  } catch (const ConversionError& error) {
    const std::string message = "class.tavrek line " + IntToStr(type_index + 1) + " (" +
                                Excerpt(form.AircraftClassTable[type_index].ClassName) + "): the " +
                                what + " " + error.what();
    ErrorLog(form, message);
    // The rethrow stops PlaneTypeChange before it sets the box that needs this number.
    throw ConversionError(message);
  }
}

// Every class edit writes the whole file and then calls LoadSquadrons. WeaponBoxChange skips this
// and calls SavePayloads instead.
void SaveClassChange(TMainForm& form) {
  SaveClasses(form);
  LoadSquadrons(form);
}

// Upgrade or downgrade of the chosen type. A flyable type takes only flyable types (and the
// words the caller allows); the table is left unchanged when the warning stops the command.
void AssignSuccessor(TMainForm& form, const TComboBox& box, std::string AircraftClassEntry::*field,
                     bool flyable_takes_random) {
  const int type = ChosenType(form);
  if (type < 0) return;
  const std::string text = box.Text;
  AircraftClassEntry& entry = form.AircraftClassTable[type];
  const bool flyable = entry.ClassFlyable == "1";
  if (flyable) {
    bool names_a_type = false;
    // Types can share a name, so every match is checked. One non-flyable match throws before the
    // field or the file is touched.
    for (int other = 0; other <= form.LastAircraftClass; ++other) {
      if (form.AircraftClassTable[other].ClassName != text) continue;
      if (form.AircraftClassTable[other].ClassFlyable != "1") {
        ErrorLog(form, kNonFlyableWarning);
        throw ProgramError(kNonFlyableWarning);
      }
      names_a_type = true;
    }
    // Only a name that some loaded type carries is stored. Any other text leaves the field as it
    // was.
    if (names_a_type) entry.*field = text;
  }
  // A non-flyable type takes any text. "none" is always taken. "random" is taken only when the
  // caller allows it. For example, "random" chosen as the downgrade of a flyable type changes
  // nothing.
  if (!flyable || text == "none" || (flyable_takes_random && text == "random")) {
    entry.*field = text;
  }
  // The save runs even when the field was left unchanged.
  SaveClassChange(form);
}

// A service date from its year and month boxes; the old date stays when they hold none.
void StoreServiceDate(TMainForm& form, const TComboBox& year, const TComboBox& month,
                      std::string& date, const std::string& what) {
  // The checks run left to right and stop at the first failure, so StrToInt only sees two digits.
  // For example, "1943" and "07" give "194307", while month "13" or year "43" is refused.
  const bool valid = year.Text.size() == 4 && IsAllDigits(year.Text) && month.Text.size() == 2 &&
                     IsAllDigits(month.Text) && StrToInt(month.Text) >= 1 &&
                     StrToInt(month.Text) <= 12;
  if (!valid) {
    ErrorLog(form, "Aircraft class editor: " + what + " \"" + year.Text + month.Text +
                       "\" is no year and month; " + date + " is kept.");
    return;
  }
  date = year.Text + month.Text;
}

}  // namespace

void WireAircraftClassEditor(TMainForm& form) {
  // The panel stays hidden and disabled until PlaneEditorClick shows it.
  form.AircraftPanel.Visible = false;
  form.AircraftPanel.Enabled = false;
  form.AirClass.Hint = "Aircraft Class Settings Panel";
  FillFixedChoices(form);

  // The handlers capture form by reference, so form must outlive its boxes.
  form.PlaneEditor.OnClick = [&form] { PlaneEditorClick(form); };
  form.AirClass.OnClick = [&form] { PlaneEditorClick(form); };
  form.PlaneTypeBox.OnChange = [&form] { PlaneTypeBoxChange(form); };
  form.UpTypeBox.OnChange = [&form] { UpTypeBoxChange(form); };
  form.DownTypeBox.OnChange = [&form] { DownTypeBoxChange(form); };
  form.PFamilyBox.OnChange = [&form] { PFamilyBoxChange(form); };
  // All of these boxes share one handler. It rewrites the flag, the four flight figures and both
  // service dates of the chosen type together.
  for (TComboBox* box :
       {&form.FlyableBox, &form.PSYearBox, &form.PSMonthBox, &form.PEYearBox, &form.PEMonthBox,
        &form.ClassTransitBox, &form.TSpeedBox, &form.RangeBox, &form.IngressSpdBox}) {
    box->OnChange = [&form] { FlyableBoxChange(form); };
  }
  // Any loadout box change stores all six loadouts at once.
  for (TComboBox* box :
       {&form.DPBox, &form.GABox, &form.LBBox, &form.AABox, &form.DTBox, &form.ASBox}) {
    box->OnChange = [&form] { WeaponBoxChange(form); };
  }
}

void PlaneEditorClick(TMainForm& form) {
  CleanUpPanels(form);
  // LoadPlaneInfo throws ProgramError when class.tavrek is missing. In that case the panel is not
  // shown.
  LoadPlaneInfo(form);
  form.DayStep = 0;
  form.AircraftPanel.Enabled = true;
  form.AircraftPanel.Visible = true;
  form.InfoLabel.Caption = "Aircraft Class Settings";
  form.DescLabel.Caption =
      "Changes will impact all campaigns using the class and payload data files located in:\r\n" +
      ExtractFilePath(ReferenceFilePath(form, "class.tavrek"));

  // The names are listed in table order, so an item index equals the table index ChosenType
  // returns.
  std::vector<std::string> names;
  for (int i = 0; i <= form.LastAircraftClass; ++i) {
    names.push_back(form.AircraftClassTable[i].ClassName);
  }
  form.PlaneTypeBox.Items = names;
  // "random" and "none" are appended after the type names, and only to the successor boxes.
  names.push_back("random");
  names.push_back("none");
  form.UpTypeBox.Items = names;
  form.DownTypeBox.Items = names;
  // With no types loaded, the boxes stay empty and no type is shown.
  if (form.LastAircraftClass < 0) return;
  form.PlaneTypeBox.SetItemIndex(0);
  PlaneTypeChange(form, 0);
  LoadOutsList(form, 0);
}

void PlaneTypeChange(TMainForm& form, int type_index) {
  const AircraftClassEntry& entry = form.AircraftClassTable[type_index];
  form.UpTypeBox.Text = entry.ClassUpgrade;
  form.DownTypeBox.Text = entry.ClassDowngrade;
  // Service dates are yyyymm, and Copy counts from 1. For example, "194307" splits into "1943" and
  // "07".
  form.PSYearBox.Text = Copy(entry.ClassServiceStart, 1, 4);
  form.PSMonthBox.Text = Copy(entry.ClassServiceStart, 5, 2);
  form.PEYearBox.Text = Copy(entry.ClassServiceEnd, 1, 4);
  form.PEMonthBox.Text = Copy(entry.ClassServiceEnd, 5, 2);
  form.ClassTransitBox.Text = Trim(entry.ClassTransitAlt);
  form.TSpeedBox.Text = Trim(entry.ClassCruiseSpeed);
  form.RangeBox.Text = Trim(entry.ClassRange);
  form.IngressSpdBox.Text = Trim(entry.ClassIngressSpeed);
  // Family code "1".."7" becomes item index 0..6. A non-numeric code throws here, before the
  // flyable box is set.
  form.PFamilyBox.SetItemIndex(ShownNumber(form, type_index, entry.ClassFamily, "category") - 1);
  form.FlyableBox.SetItemIndex(ShownNumber(form, type_index, entry.ClassFlyable, "flyable flag"));
}

void LoadOutsList(TMainForm& form, int type_index) {
  const AircraftClassEntry& entry = form.AircraftClassTable[type_index];
  std::vector<std::string> default_loads{"default"};
  std::vector<std::string> ground_attack{"default"};
  std::vector<std::string> level_bombing{"default"};
  std::vector<std::string> anti_shipping{"none"};
  std::vector<std::string> interception{"none", "default"};
  std::vector<std::string> long_range{"none"};
  // Without allpayloads.tavrek the boxes offer only the fixed choices, never the loadouts of
  // the type shown before.
  if (const auto all_payloads = ReadAllPayloads(form)) {
    for (const AllPayloadsLine& line : *all_payloads) {
      // Only allpayloads.tavrek lines of the shown type's name add choices.
      if (line.ClassName != entry.ClassName) continue;
      const std::string loadout = Trim(Copy(line.Loadout, 1, 29));
      // Category A and D loadouts go to the default list. B goes to ground attack and level
      // bombing, and B or T to anti-shipping. A also goes to interception, and D to long range.
      if (line.Category == "A" || line.Category == "D") default_loads.push_back(loadout);
      if (line.Category == "B") {
        ground_attack.push_back(loadout);
        level_bombing.push_back(loadout);
      }
      if (line.Category == "B" || line.Category == "T") anti_shipping.push_back(loadout);
      if (line.Category == "A") interception.push_back(loadout);
      if (line.Category == "D") long_range.push_back(loadout);
    }
  }
  form.DPBox.Items = default_loads;
  form.GABox.Items = ground_attack;
  form.LBBox.Items = level_bombing;
  form.ASBox.Items = anti_shipping;
  form.AABox.Items = interception;
  form.DTBox.Items = long_range;
  // The stored loadouts are shown even when no list item matches them. The mapping is default,
  // then Payload2, 4, 6, 3 and 5.
  form.DPBox.Text = entry.PayloadDefault;
  form.GABox.Text = entry.Payload2;
  form.LBBox.Text = entry.Payload4;
  form.ASBox.Text = entry.Payload6;
  form.AABox.Text = entry.Payload3;
  form.DTBox.Text = entry.Payload5;
}

void PlaneTypeBoxChange(TMainForm& form) {
  const int type = form.PlaneTypeBox.ItemIndex();
  // An out-of-range index is ignored here without the log entry that ChosenType writes.
  if (type < 0 || type > form.LastAircraftClass) return;
  PlaneTypeChange(form, type);
  LoadOutsList(form, type);
}

void UpTypeBoxChange(TMainForm& form) {
  // Upgrades may be "random"; downgrades may not.
  AssignSuccessor(form, form.UpTypeBox, &AircraftClassEntry::ClassUpgrade, true);
}

void DownTypeBoxChange(TMainForm& form) {
  AssignSuccessor(form, form.DownTypeBox, &AircraftClassEntry::ClassDowngrade, false);
}

void PFamilyBoxChange(TMainForm& form) {
  const int type = ChosenType(form);
  if (type < 0) return;
  const int family = form.PFamilyBox.ItemIndex();
  if (family < 0) {
    ErrorLog(form, "Aircraft class editor: \"" + form.PFamilyBox.Text +
                       "\" is no aircraft category; the change is not stored.");
    return;
  }
  // For example, "Bomber" at index 1 is stored as "2".
  form.AircraftClassTable[type].ClassFamily = IntToStr(family + 1);
  SaveClassChange(form);
}

void FlyableBoxChange(TMainForm& form) {
  const int type = ChosenType(form);
  if (type < 0) return;
  AircraftClassEntry& entry = form.AircraftClassTable[type];
  const int flyable = form.FlyableBox.ItemIndex();
  if (flyable >= 0) {
    // Index 0 or 1 becomes the flag "0" or "1". The other fields below are stored even when the
    // flag is kept.
    entry.ClassFlyable = IntToStr(flyable);
  } else {
    ErrorLog(form, "Aircraft class editor: \"" + form.FlyableBox.Text + "\" is neither " +
                       "\"No\" nor \"Yes\"; the flyable flag " + entry.ClassFlyable + " is kept.");
  }
  // The figures are stored trimmed, whatever the user typed.
  entry.ClassTransitAlt = Trim(form.ClassTransitBox.Text);
  entry.ClassCruiseSpeed = Trim(form.TSpeedBox.Text);
  entry.ClassRange = Trim(form.RangeBox.Text);
  entry.ClassIngressSpeed = Trim(form.IngressSpdBox.Text);
  // Each date is checked alone, so a bad end date does not stop a valid start date from being
  // stored.
  StoreServiceDate(form, form.PSYearBox, form.PSMonthBox, entry.ClassServiceStart, "service start");
  StoreServiceDate(form, form.PEYearBox, form.PEMonthBox, entry.ClassServiceEnd, "service end");
  SaveClassChange(form);
}

void WeaponBoxChange(TMainForm& form) {
  const int type = ChosenType(form);
  if (type < 0) return;
  AircraftClassEntry& entry = form.AircraftClassTable[type];
  entry.Payload2 = form.GABox.Text;
  entry.Payload4 = form.LBBox.Text;
  entry.Payload6 = form.ASBox.Text;
  entry.Payload3 = form.AABox.Text;
  entry.Payload5 = form.DTBox.Text;
  entry.PayloadDefault = form.DPBox.Text;
  // Only payloads.tavrek is written; class.tavrek and the squadrons are left as they are.
  SavePayloads(form);
}
