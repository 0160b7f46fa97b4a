/*
 * Groups the form's columns by the place text they stand at, so At can answer a place's column
 * indices as one contiguous span. The constructor numbers each distinct place in order of first
 * sight and counts its columns. It then turns those counts into start offsets and drops each index
 * into its place's slice. The map's keys are views into place_texts_, which is reserved in full
 * beforehand so appending never moves them.
 */
#include "campaign_progression/column_places.h"

#include <algorithm>

#include "app/main_form.h"

ColumnPlaces::ColumnPlaces(const TMainForm& form) {
  const ColumnTableType& table = form.ColumnTable;
  // A LastColumn below zero gives no columns; the max keeps a negative count from wrapping in
  // size_t.
  const size_t count = static_cast<size_t>(std::max(form.LastColumn + 1, 0));
  // The texts get all the room they can need at once: a view taken of them never moves.
  size_t text_size = 0;
  for (size_t c = 0; c < count; ++c) text_size += table[static_cast<int>(c)].ColumnPlace.size();
  place_texts_.reserve(text_size);
  place_numbers_.Reserve(count);
  std::vector<int> number_of(count);
  std::vector<int> columns_at;  // by place number
  for (size_t c = 0; c < count; ++c) {
    const TinyText& place = table[static_cast<int>(c)].ColumnPlace;
    const size_t hash = FlatNameMap::HashOf(place);
    int number = place_numbers_.Find(place, hash);
    if (number < 0) {
      number = static_cast<int>(columns_at.size());
      const size_t start = place_texts_.size();
      place_texts_.append(place);
      place_numbers_.Insert(std::string_view(place_texts_).substr(start), number, hash);
      columns_at.push_back(0);
    }
    number_of[c] = number;
    ++columns_at[static_cast<size_t>(number)];
  }
  // Each place's columns side by side, in index order.
  first_.resize(columns_at.size() + 1);
  // Running sum of the counts: counts {2, 1} give first_ {0, 2, 3}.
  for (size_t p = 0; p < columns_at.size(); ++p) first_[p + 1] = first_[p] + columns_at[p];
  std::vector<int>& next = columns_at;
  // The counts are spent, so their array is reused as each place's next free slot, starting at
  // first_.
  std::copy(first_.begin(), first_.end() - 1, next.begin());
  columns_.resize(count);
  for (size_t c = 0; c < count; ++c) {
    // Columns are visited in ascending c, so each place's slice stays sorted; ReadRoutePoints'
    // upper_bound depends on that.
    columns_[static_cast<size_t>(next[static_cast<size_t>(number_of[c])]++)] = static_cast<int>(c);
  }
}

std::span<const int> ColumnPlaces::At(std::string_view place) const {
  const int number = place_numbers_.Find(place);
  if (number < 0) return {};
  const size_t p = static_cast<size_t>(number);
  return std::span<const int>(columns_).subspan(static_cast<size_t>(first_[p]),
                                                static_cast<size_t>(first_[p + 1] - first_[p]));
}
