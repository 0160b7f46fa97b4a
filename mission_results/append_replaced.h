#pragma once

#include <string>
#include <string_view>

// Appends ReplaceTextProcedure(text, old_text, new_text) to `to`. A text that holds no line
// break has none to mend, and its pieces go straight in without a copy made first.
void AppendReplaced(std::string& to, const std::string& text, std::string_view old_text,
                    const std::string& new_text);
