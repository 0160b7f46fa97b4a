#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"

// Where each control of a window goes on the desktop. Neither the program nor its controls give
// positions, so the desktop front end arranges them itself, the same way for every window:
//
//   the tool bar: its buttons in a row, wrapped when the window is narrow;
//   the header: the title and description labels across the window, the description taking
//   more lines while no panel is open;
//   on the left, a column of the pictures and start controls named by the arrangement, which
//   gives its room to the panels while nothing in it shows;
//   on the right, the panels that show, one under the other. A panel sets its controls out in
//   columns (as many as its width holds), each label above the boxes it names; a panel on a
//   panel spans its width;
//   under the panels, across the same width, the texts named by the arrangement, one under the
//   other, down to the status bar;
//   the status bar along the bottom.
//
// Only shown controls take room, so a panel closes up around what it hides; a picture takes
// room only while it has one to show. Lengths are given for 96 dots per inch and scaled to the
// window's resolution.

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool operator==(const Box&) const = default;
};

// What the front end knows of the window's named places.
struct WindowArrangement {
  // A control without a parent that shows on a panel, under a caption of its own.
  struct Hosted {
    std::string name;
    std::string host;
    std::string caption;
  };
  struct Size {
    std::string name;
    int width;
    int height;
  };
  std::vector<std::string> tool_bar;  // the tool bar's buttons, in order
  std::vector<std::string> header;    // labels across the top; the first is the title
  std::vector<std::string> side;      // the left column, in order
  // Labels of long texts that take the room the panels leave beside the left column, in order.
  std::vector<std::string> texts;
  std::vector<Hosted> hosted;
  // Captions over controls of the left column, as a panel's labels stand over its boxes.
  struct Captioned {
    std::string name;
    std::string caption;
  };
  std::vector<Captioned> side_captions;
  // The room of each picture; others take their picture's own size (at 96 dots per inch).
  std::vector<Size> images;
};

// The width of texts in the window's font, in its pixels.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int LineHeight() const = 0;
  virtual int Width(const std::string& text) const = 0;
  // The height of the text broken into lines no wider than `width`; one line at least.
  virtual int WrappedHeight(const std::string& text, int width) const = 0;
};

// Lengths at 96 dots per inch.
namespace layout {
inline constexpr int kMargin = 8;
inline constexpr int kGap = 6;
inline constexpr int kControlHeight = 23;  // a button, an edit, a closed combo box
inline constexpr int kTrackBarHeight = 30;
inline constexpr int kListHeight = 120;
inline constexpr int kTableHeight = 140;
inline constexpr int kMemoHeight = 100;
inline constexpr int kRadioItemHeight = 20;
inline constexpr int kPanelTitleHeight = 20;
inline constexpr int kPanelPadding = 8;
inline constexpr int kColumnWidth = 210;
inline constexpr int kSideWidth = 260;
inline constexpr int kMinimumButtonWidth = 72;
inline constexpr int kButtonPadding = 18;
inline constexpr int kCheckMarkWidth = 22;
inline constexpr int kDefaultImage = 64;
inline constexpr int kMaxDescriptionLines = 6;
inline constexpr int kMinDescriptionLines = 2;
}  // namespace layout

// A length at 96 dots per inch at the given resolution.
int ScaleLength(int length, int dpi);

// The control on whose native window the control's native control sits: its parent, the panel
// the arrangement hosts it on, or none (the window itself).
const TControl* NativeParentOf(const TControl& control, const ControlRegistry& window,
                               const WindowArrangement& arrangement);
// The caption the arrangement gives a control without a parent: a hosted control's or one of
// the left column's; empty for the others.
std::string HostedCaptionOf(const TControl& control, const WindowArrangement& arrangement);

struct WindowLayout {
  // Each shown control's place, in the client area of its native parent.
  std::unordered_map<const TControl*, Box> boxes;
  // The shown controls in the order the user meets them, as Tab goes: the tool bar's, the
  // header's, the left column's, then each panel's, column by column (a field's caption before
  // its boxes, a group's controls before the group).
  std::vector<const TControl*> order;
  // The caption of each shown hosted or captioned control, in the client area of its native
  // parent.
  std::unordered_map<const TControl*, Box> captions;
  // The height the status bar keeps at the bottom, as given.
  int status_height = 0;
};

// Lays out every shown control of the window in a client area of the given size. The status
// bar's own height is given, as the system sizes it.
WindowLayout LayOutWindow(const ControlRegistry& window, const WindowArrangement& arrangement,
                          int client_width, int client_height, int status_height,
                          const TextMeasure& measure, int dpi);

// The least height of columns that holds blocks of these heights, one under another with the
// gap between, in no more than `columns` columns filled top to bottom in their order.
int EvenColumnHeight(const std::vector<int>& heights, int gap, int columns);

// A radio group's items stand in columns of the width of a panel's, as many as the group's
// width holds, filled top to bottom.
int RadioColumns(int width, int dpi);
int RadioRows(int items, int width, int dpi);
// The place of item `index` of a radio group's `count` within the group's native parent.
Box RadioItemBox(const Box& group, int index, int count, int dpi);
