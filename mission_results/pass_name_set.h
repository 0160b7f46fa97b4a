#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mission_results/name_table.h"

// The aircraft and objects a results pass has scored once, by name. A pass files thousands of
// them: the names share one buffer (NameTable), not a node and a string each.
class PassNameSet {
 public:
  // Whether the name was not held before; it is held from now on.
  bool insert(std::string_view name) {
    bool& held = names_.ValueOf(names_.File(name));
    if (held) return false;
    held = true;
    ++held_;
    return true;
  }
  size_t count(std::string_view name) const {
    const bool* const held = names_.Find(name);
    return held != nullptr && *held ? 1 : 0;
  }
  void erase(std::string_view name) {
    bool* const held = names_.Find(name);
    if (held == nullptr || !*held) return;
    *held = false;
    --held_;
  }
  size_t size() const { return held_; }

  // Each name held, in the order it was first filed.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (uint32_t entry = 0; entry < names_.size(); ++entry) {
      if (names_.ValueOf(entry)) visit(names_.NameOf(entry));
    }
  }

 private:
  NameTable<bool> names_;  // filed names; the value tells whether the name is held
  size_t held_ = 0;
};
