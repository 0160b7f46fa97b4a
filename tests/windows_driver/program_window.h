#pragma once

#include "platform/native_window_win32.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The program's window as a user meets it: the driver starts tavrek.exe, finds its window and
// works it only through the messages that a user's clicks and choices send. What each control
// should show it learns from the window itself (the description a driver may ask for); what
// the native controls do show it reads from them.

// One control of the window's registry, as the program describes it.
struct DescribedControl {
  int id = 0;
  std::string name;
  std::string type;  // "TComboBox", ...
  bool shown = false;
  bool enabled = false;
  std::string text;
  std::vector<std::string> items;
  int selected = -1;
  std::string checks;  // "1" or "0" for each mark
  bool radio = false;  // a menu item of a radio group
  std::string menu;    // a menu item as the menu shows it: "text|checked|radio|disabled"
  // A table's headings; its items are its rows, their cells parted by kCellSeparator.
  std::vector<std::string> headings;
};
inline constexpr char kCellSeparator = '\x1e';

class ProgramWindow {
 public:
  // Starts the program without arguments in its folder and waits for its window.
  ProgramWindow(const std::wstring& program, const std::wstring& folder);
  // Waits for the window of the program started otherwise, as a player started it: from a
  // folder whose path is longer than a program's start here may name (MAX_PATH), the script
  // starts it under Wine from the folder.
  struct StartedByPlayer {};
  explicit ProgramWindow(StartedByPlayer);
  // Closes the window if it is still open, and ends the program if it does not end by itself.
  ~ProgramWindow();
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  HWND Frame() const { return frame_; }
  bool Started() const { return frame_ != nullptr; }

  // Every control as the program describes it, by name.
  std::map<std::string, DescribedControl> Describe() const;
  DescribedControl Control(const std::string& name) const;
  // The native window of a control (by its id), anywhere in the window.
  HWND Native(int id) const;
  // Every native window of the window, by its id.
  std::map<int, HWND> Natives() const;
  HWND Native(const std::string& name) const { return Native(Control(name).id); }

  // A table's list view as it shows: its headings, and its rows with their cells parted by
  // kCellSeparator. Read through the program's own memory, as a list view answers only there.
  std::vector<std::string> TableHeadings(HWND table) const;
  std::vector<std::string> TableRows(HWND table) const;
  // Selects a row of a table as the user's click does; false when the table refused it.
  bool SelectTableRow(HWND table, int row) const;

  // What a user does.
  void PickMenuItem(const std::string& name) const;
  void Click(const std::string& name) const;
  void ChooseItem(const std::string& name, const std::string& item) const;

  // A dialog or message box of the program, by its title; none after the time.
  HWND WaitForDialog(const std::string& title, std::chrono::seconds timeout) const;
  bool WaitForDialogGone(HWND dialog, std::chrono::seconds timeout) const;
  // Presses the dialog's button of this id (IDOK, IDCANCEL, IDYES, IDNO).
  static void PressButton(HWND dialog, int button);
  // The whole text of a message box.
  static std::string MessageText(HWND dialog);
  // Whether the box shows an icon (an error's, a warning's, a question's).
  static bool ShowsIcon(HWND dialog);
  // The texts of the box that need more room than their control has, measured in the system's
  // message font as the control breaks them into lines, and the lines of a text that come in
  // two though the screen has room for them whole; one line for each.
  static std::vector<std::string> ClippedLines(HWND dialog);

  // Waits until the control's description satisfies the test.
  bool WaitFor(const std::string& name, const std::function<bool(const DescribedControl&)>& test,
               std::chrono::seconds timeout) const;

  // Cancels every dialog and message box the program shows.
  void DismissDialogs() const;
  // Closes the window as the user does (after the dialogs left open) and waits for the
  // program to end; its exit status.
  std::optional<unsigned long> Close(std::chrono::seconds timeout);

 private:
  PROCESS_INFORMATION process_{};
  HWND frame_ = nullptr;
  HWND listener_ = nullptr;  // receives the program's descriptions
};

// The text the native window shows (WM_GETTEXT), in the program's code page.
std::string NativeText(HWND window);
std::string NativeClass(HWND window);
// The items a combo box or a list box holds.
std::vector<std::string> ComboItems(HWND combo);
std::vector<std::string> ListItems(HWND list);
// Runs the test every tenth of a second until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& test, std::chrono::milliseconds timeout);
