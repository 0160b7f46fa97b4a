/*
 * Adds a SOCKS client to the asynchronous socket. Connect resolves the target's port (and, for
 * level 4, its address), then points the socket at the SOCKS server so that the base connect dials
 * it. Once that link is up, the overridden session-connected hook starts the exchange, and each
 * data-available event adds received bytes to socks_reply_ and hands them to the handler for the
 * current socks_state_. A handler waits until its reply is whole, then either sends the next
 * request or ends in SocksSucceeded or SocksFailed; both return to idle and report the session
 * connection through the base class. Bytes that came after the final reply are kept and served by
 * DoRecv and GetRcvdCount before the socket's own data.
 */
#include "tcp_listener/socks_socket.h"

#include "platform/socket_system.h"

#include <algorithm>
#include <cctype>

#include "platform/host_lookup.h"
#include "platform/winsock_errors.h"
#include "tcp_listener/socket_resolve.h"

namespace {

constexpr char kSocks4 = 4;
constexpr char kSocks5 = 5;
constexpr char kCommandConnect = 1;
constexpr char kAddressIPv4 = 1;
constexpr char kAddressName = 3;
constexpr char kMethodNone = 0;
constexpr char kMethodUsercode = 2;
constexpr char kUsercodeVersion = 1;
constexpr int kSocks4Granted = 90;
// Reply sizes: SOCKS 4 is always 8 bytes; a SOCKS 5 reply has 4 header bytes, the address and 2
// port bytes, so 4 + 4 + 2 = 10 for IPv4 and 4 + 1 + name + 2 = 7 + name length for a name.
constexpr std::size_t kSocks4ReplyLength = 8;
constexpr std::size_t kSocks5IPv4ReplyLength = 10;
constexpr std::size_t kSocks5NameReplyBase = 7;  // plus the length of the name
// At most this many bytes are read per data-available event; the rest waits for the next event.
constexpr int kReceiveBlock = 256;

// SOCKS error numbers and their texts.
constexpr int kSocksLogicError = 20001;
constexpr int kSocksVersionError = 20002;
constexpr int kSocksMethodNotAcceptable = 20003;
constexpr int kSocksAddressTypeNotSupported = 20011;
constexpr int kSocksUnassignedError = 20012;
constexpr int kSocksInternalError = 20013;
constexpr int kSocksAuthenticationFailed = 20015;
constexpr int kSocksRequestRejected = 20016;
constexpr int kSocksConnectionRefused = 20008;

struct Socks5Failure {
  int error;
  const char* text;
};
// Reply codes 1 to 8 of a SOCKS 5 connect reply.
constexpr Socks5Failure kSocks5Failures[] = {
    {20004, "general SOCKS server failure"}, {20005, "connection not allowed by ruleset"},
    {20006, "network unreachable"},          {20007, "host unreachable"},
    {20008, "connection refused"},           {20009, "time to live expired"},
    {20010, "command not supported"},        {20011, "address type not supported"},
};

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

char Byte(int value) {
  return static_cast<char>(value & 0xFF);
}

// Read as unsigned so a byte such as 0xFF compares as 255 and not as a negative number.
int ByteAt(const std::string& bytes, std::size_t index) {
  return static_cast<unsigned char>(bytes[index]);
}

}  // namespace

// Accepted only while closed; the value is stored uppercased, so "4a" becomes "4A" and the later
// comparisons against "4A" match it.
void TCustomSocksAsyncSocket::SetSocksLevel(const std::string& value) {
  if (State() != TSocketState::wsClosed) {
    // Returning right after RaiseException keeps the field unchanged even if RaiseException
    // returns.
    return RaiseException("Can't change socks level if not closed");
  }
  if (value != "4" && value != "5" && value != "4A" && value != "4a") {
    return RaiseException("Invalid socks level. Must be 4, 4A or 5.");
  }
  socks_level_ = UpperCase(value);
}

void TCustomSocksAsyncSocket::SetSocksServer(const std::string& value) {
  if (State() != TSocketState::wsClosed) {
    return RaiseException("Can't change socks server if not closed");
  }
  // An empty or all-blank value clears the server, and Connect and Listen then bypass SOCKS.
  socks_server_ = AsyncSocketTrim(value);
  socks_server_assigned_ = !socks_server_.empty();
}

void TCustomSocksAsyncSocket::SetSocksPort(const std::string& value) {
  if (State() != TSocketState::wsClosed) {
    return RaiseException("Can't change socks port if not closed");
  }
  socks_port_ = AsyncSocketTrim(value);
  socks_port_assigned_ = !socks_port_.empty();
}

void TCustomSocksAsyncSocket::AssignDefaultValues() {
  TCustomAsyncSocket::AssignDefaultValues();
  socks_state_ = kSocksIdle;
  socks_server_.clear();
  socks_server_assigned_ = false;
  socks_port_.clear();
  socks_port_assigned_ = false;
  socks_level_ = "5";
}

// Only outgoing connections go through the SOCKS server; with one set, listening is refused.
void TCustomSocksAsyncSocket::Listen() {
  if (socks_server_assigned_) return RaiseException("Listening is not supported thru socks server");
  TCustomAsyncSocket::Listen();
}

void TCustomSocksAsyncSocket::Connect() {
  if (!socks_server_assigned_) return TCustomAsyncSocket::Connect();
  const std::string proto = AsyncSocketTrim(Proto());
  // The protocol may be named in any case or given as the number 6.
  if (UpperCase(proto) != "TCP" && proto != "6") {
    return RaiseException("tcp is the only protocol supported thru socks server");
  }
  try {
    // The target's port is resolved locally because every request carries it as two bytes; only
    // SOCKS 4 also needs the target's address as four bytes, while 4A and 5 send the name for the
    // server to resolve.
    socks_target_port_ =
        static_cast<std::uint16_t>(AsyncSocketResolvePort(Binding(), Port(), Proto()));
    if (socks_level_ == "4") socks_target_address_ = AsyncSocketResolveHost(Binding(), Addr());
    // The socket's own port and address are replaced by the SOCKS server's, so the base Connect
    // below dials the server rather than the target.
    MarkPortResolved(AsyncSocketResolvePort(Binding(), socks_port_, Proto()));
    Ipv4EndPoint server = SocketAddress();
    server.address = AsyncSocketResolveHost(Binding(), socks_server_);
    SetSocketAddress(server);
    MarkAddrResolved();
  } catch (const std::exception& error) {
    // A resolve failure is reported before any SOCKS state has changed, so the socket stays idle.
    return RaiseException(std::string("connect: ") + error.what());
  }
  // Leftovers from an earlier negotiation are cleared so that the new one starts with empty
  // buffers.
  socks_reply_.clear();
  socks_kept_.clear();
  socks_bound_addr_.clear();
  socks_bound_port_.clear();
  // Set before the base Connect so that the coming session-connected event is taken as the link to
  // the SOCKS server, not as the finished connection.
  socks_state_ = kSocksConnecting;
  TCustomAsyncSocket::Connect();
}

void TCustomSocksAsyncSocket::TriggerSocksConnected(std::uint16_t ErrCode) {
  if (OnSocksConnected) OnSocksConnected(*this, ErrCode);
}

void TCustomSocksAsyncSocket::TriggerSocksError(int Error, const std::string& Msg) {
  if (OnSocksError) OnSocksError(*this, Error, Msg);
}

void TCustomSocksAsyncSocket::TriggerSocksAuthState(TSocksAuthState state) {
  if (OnSocksAuthState) OnSocksAuthState(*this, state);
}

// While connecting, the user's session-connected event is held back: OnSocksConnected reports the
// link to the server, and only a failure here passes straight through to the base.
void TCustomSocksAsyncSocket::TriggerSessionConnected(std::uint16_t Error) {
  if (socks_state_ != kSocksConnecting) return TCustomAsyncSocket::TriggerSessionConnected(Error);
  TriggerSocksConnected(Error);
  if (Error != 0) {
    socks_state_ = kSocksIdle;
    return TCustomAsyncSocket::TriggerSessionConnected(Error);
  }
  if (socks_level_ == "5") {
    socks_auth_method_ = SocksAuthentication == TSocksAuthentication::socksAuthenticateUsercode
                             ? kMethodUsercode
                             : kMethodNone;
    // The SOCKS 5 greeting offers exactly one method: version 5, a count of 1, then the chosen
    // method.
    SendBytes(std::string{kSocks5, 1, static_cast<char>(socks_auth_method_)});
  } else {
    // SOCKS 4 and 4A have no greeting, so the connect request follows the link at once.
    SendConnectRequest();
  }
}

void TCustomSocksAsyncSocket::SendBytes(const std::string& bytes) {
  Send(bytes.data(), static_cast<int>(bytes.size()));
}

void TCustomSocksAsyncSocket::SendConnectRequest() {
  std::string request;
  if (socks_level_ == "5") {
    // SOCKS 5 request: version, connect command, a reserved zero, address type "name", the name's
    // length, then the name; the target name is always sent, never an address.
    request = {kSocks5, kCommandConnect, 0, kAddressName, Byte(static_cast<int>(Addr().size()))};
    request += Addr();
  } else {
    request = {kSocks4, kCommandConnect};
  }
  // High byte first: port 1080 goes out as 0x04 then 0x38.
  const std::string port{Byte(socks_target_port_ >> 8), Byte(socks_target_port_)};
  if (socks_level_ == "5") {
    request += port;
  } else {
    request += port;
    // SOCKS 4A names the target after the user code and sends 0.0.0.1 in its place.
    const Ipv4Address address = socks_level_ == "4" ? socks_target_address_ : HostToNetwork32(1);
    // The address is already in network byte order, so its raw bytes are appended as they lie in
    // memory.
    request.append(reinterpret_cast<const char*>(&address), sizeof address);
    request += SocksUsercode;
    // The user code is ended by a zero byte, and for 4A the name after it is ended the same way.
    request.push_back(0);
    if (socks_level_ == "4A") {
      request += Addr();
      request.push_back(0);
    }
  }
  // The reply buffer is emptied before sending so that the coming reply is parsed from its first
  // byte.
  socks_state_ = kSocksWaitingReply;
  socks_reply_.clear();
  SendBytes(request);
}

// Once negotiation is over the event goes to the base class; during it the received data is used
// here and not passed on.
bool TCustomSocksAsyncSocket::TriggerDataAvailable(std::uint16_t Error) {
  if (socks_state_ == kSocksIdle) return TCustomAsyncSocket::TriggerDataAvailable(Error);
  char block[kReceiveBlock];
  const int count = Receive(block, sizeof block);
  if (count < 0) {
    const int error = Binding().WSAGetLastError();
    // WSAEWOULDBLOCK only means nothing is waiting yet; any other error ends the negotiation.
    if (error != WSAEWOULDBLOCK) SocksFailed(error, "data receive error");
    return true;
  }
  socks_reply_.append(block, static_cast<std::size_t>(count));
  switch (socks_state_) {
    case kSocksConnecting:
      // Levels 4 and 4A send their request as soon as the link is made, so only SOCKS 5 expects a
      // reply in this state: the answer to its greeting.
      if (socks_level_ != "5") {
        SocksFailed(kSocksLogicError, "TAsyncSocket logic error");
      } else if (socks_reply_.size() >= 2) {
        HandleGreetingReply();
      }
      break;
    case kSocksAuthenticating:
      HandleAuthenticationReply();
      break;
    case kSocksWaitingReply:
      if (socks_level_ == "5") {
        HandleConnectReply5();
      } else {
        HandleConnectReply4();
      }
      break;
    default:
      SocksFailed(kSocksInternalError, "internal error");
      break;
  }
  return true;
}

// The server's answer names the method it picked. Zero (no authentication) goes straight to the
// connect request, and the user is told authentication was not needed if it had been offered. Any
// other method but user code fails. User code sends version 1, the code's length and text, then
// the password's length and text.
void TCustomSocksAsyncSocket::HandleGreetingReply() {
  if (ByteAt(socks_reply_, 0) != kSocks5)
    return SocksFailed(kSocksVersionError, "socks version error");
  const int method = ByteAt(socks_reply_, 1);
  // Cleared once read so that the next stage's reply starts at the buffer's first byte.
  socks_reply_.clear();
  if (method == kMethodNone) {
    if (socks_auth_method_ == kMethodUsercode) {
      TriggerSocksAuthState(TSocksAuthState::socksAuthNotRequired);
    }
    return SendConnectRequest();
  }
  if (method != kMethodUsercode) {
    return SocksFailed(kSocksMethodNotAcceptable, "authentification method not acceptable");
  }
  socks_state_ = kSocksAuthenticating;
  TriggerSocksAuthState(TSocksAuthState::socksAuthStart);
  std::string request{kUsercodeVersion, Byte(static_cast<int>(SocksUsercode.size()))};
  request += SocksUsercode;
  request.push_back(Byte(static_cast<int>(SocksPassword.size())));
  request += SocksPassword;
  SendBytes(request);
}

// The answer is exactly two bytes: version 1 and a status of 0 for success. Any extra byte in this
// state ends the negotiation.
void TCustomSocksAsyncSocket::HandleAuthenticationReply() {
  if (socks_reply_.size() < 2) return;
  if (socks_reply_.size() > 2) return SocksFailed(kSocksLogicError, "too much data availaible");
  if (ByteAt(socks_reply_, 0) != kUsercodeVersion) {
    return SocksFailed(kSocksVersionError, "socks version error");
  }
  if (ByteAt(socks_reply_, 1) != 0) {
    return SocksFailed(kSocksAuthenticationFailed, "socks authentication failed");
  }
  TriggerSocksAuthState(TSocksAuthState::socksAuthSuccess);
  SendConnectRequest();
}

void TCustomSocksAsyncSocket::HandleConnectReply4() {
  // Nothing is judged until all eight bytes have arrived.
  if (socks_reply_.size() < kSocks4ReplyLength) return;
  // A SOCKS 4 reply starts with a zero byte, not with the version number 4.
  if (ByteAt(socks_reply_, 0) != 0) return SocksFailed(kSocksVersionError, "socks version error");
  const int code = ByteAt(socks_reply_, 1);
  switch (code) {
    case kSocks4Granted:
      return SocksSucceeded(kSocks4ReplyLength);
    case 91:
      return SocksFailed(kSocksRequestRejected, "request rejected or failed");
    case 92:
      return SocksFailed(kSocksConnectionRefused, "connection refused");
    case 93:
      return SocksFailed(kSocksAuthenticationFailed, "authentification failed");
    default:
      return SocksFailed(kSocksUnassignedError, "unassigned error #" + std::to_string(code));
  }
}

// A failure code is reported as soon as two bytes are in; a success waits for the whole reply,
// whose length depends on the address type. Example: a name of 5 bytes makes the reply 7 + 5 = 12
// bytes, and port bytes 0x04 0x38 give 4 * 256 + 56 = 1080.
void TCustomSocksAsyncSocket::HandleConnectReply5() {
  if (socks_reply_.size() < 2) return;
  if (ByteAt(socks_reply_, 0) != kSocks5)
    return SocksFailed(kSocksVersionError, "socks version error");
  const int code = ByteAt(socks_reply_, 1);
  if (code != 0) {
    if (code >= 1 && code <= 8) {
      // Codes 1 to 8 index the table from 0, so code 5 gives 20008, "connection refused".
      return SocksFailed(kSocks5Failures[code - 1].error, kSocks5Failures[code - 1].text);
    }
    return SocksFailed(kSocksUnassignedError, "unassigned error #" + std::to_string(code));
  }
  if (socks_reply_.size() < 5) return;
  const int address_type = ByteAt(socks_reply_, 3);
  std::size_t length = 0;
  if (address_type == kAddressIPv4) {
    length = kSocks5IPv4ReplyLength;
  } else if (address_type == kAddressName) {
    length = kSocks5NameReplyBase + static_cast<std::size_t>(ByteAt(socks_reply_, 4));
  } else {
    return SocksFailed(kSocksAddressTypeNotSupported, "address type not supported");
  }
  if (socks_reply_.size() < length) return;
  if (address_type == kAddressIPv4) {
    Ipv4Address address;
    // The four address bytes come in network order and are copied unchanged into the address
    // value.
    std::copy_n(socks_reply_.data() + 4, sizeof address, reinterpret_cast<char*>(&address));
    socks_bound_addr_ = DottedAddress(address);
  } else {
    socks_bound_addr_ = socks_reply_.substr(5, static_cast<std::size_t>(ByteAt(socks_reply_, 4)));
  }
  socks_bound_port_ =
      std::to_string(ByteAt(socks_reply_, length - 2) * 256 + ByteAt(socks_reply_, length - 1));
  SocksSucceeded(length);
}

// Any bytes after the reply belong to the connection and are kept. The state goes back to idle
// first, so that the session-connected event and the data events below go through the base class.
// Each loop pass then lets the handler read; DoRecv serves the kept bytes first. The loop ends
// when they are used up, when the socket is no longer connected, or when a pass consumed none of
// them, which keeps it from spinning.
void TCustomSocksAsyncSocket::SocksSucceeded(std::size_t reply_length) {
  socks_kept_ = socks_reply_.substr(reply_length);
  socks_reply_.clear();
  socks_state_ = kSocksIdle;
  TCustomAsyncSocket::TriggerSessionConnected(0);
  // Data that came with the reply is handed on before anything the socket holds.
  while (!socks_kept_.empty() && State() == TSocketState::wsConnected) {
    const std::size_t kept_before = socks_kept_.size();
    TriggerDataAvailable(0);
    if (socks_kept_.size() == kept_before) break;
  }
}

// The failure is reported three ways, in order: as a SOCKS error, as a failed session connect,
// then by closing the socket. The error numbers used here, 20001 to 20016, fit in 16 bits.
void TCustomSocksAsyncSocket::SocksFailed(int Error, const std::string& Msg) {
  TriggerSocksError(Error, Msg);
  socks_state_ = kSocksIdle;
  TCustomAsyncSocket::TriggerSessionConnected(static_cast<std::uint16_t>(Error));
  InternalClose(true, static_cast<std::uint16_t>(Error));
}

void TCustomSocksAsyncSocket::TriggerSessionClosed(std::uint16_t Error) {
  // Only a close that arrives while the state is still authenticating is reported as an
  // authentication failure.
  if (socks_state_ == kSocksAuthenticating) {
    TriggerSocksAuthState(TSocksAuthState::socksAuthFailure);
  }
  TCustomAsyncSocket::TriggerSessionClosed(Error);
}

int TCustomSocksAsyncSocket::GetRcvdCount() {
  if (!socks_kept_.empty()) return static_cast<int>(socks_kept_.size());
  return TCustomAsyncSocket::GetRcvdCount();
}

// While kept bytes remain, a read returns only those, even when the buffer could hold more: with
// 10 kept and a buffer of 4, it returns 4 and leaves 6.
int TCustomSocksAsyncSocket::DoRecv(void* Buffer, int BufferSize, int Flags) {
  if (socks_kept_.empty()) return TCustomAsyncSocket::DoRecv(Buffer, BufferSize, Flags);
  const std::size_t count = std::min(socks_kept_.size(), static_cast<std::size_t>(BufferSize));
  std::copy_n(socks_kept_.data(), count, static_cast<char*>(Buffer));
  socks_kept_.erase(0, count);
  return static_cast<int>(count);
}
