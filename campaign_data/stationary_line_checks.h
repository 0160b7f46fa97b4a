#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"

// The damage the check of stationary.tavrek's object lines found, kept with the lines checked. A
// pass reads the file several times, mostly unchanged in between, and what is wrong with a line
// follows from the line alone: a read of the same lines takes what the check before found.
class StationaryLineChecks {
 public:
  // Each damaged object line of `lines` (every line after the header): its number from 1 and
  // what is wrong with it (ObjectLineDamage), in line order.
  using Damage = std::vector<std::pair<int, std::string>>;
  const Damage& DamageIn(const std::shared_ptr<const TextLines>& lines);

 private:
  // The lines checked last, while the read cache (or anyone else) still holds them: lines no one
  // holds are not kept alive for a comparison that a read of changed bytes would not need.
  std::weak_ptr<const TextLines> lines_;
  Damage damage_;
};
