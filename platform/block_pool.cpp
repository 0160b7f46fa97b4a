#include "platform/block_pool.h"

#include <algorithm>

namespace {

// How much of the range is committed at once where the system needs that.
constexpr std::size_t kCommitStep = std::size_t{1} << 20;

constexpr std::size_t RoundUpToChunk(std::size_t bytes) {
  return (bytes + BlockPool::kChunk - 1) / BlockPool::kChunk * BlockPool::kChunk;
}

}  // namespace

bool BlockPool::Reserve() {
  if (reserve_failed_) return false;
  // The table of the chunks' size classes takes the first chunks; a range too small for it and
  // one chunk more serves nothing.
  const std::size_t table = RoundUpToChunk(reserve_ / kChunk);
  const AddressRange range = reserve_ > table ? ReserveAddressRange(reserve_) : AddressRange{};
  if (range.begin == nullptr) {
    reserve_failed_ = true;
    return false;
  }
  range_ = range;
  if (!CommitUpTo(table)) {
    Release();
    reserve_failed_ = true;
    return false;
  }
  used_.store(table, std::memory_order_release);
  return true;
}

bool BlockPool::CommitUpTo(std::size_t end) {
  while (committed_ < end) {
    const std::size_t step = std::min(kCommitStep, range_.size - committed_);
    if (!CommitAddressRange(range_.begin + committed_, step)) return false;
    committed_ += step;
  }
  return true;
}

bool BlockPool::StartChunk(std::size_t size_class) {
  if (range_.begin == nullptr && !Reserve()) return false;
  const std::size_t used = used_.load(std::memory_order_relaxed);
  if (range_.size - used < kChunk || !CommitUpTo(used + kChunk)) return false;
  char* const chunk = range_.begin + used;
  ChunkClasses()[used / kChunk] = static_cast<std::uint8_t>(size_class);
  used_.store(used + kChunk, std::memory_order_release);
  // Take() leaves a tail too short for one more block unused.
  carving_[size_class] = {chunk, chunk + kChunk};
  return true;
}

void BlockPool::Release() {
  ReleaseAddressRange(range_);
  range_ = {};
  used_.store(0, std::memory_order_release);
  committed_ = 0;
  std::fill(std::begin(free_), std::end(free_), nullptr);
  std::fill(std::begin(carving_), std::end(carving_), Carving{});
}
