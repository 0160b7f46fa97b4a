// The program's window worked as a user works it, under Wine on a virtual screen: the driver
// starts tavrek.exe in a prepared program folder (the shipped sample) and clicks, picks and
// chooses only through the messages the system sends for a user's doing. Each test changes the
// program folder, as a user's session does, so each wants a fresh one
// (scripts/test-windows.sh runs them one by one).
//
//   window_driver.exe <tavrek.exe> <program folder> [<folder for screenshots>]

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/windows_driver/native_checks.h"
#include "tests/windows_driver/program_window.h"
#include "tests/windows_driver/screenshot.h"

// The command line's arguments in UTF-16; after windows.h, which the headers above bring.
#include <shellapi.h>

namespace {

using std::chrono::seconds;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct DriverSettings {
  std::wstring program;
  std::wstring folder;
  std::wstring screenshots;
};

DriverSettings& Settings() {
  static DriverSettings settings;
  return settings;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideFromAnsi(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The path the window names after "Mission written to ", up to the full stop that ends it.
std::string WrittenMission(const std::string& description) {
  const std::string lead = "Mission written to ";
  const size_t start = description.find(lead);
  if (start == std::string::npos) return std::string();
  const size_t from = start + lead.size();
  const size_t end = description.find(".\r\n", from);
  const size_t stop = end != std::string::npos ? end : description.rfind('.');
  return description.substr(from, stop == std::string::npos ? std::string::npos : stop - from);
}

// Ctrl+Shift+G, as the keyboard sends it.
void PressHotKey() {
  const WORD keys[] = {VK_CONTROL, VK_SHIFT, 'G'};
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

class ProgramSession : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<ProgramWindow>(Settings().program, Settings().folder);
    ASSERT_TRUE(window->Started()) << "no window of the program appeared";
  }

  void TearDown() override {
    if (window == nullptr || !window->Started()) return;
    EXPECT_EQ(window->Close(seconds(60)), std::optional<unsigned long>(0))
        << "closing the window should end the program, and well";
  }

  void Screenshot(const wchar_t* name) const {
    if (Settings().screenshots.empty()) return;
    EXPECT_TRUE(SaveScreenshot(window->Frame(), Settings().screenshots + L"\\" + name)) << name;
  }

  bool WaitShown(const std::string& name, seconds timeout = seconds(60)) const {
    return window->WaitFor(
        name, [](const DescribedControl& c) { return c.shown; }, timeout);
  }

  bool WaitText(const std::string& name, const std::string& text,
                seconds timeout = seconds(60)) const {
    return window->WaitFor(
        name, [&](const DescribedControl& c) { return c.text.find(text) != std::string::npos; },
        timeout);
  }

  std::unique_ptr<ProgramWindow> window;
};

TEST_F(ProgramSession, EveryControlHasItsNativeControlOnEveryPanel) {
  ASSERT_TRUE(WaitText("InfoLabel", "Tavrek"));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty()) << "as the window opens";
  EXPECT_EQ(NativeText(window->Frame()), "Tavrek");

  struct Opener {
    const char* control;
    bool menu_item;
    const char* panel;
  };
  for (const Opener& opener :
       {Opener{"DensityButton", false, "DensityPanel"},
        Opener{"FBDaemonSettings", true, "FBDPanel"},
        Opener{"MSelectButton", false, "MissionPanel"}, Opener{"WayButton", false, "WayPanel"},
        Opener{"AirClass", false, "AircraftPanel"}, Opener{"GroundButton", false, "GroundPanel"},
        Opener{"ColumnButton", false, "ObjectPanel"}, Opener{"QEButton", false, "QEPanel"}}) {
    SCOPED_TRACE(opener.panel);
    if (opener.menu_item) {
      window->PickMenuItem(opener.control);
    } else {
      window->Click(opener.control);
    }
    ASSERT_TRUE(WaitShown(opener.panel)) << opener.control << " did not open " << opener.panel;
    EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  }
  Screenshot(L"squadron-editor.bmp");
}

TEST_F(ProgramSession, TheModeMenuTicksTheModePickedAndUnticksTheOthers) {
  const char* const modes[] = {"AutoGeneration", "Coop", "Dogfight"};
  for (const char* picked : {"Coop", "Dogfight", "AutoGeneration"}) {
    SCOPED_TRACE(picked);
    window->PickMenuItem(picked);
    ASSERT_TRUE(window->WaitFor(
        picked,
        [](const DescribedControl& c) { return c.menu.find("|checked") != std::string::npos; },
        seconds(60)));
    for (const char* mode : modes) {
      if (std::string(mode) == picked) continue;
      EXPECT_THAT(window->Control(mode).menu, HasSubstr("|unchecked")) << mode;
    }
    EXPECT_THAT(window->Control("DescLabel").text, StartsWith("Mode: "));
    EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  }
  // Picked again, the mode in use goes off, and no mode is ticked.
  window->PickMenuItem("AutoGeneration");
  ASSERT_TRUE(window->WaitFor(
      "AutoGeneration",
      [](const DescribedControl& c) { return c.menu.find("|unchecked") != std::string::npos; },
      seconds(60)));
  for (const char* mode : modes) {
    EXPECT_THAT(window->Control(mode).menu, HasSubstr("|unchecked")) << mode;
  }
}

TEST_F(ProgramSession, TheCampaignDialogOpensInTheProgramFolderAndCancelChangesNothing) {
  const std::string campaign = window->Control("StatusBar").text;
  window->PickMenuItem("SelectCampPath");
  const HWND dialog = window->WaitForDialog("Locate Tavrek Campaign Squadron File", seconds(60));
  ASSERT_NE(dialog, nullptr) << "no file dialog appeared";
  EXPECT_FALSE(::IsWindowEnabled(window->Frame())) << "the dialog holds the window up";
  ProgramWindow::PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(window->WaitForDialogGone(dialog, seconds(30)));
  EXPECT_TRUE(WaitText("InfoLabel", "Select Tavrek Campaign"));
  EXPECT_TRUE(
      WaitUntil([&] { return ::IsWindowEnabled(window->Frame()) != 0; }, std::chrono::seconds(30)));
  EXPECT_EQ(window->Control("StatusBar").text, campaign);
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
}

TEST_F(ProgramSession, ANewCampaignFromTheBoxesAndStartThenGenerateMission) {
  window->Click("NewCampaign");
  ASSERT_TRUE(WaitShown("CampStartButton"));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty()) << "on the new-campaign screen";
  window->ChooseItem("DefaultNation", "US Marines");
  ASSERT_TRUE(WaitText("DefaultNation", "US Marines", seconds(30)));
  window->ChooseItem("NewCampBox", "Okinawa45");
  ASSERT_TRUE(WaitText("NewCampBox", "Okinawa45", seconds(30)));
  window->Click("CampStartButton");
  // The program says so in a box; behind it the window shows the new campaign already.
  const HWND created = window->WaitForDialog("", seconds(300));
  ASSERT_NE(created, nullptr) << "no word that the campaign was made: "
                              << window->Control("DescLabel").text;
  EXPECT_EQ(ProgramWindow::MessageText(created), "Manual Campaign Created");
  EXPECT_EQ(NativeText(window->Native("InfoLabel")), "Okinawa45 Campaign");
  ProgramWindow::PressButton(created, IDOK);
  ASSERT_TRUE(window->WaitForDialogGone(created, seconds(30)));
  EXPECT_THAT(window->Control("StatusBar").text, HasSubstr("Okinawa45_UM"));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty()) << "after the campaign was made";

  window->Click("MissionButton");
  ASSERT_TRUE(WaitText("InfoLabel", "Mission Generated", seconds(300)))
      << window->Control("InfoLabel").text << ": " << window->Control("DescLabel").text;
  const std::string description = window->Control("DescLabel").text;
  const std::string mission = WrittenMission(description);
  ASSERT_FALSE(mission.empty()) << description;
  EXPECT_TRUE(FileExists(mission)) << mission;
  EXPECT_EQ(NativeText(window->Native("DescLabel")), description);
  EXPECT_THAT(NativeMismatches(*window), IsEmpty()) << "after the mission was generated";
  Screenshot(L"main-window.bmp");

  // The global hot key generates the next one, the campaign a day on.
  const std::string generated = window->Control("InfoLabel").text;
  PressHotKey();
  EXPECT_TRUE(window->WaitFor(
      "InfoLabel",
      [&](const DescribedControl& c) {
        return c.text != generated && c.text.find("Mission Generated") != std::string::npos;
      },
      seconds(300)))
      << window->Control("InfoLabel").text;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // gtest has taken its own flags from argv; the driver's come last on the command line.
  if (arguments == nullptr || argc < 3 || count < 3) {
    std::fprintf(stderr, "usage: window_driver <tavrek.exe> <program folder> [<screenshots>]\n");
    return 2;
  }
  const int first = count - (argc - 1);
  Settings().program = arguments[first];
  Settings().folder = arguments[first + 1];
  if (argc > 3) Settings().screenshots = arguments[first + 2];
  ::LocalFree(arguments);
  return RUN_ALL_TESTS();
}
