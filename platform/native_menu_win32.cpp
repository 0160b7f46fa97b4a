/*
 * Builds the frame's menu bar from the registry's menu items and reads one item back as text.
 * BuildMenuBar gives every control the command id kFirstControlId plus its place in the registry,
 * and takes the controls without a parent as the bar's titles. AppendItem then adds each visible
 * item, with a popup of its own for any item that has visible children. DescribeMenuItem finds an
 * item by that id and writes its caption followed by its flags.
 */
#include "platform/native_window_win32.h"

#include <iterator>
#include <unordered_map>

namespace native {

namespace {

using Ids = std::unordered_map<const TControl*, int>;

// Keeps only the menu items among the controls, and of those only the visible ones, in their given
// order.
std::vector<const TMenuItem*> ShownItems(const std::vector<TControl*>& controls) {
  std::vector<const TMenuItem*> items;
  for (const TControl* control : controls) {
    const auto* item = dynamic_cast<const TMenuItem*>(control);
    if (item != nullptr && item->Visible) items.push_back(item);
  }
  return items;
}

// An item under a disabled one is disabled too: the user cannot reach it.
void AppendItem(HMENU menu, const TMenuItem& item, const Ids& ids, bool reachable) {
  // Once a disabled ancestor is met this stays false all the way down: under a disabled Recent, an
  // enabled item shows disabled.
  reachable = reachable && item.Enabled;
  // A caption of exactly "-" becomes a separator, with no id, state or children.
  if (item.Caption == "-") {
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return;
  }
  std::wstring text = WideFromAnsi(item.Caption);
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
  info.fType = item.RadioItem ? MFT_RADIOCHECK : MFT_STRING;
  info.fState =
      (item.Checked ? MFS_CHECKED : MFS_UNCHECKED) | (reachable ? MFS_ENABLED : MFS_DISABLED);
  // at throws for an item the map does not hold.
  info.wID = static_cast<UINT>(ids.at(&item));
  info.dwTypeData = text.data();
  const std::vector<const TMenuItem*> children = ShownItems(item.Children());
  if (!children.empty()) {
    const HMENU submenu = ::CreatePopupMenu();
    for (const TMenuItem* child : children) AppendItem(submenu, *child, ids, reachable);
    info.fMask |= MIIM_SUBMENU;
    info.hSubMenu = submenu;
  }
  ::InsertMenuItemW(menu, ::GetMenuItemCount(menu), TRUE, &info);
}

}  // namespace

HMENU BuildMenuBar(const ControlRegistry& controls) {
  Ids ids;
  std::vector<TControl*> titles;
  for (size_t i = 0; i < controls.All().size(); ++i) {
    TControl* control = controls.All()[i];
    // The third control (i = 2) gets kFirstControlId + 2, so a menu command's id leads back to its
    // control.
    ids[control] = kFirstControlId + static_cast<int>(i);
    if (control->Parent() == nullptr) titles.push_back(control);
  }
  const HMENU bar = ::CreateMenu();
  for (const TMenuItem* title : ShownItems(titles)) AppendItem(bar, *title, ids, true);
  return bar;
}

std::string DescribeMenuItem(HMENU bar, int id) {
  wchar_t text[256] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
  info.dwTypeData = text;
  // One character is kept spare, so the text stays terminated.
  info.cch = static_cast<UINT>(std::size(text) - 1);
  // Returns "absent" without a bar or for an unknown id; otherwise a value such as
  // "&Open|unchecked|disabled".
  if (bar == nullptr || !::GetMenuItemInfoW(bar, static_cast<UINT>(id), FALSE, &info)) {
    return "absent";
  }
  std::string described = AnsiFromWide(text);
  described += (info.fState & MFS_CHECKED) ? "|checked" : "|unchecked";
  if (info.fType & MFT_RADIOCHECK) described += "|radio";
  if (info.fState & MFS_DISABLED) described += "|disabled";
  return described;
}

}  // namespace native
