#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/flat_name_map.h"

class TMainForm;

// The columns standing at each place, in index order, as they stood when it was made: a column
// that moves on later is still listed where it stood.
class ColumnPlaces {
 public:
  explicit ColumnPlaces(const TMainForm& form);
  // The numbers' keys are views of this object's own texts: it stays where it was made.
  ColumnPlaces(const ColumnPlaces&) = delete;
  ColumnPlaces& operator=(const ColumnPlaces&) = delete;

  std::span<const int> At(std::string_view place) const;

 private:
  std::string place_texts_;    // every place once, end to end: the numbers' keys are views of it
  FlatNameMap place_numbers_;  // a place's number: the order it was first met in
  std::vector<int> first_;     // by place number, where its columns start in columns_; then the end
  std::vector<int> columns_;   // the columns, place by place
};
