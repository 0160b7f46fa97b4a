#include "platform/table_memory.h"

#include <sys/mman.h>

#include "platform/large_pages_posix.h"

namespace {

// The first entries of a table that a small campaign barely starts lie on small pages and only
// the rest on large ones: such a campaign writes a few kilobytes into a table sized for the
// largest, and a whole large page costs the system about as much as eight faults of small pages.
// A large campaign pays a few small page faults more.
constexpr std::size_t kSmallPagedHead = std::size_t{32} << 10;

// Under the sanitizers every table stays on the heap, where they look for faults.
#if defined(TAVREK_SANITIZED)
constexpr bool kLargePagesWanted = false;
#else
constexpr bool kLargePagesWanted = true;
#endif

bool TakesLargePages(std::size_t bytes) {
  return kLargePagesWanted && bytes >= kLargePageBytes;
}

std::size_t SmallPagedHead(TableFill fill) {
  return fill == TableFill::kFirstFew ? kSmallPagedHead : 0;
}

// What a big table keeps mapped: its head and whole large pages for the rest.
std::size_t Mapped(std::size_t bytes, std::size_t head) {
  return head + RoundUpToLargePages(bytes - head);
}

}  // namespace

void* AllocateTableMemory(std::size_t bytes, TableFill fill) {
  if (!TakesLargePages(bytes)) return ::operator new(bytes);
  const std::size_t head = SmallPagedHead(fill);
  char* const memory = MapOnLargePages(Mapped(bytes, head), head, false);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

void FreeTableMemory(void* memory, std::size_t bytes, TableFill fill) noexcept {
  if (!TakesLargePages(bytes)) {
    ::operator delete(memory);
    return;
  }
  ::munmap(memory, Mapped(bytes, SmallPagedHead(fill)));
}
