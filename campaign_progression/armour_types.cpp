#include "campaign_progression/armour_types.h"

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

std::string ArmourKey(const std::string& armour_name) {
  return Trim(Copy(armour_name, 3, static_cast<int>(armour_name.size()))) + " ";
}

int ArmourTypeOf(const TMainForm& form, const std::string& column_type) {
  if (!Contains(column_type, "Armor")) return -1;
  return ArmourKeys(form).TypeOf(column_type);
}

ArmourKeys::ArmourKeys(const TMainForm& form) {
  for (int k = 0; k <= form.LastArmor; ++k)
    keys_.push_back(ArmourKey(form.ArmorTable[k].ArmorName));
}

int ArmourKeys::TypeOf(std::string_view column_type) const {
  if (!Contains(column_type, "Armor")) return -1;
  // The last type matching wins: looking from the end, the first match is the answer.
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
