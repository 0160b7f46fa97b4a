#pragma once

#include <cstddef>
#include <string_view>

#include "campaign_data/packed_texts.h"

// The towns of one nation's row of cities.dat, numbered from 0, their names one after another in
// one text: a thousand town names take a few kilobytes, where a string object for every place of
// every row took seventy.
class TownRow {
 public:
  // The name of town `town`; a town not set reads as an empty name.
  std::string_view operator[](std::size_t town) const {
    return town < names_.size() ? names_[town] : std::string_view();
  }
  // Names town `town`, after those set; towns skipped over are named empty. A town set before
  // takes the new name and every other town keeps its own. A file read again names its towns as
  // before: a name that stays costs a comparison.
  void Set(std::size_t town, std::string_view name) {
    while (names_.size() < town) names_.push_back({});
    if (town == names_.size()) {
      names_.push_back(name);
    } else if (names_[town] != name) {
      names_.replace(town, name);
    }
  }
  // Room for `towns` towns whose names take `bytes` in all.
  void Reserve(std::size_t towns, std::size_t bytes) { names_.reserve(towns, bytes); }
  // The towns set: one past the highest one.
  std::size_t size() const { return names_.size(); }

 private:
  PackedTexts names_;
};
