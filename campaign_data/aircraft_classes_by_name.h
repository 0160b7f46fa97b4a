#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/flat_name_map.h"

// A service date (yyyymm) of class.tavrek as a number. A date that is no whole number is logged
// and thrown as a ConversionError.
int ServiceDate(TMainForm& form, const AircraftClassEntry& type, const std::string& date);

// The aircraft classes 0..LastAircraftClass by name, each name with its classes in index order,
// as a scan of the table meets them, and the service dates of the classes asked for. Everything
// kept belongs to the table as it stood when the names were listed: the names are listed again,
// and the dates dropped, once the table may have changed since (a squadron whose type the game
// lacks is given another, which may touch the table).
class ClassesByName {
 public:
  const std::vector<int>& Named(const TMainForm& form, std::string_view name) {
    if (!Current(form)) Build(form);
    const int found = names_.Find(name);
    return found < 0 ? none_ : classes_[static_cast<std::size_t>(found)];
  }

  // ServiceDate of the class's start or end; squadrons of one type ask for the same dates, read
  // once for each class while the table stays as it was.
  int StartDate(TMainForm& form, int class_index) {
    return Date(form, class_index, &AircraftClassEntry::ClassServiceStart, starts_);
  }
  int EndDate(TMainForm& form, int class_index) {
    return Date(form, class_index, &AircraftClassEntry::ClassServiceEnd, ends_);
  }

 private:
  bool Current(const TMainForm& form) const {
    return form.AircraftClassTable.Changes() == built_at_ && form.LastAircraftClass == built_last_;
  }
  void Build(const TMainForm& form);

  // A date asked for after a change to the table, before the names are listed again, is read
  // without being kept; so is a date that is no whole number, which is told again each time.
  int Date(TMainForm& form, int class_index, std::string AircraftClassEntry::*field,
           std::vector<std::optional<int>>& dates) {
    const AircraftClassEntry& type = std::as_const(form.AircraftClassTable)[class_index];
    if (!Current(form)) return ServiceDate(form, type, type.*field);
    const auto at = static_cast<std::size_t>(class_index);
    if (at >= dates.size()) dates.resize(at + 1);
    if (!dates[at]) dates[at] = ServiceDate(form, type, type.*field);
    return *dates[at];
  }

  // Each name to its place in classes_. Keys are views of the class names, which stay while the
  // table is unchanged.
  FlatNameMap names_;
  std::vector<std::vector<int>> classes_;  // by name, in the order the names come first
  std::vector<int> none_;
  std::vector<std::optional<int>> starts_;  // by class
  std::vector<std::optional<int>> ends_;
  std::uint64_t built_at_ = 0;  // the table's count of changes when the names were listed
  int built_last_ = -2;         // and its LastAircraftClass then; -2: never listed
};
