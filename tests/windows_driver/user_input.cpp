/*
 * Builds INPUT records for SendInput, so clicks and keys reach the foreground window and its
 * focused control through the system's queue, as a user's do. Every sequence goes through Send in
 * a single call, followed by a 50 ms pause. Modifier keys go down first and come up last.
 */
#include "tests/windows_driver/user_input.h"

#include <cstring>
#include <vector>

namespace {

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  ::Sleep(50);  // the program takes each key in its own time
}

}  // namespace

void ClickOn(HWND window, double from_left, double from_top) {
  RECT box{};
  ::GetWindowRect(window, &box);
  ::SetForegroundWindow(::GetAncestor(window, GA_ROOT));
  ::SetCursorPos(box.left + static_cast<int>((box.right - box.left) * from_left),
                 box.top + static_cast<int>((box.bottom - box.top) * from_top));
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  Send({down, up});
}

void PressKey(WORD key) {
  Send({KeyInput(key, false), KeyInput(key, true)});
}

void PressKeyWith(WORD modifier, WORD key) {
  Send({KeyInput(modifier, false), KeyInput(key, false), KeyInput(key, true),
        KeyInput(modifier, true)});
}

bool PasteText(const std::wstring& text) {
  // The size counts the closing null, so three characters take 8 bytes.
  const size_t size = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return false;
  std::memcpy(::GlobalLock(memory), text.c_str(), size);
  ::GlobalUnlock(memory);
  if (!::OpenClipboard(nullptr)) {
    ::GlobalFree(memory);
    return false;
  }
  ::EmptyClipboard();
  const bool placed = ::SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  ::CloseClipboard();
  // Once SetClipboardData succeeds the clipboard owns the memory, so it is freed only on failure.
  if (!placed) {
    ::GlobalFree(memory);
    return false;
  }
  PressKeyWith(VK_CONTROL, 'V');
  return true;
}

void TypeKeys(const std::string& text) {
  // Digits and upper-case letters have character codes equal to their virtual key codes.
  for (const char c : text) PressKey(static_cast<WORD>(c));
}

void SelectFieldTextByKeys() {
  PressKey(VK_HOME);
  Send({KeyInput(VK_SHIFT, false), KeyInput(VK_END, false), KeyInput(VK_END, true),
        KeyInput(VK_SHIFT, true)});
}

void SelectAllLinesByKeys() {
  PressKeyWith(VK_CONTROL, VK_HOME);
  // Control stays held with Shift so that End reaches the last line while extending the selection.
  Send({KeyInput(VK_CONTROL, false), KeyInput(VK_SHIFT, false), KeyInput(VK_END, false),
        KeyInput(VK_END, true), KeyInput(VK_SHIFT, true), KeyInput(VK_CONTROL, true)});
}
