/*
 * Answers the program's dialogs on the terminal: each question is printed to the output stream and
 * answered by the next line from TerminalInput, taken through Answer. A message box maps a typed
 * word, or its first letter, onto its buttons' results. The file dialog makes a typed path whole
 * and asks again until Refusal finds nothing against it. The text query returns the line in the
 * program's encoding. Texts pass through TerminalText on the way out and ProgramTextFromTerminal
 * on the way in.
 */
#include "platform/terminal_dialogs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/file_system.h"

namespace {

struct Choice {
  const char* word;
  ModalResult result;
};

// The words of each set of buttons, in the order printed; MessageBox also takes the first letter
// of each, and within every set these letters differ.
std::vector<Choice> ChoicesOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk:
      return {{"ok", ModalResult::kOk}};
    case MessageButtons::kOkCancel:
      return {{"ok", ModalResult::kOk}, {"cancel", ModalResult::kCancel}};
    case MessageButtons::kYesNo:
      return {{"yes", ModalResult::kYes}, {"no", ModalResult::kNo}};
    case MessageButtons::kYesNoCancel:
      return {
          {"yes", ModalResult::kYes}, {"no", ModalResult::kNo}, {"cancel", ModalResult::kCancel}};
  }
  return {};
}

// The result taken when the input ends: Cancel where there is one, else No, else Ok for a box with
// only Ok.
ModalResult WayOut(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk:
      return ModalResult::kOk;
    case MessageButtons::kYesNo:
      return ModalResult::kNo;
    case MessageButtons::kOkCancel:
    case MessageButtons::kYesNoCancel:
      return ModalResult::kCancel;
  }
  return ModalResult::kCancel;
}

// The patterns of a dialog's filter ("Description|pattern;pattern|..."): every second field.
std::vector<std::string> FilterPatterns(const std::string& filter) {
  std::vector<std::string> patterns;
  size_t field = 0;
  // start may reach filter.size(), so that a filter ending in '|' still yields its empty last
  // field. For "Maps|*.map;*.sav|All|*.*", field 1 gives *.map and *.sav, and field 3 gives *.*.
  for (size_t start = 0; start <= filter.size(); ++field) {
    const size_t end = std::min(filter.find('|', start), filter.size());
    if (field % 2 == 1) {
      const std::string list = filter.substr(start, end - start);
      for (size_t from = 0; from <= list.size();) {
        const size_t stop = std::min(list.find(';', from), list.size());
        // Blanks around each pattern are dropped and empty ones skipped, so "*.map; ;*.sav" gives
        // two patterns.
        const std::string pattern = TrimBlanks(list.substr(from, stop - from));
        if (!pattern.empty()) patterns.push_back(pattern);
        from = stop + 1;
      }
    }
    start = end + 1;
  }
  return patterns;
}

// A program of this machine that carries no ".exe": what a dialog asking for one is given here.
bool IsProgramWithoutExtension(const std::filesystem::path& file) {
  // A name with any dot is not such a program. Only a file with an execute bit for owner, group or
  // others counts, and a failed status counts as no.
  if (TextOfPath(file.filename()).find('.') != std::string::npos) return false;
  std::error_code error;
  const std::filesystem::perms rights = std::filesystem::status(file, error).permissions();
  constexpr auto kRun = std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                        std::filesystem::perms::others_exec;
  return !error && (rights & kRun) != std::filesystem::perms::none;
}

bool IsOfKind(const std::filesystem::path& file, const std::vector<std::string>& patterns) {
  // A dialog with no filter takes every file.
  if (patterns.empty()) return true;
  const std::string name = TextOfPath(file.filename());
  for (const std::string& pattern : patterns) {
    if (WildcardMatch(pattern, name)) return true;
    if (EqualsIgnoreCase(pattern, "*.exe") && IsProgramWithoutExtension(file)) return true;
  }
  return false;
}

// The path a typed answer names: a relative one is taken from the current folder.
std::string WholePath(const std::string& typed) {
  // When the current folder cannot be found, the typed text is returned as it is, still relative.
  if (IsAbsolutePath(typed)) return typed;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  if (error) return typed;
  // lexically_normal drops "." and ".." parts without touching the disk, so "maps/../a.sav" typed
  // in /home/p gives /home/p/a.sav.
  return TextOfPath((here / PathFromText(typed)).lexically_normal());
}

// Why the dialog cannot take the file; empty when it can. Paths are shown as the file system
// names them.
std::string Refusal(const std::filesystem::path& file, const OpenDialogRequest& request) {
  const std::string path = TextOfPath(file);
  const std::string shown = PathForTerminal(path);
  // Checked in order: a folder, then a missing file, then the filter, so a missing file is
  // reported as missing before its kind is looked at.
  if (DirectoryExists(path)) return shown + " is a folder; give a file in it.";
  if (!FileExists(path)) return "There is no file " + shown + ".";
  if (!IsOfKind(file, FilterPatterns(request.filter))) {
    return PathForTerminal(TextOfPath(file.filename())) + " is not a file this dialog takes (" +
           TerminalText(request.filter) + ").";
  }
  return std::string();
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // A text of only blanks and tabs becomes empty.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string WithoutQuotes(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  // Only a pair of quotes at both ends is removed, together with the blanks inside them; a lone
  // quote stays.
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
    return TrimBlanks(trimmed.substr(1, trimmed.size() - 2));
  }
  return trimmed;
}

std::string TerminalText(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR, alone or followed by LF, becomes one LF, so "a\r\nb" and "a\rb" both print as two
    // lines.
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return TerminalFromProgramText(lines);
}

std::string EchoText(const std::string& line) {
  // The round trip through the program's encoding gives a line the terminal can show, whichever of
  // its two encodings the line was read in.
  return TerminalFromProgramText(ProgramTextFromTerminal(line));
}

std::optional<std::string> TerminalDialogs::Answer() {
  // The question is flushed first, so it is on the screen before the wait for a line.
  out_.flush();
  std::optional<std::string> line = input_.WaitLine();
  if (!line) return std::nullopt;
  // Input that does not come from a person at the terminal is echoed, so the output reads as a
  // typed session would.
  if (!input_.Interactive()) out_ << EchoText(*line) << "\n";  // as a person's typing shows
  std::string answer = TrimBlanks(*line);
  // A leading "answer " is dropped with case ignored, so "Answer yes" counts as "yes"; "answer"
  // alone gives an empty answer.
  if (EqualsIgnoreCase(answer.substr(0, 7), "answer ")) answer = TrimBlanks(answer.substr(7));
  if (EqualsIgnoreCase(answer, "answer")) answer.clear();
  return answer;
}

ModalResult TerminalDialogs::MessageBox(const std::string& text, const std::string& caption,
                                        MessageButtons buttons) {
  out_ << "\n[" << TerminalText(caption) << "] " << TerminalText(text) << "\n";
  const std::vector<Choice> choices = ChoicesOf(buttons);
  // A box with one button is printed and returns at once, without reading a line.
  if (choices.size() == 1) {
    out_.flush();
    return choices.front().result;
  }
  std::string menu;
  for (const Choice& choice : choices) menu += (menu.empty() ? "" : "/") + std::string(choice.word);
  while (true) {
    out_ << "Answer " << menu << ": ";
    const std::optional<std::string> answer = Answer();
    // At the end of the input the box takes WayOut's result instead of waiting for a line that
    // will not come.
    if (!answer) {
      out_ << "\n(end of input)\n";
      return WayOut(buttons);
    }
    for (const Choice& choice : choices) {
      const std::string word = choice.word;
      // The full word in any case, or its first letter alone: "Y" and "yes" both choose Yes.
      if (EqualsIgnoreCase(*answer, word) ||
          (answer->size() == 1 && AsciiLower((*answer)[0]) == word[0])) {
        return choice.result;
      }
    }
    out_ << "Not an answer here.\n";
  }
}

std::optional<std::string> TerminalDialogs::OpenFile(const OpenDialogRequest& request) {
  out_ << "\n[" << TerminalText(request.title) << "]\n";
  if (!request.filter.empty()) out_ << "  Files: " << TerminalText(request.filter) << "\n";
  if (!request.initial_dir.empty()) {
    out_ << "  Folder: " << TerminalText(request.initial_dir) << "\n";
  }
  if (!request.file_name.empty()) out_ << "  Name: " << TerminalText(request.file_name) << "\n";
  std::error_code error;
  const std::string here = TextOfPath(std::filesystem::current_path(error));
  if (!error) out_ << "  A relative path is taken from " << PathForTerminal(here) << "\n";
  while (true) {
    out_ << "File (an empty line cancels): ";
    const std::optional<std::string> answer = Answer();
    // An empty line or the end of the input cancels, and no path is returned.
    if (!answer || answer->empty()) {
      out_ << "\n(cancelled)\n";
      return std::nullopt;
    }
    // Quotes are dropped before the terminal's text becomes a path and is made whole, so a quoted
    // relative path works too.
    const std::string typed = WholePath(PathFromTerminal(WithoutQuotes(*answer)));
    const std::string refusal = Refusal(PathFromText(typed), request);
    if (refusal.empty()) {
      // The path returned is the resolved one, and the same text is printed as taken.
      const std::string taken = ResolvedPathText(typed);
      out_ << "  Taken: " << PathForTerminal(taken) << "\n";
      return taken;
    }
    out_ << "  " << refusal << "\n";
  }
}

std::optional<std::string> TerminalDialogs::InputQuery(const std::string& caption,
                                                       const std::string& prompt,
                                                       const std::string& initial) {
  out_ << "\n[" << TerminalText(caption) << "] " << TerminalText(prompt);
  if (!initial.empty()) out_ << " (now: " << TerminalText(initial) << ")";
  out_ << "\nText (an empty line cancels): ";
  const std::optional<std::string> answer = Answer();
  if (!answer || answer->empty()) {
    out_ << "\n(cancelled)\n";
    return std::nullopt;
  }
  // Only the answer is turned into the program's encoding; caption, prompt and initial text go the
  // other way for printing.
  return ProgramTextFromTerminal(*answer);
}
