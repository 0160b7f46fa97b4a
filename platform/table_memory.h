#pragma once

#include <cstddef>
#include <new>

// Memory for the campaign's big tables, each set aside whole once and filled from its start as a
// campaign loads. Where the system offers memory pages of 2 MiB, a big table takes those: its
// first fill then costs the system a few page faults instead of one for every 4 KiB, which at a
// roster of a thousand squadrons is the most of what a start waits for. Smaller tables take
// the usual heap.
void* AllocateTableMemory(std::size_t bytes);
void FreeTableMemory(void* memory, std::size_t bytes) noexcept;

// The allocator of a table's storage.
template <typename T>
struct TableAllocator {
  using value_type = T;
  TableAllocator() = default;
  template <typename U>
  TableAllocator(const TableAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateTableMemory(count * sizeof(T)));
  }
  void deallocate(T* memory, std::size_t count) noexcept {
    FreeTableMemory(memory, count * sizeof(T));
  }
  template <typename U>
  bool operator==(const TableAllocator<U>&) const noexcept {
    return true;
  }
};
