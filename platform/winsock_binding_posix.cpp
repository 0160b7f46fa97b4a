/*
 * Carries out the binding's WinSock-style socket calls on POSIX sockets. Each public call first
 * runs AsyncSocketLoadProc. It then turns the program's end points, flags and option names into
 * the system's with the helpers below and makes the system call. On failure it goes through
 * Failed, which stores a WinSock error number in last_error_ and returns SOCKET_ERROR. The
 * loaded_, startups_, cleanups_ and started_version_ fields only record a start and clean-up; no
 * system library is started here.
 */
#include "platform/winsock_binding.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/winsock_errors.h"

// The program's socket types in and out of the POSIX ones.

namespace {

// Fields are copied as they are, with no htons or htonl. The end point must therefore already hold
// port and address in the byte order sockaddr_in uses.
sockaddr_in SystemAddress(const Ipv4EndPoint& end_point) {
  sockaddr_in address{};
  address.sin_family = end_point.family;
  address.sin_port = end_point.port;
  address.sin_addr.s_addr = end_point.address;
  return address;
}

// This reverses SystemAddress, again without byte-order conversion, so a round trip gives back the
// same field values.
Ipv4EndPoint EndPointOf(const sockaddr_in& address) {
  return Ipv4EndPoint{address.sin_family, address.sin_port, address.sin_addr.s_addr};
}

// Only the three known flags are carried over; any other bit in flags is dropped, not passed to
// the system.
int SystemFlags(int flags) {
  int system = 0;
  if ((flags & kMessageOutOfBand) != 0) system |= MSG_OOB;
  if ((flags & kMessagePeek) != 0) system |= MSG_PEEK;
  if ((flags & kMessageDontWait) != 0) system |= MSG_DONTWAIT;
  return system;
}

struct SystemOption {
  int level;
  int name;
};

// An option outside the switch yields level and name -1. No option has level -1, so the system
// call fails and Failed records its error.
SystemOption SystemOptionOf(SocketOption option) {
  switch (option) {
    case SocketOption::kReuseAddress:
      return {SOL_SOCKET, SO_REUSEADDR};
    case SocketOption::kKeepAlive:
      return {SOL_SOCKET, SO_KEEPALIVE};
    case SocketOption::kBroadcast:
      return {SOL_SOCKET, SO_BROADCAST};
    case SocketOption::kLinger:
      return {SOL_SOCKET, SO_LINGER};
    case SocketOption::kError:
      return {SOL_SOCKET, SO_ERROR};
    case SocketOption::kSendBuffer:
      return {SOL_SOCKET, SO_SNDBUF};
    case SocketOption::kReceiveBuffer:
      return {SOL_SOCKET, SO_RCVBUF};
    case SocketOption::kNoDelay:
      return {IPPROTO_TCP, TCP_NODELAY};
    case SocketOption::kKeepAliveIdle:
      return {IPPROTO_TCP, TCP_KEEPIDLE};
    case SocketOption::kKeepAliveInterval:
      return {IPPROTO_TCP, TCP_KEEPINTVL};
    case SocketOption::kAddMembership:
      return {IPPROTO_IP, IP_ADD_MEMBERSHIP};
    case SocketOption::kMulticastTimeToLive:
      return {IPPROTO_IP, IP_MULTICAST_TTL};
    case SocketOption::kMulticastInterface:
      return {IPPROTO_IP, IP_MULTICAST_IF};
  }
  return {-1, -1};
}

}  // namespace

// Clean-up is refused while nothing is started or while live_count_ is above zero. Otherwise only
// the flag and the cleanups_ count change, since nothing is released on POSIX.
void WinSockBinding::AsyncSocketUnloadLibrary() {
  if (!loaded_ || live_count_ > 0) return;
  loaded_ = false;
  ++cleanups_;
}

// Only the first call after a clean-up counts a start. started_version_ packs the request as
// MAKEWORD does, with ReqVerLow in the low byte and ReqVerHigh in the high byte, so 2 and 2 give
// 0x0202.
void WinSockBinding::AsyncSocketLoadProc() {
  if (loaded_) return;
  loaded_ = true;
  ++startups_;
  started_version_ = static_cast<std::uint16_t>(ReqVerLow | (ReqVerHigh << 8));
}

// errno is read at once, so Failed must come right after the failing system call. Returning
// SOCKET_ERROR lets each caller simply return Failed().
int WinSockBinding::Failed() {
  last_error_ = WinSockErrorOfErrno(errno);
  return SOCKET_ERROR;
}

SocketHandle WinSockBinding::socket(int af, int type, int protocol) {
  AsyncSocketLoadProc();
  // SOCK_CLOEXEC keeps the descriptor out of programs started with exec. Unlike an accepted
  // socket, this one is left blocking.
  const int s = ::socket(af, type | SOCK_CLOEXEC, protocol);
  return s < 0 ? Failed() : s;
}

int WinSockBinding::bind(SocketHandle s, const Ipv4EndPoint& name) {
  AsyncSocketLoadProc();
  const sockaddr_in address = SystemAddress(name);
  return ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0 ? Failed() : 0;
}

int WinSockBinding::listen(SocketHandle s, int backlog) {
  AsyncSocketLoadProc();
  return ::listen(s, backlog) < 0 ? Failed() : 0;
}

SocketHandle WinSockBinding::accept(SocketHandle s, Ipv4EndPoint* addr) {
  AsyncSocketLoadProc();
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  // accept4 makes the new socket non-blocking and close-on-exec in one step, matching what the
  // Windows binding does after accept.
  const int accepted =
      ::accept4(s, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (accepted < 0) return Failed();
  if (addr != nullptr) *addr = EndPointOf(peer);
  return accepted;
}

int WinSockBinding::connect(SocketHandle s, const Ipv4EndPoint& name) {
  AsyncSocketLoadProc();
  const sockaddr_in address = SystemAddress(name);
  if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return 0;
  // A non-blocking connect under way is "would block" to WinSock.
  if (errno == EINPROGRESS) {
    // The errno table would give 10036 for EINPROGRESS, so the number is set here instead of
    // through Failed.
    last_error_ = WSAEWOULDBLOCK;
    return SOCKET_ERROR;
  }
  return Failed();
}

int WinSockBinding::recv(SocketHandle s, void* buf, int len, int flags) {
  AsyncSocketLoadProc();
  // The count is at most len, so narrowing it back to int loses nothing. A count of 0 on a stream
  // means the peer shut down its side.
  const ssize_t count = ::recv(s, buf, static_cast<size_t>(len), SystemFlags(flags));
  return count < 0 ? Failed() : static_cast<int>(count);
}

int WinSockBinding::recvfrom(SocketHandle s, void* buf, int len, int flags, Ipv4EndPoint* from) {
  AsyncSocketLoadProc();
  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  const ssize_t count = ::recvfrom(s, buf, static_cast<size_t>(len), SystemFlags(flags),
                                   reinterpret_cast<sockaddr*>(&peer), &length);
  if (count < 0) return Failed();
  if (from != nullptr) *from = EndPointOf(peer);
  return static_cast<int>(count);
}

int WinSockBinding::send(SocketHandle s, const void* buf, int len, int flags) {
  AsyncSocketLoadProc();
  // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE instead of raising SIGPIPE. EPIPE
  // then reads as WSAECONNRESET.
  const ssize_t count = ::send(s, buf, static_cast<size_t>(len), SystemFlags(flags) | MSG_NOSIGNAL);
  return count < 0 ? Failed() : static_cast<int>(count);
}

int WinSockBinding::sendto(SocketHandle s, const void* buf, int len, int flags,
                           const Ipv4EndPoint& to) {
  AsyncSocketLoadProc();
  const sockaddr_in address = SystemAddress(to);
  const ssize_t count =
      ::sendto(s, buf, static_cast<size_t>(len), SystemFlags(flags) | MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return count < 0 ? Failed() : static_cast<int>(count);
}

int WinSockBinding::closesocket(SocketHandle s) {
  AsyncSocketLoadProc();
  return ::close(s) < 0 ? Failed() : 0;
}

int WinSockBinding::shutdown(SocketHandle s, int how) {
  AsyncSocketLoadProc();
  return ::shutdown(s, how) < 0 ? Failed() : 0;
}

int WinSockBinding::setsockopt(SocketHandle s, SocketOption option, const void* optval,
                               int optlen) {
  AsyncSocketLoadProc();
  const SystemOption system = SystemOptionOf(option);
  // Linger alone needs converting, field by field, from the program's SocketLinger to the system
  // linger. A shorter buffer fails with WSAEFAULT (10014) before any system call.
  if (option == SocketOption::kLinger) {
    if (optlen < static_cast<int>(sizeof(SocketLinger))) {
      last_error_ = WSAEFAULT;
      return SOCKET_ERROR;
    }
    SocketLinger given{};
    std::memcpy(&given, optval, sizeof given);
    const linger value{given.on, given.seconds};
    return ::setsockopt(s, system.level, system.name, &value, sizeof value) < 0 ? Failed() : 0;
  }
  return ::setsockopt(s, system.level, system.name, optval, static_cast<socklen_t>(optlen)) < 0
             ? Failed()
             : 0;
}

int WinSockBinding::getsockopt(SocketHandle s, SocketOption option, void* optval, int* optlen) {
  AsyncSocketLoadProc();
  const SystemOption system = SystemOptionOf(option);
  // The caller's buffer must hold a SocketLinger. The system linger is converted back into one,
  // and optlen is set to its size.
  if (option == SocketOption::kLinger) {
    linger value{};
    socklen_t length = sizeof value;
    if (*optlen < static_cast<int>(sizeof(SocketLinger))) {
      last_error_ = WSAEFAULT;
      return SOCKET_ERROR;
    }
    if (::getsockopt(s, system.level, system.name, &value, &length) < 0) return Failed();
    const SocketLinger found{value.l_onoff, value.l_linger};
    std::memcpy(optval, &found, sizeof found);
    *optlen = sizeof found;
    return 0;
  }
  socklen_t length = static_cast<socklen_t>(*optlen);
  if (::getsockopt(s, system.level, system.name, optval, &length) < 0) return Failed();
  *optlen = static_cast<int>(length);
  return 0;
}

int WinSockBinding::ioctlsocket(SocketHandle s, SocketControl control, unsigned long* argp) {
  AsyncSocketLoadProc();
  // *argp passes through an int. Any control other than kBytesWaiting is FIONBIO, where non-zero
  // turns non-blocking on; for FIONREAD, *argp is replaced by the count of bytes waiting.
  int value = static_cast<int>(*argp);
  const unsigned long request = control == SocketControl::kBytesWaiting ? FIONREAD : FIONBIO;
  if (::ioctl(s, request, &value) < 0) return Failed();
  *argp = static_cast<unsigned long>(value);
  return 0;
}

int WinSockBinding::getsockname(SocketHandle s, Ipv4EndPoint* name) {
  AsyncSocketLoadProc();
  sockaddr_in address{};
  socklen_t length = sizeof address;
  // name is written without a null check, so callers must pass one.
  if (::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) < 0) return Failed();
  *name = EndPointOf(address);
  return 0;
}

int WinSockBinding::getpeername(SocketHandle s, Ipv4EndPoint* name) {
  AsyncSocketLoadProc();
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getpeername(s, reinterpret_cast<sockaddr*>(&address), &length) < 0) return Failed();
  *name = EndPointOf(address);
  return 0;
}
