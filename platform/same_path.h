#pragma once

#include <string_view>

// Whether the two texts name one file or folder as this system finds names: without regard to
// case on Windows ("Data\" and "data/" are one folder there), exactly on POSIX. A closing
// separator makes no difference.
bool SamePath(std::string_view a, std::string_view b);
