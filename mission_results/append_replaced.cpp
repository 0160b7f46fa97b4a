/*
 * Appends text to `to` with old_text replaced by new_text, taking a direct path when the text
 * holds no line break.
 */
#include "mission_results/append_replaced.h"

#include "campaign_data/text_helpers.h"
#include "platform/line_breaks.h"

void AppendReplaced(std::string& to, const std::string& text, std::string_view old_text,
                    const std::string& new_text) {
  const char* const end = text.data() + text.size();
  // An empty old text, or any line break, hands the whole work to ReplaceTextProcedure.
  if (old_text.empty() || FindLineBreak(text.data(), end) != end) {
    to.append(ReplaceTextProcedure(text, std::string(old_text), new_text));
    return;
  }
  const size_t found = text.find(old_text);
  // On the direct path a text without old_text goes in unchanged, and otherwise its first
  // occurrence is replaced.
  if (found == std::string::npos) {
    to.append(text);
    return;
  }
  to.append(text, 0, found).append(new_text).append(text, found + old_text.size());
}
