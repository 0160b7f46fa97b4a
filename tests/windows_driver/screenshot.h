#pragma once

#include <string>

#include "platform/windows_api.h"

// Saves what the screen shows of the window, as a Windows bitmap file, with `front` (the
// window itself when none is given) brought to the front first: a box the window shows over
// itself. False when it cannot.
bool SaveScreenshot(HWND window, const std::wstring& file, HWND front = nullptr);
