#include "campaign_data/text_fill.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pieces of many lengths, at every offset of a buffer that is filled around the piece: the
// piece lands whole, nothing else changes, and the end returned is just past it.
TEST(PutText, CopiesEveryLengthExactlyAndTouchesNothingElse) {
  std::string source;
  for (int k = 0; k < 64; ++k) source += static_cast<char>('A' + k % 50);
  for (size_t size = 0; size <= 40; ++size) {
    for (size_t offset = 0; offset < 9; ++offset) {
      const std::string_view part = std::string_view(source).substr(offset, size);
      std::string buffer(64, '.');
      char* end = PutText(buffer.data() + offset + 3, part);
      EXPECT_EQ(end, buffer.data() + offset + 3 + size) << size;
      const std::string expected =
          std::string(offset + 3, '.') + std::string(part) + std::string(61 - offset - size, '.');
      EXPECT_EQ(buffer, expected) << "size " << size << ", offset " << offset;
    }
  }
}

}  // namespace
