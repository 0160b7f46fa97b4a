#pragma once

// The machine's socket library: the BSD socket declarations that POSIX and WinSock share
// (sockaddr_in, htons, SOL_SOCKET, ...), and under one name the few they spell differently.
// Code above the platform layer includes this in place of the system's socket headers.

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
// Without the window and drawing functions, whose macros (PostMessage, SendMessage,
// MessageBox, ERROR) would rename members of this program's own classes.
#ifndef NOUSER
#define NOUSER
#endif
#ifndef NOGDI
#define NOGDI
#endif
#include <winsock2.h>
#include <ws2tcpip.h>

// WinSock's headers bring windows.h along, into every file that sees a socket, the main
// window's among them. Its macros that stand for names of this program go again.
#undef near
#undef far
#undef CopyFile
#undef DeleteFile
#undef MoveFile
#undef CreateDirectory
#undef GlobalAddAtom
#undef ReadEventLog

#include <cstdint>

// The socket components name WinSock's notification bits, and their socket handles, with
// constants of their own under the same names and numbers.
#undef FD_READ
#undef FD_WRITE
#undef FD_OOB
#undef FD_ACCEPT
#undef FD_CONNECT
#undef FD_CLOSE
#undef INVALID_SOCKET
#undef SOCKET_ERROR

using in_addr_t = std::uint32_t;
inline constexpr int SHUT_RD = SD_RECEIVE;
inline constexpr int SHUT_WR = SD_SEND;
inline constexpr int SHUT_RDWR = SD_BOTH;
// Every socket of the components is non-blocking already.
inline constexpr int MSG_DONTWAIT = 0;
// The keep-alive times in seconds, as TCP options (Windows 10 1709 and later).
#ifndef TCP_KEEPIDLE
inline constexpr int TCP_KEEPIDLE = 3;
#endif
#ifndef TCP_KEEPINTVL
inline constexpr int TCP_KEEPINTVL = 17;
#endif

#else

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#endif
