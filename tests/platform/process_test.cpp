/*
 * Checks that ProcessRunning and ProcessStartTime answer for this process and its parent, and give
 * nothing for a forked child once it has been reaped or for ids that name no process.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ProcessRunning, TellsALiveProcessFromOneThatHasEnded) {
  EXPECT_TRUE(ProcessRunning(CurrentProcessId()));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit ends the child at once, without running the exit handlers and stream flushing of the
  // test process it was copied from.
  if (child == 0) ::_exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(ProcessRunning(static_cast<int>(child)));
  EXPECT_FALSE(ProcessRunning(0));
  EXPECT_FALSE(ProcessRunning(-5));
}

// The start of a process tells it from a later one given the same id.
TEST(ProcessStartTime, IsKnownWhileTheProcessRunsAndStaysTheSame) {
  const std::optional<unsigned long long> own = ProcessStartTime(CurrentProcessId());
  ASSERT_TRUE(own);
  EXPECT_EQ(ProcessStartTime(CurrentProcessId()), own);
  const std::optional<unsigned long long> parent = ProcessStartTime(::getppid());
  ASSERT_TRUE(parent);
  // The parent started this process, so its start time cannot be later than ours.
  EXPECT_LE(*parent, *own);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_FALSE(ProcessStartTime(static_cast<int>(child)));
  EXPECT_FALSE(ProcessStartTime(0));
}

}  // namespace
