#include "platform/window_layout.h"

#include <algorithm>

#include "platform/captions.h"
#include "platform/control_view.h"

namespace {

using namespace layout;

constexpr int kRadioInset = 10;  // the items from the group's sides
// A combo box's room beside its text: the edges, the text's margins and the arrow's button.
constexpr int kComboChrome = 30;

class Scaled {
 public:
  explicit Scaled(int dpi) : dpi_(dpi) {}
  int operator()(int length) const { return ScaleLength(length, dpi_); }
  int Dpi() const { return dpi_; }

 private:
  int dpi_;
};

bool TakesRoom(const TControl& control) {
  const NativeKind kind = NativeKindOf(control);
  return control.Visible && kind != NativeKind::kNone && kind != NativeKind::kMenuItem;
}

bool IsInput(NativeKind kind) {
  return kind == NativeKind::kComboBox || kind == NativeKind::kEdit ||
         kind == NativeKind::kTrackBar;
}

bool IsRowItem(NativeKind kind) {
  return kind == NativeKind::kButton || kind == NativeKind::kCheckBox;
}

const WindowArrangement::Hosted* HostingOf(const TControl& control,
                                           const WindowArrangement& arrangement) {
  if (control.Parent() != nullptr) return nullptr;
  for (const WindowArrangement::Hosted& hosted : arrangement.hosted) {
    if (hosted.name == control.Name()) return &hosted;
  }
  return nullptr;
}

std::string SideCaptionOf(const TControl& control, const WindowArrangement& arrangement) {
  if (control.Parent() != nullptr) return std::string();
  for (const WindowArrangement::Captioned& captioned : arrangement.side_captions) {
    if (captioned.name == control.Name()) return captioned.caption;
  }
  return std::string();
}

bool Named(const TControl& control, const std::vector<std::string>& names) {
  return std::find(names.begin(), names.end(), control.Name()) != names.end();
}

// One piece of a panel's content: a field (a caption over one or more controls side by side),
// a text, a row of buttons or check boxes, or a single tall control; a panel on the panel is a
// group of its own.
struct Block {
  enum class Kind { kField, kText, kRow, kSingle, kGroup };
  Kind kind;
  std::vector<const TControl*> controls;
  const TControl* label = nullptr;   // a label of the panel that captions the field
  const TControl* hosted = nullptr;  // or the hosted control whose caption it carries
  std::string caption;               // the caption's text
  // A field whose box needs more than a column, for an item of its list: it spans the panel.
  int box_need = 0;
};

class Arranger {
 public:
  Arranger(const ControlRegistry& window, const WindowArrangement& arrangement,
           const TextMeasure& measure, int dpi, WindowLayout& layout)
      : window_(window), arrangement_(arrangement), measure_(measure), s_(dpi), layout_(layout) {}

  int ButtonWidth(const TControl& button) const {
    return std::max(s_(kMinimumButtonWidth),
                    measure_.Width(ShownCaption(button.Caption)) + s_(kButtonPadding));
  }

  int CheckBoxWidth(const TControl& box) const {
    return measure_.Width(ShownCaption(box.Caption)) + s_(kCheckMarkWidth) + s_(kGap);
  }

  // The width a combo box needs to show its widest item whole; 0 for the other controls.
  int BoxNeed(const TControl& control) const {
    if (NativeKindOf(control) != NativeKind::kComboBox) return 0;
    int widest = 0;
    for (const std::string& item : static_cast<const TComboBox&>(control).Items) {
      widest = std::max(widest, measure_.Width(item));
    }
    return widest > 0 ? widest + s_(kComboChrome) : 0;
  }

  // The width of a column when a panel's content of this width is set out in columns.
  int ColumnWidthIn(int width) const {
    const int gap = s_(kGap);
    const int columns = std::max(1, (width + gap) / (s_(kColumnWidth) + gap));
    return (width - (columns - 1) * gap) / columns;
  }

  int ImageWidth(const TControl& image) const { return s_(ImageSize(image).width); }
  int ImageHeight(const TControl& image) const { return s_(ImageSize(image).height); }

  // An image within `width`, its sides kept in proportion. An image without a picture shows
  // nothing and takes no room.
  Box FitImage(const TControl& image, int x, int y, int width) const {
    if (static_cast<const TImage&>(image).PictureWidth() <= 0) return Box{x, y, width, 0};
    int w = ImageWidth(image);
    int h = ImageHeight(image);
    if (w > width && w > 0) {
      h = h * width / w;
      w = width;
    }
    return Box{x, y, w, h};
  }

  int ControlHeight(const TControl& control, int width) const {
    switch (NativeKindOf(control)) {
      case NativeKind::kTrackBar:
        return s_(kTrackBarHeight);
      case NativeKind::kListBox:
      case NativeKind::kCheckListBox:
        return s_(kListHeight);
      case NativeKind::kTable:
        return s_(kTableHeight);
      case NativeKind::kMemo:
        return s_(kMemoHeight);
      case NativeKind::kRadioGroup: {
        const int items = static_cast<int>(static_cast<const TRadioGroup&>(control).Items.size());
        const int rows = RadioRows(items, width, s_.Dpi());
        return s_(kPanelTitleHeight) + rows * s_(kRadioItemHeight) + s_(kGap);
      }
      case NativeKind::kImage:
        return FitImage(control, 0, 0, width).height;
      case NativeKind::kLabel:
        return measure_.WrappedHeight(control.Caption, width);
      default:
        return s_(kControlHeight);
    }
  }

  std::vector<const TControl*> ContentOf(const TControl& panel) const {
    std::vector<const TControl*> content;
    for (const TControl* child : panel.Children()) {
      if (TakesRoom(*child)) content.push_back(child);
    }
    for (const WindowArrangement::Hosted& hosted : arrangement_.hosted) {
      if (hosted.host != panel.Name()) continue;
      const TControl* control = window_.Find(hosted.name);
      if (control != nullptr && control->Parent() == nullptr && TakesRoom(*control)) {
        content.push_back(control);
      }
    }
    return content;
  }

  std::vector<Block> BlocksOf(const std::vector<const TControl*>& content) const {
    std::vector<Block> blocks;
    const auto hosted = [this](const TControl* control) {
      return HostingOf(*control, arrangement_) != nullptr;
    };
    const auto unlabelled_input = [&](size_t i) {
      return i < content.size() && !hosted(content[i]) && IsInput(NativeKindOf(*content[i]));
    };
    for (size_t i = 0; i < content.size();) {
      const TControl* control = content[i];
      const NativeKind kind = NativeKindOf(*control);
      if (const WindowArrangement::Hosted* hosting = HostingOf(*control, arrangement_)) {
        blocks.push_back(Block{Block::Kind::kField, {control}, nullptr, control, hosting->caption});
        ++i;
      } else if (kind == NativeKind::kLabel) {
        const bool captions_next = i + 1 < content.size() && !hosted(content[i + 1]) &&
                                   (IsInput(NativeKindOf(*content[i + 1])) ||
                                    NativeKindOf(*content[i + 1]) == NativeKind::kButton);
        if (!captions_next) {
          blocks.push_back(Block{Block::Kind::kText, {control}, nullptr, nullptr, ""});
          ++i;
          continue;
        }
        Block field{Block::Kind::kField, {content[i + 1]}, control, nullptr, control->Caption};
        const bool buttons = NativeKindOf(*content[i + 1]) == NativeKind::kButton;
        i += 2;
        // The buttons a label names stand side by side under it, as its boxes do.
        const auto belongs = [&](size_t at) {
          return buttons ? at < content.size() && !hosted(content[at]) &&
                               NativeKindOf(*content[at]) == NativeKind::kButton
                         : unlabelled_input(at);
        };
        while (belongs(i)) field.controls.push_back(content[i++]);
        blocks.push_back(std::move(field));
      } else if (IsInput(kind)) {
        Block field{Block::Kind::kField, {control}, nullptr, nullptr, ""};
        ++i;
        while (unlabelled_input(i)) field.controls.push_back(content[i++]);
        blocks.push_back(std::move(field));
      } else if (IsRowItem(kind)) {
        Block row{Block::Kind::kRow, {}, nullptr, nullptr, ""};
        while (i < content.size() && !hosted(content[i]) && IsRowItem(NativeKindOf(*content[i]))) {
          row.controls.push_back(content[i++]);
        }
        blocks.push_back(std::move(row));
      } else if (kind == NativeKind::kPanel) {
        blocks.push_back(Block{Block::Kind::kGroup, {control}, nullptr, nullptr, ""});
        ++i;
      } else {
        blocks.push_back(Block{Block::Kind::kSingle, {control}, nullptr, nullptr, ""});
        ++i;
      }
    }
    for (Block& block : blocks) {
      if (block.kind != Block::Kind::kField) continue;
      for (const TControl* control : block.controls) {
        block.box_need = std::max(block.box_need, BoxNeed(*control));
      }
    }
    return blocks;
  }

  // The height of a row of buttons and check boxes broken to the width; places them when
  // asked.
  int LayOutRow(const Block& row, int x, int y, int width, bool place) {
    int at_x = x;
    int at_y = y;
    const int height = s_(kControlHeight);
    for (const TControl* control : row.controls) {
      const int w =
          std::min(width, NativeKindOf(*control) == NativeKind::kButton ? ButtonWidth(*control)
                                                                        : CheckBoxWidth(*control));
      if (at_x > x && at_x + w > x + width) {
        at_x = x;
        at_y += height + s_(kGap);
      }
      if (place) Place(control, Box{at_x, at_y, w, height});
      at_x += w + s_(kGap);
    }
    return at_y + height - y;
  }

  // Gives the control its place; the order of the first places is the order the user meets
  // the controls in.
  void Place(const TControl* control, const Box& box) {
    if (layout_.boxes.insert_or_assign(control, box).second) layout_.order.push_back(control);
  }

  int CaptionHeight(const Block& block) const {
    return block.label != nullptr || block.hosted != nullptr ? measure_.LineHeight() + s_(2) : 0;
  }

  int LayOutField(const Block& field, int x, int y, int width, bool place) {
    const int caption = CaptionHeight(field);
    if (place && field.label != nullptr) {
      Place(field.label, Box{x, y, width, measure_.LineHeight()});
    }
    if (place && field.hosted != nullptr) {
      layout_.captions[field.hosted] = Box{x, y, width, measure_.LineHeight()};
    }
    const int count = static_cast<int>(field.controls.size());
    const int each = (width - (count - 1) * s_(kGap)) / count;
    int height = 0;
    int at_x = x;
    for (const TControl* control : field.controls) {
      Box box{at_x, y + caption, each, ControlHeight(*control, each)};
      const NativeKind kind = NativeKindOf(*control);
      if (kind == NativeKind::kButton) box.width = std::min(each, ButtonWidth(*control));
      if (kind == NativeKind::kImage) box = FitImage(*control, at_x, y + caption, each);
      // A box spanning the panel for its long items is as wide as they need, within the panel.
      if (kind == NativeKind::kComboBox && field.box_need > 0 && each > ColumnWidthIn(width)) {
        box.width = std::min(each, std::max(BoxNeed(*control), ColumnWidthIn(width)));
      }
      if (place) Place(control, box);
      height = std::max(height, box.height);
      at_x += each + s_(kGap);
    }
    return caption + height;
  }

  int LayOutBlock(const Block& block, int x, int y, int width, bool place) {
    switch (block.kind) {
      case Block::Kind::kField:
        return LayOutField(block, x, y, width, place);
      case Block::Kind::kRow:
        return LayOutRow(block, x, y, width, place);
      case Block::Kind::kGroup: {
        const int height = LayOutPanel(*block.controls.front(), width, place);
        if (place) Place(block.controls.front(), Box{x, y, width, height});
        return height;
      }
      case Block::Kind::kText:
      case Block::Kind::kSingle: {
        const TControl& control = *block.controls.front();
        Box box{x, y, width, ControlHeight(control, width)};
        if (NativeKindOf(control) == NativeKind::kImage) box = FitImage(control, x, y, width);
        if (place) Place(&control, box);
        return box.height;
      }
    }
    return 0;
  }

  // Sets a run of blocks out in columns of equal width, filled top to bottom as evenly as they
  // go; answers the height used.
  int LayOutColumns(const std::vector<Block>& blocks, int x, int y, int width, bool place) {
    if (blocks.empty()) return 0;
    const int gap = s_(kGap);
    const int columns = std::max(1, (width + gap) / (s_(kColumnWidth) + gap));
    const int column_width = ColumnWidthIn(width);
    std::vector<int> heights;
    for (const Block& block : blocks) {
      heights.push_back(LayOutBlock(block, 0, 0, column_width, false));
    }
    const int limit = EvenColumnHeight(heights, gap, columns);
    int column = 0;
    int at_y = y;
    int bottom = y;
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (at_y > y && at_y - y + heights[i] > limit && column + 1 < columns) {
        ++column;
        at_y = y;
      }
      LayOutBlock(blocks[i], x + column * (column_width + gap), at_y, column_width, place);
      at_y += heights[i] + gap;
      bottom = std::max(bottom, at_y - gap);
    }
    return bottom - y;
  }

  // Lays out the panel's content in its client area; answers the panel's height.
  int LayOutPanel(const TControl& panel, int width, bool place) {
    const int padding = s_(kPanelPadding);
    const int top = panel.Caption.empty() ? padding : s_(kPanelTitleHeight) + s_(2);
    const int inner = width - 2 * padding;
    const std::vector<Block> blocks = BlocksOf(ContentOf(panel));
    int y = top;
    std::vector<Block> run;
    const auto flush = [&] {
      if (run.empty()) return;
      y += LayOutColumns(run, padding, y, inner, place) + s_(kGap);
      run.clear();
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
      const Block& block = blocks[i];
      // A group spans the panel, and so does a radio group, its items set out in columns, a
      // table, its columns side by side, a field whose box needs more than a column to show its
      // items whole, and a text that opens a run: it reads as a heading.
      const bool heading = block.kind == Block::Kind::kText && run.empty();
      const NativeKind kind = NativeKindOf(*block.controls.front());
      const bool wide = kind == NativeKind::kRadioGroup || kind == NativeKind::kTable ||
                        block.box_need > ColumnWidthIn(inner);
      if (block.kind == Block::Kind::kGroup || heading || wide) {
        flush();
        y += LayOutBlock(block, padding, y, inner, place) + s_(kGap);
      } else {
        run.push_back(block);
      }
    }
    flush();
    return std::max(y - s_(kGap), top) + padding;
  }

  int LayOutToolBar(int width) {
    const int margin = s_(kMargin);
    const int height = s_(kControlHeight);
    int x = margin;
    int y = margin;
    bool any = false;
    for (const std::string& name : arrangement_.tool_bar) {
      const TControl* button = window_.Find(name);
      if (button == nullptr || button->Parent() != nullptr || !TakesRoom(*button)) continue;
      const int w = ButtonWidth(*button);
      if (x > margin && x + w > width - margin) {
        x = margin;
        y += height + s_(4);
      }
      Place(button, Box{x, y, w, height});
      x += w + s_(4);
      any = true;
    }
    return any ? y + height + s_(kGap) : margin;
  }

  // The title, then the description: it keeps room for two lines at least and takes the room
  // that the panels and the left column below it leave, at most six lines while a panel is
  // open.
  int LayOutHeader(int y, int width, int bottom, int body_height) {
    const int margin = s_(kMargin);
    const int line = measure_.LineHeight();
    const int room_lines = (bottom - y - line - 2 * s_(kGap) - body_height) / line;
    const int most_lines =
        std::max(kMinDescriptionLines,
                 AnyPanelShown() ? std::min(kMaxDescriptionLines, room_lines) : room_lines);
    bool title = true;
    for (const std::string& name : arrangement_.header) {
      const TControl* label = window_.Find(name);
      if (label == nullptr || label->Parent() != nullptr || !TakesRoom(*label)) continue;
      int height = line;
      if (!title) {
        height = std::clamp(measure_.WrappedHeight(label->Caption, width - 2 * margin),
                            kMinDescriptionLines * line, most_lines * line);
      }
      Place(label, Box{margin, y, width - 2 * margin, height});
      y += height + s_(2);
      title = false;
    }
    return y + s_(kGap);
  }

  bool PlacedElsewhere(const TControl& control) const {
    return Named(control, arrangement_.tool_bar) || Named(control, arrangement_.header) ||
           Named(control, arrangement_.side) || Named(control, arrangement_.texts) ||
           HostingOf(control, arrangement_) != nullptr;
  }

  bool AnyPanelShown() const {
    for (const TControl* control : window_.All()) {
      if (IsWindowPanel(*control) && control->Visible) return true;
    }
    return false;
  }

  bool IsWindowPanel(const TControl& control) const {
    return control.Parent() == nullptr && NativeKindOf(control) == NativeKind::kPanel &&
           HostingOf(control, arrangement_) == nullptr;
  }

  // Answers the height the column takes, 0 when nothing in it takes room: a label without text
  // takes none.
  int LayOutSide(int top, int bottom, bool place) {
    const int x = s_(kMargin);
    const int width = s_(kSideWidth);
    std::vector<const TControl*> side;
    for (const std::string& name : arrangement_.side) {
      const TControl* control = window_.Find(name);
      if (control != nullptr && control->Parent() == nullptr) side.push_back(control);
    }
    // Whatever no place was made for still shows, at the foot of the column.
    for (const TControl* control : window_.All()) {
      const NativeKind kind = NativeKindOf(*control);
      if (control->Parent() == nullptr && kind != NativeKind::kPanel &&
          kind != NativeKind::kStatusBar && !PlacedElsewhere(*control)) {
        side.push_back(control);
      }
    }
    int y = top;
    for (const TControl* control : side) {
      if (!TakesRoom(*control)) continue;
      const NativeKind kind = NativeKindOf(*control);
      Box box{x, y, width, ControlHeight(*control, width)};
      if (kind == NativeKind::kImage) box = FitImage(*control, x, y, width);
      if (kind == NativeKind::kButton) box.width = std::min(width, ButtonWidth(*control));
      if (kind == NativeKind::kCheckBox) box.width = std::min(width, CheckBoxWidth(*control));
      if (kind == NativeKind::kLabel) {
        box.height = control->Caption.empty() ? 0 : std::max(0, std::min(box.height, bottom - y));
      }
      if (!SideCaptionOf(*control, arrangement_).empty()) {
        const int caption = measure_.LineHeight() + s_(2);
        if (place) layout_.captions[control] = Box{x, y, width, measure_.LineHeight()};
        box.y += caption;
        y += caption;
      }
      if (place) Place(control, box);
      if (box.height > 0) y += box.height + s_(kGap);
    }
    return y > top ? y - s_(kGap) - top : 0;
  }

  int PanelWidth(int width, bool beside_side) const {
    const int x = s_(kMargin) + (beside_side ? s_(kSideWidth) + s_(kMargin) : 0);
    return std::max(s_(kColumnWidth), width - x - s_(kMargin));
  }

  // The height the shown panels take, one under the other.
  int PanelsHeight(int width, bool beside_side) {
    int height = 0;
    for (const TControl* control : window_.All()) {
      if (!IsWindowPanel(*control) || !control->Visible) continue;
      if (height > 0) height += s_(kGap);
      height += LayOutPanel(*control, PanelWidth(width, beside_side), false);
    }
    return height;
  }

  // The panels take the width the left column leaves, all of it when the column is empty.
  // Answers where the room under them starts.
  int LayOutPanels(int top, int width, bool beside_side) {
    const int x = s_(kMargin) + (beside_side ? s_(kSideWidth) + s_(kMargin) : 0);
    const int panel_width = PanelWidth(width, beside_side);
    int y = top;
    for (const TControl* control : window_.All()) {
      if (!IsWindowPanel(*control) || !control->Visible) continue;
      const int height = LayOutPanel(*control, panel_width, true);
      Place(control, Box{x, y, panel_width, height});
      y += height + s_(kGap);
    }
    return y;
  }

  // The texts fill the panels' width from `top` down: each takes the lines its text breaks
  // into at that width, as many of them as the room down to `bottom` holds. A label without
  // text takes none.
  void LayOutTexts(int top, int bottom, int width, bool beside_side) {
    const int x = s_(kMargin) + (beside_side ? s_(kSideWidth) + s_(kMargin) : 0);
    const int text_width = PanelWidth(width, beside_side);
    int y = top;
    for (const std::string& name : arrangement_.texts) {
      const TControl* label = window_.Find(name);
      if (label == nullptr || label->Parent() != nullptr || !TakesRoom(*label)) continue;
      int height = 0;
      if (!label->Caption.empty()) {
        height = std::clamp(ControlHeight(*label, text_width), 0, std::max(0, bottom - y));
      }
      Place(label, Box{x, y, text_width, height});
      if (height > 0) y += height + s_(kGap);
    }
  }

 private:
  WindowArrangement::Size ImageSize(const TControl& image) const {
    for (const WindowArrangement::Size& size : arrangement_.images) {
      if (size.name == image.Name()) return size;
    }
    const auto& picture = static_cast<const TImage&>(image);
    if (picture.PictureWidth() > 0 && picture.PictureHeight() > 0) {
      return WindowArrangement::Size{image.Name(), picture.PictureWidth(), picture.PictureHeight()};
    }
    return WindowArrangement::Size{image.Name(), kDefaultImage, kDefaultImage};
  }

  const ControlRegistry& window_;
  const WindowArrangement& arrangement_;
  const TextMeasure& measure_;
  Scaled s_;
  WindowLayout& layout_;
};

}  // namespace

int ScaleLength(int length, int dpi) {
  return (length * dpi + 48) / 96;
}

const TControl* NativeParentOf(const TControl& control, const ControlRegistry& window,
                               const WindowArrangement& arrangement) {
  if (control.Parent() != nullptr) return control.Parent();
  const WindowArrangement::Hosted* hosting = HostingOf(control, arrangement);
  if (hosting == nullptr) return nullptr;
  const TControl* host = window.Find(hosting->host);
  return host != nullptr && NativeKindOf(*host) == NativeKind::kPanel ? host : nullptr;
}

std::string HostedCaptionOf(const TControl& control, const WindowArrangement& arrangement) {
  if (const WindowArrangement::Hosted* hosting = HostingOf(control, arrangement)) {
    return hosting->caption;
  }
  return SideCaptionOf(control, arrangement);
}

WindowLayout LayOutWindow(const ControlRegistry& window, const WindowArrangement& arrangement,
                          int client_width, int client_height, int status_height,
                          const TextMeasure& measure, int dpi) {
  WindowLayout layout;
  layout.status_height = status_height;
  Arranger arranger(window, arrangement, measure, dpi, layout);
  const int body_bottom = client_height - status_height - ScaleLength(kMargin, dpi);
  const int header_top = arranger.LayOutToolBar(client_width);
  const int side_height = arranger.LayOutSide(header_top, body_bottom, false);
  const bool side = side_height > 0;
  const int body_height = std::max(side_height, arranger.PanelsHeight(client_width, side));
  const int body_top = arranger.LayOutHeader(header_top, client_width, body_bottom, body_height);
  arranger.LayOutSide(body_top, body_bottom, true);
  const int under_panels = arranger.LayOutPanels(body_top, client_width, side);
  arranger.LayOutTexts(under_panels, body_bottom, client_width, side);
  for (const TControl* control : window.All()) {
    if (NativeKindOf(*control) == NativeKind::kStatusBar && control->Parent() == nullptr &&
        control->Visible) {
      layout.boxes[control] = Box{0, client_height - status_height, client_width, status_height};
    }
  }
  return layout;
}

int EvenColumnHeight(const std::vector<int>& heights, int gap, int columns) {
  // The columns a height needs when each is filled until the next block would pass it.
  const auto columns_needed = [&](int limit) {
    int needed = 1;
    int used = -gap;
    for (const int height : heights) {
      if (used >= 0 && used + gap + height > limit) {
        ++needed;
        used = -gap;
      }
      used += gap + height;
    }
    return needed;
  };
  int low = 0;
  int high = -gap;
  for (const int height : heights) {
    low = std::max(low, height);
    high += gap + height;
  }
  high = std::max(high, low);
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (columns_needed(middle) <= columns) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

int RadioColumns(int width, int dpi) {
  const int inset = ScaleLength(kRadioInset, dpi);
  return std::max(1, (width - 2 * inset) / ScaleLength(layout::kColumnWidth, dpi));
}

int RadioRows(int items, int width, int dpi) {
  const int columns = RadioColumns(width, dpi);
  return (items + columns - 1) / columns;
}

Box RadioItemBox(const Box& group, int index, int count, int dpi) {
  const int inset = ScaleLength(kRadioInset, dpi);
  const int columns = RadioColumns(group.width, dpi);
  const int rows = std::max(1, RadioRows(count, group.width, dpi));
  const int column_width = (group.width - 2 * inset) / columns;
  return Box{group.x + inset + (index / rows) * column_width,
             group.y + ScaleLength(layout::kPanelTitleHeight, dpi) +
                 (index % rows) * ScaleLength(layout::kRadioItemHeight, dpi),
             std::max(0, column_width - ScaleLength(layout::kGap, dpi)),
             ScaleLength(layout::kRadioItemHeight - 2, dpi)};
}
