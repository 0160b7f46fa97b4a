// The message loop on Windows: sockets, timers and posted messages in one wait, the hot key's
// message window, and processes by their ids.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/hot_keys.h"
#include "platform/process.h"
#include "platform/windows_api.h"
#include "platform/winsock_binding.h"

namespace {

using std::chrono::milliseconds;

// A listening socket on 127.0.0.1 and a client connected to it, through the platform's binding.
struct LoopbackPair {
  LoopbackPair() {
    listener = sockets.socket(kAddressFamilyInet, kSocketStream, kProtocolTcp);
    Ipv4EndPoint address{};
    address.family = kAddressFamilyInet;
    address.address = kAddressLoopback;
    sockets.bind(listener, address);
    sockets.listen(listener, 5);
    sockets.getsockname(listener, &address);
    client = sockets.socket(kAddressFamilyInet, kSocketStream, kProtocolTcp);
    sockets.connect(client, address);
  }
  ~LoopbackPair() {
    for (int s : {client, listener, accepted}) {
      if (s != INVALID_SOCKET) sockets.closesocket(s);
    }
  }
  WinSockBinding sockets;
  int listener = INVALID_SOCKET;
  int client = INVALID_SOCKET;
  int accepted = INVALID_SOCKET;
};

TEST(WindowsEventLoop, ASocketATimerAndPostedMessagesAreDeliveredInTheirOrder) {
  EventLoop loop;
  LoopbackPair pair;
  ASSERT_NE(pair.client, INVALID_SOCKET);
  std::vector<std::string> seen;
  loop.Watch(pair.listener, EventLoop::kReadable, [&](unsigned ready) {
    if (!(ready & EventLoop::kReadable) || pair.accepted != INVALID_SOCKET) return;
    pair.accepted = pair.sockets.accept(pair.listener, nullptr);
    seen.push_back("accepted");
    loop.Watch(pair.accepted, EventLoop::kReadable, [&](unsigned) {
      char text[16] = {};
      const int got = pair.sockets.recv(pair.accepted, text, sizeof text - 1, 0);
      if (got > 0) seen.push_back(std::string("read ") + text);
    });
  });
  ASSERT_TRUE(loop.RunUntil([&] { return pair.accepted != INVALID_SOCKET; }, milliseconds(5000)));

  loop.Post([&] { seen.push_back("posted"); });
  const EventLoop::TimerId timer =
      loop.StartTimer(milliseconds(30), [&] { seen.push_back("tick"); });
  ASSERT_EQ(pair.sockets.send(pair.client, "G", 1, 0), 1);
  ASSERT_TRUE(loop.RunUntil([&] { return seen.size() >= 4; }, milliseconds(5000)));
  loop.StopTimer(timer);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], "accepted");
  EXPECT_EQ(seen[1], "posted");
  // The byte was there before the timer was due.
  EXPECT_EQ(seen[2], "read G");
  EXPECT_EQ(seen[3], "tick");

  // A loop with nothing to wait for but a timer sleeps until it is due.
  EventLoop idle;
  const auto started = std::chrono::steady_clock::now();
  bool ticked = false;
  idle.StartTimer(milliseconds(100), [&] { ticked = true; });
  ASSERT_TRUE(idle.RunUntil([&] { return ticked; }, milliseconds(5000)));
  EXPECT_GE(std::chrono::steady_clock::now() - started, milliseconds(90));
}

// Without a desktop, Wine may not pass the key pressed to a program; what the system does when
// it sees Ctrl+Shift+G is to post WM_HOTKEY to the window the key was registered for, and that
// message is posted here by hand.
TEST(WindowsHotKey, TheSystemsHotKeyMessageRunsTheHandlerOfTheRegisteredKey) {
  EventLoop loop;
  HotKeys keys(loop);
  const std::uint16_t atom = keys.GlobalAddAtom("Hotkey1");
  EXPECT_EQ(keys.GlobalAddAtom("Hotkey1"), atom);
  std::vector<int> pressed;
  const bool system_registered = keys.RegisterHotKey(
      atom, HotKeys::kModControl | HotKeys::kModShift, 'G', [&](int id) { pressed.push_back(id); });
  RecordProperty("SystemRegisteredTheKey", system_registered ? "yes" : "no");

  const HWND window = ::FindWindowExA(HWND_MESSAGE, nullptr, "TavrekHotKeys", nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(::PostMessageA(window, WM_HOTKEY, atom, MAKELPARAM(MOD_CONTROL | MOD_SHIFT, 'G')));
  // Another combination is no press of this key.
  ASSERT_TRUE(::PostMessageA(window, WM_HOTKEY, atom, MAKELPARAM(MOD_CONTROL, 'G')));
  EXPECT_TRUE(loop.RunUntil([&] { return !pressed.empty(); }, milliseconds(5000)));
  loop.RunUntil([] { return false; }, milliseconds(100));
  EXPECT_EQ(pressed, std::vector<int>{atom});

  // The terminal's "hotkey" command presses it the same way.
  EXPECT_TRUE(keys.Press(HotKeys::kModControl | HotKeys::kModShift, 'G'));
  loop.RunUntil([&] { return pressed.size() == 2; }, milliseconds(2000));
  EXPECT_EQ(pressed.size(), 2u);

  // Unregistered, its window goes.
  keys.UnregisterHotKey(atom);
  EXPECT_EQ(::FindWindowExA(HWND_MESSAGE, nullptr, "TavrekHotKeys", nullptr), nullptr);
}

TEST(WindowsProcesses, ALiveProcessIsToldFromOneThatHasEnded) {
  EXPECT_TRUE(ProcessRunning(CurrentProcessId()));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  char command[] = "cmd.exe /c exit 0";
  ASSERT_TRUE(::CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                               nullptr, &startup, &child));
  ::WaitForSingleObject(child.hProcess, 10000);
  const int id = static_cast<int>(child.dwProcessId);
  ::CloseHandle(child.hThread);
  ::CloseHandle(child.hProcess);
  EXPECT_FALSE(ProcessRunning(id));
  EXPECT_FALSE(ProcessRunning(0));
  EXPECT_FALSE(ProcessRunning(-5));
}

}  // namespace
