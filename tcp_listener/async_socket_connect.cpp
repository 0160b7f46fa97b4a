// Setting connections up: listening, accepting, taking over an accepted socket, connecting.

#include "platform/socket_system.h"

#include <algorithm>

#include "platform/host_lookup.h"
#include "platform/winsock_errors.h"
#include "tcp_listener/async_socket.h"
#include "tcp_listener/socket_resolve.h"

namespace {

// Events a listener asks to be told of; FD_ACCEPT is what signals a pending connection, and a
// datagram listener keeps the same set.
constexpr std::uint16_t kListenEvents = FD_READ | FD_WRITE | FD_ACCEPT | FD_CLOSE;
// Events for a socket taken over by Dup: it is already connected, so FD_CONNECT takes the place of
// FD_ACCEPT.
constexpr std::uint16_t kConnectedEvents = FD_READ | FD_WRITE | FD_CONNECT | FD_CLOSE;
// Events for an outgoing socket; FD_ACCEPT and FD_CONNECT are both asked for, so one set serves
// both the stream path and the datagram path of Connect.
constexpr std::uint16_t kConnectEvents = FD_READ | FD_WRITE | FD_ACCEPT | FD_CONNECT | FD_CLOSE;

}  // namespace

void TCustomAsyncSocket::Listen() {
  // Asked again while it listens (the dogfight link may ask each time it is switched on), the
  // listener it has is kept: a second socket on the same port could only fail and would
  // leave the working one unheard.
  if (state_ == TSocketState::wsListening && hsocket_ != INVALID_SOCKET) return;
  // Port, protocol and address must each be set beforehand. Each missing one fails with WSAEINVAL
  // before any socket exists. They are checked in this order, so with none set the port is the one
  // reported.
  if (!port_assigned_) {
    binding_->WSASetLastError(WSAEINVAL);
    return SocketError("listen: port not assigned");
  }
  if (!proto_assigned_) {
    binding_->WSASetLastError(WSAEINVAL);
    return SocketError("listen: protocol not assigned");
  }
  if (!addr_assigned_) {
    binding_->WSASetLastError(WSAEINVAL);
    return SocketError("listen: address not assigned");
  }
  // The assigned names are turned into numbers before the socket is made, because socket() needs
  // proto_ and bind needs sin_; any failure is raised as one exception prefixed with listen:.
  try {
    ResolveProto();
    ResolvePort();
    ResolveAddr();
  } catch (const std::exception& error) {
    return RaiseException(std::string("listen: ") + error.what());
  }
  // Data queued for an earlier connection is dropped so that it is never sent on the new one.
  DeleteBufferedData();

  const int s = binding_->socket(kAddressFamilyInet, socket_type_, proto_);
  if (s == INVALID_SOCKET) return SocketError("socket");
  // From here on the component holds the descriptor, so each later failure closes it through
  // CloseUnfinishedSocket before reporting.
  TakeSocket(s);
  // SO_REUSEADDR is set only for datagram sockets with ReuseAddr on, and it has to come before
  // bind to affect that bind.
  if (socket_type_ == kSocketDatagram && ReuseAddr) {
    const int on = 1;
    if (binding_->setsockopt(s, SocketOption::kReuseAddress, &on, sizeof on) != 0) {
      CloseUnfinishedSocket();
      return SocketError("setsockopt(SO_REUSEADDR)");
    }
  }
  if (binding_->bind(s, sin_) != 0) {
    CloseUnfinishedSocket();
    return SocketError("Bind");
  }
  // Stream sockets also pass through wsBound, so state watchers see wsBound before wsListening.
  ChangeState(TSocketState::wsBound);
  if (socket_type_ == kSocketStream) {
    if (binding_->listen(s, ListenBacklog) != 0) {
      CloseUnfinishedSocket();
      return SocketError("Listen");
    }
    ChangeState(TSocketState::wsListening);
  } else {
    // Datagram and raw sockets have no listen(). ListenOtherThanStream closes the socket when it
    // fails, and the check that follows detects this because hsocket_ has become invalid.
    ListenOtherThanStream();
    if (hsocket_ == INVALID_SOCKET) return;
  }
  // Event selection is asked for only once set-up is complete; a failure here is reported, but the
  // socket stays open.
  if (WSAAsyncSelect(kListenEvents) != 0) SocketError("WSAASyncSelect");
}

// Makes a bound datagram or raw socket ready to receive. A datagram socket joins MultiCastAddrStr
// when MultiCast is set. A raw socket refuses the receive-all option. Any other type is refused.
// On success it passes from listening to connected and fires the session-connected event, since no
// peer handshake will follow.
void TCustomAsyncSocket::ListenOtherThanStream() {
  if (socket_type_ == kSocketDatagram) {
    if (MultiCast) {
      MulticastMembership membership{};
      membership.group = InetAddress(MultiCastAddrStr);
      // The interface for the group membership is the address the socket was bound to.
      membership.interface_address = sin_.address;
      if (binding_->setsockopt(hsocket_, SocketOption::kAddMembership, &membership,
                               sizeof membership) != 0) {
        CloseUnfinishedSocket();
        return SocketError("setsockopt(IP_ADD_MEMBERSHIP)");
      }
    }
  } else if (socket_type_ == kSocketRaw) {
    if (ComponentOptions.contains(TAsyncSocketOption::wsoSIO_RCVALL)) {
      // Receiving every packet of an interface is a Windows socket control with no
      // counterpart here.
      binding_->WSASetLastError(WSAEOPNOTSUPP);
      CloseUnfinishedSocket();
      return SocketError("WSAIoctl(SIO_RCVALL)");
    }
  } else {
    CloseUnfinishedSocket();
    return RaiseException("Listen: unexpected protocol.");
  }
  ChangeState(TSocketState::wsListening);
  ChangeState(TSocketState::wsConnected);
  TriggerSessionConnected(0);
}

// Takes one pending connection from the listening socket. The peer's address overwrites sin_, so
// after an accept sin_ no longer holds the listening address.
int TCustomAsyncSocket::Accept() {
  if (state_ != TSocketState::wsListening) {
    binding_->WSASetLastError(WSAEINVAL);
    SocketError("not a listening socket");
    return INVALID_SOCKET;
  }
  // read_armed_ is set before the call, as DoRecv does before each read, so it is set whether or
  // not the accept succeeds.
  read_armed_ = true;
  Ipv4EndPoint peer{};
  accepted_hsocket_ = binding_->accept(hsocket_, &peer);
  if (accepted_hsocket_ == INVALID_SOCKET) {
    // A connection reset before it was taken must not close the listener.
    SocketError("Accept", false);
    return INVALID_SOCKET;
  }
  sin_ = peer;
  return accepted_hsocket_;
}

// Takes over an already open descriptor, such as the one the server gets from Accept. Any socket
// held before is closed and dropped first. Then the buffer sizes are read from the new descriptor,
// linger is applied, events are asked for, and DupConnected marks it connected.
void TCustomAsyncSocket::Dup(int NewHSocket) {
  // Descriptor 0 is a socket like any other on POSIX; only a negative one is invalid.
  if (NewHSocket < 0) {
    binding_->WSASetLastError(WSAEINVAL);
    return SocketError("Dup");
  }
  // Closing first keeps the component from holding two descriptors; if closesocket fails, the new
  // descriptor is not taken at all.
  if (state_ != TSocketState::wsClosed) {
    if (hsocket_ != INVALID_SOCKET && binding_->closesocket(hsocket_) != 0) {
      return SocketError("Dup (closesocket)");
    }
    DropSocket();
    ChangeState(TSocketState::wsClosed);
  }
  TakeSocket(NewHSocket);
  int length = sizeof snd_buf_size_;
  // The buffer sizes are read rather than set, so snd_buf_size_ and rcv_buf_size_ describe the
  // taken-over socket.
  if (binding_->getsockopt(hsocket_, SocketOption::kSendBuffer, &snd_buf_size_, &length) != 0) {
    return SocketError("getsockopt(SO_SNDBUF)");
  }
  length = sizeof rcv_buf_size_;
  if (binding_->getsockopt(hsocket_, SocketOption::kReceiveBuffer, &rcv_buf_size_, &length) != 0) {
    return SocketError("getsockopt(SO_RCVBUF)");
  }
  SetLingerOption();
  if (WSAAsyncSelect(kConnectedEvents) != 0) return SocketError("WSAAsyncSelect");
  DupConnected();
}

void TCustomAsyncSocket::DupConnected() {
  ChangeState(TSocketState::wsConnected);
}

// Binds to local_addr_ and local_port_num_, then reads the address back. A requested port of 0
// lets the system pick one, and the picked port is stored: local port 0 may come back as 51234 in
// both local_port_num_ and local_port_str_.
void TCustomAsyncSocket::BindSocket() {
  Ipv4EndPoint local{};
  local.family = kAddressFamilyInet;
  local.port = HostToNetwork16(static_cast<std::uint16_t>(local_port_num_));
  local.address = InetAddress(local_addr_);
  if (binding_->bind(hsocket_, local) != 0) {
    return RaiseException("winsock.bind failed, error #" +
                          std::to_string(binding_->WSAGetLastError()));
  }
  Ipv4EndPoint bound{};
  if (binding_->getsockname(hsocket_, &bound) != 0) {
    return RaiseException("winsock.getsockname failed, error #" +
                          std::to_string(binding_->WSAGetLastError()));
  }
  local_port_num_ = NetworkToHost16(bound.port);
  local_port_str_ = std::to_string(local_port_num_);
}

// Does nothing when keep-alive is off. Otherwise it sets SO_KEEPALIVE, and only the custom setting
// goes on to set the idle time and interval.
void TCustomAsyncSocket::SetKeepAliveOption() {
  if (KeepAliveOnOff == TSocketKeepAliveOnOff::wsKeepAliveOff) return;
  const int on = 1;
  if (binding_->setsockopt(hsocket_, SocketOption::kKeepAlive, &on, sizeof on) != 0) {
    return SocketError("setsockopt(SO_KEEPALIVE)");
  }
  if (KeepAliveOnOff != TSocketKeepAliveOnOff::wsKeepAliveOnCustom) return;
  // Windows takes the idle time and the interval in milliseconds; the TCP options here
  // take whole seconds.
  const int idle = std::max(1, KeepAliveTime / 1000);
  const int interval = std::max(1, KeepAliveInterval / 1000);
  if (binding_->setsockopt(hsocket_, SocketOption::kKeepAliveIdle, &idle, sizeof idle) != 0 ||
      binding_->setsockopt(hsocket_, SocketOption::kKeepAliveInterval, &interval,
                           sizeof interval) != 0) {
    return SocketError("AsyncSocket_WSAIoctl(SIO_KEEPALIVE_VALS)");
  }
}

void TCustomAsyncSocket::Connect() {
  // A descriptor counts as in use only while the state is not wsClosed.
  if (hsocket_ != INVALID_SOCKET && state_ != TSocketState::wsClosed) {
    return RaiseException("Connect: Socket already in use");
  }
  // Unlike Listen, a missing setting raises at once instead of going through SocketError, and the
  // order of checks here is port, address, protocol.
  if (!port_assigned_) return RaiseException("Connect: No Port Specified");
  if (!addr_assigned_) return RaiseException("Connect: No IP Address Specified");
  if (!proto_assigned_) return RaiseException("Connect: No Protocol Specified");
  try {
    // The protocol is resolved only once, and socket_type_ follows from it: TCP gives a stream
    // socket, UDP a datagram socket, anything else a raw socket.
    if (!proto_resolved_) {
      proto_ = AsyncSocketResolveProto(*binding_, proto_str_);
      socket_type_ = proto_ == kProtocolTcp   ? kSocketStream
                     : proto_ == kProtocolUdp ? kSocketDatagram
                                              : kSocketRaw;
      proto_resolved_ = true;
    }
    ResolvePort();
    // The local port is resolved once, under the same protocol name; BindSocket binds to it later.
    if (!local_port_resolved_) {
      local_port_num_ = AsyncSocketResolvePort(*binding_, local_port_str_, proto_str_);
      local_port_resolved_ = true;
    }
    ResolveAddr();
  } catch (const std::exception& error) {
    return RaiseException(std::string("connect: ") + error.what());
  }
  DeleteBufferedData();

  const int s = binding_->socket(kAddressFamilyInet, socket_type_, proto_);
  if (s == INVALID_SOCKET) return SocketError("Connect (socket)");
  TakeSocket(s);
  int length = sizeof snd_buf_size_;
  if (binding_->getsockopt(s, SocketOption::kSendBuffer, &snd_buf_size_, &length) != 0) {
    CloseUnfinishedSocket();
    return SocketError("getsockopt(SO_SNDBUF)");
  }
  length = sizeof rcv_buf_size_;
  if (binding_->getsockopt(s, SocketOption::kReceiveBuffer, &rcv_buf_size_, &length) != 0) {
    CloseUnfinishedSocket();
    return SocketError("getsockopt(SO_RCVBUF)");
  }
  // ChangeState may run a handler that alters state_; if the state is then anything other than
  // wsOpened, the connect is abandoned and the socket closed.
  ChangeState(TSocketState::wsOpened);
  if (state_ != TSocketState::wsOpened) {
    binding_->WSASetLastError(WSAEINVAL);
    CloseUnfinishedSocket();
    return SocketError("Connect (Invalid operation in OnChangeState)");
  }

  const int on = 1;
  if (socket_type_ == kSocketDatagram) {
    // A datagram socket is always bound to its local address and port, whatever they hold.
    BindSocket();
    if (MultiCast) {
      // A TTL of 1 is left unset, because 1 is already the system default for multicast.
      if (MultiCastIpTTL != 1) {
        const int ttl = MultiCastIpTTL;
        if (binding_->setsockopt(s, SocketOption::kMulticastTimeToLive, &ttl, sizeof ttl) != 0) {
          return SocketError("setsockopt(IP_MULTICAST_TTL)");
        }
      }
      if (local_addr_ != "0.0.0.0") {
        const Ipv4Address interface_address = InetAddress(local_addr_);
        if (binding_->setsockopt(s, SocketOption::kMulticastInterface, &interface_address,
                                 sizeof interface_address) != 0) {
          return SocketError("setsockopt(IP_MULTICAST_IF)");
        }
      }
    }
    // Sending to the broadcast address needs SO_BROADCAST, or the system refuses the datagrams.
    if (sin_.address == kAddressBroadcast) {
      if (binding_->setsockopt(s, SocketOption::kBroadcast, &on, sizeof on) != 0) {
        return SocketError("setsockopt(SO_BROADCAST)");
      }
    }
  } else {
    // On the stream path, every option is set before any bind and before connect, so each one
    // applies to this connection.
    if (binding_->setsockopt(s, SocketOption::kReuseAddress, &on, sizeof on) != 0) {
      return SocketError("setsockopt(SO_REUSEADDR)");
    }
    if (ComponentOptions.contains(TAsyncSocketOption::wsoTcpNoDelay) &&
        binding_->setsockopt(s, SocketOption::kNoDelay, &on, sizeof on) != 0) {
      return SocketError("setsockopt(kProtocolTcp, TCP_NODELAY)");
    }
    SetLingerOption();
    SetKeepAliveOption();
    if ((local_port_num_ != 0 && local_port_str_ != "0") || local_addr_ != "0.0.0.0") {
      BindSocket();
    }
  }

  if (WSAAsyncSelect(kConnectEvents) != 0) return SocketError("WSAAsyncSelect");
  // A datagram socket has no handshake, so it counts as connected straight after set-up.
  if (socket_type_ == kSocketDatagram) {
    ChangeState(TSocketState::wsConnected);
    TriggerSessionConnected(0);
    return;
  }
  if (CheckLogOptions(TLogOption::loWsockInfo)) {
    DebugLog(TLogOption::loWsockInfo,
             "TAsyncSocket will connect to " + addr_ + ":" + std::to_string(port_num_));
  }
  // On a non-blocking socket, connect usually fails with WSAEWOULDBLOCK, which means it is under
  // way. Only other errors are reported. The state becomes wsConnecting, and the outcome arrives
  // later as an event.
  if (binding_->connect(s, sin_) != 0 && binding_->WSAGetLastError() != WSAEWOULDBLOCK) {
    return SocketError("Connect");
  }
  ChangeState(TSocketState::wsConnecting);
  UpdateWatch();
}
