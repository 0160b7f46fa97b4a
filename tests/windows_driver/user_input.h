#pragma once

#include <string>

#include "platform/windows_api.h"

// The keyboard and the mouse as the user works them: the system delivers the input to the
// window in front and to its control that has the focus.

// A click of the left button at the middle of the window, which brings its top window to the
// front and gives the window the focus; or at the given fractions of its width and height.
void ClickOn(HWND window, double from_left = 0.5, double from_top = 0.5);
// Presses and lets go a key (a virtual key code).
void PressKey(WORD key);
// Presses and lets go a key while a modifier key (VK_SHIFT, VK_CONTROL) is held.
void PressKeyWith(WORD modifier, WORD key);
// Types the text's digits and upper-case letters, one key each.
void TypeKeys(const std::string& text);
// Puts the text on the clipboard and pastes it with Ctrl+V into the focused field, as a user
// pastes a path copied elsewhere. False when the clipboard cannot be had.
bool PasteText(const std::wstring& text);
// Selects the whole text of the focused edit field as a user does: Home, then End with Shift
// held. Keys go to the program in turn with every click sent before them, where a message sent to
// the field straight away could be handled ahead of a click still waiting.
void SelectFieldTextByKeys();
// The same for a box of several lines: Ctrl+Home, then Ctrl+End with Shift held.
void SelectAllLinesByKeys();
