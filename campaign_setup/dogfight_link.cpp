/*
 * Links the program to the dogfight-server tool through a local TCP listener and keeps that tool's
 * preferences in tavrekfbd.ini. Each connection is put in line mode; every complete line is
 * checked as a mission name and kept on the connection, and only when the tool disconnects does
 * that name become the one waiting request. A one-shot timer then generates it through the
 * between-missions compiler, retrying every 250 ms while any generation runs, while GenerationMark
 * flags the link's own run. The four preference boxes are read and written through one table of
 * keys and box members.
 */
#include "campaign_setup/dogfight_link.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/campaign_modes.h"
#include "campaign_setup/dogfight_mission_names.h"
#include "campaign_setup/panels.h"
#include "mission_generation/pipeline.h"
#include "mission_results/dogfight_results.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kPreferencesFileName = "tavrekfbd.ini";
constexpr int kLineLimit = 255;
// A request is taken up at the next turn of the message loop, after the requests that came in
// with it; while a generation of something else runs, it is tried again after a while.
constexpr int kFirstTryMilliseconds = 1;
constexpr int kRetryMilliseconds = 250;

// A received text quoted in the run log: control characters shown as "?", cut short.
std::string Printable(const std::string& text) {
  std::string shown = text.substr(0, kLongestDogfightMissionName);
  std::replace_if(shown.begin(), shown.end(), IsCodePageControl, '?');
  if (text.size() > kLongestDogfightMissionName) shown += "...";
  return shown;
}

std::string PreferencesPath(const TMainForm& form) {
  // The folder is joined as it stands, with no separator added.
  return form.CampaignFolder + kPreferencesFileName;
}

struct PreferenceLine {
  const char* key;
  // A member pointer into the form's controls, so the same table serves both ReadPreferenceLines
  // and WriteFBDIni.
  TComboBox MainWindowControls::*box;
};

constexpr PreferenceLine kPreferenceLines[] = {
    {"FBDTime=", &MainWindowControls::FBDTimeBox},
    {"Escape=", &MainWindowControls::Escape},
    {"Multiplier=", &MainWindowControls::FBMultiplier},
    {"NumObj=", &MainWindowControls::NumObjBox},
};

// A value the box does not offer is never taken: it would reach the mission's texts.
void TakePreference(TMainForm& form, TComboBox& box, const std::string& line) {
  // The value must match one of the box's items exactly; otherwise it is logged and the box keeps
  // its text.
  const std::string value = ValueAfterEquals(line);
  if (std::find(box.Items.begin(), box.Items.end(), value) == box.Items.end()) {
    ErrorLog(form, std::string(kPreferencesFileName) + ": \"" + Printable(value) +
                       "\" is no choice of " + box.Name() + "; it stays " + box.Text + ".");
    return;
  }
  box.Text = value;
}

void ReadPreferenceLines(TMainForm& form) {
  std::vector<std::string> lines;
  // Only a FileError is caught here: nothing is read and the boxes keep their values; any other
  // exception goes to the caller.
  try {
    lines = ReadTextLines(PreferencesPath(form));
  } catch (const FileError& error) {
    ErrorLog(form, std::string(kPreferencesFileName) + " could not be read (" + error.what() +
                       "); the dogfight-server settings keep their values.");
    return;
  }
  for (const std::string& line : lines) {
    for (const PreferenceLine& preference : kPreferenceLines) {
      // A key found anywhere in the line counts, and lines are applied in file order, so a later
      // line for the same box wins.
      if (Contains(line, preference.key)) TakePreference(form, form.*preference.box, line);
    }
  }
}

// Marks a generation of the link as running for as long as it lives.
class GenerationMark {
 public:
  // The destructor clears the flag, so a generation that ends by an exception still frees the link
  // for the next request.
  explicit GenerationMark(TMainForm& form) : form_(form) { form_.DogfightLink.Generating = true; }
  ~GenerationMark() { form_.DogfightLink.Generating = false; }
  GenerationMark(const GenerationMark&) = delete;
  GenerationMark& operator=(const GenerationMark&) = delete;

 private:
  TMainForm& form_;
};

bool GenerationRunning(const TMainForm& form) {
  // A set OpenPassGuard means another generation is in progress; the link must not start one then.
  return form.DogfightLink.Generating || form.OpenPassGuard != nullptr;
}

// Generates the mission waiting at the timer's next tick.
void GenerateAfter(TMainForm& form, int milliseconds) {
  // There is one timer, so arming it again only moves its next tick: all requests made before it
  // fires lead to one generation.
  form.FBDWaitTimer.SetInterval(milliseconds);
  form.FBDWaitTimer.SetEnabled(true);
}

// Everything that goes wrong is logged here: the listener must go on listening.
void GenerateDogfightMission(TMainForm& form, const std::string& name) {
  ErrorLog(form, "The dogfight-server tool asks for the mission " + name + ".");
  form.DogfightMissionName = name;
  try {
    // Without the add-on the dogfight log step runs first; the mode is switched to dogfight if it
    // is not already, and DayStep is set to 1 before compiling.
    if (form.GameIncludesAEP == "False") DogfightLog(form);
    if (!form.Dogfight.Checked) DogfightClickSender(form);
    form.DayStep = 1;
    BetweenMissionCompiler(form);
  } catch (const std::exception& error) {
    ErrorLog(form, "The mission " + name + " of the dogfight-server tool was not generated: " +
                       TrimRight(error.what()));
  }
  // Cleared after both success and failure, so no later generation sees the tool's name.
  form.DogfightMissionName.clear();
}

void ListenerFailed(TMainForm& form, const std::exception& error) {
  const std::string message = "The dogfight-server link cannot listen on 127.0.0.1 port " +
                              form.DogfightLink.Port + ": " + TrimRight(error.what());
  ErrorLog(form, message);
  // Shown on the form as well as logged.
  form.DescLabel.Caption = message;
}

}  // namespace

void WireDogfightLink(TMainForm& form) {
  form.SocketServer.OnClientConnect = [&form](TCustomAsyncSocketServer& sender,
                                              TAsyncSocketClient& client, std::uint16_t error) {
    SocketServerClientConnect(form, sender, client, error);
  };
  form.SocketServer.OnClientDisconnect = [&form](TCustomAsyncSocketServer& sender,
                                                 TAsyncSocketClient& client, std::uint16_t error) {
    SocketServerClientDisconnect(form, sender, client, error);
  };
  // SCTimeLimitBox stays on FBDChange; ReadFBDIni rewires the other four to WriteFBDIni.
  for (TComboBox* box : {&form.FBDTimeBox, &form.FBMultiplier, &form.NumObjBox, &form.Escape,
                         &form.SCTimeLimitBox}) {
    box->OnChange = [&form] { FBDChange(form); };
  }
  form.FBDaemonSettings.OnClick = [&form] { FBDaemonSettingsClickSender(form); };
  form.FBDaemon.OnClick = [&form] { FBDaemonClick(form); };
  form.FBDaemon.Visible = false;
  form.SetFBDaemonPath.OnCanClose = [&form](bool& can_close) {
    SetFBDaemonPathCanClose(form, can_close);
  };
  // The timer stays off until a request arms it; its handler switches it off first, so each arming
  // gives at most one run.
  form.FBDWaitTimer.SetEnabled(false);
  form.FBDWaitTimer.OnTimer = [&form] {
    form.FBDWaitTimer.SetEnabled(false);
    GenerateWaitingDogfightMission(form);
  };
}

void ReadFBDIni(TMainForm& form) {
  // With no campaign folder or no file, the boxes keep their values; in both cases the handlers
  // are rewired, so from then on these four boxes save tavrekfbd.ini through WriteFBDIni.
  if (!form.CampaignFolder.empty() && FileExists(PreferencesPath(form))) {
    ReadPreferenceLines(form);
  }
  for (TComboBox* box : {&form.FBDTimeBox, &form.Escape, &form.FBMultiplier, &form.NumObjBox}) {
    box->OnChange = [&form] { WriteFBDIni(form); };
  }
}

void WriteFBDIni(TMainForm& form) {
  form.InfoLabel.Caption = "FBDaemon Preferences Saved";
  if (form.CampaignFolder.empty()) {
    ErrorLog(form, "No campaign is active: the dogfight-server settings are not saved.");
    return;
  }
  std::vector<std::string> lines{"[FBDaemon Settings]"};
  for (const PreferenceLine& preference : kPreferenceLines) {
    // Lines follow kPreferenceLines order after the section header, each one the key, such as
    // "FBDTime=", followed by the box text.
    lines.push_back(preference.key + (form.*preference.box).Text);
  }
  try {
    WriteTextFile(PreferencesPath(form), JoinLinesCrLf(lines));
  } catch (const FileError& error) {
    // Logged and then rethrown, so the caller also learns of the failure.
    ErrorLog(form, std::string("The dogfight-server settings could not be saved: ") + error.what());
    throw;
  }
}

void FBDChange(TMainForm& form) {
  WriteIni(form);
}

void FBDListen(TMainForm& form) {
  TAsyncSocketServer& server = form.SocketServer;
  // A second call while listening changes neither the port nor the address.
  if (server.State() == TSocketState::wsListening) {
    ErrorLog(form,
             "The dogfight-server link listens already on port " + server.GetBoundPort() + ".");
    return;
  }
  try {
    server.SetProto("tcp");
    server.SetPort(form.DogfightLink.Port);
    server.SetAddr("127.0.0.1");
    // Accepted connections are created as TDogfightToolClient, which the casts in the data and
    // disconnect handlers rely on.
    server.ClientClass = ClientClassOf<TDogfightToolClient>();
    server.Listen();
  } catch (const std::exception& error) {
    ListenerFailed(form, error);
    return;
  }
  // Listen can return without throwing and still not be listening; that case is reported the same
  // way.
  if (server.State() != TSocketState::wsListening) {
    ListenerFailed(form, ProgramError("the listener did not start"));
    return;
  }
  ErrorLog(form,
           "The dogfight-server link listens on 127.0.0.1 port " + server.GetBoundPort() + ".");
}

void SocketServerClientConnect(TMainForm& form, TCustomAsyncSocketServer&,
                               TAsyncSocketClient& client, std::uint16_t) {
  // Line mode with a 255-byte limit hands FBDDataAvailable one line at a time.
  client.SetLineMode(true);
  client.LineEdit = true;
  client.LineLimit = kLineLimit;
  client.OnDataAvailable = [&form](TCustomAsyncSocket& sender, std::uint16_t error) {
    FBDDataAvailable(form, sender, error);
  };
  // The connect time is kept only on a TListenerClient.
  if (auto* tool = dynamic_cast<TListenerClient*>(&client)) {
    tool->ConnectTime = form.Platform.ClockService().LocalNow();
  }
  form.DescLabel.Caption = "Connection Made to Tavrek.";
}

void FBDDataAvailable(TMainForm& form, TCustomAsyncSocket& sender, std::uint16_t) {
  std::string line = sender.ReceiveStr();
  auto* tool = dynamic_cast<TDogfightToolClient*>(&sender);
  // Connections of another class are read but otherwise ignored.
  if (tool == nullptr) return;
  tool->RcvdLine = line;
  // Only the rest of a connection that closed comes without its line end: the tool (or
  // whoever it is) left before it had said the name whole.
  if (!EndsWith(line, "\n")) {
    ErrorLog(form, "The dogfight-server tool left without ending its line \"" +
                       Printable(Trim(line)) + "\"; it is ignored.");
    // Returns before the name is cleared, so a name set by an earlier complete line still stands.
    return;
  }
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  const std::string received = Trim(line);
  // Every line replaces what the connection asked for; the last one counts.
  tool->MissionName.clear();
  // An empty line therefore withdraws this connection's earlier request.
  if (received.empty()) return;
  const std::string name = DogfightMissionNameText(received);
  const std::string fault = DogfightMissionNameFault(received);
  if (!fault.empty()) {
    ErrorLog(form, "The dogfight-server tool sent \"" + Printable(name) +
                       "\", which is no mission name: " + fault + "; it is ignored.");
    form.DescLabel.Caption = "Connection Made to Tavrek: no mission name received.";
    return;
  }
  // Only a name with no fault is kept, in its code-page form.
  tool->MissionName = name;
  form.DescLabel.Caption = "Connection Made to Tavrek: " + name;
}

void SocketServerClientDisconnect(TMainForm& form, TCustomAsyncSocketServer&,
                                  TAsyncSocketClient& client, std::uint16_t) {
  form.DescLabel.Caption = "FBDaemon Disconnected";
  auto* tool = dynamic_cast<TDogfightToolClient*>(&client);
  // A connection that never sent an accepted name leaves without any request.
  if (tool == nullptr || tool->MissionName.empty()) return;
  RequestDogfightMission(form, tool->MissionName);
  // Cleared so that the name is requested only once for this connection.
  tool->MissionName.clear();
}

void RequestDogfightMission(TMainForm& form, const std::string& name) {
  std::string& waiting = form.DogfightLink.Waiting;
  // Only a different waiting name is logged as replaced; the same name again is not logged.
  if (!waiting.empty() && waiting != name) {
    ErrorLog(form, "The mission " + name + " of the dogfight-server tool takes the place of " +
                       waiting + ", which had not been generated yet.");
  }
  waiting = name;
  if (GenerationRunning(form)) {
    ErrorLog(form, "The mission " + name +
                       " of the dogfight-server tool waits for the generation running now.");
    // The retry waits 250 ms while busy; otherwise the wait is 1 ms, which still lets the message
    // loop run first.
    GenerateAfter(form, kRetryMilliseconds);
    return;
  }
  GenerateAfter(form, kFirstTryMilliseconds);
}

void GenerateWaitingDogfightMission(TMainForm& form) {
  // With nothing waiting or the form closed, the timer is not rearmed.
  if (form.DogfightLink.Waiting.empty() || form.Closed) return;
  if (GenerationRunning(form)) {
    GenerateAfter(form, kRetryMilliseconds);
    return;
  }
  const GenerationMark running(form);
  // Waiting is emptied before the generation, so a request arriving meanwhile becomes the next one
  // and, finding Generating set, schedules a retry.
  const std::string name = std::exchange(form.DogfightLink.Waiting, std::string());
  GenerateDogfightMission(form, name);
}

void FBDaemonSettingsClickSender(TMainForm& form) {
  CleanUpPanels(form);
  form.InfoLabel.Caption = "Dogfight Server Settings";
  form.DescLabel.Caption =
      "Dogfight Settings compatible with IL2SC version 1.00+ and FBDaemon Version 2.2+.";
  form.FBDPanel.Enabled = true;
  form.FBDPanel.Visible = true;
}

void FBDaemonClick(TMainForm& form) {
  CleanUpPanels(form);
  form.InfoLabel.Caption = "Select Pilot Career";
  form.SetFBDaemonPath.Title = "Select Pilot Campaign File from IL-2 User Folder";
  form.SetFBDaemonPath.Filter = "FBDaemon|*.exe";
  form.SetFBDaemonPath.FileName = "FBDaemon.exe";
  form.SetFBDaemonPath.InitialDir = form.GameFolder + "Missions\\Campaign";
  // The chosen file is handled in SetFBDaemonPathCanClose.
  form.SetFBDaemonPath.Execute();
}

void SetFBDaemonPathCanClose(TMainForm& form, bool&) {
  // Keeps the folder of the chosen file and then saves the settings; can_close is left as the
  // dialog set it.
  form.FBDaemonFolder = ExtractFilePath(form.SetFBDaemonPath.FileName);
  WriteIni(form);
}
