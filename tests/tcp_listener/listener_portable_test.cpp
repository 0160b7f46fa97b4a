// The listener over the loopback address as the dogfight tool meets it, with the tool's end
// driven through the platform's socket binding, so that the same test runs on every system
// the program is built for (under Wine for Windows).

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/winsock_binding.h"
#include "tcp_listener/async_socket_srv.h"
#include "tcp_listener/listener_client.h"

namespace {

using std::chrono::milliseconds;

// The main window's server: 127.0.0.1 at a port of the system's choice, its clients in line
// mode as the dogfight link sets them.
struct Listener {
  Listener() {
    server.ClientClass = ClientClassOf<TListenerClient>();
    server.OnClientConnect = [this](TCustomAsyncSocketServer&, TAsyncSocketClient& client,
                                    std::uint16_t) {
      client.SetLineMode(true);
      client.LineEdit = true;
      client.LineLimit = 255;
      client.OnDataAvailable = [this](TCustomAsyncSocket& sender, std::uint16_t) {
        lines.push_back(sender.ReceiveStr());
      };
    };
    server.OnClientDisconnect = [this](TCustomAsyncSocketServer&, TAsyncSocketClient&,
                                       std::uint16_t) { ++disconnects; };
    server.SetProto("tcp");
    server.SetPort("0");
    server.SetAddr("127.0.0.1");
    server.Listen();
    port = std::stoi(server.GetBoundPort());
  }
  bool RunUntil(const std::function<bool()>& condition) {
    return loop.RunUntil(condition, milliseconds(5000));
  }

  EventLoop loop;
  TAsyncSocketServer server{loop, "SocketServer"};
  int port = 0;
  std::vector<std::string> lines;
  int disconnects = 0;
};

// The tool's end: a blocking socket of the binding.
struct Tool {
  explicit Tool(int port) {
    fd = sockets.socket(kAddressFamilyInet, kSocketStream, kProtocolTcp);
    Ipv4EndPoint address{};
    address.family = kAddressFamilyInet;
    address.port = HostToNetwork16(static_cast<std::uint16_t>(port));
    address.address = kAddressLoopback;
    connected = fd != INVALID_SOCKET && sockets.connect(fd, address) == 0;
  }
  ~Tool() {
    if (fd != INVALID_SOCKET) sockets.closesocket(fd);
  }
  // Whatever has arrived, without waiting.
  std::string Received() {
    unsigned long waiting = 0;
    if (sockets.ioctlsocket(fd, SocketControl::kBytesWaiting, &waiting) != 0 || waiting == 0)
      return {};
    std::string text(waiting, '\0');
    const int got = sockets.recv(fd, text.data(), static_cast<int>(waiting), 0);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
  }
  void Send(const std::string& text) {
    sockets.send(fd, text.data(), static_cast<int>(text.size()), 0);
  }

  WinSockBinding sockets;
  int fd = INVALID_SOCKET;
  bool connected = false;
};

TEST(ListenerOverLoopback, GreetsTheToolTakesItsLinesAndSeesItLeave) {
  Listener listener;
  ASSERT_GT(listener.port, 0);
  Tool tool(listener.port);
  ASSERT_TRUE(tool.connected);
  std::string banner;
  ASSERT_TRUE(listener.RunUntil([&] {
    banner += tool.Received();
    return banner.find("\r\n") != std::string::npos;
  }));
  EXPECT_EQ(banner, "Welcome to TcpSrv\r\n");

  // A line in two pieces, a second one with it, and one that grows past the limit before its
  // end comes, which is thrown away whole.
  tool.Send("okinawa");
  listener.loop.RunUntil([] { return false; }, milliseconds(200));
  tool.Send("45\r\nnext\r\n" + std::string(300, 'x'));
  ASSERT_TRUE(listener.RunUntil([&] { return listener.lines.size() >= 2; }));
  listener.loop.RunUntil([] { return false; }, milliseconds(200));
  tool.Send("xx\r\nlast\r\n");
  ASSERT_TRUE(listener.RunUntil([&] { return listener.lines.size() >= 3; }));
  listener.loop.RunUntil([] { return false; }, milliseconds(200));
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"okinawa45\r\n", "next\r\n", "last\r\n"}));

  tool.sockets.closesocket(tool.fd);
  tool.fd = INVALID_SOCKET;
  EXPECT_TRUE(listener.RunUntil([&] { return listener.disconnects == 1; }));
  EXPECT_EQ(listener.server.ClientCount(), 0);
}

}  // namespace
