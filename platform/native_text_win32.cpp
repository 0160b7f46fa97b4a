/*
 * Handles window texts, fonts, text measurement and screen resolution for the native window.
 * UserCall looks up user32 functions by name at run time. When one is missing the code falls back
 * to an older call, then to fixed defaults. Fonts owns a normal and a bold font made from the
 * system's message font at one resolution, and deletes both when destroyed. FontMeasure keeps a
 * memory DC with a font selected in it for as long as it lives, and measures widths and
 * word-wrapped heights in it.
 */
#include "platform/native_window_win32.h"

#include <algorithm>

// Texts, fonts and resolution of the desktop window. The calls that came with later Windows
// versions (per-monitor resolution) are looked up at run time, so the program still runs
// where they are missing.

namespace native {

namespace {

template <typename Function>
Function UserCall(const char* name) {
  // user32 is only looked up among the loaded modules, not loaded; a missing module or export
  // gives null.
  const HMODULE user = ::GetModuleHandleW(L"user32.dll");
  if (user == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user, name)));
}

int ScreenDpi() {
  const HDC screen = ::GetDC(nullptr);
  const int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen != nullptr) ::ReleaseDC(nullptr, screen);
  // The screen's vertical pixels per inch, or 96 when the DC or the value cannot be had.
  return dpi > 0 ? dpi : 96;
}

// The system's message font at the resolution.
LOGFONTW MessageFont(int dpi) {
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (const auto for_dpi = UserCall<ForDpi>("SystemParametersInfoForDpi")) {
    if (for_dpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
      return metrics.lfMessageFont;
    }
  }
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    LOGFONTW font = metrics.lfMessageFont;
    // Without per-resolution metrics the height is scaled from the screen's resolution: -12 at 96
    // dpi becomes -18 at 144.
    font.lfHeight = ::MulDiv(font.lfHeight, dpi, ScreenDpi());
    return font;
  }
  LOGFONTW font{};
  // As a last resort the font is 9 points: -12 pixels at 96 dpi, the negative sign asking for that
  // character height.
  font.lfHeight = -::MulDiv(9, dpi, 72);
  font.lfWeight = FW_NORMAL;
  ::lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
  return font;
}

}  // namespace

std::string WindowText(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  // An empty or unreadable text returns at once, with no buffer made.
  if (length <= 0) return std::string();
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(window, text.data(), length + 1);
  // A failed copy, returning zero or less, gives an empty text.
  text.resize(static_cast<size_t>(std::max(copied, 0)));
  return AnsiFromWide(text);
}

void SetWindowTextIfChanged(HWND window, const std::string& text) {
  // The window's text is set only when it differs from the text given.
  if (WindowText(window) != text) ::SetWindowTextW(window, WideFromAnsi(text).c_str());
}

Fonts::Fonts(int dpi) : dpi_(dpi) {
  LOGFONTW font = MessageFont(dpi);
  normal_ = ::CreateFontIndirectW(&font);
  // The bold font has the same face and size as the normal one.
  font.lfWeight = FW_BOLD;
  bold_ = ::CreateFontIndirectW(&font);
}

Fonts::~Fonts() {
  if (normal_ != nullptr) ::DeleteObject(normal_);
  if (bold_ != nullptr) ::DeleteObject(bold_);
}

FontMeasure::FontMeasure(HFONT font) : dc_(::CreateCompatibleDC(nullptr)) {
  // The old font is kept so that the destructor can select it back before deleting the DC.
  old_font_ = ::SelectObject(dc_, font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc_, &metrics);
  // A line's height includes the font's external leading.
  line_height_ = metrics.tmHeight + metrics.tmExternalLeading;
}

FontMeasure::~FontMeasure() {
  ::SelectObject(dc_, old_font_);
  ::DeleteDC(dc_);
}

int FontMeasure::Width(const std::string& text) const {
  const std::wstring wide = WideFromAnsi(text);
  SIZE size{};
  ::GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

int FontMeasure::WrappedHeight(const std::string& text, int width) const {
  // An empty text still takes the room of one line.
  if (text.empty()) return line_height_;
  const std::wstring wide = WideFromAnsi(text);
  // A width of at least 1 gives word breaking a column to work in. The measured height is never
  // less than one line.
  RECT box{0, 0, std::max(width, 1), 0};
  ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
  return std::max<int>(box.bottom - box.top, line_height_);
}

int DpiOf(HWND window) {
  using ForWindow = UINT(WINAPI*)(HWND);
  if (window != nullptr) {
    // GetDpiForWindow is used only for a given window and where the call exists; otherwise, or
    // when it returns 0, the screen's resolution is used.
    if (const auto for_window = UserCall<ForWindow>("GetDpiForWindow")) {
      const UINT dpi = for_window(window);
      if (dpi > 0) return static_cast<int>(dpi);
    }
  }
  return ScreenDpi();
}

void BecomeDpiAware() {
  using Context = BOOL(WINAPI*)(HANDLE);
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2, then the whole system's resolution.
  const auto per_monitor = UserCall<Context>("SetProcessDpiAwarenessContext");
  // When the per-monitor call is missing or fails, the process asks for the system's resolution
  // through SetProcessDPIAware, where that exists.
  if (per_monitor != nullptr && per_monitor(reinterpret_cast<HANDLE>(-4))) return;
  using Aware = BOOL(WINAPI*)();
  if (const auto aware = UserCall<Aware>("SetProcessDPIAware")) aware();
}

}  // namespace native
