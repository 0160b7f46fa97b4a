// What the socket component offers beyond listening: outgoing connections, host look-ups,
// SOCKS, datagrams, the wait layer, moving to another thread, keep-alive and the logger.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tcp_listener/async_socket_srv.h"
#include "tcp_listener/sock_logger.h"
#include "tests/support/test_world.h"
#include "tests/tcp_listener/loopback.h"

namespace {

// A port nobody listens on.
int ClosedPort() {
  // The system picks the port when the holder binds it. Only the number is kept, and the holder's
  // lifetime ends at return, so the tests expect a connection to it to be refused.
  PortHolder holder;
  return holder.Port();
}

// A line-mode client socket that writes down its lines and connection events.
struct LineClient {
  // Line mode is set before any connect, so each data event takes one whole line with ReceiveStr.
  // Each connect result is kept in order, with 0 for success.
  explicit LineClient(EventLoop& loop) : socket(loop, "Client") {
    socket.SetLineMode(true);
    socket.OnSessionConnected = [this](TCustomAsyncSocket&, std::uint16_t error) {
      connected.push_back(error);
    };
    socket.OnDataAvailable = [this](TCustomAsyncSocket& sender, std::uint16_t) {
      lines.push_back(sender.ReceiveStr());
    };
  }
  TAsyncSocket socket;
  std::vector<std::uint16_t> connected;
  std::vector<std::string> lines;
};

// A SOCKS server that follows a script: for each step it reads the bytes it expects (writing
// down what it got) and answers.
class ScriptedSocksServer {
 public:
  // Here expect only sets how many bytes to read; its content is not compared. The tests compare
  // Received() with the bytes they wanted.
  struct Step {
    std::string expect;
    std::string reply;
  };
  explicit ScriptedSocksServer(std::vector<Step> steps) : steps_(std::move(steps)) {
    // The script runs on its own thread because the client under test is driven by the test's
    // event loop on this one. The thread serves a single accepted connection and then ends.
    thread_ = std::thread([this] {
      connection_ = holder_.AcceptOne();
      if (connection_ < 0) return;
      // The 2 s receive limit keeps a client that sends too little from blocking this thread, and
      // with it the join, forever.
      timeval limit{2, 0};
      ::setsockopt(connection_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      for (const Step& step : steps_) {
        std::string got(step.expect.size(), '\0');
        std::size_t have = 0;
        // Reads until the expected count is in, the peer closes or the limit passes. A short read
        // is recorded as it is and the reply is still sent, so a mismatch shows in Received()
        // rather than as a hang.
        while (have < got.size()) {
          const ssize_t count = ::recv(connection_, got.data() + have, got.size() - have, 0);
          if (count <= 0) break;
          have += static_cast<std::size_t>(count);
        }
        received_.push_back(got.substr(0, have));
        ::send(connection_, step.reply.data(), step.reply.size(), MSG_NOSIGNAL);
      }
    });
  }
  // Joins first so the thread is done with connection_ before it is closed.
  ~ScriptedSocksServer() {
    thread_.join();
    if (connection_ >= 0) ::close(connection_);
  }
  int Port() const { return holder_.Port(); }
  // What the client sent, step by step; complete once the client has its last reply.
  const std::vector<std::string>& Received() {
    // Joining makes received_ complete and readable from this thread. The empty thread put in its
    // place keeps the destructor's join valid, since joining a thread that is not joinable throws.
    thread_.join();
    thread_ = std::thread([] {});
    return received_;
  }

 private:
  std::vector<Step> steps_;
  PortHolder holder_;
  std::thread thread_;
  int connection_ = -1;
  std::vector<std::string> received_;
};

// Builds raw protocol bytes from small integers. Values above 127, such as 0xD2, are narrowed to
// char and keep their low byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

}  // namespace

TEST(SocketFacilities, ConnectsOutToTheListenerAndTalksInLines) {
  ListeningServer listening;
  LineClient client(listening.loop);
  client.socket.SetAddr("127.0.0.1");
  client.socket.SetPort(std::to_string(listening.port));
  // Connect returns at once with the socket still connecting. The loop completes the connection,
  // and then the listener's banner arrives as the first line.
  client.socket.Connect();
  EXPECT_EQ(client.socket.State(), TSocketState::wsConnecting);
  ASSERT_TRUE(RunUntil(listening.loop, [&] { return !client.lines.empty(); }));
  EXPECT_EQ(client.connected, std::vector<std::uint16_t>{0});
  EXPECT_EQ(client.lines, std::vector<std::string>{"Welcome to TcpSrv\r\n"});

  // SendLine appends CR LF, so 8 characters go out as 10 bytes, and the server sees the line with
  // its end.
  EXPECT_EQ(client.socket.SendLine("mission7"), 10);
  ASSERT_TRUE(RunUntil(listening.loop, [&] { return !listening.lines.empty(); }));
  EXPECT_EQ(listening.lines.front().text, "mission7\r\n");
  // A connected socket refuses a second Connect with an exception rather than reconnecting.
  EXPECT_EQ(MessageOf([&] { client.socket.Connect(); }), "Connect: Socket already in use");
}

TEST(SocketFacilities, AConnectionRefusedIsReportedAndClosed) {
  EventLoop loop;
  LineClient client(loop);
  client.socket.SetAddr("127.0.0.1");
  client.socket.SetPort(std::to_string(ClosedPort()));
  // Either outcome passes. A refusal seen inside Connect throws; one seen later comes through the
  // connect event with the same number and leaves the socket closed.
  try {
    client.socket.Connect();
  } catch (const ESocketException& error) {
    // Refused at once: reported as the failed call.
    EXPECT_STREQ(error.what(), "Error 10061 in function Connect\r\nConnection refused");
    return;
  }
  ASSERT_TRUE(RunUntil(loop, [&] { return !client.connected.empty(); }));
  // 10061 is the number the error mapping gives ECONNREFUSED.
  EXPECT_EQ(client.connected, std::vector<std::uint16_t>{10061});
  EXPECT_EQ(client.socket.State(), TSocketState::wsClosed);
}

TEST(SocketFacilities, ConnectNamesWhatIsMissing) {
  EventLoop loop;
  TAsyncSocket socket(loop);
  // The checks run in a fixed order: port, then address, then protocol. Each message appears only
  // once the values before it are set. The protocol has a value until it is cleared here.
  EXPECT_EQ(MessageOf([&] { socket.Connect(); }), "Connect: No Port Specified");
  socket.SetPort("1");
  EXPECT_EQ(MessageOf([&] { socket.Connect(); }), "Connect: No IP Address Specified");
  socket.SetAddr("127.0.0.1");
  socket.SetProto("");
  EXPECT_EQ(MessageOf([&] { socket.Connect(); }), "Connect: No Protocol Specified");
}

TEST(SocketFacilities, CustomKeepAliveSetsTheTcpTimesInSeconds) {
  ListeningServer listening;
  TAsyncSocket socket(listening.loop);
  socket.SetAddr("127.0.0.1");
  socket.SetPort(std::to_string(listening.port));
  socket.KeepAliveOnOff = TSocketKeepAliveOnOff::wsKeepAliveOnCustom;
  // The times are given in milliseconds and reach the socket in whole seconds: 5000 becomes 5 and
  // 2000 becomes 2. They are read right after Connect, while the socket is still connecting, so
  // they are set when the socket is made.
  socket.KeepAliveTime = 5000;
  socket.KeepAliveInterval = 2000;
  socket.Connect();
  int idle = 0;
  int interval = 0;
  // Both options are ints, so one length serves both reads.
  socklen_t length = sizeof idle;
  ::getsockopt(socket.HSocket(), IPPROTO_TCP, TCP_KEEPIDLE, &idle, &length);
  ::getsockopt(socket.HSocket(), IPPROTO_TCP, TCP_KEEPINTVL, &interval, &length);
  EXPECT_EQ(idle, 5);
  EXPECT_EQ(interval, 2);
}

TEST(SocketFacilities, LooksHostsUpInTheBackgroundAndAnswersOnTheLoop) {
  EventLoop loop;
  TAsyncSocket socket(loop);
  std::vector<std::uint16_t> done;
  socket.OnDnsLookupDone = [&](TCustomAsyncSocket&, std::uint16_t error) { done.push_back(error); };

  // The forward lookup does not answer inside the call; its event comes from a later turn of the
  // loop.
  socket.DnsLookup("localhost");
  EXPECT_TRUE(done.empty());
  ASSERT_TRUE(RunUntil(loop, [&] { return !done.empty(); }));
  EXPECT_EQ(done, std::vector<std::uint16_t>{0});
  EXPECT_EQ(socket.DnsResult(), "127.0.0.1");

  done.clear();
  socket.DnsLookup("10.1.2.3");  // an address is its own answer, at once
  EXPECT_EQ(done, std::vector<std::uint16_t>{0});
  EXPECT_EQ(socket.DnsResult(), "10.1.2.3");

  done.clear();
  // A reverse lookup is asynchronous too; here the loopback address yields the name localhost.
  socket.ReverseDnsLookup("127.0.0.1");
  ASSERT_TRUE(RunUntil(loop, [&] { return !done.empty(); }));
  EXPECT_EQ(socket.DnsResult(), "localhost");

  done.clear();
  // The synchronous form raises the same event before it returns and also keeps its answers as a
  // list.
  socket.ReverseDnsLookupSync("127.0.0.1");
  EXPECT_EQ(done, std::vector<std::uint16_t>{0});
  EXPECT_EQ(socket.DnsResultList().front(), "localhost");

  done.clear();
  socket.DnsLookup("localhost");
  // Cancelling a pending lookup still raises the event once, with 10004, the number whose text is
  // "Interrupted system call". Twenty turns of 5 ms give it time to arrive and would show a second
  // event.
  socket.CancelDnsLookup();
  for (int i = 0; i < 20; ++i) loop.RunOnce(std::chrono::milliseconds(5));
  EXPECT_EQ(done, std::vector<std::uint16_t>{10004});

  // An empty name throws at once instead of raising the event. The forward and reverse lookups
  // word their messages differently.
  EXPECT_EQ(MessageOf([&] { socket.DnsLookup(""); }), "DNS lookup: invalid host name.");
  EXPECT_EQ(MessageOf([&] { socket.ReverseDnsLookup(""); }),
            "ReverseDnsLookup: Invalid host name.");
}

TEST(SocketFacilities, NegotiatesASocks5ConnectionAndHandsOnWhatCameWithTheReply) {
  ScriptedSocksServer socks({
      {Bytes({5, 1, 0}), Bytes({5, 0})},
      {Bytes({5, 1, 0, 3, 14}) + "target.example" + Bytes({0x07, 0xD2}),
       Bytes({5, 0, 0, 1, 10, 0, 0, 7, 0x1F, 0x90}) + "hello\r\n"},
  });
  EventLoop loop;
  LineClient client(loop);
  client.socket.SetSocksServer("127.0.0.1");
  client.socket.SetSocksPort(std::to_string(socks.Port()));
  client.socket.SetAddr("target.example");
  client.socket.SetPort("2002");
  client.socket.Connect();
  // The data sent with the reply must reach the line handler, so waiting for the first line covers
  // both the negotiation and the hand-on.
  ASSERT_TRUE(RunUntil(loop, [&] { return !client.lines.empty(); }));

  EXPECT_EQ(client.connected, std::vector<std::uint16_t>{0});
  EXPECT_EQ(client.socket.State(), TSocketState::wsConnected);
  EXPECT_EQ(client.socket.SocksBoundAddr(), "10.0.0.7");
  EXPECT_EQ(client.socket.SocksBoundPort(), "8080");
  EXPECT_EQ(client.lines, std::vector<std::string>{"hello\r\n"});
  // Received() joins the script thread, so the recorded request is final when compared.
  EXPECT_EQ(socks.Received()[1], Bytes({5, 1, 0, 3, 14}) + "target.example" + Bytes({7, 0xD2}));
}

TEST(SocketFacilities, AuthenticatesWithAUserCodeWhenTheSocksServerAsks) {
  // The greeting offers method 2 and the server picks it. The client then sends version 1 with the
  // user code and the password, each led by its length, 4 and 6. The dotted target is still sent
  // as a name, type 3 with length 9, at port 80. The reply gives the 4-byte name "host" at port 81
  // as its bound address.
  ScriptedSocksServer socks({
      {Bytes({5, 1, 2}), Bytes({5, 2})},
      {Bytes({1, 4}) + "user" + Bytes({6}) + "secret", Bytes({1, 0})},
      {Bytes({5, 1, 0, 3, 9}) + "127.0.0.1" + Bytes({0, 80}),
       Bytes({5, 0, 0, 3, 4}) + "host" + Bytes({0, 81})},
  });
  EventLoop loop;
  LineClient client(loop);
  std::vector<TSocksAuthState> states;
  client.socket.OnSocksAuthState = [&](TCustomAsyncSocket&, TSocksAuthState state) {
    states.push_back(state);
  };
  client.socket.SocksAuthentication = TSocksAuthentication::socksAuthenticateUsercode;
  client.socket.SocksUsercode = "user";
  client.socket.SocksPassword = "secret";
  client.socket.SetSocksServer("127.0.0.1");
  client.socket.SetSocksPort(std::to_string(socks.Port()));
  client.socket.SetAddr("127.0.0.1");
  client.socket.SetPort("80");
  client.socket.Connect();
  ASSERT_TRUE(RunUntil(loop, [&] { return !client.connected.empty(); }));
  EXPECT_EQ(client.connected, std::vector<std::uint16_t>{0});
  // Authentication reports its start and then its success, with nothing between.
  EXPECT_EQ(states, (std::vector<TSocksAuthState>{TSocksAuthState::socksAuthStart,
                                                  TSocksAuthState::socksAuthSuccess}));
  EXPECT_EQ(client.socket.SocksBoundAddr(), "host");
  EXPECT_EQ(client.socket.SocksBoundPort(), "81");
  EXPECT_EQ(socks.Received()[1], Bytes({1, 4}) + "user" + Bytes({6}) + "secret");
}

TEST(SocketFacilities, ASocks4aRequestNamesTheTargetAfterTheUserCode) {
  ScriptedSocksServer socks({
      {Bytes({4, 1, 0x07, 0xD2, 0, 0, 0, 1}) + "pilot" + Bytes({0}) + "target.example" + Bytes({0}),
       Bytes({0, 90, 0, 0, 0, 0, 0, 0})},
  });
  EventLoop loop;
  LineClient client(loop);
  // The level is given as text; "4A" selects the variant that sends the target's name to the
  // server.
  client.socket.SetSocksLevel("4A");
  client.socket.SocksUsercode = "pilot";
  client.socket.SetSocksServer("127.0.0.1");
  client.socket.SetSocksPort(std::to_string(socks.Port()));
  client.socket.SetAddr("target.example");
  client.socket.SetPort("2002");
  client.socket.Connect();
  ASSERT_TRUE(RunUntil(loop, [&] { return !client.connected.empty(); }));
  EXPECT_EQ(client.connected, std::vector<std::uint16_t>{0});
  EXPECT_EQ(socks.Received()[0], Bytes({4, 1, 0x07, 0xD2, 0, 0, 0, 1}) + "pilot" + Bytes({0}) +
                                     "target.example" + Bytes({0}));
}

TEST(SocketFacilities, ARefusalOfTheSocksServerIsReportedAndCloses) {
  // The request for "nope" at port 1 gets reply code 5. The socket reports it as 20008 through
  // both the SOCKS error event and the connect event, then closes.
  ScriptedSocksServer socks({
      {Bytes({5, 1, 0}), Bytes({5, 0})},
      {Bytes({5, 1, 0, 3, 4}) + "nope" + Bytes({0, 1}), Bytes({5, 5, 0, 1, 0, 0, 0, 0, 0, 0})},
  });
  EventLoop loop;
  LineClient client(loop);
  std::vector<std::string> errors;
  client.socket.OnSocksError = [&](TCustomAsyncSocket&, int error, const std::string& text) {
    errors.push_back(std::to_string(error) + " " + text);
  };
  client.socket.SetSocksServer("127.0.0.1");
  client.socket.SetSocksPort(std::to_string(socks.Port()));
  client.socket.SetAddr("nope");
  client.socket.SetPort("1");
  client.socket.Connect();
  ASSERT_TRUE(RunUntil(loop, [&] { return !client.connected.empty(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"20008 connection refused"});
  EXPECT_EQ(client.connected, std::vector<std::uint16_t>{20008});
  EXPECT_EQ(client.socket.State(), TSocketState::wsClosed);
  // Waits for the script thread to finish before the same loop is used for the listener check.
  socks.Received();

  TAsyncSocket listener(loop);
  listener.SetSocksServer("127.0.0.1");
  // Listening is refused once a SOCKS server is set, before any address or port is asked for.
  EXPECT_EQ(MessageOf([&] { listener.Listen(); }), "Listening is not supported thru socks server");
}

// Each way a SOCKS 4 server turns a request down is reported with its own error, and the
// socket is closed.
TEST(SocketFacilities, TheRefusalsOfASocks4ServerAreReportedEachByItsCode) {
  // Each SOCKS 4 reply code is paired with the error number and text it must produce. 99 is not a
  // known code and is reported with its own value.
  const struct {
    unsigned char reply_code;
    const char* reported;
  } cases[] = {
      {91, "20016 request rejected or failed"},
      {92, "20008 connection refused"},
      {93, "20015 authentification failed"},
      {99, "20012 unassigned error #99"},
  };
  // Each case gets its own server, loop and client, because a script serves only one connection.
  for (const auto& c : cases) {
    // The dotted target goes out as its four address bytes, with no name after the zero-ended user
    // code.
    ScriptedSocksServer socks({
        {Bytes({4, 1, 0, 80, 127, 0, 0, 1}) + "pilot" + Bytes({0}),
         Bytes({0, c.reply_code, 0, 0, 0, 0, 0, 0})},
    });
    EventLoop loop;
    LineClient client(loop);
    std::vector<std::string> errors;
    client.socket.OnSocksError = [&](TCustomAsyncSocket&, int error, const std::string& text) {
      errors.push_back(std::to_string(error) + " " + text);
    };
    client.socket.SetSocksLevel("4");
    client.socket.SocksUsercode = "pilot";
    client.socket.SetSocksServer("127.0.0.1");
    client.socket.SetSocksPort(std::to_string(socks.Port()));
    client.socket.SetAddr("127.0.0.1");
    client.socket.SetPort("80");
    client.socket.Connect();
    ASSERT_TRUE(RunUntil(loop, [&] { return !client.connected.empty(); })) << c.reported;
    ASSERT_EQ(errors.size(), 1u) << c.reported;
    EXPECT_EQ(errors[0], c.reported);
    // The test requires only that the connect event reports a failure, not which number.
    EXPECT_NE(client.connected[0], 0);
    EXPECT_EQ(client.socket.State(), TSocketState::wsClosed);
    socks.Received();
  }
}

TEST(SocketFacilities, ListensForDatagramsAndSendsThem) {
  EventLoop loop;
  TAsyncSocket receiver(loop, "Receiver");
  std::vector<std::uint16_t> connected;
  std::vector<std::string> datagrams;
  receiver.OnSessionConnected = [&](TCustomAsyncSocket&, std::uint16_t error) {
    connected.push_back(error);
  };
  receiver.OnDataAvailable = [&](TCustomAsyncSocket& sender, std::uint16_t) {
    char block[64];
    Ipv4EndPoint from{};
    const int count = sender.ReceiveFrom(block, sizeof block, from);
    if (count > 0) datagrams.emplace_back(block, static_cast<std::size_t>(count));
  };
  // For UDP, Listen binds and connects at once, raising the connect event with 0 inside the call.
  // Port 0 lets the system choose; GetBoundPort reads the chosen port back.
  receiver.SetProto("udp");
  receiver.SetAddr("127.0.0.1");
  receiver.SetPort("0");
  receiver.Listen();
  EXPECT_EQ(receiver.State(), TSocketState::wsConnected);
  EXPECT_EQ(connected, std::vector<std::uint16_t>{0});

  TAsyncSocket sender(loop, "Sender");
  sender.SetProto("udp");
  sender.SetAddr("127.0.0.1");
  sender.SetPort(receiver.GetBoundPort());
  // Connecting a UDP socket only fixes the destination, so the sender is also connected when the
  // call returns.
  sender.Connect();
  EXPECT_EQ(sender.State(), TSocketState::wsConnected);
  sender.SendStr("first");
  sender.SendStr("second");
  // Each datagram arrives as its own read, so the two sends stay separate and in order.
  ASSERT_TRUE(RunUntil(loop, [&] { return datagrams.size() == 2; }));
  EXPECT_EQ(datagrams, (std::vector<std::string>{"first", "second"}));
}

TEST(SocketFacilities, WaitsUntilDoneOrGivesUp) {
  ListeningServer listening;
  TAsyncSocket socket(listening.loop);
  bool done = false;
  // Nothing sets done, so the wait runs out its short limit and answers kWaitGaveUp.
  socket.Timeout = 30;
  EXPECT_EQ(socket.WaitUntilReady(done), TCustomSyncAsyncSocket::kWaitGaveUp);

  socket.Timeout = 3000;
  socket.OnSessionConnected = [&](TCustomAsyncSocket&, std::uint16_t) { done = true; };
  socket.SetAddr("127.0.0.1");
  socket.SetPort(std::to_string(listening.port));
  // Synchronize runs the action, then waits until the connect event sets done; 0 means it finished
  // within the limit.
  EXPECT_EQ(socket.Synchronize([&] { socket.Connect(); }, done), 0);
  EXPECT_EQ(socket.State(), TSocketState::wsConnected);
}

TEST(SocketFacilities, MovesToTheEventLoopOfAnotherThread) {
  ListeningServer listening;
  LineClient client(listening.loop);
  client.socket.SetAddr("127.0.0.1");
  client.socket.SetPort(std::to_string(listening.port));
  client.socket.Connect();
  ASSERT_TRUE(RunUntil(listening.loop, [&] { return listening.server.ClientCount() == 1; }));
  ASSERT_TRUE(RunUntil(listening.loop, [&] { return client.lines.size() == 1; }));

  // Once detached, the socket takes no events from this loop, so the server's line stays unread in
  // the socket.
  client.socket.ThreadDetach();
  listening.server.Client(0)->SendStr("to the other thread\r\n");
  for (int i = 0; i < 10; ++i) listening.loop.RunOnce(std::chrono::milliseconds(2));
  EXPECT_EQ(client.lines.size(), 1u);  // nobody listens for it here any more

  // The other thread attaches the socket to a loop of its own and receives the waiting line. It
  // detaches before that loop is destroyed at the end of the lambda.
  std::thread other([&] {
    EventLoop other_loop;
    client.socket.ThreadAttach(other_loop);
    RunUntil(other_loop, [&] { return client.lines.size() == 2; });
    client.socket.ThreadDetach();
  });
  other.join();
  EXPECT_EQ(client.lines.back(), "to the other thread\r\n");
  // The other thread had it last; this one may attach it again, but not detach it first.
  EXPECT_EQ(MessageOf([&] { client.socket.ThreadDetach(); }), "Cannot detach from other thread");
  // Attaching back to the first loop works; attaching a socket that is already attached throws.
  client.socket.ThreadAttach(listening.loop);
  EXPECT_EQ(MessageOf([&] { client.socket.ThreadAttach(listening.loop); }),
            "Cannot attach when not detached");
}

TEST(SocketFacilities, TheLoggerStampsItsLinesAndWritesThemToFileAndEvent) {
  TestWorld world;
  TSockLogger logger(*world.clock);
  const std::string file = world.program_folder.Path() + "socket.log";
  // The file starts with an old line so the test can show that the overwrite option drops it.
  world.program_folder.Write("socket.log", "old line\r\n");
  logger.SetLogFileName(file);
  logger.SetLogFileOption(TLogFileOption::lfoOverwrite);
  logger.SetLogOptions({TLogOption::loDestFile, TLogOption::loDestEvent, TLogOption::loAddStamp,
                        TLogOption::loWsockInfo});
  std::vector<std::string> events;
  logger.SetOnSockLogEvent(
      [&](TSockLogger&, TLogOption, const std::string& line) { events.push_back(line); });

  ListeningServer listening;
  {
    TAsyncSocket socket(listening.loop, "Client");
    socket.SetSockLogger(&logger);
    socket.SetAddr("127.0.0.1");
    socket.SetPort(std::to_string(listening.port));
    socket.Connect();
  }
  const std::string expected =
      "19:37:05:042 TAsyncSocket will connect to 127.0.0.1:" + std::to_string(listening.port);
  EXPECT_EQ(events, std::vector<std::string>{expected});
  logger.SetLogFileName("");  // closes the file
  EXPECT_EQ(world.program_folder.Read("socket.log"), expected + "\r\n");
  // With the file name cleared, a message meant for the file throws instead of being dropped.
  EXPECT_EQ(MessageOf([&] { logger.DoDebugLog(TLogOption::loWsockInfo, "x"); }), "File name empty");
}

TEST(SocketFacilities, ALoggerThatGoesDetachesItsSockets) {
  FakeClock clock;
  EventLoop loop;
  TAsyncSocket socket(loop);
  {
    TSockLogger logger(clock);
    socket.SetSockLogger(&logger);
    EXPECT_EQ(socket.SockLogger(), &logger);
  }
  // Destroying the logger clears the pointer in the socket attached to it, so the socket does not
  // keep pointing at a destroyed logger.
  EXPECT_EQ(socket.SockLogger(), nullptr);
}
