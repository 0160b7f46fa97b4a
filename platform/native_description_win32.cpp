/*
 * Builds the text a test driver reads of the window: one newline-ended record for each control
 * that has a native kind, with twelve tab-separated fields. DescribeControls takes each field from
 * the control's ControlView, from ShownOnDesktop and, for menu items, from the menu bar. List and
 * table data are joined by 0x1F and 0x1E, and free text passes through Escaped so that tabs and
 * line ends cannot split a record.
 */
#include "platform/native_window_win32.h"

// What a test driver learns of the window: every control as the program says it should show.

namespace native {

namespace {

bool ShownOnDesktop(const TControl& control, const ControlRegistry& controls,
                    const WindowArrangement& arrangement) {
  // Menu items use their own Showing(); any other control shows only if it and every native parent
  // above it are Visible.
  if (NativeKindOf(control) == NativeKind::kMenuItem) return control.Showing();
  for (const TControl* at = &control; at != nullptr;
       at = NativeParentOf(*at, controls, arrangement)) {
    if (!at->Visible) return false;
  }
  return true;
}

// A value of the description: tabs and line ends written as \t, \r and \n.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      // Doubling the backslash keeps a literal backslash followed by n in the text apart from an
      // escaped line end.
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string DescribeControls(const ControlRegistry& controls, const WindowArrangement& arrangement,
                             HMENU menu_bar) {
  std::string described;
  const std::vector<TControl*>& all = controls.All();
  for (size_t i = 0; i < all.size(); ++i) {
    const TControl& control = *all[i];
    const ControlView view = ViewOf(control);
    if (view.kind == NativeKind::kNone) continue;
    // Ids follow the control's position in the registry, skipped controls included, so a control
    // keeps its id whichever other controls have a native kind.
    const int id = kFirstControlId + static_cast<int>(i);
    std::string text = view.text;
    // The memo's first line is appended straight after the text with no break; later lines are
    // preceded by \r\n.
    if (view.kind == NativeKind::kMemo) {
      for (size_t line = 0; line < view.items.size(); ++line) {
        text += (line > 0 ? "\r\n" : "") + view.items[line];
      }
    }
    // A table's row is its cells parted by 0x1E.
    std::string items;
    // Items {a,b} with one column {x} give a, 0x1E, x, 0x1F, b, 0x1E; a column shorter than the
    // items leaves an empty cell.
    for (size_t item = 0; item < view.items.size(); ++item) {
      if (item > 0) items += '\x1f';
      items += view.items[item];
      for (const std::vector<std::string>& column : view.columns) {
        items += '\x1e';
        if (item < column.size()) items += column[item];
      }
    }
    std::string headings;
    for (size_t heading = 0; heading < view.headings.size(); ++heading) {
      if (heading > 0) headings += '\x1e';
      headings += view.headings[heading];
    }
    std::string checks;
    for (const bool check : view.checks) checks += check ? '1' : '0';
    const auto* item = dynamic_cast<const TMenuItem*>(&control);
    described += std::to_string(id) + '\t' + control.Name() + '\t' +
                 std::string(control.TypeName()) + '\t' +
                 (ShownOnDesktop(control, controls, arrangement) ? "1" : "0") + '\t' +
                 (view.enabled ? "1" : "0") + '\t' + Escaped(text) + '\t' + Escaped(items) + '\t' +
                 std::to_string(view.selected) + '\t' + checks + '\t' +
                 (item != nullptr && item->RadioItem ? "1" : "0") + '\t' +
                 (item != nullptr ? Escaped(DescribeMenuItem(menu_bar, id)) : std::string()) +
                 '\t' + Escaped(headings) + '\n';
  }
  return described;
}

}  // namespace native
