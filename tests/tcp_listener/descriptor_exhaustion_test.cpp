// The listener when the process has no descriptor left: a program of its own (see
// tests/CMakeLists.txt), built on the listener alone so that a build without the sanitizers can
// make and run it at little cost.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "tcp_listener/async_socket_srv.h"
#include "tests/tcp_listener/loopback.h"

TEST(ListenerUnderLoad, OutOfDescriptorsTheListenerWaitsAndThenServesAgain) {
#if defined(TAVREK_SANITIZED)
  // The sanitizers check the type of an object through a pipe of their own; with no descriptor
  // left they report every virtual call as made on a broken object.
  GTEST_SKIP() << "needs free descriptors under the sanitizers; scripts/run-tests.sh runs it "
                  "from a build without them";
#endif
  ListeningServer listening;
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlim_t usual = limit.rlim_cur;
  LoopbackPeer peer(listening.port);

  // Use up every descriptor the process may have, then let the server try to accept.
  limit.rlim_cur = static_cast<rlim_t>(OpenDescriptorCount() + 16);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  std::vector<int> fillers;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
  for (int turn = 0; turn < 20; ++turn) listening.loop.RunOnce(std::chrono::milliseconds(2));
  const int clients_while_out = listening.server.ClientCount();
  const TSocketState state_while_out = listening.server.State();
  for (int fd : fillers) ::close(fd);
  limit.rlim_cur = usual;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);

  EXPECT_EQ(clients_while_out, 0);
  EXPECT_EQ(state_while_out, TSocketState::wsListening);
  ASSERT_TRUE(listening.RunUntilAccepted(peer));
  EXPECT_EQ(peer.Receive(kBanner.size()), kBanner);
}
