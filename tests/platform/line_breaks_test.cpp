#include "platform/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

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
