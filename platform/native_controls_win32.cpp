/*
 * Creates the Windows common control behind each native control and carries a control's view onto
 * it. CreateNativeControl chooses class and styles by kind, subclasses a label that reacts to
 * clicks and makes an optional caption beside the control. ApplyView then takes a bit set of what
 * changed and touches only those parts. It mostly reads the control's present state first, so an
 * unchanged value sends no message that would repaint the control or move the user's caret. A
 * radio group is a group box plus one button per item, made and destroyed as the item count
 * changes.
 */
#include "platform/native_window_win32.h"

#include <algorithm>

#include "platform/shortened_path.h"

// One common control for each control: its class and style, and how each part of the
// control's view is given to it.

namespace native {

namespace {

// The window class and the styles a kind of control is made with; MakeChild adds WS_CHILD.
struct NativeClass {
  const wchar_t* name;
  DWORD style;
  DWORD extended_style;
};

// Kinds with no window of their own get a null name, which CreateNativeControl takes as nothing to
// make.
NativeClass ClassOf(NativeKind kind) {
  switch (kind) {
    case NativeKind::kLabel:
      // SS_NOTIFY makes the label send click notifications to its parent; SS_EDITCONTROL wraps
      // long text as a multi-line edit does.
      return {L"Static", SS_LEFT | SS_NOPREFIX | SS_NOTIFY | SS_EDITCONTROL, 0};
    case NativeKind::kButton:
      return {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case NativeKind::kCheckBox:
      // BS_CHECKBOX does not tick itself when clicked: its check is set from the view's checks in
      // ApplyView.
      return {L"Button", BS_CHECKBOX | WS_TABSTOP, 0};
    case NativeKind::kPanel:
      return {kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case NativeKind::kComboBox:
      // A drop-down box the user can type into; its edit field is found by EditFieldOf.
      return {L"ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0};
    case NativeKind::kListBox:
      return {L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case NativeKind::kTable:
      return {WC_LISTVIEWW,
              LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    // Owner-drawn with its strings kept, so DrawCheckListItem paints each row while LB_GETTEXT
    // still reads the items for SetItems' comparison.
    case NativeKind::kCheckListBox:
      return {L"ListBox",
              LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL |
                  WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case NativeKind::kRadioGroup:
      // Only the frame and title: the items are separate buttons made by SetRadioItems.
      return {L"Button", BS_GROUPBOX, 0};
    case NativeKind::kEdit:
      return {L"Edit", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case NativeKind::kMemo:
      return {L"Edit", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case NativeKind::kTrackBar:
      return {TRACKBAR_CLASSW, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP, 0};
    case NativeKind::kStatusBar:
      return {STATUSCLASSNAMEW, SBARS_SIZEGRIP, 0};
    case NativeKind::kImage:
      return {L"Static", SS_OWNERDRAW | SS_NOTIFY, 0};
    case NativeKind::kMenuItem:
    case NativeKind::kNone:
      break;
  }
  return {nullptr, 0, 0};
}

// Made at zero size and place. The control id goes in the HMENU parameter, where a child window
// takes its id.
HWND MakeChild(const wchar_t* class_name, DWORD style, DWORD extended_style, HWND parent, int id,
               const NativeContext& context, const std::string& text = std::string()) {
  return ::CreateWindowExW(extended_style, class_name, WideFromAnsi(text).c_str(), WS_CHILD | style,
                           0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           context.instance, nullptr);
}

// Lines are joined by CR LF, with none after the last, since an edit control breaks lines only at
// CR LF.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// A list's items, as given: the list is filled again only when they differ.
template <UINT kCount, UINT kTextLength, UINT kText, UINT kReset, UINT kAdd>
void SetItems(HWND list, const std::vector<std::string>& items) {
  // The list counts as unchanged only when it has as many items and each item's text equals the
  // wanted one in wide form.
  bool same = ::SendMessageW(list, kCount, 0, 0) == static_cast<LRESULT>(items.size());
  for (size_t i = 0; same && i < items.size(); ++i) {
    const LRESULT length = ::SendMessageW(list, kTextLength, i, 0);
    // One character more for the closing null the message writes; the string is cut back to the
    // length after. A negative length, an error, reads as empty.
    std::wstring text(static_cast<size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
    ::SendMessageW(list, kText, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(std::max<LRESULT>(length, 0)));
    same = text == WideFromAnsi(items[i]);
  }
  // Redraw is switched off while the list is emptied and refilled, so it does not paint once per
  // added item; the invalidate then has it painted once.
  if (same) return;
  ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(list, kReset, 0, 0);
  for (const std::string& item : items) {
    ::SendMessageW(list, kAdd, 0, reinterpret_cast<LPARAM>(WideFromAnsi(item).c_str()));
  }
  ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(list, nullptr, TRUE);
}

// The list of a combo box opens as wide as its widest item, and never narrower than the box
// itself (the system's rule), nor wider than the screen.
void FitDropDownWidth(HWND combo, const std::vector<std::string>& items) {
  // The widest item in the box's own font, plus two edges, the list's scroll bar, two borders and
  // eight pixels of margin.
  const FontMeasure measure(reinterpret_cast<HFONT>(::SendMessageW(combo, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const std::string& item : items) widest = std::max(widest, measure.Width(item));
  const int room = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL) +
                   2 * ::GetSystemMetrics(SM_CXBORDER) + 8;
  const int width = std::min(room, ::GetSystemMetrics(SM_CXSCREEN));
  // The width is sent only when it differs.
  if (::SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0) != width) {
    ::SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
  }
}

// With an item chosen, selecting it again also puts its text in the edit field, so this is done
// when either the selection or the shown text differs. With none chosen, the selection is cleared
// first, and then the view's text is set in the field.
void SetComboText(HWND combo, const ControlView& view) {
  if (view.selected >= 0) {
    if (::SendMessageW(combo, CB_GETCURSEL, 0, 0) != view.selected ||
        WindowText(combo) != view.text) {
      ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(view.selected), 0);
    }
    return;
  }
  if (WindowText(combo) == view.text) return;
  ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  ::SetWindowTextW(combo, WideFromAnsi(view.text).c_str());
}

// The edit field of an edit box or of a combo box.
HWND EditFieldOf(const NativeControl& native) {
  // A drop-down combo box keeps its edit field as a child window of class Edit; other kinds have
  // none, and null is returned.
  if (native.kind == NativeKind::kEdit) return native.handle;
  if (native.kind != NativeKind::kComboBox) return nullptr;
  return ::FindWindowExW(native.handle, nullptr, L"Edit", nullptr);
}

void SetRadioItems(NativeControl& native, const ControlView& view, const NativeContext& context) {
  // At most kMaxRadioItems buttons are made; further items are not shown.
  const size_t wanted = std::min<size_t>(view.items.size(), kMaxRadioItems);
  while (native.items.size() > wanted) {
    ::DestroyWindow(native.items.back());
    native.items.pop_back();
  }
  // Each group's buttons take ids in a block of kMaxRadioItems from kFirstItemId, by the control's
  // index: the third button of the control with id kFirstControlId + 2 gets kFirstItemId + 2 *
  // kMaxRadioItems + 2.
  const int index = native.id - kFirstControlId;
  while (native.items.size() < wanted) {
    const int item = static_cast<int>(native.items.size());
    // WS_GROUP on the first button starts the group, so the arrow keys move among these buttons
    // only.
    const DWORD group_start = item == 0 ? WS_GROUP : 0;
    const HWND button =
        MakeChild(L"Button", BS_RADIOBUTTON | WS_TABSTOP | group_start, 0, native.parent,
                  kFirstItemId + index * kMaxRadioItems + item, context);
    ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(context.fonts->Normal()), FALSE);
    native.items.push_back(button);
  }
  // By now there are as many buttons as wanted items, so view.items[i] is in range.
  for (size_t i = 0; i < native.items.size(); ++i) {
    SetWindowTextIfChanged(native.items[i], view.items[i]);
  }
}

// The tool is keyed by the control's handle under its parent, and TTF_SUBCLASS lets the tooltip
// watch the control's mouse itself. The old tool is deleted first and a new one added only for a
// hint with text, so an empty hint removes the tooltip.
void SetHint(NativeControl& native, const std::string& hint, const NativeContext& context) {
  if (context.tooltip == nullptr || native.handle == nullptr) return;
  std::wstring text = WideFromAnsi(hint);
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = native.parent;
  tool.uId = reinterpret_cast<UINT_PTR>(native.handle);
  tool.lpszText = text.data();
  ::SendMessageW(context.tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!hint.empty())
    ::SendMessageW(context.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ApplyVisibility(NativeControl& native, bool visible) {
  // SW_SHOWNA shows the control without activating it. The caption and radio buttons follow the
  // control.
  const int show = visible ? SW_SHOWNA : SW_HIDE;
  ::ShowWindow(native.handle, show);
  if (native.caption != nullptr) ::ShowWindow(native.caption, show);
  for (HWND item : native.items) ::ShowWindow(item, show);
}

// A label that does something when clicked is reached by Tab as a button is: it shows a focus
// frame around its text while it has the focus, and Space clicks it (Enter goes to the window,
// which clicks the label with the focus).
void DrawLabelFocus(HWND label, HDC dc) {
  // The label's text is measured in the label's own font with the wrapping flags a static draws
  // with. The box is widened by two pixels and lowered by one, kept inside the client area, and
  // the frame is drawn around it. The old font is put back.
  const int length = ::GetWindowTextLengthW(label);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(label, text.data(), length + 1)));
  RECT box{};
  ::GetClientRect(label, &box);
  const HGDIOBJ old_font =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT around = box;
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &around,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
  around.right = std::min(around.right + 2, box.right);
  around.bottom = std::min(around.bottom + 1, box.bottom);
  ::DrawFocusRect(dc, &around);
  ::SelectObject(dc, old_font);
}

// The subclass procedure of labels that react to clicks. A focus change repaints the label, so the
// frame appears or goes. Space sends STN_CLICKED to the parent as a click would. Painting draws
// the frame over the label's usual drawing.
LRESULT CALLBACK ClickableLabelProcedure(HWND label, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      ::InvalidateRect(label, nullptr, TRUE);
      break;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE) {
        ::SendMessageW(::GetParent(label), WM_COMMAND,
                       MAKEWPARAM(::GetDlgCtrlID(label), STN_CLICKED),
                       reinterpret_cast<LPARAM>(label));
        return 0;
      }
      break;
    case WM_PAINT: {
      // The label paints itself into the paint's own drawing surface, the frame over it.
      PAINTSTRUCT paint{};
      const HDC dc = ::BeginPaint(label, &paint);
      ::DefSubclassProc(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
      if (::GetFocus() == label) DrawLabelFocus(label, dc);
      ::EndPaint(label, &paint);
      return 0;
    }
    default:
      break;
  }
  return ::DefSubclassProc(label, message, wparam, lparam);
}

// Only labels with a click or double-click handler get the tab stop and the subclass.
bool IsClickableLabel(const NativeControl& native) {
  return native.kind == NativeKind::kLabel && native.control != nullptr &&
         (native.control->OnClick || native.control->OnDblClick);
}

// The room a status bar has for its text: its width less the size grip and the margins of its
// part.
int StatusTextRoom(HWND bar) {
  RECT client{};
  ::GetClientRect(bar, &client);
  int borders[3] = {};
  ::SendMessageW(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
  // SB_GETBORDERS gives the horizontal border, the vertical border and the space between parts;
  // the grip takes a scroll bar's width plus that space.
  const bool grip = (::GetWindowLongPtrW(bar, GWL_STYLE) & SBARS_SIZEGRIP) != 0;
  const int grip_width = grip ? ::GetSystemMetrics(SM_CXVSCROLL) + borders[2] : 0;
  return client.right - grip_width - 2 * borders[0] - 4 * ::GetSystemMetrics(SM_CXEDGE) -
         2 * ::GetSystemMetrics(SM_CXBORDER);
}

// Disabling a radio group disables its caption and every button too.
void ApplyEnabling(NativeControl& native, bool enabled) {
  ::EnableWindow(native.handle, enabled);
  if (native.caption != nullptr) ::EnableWindow(native.caption, enabled);
  for (HWND item : native.items) ::EnableWindow(item, enabled);
}

}  // namespace

void CreateNativeControl(NativeControl& native, const std::string& hosted_caption,
                         const NativeContext& context) {
  const NativeClass native_class = ClassOf(native.kind);
  // Kinds with no class get no window, and handle stays as it was.
  if (native_class.name == nullptr) return;
  const bool clickable = IsClickableLabel(native);
  // A clickable label joins the tab order; other kinds keep their class's styles.
  native.handle = MakeChild(native_class.name, native_class.style | (clickable ? WS_TABSTOP : 0),
                            native_class.extended_style, native.parent, native.id, context);
  // The subclass goes on only when the window was made; it needs no reference data.
  if (clickable && native.handle != nullptr) {
    ::SetWindowSubclass(native.handle, ClickableLabelProcedure, 1, 0);
  }
  if (native.kind == NativeKind::kStatusBar) {
    // One part whose right edge of -1 reaches the bar's right end.
    int whole = -1;
    ::SendMessageW(native.handle, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&whole));
  }
  // With the extended interface, the Down key opens the list instead of changing the selection.
  if (native.kind == NativeKind::kComboBox) {
    ::SendMessageW(native.handle, CB_SETEXTENDEDUI, TRUE, 0);
  }
  if (native.kind == NativeKind::kTable) PrepareTable(native.handle);
  // The caption is a separate static with id -1, made only when a caption is given.
  if (!hosted_caption.empty()) {
    native.caption =
        MakeChild(L"Static", SS_LEFT | SS_NOPREFIX, 0, native.parent, -1, context, hosted_caption);
  }
}

void SetFonts(NativeControl& native, const Fonts& fonts) {
  // A title control takes the bold font for itself and its caption; radio buttons always take the
  // normal one.
  const HFONT font = native.title ? fonts.Bold() : fonts.Normal();
  for (HWND window : {native.handle, native.caption}) {
    if (window != nullptr) ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  for (HWND item : native.items) {
    ::SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.Normal()), TRUE);
  }
}

// `what` is a bit set of changes. Each kind acts only on the bits it uses; hint, enabling and
// visibility at the end apply to every kind.
void ApplyView(NativeControl& native, const ControlView& view, unsigned what,
               const NativeContext& context) {
  const HWND handle = native.handle;
  if (handle == nullptr) return;
  switch (native.kind) {
    case NativeKind::kComboBox:
      if (what & kItemsChanged) {
        SetItems<CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_RESETCONTENT, CB_ADDSTRING>(
            handle, view.items);
        FitDropDownWidth(handle, view.items);
      }
      // The text is set after the items, since refilling the list resets the combo's selection.
      if (what & (kItemsChanged | kTextChanged | kSelectionChanged)) {
        SetComboText(handle, view);
        ShowTextFromItsStart(native);
      }
      break;
    case NativeKind::kListBox:
    case NativeKind::kCheckListBox:
      if (what & kItemsChanged) {
        SetItems<LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_RESETCONTENT, LB_ADDSTRING>(handle,
                                                                                        view.items);
      }
      // LB_SETCURSEL with -1 clears the selection, so a view with nothing selected shows none.
      if ((what & (kItemsChanged | kSelectionChanged)) &&
          ::SendMessageW(handle, LB_GETCURSEL, 0, 0) != view.selected) {
        ::SendMessageW(handle, LB_SETCURSEL, static_cast<WPARAM>(view.selected), 0);
      }
      // A check change needs only a repaint: DrawCheckListItem reads the checks from the view.
      if (native.kind == NativeKind::kCheckListBox && (what & kChecksChanged)) {
        ::InvalidateRect(handle, nullptr, TRUE);
      }
      break;
    case NativeKind::kRadioGroup:
      if (what & kTextChanged) SetWindowTextIfChanged(handle, view.text);
      if (what & kItemsChanged) SetRadioItems(native, view, context);
      if (what & (kItemsChanged | kSelectionChanged)) {
        for (size_t i = 0; i < native.items.size(); ++i) {
          // Only the button at the selected index is checked; a selection of -1, or one past the
          // buttons, leaves all unchecked.
          const WPARAM state = static_cast<int>(i) == view.selected ? BST_CHECKED : BST_UNCHECKED;
          if (static_cast<WPARAM>(::SendMessageW(native.items[i], BM_GETCHECK, 0, 0)) != state) {
            ::SendMessageW(native.items[i], BM_SETCHECK, state, 0);
          }
        }
      }
      break;
    case NativeKind::kEdit:
      // An unchanged text is not set again, which would move the user's caret.
      if ((what & kTextChanged) && WindowText(handle) != view.text) {
        ::SetWindowTextW(handle, WideFromAnsi(view.text).c_str());
        ShowTextFromItsStart(native);
      }
      break;
    case NativeKind::kTable:
      ApplyTableView(handle, view, what);
      break;
    case NativeKind::kMemo:
      // The items are joined into one text and set only when it differs.
      if (what & kItemsChanged) SetWindowTextIfChanged(handle, JoinLines(view.items));
      break;
    case NativeKind::kTrackBar:
      // The minimum is set without a redraw and the maximum with one, so the bar repaints once.
      // The page step is a tenth of the range and at least one: 0 to 25 gives 2.
      if (what & kRangeChanged) {
        ::SendMessageW(handle, TBM_SETRANGEMIN, FALSE, view.min);
        ::SendMessageW(handle, TBM_SETRANGEMAX, TRUE, view.max);
        ::SendMessageW(handle, TBM_SETPAGESIZE, 0, std::max(1, (view.max - view.min) / 10));
      }
      if ((what & (kRangeChanged | kSelectionChanged)) &&
          ::SendMessageW(handle, TBM_GETPOS, 0, 0) != view.selected) {
        ::SendMessageW(handle, TBM_SETPOS, TRUE, view.selected);
      }
      break;
    case NativeKind::kCheckBox:
      if (what & kTextChanged) SetWindowTextIfChanged(handle, view.text);
      if (what & kChecksChanged) {
        // A check box takes its state from the first entry of checks; no entry means unchecked.
        const bool checked = !view.checks.empty() && view.checks.front();
        ::SendMessageW(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      break;
    case NativeKind::kImage:
      if (what & kTextChanged) SetWindowTextIfChanged(handle, view.text);
      if (what & kPictureChanged) {
        // The picture is rebuilt from the view's bitmap, or dropped when there is none; the
        // repaint then draws the owner-drawn control again.
        native.picture = view.picture ? PictureFromBitmap(*view.picture) : nullptr;
        ::InvalidateRect(handle, nullptr, TRUE);
      }
      break;
    case NativeKind::kLabel:
      if (what & kTextChanged) SetWindowTextIfChanged(handle, view.text);
      // A colour change needs only a repaint, as no colour is given to the window here.
      if (what & kColorChanged) ::InvalidateRect(handle, nullptr, TRUE);
      break;
    case NativeKind::kStatusBar:
      if (what & kTextChanged) ShowStatusText(native, view.text);
      break;
    case NativeKind::kPanel:
    case NativeKind::kButton:
      if (what & kTextChanged) {
        SetWindowTextIfChanged(handle, view.text);
        // A panel repaints after a text change; a button needs nothing more.
        if (native.kind == NativeKind::kPanel) ::InvalidateRect(handle, nullptr, TRUE);
      }
      break;
    case NativeKind::kMenuItem:
    case NativeKind::kNone:
      break;
  }
  // Radio buttons made above in this call are covered too when these bits are set.
  if (what & kHintChanged) SetHint(native, view.hint, context);
  if (what & kEnablingChanged) ApplyEnabling(native, view.enabled);
  if (what & kVisibilityChanged) ApplyVisibility(native, view.visible);
}

// The text is shortened in the middle to the bar's room, measured in the bar's font. It is set
// only when it differs from what the bar shows, so an unchanged status causes no repaint.
void ShowStatusText(const NativeControl& native, const std::string& text) {
  const HWND bar = native.handle;
  if (bar == nullptr) return;
  std::wstring shown = WideFromAnsi(text);
  const int room = StatusTextRoom(bar);
  // A bar with no room, as before it has a width, shows the whole text.
  if (room > 0) {
    const HDC dc = ::GetDC(bar);
    const HGDIOBJ old_font =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(bar, WM_GETFONT, 0, 0)));
    const auto width_of = [dc](const std::wstring& part) {
      SIZE size{};
      ::GetTextExtentPoint32W(dc, part.c_str(), static_cast<int>(part.size()), &size);
      return static_cast<int>(size.cx);
    };
    shown = ShortenPathInTheMiddle(shown, room, width_of);
    ::SelectObject(dc, old_font);
    ::ReleaseDC(bar, dc);
  }
  const int length = ::GetWindowTextLengthW(bar);
  // One character more for the null GetWindowTextW writes, then cut to the count it returns.
  std::wstring current(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
  current.resize(static_cast<size_t>(::GetWindowTextW(bar, current.data(), length + 1)));
  if (current != shown) ::SetWindowTextW(bar, shown.c_str());
}

void ShowTextFromItsStart(const NativeControl& native, bool left) {
  // With `left` set, the caret is moved even while the field has the focus.
  const HWND field = EditFieldOf(native);
  // The user typing in the box keeps his caret where it is.
  if (field == nullptr || (!left && ::GetFocus() == field)) return;
  // A text set while the box was narrower, the caret after it, stays scrolled to its end
  // when the box grows: the caret goes to the start, and the field scrolls to show it.
  ::SendMessageW(field, EM_SETSEL, 0, 0);
  ::SendMessageW(field, EM_SCROLLCARET, 0, 0);
}

void DrawCheckListItem(const DRAWITEMSTRUCT& item, const ControlView& view) {
  // An empty list draws with itemID -1; nothing is painted then.
  if (item.itemID == static_cast<UINT>(-1)) return;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const HDC dc = item.hDC;
  ::FillRect(dc, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int height = item.rcItem.bottom - item.rcItem.top;
  // The box sits at the row's left, two pixels in and one pixel in from top and bottom, about as
  // wide as the row is high.
  RECT mark{item.rcItem.left + 2, item.rcItem.top + 1, item.rcItem.left + height - 1,
            item.rcItem.bottom - 1};
  // Rows past the end of checks or items draw unchecked or empty, so a view shorter than the list
  // is never read past its end.
  const bool checked = item.itemID < view.checks.size() && view.checks[item.itemID];
  ::DrawFrameControl(dc, &mark, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0));
  RECT text = item.rcItem;
  text.left = mark.right + 4;
  const std::wstring shown =
      item.itemID < view.items.size() ? WideFromAnsi(view.items[item.itemID]) : std::wstring();
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // The focus frame goes last, over the whole row.
  if (item.itemState & ODS_FOCUS) ::DrawFocusRect(dc, &item.rcItem);
}

}  // namespace native
