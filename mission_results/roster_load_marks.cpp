#include "mission_results/roster_load_marks.h"

void PilotBlockValues::Restart(size_t slots) {
  distinct_.clear();
  ids_of_values_.clear();
  ids_.clear();
  ids_.reserve(slots);
}

void PilotBlockValues::Append(std::string_view value) {
  // A slot mostly holds what the slot before it holds: the look-up is made only for a change.
  if (!ids_.empty() && SameCharacters(distinct_[ids_.back()], value)) {
    ids_.push_back(ids_.back());
    return;
  }
  const auto [found, added] =
      ids_of_values_.try_emplace(std::string(value), static_cast<std::uint16_t>(distinct_.size()));
  if (added) distinct_.push_back(value);
  ids_.push_back(found->second);
}
