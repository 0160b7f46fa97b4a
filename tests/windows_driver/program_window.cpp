/*
 * Drives the program from outside its process: starting or finding it, reading what it shows, and
 * sending the messages a user's actions would send. Describe sends a registered message to the
 * frame, and a message-only listener window takes in the reply by WM_COPYDATA. Describe then
 * parses the reply's tab-separated lines into DescribedControl records, and the other methods look
 * controls up there. Native controls are read with window messages, and list views and headers
 * through memory allocated in the program's process. Waiting is done by polling with WaitUntil,
 * and the destructor closes or ends the process it holds.
 */
#include "tests/windows_driver/program_window.h"

#include <algorithm>
#include <cwchar>
#include <thread>

namespace {

constexpr wchar_t kListenerClass[] = L"TavrekDriverListener";

std::string Unescaped(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
  }
  return plain;
}

// Keeps empty parts: "a,,b" gives three parts, and an empty text gives one empty part, so callers
// test for an empty field before splitting.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// The listener's user data points at the string Describe waits to fill. While it is null, or for
// data of another kind, the copy is refused. The bytes are copied at once because the sender's
// buffer is valid only while WM_COPYDATA is handled.
LRESULT CALLBACK ListenerProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    auto* received = reinterpret_cast<std::string*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (received != nullptr && data->dwData == native::kDescriptionData) {
      received->assign(static_cast<const char*>(data->lpData), data->cbData);
      return TRUE;
    }
    return FALSE;
  }
  return ::DefWindowProcW(window, message, wparam, lparam);
}

// The result of RegisterClassW is ignored, so a later ProgramWindow reuses the class already
// registered. HWND_MESSAGE makes a window that only receives messages and never shows.
HWND MakeListener() {
  WNDCLASSW listener{};
  listener.lpfnWndProc = ListenerProcedure;
  listener.hInstance = ::GetModuleHandleW(nullptr);
  listener.lpszClassName = kListenerClass;
  ::RegisterClassW(&listener);
  return ::CreateWindowExW(0, kListenerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           listener.hInstance, nullptr);
}

struct WindowSearch {
  DWORD process;
  std::wstring class_name;
  std::wstring title;  // empty: any
  HWND found = nullptr;
};

// Ends the enumeration by returning FALSE at the first visible top window of the process whose
// class, and whose title when one is given, match exactly.
BOOL CALLBACK FindTopWindow(HWND window, LPARAM search_pointer) {
  auto* search = reinterpret_cast<WindowSearch*>(search_pointer);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process != search->process || !::IsWindowVisible(window)) return TRUE;
  if (NativeClass(window) != AnsiFromWide(search->class_name)) return TRUE;
  if (!search->title.empty() && NativeText(window) != AnsiFromWide(search->title)) return TRUE;
  search->found = window;
  return FALSE;
}

struct ChildSearch {
  int id;
  HWND found = nullptr;
};

// A block of the program's memory, for the messages of a list view, which take and fill
// structures there.
class RemoteMemory {
 public:
  // VirtualAllocEx may fail and leave the address null; callers test Valid before use, and the
  // destructor frees only a block that was allocated.
  RemoteMemory(HANDLE process, size_t size)
      : process_(process),
        address_(::VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
  ~RemoteMemory() {
    if (address_ != nullptr) ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  bool Valid() const { return address_ != nullptr; }
  // The address belongs to the program's process and is never dereferenced here; it only goes to
  // the process memory calls or into messages.
  char* At(size_t offset) const { return static_cast<char*>(address_) + offset; }
  LPARAM Pointer(size_t offset = 0) const { return reinterpret_cast<LPARAM>(At(offset)); }
  bool Write(size_t offset, const void* data, size_t size) const {
    return ::WriteProcessMemory(process_, At(offset), data, size, nullptr) != 0;
  }
  bool Read(size_t offset, void* data, size_t size) const {
    return ::ReadProcessMemory(process_, At(offset), data, size, nullptr) != 0;
  }

 private:
  HANDLE process_;
  void* address_;
};

constexpr size_t kTextRoom = 512;  // wide characters of a cell read

// The text the program's list view or header writes into the room after the structure.
template <typename Structure>
std::string RemoteText(const RemoteMemory& memory, HWND window, UINT message, WPARAM index,
                       Structure structure) {
  // Places the text room after the structure, rounded up to a multiple of 16, so a 52-byte
  // structure puts the text at offset 64. kRemoteRoom must hold that offset plus kTextRoom wide
  // characters.
  const size_t text_at = (sizeof(Structure) + 15) & ~size_t{15};
  // The text pointer names the program's copy of the room, so the control writes its text there.
  structure.pszText = reinterpret_cast<wchar_t*>(memory.At(text_at));
  structure.cchTextMax = static_cast<int>(kTextRoom);
  // The room starts as an empty string, so a message that writes nothing reads back as empty.
  const wchar_t nothing = L'\0';
  if (!memory.Write(0, &structure, sizeof(structure)) ||
      !memory.Write(text_at, &nothing, sizeof(nothing))) {
    return std::string();
  }
  ::SendMessageW(window, message, index, memory.Pointer());
  std::wstring text(kTextRoom, L'\0');
  // The whole room is read back, then cut at its first terminator.
  if (!memory.Read(text_at, text.data(), text.size() * sizeof(wchar_t))) return std::string();
  text.resize(std::wcslen(text.c_str()));
  return AnsiFromWide(text);
}

constexpr size_t kRemoteRoom = 4096;

// Matches the first child with the id in enumeration order; EnumChildWindows also visits nested
// children, so controls on panels are found.
BOOL CALLBACK FindChild(HWND window, LPARAM search_pointer) {
  auto* search = reinterpret_cast<ChildSearch*>(search_pointer);
  if (::GetDlgCtrlID(window) != search->id) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

// Asks for the length first and makes room for it plus the terminator. The copied count sets the
// final size, and a negative answer gives an empty text.
std::string NativeText(HWND window) {
  const LRESULT length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
  const LRESULT copied =
      ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
  return AnsiFromWide(text);
}

std::string NativeClass(HWND window) {
  wchar_t name[256] = {};
  ::GetClassNameW(window, name, 256);
  std::wstring text = name;
  // A class of a versioned library may be named with its version before a "!".
  if (const size_t mark = text.rfind(L'!'); mark != std::wstring::npos)
    text = text.substr(mark + 1);
  return AnsiFromWide(text);
}

namespace {

// Combo boxes and list boxes take the same arguments for these count, length and text messages. A
// negative count gives no items, and a negative length gives an empty item.
template <UINT kCount, UINT kLength, UINT kText>
std::vector<std::string> NativeItems(HWND list) {
  std::vector<std::string> items;
  const LRESULT count = ::SendMessageW(list, kCount, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = ::SendMessageW(list, kLength, i, 0);
    std::wstring text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
    ::SendMessageW(list, kText, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
    items.push_back(AnsiFromWide(text));
  }
  return items;
}

}  // namespace

std::vector<std::string> ComboItems(HWND combo) {
  return NativeItems<CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT>(combo);
}

std::vector<std::string> ListItems(HWND list) {
  return NativeItems<LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT>(list);
}

// The test runs at least once, even with a zero timeout; the deadline is checked only after a
// failed test.
bool WaitUntil(const std::function<bool()>& test, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!test()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// Only the quoted program path forms the command line, so the program gets no arguments. If the
// start fails, frame_ stays null, which Started reports.
ProgramWindow::ProgramWindow(const std::wstring& program, const std::wstring& folder)
    : listener_(MakeListener()) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  std::wstring command_line = L"\"" + program + L"\"";
  if (!::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process_)) {
    return;
  }
  // Waits up to two minutes for a visible frame-class top window of the started process.
  WaitUntil(
      [this] {
        WindowSearch search{process_.dwProcessId, native::kFrameClass, L""};
        ::EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&search));
        frame_ = search.found;
        return frame_ != nullptr;
      },
      std::chrono::seconds(120));
}

// Takes the first frame-class window of any process, then opens its process for the reads and
// writes in its memory. If the process cannot be opened, the window counts as not started.
ProgramWindow::ProgramWindow(StartedByPlayer) : listener_(MakeListener()) {
  WaitUntil(
      [this] {
        frame_ = ::FindWindowW(native::kFrameClass, nullptr);
        return frame_ != nullptr && ::IsWindowVisible(frame_);
      },
      std::chrono::seconds(120));
  if (frame_ == nullptr) return;
  ::GetWindowThreadProcessId(frame_, &process_.dwProcessId);
  process_.hProcess = ::OpenProcess(PROCESS_ALL_ACCESS, FALSE, process_.dwProcessId);
  if (process_.hProcess == nullptr) frame_ = nullptr;
}

// Acts only on a program still running: it asks the frame to close, waits 30 seconds, then ends
// the process with exit code 99. hThread stays null for a window that was found rather than
// started.
ProgramWindow::~ProgramWindow() {
  if (process_.hProcess != nullptr) {
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      if (frame_ != nullptr) ::PostMessageW(frame_, WM_CLOSE, 0, 0);
      if (::WaitForSingleObject(process_.hProcess, 30000) == WAIT_TIMEOUT) {
        ::TerminateProcess(process_.hProcess, 99);
      }
    }
    ::CloseHandle(process_.hProcess);
    if (process_.hThread != nullptr) ::CloseHandle(process_.hThread);
  }
  if (listener_ != nullptr) ::DestroyWindow(listener_);
}

// While SendMessageTimeoutW waits, up to 60 seconds, this thread still handles messages sent to
// it, so a WM_COPYDATA arriving during the call reaches the listener. The user data is cleared
// afterwards so the listener no longer points at the local string.
std::map<std::string, DescribedControl> ProgramWindow::Describe() const {
  std::string received;
  ::SetWindowLongPtrW(listener_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
  DWORD_PTR answer = 0;
  ::SendMessageTimeoutW(frame_, ::RegisterWindowMessageW(native::kDescribeMessage),
                        reinterpret_cast<WPARAM>(listener_), 0, SMTO_NORMAL, 60000, &answer);
  ::SetWindowLongPtrW(listener_, GWLP_USERDATA, 0);
  std::map<std::string, DescribedControl> controls;
  for (const std::string& line : Split(received, '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    // A program of an older make describes no headings.
    if (fields.size() != 11 && fields.size() != 12) continue;
    DescribedControl control;
    // A line whose id or selection field is not a number makes std::stoi throw out of Describe.
    control.id = std::stoi(fields[0]);
    control.name = fields[1];
    control.type = fields[2];
    control.shown = fields[3] == "1";
    control.enabled = fields[4] == "1";
    control.text = Unescaped(fields[5]);
    // Items are split at '\x1f' after unescaping; an empty field gives no items rather than one
    // empty item.
    if (!fields[6].empty()) control.items = Split(Unescaped(fields[6]), '\x1f');
    control.selected = std::stoi(fields[7]);
    control.checks = fields[8];
    control.radio = fields[9] == "1";
    control.menu = Unescaped(fields[10]);
    if (fields.size() > 11 && !fields[11].empty())
      control.headings = Split(Unescaped(fields[11]), kCellSeparator);
    // Controls are keyed by name, so a later line with the same name replaces an earlier one.
    controls[control.name] = std::move(control);
  }
  return controls;
}

// Asks the program for its whole description on every call; an unknown name gives a default
// control with id 0.
DescribedControl ProgramWindow::Control(const std::string& name) const {
  const auto controls = Describe();
  const auto found = controls.find(name);
  return found == controls.end() ? DescribedControl{} : found->second;
}

// Collects all descendants by id; where ids repeat, emplace keeps the first window enumerated.
std::map<int, HWND> ProgramWindow::Natives() const {
  std::map<int, HWND> natives;
  ::EnumChildWindows(
      frame_,
      [](HWND window, LPARAM found) {
        reinterpret_cast<std::map<int, HWND>*>(found)->emplace(::GetDlgCtrlID(window), window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&natives));
  return natives;
}

HWND ProgramWindow::Native(int id) const {
  ChildSearch search{id};
  ::EnumChildWindows(frame_, FindChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<std::string> ProgramWindow::TableHeadings(HWND table) const {
  std::vector<std::string> headings;
  const RemoteMemory memory(process_.hProcess, kRemoteRoom);
  const HWND header = reinterpret_cast<HWND>(::SendMessageW(table, LVM_GETHEADER, 0, 0));
  // Gives no headings when the memory cannot be allocated or the list view has no header.
  if (!memory.Valid() || header == nullptr) return headings;
  const LRESULT count = ::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    HDITEMW item{};
    item.mask = HDI_TEXT;
    headings.push_back(RemoteText(memory, header, HDM_GETITEMW, static_cast<WPARAM>(i), item));
  }
  return headings;
}

// Reads each cell with LVM_GETITEMTEXTW, with iSubItem set to its column, and joins a row's cells
// with kCellSeparator. The header's item count sets the number of columns, so a table without a
// header gives no rows.
std::vector<std::string> ProgramWindow::TableRows(HWND table) const {
  std::vector<std::string> rows;
  const RemoteMemory memory(process_.hProcess, kRemoteRoom);
  const HWND header = reinterpret_cast<HWND>(::SendMessageW(table, LVM_GETHEADER, 0, 0));
  if (!memory.Valid() || header == nullptr) return rows;
  const int columns = static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  const LRESULT count = ::SendMessageW(table, LVM_GETITEMCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column) {
      LVITEMW cell{};
      cell.iSubItem = column;
      if (column > 0) line += kCellSeparator;
      line += RemoteText(memory, table, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), cell);
    }
    rows.push_back(line);
  }
  return rows;
}

bool ProgramWindow::SelectTableRow(HWND table, int row) const {
  const RemoteMemory memory(process_.hProcess, kRemoteRoom);
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  // LVM_SETITEMSTATE reads its LVITEMW from the program's memory, so the item is written there
  // first.
  if (!memory.Valid() || !memory.Write(0, &item, sizeof(item))) return false;
  return ::SendMessageW(table, LVM_SETITEMSTATE, static_cast<WPARAM>(row), memory.Pointer()) != 0;
}

// Posts the command id the way a menu's WM_COMMAND carries it, with notification code 0 and no
// control.
void ProgramWindow::PickMenuItem(const std::string& name) const {
  ::PostMessageW(frame_, WM_COMMAND, MAKEWPARAM(Control(name).id, 0), 0);
}

void ProgramWindow::Click(const std::string& name) const {
  // What the button tells the window it sits on when the user clicks it.
  const DescribedControl control = Control(name);
  // The notification goes to the button's parent, which may be a panel rather than the frame.
  const HWND button = Native(control.id);
  ::PostMessageW(::GetParent(button), WM_COMMAND, MAKEWPARAM(control.id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

// Does nothing if the item is not in the combo's list. CB_SETCURSEL does not notify the parent, so
// the CBN_SELCHANGE is posted by hand.
void ProgramWindow::ChooseItem(const std::string& name, const std::string& item) const {
  const DescribedControl control = Control(name);
  const HWND combo = Native(control.id);
  const std::vector<std::string> items = ComboItems(combo);
  const auto found = std::find(items.begin(), items.end(), item);
  if (found == items.end()) return;
  // What the system does when the user picks the item from the list.
  ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(found - items.begin()), 0);
  ::PostMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(control.id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

HWND ProgramWindow::WaitForDialog(const std::string& title, std::chrono::seconds timeout) const {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        // #32770 is the system's dialog class, which message boxes use too.
        WindowSearch search{process_.dwProcessId, L"#32770", WideFromAnsi(title)};
        ::EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&search));
        found = search.found;
        return found != nullptr;
      },
      timeout);
  return found;
}

bool ProgramWindow::WaitForDialogGone(HWND dialog, std::chrono::seconds timeout) const {
  // A dialog counts as gone once it is destroyed or hidden.
  return WaitUntil([dialog] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); }, timeout);
}

void ProgramWindow::PressButton(HWND dialog, int button) {
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

// Takes the longest text among the Static children; shorter or empty statics are passed over.
std::string ProgramWindow::MessageText(HWND dialog) {
  std::string longest;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (NativeClass(child) != "Static") continue;
    const std::string text = NativeText(child);
    if (text.size() > longest.size()) longest = text;
  }
  return longest;
}

bool ProgramWindow::ShowsIcon(HWND dialog) {
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    // Counts only a visible static of the icon style that actually holds an icon.
    const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
    if (NativeClass(child) == "Static" && (style & SS_TYPEMASK) == SS_ICON &&
        ::IsWindowVisible(child) && ::SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> ProgramWindow::ClippedLines(HWND dialog) {
  std::vector<std::string> clipped;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  // Measures in the system message font, selected into a memory device context that is released at
  // the end.
  const HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont);
  const HDC dc = ::CreateCompatibleDC(nullptr);
  const HGDIOBJ old_font = ::SelectObject(dc, font);
  // A line this narrow has room on any screen to stand whole.
  const int whole_width = ::GetSystemMetrics(SM_CXSCREEN) / 2;
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
    if (NativeClass(child) != "Static" || (style & SS_TYPEMASK) == SS_ICON) continue;
    const std::string shown = NativeText(child);
    if (shown.empty()) continue;
    // Mirrors the control's own wrapping: word breaks, expanded tabs, no prefix handling, and
    // edit-control rules when the static has that style.
    const UINT format = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX |
                        ((style & SS_EDITCONTROL) != 0 ? DT_EDITCONTROL : 0);
    RECT room{};
    ::GetClientRect(child, &room);
    const auto needed = [&](const std::wstring& text, int width) {
      RECT rect{0, 0, width, 0};
      ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
      return rect;
    };
    const std::wstring text = WideFromAnsi(shown);
    // A whole text wider or taller than the client rectangle when broken at the control's width is
    // reported with both sizes.
    const RECT all = needed(text, room.right);
    if (all.right > room.right || all.bottom > room.bottom) {
      clipped.push_back(shown + " (needs " + std::to_string(all.right) + "x" +
                        std::to_string(all.bottom) + ", has " + std::to_string(room.right) + "x" +
                        std::to_string(room.bottom) + ")");
    }
    for (const std::string& line : Split(shown, '\n')) {
      std::wstring wide = WideFromAnsi(line);
      if (!wide.empty() && wide.back() == L'\r') wide.pop_back();
      // A line counts as one line when its height at half the screen width equals that of a single
      // "X".
      const RECT one = needed(wide, whole_width);
      if (one.bottom > needed(L"X", whole_width).bottom) continue;  // long: it may break
      if (one.right > room.right) clipped.push_back(line + " (broken in two)");
    }
  }
  ::SelectObject(dc, old_font);
  ::DeleteDC(dc);
  ::DeleteObject(font);
  return clipped;
}

// Each poll asks the program for its whole description again.
bool ProgramWindow::WaitFor(const std::string& name,
                            const std::function<bool(const DescribedControl&)>& test,
                            std::chrono::seconds timeout) const {
  return WaitUntil([&] { return test(Control(name)); }, timeout);
}

// Cancels dialogs one at a time, waiting for each to go. It stops when none is found, or when one
// stays up for 10 seconds.
void ProgramWindow::DismissDialogs() const {
  while (true) {
    WindowSearch search{process_.dwProcessId, L"#32770", L""};
    ::EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return;
    ::PostMessageW(search.found, WM_COMMAND, IDCANCEL, 0);
    if (!WaitForDialogGone(search.found, std::chrono::seconds(10))) return;
  }
}

// Gives nothing when no process is held or the process does not end in time; otherwise it gives
// the exit code.
std::optional<unsigned long> ProgramWindow::Close(std::chrono::seconds timeout) {
  if (process_.hProcess == nullptr) return std::nullopt;
  DismissDialogs();
  ::PostMessageW(frame_, WM_CLOSE, 0, 0);
  // Converts the timeout from seconds to the milliseconds that WaitForSingleObject takes.
  if (::WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count() * 1000)) !=
      WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD status = 0;
  ::GetExitCodeProcess(process_.hProcess, &status);
  return status;
}
