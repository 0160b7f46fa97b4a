#pragma once

#include <cstddef>

// Maps `length` bytes of fresh memory whose first `head` bytes lie just below a 2 MiB boundary and
// the rest from that boundary on, asked to be backed by 2 MiB pages: a system without them, or
// with them switched off, keeps the usual ones. With `reserve_only` the mapping only sets the
// address space aside and counts against no memory limit until touched. Null where the system
// refuses the mapping.
char* MapOnLargePages(std::size_t length, std::size_t head, bool reserve_only);
