#include "platform/standard_stream_reader_win32.h"

#include <io.h>

#include <array>
#include <memory>
#include <mutex>
#include <thread>

StandardStreamReader& StandardStreamReader::Of(int fd) {
  static std::mutex made_lock;
  static std::array<StandardStreamReader*, 3> readers{};
  const std::lock_guard guard(made_lock);
  const int index = fd >= 0 && fd < 3 ? fd : 0;
  // Never destroyed: the reading thread may still be in a read when the process ends.
  if (readers[index] == nullptr) readers[index] = new StandardStreamReader(index);
  return *readers[index];
}

StandardStreamReader::StandardStreamReader(int fd)
    : input_(reinterpret_cast<HANDLE>(::_get_osfhandle(fd))),
      ready_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  ::InitializeCriticalSection(&lock_);
  if (input_ == INVALID_HANDLE_VALUE || input_ == nullptr) {
    ended_ = true;
    ::SetEvent(ready_);
    return;
  }
  std::thread([this] { ReadUntilTheEnd(); }).detach();
}

namespace {

// Reads what comes next; false at the end. A pipe or a file gives its bytes as they are. A
// console is read in UTF-16 and its text given as UTF-8, as a terminal's texts are: read as
// bytes, it would give them in its OEM code page, which is not even the system's ANSI one. A
// line that starts with Ctrl+Z ends a console's input.
bool ReadMore(HANDLE input, bool console, std::string& text) {
  if (!console) {
    std::array<char, 4096> chunk;
    DWORD count = 0;
    if (!::ReadFile(input, chunk.data(), static_cast<DWORD>(chunk.size()), &count, nullptr)) {
      return false;
    }
    text.assign(chunk.data(), count);
    return count > 0;
  }
  std::array<wchar_t, 2048> chunk;
  DWORD count = 0;
  if (!::ReadConsoleW(input, chunk.data(), static_cast<DWORD>(chunk.size() - 1), &count, nullptr) ||
      count == 0 || chunk[0] == L'\x1A') {
    return false;
  }
  // A letter outside the Basic Multilingual Plane cut between two reads is read whole.
  if (chunk[count - 1] >= 0xD800 && chunk[count - 1] <= 0xDBFF) {
    DWORD rest = 0;
    if (::ReadConsoleW(input, chunk.data() + count, 1, &rest, nullptr)) count += rest;
  }
  text = Utf8FromWide(std::wstring_view(chunk.data(), count));
  return true;
}

}  // namespace

void StandardStreamReader::ReadUntilTheEnd() {
  DWORD mode = 0;
  const bool console = ::GetConsoleMode(input_, &mode) != 0;
  std::string text;
  for (;;) {
    const bool read = ReadMore(input_, console, text);
    ::EnterCriticalSection(&lock_);
    // Nothing read is the end of a pipe or file, and Ctrl+Z on a console.
    if (!read) {
      ended_ = true;
    } else {
      waiting_ += text;
    }
    ::SetEvent(ready_);
    const bool ended = ended_;
    ::LeaveCriticalSection(&lock_);
    if (ended) return;
  }
}

bool StandardStreamReader::Ready() {
  ::EnterCriticalSection(&lock_);
  const bool ready = ended_ || !waiting_.empty();
  ::LeaveCriticalSection(&lock_);
  return ready;
}

bool StandardStreamReader::Take(std::string& text) {
  ::EnterCriticalSection(&lock_);
  const bool had_text = !waiting_.empty();
  text += waiting_;
  waiting_.clear();
  if (!ended_) ::ResetEvent(ready_);
  const bool more = !ended_ || had_text;
  ::LeaveCriticalSection(&lock_);
  return more;
}
