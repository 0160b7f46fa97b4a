#include "platform/native_window_win32.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <unordered_map>

#include "platform/text_contrast.h"

// The main window on the desktop: the frame with its menu bar, the panels, and one native
// control for each control. A user's click or typing posts the control's User... action to
// the message loop, which runs it as it runs every other handler; after each handler the
// frame takes a view of every control and gives each native control what changed.

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace native {

namespace {

constexpr int kInitialWidth = 1000;
constexpr int kInitialHeight = 720;
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 480;
constexpr int kComboListHeight = 240;

// Whether a change of the control moves the controls around it.
bool ChangesLayout(NativeKind kind, unsigned what) {
  if (what & kVisibilityChanged) return true;
  // A box widens for a long item.
  if (kind == NativeKind::kComboBox) return (what & kItemsChanged) != 0;
  if (what & kTextChanged) {
    return kind == NativeKind::kLabel || kind == NativeKind::kButton ||
           kind == NativeKind::kCheckBox || kind == NativeKind::kPanel;
  }
  if (kind == NativeKind::kImage) return (what & kPictureChanged) != 0;
  return kind == NativeKind::kRadioGroup && (what & kItemsChanged);
}

class Frame : public NativeWindow {
 public:
  Frame(ControlRegistry& controls, EventLoop& loop, const WindowArrangement& arrangement,
        const std::string& title);
  ~Frame() override;
  bool Opened() const { return window_ != nullptr; }

  static LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK CheckListProcedure(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                             UINT_PTR, DWORD_PTR frame);

 private:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void CreateNatives();
  void Refresh();
  void Arrange();
  void SetAllFonts();
  void RebuildMenu();
  void OnCommand(int id, int code, HWND from);
  bool OnNotify(const NMHDR& header);
  // What the user typed into an edit or combo box goes to its control when he leaves the box
  // or presses Enter, not at every key: the box's check sees the whole text. A text the check
  // does not take as typed gives the box the focus back, its text selected, to be typed anew.
  void CommitTyped(const NativeControl& native);
  void CommitFocusedBox();
  // Enter: the focused box's text goes to its control; on a list or table it opens the item
  // selected, as a double-click does; on a label that acts when clicked it clicks it.
  void EnterOnFocused();
  // Esc in a box gives back the text its control holds, dropping what was typed.
  void TakeBackTyping();
  NativeControl* Focused();
  NativeControl* ByHandle(HWND handle);
  // Tab goes through the controls of each window in the order the user meets them on screen.
  void OrderForTab(const WindowLayout& layout);
  void OnTrackBar(HWND bar);
  bool OnDrawItem(const DRAWITEMSTRUCT& item);
  void OnMeasureItem(MEASUREITEMSTRUCT& item) const;
  LRESULT OnStaticColour(HDC dc, HWND label);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void ToggleCheckListItem(int id, int item);
  // Runs the user's action through the message loop. The parts of the control the user
  // changed himself are looked at again at the next refresh.
  void Act(const NativeControl& native, unsigned changed, std::function<void()> action);
  NativeControl* ById(int id);
  NativeContext Context() const { return NativeContext{instance_, tooltip_, fonts_.get()}; }
  void Describe(HWND requester) const;

  ControlRegistry& controls_;
  EventLoop& loop_;
  WindowArrangement arrangement_;
  HINSTANCE instance_;
  HWND window_ = nullptr;
  HWND tooltip_ = nullptr;
  HMENU menu_ = nullptr;
  std::unique_ptr<Fonts> fonts_;
  ViewTracker views_;
  std::vector<NativeControl> natives_;
  std::unordered_map<const TControl*, size_t> index_;
  UINT describe_message_;
  bool refreshing_ = false;
  // The control that had the focus when the window was last left for another (a message box,
  // a dialog): it gets it back when the window is active again.
  HWND focus_on_leaving_ = nullptr;
  // Actions posted by the window reach it only while it exists.
  std::shared_ptr<Frame*> self_;
};

void RegisterClasses(HINSTANCE instance) {
  WNDCLASSEXW frame{};
  frame.cbSize = sizeof(frame);
  frame.lpfnWndProc = Frame::FrameProcedure;
  frame.hInstance = instance;
  frame.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  frame.lpszClassName = kFrameClass;
  ::RegisterClassExW(&frame);  // fails harmlessly when registered already
  RegisterPanelClass(instance);
}

Frame::Frame(ControlRegistry& controls, EventLoop& loop, const WindowArrangement& arrangement,
             const std::string& title)
    : controls_(controls),
      loop_(loop),
      arrangement_(arrangement),
      instance_(::GetModuleHandleW(nullptr)),
      views_(controls),
      describe_message_(::RegisterWindowMessageW(kDescribeMessage)),
      self_(std::make_shared<Frame*>(this)) {
  BecomeDpiAware();
  INITCOMMONCONTROLSEX common{sizeof(common),
                              ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&common);
  RegisterClasses(instance_);

  const int dpi = DpiOf(nullptr);
  RECT work{0, 0, 1024, 768};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = std::min<int>(ScaleLength(kInitialWidth, dpi), work.right - work.left);
  const int height = std::min<int>(ScaleLength(kInitialHeight, dpi), work.bottom - work.top);
  const HWND window = ::CreateWindowExW(
      WS_EX_CONTROLPARENT, kFrameClass, WideFromAnsi(title).c_str(),
      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, work.left + (work.right - work.left - width) / 2,
      work.top + (work.bottom - work.top - height) / 2, width, height, nullptr, nullptr, instance_,
      this);
  window_ = window;
  if (window_ == nullptr) return;
  fonts_ = std::make_unique<Fonts>(DpiOf(window_));
  tooltip_ =
      ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
  if (tooltip_ != nullptr) {
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, ScaleLength(400, fonts_->Dpi()));
  }
  CreateNatives();
  Refresh();
  std::weak_ptr<Frame*> self = self_;
  loop_.SetAfterEachHandler([self] {
    if (const auto frame = self.lock()) (*frame)->Refresh();
  });
  loop_.HoldOpen(true);
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::UpdateWindow(window_);
  ::SetForegroundWindow(window_);
}

Frame::~Frame() {
  self_.reset();
  loop_.SetAfterEachHandler({});
  loop_.HoldOpen(false);
  if (window_ != nullptr) {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
}

LRESULT CALLBACK Frame::FrameProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* frame =
        static_cast<Frame*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
    frame->window_ = window;
  }
  auto* frame = reinterpret_cast<Frame*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (frame == nullptr) return ::DefWindowProcW(window, message, wparam, lparam);
  return frame->Handle(message, wparam, lparam);
}

LRESULT CALLBACK Frame::CheckListProcedure(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR, DWORD_PTR frame) {
  auto* owner = reinterpret_cast<Frame*>(frame);
  if (message == WM_LBUTTONDOWN) {
    const LRESULT hit = ::SendMessageW(list, LB_ITEMFROMPOINT, 0, lparam);
    if (HIWORD(hit) == 0) owner->ToggleCheckListItem(::GetDlgCtrlID(list), LOWORD(hit));
  } else if (message == WM_KEYDOWN && wparam == VK_SPACE) {
    const LRESULT current = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (current >= 0) owner->ToggleCheckListItem(::GetDlgCtrlID(list), static_cast<int>(current));
    return 0;
  }
  return ::DefSubclassProc(list, message, wparam, lparam);
}

LRESULT Frame::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == describe_message_ && describe_message_ != 0) {
    Describe(reinterpret_cast<HWND>(wparam));
    return 1;
  }
  switch (message) {
    case WM_COMMAND:
      // Enter and Esc: the dialog keys send the window the command of its default button and
      // that of its Cancel button.
      if (LOWORD(wparam) == IDOK && lparam == 0) {
        EnterOnFocused();
        return 0;
      }
      if (LOWORD(wparam) == IDCANCEL && lparam == 0) {
        TakeBackTyping();
        return 0;
      }
      OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_NOTIFY:
      if (OnNotify(*reinterpret_cast<const NMHDR*>(lparam))) return 0;
      break;
    case WM_HSCROLL:
      if (lparam != 0) OnTrackBar(reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_DRAWITEM:
      if (OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam))) return TRUE;
      break;
    case WM_MEASUREITEM:
      OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLORSTATIC:
      if (const LRESULT brush =
              OnStaticColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam))) {
        return brush;
      }
      break;
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) Arrange();
      return 0;
    case WM_GETMINMAXINFO: {
      const int dpi = fonts_ ? fonts_->Dpi() : DpiOf(nullptr);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMinTrackSize.x = ScaleLength(kMinimumWidth, dpi);
      limits->ptMinTrackSize.y = ScaleLength(kMinimumHeight, dpi);
      return 0;
    }
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case kTitleFontMessage:
      return reinterpret_cast<LRESULT>(fonts_ ? fonts_->Bold() : nullptr);
    case kRefreshMessage:
      Refresh();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        focus_on_leaving_ = focus != nullptr && ::IsChild(window_, focus) ? focus : nullptr;
      } else if (HIWORD(wparam) == 0 && focus_on_leaving_ != nullptr &&
                 ::IsWindow(focus_on_leaving_) && ::IsWindowVisible(focus_on_leaving_) &&
                 ::IsWindowEnabled(focus_on_leaving_)) {
        // As a dialog gives the focus back: a box's whole text selected.
        ::SetFocus(focus_on_leaving_);
        wchar_t class_name[16] = {};
        ::GetClassNameW(focus_on_leaving_, class_name, 16);
        if (std::wstring_view(class_name) == L"Edit") {
          ::SendMessageW(focus_on_leaving_, EM_SETSEL, 0, -1);
        }
        return 0;
      }
      break;
    case WM_CLOSE:
      loop_.RequestQuit();
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(window_, message, wparam, lparam);
}

void Frame::CreateNatives() {
  const std::vector<TControl*>& all = controls_.All();
  natives_.resize(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    NativeControl& native = natives_[i];
    native.control = all[i];
    native.kind = NativeKindOf(*all[i]);
    native.id = kFirstControlId + static_cast<int>(i);
    native.title = all[i]->Parent() == nullptr && !arrangement_.header.empty() &&
                   all[i]->Name() == arrangement_.header.front();
    index_[all[i]] = i;
  }
  // The panels first, so that every control finds the window it sits on; a panel on a panel
  // comes after it in the registry.
  const NativeContext context = Context();
  for (const bool panels : {true, false}) {
    for (NativeControl& native : natives_) {
      if ((native.kind == NativeKind::kPanel) != panels) continue;
      const TControl* parent = NativeParentOf(*native.control, controls_, arrangement_);
      native.parent = parent != nullptr ? natives_[index_.at(parent)].handle : window_;
      if (native.parent == nullptr) native.parent = window_;
      CreateNativeControl(native, HostedCaptionOf(*native.control, arrangement_), context);
      if (native.kind == NativeKind::kCheckListBox && native.handle != nullptr) {
        ::SetWindowSubclass(native.handle, CheckListProcedure, 1,
                            reinterpret_cast<DWORD_PTR>(this));
      }
    }
  }
  SetAllFonts();
}

void Frame::SetAllFonts() {
  for (NativeControl& native : natives_) SetFonts(native, *fonts_);
  if (tooltip_ != nullptr) {
    ::SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Normal()), FALSE);
  }
}

void Frame::Refresh() {
  if (window_ == nullptr || refreshing_) return;
  refreshing_ = true;
  try {
    bool relayout = false;
    bool menu = false;
    const NativeContext context = Context();
    for (const ViewTracker::Change& change : views_.Refresh()) {
      NativeControl& native = natives_[index_.at(change.control)];
      if (native.kind == NativeKind::kMenuItem) {
        menu = true;
        continue;
      }
      ApplyView(native, views_.Shown(*change.control), change.what, context);
      relayout = relayout || ChangesLayout(native.kind, change.what);
    }
    if (menu) RebuildMenu();
    if (relayout) Arrange();
  } catch (const std::exception&) {
    // Out of memory for a view: the window stays as it was until the next refresh.
  }
  refreshing_ = false;
}

void Frame::RebuildMenu() {
  const HMENU old_menu = menu_;
  menu_ = BuildMenuBar(controls_);
  ::SetMenu(window_, menu_);
  if (old_menu != nullptr) ::DestroyMenu(old_menu);
  ::DrawMenuBar(window_);
}

void Frame::Arrange() {
  if (window_ == nullptr || fonts_ == nullptr || natives_.empty()) return;
  RECT client{};
  ::GetClientRect(window_, &client);
  int status_height = 0;
  for (const NativeControl& native : natives_) {
    if (native.kind != NativeKind::kStatusBar || native.handle == nullptr) continue;
    ::SendMessageW(native.handle, WM_SIZE, 0, 0);
    ShowStatusText(native, views_.Shown(*native.control).text);
    RECT bar{};
    if (::IsWindowVisible(native.handle) && ::GetWindowRect(native.handle, &bar)) {
      status_height = std::max<int>(status_height, bar.bottom - bar.top);
    }
  }
  const FontMeasure measure(fonts_->Normal());
  const int dpi = fonts_->Dpi();
  const WindowLayout layout = LayOutWindow(controls_, arrangement_, client.right, client.bottom,
                                           status_height, measure, dpi);
  const auto place = [](HWND window, const Box& box, int extra_height = 0) {
    ::SetWindowPos(window, nullptr, box.x, box.y, box.width, box.height + extra_height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  };
  ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
  for (NativeControl& native : natives_) {
    if (native.handle == nullptr || native.kind == NativeKind::kStatusBar) continue;
    if (const auto caption = layout.captions.find(native.control);
        caption != layout.captions.end() && native.caption != nullptr) {
      place(native.caption, caption->second);
    }
    const auto found = layout.boxes.find(native.control);
    if (found == layout.boxes.end() || found->second == native.box) continue;
    native.box = found->second;
    const int list = native.kind == NativeKind::kComboBox ? ScaleLength(kComboListHeight, dpi) : 0;
    place(native.handle, native.box, list);
    for (size_t i = 0; i < native.items.size(); ++i) {
      place(native.items[i], RadioItemBox(native.box, static_cast<int>(i),
                                          static_cast<int>(native.items.size()), dpi));
    }
    ShowTextFromItsStart(native);
    if (native.kind == NativeKind::kTable) {
      FitTableColumns(native.handle, views_.Shown(*native.control).headings);
    }
  }
  OrderForTab(layout);
  ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
  ::RedrawWindow(window_, nullptr, nullptr,
                 RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

NativeControl* Frame::ById(int id) {
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(natives_.size())) return nullptr;
  return &natives_[static_cast<size_t>(index)];
}

void Frame::Act(const NativeControl& native, unsigned changed, std::function<void()> action) {
  std::weak_ptr<Frame*> self = self_;
  const TControl* control = native.control;
  loop_.Post([self, control, changed, action = std::move(action)] {
    const auto frame = self.lock();
    if (!frame) return;
    if (changed != 0) (*frame)->views_.Recheck(*control, changed);
    action();
  });
}

void Frame::OnCommand(int id, int code, HWND from) {
  if (refreshing_) return;
  if (id >= kFirstItemId) {
    const int offset = id - kFirstItemId;
    NativeControl* group = ById(kFirstControlId + offset / kMaxRadioItems);
    if (group == nullptr || group->kind != NativeKind::kRadioGroup || code != BN_CLICKED) return;
    auto* radio = static_cast<TRadioGroup*>(group->control);
    const int item = offset % kMaxRadioItems;
    Act(*group, kSelectionChanged, [radio, item] { radio->UserSelect(item); });
    return;
  }
  NativeControl* native = ById(id);
  if (native == nullptr) return;
  TControl* control = native->control;
  switch (native->kind) {
    case NativeKind::kMenuItem:
      // A menu takes no focus from the box the user typed in: its text goes first.
      CommitFocusedBox();
      Act(*native, 0, [control] { control->UserClick(); });
      break;
    case NativeKind::kButton:
    case NativeKind::kCheckBox:
      if (code == BN_CLICKED) Act(*native, kChecksChanged, [control] { control->UserClick(); });
      break;
    case NativeKind::kLabel:
    case NativeKind::kImage:
      if (code == STN_CLICKED) Act(*native, 0, [control] { control->UserClick(); });
      if (code == STN_DBLCLK) Act(*native, 0, [control] { control->UserDoubleClick(); });
      break;
    case NativeKind::kComboBox: {
      auto* combo = static_cast<TComboBox*>(control);
      if (code == CBN_SELCHANGE) {
        const int item = static_cast<int>(::SendMessageW(from, CB_GETCURSEL, 0, 0));
        Act(*native, kTextChanged | kSelectionChanged,
            [combo, item] { combo->UserChooseItem(item); });
      } else if (code == CBN_KILLFOCUS) {
        CommitTyped(*native);
        ShowTextFromItsStart(*native, true);
      }
      break;
    }
    case NativeKind::kListBox: {
      auto* list = static_cast<TListBox*>(control);
      if (code == LBN_SELCHANGE) {
        const int item = static_cast<int>(::SendMessageW(from, LB_GETCURSEL, 0, 0));
        Act(*native, kSelectionChanged, [list, item] { list->UserSelect(item); });
      } else if (code == LBN_DBLCLK) {
        Act(*native, 0, [list] { list->UserDoubleClick(); });
      }
      break;
    }
    case NativeKind::kCheckListBox:
      if (code == LBN_DBLCLK) Act(*native, 0, [control] { control->UserDoubleClick(); });
      break;
    case NativeKind::kEdit:
      if (code == EN_KILLFOCUS) {
        CommitTyped(*native);
        ShowTextFromItsStart(*native, true);
      }
      break;
    default:
      break;
  }
}

namespace {

// The box gets the focus, its whole text selected, as after a refusal.
void FocusBoxAgain(HWND box, NativeKind kind) {
  if (!::IsWindow(box) || !::IsWindowVisible(box) || !::IsWindowEnabled(box)) return;
  ::SetFocus(box);
  if (kind == NativeKind::kComboBox) {
    ::SendMessageW(box, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  } else {
    ::SendMessageW(box, EM_SETSEL, 0, -1);
  }
}

// Runs the box's check of the text typed into it; `held` is the control's text, as the check
// leaves it. A check that does not take the text as typed, or that stops with an error (the
// refusal box comes after it), gives the box the focus back; the window gives it back again
// when the refusal box is answered.
template <typename Check>
void CheckTyped(HWND box, NativeKind kind, const std::string& typed, const std::string& held,
                Check check) {
  try {
    check();
  } catch (...) {
    FocusBoxAgain(box, kind);
    throw;
  }
  if (held != typed) FocusBoxAgain(box, kind);
}

}  // namespace

void Frame::CommitTyped(const NativeControl& native) {
  const HWND handle = native.handle;
  const NativeKind kind = native.kind;
  // The text as it stands when the action runs: typing that came meanwhile is in it.
  if (kind == NativeKind::kComboBox) {
    auto* combo = static_cast<TComboBox*>(native.control);
    if (WindowText(handle) == combo->Text) return;
    Act(native, kTextChanged | kSelectionChanged, [combo, handle, kind] {
      const std::string text = WindowText(handle);
      if (text == combo->Text) return;
      CheckTyped(handle, kind, text, combo->Text, [&] { combo->UserChoose(text); });
    });
  } else if (kind == NativeKind::kEdit) {
    auto* edit = static_cast<TEdit*>(native.control);
    if (WindowText(handle) == edit->Text) return;
    Act(native, kTextChanged, [edit, handle, kind] {
      const std::string text = WindowText(handle);
      if (text == edit->Text) return;
      CheckTyped(handle, kind, text, edit->Text, [&] { edit->UserType(text); });
    });
  }
}

NativeControl* Frame::Focused() {
  HWND focus = ::GetFocus();
  // A combo box's focus is on its edit field.
  for (int level = 0; focus != nullptr && level < 2; ++level, focus = ::GetParent(focus)) {
    if (NativeControl* native = ByHandle(focus)) return native;
  }
  return nullptr;
}

void Frame::CommitFocusedBox() {
  if (refreshing_) return;
  if (NativeControl* native = Focused()) CommitTyped(*native);
}

void Frame::EnterOnFocused() {
  if (refreshing_) return;
  NativeControl* native = Focused();
  if (native == nullptr) return;
  TControl* control = native->control;
  switch (native->kind) {
    case NativeKind::kEdit:
    case NativeKind::kComboBox:
      CommitTyped(*native);
      break;
    case NativeKind::kListBox:
    case NativeKind::kTable:
    case NativeKind::kCheckListBox:
      Act(*native, 0, [control] { control->UserDoubleClick(); });
      break;
    case NativeKind::kLabel:
      Act(*native, 0, [control] {
        if (control->OnClick) {
          control->UserClick();
        } else {
          control->UserDoubleClick();
        }
      });
      break;
    default:
      break;
  }
}

void Frame::TakeBackTyping() {
  if (refreshing_) return;
  NativeControl* native = Focused();
  if (native == nullptr) return;
  if (native->kind == NativeKind::kEdit) {
    const std::string& text = static_cast<const TEdit*>(native->control)->Text;
    if (WindowText(native->handle) != text) {
      ::SetWindowTextW(native->handle, WideFromAnsi(text).c_str());
    }
    ::SendMessageW(native->handle, EM_SETSEL, 0, -1);
  } else if (native->kind == NativeKind::kComboBox) {
    // The box shows its view again: the item selected, or the text the control holds.
    ApplyView(*native, views_.Shown(*native->control), kTextChanged | kSelectionChanged, Context());
    ::SendMessageW(native->handle, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  }
}

NativeControl* Frame::ByHandle(HWND handle) {
  NativeControl* native = ById(::GetDlgCtrlID(handle));
  return native != nullptr && native->handle == handle ? native : nullptr;
}

bool Frame::OnNotify(const NMHDR& header) {
  NativeControl* native = ByHandle(header.hwndFrom);
  if (native == nullptr || native->kind != NativeKind::kTable) return false;
  if (refreshing_) return true;
  auto* list = static_cast<TListBox*>(native->control);
  if (header.code == LVN_ITEMCHANGED) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    if ((change.uChanged & LVIF_STATE) == 0) return true;
    const bool now = (change.uNewState & LVIS_SELECTED) != 0;
    const bool before = (change.uOldState & LVIS_SELECTED) != 0;
    if (now && !before) {
      const int row = change.iItem;
      Act(*native, kSelectionChanged, [list, row] { list->UserSelect(row); });
    } else if (before && !now) {
      // A click beside the rows takes the selection away; the list's item stays selected,
      // and the table shows it again unless another row was chosen meanwhile.
      const HWND handle = native->handle;
      std::weak_ptr<Frame*> self = self_;
      loop_.Post([self, list, handle] {
        const auto frame = self.lock();
        if (frame && SelectedRow(handle) < 0) (*frame)->views_.Recheck(*list, kSelectionChanged);
      });
    }
  } else if (header.code == NM_DBLCLK) {
    Act(*native, 0, [list] { list->UserDoubleClick(); });
  }
  return true;
}

void Frame::OrderForTab(const WindowLayout& layout) {
  std::unordered_map<HWND, HWND> last_on;  // the window last put in order on each parent
  const auto put_after = [&last_on](HWND window, HWND parent) {
    const auto last = last_on.find(parent);
    const HWND after = last == last_on.end() ? HWND_TOP : last->second;
    ::SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    last_on[parent] = window;
  };
  for (const TControl* control : layout.order) {
    NativeControl& native = natives_[index_.at(control)];
    if (native.handle == nullptr) continue;
    if (native.caption != nullptr) put_after(native.caption, native.parent);
    put_after(native.handle, native.parent);
    for (HWND item : native.items) put_after(item, native.parent);
  }
}

void Frame::OnTrackBar(HWND bar) {
  if (refreshing_) return;
  NativeControl* native = ById(::GetDlgCtrlID(bar));
  if (native == nullptr || native->kind != NativeKind::kTrackBar) return;
  auto* track = static_cast<TTrackBar*>(native->control);
  Act(*native, kSelectionChanged, [track, bar] {
    const int position = static_cast<int>(::SendMessageW(bar, TBM_GETPOS, 0, 0));
    if (position != track->Position) track->UserSetPosition(position);
  });
}

void Frame::ToggleCheckListItem(int id, int item) {
  NativeControl* native = ById(id);
  if (native == nullptr || native->kind != NativeKind::kCheckListBox) return;
  auto* list = static_cast<TCheckListBox*>(native->control);
  Act(*native, kChecksChanged | kSelectionChanged, [list, item] { list->UserToggle(item); });
}

bool Frame::OnDrawItem(const DRAWITEMSTRUCT& item) {
  NativeControl* native = ById(static_cast<int>(item.CtlID));
  if (native == nullptr) return false;
  if (native->kind == NativeKind::kCheckListBox) {
    DrawCheckListItem(item, views_.Shown(*native->control));
    return true;
  }
  if (native->kind != NativeKind::kImage) return false;
  ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  if (native->picture != nullptr) DrawPicture(item.hDC, item.rcItem, *native->picture);
  return true;
}

void Frame::OnMeasureItem(MEASUREITEMSTRUCT& item) const {
  if (fonts_ == nullptr) return;
  const FontMeasure measure(fonts_->Normal());
  item.itemHeight = static_cast<UINT>(measure.LineHeight() + ScaleLength(4, fonts_->Dpi()));
}

LRESULT Frame::OnStaticColour(HDC dc, HWND label) {
  NativeControl* native = ById(::GetDlgCtrlID(label));
  if (native == nullptr || native->kind != NativeKind::kLabel) return 0;
  const unsigned colour = views_.Shown(*native->control).font_color;
  if (colour == 0) return 0;
  const COLORREF background = ::GetSysColor(COLOR_BTNFACE);
  ::SetTextColor(dc, static_cast<COLORREF>(ReadableTextColor(colour, background)));
  ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
}

void Frame::OnDpiChanged(int dpi, const RECT& suggested) {
  fonts_ = std::make_unique<Fonts>(dpi);
  SetAllFonts();
  for (NativeControl& native : natives_) {
    native.box = Box{};
    // Its list is measured again in the new font.
    if (native.kind == NativeKind::kComboBox) {
      ApplyView(native, views_.Shown(*native.control), kItemsChanged, Context());
    }
  }
  ::SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Arrange();
}

void Frame::Describe(HWND requester) const {
  const std::string text = DescribeControls(controls_, arrangement_, menu_);
  COPYDATASTRUCT data{kDescriptionData, static_cast<DWORD>(text.size()),
                      const_cast<char*>(text.data())};
  ::SendMessageW(requester, WM_COPYDATA, reinterpret_cast<WPARAM>(window_),
                 reinterpret_cast<LPARAM>(&data));
}

}  // namespace

}  // namespace native

bool HasNativeWindow() {
  return true;
}

std::unique_ptr<NativeWindow> OpenNativeWindow(ControlRegistry& controls, EventLoop& loop,
                                               const WindowArrangement& arrangement,
                                               const std::string& title) {
  auto frame = std::make_unique<native::Frame>(controls, loop, arrangement, title);
  if (!frame->Opened()) return nullptr;
  return frame;
}
