/*
 * Test harness for the listener over 127.0.0.1. LoopbackPeer is a blocking client socket,
 * PortHolder keeps a loopback port busy with a listening socket of its own, and ListeningServer
 * runs a TAsyncSocketServer in line mode (editing on, limit 255) on a port the system chooses,
 * recording each line, event and disconnect. A test makes the ListeningServer first, then peers on
 * its port, then turns the event loop through RunUntil until the server has seen what the peers
 * did. Connect returns once the connection is queued, not accepted, so tests always wait on the
 * loop before looking at clients.
 */
#include "tests/tcp_listener/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tcp_listener/listener_client.h"

namespace {

// Port is in host order and is converted here; 0 lets bind pick a free port.
sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

}  // namespace

// Throws rather than leaving a half-made peer, so a test stops at once if the server is not
// listening.
LoopbackPeer::LoopbackPeer(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = LoopbackAddress(port);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect to the test server");
  }
}

LoopbackPeer::~LoopbackPeer() {
  Close();
}

// Splits milliseconds into seconds and microseconds, e.g. 1500 ms gives 1 s and 500000 µs; a zero
// timeval means recv waits with no limit.
void LoopbackPeer::SetWait(std::chrono::milliseconds wait) {
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(wait.count() / 1000);
  limit.tv_usec = static_cast<suseconds_t>((wait.count() % 1000) * 1000);
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a closed connection into
// an error instead of SIGPIPE, and any error or zero count throws, which the flood thread catches
// to end.
void LoopbackPeer::Send(std::string_view bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t count = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) throw std::runtime_error("the test peer could not send");
    sent += static_cast<std::size_t>(count);
  }
}

// Stops early on timeout, end of stream or error, so a short result shows what arrived. Each recv
// asks for at most the bytes still wanted, leaving anything after them in the socket.
std::string LoopbackPeer::Receive(std::size_t count, std::chrono::milliseconds wait) {
  SetWait(wait);
  std::string received;
  char block[4096];
  while (received.size() < count) {
    const ssize_t got = ::recv(fd_, block, std::min(sizeof block, count - received.size()), 0);
    if (got <= 0) break;
    received.append(block, static_cast<std::size_t>(got));
  }
  return received;
}

// Answers the errno of a failed one-byte read: EAGAIN when the wait runs out, ECONNRESET after a
// reset. It answers 0 on end of stream or when a byte arrives, and that byte is consumed.
int LoopbackPeer::ReceiveError(std::chrono::milliseconds wait) {
  SetWait(wait);
  char byte;
  return ::recv(fd_, &byte, 1, 0) < 0 ? errno : 0;
}

// The server sees this port as the client's PeerPort, which is how RunUntilAccepted picks out this
// peer.
std::string LoopbackPeer::LocalPort() const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
  return std::to_string(ntohs(address.sin_port));
}

// Half close: the server reads end of stream while this side can still receive.
void LoopbackPeer::ShutdownWrite() {
  ::shutdown(fd_, SHUT_WR);
}

// Marks the socket closed with -1, so the destructor after Close or Reset closes nothing twice.
void LoopbackPeer::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Linger on with a zero timeout makes close send a reset instead of an orderly end.
void LoopbackPeer::Reset() {
  const linger abortive{1, 0};
  ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  Close();
}

// Binds port 0 and reads back the port the system gave, so the port is really held until the
// destructor.
PortHolder::PortHolder() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = LoopbackAddress(0);
  socklen_t length = sizeof address;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd_, 5) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot hold a port");
  }
  port_ = ntohs(address.sin_port);
}

PortHolder::~PortHolder() {
  ::close(fd_);
}

// The receive timeout also bounds accept, so this answers -1 if nobody connects within two
// seconds.
int PortHolder::AcceptOne() {
  timeval limit{2, 0};
  ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
}

// Every client the server accepts is set to line mode here, before any data arrives for it.
ListeningServer::ListeningServer() {
  server.ClientClass = ClientClassOf<TListenerClient>();
  server.OnClientConnect = [this](TCustomAsyncSocketServer&, TAsyncSocketClient& client,
                                  std::uint16_t) {
    client.SetLineMode(true);
    client.LineEdit = true;
    client.LineLimit = 255;
    client.OnDataAvailable = [this](TCustomAsyncSocket& sender, std::uint16_t) {
      lines.push_back({sender.Name, sender.ReceiveStr()});
      // Counts each delivered byte, which BytesRead subtracts.
      handed_to_handlers += static_cast<int>(lines.back().text.size());
      events.push_back("line " + sender.Name);
    };
    events.push_back("connect " + client.Name);
  };
  server.OnClientDisconnect = [this](TCustomAsyncSocketServer&, TAsyncSocketClient& client,
                                     std::uint16_t) {
    events.push_back("disconnect " + client.Name);
    ++disconnects;
  };
  server.SetProto("tcp");
  server.SetPort("0");
  server.SetAddr("127.0.0.1");
  server.Listen();
  port = std::stoi(server.GetBoundPort());
}

// The deadline is checked only between turns, so a condition already true succeeds even with a
// zero timeout.
bool ListeningServer::RunUntil(const std::function<bool()>& condition,
                               std::chrono::milliseconds timeout) {
  // Short turns, so that a test goes on as soon as the condition holds.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    loop.RunOnce(std::chrono::milliseconds(2));
  }
  return true;
}

int ListeningServer::BytesRead() {
  // Sums ReadCount over the clients still connected and subtracts every byte handed to handlers. A
  // client that has left drops out of the sum while its delivered bytes stay subtracted, so the
  // value can fall after a disconnect.
  int total = -handed_to_handlers;
  for (int i = 0; i < server.ClientCount(); ++i) total += server.Client(i)->ReadCount();
  return total;
}

bool ListeningServer::RunUntilRead(int count) {
  return RunUntil([this, count] { return BytesRead() >= count; });
}

std::vector<std::string> ListeningServer::LinesOf(const std::string& client_name) const {
  std::vector<std::string> texts;
  for (const Line& line : lines) {
    if (line.client == client_name) texts.push_back(line.text);
  }
  return texts;
}

// Matches by port because counts and names do not say which accepted client is this peer when
// other connections came and went before it.
bool ListeningServer::RunUntilAccepted(const LoopbackPeer& peer) {
  const std::string port_of_peer = peer.LocalPort();
  return RunUntil([this, &port_of_peer] {
    for (int i = 0; i < server.ClientCount(); ++i) {
      if (server.Client(i)->PeerPort() == port_of_peer) return true;
    }
    return false;
  });
}

// Like ListeningServer::RunUntil, but on any loop and with a fixed three-second limit.
bool RunUntil(EventLoop& loop, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    loop.RunOnce(std::chrono::milliseconds(2));
  }
  return true;
}

// Ten turns of at most 2 ms, for events that have no condition to wait on.
void RunAWhile(EventLoop& loop) {
  for (int i = 0; i < 10; ++i) loop.RunOnce(std::chrono::milliseconds(2));
}

// Exceptions not derived from std::exception are not caught here and leave the call.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no exception)";
}
