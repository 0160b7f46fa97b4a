/*
 * Tests BlockPool, an allocator over one reserved range. Take hands out grain-aligned blocks by
 * size class up to kLargest and answers null once nothing is left. Give returns a block to its
 * class, which reuses it last in, first out. Owns tells whether an address lies in the pool's
 * range. The Pool wrapper calls Release as each test ends, so the range is given back even when an
 * assertion returns early.
 */
#include "platform/block_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A pool that gives its range back at the end of the test.
class Pool {
 public:
  explicit Pool(std::size_t reserve) : pool_(reserve) {}
  ~Pool() { pool_.Release(); }
  // Lets the tests write pool->Take as if Pool were the BlockPool.
  BlockPool* operator->() { return &pool_; }

 private:
  BlockPool pool_;
};

bool Aligned(const void* block) {
  // A block is aligned when its address is a whole multiple of kGrain.
  return reinterpret_cast<std::uintptr_t>(block) % BlockPool::kGrain == 0;
}

TEST(BlockPool, ServesEverySmallSizeWithDistinctAlignedBlocks) {
  Pool pool(64 * kMiB);
  std::vector<std::pair<char*, std::size_t>> taken;
  // Runs from 0 through kLargest, so a zero-byte request must also yield a distinct block.
  for (std::size_t size = 0; size <= BlockPool::kLargest; ++size) {
    auto* const block = static_cast<char*>(pool->Take(size));
    ASSERT_NE(block, nullptr) << size;
    EXPECT_TRUE(Aligned(block)) << size;
    EXPECT_TRUE(pool->Owns(block)) << size;
    // Fills each block with size % 251 so that neighbouring sizes write different bytes that fit
    // in one byte; any overlap would show in the check below.
    std::memset(block, static_cast<int>(size % 251), size);
    taken.emplace_back(block, size);
  }
  // No block overlaps another: each still holds what was written into it.
  for (const auto& [block, size] : taken) {
    for (std::size_t i = 0; i < size; ++i) {
      ASSERT_EQ(static_cast<unsigned char>(block[i]), size % 251) << size;
    }
  }
  // One byte past kLargest is refused.
  EXPECT_EQ(pool->Take(BlockPool::kLargest + 1), nullptr);
  for (const auto& [block, size] : taken) pool->Give(block);
}

TEST(BlockPool, GivenBlockServesItsOwnSizeClassOnly) {
  Pool pool(64 * kMiB);
  void* const first = pool->Take(40);
  pool->Give(first);
  // 33 to 48 bytes share a class with 40; 49 does not.
  void* const other_class = pool->Take(49);
  EXPECT_NE(other_class, first);
  // 33 is in 40's class, so it reuses the block just given back.
  EXPECT_EQ(pool->Take(33), first);
  void* const fresh = pool->Take(48);
  EXPECT_NE(fresh, first);
  pool->Give(fresh);
  pool->Give(first);
  // Last given, first taken again.
  EXPECT_EQ(pool->Take(48), first);
  EXPECT_EQ(pool->Take(48), fresh);
}

TEST(BlockPool, BlocksOfSizesThatDoNotFillAChunkEvenlyStayInsideTheirChunk) {
  Pool pool(64 * kMiB);
  // 48 and 1008 bytes leave a tail in every chunk; taken in turn, their chunks lie side by side.
  std::vector<std::pair<unsigned char*, std::size_t>> taken;
  for (int i = 0; i < 2000; ++i) {
    for (const std::size_t size : {std::size_t{48}, std::size_t{1008}}) {
      auto* const block = static_cast<unsigned char*>(pool->Take(size));
      ASSERT_NE(block, nullptr);
      const auto at = reinterpret_cast<std::uintptr_t>(block);
      // The first and last byte must fall in the same kChunk-sized window; a block crossing into
      // the next chunk would differ here.
      ASSERT_EQ(at / BlockPool::kChunk, (at + size - 1) / BlockPool::kChunk) << size << " " << i;
      std::memset(block, static_cast<int>(i % 200 + size % 7), size);
      taken.emplace_back(block, size);
    }
  }
  for (std::size_t k = 0; k < taken.size(); ++k) {
    const auto [block, size] = taken[k];
    // Each round pushed two blocks, so k / 2 recovers the round number i that the fill used.
    const auto expected = static_cast<unsigned char>((k / 2) % 200 + size % 7);
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], expected) << k;
  }
  for (const auto& [block, size] : taken) pool->Give(block);
}

TEST(BlockPool, OwnsOnlyItsOwnBlocks) {
  Pool pool(64 * kMiB);
  void* const block = pool->Take(8);
  void* const elsewhere = std::malloc(8);
  int on_stack = 0;
  EXPECT_TRUE(pool->Owns(block));
  EXPECT_FALSE(pool->Owns(elsewhere));
  EXPECT_FALSE(pool->Owns(&on_stack));
  EXPECT_FALSE(pool->Owns(nullptr));
  std::free(elsewhere);
  pool->Give(block);
  BlockPool untouched(64 * kMiB);
  EXPECT_FALSE(untouched.Owns(&on_stack));
  EXPECT_FALSE(untouched.Owns(nullptr));
}

TEST(BlockPool, FullRangeRefusesUntilABlockComesBack) {
  // Room for the chunks' table and three chunks: 3 x 16 blocks of the largest size.
  Pool pool(4 * BlockPool::kChunk);
  // With the sizes in the comment above, this gives 16 blocks per chunk.
  const std::size_t per_chunk = BlockPool::kChunk / BlockPool::kLargest;
  std::set<void*> taken;
  while (void* const block = pool->Take(BlockPool::kLargest)) {
    ASSERT_TRUE(taken.insert(block).second);
  }
  EXPECT_EQ(taken.size(), 3 * per_chunk);
  EXPECT_EQ(pool->Take(1), nullptr);
  void* const back = *taken.begin();
  pool->Give(back);
  // A request 10 bytes smaller is in the same class, so it gets the returned block; a 1-byte
  // request still has no chunk to draw from.
  EXPECT_EQ(pool->Take(BlockPool::kLargest - 10), back);
  EXPECT_EQ(pool->Take(1), nullptr);
}

TEST(BlockPool, RangeTooSmallForItsTableServesNothing) {
  // One chunk's worth of range is used up by the table, so every request fails, the second as well
  // as the first.
  Pool pool(BlockPool::kChunk);
  EXPECT_EQ(pool->Take(16), nullptr);
  EXPECT_EQ(pool->Take(16), nullptr);
}

TEST(BlockPool, ThreadsTakingAndGivingAtOnceNeverShareABlock) {
  Pool pool(64 * kMiB);
  BlockPool* const shared = pool.operator->();
  constexpr int kThreads = 4;
  constexpr int kRounds = 20000;
  std::vector<std::thread> threads;
  std::vector<int> faults(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([shared, t, &faults] {
      std::vector<unsigned char*> held;
      for (int round = 0; round < kRounds; ++round) {
        // Sizes run from 16 to 215 and differ between threads, so the threads share size classes
        // at different times.
        const std::size_t size = 16 + (round * 7 + t * 13) % 200;
        auto* const block = static_cast<unsigned char*>(shared->Take(size));
        if (block == nullptr) {
          ++faults[t];
          continue;
        }
        // Each thread stamps its blocks with t + 1; a block handed to two threads at once would be
        // overwritten and counted as a fault when checked.
        std::memset(block, t + 1, 16);
        held.push_back(block);
        // Blocks go back in batches of 65, checked just before each Give, so takes and gives
        // interleave across threads.
        if (held.size() > 64) {
          for (unsigned char* old : held) {
            for (int i = 0; i < 16; ++i) faults[t] += old[i] != t + 1;
            shared->Give(old);
          }
          held.clear();
        }
      }
      for (unsigned char* old : held) shared->Give(old);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(faults[t], 0) << t;
}

}  // namespace
