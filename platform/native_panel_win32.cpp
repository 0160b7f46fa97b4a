/*
 * Paints a panel as an etched frame around its client area; a non-empty window text is drawn as a
 * title in the root window's bold title font, set into the frame's top edge. PanelProcedure passes
 * its children's commands, notifications, scrolling, owner drawing and colour requests to the root
 * window. It also keeps the font it is given in the window's user data and answers WM_GETFONT from
 * there. RegisterPanelClass has to run before any window of kPanelClass is created.
 */
#include "platform/native_window_win32.h"

// A panel: a window of its own class that draws its frame and title and leaves its controls'
// messages to the main window, which knows every control.

namespace native {

namespace {

void PaintPanel(HWND panel) {
  PAINTSTRUCT paint{};
  const HDC dc = ::BeginPaint(panel, &paint);
  RECT box{};
  ::GetClientRect(panel, &box);
  const int length = ::GetWindowTextLengthW(panel);
  // The buffer has room for the terminator, and it is cut back to the count actually copied.
  std::wstring title(static_cast<size_t>(length) + 1, L'\0');
  title.resize(static_cast<size_t>(::GetWindowTextW(panel, title.data(), length + 1)));
  if (title.empty()) {
    ::DrawEdge(dc, &box, EDGE_ETCHED, BF_RECT);
  } else {
    const auto font = reinterpret_cast<HFONT>(
        ::SendMessageW(::GetAncestor(panel, GA_ROOT), kTitleFontMessage, 0, 0));
    // Without a title font the DC's own font is used, and nothing is restored afterwards.
    const HGDIOBJ old_font = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    // The spaces keep a gap between the broken frame line and the letters.
    title = L" " + title + L" ";
    SIZE size{};
    ::GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &size);
    RECT frame = box;
    // Moving the frame's top down by half the text's height runs the etched line through the
    // middle of the title.
    frame.top += size.cy / 2;
    ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    ::SetBkMode(dc, OPAQUE);
    ::SetTextColor(dc, ::GetSysColor(::IsWindowEnabled(panel) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    ::TextOutW(dc, box.left + size.cy / 2, box.top, title.c_str(), static_cast<int>(title.size()));
    // The title starts half its height in from the left edge, on an opaque button-face background
    // that hides the line behind it.
    if (old_font != nullptr) ::SelectObject(dc, old_font);
  }
  ::EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProcedure(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      // GA_ROOT is the top-level window even for a panel on a panel, so nested panels forward
      // straight to it.
      return ::SendMessageW(::GetAncestor(panel, GA_ROOT), message, wparam, lparam);
    case WM_SETFONT:
      ::SetWindowLongPtrW(panel, GWLP_USERDATA, static_cast<LONG_PTR>(wparam));
      return 0;
    case WM_GETFONT:
      return ::GetWindowLongPtrW(panel, GWLP_USERDATA);
    case WM_PAINT:
      PaintPanel(panel);
      return 0;
    // The title is repainted in grey or in normal text as the panel is disabled or enabled; the
    // message then goes on to DefWindowProcW.
    case WM_ENABLE:
      ::InvalidateRect(panel, nullptr, TRUE);
      break;
    default:
      break;
  }
  return ::DefWindowProcW(panel, message, wparam, lparam);
}

}  // namespace

void RegisterPanelClass(HINSTANCE instance) {
  WNDCLASSEXW panel{};
  panel.cbSize = sizeof(panel);
  panel.lpfnWndProc = PanelProcedure;
  panel.hInstance = instance;
  panel.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  panel.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  panel.lpszClassName = kPanelClass;
  ::RegisterClassExW(&panel);  // fails harmlessly when registered already
}

}  // namespace native
