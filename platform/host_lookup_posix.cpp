/*
 * Answers the resolver look-ups on POSIX through the reentrant gethostbyname_r, gethostbyaddr_r,
 * getprotobyname_r and getservbyname_r. Each call gets a work area of its own, so calls on
 * different threads share nothing. The two host look-ups call again with a doubled area while the
 * answer is ERANGE, up to a bound. They turn the resolver's host error into a WinSock error number
 * through WinSockErrorOfHostError. Whatever the answer points at lies in the work area, so it is
 * copied into the result before returning.
 */
#include "platform/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/winsock_errors.h"

namespace {

// gethostby*_r want a work area; this size is grown until the resolver is content.
constexpr std::size_t kFirstWorkAreaSize = 1024;
// Doubling from 1024 stops once the area is 1 << 20 bytes, ten doublings later; an ERANGE at that
// size stays as the status and is reported as a failure.
constexpr std::size_t kLargestWorkAreaSize = 1 << 20;

}  // namespace

HostAddresses LookUpHostByName(const std::string& name) {
  HostAddresses result;
  std::vector<char> work(kFirstWorkAreaSize);
  hostent entry{};
  hostent* found = nullptr;
  int host_error = 0;
  int status = 0;
  // ERANGE means the answer did not fit the work area; the same call is made again with twice the
  // room.
  while ((status = ::gethostbyname_r(name.c_str(), &entry, work.data(), work.size(), &found,
                                     &host_error)) == ERANGE &&
         work.size() < kLargestWorkAreaSize) {
    work.resize(work.size() * 2);
  }
  // An answer of another address family counts as not found. A failure that left host_error at
  // zero, such as an ERANGE at the largest area, is reported as HOST_NOT_FOUND.
  if (status != 0 || found == nullptr || found->h_addrtype != AF_INET) {
    result.error = WinSockErrorOfHostError(host_error != 0 ? host_error : HOST_NOT_FOUND);
    return result;
  }
  // Each entry points into the work area at an address's bytes in network byte order; they are
  // copied as they stand, with no change of order.
  for (char** address = found->h_addr_list; *address != nullptr; ++address) {
    Ipv4Address value;
    std::copy_n(*address, sizeof value, reinterpret_cast<char*>(&value));
    result.addresses.push_back(value);
  }
  // A name whose answer lists no address is reported as WSANO_DATA rather than as an empty
  // success.
  if (result.addresses.empty()) result.error = WSANO_DATA;
  return result;
}

HostNames LookUpHostByAddress(Ipv4Address address) {
  HostNames result;
  std::vector<char> work(kFirstWorkAreaSize);
  hostent entry{};
  hostent* found = nullptr;
  int host_error = 0;
  int status = 0;
  while ((status = ::gethostbyaddr_r(&address, sizeof address, AF_INET, &entry, work.data(),
                                     work.size(), &found, &host_error)) == ERANGE &&
         work.size() < kLargestWorkAreaSize) {
    work.resize(work.size() * 2);
  }
  // Unlike the name look-up, an answer of any address family is taken here.
  if (status != 0 || found == nullptr) {
    result.error = WinSockErrorOfHostError(host_error != 0 ? host_error : HOST_NOT_FOUND);
    return result;
  }
  result.name = found->h_name != nullptr ? found->h_name : "";
  // h_aliases itself is checked for null as well as for its closing null entry.
  for (char** alias = found->h_aliases; alias != nullptr && *alias != nullptr; ++alias) {
    result.aliases.emplace_back(*alias);
  }
  return result;
}

int LookUpProtocol(const std::string& name) {
  protoent entry{};
  protoent* found = nullptr;
  std::vector<char> work(kFirstWorkAreaSize);
  // There is a single try with the first work area: a call that fails for lack of room reads as an
  // unknown name, -1.
  if (::getprotobyname_r(name.c_str(), &entry, work.data(), work.size(), &found) != 0 ||
      found == nullptr) {
    return -1;
  }
  return found->p_proto;
}

int LookUpService(const std::string& name, const std::string& protocol) {
  servent entry{};
  servent* found = nullptr;
  std::vector<char> work(kFirstWorkAreaSize);
  if (::getservbyname_r(name.c_str(), protocol.empty() ? nullptr : protocol.c_str(), &entry,
                        work.data(), work.size(), &found) != 0 ||
      found == nullptr) {
    return -1;
  }
  // s_port holds the port in network byte order inside an int; it is cut to 16 bits before ntohs
  // turns it to host order.
  return ntohs(static_cast<std::uint16_t>(found->s_port));
}

std::string DottedAddress(Ipv4Address address) {
  // The array starts zeroed, so a failed inet_ntop gives an empty string.
  char text[INET_ADDRSTRLEN] = {};
  in_addr value{};
  value.s_addr = address;
  ::inet_ntop(AF_INET, &value, text, sizeof text);
  return text;
}

Ipv4Address InetAddress(const std::string& text) {
  return ::inet_addr(text.c_str());
}
