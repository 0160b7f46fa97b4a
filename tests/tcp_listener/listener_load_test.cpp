// Bad input and load: the listener keeps serving, leaks no descriptor and does not let one
// client hold the event loop.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tcp_listener/async_socket_srv.h"
#include "tests/tcp_listener/loopback.h"

namespace {

// A client that comes after the trouble is still greeted and heard.
void ExpectStillServing(ListeningServer& listening) {
  LoopbackPeer peer(listening.port);
  ASSERT_TRUE(listening.RunUntilAccepted(peer));
  EXPECT_EQ(peer.Receive(kBanner.size()), kBanner);
  const std::size_t lines_before = listening.lines.size();
  peer.Send("still here\r\n");
  ASSERT_TRUE(listening.RunUntil([&] { return listening.lines.size() == lines_before + 1; }));
  EXPECT_EQ(listening.lines.back().text, "still here\r\n");
}

// Bytes of every value, line ends among them now and then.
std::string Garbage(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<char>(seed >> 16);
  }
  for (std::size_t i = 97; i + 1 < size; i += 211) bytes.replace(i, 2, "\r\n");
  return bytes;
}

}  // namespace

TEST(ListenerUnderBadInput, BinaryGarbageGivesBoundedLinesAndTheListenerServesOn) {
  ListeningServer listening;
  {
    LoopbackPeer peer(listening.port);
    ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 1; }));
    const std::string garbage = Garbage(64 * 1024, 7);
    peer.Send(garbage);
    ASSERT_TRUE(listening.RunUntilRead(static_cast<int>(garbage.size())));
  }
  ASSERT_TRUE(listening.RunUntil([&] { return listening.disconnects == 1; }));
  ASSERT_GT(listening.lines.size(), 100u);
  for (std::size_t i = 0; i < listening.lines.size(); ++i) {
    // Each a line of its own, edited: one line end at its end (the last rest has none).
    const std::string& text = listening.lines[i].text;
    const bool last = i + 1 == listening.lines.size();
    EXPECT_EQ(text.find("\r\n"), last ? std::string::npos : text.size() - 2);
    EXPECT_EQ(text.find_first_of("\b\t"), std::string::npos);
  }
  ExpectStillServing(listening);
}

TEST(ListenerUnderBadInput, AMegabyteWithoutALineEndIsThrownAwayAsItComes) {
  ListeningServer listening;
  LoopbackPeer peer(listening.port);
  ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 1; }));
  const auto* client = dynamic_cast<TCustomLineAsyncSocket*>(listening.server.Client(0));
  ASSERT_NE(client, nullptr);
  std::size_t most_pending = 0;
  int sent = 0;
  const std::string block(16 * 1024, 'z');
  for (int i = 0; i < 64; ++i) {
    peer.Send(block);
    sent += static_cast<int>(block.size());
    ASSERT_TRUE(listening.RunUntilRead(sent));
    most_pending = std::max(most_pending, client->ReceivedLines().PendingCount());
  }
  peer.Send("\r\nreal line\r\n");
  ASSERT_TRUE(listening.RunUntil([&] { return !listening.lines.empty(); }));
  EXPECT_LE(most_pending, 255u);
  EXPECT_EQ(listening.LinesOf("SocketServerClient1"), std::vector<std::string>{"real line\r\n"});
}

TEST(ListenerUnderBadInput, SilentClientsAndClientsGoneMidLineDoNotStopTheOthers) {
  ListeningServer listening;
  LoopbackPeer silent(listening.port);
  {
    LoopbackPeer closes_mid_line(listening.port);
    LoopbackPeer resets_mid_line(listening.port);
    ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 3; }));
    closes_mid_line.Send("half a li");
    resets_mid_line.Send("the other ha");
    ASSERT_TRUE(listening.RunUntilRead(21));
    resets_mid_line.Reset();
  }
  ASSERT_TRUE(listening.RunUntil([&] { return listening.disconnects == 2; }));
  EXPECT_EQ(listening.LinesOf("SocketServerClient2"), std::vector<std::string>{"half a li"});
  EXPECT_EQ(listening.server.ClientCount(), 1);  // the silent one, still connected
  ExpectStillServing(listening);
}

TEST(ListenerUnderLoad, AHundredClientsComingAndGoingLeaveNoDescriptorBehind) {
  ListeningServer listening;
  // One round first, so that everything made once per process exists before counting.
  {
    LoopbackPeer warm_up(listening.port);
    ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 1; }));
  }
  ASSERT_TRUE(listening.RunUntil([&] { return listening.disconnects == 1; }));
  const int descriptors = OpenDescriptorCount();

  for (int round = 1; round <= 100; ++round) {
    LoopbackPeer peer(listening.port);
    ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 1; }));
    switch (round % 4) {
      case 0:
        peer.Send("mission" + std::to_string(round) + "\r\n");
        break;
      case 1:
        peer.Send("unfinished");
        break;
      case 2:
        peer.Reset();
        break;
      default:
        break;  // connects and leaves without a word
    }
    peer.Close();
    ASSERT_TRUE(listening.RunUntil([&] { return listening.disconnects == round + 1; }))
        << "round " << round;
  }
  // Connections that are gone before the server takes them, a few at a time (the backlog
  // is 5); the one after them in the queue is served, so they have been dealt with.
  for (int batch = 0; batch < 5; ++batch) {
    for (int i = 0; i < 4; ++i) LoopbackPeer(listening.port).Reset();
    ExpectStillServing(listening);
  }
  ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 0; }));
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
  EXPECT_EQ(listening.server.State(), TSocketState::wsListening);
}

TEST(ListenerUnderLoad, AFloodFromOneClientDoesNotKeepAnotherWaiting) {
  ListeningServer listening;
  LoopbackPeer flooder(listening.port);
  LoopbackPeer other(listening.port);
  ASSERT_TRUE(listening.RunUntil([&] { return listening.server.ClientCount() == 2; }));

  std::atomic<bool> flood_over{false};
  std::thread flood([&] {
    const std::string block(64 * 1024, 'f');
    try {
      // The flood lasts until the other client is heard, however fast the server reads.
      while (!flood_over) flooder.Send(block);
    } catch (const std::exception&) {
    }
    flood_over = true;
  });
  other.Send("my turn\r\n");
  const bool heard =
      listening.RunUntil([&] { return !listening.LinesOf("SocketServerClient2").empty(); });
  const bool heard_during_flood = heard && !flood_over;
  flood_over = true;
  flooder.ShutdownWrite();
  listening.RunUntil([&] { return listening.disconnects == 1; });
  flood.join();
  EXPECT_TRUE(heard);
  EXPECT_TRUE(heard_during_flood);
}
