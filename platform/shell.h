#pragma once

#include <string>

// Starting another program or showing a folder, as the desktop shell does ("open" and
// "explore"). Neither waits for what it started.
class Shell {
 public:
  virtual ~Shell() = default;
  // Starts the program or opens the document; false when nothing could be started.
  virtual bool Open(const std::string& file, const std::string& parameters,
                    const std::string& folder) = 0;
  virtual bool Explore(const std::string& folder) = 0;
  // Why the last Open started nothing, in words for the user; empty when there is no more to
  // say than that.
  virtual std::string StartFailure() const { return std::string(); }
};

// Starts programs with the operating system's process calls; a document, a web address or a
// folder goes to the desktop's opener (xdg-open) when there is one.
class PosixShell : public Shell {
 public:
  bool Open(const std::string& file, const std::string& parameters,
            const std::string& folder) override;
  bool Explore(const std::string& folder) override;
  // The game's programs are Windows programs: here they run under Wine or on another machine.
  std::string StartFailure() const override {
    return "this machine cannot run it as a program (the game runs on its own machine)";
  }
};

// The Windows shell (ShellExecute) with the verbs "open" and "explore".
class WindowsShell : public Shell {
 public:
  bool Open(const std::string& file, const std::string& parameters,
            const std::string& folder) override;
  bool Explore(const std::string& folder) override;
  // What Windows said when it refused.
  std::string StartFailure() const override { return failure_; }

 private:
  std::string failure_;
};
