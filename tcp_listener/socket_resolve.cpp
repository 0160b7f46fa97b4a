/*
 * Turns protocol, port and host texts into the numbers the socket layer uses, with small text
 * helpers (blank skipping, digit reading, dotted-address checking, trimming) shared by the three
 * resolvers. Each resolver first checks the text's length, takes a numeric text directly, and only
 * otherwise calls AsyncSocketLoadProc on the binding and asks the system's lookup. A failed lookup
 * sets the binding's last error and throws an ESocketException that quotes the text and that error
 * number.
 */
#include "tcp_listener/socket_resolve.h"

#include "platform/socket_system.h"

#include <algorithm>
#include <cctype>

#include "platform/host_lookup.h"
#include "platform/winsock_errors.h"
#include "tcp_listener/async_socket.h"

namespace {

// Texts of this length or longer are refused outright by the protocol and port resolvers, before
// any lookup.
constexpr std::size_t kLongestName = 32;   // protocol and port texts are shorter
// Unlike kLongestName this bound is inclusive: a host text of exactly 256 characters is still
// accepted.
constexpr std::size_t kLongestHost = 256;  // host names are at most this long

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Stops at the first non-digit, so " 80/tcp" gives 80 and "x80" gives 0.
int AsyncSocketAToI(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long long value = 0;
  while (i < text.size() && IsDigit(text[i])) {
    // Capping at each step keeps the value from overflowing: "99999999999" settles at 2147483647
    // instead of wrapping.
    value = std::min<long long>(value * 10 + (text[i] - '0'), 0x7FFFFFFF);
    ++i;
  }
  return static_cast<int>(value);
}

bool AsyncSocketIsDottedIP(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '.') return false;
  int dots = 0;
  int number = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      // Holding the number at 1000 keeps a long run of digits from overflowing while still showing
      // it is above 255.
      number = std::min(number * 10 + (c - '0'), 1000);
    } else if (c == '.') {
      ++dots;
      if (dots > 3 || number > 255) return false;
      if (i + 1 >= text.size() || !IsDigit(text[i + 1])) return false;
      number = 0;
    } else {
      break;
    }
  }
  for (; i < text.size(); ++i) {
    if (text[i] != ' ') return false;
  }
  // The last part is checked here, since only parts ended by a dot are checked inside the loop.
  return dots == 3 && number <= 255;
}

std::string AsyncSocketTrim(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return std::string(text.substr(first, last - first));
}

int AsyncSocketResolveProto(WinSockBinding& binding, const std::string& text) {
  if (text.empty() || text.size() >= kLongestName) {
    throw ESocketException("AsyncSocketResolveProto: Invalid Protocol.");
  }
  // A text that starts with a digit is taken as the protocol number itself, with no lookup and no
  // range check.
  if (IsDigit(text[0])) return AsyncSocketAToI(text);
  const std::string name = LowerCase(AsyncSocketTrim(text));
  // These three names are answered without asking the system.
  if (name == "tcp") return kProtocolTcp;
  if (name == "udp") return kProtocolUdp;
  if (name == "raw") return kProtocolRaw;
  binding.AsyncSocketLoadProc();
  const int protocol = LookUpProtocol(name);
  if (protocol < 0) {
    binding.WSASetLastError(WSANO_DATA);
    throw ESocketException("AsyncSocketResolveProto: Cannot convert protocol '" + text +
                           "', Error #" + std::to_string(binding.WSAGetLastError()));
  }
  return protocol;
}

int AsyncSocketResolvePort(WinSockBinding& binding, const std::string& port,
                           const std::string& proto) {
  if (port.empty() || port.size() >= kLongestName) {
    throw ESocketException("AsyncSocketResolvePort: Invalid Port.");
  }
  if (proto.empty() || proto.size() >= kLongestName) {
    throw ESocketException("AsyncSocketResolvePort: Invalid Proto.");
  }
  // A numeric port is returned as written; proto is then used only for its length check.
  if (IsDigit(port[0])) return AsyncSocketAToI(port);
  binding.AsyncSocketLoadProc();
  const int number = LookUpService(AsyncSocketTrim(port), AsyncSocketTrim(proto));
  if (number < 0) {
    binding.WSASetLastError(WSANO_DATA);
    throw ESocketException("AsyncSocketResolvePort: Cannot convert port '" + port + "', Error #" +
                           std::to_string(binding.WSAGetLastError()));
  }
  return number;
}

Ipv4Address AsyncSocketResolveHost(WinSockBinding& binding, const std::string& text) {
  if (text.empty() || text.size() > kLongestHost) {
    throw ESocketException("AsyncSocketResolveHost: '" + text + "' Invalid Hostname.");
  }
  binding.AsyncSocketLoadProc();
  const std::string trimmed = AsyncSocketTrim(text);
  // The dotted check skips leading and trailing blanks itself, so it gives the same answer for the
  // untrimmed text.
  if (AsyncSocketIsDottedIP(text)) {
    const Ipv4Address address = InetAddress(trimmed);
    if (address == kAddressNone && trimmed != "255.255.255.255") {
      throw ESocketException("AsyncSocketResolveHost: '" + text + "' Invalid IP address.");
    }
    return address;
  }
  const HostAddresses found = LookUpHostByName(trimmed);
  if (found.error != 0) {
    binding.WSASetLastError(found.error);
    throw ESocketException("AsyncSocketResolveHost: Cannot convert host address '" + text +
                           "', Error #" + std::to_string(found.error));
  }
  // When a name has several addresses, only the first one the lookup returned is used.
  return found.addresses.front();
}
