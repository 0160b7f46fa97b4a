/*
 * Implements a window's controls without pixels. Each control joins its window and its parent in
 * the constructor and leaves both in the destructor. The User... methods act as a user would: each
 * does nothing unless the control and every control it sits on is visible and enabled.
 * Program-side setters such as SetItemIndex, SetChecked and SetPosition change state without that
 * check. List boxes form tables by linking columns both ways, images decode JPEG pixels only when
 * first asked, and timers restart on the window's event loop whenever their switch or interval is
 * set.
 */
#include "platform/controls.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

void ControlRegistry::Remove(const TControl& control) {
  // A window's controls go in the reverse order they came, so the search starts at the back.
  const auto found = std::find(controls_.rbegin(), controls_.rend(), &control);
  // std::next(found).base() is the forward iterator to the element the reverse iterator points at;
  // a control not in the list is ignored.
  if (found != controls_.rend()) controls_.erase(std::next(found).base());
}

// The search is in construction order, so of two controls with one name the earlier is found; null
// when none matches.
TControl* ControlRegistry::Find(std::string_view name) const {
  for (TControl* control : controls_) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

TControl::TControl(ControlRegistry& window, std::string name, TControl* parent, std::string caption)
    : Caption(std::move(caption)), window_(window), name_(std::move(name)), parent_(parent) {
  // Joining happens in the base constructor, so All() lists controls in the order they were built.
  window_.Add(*this);
  if (parent_ != nullptr) parent_->children_.push_back(this);
}

// The control unlinks itself from its window and its parent. Its children are left without a
// parent rather than destroyed, so Showing and Reachable then treat them as top-level.
TControl::~TControl() {
  window_.Remove(*this);
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (TControl* child : children_) child->parent_ = nullptr;
}

bool TControl::Showing() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->Visible) return false;
  }
  return true;
}

bool TControl::Reachable() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_) {
    if (!control->Visible || !control->Enabled) return false;
  }
  return true;
}

bool TControl::UserClick() {
  if (!Reachable()) return false;
  Click();
  return true;
}

bool TControl::UserDoubleClick() {
  if (!Reachable()) return false;
  // A double click runs only OnDblClick, not Click.
  if (OnDblClick) OnDblClick();
  return true;
}

// Unlike UserClick, this runs even when the control cannot be reached.
void TControl::Click() {
  if (OnClick) OnClick();
}

bool TCheckBox::UserClick() {
  if (!Reachable()) return false;
  // The mark turns over before OnClick runs, so the handler reads the new state.
  Checked = !Checked;
  Click();
  return true;
}

void TMenuItem::SetChecked(bool checked) {
  Checked = checked;
  // Unchecking, a non-radio item, or an item without a parent touches no sibling.
  if (!checked || !RadioItem || Parent() == nullptr) return;
  for (TControl* sibling : Parent()->Children()) {
    auto* item = dynamic_cast<TMenuItem*>(sibling);
    // Only radio siblings with the same GroupIndex under the same parent lose their mark; siblings
    // that are not menu items fail the cast and are skipped.
    if (item != nullptr && item != this && item->RadioItem && item->GroupIndex == GroupIndex) {
      item->Checked = false;
    }
  }
}

bool TMenuItem::UserClick() {
  if (!Reachable()) return false;
  // A radio item always ends checked and a plain AutoCheck item flips. An item without AutoCheck
  // keeps its mark here and leaves it to OnClick.
  if (AutoCheck) SetChecked(RadioItem ? true : !Checked);
  Click();
  return true;
}

int TComboBox::ItemIndex() const {
  // The remembered position wins only while its item still reads as the text. Items {"A","A"} with
  // selected_ 1 and text "A" give 1, not 0; otherwise the first equal item is chosen.
  if (selected_ >= 0 && selected_ < static_cast<int>(Items.size()) && Items[selected_] == Text) {
    return selected_;
  }
  const auto it = std::find(Items.begin(), Items.end(), Text);
  return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

void TComboBox::SetItemIndex(int index) {
  const bool valid = index >= 0 && index < static_cast<int>(Items.size());
  // An index outside the items clears both the position and the text.
  selected_ = valid ? index : -1;
  Text = valid ? Items[index] : std::string();
}

int TComboBox::IndexOfItemText(const std::string& text) const {
  // An exact match wins over a case-insensitive one, so items {"abc","ABC"} with "ABC" give 1.
  const auto exact = std::find(Items.begin(), Items.end(), text);
  if (exact != Items.end()) return static_cast<int>(exact - Items.begin());
  const auto alike = std::find_if(Items.begin(), Items.end(), [&text](const std::string& item) {
    return EqualsIgnoreCase(item, text);
  });
  return alike == Items.end() ? -1 : static_cast<int>(alike - Items.begin());
}

namespace {

std::string QuotedItems(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "\"" : ", \"") + item + "\"";
  return list;
}

}  // namespace

bool TComboBox::UserChoose(const std::string& text) {
  if (!Reachable()) return false;
  if (ItemsOnly) {
    const int index = IndexOfItemText(text);
    // The throw comes before Text or selected_ is touched, so a refused choice leaves the box as
    // it was and OnChange does not run.
    if (index < 0) {
      throw ProgramError("\"" + text + "\" is not one of the choices (" + QuotedItems(Items) +
                         "): the box keeps \"" + Text + "\", and nothing was changed.");
    }
    // SetItemIndex puts the item's own spelling in place of the text as typed.
    SetItemIndex(index);
    if (OnChange) OnChange();
    return true;
  }
  // Free text forgets the chosen position, so ItemIndex falls back to searching the items for the
  // text.
  selected_ = -1;
  Text = text;
  if (OnChange) OnChange();
  return true;
}

bool TComboBox::UserChooseItem(int index) {
  if (!Reachable() || index < 0 || index >= static_cast<int>(Items.size())) return false;
  SetItemIndex(index);
  if (OnChange) OnChange();
  return true;
}

bool TListBox::UserSelect(int index) {
  if (!Reachable() || index < 0 || index >= static_cast<int>(Items.size())) return false;
  ItemIndex = index;
  Click();
  return true;
}

TListBox::~TListBox() {
  // Links are undone both ways: the list leaves the table it is a column of, and its own columns
  // become lists of their own.
  if (table_ != nullptr) std::erase(table_->columns_, this);
  for (TListBox* column : columns_) column->table_ = nullptr;
}

void TListBox::AddColumn(TListBox& column) {
  // Adding itself, or a column already here, does nothing. A column of another table moves to this
  // one, so a column belongs to one table at a time.
  if (&column == this || column.table_ == this) return;
  if (column.table_ != nullptr) std::erase(column.table_->columns_, &column);
  column.table_ = this;
  columns_.push_back(&column);
}

std::vector<std::string> TListBox::Headings() const {
  std::vector<std::string> headings{Heading};
  for (const TListBox* column : columns_) headings.push_back(column->Heading);
  return headings;
}

std::vector<std::string> TListBox::Row(int index) const {
  // An index outside a list's range gives an empty cell, so short columns pad the row.
  const auto item = [index](const TListBox& list) {
    return index >= 0 && index < static_cast<int>(list.Items.size()) ? list.Items[index]
                                                                     : std::string();
  };
  std::vector<std::string> row{item(*this)};
  for (const TListBox* column : columns_) row.push_back(item(*column));
  return row;
}

bool TCheckListBox::IsChecked(int index) const {
  return index >= 0 && index < static_cast<int>(Checked.size()) && Checked[index];
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(Items.size())) return;
  // Checked first grows with unchecked entries up to the item count, so it may be shorter than
  // Items until a mark is set.
  if (Checked.size() < Items.size()) Checked.resize(Items.size(), false);
  Checked[index] = checked;
}

bool TCheckListBox::UserToggle(int index) {
  if (!Reachable() || index < 0 || index >= static_cast<int>(Items.size())) return false;
  ItemIndex = index;
  // The item is selected before its mark flips and OnClickCheck runs.
  SetChecked(index, !IsChecked(index));
  if (OnClickCheck) OnClickCheck();
  return true;
}

bool TRadioGroup::UserSelect(int index) {
  if (!Reachable() || index < 0 || index >= static_cast<int>(Items.size())) return false;
  ItemIndex = index;
  Click();
  return true;
}

bool TEdit::UserType(const std::string& text) {
  if (!Reachable()) return false;
  std::string typed;
  // Each key reaches the handler by reference, and a key set to 0 is dropped. The new text
  // replaces the old only after all keys, so a handler zeroing digits turns "a1b" into "ab".
  for (char key : text) {
    if (OnKeyPress) OnKeyPress(key);
    if (key != 0) typed += key;
  }
  Text = std::move(typed);
  if (OnChange) OnChange();
  return true;
}

void TTrackBar::SetPosition(int position) {
  // std::clamp requires Min <= Max; with Min 0 and Max 10, a position of 15 gives 10.
  Position = std::clamp(position, Min, Max);
}

bool TTrackBar::UserSetPosition(int position) {
  if (!Reachable()) return false;
  SetPosition(position);
  if (OnChange) OnChange();
  return true;
}

void TImage::LoadFromFile(const std::string& path) {
  std::string bytes = ReadFileBytes(path);
  Bitmap loaded;
  const bool bmp = IsBmp(bytes);
  // A bitmap is decoded in full now. Any other file must have a readable JPEG header, which gives
  // only the size.
  if (!(bmp ? DecodeBmp(bytes, loaded) : ReadJpegSize(bytes, loaded))) {
    throw FileError("Not a picture: " + path);
  }
  // The old picture is replaced only after the new one has been read, so a throw leaves the old
  // one shown.
  picture_ = std::move(loaded);
  // A JPEG keeps its bytes for Picture() to decode later; a bitmap keeps none.
  undecoded_ = bmp ? std::string() : std::move(bytes);
  PictureFile = ShownPathText(path);
}

void TImage::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  // Dropping any waiting JPEG bytes keeps Picture() from later replacing this picture with the
  // decoded JPEG.
  undecoded_.clear();
  PictureFile.clear();
}

void TImage::Clear() {
  SetPicture(Bitmap{});
}

const Bitmap& TImage::Picture() const {
  // Decoding happens once: after it undecoded_ is empty, and later calls return the stored pixels.
  if (undecoded_.empty()) return picture_;
  Bitmap decoded;
  if (DecodeJpeg(undecoded_, decoded)) {
    picture_ = std::move(decoded);
  } else {
    // A broken body keeps the header's width and height and fills width*height*3 zero bytes, so a
    // 2x2 picture gives 12.
    picture_.rgb.assign(static_cast<size_t>(picture_.width) * picture_.height * 3, 0);
  }
  // Swapping with an empty string frees the bytes' memory, which clear() need not do.
  std::string().swap(undecoded_);
  return picture_;
}

TTimer::~TTimer() {
  // A running timer is stopped so the loop does not call back into a destroyed control.
  if (timer_) Window().Loop().StopTimer(*timer_);
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Rearm();
}

void TTimer::SetInterval(int interval_ms) {
  interval_ms_ = interval_ms;
  Rearm();
}

void TTimer::Rearm() {
  // Any running timer stops first, so setting the same values again still restarts the count.
  if (timer_) Window().Loop().StopTimer(*timer_);
  timer_.reset();
  // When disabled, or when the interval is zero or negative, no timer is left running.
  if (!enabled_ || interval_ms_ <= 0) return;
  // The callback captures this, which is why the destructor stops the timer.
  timer_ = Window().Loop().StartTimer(std::chrono::milliseconds(interval_ms_), [this] {
    if (OnTimer) OnTimer();
  });
}

bool TOpenDialog::Execute() {
  // The dialog's current fields, FileName among them, go to the window's dialog service.
  const OpenDialogRequest request{Title, Filter, DefaultExt, InitialDir, FileName};
  std::optional<std::string> chosen = Window().DialogService().OpenFile(request);
  // A cancelled dialog leaves FileName as it was and returns false.
  if (!chosen) return false;
  // FileName takes the choice before OnCanClose, so the handler can read it, and it keeps the
  // choice even when the handler refuses.
  FileName = *chosen;
  bool can_close = true;
  if (OnCanClose) OnCanClose(can_close);
  return can_close;
}
