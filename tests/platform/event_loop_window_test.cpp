#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/event_loop.h"

// What a window asks of the message loop: to run after every handler. (That an open window
// keeps the loop going is seen by the window's test driver: the program's own timer is gone
// after its first run-log line, and the window must stay.)

namespace {

using std::chrono::milliseconds;

TEST(EventLoopForAWindow, TheAfterEachHandlerRunsAfterEveryHandlerAndBeforeAnErrorIsShown) {
  EventLoop loop;
  std::vector<std::string> seen;
  loop.SetExceptionHandler(
      [&](const std::exception& error) { seen.push_back(std::string("shown: ") + error.what()); });
  loop.SetAfterEachHandler([&] { seen.push_back("refreshed"); });
  loop.Post([&] { seen.push_back("click"); });
  loop.Post([&] {
    seen.push_back("failing click");
    throw std::runtime_error("No campaign active.");
  });
  loop.StartTimer(milliseconds(1), [&] {
    seen.push_back("tick");
    loop.RequestQuit();
  });
  loop.RunUntil([] { return false; }, milliseconds(2000));
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "refreshed", "failing click", "refreshed",
                                            "shown: No campaign active.", "refreshed", "tick",
                                            "refreshed"}));

  // Without an exception handler the error leaves the loop, after the refresh.
  EventLoop bare;
  int refreshes = 0;
  bare.SetAfterEachHandler([&] { ++refreshes; });
  bare.Post([] { throw std::runtime_error("fatal"); });
  EXPECT_THROW(bare.RunOnce(milliseconds(0)), std::runtime_error);
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
