#pragma once

// The desktop window's parts, shared by its files: the native controls and their updates
// (native_controls_win32.cpp), the panels (native_panel_win32.cpp), the menu bar
// (native_menu_win32.cpp), fonts and the measure of texts (native_text_win32.cpp), pictures
// (native_pictures_win32.cpp), the dialogs (native_dialogs_win32.cpp), the description a test
// driver asks for (native_description_win32.cpp) and the window itself
// (native_window_win32.cpp).

#include "platform/windows_api.h"
// The common controls after windows.h.
#include <commctrl.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_view.h"
#include "platform/native_window.h"
#include "platform/window_layout.h"

namespace native {

inline constexpr wchar_t kFrameClass[] = L"TavrekWindow";
inline constexpr wchar_t kPanelClass[] = L"TavrekPanel";

// Control i of the registry has the id kFirstControlId + i, as a child window or a menu
// item; item j of a radio group has kFirstItemId + i * kMaxRadioItems + j. Ids fit the 16
// bits a command message carries them in.
inline constexpr int kFirstControlId = 0x100;
inline constexpr int kFirstItemId = 0x4000;
inline constexpr int kMaxRadioItems = 16;

// A test driver sends this registered message to learn the window's controls; its wParam
// is the driver's window, which gets the answer as WM_COPYDATA (DescribeControls).
inline constexpr wchar_t kDescribeMessage[] = L"Tavrek.DescribeControls";
inline constexpr ULONG_PTR kDescriptionData = 0x54415652;  // the WM_COPYDATA's dwData

// A panel asks its window for the font of its title with this message; the answer is the
// HFONT.
inline constexpr UINT kTitleFontMessage = WM_APP + 1;
// A dialog about to show asks its owner, the main window, to bring itself up to date first:
// the handler that shows it is still running, and the window shows what it has done so far.
inline constexpr UINT kRefreshMessage = WM_APP + 2;

// The system's text of a window, in the program's code page.
std::string WindowText(HWND window);
void SetWindowTextIfChanged(HWND window, const std::string& text);

// The window's fonts at its resolution: the system's message font and a bold one for titles.
class Fonts {
 public:
  explicit Fonts(int dpi);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  HFONT Normal() const { return normal_; }
  HFONT Bold() const { return bold_; }
  int Dpi() const { return dpi_; }

 private:
  int dpi_;
  HFONT normal_;
  HFONT bold_;
};

// Texts measured in the window's font.
class FontMeasure : public TextMeasure {
 public:
  explicit FontMeasure(HFONT font);
  ~FontMeasure() override;
  FontMeasure(const FontMeasure&) = delete;
  FontMeasure& operator=(const FontMeasure&) = delete;
  int LineHeight() const override { return line_height_; }
  int Width(const std::string& text) const override;
  int WrappedHeight(const std::string& text, int width) const override;

 private:
  HDC dc_;
  HGDIOBJ old_font_;
  int line_height_;
};

// The resolution of the window, of the system when there is no window yet.
int DpiOf(HWND window);
// Asks the system for per-monitor resolution in this process, where it has the call.
void BecomeDpiAware();

// A picture as the system draws it.
struct Picture {
  BITMAPINFOHEADER header{};
  std::vector<unsigned char> pixels;  // rows of blue, green, red, each padded to 4 bytes
};
std::shared_ptr<const Picture> PictureFromBitmap(const Bitmap& bitmap);
// Draws it within the box, its sides in proportion, centred.
void DrawPicture(HDC dc, const RECT& box, const Picture& picture);

// One control's native side.
struct NativeControl {
  TControl* control = nullptr;
  NativeKind kind = NativeKind::kNone;
  int id = 0;
  HWND handle = nullptr;                   // none for a menu item
  HWND parent = nullptr;                   // the window it sits on
  HWND caption = nullptr;                  // a hosted control's caption
  std::vector<HWND> items;                 // a radio group's buttons
  std::shared_ptr<const Picture> picture;  // an image's picture
  Box box;                                 // where it was put last
  bool title = false;                      // shows in the bold font
};

// What the native controls need of the window to be made and updated.
struct NativeContext {
  HINSTANCE instance;
  HWND tooltip;
  const Fonts* fonts;
};

// Makes the control's native window on its parent; the control's view comes with the first
// update.
void CreateNativeControl(NativeControl& native, const std::string& hosted_caption,
                         const NativeContext& context);
// Gives the native control the parts of its view that changed. A part the user can change
// himself is set only where the native control shows something else.
void ApplyView(NativeControl& native, const ControlView& view, unsigned what,
               const NativeContext& context);
// Sets the fonts of the native control and all its windows.
void SetFonts(NativeControl& native, const Fonts& fonts);
// A table's list view: made ready once, given its view, its columns fitted to its width (the
// figures as wide as their headings, the first column the rest); the row selected, -1 for none.
void PrepareTable(HWND list);
void ApplyTableView(HWND list, const ControlView& view, unsigned what);
void FitTableColumns(HWND list, const std::vector<std::string>& headings);
int SelectedRow(HWND list);
// The status bar shows the text whole where its width holds it, else shortened in its middle
// with an ellipsis (shortened_path.h), clear of the size grip: at each new text and each new
// width.
void ShowStatusText(const NativeControl& native, const std::string& text);
// An edit box, or a combo box's edit field, shows its text from the first letter, nothing of it
// selected: after a new text or a new width, unless the user is typing in it, and when he
// leaves it.
void ShowTextFromItsStart(const NativeControl& native, bool left = false);
// Draws an item of a check list, its mark as the view gives it.
void DrawCheckListItem(const DRAWITEMSTRUCT& item, const ControlView& view);

// The menu bar of the registry's menu items: items without a parent are its titles.
HMENU BuildMenuBar(const ControlRegistry& controls);
// The menu item with the id as the menu shows it: its text and marks, or "absent".
std::string DescribeMenuItem(HMENU bar, int id);

// The class of the panels' windows.
void RegisterPanelClass(HINSTANCE instance);

// The program's message box, sized to its text: its lines stand whole up to two thirds of the
// screen's width, the sign of `style` (MB_ICON...) beside them, its buttons (MB_OK, MB_OKCANCEL,
// MB_YESNO, MB_YESNOCANCEL) below. Answers the id of the button pressed; Esc or the close box
// answer Cancel, or No, or OK, as the box has them.
int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& title, UINT style);

// The main window of this thread, the owner of its dialogs; none while it is not open.
HWND MainWindowOfThisThread();
// The same, brought up to date with its controls (kRefreshMessage).
HWND DialogOwner();

// Every control of the registry as the window should show it, for a test driver: one line
// each, of fields parted by tabs: the id, name, kind, whether the window shows it, whether it
// is enabled, its text, its items (parted by 0x1F; a table's rows, their cells parted by 0x1E),
// the item selected, its marks ("1" or "0" each), for a menu item whether it is a radio item
// and what the menu shows of it, a table's headings (parted by 0x1E). Tabs and line ends in the
// values are written \t, \r and \n.
std::string DescribeControls(const ControlRegistry& controls, const WindowArrangement& arrangement,
                             HMENU menu_bar);

}  // namespace native
