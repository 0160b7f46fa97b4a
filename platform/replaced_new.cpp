// The program's operator new and delete: small blocks from the block pool, the rest from the C
// library. Linked into the program and the test programs, not into the libraries, so that the
// sanitizers' builds keep their own (they watch every block).
#include <cstdlib>
#include <new>

#include "platform/block_pool.h"

#if !defined(TAVREK_SANITIZED)

namespace {

// Address space only: memory is taken as the pool's chunks are first touched.
constexpr std::size_t kPoolReserve =
    sizeof(void*) >= 8 ? std::size_t{1} << 30 : std::size_t{64} << 20;

// Ready before the first constructor of the program runs and never destroyed, so that the
// blocks the last destructors give back still find it.
constinit BlockPool pool(kPoolReserve);

void* TakeBlock(std::size_t bytes) {
  if (void* const block = pool.Take(bytes)) return block;
  for (;;) {
    if (void* const block = std::malloc(bytes == 0 ? 1 : bytes)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* TakeBlockOrNull(std::size_t bytes) noexcept {
  try {
    return TakeBlock(bytes);
  } catch (...) {
    return nullptr;
  }
}

void GiveBlock(void* block) noexcept {
  if (pool.Owns(block)) {
    pool.Give(block);
  } else {
    std::free(block);
  }
}

}  // namespace

void* operator new(std::size_t bytes) {
  return TakeBlock(bytes);
}
void* operator new[](std::size_t bytes) {
  return TakeBlock(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return TakeBlockOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return TakeBlockOrNull(bytes);
}
void operator delete(void* block) noexcept {
  GiveBlock(block);
}
void operator delete[](void* block) noexcept {
  GiveBlock(block);
}
void operator delete(void* block, std::size_t) noexcept {
  GiveBlock(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  GiveBlock(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  GiveBlock(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  GiveBlock(block);
}

#endif
