#include "tests/windows_driver/user_input.h"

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

void TypeKeys(const std::string& text) {
  for (const char c : text) PressKey(static_cast<WORD>(c));
}

void SelectFieldTextByKeys() {
  PressKey(VK_HOME);
  Send({KeyInput(VK_SHIFT, false), KeyInput(VK_END, false), KeyInput(VK_END, true),
        KeyInput(VK_SHIFT, true)});
}
