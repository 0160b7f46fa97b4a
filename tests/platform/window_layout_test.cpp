#include "platform/window_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fixed_width_measure.h"
#include "tests/support/layout_faults.h"

namespace {

using ::testing::IsEmpty;

TEST(WindowLayout, LengthsScaleWithTheResolution) {
  struct Case {
    int length;
    int dpi;
    int scaled;
  };
  for (const Case& c : {Case{23, 96, 23}, Case{23, 144, 35}, Case{8, 120, 10}, Case{0, 144, 0},
                        Case{228, 192, 456}}) {
    EXPECT_EQ(ScaleLength(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi;
  }
}

// A small window: three tool bar buttons, a title and a description, a picture on the left, a
// panel of fields with a group on it, free-standing boxes hosted on the panel, a status bar.
class SmallWindow : public ::testing::Test {
 protected:
  SmallWindow() {
    arrangement.tool_bar = {"NewCampaign", "CampButton", "MissionButton"};
    arrangement.header = {"InfoLabel", "DescLabel"};
    arrangement.side = {"CImage", "NewCampBox"};
    arrangement.hosted = {{"FlightBox", "Settings", "Flights per Squadron"},
                          {"SkillBox", "Settings", "Pilot Skill"}};
    arrangement.images = {{"CImage", 256, 192}};
    description.Caption = "Mode: Off-Line Career.\r\nFor documentation, see the README.";
    picture.SetPicture(Bitmap{4, 3, std::vector<unsigned char>(4 * 3 * 3, 128)});
    for (int i = 0; i < 6; ++i) {
      labels.push_back(
          std::make_unique<TLabel>(window, "Box" + std::to_string(i) + "Label", &panel, "Field"));
      boxes.push_back(std::make_unique<TComboBox>(window, "Box" + std::to_string(i), &panel));
    }
    group = std::make_unique<TPanel>(window, "Group", &panel, "Group");
    group_label = std::make_unique<TLabel>(window, "GroupBoxLabel", group.get(), "In the group");
    group_box = std::make_unique<TEdit>(window, "GroupBox", group.get());
  }

  WindowLayout LayOut(int width, int height, int dpi = 96) {
    return LayOutWindow(window, arrangement, width, height, ScaleLength(20, dpi), measure, dpi);
  }

  const Box& At(const WindowLayout& layout, const TControl& control) {
    static const Box kNowhere{-1, -1, 0, 0};
    const auto found = layout.boxes.find(&control);
    return found == layout.boxes.end() ? kNowhere : found->second;
  }

  EventLoop loop;
  HeadlessDialogs dialogs;
  ControlRegistry window{loop, dialogs};
  WindowArrangement arrangement;
  FixedWidthMeasure measure{7, 15};
  TButton new_campaign{window, "NewCampaign", nullptr, "New Campaign"};
  TButton camp{window, "CampButton", nullptr, "Campaign"};
  TButton mission{window, "MissionButton", nullptr, "Generate &Mission"};
  TLabel info{window, "InfoLabel", nullptr, "Tavrek 3.37"};
  TLabel description{window, "DescLabel"};
  TImage picture{window, "CImage"};
  TComboBox new_camp_box{window, "NewCampBox"};
  TEdit stray{window, "Stray"};  // named by no place: it goes to the foot of the left column
  TComboBox flights{window, "FlightBox"};
  TComboBox skill{window, "SkillBox"};
  TPanel panel{window, "Settings", nullptr, "General Settings"};
  std::vector<std::unique_ptr<TLabel>> labels;
  std::vector<std::unique_ptr<TComboBox>> boxes;
  std::unique_ptr<TPanel> group;
  std::unique_ptr<TLabel> group_label;
  std::unique_ptr<TEdit> group_box;
  TStatusBar status{window, "StatusBar"};
  TMenuItem files{window, "FilesMenu", nullptr, "&Files"};
  TTimer timer{window, "Timer"};
};

TEST_F(SmallWindow, EveryShownControlHasAPlaceWithinItsWindowAndNoneOverlap) {
  for (const auto& [width, height, dpi] :
       {std::tuple{984, 650, 96}, std::tuple{1400, 900, 96}, std::tuple{1476, 975, 144}}) {
    const WindowLayout layout = LayOut(width, height, dpi);
    EXPECT_THAT(LayoutFaults(window, arrangement, layout, width, height), IsEmpty())
        << width << "x" << height << " at " << dpi;
    EXPECT_EQ(layout.boxes.count(&files), 0u);
    EXPECT_EQ(layout.boxes.count(&timer), 0u);
  }
}

TEST_F(SmallWindow, TheToolBarRunsAlongTheTopAndWrapsWhenNarrow) {
  const WindowLayout wide = LayOut(984, 650);
  EXPECT_EQ(At(wide, camp).y, At(wide, new_campaign).y);
  EXPECT_EQ(At(wide, mission).y, At(wide, new_campaign).y);
  EXPECT_LT(At(wide, new_campaign).Right(), At(wide, camp).x);
  // "Generate Mission" is measured without its "&".
  EXPECT_EQ(At(wide, mission).width, 7 * 16 + layout::kButtonPadding);
  EXPECT_GT(At(wide, info).y, At(wide, camp).Bottom());

  const WindowLayout narrow = LayOut(150, 650);
  EXPECT_EQ(At(narrow, camp).y, At(narrow, new_campaign).y + layout::kControlHeight + 4);
  EXPECT_EQ(At(narrow, camp).x, At(narrow, new_campaign).x);
}

TEST_F(SmallWindow, ThePanelSetsItsFieldsOutInColumnsEachLabelAboveItsBox) {
  const WindowLayout layout = LayOut(984, 650);
  const Box& settings = At(layout, panel);
  EXPECT_GT(settings.x, At(layout, picture).Right());
  // 984 - 8 - 260 - 8 - 8 leaves 700 for the panel and 684 inside it: three columns of 220.
  std::vector<int> columns;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = At(layout, *boxes[i]);
    const Box& label = At(layout, *labels[i]);
    EXPECT_EQ(label.x, box.x);
    EXPECT_LE(label.Bottom(), box.y);
    if (std::find(columns.begin(), columns.end(), box.x) == columns.end()) columns.push_back(box.x);
  }
  EXPECT_EQ(columns.size(), 3u);
  // Read down, then across.
  EXPECT_EQ(At(layout, *boxes[1]).x, At(layout, *boxes[0]).x);
  EXPECT_GT(At(layout, *boxes[1]).y, At(layout, *boxes[0]).y);

  // The group spans the panel below the fields, its own controls inside it.
  const Box& group_box_at = At(layout, *group);
  EXPECT_EQ(group_box_at.x, layout::kPanelPadding);
  EXPECT_EQ(group_box_at.width, settings.width - 2 * layout::kPanelPadding);
  EXPECT_GT(group_box_at.y, At(layout, *boxes[0]).Bottom());
  EXPECT_LT(At(layout, *group_box).Right(), group_box_at.width);
}

TEST_F(SmallWindow, AHiddenControlTakesNoRoomAndTheOthersCloseUp) {
  const WindowLayout before = LayOut(500, 650);  // one column in the panel
  boxes[0]->Visible = false;
  labels[0]->Visible = false;
  const WindowLayout after = LayOut(500, 650);
  EXPECT_EQ(after.boxes.count(boxes[0].get()), 0u);
  EXPECT_EQ(At(after, *labels[1]).y, At(before, *labels[0]).y);
  EXPECT_LT(At(after, panel).height, At(before, panel).height);

  panel.Visible = false;
  const WindowLayout closed = LayOut(500, 650);
  EXPECT_EQ(closed.boxes.count(&panel), 0u);
  EXPECT_EQ(closed.boxes.count(&flights), 0u);  // hosted there
  EXPECT_THAT(LayoutFaults(window, arrangement, closed, 500, 650), IsEmpty());
}

TEST_F(SmallWindow, AHostedBoxShowsOnItsPanelUnderTheCaptionItIsGiven) {
  EXPECT_EQ(NativeParentOf(flights, window, arrangement), &panel);
  EXPECT_EQ(NativeParentOf(*boxes[0], window, arrangement), &panel);
  EXPECT_EQ(NativeParentOf(new_camp_box, window, arrangement), nullptr);
  EXPECT_EQ(HostedCaptionOf(flights, arrangement), "Flights per Squadron");
  EXPECT_EQ(HostedCaptionOf(new_camp_box, arrangement), "");

  const WindowLayout layout = LayOut(984, 650);
  const Box& box = At(layout, flights);
  const Box& caption = layout.captions.at(&flights);
  EXPECT_EQ(caption.x, box.x);
  EXPECT_LE(caption.Bottom(), box.y);
  EXPECT_LE(box.Right(), At(layout, panel).width);
  EXPECT_EQ(layout.captions.count(&new_camp_box), 0u);
}

TEST_F(SmallWindow, TheLeftColumnHoldsThePictureTheNamedControlsAndTheStrayOnes) {
  const WindowLayout layout = LayOut(984, 650);
  const Box& image = At(layout, picture);
  EXPECT_EQ(image.width, 256);
  EXPECT_EQ(image.height, 192);
  EXPECT_GE(image.y, At(layout, description).Bottom());
  EXPECT_GT(At(layout, new_camp_box).y, image.Bottom());
  EXPECT_GT(At(layout, stray).y, At(layout, new_camp_box).Bottom());
  EXPECT_EQ(At(layout, stray).x, image.x);
  // Without a picture the image takes no room, and the column closes up.
  picture.Clear();
  const WindowLayout empty = LayOut(984, 650);
  EXPECT_EQ(At(empty, picture).height, 0);
  EXPECT_EQ(At(empty, new_camp_box).y, image.y);
  // The status bar along the bottom.
  EXPECT_EQ(At(layout, status), (Box{0, 630, 984, 20}));
}

TEST_F(SmallWindow, TheDescriptionKeepsRoomForTwoToSixLines) {
  description.Caption = "Short";
  const int short_height = At(LayOut(984, 650), description).height;
  EXPECT_EQ(short_height, 2 * 15);
  description.Caption = std::string(4000, 'x');
  EXPECT_EQ(At(LayOut(984, 650), description).height, 6 * 15);
  // With no panel open it may take what the window has below it.
  panel.Visible = false;
  const WindowLayout open = LayOut(984, 650);
  EXPECT_GT(At(open, description).height, 6 * 15);
  EXPECT_THAT(LayoutFaults(window, arrangement, open, 984, 650), IsEmpty());
}

TEST_F(SmallWindow, ThePanelsTakeTheLeftColumnsRoomWhenNothingShowsThere) {
  const int beside = At(LayOut(984, 650), panel).x;
  picture.Clear();
  new_camp_box.Visible = false;
  stray.Visible = false;
  const WindowLayout layout = LayOut(984, 650);
  EXPECT_EQ(At(layout, panel).x, layout::kMargin);
  EXPECT_EQ(At(layout, panel).width, 984 - 2 * layout::kMargin);
  EXPECT_EQ(beside, 2 * layout::kMargin + layout::kSideWidth);
}

TEST_F(SmallWindow, ABoxOfTheLeftColumnStandsUnderItsCaption) {
  arrangement.side_captions = {{"NewCampBox", "New Campaign"}};
  EXPECT_EQ(HostedCaptionOf(new_camp_box, arrangement), "New Campaign");
  const WindowLayout layout = LayOut(984, 650);
  const Box& caption = layout.captions.at(&new_camp_box);
  const Box& box = At(layout, new_camp_box);
  EXPECT_EQ(caption.x, box.x);
  EXPECT_GT(caption.y, At(layout, picture).Bottom());
  EXPECT_LE(caption.Bottom(), box.y);
  EXPECT_GT(At(layout, stray).y, box.Bottom());
  EXPECT_THAT(LayoutFaults(window, arrangement, layout, 984, 650), IsEmpty());
}

// Tab goes through the controls in the order they stand: the tool bar, the header, the left
// column, then the panel column by column, each caption before its box, a group's controls
// before the group.
TEST_F(SmallWindow, TheOrderOfThePlacesIsTheOrderTheUserMeetsThem) {
  const WindowLayout layout = LayOut(984, 650);
  const auto position = [&](const TControl& control) {
    const auto found = std::find(layout.order.begin(), layout.order.end(), &control);
    EXPECT_NE(found, layout.order.end()) << control.Name();
    return static_cast<long>(found - layout.order.begin());
  };
  EXPECT_EQ(layout.order.size() + 1, layout.boxes.size());  // all but the status bar
  const std::vector<const TControl*> expected_run = {
      &new_campaign, &camp,         &mission, &info,           &description,
      &picture,      &new_camp_box, &stray,   labels[0].get(), boxes[0].get()};
  for (size_t i = 0; i < expected_run.size(); ++i) {
    EXPECT_EQ(position(*expected_run[i]), static_cast<long>(i)) << expected_run[i]->Name();
  }
  // Down the first column of the panel before the second.
  EXPECT_LT(position(*boxes[1]), position(*boxes[2]));
  EXPECT_LT(At(layout, *boxes[2]).y, At(layout, *boxes[1]).y);
  EXPECT_LT(position(*group_box), position(*group));
  EXPECT_LT(position(*boxes[5]), position(*group_box));
}

// A label over buttons captions them all, side by side in its column.
TEST_F(SmallWindow, TheButtonsALabelNamesStandSideBySideUnderIt) {
  TLabel photo{window, "PhotoLabel", &panel, "Pilot"};
  TButton left{window, "LPicButton", &panel, "<-"};
  TButton right{window, "RPicButton", &panel, "->"};
  for (const int width : {984, 500}) {
    const WindowLayout layout = LayOut(width, 650);
    const Box& l = At(layout, left);
    const Box& r = At(layout, right);
    EXPECT_EQ(l.y, r.y) << width;
    EXPECT_GT(r.x, l.Right()) << width;
    EXPECT_EQ(At(layout, photo).x, l.x) << width;
    EXPECT_LE(At(layout, photo).Bottom(), l.y) << width;
    EXPECT_THAT(LayoutFaults(window, arrangement, layout, width, 650), IsEmpty());
  }
}

// A box whose list holds an item wider than a column spans the panel, as wide as that item
// needs and never wider than the panel; the boxes of short items stay in their columns.
TEST_F(SmallWindow, ABoxOfLongItemsTakesTheRoomThePanelHas) {
  const std::string long_item = "Column of Type 97 Chi-Ha medium tanks, 2nd Tank Regiment";
  boxes[2]->Items = {"short", long_item};
  boxes[4]->Items = {std::string(200, 'w')};  // longer than the panel is wide
  const WindowLayout layout = LayOut(984, 650);
  const Box& settings = At(layout, panel);
  const int inner = settings.width - 2 * layout::kPanelPadding;
  const Box& wide = At(layout, *boxes[2]);
  EXPECT_EQ(wide.x, layout::kPanelPadding);
  EXPECT_GE(wide.width, measure.Width(long_item) + 20) << "room for the arrow beside the text";
  EXPECT_LE(wide.width, inner);
  EXPECT_EQ(At(layout, *labels[2]).x, wide.x) << "its caption stands above it";
  const Box& widest = At(layout, *boxes[4]);
  EXPECT_EQ(widest.x, layout::kPanelPadding);
  EXPECT_EQ(widest.width, inner);
  // The others keep the columns' width: 684 inside the panel, three columns of 224.
  EXPECT_EQ(At(layout, *boxes[0]).width, 224);
  EXPECT_EQ(At(layout, *boxes[5]).width, 224);
  EXPECT_THAT(LayoutFaults(window, arrangement, layout, 984, 650), IsEmpty());
}

// A table spans its panel, below the fields before it, as tall as its rows want.
TEST_F(SmallWindow, ATableSpansThePanel) {
  TListBox pilots{window, "PilotListBox", group.get()};
  TListBox kills{window, "KillListBox", group.get()};
  pilots.AddColumn(kills);
  const WindowLayout layout = LayOut(984, 650);
  const Box& table = At(layout, pilots);
  EXPECT_EQ(layout.boxes.count(&kills), 0u);
  EXPECT_EQ(table.x, layout::kPanelPadding);
  EXPECT_EQ(table.width, At(layout, *group).width - 2 * layout::kPanelPadding);
  EXPECT_EQ(table.height, layout::kTableHeight);
  EXPECT_GT(table.y, At(layout, *group_box).Bottom());
  EXPECT_THAT(LayoutFaults(window, arrangement, layout, 984, 650), IsEmpty());
}

// A long text of the arrangement's stands under the panels, across their width, each of its
// lines whole where the width holds it, down to the status bar and no further.
TEST_F(SmallWindow, ATextFillsTheRoomUnderThePanelsAcrossTheirWidth) {
  TLabel debriefing{window, "Debrief"};
  arrangement.texts = {"Debrief"};
  const std::string line = "First Lieutenant Wallace Sims shot down an N1K2-J Shiden-Kai.";
  for (int lines = 0; lines < 12; ++lines) debriefing.Caption += line + "\r\n";
  const int status_top = 650 - 20;
  struct Case {
    const char* name;
    bool panel_shown;
    int width;
  };
  for (const Case& c : {Case{"beside the picture", false, 984}, Case{"wide", false, 1400},
                        Case{"under the panel", true, 1400}}) {
    SCOPED_TRACE(c.name);
    panel.Visible = c.panel_shown;
    const WindowLayout layout = LayOut(c.width, 650);
    const Box& text = At(layout, debriefing);
    const Box& image = At(layout, picture);
    EXPECT_EQ(text.x, 2 * layout::kMargin + layout::kSideWidth);  // as the panels stand
    EXPECT_GT(text.x, image.Right());
    EXPECT_EQ(text.Right(), c.width - layout::kMargin);
    EXPECT_GE(text.y, c.panel_shown ? At(layout, panel).Bottom() : image.y);
    EXPECT_LE(text.Bottom(), status_top);
    if (text.Bottom() < status_top - 15) {
      EXPECT_EQ(text.height, measure.WrappedHeight(debriefing.Caption, text.width));
    }
    // Every line of it stands whole.
    EXPECT_GE(text.width, measure.Width(line));
    EXPECT_THAT(LayoutFaults(window, arrangement, layout, c.width, 650), IsEmpty());
  }
  // More lines than the room holds: the text takes the room and no more.
  panel.Visible = false;
  for (int lines = 0; lines < 60; ++lines) debriefing.Caption += line + "\r\n";
  const WindowLayout crowded = LayOut(984, 650);
  EXPECT_EQ(At(crowded, debriefing).Bottom(), status_top - layout::kMargin);
  // Without text it takes no room.
  debriefing.Caption.clear();
  EXPECT_EQ(At(LayOut(984, 650), debriefing).height, 0);
}

TEST(WindowLayout, ColumnsAreEvenedOutAsFarAsTheBlocksInTheirOrderAllow) {
  struct Case {
    const char* name;
    std::vector<int> heights;
    int columns;
    int expected;
  };
  const Case cases[] = {
      // Eleven fields in four columns: three, three, three and two, not two, two, two and five.
      {"eleven fields", std::vector<int>(11, 40), 4, 3 * 40 + 2 * 6},
      {"one column", {40, 40, 40}, 1, 3 * 40 + 2 * 6},
      {"more columns than blocks", {40, 100}, 4, 100},
      // The tall block first: it stands alone, the others share the second column.
      {"tall first", {200, 40, 40, 40}, 2, 200},
      {"tall last", {40, 40, 40, 200}, 2, 200},
      {"nothing", {}, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EvenColumnHeight(c.heights, 6, c.columns), c.expected) << c.name;
  }
}

TEST(WindowLayout, ARadioGroupsItemsStandInColumnsFilledTopToBottom) {
  // A narrow group: one column.
  const Box narrow{10, 40, 200, 100};
  EXPECT_EQ(RadioItemBox(narrow, 0, 3, 96), (Box{20, 60, 174, 18}));
  EXPECT_EQ(RadioItemBox(narrow, 2, 3, 96), (Box{20, 100, 174, 18}));
  EXPECT_EQ(RadioItemBox(narrow, 1, 3, 144), (Box{25, 100, 161, 27}));
  // A panel's width holds three columns: fifteen items stand five to a column.
  EXPECT_EQ(RadioColumns(700, 96), 3);
  EXPECT_EQ(RadioRows(15, 700, 96), 5);
  EXPECT_EQ(RadioRows(16, 700, 96), 6);
  const Box wide{0, 0, 700, 126};
  EXPECT_EQ(RadioItemBox(wide, 4, 15, 96), (Box{10, 100, 220, 18}));
  EXPECT_EQ(RadioItemBox(wide, 7, 15, 96), (Box{236, 60, 220, 18}));
}

}  // namespace
