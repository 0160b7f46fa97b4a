/*
 * Carries out the binding's socket calls on WinSock 2, in the same shape as the POSIX binding.
 * Each call makes sure WinSock is started and converts end points, flags and options. It then
 * calls WinSock on the SOCKET that SystemSocketOf gives for the int handle, and records any
 * failure through Failed. Sockets are made non-inheritable and accepted ones non-blocking, so both
 * bindings hand out sockets that behave alike. WSAStartup and WSACleanup are paired through
 * loaded_, with no clean-up while live_count_ is above zero.
 */
#include "platform/winsock_binding.h"

#include <cstdint>
#include <cstring>

#include "platform/windows_api.h"
#include "platform/winsock_errors.h"

// The calls of WinSock 2 itself, with the program's socket types turned into WinSock's. The
// components keep a socket as an int: a socket is a handle, and Windows handles are 32-bit
// values also in a 64-bit process.

// Keep-alive times as TCP options (Windows 10 1709 and later), where the headers lack them.
#ifndef TCP_KEEPIDLE
#define TCP_KEEPIDLE 3
#endif
#ifndef TCP_KEEPINTVL
#define TCP_KEEPINTVL 17
#endif

namespace {

// An accepted socket is not blocking; no socket is handed down to the programs this one starts.
bool Prepare(SOCKET s) {
  // FIONBIO with a value of 1 turns non-blocking mode on.
  u_long non_blocking = 1;
  ::SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
  return ::ioctlsocket(s, FIONBIO, &non_blocking) == 0;
}

sockaddr_in SystemAddress(const Ipv4EndPoint& end_point) {
  sockaddr_in address{};
  address.sin_family = end_point.family;
  address.sin_port = end_point.port;
  address.sin_addr.s_addr = end_point.address;
  return address;
}

Ipv4EndPoint EndPointOf(const sockaddr_in& address) {
  // sin_family is narrowed to the end point's 16-bit field. Port and address are copied without
  // byte-order conversion, as in SystemAddress.
  return Ipv4EndPoint{static_cast<std::uint16_t>(address.sin_family), address.sin_port,
                      address.sin_addr.s_addr};
}

// Every socket of the components is non-blocking already, so "do not wait" needs no flag.
int SystemFlags(int flags) {
  int system = 0;
  if ((flags & kMessageOutOfBand) != 0) system |= MSG_OOB;
  if ((flags & kMessagePeek) != 0) system |= MSG_PEEK;
  return system;
}

struct SystemOption {
  int level;
  int name;
};

// As on POSIX, an option outside the switch yields level and name -1, and the WinSock call then
// fails.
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

// WSACleanup runs once for each WSAStartup that succeeded in AsyncSocketLoadProc. While
// live_count_ is above zero, the library stays started.
void WinSockBinding::AsyncSocketUnloadLibrary() {
  if (!loaded_ || live_count_ > 0) return;
  ::WSACleanup();
  loaded_ = false;
  ++cleanups_;
}

void WinSockBinding::AsyncSocketLoadProc() {
  if (loaded_) return;
  // The library is WinSock 2.2 whatever version the components ask for; the version they asked
  // for is what they are told was started, as the calls they make are in every version.
  WSADATA data{};
  // A failed start leaves loaded_ false, so the next socket call tries again.
  if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
  loaded_ = true;
  ++startups_;
  started_version_ = static_cast<std::uint16_t>(ReqVerLow | (ReqVerHigh << 8));
}

int WinSockBinding::Failed() {
  // Before a successful WSAStartup, WSAGetLastError has nothing to report. A call made while not
  // started therefore reads as 10093, WinSock not initialized.
  last_error_ = loaded_ ? ::WSAGetLastError() : WSANOTINITIALISED;
  return SOCKET_ERROR;
}

SocketHandle WinSockBinding::socket(int af, int type, int protocol) {
  AsyncSocketLoadProc();
  const SOCKET s = ::socket(af, type, protocol);
  // The handle is made non-inheritable before it reaches the components. SocketNumberOf gives the
  // components' int, and SystemSocketOf turns that back into the SOCKET for every later call.
  if (s == kNoSystemSocket) return Failed();
  ::SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
  return SocketNumberOf(s);
}

int WinSockBinding::bind(SocketHandle s, const Ipv4EndPoint& name) {
  AsyncSocketLoadProc();
  const sockaddr_in address = SystemAddress(name);
  return ::bind(SystemSocketOf(s), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
             ? Failed()
             : 0;
}

int WinSockBinding::listen(SocketHandle s, int backlog) {
  AsyncSocketLoadProc();
  return ::listen(SystemSocketOf(s), backlog) != 0 ? Failed() : 0;
}

SocketHandle WinSockBinding::accept(SocketHandle s, Ipv4EndPoint* addr) {
  AsyncSocketLoadProc();
  sockaddr_in peer{};
  int length = sizeof peer;
  const SOCKET accepted = ::accept(SystemSocketOf(s), reinterpret_cast<sockaddr*>(&peer), &length);
  if (accepted == kNoSystemSocket) return Failed();
  // The accepted socket is made non-blocking and non-inheritable before the caller sees it, as
  // accept4 does on POSIX.
  Prepare(accepted);
  if (addr != nullptr) *addr = EndPointOf(peer);
  return SocketNumberOf(accepted);
}

int WinSockBinding::connect(SocketHandle s, const Ipv4EndPoint& name) {
  AsyncSocketLoadProc();
  const sockaddr_in address = SystemAddress(name);
  if (::connect(SystemSocketOf(s), reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
      0) {
    return 0;
  }
  // No EINPROGRESS case is needed: a non-blocking connect already fails here with WSAEWOULDBLOCK,
  // the number the POSIX binding sets by hand.
  return Failed();
}

int WinSockBinding::recv(SocketHandle s, void* buf, int len, int flags) {
  AsyncSocketLoadProc();
  const int count = ::recv(SystemSocketOf(s), static_cast<char*>(buf), len, SystemFlags(flags));
  return count < 0 ? Failed() : count;
}

int WinSockBinding::recvfrom(SocketHandle s, void* buf, int len, int flags, Ipv4EndPoint* from) {
  AsyncSocketLoadProc();
  sockaddr_in peer{};
  int length = sizeof peer;
  const int count = ::recvfrom(SystemSocketOf(s), static_cast<char*>(buf), len, SystemFlags(flags),
                               reinterpret_cast<sockaddr*>(&peer), &length);
  if (count < 0) return Failed();
  if (from != nullptr) *from = EndPointOf(peer);
  return count;
}

int WinSockBinding::send(SocketHandle s, const void* buf, int len, int flags) {
  AsyncSocketLoadProc();
  // WinSock takes char buffers and int lengths, so only casts are needed. No MSG_NOSIGNAL is
  // added, as Windows raises no SIGPIPE.
  const int count =
      ::send(SystemSocketOf(s), static_cast<const char*>(buf), len, SystemFlags(flags));
  return count < 0 ? Failed() : count;
}

int WinSockBinding::sendto(SocketHandle s, const void* buf, int len, int flags,
                           const Ipv4EndPoint& to) {
  AsyncSocketLoadProc();
  const sockaddr_in address = SystemAddress(to);
  const int count =
      ::sendto(SystemSocketOf(s), static_cast<const char*>(buf), len, SystemFlags(flags),
               reinterpret_cast<const sockaddr*>(&address), sizeof address);
  return count < 0 ? Failed() : count;
}

int WinSockBinding::closesocket(SocketHandle s) {
  AsyncSocketLoadProc();
  return ::closesocket(SystemSocketOf(s)) != 0 ? Failed() : 0;
}

int WinSockBinding::shutdown(SocketHandle s, int how) {
  AsyncSocketLoadProc();
  return ::shutdown(SystemSocketOf(s), how) != 0 ? Failed() : 0;
}

int WinSockBinding::setsockopt(SocketHandle s, SocketOption option, const void* optval,
                               int optlen) {
  AsyncSocketLoadProc();
  const SystemOption system = SystemOptionOf(option);
  // Linger is checked for a full SocketLinger, giving WSAEFAULT if short, as on POSIX. WinSock's
  // linger has u_short fields, so seconds above 65535 keep only their low 16 bits.
  if (option == SocketOption::kLinger) {
    if (optlen < static_cast<int>(sizeof(SocketLinger))) {
      last_error_ = WSAEFAULT;
      return SOCKET_ERROR;
    }
    SocketLinger given{};
    std::memcpy(&given, optval, sizeof given);
    const linger value{static_cast<u_short>(given.on), static_cast<u_short>(given.seconds)};
    return ::setsockopt(SystemSocketOf(s), system.level, system.name,
                        reinterpret_cast<const char*>(&value), sizeof value) != 0
               ? Failed()
               : 0;
  }
  return ::setsockopt(SystemSocketOf(s), system.level, system.name,
                      static_cast<const char*>(optval), optlen) != 0
             ? Failed()
             : 0;
}

int WinSockBinding::getsockopt(SocketHandle s, SocketOption option, void* optval, int* optlen) {
  AsyncSocketLoadProc();
  const SystemOption system = SystemOptionOf(option);
  // As on POSIX, the caller's buffer must hold a SocketLinger, and optlen comes back as its size.
  if (option == SocketOption::kLinger) {
    if (*optlen < static_cast<int>(sizeof(SocketLinger))) {
      last_error_ = WSAEFAULT;
      return SOCKET_ERROR;
    }
    linger value{};
    int length = sizeof value;
    if (::getsockopt(SystemSocketOf(s), system.level, system.name, reinterpret_cast<char*>(&value),
                     &length) != 0) {
      return Failed();
    }
    const SocketLinger found{value.l_onoff, value.l_linger};
    std::memcpy(optval, &found, sizeof found);
    *optlen = sizeof found;
    return 0;
  }
  // Other options pass optlen straight through, since WinSock takes and updates an int length
  // itself.
  return ::getsockopt(SystemSocketOf(s), system.level, system.name, static_cast<char*>(optval),
                      optlen) != 0
             ? Failed()
             : 0;
}

int WinSockBinding::ioctlsocket(SocketHandle s, SocketControl control, unsigned long* argp) {
  AsyncSocketLoadProc();
  // *argp is used in and out as on POSIX: FIONBIO reads it, FIONREAD replaces it with the bytes
  // waiting.
  u_long value = static_cast<u_long>(*argp);
  const long request = control == SocketControl::kBytesWaiting ? FIONREAD : FIONBIO;
  if (::ioctlsocket(SystemSocketOf(s), request, &value) != 0) return Failed();
  *argp = value;
  return 0;
}

int WinSockBinding::getsockname(SocketHandle s, Ipv4EndPoint* name) {
  AsyncSocketLoadProc();
  sockaddr_in address{};
  int length = sizeof address;
  // name is written without a null check, so callers must pass one.
  if (::getsockname(SystemSocketOf(s), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return Failed();
  }
  *name = EndPointOf(address);
  return 0;
}

int WinSockBinding::getpeername(SocketHandle s, Ipv4EndPoint* name) {
  AsyncSocketLoadProc();
  sockaddr_in address{};
  int length = sizeof address;
  if (::getpeername(SystemSocketOf(s), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return Failed();
  }
  *name = EndPointOf(address);
  return 0;
}
