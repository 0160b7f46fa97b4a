#include "platform/dialog_template_win32.h"
#include "platform/native_window_win32.h"

#include <algorithm>
#include <vector>

// The program's message box. The system's own sizes itself to a width of its choosing and
// breaks the text's lines again where they pass it (under Wine a narrow one, so that a line the
// program wrote whole comes in two); this one stands as wide as the text's longest line, up to
// two thirds of the screen, its sign beside the text and its buttons centred below.

namespace native {

namespace {

constexpr int kTextId = 0xFFFF;  // the text and the sign take no commands
constexpr int kMargin = 12;      // around the box's content, at 96 dpi
constexpr int kGap = 10;         // between the sign and the text, the text and the buttons
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 8;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_EDITCONTROL;

struct Button {
  int id;
  const wchar_t* caption;
};

std::vector<Button> ButtonsOf(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, L"OK"}, {IDCANCEL, L"Cancel"}};
    case MB_YESNO:
      return {{IDYES, L"&Yes"}, {IDNO, L"&No"}};
    case MB_YESNOCANCEL:
      return {{IDYES, L"&Yes"}, {IDNO, L"&No"}, {IDCANCEL, L"Cancel"}};
    default:
      return {{IDOK, L"OK"}};
  }
}

LPCWSTR IconOf(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
      return reinterpret_cast<LPCWSTR>(IDI_ERROR);
    case MB_ICONWARNING:
      return reinterpret_cast<LPCWSTR>(IDI_WARNING);
    case MB_ICONQUESTION:
      return reinterpret_cast<LPCWSTR>(IDI_QUESTION);
    case MB_ICONINFORMATION:
      return reinterpret_cast<LPCWSTR>(IDI_INFORMATION);
    default:
      return nullptr;
  }
}

struct BoxState {
  std::wstring text;
  UINT style;
  HWND owner;
  std::unique_ptr<Fonts> fonts;
};

HWND AddChild(HWND dialog, const wchar_t* class_name, DWORD style, int id, const std::wstring& text,
              const RECT& at, HFONT font) {
  const HWND child = ::CreateWindowExW(0, class_name, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                       at.left, at.top, at.right - at.left, at.bottom - at.top,
                                       dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       ::GetModuleHandleW(nullptr), nullptr);
  if (child != nullptr) ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// The room the text takes broken into lines no wider than `most`: as wide as its longest line
// where that fits.
SIZE TextRoom(HFONT font, const std::wstring& text, int most) {
  const HDC dc = ::CreateCompatibleDC(nullptr);
  const HGDIOBJ old_font = ::SelectObject(dc, font);
  RECT room{0, 0, most, 0};
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, kTextFormat | DT_CALCRECT);
  ::SelectObject(dc, old_font);
  ::DeleteDC(dc);
  return SIZE{room.right - room.left, room.bottom - room.top};
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  const HMONITOR monitor_of = ::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY);
  if (monitor_of != nullptr && ::GetMonitorInfoW(monitor_of, &monitor)) return monitor.rcWork;
  RECT work{0, 0, 1024, 768};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

void LayOut(HWND dialog, BoxState& box) {
  const int dpi = DpiOf(box.owner != nullptr ? box.owner : dialog);
  box.fonts = std::make_unique<Fonts>(dpi);
  const HFONT font = box.fonts->Normal();
  const auto s = [dpi](int length) { return ScaleLength(length, dpi); };
  const RECT work = WorkAreaOf(box.owner != nullptr ? box.owner : dialog);
  const int work_width = work.right - work.left;

  const LPCWSTR icon_name = IconOf(box.style);
  const HICON icon = icon_name != nullptr ? ::LoadIconW(nullptr, icon_name) : nullptr;
  const int icon_size = icon != nullptr ? ::GetSystemMetrics(SM_CXICON) : 0;
  const int text_x = s(kMargin) + (icon != nullptr ? icon_size + s(kGap) : 0);
  const SIZE text = TextRoom(font, box.text, std::max(work_width * 2 / 3 - text_x, s(200)));

  const std::vector<Button> buttons = ButtonsOf(box.style);
  const int count = static_cast<int>(buttons.size());
  const int row_width = count * s(kButtonWidth) + (count - 1) * s(kButtonGap);
  const int client_width =
      std::max(text_x + static_cast<int>(text.cx), s(kMargin) + row_width) + s(kMargin);
  const int content_height = std::max(static_cast<int>(text.cy), icon_size);
  const int buttons_y = s(kMargin) + content_height + s(kGap) + s(4);
  const int client_height = buttons_y + s(kButtonHeight) + s(kMargin);

  if (icon != nullptr) {
    const HWND sign = AddChild(
        dialog, L"Static", SS_ICON, kTextId, L"",
        RECT{s(kMargin), s(kMargin), s(kMargin) + icon_size, s(kMargin) + icon_size}, font);
    ::SendMessageW(sign, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  }
  // The text beside the sign's middle when it is one line, from the top when it is more.
  const int text_y = s(kMargin) + std::max(0, (icon_size - static_cast<int>(text.cy)) / 2);
  AddChild(dialog, L"Static", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kTextId, box.text,
           RECT{text_x, text_y, text_x + static_cast<int>(text.cx), text_y + text.cy}, font);
  int x = (client_width - row_width) / 2;
  for (int i = 0; i < count; ++i) {
    const DWORD kind =
        (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0);
    const HWND button =
        AddChild(dialog, L"Button", kind, buttons[static_cast<size_t>(i)].id,
                 buttons[static_cast<size_t>(i)].caption,
                 RECT{x, buttons_y, x + s(kButtonWidth), buttons_y + s(kButtonHeight)}, font);
    if (i == 0) ::SetFocus(button);
    x += s(kButtonWidth) + s(kButtonGap);
  }

  // The frame around the client area, the box centred over its owner and kept on the screen.
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_STYLE));
  const DWORD extended = static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_EXSTYLE));
  RECT frame{0, 0, client_width, client_height};
  ::AdjustWindowRectEx(&frame, style, FALSE, extended);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT over = work;
  if (box.owner != nullptr) ::GetWindowRect(box.owner, &over);
  const int left = std::clamp<int>((over.left + over.right - width) / 2, work.left,
                                   std::max<int>(work.left, work.right - width));
  const int top = std::clamp<int>((over.top + over.bottom - height) / 2, work.top,
                                  std::max<int>(work.top, work.bottom - height));
  ::SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool HasButton(UINT style, int id) {
  for (const Button& button : ButtonsOf(style)) {
    if (button.id == id) return true;
  }
  return false;
}

INT_PTR CALLBACK BoxProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* box = reinterpret_cast<BoxState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      ::SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      LayOut(dialog, *reinterpret_cast<BoxState*>(lparam));
      return FALSE;  // the focus is on the first button already
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // Esc and the close box answer Cancel where there is one; a box of Yes and No answers
      // No, one of OK answers OK.
      if (id == IDCANCEL && box != nullptr && !HasButton(box->style, IDCANCEL)) {
        ::EndDialog(dialog, HasButton(box->style, IDNO) ? IDNO : IDOK);
        return TRUE;
      }
      if (id == IDOK || id == IDCANCEL || id == IDYES || id == IDNO) {
        ::EndDialog(dialog, id);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  return FALSE;
}

}  // namespace

int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) {
  DialogTemplate form(title, 0, 0);
  BoxState box{text, style, owner, nullptr};
  if (IconOf(style) != nullptr) ::MessageBeep(style & MB_ICONMASK);
  const INT_PTR answer = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), form.Get(), owner,
                                                   BoxProcedure, reinterpret_cast<LPARAM>(&box));
  return answer > 0 ? static_cast<int>(answer) : IDCANCEL;
}

}  // namespace native
