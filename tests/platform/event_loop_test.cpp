/*
 * Checks EventLoop, which runs posted callbacks, repeating timers and descriptor watches in ticks,
 * and the order it keeps within a tick. A quit request lets the running handler finish, then stops
 * the loop and stays set. A watch removed in a handler stays silent even if its descriptor number
 * is reused, and a closed descriptor is reported once as an error. Exceptions go to an exception
 * handler, or out of Run when none is set. The before-each hook is told which watch runs next.
 */
#include "platform/event_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_pipe.h"

namespace {

using std::chrono::milliseconds;

TEST(EventLoop, DeliversInTheOrderThingsBecameDue) {
  EventLoop loop;
  std::vector<std::string> seen;
  TestPipe input;
  loop.StartTimer(milliseconds(1), [&] {
    seen.push_back("first timer");
    loop.RequestQuit();
  });
  loop.StartTimer(milliseconds(1), [&] { seen.push_back("second timer"); });
  // Both 1 ms timers are due before Run starts, and the written byte makes the pipe readable
  // before it is watched.
  std::this_thread::sleep_for(milliseconds(5));
  input.Write("x");
  loop.Watch(input.ReadEnd(), EventLoop::kReadable, [&](unsigned ready) {
    seen.push_back(ready & EventLoop::kReadable ? "input" : "other");
  });
  loop.Post([&] {
    seen.push_back("posted");
    loop.Post([&] { seen.push_back("posted by posted"); });
  });

  // The first tick asks to quit: the second timer, due as well, waits for the next run.
  loop.Run();
  // The first timer's quit request ends the run once it returns, so the second timer, the input
  // and the message posted by "posted" never run here.
  EXPECT_EQ(seen, (std::vector<std::string>{"posted", "first timer"}));
  EXPECT_TRUE(loop.QuitRequested());

  // This is a new loop because the first one's quit request stays set.
  EventLoop fresh;
  seen.clear();
  // Periods long enough that a busy machine cannot make them due again between
  // the two runs below.
  fresh.StartTimer(milliseconds(200), [&] { seen.push_back("timer a"); });
  fresh.StartTimer(milliseconds(200), [&] { seen.push_back("timer b"); });
  std::this_thread::sleep_for(milliseconds(210));
  fresh.Watch(input.ReadEnd(), EventLoop::kReadable, [&](unsigned) {
    char byte;
    // Reading the byte empties the pipe; otherwise the second RunOnce would report "input" again.
    EXPECT_EQ(::read(input.ReadEnd(), &byte, 1), 1);
    seen.push_back("input");
  });
  fresh.Post([&] {
    seen.push_back("posted");
    fresh.Post([&] { seen.push_back("posted by posted"); });
  });
  // With a zero wait, the first tick runs the posted message, both due timers in start order, then
  // the ready input. The second tick runs only what the first tick posted.
  fresh.RunOnce(milliseconds(0));
  fresh.RunOnce(milliseconds(0));
  EXPECT_EQ(seen, (std::vector<std::string>{"posted", "timer a", "timer b", "input",
                                            "posted by posted"}));
}

TEST(EventLoop, QuitTakesEffectWhenTheRunningHandlerReturns) {
  EventLoop loop;
  std::vector<std::string> seen;
  loop.Post([&] {
    // The handler still runs to its end; the queued "next message" does not run.
    loop.RequestQuit();
    seen.push_back("handler goes on to its end");
  });
  loop.Post([&] { seen.push_back("next message"); });
  loop.Run();
  EXPECT_EQ(seen, (std::vector<std::string>{"handler goes on to its end"}));
  // With quit still requested, RunUntil returns false without running the pending message.
  EXPECT_FALSE(loop.RunUntil([] { return false; }, milliseconds(1000)));
  EXPECT_EQ(seen.size(), 1u);
}

TEST(EventLoop, UnwatchInAHandlerHoldsEvenWhenTheNumberIsReused) {
  EventLoop loop;
  TestPipe first, second, third;
  first.Write("x");
  second.Write("x");
  int second_reports = 0;
  int reused_reports = 0;
  EventLoop::WatchId second_watch = 0;
  loop.Watch(first.ReadEnd(), EventLoop::kReadable, [&](unsigned) {
    char byte;
    EXPECT_EQ(::read(first.ReadEnd(), &byte, 1), 1);
    // The second descriptor is closed and its number taken by another pipe with data.
    loop.Unwatch(second_watch);
    third.Write("x");
    // dup2 closes the second pipe's read end and gives its number to the third pipe, which has
    // data, so a readiness noted for the old watch must not reach its handler.
    ASSERT_EQ(::dup2(third.ReadEnd(), second.ReadEnd()), second.ReadEnd());
    loop.Watch(second.ReadEnd(), EventLoop::kReadable, [&](unsigned) {
      ++reused_reports;
      loop.RequestQuit();
    });
  });
  second_watch =
      loop.Watch(second.ReadEnd(), EventLoop::kReadable, [&](unsigned) { ++second_reports; });
  EXPECT_TRUE(loop.RunUntil([&] { return reused_reports > 0; }, milliseconds(2000)));
  EXPECT_EQ(second_reports, 0);
  EXPECT_EQ(reused_reports, 1);
}

TEST(EventLoop, ADescriptorClosedUnderItsWatchIsReportedOnceThenDropped) {
  EventLoop loop;
  int closed_fd = -1;
  {
    TestPipe pipe;
    // The pipe is destroyed and the duplicate closed, leaving a number with nothing open behind
    // it.
    closed_fd = ::dup(pipe.ReadEnd());
  }
  ASSERT_EQ(::close(closed_fd), 0);
  int reports = 0;
  unsigned last = 0;
  loop.Watch(closed_fd, EventLoop::kReadable, [&](unsigned ready) {
    ++reports;
    last = ready;
  });
  // Five rounds show that the kError report is not repeated: the watch is dropped after it.
  for (int round = 0; round < 5; ++round) loop.RunOnce(milliseconds(5));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(last, EventLoop::kError);
}

TEST(EventLoop, AnExceptionGoesToTheHandlerAndTheLoopGoesOn) {
  EventLoop loop;
  std::vector<std::string> seen;
  loop.Post([] { throw std::runtime_error("No campaign active."); });
  loop.Post([&] { seen.push_back("next"); });
  // The handler is set after the posts but before the tick; the throw does not stop "next" from
  // running in the same tick.
  loop.SetExceptionHandler([&](const std::exception& error) { seen.push_back(error.what()); });
  loop.RunOnce(milliseconds(0));
  EXPECT_EQ(seen, (std::vector<std::string>{"No campaign active.", "next"}));

  EventLoop unhandled;
  unhandled.Post([] { throw std::runtime_error("out"); });
  // With no exception handler, Run lets the exception out.
  EXPECT_THROW(unhandled.Run(), std::runtime_error);
}

TEST(EventLoop, TimersTickUntilStoppedAndAStoppedTimerStaysSilent) {
  EventLoop loop;
  int ticks_a = 0;
  int ticks_b = 0;
  EventLoop::TimerId b = 0;
  const EventLoop::TimerId a = loop.StartTimer(milliseconds(1), [&] {
    // Both are due in the same round; the first stops the second before its turn.
    if (++ticks_a == 3) loop.StopTimer(b);
  });
  b = loop.StartTimer(milliseconds(1), [&] { ++ticks_b; });
  EXPECT_TRUE(loop.RunUntil([&] { return ticks_a >= 5; }, milliseconds(2000)));
  loop.StopTimer(a);
  EXPECT_LE(ticks_b, 2);
  const int stopped_at = ticks_a;
  // After StopTimer, 20 ms pass with no tick from a.
  loop.RunUntil([] { return false; }, milliseconds(20));
  EXPECT_EQ(ticks_a, stopped_at);
}

}  // namespace

namespace {

// The handler before each is told which watch the next handler reports on, and runs before the
// after-each handler too.
TEST(EventLoop, TheHandlerBeforeEachIsToldTheWatchOfWhatRunsNext) {
  EventLoop loop;
  std::vector<std::string> seen;
  TestPipe input;
  input.Write("x");
  const EventLoop::WatchId watch = loop.Watch(input.ReadEnd(), EventLoop::kReadable, [&](unsigned) {
    seen.push_back("input");
    loop.RequestQuit();
  });
  loop.Post([&] { seen.push_back("posted"); });
  loop.SetBeforeEachHandler([&](EventLoop::WatchId id) {
    seen.push_back(id == watch                 ? "before input"
                   : id == EventLoop::kNoWatch ? "before other"
                                               : "before unknown");
  });
  loop.SetAfterEachHandler([&] { seen.push_back("after"); });
  loop.Run();
  // Posted callbacks and the after-each call are announced with kNoWatch; the watch handler is
  // announced with the id Watch returned. The input handler's quit request still lets "after" run.
  EXPECT_EQ(seen, (std::vector<std::string>{"before other", "posted", "before other", "after",
                                            "before input", "input", "before other", "after"}));
}

}  // namespace
