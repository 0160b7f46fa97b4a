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

// Two connected TCP sockets on 127.0.0.1: [0] to read, [1] to write.
void ConnectedPair(int ends[2]) {
  EnsureWinSockStarted();
  const SOCKET listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == kNoSystemSocket)
    throw std::system_error(::WSAGetLastError(), std::system_category());
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  SOCKET writer = kNoSystemSocket;
  SOCKET reader = kNoSystemSocket;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::listen(listener, 1) == 0 &&
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    writer = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (writer != kNoSystemSocket &&
        ::connect(writer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      reader = ::accept(listener, nullptr, nullptr);
    }
  }
  const int error = ::WSAGetLastError();
  ::closesocket(listener);
  if (reader == kNoSystemSocket) {
    if (writer != kNoSystemSocket) ::closesocket(writer);
    throw std::system_error(error, std::system_category());
  }
  ends[0] = SocketNumberOf(reader);
  ends[1] = SocketNumberOf(writer);
}

}  // namespace

DnsRequest::DnsRequest() {
  ConnectedPair(ready_);
}

DnsRequest::~DnsRequest() {
  ::closesocket(SystemSocketOf(ready_[0]));
  ::closesocket(SystemSocketOf(ready_[1]));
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
    ::send(SystemSocketOf(request->ready_[1]), &done, 1, 0);
  }).detach();
  return request;
}

HostReply DnsRequest::Reply() {
  std::lock_guard guard(lock_);
  return reply_;
}
