#include "campaign_progression/armour_types.h"

#include <array>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

std::string ArmourKey(const std::string& armour_name) {
  return Trim(Copy(armour_name, 3, static_cast<int>(armour_name.size()))) + " ";
}

int ArmourTypeOf(const TMainForm& form, std::string_view column_type) {
  if (!Contains(column_type, "Armor")) return -1;
  return ArmourKeys(form).TypeOf(column_type);
}

ArmourKeys::ArmourKeys(const TMainForm& form) {
  for (int k = 0; k <= form.LastArmor; ++k)
    keys_.push_back(ArmourKey(form.ArmorTable[k].ArmorName));
}

int ArmourKeys::TypeOf(std::string_view column_type) const {
  if (!Contains(column_type, "Armor")) return -1;
  // Every key ends in its blank, so a key the text holds ends where one of the text's blanks
  // does: the keys are laid against those ends alone, first character first. A text of more
  // blanks than the room here is searched whole.
  std::array<size_t, kBlankEndsKept> blank_ends{};
  size_t blanks = 0;
  for (size_t at = 0; at < column_type.size(); ++at) {
    if (column_type[at] != ' ') continue;
    if (blanks == blank_ends.size()) return TypeOfBySearch(column_type);
    blank_ends[blanks++] = at + 1;
  }
  // The last type matching wins: looking from the end, the first match is the answer.
  for (int k = Count() - 1; k >= 0; --k) {
    const std::string& key = Of(k);
    for (size_t b = 0; b < blanks; ++b) {
      const size_t end = blank_ends[b];
      if (end < key.size()) continue;
      const size_t start = end - key.size();
      if (column_type[start] == key[0] && column_type.compare(start, key.size(), key) == 0) {
        return k;
      }
    }
  }
  return -1;
}

int ArmourKeys::TypeOfBySearch(std::string_view column_type) const {
  for (int k = Count() - 1; k >= 0; --k) {
    if (Contains(column_type, Of(k))) return k;
  }
  return -1;
}

int VehicleCount(TMainForm& form, int column) {
  const ColumnEntry& entry = form.ColumnTable[column];
  const size_t dot = entry.ColumnType.find('.');
  const std::string count =
      dot == std::string::npos ? std::string() : Trim(entry.ColumnType.substr(dot + 1, 1));
  try {
    return StrToInt(count);
  } catch (const ConversionError&) {
    ErrorLog(form, "Column " + entry.ColumnName + " (" + entry.ColumnType +
                       ") gives no vehicle count after its first \".\"; it counts no vehicles.");
    return 0;
  }
}
