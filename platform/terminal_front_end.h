#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/hot_keys.h"
#include "platform/terminal_input.h"

// The main window on a terminal: it prints the window's state (the labels "InfoLabel" and
// "DescLabel", the status bar, the menus with their check marks, the visible panels and
// controls with their values) and carries out the commands read from the input, one line at a
// time, through the message loop, so timers, the hot key and sockets go on meanwhile. After
// each command it prints every control on the screen whose value, items, check mark or
// visibility the command changed. The end of the input, like "quit", asks the loop to quit.
// Type "help" for the commands.
class TerminalFrontEnd {
 public:
  // run_log_file names the file whose last lines the "log" command shows; without it the
  // command has nothing to show.
  TerminalFrontEnd(ControlRegistry& window, EventLoop& loop, HotKeys& hot_keys,
                   TerminalInput& input, std::ostream& out,
                   std::function<std::string()> run_log_file = {});
  ~TerminalFrontEnd();
  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  // Shows the window and starts taking commands. From here on the window's controls change
  // only in handlers of the loop (where the program's code runs): what changes is told after the
  // command that follows.
  void Start();
  // Carries out one command line. An exception of the event handler it runs goes on to the
  // caller (the message loop, whose handler shows it).
  void Execute(const std::string& line);
  // The whole window, as "show" prints it.
  std::string RenderWindow() const;
  // One control whole, as "show NAME" prints it: every item of its list, every control on it.
  std::string RenderWhole(const TControl& control) const;

 private:
  // What the user sees of a control: whether it is on the screen, and its line with every
  // item of its list.
  struct SeenState {
    bool showing = false;
    std::string line;
  };

  void OnInput();
  void RunNextLine();
  void PostNextLine();
  // Prints every control whose state differs from what was shown last: the labels and the
  // status line at the top first, then the others in the window's order.
  void ShowChanges();
  void RememberShown();
  // Before a handler of the loop runs: what the window shows is taken down now unless the
  // handler is the front end's own reading of its input, which takes it itself when a command
  // may change something.
  void BeforeHandler(EventLoop::WatchId watch);
  SeenState SeenStateOf(const TControl& control) const;
  void Prompt();

  void Act(const std::string& command, const std::string& arguments);
  void ShowControl(const std::string& target);
  void ShowRunLog(const std::string& count);
  void Click(const std::string& target, bool twice);
  void Choose(const std::string& name, const std::string& item);
  void Type(const std::string& name, const std::string& text);
  bool TypedWhole(TControl& control, const std::string& text);
  void Tick(const std::string& name, const std::string& item);
  void Select(const std::string& name, const std::string& item);
  void PressHotKey();

  // A control named so (exact name first, then without regard to case), or nothing.
  TControl* FindNamed(const std::string& name) const;
  // The same; reports it when there is none.
  TControl* Named(const std::string& name);
  // The same, or else a control whose caption reads so, "&" and case left out.
  TControl* NamedOrCaptioned(const std::string& target);
  // The item of the control's list the typed text means (its text or its number); else says
  // there is none.
  std::optional<int> ItemOf(const TControl& control, const std::vector<std::string>& items,
                            const std::string& typed);
  // True when the user can reach the control; else says why not.
  bool Reachable(const TControl& control);
  void Acted(const TControl& control);

  std::string RenderLabelsAndPanels() const;
  void RenderControl(const TControl& control, int depth, std::string& out) const;
  void RenderMenu(const TControl& item, int depth, std::string& out) const;
  void RenderWholeControl(const TControl& control, int depth, std::string& out) const;

  ControlRegistry& window_;
  EventLoop& loop_;
  HotKeys& hot_keys_;
  TerminalInput& input_;
  std::ostream& out_;
  std::optional<EventLoop::WatchId> watch_;
  std::function<std::string()> run_log_file_;
  bool next_line_posted_ = false;
  // The window's controls when they were last printed, in its order, and beside each what was
  // printed of it (a control is never looked at through it).
  std::vector<const TControl*> shown_controls_;
  std::vector<SeenState> shown_;
  // The window is still as it was printed at the start, and shown_ is not made yet: a start
  // that only quits never needs it.
  bool shown_pending_ = false;
  const TControl* acted_ = nullptr;  // the control the last command acted on
  std::string acted_line_;           // and what it printed about it
  // Messages posted by the front end reach it only while it exists.
  std::shared_ptr<TerminalFrontEnd*> self_;
};
