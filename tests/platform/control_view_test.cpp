/*
 * Checks how each control maps to a native kind and to a ControlView, a plain snapshot of what its
 * native control shows, and how ChangesBetween turns two snapshots into a mask of changed-part
 * bits. A ViewTracker over the registry takes such snapshots on each Refresh and returns only the
 * controls whose snapshot differs from the one it last kept. Recheck makes chosen parts come out
 * once more even when the snapshot is unchanged. Every test builds its controls on the fixture's
 * registry, which is made over its own event loop and headless dialogs.
 */
#include "platform/control_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Views : public ::testing::Test {
 protected:
  // Finds a control's entry in a Refresh result by comparing addresses and gives 0 when the
  // control is absent, so a test can tell "not reported" from a mask of parts.
  unsigned ChangeOf(const std::vector<ViewTracker::Change>& changes, const TControl& control) {
    const auto found = std::find_if(changes.begin(), changes.end(),
                                    [&](const auto& change) { return change.control == &control; });
    return found == changes.end() ? 0 : found->what;
  }

  // Declared before the registry, so the loop and the dialogs are built before it takes them and
  // are destroyed after it.
  EventLoop loop;
  HeadlessDialogs dialogs;
  ControlRegistry window{loop, dialogs};
};

TEST_F(Views, EachKindOfControlHasItsNativeKind) {
  TMenuItem item{window, "Item"};
  TLabel label{window, "Label"};
  TButton button{window, "Button"};
  TCheckBox check{window, "Check"};
  TPanel panel{window, "Panel"};
  TComboBox combo{window, "Combo"};
  TListBox list{window, "List"};
  TCheckListBox check_list{window, "CheckList"};
  TRadioGroup radio{window, "Radio"};
  TEdit edit{window, "Edit"};
  TMemo memo{window, "Memo"};
  TTrackBar track{window, "Track"};
  TStatusBar status{window, "Status"};
  TImage image{window, "Image"};
  TTimer timer{window, "Timer"};
  TOpenDialog dialog{window, "Dialog"};
  // A timer and an open dialog map to no native kind, so nothing on screen stands for them.
  const std::vector<std::pair<const TControl*, NativeKind>> expected{
      {&item, NativeKind::kMenuItem},    {&label, NativeKind::kLabel},
      {&button, NativeKind::kButton},    {&check, NativeKind::kCheckBox},
      {&panel, NativeKind::kPanel},      {&combo, NativeKind::kComboBox},
      {&list, NativeKind::kListBox},     {&check_list, NativeKind::kCheckListBox},
      {&radio, NativeKind::kRadioGroup}, {&edit, NativeKind::kEdit},
      {&memo, NativeKind::kMemo},        {&track, NativeKind::kTrackBar},
      {&status, NativeKind::kStatusBar}, {&image, NativeKind::kImage},
      {&timer, NativeKind::kNone},       {&dialog, NativeKind::kNone}};
  for (const auto& [control, kind] : expected) {
    EXPECT_EQ(NativeKindOf(*control), kind) << control->Name();
  }
}

// A table is one native control: its view carries the columns and headings, and a column has
// no native control of its own.
TEST_F(Views, ATableIsOneViewWithItsColumnsAndHeadings) {
  TListBox pilots{window, "PilotListBox"};
  TListBox kills{window, "KillListBox"};
  pilots.Heading = "Pilot";
  kills.Heading = "Victories";
  pilots.Items = {"Lt. Ivanov", "Cpt. Petrov"};
  kills.Items = {"003", "011"};
  EXPECT_EQ(NativeKindOf(kills), NativeKind::kListBox);
  // Adding a column makes the list a table and takes the native control from the column, which
  // just before was a list box of its own.
  pilots.AddColumn(kills);
  EXPECT_EQ(NativeKindOf(pilots), NativeKind::kTable);
  EXPECT_EQ(NativeKindOf(kills), NativeKind::kNone);
  pilots.ItemIndex = 1;
  // The table's view keeps its own items as the rows' first cells, one item list per added column,
  // and the headings of the table followed by those of its columns.
  const ControlView view = ViewOf(pilots);
  EXPECT_EQ(view.items, pilots.Items);
  EXPECT_EQ(view.columns, (std::vector<std::vector<std::string>>{{"003", "011"}}));
  EXPECT_EQ(view.headings, (std::vector<std::string>{"Pilot", "Victories"}));
  EXPECT_EQ(view.selected, 1);
  // A figure that changes in a column changes the table's rows.
  kills.Items[0] = "004";
  // The view taken before the change is compared with a fresh one, so the edited figure shows as
  // items changed; at the next line the heading change adds no bit beyond that.
  EXPECT_EQ(ChangesBetween(view, ViewOf(pilots)), kItemsChanged);
  kills.Heading = "Kills";
  EXPECT_EQ(ChangesBetween(view, ViewOf(pilots)), kItemsChanged);
}

TEST_F(Views, AViewHoldsWhatTheNativeControlShows) {
  TPanel panel{window, "Panel", nullptr, "Squadron Editor"};
  TComboBox combo{window, "Combo", &panel};
  combo.Items = {"One", "Two", "Two"};
  // Of the two items reading "Two", the one at position 2 is chosen, so the view keeps index 2 and
  // not 1.
  combo.SetItemIndex(2);
  combo.Hint = "Flights";
  TCheckListBox list{window, "List", &panel};
  list.Items = {"a", "b", "c"};
  list.SetChecked(1, true);
  TTrackBar track{window, "Track"};
  track.Min = 500;
  track.Max = 9950;
  track.SetPosition(3000);
  TMemo memo{window, "Memo"};
  memo.Lines = {"first", "second"};
  TStatusBar status{window, "Status"};
  status.SimpleText = "C:\\Campaign\\";
  // Both changes come after the children were made; ViewOf reads them when called, so the disabled
  // panel shows in its children's enabled flag, while the hidden combo shows only in its own view.
  panel.Enabled = false;
  combo.Visible = false;

  const ControlView combo_view = ViewOf(combo);
  EXPECT_EQ(combo_view.text, "Two");
  EXPECT_EQ(combo_view.selected, 2);  // the second "Two", as chosen
  EXPECT_EQ(combo_view.items.size(), 3u);
  EXPECT_EQ(combo_view.hint, "Flights");
  EXPECT_FALSE(combo_view.visible);
  EXPECT_FALSE(combo_view.enabled);  // its panel is disabled
  EXPECT_EQ(ViewOf(list).checks, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(ViewOf(list).enabled);
  EXPECT_TRUE(ViewOf(list).visible);  // the panel's visibility is the panel's
  const ControlView track_view = ViewOf(track);
  EXPECT_EQ(track_view.selected, 3000);
  EXPECT_EQ(track_view.min, 500);
  EXPECT_EQ(track_view.max, 9950);
  EXPECT_EQ(ViewOf(memo).items, memo.Lines);
  EXPECT_EQ(ViewOf(status).text, "C:\\Campaign\\");
  EXPECT_EQ(ViewOf(panel).text, "Squadron Editor");
}

TEST_F(Views, EachChangedPartIsReportedAndNoOther) {
  struct Case {
    const char* name;
    void (*change)(ControlView&);
    unsigned expected;
  };
  // Each case flips one field of a copy of the base and must report exactly its own bit; a change
  // of kind is reported as kEverything rather than a single part.
  const Case cases[] = {
      {"visible", [](ControlView& v) { v.visible = !v.visible; }, kVisibilityChanged},
      {"enabled", [](ControlView& v) { v.enabled = !v.enabled; }, kEnablingChanged},
      {"text", [](ControlView& v) { v.text += "x"; }, kTextChanged},
      {"items", [](ControlView& v) { v.items.push_back("x"); }, kItemsChanged},
      {"checks", [](ControlView& v) { v.checks = {true}; }, kChecksChanged},
      {"selected", [](ControlView& v) { v.selected = 1; }, kSelectionChanged},
      {"range", [](ControlView& v) { v.max = 5; }, kRangeChanged},
      {"colour", [](ControlView& v) { v.font_color = 0xFF; }, kColorChanged},
      {"hint", [](ControlView& v) { v.hint = "x"; }, kHintChanged},
      {"picture",
       [](ControlView& v) {
         v.picture = std::make_shared<const Bitmap>(Bitmap{1, 1, {0, 0, 0}});
       },
       kPictureChanged},
      {"kind", [](ControlView& v) { v.kind = NativeKind::kEdit; }, kEverything},
  };
  // The base is filled so each case's change really differs from it: checks start as {false}, so
  // the case's {true} is a change.
  ControlView base;
  base.kind = NativeKind::kComboBox;
  base.visible = true;
  base.enabled = true;
  base.checks = {false};
  for (const Case& c : cases) {
    ControlView changed = base;
    c.change(changed);
    EXPECT_EQ(ChangesBetween(base, changed), c.expected) << c.name;
  }
  EXPECT_EQ(ChangesBetween(base, base), 0u);
}

TEST_F(Views, TheTrackerAnswersOnlyWhatChangedSinceTheLastRefresh) {
  TLabel info{window, "InfoLabel", nullptr, "Tavrek"};
  TComboBox flights{window, "FlightBox"};
  flights.Items = {"One", "Two"};
  flights.SetItemIndex(1);
  TTimer timer{window, "Timer"};
  ViewTracker tracker(window);

  // The first refresh reports every control with a native view in full; the second finds nothing
  // new and is empty.
  const auto first = tracker.Refresh();
  ASSERT_EQ(first.size(), 2u);  // a timer shows nothing
  EXPECT_EQ(ChangeOf(first, info), kEverything);
  EXPECT_EQ(ChangeOf(first, flights), kEverything);
  EXPECT_TRUE(tracker.Refresh().empty());

  // "Three" is no item, so the text changes and the selection drops to -1: two bits at once.
  flights.UserChoose("Three");
  const auto typed = tracker.Refresh();
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(ChangeOf(typed, flights), kTextChanged | kSelectionChanged);
  EXPECT_EQ(tracker.Shown(flights).text, "Three");
  EXPECT_EQ(tracker.Shown(flights).selected, -1);

  // The user picked another item natively, and the program kept its own choice: the parts he
  // changed are given again although the view is the same.
  tracker.Recheck(flights, kTextChanged | kSelectionChanged);
  // The forced parts come out once; the refresh after it is empty again.
  EXPECT_EQ(ChangeOf(tracker.Refresh(), flights), kTextChanged | kSelectionChanged);
  EXPECT_TRUE(tracker.Refresh().empty());
}

TEST_F(Views, APictureIsComparedByItsPixelsAndKeptWhileTheSame) {
  TImage photo{window, "PilotPhoto"};
  photo.SetPicture(Bitmap{2, 1, {1, 2, 3, 4, 5, 6}});
  ViewTracker tracker(window);
  tracker.Refresh();
  const auto shown = tracker.Shown(photo).picture;
  ASSERT_NE(shown, nullptr);

  // New pixels equal to the kept ones report nothing, and the tracker keeps the shared picture it
  // already holds instead of the new one.
  photo.SetPicture(Bitmap{2, 1, {1, 2, 3, 4, 5, 6}});  // the same picture read again
  EXPECT_TRUE(tracker.Refresh().empty());
  EXPECT_EQ(tracker.Shown(photo).picture, shown);

  // One pixel byte differs, so the picture counts as changed and the kept copy takes the new value
  // 9.
  photo.SetPicture(Bitmap{2, 1, {1, 2, 3, 4, 9, 6}});
  EXPECT_EQ(ChangeOf(tracker.Refresh(), photo), kPictureChanged);
  EXPECT_EQ(tracker.Shown(photo).picture->rgb[4], 9);

  // A cleared image reports a picture change and leaves no picture in the kept view.
  photo.Clear();
  EXPECT_EQ(ChangeOf(tracker.Refresh(), photo), kPictureChanged);
  EXPECT_EQ(tracker.Shown(photo).picture, nullptr);
}

}  // namespace
