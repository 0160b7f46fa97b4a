#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The towns of one nation's row of cities.dat, numbered from 0, their names one after another in
// one text: a thousand town names take a few kilobytes, where a string object for every place of
// every row took seventy.
class TownRow {
 public:
  // The name of town `town`; a town not set reads as an empty name.
  std::string_view operator[](std::size_t town) const {
    if (town >= ends_.size()) return {};
    const std::uint32_t start = town == 0 ? 0 : ends_[town - 1];
    return std::string_view(names_).substr(start, ends_[town] - start);
  }
  // Names town `town`, after those set; towns skipped over are named empty. A town set before
  // takes the new name and every other town keeps its own.
  void Set(std::size_t town, std::string_view name) {
    while (ends_.size() < town) ends_.push_back(static_cast<std::uint32_t>(names_.size()));
    if (town == ends_.size()) {
      names_.append(name);
      ends_.push_back(static_cast<std::uint32_t>(names_.size()));
      return;
    }
    Replace(town, name);
  }
  // Room for `towns` towns whose names take `bytes` in all.
  void Reserve(std::size_t towns, std::size_t bytes) {
    ends_.reserve(towns);
    names_.reserve(bytes);
  }
  // The towns set: one past the highest one.
  std::size_t size() const { return ends_.size(); }

 private:
  // A file read again names its towns as before: a name that stays costs a comparison.
  void Replace(std::size_t town, std::string_view name) {
    const std::uint32_t start = town == 0 ? 0 : ends_[town - 1];
    const std::uint32_t old_size = ends_[town] - start;
    if (std::string_view(names_).substr(start, old_size) == name) return;
    names_.replace(start, old_size, name);
    const auto grown = static_cast<std::int64_t>(name.size()) - old_size;
    for (std::size_t later = town; later < ends_.size(); ++later) {
      ends_[later] = static_cast<std::uint32_t>(ends_[later] + grown);
    }
  }

  std::string names_;
  std::vector<std::uint32_t> ends_;  // one past each town's last byte
};
