/*
 * Checks the helpers the socket relies on for names and numbers: telling a dotted IPv4 address
 * from a host name, reading leading decimals, and turning protocol, port and host texts into
 * numbers through a WinSockBinding. Each failure must give its exact exception text. FailureOf
 * turns a call into its exception message, so tables of cases can compare texts. The last test
 * shows Listen putting its own name before a resolution failure.
 */
#include "tcp_listener/socket_resolve.h"

#include <gtest/gtest.h>
#include "platform/socket_system.h"

#include <functional>
#include <string>

#include "tcp_listener/sync_socket.h"

namespace {

// Only ESocketException is caught; "(resolved)" marks a call that returned normally.
std::string FailureOf(const std::function<void()>& resolve) {
  try {
    resolve();
  } catch (const ESocketException& error) {
    return error.what();
  }
  return "(resolved)";
}

}  // namespace

TEST(SocketResolve, TellsADottedAddressFromAHostName) {
  // Spaces around the address are allowed. Otherwise it must have exactly four parts of digits,
  // none empty, none above 255, and nothing after the last.
  const struct {
    const char* text;
    bool dotted;
  } cases[] = {
      {"127.0.0.1", true},  {"  10.0.0.255  ", true}, {"127.0.0", false},   {"1.2.3.4.5", false},
      {"256.1.1.1", false}, {"1.2.3.256", false},     {".1.2.3", false},    {"1.2.3.", false},
      {"1..2.3", false},    {"1.2.3.4x", false},      {"localhost", false}, {"", false},
  };
  for (const auto& row : cases) EXPECT_EQ(AsyncSocketIsDottedIP(row.text), row.dotted) << row.text;
}

TEST(SocketResolve, ReadsDecimalsAsWinSocksHelpersDo) {
  EXPECT_EQ(AsyncSocketAToI("2002"), 2002);
  // Leading spaces are skipped and reading stops at the first non-digit; text with no digits gives
  // 0.
  EXPECT_EQ(AsyncSocketAToI("  80abc"), 80);
  EXPECT_EQ(AsyncSocketAToI("x1"), 0);
}

TEST(SocketResolve, ResolvesProtocolsPortsAndHosts) {
  WinSockBinding binding;
  EXPECT_EQ(AsyncSocketResolveProto(binding, "tcp"), 6);
  // Protocol names match regardless of case and surrounding spaces, and a number is taken as it
  // is.
  EXPECT_EQ(AsyncSocketResolveProto(binding, " UDP "), 17);
  EXPECT_EQ(AsyncSocketResolveProto(binding, "17"), 17);
  EXPECT_EQ(AsyncSocketResolveProto(binding, "icmp"), 1);
  // A port that starts with a digit is read, never looked up.
  EXPECT_EQ(AsyncSocketResolvePort(binding, "2002", "tcp"), 2002);
  EXPECT_EQ(AsyncSocketResolvePort(binding, "ftp", "tcp"), 21);
  EXPECT_EQ(AsyncSocketResolveHost(binding, "127.0.0.1"), kAddressLoopback);
  EXPECT_EQ(AsyncSocketResolveHost(binding, "localhost"), kAddressLoopback);
  EXPECT_EQ(AsyncSocketResolveHost(binding, "255.255.255.255"), kAddressBroadcast);
}

TEST(SocketResolve, NamesWhatCannotBeResolved) {
  WinSockBinding binding;
  // An empty text is checked before any lookup. For a port, the protocol is checked after the
  // port. 11004 is the number whose text is "No Data".
  const struct {
    const char* expected;
    std::function<void()> resolve;
  } cases[] = {
      {"AsyncSocketResolveProto: Invalid Protocol.", [&] { AsyncSocketResolveProto(binding, ""); }},
      {"AsyncSocketResolveProto: Cannot convert protocol 'nonsense', Error #11004",
       [&] { AsyncSocketResolveProto(binding, "nonsense"); }},
      {"AsyncSocketResolvePort: Invalid Port.",
       [&] { AsyncSocketResolvePort(binding, "", "tcp"); }},
      {"AsyncSocketResolvePort: Invalid Proto.",
       [&] { AsyncSocketResolvePort(binding, "2002", ""); }},
      {"AsyncSocketResolvePort: Cannot convert port 'nonsense', Error #11004",
       [&] { AsyncSocketResolvePort(binding, "nonsense", "tcp"); }},
      {"AsyncSocketResolveHost: '' Invalid Hostname.",
       [&] { AsyncSocketResolveHost(binding, ""); }},
  };
  for (const auto& row : cases) EXPECT_EQ(FailureOf(row.resolve), row.expected);
}

TEST(SocketResolve, ListenReportsAResolutionFailureUnderItsOwnName) {
  EventLoop loop;
  TAsyncSocket socket(loop);
  socket.SetAddr("127.0.0.1");
  socket.SetPort("nonsense");
  EXPECT_EQ(FailureOf([&] { socket.Listen(); }),
            "listen: AsyncSocketResolvePort: Cannot convert port 'nonsense', Error #11004");
  // Without a port, Listen fails with its own message naming the missing port rather than a
  // resolver error.
  TAsyncSocket without_port(loop);
  without_port.SetAddr("127.0.0.1");
  EXPECT_EQ(FailureOf([&] { without_port.Listen(); }),
            "Error 10022 in function listen: port not assigned\r\nInvalid argument");
}
