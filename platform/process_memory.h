#pragma once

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
