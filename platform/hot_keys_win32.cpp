#include "platform/hot_keys.h"

#include <map>

#include "platform/windows_api.h"

// A key registered here is registered with Windows too, for a hidden message window of its
// own: the message loop dispatches the system's WM_HOTKEY to that window, which presses the
// combination as the terminal's "hotkey" command does. The window lives while keys are
// registered.

namespace {

constexpr char kWindowClass[] = "TavrekHotKeys";

LRESULT CALLBACK HotKeyWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_HOTKEY) {
    auto* keys = reinterpret_cast<HotKeys*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    // The low word holds the modifiers, the high word the key.
    if (keys != nullptr) keys->Press(LOWORD(lparam) & ~MOD_NOREPEAT, HIWORD(lparam));
    return 0;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

// The message window of each HotKeys object that has keys registered.
std::map<const HotKeys*, HWND>& Windows() {
  thread_local std::map<const HotKeys*, HWND> windows;
  return windows;
}

HWND WindowFor(HotKeys& keys) {
  auto found = Windows().find(&keys);
  if (found != Windows().end()) return found->second;
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = HotKeyWindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = kWindowClass;
  ::RegisterClassA(&window_class);  // fails harmlessly when registered already
  const HWND window = ::CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        instance, nullptr);
  if (window == nullptr) return nullptr;
  ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&keys));
  Windows()[&keys] = window;
  return window;
}

void DropWindowOf(const HotKeys& keys) {
  auto found = Windows().find(&keys);
  if (found == Windows().end()) return;
  ::DestroyWindow(found->second);
  Windows().erase(found);
}

UINT SystemModifiers(unsigned modifiers) {
  UINT system = MOD_NOREPEAT;
  if (modifiers & HotKeys::kModAlt) system |= MOD_ALT;
  if (modifiers & HotKeys::kModControl) system |= MOD_CONTROL;
  if (modifiers & HotKeys::kModShift) system |= MOD_SHIFT;
  return system;
}

}  // namespace

HotKeys::~HotKeys() {
  for (const auto& [id, registration] : registrations_) {
    if (const auto found = Windows().find(this); found != Windows().end()) {
      ::UnregisterHotKey(found->second, id);
    }
  }
  DropWindowOf(*this);
}

std::uint16_t HotKeys::GlobalAddAtom(const std::string& name) {
  const ATOM atom = ::GlobalAddAtomA(name.c_str());
  if (atom != 0) return atom;
  // Without the system's atom table the same name still gives the same atom here.
  auto [it, inserted] =
      atoms_.try_emplace(name, static_cast<std::uint16_t>(0xC000 + atoms_.size()));
  return it->second;
}

bool HotKeys::RegisterHotKey(int id, unsigned modifiers, unsigned virtual_key,
                             std::function<void(int id)> on_hot_key) {
  for (const auto& [other_id, registration] : registrations_) {
    if (other_id != id && registration.modifiers == modifiers &&
        registration.virtual_key == virtual_key) {
      return false;  // taken by another registration
    }
  }
  // Kept also when another program holds the combination: the terminal can still press it.
  registrations_[id] = Registration{modifiers, virtual_key, std::move(on_hot_key)};
  const HWND window = WindowFor(*this);
  if (window == nullptr) return false;
  ::UnregisterHotKey(window, id);
  return ::RegisterHotKey(window, id, SystemModifiers(modifiers), virtual_key) != 0;
}

void HotKeys::UnregisterHotKey(int id) {
  if (registrations_.erase(id) == 0) return;
  if (const auto found = Windows().find(this); found != Windows().end()) {
    ::UnregisterHotKey(found->second, id);
  }
  if (registrations_.empty()) DropWindowOf(*this);
}
