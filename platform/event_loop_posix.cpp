/*
 * Waits with poll() on every watched descriptor and delivers each one reported ready, turning
 * poll's flags into the loop's readiness bits.
 */
#include "platform/event_loop.h"

#include <poll.h>

#include <vector>

bool EventLoop::PollDescriptors(std::chrono::milliseconds wait) {
  std::vector<pollfd> fds;
  // The ids are kept in step with fds, because a handler may unwatch a later entry; each entry is
  // looked up again before its delivery.
  std::vector<WatchId> ids;
  for (const auto& [id, watch] : watches_) {
    short events = 0;
    if (watch.interest & kReadable) events |= POLLIN;
    if (watch.interest & kWritable) events |= POLLOUT;
    fds.push_back(pollfd{watch.fd, events, 0});
    ids.push_back(id);
  }
  const int count = ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
  if (count <= 0) return false;
  bool delivered = false;
  for (size_t i = 0; i < fds.size() && !quit_requested_; ++i) {
    if (fds[i].revents == 0) continue;
    auto it = watches_.find(ids[i]);
    if (it == watches_.end()) continue;  // unwatched by an earlier handler of this round
    unsigned ready = 0;
    if (fds[i].revents & POLLIN) ready |= kReadable;
    if (fds[i].revents & POLLOUT) ready |= kWritable;
    if (fds[i].revents & POLLHUP) ready |= kHangUp;
    // POLLNVAL, a descriptor that is not open, is reported as kError.
    if (fds[i].revents & (POLLERR | POLLNVAL)) ready |= kError;
    // on_ready is copied, so a handler that unwatches itself does not destroy the function it is
    // running.
    ReadyHandler on_ready = it->second.on_ready;
    Deliver([&on_ready, ready] { on_ready(ready); }, ids[i]);
    delivered = true;
    // A descriptor that is not open can report nothing more; watching it on would spin.
    if (fds[i].revents & POLLNVAL) {
      auto still = watches_.find(ids[i]);
      // The watch is removed only after its handler has seen the kError, so that report comes
      // exactly once.
      if (still != watches_.end() && still->second.fd == fds[i].fd) watches_.erase(still);
    }
  }
  return delivered;
}
