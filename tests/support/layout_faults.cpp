/*
 * Checks a computed window layout against the controls that are on the screen. Each one must have
 * a box, and the box must fit its native parent's box or the client area. Boxes and hosted
 * captions that share a parent must not overlap. Visibility and parents come from NativeParentOf,
 * so a control counts only if it and every native ancestor is visible.
 */
#include "tests/support/layout_faults.h"

#include <map>

#include "platform/control_view.h"

namespace {

bool OnTheScreen(const TControl& control, const ControlRegistry& window,
                 const WindowArrangement& arrangement) {
  const NativeKind kind = NativeKindOf(control);
  // Controls of no native kind and menu items take no box in the layout, so they are never
  // checked.
  if (kind == NativeKind::kNone || kind == NativeKind::kMenuItem) return false;
  for (const TControl* at = &control; at != nullptr;
       at = NativeParentOf(*at, window, arrangement)) {
    if (!at->Visible) return false;
  }
  return true;
}

bool Overlap(const Box& a, const Box& b) {
  // Edges that only touch do not overlap: a box at x=0 with width 10 and one at x=10 share no
  // pixel.
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

std::string Describe(const Box& box) {
  return "(" + std::to_string(box.x) + "," + std::to_string(box.y) + " " +
         std::to_string(box.width) + "x" + std::to_string(box.height) + ")";
}

}  // namespace

std::vector<std::string> LayoutFaults(const ControlRegistry& window,
                                      const WindowArrangement& arrangement,
                                      const WindowLayout& layout, int client_width,
                                      int client_height) {
  std::vector<std::string> faults;
  // What sits on each window: the controls and the hosted captions, by name.
  std::map<const TControl*, std::vector<std::pair<std::string, Box>>> on;
  for (const TControl* control : window.All()) {
    if (!OnTheScreen(*control, window, arrangement)) continue;
    const auto found = layout.boxes.find(control);
    if (found == layout.boxes.end()) {
      faults.push_back(control->Name() + " is on the screen but has no place");
      continue;
    }
    const Box& box = found->second;
    const TControl* parent = NativeParentOf(*control, window, arrangement);
    int width = client_width;
    int height = client_height;
    // A control with no native parent is measured against the window's client area.
    if (parent != nullptr) {
      const auto parent_box = layout.boxes.find(parent);
      if (parent_box == layout.boxes.end()) continue;  // told for the parent
      width = parent_box->second.width;
      height = parent_box->second.height;
    }
    // A picture or label with nothing to show may take no room; everything else takes some.
    const auto* image = dynamic_cast<const TImage*>(control);
    const auto* label = dynamic_cast<const TLabel*>(control);
    const bool may_be_empty = (image != nullptr && image->PictureWidth() <= 0) ||
                              (label != nullptr && label->Caption.empty());
    // Boxes are measured against their parent's size, starting from 0. In a 100x50 parent, a box
    // at x=90 with width 20 ends at 110 and is reported.
    if (box.x < 0 || box.y < 0 || box.Right() > width || box.Bottom() > height ||
        (!may_be_empty && (box.width <= 0 || box.height <= 0))) {
      faults.push_back(control->Name() + " at " + Describe(box) + " is not within its " +
                       std::to_string(width) + "x" + std::to_string(height) + " window");
    }
    // Boxes of no height, such as an empty label's, are left out of the overlap check.
    if (box.height > 0) on[parent].push_back({control->Name(), box});
    // A hosted caption takes part in the overlap check whatever the height of its control.
    if (const auto caption = layout.captions.find(control); caption != layout.captions.end()) {
      on[parent].push_back({control->Name() + "'s caption", caption->second});
    }
  }
  // Only boxes on the same parent are compared, each pair once.
  for (const auto& [parent, placed] : on) {
    for (size_t i = 0; i < placed.size(); ++i) {
      for (size_t j = i + 1; j < placed.size(); ++j) {
        if (Overlap(placed[i].second, placed[j].second)) {
          faults.push_back(placed[i].first + " " + Describe(placed[i].second) + " overlaps " +
                           placed[j].first + " " + Describe(placed[j].second));
        }
      }
    }
  }
  return faults;
}
