#pragma once

#include <string_view>

// Gives the file at `existing` (the file a link there names) the second name `name`, without
// copying its bytes: both names are one file until one of them is replaced or removed. False
// when that cannot be (`name` exists, the two lie on different file systems, or the file system
// has no such names). The name is one of the file as the disk holds it: what a unit of work holds
// back for the file (write_behind.h) is not in it.
bool LinkFile(std::string_view existing, std::string_view name);

// Keeps the file at `existing` as the disk holds it now under `name`: a second name of it
// (LinkFile), or where it can have none there, a copy of its bytes on the disk, which replaces a
// file of that name. Nothing that a unit of work holds back for the file is in it: this is how
// work that can be undone keeps a file as it was before the work changed it. False when neither
// could be made.
bool KeepAsOnDisk(std::string_view existing, std::string_view name);
