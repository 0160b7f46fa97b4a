#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// How many times each name is held, for an index over every pilot name of a campaign, built in
// one go at the first loss of a pass. The names' characters share one buffer and each slot of
// the open table holds its name's place, hash and count, so filing a name costs one hash, one
// probe and one copy of its characters. The hash takes the name eight bytes a step: pilot names
// are short, and the table is filled with some sixteen thousand of them at once.
class NameCounts {
 public:
  // Room for this many names and their characters without growing again.
  void Reserve(size_t names, size_t characters) {
    chars_.reserve(characters);
    if (SlotsFor(names) > slots_.size()) Rehash(SlotsFor(names));
  }

  // The count of the name, 0 when it is new.
  int& operator[](std::string_view name) {
    if ((filed_ + 1) * 4 > slots_.size() * 3) Rehash(SlotsFor(filed_ + 1));
    const std::uint64_t hash = HashOf(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    if (slot.size == kEmpty) {
      slot.hash = hash;
      slot.offset = static_cast<std::uint32_t>(chars_.size());
      slot.size = static_cast<std::uint32_t>(name.size());
      chars_.append(name);
      ++filed_;
    }
    return slot.count;
  }

  // The count of the name; null when it was never filed.
  const int* Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[SlotOf(name, HashOf(name))];
    return slot.size == kEmpty ? nullptr : &slot.count;
  }
  int* Find(std::string_view name) {
    return const_cast<int*>(static_cast<const NameCounts&>(*this).Find(name));
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = kEmpty;  // kEmpty: no name in the slot
    int count = 0;
  };

  static std::uint64_t Word(const char* at, size_t bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, bytes);
    return word;
  }
  static std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
  }
  // Eight bytes a step, then the last up to eight as two overlapping loads of a fixed width.
  static std::uint64_t HashOf(std::string_view name) {
    const char* at = name.data();
    size_t left = name.size();
    std::uint64_t hash = Mix(0x2545F4914F6CDD1DULL, left);
    for (; left > 8; left -= 8, at += 8) hash = Mix(hash, Word(at, 8));
    if (left >= 4) {
      hash = Mix(hash, Word(at, 4) | (Word(at + left - 4, 4) << 32));
    } else if (left > 0) {
      hash =
          Mix(hash, static_cast<unsigned char>(at[0]) |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8 |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(at[left - 1])) << 16);
    }
    return hash;
  }

  // A power of two at least a third larger than the names.
  static size_t SlotsFor(size_t names) {
    size_t slots = 16;
    while (slots * 3 < names * 4) slots *= 2;
    return slots;
  }

  std::string_view NameIn(const Slot& slot) const {
    return std::string_view(chars_).substr(slot.offset, slot.size);
  }

  // The slot that holds the name, else the empty slot where it goes.
  size_t SlotOf(std::string_view name, std::uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.size == kEmpty) return at;
      if (slot.hash == hash && NameIn(slot) == name) return at;
    }
  }

  void Rehash(size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    const size_t mask = slots - 1;
    for (const Slot& slot : old) {
      if (slot.size == kEmpty) continue;
      size_t at = slot.hash & mask;
      while (slots_[at].size != kEmpty) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::string chars_;
  std::vector<Slot> slots_;
  size_t filed_ = 0;
};
