#pragma once

#include <string>

// A caption as the window shows it: "&" marks the next letter as the one to press with Alt and
// does not show, so "&File" reads "File"; "&&" reads "&".
std::string ShownCaption(const std::string& caption);

// The key a caption's "&" marks, in lower case ("&File": 'f'); '\0' when none is marked.
char AcceleratorKey(const std::string& caption);
