#pragma once

#include <string>
#include <string_view>
#include <vector>

class TMainForm;

// Armour columns and the armour types of armor.tavrek. A type's name there is its vehicle
// count digit, a separator and the type ("3-T34"); a column is of that type when its class
// text holds "Armor" and the type followed by a blank.

// The type's key as a column's class text holds it: the name from its third character on,
// trimmed, and a blank.
std::string ArmourKey(const std::string& armour_name);
// The last type of the table that the column is of; -1 for none.
int ArmourTypeOf(const TMainForm& form, std::string_view column_type);

// The keys of every type of the armour table, made once for a step that matches many columns
// against the table.
class ArmourKeys {
 public:
  explicit ArmourKeys(const TMainForm& form);
  // As ArmourTypeOf.
  int TypeOf(std::string_view column_type) const;
  int Count() const { return static_cast<int>(keys_.size()); }
  const std::string& Of(int type) const { return keys_[static_cast<size_t>(type)]; }
  // Whether the type's key holds more than its blank: a type of no name matches no column.
  bool Named(int type) const { return Of(type).size() > 1; }

 private:
  static constexpr size_t kBlankEndsKept = 8;
  // As TypeOf, each key searched for in the whole text.
  int TypeOfBySearch(std::string_view column_type) const;

  std::vector<std::string> keys_;
};
// The vehicles of an armour column: the digit after the first "." of its class text. Anything
// but a number counts none and is logged.
int VehicleCount(TMainForm& form, int column);
