// A field assigned a part of its own short text never takes the long-text path, but GCC's bounds
// check and overread check follow that path into the word anyway and warn; the tests below run
// both paths.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif

#include "campaign_data/short_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "campaign_data/position_text.h"

namespace {

// A field hands out a std::string only when one is asked for by name: a conversion made unseen
// gave a temporary whose characters were kept past the statement that made it.
static_assert(!std::is_convertible_v<const ShortText&, std::string>);
static_assert(std::is_convertible_v<const ShortText&, std::string_view>);
static_assert(!std::is_convertible_v<const TinyText&, std::string>);
static_assert(std::is_convertible_v<const TinyText&, std::string_view>);
static_assert(!std::is_convertible_v<const SharedText&, std::string>);
static_assert(std::is_convertible_v<const SharedText&, std::string_view>);
static_assert(!std::is_convertible_v<const PositionText&, std::string>);
static_assert(std::is_convertible_v<const PositionText&, std::string_view>);

// Every field keeps any text; they differ in how much is kept in place and in whether copies
// share a longer text.
template <typename Text>
class TextFieldTest : public ::testing::Test {};
using TextFields = ::testing::Types<ShortText, TinyText, SharedText, PositionText>;
TYPED_TEST_SUITE(TextFieldTest, TextFields);

// Lengths on both sides of what each field keeps in place (7, 15 and 23), and far beyond.
const std::vector<std::string_view> kTexts{"",
                                           "d",
                                           "000",
                                           "1920",
                                           "1234567",
                                           "12345678",
                                           "Minneapolis",
                                           "123456789012345",
                                           "1234567890123456",
                                           "218643.00 146050.00",
                                           "12345678901234567890123",
                                           "123456789012345678901234",
                                           "A much longer home town of a pilot"};

TYPED_TEST(TextFieldTest, KeepsTextsOfEveryLengthAndCopiesThemApart) {
  for (const std::string_view text : kTexts) {
    TypeParam field(text);
    EXPECT_EQ(field.view(), text);
    EXPECT_EQ(field.size(), text.size());
    EXPECT_EQ(field.str(), std::string(text));
    TypeParam copy = field;
    field = "x";
    EXPECT_EQ(copy.view(), text);
    EXPECT_EQ(field.view(), "x");
    TypeParam moved = std::move(copy);
    EXPECT_EQ(moved.view(), text);
    EXPECT_TRUE(copy.empty());  // NOLINT: a field moved from is empty
    TypeParam assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), text);
    EXPECT_TRUE(moved.empty());  // NOLINT: a field moved from is empty
  }
}

// Every text after every other in one field: the field goes from one form to the other and
// back, and a text of the same length takes the place of the last.
TYPED_TEST(TextFieldTest, TakesEachTextAfterAnyOther) {
  for (const std::string_view before : kTexts) {
    for (const std::string_view after : kTexts) {
      TypeParam field(before);
      field = after;
      EXPECT_EQ(field.view(), after) << "after \"" << before << "\"";
      field.clear();
      EXPECT_TRUE(field.empty());
      field = before;
      EXPECT_EQ(field.view(), before);
    }
  }
}

// The start or the end of its own text, in either form, whether it keeps its form or not.
TYPED_TEST(TextFieldTest, TakesPartOfItsOwnText) {
  for (const std::string_view text : kTexts) {
    for (size_t cut = 1; cut < text.size(); ++cut) {
      TypeParam end(text);
      end = end.view().substr(cut);
      EXPECT_EQ(end.view(), text.substr(cut));
      TypeParam start(text);
      start = start.view().substr(0, cut);
      EXPECT_EQ(start.view(), text.substr(0, cut));
    }
  }
}

// Characters changed through the field stay changed, in either form; comparisons and joins go
// by the text.
TYPED_TEST(TextFieldTest, ChangesItsCharactersInPlaceAndComparesByText) {
  for (const std::string_view text : {"1920", "Minneapolis, Minnesota"}) {
    TypeParam field(text);
    field.back() = '#';
    field[0] = '_';
    std::string expected(text);
    expected.back() = '#';
    expected.front() = '_';
    EXPECT_EQ(field.view(), expected);
    EXPECT_EQ(field, TypeParam(expected));
    EXPECT_LT(field, TypeParam(expected + "!"));
    EXPECT_EQ(field + "!", expected + "!");
    field += "?";
    EXPECT_EQ(field.view(), expected + "?");
  }
}

// A field compares with a field of any other kind by its text, short or long, either way round.
TYPED_TEST(TextFieldTest, ComparesWithTheOtherKindsByText) {
  for (const std::string_view text : {"Y", "Minneapolis, Minnesota"}) {
    const TypeParam field(text);
    EXPECT_TRUE(field == ShortText(text) && ShortText(text) == field);
    EXPECT_TRUE(field == TinyText(text) && TinyText(text) == field);
    EXPECT_TRUE(field == SharedText(text) && SharedText(text) == field);
    EXPECT_TRUE(field == PositionText(text) && PositionText(text) == field);
    EXPECT_TRUE(field != ShortText("N") && TinyText("N") != field);
  }
}

// Texts of every length, each character telling its place, so that a character copied to the
// wrong place, or left from the text before, shows.
std::vector<std::string> TextsOfEveryLength(size_t longest) {
  std::vector<std::string> texts;
  for (size_t length = 0; length <= longest; ++length) {
    std::string text;
    for (size_t at = 0; at < length; ++at) text += static_cast<char>('A' + at);
    texts.push_back(text);
  }
  return texts;
}

// Short texts are copied as fixed runs that overlap: every length given after every other, and
// every part of each taken from the field's own text, reads back as given.
TYPED_TEST(TextFieldTest, TakesTextsOfEachLengthAfterThoseOfEachOther) {
  const std::vector<std::string> texts = TextsOfEveryLength(30);
  for (const std::string& before : texts) {
    for (const std::string& after : texts) {
      TypeParam field(before);
      field = std::string_view(after);
      ASSERT_EQ(field.view(), after) << "after \"" << before << "\"";
    }
    for (size_t from = 0; from <= before.size(); ++from) {
      TypeParam field(before);
      field = field.view().substr(from);
      ASSERT_EQ(field.view(), std::string_view(before).substr(from));
    }
  }
}

// The comparison by fixed runs answers as a comparison of the whole texts: for texts of every
// length, the same text, one a character longer or shorter, and one differing at any single place.
TEST(SameCharacters, AnswersAsTheWholeTextsCompare) {
  for (const std::string& text : TextsOfEveryLength(40)) {
    EXPECT_TRUE(SameCharacters(text, std::string(text))) << text;
    EXPECT_FALSE(SameCharacters(text, text + "x")) << text;
    EXPECT_FALSE(SameCharacters(text + "x", text)) << text;
    for (size_t at = 0; at < text.size(); ++at) {
      std::string other = text;
      other[at] = '#';
      EXPECT_FALSE(SameCharacters(text, other)) << text << " at " << at;
      EXPECT_FALSE(SameCharacters(other, text)) << text << " at " << at;
    }
  }
  EXPECT_TRUE(SameCharacters("", std::string_view()));
}

// A code of a known width is taken as Assign takes it, into a field holding a short text or a
// block alike.
TEST(TinyText, AssignWidthTakesWhatAssignTakes) {
  const std::string line = "^d 1920 -22 0123456";
  for (const std::string_view before : {"", "7", "A longer home town"}) {
    for (size_t at = 0; at + 7 <= line.size(); ++at) {
      const char* const from = line.data() + at;
      const auto check = [&](TinyText& field, size_t width) {
        TinyText expected(before);
        expected = std::string_view(from, width);
        EXPECT_EQ(field.view(), expected.view()) << "width " << width << " at " << at;
        EXPECT_EQ(field.size(), width);
      };
      TinyText one(before);
      check(one.AssignWidth<1>(from), 1);
      TinyText three(before);
      check(three.AssignWidth<3>(from), 3);
      TinyText four(before);
      check(four.AssignWidth<4>(from), 4);
      TinyText seven(before);
      check(seven.AssignWidth<7>(from), 7);
    }
  }
}

// The look at the word answers as a look at each character: for texts of every length around the
// width, with every byte value at each place among digits (the bytes next to '0' and '9', the
// high ones that carry when added to and the low ones that borrow), and for long texts in blocks.
TEST(TinyText, HoldsDigitsAnswersAsEachCharacterIsLookedAt) {
  const auto by_characters = [](std::string_view text, size_t width) {
    if (text.size() != width) return false;
    for (const char c : text) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  const auto holds = [](const TinyText& field, size_t width) {
    switch (width) {
      case 1:
        return field.HoldsDigits<1>();
      case 2:
        return field.HoldsDigits<2>();
      case 3:
        return field.HoldsDigits<3>();
      case 4:
        return field.HoldsDigits<4>();
      case 5:
        return field.HoldsDigits<5>();
      case 6:
        return field.HoldsDigits<6>();
      default:
        return field.HoldsDigits<7>();
    }
  };
  int digit_texts = 0;
  for (size_t length = 0; length <= 9; ++length) {
    for (size_t at = 0; at < std::max<size_t>(length, 1); ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text(length, '9');
        if (at < length) text[at] = static_cast<char>(byte);
        // Neighbours that a carry or borrow of the changed byte would reach.
        if (at + 1 < length) text[at + 1] = byte % 2 == 0 ? '0' : '9';
        const TinyText field(text);
        for (size_t width = 1; width <= TinyText::kInPlace; ++width) {
          const bool expected = by_characters(text, width);
          digit_texts += expected ? 1 : 0;
          ASSERT_EQ(holds(field, width), expected)
              << "byte " << byte << " at " << at << " of " << length << ", width " << width;
        }
      }
    }
  }
  EXPECT_GT(digit_texts, 0);
  EXPECT_TRUE(TinyText("000").HoldsDigits<3>());
  EXPECT_FALSE(TinyText("00").HoldsDigits<3>());
  EXPECT_FALSE(TinyText("0 0").HoldsDigits<3>());
  EXPECT_FALSE(TinyText("12345678").HoldsDigits<7>());
}

// A roster's codes and counts are kept in place, in one word; only a longer text takes a block.
TEST(TinyText, KeepsACodeCountOrYearWithinOneWord) {
  static_assert(sizeof(TinyText) == 8 && alignof(TinyText) == 8);
  for (const std::string_view text : {"", "^", "007", "1920", "-16", "1234567"}) {
    const TinyText field(text);
    const auto* const own = reinterpret_cast<const char*>(&field);
    EXPECT_GE(field.data(), own) << text;
    EXPECT_LE(field.data() + field.size(), own + sizeof field) << text;
  }
}

// A longer text's block is named by the whole aligned word, so that a leak checker scanning the
// records for the blocks they reach finds it.
TEST(TinyText, HoldsALongTextsBlockByItsAddressInTheWholeWord) {
  const TinyText field("Cornelius Ellis");
  std::uintptr_t word = 0;
  static_assert(sizeof word <= sizeof field);
  std::memcpy(&word, &field, sizeof word);
  const auto* const own = reinterpret_cast<const char*>(&field);
  EXPECT_FALSE(field.data() >= own && field.data() < own + sizeof field);
  EXPECT_EQ(word % alignof(std::uint32_t), 0U);
  EXPECT_LE(word, reinterpret_cast<std::uintptr_t>(field.data()));
  EXPECT_LE(reinterpret_cast<std::uintptr_t>(field.data()) - word, sizeof(std::uint64_t));
}

// Copies of a longer text hold one block between them, which outlives any of them; a change
// through one copy, by character or by a new text, leaves the others as they were.
TEST(SharedText, CopiesShareALongTextUntilOneOfThemChanges) {
  for (const std::string_view text : {"1default.bmp", "DGen\\Photo", "abc"}) {
    const bool long_text = text.size() > SharedText::kInPlace;
    auto first = std::make_unique<SharedText>(text);
    SharedText second = *first;
    SharedText third;
    third = second;
    EXPECT_EQ(std::as_const(second).data() == std::as_const(*first).data(), long_text) << text;
    EXPECT_EQ(std::as_const(third).data() == std::as_const(*first).data(), long_text) << text;
    first.reset();
    EXPECT_EQ(second.view(), text);
    second[0] = '_';
    EXPECT_EQ(second.view(), "_" + std::string(text.substr(1)));
    EXPECT_EQ(third.view(), text);
    third = "x";
    EXPECT_EQ(third.view(), "x");
  }
}

// A field given the text it holds keeps its block; one given the text another holds shares that
// one's block, and takes a block of its own for any other text.
TEST(SharedText, AssignSharingSharesOnlyTheSameText) {
  const SharedText skin("1default.bmp");
  SharedText same;
  same.AssignSharing("1default.bmp", skin);
  EXPECT_EQ(std::as_const(same).data(), skin.data());
  same = std::string("1default.bmp");
  EXPECT_EQ(std::as_const(same).data(), skin.data());
  SharedText other;
  other.AssignSharing("2default.bmp", skin);
  EXPECT_EQ(other.view(), "2default.bmp");
  EXPECT_NE(std::as_const(other).data(), skin.data());
  EXPECT_EQ(skin.view(), "1default.bmp");
}

}  // namespace
