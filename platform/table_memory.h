#pragma once

#include <cstddef>
#include <new>

// Memory for the campaign's big tables, each set aside whole once and filled from its start as a
// campaign loads. Where the system offers memory pages of 2 MiB, a big table takes those: its
// first fill then costs the system a few page faults instead of one for every 4 KiB, which at a
// roster of a thousand squadrons is the most of what a start waits for. Smaller tables take
// the usual heap.
//
// How far the smallest campaign fills a big table decides how its first entries are backed.
enum class TableFill {
  // Some campaigns write only a few kilobytes into it: its first entries lie on small pages, so
  // that those campaigns do not have the system clear a whole large page for them.
  kFirstFew,
  // Every campaign writes more into it than a few small pages hold: it lies on large pages from
  // its first entry, since small pages at its start would only add page faults.
  kMany,
};
void* AllocateTableMemory(std::size_t bytes, TableFill fill = TableFill::kFirstFew);
void FreeTableMemory(void* memory, std::size_t bytes,
                     TableFill fill = TableFill::kFirstFew) noexcept;

// The allocator of a table's storage.
template <typename T, TableFill Fill = TableFill::kFirstFew>
struct TableAllocator {
  using value_type = T;
  TableAllocator() = default;
  template <typename U>
  struct rebind {
    using other = TableAllocator<U, Fill>;
  };
  template <typename U>
  TableAllocator(const TableAllocator<U, Fill>&) noexcept {}
  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateTableMemory(count * sizeof(T), Fill));
  }
  void deallocate(T* memory, std::size_t count) noexcept {
    FreeTableMemory(memory, count * sizeof(T), Fill);
  }
  template <typename U>
  bool operator==(const TableAllocator<U, Fill>&) const noexcept {
    return true;
  }
};
