/*
 * Compares what the program says each control should show with what its native windows actually
 * show, and collects one line for each difference. NativeMismatches reads the window's description
 * and its native children by id. It hands each described control to a Checker: menu items go to
 * CheckMenuItem, other controls go to CheckWindow, and radio groups also go to CheckRadioItems.
 * The Checker appends to the caller's list through Expect and CheckItems, so no check stops the
 * others, and faults come out in the order of the controls' names.
 */
#include "tests/windows_driver/native_checks.h"

#include <algorithm>
#include <map>

namespace {

// The common control that stands for each kind of control.
const std::map<std::string, std::string>& ExpectedClasses() {
  // Types missing from this map are skipped entirely by CheckWindow, so a type gets no native
  // checks until it is listed here. A list box with headings is checked against SysListView32
  // instead of the class given here.
  static const std::map<std::string, std::string> classes{{"TLabel", "Static"},
                                                          {"TButton", "Button"},
                                                          {"TCheckBox", "Button"},
                                                          {"TPanel", "TavrekPanel"},
                                                          {"TComboBox", "ComboBox"},
                                                          {"TListBox", "ListBox"},
                                                          {"TCheckListBox", "ListBox"},
                                                          {"TRadioGroup", "Button"},
                                                          {"TEdit", "Edit"},
                                                          {"TMemo", "Edit"},
                                                          {"TTrackBar", "msctls_trackbar32"},
                                                          {"TStatusBar", "msctls_statusbar32"},
                                                          {"TImage", "Static"}};
  return classes;
}

// The size test lets texts of different lengths fail without the call; CompareStringA with
// NORM_IGNORECASE then matches the rest without regard to case.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         ::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()),
                          b.c_str(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

// A list box described with headings is shown natively as a list view, so it is checked as a
// table; without headings it stays a plain list box.
bool IsTable(const DescribedControl& control) {
  return control.type == "TListBox" && !control.headings.empty();
}

// The edit field that shows an edit box's text or a combo box's.
HWND EditFieldOf(const DescribedControl& control, HWND native) {
  // A combo box's text sits in its first child of class Edit; other types have no field, which
  // skips the scroll check.
  if (control.type == "TEdit") return native;
  if (control.type == "TComboBox") return ::FindWindowExW(native, nullptr, L"Edit", nullptr);
  return nullptr;
}

// Whether the status bar shows the text, whole or shortened in its middle where the bar is too
// narrow for it: the text's start, an ellipsis, and the text's end.
bool ShowsWholeOrShortened(HWND bar, const std::string& text) {
  // Both texts are widened so that the ellipsis is one character and sizes count characters. For
  // "abcdefgh" shown as "abc…gh", head is "abc" and tail is "gh"; 3 + 2 < 8, and the text starts
  // with the head and ends with the tail, so it counts as shortened.
  const std::wstring shown = WideFromAnsi(NativeText(bar));
  const std::wstring whole = WideFromAnsi(text);
  if (shown == whole) return true;
  // Only the first ellipsis splits the shown text, and the strict size test rejects a shown text
  // as long as the whole.
  const size_t ellipsis = shown.find(L'\u2026');
  if (ellipsis == std::wstring::npos) return false;
  const std::wstring head = shown.substr(0, ellipsis);
  const std::wstring tail = shown.substr(ellipsis + 1);
  return head.size() + tail.size() < whole.size() && whole.starts_with(head) &&
         whole.ends_with(tail);
}

// The window that has the keyboard focus in the thread of the given window.
HWND FocusOfThreadOf(HWND window) {
  // cbSize must be set before the call. A failure gives null, which never equals the field, so the
  // scroll check then runs.
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// Holds the window, for reading tables, and a reference to the caller's fault list, which must
// outlive the Checker. Each check appends one line for each mismatch and returns nothing.
class Checker {
 public:
  Checker(const ProgramWindow& window, std::vector<std::string>& faults)
      : window_(window), faults_(faults) {}

  // Records a fault only when same is false. The native and wanted strings serve only the message,
  // so callers pass readable forms such as "checked".
  void Expect(const DescribedControl& control, bool same, const std::string& what,
              const std::string& native, const std::string& wanted) {
    if (!same) {
      faults_.push_back(control.name + " (" + control.type + "): " + what + " shows \"" + native +
                        "\", should be \"" + wanted + "\"");
    }
  }

  void CheckMenuItem(const DescribedControl& control) {
    if (control.text == "-") return;  // a separator has no command of its own
    // A hidden menu item must be described by the program as "absent" from the menu.
    if (!control.shown) {
      Expect(control, control.menu == "absent", "the menu", control.menu, "absent");
      return;
    }
    // Builds the menu's expected form. For example, "Open" checked, not radio and disabled gives
    // "Open|checked|disabled". Any checks value other than "1" counts as unchecked.
    std::string wanted = control.text;
    wanted += control.checks == "1" ? "|checked" : "|unchecked";
    if (control.radio) wanted += "|radio";
    if (!control.enabled) wanted += "|disabled";
    Expect(control, control.menu == wanted, "the menu", control.menu, wanted);
  }

  void CheckWindow(const DescribedControl& control, HWND native) {
    const auto expected_class = ExpectedClasses().find(control.type);
    // Types without an expected class, menu items among them, get no window checks.
    if (expected_class == ExpectedClasses().end()) return;
    // A listed type with no child of its id is a fault; the later checks all need the window.
    if (native == nullptr) {
      faults_.push_back(control.name + " (" + control.type + ") has no native control");
      return;
    }
    const std::string class_name = NativeClass(native);
    const std::string wanted_class = IsTable(control) ? "SysListView32" : expected_class->second;
    Expect(control, SameIgnoringCase(class_name, wanted_class), "its class", class_name,
           wanted_class);
    // IsWindowVisible also requires every parent to be visible, so a control on a hidden panel
    // reads as hidden.
    const bool visible = ::IsWindowVisible(native) != 0;
    Expect(control, visible == control.shown, "its visibility", visible ? "shown" : "hidden",
           control.shown ? "shown" : "hidden");
    const bool enabled = ::IsWindowEnabled(native) != 0;
    Expect(control, enabled == control.enabled, "its enabling", enabled ? "enabled" : "disabled",
           control.enabled ? "enabled" : "disabled");
    const std::string& type = control.type;
    // A trackbar is checked by its position against the described selected value only; its text
    // and items are not compared.
    if (type == "TTrackBar") {
      const int position = static_cast<int>(::SendMessageW(native, TBM_GETPOS, 0, 0));
      Expect(control, position == control.selected, "its position", std::to_string(position),
             std::to_string(control.selected));
      return;
    }
    if (IsTable(control)) {
      // A hidden table's rows and headings are not read, so the cross-process reads are made only
      // for tables the user can see.
      if (!control.shown) return;
      // Rows come back with their cells joined by kCellSeparator, the form the description uses
      // for a table's items.
      CheckItems(control, window_.TableRows(native));
      const std::vector<std::string> headings = window_.TableHeadings(native);
      if (headings != control.headings) {
        faults_.push_back(control.name + ": the table's headings differ, " +
                          std::to_string(headings.size()) + " for " +
                          std::to_string(control.headings.size()));
      }
      // Searching from -1 gives the first selected row, or -1 when none is selected.
      const int selected = static_cast<int>(
          ::SendMessageW(native, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
      Expect(control, selected == control.selected, "its selection", std::to_string(selected),
             std::to_string(control.selected));
      return;
    }
    if (type == "TStatusBar") {
      const std::string text = NativeText(native);
      // The wanted string mentions shortening only for the message; ShowsWholeOrShortened alone
      // decides the match.
      Expect(control, ShowsWholeOrShortened(native, control.text), "its text", text,
             control.text + " (or shortened in its middle)");
    } else if (type != "TListBox" && type != "TCheckListBox") {
      // List boxes are not compared by window text; their items and selection are checked below
      // instead.
      const std::string text = NativeText(native);
      Expect(control, text == control.text, "its text", text, control.text);
    }
    // A box shows its text from the first letter, not scrolled sideways to its end.
    if (const HWND field = EditFieldOf(control, native); field != nullptr && control.shown &&
                                                         !control.text.empty() &&
                                                         FocusOfThreadOf(field) != field) {
      // For a single-line edit this gives the index of the first visible character, so 0 means the
      // text starts at its first letter. A focused field is skipped because its caret may have
      // scrolled it.
      const LRESULT first = ::SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0);
      Expect(control, first == 0, "its first letter shown", "letter " + std::to_string(first),
             "letter 0");
    }
    // The lists' items are read where the user sees them: reading them all each time takes a
    // while under Wine, and each panel's lists show when the panel opens.
    if (!control.shown) return;
    if (type == "TComboBox") CheckItems(control, ComboItems(native));
    if (type == "TListBox" || type == "TCheckListBox") {
      CheckItems(control, ListItems(native));
      // LB_GETCURSEL gives -1 when nothing is selected, which matches the description's default of
      // -1.
      const int selected = static_cast<int>(::SendMessageW(native, LB_GETCURSEL, 0, 0));
      Expect(control, selected == control.selected, "its selection", std::to_string(selected),
             std::to_string(control.selected));
    }
    if (type == "TCheckBox") {
      // Only BST_CHECKED counts as checked; any other state reads as unchecked.
      const bool checked = ::SendMessageW(native, BM_GETCHECK, 0, 0) == BST_CHECKED;
      Expect(control, checked == (control.checks == "1"), "its check mark",
             checked ? "checked" : "unchecked", control.checks == "1" ? "checked" : "unchecked");
    }
  }

  // The group's buttons are found by id rather than as its children. The group's index from
  // kFirstControlId picks a block of kMaxRadioItems ids starting at kFirstItemId, so the third
  // group's second item is kFirstItemId + 2 * kMaxRadioItems + 1.
  void CheckRadioItems(const DescribedControl& control, const std::map<int, HWND>& natives) {
    const int index = control.id - native::kFirstControlId;
    for (size_t i = 0; i < control.items.size(); ++i) {
      const int id = native::kFirstItemId + index * native::kMaxRadioItems + static_cast<int>(i);
      const auto found = natives.find(id);
      const HWND item = found == natives.end() ? nullptr : found->second;
      if (item == nullptr) {
        faults_.push_back(control.name + " has no button for its item " + control.items[i]);
        continue;
      }
      const std::string text = NativeText(item);
      Expect(control, text == control.items[i], "an item", text, control.items[i]);
      const bool checked = ::SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
      // Only the button at the selected index should be checked; with selected -1, every button
      // should be unchecked.
      const bool wanted = static_cast<int>(i) == control.selected;
      Expect(control, checked == wanted, "item " + control.items[i],
             checked ? "checked" : "unchecked", wanted ? "checked" : "unchecked");
    }
  }

 private:
  // Compares whole lists in order. On any difference, one line gives both counts and, when both
  // lists have items, their first items.
  void CheckItems(const DescribedControl& control, const std::vector<std::string>& items) {
    if (items == control.items) return;
    faults_.push_back(
        control.name + " (" + control.type + "): the list shows " + std::to_string(items.size()) +
        " items, should show " + std::to_string(control.items.size()) +
        (items.empty() || control.items.empty()
             ? std::string()
             : ", first \"" + items.front() + "\" for \"" + control.items.front() + "\""));
  }

  const ProgramWindow& window_;
  std::vector<std::string>& faults_;
};

}  // namespace

std::vector<std::string> NativeMismatches(const ProgramWindow& window) {
  std::vector<std::string> faults;
  Checker checker(window, faults);
  const auto controls = window.Describe();
  const std::map<int, HWND> natives = window.Natives();
  // An empty description is reported, and the loop then has nothing to check.
  if (controls.empty()) faults.push_back("the window described no controls");
  for (const auto& [name, control] : controls) {
    // Menu items have no native window of their own and are checked against the described menu
    // form.
    if (control.type == "TMenuItem") {
      checker.CheckMenuItem(control);
      continue;
    }
    const auto native = natives.find(control.id);
    checker.CheckWindow(control, native == natives.end() ? nullptr : native->second);
    // A radio group gets both the window checks of the group box and a check of each item's
    // button.
    if (control.type == "TRadioGroup") checker.CheckRadioItems(control, natives);
  }
  return faults;
}
