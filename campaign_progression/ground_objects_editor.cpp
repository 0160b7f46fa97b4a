/*
 * Handles the panel events for ground columns and stationary objects. Picking a column fills its
 * place list with the places of its own side or of nobody ("0") that suit its kind, and shows its
 * side, service state and unit name. Changing the place, unit type or name writes the column table
 * and rebuilds its list through SaveColumns. Every handler first checks that the selected row lies
 * inside its table and otherwise does nothing. Stationary objects show their side, nearest place
 * and active mark, and toggling that mark rewrites the line's leading mark before it is saved.
 */
#include "campaign_progression/ground_objects_editor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/armour_types.h"
#include "campaign_progression/campaign_date.h"
#include "campaign_progression/ground_editors.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/stationary_lines.h"
#include "platform/ascii.h"
#include "platform/errors.h"

namespace {

// A trimmed name longer than this is not refused: ColumnNameEditChange just does not save it.
constexpr int kLongestUnitName = 49;
// Backspace passes the key filter along with the name characters.
constexpr char kBackspace = 8;
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567_";

// Gives -1 when nothing is selected or the index lies past LastColumn, so each handler needs one
// check.
int SelectedColumn(const TMainForm& form) {
  const int index = form.GUBox.ItemIndex();
  return index >= 0 && index <= form.LastColumn ? index : -1;
}

int SelectedObject(const TMainForm& form) {
  const int index = form.SObBox.ItemIndex();
  return index >= 0 && index <= form.InitialStationary ? index : -1;
}

// Any value other than "1" or "2", the empty one included, reads Neutral.
std::string SideWord(std::string_view army) {
  if (army == "1") return "Allied";
  if (army == "2") return "Axis";
  return "Neutral";
}

// Trains stand at stations and rails, ships in ports and at sea, the rest on land.
bool Suits(const ColumnEntry& column, std::string_view place) {
  // Matches are by substring, and a train type is tested before a ship type. So "Seaplane_Base"
  // counts as sea here, and no land column may stand there.
  if (Contains(column.ColumnType, "Train")) return ContainsAny(place, {"Station", "_Rail"});
  if (Contains(column.ColumnType, "Ship")) {
    return ContainsAny(place, {"Harbor", "_Port", "Sea", "Ocean", "_Bay"});
  }
  return !ContainsAny(place, {"Harbor", "Station", "_Bay", "Ocean", "Sea", "_Rail"});
}

std::string ServiceState(const TMainForm& form, const ColumnEntry& column) {
  const int now = MonthKey(form);
  std::string state = "Available";
  // Every armour whose key occurs in the column type is checked, and a later match overwrites the
  // state of an earlier one. Within one entry "In Future" wins over "No". A blank or unreadable
  // date reads as now and changes nothing. With now 100 and a start of 120, the column is "In
  // Future".
  for (int a = 0; a <= form.LastArmor; ++a) {
    const ArmorEntry& entry = form.ArmorTable[a];
    if (!Contains(column.ColumnType, ArmourKey(entry.ArmorName))) continue;
    if (StrToIntDef(Trim(entry.ArmorServiceEnd), now) < now) state = "No";
    if (StrToIntDef(Trim(entry.ArmorServiceStart), now) > now) state = "In Future";
  }
  return state;
}

// The table is written first, and then the shown list is rebuilt.
void SaveColumns(TMainForm& form) {
  WriteColumnList(form);
  ColumnList(form);
}

}  // namespace

void GUBoxChange(TMainForm& form) {
  GUBoxChangeSender(form);
}

void GUBoxChangeSender(TMainForm& form) {
  const int c = SelectedColumn(form);
  if (c < 0) return;
  const ColumnEntry& column = form.ColumnTable[c];
  form.GULocationBox.Items.clear();
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& place = std::as_const(form.LocationTable)[i];
    // Places of the column's own army, or held by nobody ("0"), are offered.
    const bool open = place.LocationArmy.view() == column.ColumnArmy || place.LocationArmy == "0";
    if (open && Suits(column, place.LocationName)) {
      form.GULocationBox.Items.push_back(place.LocationName.str());
    }
  }
  // "Blank" always ends the list, so it can be picked even when no place suits the column.
  form.GULocationBox.Items.push_back("Blank");
  form.GUNation.Text = SideWord(column.ColumnArmy);
  form.GUActiveBox.Text = ServiceState(form, column);
  form.GUNameBox.Text = "Select New Unit";
  form.ColumnNameEdit.Text = column.ColumnUnitName;
  form.GULocationBox.Text = column.ColumnPlace;
}

void GULocationBoxChange(TMainForm& form) {
  const int c = SelectedColumn(form);
  if (c < 0) return;
  const std::string place = form.GULocationBox.Text;
  // An index below 0 means typed text that matches no entry. The box goes back to the stored place
  // before the error, so the column is unchanged.
  if (form.GULocationBox.ItemIndex() < 0) {
    form.GULocationBox.Text = form.ColumnTable[c].ColumnPlace;
    throw ProgramError("\"" + place + "\" is not a place this column can stand at.");
  }
  ColumnEntry& column = form.ColumnTable[c];
  // Place and destination are both set to the new place.
  column.ColumnPlace = place;
  column.ColumnDestination = place;
  SaveColumns(form);
}

void GUNameBoxChange(TMainForm& form) {
  const std::string unit = form.GUNameBox.Text;
  const int c = SelectedColumn(form);
  if (unit == "Select New Unit" || c < 0) return;
  if (form.GUNameBox.ItemIndex() < 0) {
    form.GUNameBox.Text = "Select New Unit";
    throw ProgramError("\"" + unit + "\" is not a unit type of gobjects.tavrek.");
  }
  ColumnEntry& column = form.ColumnTable[c];
  // The army is the type's last character, trimmed, so a type ending "2" gives "2". An empty type
  // gives "".
  column.ColumnArmy =
      Trim(column.ColumnType.substr(column.ColumnType.empty() ? 0 : column.ColumnType.size() - 1));
  // The chief's name and the blank after it stay; the unit type after them changes.
  const size_t chief = column.ColumnType.find("Chief");
  const std::string head =
      chief != std::string::npos
          ? column.ColumnType.substr(0, std::min(chief + 6, column.ColumnType.size()))
          : column.ColumnName + " ";
  column.ColumnType = head + unit;
  SaveColumns(form);
  // SetUpGround rebuilds the ground lists, so the index is put back and the column is shown again.
  SetUpGround(form);
  form.GUBox.SetItemIndex(c);
  GUBoxChange(form);
}

void ColumnNameEditChange(TMainForm& form) {
  const int c = SelectedColumn(form);
  if (c < 0) return;
  ColumnEntry& column = form.ColumnTable[c];
  const std::string name = Trim(form.ColumnNameEdit.Text);
  // An empty name, or one too long, leaves the column as it was without an error.
  if (name.empty() || static_cast<int>(name.size()) > kLongestUnitName) return;
  // "sunk", in any case, may be shared by any number of columns. Any other duplicate name is
  // refused.
  if (AsciiLowerCase(name) != "sunk") {
    for (int other = 0; other <= form.LastColumn; ++other) {
      if (other == c || form.ColumnTable[other].ColumnUnitName != name) continue;
      // Refused before anything is saved.
      form.ColumnNameEdit.Text = column.ColumnUnitName;
      throw ProgramError(form.Messages.Text(MessageSection::kErrors, 21));
    }
  }
  // An unchanged name skips the write.
  if (column.ColumnUnitName == name) return;
  column.ColumnUnitName = name;
  SaveColumns(form);
}

void ColumnNameEditKeyPress(TMainForm& form, char& key) {
  (void)form;
  if (key == kBackspace || kNameCharacters.find(key) != std::string_view::npos) return;
  // Setting the key to 0 swallows it.
  key = 0;
}

void SObBoxChange(TMainForm& form) {
  const int k = SelectedObject(form);
  if (k < 0) return;
  const StationaryEntry& object = form.StationaryObjectTable[k];
  form.SObNationEdit.Text = SideWord(object.StationaryArmy);
  const int nearest = object.StationaryNearestLocation;
  // A nearest index out of range, such as -1, shows an empty place.
  form.SLocationEdit.Text = nearest >= 0 && nearest <= form.LastLocation
                                ? std::as_const(form.LocationTable)[nearest].LocationName.str()
                                : std::string();
  form.SActiveBox.Text = IsInactiveLine(object.StationaryLine) ? "No" : "Yes";
}

void SActiveBoxChange(TMainForm& form) {
  const int k = SelectedObject(form);
  if (k < 0) return;
  FileBackedText& line = form.StationaryObjectTable[k].StationaryLine;
  // Keeps the text after the two-character mark that the lines below replace. Any other box text
  // leaves the line unchanged, though it is still saved.
  const std::string rest = Copy(line, 3, static_cast<int>(line.size()));
  if (form.SActiveBox.Text == "No") line = "X " + rest;
  if (form.SActiveBox.Text == "Yes") line = "  " + rest;
  SaveStationary(form);
}
