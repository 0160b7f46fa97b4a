#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/name_hash.h"

// Values filed under names, for the indexes built over every pilot, squadron and location of a
// campaign at once. The names' characters share one buffer and the table is kept in two plain
// arrays, so filing ten thousand names takes a few dozen allocations instead of two or three for
// each name. A name once filed keeps its entry until Clear, with its value as the caller leaves
// it; entry numbers count from 0 in the order names were first filed.
template <typename Value>
class NameTable {
 public:
  void Clear() {
    chars_.clear();
    entries_.clear();
    slots_.clear();
  }

  // Room for this many names and their characters without growing again.
  void Reserve(size_t names, size_t characters) {
    chars_.reserve(characters);
    entries_.reserve(names);
    if (SlotsFor(names) > slots_.size()) Rehash(SlotsFor(names));
  }

  size_t size() const { return entries_.size(); }

  // The entry of the name, filed with Value{} when it is new.
  uint32_t File(std::string_view name) {
    const std::uint64_t hash = NameHash(name);
    if ((entries_.size() + 1) * 4 > slots_.size() * 3) Rehash(SlotsFor(entries_.size() + 1));
    uint32_t& slot = slots_[SlotOf(name, hash)];
    if (slot == 0) {
      entries_.push_back(Entry{static_cast<uint32_t>(chars_.size()),
                               static_cast<uint32_t>(name.size()), HighBits(hash), Value{}});
      chars_.append(name);
      slot = static_cast<uint32_t>(entries_.size());
    }
    return slot - 1;
  }

  Value& operator[](std::string_view name) { return entries_[File(name)].value; }
  Value& ValueOf(uint32_t entry) { return entries_[entry].value; }
  const Value& ValueOf(uint32_t entry) const { return entries_[entry].value; }
  std::string_view NameOf(uint32_t entry) const {
    const Entry& filed = entries_[entry];
    return std::string_view(chars_).substr(filed.offset, filed.size);
  }

  // The value filed under the name; null when the name was never filed.
  const Value* Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const uint32_t slot = slots_[SlotOf(name, NameHash(name))];
    return slot == 0 ? nullptr : &entries_[slot - 1].value;
  }
  Value* Find(std::string_view name) {
    return const_cast<Value*>(static_cast<const NameTable&>(*this).Find(name));
  }

 private:
  struct Entry {
    uint32_t offset;
    uint32_t size;
    uint32_t hash_high;  // the high half of the name's hash: enough for its slot and to tell names
    Value value;
  };

  static uint32_t HighBits(std::uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

  // A power of two at least a third larger than the names.
  static size_t SlotsFor(size_t names) {
    size_t slots = 16;
    while (slots * 3 < names * 4) slots *= 2;
    return slots;
  }

  // Where the search for a name of the hash starts: its high bits (NameHash), of which a table
  // below four billion slots uses no more than the half an entry keeps.
  size_t HomeSlot(uint32_t hash_high) const {
    return static_cast<size_t>(hash_high >> home_shift_);
  }

  // The slot that holds the name, else the empty slot where it goes.
  size_t SlotOf(std::string_view name, std::uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    const uint32_t hash_high = HighBits(hash);
    for (size_t at = HomeSlot(hash_high);; at = (at + 1) & mask) {
      const uint32_t slot = slots_[at];
      if (slot == 0) return at;
      const Entry& filed = entries_[slot - 1];
      if (filed.hash_high == hash_high &&
          std::string_view(chars_.data() + filed.offset, filed.size) == name) {
        return at;
      }
    }
  }

  void Rehash(size_t slots) {
    slots_.assign(slots, 0);
    home_shift_ = 32 - std::countr_zero(slots);
    const size_t mask = slots - 1;
    for (size_t entry = 0; entry < entries_.size(); ++entry) {
      size_t at = HomeSlot(entries_[entry].hash_high);
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = static_cast<uint32_t>(entry + 1);
    }
  }

  std::string chars_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;  // entry + 1; 0 for an empty slot
  int home_shift_ = 32;          // 32 less the bits of a slot's number
};
