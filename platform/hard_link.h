#pragma once

#include <string_view>

// Gives the file at `existing` (the file a link there names) the second name `name`, without
// copying its bytes: both names are one file until one of them is replaced or removed. False
// when that cannot be (`name` exists, the two lie on different file systems, or the file system
// has no such names).
bool LinkFile(std::string_view existing, std::string_view name);
