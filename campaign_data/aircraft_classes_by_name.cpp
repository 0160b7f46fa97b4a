/*
 * Converts class service dates to numbers and groups class indices by name for ClassesByName,
 * which rebuilds the grouping once the table's change count or last index moves.
 */
#include "campaign_data/aircraft_classes_by_name.h"

#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

int ServiceDate(TMainForm& form, const AircraftClassEntry& type, const std::string& date) {
  try {
    // The date is trimmed and converted whole. On failure, it is logged with the class name and
    // rethrown.
    return StrToInt(TrimView(date));
  } catch (const ConversionError& error) {
    const std::string message = "Aircraft class " + type.ClassName +
                                ": the service date is not a whole number (" + error.what() + ")";
    ErrorLog(form, message);
    throw ConversionError(message);
  }
}

void ClassesByName::Build(const TMainForm& form) {
  // The name map, the groups and both date caches are all cleared, so no cached date outlives a
  // rebuild.
  names_ = FlatNameMap();
  classes_.clear();
  starts_.clear();
  ends_.clear();
  for (int c = 0; c <= form.LastAircraftClass; ++c) {
    const std::string_view name = form.AircraftClassTable[c].ClassName;
    int at = names_.Find(name);
    if (at < 0) {
      at = static_cast<int>(classes_.size());
      names_.Insert(name, at);
      classes_.emplace_back();
    }
    // Duplicate names share one group. For example, names A, B, A give A: [0, 2] and B: [1].
    classes_[static_cast<std::size_t>(at)].push_back(c);
  }
  // Recording the change count and last index keeps Current true until the table is edited or
  // resized.
  built_at_ = form.AircraftClassTable.Changes();
  built_last_ = form.LastAircraftClass;
}
