#include "platform/shortened_path.h"

#include <vector>

#include "platform/path_separators.h"

namespace {

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Where the path's head ends: after the first separator that follows a name ("C:\", "/home/",
// "\\server\"); 0 when no separator follows a name.
size_t HeadLength(const std::wstring& path) {
  bool named = false;
  for (size_t i = 0; i < path.size(); ++i) {
    if (!IsPathSeparator(path[i])) {
      named = true;
    } else if (named) {
      return i + 1;
    }
  }
  return 0;
}

// The places after `from` where a tail of whole names may start: each separator that a name
// follows, the longest tail first.
std::vector<size_t> TailStarts(const std::wstring& path, size_t from) {
  std::vector<size_t> starts;
  for (size_t i = from; i + 1 < path.size(); ++i) {
    if (IsPathSeparator(path[i]) && !IsPathSeparator(path[i + 1])) starts.push_back(i);
  }
  return starts;
}

// The path's first `keep` characters split around the ellipsis, the end given the odd one, no
// character of two halves parted.
std::wstring CutInTheMiddle(const std::wstring& path, size_t keep, const std::wstring& ellipsis) {
  size_t front = keep / 2;
  size_t back = keep - front;
  if (front > 0 && IsHighSurrogate(path[front - 1])) --front;
  if (back > 0 && IsLowSurrogate(path[path.size() - back])) --back;
  return path.substr(0, front) + ellipsis + path.substr(path.size() - back);
}

}  // namespace

std::wstring ShortenPathInTheMiddle(const std::wstring& path, int room,
                                    const std::function<int(const std::wstring&)>& width_of,
                                    const std::wstring& ellipsis) {
  const auto fits = [&](const std::wstring& text) { return width_of(text) <= room; };
  if (path.empty() || fits(path)) return path;
  const size_t head = HeadLength(path);
  const std::vector<size_t> starts = TailStarts(path, head);
  for (const size_t start : starts) {
    const std::wstring tail = path.substr(start);
    if (!fits(path.substr(0, head) + ellipsis + tail)) continue;
    // The longest tail that fits; the head then takes as many more whole names as still fit.
    size_t head_end = head;
    for (const size_t next : starts) {
      if (next >= start || !fits(path.substr(0, next + 1) + ellipsis + tail)) break;
      head_end = next + 1;
    }
    return path.substr(0, head_end) + ellipsis + tail;
  }
  if (!starts.empty()) {
    std::wstring last = ellipsis + path.substr(starts.back());
    if (fits(last)) return last;
  }
  // Not even the last name fits: the most of the path's two ends that does.
  size_t low = 0;
  size_t high = path.size() - 1;
  if (!fits(CutInTheMiddle(path, low, ellipsis))) return ellipsis;
  while (low < high) {
    const size_t middle = low + (high - low + 1) / 2;
    if (fits(CutInTheMiddle(path, middle, ellipsis))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return CutInTheMiddle(path, low, ellipsis);
}
