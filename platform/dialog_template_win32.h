#pragma once

// A dialog template made in memory, for the dialogs of the desktop window's files
// (native_dialogs_win32.cpp, native_message_box_win32.cpp).

#include "platform/windows_api.h"

#include <string>
#include <vector>

namespace native {

// A dialog template made in memory, as the resource compiler would lay it out: words, with
// each item on a double word.
class DialogTemplate {
 public:
  DialogTemplate(const std::wstring& title, short width, short height) {
    Add32(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Add32(0);  // extended style
    count_at_ = words_.size();
    Add16(0);  // items, counted as they come
    Add16(0);
    Add16(0);
    Add16(width);
    Add16(height);
    Add16(0);  // no menu
    Add16(0);  // the standard class
    AddText(title);
    Add16(8);
    AddText(L"MS Shell Dlg");
  }

  void AddItem(DWORD style, short x, short y, short width, short height, WORD id, WORD atom,
               const std::wstring& text) {
    if (words_.size() % 2 != 0) Add16(0);
    Add32(WS_CHILD | WS_VISIBLE | style);
    Add32(0);
    Add16(x);
    Add16(y);
    Add16(width);
    Add16(height);
    Add16(id);
    Add16(0xFFFF);
    Add16(atom);
    AddText(text);
    Add16(0);  // no creation data
    ++words_[count_at_];
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Add16(WORD word) { words_.push_back(word); }
  void Add32(DWORD value) {
    Add16(LOWORD(value));
    Add16(HIWORD(value));
  }
  void AddText(const std::wstring& text) {
    for (wchar_t c : text) Add16(static_cast<WORD>(c));
    Add16(0);
  }

  std::vector<WORD> words_;
  size_t count_at_ = 0;
};

}  // namespace native
