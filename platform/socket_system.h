#pragma once

#include <bit>
#include <cstdint>

// The socket library as code above the platform layer sees it: a socket handle, an IPv4 end
// point, and the socket types, options and flags the components use, all in this program's own
// types. The platform's binding (platform/winsock_binding.h) turns them into the system's own,
// POSIX sockets or WinSock 2, so no system socket header is seen outside the platform's own
// files.

// A socket: a POSIX descriptor, or a WinSock handle (Windows hands out handles that fit in 32
// bits also to a 64-bit process).
using SocketHandle = int;
inline constexpr SocketHandle INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;

// An IPv4 address, in network byte order as it goes on the wire.
using Ipv4Address = std::uint32_t;
inline constexpr Ipv4Address kAddressAny = 0;
// 255.255.255.255, also what a text that is no address reads as.
inline constexpr Ipv4Address kAddressNone = 0xFFFFFFFFu;
inline constexpr Ipv4Address kAddressBroadcast = 0xFFFFFFFFu;

// An IPv4 end point; the port and the address in network byte order.
struct Ipv4EndPoint {
  std::uint16_t family = 0;
  std::uint16_t port = 0;
  Ipv4Address address = 0;
};

// The numbers below are the same on every system the program runs on (the protocol numbers are
// the Internet's own), so they go to the system unchanged.
inline constexpr int kAddressFamilyInet = 2;
inline constexpr int kSocketStream = 1;
inline constexpr int kSocketDatagram = 2;
inline constexpr int kSocketRaw = 3;
inline constexpr int kProtocolIp = 0;
inline constexpr int kProtocolTcp = 6;
inline constexpr int kProtocolUdp = 17;
inline constexpr int kProtocolRaw = 255;

// Flags of a send or a receive; the binding gives the system its own.
inline constexpr int kMessageOutOfBand = 0x1;
inline constexpr int kMessagePeek = 0x2;
// Returns at once when nothing waits (every socket of the components is non-blocking already;
// POSIX also takes it for a single call).
inline constexpr int kMessageDontWait = 0x40;

// What a shutdown closes (the same numbers on every system).
inline constexpr int kShutdownReceive = 0;
inline constexpr int kShutdownSend = 1;
inline constexpr int kShutdownBoth = 2;

// The socket options the components set or read. The value of each is an int, but for
// kLinger (a SocketLinger), kAddMembership (a MulticastMembership) and kMulticastInterface
// (an Ipv4Address).
enum class SocketOption {
  kReuseAddress,
  kKeepAlive,
  kBroadcast,
  kLinger,
  kError,
  kSendBuffer,
  kReceiveBuffer,
  kNoDelay,
  kKeepAliveIdle,      // seconds
  kKeepAliveInterval,  // seconds
  kAddMembership,
  kMulticastTimeToLive,
  kMulticastInterface,
};

struct SocketLinger {
  int on = 0;
  int seconds = 0;
};

struct MulticastMembership {
  Ipv4Address group = 0;
  Ipv4Address interface_address = 0;
};

// The I/O controls of a socket.
enum class SocketControl {
  kBytesWaiting,  // how many bytes a receive would take now
  kNonBlocking,   // 1 turns the non-blocking mode on, 0 off
};

// Byte order conversions between this machine and the network.
constexpr std::uint16_t HostToNetwork16(std::uint16_t value) {
  return std::endian::native == std::endian::big
             ? value
             : static_cast<std::uint16_t>((value >> 8) | (value << 8));
}
constexpr std::uint16_t NetworkToHost16(std::uint16_t value) {
  return HostToNetwork16(value);
}
constexpr std::uint32_t HostToNetwork32(std::uint32_t value) {
  return std::endian::native == std::endian::big ? value
                                                 : (value >> 24) | ((value >> 8) & 0xFF00u) |
                                                       ((value << 8) & 0xFF0000u) | (value << 24);
}
constexpr std::uint32_t NetworkToHost32(std::uint32_t value) {
  return HostToNetwork32(value);
}

// 127.0.0.1.
inline constexpr Ipv4Address kAddressLoopback = HostToNetwork32(0x7F000001u);
