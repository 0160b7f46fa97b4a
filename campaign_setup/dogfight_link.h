#pragma once

#include <cstdint>
#include <string>

#include "tcp_listener/listener_client.h"

class TMainForm;
class TCustomAsyncSocket;
class TCustomAsyncSocketServer;
class TAsyncSocketClient;

// The dogfight-server link and its preferences. The server tool connects to the local
// listener, sends the name of the next mission and leaves; the program then generates that
// mission into the game's dogfight folder.

// A connection of the server tool: besides the last line received, the mission name it asked
// for, empty while it has sent none that can be taken.
class TDogfightToolClient : public TListenerClient {
 public:
  using TListenerClient::TListenerClient;
  std::string MissionName;
};

// Connects the listener's events, the dogfight-server settings boxes and menu items.
void WireDogfightLink(TMainForm& form);

// Reads tavrekfbd.ini of the campaign folder into the four server-tool boxes; from then on a
// change of those boxes saves tavrekfbd.ini.
void ReadFBDIni(TMainForm& form);
void WriteFBDIni(TMainForm& form);
// The change of a server box that tavrek.ini keeps.
void FBDChange(TMainForm& form);
// Starts the local listener of the dogfight-server link; a listener already listening goes on
// as it is.
void FBDListen(TMainForm& form);
// A dogfight-server tool connected.
void SocketServerClientConnect(TMainForm& form, TCustomAsyncSocketServer& sender,
                               TAsyncSocketClient& client, std::uint16_t error);
// One line from the tool. A name counts only with its line end and only when it can name a
// file of the dogfight folder; a refused one is logged with the reason.
void FBDDataAvailable(TMainForm& form, TCustomAsyncSocket& sender, std::uint16_t error);
// The tool left: asks for the mission it named, if it named one.
void SocketServerClientDisconnect(TMainForm& form, TCustomAsyncSocketServer& sender,
                                  TAsyncSocketClient& client, std::uint16_t error);
// The tool's request for a mission. It waits for the next turn of the message loop, so that
// the requests that came in together, or while a generation ran, come to one: the mission
// named last. A generation running now (of the link or of anything else) is never entered.
void RequestDogfightMission(TMainForm& form, const std::string& name);
// Generates the mission waiting, unless a generation runs now; then it tries again shortly.
void GenerateWaitingDogfightMission(TMainForm& form);

void FBDaemonSettingsClickSender(TMainForm& form);
void FBDaemonClick(TMainForm& form);
void SetFBDaemonPathCanClose(TMainForm& form, bool& can_close);
