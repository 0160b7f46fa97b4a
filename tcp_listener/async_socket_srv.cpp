/*
 * Accepts connections on a listening socket and keeps one client object for each accepted
 * connection. When a connection is pending, TriggerSessionAvailable accepts it, makes a client
 * through ClientClass, numbers it, hands it the descriptor through Dup, and fires the create and
 * connect events; a server past MaxClients sends BannerTooBusy and closes the client. Clients
 * never free themselves. Closing or releasing posts a message carrying the client's accept number,
 * and WndProc later finds the client by that number and frees it, ignoring numbers already freed.
 * A passing accept failure skips one connection, and running out of descriptors or buffers pauses
 * accepting briefly.
 */
#include "tcp_listener/async_socket_srv.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/winsock_errors.h"

namespace {

// Out of descriptors, the server stops accepting for this long, then tries again.
constexpr std::chrono::milliseconds kAcceptPause(250);

// Accept failures after which the listener goes on: the connection went before it was
// taken, or the process ran out of descriptors or buffers for a moment.
bool ConnectionAlreadyGone(int error) {
  return error == WSAEWOULDBLOCK || error == WSAECONNRESET || error == WSAECONNABORTED ||
         error == WSAEINTR;
}
bool OutOfResources(int error) {
  return error == WSAEMFILE || error == WSAENOBUFS;
}

}  // namespace

// The client.

TAsyncSocketClient::TAsyncSocketClient(TCustomAsyncSocketServer& Owner)
    : TAsyncSocket(*Owner.Loop(), {}, Owner.SharedBinding()), server_(Owner) {}

void TAsyncSocketClient::StartConnection() {
  if (!Banner.empty()) SendStr(Banner + LineEnd);
}

// The peer address and port are read once, right after take-over, and kept in the client.
void TAsyncSocketClient::Dup(int NewHSocket) {
  TAsyncSocket::Dup(NewHSocket);
  peer_addr_ = TAsyncSocket::GetPeerAddr();
  peer_port_ = TAsyncSocket::GetPeerPort();
}

// The server is told only once per client, while the base event still fires on every call.
void TAsyncSocketClient::TriggerSessionClosed(std::uint16_t Error) {
  if (!session_closed_notified_) {
    session_closed_notified_ = true;
    server_.ClientClosed(*this, Error);
  }
  TAsyncSocket::TriggerSessionClosed(Error);
}

void TAsyncSocketClient::ReleaseRequested() {
  server_.ClientReleased(*this);
}

// The server.

TCustomAsyncSocketServer::TCustomAsyncSocketServer(EventLoop& loop, std::string name,
                                                   std::shared_ptr<WinSockBinding> binding)
    : TAsyncSocket(loop, std::move(name), std::move(binding)) {}

// Stops the resume timer so it cannot call into a destroyed server, then frees clients from the
// newest back, swallowing any exception a client's destructor throws.
TCustomAsyncSocketServer::~TCustomAsyncSocketServer() {
  if (resume_timer_ != 0 && Loop() != nullptr) Loop()->StopTimer(resume_timer_);
  while (!client_list_.empty()) {
    std::unique_ptr<TAsyncSocketClient> last = std::move(client_list_.back());
    client_list_.pop_back();
    try {
      last.reset();
    } catch (...) {
    }
  }
}

void TCustomAsyncSocketServer::TriggerClientCreate(TAsyncSocketClient& Client) {
  if (OnClientCreate) OnClientCreate(*this, Client);
}

void TCustomAsyncSocketServer::TriggerClientConnect(TAsyncSocketClient& Client,
                                                    std::uint16_t Error) {
  if (OnClientConnect) OnClientConnect(*this, Client, Error);
}

void TCustomAsyncSocketServer::TriggerClientDisconnect(TAsyncSocketClient& Client,
                                                       std::uint16_t Error) {
  if (OnClientDisconnect) OnClientDisconnect(*this, Client, Error);
}

int TCustomAsyncSocketServer::GetClientCount() {
  return static_cast<int>(client_list_.size());
}

// An index outside 0 to count-1 gives null instead of failing.
TAsyncSocketClient* TCustomAsyncSocketServer::GetClient(int Index) {
  if (Index < 0 || Index >= GetClientCount()) return nullptr;
  return client_list_[static_cast<std::size_t>(Index)].get();
}

// Accept numbers are never reused, so at most one client matches; null means the client is already
// freed.
TAsyncSocketClient* TCustomAsyncSocketServer::FindClient(std::intptr_t accept_number) {
  for (const auto& client : client_list_) {
    if (client->accept_number_ == accept_number) return client.get();
  }
  return nullptr;
}

// A null client, or one not in the list, is ignored. The client is moved out before the erase, so
// it is destroyed only after it has left the list.
void TCustomAsyncSocketServer::FreeClient(TAsyncSocketClient* Client) {
  const auto found = std::find_if(client_list_.begin(), client_list_.end(),
                                  [Client](const auto& held) { return held.get() == Client; });
  if (found == client_list_.end()) return;
  std::unique_ptr<TAsyncSocketClient> freed = std::move(*found);
  client_list_.erase(found);
}

// Freeing is posted, not done here, because this is called from the client's own
// TriggerSessionClosed, which still runs the base event afterwards.
void TCustomAsyncSocketServer::ClientClosed(TAsyncSocketClient& Client, std::uint16_t Error) {
  PostToWindow(WM_CLIENT_CLOSED, Error, Client.accept_number_);
}

void TCustomAsyncSocketServer::ClientReleased(TAsyncSocketClient& Client) {
  PostToWindow(WM_ASYNCSOCKET_RELEASE, 0, Client.accept_number_);
}

void TCustomAsyncSocketServer::WndProc(TMessage& MsgRec) {
  // A release message without a number falls through to the base socket handling.
  if (MsgRec.Msg == WM_ASYNCSOCKET_RELEASE && MsgRec.LParam != 0) {
    FreeClient(FindClient(MsgRec.LParam));
    return;
  }
  if (MsgRec.Msg != WM_CLIENT_CLOSED) return TAsyncSocket::WndProc(MsgRec);
  try {
    WMClientClosed(MsgRec);
  } catch (const std::exception& error) {
    // An exception from the disconnect handler is reported here instead of leaving the message
    // handling.
    HandleBackgroundException(error);
  }
}

void TCustomAsyncSocketServer::WMClientClosed(TMessage& MsgRec) {
  TAsyncSocketClient* client = FindClient(MsgRec.LParam);
  if (client == nullptr) return;
  // The client goes even when the owner's handler fails; the failure is reported after.
  try {
    TriggerClientDisconnect(*client, static_cast<std::uint16_t>(MsgRec.WParam));
  } catch (...) {
    FreeClient(client);
    throw;
  }
  FreeClient(client);
}

// An exception from Accept is sorted by LastError: a connection already gone is skipped, a
// shortage of resources pauses accepting, and anything else is rethrown.
int TCustomAsyncSocketServer::AcceptNext() {
  try {
    return Accept();
  } catch (const ESocketException&) {
    if (ConnectionAlreadyGone(LastError)) return INVALID_SOCKET;
    if (OutOfResources(LastError)) {
      PauseAccepting();
      return INVALID_SOCKET;
    }
    throw;
  }
}

// Pauses the listener and starts a single timer; a pause while one is already pending starts no
// second timer. After kAcceptPause, the timer stops itself and resumes accepting.
void TCustomAsyncSocketServer::PauseAccepting() {
  Pause();
  if (resume_timer_ != 0 || Loop() == nullptr) return;
  resume_timer_ = Loop()->StartTimer(kAcceptPause, [this] {
    Loop()->StopTimer(resume_timer_);
    resume_timer_ = 0;
    Resume();
  });
}

void TCustomAsyncSocketServer::TriggerSessionAvailable(std::uint16_t Error) {
  TAsyncSocket::TriggerSessionAvailable(Error);
  if (Error != 0) return;
  const int handle = AcceptNext();
  if (handle == INVALID_SOCKET) return;

  // client_num_ grows with each accept and is never reused, which is what lets late messages for a
  // freed client find nothing.
  ++client_num_;
  client_list_.push_back(ClientClass(*this));
  TAsyncSocketClient* client = client_list_.back().get();
  client->accept_number_ = client_num_;
  TriggerClientCreate(*client);
  client->Name = Name + "Client" + std::to_string(client_num_);
  client->Banner = Banner;
  client->SetSockLogger(SockLogger());
  try {
    client->Dup(handle);
  } catch (const ESocketException&) {
    // The peer went between the accept and the set-up; the listener carries on.
    FreeClient(client);
    return;
  }
  TriggerClientConnect(*client, Error);
  // The connect handler may have freed or closed the client, so it is looked up again before
  // anything more is sent.
  if (FindClient(client_num_) == nullptr || client->State() != TSocketState::wsConnected) {
    return;
  }
  // MaxClients of 0 or less means no limit. With MaxClients 10, the eleventh client gets
  // BannerTooBusy and is closed, since the count already includes it.
  if (MaxClients > 0 && MaxClients < GetClientCount()) {
    client->Banner = BannerTooBusy;
    client->StartConnection();
    client->Close();
  } else {
    client->StartConnection();
  }
}
