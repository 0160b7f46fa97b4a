/*
 * Checks AppendTextReplaced against ReplaceTextProcedure over texts with each kind of line break,
 * with the placeholder at the start, middle or end, twice or split, and with an empty search text.
 * Appending to a prefix must always give that prefix followed by what ReplaceTextProcedure
 * returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign_data/text_helpers.h"

namespace {

// Whatever the text's breaks and wherever the placeholder stands, what is appended is what
// ReplaceTextProcedure gives.
TEST(AppendTextReplaced, AppendsWhatReplaceTextProcedureGives) {
  const std::string texts[] = {
      "A <PLANE> was lost",
      "<PLANE> lost",
      "Lost: <PLANE>",
      "No placeholder here",
      "",
      "<PLANE> and <PLANE>",
      "Two lines\nwith a <PLANE>",
      "Two lines\rwith a <PLANE>",
      "Two lines\r\nwith a <PLANE>",
      "A <PLANE>\n",
      "<PLANE\n>",
  };
  for (const std::string& text : texts) {
    for (const std::string old_text : {"<PLANE>", ""}) {
      std::string appended = "News: ";
      AppendTextReplaced(appended, text, old_text, "B-25J-1 Mitchell");
      EXPECT_EQ(appended, "News: " + ReplaceTextProcedure(text, old_text, "B-25J-1 Mitchell"))
          << text << " / " << old_text;
    }
  }
}

}  // namespace
