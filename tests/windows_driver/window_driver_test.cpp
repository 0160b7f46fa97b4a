// The program's window worked as a user works it, under Wine on a virtual screen: the driver
// starts tavrek.exe in a prepared program folder (the shipped sample) and clicks, picks and
// chooses only through the messages the system sends for a user's doing. Each test changes the
// program folder, as a user's session does, so each wants a fresh one
// (scripts/test-windows.sh runs them one by one).
//
//   window_driver.exe <tavrek.exe> <program folder> [<folder for screenshots>]

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/windows_driver/native_checks.h"
#include "tests/windows_driver/program_window.h"
#include "tests/windows_driver/screenshot.h"
#include "tests/windows_driver/user_input.h"

// The command line's arguments in UTF-16; after windows.h, which the headers above bring.
#include <shellapi.h>

using ::testing::StartsWith;

namespace {

using std::chrono::seconds;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct DriverSettings {
  std::wstring program;
  std::wstring folder;
  std::wstring screenshots;
  // The program is started by the script (WINDOW_DRIVER_PROGRAM_STARTED=1), one for each test.
  bool started_elsewhere = false;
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

std::string ReadWholeFile(const std::string& path) {
  std::string text;
  FILE* in = ::_wfopen(WideFromAnsi(path).c_str(), L"rb");
  if (in == nullptr) return text;
  char buffer[4096];
  for (size_t read; (read = std::fread(buffer, 1, sizeof(buffer), in)) > 0;) {
    text.append(buffer, read);
  }
  std::fclose(in);
  return text;
}

// The game folder the program folder's settings name (their third line), with its closing
// backslash: the sample's own game folder, or one elsewhere (a game under C:\Games).
std::string GameFolder() {
  const std::string settings = ReadWholeFile(AnsiFromWide(Settings().folder) + "\\tavrek.ini");
  size_t start = 0;
  for (int line = 0; line < 2 && start != std::string::npos; ++line) {
    start = settings.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return std::string();
  const size_t end = settings.find_first_of("\r\n", start);
  return settings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The edit field of a combo box.
HWND EditFieldOf(HWND combo) {
  return ::FindWindowExW(combo, nullptr, L"Edit", nullptr);
}

// The window that has the keyboard focus in the program's thread of the given window.
HWND FocusOfThreadOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// The place of a native control in the client area of the frame.
RECT PlaceInFrame(HWND control, HWND frame) {
  RECT place{};
  ::GetWindowRect(control, &place);
  ::MapWindowPoints(HWND_DESKTOP, frame, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// The system's message font, the window's own, for measuring its texts here.
class MessageFont {
 public:
  MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    font_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
    dc_ = ::CreateCompatibleDC(nullptr);
    old_font_ = ::SelectObject(dc_, font_);
  }
  ~MessageFont() {
    ::SelectObject(dc_, old_font_);
    ::DeleteDC(dc_);
    ::DeleteObject(font_);
  }
  MessageFont(const MessageFont&) = delete;
  MessageFont& operator=(const MessageFont&) = delete;
  HDC Dc() const { return dc_; }
  int Width(const std::wstring& text) const {
    SIZE size{};
    ::GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

 private:
  HFONT font_;
  HDC dc_;
  HGDIOBJ old_font_;
};

// The lines of a label's text that its width breaks in two, and the text when the label is too
// short to show all of it; measured in the window's font as the label breaks its lines.
std::vector<std::string> BrokenOrCutLines(HWND label) {
  std::vector<std::string> faults;
  RECT room{};
  ::GetClientRect(label, &room);
  const MessageFont font;
  const HDC dc = font.Dc();
  const std::wstring text = WideFromAnsi(NativeText(label));
  RECT all{0, 0, room.right, 0};
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
  if (all.bottom > room.bottom) {
    faults.push_back("the text needs " + std::to_string(all.bottom) + " pixels, the label has " +
                     std::to_string(room.bottom));
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (font.Width(line) > room.right) faults.push_back(AnsiFromWide(line) + " (broken in two)");
    start = end + 1;
  }
  return faults;
}

// The program's own box for a long path: a dialog with a Browse button beside OK and Cancel.
constexpr int kBrowseButton = 102;
constexpr int kPathField = 100;

bool IsLongPathBox(HWND dialog) {
  return dialog != nullptr && ::GetDlgItem(dialog, kBrowseButton) != nullptr;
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
    window = Settings().started_elsewhere
                 ? std::make_unique<ProgramWindow>(ProgramWindow::StartedByPlayer{})
                 : std::make_unique<ProgramWindow>(Settings().program, Settings().folder);
    ASSERT_TRUE(window->Started()) << "no window of the program appeared";
  }

  void TearDown() override {
    if (window == nullptr || !window->Started()) return;
    EXPECT_EQ(window->Close(seconds(60)), std::optional<unsigned long>(0))
        << "closing the window should end the program, and well";
  }

  // The window as the screen shows it, with the box it shows over itself when one is given.
  void Screenshot(const wchar_t* name, HWND box = nullptr) const {
    if (Settings().screenshots.empty()) return;
    EXPECT_TRUE(SaveScreenshot(window->Frame(), Settings().screenshots + L"\\" + name, box))
        << name;
  }

  // The sample campaign's record in the program folder, and the date it holds.
  static std::string CampaignRecordPath() {
    return AnsiFromWide(Settings().folder) + "\\sample\\campaign\\Okinawa45\\campaign.tavrek";
  }
  static std::string RecordedDate(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    const size_t header = text.find("[Date]\r\n");
    if (header == std::string::npos) return std::string();
    const size_t start = header + 8;
    return text.substr(start, text.find("\r\n", start) - start);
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

// Every panel, opened as the user opens it: each control shows what the program says it should,
// every box its text from the first letter. A screenshot of each.
TEST_F(ProgramSession, EveryControlHasItsNativeControlOnEveryPanel) {
  ASSERT_TRUE(WaitText("InfoLabel", "Tavrek"));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty()) << "as the window opens";
  EXPECT_EQ(NativeText(window->Frame()), "Tavrek");

  struct Opener {
    const char* control;
    bool menu_item;
    const char* panel;
    const wchar_t* screenshot;
  };
  for (const Opener& opener : {
           Opener{"DensityButton", false, "DensityPanel", L"general-settings.bmp"},
           Opener{"FBDaemonSettings", true, "FBDPanel", L"dogfight-server-settings.bmp"},
           Opener{"MSelectButton", false, "MissionPanel", L"custom-mission.bmp"},
           Opener{"WayButton", false, "WayPanel", L"waypoint-settings.bmp"},
           Opener{"AirClass", false, "AircraftPanel", L"aircraft-settings.bmp"},
           Opener{"GroundButton", false, "GroundPanel", L"ground-war.bmp"},
           Opener{"ColumnButton", false, "ObjectPanel", L"ground-objects.bmp"},
           Opener{"QEButton", false, "QEPanel", L"squadron-editor.bmp"},
           // The pilot editor, opened from the squadron editor's "Pilot Information".
           Opener{"PInfo", false, "PilotPanel", L"pilot-editor.bmp"},
       }) {
    SCOPED_TRACE(opener.panel);
    if (opener.menu_item) {
      window->PickMenuItem(opener.control);
    } else {
      window->Click(opener.control);
    }
    ASSERT_TRUE(WaitShown(opener.panel)) << opener.control << " did not open " << opener.panel;
    EXPECT_THAT(NativeMismatches(*window), IsEmpty());
    Screenshot(opener.screenshot);
  }
}

// A date is checked when the player leaves its box, not at every key: the year typed whole
// becomes the campaign's; one that is no year is refused, and the refusal keeps its word in
// the window, in the campaign's record and in its backup.
TEST_F(ProgramSession, ADateTypedIntoTheGroundWarIsCheckedWhenTheBoxIsLeft) {
  window->Click("GroundButton");
  ASSERT_TRUE(WaitShown("GroundPanel"));
  const std::string record = CampaignRecordPath();
  const std::string date_before = RecordedDate(record);
  ASSERT_EQ(date_before.size(), 10u) << date_before;
  const HWND year = EditFieldOf(window->Native("YearBox"));
  ASSERT_NE(year, nullptr);

  ClickOn(year);
  SelectFieldTextByKeys();
  TypeKeys("1944");
  EXPECT_EQ(window->WaitForDialog("", seconds(2)), nullptr) << "a box came while typing";
  EXPECT_EQ(window->Control("YearBox").text, date_before.substr(6)) << "taken before it was left";
  PressKey(VK_TAB);
  const std::string date_1944 = date_before.substr(0, 6) + "1944";
  EXPECT_TRUE(WaitText("YearBox", "1944"));
  EXPECT_TRUE(WaitUntil([&] { return RecordedDate(record) == date_1944; }, seconds(60)))
      << RecordedDate(record);

  ClickOn(year);
  SelectFieldTextByKeys();
  TypeKeys("19");
  EXPECT_EQ(window->WaitForDialog("", seconds(2)), nullptr) << "a box came while typing";
  PressKey(VK_RETURN);
  const HWND refusal = window->WaitForDialog("Tavrek", seconds(60));
  ASSERT_NE(refusal, nullptr) << "Enter took no look at the year";
  EXPECT_THAT(ProgramWindow::MessageText(refusal), HasSubstr("nothing was changed"));
  EXPECT_TRUE(ProgramWindow::ShowsIcon(refusal)) << "an error box shows its sign";
  Screenshot(L"error-message.bmp", refusal);
  ProgramWindow::PressButton(refusal, IDOK);
  ASSERT_TRUE(window->WaitForDialogGone(refusal, seconds(30)));
  EXPECT_TRUE(WaitText("YearBox", "1944"));
  EXPECT_EQ(NativeText(year), "1944") << "the box shows the campaign's year again";
  EXPECT_EQ(RecordedDate(record), date_1944);

  // A backup writes the record again, from memory: still the date the campaign has.
  window->PickMenuItem("BackupCampaignOption");
  EXPECT_TRUE(WaitText("InfoLabel", "Backed Up", seconds(60))) << window->Control("InfoLabel").text;
  EXPECT_THAT(window->Control("DescLabel").text, HasSubstr("campaign of " + date_1944));
  EXPECT_EQ(RecordedDate(record), date_1944);
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
}

// The squadron editor's maximum of planes, typed whole: its first key alone (one plane, fewer
// than the minimum) is no refusal while the player types, and the whole number is taken when he
// leaves the box.
TEST_F(ProgramSession, AMaximumTypedIntoTheSquadronEditorIsCheckedWhenTheBoxIsLeft) {
  window->Click("QEButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  ASSERT_EQ(window->Control("MinBox").text, "4");
  const HWND maximum = EditFieldOf(window->Native("MaxBox"));
  ASSERT_NE(maximum, nullptr);
  ClickOn(maximum);
  SelectFieldTextByKeys();
  TypeKeys("12");
  EXPECT_EQ(window->WaitForDialog("", seconds(2)), nullptr) << "a box came while typing";
  PressKey(VK_TAB);
  EXPECT_TRUE(window->WaitFor(
      "MaxBox", [](const DescribedControl& c) { return c.text == "12"; }, seconds(60)))
      << window->Control("MaxBox").text;
  EXPECT_EQ(window->WaitForDialog("", seconds(1)), nullptr) << "the whole number was refused";
  EXPECT_EQ(window->Control("MaxBox").text, "12");
}

// Run Game with a game program that Windows cannot start: an error box, titled and with its
// sign, that says why in whole words, every line of it inside the box.
TEST_F(ProgramSession, RunGameSaysInWholeWordsWhyTheGameDidNotStart) {
  window->Click("GameButton");
  const HWND refusal = window->WaitForDialog("Tavrek", seconds(60));
  ASSERT_NE(refusal, nullptr) << window->Control("DescLabel").text;
  const std::string text = ProgramWindow::MessageText(refusal);
  EXPECT_THAT(text, HasSubstr("il2fb.exe"));
  EXPECT_THAT(text, Not(HasSubstr("%1")));
  EXPECT_TRUE(ProgramWindow::ShowsIcon(refusal));
  EXPECT_THAT(ProgramWindow::ClippedLines(refusal), IsEmpty());
  Screenshot(L"run-game-error.bmp", refusal);
  ProgramWindow::PressButton(refusal, IDOK);
  EXPECT_TRUE(window->WaitForDialogGone(refusal, seconds(30)));
}

// A warning and a question, each with its sign, every line of its text inside the box: the
// generator's switch refused for a game folder without DGen.exe, then asked for with one.
TEST_F(ProgramSession, AWarningAndAQuestionShowTheirSignAndTheirWholeText) {
  window->PickMenuItem("DGENBoot");
  const HWND refusal = window->WaitForDialog("Tavrek", seconds(60));
  ASSERT_NE(refusal, nullptr) << window->Control("DescLabel").text;
  EXPECT_THAT(ProgramWindow::MessageText(refusal), HasSubstr("DGen stays the career generator"));
  EXPECT_TRUE(ProgramWindow::ShowsIcon(refusal));
  EXPECT_THAT(ProgramWindow::ClippedLines(refusal), IsEmpty());
  Screenshot(L"warning-message.bmp", refusal);
  ProgramWindow::PressButton(refusal, IDOK);
  ASSERT_TRUE(window->WaitForDialogGone(refusal, seconds(30)));

  const std::string generator = GameFolder() + "DGen.exe";
  FILE* made = ::_wfopen(WideFromAnsi(generator).c_str(), L"wb");
  ASSERT_NE(made, nullptr) << generator;
  std::fclose(made);
  window->PickMenuItem("DGENBoot");
  const HWND question = window->WaitForDialog("Replace DGen with Tavrek", seconds(60));
  ASSERT_NE(question, nullptr) << window->Control("DescLabel").text;
  EXPECT_TRUE(ProgramWindow::ShowsIcon(question));
  EXPECT_THAT(ProgramWindow::ClippedLines(question), IsEmpty());
  Screenshot(L"question-message.bmp", question);
  ProgramWindow::PressButton(question, IDNO);
  ASSERT_TRUE(window->WaitForDialogGone(question, seconds(30)));
  EXPECT_THAT(window->Control("DGENBoot").menu, HasSubstr("|unchecked"));
}

// Tab goes as the controls stand: along the tool bar, then down the squadron editor's columns
// one after the other, the roster last.
TEST_F(ProgramSession, TabGoesThroughTheControlsInTheOrderTheyStand) {
  window->Click("QEButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  std::vector<HWND> order;
  const HWND first = window->Native("NewCampaign");
  for (HWND at = first; at != nullptr && order.size() < 100;) {
    order.push_back(at);
    at = ::GetNextDlgTabItem(window->Frame(), at, FALSE);
    if (at == first) break;
  }
  const auto place = [&](const std::string& name) {
    const auto found = std::find(order.begin(), order.end(), window->Native(name));
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
  };
  const char* const tool_bar[] = {"NewCampaign",   "CampButton",    "MissionButton", "GameButton",
                                  "DensityButton", "MSelectButton", "WayButton",     "QEButton",
                                  "AirClass",      "GroundButton",  "ColumnButton"};
  for (int i = 0; i < static_cast<int>(std::size(tool_bar)); ++i) {
    EXPECT_EQ(place(tool_bar[i]), i) << tool_bar[i];
  }
  // The editor's first column, its second, its third, then the roster.
  const char* const editor[] = {"SquadBox", "SquadIDBox",  "SquadNoBox",    "PlaneBox",
                                "SkillBox", "AirfieldBox", "MaxBox",        "MinBox",
                                "FSizeBox", "SetRadioBox", "ActiveBox",     "SqRemove",
                                "SkinBox",  "SqMark",      "UniformButton", "PilotListBox"};
  int last = -1;
  for (const char* name : editor) {
    const int at = place(name);
    EXPECT_GT(at, last) << name << " comes too early, or Tab never reaches it";
    last = std::max(last, at);
  }
}

// The roster is one table: the figures on a pilot's row are his, wherever the list scrolls.
TEST_F(ProgramSession, TheRosterShowsEachPilotsCountsOnHisOwnRow) {
  window->Click("QEButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  // A pilot of the squadron gets victories of his own in the pilot editor.
  window->Click("PInfo");
  ASSERT_TRUE(WaitShown("PilotPanel"));
  const std::string name = window->Control("NameEdit").text;
  window->ChooseItem("KillBox", "007");
  ASSERT_TRUE(WaitText("KillBox", "007"));
  window->Click("PilotCloseButton");
  ASSERT_TRUE(WaitShown("QEPanel"));

  const DescribedControl roster = window->Control("PilotListBox");
  EXPECT_EQ(roster.headings, (std::vector<std::string>{"Pilot", "Victories", "Ground Kills"}));
  const HWND table = window->Native(roster.id);
  const std::vector<std::string> rows = window->TableRows(table);
  EXPECT_EQ(rows, roster.items);
  EXPECT_EQ(window->TableHeadings(table), roster.headings);
  const auto his = std::find_if(rows.begin(), rows.end(), [&](const std::string& row) {
    return row.find(name + kCellSeparator) != std::string::npos;
  });
  ASSERT_NE(his, rows.end()) << name << " is not in the roster";
  const int row = static_cast<int>(his - rows.begin());
  EXPECT_THAT(*his, HasSubstr(std::string(1, kCellSeparator) + "007" + kCellSeparator));

  ASSERT_TRUE(window->SelectTableRow(table, row));
  ASSERT_TRUE(window->WaitFor(
      "PilotListBox", [&](const DescribedControl& c) { return c.selected == row; }, seconds(60)));
  // The selected row is in sight, and its cells are those of one pilot.
  const int top = static_cast<int>(::SendMessageW(table, LVM_GETTOPINDEX, 0, 0));
  const int per_page = static_cast<int>(::SendMessageW(table, LVM_GETCOUNTPERPAGE, 0, 0));
  EXPECT_LE(top, row);
  EXPECT_LT(row, top + per_page);
  const std::vector<std::string> shown = window->TableRows(table);
  ASSERT_LT(static_cast<size_t>(row), shown.size());
  EXPECT_EQ(shown[row], *his);
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  Screenshot(L"squadron-editor-roster.bmp");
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

// Esc in a box gives back the text its control holds: what was typed goes nowhere, also when the
// player then leaves the box. A year refused when he leaves the box gives the box the focus back,
// its text selected, so that the next keys type the year anew.
TEST_F(ProgramSession, EscapeGivesBackTheBoxsTextAndARefusedYearGetsTheFocusBack) {
  window->Click("GroundButton");
  ASSERT_TRUE(WaitShown("GroundPanel"));
  const std::string record = CampaignRecordPath();
  const std::string date_before = RecordedDate(record);
  ASSERT_EQ(date_before.size(), 10u) << date_before;
  const std::string year_before = date_before.substr(6);
  const HWND year = EditFieldOf(window->Native("YearBox"));
  ASSERT_NE(year, nullptr);

  ClickOn(year);
  SelectFieldTextByKeys();
  TypeKeys("1943");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitUntil([&] { return NativeText(year) == year_before; }, seconds(30)))
      << NativeText(year);
  PressKey(VK_TAB);
  // A backup writes the record from memory, after whatever the keys before it did.
  window->PickMenuItem("BackupCampaignOption");
  EXPECT_TRUE(WaitText("InfoLabel", "Backed Up", seconds(60))) << window->Control("InfoLabel").text;
  EXPECT_EQ(RecordedDate(record), date_before);
  EXPECT_EQ(window->Control("YearBox").text, year_before);
  EXPECT_EQ(window->WaitForDialog("", seconds(1)), nullptr) << "the typing was looked at";

  ClickOn(year);
  SelectFieldTextByKeys();
  TypeKeys("19");
  PressKey(VK_TAB);
  const HWND refusal = window->WaitForDialog("Tavrek", seconds(60));
  ASSERT_NE(refusal, nullptr) << "leaving the box took no look at the year";
  ProgramWindow::PressButton(refusal, IDOK);
  ASSERT_TRUE(window->WaitForDialogGone(refusal, seconds(30)));
  EXPECT_TRUE(WaitUntil([&] { return FocusOfThreadOf(year) == year; }, seconds(30)))
      << "the focus is elsewhere";
  EXPECT_EQ(NativeText(year), year_before);
  TypeKeys("1944");
  PressKey(VK_TAB);
  const std::string date_1944 = date_before.substr(0, 6) + "1944";
  EXPECT_TRUE(WaitUntil([&] { return RecordedDate(record) == date_1944; }, seconds(60)))
      << RecordedDate(record);
}

// The pilot editor opens from the keyboard too: Enter on a row of the roster opens it on that
// pilot, and the "Pilot Information" label above the roster is reached by Tab and clicked by
// Enter.
TEST_F(ProgramSession, EnterOnARosterRowOpensThePilotEditorAndItsLabelIsReachedByTab) {
  window->Click("QEButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  const DescribedControl roster = window->Control("PilotListBox");
  const HWND table = window->Native(roster.id);
  const HWND label = window->Native("PInfo");
  ASSERT_NE(label, nullptr);
  std::vector<HWND> order;
  const HWND first = window->Native("NewCampaign");
  for (HWND at = first; at != nullptr && order.size() < 100;) {
    order.push_back(at);
    at = ::GetNextDlgTabItem(window->Frame(), at, FALSE);
    if (at == first) break;
  }
  const auto label_at = std::find(order.begin(), order.end(), label);
  EXPECT_NE(label_at, order.end()) << "Tab never reaches the label";
  EXPECT_LT(label_at, std::find(order.begin(), order.end(), table));

  ClickOn(table);
  ASSERT_TRUE(window->WaitFor(
      "PilotListBox", [](const DescribedControl& c) { return c.selected >= 0; }, seconds(60)));
  const int row = window->Control("PilotListBox").selected;
  const std::string pilot = window->TableRows(table).at(static_cast<size_t>(row));
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitShown("PilotPanel")) << "Enter opened no editor";
  const std::string name = window->Control("NameEdit").text;
  EXPECT_FALSE(name.empty());
  EXPECT_THAT(pilot.substr(0, pilot.find(kCellSeparator)), HasSubstr(name));

  window->Click("PilotCloseButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  // On another row than the click before: two clicks on one place make a double-click.
  ClickOn(table, 0.5, 0.8);
  ASSERT_TRUE(WaitUntil([&] { return FocusOfThreadOf(table) == table; }, seconds(30)));
  PressKeyWith(VK_SHIFT, VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return FocusOfThreadOf(label) == label; }, seconds(30)));
  Screenshot(L"pilot-label-focused.bmp");
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitShown("PilotPanel")) << "Enter on the label opened no editor";
}

// A flight scored: the pilots' lines of its debriefing stand beside the campaign's picture,
// across the window, each line whole and all of them shown.
TEST_F(ProgramSession, TheDebriefingOfAScoredFlightStandsAcrossTheWindowEachLineWhole) {
  const std::string folder = AnsiFromWide(Settings().folder);
  const std::string game = GameFolder();
  ASSERT_FALSE(game.empty()) << "the settings name no game folder";
  ASSERT_TRUE(::CopyFileW(WideFromAnsi(folder + "\\sample\\flown\\eventlog.lst").c_str(),
                          WideFromAnsi(game + "eventlog.lst").c_str(), FALSE))
      << game;
  window->Click("MissionButton");
  ASSERT_TRUE(WaitText("InfoLabel", "Flight scored", seconds(300)))
      << window->Control("InfoLabel").text << ": " << window->Control("DescLabel").text;
  const DescribedControl debriefing = window->Control("Debrief");
  ASSERT_THAT(debriefing.text, HasSubstr("shot down an N1K2-J Shiden-Kai"));
  const HWND label = window->Native(debriefing.id);
  ASSERT_TRUE(::IsWindowVisible(label));
  RECT frame{};
  ::GetClientRect(window->Frame(), &frame);
  const RECT text = PlaceInFrame(label, window->Frame());
  const RECT picture = PlaceInFrame(window->Native("CImage"), window->Frame());
  EXPECT_GE(text.left, picture.right);
  EXPECT_GT(text.right - text.left, frame.right / 2) << "the text keeps to a narrow column";
  EXPECT_LE(text.bottom, frame.bottom);
  EXPECT_THAT(BrokenOrCutLines(label), IsEmpty());
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  Screenshot(L"debriefing.bmp");
}

// A game path typed or pasted into the system's file dialog that grows longer than the dialog
// takes goes on in the program's own box, whole, and is taken from there.
TEST_F(ProgramSession, AGamePathLongerThanTheFileDialogTakesGoesOnInABoxOfItsOwn) {
  // A copy of the game's program and settings deep in the program folder: 331 characters and
  // more.
  const std::wstring folder = Settings().folder;
  std::wstring game = folder + L"\\Spiele";
  for (const wchar_t* name : {L"Flugsimulatoren", L"IL-2 Sturmovik 1946 Sammlung"}) {
    game += L"\\" + std::wstring(name) + L" " + std::wstring(110, L'x');
  }
  game += L"\\IL-2 Sturmovik 1946";
  ASSERT_GE(game.size() + 11, 331u);
  const auto extended = [](const std::wstring& path) { return L"\\\\?\\" + path; };
  for (size_t at = folder.size() + 1; at != std::wstring::npos; at = game.find(L'\\', at + 1)) {
    ::CreateDirectoryW(extended(game.substr(0, at)).c_str(), nullptr);
  }
  ASSERT_TRUE(::CreateDirectoryW(extended(game).c_str(), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);
  for (const wchar_t* file : {L"il2fb.exe", L"conf.ini"}) {
    ASSERT_TRUE(::CopyFileW((folder + L"\\sample\\game\\" + file).c_str(),
                            extended(game + L"\\" + file).c_str(), FALSE))
        << AnsiFromWide(file);
  }
  const std::wstring program = game + L"\\il2fb.exe";

  window->PickMenuItem("SelectIL2");
  const HWND dialog = window->WaitForDialog("Select IL-2/FB Game Path", seconds(60));
  ASSERT_NE(dialog, nullptr) << "no file dialog appeared";
  ASSERT_FALSE(IsLongPathBox(dialog)) << "the game folder of the sample has a short path";
  ::SetForegroundWindow(dialog);
  ASSERT_TRUE(PasteText(program));
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        box = window->WaitForDialog("Select IL-2/FB Game Path", seconds(1));
        return IsLongPathBox(box);
      },
      seconds(60)))
      << "the path stayed in the system's dialog";
  EXPECT_EQ(NativeText(::GetDlgItem(box, kPathField)), AnsiFromWide(program));
  EXPECT_THAT(ProgramWindow::ClippedLines(box), IsEmpty());
  Screenshot(L"long-path-typed.bmp", box);
  ProgramWindow::PressButton(box, IDOK);
  ASSERT_TRUE(window->WaitForDialogGone(box, seconds(60)));
  // The box is gone once OK is pressed; the program takes the path and saves its settings in
  // its own time after that.
  const std::string path = AnsiFromWide(folder) + "\\tavrek.ini";
  EXPECT_TRUE(WaitUntil(
      [&] { return ReadWholeFile(path).find(AnsiFromWide(game) + "\\") != std::string::npos; },
      seconds(60)))
      << ReadWholeFile(path);
}

TEST_F(ProgramSession, ANewCampaignFromTheBoxesAndStartThenGenerateMission) {
  window->Click("NewCampaign");
  ASSERT_TRUE(WaitShown("CampStartButton"));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty()) << "on the new-campaign screen";
  window->ChooseItem("DefaultNation", "US Marines");
  ASSERT_TRUE(WaitText("DefaultNation", "US Marines", seconds(30)));
  window->ChooseItem("NewCampBox", "Okinawa45");
  ASSERT_TRUE(WaitText("NewCampBox", "Okinawa45", seconds(30)));
  Screenshot(L"new-campaign.bmp");
  window->Click("CampStartButton");
  // The program says so in a box; behind it the window shows the new campaign already.
  const HWND created = window->WaitForDialog("Tavrek", seconds(300));
  ASSERT_NE(created, nullptr) << "no word that the campaign was made: "
                              << window->Control("DescLabel").text;
  EXPECT_EQ(ProgramWindow::MessageText(created), "Campaign Created");
  Screenshot(L"message-box.bmp", created);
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

// A player's first click, some seconds after the start, with the mouse resting on the button
// long enough for its hint to show: the click reaches the button and the new-campaign screen
// opens.
TEST_F(ProgramSession, NewCampaignClickedSecondsAfterTheStartOpensItsScreen) {
  ASSERT_TRUE(WaitText("InfoLabel", "Tavrek"));
  const HWND button = window->Native("NewCampaign");
  ASSERT_NE(button, nullptr);
  RECT box{};
  ::GetWindowRect(button, &box);
  ::SetForegroundWindow(window->Frame());
  ::SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  ::Sleep(10000);
  Screenshot(L"new-campaign-hint.bmp");
  ClickOn(button);
  EXPECT_TRUE(window->WaitFor(
      "CampStartButton", [](const DescribedControl& c) { return c.shown; }, seconds(30)))
      << window->Control("InfoLabel").text << ": " << window->Control("DescLabel").text;
  EXPECT_EQ(window->Control("InfoLabel").text, "New Campaign");
}

// The Ground Objects editor's three lists hold names of units and objects longer than a column
// of the panel: each box takes the room the panel has to show its longest item whole, and its
// list opens as wide as that item.
TEST_F(ProgramSession, TheGroundObjectsBoxesShowTheirLongestItemsWhole) {
  window->Click("ColumnButton");
  ASSERT_TRUE(WaitShown("ObjectPanel"));
  const MessageFont font;
  const RECT panel = PlaceInFrame(window->Native("ObjectPanel"), window->Frame());
  for (const char* name : {"GUBox", "GUNameBox", "SObBox"}) {
    SCOPED_TRACE(name);
    const HWND box = window->Native(name);
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> items = ComboItems(box);
    ASSERT_FALSE(items.empty());
    int widest = 0;
    std::string longest;
    for (const std::string& item : items) {
      const int width = font.Width(WideFromAnsi(item));
      if (width > widest) {
        widest = width;
        longest = item;
      }
    }
    const int list = static_cast<int>(::SendMessageW(box, CB_GETDROPPEDWIDTH, 0, 0));
    EXPECT_GE(list, widest + ::GetSystemMetrics(SM_CXVSCROLL)) << "the list cuts " << longest;
    const RECT place = PlaceInFrame(box, window->Frame());
    EXPECT_LE(place.right, panel.right);
    // The box shows the item whole beside its arrow, or is as wide as the panel lets it be.
    const int room = panel.right - panel.left - 2 * 8;
    EXPECT_GE(place.right - place.left, std::min(widest + 20, room)) << longest;
  }
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  Screenshot(L"ground-objects-boxes.bmp");
  // The longest list of the three, open.
  const HWND stationary = window->Native("SObBox");
  ::SendMessageW(stationary, CB_SHOWDROPDOWN, TRUE, 0);
  Screenshot(L"ground-objects-list.bmp");
  ::SendMessageW(stationary, CB_SHOWDROPDOWN, FALSE, 0);
}

// The pilot editor: a letter in the year of birth is refused with its reason beside the panel
// and the box gets the year back and the focus; Close/Save then says whose record was saved and
// what of it.
TEST_F(ProgramSession, ThePilotEditorRefusesALetterInTheYearAndSaysWhatItSaved) {
  window->Click("QEButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  window->Click("PInfo");
  ASSERT_TRUE(WaitShown("PilotPanel"));
  const std::string name = window->Control("NameEdit").text;
  const std::string kills_before = window->Control("KillBox").text;
  const std::string year = window->Control("BirthEdit").text;
  ASSERT_EQ(year.size(), 4u) << year;
  const std::string kills = kills_before == "007" ? "008" : "007";

  const HWND birth = window->Native("BirthEdit");
  ClickOn(birth);
  SelectFieldTextByKeys();
  TypeKeys("19A4");
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitText("DescLabel", "The year of birth \"19a4\" is not saved"))
      << window->Control("DescLabel").text;
  EXPECT_THAT(window->Control("DescLabel").text, HasSubstr("four digits"));
  EXPECT_TRUE(WaitUntil([&] { return NativeText(birth) == year; }, seconds(30)))
      << NativeText(birth);
  EXPECT_TRUE(WaitUntil([&] { return FocusOfThreadOf(birth) == birth; }, seconds(30)))
      << "the focus is elsewhere";
  EXPECT_EQ(NativeText(window->Native("DescLabel")), window->Control("DescLabel").text);
  Screenshot(L"pilot-year-refused.bmp");

  const HWND kill_field = EditFieldOf(window->Native("KillBox"));
  ASSERT_NE(kill_field, nullptr);
  ClickOn(kill_field);
  SelectFieldTextByKeys();
  TypeKeys(kills);
  PressKey(VK_TAB);
  ASSERT_TRUE(WaitText("KillBox", kills));
  window->Click("PilotCloseButton");
  ASSERT_TRUE(WaitShown("QEPanel"));
  const std::string told = window->Control("DescLabel").text;
  EXPECT_THAT(told, HasSubstr(name + "'s record: Kills " + kills + " (was " + kills_before + ")"));
  EXPECT_THAT(told, Not(HasSubstr("Close the panel")));
  EXPECT_EQ(NativeText(window->Native("DescLabel")), told);
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  Screenshot(L"pilot-saved.bmp");
}

// A program folder whose path is longer than the system's file dialogs take (the script runs
// these in one): its dialogs start in a box of the program's own that shows the path, and the
// window shows the campaign's long path shortened in its middle.
class LongPathSession : public ProgramSession {
 protected:
  void SetUp() override {
    ASSERT_GT(Settings().folder.size(), static_cast<size_t>(MAX_PATH))
        << "the program folder's path is short";
    ProgramSession::SetUp();
  }
};

TEST_F(LongPathSession, TheCampaignDialogShowsTheLongPathAndTakesTheFileTypedThere) {
  const std::string folder = AnsiFromWide(Settings().folder);
  window->PickMenuItem("SelectCampPath");
  const HWND box = window->WaitForDialog("Locate Tavrek Campaign Squadron File", seconds(60));
  ASSERT_TRUE(IsLongPathBox(box)) << "no box of the program's own";
  const HWND field = ::GetDlgItem(box, kPathField);
  EXPECT_EQ(NativeText(field), folder + "\\");
  EXPECT_THAT(ProgramWindow::ClippedLines(box), IsEmpty());
  Screenshot(L"long-path-box.bmp", box);

  // Browse: the system's dialog, from a folder it takes; cancelled, the box again.
  ProgramWindow::PressButton(box, kBrowseButton);
  HWND system = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        system = window->WaitForDialog("Locate Tavrek Campaign Squadron File", seconds(1));
        return system != nullptr && !IsLongPathBox(system);
      },
      seconds(60)))
      << "Browse opened no file dialog";
  Screenshot(L"long-path-browse.bmp", system);
  ProgramWindow::PressButton(system, IDCANCEL);
  HWND again = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        again = window->WaitForDialog("Locate Tavrek Campaign Squadron File", seconds(1));
        return IsLongPathBox(again);
      },
      seconds(60)));

  // The campaign's file, pasted over the path shown.
  ::SetForegroundWindow(again);
  const HWND again_field = ::GetDlgItem(again, kPathField);
  ClickOn(again_field);
  SelectAllLinesByKeys();
  const std::string squadrons = folder + "\\sample\\campaign\\Okinawa45\\squadrons.tavrek";
  ASSERT_TRUE(PasteText(WideFromAnsi(squadrons)));
  ASSERT_TRUE(WaitUntil([&] { return NativeText(again_field) == squadrons; }, seconds(30)))
      << NativeText(again_field);
  ProgramWindow::PressButton(again, IDOK);
  ASSERT_TRUE(window->WaitForDialogGone(again, seconds(60)));
  const std::string campaign = folder + "\\sample\\campaign\\Okinawa45\\";
  EXPECT_TRUE(WaitText("StatusBar", "Okinawa45", seconds(60)));

  // The status bar: the path's start and its end, the campaign's folder whole, clear of the
  // size grip.
  const HWND bar = window->Native("StatusBar");
  const std::wstring shown = WideFromAnsi(NativeText(bar));
  EXPECT_NE(shown.find(L'\u2026'), std::wstring::npos) << AnsiFromWide(shown);
  EXPECT_TRUE(shown.ends_with(L"\\Okinawa45\\")) << AnsiFromWide(shown);
  EXPECT_TRUE(shown.starts_with(L"Z:\\")) << AnsiFromWide(shown);
  RECT room{};
  ::GetClientRect(bar, &room);
  EXPECT_LE(MessageFont().Width(shown), room.right - ::GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
  Screenshot(L"long-path-main-window.bmp");
}

TEST_F(LongPathSession, TheThirdPartyDataDialogShowsTheLongPathInABoxOfItsOwn) {
  const std::string folder = AnsiFromWide(Settings().folder);
  window->PickMenuItem("ThirdPartyPathMenu");
  const HWND box = window->WaitForDialog("Optional Third Party Campaigns Data Folder", seconds(60));
  ASSERT_TRUE(IsLongPathBox(box)) << "no box of the program's own";
  EXPECT_EQ(NativeText(::GetDlgItem(box, kPathField)), folder + "\\allcampaigns.tavrek");
  ProgramWindow::PressButton(box, IDCANCEL);
  ASSERT_TRUE(window->WaitForDialogGone(box, seconds(30)));
  EXPECT_TRUE(
      WaitUntil([&] { return ::IsWindowEnabled(window->Frame()) != 0; }, std::chrono::seconds(30)));
  EXPECT_THAT(window->Control("ThirdPartyPathMenu").menu, HasSubstr("|unchecked"));
  EXPECT_THAT(NativeMismatches(*window), IsEmpty());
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
  const char* started = std::getenv("WINDOW_DRIVER_PROGRAM_STARTED");
  Settings().started_elsewhere = started != nullptr && std::string(started) == "1";
  ::LocalFree(arguments);
  return RUN_ALL_TESTS();
}
