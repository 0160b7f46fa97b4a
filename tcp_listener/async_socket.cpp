/*
 * Runs a socket on an event loop as if it were a WinSock socket that posts its notifications to a
 * window. Setters keep the address, port and protocol as text, and the Resolve methods turn them
 * into `sin_` when they are needed. WSAAsyncSelect stores an event mask, and UpdateWatch turns
 * that mask, the state and the read and write flags into what the loop watches on the descriptor.
 * OnSocketReady turns readiness into FD_* events and passes them as a WM_ASYNCSELECT message
 * through WndProc to the Do handlers, which fire the user's events. The handlers and the close
 * path all share `hsocket_`, `generation_`, `state_` and `close_invoked_`.
 */
#include "tcp_listener/async_socket.h"

#include "platform/socket_system.h"

#include <cctype>
#include <chrono>
#include <utility>

#include "platform/dns_request.h"
#include "platform/host_lookup.h"
#include "platform/winsock_errors.h"
#include "tcp_listener/socket_resolve.h"

// A null binding is replaced by a WinSockBinding of the socket's own. The window is made before
// the defaults are set, because AssignDefaultValues also drops any socket and watch.
TCustomAsyncSocket::TCustomAsyncSocket(EventLoop& loop, std::string name,
                                       std::shared_ptr<WinSockBinding> binding)
    : Name(std::move(name)),
      loop_(&loop),
      binding_(binding ? std::move(binding) : std::make_shared<WinSockBinding>()) {
  AllocateSocketWindow();
  AssignDefaultValues();
  binding_->ComponentCreated();
}

TCustomAsyncSocket::~TCustomAsyncSocket() {
  // Set first so that ChangeState fires no state event and InternalClose no session-closed event
  // while the object is being torn down; each throwing step is caught so nothing leaves the
  // destructor.
  destroying_ = true;
  try {
    CancelDnsLookup();
  } catch (...) {
  }
  try {
    if (state_ != TSocketState::wsClosed) Close();
  } catch (...) {
  }
  // A socket left open while closed (a set-up that failed half way) goes as well.
  if (hsocket_ != INVALID_SOCKET) binding_->closesocket(hsocket_);
  // DropSocket only forgets the descriptor and stops watching it; the closing is done by the line
  // above.
  DropSocket();
  binding_->ComponentDestroyed();
  DeleteBufferedData();
  if (sock_logger_ != nullptr) sock_logger_->Detach(*this);
  DeallocateSocketWindow();
}

// Properties.

void TCustomAsyncSocket::RefuseChangeWhileOpen(const char* property) {
  RaiseException(std::string("Cannot change ") + property + " if not closed");
}

void TCustomAsyncSocket::SetAddr(const std::string& value) {
  // Giving the same value again is accepted even while open; only a real change is refused. The
  // stored value is trimmed, an empty one counts as unassigned, and the next ResolveAddr looks it
  // up again.
  if (addr_assigned_ && value == addr_) return;
  // RefuseChangeWhileOpen throws, or calls OnError and returns, so the value is left as it was
  // either way.
  if (state_ != TSocketState::wsClosed) return RefuseChangeWhileOpen("Addr");
  addr_ = AsyncSocketTrim(value);
  addr_assigned_ = !addr_.empty();
  addr_resolved_ = false;
}

void TCustomAsyncSocket::SetPort(const std::string& value) {
  if (port_assigned_ && value == port_str_) return;
  if (state_ != TSocketState::wsClosed) return RefuseChangeWhileOpen("Port");
  port_str_ = AsyncSocketTrim(value);
  port_assigned_ = !port_str_.empty();
  port_resolved_ = false;
}

void TCustomAsyncSocket::SetProto(const std::string& value) {
  if (proto_assigned_ && value == proto_str_) return;
  if (state_ != TSocketState::wsClosed) return RefuseChangeWhileOpen("Proto");
  proto_str_ = AsyncSocketTrim(value);
  proto_assigned_ = !proto_str_.empty();
  proto_resolved_ = false;
}

void TCustomAsyncSocket::SetLocalAddr(const std::string& value) {
  if (state_ != TSocketState::wsClosed) return RefuseChangeWhileOpen("LocalAddr");
  local_addr_ = value.empty() ? "0.0.0.0" : value;
}

void TCustomAsyncSocket::SetLocalPort(const std::string& value) {
  if (state_ != TSocketState::wsClosed) return RefuseChangeWhileOpen("LocalPort");
  local_port_str_ = value;
  local_port_resolved_ = false;
}

void TCustomAsyncSocket::SetReqVerLow(std::uint8_t value) {
  if (binding_->ReqVerLow == value) return;
  // Once the binding is loaded, the requested WinSock version is fixed.
  if (binding_->Loaded()) return SocketError("SetReqVerLow: WinSock version can't be changed now");
  binding_->ReqVerLow = value;
}

void TCustomAsyncSocket::SetReqVerHigh(std::uint8_t value) {
  if (binding_->ReqVerHigh == value) return;
  if (binding_->Loaded()) {
    return SocketError("SetReqVerHigh: WinSock version can't be changed now");
  }
  binding_->ReqVerHigh = value;
}

TSocketSendFlags TCustomAsyncSocket::SendFlags() const {
  // Only the out-of-band flag reads back as urgent.
  return send_flags_ == kMessageOutOfBand ? TSocketSendFlags::wsSendUrgent
                                          : TSocketSendFlags::wsSendNormal;
}

void TCustomAsyncSocket::SetSendFlags(TSocketSendFlags value) {
  switch (value) {
    case TSocketSendFlags::wsSendNormal:
      send_flags_ = 0;
      return;
    case TSocketSendFlags::wsSendUrgent:
      send_flags_ = kMessageOutOfBand;
      return;
  }
  // Reached only for a value that is neither enumerator.
  RaiseException("Invalid SendFlags");
}

void TCustomAsyncSocket::SetSockLogger(TSockLogger* logger) {
  // The old logger is detached before the new one is attached, so a socket is never attached to
  // two loggers at once.
  if (logger == sock_logger_) return;
  if (sock_logger_ != nullptr) sock_logger_->Detach(*this);
  sock_logger_ = logger;
  if (sock_logger_ != nullptr) sock_logger_->Attach(*this);
}

void TCustomAsyncSocket::DebugLog(TLogOption Option, const std::string& Msg) {
  if (sock_logger_ != nullptr) sock_logger_->DoDebugLog(Option, Msg);
}

bool TCustomAsyncSocket::CheckLogOptions(TLogOption Option) const {
  return sock_logger_ != nullptr && sock_logger_->LogOptions().contains(Option);
}

// Defaults and state.

void TCustomAsyncSocket::AssignDefaultValues() {
  // Returns to a closed TCP stream on any local address and port 0. The protocol is assigned as
  // "tcp" but left unresolved, so ResolveProto still runs. The state is set directly, so no state
  // event fires here.
  sin_ = Ipv4EndPoint{};
  sin_.family = kAddressFamilyInet;
  port_assigned_ = false;
  port_resolved_ = false;
  addr_assigned_ = false;
  addr_resolved_ = false;
  proto_resolved_ = false;
  local_port_resolved_ = false;
  proto_assigned_ = true;
  proto_ = kProtocolTcp;
  proto_str_ = "tcp";
  socket_type_ = kSocketStream;
  local_port_str_ = "0";
  local_addr_ = "0.0.0.0";
  LingerOnOff = TSocketLingerOnOff::wsLingerOn;
  LingerTimeout = 0;
  DropSocket();
  select_event_mask_ = 0;
  state_ = TSocketState::wsClosed;
  all_sent_ = true;
  read_count_ = 0;
  paused_ = false;
  close_invoked_ = false;
  FlushTimeout = 60;
}

void TCustomAsyncSocket::ChangeState(TSocketState NewState) {
  const TSocketState old_state = state_;
  state_ = NewState;
  // An event fires only on a real change, and never while the socket is being destroyed.
  if (old_state != NewState && !destroying_) TriggerChangeState(old_state, NewState);
}

void TCustomAsyncSocket::MarkPortResolved(int port_number) {
  port_num_ = port_number;
  // The port is kept in network order in `sin_`, ready for connect or bind.
  sin_.port = HostToNetwork16(static_cast<std::uint16_t>(port_number));
  port_resolved_ = true;
}

void TCustomAsyncSocket::MarkAddrResolved() {
  addr_resolved_ = true;
}

void TCustomAsyncSocket::ResolveProto() {
  if (proto_resolved_) return;
  // A case-insensitive "raw_" prefix picks a raw socket and resolves the rest of the text. For
  // example, "RAW_icmp" gives kSocketRaw with the protocol of "icmp". Any other text is resolved
  // whole: UDP gives a datagram socket, and everything else gives a stream.
  const std::string prefix = proto_str_.substr(0, 4);
  bool raw = prefix.size() == 4;
  for (std::size_t i = 0; i < prefix.size() && raw; ++i) {
    raw = std::tolower(static_cast<unsigned char>(prefix[i])) == "raw_"[i];
  }
  if (!raw) {
    proto_ = AsyncSocketResolveProto(*binding_, proto_str_);
    socket_type_ = proto_ == kProtocolUdp ? kSocketDatagram : kSocketStream;
  } else {
    socket_type_ = kSocketRaw;
    proto_ = AsyncSocketResolveProto(*binding_, proto_str_.substr(4, 10));
  }
  proto_resolved_ = true;
}

void TCustomAsyncSocket::ResolvePort() {
  if (port_resolved_) return;
  MarkPortResolved(AsyncSocketResolvePort(*binding_, port_str_, proto_str_));
}

void TCustomAsyncSocket::ResolveAddr() {
  if (addr_resolved_) return;
  sin_.address = AsyncSocketResolveHost(*binding_, addr_);
  addr_resolved_ = true;
}

// The socket and its notifications.

void TCustomAsyncSocket::TakeSocket(int s) {
  // The generation is raised so that a callback or message stamped for an earlier socket is
  // ignored, even if the new descriptor has the same number.
  DropSocket();
  hsocket_ = s;
  ++generation_;
  read_armed_ = true;
  close_seen_ = false;
  reset_on_close_ = false;
}

void TCustomAsyncSocket::DropSocket() {
  hsocket_ = INVALID_SOCKET;
  if (watch_ != 0 && loop_ != nullptr) loop_->Unwatch(watch_);
  watch_ = 0;
  watched_interest_ = 0;
}

void TCustomAsyncSocket::CloseUnfinishedSocket() {
  // The error is saved before closesocket can overwrite it, and restored so the caller still
  // reports the failure that made the socket unfinished.
  const int error = binding_->WSAGetLastError();
  if (hsocket_ != INVALID_SOCKET) binding_->closesocket(hsocket_);
  DropSocket();
  ChangeState(TSocketState::wsClosed);
  binding_->WSASetLastError(error);
}

int TCustomAsyncSocket::WSAAsyncSelect(std::uint16_t Mask) {
  // With no socket the error is WSAENOTSOCK; with a socket but no window it is WSAEINVAL.
  if (window_ == nullptr || hsocket_ == INVALID_SOCKET) {
    binding_->WSASetLastError(hsocket_ == INVALID_SOCKET ? WSAENOTSOCK : WSAEINVAL);
    return SOCKET_ERROR;
  }
  unsigned long non_blocking = 1;
  // The socket is made non-blocking, which the receive loop and the retry of closesocket rely on.
  if (binding_->ioctlsocket(hsocket_, SocketControl::kNonBlocking, &non_blocking) != 0)
    return SOCKET_ERROR;
  select_event_mask_ = Mask;
  UpdateWatch();
  return 0;
}

void TCustomAsyncSocket::UpdateWatch() {
  // While connecting, only writability is wanted, for FD_CONNECT. Otherwise readability is wanted
  // while a read, accept or close is asked for, reading is armed and no close has been seen.
  // Writability is wanted only while bytes are buffered. For example, a mask of FD_READ|FD_WRITE,
  // just after a read was delivered and with nothing buffered, gives 0, and the descriptor is
  // unwatched.
  unsigned interest = 0;
  if (hsocket_ != INVALID_SOCKET && window_ != nullptr && loop_ != nullptr && !paused_ &&
      select_event_mask_ != 0) {
    if (state_ == TSocketState::wsConnecting) {
      if (select_event_mask_ & FD_CONNECT) interest |= EventLoop::kWritable;
    } else {
      if ((select_event_mask_ & (FD_READ | FD_ACCEPT | FD_CLOSE)) && read_armed_ && !close_seen_) {
        interest |= EventLoop::kReadable;
      }
      if ((select_event_mask_ & FD_WRITE) && buffered_byte_count_ > 0) {
        interest |= EventLoop::kWritable;
      }
    }
  }
  // Nothing is done when the interest is the same and a watch exists exactly when the interest is
  // not 0.
  if (interest == watched_interest_ && (interest == 0) == (watch_ == 0)) return;
  // A descriptor that is watched for nothing still reports a hang-up at every turn of the
  // loop, so it is not watched at all.
  if (interest == 0) {
    if (watch_ != 0) loop_->Unwatch(watch_);
    watch_ = 0;
  } else if (watch_ == 0) {
    const int fd = hsocket_;
    const std::uint64_t generation = generation_;
    // The descriptor and generation are captured, so OnSocketReady can reject a callback for a
    // socket that has since been replaced.
    watch_ = loop_->Watch(fd, interest, [this, fd, generation](unsigned ready) {
      OnSocketReady(fd, generation, ready);
    });
  } else {
    loop_->SetInterest(watch_, interest);
  }
  watched_interest_ = interest;
}

void TCustomAsyncSocket::OnSocketReady(int fd, std::uint64_t generation, unsigned ready) {
  // The callback is stale: it was armed for a socket that has since been dropped or replaced.
  if (fd != hsocket_ || generation != generation_) return;
  std::uint16_t events = 0;
  int error = 0;
  if (state_ == TSocketState::wsConnecting) {
    int socket_error = 0;
    int length = sizeof socket_error;
    // The pending socket error gives the outcome of the connect, translated from errno to a
    // WinSock code.
    binding_->getsockopt(fd, SocketOption::kError, &socket_error, &length);
    events = FD_CONNECT;
    error = WinSockErrorOfErrno(socket_error);
  } else if (state_ == TSocketState::wsListening && socket_type_ == kSocketStream) {
    // On a listening stream, readability means a connection is waiting to be accepted.
    if (ready & EventLoop::kReadable) events = FD_ACCEPT;
  } else {
    // A hang-up or an error also counts as readable, so a closed peer is still noticed.
    const bool readable = ready & (EventLoop::kReadable | EventLoop::kHangUp | EventLoop::kError);
    if (readable && read_armed_ && !close_seen_) {
      unsigned long waiting = 0;
      if (socket_type_ != kSocketStream) {
        events |= FD_READ;
      } else if (binding_->ioctlsocket(fd, SocketControl::kBytesWaiting, &waiting) == 0 &&
                 waiting > 0) {
        events |= FD_READ;
      } else {
        // Nothing to read: the peer has closed, or the connection failed.
        char probe;
        // With no bytes waiting, a peek of one byte tells the two cases apart. A result of 0 is an
        // orderly close, and an error other than would-block is a failed connection; both report
        // FD_CLOSE once.
        const int peeked = binding_->recv(fd, &probe, 1, kMessagePeek | kMessageDontWait);
        if (peeked == 0 || (peeked < 0 && binding_->WSAGetLastError() != WSAEWOULDBLOCK)) {
          events |= FD_CLOSE;
          error = peeked < 0 ? binding_->WSAGetLastError() : 0;
          close_seen_ = true;
        }
      }
    }
    if (ready & EventLoop::kWritable) events |= FD_WRITE;
  }
  // Only events the caller asked for in WSAAsyncSelect are kept.
  events &= select_event_mask_;
  // Read and accept notifications are disarmed once delivered, so UpdateWatch stops watching for
  // reading until `read_armed_` is set again.
  if (events & (FD_READ | FD_ACCEPT)) read_armed_ = false;
  if (events != 0) {
    TMessage message;
    message.Msg = WM_ASYNCSELECT;
    message.WParam = static_cast<std::uintptr_t>(fd);
    // The events go in the low 16 bits and the error in the high 16, the layout that WMAsyncSelect
    // takes apart.
    message.LParam = static_cast<std::intptr_t>(events | (static_cast<std::uint32_t>(error) << 16));
    message.SocketGeneration = generation;
    // The message is handled at once rather than posted, and the watch is recomputed afterwards
    // because the handlers may have closed, paused or sent.
    WndProc(message);
  }
  UpdateWatch();
}

// The window.

void TCustomAsyncSocket::AllocateSocketWindow() {
  // A message posted to the window is handled, and then the watch is brought up to date.
  window_ = std::make_unique<SocketWindow>(*loop_, [this](TMessage& message) {
    WndProc(message);
    UpdateWatch();
  });
  creating_thread_ = std::this_thread::get_id();
}

void TCustomAsyncSocket::DeallocateSocketWindow() {
  window_.reset();
}

void TCustomAsyncSocket::PostToWindow(unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
  if (window_ == nullptr) return;
  TMessage message;
  message.Msg = msg;
  message.WParam = wparam;
  message.LParam = lparam;
  // The current generation is stamped on the message, so one queued before the socket was replaced
  // is dropped by WMAsyncSelect.
  message.SocketGeneration = generation_;
  window_->PostMessage(message);
}

void TCustomAsyncSocket::WndProc(TMessage& MsgRec) {
  try {
    switch (MsgRec.Msg) {
      case WM_ASYNCSELECT:
        WMAsyncSelect(MsgRec);
        break;
      case WM_ASYNCGETHOSTBYNAME:
      case WM_ASYNCGETHOSTBYADDR:
        WMAsyncGetHost(MsgRec);
        break;
      case WM_CLOSE_DELAYED:
        Close();
        break;
      case WM_ASYNCSOCKET_RELEASE:
        ReleaseRequested();
        break;
      case WM_TRIGGER_EXCEPTION:
        throw ESocketException("Test exception in AsyncSocket");
      default:
        MsgRec.Result = 0;
        break;
    }
  } catch (const std::exception& error) {
    HandleBackgroundException(error);
  }
}

void TCustomAsyncSocket::WMAsyncSelect(TMessage& MsgRec) {
  // A message for another or an earlier socket is dropped, and so is one that arrives while
  // paused; it is not kept for Resume.
  if (static_cast<int>(MsgRec.WParam) != hsocket_ || MsgRec.SocketGeneration != generation_ ||
      paused_) {
    return;
  }
  const auto events = static_cast<std::uint16_t>(MsgRec.LParam & 0xFFFF);
  const auto error = static_cast<std::uint16_t>((MsgRec.LParam >> 16) & 0xFFFF);
  if (CheckLogOptions(TLogOption::loWsockDump)) {
    std::string line =
        "AsyncSelect CtrlSocket" + std::to_string(MsgRec.WParam) + ", " + std::to_string(events);
    if (events & FD_CONNECT) line += " FD_CONNECT";
    if (events & FD_READ) line += " FD_READ";
    if (events & FD_WRITE) line += " FD_WRITE";
    if (events & FD_CLOSE) line += " FD_CLOSE";
    if (events & FD_ACCEPT) line += " FD_ACCEPT";
    DebugLog(TLogOption::loWsockDump, line);
  }
  // The handlers run in a fixed order: connect, read, write, accept, then close. Data that arrives
  // together with a close is therefore handled before the close.
  if (events & FD_CONNECT) DoFdConnect(error);
  if (events & FD_READ) DoFdRead(error);
  if (events & FD_WRITE) DoFdWrite(error);
  if (events & FD_ACCEPT) DoFdAccept(error);
  if (events & FD_CLOSE) DoFdClose(error);
}

void TCustomAsyncSocket::HandleBackgroundException(const std::exception& E) {
  // The handler may clear `can_close` to keep the socket open. Otherwise the socket is aborted,
  // and exceptions from either step are swallowed.
  bool can_close = true;
  if (OnBgException) {
    try {
      OnBgException(*this, E, can_close);
    } catch (...) {
    }
  }
  if (!can_close) return;
  try {
    Abort();
  } catch (...) {
  }
}

void TCustomAsyncSocket::CloseDelayed() {
  PostToWindow(WM_CLOSE_DELAYED, 0, 0);
}

void TCustomAsyncSocket::Release() {
  PostToWindow(WM_ASYNCSOCKET_RELEASE, 0, 0);
}

void TCustomAsyncSocket::Pause() {
  paused_ = true;
  // UpdateWatch sees `paused_` and stops watching the descriptor.
  UpdateWatch();
}

void TCustomAsyncSocket::Resume() {
  paused_ = false;
  // WSAAsyncSelect is run again, which sets non-blocking mode again and restores the watch with
  // the saved mask.
  if (hsocket_ != INVALID_SOCKET && select_event_mask_ != 0) WSAAsyncSelect(select_event_mask_);
}

void TCustomAsyncSocket::MessagePump() {
  if (loop_ == nullptr) return;
  // One turn of the loop waits at most 10 ms; a quit request there marks the socket terminated.
  loop_->RunOnce(std::chrono::milliseconds(10));
  if (loop_->QuitRequested()) terminated_ = true;
}

void TCustomAsyncSocket::ThreadDetach() {
  // Only the thread that made the window may detach. The socket stays open, but it is neither
  // watched nor served by a window until ThreadAttach.
  if (std::this_thread::get_id() != creating_thread_) {
    return RaiseException("Cannot detach from other thread");
  }
  if (window_ == nullptr) return;
  if (watch_ != 0) loop_->Unwatch(watch_);
  watch_ = 0;
  watched_interest_ = 0;
  ForgetDnsRequest();
  DeallocateSocketWindow();
  loop_ = nullptr;
}

void TCustomAsyncSocket::ThreadAttach(EventLoop& loop) {
  if (window_ != nullptr) return RaiseException("Cannot attach when not detached");
  loop_ = &loop;
  // AllocateSocketWindow records the attaching thread as the creating one, so a later detach must
  // come from that thread.
  AllocateSocketWindow();
  if (hsocket_ != INVALID_SOCKET && select_event_mask_ != 0) WSAAsyncSelect(select_event_mask_);
}

// Errors.

void TCustomAsyncSocket::SocketError(const std::string& FunctionName, bool close_on_reset) {
  const int error = binding_->WSAGetLastError();
  const std::string line = "Error " + std::to_string(error) + " in function " + FunctionName +
                           "\r\n" + AsyncSocketErrorText(error);
  // With `close_on_reset`, a reset or not-connected error also closes the socket, fires
  // session-closed at most once and marks it closed, before the error is raised.
  if (close_on_reset && (error == WSAECONNRESET || error == WSAENOTCONN)) {
    if (hsocket_ != INVALID_SOCKET) binding_->closesocket(hsocket_);
    DropSocket();
    if (state_ != TSocketState::wsClosed && !close_invoked_) {
      close_invoked_ = true;
      TriggerSessionClosed(static_cast<std::uint16_t>(error));
    }
    ChangeState(TSocketState::wsClosed);
  }
  LastError = error;
  RaiseException(line);
}

void TCustomAsyncSocket::RaiseException(const std::string& Msg) {
  // With an OnError handler nothing is thrown, so the caller continues; the callers shown return
  // straight after it.
  if (!OnError) throw ESocketException(Msg);
  OnError(*this);
}

// Events.

bool TCustomAsyncSocket::TriggerDataAvailable(std::uint16_t Error) {
  // Answers false when no handler is set, so ReceiveLoop reads and discards the data itself.
  if (!OnDataAvailable) return false;
  OnDataAvailable(*this, Error);
  return true;
}

void TCustomAsyncSocket::TriggerSessionAvailable(std::uint16_t Error) {
  if (OnSessionAvailable) OnSessionAvailable(*this, Error);
}

void TCustomAsyncSocket::TriggerSessionConnected(std::uint16_t Error) {
  TriggerSessionConnectedEvent(Error);
}

void TCustomAsyncSocket::TriggerSessionConnectedEvent(std::uint16_t Error) {
  if (OnSessionConnected) OnSessionConnected(*this, Error);
}

void TCustomAsyncSocket::TriggerSessionClosed(std::uint16_t Error) {
  if (OnSessionClosed) OnSessionClosed(*this, Error);
}

void TCustomAsyncSocket::TriggerDataSent(std::uint16_t Error) {
  if (CheckLogOptions(TLogOption::loWsockDump)) {
    DebugLog(TLogOption::loWsockDump, Name + " TriggerDataSent " + std::to_string(hsocket_));
  }
  if (OnDataSent) OnDataSent(*this, Error);
}

void TCustomAsyncSocket::TriggerChangeState(TSocketState OldState, TSocketState NewState) {
  if (OnChangeState) OnChangeState(*this, OldState, NewState);
}

void TCustomAsyncSocket::TriggerDnsLookupDone(std::uint16_t Error) {
  if (OnDnsLookupDone) OnDnsLookupDone(*this, Error);
}

// Notifications.

void TCustomAsyncSocket::DoFdConnect(std::uint16_t Error) {
  // A failed connect still passes through wsConnected and fires session-connected with the error,
  // then closes, unless the handler has already closed the socket.
  if (state_ == TSocketState::wsConnected) return;
  ChangeState(TSocketState::wsConnected);
  TriggerSessionConnected(Error);
  if (Error != 0 && state_ != TSocketState::wsClosed) Close();
}

void TCustomAsyncSocket::DoFdRead(std::uint16_t Error) {
  // A read that comes before any connect notification marks the socket connected first.
  if (state_ != TSocketState::wsConnected) {
    ChangeState(TSocketState::wsConnected);
    TriggerSessionConnected(Error);
  }
  // A peer that never pauses must not keep the others waiting: after a few rounds the rest
  // waits for the next turn of the event loop.
  constexpr int kRoundsPerNotification = 16;
  ReceiveLoop(Error, ComponentOptions, kRoundsPerNotification);
}

void TCustomAsyncSocket::DoFdWrite(std::uint16_t Error) {
  TryToSend();
  // The data-sent event fires only once the buffer has emptied.
  if (all_sent_) TriggerDataSent(Error);
}

void TCustomAsyncSocket::DoFdAccept(std::uint16_t Error) {
  TriggerSessionAvailable(Error);
}

void TCustomAsyncSocket::DoFdClose(std::uint16_t Error) {
  // A close is ignored while connecting, because the connect result arrives as FD_CONNECT.
  if (state_ == TSocketState::wsConnecting || hsocket_ == INVALID_SOCKET) return;
  // Whatever is left is always read, one delivery per notification or not.
  TAsyncSocketOptions options = ComponentOptions;
  options.erase(TAsyncSocketOption::wsoNoReceiveLoop);
  ReceiveLoop(0, options, -1);
  if (!close_invoked_) {
    close_invoked_ = true;
    TriggerSessionClosed(Error);
  }
  if (state_ != TSocketState::wsClosed) Close();
}

void TCustomAsyncSocket::ReceiveLoop(std::uint16_t Error, const TAsyncSocketOptions& Options,
                                     int max_rounds) {
  // A negative `max_rounds` means no limit. The loop stops on would-block while discarding, on the
  // no-loop option, on a set LastError, when the handler read nothing, when the socket is gone,
  // when no bytes are waiting, or on any exception.
  for (int round = 0; max_rounds < 0 || round < max_rounds; ++round) {
    try {
      const std::uint64_t reads_before = socket_reads_;
      LastError = 0;
      if (!TriggerDataAvailable(Error)) {
        // With no handler, the data is read in 1024-byte pieces and thrown away.
        char discarded[1024];
        if (DoRecv(discarded, sizeof discarded, 0) < 0 &&
            binding_->WSAGetLastError() == WSAEWOULDBLOCK) {
          LastError = 0;
          break;
        }
      }
      if (Options.contains(TAsyncSocketOption::wsoNoReceiveLoop)) break;
      if (LastError != 0) break;
      // A handler that reads nothing would be called for ever.
      if (socket_reads_ == reads_before || hsocket_ == INVALID_SOCKET) break;
      unsigned long waiting = 0;
      if (binding_->ioctlsocket(hsocket_, SocketControl::kBytesWaiting, &waiting) != 0) {
        LastError = binding_->WSAGetLastError();
        break;
      }
      if (waiting == 0) break;
    } catch (...) {
      break;
    }
  }
}

// Closing.

void TCustomAsyncSocket::InternalClose(bool bShut, std::uint16_t Error) {
  // With no descriptor but an open state, the socket is only marked closed and reset, with no
  // session-closed event.
  if (hsocket_ == INVALID_SOCKET) {
    if (state_ != TSocketState::wsClosed) {
      ChangeState(TSocketState::wsClosed);
      AssignDefaultValues();
    }
    return;
  }
  if (state_ == TSocketState::wsClosed) return;
  // A socket set to reset its connection on close says nothing more first: a shutdown would
  // send an orderly end ahead of the reset, and the peer would take that for the end.
  if (bShut && !reset_on_close_) Shutdown(kShutdownSend);
  // A non-blocking socket that lingers may answer would-block; one turn of the loop is run between
  // tries. WSANOTINITIALISED stops the retries, and the socket is then treated as closed.
  while (binding_->closesocket(hsocket_) != 0) {
    LastError = binding_->WSAGetLastError();
    if (LastError == WSAEWOULDBLOCK) {
      MessagePump();
      continue;
    }
    if (LastError == WSANOTINITIALISED) break;
    DropSocket();
    return SocketError("Disconnect (closesocket)");
  }
  DropSocket();
  ChangeState(TSocketState::wsClosed);
  // `close_invoked_` makes this the only session-closed event of the connection;
  // AssignDefaultValues clears it for the next one.
  if (!destroying_ && !close_invoked_) {
    close_invoked_ = true;
    TriggerSessionClosed(Error);
  }
  try {
    // The defaults are restored only after the event, so the handler can still read the address
    // and port that were in use.
    AssignDefaultValues();
  } catch (...) {
  }
}

void TCustomAsyncSocket::InternalAbort(std::uint16_t ErrCode) {
  CancelDnsLookup();
  DeleteBufferedData();
  // Linger is switched off only for a connected TCP socket; the close then goes ahead without a
  // shutdown.
  if (state_ == TSocketState::wsConnected && proto_ == kProtocolTcp) {
    LingerOnOff = TSocketLingerOnOff::wsLingerOff;
    SetLingerOption();
  }
  InternalClose(false, ErrCode);
}

void TCustomAsyncSocket::Shutdown(int How) {
  if (CheckLogOptions(TLogOption::loWsockInfo)) {
    DebugLog(TLogOption::loWsockInfo, Name + " TCustomAsyncSocket.Shutdown " + std::to_string(How) +
                                          " " + std::to_string(hsocket_));
  }
  if (hsocket_ != INVALID_SOCKET) binding_->shutdown(hsocket_, How);
}

void TCustomAsyncSocket::SetLingerOption() {
  // wsLingerNoSet leaves the socket's option as it is. The timeout is cut to 16 bits.
  if (LingerOnOff == TSocketLingerOnOff::wsLingerNoSet) return;
  if (hsocket_ == INVALID_SOCKET) return RaiseException("Cannot set linger option at this time");
  SocketLinger option{};
  option.on = LingerOnOff == TSocketLingerOnOff::wsLingerOn ? 1 : 0;
  option.seconds = static_cast<std::uint16_t>(LingerTimeout);
  if (binding_->setsockopt(hsocket_, SocketOption::kLinger, &option, sizeof option) != 0) {
    return SocketError("setsockopt(SO_LINGER)");
  }
  // Lingering on with 0 seconds is what marks the socket as one whose close resets the connection.
  reset_on_close_ = option.on != 0 && option.seconds == 0;
}

// Addresses.

std::string TCustomAsyncSocket::GetPeerAddr() {
  // Answers "error" when not connected, and also after SocketError when getpeername fails.
  if (state_ != TSocketState::wsConnected) return "error";
  Ipv4EndPoint peer{};
  if (binding_->getpeername(hsocket_, &peer) != 0) {
    SocketError("GetPeerAddr");
    return "error";
  }
  return DottedAddress(peer.address);
}

std::string TCustomAsyncSocket::GetPeerPort() {
  if (state_ != TSocketState::wsConnected) return "error";
  Ipv4EndPoint peer{};
  if (binding_->getpeername(hsocket_, &peer) != 0) {
    SocketError("GetPeerPort");
    return "error";
  }
  return std::to_string(NetworkToHost16(peer.port));
}

int TCustomAsyncSocket::GetPeerName(Ipv4EndPoint& Name) {
  if (state_ != TSocketState::wsConnected) return -1;
  return binding_->getpeername(hsocket_, &Name);
}

int TCustomAsyncSocket::GetSockName(Ipv4EndPoint& Name) {
  // No state is checked here; GetBoundPort and GetBoundAddr check it before calling.
  return binding_->getsockname(hsocket_, &Name);
}

std::string TCustomAsyncSocket::GetBoundPort() {
  // A bound address exists only when the socket is bound, connected or listening.
  if (state_ != TSocketState::wsBound && state_ != TSocketState::wsConnected &&
      state_ != TSocketState::wsListening) {
    return "error";
  }
  Ipv4EndPoint bound{};
  if (GetSockName(bound) != 0) return "error";
  return std::to_string(NetworkToHost16(bound.port));
}

std::string TCustomAsyncSocket::GetBoundAddr() {
  if (state_ != TSocketState::wsBound && state_ != TSocketState::wsConnected &&
      state_ != TSocketState::wsListening) {
    return "error";
  }
  Ipv4EndPoint bound{};
  if (GetSockName(bound) != 0) return "error";
  return DottedAddress(bound.address);
}
