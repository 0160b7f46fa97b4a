#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>
// The errors of a table, made apart from the checks so that a check stays small enough to be
// inlined into every access.
[[noreturn]] void ThrowIndexOutsideTable(int index, int capacity);
[[noreturn]] void ThrowRunOverChunks(size_t begin, size_t end);

// A table of the campaign: a fixed number of entries sharing one index, as the data files
// number them. An index outside the table is an error, never a write past its end.
//
// Only the entries a campaign writes are stored: they sit side by side from index 0 up to the
// highest index written so far, in chunks of ChunkEntries entries each, which are made as the
// table grows into them. Every entry beyond reads as the blank entry (an empty one unless
// ForEachEntry changed it), so a table reads as if all of its entries were there. A chunk holds
// room for all of its entries from the start, so stored entries never move: a reference to an
// entry stays valid while the table grows, as it did when every entry existed.
//
// Reads through the non-const operator[] store the entry they reach; loops that only read use a
// const table (std::as_const) so that reading far past the used entries costs nothing.
template <typename Entry>
inline constexpr int kFixedTableChunkEntries =
    static_cast<int>(std::max<size_t>(1, 16384 / sizeof(Entry)));

template <typename Entry, int Capacity, int ChunkEntries = kFixedTableChunkEntries<Entry>>
class FixedTable {
 public:
  static constexpr int kCapacity = Capacity;
  static constexpr int kChunkEntries = ChunkEntries;

  FixedTable() = default;
  FixedTable(const FixedTable& other)
      : blank_(other.blank_),
        blank_is_empty_(other.blank_is_empty_),
        make_blank_(other.make_blank_) {
    CopyEntries(other);
  }
  FixedTable& operator=(const FixedTable& other) {
    if (this != &other) {
      blank_ = other.blank_;
      blank_is_empty_ = other.blank_is_empty_;
      make_blank_ = other.make_blank_;
      CopyEntries(other);
      ChangeAll();
    }
    return *this;
  }
  // The moved entries stay where they are; the table moved from is empty.
  FixedTable(FixedTable&& other) noexcept
      : chunks_(std::move(other.chunks_)),
        stored_(std::exchange(other.stored_, 0)),
        blank_(std::move(other.blank_)),
        blank_is_empty_(other.blank_is_empty_),
        make_blank_(other.make_blank_),
        changes_(other.changes_) {
    other.chunks_.clear();
  }
  // The count goes on from the higher of the two, so that no index built on either table
  // takes the moved entries for the ones it was built on.
  FixedTable& operator=(FixedTable&& other) noexcept {
    if (this != &other) {
      chunks_ = std::move(other.chunks_);
      other.chunks_.clear();
      stored_ = std::exchange(other.stored_, 0);
      blank_ = std::move(other.blank_);
      blank_is_empty_ = other.blank_is_empty_;
      make_blank_ = other.make_blank_;
      changes_ = std::max(changes_, other.changes_);
      ChangeAll();
    }
    return *this;
  }

  Entry& operator[](int index) {
    const size_t at = Checked(index);
    ++changes_;
    lowest_changed_ = std::min(lowest_changed_, index);
    if (at >= stored_) Grow(at + 1);
    return At(at);
  }
  const Entry& operator[](int index) const {
    const size_t at = Checked(index);
    return at < stored_ ? At(at) : blank_;
  }
  static bool Contains(int index) { return index >= 0 && index < Capacity; }
  // Entries first..first+count-1 (count at least 1, all in one chunk), stored side by side: one
  // look-up for a run that is read and changed as a whole. The run counts as changed at this
  // call, as by operator[] on each entry; writes through it later are not counted again.
  std::span<Entry> Run(int first, int count) {
    const size_t begin = Checked(first);
    const size_t end = Checked(first + count - 1) + 1;
    CheckOneChunk(begin, end);
    ++changes_;
    lowest_changed_ = std::min(lowest_changed_, first);
    if (end > stored_) Grow(end);
    return {&At(begin), end - begin};
  }

  // Entries first..first+count-1 (count at least 1, all in one chunk) for a loop that only reads
  // them, with one look-up for the run: those stored are read side by side, and each one not
  // stored reads as the blank entry, as through the const operator[]. An entry stored after the
  // run was taken reads as the blank entry through it, which it is until it is written.
  class RunReading {
   public:
    RunReading(std::span<const Entry> stored, const Entry& blank, size_t size)
        : stored_(stored), blank_(&blank), size_(size) {}
    const Entry& operator[](size_t at) const { return at < stored_.size() ? stored_[at] : *blank_; }
    size_t size() const { return size_; }

   private:
    std::span<const Entry> stored_;  // the stored first entries of the run
    const Entry* blank_;
    size_t size_;
  };
  RunReading ReadRun(int first, int count) const {
    const size_t begin = Checked(first);
    const size_t end = Checked(first + count - 1) + 1;
    CheckOneChunk(begin, end);
    std::span<const Entry> stored;
    if (begin < stored_) stored = {&At(begin), std::min(end, stored_) - begin};
    return RunReading(stored, blank_, end - begin);
  }

  // Every entry empty again; the chunks are kept for the next load.
  void Clear() {
    for (std::vector<Entry>& chunk : chunks_) chunk.clear();
    stored_ = 0;
    blank_ = Entry{};
    blank_is_empty_ = true;
    make_blank_ = nullptr;
    ChangeAll();
  }

  // Applies `change` to every entry of the table, stored or not.
  template <typename Change>
  void ForEachEntry(Change change) {
    for (std::vector<Entry>& chunk : chunks_) {
      for (Entry& entry : chunk) change(entry);
    }
    change(blank_);
    blank_is_empty_ = IsEmpty(blank_);
    make_blank_ = blank_is_empty_ ? nullptr : BlankMakerOf(change);
    ChangeAll();
  }

  // Entries 0..StoredCount()-1 are stored; every one after reads as the blank entry.
  int StoredCount() const { return static_cast<int>(stored_); }

  // Grows with every access that may change an entry; an index over the table that was built
  // at one count is still current while the count is the same. A write through a reference or
  // span taken before is not counted again: a save does not go by the count, it compares the
  // entries with what the file holds.
  std::uint64_t Changes() const { return changes_; }

  // The lowest index that may have changed since the count was `changes`, which an index over
  // the first entries uses to tell that only entries beyond its own changed. The table follows
  // one such span at a time, from the last WatchChangesFromNow; for an earlier count, or one
  // it does not follow, the answer is 0: anything may have changed.
  int LowestChangedSince(std::uint64_t changes) const {
    if (changes < watched_from_ || changes > changes_) return 0;
    return lowest_changed_;
  }
  void WatchChangesFromNow() const {
    watched_from_ = changes_;
    lowest_changed_ = INT_MAX;
  }

 private:
  static constexpr size_t kChunk = static_cast<size_t>(ChunkEntries);
  static_assert(ChunkEntries > 0);

  static size_t Checked(int index) {
    if (!Contains(index)) {
      ThrowIndexOutsideTable(index, Capacity);
    }
    return static_cast<size_t>(index);
  }
  // A run is taken side by side: it must not reach over the end of a chunk.
  static void CheckOneChunk(size_t begin, size_t end) {
    if (begin / kChunk != (end - 1) / kChunk) {
      ThrowRunOverChunks(begin, end);
    }
  }
  Entry& At(size_t at) { return chunks_[at / kChunk][at % kChunk]; }
  const Entry& At(size_t at) const { return chunks_[at / kChunk][at % kChunk]; }

  // A change that left the blank entry as it was (clearing what was clear) keeps the growth
  // cheap; an entry type that cannot be compared is taken as changed.
  static bool IsEmpty(const Entry& entry) {
    if constexpr (std::equality_comparable<Entry>) {
      return entry == Entry{};
    } else {
      return false;
    }
  }
  // A change that makes the blank entry out of an empty one, kept so the table can grow by
  // empty entries changed the same way instead of by copies of the blank one. Only a change
  // that captures nothing can be kept: it cannot outlive what it refers to.
  using BlankMaker = void (*)(Entry&);
  template <typename Change>
  BlankMaker BlankMakerOf(Change& change) const {
    if constexpr (std::equality_comparable<Entry> && std::is_convertible_v<Change, BlankMaker>) {
      const BlankMaker maker = change;
      Entry made{};
      maker(made);
      return made == blank_ ? maker : nullptr;
    } else {
      return nullptr;
    }
  }
  void ChangeAll() {
    ++changes_;
    lowest_changed_ = 0;
  }
  // A chunk made with room for all of its entries, so that they never move.
  std::vector<Entry>& ChunkFor(size_t chunk) {
    while (chunks_.size() <= chunk) {
      chunks_.emplace_back();
      chunks_.back().reserve(kChunk);
    }
    return chunks_[chunk];
  }
  void CopyEntries(const FixedTable& other) {
    for (std::vector<Entry>& chunk : chunks_) chunk.clear();
    for (size_t chunk = 0; chunk * kChunk < other.stored_; ++chunk) {
      const std::vector<Entry>& from = other.chunks_[chunk];
      ChunkFor(chunk).assign(from.begin(), from.end());
    }
    stored_ = other.stored_;
  }
  void Grow(size_t count) {
    for (size_t chunk = stored_ / kChunk; chunk * kChunk < count; ++chunk) {
      std::vector<Entry>& entries = ChunkFor(chunk);
      const size_t size = std::min(kChunk, count - chunk * kChunk);
      // An empty entry is made in place; copying one field by field costs several times more.
      if (blank_is_empty_) {
        entries.resize(size);
      } else if (make_blank_ != nullptr) {
        const size_t first_new = entries.size();
        entries.resize(size);
        for (size_t i = first_new; i < size; ++i) make_blank_(entries[i]);
      } else {
        entries.resize(size, blank_);
      }
    }
    stored_ = count;
  }

  std::vector<std::vector<Entry>> chunks_;  // entries k * kChunk.. in chunk k
  size_t stored_ = 0;
  Entry blank_{};
  bool blank_is_empty_ = true;       // blank_ is Entry{}: no ForEachEntry changed it
  BlankMaker make_blank_ = nullptr;  // makes blank_ out of Entry{}, when one is known
  std::uint64_t changes_ = 0;
  // What WatchChangesFromNow follows: a mark on the table, not part of its contents.
  mutable std::uint64_t watched_from_ = 0;
  mutable int lowest_changed_ = 0;
};
