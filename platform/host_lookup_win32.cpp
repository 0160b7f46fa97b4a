/*
 * Answers the same look-ups on Windows through WinSock's gethostbyname, gethostbyaddr,
 * getprotobyname and getservbyname. Every call that reaches WinSock is preceded by
 * EnsureWinSockStarted. A failure takes WinSock's own error number from WSAGetLastError, or
 * WSAHOST_NOT_FOUND when that is zero.
 */
#include "platform/host_lookup.h"

#include <algorithm>
#include <cstdint>

#include "platform/windows_api.h"
#include "platform/winsock_errors.h"
#include "platform/winsock_startup_win32.h"

// WinSock's gethostby* calls keep their answer per thread, so a worker thread may call them.

HostAddresses LookUpHostByName(const std::string& name) {
  EnsureWinSockStarted();
  HostAddresses result;
  const hostent* const found = ::gethostbyname(name.c_str());
  if (found == nullptr || found->h_addrtype != AF_INET) {
    const int error = ::WSAGetLastError();
    // When the call found an answer but of another family, WSAGetLastError says nothing of it, so
    // not found is given.
    result.error = found == nullptr && error != 0 ? error : WSAHOST_NOT_FOUND;
    return result;
  }
  // The addresses are copied into the result at once, since the entry belongs to WinSock and not
  // to this call.
  for (char** address = found->h_addr_list; *address != nullptr; ++address) {
    Ipv4Address value;
    std::copy_n(*address, sizeof value, reinterpret_cast<char*>(&value));
    result.addresses.push_back(value);
  }
  // A name whose answer lists no address is reported as WSANO_DATA.
  if (result.addresses.empty()) result.error = WSANO_DATA;
  return result;
}

HostNames LookUpHostByAddress(Ipv4Address address) {
  EnsureWinSockStarted();
  HostNames result;
  const hostent* const found =
      ::gethostbyaddr(reinterpret_cast<const char*>(&address), sizeof address, AF_INET);
  if (found == nullptr) {
    const int error = ::WSAGetLastError();
    // A failure with no error number set is still reported, as WSAHOST_NOT_FOUND.
    result.error = error != 0 ? error : WSAHOST_NOT_FOUND;
    return result;
  }
  result.name = found->h_name != nullptr ? found->h_name : "";
  for (char** alias = found->h_aliases; alias != nullptr && *alias != nullptr; ++alias) {
    result.aliases.emplace_back(*alias);
  }
  return result;
}

int LookUpProtocol(const std::string& name) {
  EnsureWinSockStarted();
  const protoent* const found = ::getprotobyname(name.c_str());
  return found == nullptr ? -1 : found->p_proto;
}

int LookUpService(const std::string& name, const std::string& protocol) {
  EnsureWinSockStarted();
  const servent* const found =
      ::getservbyname(name.c_str(), protocol.empty() ? nullptr : protocol.c_str());
  // s_port holds the port in network byte order; it is cut to 16 bits before ntohs.
  return found == nullptr ? -1 : ntohs(static_cast<std::uint16_t>(found->s_port));
}

std::string DottedAddress(Ipv4Address address) {
  // The zeroed array makes a failed inet_ntop give an empty string.
  char text[INET_ADDRSTRLEN] = {};
  in_addr value{};
  value.s_addr = address;
  ::inet_ntop(AF_INET, &value, text, sizeof text);
  return text;
}

Ipv4Address InetAddress(const std::string& text) {
  return ::inet_addr(text.c_str());
}
