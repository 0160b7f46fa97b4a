#pragma once

#include "platform/socket_system.h"

#include <string>
#include <string_view>

#include "platform/winsock_binding.h"

// Name resolution of the socket components. Each function throws ESocketException with its
// own text when the name cannot be turned into a number.

// Leading blanks, then decimal digits up to the first other character; no digits give 0.
int AsyncSocketAToI(std::string_view text);
// A dotted address: exactly three dots, numbers up to 255, only blanks after it.
bool AsyncSocketIsDottedIP(std::string_view text);
// Blanks and control characters removed at both ends.
std::string AsyncSocketTrim(std::string_view text);

int AsyncSocketResolveProto(WinSockBinding& binding, const std::string& text);
// The port in host byte order.
int AsyncSocketResolvePort(WinSockBinding& binding, const std::string& port,
                           const std::string& proto);
// The address in network byte order.
Ipv4Address AsyncSocketResolveHost(WinSockBinding& binding, const std::string& text);
