/*
 * Delivers the loop's handlers in rounds. RunOnce takes the posted messages, then the due timers,
 * then polls the watched descriptors through the platform's PollDescriptors, waiting no longer
 * than the nearest timer allows. Every delivery goes through Deliver, which brackets the handler
 * with the before-each and after-each handlers and routes an exception that escapes it. Timers and
 * watches share one id counter starting at 1, so no id is handed out twice and none equals
 * kNoWatch.
 */
#include "platform/event_loop.h"

#include <algorithm>
#include <utility>
#include <vector>

void EventLoop::Post(Handler handler) {
  posted_.push_back(std::move(handler));
}

EventLoop::TimerId EventLoop::StartTimer(std::chrono::milliseconds interval, Handler on_tick) {
  const TimerId id = next_id_++;
  // The interval is clamped to at least 1 ms: with 0, every round would find the timer due again
  // and never wait.
  interval = std::max(interval, std::chrono::milliseconds(1));
  timers_[id] = Timer{interval, SteadyClock::now() + interval, std::move(on_tick)};
  return id;
}

void EventLoop::StopTimer(TimerId id) {
  timers_.erase(id);
}

EventLoop::WatchId EventLoop::Watch(int fd, unsigned interest, ReadyHandler on_ready) {
  const WatchId id = next_id_++;
  watches_[id] = WatchEntry{fd, interest, std::move(on_ready)};
  return id;
}

void EventLoop::SetInterest(WatchId id, unsigned interest) {
  auto it = watches_.find(id);
  if (it != watches_.end()) it->second.interest = interest;
}

void EventLoop::Unwatch(WatchId id) {
  watches_.erase(id);
}

void EventLoop::SetExceptionHandler(std::function<void(const std::exception&)> handler) {
  exception_handler_ = std::move(handler);
}

void EventLoop::SetAfterEachHandler(Handler after) {
  after_each_handler_ = std::move(after);
}

void EventLoop::SetBeforeEachHandler(std::function<void(WatchId)> before) {
  before_each_handler_ = std::move(before);
}

void EventLoop::BeforeHandler(WatchId watch) {
  if (before_each_handler_) before_each_handler_(watch);
}

void EventLoop::AfterHandler() {
  if (!after_each_handler_) return;
  // The after-each handler is itself announced to the before-each handler, as tied to no watch.
  BeforeHandler(kNoWatch);
  after_each_handler_();
}

void EventLoop::Deliver(const Handler& handler, WatchId watch) {
  BeforeHandler(watch);
  if (!exception_handler_) {
    try {
      handler();
    } catch (...) {
      // Without an exception handler the exception leaves the loop, but the after-each handler
      // runs first.
      AfterHandler();
      throw;
    }
    AfterHandler();
    return;
  }
  try {
    handler();
  } catch (const std::exception& error) {
    AfterHandler();
    exception_handler_(error);
  }
  AfterHandler();
}

bool EventLoop::DeliverPosted() {
  // Only what was posted before this round; handlers that post wait for the next one.
  size_t pending = posted_.size();
  bool delivered = false;
  // A quit ends the round at once, and the messages not yet delivered stay queued.
  while (pending-- > 0 && !posted_.empty() && !quit_requested_) {
    // The handler is moved out and popped before it runs, so one that posts appends behind the
    // queue's current end.
    Handler handler = std::move(posted_.front());
    posted_.pop_front();
    Deliver(handler);
    delivered = true;
  }
  return delivered;
}

bool EventLoop::DeliverDueTimers() {
  const auto now = SteadyClock::now();
  std::vector<TimerId> due;
  for (const auto& [id, timer] : timers_) {
    // The due ids are collected first, since handlers may start or stop timers and so change the
    // map being walked.
    if (timer.due <= now) due.push_back(id);
  }
  // Earliest first; timers due at the same moment in the order they were started.
  std::sort(due.begin(), due.end(), [this](TimerId a, TimerId b) {
    // at() finds every id here: no handler has run yet while sorting.
    const auto due_a = timers_.at(a).due;
    const auto due_b = timers_.at(b).due;
    return due_a != due_b ? due_a < due_b : a < b;
  });
  bool delivered = false;
  for (TimerId id : due) {
    if (quit_requested_) break;
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;  // stopped by an earlier handler
    // The timer is re-armed from this round's time before its handler runs, so a round that comes
    // late delivers one tick, not every missed one.
    it->second.due = now + it->second.interval;
    // The handler is copied, since it may stop its own timer and so destroy the stored function
    // while it runs.
    Handler on_tick = it->second.on_tick;
    Deliver(on_tick);
    delivered = true;
  }
  return delivered;
}

std::chrono::milliseconds EventLoop::TimeToNextTimer(std::chrono::milliseconds cap) const {
  const auto now = SteadyClock::now();
  auto wait = cap;
  for (const auto& [id, timer] : timers_) {
    // One ms is added because duration_cast truncates, so the wait does not end just before the
    // timer is due. With 2.7 ms left the wait is 2 + 1 = 3 ms; a timer overdue by 1 ms or more
    // gives 0.
    const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(timer.due - now) +
                       std::chrono::milliseconds(1);
    wait = std::min(wait, std::max(until, std::chrono::milliseconds(0)));
  }
  return wait;
}

bool EventLoop::RunOnce(std::chrono::milliseconds max_wait) {
  bool delivered = DeliverPosted();
  if (quit_requested_) return delivered;
  delivered |= DeliverDueTimers();
  if (quit_requested_) return delivered;
  // Messages posted by this round's handlers make the poll return at once instead of waiting.
  const auto wait = posted_.empty() ? TimeToNextTimer(max_wait) : std::chrono::milliseconds(0);
  delivered |= PollDescriptors(wait);
  return delivered;
}

void EventLoop::Run() {
  while (!quit_requested_) {
    // With nothing queued, no timer, no watch and no open window, no handler could ever run, so
    // waiting would never end.
    if (posted_.empty() && timers_.empty() && watches_.empty() && !held_open_) {
      break;  // nothing can happen
    }
    // With no timer pending, a round waits on descriptors for at most a second.
    RunOnce(std::chrono::milliseconds(1000));
  }
}

bool EventLoop::RunUntil(const std::function<bool()>& condition,
                         std::chrono::milliseconds timeout) {
  const auto deadline = SteadyClock::now() + timeout;
  while (!condition()) {
    const auto now = SteadyClock::now();
    // The condition is asked once more, so a state reached in the last round still counts.
    if (quit_requested_ || now >= deadline) return condition();
    // Rounds wait at most 50 ms, so the condition, which nothing signals, is checked again often.
    RunOnce(std::min(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now),
                     std::chrono::milliseconds(50)));
  }
  return true;
}
