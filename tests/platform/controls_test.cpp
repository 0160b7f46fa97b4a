/*
 * Drives the control classes the way a user and the program would. The User* calls stand for the
 * user's actions and answer whether they were taken, refusing a control that is hidden, disabled
 * or asked for a position out of range. The program's own setters and Click act whatever the
 * state, and a combo box's setters run no change handler. A combo box that takes items only throws
 * a ProgramError on other typed text. Controls join the fixture's registry when made and leave it
 * when destroyed, and timers tick only while the registry's event loop runs.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace {

using std::chrono::milliseconds;

class Window : public ::testing::Test {
 protected:
  // Declared before the registry, so both are built before it takes them and are destroyed after
  // it.
  EventLoop loop;
  HeadlessDialogs dialogs;
  ControlRegistry window{loop, dialogs};
};

TEST_F(Window, MenuItemsCheckThemselvesAsTheirKindSays) {
  TMenuItem language{window, "LanguageMenu", nullptr, "&Language"};
  TMenuItem english{window, "EnglishSupport", &language, "English"};
  TMenuItem french{window, "FrenchSupport", &language, "French"};
  TMenuItem other_group{window, "Other", &language, "Other"};
  for (TMenuItem* item : {&english, &french, &other_group}) {
    item->RadioItem = true;
    item->AutoCheck = true;
  }
  // Moves one item into a group of its own, so the click on French below leaves it checked.
  other_group.GroupIndex = 1;
  english.SetChecked(true);
  other_group.SetChecked(true);

  int clicks = 0;
  french.OnClick = [&] { ++clicks; };
  // A radio AutoCheck item checks itself on a user click and unchecks English, which stays in its
  // group, and the handler runs.
  EXPECT_TRUE(french.UserClick());
  EXPECT_TRUE(french.Checked);
  EXPECT_FALSE(english.Checked);
  EXPECT_TRUE(other_group.Checked);
  EXPECT_TRUE(french.UserClick());  // a radio item stays checked
  EXPECT_TRUE(french.Checked);
  EXPECT_EQ(clicks, 2);

  TMenuItem options{window, "OptionsMenu", nullptr, "&Options"};
  TMenuItem massed{window, "MassedBombers", &options, "Massed Bombers"};
  TMenuItem plain{window, "Plain", &options, "Plain"};
  // AutoCheck without RadioItem toggles on each user click: on at the first click, off at the
  // second.
  massed.AutoCheck = true;
  massed.UserClick();
  plain.UserClick();
  EXPECT_TRUE(massed.Checked);
  EXPECT_FALSE(plain.Checked);  // left to its handler
  massed.UserClick();
  EXPECT_FALSE(massed.Checked);
}

TEST_F(Window, TheUserCannotReachWhatIsDisabledOrHiddenOrOnSuchAParent) {
  TPanel panel{window, "AircraftPanel"};
  TButton button{window, "Close", &panel, "Close"};
  TCheckBox box{window, "AIBox", &panel, "AI"};
  TMenuItem run{window, "RunMenu", nullptr, "&Run"};
  TMenuItem generate{window, "GMMenu", &run, "Generate &Mission"};
  int clicks = 0;
  button.OnClick = generate.OnClick = box.OnClick = [&] { ++clicks; };

  // Hiding the panel hides its children, so user clicks on them are refused, run no handler and
  // leave the box unchecked.
  panel.Visible = false;
  EXPECT_FALSE(button.Showing());
  EXPECT_FALSE(button.UserClick());
  EXPECT_FALSE(box.UserClick());
  EXPECT_FALSE(box.Checked);
  // A disabled parent menu leaves its item showing but out of reach, so the user's click is
  // refused.
  run.Enabled = false;
  EXPECT_TRUE(generate.Showing());
  EXPECT_FALSE(generate.Reachable());
  EXPECT_FALSE(generate.UserClick());
  EXPECT_EQ(clicks, 0);

  generate.Click();  // the program's own call runs whatever the state
  EXPECT_EQ(clicks, 1);
  panel.Visible = true;
  run.Enabled = true;
  EXPECT_TRUE(box.UserClick());
  EXPECT_TRUE(box.Checked);
  EXPECT_TRUE(generate.UserClick());
  // One click from the program's Click and one each from the box and the menu item make three; the
  // button was not clicked again by the user.
  EXPECT_EQ(clicks, 3);
}

// Two items may read alike: the one chosen by its position stays the selected one until the
// text changes.
TEST_F(Window, AComboBoxItemChosenByPositionStaysSelectedAmongLikeItems) {
  TComboBox types{window, "PlaneTypeBox"};
  types.Items = {"Bf-109", "Bf-109", "Yak-1"};
  std::vector<int> seen;
  types.OnChange = [&] { seen.push_back(types.ItemIndex()); };

  // Choosing by position takes the second of two like items and runs OnChange, which sees index 1.
  EXPECT_TRUE(types.UserChooseItem(1));
  EXPECT_EQ(types.Text, "Bf-109");
  EXPECT_EQ(types.ItemIndex(), 1);
  // Position 3 lies past the three items, so the choice is refused and no handler runs.
  EXPECT_FALSE(types.UserChooseItem(3));
  types.SetItemIndex(1);
  EXPECT_EQ(types.ItemIndex(), 1);
  EXPECT_TRUE(types.UserChoose("Bf-109"));  // typed: the first item of that text
  EXPECT_EQ(types.ItemIndex(), 0);
  types.SetItemIndex(1);
  types.Text = "Yak-1";  // the program sets another text
  // Text set by the program selects the item of that text, here item 2.
  EXPECT_EQ(types.ItemIndex(), 2);
  // Only the two user choices reached the handler: 1 from the choice by position and 0 from the
  // typed text; SetItemIndex and the program's text ran none.
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(Window, ComboBoxesKeepTextAndItemsTogether) {
  TComboBox flights{window, "FlightBox"};
  flights.Items = {"One", "Two", "Three", "Four"};
  int changes = 0;
  flights.OnChange = [&] { ++changes; };

  // Text set by the program selects the matching item, and the match is case-sensitive, as "three"
  // finds none at the next line.
  flights.Text = "Three";
  EXPECT_EQ(flights.ItemIndex(), 2);
  flights.Text = "three";  // typed text that is no item
  EXPECT_EQ(flights.ItemIndex(), -1);
  flights.SetItemIndex(1);
  EXPECT_EQ(flights.Text, "Two");
  // Index 9 lies past the four items, so no item is selected and the text becomes empty.
  flights.SetItemIndex(9);
  EXPECT_EQ(flights.Text, "");
  EXPECT_EQ(changes, 0);  // the program's changes run no handler

  EXPECT_TRUE(flights.UserChoose("Four"));
  EXPECT_EQ(flights.ItemIndex(), 3);
  EXPECT_EQ(changes, 1);
  // A disabled box refuses the user's choice and keeps its text.
  flights.Enabled = false;
  EXPECT_FALSE(flights.UserChoose("One"));
  EXPECT_EQ(flights.Text, "Four");
}

// A box of items only takes what the user types when it names one of its items, in the letter
// case of its list whatever he typed; any other text is refused with the choices named, and
// the box keeps its text and runs no handler.
TEST_F(Window, ABoxOfItemsOnlyRefusesATextThatIsNoneOfThem) {
  TComboBox flights{window, "FlightBox"};
  flights.Items = {"One", "Two", "Three", "Four"};
  flights.ItemsOnly = true;
  flights.SetItemIndex(1);
  std::vector<std::string> seen;
  flights.OnChange = [&] { seen.push_back(flights.Text); };

  struct Case {
    const char* typed;
    bool taken;
    const char* kept;
    int item;
  };
  // The cases run in order on one box, so each refused text keeps "Four", left by the case before
  // it; "Fourth" shows that a text which only begins with an item is no match.
  for (const Case& c :
       {Case{"Three", true, "Three", 2}, Case{"four", true, "Four", 3}, Case{"7", false, "Four", 3},
        Case{"", false, "Four", 3}, Case{"Fourth", false, "Four", 3}}) {
    if (c.taken) {
      EXPECT_TRUE(flights.UserChoose(c.typed)) << c.typed;
    } else {
      try {
        flights.UserChoose(c.typed);
        ADD_FAILURE() << "\"" << c.typed << "\" was taken";
      } catch (const ProgramError& refusal) {
        // The refusal quotes the typed text, names every item in list order and names the text the
        // box keeps.
        EXPECT_EQ(refusal.what(), "\"" + std::string(c.typed) +
                                      "\" is not one of the choices (\"One\", \"Two\", "
                                      "\"Three\", \"Four\"): the box keeps \"Four\", and "
                                      "nothing was changed.");
      }
    }
    EXPECT_EQ(flights.Text, c.kept) << c.typed;
    EXPECT_EQ(flights.ItemIndex(), c.item) << c.typed;
  }
  // The handler ran for the two taken texts only, and saw them in the list's letter case.
  EXPECT_EQ(seen, (std::vector<std::string>{"Three", "Four"}));
  // The program itself may still set any text, as a settings file of an older version gives.
  flights.Text = "7";
  // Text set by the program is taken even when the box takes items only, and it selects no item.
  EXPECT_EQ(flights.ItemIndex(), -1);
}

TEST_F(Window, TypingPassesEachKeyThroughTheFilter) {
  TEdit name{window, "ColumnNameEdit"};
  std::string changed_to;
  // A key set to zero is dropped: "Tank Group 19" loses both spaces and the '9', which leaves
  // "TankGroup1".
  name.OnKeyPress = [](char& key) {
    if (key == ' ' || key == '9') key = 0;
  };
  name.OnChange = [&] { changed_to = name.Text; };
  EXPECT_TRUE(name.UserType("Tank Group 19"));
  EXPECT_EQ(name.Text, "TankGroup1");
  // The handler's last run saw the whole filtered text.
  EXPECT_EQ(changed_to, "TankGroup1");
}

TEST_F(Window, ListsAndTrackBars) {
  TCheckListBox list{window, "Targets"};
  list.Items = {"Bridge", "Port", "Airfield"};
  int checks = 0;
  list.OnClickCheck = [&] { ++checks; };
  // The user's toggle checks item 2, runs OnClickCheck and also selects that item, as ItemIndex
  // shows below.
  EXPECT_TRUE(list.UserToggle(2));
  EXPECT_TRUE(list.IsChecked(2));
  EXPECT_FALSE(list.IsChecked(0));
  EXPECT_FALSE(list.UserToggle(3));
  // The program's uncheck runs no OnClickCheck, so the count stays 1.
  list.SetChecked(2, false);
  EXPECT_FALSE(list.IsChecked(2));
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(list.ItemIndex, 2);

  TRadioGroup radio{window, "MissionRadio"};
  radio.Items = {"Random", "Escort"};
  // Index -1 names no item, so the selection is refused.
  EXPECT_FALSE(radio.UserSelect(-1));
  EXPECT_TRUE(radio.UserSelect(1));
  EXPECT_EQ(radio.ItemIndex, 1);

  TListBox pilots{window, "PilotListBox"};
  pilots.Items = {"Lt. Ivanov"};
  int double_clicks = 0;
  pilots.OnDblClick = [&] { ++double_clicks; };
  EXPECT_TRUE(pilots.UserSelect(0));
  EXPECT_TRUE(pilots.UserDoubleClick());
  EXPECT_EQ(double_clicks, 1);

  TTrackBar radius{window, "BornPlaceTrackBar"};
  radius.Min = 500;
  radius.Max = 9950;
  // The program's position 12000 is clamped to Max 9950; the user's 100 is clamped to Min 500 and
  // still counts as taken.
  radius.SetPosition(12000);
  EXPECT_EQ(radius.Position, 9950);
  EXPECT_TRUE(radius.UserSetPosition(100));
  EXPECT_EQ(radius.Position, 500);
}

// A table's rows are read across its columns; a column knows its table, and leaves it when
// it goes.
TEST_F(Window, AListWithColumnsReadsAsATable) {
  TListBox pilots{window, "PilotListBox"};
  auto kills = std::make_unique<TListBox>(window, "KillListBox");
  TListBox ground{window, "GrKillListBox"};
  pilots.Heading = "Pilot";
  kills->Heading = "Victories";
  ground.Heading = "Ground Kills";
  pilots.Items = {"Lt. Ivanov", "Cpt. Petrov", "Maj. Orlov"};
  kills->Items = {"003", "011", "000"};
  ground.Items = {"001", "000"};  // one short: its last row is empty
  pilots.AddColumn(*kills);
  pilots.AddColumn(ground);
  // Adding the same column twice keeps one entry, so the table has two columns.
  pilots.AddColumn(ground);  // once only
  EXPECT_EQ(pilots.Columns().size(), 2u);
  EXPECT_EQ(kills->TableOf(), &pilots);
  EXPECT_EQ(pilots.TableOf(), nullptr);
  EXPECT_EQ(pilots.Headings(), (std::vector<std::string>{"Pilot", "Victories", "Ground Kills"}));
  EXPECT_EQ(pilots.Row(1), (std::vector<std::string>{"Cpt. Petrov", "011", "000"}));
  // A column shorter than the table gives an empty cell; row 3 lies past every column and gives
  // one empty cell for each of the three.
  EXPECT_EQ(pilots.Row(2), (std::vector<std::string>{"Maj. Orlov", "000", ""}));
  EXPECT_EQ(pilots.Row(3), (std::vector<std::string>{"", "", ""}));
  // Destroying a column removes it from its table, so rows read across the remaining column only.
  kills.reset();
  EXPECT_EQ(pilots.Columns(), (std::vector<TListBox*>{&ground}));
  EXPECT_EQ(pilots.Row(0), (std::vector<std::string>{"Lt. Ivanov", "001"}));
}

TEST_F(Window, ControlsLeaveTheWindowWhenDestroyed) {
  auto panel = std::make_unique<TPanel>(window, "PilotPanel");
  auto label = std::make_unique<TLabel>(window, "PhotoLabel", panel.get());
  EXPECT_EQ(window.Find("PhotoLabel"), label.get());
  // Destroying the parent removes it from the registry and clears the label's parent, so the
  // label's own later destruction does not reach the destroyed panel.
  panel.reset();
  EXPECT_EQ(window.Find("PilotPanel"), nullptr);
  EXPECT_EQ(label->Parent(), nullptr);
  label.reset();
  EXPECT_EQ(window.Find("PhotoLabel"), nullptr);
}

TEST_F(Window, TimersTickOnTheLoopAndStartTheCountAgainWhenSwitchedOn) {
  auto timer = std::make_unique<TTimer>(window, "TimeOutTimer");
  int ticks = 0;
  timer->OnTimer = [&] { ++ticks; };
  timer->SetInterval(300);
  timer->Enabled = true;
  EXPECT_TRUE(timer->Enabled);
  // A predicate that is never true just runs the loop for the time given. Two runs of 180 ms make
  // 360 ms, past the 300 ms interval, yet nothing ticks, because switching the timer on again
  // between them restarts the count.
  loop.RunUntil([] { return false; }, milliseconds(180));
  timer->Enabled = true;  // again: the count starts over
  loop.RunUntil([] { return false; }, milliseconds(180));
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(loop.RunUntil([&] { return ticks == 1; }, milliseconds(2000)));

  // With a 1 ms interval the timer reaches three ticks well within the limit.
  timer->SetInterval(1);
  EXPECT_TRUE(loop.RunUntil([&] { return ticks >= 3; }, milliseconds(2000)));
  timer->Enabled = false;
  EXPECT_FALSE(timer->IsEnabled());
  const int stopped_at = ticks;
  // From here on the count must not move: after it is switched off, with an interval of 0 while
  // on, and after it is destroyed.
  loop.RunUntil([] { return false; }, milliseconds(20));
  timer->SetInterval(0);
  timer->SetEnabled(true);  // on, but without an interval it never ticks
  loop.RunUntil([] { return false; }, milliseconds(20));
  timer->SetInterval(1);
  timer.reset();  // a destroyed timer stops
  loop.RunUntil([] { return false; }, milliseconds(20));
  EXPECT_EQ(ticks, stopped_at);
}

TEST_F(Window, AnOpenDialogRunsItsCloseCheckOnAnAcceptedFile) {
  struct OneAnswer : HeadlessDialogs {
    // Records each request and returns the prepared answer; an empty answer stands for the user
    // cancelling.
    std::optional<std::string> OpenFile(const OpenDialogRequest& request) override {
      seen = request;
      return answer;
    }
    OpenDialogRequest seen;
    std::optional<std::string> answer;
  } answers;
  ControlRegistry own_window{loop, answers};
  TOpenDialog dialog{own_window, "SetCampPath"};
  dialog.Title = "Locate Tavrek Campaign Squadron File";
  dialog.InitialDir = "/tavrek/";
  int checks = 0;
  dialog.OnCanClose = [&](bool& can_close) {
    ++checks;
    can_close = dialog.FileName.ends_with("squadrons.tavrek");
  };

  // A cancelled dialog runs no close check.
  EXPECT_FALSE(dialog.Execute());  // cancelled
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(answers.seen.title, "Locate Tavrek Campaign Squadron File");
  answers.answer = "/tavrek/c/other.txt";
  // The file does not end in "squadrons.tavrek", so the close check refuses it and Execute answers
  // false.
  EXPECT_FALSE(dialog.Execute());
  answers.answer = "/tavrek/c/squadrons.tavrek";
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "/tavrek/c/squadrons.tavrek");
  // The close check ran for the two chosen files and not for the cancel.
  EXPECT_EQ(checks, 2);
}

// ControlAs<T> of a control answers what dynamic_cast to T answers, for every pair of classes.
template <typename Control>
void ExpectControlAsAgrees(TControl& control) {
  // Checks both the mutable and the const form of ControlAs against dynamic_cast.
  EXPECT_EQ(ControlAs<Control>(control), dynamic_cast<Control*>(&control))
      << control.Name() << " as kind " << static_cast<int>(Control::kKind);
  const TControl& constant = control;
  EXPECT_EQ(ControlAs<Control>(constant), dynamic_cast<const Control*>(&constant))
      << control.Name() << " as const kind " << static_cast<int>(Control::kKind);
}

// A comma fold calls ExpectControlAsAgrees once for each listed class, in order, on one control.
template <typename... Controls>
void ExpectControlAsAgreesForEach(TControl& control) {
  (ExpectControlAsAgrees<Controls>(control), ...);
}

TEST_F(Window, EachControlIsOfItsOwnKindAndOfNoOther) {
  TLabel label{window, "Label"};
  TButton button{window, "Button"};
  TPanel panel{window, "Panel"};
  TCheckBox check_box{window, "CheckBox"};
  TMenuItem menu_item{window, "MenuItem"};
  TComboBox combo_box{window, "ComboBox"};
  TListBox list_box{window, "ListBox"};
  TCheckListBox check_list{window, "CheckListBox"};
  TRadioGroup radio_group{window, "RadioGroup"};
  TEdit edit{window, "Edit"};
  TMemo memo{window, "Memo"};
  TTrackBar track_bar{window, "TrackBar"};
  TStatusBar status_bar{window, "StatusBar"};
  TImage image{window, "Image"};
  TTimer timer{window, "Timer"};
  TOpenDialog open_dialog{window, "OpenDialog"};
  std::vector<ControlKind> kinds;
  // The registry holds only the sixteen controls made above, so each is checked against every
  // class.
  for (TControl* control : window.All()) {
    ExpectControlAsAgreesForEach<TLabel, TButton, TPanel, TCheckBox, TMenuItem, TComboBox, TListBox,
                                 TCheckListBox, TRadioGroup, TEdit, TMemo, TTrackBar, TStatusBar,
                                 TImage, TTimer, TOpenDialog>(*control);
    // Each control is named after its class without the leading T, so its type name must be "T"
    // followed by its name.
    EXPECT_EQ("T" + control->Name(), control->TypeName());
    kinds.push_back(control->Kind());
  }
  std::sort(kinds.begin(), kinds.end());
  // Sorted kinds with no equal neighbours mean that no two of the sixteen classes share a kind.
  EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end()) << "two share a kind";
  EXPECT_EQ(kinds.size(), 16u);
}

}  // namespace
