/*
 * Checks how a menu caption with ampersand marks is shown and which key it answers to: a single
 * mark is dropped and flags the letter after it, and a doubled one shows as one literal ampersand.
 */
#include "platform/captions.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ShownCaption, ACaptionShowsWithoutItsAcceleratorMarks) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Files", "Files"},
      {"Save Copy of &Mission", "Save Copy of Mission"},
      {"Squadrons && Pilots", "Squadrons & Pilots"},
      {"&&&x", "&x"},
      {"Plain", "Plain"},
      {"&", ""}};
  for (const auto& [caption, shown] : cases) EXPECT_EQ(ShownCaption(caption), shown) << caption;
}

// In "&&&x" the doubled mark is literal and the third marks 'x'; a lone doubled mark or a mark
// with nothing after it gives the zero character.
TEST(AcceleratorKey, IsTheLetterAfterTheMarkInLowerCase) {
  const std::pair<const char*, char> cases[] = {{"&Files", 'f'},
                                                {"Set Game &Version", 'v'},
                                                {"Squadrons && Pilots", '\0'},
                                                {"&&&x", 'x'},
                                                {"Plain", '\0'},
                                                {"&", '\0'},
                                                {"E&xit", 'x'}};
  for (const auto& [caption, key] : cases) EXPECT_EQ(AcceleratorKey(caption), key) << caption;
}

}  // namespace
