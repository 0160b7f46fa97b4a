#include "platform/dns_request.h"

#include <cstdint>
#include <system_error>
#include <thread>

#include "platform/windows_api.h"
#include "platform/winsock_startup_win32.h"

// The end of a look-up is signalled through a pair of connected loopback sockets, since the
// message loop waits on sockets: the worker sends one byte, which makes the other end
// readable.

namespace {

int NumberOf(SOCKET s) {
  return static_cast<int>(static_cast<std::intptr_t>(s));
}

SOCKET SocketOf(int s) {
  return static_cast<SOCKET>(static_cast<std::intptr_t>(s));
}

const SOCKET kNoSocket = ~SOCKET{0};

// Two connected TCP sockets on 127.0.0.1: [0] to read, [1] to write.
void ConnectedPair(int ends[2]) {
  EnsureWinSockStarted();
  const SOCKET listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == kNoSocket) throw std::system_error(::WSAGetLastError(), std::system_category());
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  SOCKET writer = kNoSocket;
  SOCKET reader = kNoSocket;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::listen(listener, 1) == 0 &&
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    writer = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (writer != kNoSocket &&
        ::connect(writer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      reader = ::accept(listener, nullptr, nullptr);
    }
  }
  const int error = ::WSAGetLastError();
  ::closesocket(listener);
  if (reader == kNoSocket) {
    if (writer != kNoSocket) ::closesocket(writer);
    throw std::system_error(error, std::system_category());
  }
  ends[0] = NumberOf(reader);
  ends[1] = NumberOf(writer);
}

}  // namespace

DnsRequest::DnsRequest() {
  ConnectedPair(ready_);
}

DnsRequest::~DnsRequest() {
  ::closesocket(SocketOf(ready_[0]));
  ::closesocket(SocketOf(ready_[1]));
}

std::shared_ptr<DnsRequest> DnsRequest::Start(std::function<HostReply()> work) {
  std::shared_ptr<DnsRequest> request(new DnsRequest());
  std::thread([request, work = std::move(work)] {
    HostReply reply = work();
    {
      std::lock_guard guard(request->lock_);
      request->reply_ = std::move(reply);
    }
    const char done = 1;
    ::send(SocketOf(request->ready_[1]), &done, 1, 0);
  }).detach();
  return request;
}

HostReply DnsRequest::Reply() {
  std::lock_guard guard(lock_);
  return reply_;
}
