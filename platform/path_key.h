#pragma once

#include <filesystem>
#include <string>

#include "platform/ascii.h"
#include "platform/file_system.h"

// The text a resolved path is kept under in the file layer's caches: one file, one key.
// On POSIX that is the path itself, since resolution gives every existing file one spelling.
// Windows keeps paths in wide characters and finds names without regard to case, so the key
// there is the program's text of the path (as a folder's listing names its entries) with "/"
// between the parts, in lower case.
#ifdef _WIN32
inline std::string PathKey(const std::filesystem::path& path) {
  return AsciiLowerCase(GenericTextOfPath(path));
}
// The key of a name within a folder's listing.
inline std::string NameKey(const std::string& name) {
  return AsciiLowerCase(name);
}
#else
inline const std::string& PathKey(const std::filesystem::path& path) {
  return path.native();
}
inline const std::string& NameKey(const std::string& name) {
  return name;
}
#endif
