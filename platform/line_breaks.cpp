/*
 * Finds the first line break, or the first control byte other than a tab, in a byte range. Where
 * SSE2 is built in, sixteen bytes are compared at once, and a byte loop takes the tail shorter
 * than a block; without SSE2 the byte loop does it all.
 */
#include "platform/line_breaks.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const char* FindLineBreak(const char* from, const char* end) {
#if defined(__SSE2__)
  // Whole blocks only: a load never reaches past the text's last byte.
  const __m128i carriage_return = _mm_set1_epi8('\r');
  const __m128i line_feed = _mm_set1_epi8('\n');
  for (; end - from >= 16; from += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i breaks =
        _mm_or_si128(_mm_cmpeq_epi8(block, carriage_return), _mm_cmpeq_epi8(block, line_feed));
    // movemask gives one bit per matching byte, the lowest for the first, so countr_zero is the
    // offset of the first match: a mask of 0b1000 gives from + 3.
    const int mask = _mm_movemask_epi8(breaks);
    if (mask != 0) return from + std::countr_zero(static_cast<unsigned>(mask));
  }
#endif
  for (; from < end; ++from) {
    if (*from == '\r' || *from == '\n') return from;
  }
  return end;
}

const char* FindLineBreakOrControl(const char* from, const char* end) {
#if defined(__SSE2__)
  const __m128i highest_control = _mm_set1_epi8(0x1F);
  const __m128i tab = _mm_set1_epi8('\t');
  for (; end - from >= 16; from += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    // A byte is below 0x20 when the lesser of it and 0x1F is the byte itself.
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(block, highest_control), block);
    // Tabs are taken out of the control mask, leaving the bytes below 0x20 that are not tabs.
    const int mask = _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi8(block, tab), control));
    if (mask != 0) return from + std::countr_zero(static_cast<unsigned>(mask));
  }
#endif
  for (; from < end; ++from) {
    // The cast makes bytes from 0x80 up count as large rather than negative, as the unsigned min
    // of the block loop does.
    if (static_cast<unsigned char>(*from) < 0x20 && *from != '\t') return from;
  }
  return end;
}
