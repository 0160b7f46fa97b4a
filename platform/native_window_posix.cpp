#include "platform/native_window.h"

// No desktop window here: the program shows its window on the terminal.

bool HasNativeWindow() {
  return false;
}

std::unique_ptr<Dialogs> NativeDialogs() {
  return nullptr;
}

std::unique_ptr<NativeWindow> OpenNativeWindow(ControlRegistry&, EventLoop&,
                                               const WindowArrangement&, const std::string&) {
  return nullptr;
}
