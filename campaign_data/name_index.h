#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign_data/fixed_table.h"
#include "campaign_data/flat_name_map.h"
#include "campaign_data/packed_texts.h"
#include "campaign_data/unbuilt_on_copy.h"

// The entries 0..last of a table by the text of one field, exact and case-sensitive, in index
// order: the same answers as a scan from the first entry, without the scan. The index is kept
// beside its table and built again on the first look-up after one of its entries may have
// changed (a write through the table's operator[] at or below `last`, or another last index),
// so it never answers from an older table; writes to entries beyond `last` leave it standing.
// Look-ups read the table through const access only. A copy of an index starts unbuilt.
template <typename Entry, int Capacity, auto Field>
class NameIndex {
 public:
  using Table = FixedTable<Entry, Capacity>;

  // The first entry whose field is `name`, -1 when none.
  int First(const Table& table, int last, std::string_view name) const {
    Refresh(table, last);
    return state_->first.Find(name);
  }
  // The first entry after `after` whose field is `name`, -1 when none.
  int FirstAfter(const Table& table, int last, std::string_view name, int after) const {
    int index = First(table, last, name);
    while (index >= 0 && index <= after) index = state_->next[static_cast<size_t>(index)];
    return index;
  }
  // The next entry after `index` with the same text, -1 when none; `index` is an answer of
  // First or Next on the unchanged table.
  int Next(const Table& table, int last, int index) const {
    Refresh(table, last);
    if (index < 0 || index >= static_cast<int>(state_->next.size())) return -1;
    return state_->next[static_cast<size_t>(index)];
  }

 private:
  struct State {
    PackedTexts names;  // of entries 0..last when built
    // Keys are views of names, which is not changed while they are in use.
    FlatNameMap first;
    std::vector<int> next;
    std::vector<int> last_of_name;  // while building: by first entry, the last entry so far
    std::uint64_t built_at_changes = std::numeric_limits<std::uint64_t>::max();
    int built_for_last = -2;
  };

  void Refresh(const Table& table, int last) const {
    State& state = *state_;
    const bool only_beyond_changed =
        last == state.built_for_last && table.LowestChangedSince(state.built_at_changes) > last;
    // Loads rewrite whole entries whose names stay the same: a check of the names is far
    // cheaper than building the index again.
    if (!only_beyond_changed && (last != state.built_for_last || !SameNames(table))) {
      Build(table, last);
    }
    state.built_at_changes = table.Changes();
    state.built_for_last = last;
    table.WatchChangesFromNow();
  }

  bool SameNames(const Table& table) const {
    const PackedTexts& names = state_->names;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
      if (table[i].*Field != names[static_cast<size_t>(i)]) return false;
    }
    return true;
  }

  void Build(const Table& table, int last) const {
    State& state = *state_;
    const size_t count = static_cast<size_t>(std::max(last + 1, 0));
    state.first = FlatNameMap();
    state.first.Reserve(count);
    size_t bytes = 0;
    for (int i = 0; i <= last; ++i) bytes += (table[i].*Field).size();
    state.names.clear();
    state.names.reserve(count, bytes);
    for (int i = 0; i <= last; ++i) state.names.push_back(table[i].*Field);
    state.next.assign(count, -1);
    state.last_of_name.resize(count);
    // Walking up, a name is filed at its first entry and each entry is linked to the next.
    for (int i = 0; i <= last; ++i) {
      const std::string_view name = state.names[static_cast<size_t>(i)];
      const size_t hash = FlatNameMap::HashOf(name);
      const int first = state.first.Find(name, hash);
      if (first < 0) {
        state.first.Insert(name, i, hash);
        state.last_of_name[static_cast<size_t>(i)] = i;
        continue;
      }
      int& previous = state.last_of_name[static_cast<size_t>(first)];
      state.next[static_cast<size_t>(previous)] = i;
      previous = i;
    }
  }

  // A cache of the table's contents: rebuilt by const look-ups.
  mutable UnbuiltOnCopy<State> state_;
};
