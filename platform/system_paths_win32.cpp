#include "platform/system_paths_win32.h"

#include <algorithm>
#include <string_view>

#include "platform/windows_api.h"

namespace fs = std::filesystem;

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kLongNetworkPrefix = L"\\\\?\\UNC\\";

// The absolute form of a path with "\" between its parts, as the system makes it of a plain path
// (the current folder before a relative one, "." and ".." parts taken out).
std::wstring FullPath(const std::wstring& path) {
  DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  for (;;) {
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length < size) {
      full.resize(length);
      return full;
    }
    size = length;
  }
}

}  // namespace

std::wstring SystemPath(const fs::path& path) {
  std::wstring text = path.native();
  if (text.starts_with(kLongPrefix) || text.starts_with(kDevicePrefix)) return text;
  std::replace(text.begin(), text.end(), L'/', L'\\');
  if (text.size() <= kLongestPlainPath && path.is_absolute()) return text;
  std::wstring full = FullPath(text);
  if (full.size() <= kLongestPlainPath) return text;
  // The long form is taken as it stands: a closing "\" would be a part with no name.
  while (full.size() > 3 && full.back() == L'\\') full.pop_back();
  // A share of the network, "\\server\share\...", has a long form of its own.
  if (full.starts_with(L"\\\\")) return std::wstring(kLongNetworkPrefix) + full.substr(2);
  return std::wstring(kLongPrefix) + full;
}

std::wstring SystemListingPattern(const fs::path& folder) {
  std::wstring pattern = SystemPath(folder.empty() ? fs::path(L".") : folder);
  if (!pattern.ends_with(L'\\')) pattern += L'\\';
  return pattern + L'*';
}
