#include "platform/terminal_front_end.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/terminal_dialogs.h"
#include "tests/support/test_pipe.h"
#include "tests/support/test_world.h"

namespace {

using std::chrono::milliseconds;

// A small main window on a terminal whose input is a pipe the test writes the script into.
class TerminalWindow : public ::testing::Test {
 protected:
  TerminalWindow() {
    loop.SetExceptionHandler(
        [this](const std::exception& error) { application.ShowException(error); });
    massed.AutoCheck = true;
    flights.Items = {"One", "Two", "Three", "Four"};
    flights.Text = "Two";
    cities.Items = {"K\xF6ln", "Berlin"};
    panel.Visible = false;
    pilots.Items = {"Lt. Ivanov", "Cpt. Petrov"};
    run.Enabled = false;
    set_camp.Title = "Locate Tavrek Campaign Squadron File";
    set_camp.Filter = "Squadron File|squadrons.tavrek";
    set_camp.InitialDir = "/tavrek/";
    set_camp.OnCanClose = [this](bool&) { status.SimpleText = set_camp.FileName; };
    select_camp.OnClick = [this] { set_camp.Execute(); };
    pilot_info.OnClick = [this] { panel.Visible = true; };
    close.OnClick = [this] { panel.Visible = false; };
    pilots.OnDblClick = [this] { events.push_back("opened " + pilots.Items[pilots.ItemIndex]); };
    targets.Items = {"Bridge", "Port"};
    mission.OnClick = [this] {
      info.Caption =
          dialogs.MessageBox("Generate?", "Tavrek", MessageButtons::kYesNo) == ModalResult::kYes
              ? "Yes"
              : "No";
    };
    fail.OnClick = [] { throw ProgramError("No campaign active."); };
    name.OnChange = [this] { events.push_back("typed " + name.Text); };
    keys.RegisterHotKey(keys.GlobalAddAtom("Hotkey1"), 6, 71, [this](int) {
      events.push_back("hot key");
      info.Caption = "Hot key";
    });
  }
  void Type(const std::string& text) { pipe_.Write(text); }
  void EndInput() { pipe_.CloseWriteEnd(); }
  bool RunToQuit() {
    loop.RunUntil([] { return false; }, milliseconds(5000));
    return loop.QuitRequested();
  }

  TestPipe pipe_;
  TerminalInput input{pipe_.ReadEnd()};
  std::ostringstream out;
  TerminalDialogs dialogs{input, out};
  EventLoop loop;
  HotKeys keys{loop};
  TApplication application{loop, dialogs};
  ControlRegistry window{loop, dialogs};
  TLabel info{window, "InfoLabel", nullptr, "Tavrek 3.37"};
  TLabel desc{window, "DescLabel", nullptr, "Line one\r\nline two"};
  TStatusBar status{window, "StatusBar"};
  TMenuItem files{window, "FilesMenu", nullptr, "&Files"};
  TMenuItem select_camp{window, "SelectCampPath", &files, "&Select Campaign"};
  TMenuItem options{window, "OptionsMenu", nullptr, "&Options"};
  TMenuItem massed{window, "MassedBombers", &options, "Massed Bombers"};
  TMenuItem run{window, "RunMenu", nullptr, "&Run"};
  TMenuItem generate{window, "GMMenu", &run, "Generate &Mission"};
  TButton mission{window, "MissionButton", nullptr, "Generate Mission"};
  TButton pilot_info{window, "PInfo", nullptr, "Pilot Information"};
  TButton fail{window, "Fail", nullptr, "Fail"};
  TComboBox flights{window, "FlightBox"};
  TComboBox cities{window, "CityBox"};
  TPanel panel{window, "PilotPanel", nullptr, "Pilot"};
  TEdit name{window, "NameEdit", &panel};
  TListBox pilots{window, "PilotListBox", &panel};
  TButton close{window, "PilotClose", &panel, "Close/Save"};
  TCheckListBox targets{window, "Targets"};
  TOpenDialog set_camp{window, "SetCampPath"};
  std::vector<std::string> events;
  TempFolder temp;
};

TEST_F(TerminalWindow, ShowsTheWindowAndCarriesOutAScript) {
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  const std::string first = out.str();
  EXPECT_NE(first.find("Info: \"Tavrek 3.37\""), std::string::npos) << first;
  EXPECT_NE(first.find("Description: \"Line one\n"), std::string::npos) << first;
  EXPECT_NE(first.find("Massed Bombers  (MassedBombers)"), std::string::npos) << first;
  EXPECT_NE(first.find("  Run  (RunMenu)  (disabled)\n    Generate Mission  (GMMenu)\n"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("FlightBox  combo box \"Two\"  [0] One  [1]*Two"), std::string::npos);
  EXPECT_EQ(first.find("PilotPanel"), std::string::npos);  // hidden
  EXPECT_EQ(first.find("SetCampPath"), std::string::npos);

  Type(
      "click massed bombers\n"
      "click generate mission\n"
      "click GMMenu\n"
      "type NameEdit Hans\n"
      "click Pilot Information\n"
      "type NameEdit Hans M\xC3\xBCller\n"
      "select PilotListBox 1\n"
      "dblclick PilotListBox\n"
      "tick Targets port\n"
      "tick MassedBombers\n"
      "choose FlightBox Three\n"
      "choose CityBox k\xC3\xB6ln\n"
      "choose FlightBox Nine\n"
      "click &Select Campaign\n" +
      temp.Write("Okinawa45/squadrons.tavrek", "") +
      "\n"
      "click MissionButton\n"
      "maybe\n"
      "answer yes\n"
      "hotkey\n"
      "type NameEdit after\n"
      "click close/save\n"
      "fly\n"
      "click Fail\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str();

  EXPECT_FALSE(massed.Checked);  // clicked, then ticked off
  EXPECT_TRUE(targets.IsChecked(1));
  EXPECT_NE(text.find("MassedBombers  menu item [x] \"Massed Bombers\""), std::string::npos);
  EXPECT_NE(text.find("Several controls read \"generate mission\": GMMenu MissionButton"),
            std::string::npos);
  EXPECT_NE(text.find("GMMenu is disabled (RunMenu is disabled); nothing done."),
            std::string::npos);
  EXPECT_NE(text.find("NameEdit is hidden (PilotPanel is hidden); nothing done."),
            std::string::npos);
  // A command's changes to the labels, the status bar and the panels follow its echo.
  EXPECT_NE(text.find("> click Pilot Information\nPInfo  button \"Pilot Information\"\n"
                      "  PilotPanel  panel \"Pilot\"\n    NameEdit  edit \"\"\n"),
            std::string::npos);
  EXPECT_NE(text.find("> type NameEdit Hans M\u00FCller\nNameEdit  edit \"Hans M\u00FCller\"\n>"),
            std::string::npos);
  EXPECT_EQ(pilots.ItemIndex, 1);
  EXPECT_EQ(flights.Text, "Three");
  EXPECT_EQ(cities.Text, "K\xF6ln");
  EXPECT_NE(text.find("FlightBox has no item \"Nine\"."), std::string::npos);
  EXPECT_EQ(set_camp.FileName, temp.Path() + "Okinawa45/squadrons.tavrek");
  EXPECT_NE(text.find("Status: \"" + temp.Path() + "Okinawa45/squadrons.tavrek\""),
            std::string::npos);
  EXPECT_NE(text.find("[Tavrek] Generate?\nAnswer yes/no: maybe\nNot an answer here.\n"
                      "Answer yes/no: answer yes\nMissionButton  button \"Generate Mission\"\n"
                      "  Info: \"Yes\"\n"),
            std::string::npos);
  EXPECT_NE(text.find("> hotkey\nCtrl+Shift+G pressed.\n  Info: \"Hot key\"\n"), std::string::npos);
  // The hot key's message ran before the next command.
  EXPECT_EQ(events, (std::vector<std::string>{"typed Hans M\xFCller", "opened Cpt. Petrov",
                                              "hot key", "typed after"}));
  EXPECT_NE(text.find("> click close/save\nPilotClose  button \"Close/Save\"\n"
                      "  PilotPanel is no longer shown\n"),
            std::string::npos);
  EXPECT_NE(text.find("Unknown command \"fly\""), std::string::npos);
  EXPECT_NE(text.find("[Tavrek] No campaign active."), std::string::npos);
  EXPECT_NE(text.find("End of input."), std::string::npos);
}

TEST_F(TerminalWindow, TheLoopRunsOnWhileWaitingAndQuitEndsTheCommands) {
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  int ticks = 0;
  loop.StartTimer(milliseconds(1), [&] { ++ticks; });
  Type("show\nclick Massed");  // the second line is not finished yet
  EXPECT_TRUE(loop.RunUntil([&] { return ticks >= 5; }, milliseconds(2000)));
  EXPECT_FALSE(massed.Checked);
  Type(" Bombers\nquit\nclick Massed Bombers\n");
  EXPECT_TRUE(RunToQuit());
  EXPECT_TRUE(massed.Checked);  // once: nothing after "quit" ran
  EXPECT_NE(out.str().find("Quitting."), std::string::npos);
  EXPECT_EQ(out.str().find("End of input."), std::string::npos);
}

// What the loop's handlers change before the first command is told after it, whatever the
// command; a start that only quits prints nothing past its echo.
TEST_F(TerminalWindow, WhatChangesBeforeTheFirstCommandIsToldAfterIt) {
  const std::string changed = "  Info: \"Changed\"\n";
  const std::string panel_shown =
      "> click PInfo\nPInfo  button \"Pilot Information\"\n  PilotPanel  panel \"Pilot\"\n";
  enum class Change { kNone, kPosted, kTimer };
  const struct {
    Change change;  // what changes the window before the first command
    std::string script;
    std::string told;  // what the output after the window holds
  } cases[] = {
      {Change::kNone, "quit\n", "> quit\nQuitting.\n"},
      {Change::kPosted, "quit\n", "> quit\nQuitting.\n" + changed},
      {Change::kTimer, "quit\n", "> quit\nQuitting.\n" + changed},
      {Change::kPosted, "show InfoLabel\nquit\n",
       "> show InfoLabel\nInfoLabel  label \"Changed\"\n" + changed + "> quit\nQuitting.\n"},
      {Change::kTimer, "answer\nquit\n",
       "> answer\nNo dialog is waiting for an answer.\n" + changed + "> quit\n"},
      {Change::kPosted, "click PInfo\nquit\n",
       "> click PInfo\nPInfo  button \"Pilot Information\"\n" + changed +
           "  PilotPanel  panel \"Pilot\"\n"},
      {Change::kNone, "help\nclick PInfo\nquit\n", panel_shown},
      {Change::kNone, "show\n\nclick PInfo\nquit\n", panel_shown},
  };
  for (const auto& c : cases) {
    info.Caption = "Tavrek 3.37";
    panel.Visible = false;
    out.str("");
    EventLoop own_loop;
    TestPipe pipe;
    TerminalInput script{pipe.ReadEnd()};
    TerminalFrontEnd front_end(window, own_loop, keys, script, out);
    front_end.Start();
    const size_t before = out.str().size();
    if (c.change == Change::kPosted) own_loop.Post([this] { info.Caption = "Changed"; });
    if (c.change == Change::kTimer) {
      own_loop.StartTimer(milliseconds(1), [this] { info.Caption = "Changed"; });
      own_loop.RunOnce(milliseconds(50));
    }
    pipe.Write(c.script);
    own_loop.RunUntil([&] { return own_loop.QuitRequested(); }, milliseconds(5000));
    const std::string told = out.str().substr(before);
    EXPECT_NE(told.find(c.told), std::string::npos) << c.script << told;
    if (c.change == Change::kNone && c.script == "quit\n") {
      EXPECT_EQ(told, c.told);
    }
  }
}

TEST_F(TerminalWindow, ACommandArrivingLaterWaitsForWhatThePreviousOnePosted) {
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  Type("click Pilot Information\nhotkey\n");
  loop.RunOnce(milliseconds(1000));  // the first command; the second waits for its turn
  Type("type NameEdit after\n");     // reaches the loop while the hot key's message waits
  EndInput();
  EXPECT_TRUE(RunToQuit());
  EXPECT_EQ(events, (std::vector<std::string>{"hot key", "typed after"})) << out.str();
}

TEST_F(TerminalWindow, DialogsTakeTheWayOutWhenTheInputEnds) {
  EndInput();
  EXPECT_EQ(dialogs.MessageBox("Replace?", "Tavrek", MessageButtons::kYesNoCancel),
            ModalResult::kCancel);
  EXPECT_EQ(dialogs.MessageBox("Done.", "Tavrek", MessageButtons::kOk), ModalResult::kOk);
  EXPECT_EQ(dialogs.OpenFile({"Select Tavrek Program", "", "", "", ""}), std::nullopt);
  EXPECT_EQ(dialogs.InputQuery("Tavrek", "Name", ""), std::nullopt);
}

// Typed text goes in whole or not at all: a letter the game's code page lacks, or a key the
// edit's filter drops, refuses it with the reason, and the edit keeps its text.
TEST_F(TerminalWindow, TypedTextThatWouldBeStoredChangedIsRefusedWithTheReason) {
  panel.Visible = true;
  name.Text = "Ivanov";
  name.OnKeyPress = [](char& key) {
    if (key == ' ' || key == '-' || key == '\xC4') key = 0;
  };
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  Type(
      "type NameEdit \xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\n"
      "type NameEdit Panzer \xC3\x84rger-2\n"
      "type NameEdit Hans_M\xC3\xBCller\n"
      "type CityBox \xE2\x82\xAC\xE2\x98\x85\n"
      "quit\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str();
  // "\u0141", "\u017B", "\u0142" and "\u0107" are not in the code page; "\u00F3" is.
  EXPECT_NE(text.find("NameEdit: the game's code page (Windows-1252) has no letter for "
                      "\"\xC5\x81\xC5\xBB\xC5\x82\xC4\x87\"; nothing was typed.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("NameEdit does not take \" \xC3\x84-\"; nothing was typed.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("CityBox: the game's code page (Windows-1252) has no letter for "
                      "\"\xE2\x98\x85\"; nothing was typed.\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(name.Text, "Hans_M\xFCller");
  EXPECT_EQ(events, std::vector<std::string>{"typed Hans_M\xFCller"});
  EXPECT_EQ(cities.Text, "");
}

// A list longer than the window shows: the window shows its first items and how to see all;
// "show NAME" prints that one control whole, and "choose" takes any of its items.
TEST_F(TerminalWindow, ShowNamePrintsOneControlWholeAndChooseTakesAnyItem) {
  TComboBox squadrons{window, "SquadBox"};
  for (int i = 0; i < 23; ++i) squadrons.Items.push_back("VMF_" + std::to_string(300 + i));
  squadrons.SetItemIndex(0);
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  const std::string window_text = out.str();
  EXPECT_NE(window_text.find("[14] VMF_314  ... 8 more (\"show SquadBox\" lists all 23)\n"),
            std::string::npos)
      << window_text;
  EXPECT_EQ(window_text.find("VMF_315"), std::string::npos);

  Type(
      "show squadbox\nshow PilotPanel\nchoose SquadBox VMF_322\nchoose SquadBox 16\n"
      "show NoSuchBox\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str().substr(window_text.size());
  std::string all_items = "> show squadbox\nSquadBox  combo box \"VMF_300\"\n    [0]*VMF_300\n";
  for (int i = 1; i < 23; ++i) {
    all_items += "    [" + std::to_string(i) + "] VMF_" + std::to_string(300 + i) + "\n";
  }
  EXPECT_NE(text.find(all_items + "> show PilotPanel\n"), std::string::npos) << text;
  // A hidden panel is shown whole too, marked as hidden, with everything on it.
  EXPECT_NE(text.find("PilotPanel  panel \"Pilot\"  (hidden)\n"
                      "  NameEdit  edit \"\"\n"
                      "  PilotListBox  list box\n      [0] Lt. Ivanov\n      [1] Cpt. Petrov\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("> choose SquadBox VMF_322\nSquadBox  combo box \"VMF_322\""),
            std::string::npos)
      << text;
  EXPECT_EQ(squadrons.Text, "VMF_316");
  EXPECT_NE(text.find("No control is named or captioned \"NoSuchBox\"."), std::string::npos);
}

// Items and captions read on the terminal as their texts do: line breaks of either kind start
// a new line and letters of the code page come as UTF-8. A change to an item past those the
// window shows is still told.
TEST_F(TerminalWindow, ItemsReadAsTheirTextsAndAChangePastTheShownItemsIsTold) {
  TListBox notes{window, "NoteList"};
  notes.Items = {"Line one\r\nline two", "M\xFCller", "lone\rreturn"};
  TComboBox squadrons{window, "SquadBox"};
  for (int i = 0; i < 20; ++i) squadrons.Items.push_back("VMF_" + std::to_string(300 + i));
  TButton rename{window, "Rename", nullptr, "Rename \xC4rzte"};
  rename.OnClick = [&] { squadrons.Items[19] = "VMF_999"; };
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  const std::string window_text = out.str();
  EXPECT_NE(window_text.find("NoteList  list box  [0] Line one\nline two  [1] M\u00FCller  "
                             "[2] lone\nreturn\n"),
            std::string::npos)
      << window_text;
  EXPECT_NE(window_text.find("Rename  button \"Rename \u00C4rzte\"\n"), std::string::npos)
      << window_text;

  Type("click Rename\nclick Rename\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str().substr(window_text.size());
  const std::string told = "\n  SquadBox  combo box \"\"  [0] VMF_300";
  const size_t first = text.find(told);
  EXPECT_NE(first, std::string::npos) << text;
  // The second click changes nothing.
  EXPECT_EQ(text.find(told, first + 1), std::string::npos) << text;
}

// A list that opens its item on a double click says so when an item is selected, as the
// window's tool tip would; a list that does not, and a selection that fails, say nothing of
// the kind; "help" tells that a selected item opens so.
TEST_F(TerminalWindow, ASelectedItemThatOpensOnADoubleClickSaysHow) {
  pilots.Hint = "Double-click to edit a pilot's profile.";
  TListBox bases{window, "BaseList"};
  bases.Items = {"Yontan", "Kadena"};
  bases.Hint = "The airfields.";
  panel.Visible = true;
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  const size_t started = out.str().size();
  Type("help\nselect PilotListBox 1\nselect BaseList 0\nselect PilotListBox 7\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str().substr(started);
  EXPECT_NE(text.find("the pilot editor) says it when an item is selected\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("> select PilotListBox 1\nPilotListBox  list box  [0] Lt. Ivanov  "
                      "[1]*Cpt. Petrov\n  Double-click to edit a pilot's profile. "
                      "(\"dblclick PilotListBox\")\n> select BaseList 0\nBaseList  list box  "
                      "[0]*Yontan  [1] Kadena\n> select PilotListBox 7\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("The airfields."), std::string::npos);
  EXPECT_EQ(text.rfind("Double-click"), text.find("Double-click")) << "said once";
}

// After a command the front end names every control on the screen whose value, items, check
// mark or visibility changed, the ones outside the panels and the menu items included; a
// check item shows its mark off as well as on; a text of several lines is shown whole.
TEST_F(TerminalWindow, ACommandReportsEveryControlItChangedOnTheScreen) {
  TMenuItem paras{window, "Paras", &options, "Paratroopers"};
  paras.CheckItem = true;
  paras.Checked = true;
  TButton wizard{window, "Wizard", nullptr, "Wizard"};
  TEdit hidden_edit{window, "HiddenEdit"};
  hidden_edit.Visible = false;
  wizard.OnClick = [&] {
    flights.SetItemIndex(3);
    paras.Checked = false;
    cities.Items = {"K\xF6ln", "Berlin", "Hamburg"};
    fail.Visible = false;
    panel.Visible = true;
    desc.Caption = "Line one\r\nline three";
    hidden_edit.Text = "not on the screen";
  };
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  EXPECT_NE(out.str().find("    [x] Paratroopers  (Paras)\n"), std::string::npos) << out.str();
  const size_t before = out.str().size();
  Type("click Wizard\nclick Wizard\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str().substr(before);
  EXPECT_NE(text.find("> click Wizard\nWizard  button \"Wizard\"\n"
                      "  Description: \"Line one\n    line three\"\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n    Paras  menu item [ ] \"Paratroopers\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  FlightBox  combo box \"Four\"  [0] One"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  CityBox  combo box \"\"  [0] K\u00F6ln  [1] Berlin  [2] Hamburg\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n  Fail is no longer shown\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  PilotPanel  panel \"Pilot\"\n    NameEdit  edit \"\"\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("HiddenEdit"), std::string::npos) << text;
  // The second click changed nothing: only its own line follows it.
  EXPECT_NE(text.find("> click Wizard\nWizard  button \"Wizard\"\n\nEnd of input."),
            std::string::npos)
      << text;
}

// A control off the screen is not followed while it stays off: what changed meanwhile shows when
// it comes back, with the panel it sits on, and once it is back each change of it shows again.
TEST_F(TerminalWindow, AControlChangedWhileOffTheScreenShowsItsNewStateWhenItComesBack) {
  TButton rename{window, "Rename", nullptr, "Rename"};
  rename.OnClick = [&] { name.Text = name.Text.empty() ? "Hidden edit" : "Seen edit"; };
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  front_end.Start();
  const size_t before = out.str().size();
  Type("click Rename\nclick PInfo\nclick Rename\nclick PilotClose\nclick PInfo\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str().substr(before);
  const std::string panel_shown =
      "PInfo  button \"Pilot Information\"\n  PilotPanel  panel \"Pilot\"\n";
  EXPECT_NE(text.find("> click Rename\nRename  button \"Rename\"\n> click PInfo\n"),
            std::string::npos)
      << "nothing on the screen changed: " << text;
  EXPECT_NE(text.find(panel_shown + "    NameEdit  edit \"Hidden edit\"\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Rename  button \"Rename\"\n    NameEdit  edit \"Seen edit\"\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("PilotPanel is no longer shown\n> click PInfo\n" + panel_shown +
                      "    NameEdit  edit \"Seen edit\"\n"),
            std::string::npos)
      << text;
}

// "log" shows the last lines of the run log, 20 unless a count is given.
TEST_F(TerminalWindow, LogShowsTheLastLinesOfTheRunLog) {
  std::string log;
  for (int i = 1; i <= 30; ++i)
    log += "[2026/12/08 19:37:05.42] Step " + std::to_string(i) + "\r\n";
  const std::string log_file = temp.Write("tavrekerror.txt", log + "\r\n");
  std::string named_file = log_file;
  TerminalFrontEnd front_end(window, loop, keys, input, out, [&] { return named_file; });
  front_end.Start();
  const size_t before = out.str().size();
  Type("log\nlog 3\nlog many\n");
  EndInput();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str().substr(before);
  EXPECT_NE(text.find("> log\nThe run log " + log_file +
                      ", its last 20 of 30 lines:\n"
                      "  [2026/12/08 19:37:05.42] Step 11\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  [2026/12/08 19:37:05.42] Step 30\n> log 3\n"
                      "The run log " +
                      log_file +
                      ", its last 3 of 30 lines:\n"
                      "  [2026/12/08 19:37:05.42] Step 28\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Step 10\n"), std::string::npos) << text;
  EXPECT_NE(text.find("> log many\nlog takes a number of lines"), std::string::npos) << text;
}

TEST_F(TerminalWindow, LogSaysSoWhenThereIsNoRunLog) {
  const std::string missing = temp.Path() + "tavrekerror.txt";
  TerminalFrontEnd with_a_file(window, loop, keys, input, out, [&] { return missing; });
  with_a_file.Execute("log");
  EXPECT_NE(out.str().find("The run log " + missing + " holds nothing yet.\n"), std::string::npos);
  TerminalFrontEnd without(window, loop, keys, input, out);
  without.Execute("log");
  EXPECT_NE(out.str().find("No run log is kept here.\n"), std::string::npos);
}

// The current folder of the process while a test runs; the one before comes back after it.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(before_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path before_;
};

// A file dialog takes only an existing file of the kind it asks for; anything else is refused
// with the reason and asked again. A relative path is taken from the current folder, and the
// whole path taken is shown.
TEST_F(TerminalWindow, AFileDialogTakesOnlyAnExistingFileOfItsKind) {
  const std::string squadrons = temp.Write("camp/squadrons.tavrek", "");
  temp.Write("camp/pilot.tavrek", "");
  const CurrentFolder here(temp.Path());
  struct Refused {
    std::string typed;
    std::string reason;
  };
  const Refused refused[] = {
      {"camp/missing/squadrons.tavrek",
       "There is no file " + temp.Path() + "camp/missing/squadrons.tavrek."},
      {"camp", temp.Path() + "camp is a folder; give a file in it."},
      {temp.Path() + "camp/pilot.tavrek",
       "pilot.tavrek is not a file this dialog takes (Squadron File|squadrons.tavrek)."},
  };
  std::string script;
  for (const Refused& r : refused) script += r.typed + "\n";
  Type(script + "camp/../camp/SQUADRONS.tavrek\n");
  const OpenDialogRequest request{"Locate Tavrek Campaign Squadron File",
                                  "Squadron File|squadrons.tavrek", "*.tavrek", "/tavrek/", ""};
  EXPECT_EQ(dialogs.OpenFile(request), squadrons);
  const std::string text = out.str();
  EXPECT_NE(text.find("  A relative path is taken from " +
                      std::filesystem::current_path().string() + "\n"),
            std::string::npos)
      << text;
  for (const Refused& r : refused) {
    EXPECT_NE(text.find(r.typed + "\n  " + r.reason + "\nFile (an empty line cancels): "),
              std::string::npos)
        << r.typed << "\n"
        << text;
  }
  EXPECT_NE(text.find("  Taken: " + squadrons + "\n"), std::string::npos) << text;
}

// A path pasted as Explorer's "Copy as path" gives it, in double quotes, names the file
// without them.
TEST_F(TerminalWindow, AFileDialogTakesAPathPastedInQuotes) {
  const std::string squadrons = temp.Write("Meine Kampagne/squadrons.tavrek", "");
  Type("\"" + squadrons + "\"\n");
  const OpenDialogRequest request{"Locate Tavrek Campaign Squadron File",
                                  "Squadron File|squadrons.tavrek", "*.tavrek", "", ""};
  EXPECT_EQ(dialogs.OpenFile(request), squadrons);
  EXPECT_NE(out.str().find("  Taken: " + squadrons + "\n"), std::string::npos) << out.str();
}

// A dialog that asks for a program (*.exe) takes a program of this machine, which has no
// ".exe", but not any file without an extension.
TEST_F(TerminalWindow, AProgramDialogTakesAProgramOfThisMachine) {
  const std::string program = temp.Write("tavrek", "");
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  const std::string notes = temp.Write("notes", "");
  Type(notes + "\n" + program + "\n");
  const OpenDialogRequest request{"Select Tavrek Program", "Tavrek Executable|*.exe", "*.exe", "",
                                  ""};
  EXPECT_EQ(dialogs.OpenFile(request), program);
  EXPECT_NE(out.str().find("notes is not a file this dialog takes"), std::string::npos)
      << out.str();
}

// A list with further columns is one table: each row its pilot's name and his figures, under
// the headings; a column is chosen through the table, never shown apart from it.
TEST_F(TerminalWindow, ATableShowsEachRowWithItsColumnsUnderTheHeadings) {
  TListBox kills{window, "KillListBox", &panel};
  pilots.Heading = "Pilot";
  kills.Heading = "Victories";
  kills.Items = {"003", "011"};
  pilots.AddColumn(kills);
  panel.Visible = true;
  TerminalFrontEnd front_end(window, loop, keys, input, out);
  Type("select KillListBox 1\nshow PilotListBox\n");
  EndInput();
  front_end.Start();
  EXPECT_TRUE(RunToQuit());
  const std::string text = out.str();
  EXPECT_NE(text.find("PilotListBox  table \"Pilot | Victories\"  [0] Lt. Ivanov | 003  "
                      "[1] Cpt. Petrov | 011\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("KillListBox  list box"), std::string::npos) << text;
  EXPECT_EQ(pilots.ItemIndex, 1);
  EXPECT_NE(text.find("> show PilotListBox\nPilotListBox  table \"Pilot | Victories\"\n"
                      "    [0] Lt. Ivanov | 003\n    [1]*Cpt. Petrov | 011\n"),
            std::string::npos)
      << text;
}

}  // namespace
