#pragma once

#include <string>

#include "platform/windows_api.h"

// Saves what the screen shows of the window, as a Windows bitmap file. False when it cannot.
bool SaveScreenshot(HWND window, const std::wstring& file);
