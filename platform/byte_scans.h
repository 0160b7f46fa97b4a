#pragma once

#include <cstddef>
#include <string_view>

// The scans through whole file and message texts that look for bytes of a kind, besides the
// search for line ends (line_breaks.h): both look at sixteen bytes a step where the processor
// can, and at one byte a step elsewhere, with the same answers.

// The first place in [from, end) that holds `first` or `other_first` with `second` right after
// it, the `second` also before `end`; `end` when there is none.
const char* FindPair(const char* from, const char* end, char first, char other_first, char second);
// How many bytes of the text are below 0x20 (line ends and Ctrl-Z among them) or are `also`.
std::size_t CountControlBytesAnd(std::string_view text, char also);
