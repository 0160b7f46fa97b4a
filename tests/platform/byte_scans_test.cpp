#include "platform/byte_scans.h"
#include "platform/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct Finder {
  const char* name;
  const char* (*find)(const char* from, const char* end);
  bool (*stops_at)(unsigned char byte);
};

class LineBreakSearch : public testing::TestWithParam<Finder> {};

// One byte of each kind at every place of a text longer than three blocks of the search, looked
// for from every start before it and up to ends before, at and after it: the search answers as
// looking at each byte in turn, also where a block of the search or the text ends. Bytes of the
// upper half would pass for control characters if compared with a sign.
TEST_P(LineBreakSearch, AnswersAsLookingAtEachByteInTurn) {
  const Finder& finder = GetParam();
  const char kinds[] = {'\r',   '\n', '\t',   '\x00', '\x01', '\x1a',
                        '\x1f', ' ',  '\x7f', '\x80', '\xff'};
  for (const char kind : kinds) {
    for (size_t at = 0; at < 52; ++at) {
      std::string text(52, 'x');
      text[at] = kind;
      const char* const begin = text.data();
      for (size_t from = 0; from <= at; ++from) {
        for (const size_t end : {at, at + 1, text.size()}) {
          const char* expected = begin + end;
          for (const char* p = begin + from; p < begin + end; ++p) {
            if (finder.stops_at(static_cast<unsigned char>(*p))) {
              expected = p;
              break;
            }
          }
          ASSERT_EQ(finder.find(begin + from, begin + end), expected)
              << finder.name << ": byte " << static_cast<int>(kind) << " at " << at << ", from "
              << from << " to " << end;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Finders, LineBreakSearch,
    testing::Values(Finder{"line break", FindLineBreak,
                           [](unsigned char byte) { return byte == '\r' || byte == '\n'; }},
                    Finder{"line break or control", FindLineBreakOrControl,
                           [](unsigned char byte) { return byte < 0x20 && byte != '\t'; }}),
    [](const testing::TestParamInfo<Finder>& info) {
      return info.index == 0 ? std::string("LineBreak") : std::string("LineBreakOrControl");
    });

}  // namespace

namespace {

// The pair search against a look at each place in turn: a first byte of either kind at every
// place of a text longer than three blocks, with the second byte after it or not, the pair cut
// by the end of the search, and bytes that differ from the wanted ones only in their top bit.
TEST(FindPair, AnswersAsLookingAtEachPlaceInTurn) {
  const auto slow_find = [](const char* from, const char* end) {
    for (; end - from > 1; ++from) {
      if ((*from == 'A' || *from == 'a') && from[1] == ' ') return from;
    }
    return end;
  };
  const char firsts[] = {'A', 'a', '\xC1', 'x'};
  const char seconds[] = {' ', '\xA0', 'A'};
  for (const char first : firsts) {
    for (const char second : seconds) {
      for (size_t at = 0; at + 1 < 52; ++at) {
        std::string text(52, 'x');
        text[at] = first;
        text[at + 1] = second;
        const char* const begin = text.data();
        for (size_t from = 0; from <= at + 1; ++from) {
          for (const size_t end : {at + 1, at + 2, text.size()}) {
            ASSERT_EQ(FindPair(begin + from, begin + end, 'A', 'a', ' '),
                      slow_find(begin + from, begin + end))
                << "pair " << static_cast<int>(first) << " " << static_cast<int>(second) << " at "
                << at << ", from " << from << " to " << end;
          }
        }
      }
    }
  }
}

// Two pairs in one block, and pairs that overlap ("A A"), are found one after the other.
TEST(FindPair, FindsEachPairOfABlockInOrder) {
  const std::string text = "xxA A xxxa xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";
  std::vector<size_t> found;
  const char* const end = text.data() + text.size();
  for (const char* at = FindPair(text.data(), end, 'A', 'a', ' '); at != end;
       at = FindPair(at + 1, end, 'A', 'a', ' ')) {
    found.push_back(static_cast<size_t>(at - text.data()));
  }
  EXPECT_EQ(found, (std::vector<size_t>{2, 4, 9}));
}

// The count against a look at each byte: texts of every length around the block size, each
// byte of a kind, and texts long enough that one byte of a block's count would overflow.
TEST(CountControlBytesAnd, CountsAsLookingAtEachByte) {
  const auto slow_count = [](std::string_view text, char also) {
    size_t count = 0;
    for (const char c : text) count += static_cast<unsigned char>(c) < 0x20 || c == also ? 1 : 0;
    return count;
  };
  const char kinds[] = {'\r', '\n', '\t', '\x00', '\x1f', ' ', '[', '\x7f', '\x80', '\x9b', '\xff'};
  for (const char kind : kinds) {
    for (size_t size = 0; size < 52; ++size) {
      for (size_t every = 1; every <= 3; ++every) {
        std::string text(size, 'x');
        for (size_t at = 0; at < size; at += every) text[at] = kind;
        ASSERT_EQ(CountControlBytesAnd(text, '['), slow_count(text, '['))
            << "byte " << static_cast<int>(kind) << " every " << every << " of " << size;
      }
    }
  }
  for (const size_t size : {size_t{255 * 16}, size_t{256 * 16}, size_t{10000}, size_t{70001}}) {
    EXPECT_EQ(CountControlBytesAnd(std::string(size, '\n'), '['), size);
    EXPECT_EQ(CountControlBytesAnd(std::string(size, '['), '['), size);
    EXPECT_EQ(CountControlBytesAnd(std::string(size, '['), ']'), 0u);
  }
}

}  // namespace
