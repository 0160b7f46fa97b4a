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

void StandardStreamReader::ReadUntilTheEnd() {
  std::array<char, 4096> chunk;
  for (;;) {
    DWORD count = 0;
    const bool read =
        ::ReadFile(input_, chunk.data(), static_cast<DWORD>(chunk.size()), &count, nullptr);
    ::EnterCriticalSection(&lock_);
    // Nothing read is the end of a pipe or file, and Ctrl+Z on a console.
    if (!read || count == 0) {
      ended_ = true;
    } else {
      waiting_.append(chunk.data(), count);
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
