#include "platform/winsock_binding.h"

#include <cstdint>

#include "platform/winsock_errors.h"

// The calls of WinSock 2 itself. The components keep a socket as an int: a socket is a
// handle, and Windows handles are 32-bit values also in a 64-bit process.

namespace {

SOCKET SocketOf(int s) {
  return static_cast<SOCKET>(static_cast<std::intptr_t>(s));
}

int NumberOf(SOCKET s) {
  return static_cast<int>(static_cast<std::intptr_t>(s));
}

// An accepted socket is not blocking; no socket is handed down to the programs this one starts.
bool Prepare(SOCKET s) {
  u_long non_blocking = 1;
  ::SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
  return ::ioctlsocket(s, FIONBIO, &non_blocking) == 0;
}

}  // namespace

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
  if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
  loaded_ = true;
  ++startups_;
  started_version_ = static_cast<std::uint16_t>(ReqVerLow | (ReqVerHigh << 8));
}

int WinSockBinding::Failed() {
  last_error_ = loaded_ ? ::WSAGetLastError() : WSANOTINITIALISED;
  return SOCKET_ERROR;
}

int WinSockBinding::socket(int af, int type, int protocol) {
  AsyncSocketLoadProc();
  const SOCKET s = ::socket(af, type, protocol);
  if (s == ~SOCKET{0}) return Failed();
  ::SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
  return NumberOf(s);
}

int WinSockBinding::bind(int s, const sockaddr_in& name) {
  AsyncSocketLoadProc();
  return ::bind(SocketOf(s), reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0 ? Failed()
                                                                                         : 0;
}

int WinSockBinding::listen(int s, int backlog) {
  AsyncSocketLoadProc();
  return ::listen(SocketOf(s), backlog) != 0 ? Failed() : 0;
}

int WinSockBinding::accept(int s, sockaddr_in* addr) {
  AsyncSocketLoadProc();
  sockaddr_in peer{};
  int length = sizeof peer;
  const SOCKET accepted = ::accept(SocketOf(s), reinterpret_cast<sockaddr*>(&peer), &length);
  if (accepted == ~SOCKET{0}) return Failed();
  Prepare(accepted);
  if (addr != nullptr) *addr = peer;
  return NumberOf(accepted);
}

int WinSockBinding::connect(int s, const sockaddr_in& name) {
  AsyncSocketLoadProc();
  if (::connect(SocketOf(s), reinterpret_cast<const sockaddr*>(&name), sizeof name) == 0) {
    return 0;
  }
  return Failed();
}

int WinSockBinding::recv(int s, void* buf, int len, int flags) {
  AsyncSocketLoadProc();
  const int count = ::recv(SocketOf(s), static_cast<char*>(buf), len, flags);
  return count < 0 ? Failed() : count;
}

int WinSockBinding::recvfrom(int s, void* buf, int len, int flags, sockaddr_in* from) {
  AsyncSocketLoadProc();
  sockaddr_in peer{};
  int length = sizeof peer;
  const int count = ::recvfrom(SocketOf(s), static_cast<char*>(buf), len, flags,
                               reinterpret_cast<sockaddr*>(&peer), &length);
  if (count < 0) return Failed();
  if (from != nullptr) *from = peer;
  return count;
}

int WinSockBinding::send(int s, const void* buf, int len, int flags) {
  AsyncSocketLoadProc();
  const int count = ::send(SocketOf(s), static_cast<const char*>(buf), len, flags);
  return count < 0 ? Failed() : count;
}

int WinSockBinding::sendto(int s, const void* buf, int len, int flags, const sockaddr_in& to) {
  AsyncSocketLoadProc();
  const int count = ::sendto(SocketOf(s), static_cast<const char*>(buf), len, flags,
                             reinterpret_cast<const sockaddr*>(&to), sizeof to);
  return count < 0 ? Failed() : count;
}

int WinSockBinding::closesocket(int s) {
  AsyncSocketLoadProc();
  return ::closesocket(SocketOf(s)) != 0 ? Failed() : 0;
}

int WinSockBinding::shutdown(int s, int how) {
  AsyncSocketLoadProc();
  return ::shutdown(SocketOf(s), how) != 0 ? Failed() : 0;
}

int WinSockBinding::setsockopt(int s, int level, int optname, const void* optval,
                               socklen_t optlen) {
  AsyncSocketLoadProc();
  return ::setsockopt(SocketOf(s), level, optname, static_cast<const char*>(optval), optlen) != 0
             ? Failed()
             : 0;
}

int WinSockBinding::getsockopt(int s, int level, int optname, void* optval, socklen_t* optlen) {
  AsyncSocketLoadProc();
  return ::getsockopt(SocketOf(s), level, optname, static_cast<char*>(optval), optlen) != 0
             ? Failed()
             : 0;
}

int WinSockBinding::ioctlsocket(int s, unsigned long cmd, unsigned long* argp) {
  AsyncSocketLoadProc();
  u_long value = static_cast<u_long>(*argp);
  if (::ioctlsocket(SocketOf(s), static_cast<long>(cmd), &value) != 0) return Failed();
  *argp = value;
  return 0;
}

int WinSockBinding::getsockname(int s, sockaddr_in* name) {
  AsyncSocketLoadProc();
  int length = sizeof *name;
  return ::getsockname(SocketOf(s), reinterpret_cast<sockaddr*>(name), &length) != 0 ? Failed() : 0;
}

int WinSockBinding::getpeername(int s, sockaddr_in* name) {
  AsyncSocketLoadProc();
  int length = sizeof *name;
  return ::getpeername(SocketOf(s), reinterpret_cast<sockaddr*>(name), &length) != 0 ? Failed() : 0;
}
