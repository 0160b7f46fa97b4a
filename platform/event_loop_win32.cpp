#include "platform/event_loop.h"

#include <cstdint>
#include <vector>

#include "platform/standard_stream_reader_win32.h"
#include "platform/windows_api.h"

// On Windows the loop waits for three kinds of things at once: its sockets (through WinSock),
// the standard input (through its reader's event) and the messages of the thread's windows
// (the hot key's among them), which it dispatches as a Windows message loop does. The standard
// streams (0, 1, 2) are the only watched descriptors that are no sockets: a socket is a
// handle, and no handle has those numbers.

namespace {

bool IsStandardStream(int fd) {
  return fd >= 0 && fd <= 2;
}

// The event WinSock sets when one of the thread's watched sockets has news: only a reason to
// look again, since what is ready is asked of the sockets themselves.
class SocketNews {
 public:
  SocketNews() : event_(::WSACreateEvent()) {}
  ~SocketNews() { ::WSACloseEvent(event_); }
  SocketNews(const SocketNews&) = delete;
  SocketNews& operator=(const SocketNews&) = delete;
  HANDLE Event() const { return event_; }

 private:
  HANDLE event_;
};

HANDLE SocketNewsEvent() {
  thread_local SocketNews news;
  return news.Event();
}

// A window that sets its controls out as a dialog does takes a dialog's keys: Tab and the
// arrow keys move between its controls. True when the message was such a key.
bool IsDialogKey(MSG& message) {
  if (message.hwnd == nullptr || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
    return false;
  }
  const HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
  if (root == nullptr || (::GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) == 0) {
    return false;
  }
  return ::IsDialogMessageW(root, &message) != 0;
}

// Delivers the messages waiting for the thread's windows; true when there were any.
bool DispatchWindowMessages(bool& quit) {
  bool dispatched = false;
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = true;
      break;
    }
    dispatched = true;
    if (IsDialogKey(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return dispatched;
}

}  // namespace

bool EventLoop::PollDescriptors(std::chrono::milliseconds wait) {
  std::vector<WSAPOLLFD> sockets;
  std::vector<WatchId> socket_ids;
  std::vector<WatchId> stream_ids;
  for (const auto& [id, watch] : watches_) {
    if (IsStandardStream(watch.fd)) {
      if (watch.interest & kReadable) stream_ids.push_back(id);
      continue;
    }
    SHORT events = 0;
    if (watch.interest & kReadable) events |= POLLRDNORM;
    if (watch.interest & kWritable) events |= POLLWRNORM;
    sockets.push_back(WSAPOLLFD{SystemSocketOf(watch.fd), events, 0});
    socket_ids.push_back(id);
  }
  const auto streams_ready = [&] {
    for (WatchId id : stream_ids) {
      if (StandardStreamReader::Of(watches_.at(id).fd).Ready()) return true;
    }
    return false;
  };
  const auto poll_sockets = [&] {
    if (sockets.empty()) return 0;
    for (WSAPOLLFD& socket : sockets) socket.revents = 0;
    return ::WSAPoll(sockets.data(), static_cast<ULONG>(sockets.size()), 0);
  };

  if (wait.count() > 0 && poll_sockets() <= 0 && !streams_ready()) {
    std::vector<HANDLE> wake_on;
    if (!sockets.empty()) {
      const HANDLE news = SocketNewsEvent();
      ::WSAResetEvent(news);
      for (const WSAPOLLFD& socket : sockets) {
        ::WSAEventSelect(socket.fd, news,
                         FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE);
      }
      wake_on.push_back(news);
    }
    for (WatchId id : stream_ids) {
      wake_on.push_back(StandardStreamReader::Of(watches_.at(id).fd).ReadyEvent());
    }
    // Looked at again after arming: what became ready meanwhile may have set no event.
    if (poll_sockets() <= 0 && !streams_ready()) {
      ::MsgWaitForMultipleObjectsEx(static_cast<DWORD>(wake_on.size()), wake_on.data(),
                                    static_cast<DWORD>(wait.count()), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
  }
  bool quit = false;
  // A window procedure may run even when no message is left to dispatch (a message sent from
  // another thread): every round counts as a handler.
  BeforeHandler(kNoWatch);
  bool delivered = DispatchWindowMessages(quit);
  if (quit) quit_requested_ = true;
  if (quit_requested_) return delivered;

  poll_sockets();
  for (size_t i = 0; i < sockets.size() && !quit_requested_; ++i) {
    if (sockets[i].revents == 0) continue;
    auto it = watches_.find(socket_ids[i]);
    if (it == watches_.end()) continue;  // unwatched by an earlier handler of this round
    unsigned ready = 0;
    const SHORT revents = sockets[i].revents;
    if (revents & (POLLRDNORM | POLLRDBAND)) ready |= kReadable;
    if (revents & POLLWRNORM) ready |= kWritable;
    if (revents & POLLHUP) ready |= kHangUp;
    if (revents & (POLLERR | POLLNVAL)) ready |= kError;
    ReadyHandler on_ready = it->second.on_ready;
    Deliver([&on_ready, ready] { on_ready(ready); }, socket_ids[i]);
    delivered = true;
    // A socket that is not open can report nothing more; watching it on would spin.
    if (revents & POLLNVAL) {
      auto still = watches_.find(socket_ids[i]);
      if (still != watches_.end() && SystemSocketOf(still->second.fd) == sockets[i].fd) {
        watches_.erase(still);
      }
    }
  }
  for (WatchId id : stream_ids) {
    if (quit_requested_) break;
    auto it = watches_.find(id);
    if (it == watches_.end() || !StandardStreamReader::Of(it->second.fd).Ready()) continue;
    ReadyHandler on_ready = it->second.on_ready;
    Deliver([&on_ready] { on_ready(kReadable); }, id);
    delivered = true;
  }
  return delivered;
}
