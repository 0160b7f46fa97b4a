#pragma once

#include <string>
#include <vector>

#include "platform/window_layout.h"

// What is wrong with a window's layout, one line each: a control on the screen that has no
// place, a place outside the window or panel it sits on, two controls (or a control and a
// hosted caption) on one window that overlap. Empty when nothing is.
std::vector<std::string> LayoutFaults(const ControlRegistry& window,
                                      const WindowArrangement& arrangement,
                                      const WindowLayout& layout, int client_width,
                                      int client_height);
