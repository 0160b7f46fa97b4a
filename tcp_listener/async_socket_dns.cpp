// Host look-ups of the socket component.

#include "platform/socket_system.h"

#include <system_error>
#include <utility>

#include "platform/dns_request.h"
#include "platform/host_lookup.h"
#include "platform/winsock_errors.h"
#include "tcp_listener/async_socket.h"
#include "tcp_listener/socket_resolve.h"

namespace {

// Longest address text that a reverse lookup accepts; empty or longer input is refused before any
// lookup starts.
constexpr std::size_t kLongestHostAddress = 256;

// Resolves a name to every IPv4 address found, as dotted text in the order given; the error is
// passed on as it came.
HostReply AddressesOf(const std::string& host_name) {
  const HostAddresses found = LookUpHostByName(host_name);
  HostReply reply;
  reply.error = found.error;
  for (Ipv4Address address : found.addresses) reply.results.push_back(DottedAddress(address));
  return reply;
}

// On success, the first result is the host's name and the aliases follow it; on failure, the
// results stay empty.
HostReply NamesOf(Ipv4Address address) {
  const HostNames found = LookUpHostByAddress(address);
  HostReply reply;
  reply.error = found.error;
  if (found.error == 0) {
    reply.results.push_back(found.name);
    reply.results.insert(reply.results.end(), found.aliases.begin(), found.aliases.end());
  }
  return reply;
}

}  // namespace

// A dotted address is answered at once without a lookup. Any other name is looked up in the
// background and answered through a window message, so a window must be assigned.
void TCustomAsyncSocket::DnsLookup(const std::string& HostName) {
  if (HostName.empty()) {
    RaiseException("DNS lookup: invalid host name.");
    return TriggerDnsLookupDone(WSAEINVAL);
  }
  // Any lookup still running is cancelled first, which reports WSAEINTR for it, and the earlier
  // results are cleared.
  ResetDnsLookup();
  if (AsyncSocketIsDottedIP(HostName)) {
    dns_result_ = AsyncSocketTrim(HostName);
    dns_result_list_.push_back(dns_result_);
    return TriggerDnsLookupDone(0);
  }
  if (window_ == nullptr) return RaiseException("DnsLookup: Window not assigned");
  const std::string name = AsyncSocketTrim(HostName);
  // The trimmed name is captured by value, because the lookup runs after this call has returned.
  StartLookupOrRaise(HostName, WM_ASYNCGETHOSTBYNAME, [name] { return AddressesOf(name); });
}

void TCustomAsyncSocket::ReverseDnsLookup(const std::string& HostAddr) {
  if (!AcceptReverseLookupAddress(HostAddr)) return;
  ResetDnsLookup();
  if (window_ == nullptr) return RaiseException("ReverseDnsLookup: Window not assigned");
  const Ipv4Address address = InetAddress(AsyncSocketTrim(HostAddr));
  StartLookupOrRaise(HostAddr, WM_ASYNCGETHOSTBYADDR, [address] { return NamesOf(address); });
}

// Works like ReverseDnsLookup but blocks until the answer arrives. It fires the done event before
// returning and also leaves the error as the last socket error.
void TCustomAsyncSocket::ReverseDnsLookupSync(const std::string& HostAddr) {
  if (!AcceptReverseLookupAddress(HostAddr)) return;
  ResetDnsLookup();
  binding_->AsyncSocketLoadProc();
  const HostReply reply = NamesOf(InetAddress(AsyncSocketTrim(HostAddr)));
  if (reply.error == 0) {
    dns_result_list_ = reply.results;
    dns_result_ = reply.results.front();
  }
  binding_->WSASetLastError(reply.error);
  TriggerDnsLookupDone(static_cast<std::uint16_t>(reply.error));
}

// Checks the address text. On refusal it raises and reports WSAEINVAL, and the caller must stop.
bool TCustomAsyncSocket::AcceptReverseLookupAddress(const std::string& HostAddr) {
  if (!HostAddr.empty() && HostAddr.size() <= kLongestHostAddress) return true;
  RaiseException("ReverseDnsLookup: Invalid host name.");
  TriggerDnsLookupDone(WSAEINVAL);
  return false;
}

void TCustomAsyncSocket::ResetDnsLookup() {
  CancelDnsLookup();
  dns_result_.clear();
  dns_result_list_.clear();
}

// A system error from starting the background work is turned into the matching Winsock error
// number in the exception text.
void TCustomAsyncSocket::StartLookupOrRaise(const std::string& looked_up, unsigned message,
                                            std::function<HostReply()> lookup) {
  try {
    StartDnsRequest(message, DnsRequest::Start(std::move(lookup)));
  } catch (const std::system_error& error) {
    RaiseException(looked_up + ": can't start DNS lookup, error #" +
                   std::to_string(WinSockErrorOfErrno(error.code().value())));
  }
}

// Only a lookup still running is cancelled, and during destruction the done event is not fired.
void TCustomAsyncSocket::CancelDnsLookup() {
  if (dns_request_ == nullptr) return;
  ForgetDnsRequest();
  if (!destroying_) TriggerDnsLookupDone(WSAEINTR);
}

// Each request gets a new serial number. When its descriptor becomes readable, the loop sends the
// window the given message carrying that serial, which lets WMAsyncGetHost ignore answers to a
// request that has since been replaced.
void TCustomAsyncSocket::StartDnsRequest(unsigned message, std::shared_ptr<DnsRequest> request) {
  binding_->AsyncSocketLoadProc();
  dns_request_ = std::move(request);
  const std::uint64_t serial = ++dns_request_serial_;
  dns_watch_ = loop_->Watch(dns_request_->ReadyDescriptor(), EventLoop::kReadable,
                            [this, message, serial](unsigned) {
                              TMessage reply;
                              reply.Msg = message;
                              reply.WParam = static_cast<std::uintptr_t>(serial);
                              if (window_ != nullptr) window_->SendMessage(reply);
                            });
}

// The descriptor is unwatched before the request is released, so the loop stops reporting it.
void TCustomAsyncSocket::ForgetDnsRequest() {
  if (dns_watch_ != 0 && loop_ != nullptr) loop_->Unwatch(dns_watch_);
  dns_watch_ = 0;
  dns_request_.reset();
}

void TCustomAsyncSocket::WMAsyncGetHost(TMessage& MsgRec) {
  // A message for a cancelled or replaced request carries an old serial, or finds no request, and
  // is ignored.
  if (dns_request_ == nullptr || MsgRec.WParam != dns_request_serial_) return;
  const HostReply reply = dns_request_->Reply();
  ForgetDnsRequest();
  if (reply.error == 0) {
    dns_result_list_ = reply.results;
    dns_result_ = reply.results.front();
  }
  TriggerDnsLookupDone(static_cast<std::uint16_t>(reply.error));
}
