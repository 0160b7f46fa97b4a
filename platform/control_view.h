#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"

// What a window of the desktop shows of a control: the values a native control takes from it.
// A front end keeps the view it last gave each native control and, after each event, gives
// it only what changed since.

// The native control that stands for a control of each kind.
enum class NativeKind {
  kNone,  // works behind the window: a timer, a file dialog
  kMenuItem,
  kLabel,
  kButton,
  kCheckBox,
  kPanel,
  kComboBox,
  kListBox,
  kTable,  // a list with further columns (TListBox::AddColumn); its columns have none
  kCheckListBox,
  kRadioGroup,
  kEdit,
  kMemo,
  kTrackBar,
  kStatusBar,
  kImage,
};

NativeKind NativeKindOf(const TControl& control);

struct ControlView {
  NativeKind kind = NativeKind::kNone;
  bool visible = false;  // the control's own flag: a native control hides with its parent
  bool enabled = false;  // the control and every control it sits on
  // The caption; the text of an edit or combo box; the status bar's simple text; an image's
  // picture file.
  std::string text;
  // A list's items, a radio group's, a combo box's; a memo's lines; a table's first column.
  std::vector<std::string> items;
  // A table's further columns, each with its items, and the headings of all its columns.
  std::vector<std::vector<std::string>> columns;
  std::vector<std::string> headings;
  // A check box's or menu item's mark (one entry); a check list's marks, one per item.
  std::vector<bool> checks;
  // The item selected, or a track bar's position.
  int selected = -1;
  int min = 0;
  int max = 0;
  unsigned font_color = 0;
  std::string hint;
  // The picture an image shows; shared with the view it came from while it is the same.
  std::shared_ptr<const Bitmap> picture;
};

// What changed between two views of one control.
enum ViewChange : unsigned {
  kVisibilityChanged = 1u << 0,
  kEnablingChanged = 1u << 1,
  kTextChanged = 1u << 2,
  kItemsChanged = 1u << 3,
  kChecksChanged = 1u << 4,
  kSelectionChanged = 1u << 5,
  kRangeChanged = 1u << 6,
  kPictureChanged = 1u << 7,
  kColorChanged = 1u << 8,
  kHintChanged = 1u << 9,
};
inline constexpr unsigned kEverything = (1u << 10) - 1;

// `previous` lends the picture it holds when the control still shows the same one, so the
// pixels are copied only when they change.
ControlView ViewOf(const TControl& control, const ControlView* previous = nullptr);
unsigned ChangesBetween(const ControlView& before, const ControlView& after);

// The views last given to the native controls of a window. Refresh takes a view of every
// control and answers, for each control whose view differs from the one given before, what
// differs; the first refresh answers every control with kEverything.
class ViewTracker {
 public:
  struct Change {
    TControl* control;
    unsigned what;
  };
  explicit ViewTracker(const ControlRegistry& window) : window_(window) {}
  std::vector<Change> Refresh();
  // The view last given to the control; an empty one before the first refresh.
  const ControlView& Shown(const TControl& control) const;
  // The user changed these parts of the native control himself, so it may no longer show its
  // view: the next refresh answers them as changed, whether the view changed or not.
  void Recheck(const TControl& control, unsigned what);

 private:
  const ControlRegistry& window_;
  std::unordered_map<const TControl*, ControlView> shown_;
  std::unordered_map<const TControl*, unsigned> recheck_;
};
