/*
 * Drives a client connection to a listener on the loopback address through the platform's socket
 * binding, and waits only by turning the event loop. Readable looks for waiting data, the end of
 * the stream or a failure. Banner and ClosedByListener turn the loop in slices of up to 200 ms for
 * at most five seconds, and read only once Readable says so. After a failed connect the descriptor
 * is -1, and each call then does nothing.
 */
#include "tests/support/dogfight_tool.h"

#include "platform/winsock_errors.h"

namespace {

constexpr std::chrono::milliseconds kWait(5000);

}  // namespace

// The tool's calls go through the platform's socket binding, so it runs wherever the program
// does.
DogfightTool::DogfightTool(EventLoop& loop, int port) : loop_(loop) {
  fd_ = sockets_.socket(kAddressFamilyInet, kSocketStream, 0);
  Ipv4EndPoint address{};
  address.family = kAddressFamilyInet;
  address.port = HostToNetwork16(static_cast<std::uint16_t>(port));
  address.address = kAddressLoopback;
  // A socket that could not connect is closed at once, so later calls see -1 and skip it.
  if (fd_ != INVALID_SOCKET && sockets_.connect(fd_, address) != 0) {
    sockets_.closesocket(fd_);
    fd_ = -1;
  }
}

bool DogfightTool::Readable() {
  unsigned long waiting = 0;
  // The count of waiting bytes is zero both when nothing came and when the peer has closed, hence
  // the probe below.
  if (sockets_.ioctlsocket(fd_, SocketControl::kBytesWaiting, &waiting) == 0 && waiting > 0)
    return true;
  // The end of the stream, or a reset, is readable too.
  unsigned long non_blocking = 1;
  // The socket is non-blocking only for the peek, so the peek returns at once. It is blocking
  // again afterwards. A peek leaves the byte queued for the next recv.
  sockets_.ioctlsocket(fd_, SocketControl::kNonBlocking, &non_blocking);
  char probe;
  const int peeked = sockets_.recv(fd_, &probe, 1, kMessagePeek);
  non_blocking = 0;
  sockets_.ioctlsocket(fd_, SocketControl::kNonBlocking, &non_blocking);
  // A peek of 0 means the end of the stream. A failure other than "would block" means a reset, and
  // both count as readable.
  return peeked >= 0 || sockets_.WSAGetLastError() != WSAEWOULDBLOCK;
}

DogfightTool::~DogfightTool() {
  Close();
}

std::string DogfightTool::Banner() {
  std::string received;
  if (fd_ < 0) return received;
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (received.find("\r\n") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    // The loop may stop on its timeout with nothing to read, so Readable is asked again before
    // recv.
    loop_.RunUntil([this] { return Readable(); }, std::chrono::milliseconds(200));
    if (!Readable()) continue;
    char buffer[256];
    const int got = sockets_.recv(fd_, buffer, sizeof buffer, 0);
    // At the end of the stream or on an error, what arrived so far is returned.
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  return received;
}

void DogfightTool::Send(std::string_view bytes) {
  while (fd_ >= 0 && !bytes.empty()) {
    // Partial sends repeat with the rest. A failed send stops and leaves the rest unsent.
    const int sent = sockets_.send(fd_, bytes.data(), static_cast<int>(bytes.size()), 0);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

void DogfightTool::ShutdownWrite() {
  if (fd_ >= 0) sockets_.shutdown(fd_, kShutdownSend);
}

bool DogfightTool::ClosedByListener() {
  if (fd_ < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (std::chrono::steady_clock::now() < deadline) {
    loop_.RunUntil([this] { return Readable(); }, std::chrono::milliseconds(200));
    if (!Readable()) continue;
    char buffer[256];
    const int got = sockets_.recv(fd_, buffer, sizeof buffer, 0);
    // Data the listener sends before closing is read and discarded until the stream ends.
    if (got <= 0) return true;  // the end of the stream, or a reset
  }
  return false;
}

void DogfightTool::Close() {
  if (fd_ >= 0) sockets_.closesocket(fd_);
  fd_ = -1;
}

void DogfightTool::Reset() {
  if (fd_ < 0) return;
  // Lingering on with a zero timeout makes the close abort the connection, so the peer gets a
  // reset, not an orderly close.
  const SocketLinger abort_on_close{1, 0};
  sockets_.setsockopt(fd_, SocketOption::kLinger, &abort_on_close, sizeof abort_on_close);
  Close();
}
