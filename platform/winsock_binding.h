#pragma once

#include "platform/socket_system.h"

#include <cstdint>
#include <mutex>

// The socket library as the socket components use it: WinSock's calls under WinSock's names
// and results, in this program's own types (platform/socket_system.h), carried out with POSIX
// sockets or with WinSock 2 itself. A failed call leaves its WinSock error number for
// WSAGetLastError, as WinSock does.
//
// One binding is shared by a server and every client it accepts (the program has one server).
// The library counts as started from the first call any of its components makes until the last
// of them is destroyed; POSIX needs no start-up, so starting and cleaning up are bookkeeping
// only, kept because the requested WinSock version may change only while not started. WinSock
// is started and cleaned up for real.

class WinSockBinding {
 public:
  // The requested WinSock version, shared by all components of this binding.
  std::uint8_t ReqVerLow = 1;
  std::uint8_t ReqVerHigh = 1;

  bool Loaded() const { return loaded_; }
  int StartupCount() const { return startups_; }
  int CleanupCount() const { return cleanups_; }
  // The version word of the last start: low byte | high byte * 256.
  std::uint16_t StartedVersion() const { return started_version_; }

  // The live count of components; when the last one goes the library is cleaned up.
  void ComponentCreated();
  void ComponentDestroyed();
  int LiveCount() const { return live_count_; }
  // Cleans up when started and no component is alive; else does nothing.
  void AsyncSocketUnloadLibrary();
  // Starts the library unless it runs already (every call below does this first).
  void AsyncSocketLoadProc();

  int WSAGetLastError() const { return last_error_; }
  void WSASetLastError(int error) { last_error_ = error; }

  // Guards the send buffers of all components of this binding. Recursive, because a handler
  // called while a buffer is being sent may send again.
  std::recursive_mutex& SendBufferLock() { return send_buffer_lock_; }

  // New sockets and accepted ones are not inherited by started programs; accepted ones are
  // non-blocking.
  SocketHandle socket(int af, int type, int protocol);
  int bind(SocketHandle s, const Ipv4EndPoint& name);
  int listen(SocketHandle s, int backlog);
  // The peer's address goes to *addr when given.
  SocketHandle accept(SocketHandle s, Ipv4EndPoint* addr);
  int connect(SocketHandle s, const Ipv4EndPoint& name);
  // The flags are kMessage* of platform/socket_system.h.
  int recv(SocketHandle s, void* buf, int len, int flags);
  int recvfrom(SocketHandle s, void* buf, int len, int flags, Ipv4EndPoint* from);
  // Never raises SIGPIPE: a send to a peer that has gone fails with 10054.
  int send(SocketHandle s, const void* buf, int len, int flags);
  int sendto(SocketHandle s, const void* buf, int len, int flags, const Ipv4EndPoint& to);
  int closesocket(SocketHandle s);
  // `how` is one of kShutdown*.
  int shutdown(SocketHandle s, int how);
  int setsockopt(SocketHandle s, SocketOption option, const void* optval, int optlen);
  int getsockopt(SocketHandle s, SocketOption option, void* optval, int* optlen);
  int ioctlsocket(SocketHandle s, SocketControl control, unsigned long* argp);
  int getsockname(SocketHandle s, Ipv4EndPoint* name);
  int getpeername(SocketHandle s, Ipv4EndPoint* name);

 private:
  int Failed();

  bool loaded_ = false;
  int startups_ = 0;
  int cleanups_ = 0;
  std::uint16_t started_version_ = 0;
  int live_count_ = 0;
  int last_error_ = 0;
  std::recursive_mutex send_buffer_lock_;
};
