#include "campaign_data/stationary_line_checks.h"

#include <utility>

#include "campaign_data/stationary_object_fields.h"

const StationaryLineChecks::Damage& StationaryLineChecks::DamageIn(
    const std::shared_ptr<const TextLines>& lines) {
  if (SameLinesKept(lines_, lines) != nullptr) return damage_;
  // A save between two reads changes few lines: a line that stands where it stood, with the
  // same text, keeps what its check found then, while someone still holds the lines checked.
  const std::shared_ptr<const TextLines> before = lines_.lock();
  Damage damage;
  size_t found_before = 0;  // the first entry of damage_ not yet passed
  for (size_t line = 1; line < lines->size(); ++line) {
    const int number = static_cast<int>(line) + 1;
    if (before != nullptr && line < before->size() && (*before)[line] == (*lines)[line]) {
      while (found_before < damage_.size() && damage_[found_before].first < number) {
        ++found_before;
      }
      if (found_before < damage_.size() && damage_[found_before].first == number) {
        damage.push_back(damage_[found_before]);
      }
      continue;
    }
    if (std::string found = ObjectLineDamage((*lines)[line]); !found.empty()) {
      damage.emplace_back(number, std::move(found));
    }
  }
  lines_ = lines;
  damage_ = std::move(damage);
  return damage_;
}
