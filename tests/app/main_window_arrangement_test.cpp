#include "app/main_window_arrangement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/control_view.h"
#include "tests/support/fixed_width_measure.h"
#include "tests/support/layout_faults.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::IsEmpty;

TEST(MainWindowArrangement, NamesControlsOfTheWindowInThePlacesTheyCanGo) {
  TestWorld world;
  const ControlRegistry& controls = world.form->Controls;
  const WindowArrangement arrangement = MainWindowArrangement();
  for (const std::vector<std::string>* names :
       {&arrangement.tool_bar, &arrangement.header, &arrangement.side, &arrangement.texts}) {
    for (const std::string& name : *names) {
      const TControl* control = controls.Find(name);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->Parent(), nullptr) << name;
    }
  }
  for (const std::string& name : arrangement.tool_bar) {
    EXPECT_EQ(NativeKindOf(*controls.Find(name)), NativeKind::kButton) << name;
  }
  for (const WindowArrangement::Hosted& hosted : arrangement.hosted) {
    const TControl* control = controls.Find(hosted.name);
    ASSERT_NE(control, nullptr) << hosted.name;
    EXPECT_EQ(control->Parent(), nullptr) << hosted.name;
    EXPECT_FALSE(hosted.caption.empty()) << hosted.name;
    const TControl* host = NativeParentOf(*control, controls, arrangement);
    ASSERT_NE(host, nullptr) << hosted.name;
    EXPECT_EQ(host->Name(), hosted.host);
  }
  for (const WindowArrangement::Size& size : arrangement.images) {
    const TControl* image = controls.Find(size.name);
    ASSERT_NE(image, nullptr) << size.name;
    EXPECT_EQ(NativeKindOf(*image), NativeKind::kImage) << size.name;
  }
}

struct Screen {
  int client_width;
  int client_height;
  int dpi;
  int character_width;
  int line_height;
};

// Each editor and settings panel as the program opens it, alone on the window, with the
// longest description and the left column's controls that show with it.
class EveryPanel : public ::testing::TestWithParam<Screen> {
 protected:
  EveryPanel() {
    TMainForm& form = *world.form;
    panels = {&form.DensityPanel, &form.FBDPanel,   &form.MissionPanel,
              &form.QEPanel,      &form.PilotPanel, &form.GroundPanel,
              &form.ObjectPanel,  &form.WayPanel,   &form.AircraftPanel};
    form.DescLabel.Caption = std::string(2000, 'w');
    // Every picture has one to show, so each takes its room.
    for (TControl* control : form.Controls.All()) {
      if (auto* image = dynamic_cast<TImage*>(control)) {
        image->SetPicture(Bitmap{64, 64, std::vector<unsigned char>(64 * 64 * 3, 200)});
      }
    }
    // The squadron editor shows one nation's insignia at a time.
    for (TImage* icon : {&form.IronCross, &form.FiIcon, &form.RoIcon, &form.SkIcon, &form.HuIcon,
                         &form.Iticon, &form.JaIcon, &form.USAAFIcon, &form.RAFIcon, &form.RAAFIcon,
                         &form.DuIcon, &form.FRIcon, &form.plicon}) {
      icon->Visible = false;
    }
  }

  void ShowOnly(TControl* shown) {
    for (TControl* panel : panels) panel->Visible = panel == shown;
  }

  TestWorld world;
  std::vector<TControl*> panels;
};

TEST_P(EveryPanel, FitsTheWindowWithNothingOverlapping) {
  const Screen screen = GetParam();
  TMainForm& form = *world.form;
  const WindowArrangement arrangement = MainWindowArrangement();
  const FixedWidthMeasure measure(screen.character_width, screen.line_height);
  form.TargetBox.Visible = true;
  form.SkinImage.Visible = true;
  for (TControl* panel : panels) {
    ShowOnly(panel);
    const WindowLayout layout =
        LayOutWindow(form.Controls, arrangement, screen.client_width, screen.client_height,
                     ScaleLength(20, screen.dpi), measure, screen.dpi);
    EXPECT_THAT(
        LayoutFaults(form.Controls, arrangement, layout, screen.client_width, screen.client_height),
        IsEmpty())
        << panel->Name();
  }
  // The new-campaign screen: the selection boxes on the left, no panel.
  ShowOnly(nullptr);
  form.SkinImage.Visible = false;
  for (TControl* control : std::initializer_list<TControl*>{&form.NewCampBox, &form.DefaultNation,
                                                            &form.CampStartButton}) {
    control->Visible = true;
  }
  const WindowLayout layout =
      LayOutWindow(form.Controls, arrangement, screen.client_width, screen.client_height,
                   ScaleLength(20, screen.dpi), measure, screen.dpi);
  EXPECT_THAT(
      LayoutFaults(form.Controls, arrangement, layout, screen.client_width, screen.client_height),
      IsEmpty());
}

// After a flight is scored, the pilots' lines of the debriefing stand beside the campaign's
// picture across the window, each whole, not broken into the left column's width.
TEST(MainWindowArrangement, TheDebriefingTakesTheWindowsWidthBesideThePicture) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.CImage.SetPicture(Bitmap{256, 192, std::vector<unsigned char>(256 * 192 * 3, 90)});
  const std::vector<std::string> lines = {
      "Second Lieutenant Samuel Hardy shot down an N1K2-J Shiden-Kai.",
      "First Lieutenant Wallace Sims shot down a Ki-84-Ia Hayate.",
      "Captain Hubert Mitchell destroyed a truck of a Japanese column."};
  for (const std::string& line : lines) form.Debrief.Caption += line + "\r\n";
  form.DescLabel.Caption = "Mission Generated";
  const WindowArrangement arrangement = MainWindowArrangement();
  const FixedWidthMeasure measure(7, 15);
  const WindowLayout layout = LayOutWindow(form.Controls, arrangement, 984, 650, 20, measure, 96);
  const Box& text = layout.boxes.at(&form.Debrief);
  const Box& picture = layout.boxes.at(&form.CImage);
  EXPECT_GT(text.x, picture.Right());
  EXPECT_LE(text.y, picture.y);
  // As many lines as the text has: none is broken.
  EXPECT_EQ(text.height, measure.WrappedHeight(form.Debrief.Caption, 100000));
  for (const std::string& line : lines) EXPECT_GE(text.width, measure.Width(line)) << line;
  EXPECT_THAT(LayoutFaults(form.Controls, arrangement, layout, 984, 650), IsEmpty());
}

// The client area of the window as it opens on a screen of 1024 by 768 at 96 dots per inch and
// on one half as large again at 144, its font's characters at their widest.
INSTANTIATE_TEST_SUITE_P(Screens, EveryPanel,
                         ::testing::Values(Screen{984, 650, 96, 7, 15},
                                           Screen{1476, 975, 144, 10, 22}));

}  // namespace
