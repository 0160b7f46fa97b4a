#pragma once

#include <cstdint>

// Sets up how this process takes memory from the system, once, at the start of the program
// before it reads a campaign. Where the system has memory pages of 2 MiB, the heap is set aside
// in one large step and backed by those: a start or a pass fills some tens of megabytes of
// fresh heap with file texts, tables and records, and each 4 KiB page first touched costs a
// page fault, which on a virtual machine is as dear as several thousand instructions.
// Elsewhere, and under the sanitizers, the heap stays as the C library keeps it.
// What the preparation could do on this system.
enum class HeapPages {
  kUsual,       // the heap stays as the C library keeps it
  kLarge,       // the heap is advised for large pages from its next growth on
  kLargeWhole,  // and its first large page is whole: none of it is held in small pages
};
HeapPages PrepareProcessMemory();

// The whole pages that hold the code from `first` to `last`, the addresses of the two marks the
// link puts around the code a start runs; empty when the marks are out of order or too far apart
// to enclose only that code (a build that lays its functions out in no particular order).
struct CodeSpan {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};
CodeSpan HotCodeSpan(std::uintptr_t first, std::uintptr_t last);
