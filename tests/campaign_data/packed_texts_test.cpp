#include "campaign_data/packed_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Unpacked(const PackedTexts& texts) {
  std::vector<std::string> unpacked;
  for (size_t n = 0; n < texts.size(); ++n) unpacked.emplace_back(texts[n]);
  return unpacked;
}

// Empty texts, texts longer than a string keeps in itself and texts holding a NUL each come
// back as they went in, also after the buffer had to grow and after the list was cleared.
TEST(PackedTexts, GiveBackEachTextAsItWasAdded) {
  const std::vector<std::vector<std::string>> lists = {
      {},
      {""},
      {"", "", "Bexley"},
      {"Alden_Airfield", "", std::string(300, 'x'), std::string("a\0b", 3), "Carrow_Bridge"},
  };
  PackedTexts texts;
  for (const std::vector<std::string>& list : lists) {
    texts.clear();
    EXPECT_TRUE(texts.empty());
    for (const std::string& text : list) texts.push_back(text);
    EXPECT_EQ(texts.size(), list.size());
    EXPECT_EQ(Unpacked(texts), list);
  }
  texts.clear();
  texts.reserve(2, 4);
  texts.push_back("ab");
  texts.push_back("cd");
  texts.push_back("a text past the room reserved");
  EXPECT_EQ(Unpacked(texts),
            (std::vector<std::string>{"ab", "cd", "a text past the room reserved"}));
}

}  // namespace
