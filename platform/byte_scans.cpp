#include "platform/byte_scans.h"

#include "platform/line_breaks.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsControl(char c) {
  return static_cast<unsigned char>(c) < 0x20;
}

#if defined(__SSE2__)
constexpr std::ptrdiff_t kBlock = 16;

__m128i LoadBlock(const char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The bytes of the block below 0x20: a byte is when the lesser of it and 0x1F is the byte itself.
__m128i ControlBytesOf(__m128i block) {
  return _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1F)), block);
}

// The sum of the sixteen bytes, each taken as a count of up to 255.
std::size_t SumOfBytes(__m128i counts) {
  const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
  return static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}

// The first byte a mask of whole blocks marks, or null when it marks none.
const char* FirstMarked(const char* block, __m128i marks) {
  const int mask = _mm_movemask_epi8(marks);
  return mask == 0 ? nullptr : block + std::countr_zero(static_cast<unsigned>(mask));
}
#endif

}  // namespace

const char* FindLineBreak(const char* from, const char* end) {
#if defined(__SSE2__)
  // Whole blocks only: a load never reaches past the text's last byte.
  const __m128i carriage_return = _mm_set1_epi8('\r');
  const __m128i line_feed = _mm_set1_epi8('\n');
  for (; end - from >= kBlock; from += kBlock) {
    const __m128i block = LoadBlock(from);
    const __m128i breaks =
        _mm_or_si128(_mm_cmpeq_epi8(block, carriage_return), _mm_cmpeq_epi8(block, line_feed));
    if (const char* found = FirstMarked(from, breaks)) return found;
  }
#endif
  for (; from < end; ++from) {
    if (*from == '\r' || *from == '\n') return from;
  }
  return end;
}

const char* FindLineBreakOrControl(const char* from, const char* end) {
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  for (; end - from >= kBlock; from += kBlock) {
    const __m128i block = LoadBlock(from);
    const __m128i control = _mm_andnot_si128(_mm_cmpeq_epi8(block, tab), ControlBytesOf(block));
    if (const char* found = FirstMarked(from, control)) return found;
  }
#endif
  for (; from < end; ++from) {
    if (IsControl(*from) && *from != '\t') return from;
  }
  return end;
}

const char* FindPair(const char* from, const char* end, char first, char other_first, char second) {
#if defined(__SSE2__)
  // The block of the second bytes starts one further on, so it too must end before `end`.
  const __m128i firsts = _mm_set1_epi8(first);
  const __m128i other_firsts = _mm_set1_epi8(other_first);
  const __m128i seconds = _mm_set1_epi8(second);
  for (; end - from > kBlock; from += kBlock) {
    const __m128i block = LoadBlock(from);
    const __m128i starts =
        _mm_or_si128(_mm_cmpeq_epi8(block, firsts), _mm_cmpeq_epi8(block, other_firsts));
    const __m128i pairs = _mm_and_si128(starts, _mm_cmpeq_epi8(LoadBlock(from + 1), seconds));
    if (const char* found = FirstMarked(from, pairs)) return found;
  }
#endif
  for (; end - from > 1; ++from) {
    if ((*from == first || *from == other_first) && from[1] == second) return from;
  }
  return end;
}

std::size_t CountControlBytesAnd(std::string_view text, char also) {
  const char* from = text.data();
  const char* const end = from + text.size();
  std::size_t count = 0;
#if defined(__SSE2__)
  // Each byte of `counts` counts its column of blocks, up to 255 blocks; then the columns are
  // summed into the total.
  constexpr int kMostBlocksCounted = 255;
  const __m128i alsos = _mm_set1_epi8(also);
  const __m128i zero = _mm_setzero_si128();
  while (end - from >= kBlock) {
    __m128i counts = zero;
    for (int blocks = 0; blocks < kMostBlocksCounted && end - from >= kBlock;
         ++blocks, from += kBlock) {
      const __m128i block = LoadBlock(from);
      const __m128i marks = _mm_or_si128(ControlBytesOf(block), _mm_cmpeq_epi8(block, alsos));
      counts = _mm_sub_epi8(counts, marks);  // a mark is -1
    }
    count += SumOfBytes(counts);
  }
  // The last bytes of a text of a block or more: its last block, of which only the bytes not
  // counted yet count.
  if (from < end && text.size() >= kBlock) {
    const __m128i block = LoadBlock(end - kBlock);
    const __m128i marks = _mm_or_si128(ControlBytesOf(block), _mm_cmpeq_epi8(block, alsos));
    const __m128i places = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const auto counted = static_cast<int>(kBlock - (end - from));
    const __m128i uncounted = _mm_cmpgt_epi8(places, _mm_set1_epi8(static_cast<char>(counted - 1)));
    count += SumOfBytes(_mm_sub_epi8(zero, _mm_and_si128(marks, uncounted)));
    from = end;
  }
#endif
  for (; from < end; ++from) count += IsControl(*from) || *from == also ? 1 : 0;
  return count;
}
