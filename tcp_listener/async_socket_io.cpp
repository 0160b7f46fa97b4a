// Receiving and the send buffer of the socket component.

#include "platform/socket_system.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/winsock_errors.h"
#include "tcp_listener/async_socket.h"

// Receiving.

int TCustomAsyncSocket::GetRcvdCount() {
  // Asks how many bytes are waiting; -1 means the query failed, after it has been reported.
  unsigned long waiting = 0;
  if (binding_->ioctlsocket(hsocket_, SocketControl::kBytesWaiting, &waiting) != 0) {
    SocketError("ioctlSocket");
    return -1;
  }
  return static_cast<int>(waiting);
}

// Every low-level read sets read_armed_ and counts in socket_reads_, whatever its outcome.
int TCustomAsyncSocket::DoRecv(void* Buffer, int BufferSize, int Flags) {
  read_armed_ = true;
  ++socket_reads_;
  return binding_->recv(hsocket_, Buffer, BufferSize, Flags);
}

int TCustomAsyncSocket::DoRecvFrom(void* Buffer, int BufferSize, int Flags, Ipv4EndPoint& From) {
  read_armed_ = true;
  ++socket_reads_;
  return binding_->recvfrom(hsocket_, Buffer, BufferSize, Flags, &From);
}

// A negative count leaves the socket error in LastError; a count of 0 or more is added to
// read_count_, so read_count_ totals the bytes received.
int TCustomAsyncSocket::Receive(void* Buffer, int BufferSize) {
  const int count = DoRecv(Buffer, BufferSize, 0);
  if (count < 0) {
    LastError = binding_->WSAGetLastError();
  } else {
    read_count_ += count;
  }
  return count;
}

std::string TCustomAsyncSocket::ReceiveStr() {
  int count = GetRcvdCount();
  if (count < 0) return std::string();
  // With nothing reported waiting, a read of up to 255 bytes is still tried: 0 waiting gives a
  // 255-byte buffer, and a recv of 12 bytes cuts the string to 12.
  if (count == 0) count = 255;
  std::string received(static_cast<std::size_t>(count), '\0');
  const int got = Receive(received.data(), count);
  // An error, or 0 from a closed peer, gives an empty string.
  if (got < 1) return std::string();
  received.resize(static_cast<std::size_t>(got));
  return received;
}

int TCustomAsyncSocket::ReceiveFrom(void* Buffer, int BufferSize, Ipv4EndPoint& From) {
  const int count = DoRecvFrom(Buffer, BufferSize, 0, From);
  if (count < 0) {
    LastError = binding_->WSAGetLastError();
  } else {
    read_count_ += count;
  }
  return count;
}

// Sending.

void TCustomAsyncSocket::PutDataInSendBuffer(const void* Data, int Len) {
  // Empty or null input queues nothing. Otherwise, when the last buffer takes only part of the
  // data, new buffers of buf_size_ are appended until all of it is taken.
  if (Len < 1 || Data == nullptr) return;
  // The buffer list and byte count are shared with TryToSend and DeleteBufferedData under the
  // binding's lock.
  std::lock_guard lock(binding_->SendBufferLock());
  if (buf_list_.empty()) buf_list_.push_back(std::make_unique<TBuffer>(buf_size_));
  buffered_byte_count_ += Len;
  const char* bytes = static_cast<const char*>(Data);
  int written = buf_list_.back()->Write(bytes, Len);
  while (written < Len) {
    buf_list_.push_back(std::make_unique<TBuffer>(buf_size_));
    written += buf_list_.back()->Write(bytes + written, Len - written);
  }
  all_sent_ = false;
}

void TCustomAsyncSocket::DeleteBufferedData() {
  std::lock_guard lock(binding_->SendBufferLock());
  buf_list_.clear();
  buffered_byte_count_ = 0;
}

// Only a connected socket sends. The data is queued, and as much as the socket will take is
// written at once. The return value is the count queued, not the count written.
int TCustomAsyncSocket::Send(const void* Data, int Len) {
  if (state_ != TSocketState::wsConnected && state_ != TSocketState::wsSocksConnected) {
    binding_->WSASetLastError(WSAENOTCONN);
    SocketError("Send");
    return -1;
  }
  all_sent_ = false;
  int result = 0;
  if (Len > 0) {
    PutDataInSendBuffer(Data, Len);
    result = Len;
  }
  TryToSend();
  // OnDataSent then fires from the event loop, as it does for a real write notification.
  if (all_sent_ && hsocket_ != INVALID_SOCKET) {
    PostToWindow(WM_ASYNCSELECT, static_cast<std::uintptr_t>(hsocket_), FD_WRITE);
  }
  UpdateWatch();
  return result;
}

int TCustomAsyncSocket::SendStr(const std::string& Str) {
  if (Str.empty()) return 0;
  return Send(Str.data(), static_cast<int>(Str.size()));
}

// A datagram socket sends each chunk to sin_, the address set up for Connect; a stream socket just
// writes.
int TCustomAsyncSocket::SendChunk(const char* Data, int Len) {
  if (socket_type_ == kSocketDatagram)
    return binding_->sendto(hsocket_, Data, Len, send_flags_, sin_);
  return binding_->send(hsocket_, Data, Len, send_flags_);
}

// Sends straight to Dest, bypassing the buffer. When nothing is queued, a write notification is
// posted, so the data-sent path runs as it does for buffered sends.
int TCustomAsyncSocket::SendTo(const Ipv4EndPoint& Dest, const void* Data, int Len) {
  const int count = binding_->sendto(hsocket_, Data, Len, send_flags_, Dest);
  if (count > 0 && OnSendData) OnSendData(*this, count);
  if (buf_list_.empty() || buffered_byte_count_ == 0) {
    PostToWindow(WM_ASYNCSELECT, static_cast<std::uintptr_t>(hsocket_), FD_WRITE);
  }
  return count;
}

// Writes buffers from the front until they are empty or the socket refuses more. An empty front
// buffer is dropped unless it is the only one, which is kept for later writes. all_sent_ is set
// only when that last buffer is empty.
void TCustomAsyncSocket::TryToSend() {
  std::lock_guard lock(binding_->SendBufferLock());
  if (hsocket_ == INVALID_SOCKET || buf_list_.empty()) {
    all_sent_ = true;
    return;
  }
  while (true) {
    TBuffer& first = *buf_list_.front();
    int len = 0;
    const char* data = first.Peek(len);
    if (len <= 0) {
      if (buf_list_.size() == 1) {
        all_sent_ = true;
        break;
      }
      buf_list_.pop_front();
      continue;
    }
    const int count = SendChunk(data, len);
    if (count > 0) {
      // Sent bytes are taken off the count, which never goes below 0.
      buffered_byte_count_ = std::max(0, buffered_byte_count_ - count);
      first.Remove(count);
      if (OnSendData) OnSendData(*this, count);
      if (count < len) break;  // the socket is full; the write notification resumes
      continue;
    }
    // A count of 0 stops the loop without reporting anything.
    if (count == 0) break;
    const int error = binding_->WSAGetLastError();
    if (error == WSAECONNRESET || error == WSAENOTSOCK || error == WSAENOTCONN ||
        error == WSAEINVAL || error == WSAECONNABORTED) {
      // The connection is gone: it is closed and reported closed once, with this error.
      if (CheckLogOptions(TLogOption::loWsockErr)) {
        DebugLog(TLogOption::loWsockErr, Name + " Winsock.Send failed " + std::to_string(error));
      }
      close_invoked_ = true;
      Close();
      TriggerSessionClosed(static_cast<std::uint16_t>(error));
      break;
    }
    // WSAEWOULDBLOCK means the socket is full, not failed; sending resumes on the next write
    // notification.
    if (error == WSAEWOULDBLOCK) break;
    SocketError("TryToSend failed");
    break;
  }
}

// Pumps messages and retries sending until everything is sent, the socket closes, the loop is
// missing or terminated, or FlushTimeout seconds pass: FlushTimeout 5 gives up 5 seconds after the
// call.
void TCustomAsyncSocket::Flush() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(FlushTimeout);
  while (hsocket_ != INVALID_SOCKET && !all_sent_ && loop_ != nullptr && !terminated_ &&
         std::chrono::steady_clock::now() < deadline) {
    TryToSend();
    if (all_sent_) break;
    UpdateWatch();
    MessagePump();
  }
}

// Pumps messages until the socket closes, passing any waiting data to the data-available event. A
// zero-byte recv probes the connection, and any error other than WSAEWOULDBLOCK ends the wait.
void TCustomAsyncSocket::WaitForClose() {
  while (hsocket_ != INVALID_SOCKET && state_ != TSocketState::wsClosed && loop_ != nullptr &&
         !terminated_) {
    MessagePump();
    // Handlers run by the pump may have closed the socket, so the descriptor is checked again
    // before use.
    if (hsocket_ == INVALID_SOCKET) break;
    unsigned long waiting = 0;
    if (binding_->ioctlsocket(hsocket_, SocketControl::kBytesWaiting, &waiting) != 0) break;
    if (waiting > 0) TriggerDataAvailable(0);
    char probe;
    if (binding_->recv(hsocket_, &probe, 0, 0) < 0 &&
        binding_->WSAGetLastError() != WSAEWOULDBLOCK) {
      break;
    }
  }
}
