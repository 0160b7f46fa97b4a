#pragma once

#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/window_layout.h"

// The main window as a window of the system's desktop, where the program has one (Windows):
// a menu bar, a tool bar, a status bar and one native control for each control, set out as the
// arrangement says. The user's clicks and typing call the controls' User... actions through
// the message loop, and after every handler the loop runs, each native control is brought up
// to date with its control. Elsewhere there is no such window; the terminal front end stands
// in for it.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
};

// Whether this system shows the program's window on a desktop.
bool HasNativeWindow();

// Message boxes, file dialogs and input boxes as the desktop's own dialogs, owned by the
// thread's main window while it is open; nothing where there is no desktop.
std::unique_ptr<Dialogs> NativeDialogs();

// Opens the window, titled so, over the controls of the registry. Closing it asks the loop to
// quit; destroying it closes it. Nothing where there is no desktop.
std::unique_ptr<NativeWindow> OpenNativeWindow(ControlRegistry& controls, EventLoop& loop,
                                               const WindowArrangement& arrangement,
                                               const std::string& title);
