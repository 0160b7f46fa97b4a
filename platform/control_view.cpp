/*
 * Turns each control into the values its native control shows, then compares successive views to
 * find what a front end must update. NativeKindOf picks the native control and ViewOf copies the
 * fields that kind shows. ChangesBetween sets one bit per differing part. ViewTracker::Refresh
 * runs these over the window's controls, keeps the last view given to each, and adds the parts the
 * user changed by hand through Recheck. An image's pixels are shared with the previous view while
 * they are unchanged, so a refresh copies them only when they change.
 */
#include "platform/control_view.h"

namespace {

// The loop is false as soon as the control or any control it sits on is disabled. Visibility is
// not looked at, because the view keeps the control's own Visible flag.
bool ChainEnabled(const TControl& control) {
  for (const TControl* at = &control; at != nullptr; at = at->Parent()) {
    if (!at->Enabled) return false;
  }
  return true;
}

bool SamePicture(const Bitmap& a, const Bitmap& b) {
  return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

std::shared_ptr<const Bitmap> PictureOf(const TImage& image, const ControlView* previous) {
  // An image with no size has no picture, so no pixels are decoded or copied.
  if (image.PictureWidth() <= 0 || image.PictureHeight() <= 0) return nullptr;
  // Asking for the pixels may decode a waiting JPEG. Comparing them with the previous picture lets
  // an unchanged image keep sharing one Bitmap instead of holding a new copy.
  const Bitmap& picture = image.Picture();
  if (previous != nullptr && previous->picture != nullptr &&
      SamePicture(*previous->picture, picture)) {
    return previous->picture;
  }
  return std::make_shared<const Bitmap>(picture);
}

bool SamePictures(const std::shared_ptr<const Bitmap>& a, const std::shared_ptr<const Bitmap>& b) {
  // Two views holding the same shared Bitmap, or both holding none, are equal without comparing
  // pixels.
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return SamePicture(*a, *b);
}

}  // namespace

NativeKind NativeKindOf(const TControl& control) {
  switch (control.Kind()) {
    case ControlKind::kMenuItem:
      return NativeKind::kMenuItem;
    case ControlKind::kCheckBox:
      return NativeKind::kCheckBox;
    case ControlKind::kButton:
      return NativeKind::kButton;
    case ControlKind::kLabel:
      return NativeKind::kLabel;
    case ControlKind::kPanel:
      return NativeKind::kPanel;
    case ControlKind::kComboBox:
      return NativeKind::kComboBox;
    case ControlKind::kCheckListBox:
      return NativeKind::kCheckListBox;
    // A list that leads columns shows as one table. A list that is itself a column gets kNone, so
    // Refresh skips it.
    case ControlKind::kListBox: {
      const auto& list = static_cast<const TListBox&>(control);
      if (list.TableOf() != nullptr) return NativeKind::kNone;  // shown in its table
      return list.Columns().empty() ? NativeKind::kListBox : NativeKind::kTable;
    }
    case ControlKind::kRadioGroup:
      return NativeKind::kRadioGroup;
    case ControlKind::kEdit:
      return NativeKind::kEdit;
    case ControlKind::kMemo:
      return NativeKind::kMemo;
    case ControlKind::kTrackBar:
      return NativeKind::kTrackBar;
    case ControlKind::kStatusBar:
      return NativeKind::kStatusBar;
    case ControlKind::kImage:
      return NativeKind::kImage;
    case ControlKind::kTimer:
    case ControlKind::kOpenDialog:
      return NativeKind::kNone;
  }
  return NativeKind::kNone;
}

ControlView ViewOf(const TControl& control, const ControlView* previous) {
  ControlView view;
  view.kind = NativeKindOf(control);
  // A control with no native control gets a view of defaults only, which Refresh drops.
  if (view.kind == NativeKind::kNone) return view;
  view.visible = control.Visible;
  view.enabled = ChainEnabled(control);
  view.text = control.Caption;
  view.hint = control.Hint;
  switch (view.kind) {
    case NativeKind::kMenuItem:
      // A single entry holds the mark, in the same one-entry form as the check-box case.
      view.checks = {static_cast<const TMenuItem&>(control).Checked};
      break;
    case NativeKind::kCheckBox:
      view.checks = {static_cast<const TCheckBox&>(control).Checked};
      break;
    case NativeKind::kLabel:
      view.font_color = static_cast<const TLabel&>(control).FontColor;
      break;
    case NativeKind::kComboBox: {
      const auto& combo = static_cast<const TComboBox&>(control);
      // The box's edit text replaces the caption. Its selection is ItemIndex(), which is -1 when
      // the text matches no item.
      view.text = combo.Text;
      view.items = combo.Items;
      view.selected = combo.ItemIndex();
      break;
    }
    case NativeKind::kListBox:
    case NativeKind::kTable: {
      const auto& list = static_cast<const TListBox&>(control);
      view.items = list.Items;
      view.selected = list.ItemIndex;
      // The table's own items form its first column, and each further column adds its items in
      // order, so headings[0] is this list's heading and columns[0] is the second column.
      if (view.kind == NativeKind::kTable) {
        view.headings = list.Headings();
        for (const TListBox* column : list.Columns()) view.columns.push_back(column->Items);
      }
      break;
    }
    case NativeKind::kCheckListBox: {
      const auto& list = static_cast<const TCheckListBox&>(control);
      view.items = list.Items;
      view.selected = list.ItemIndex;
      // IsChecked reads missing Checked entries as unchecked, so checks always holds one mark per
      // item.
      for (size_t i = 0; i < list.Items.size(); ++i) {
        view.checks.push_back(list.IsChecked(static_cast<int>(i)));
      }
      break;
    }
    case NativeKind::kRadioGroup: {
      const auto& group = static_cast<const TRadioGroup&>(control);
      view.items = group.Items;
      view.selected = group.ItemIndex;
      break;
    }
    case NativeKind::kEdit:
      view.text = static_cast<const TEdit&>(control).Text;
      break;
    case NativeKind::kMemo:
      // A memo shows its lines as items and has no caption, so text is emptied to keep caption
      // edits from reporting kTextChanged.
      view.text.clear();
      view.items = static_cast<const TMemo&>(control).Lines;
      break;
    case NativeKind::kTrackBar: {
      const auto& bar = static_cast<const TTrackBar&>(control);
      // The slider reuses selected for its position, with min and max as its range.
      view.selected = bar.Position;
      view.min = bar.Min;
      view.max = bar.Max;
      break;
    }
    case NativeKind::kStatusBar:
      view.text = static_cast<const TStatusBar&>(control).SimpleText;
      break;
    case NativeKind::kImage: {
      const auto& image = static_cast<const TImage&>(control);
      view.text = image.PictureFile;
      view.picture = PictureOf(image, previous);
      break;
    }
    case NativeKind::kButton:
    case NativeKind::kPanel:
    case NativeKind::kNone:
      break;
  }
  return view;
}

unsigned ChangesBetween(const ControlView& before, const ControlView& after) {
  // A control whose kind changed, such as a list that gained columns and became a table, must have
  // everything given again.
  if (before.kind != after.kind) return kEverything;
  unsigned changes = 0;
  if (before.visible != after.visible) changes |= kVisibilityChanged;
  if (before.enabled != after.enabled) changes |= kEnablingChanged;
  if (before.text != after.text) changes |= kTextChanged;
  // Items, further columns and headings are all reported as the single kItemsChanged bit.
  if (before.items != after.items || before.columns != after.columns ||
      before.headings != after.headings) {
    changes |= kItemsChanged;
  }
  if (before.checks != after.checks) changes |= kChecksChanged;
  if (before.selected != after.selected) changes |= kSelectionChanged;
  if (before.min != after.min || before.max != after.max) changes |= kRangeChanged;
  if (!SamePictures(before.picture, after.picture)) changes |= kPictureChanged;
  if (before.font_color != after.font_color) changes |= kColorChanged;
  if (before.hint != after.hint) changes |= kHintChanged;
  return changes;
}

std::vector<ViewTracker::Change> ViewTracker::Refresh() {
  std::vector<Change> changes;
  for (TControl* control : window_.All()) {
    const auto shown = shown_.find(control);
    // Before the first refresh a control has no stored view, so before is null and the answer is
    // kEverything.
    const ControlView* before = shown == shown_.end() ? nullptr : &shown->second;
    ControlView now = ViewOf(*control, before);
    if (now.kind == NativeKind::kNone) continue;
    unsigned what = before == nullptr ? kEverything : ChangesBetween(*before, now);
    // Parts marked by Recheck are added even when the view is unchanged, and the mark is used up
    // here.
    if (const auto recheck = recheck_.find(control); recheck != recheck_.end()) {
      what |= recheck->second;
      recheck_.erase(recheck);
    }
    // A control with nothing changed is not reported, and its stored view and shared picture stay
    // as they were.
    if (what == 0) continue;
    changes.push_back(Change{control, what});
    shown_[control] = std::move(now);
  }
  return changes;
}

void ViewTracker::Recheck(const TControl& control, unsigned what) {
  // Marks accumulate by OR until the next refresh; kTextChanged (4) then kSelectionChanged (32)
  // gives 36.
  recheck_[&control] |= what;
}

const ControlView& ViewTracker::Shown(const TControl& control) const {
  // A control never refreshed answers one shared default view: kNone, invisible, disabled and
  // nothing selected.
  static const ControlView kNothingShown;
  const auto shown = shown_.find(&control);
  return shown == shown_.end() ? kNothingShown : shown->second;
}
