#pragma once

#include <functional>
#include <optional>
#include <string>

// Message boxes and file dialogs, behind one interface: a window on a desktop, questions on
// the terminal, a scripted answer in a test, or nothing at all in a command-line run.

enum class MessageButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class ModalResult { kOk, kCancel, kYes, kNo };
// What a box with only OK tells: news, a fault the operation went on after (a warning), or one
// that stopped it (an error).
enum class MessageKind { kInformation, kWarning, kError };

struct OpenDialogRequest {
  std::string title;
  std::string filter;  // "Description|pattern" pairs, as the dialog's Filter property
  std::string default_ext;
  std::string initial_dir;
  std::string file_name;
};

// The filter as the system's open-file dialog takes it: each description and pattern list
// ended by a NUL, and one more NUL after the last. A description without its pattern list is
// left out.
std::string SystemDialogFilter(const std::string& filter);

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual ModalResult MessageBox(const std::string& text, const std::string& caption,
                                 MessageButtons buttons) = 0;
  // A box with only OK that tells of a fault; the window shows it with its kind's sign, the
  // other front ends as any box.
  virtual void AlertBox(const std::string& text, const std::string& caption, MessageKind kind) {
    (void)kind;
    MessageBox(text, caption, MessageButtons::kOk);
  }
  // The chosen file's full path, or nothing when the user cancels.
  virtual std::optional<std::string> OpenFile(const OpenDialogRequest& request) = 0;
  // A line of text typed by the user, or nothing when cancelled.
  virtual std::optional<std::string> InputQuery(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) = 0;
};

// The dialogs of a run without a window: nothing is shown. The text goes to the sink (the run
// log) and every box takes the way of Cancel where it has one, else No (Ok where that is the
// only button); file dialogs and input queries are cancelled.
class HeadlessDialogs : public Dialogs {
 public:
  explicit HeadlessDialogs(std::function<void(const std::string&)> sink = {})
      : sink_(std::move(sink)) {}
  void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

  ModalResult MessageBox(const std::string& text, const std::string& caption,
                         MessageButtons buttons) override;
  std::optional<std::string> OpenFile(const OpenDialogRequest& request) override;
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;

 private:
  void Report(const std::string& text) const;
  std::function<void(const std::string&)> sink_;
};
