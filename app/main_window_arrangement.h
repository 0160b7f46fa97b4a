#pragma once

#include "platform/window_layout.h"

// Where the desktop window shows the main window's controls that the panels do not hold: the
// tool bar, the title and description, the left column, and the settings boxes that stand on
// their own in the window's model but belong on a settings panel, each under a caption.
WindowArrangement MainWindowArrangement();
