#include "platform/table_memory.h"

// Large pages on Windows need a privilege that a player's account does not hold: the tables
// take the heap.
void* AllocateTableMemory(std::size_t bytes, TableFill) {
  return ::operator new(bytes);
}

void FreeTableMemory(void* memory, std::size_t, TableFill) noexcept {
  ::operator delete(memory);
}
