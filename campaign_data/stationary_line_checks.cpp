/*
 * Finds the damaged object lines of a read of stationary.tavrek, reusing the last answer while
 * SameLinesKept matches the kept lines.
 */
#include "campaign_data/stationary_line_checks.h"

#include "campaign_data/stationary_object_fields.h"

const StationaryLineChecks::Damage& StationaryLineChecks::DamageIn(
    const std::shared_ptr<const TextLines>& lines) {
  if (SameLinesKept(lines_, lines) != nullptr) return damage_;
  lines_ = lines;
  damage_.clear();
  for (size_t line = 1; line < lines->size(); ++line) {
    if (std::string damage = ObjectLineDamage((*lines)[line]); !damage.empty()) {
      damage_.emplace_back(static_cast<int>(line) + 1, std::move(damage));
    }
  }
  return damage_;
}
