#include <gtest/gtest.h>

#include <string>

#include "platform/dialogs.h"

namespace {

using namespace std::string_literals;

TEST(SystemDialogFilter, EachDescriptionAndPatternListEndsWithANulAndTheListWithTwo) {
  struct Case {
    std::string filter;
    std::string expected;
  };
  const Case cases[] = {
      {"Squadron File|squadrons.tavrek", "Squadron File\0squadrons.tavrek\0\0"s},
      {"Pilot Photo|*.bmp;*.jpg|All|*.*", "Pilot Photo\0*.bmp;*.jpg\0All\0*.*\0\0"s},
      // A description without its patterns is left out; no filter is an empty list.
      {"IL-2 Game|*.exe|Other", "IL-2 Game\0*.exe\0\0"s},
      {"", "\0"s},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemDialogFilter(c.filter), c.expected) << c.filter;
}

}  // namespace
