#include "app/program.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/main_form.h"
#include "app/main_window_arrangement.h"
#include "campaign_data/command_line_forms.h"
#include "campaign_data/run_log.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "mission_results/scoring_outcome.h"
#include "platform/file_system.h"
#include "platform/native_window.h"
#include "platform/terminal_console.h"
#include "platform/terminal_dialogs.h"
#include "platform/terminal_front_end.h"
#include "platform/terminal_input.h"

namespace {

constexpr int kStandardInput = 0;
// The first argument that asks for the window on the terminal where the desktop has one.
constexpr char kTerminalSwitch[] = "--terminal";

std::optional<std::uint32_t> SeedFromEnvironment() {
  const char* text = std::getenv("TAVREK_SEED");
  if (text == nullptr) return std::nullopt;
  return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
}

// Texts of message boxes and dialogs that a hidden run does not show go to its run log.
class DialogSinkToRunLog {
 public:
  DialogSinkToRunLog(PlatformServices& platform, TMainForm& form)
      : headless_(dynamic_cast<HeadlessDialogs*>(&platform.DialogService())) {
    if (headless_ != nullptr) {
      headless_->SetSink([&form](const std::string& text) { ErrorLog(form, text); });
    }
  }
  ~DialogSinkToRunLog() {
    if (headless_ != nullptr) headless_->SetSink({});
  }
  DialogSinkToRunLog(const DialogSinkToRunLog&) = delete;
  DialogSinkToRunLog& operator=(const DialogSinkToRunLog&) = delete;

 private:
  HeadlessDialogs* headless_;
};

// What `tavrek generate` did, in one line for the person or script that started it: where the
// mission went, that the campaign has ended, or why no mission was made; and where the run log
// with every step is.
void TellWhatGenerateDid(TMainForm& form, int exit_code) {
  const std::string run_log = " The run log is " + ShownPathText(RunLogPath(form)) + ".";
  if (exit_code == 0 && form.InfoLabel.Caption == "Campaign Ended") {
    std::cout << "tavrek generate: the campaign has ended, so no mission was generated: "
              << TrimRight(form.DescLabel.Caption) << run_log << std::endl;
    return;
  }
  if (exit_code == 0 && StartsWith(form.InfoLabel.Caption, "Mission Generated") &&
      !form.MissionPath.empty() && FileExists(form.MissionPath)) {
    const std::string scoring = ScoringTitle(form.FlownMissionScoring);
    std::cout << "tavrek generate: the mission of " << form.CampaignDateText << " is written to "
              << ShownPathText(form.MissionPath) << (scoring.empty() ? "" : " (" + scoring + ")")
              << "." << run_log << std::endl;
    return;
  }
  const std::string why = form.FirstFatalError.empty() ? std::string("the run failed")
                                                       : TrimRight(form.FirstFatalError);
  std::cerr << "tavrek generate: no mission was generated: " << why
            << (EndsWith(why, ".") ? "" : ".") << run_log << std::endl;
}

}  // namespace

ProgramParts::ProgramParts() = default;
ProgramParts::~ProgramParts() = default;

int RunProgram(std::vector<std::string> command_line, ProgramParts& parts) {
  if (!command_line.empty()) {
    const std::string self = ExecutablePath();
    if (!self.empty()) command_line[0] = self;
  }
  const bool terminal_asked = command_line.size() > 1 && command_line[1] == kTerminalSwitch;
  if (terminal_asked) command_line.erase(command_line.begin() + 1);
  const bool shows_window = command_line.size() <= 1;
  const bool on_desktop = shows_window && !terminal_asked && HasNativeWindow();
  // The usage, and what `generate` did, are printed where the person who typed the command can
  // read them.
  const std::vector<std::string> arguments(command_line.begin() + (command_line.empty() ? 0 : 1),
                                           command_line.end());
  if (AsksForUsage(arguments) || IsGenerateStart(arguments)) ConnectToTerminal();
  std::unique_ptr<Dialogs> dialogs;
  if (!shows_window) {
    dialogs = std::make_unique<HeadlessDialogs>();
  } else if (on_desktop) {
    dialogs = NativeDialogs();
  } else {
    ConnectToTerminal();
    parts.terminal = std::make_unique<TerminalInput>(kStandardInput);
    dialogs = std::make_unique<TerminalDialogs>(*parts.terminal, std::cout);
  }
  parts.platform = PlatformServices::ForThisMachine(std::move(dialogs));
  parts.platform->FixedRandomSeed = SeedFromEnvironment();
  return RunProgram(*parts.platform, std::move(command_line), parts.terminal.get(), on_desktop,
                    parts.form);
}

int RunProgram(PlatformServices& platform, std::vector<std::string> command_line,
               TerminalInput* terminal, bool on_desktop) {
  std::unique_ptr<TMainForm> form;
  return RunProgram(platform, std::move(command_line), terminal, on_desktop, form);
}

int RunProgram(PlatformServices& platform, std::vector<std::string> command_line,
               TerminalInput* terminal, bool on_desktop, std::unique_ptr<TMainForm>& form) {
  // A person asking for help, or arguments of no known start, get the usage before anything
  // is read or written.
  const std::vector<std::string> arguments(command_line.begin() + (command_line.empty() ? 0 : 1),
                                           command_line.end());
  if (const std::optional<int> status = AnswerUsageRequest(arguments, std::cout, std::cerr)) {
    return *status;
  }
  TApplication& application = platform.Application();
  application.Title = "Tavrek";
  application.ShowMainForm = command_line.size() <= 1;

  form = std::make_unique<TMainForm>(platform, std::move(command_line));
  DialogSinkToRunLog sink(platform, *form);
  platform.Loop().SetExceptionHandler(
      [&form](const std::exception& error) { ReportUncaughtError(*form, error); });
  try {
    FormCreate(*form);
  } catch (const std::exception& error) {
    ReportUncaughtError(*form, error);
  }
  // Taken apart when the run ends, before the window, which the caller holds.
  std::unique_ptr<TerminalFrontEnd> front_end;
  std::unique_ptr<NativeWindow> desktop_window;
  const bool shows_window = application.ShowMainForm && !platform.Loop().QuitRequested();
  if (shows_window && on_desktop) {
    desktop_window = OpenNativeWindow(form->Controls, platform.Loop(), MainWindowArrangement(),
                                      application.Title);
    if (desktop_window == nullptr) {
      ErrorLog(*form, "Fatal error: The main window could not be opened.");
      application.MarkFailed();
      form->Close();
    }
  } else if (shows_window && terminal != nullptr) {
    front_end = std::make_unique<TerminalFrontEnd>(form->Controls, platform.Loop(),
                                                   platform.HotKeyService(), *terminal, std::cout,
                                                   [&form] { return RunLogPath(*form); });
    front_end->Start();
  }
  platform.Loop().Run();
  LogRepeatCounts(*form);
  platform.Loop().SetExceptionHandler({});
  platform.HotKeyService().UnregisterHotKey(form->HotKeyId);
  if (IsGenerateStart(arguments)) TellWhatGenerateDid(*form, application.ExitCode());
  return application.ExitCode();
}

void ReportUncaughtError(TMainForm& form, const std::exception& error) {
  if (!form.CommandLineRun()) {
    // What the user is shown is in the run log too; most errors are logged where they arise.
    const std::string message = TrimRight(error.what());
    if (!EndsWith(TrimRight(form.ErrorText), message)) ErrorLog(form, "Error: " + message);
    form.Application.ShowException(error);
    return;
  }
  ErrorLog(form, "Fatal error: " + TrimRight(error.what()));
  if (form.FirstFatalError.empty()) form.FirstFatalError = TrimRight(error.what());
  form.Application.MarkFailed();
  form.Close();
}
