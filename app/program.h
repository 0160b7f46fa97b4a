#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

class PlatformServices;
class TMainForm;
class TerminalInput;

// What a run of the process leaves behind: the services, the terminal and the window, in the
// order that takes them apart safely (the window first). Every file the run wrote is written by
// then, so a process that ends right after the run may leave them to the system.
struct ProgramParts {
  ProgramParts();
  ~ProgramParts();
  ProgramParts(const ProgramParts&) = delete;
  ProgramParts& operator=(const ProgramParts&) = delete;

  std::unique_ptr<PlatformServices> platform;
  std::unique_ptr<TerminalInput> terminal;
  std::unique_ptr<TMainForm> form;
};

// One run of the program: the window is created (hidden when there is any argument), start-up
// runs inside its creation, and the message loop runs until the application quits. Answers the
// process's exit status: 0, or 1 after a fatal error.
//
// A command-line run shows nothing: an error that reaches the top is logged to the run log and
// ends the run with status 1. A run without arguments shows its window: on the desktop where
// the system has one (Windows), else on the terminal, where it takes its commands and dialog
// answers from standard input. "--terminal" as the only argument shows it on the terminal
// everywhere. What the run built is left in `parts`.
int RunProgram(std::vector<std::string> command_line, ProgramParts& parts);
// The same on the given services; parameter 0 is taken as the program's own path. A run that
// shows its window shows it on the desktop when asked to (the services' dialogs should then be
// the desktop's), else on the terminal when one is given (with the services' dialogs on the
// same terminal).
int RunProgram(PlatformServices& platform, std::vector<std::string> command_line,
               TerminalInput* terminal = nullptr, bool on_desktop = false);
// The same, leaving the window in `form`.
int RunProgram(PlatformServices& platform, std::vector<std::string> command_line,
               TerminalInput* terminal, bool on_desktop, std::unique_ptr<TMainForm>& form);

// An error that no action caught: a command-line run logs it and ends as failed; an
// interactive run shows it in a message box and goes on.
void ReportUncaughtError(TMainForm& form, const std::exception& error);
