#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include <ext/atomicity.h>

#include "platform/address_range.h"

// The program's small blocks: strings, list nodes and short arrays, which a pass takes and gives
// back by the hundred thousand. Each size class (16 bytes apart, up to kLargest) is carved from
// chunks of its own in one reserved stretch of address space, and a block given back waits on its
// class's list for the next one of that size. Taking or giving one is a few instructions where the
// C library's allocator, starting cold in a short-lived process, spends a hundred and more.
// Larger blocks, and any once the stretch is full, are the caller's to take elsewhere.
//
// Memory given back stays with its size class for the life of the pool: a run of the program
// takes the same mix of sizes pass after pass, so the pool holds about its busiest moment.
class BlockPool {
 public:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kClasses = kLargest / kGrain;
  static constexpr std::size_t kChunk = std::size_t{16} << 10;

  // Sets aside nothing yet: the range of `reserve` bytes is reserved by the first block taken.
  explicit constexpr BlockPool(std::size_t reserve) : reserve_(reserve) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // A block of at least `bytes`, aligned to kGrain; nullptr when the pool does not serve that
  // size or has no room left.
  void* Take(std::size_t bytes) {
    if (bytes > kLargest) return nullptr;
    const std::size_t size_class = bytes == 0 ? 0 : (bytes - 1) / kGrain;
    const Lock lock(busy_);
    if (FreeBlock* block = free_[size_class]) {
      free_[size_class] = block->next;
      return block;
    }
    Carving& carving = carving_[size_class];
    const std::size_t size = (size_class + 1) * kGrain;
    if (static_cast<std::size_t>(carving.end - carving.next) < size && !StartChunk(size_class)) {
      return nullptr;
    }
    void* const block = carving.next;
    carving.next += size;
    return block;
  }

  // Whether `block` came from this pool.
  bool Owns(const void* block) const {
    return Offset(block) < used_.load(std::memory_order_acquire);
  }

  // Takes back a block this pool gave out.
  void Give(void* block) {
    const std::size_t chunk = Offset(block) / kChunk;
    auto* const freed = static_cast<FreeBlock*>(block);
    const Lock lock(busy_);
    const std::size_t size_class = ChunkClasses()[chunk];
    freed->next = free_[size_class];
    free_[size_class] = freed;
  }

  // Gives the reserved range back to the system; every block taken must be back already. For a
  // pool that does not live as long as the program.
  void Release();

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Carving {
    char* next = nullptr;
    char* end = nullptr;
  };

  // Spins while another thread holds the pool; takes no lock at all while the process has one
  // thread, which is nearly always.
  class Lock {
   public:
    explicit Lock(std::atomic_flag& busy) {
      if (__gnu_cxx::__is_single_threaded()) return;
      busy_ = &busy;
      while (busy.test_and_set(std::memory_order_acquire)) {
      }
    }
    ~Lock() {
      if (busy_ != nullptr) busy_->clear(std::memory_order_release);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    std::atomic_flag* busy_ = nullptr;
  };

  std::size_t Offset(const void* block) const {
    return reinterpret_cast<std::uintptr_t>(block) - reinterpret_cast<std::uintptr_t>(range_.begin);
  }

  // Each chunk's size class, kept at the start of the range.
  std::uint8_t* ChunkClasses() const { return reinterpret_cast<std::uint8_t*>(range_.begin); }
  // Opens a fresh chunk for `size_class`; false when the range is full or cannot be committed.
  bool StartChunk(std::size_t size_class);
  bool Reserve();
  // Commits the range up to `end`, a step at a time.
  bool CommitUpTo(std::size_t end);

  std::size_t reserve_;
  AddressRange range_{};
  // The bytes at the range's start handed to chunks so far (the blocks Owns() recognises); the
  // first `committed_` bytes are usable.
  std::atomic<std::size_t> used_{0};
  std::size_t committed_ = 0;
  bool reserve_failed_ = false;
  FreeBlock* free_[kClasses] = {};
  Carving carving_[kClasses] = {};
  std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
};
