#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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
// The key of a resolved path given as the program's text (TextOfPath).
inline std::string PathTextKey(std::string_view text) {
  std::string key = AsciiLowerCase(text);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  return key;
}
// The key of a name within a folder's listing.
inline std::string NameKey(std::string_view name) {
  return AsciiLowerCase(name);
}
#else
inline const std::string& PathKey(const std::filesystem::path& path) {
  return path.native();
}
inline std::string_view PathTextKey(std::string_view text) {
  return text;
}
// The key is a view of the text: a text that dies with the call would leave it dangling.
std::string_view PathTextKey(std::string&& text) = delete;
inline std::string_view NameKey(std::string_view name) {
  return name;
}
#endif
