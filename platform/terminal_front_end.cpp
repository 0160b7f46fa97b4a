/*
 * Drives the program's window from the terminal. It prints every control as a line of text, reads
 * commands from TerminalInput and turns them into user actions on the controls, then prints only
 * the lines that changed. Start prints the window and hooks into the EventLoop: a watch on the
 * input runs OnInput, and a handler before every other event records the window as printed. Each
 * command runs in RunNextLine; ShowChanges then reports differences against shown_, and
 * PostNextLine queues the next line behind whatever the command posted. Callbacks hold a weak
 * pointer to self_, so they do nothing once the front end is gone.
 */
#include "platform/terminal_front_end.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/ascii.h"
#include "platform/captions.h"
#include "platform/code_page.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/terminal_dialogs.h"
#include "platform/text_file.h"

namespace {

constexpr unsigned kVirtualKeyG = 71;
// A list's line in the window shows this many of its items; "show NAME" shows them all.
constexpr size_t kItemsShown = 15;
// The number of lines "log" prints when it is given no count.
constexpr int kRunLogLinesShown = 20;

const char* const kHelp =
    "Commands (names are the controls' names as shown; items count from 0):\n"
    "  show                        the whole window\n"
    "  show <name or caption>      one control whole, with every item of its list\n"
    "  click <name or caption>     a button, menu item, check box or other control\n"
    "  dblclick <name or caption>  a double click, on the item selected last; a list that\n"
    "                              opens something so (the squadron editor's pilot list opens\n"
    "                              the pilot editor) says it when an item is selected\n"
    "  choose <combo> <item>       an item of a combo box or list, by its text or number\n"
    "  type <name> <text>          text into an edit or combo box, a number into a track bar\n"
    "  tick <name> [item]          turn a check mark over (menu item, check box, check list)\n"
    "  select <name> <item>        an item of a list box or radio group\n"
    "  hotkey                      press Ctrl+Shift+G\n"
    "  log [count]                 the last lines of the run log (20 unless a count is given)\n"
    "  help                        this list\n"
    "  quit                        end the program\n"
    "A dialog waits for its answer on the next line: ok, cancel, yes or no; a file dialog\n"
    "takes a path, an empty line cancels it.\n";

// Drops blanks and tabs on the left only; a line of nothing but blanks becomes empty.
std::string TrimLeft(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Splits at each LF without keeping it. "a\n" gives one line, "a\n\n" gives "a" and "", and an
// empty text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The first word and what follows the blanks after it.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  const std::string trimmed = TrimLeft(text);
  const size_t end = trimmed.find_first_of(" \t");
  if (end == std::string::npos) return {trimmed, std::string()};
  return {trimmed.substr(0, end), TrimLeft(trimmed.substr(end))};
}

// Plain ASCII without a carriage return reads the same on the terminal; the front end compares
// every control's line after each command, so such texts (nearly all) skip the conversion.
bool ReadsTheSameOnTheTerminal(const std::string& text) {
  // Bytes of 0x80 and above may be Windows-1252 letters, and a CR needs turning into a line end:
  // both need the conversion.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '\r'; });
}

void AppendTerminalText(std::string& out, const std::string& text) {
  if (ReadsTheSameOnTheTerminal(text)) {
    out += text;
  } else {
    out += TerminalText(text);
  }
}

// A text in quotes; its further lines are indented below the line it starts on.
void AppendQuoted(std::string& out, const std::string& text, int depth) {
  out += '"';
  // A single ASCII line goes in as it is. Anything else is converted, and each LF is followed by
  // 2*depth+4 spaces, so at depth 1 each further line starts six columns in.
  if (ReadsTheSameOnTheTerminal(text) && text.find('\n') == std::string::npos) {
    out += text;
  } else {
    for (const char c : TerminalText(text)) {
      out += c;
      if (c == '\n') out.append(static_cast<size_t>(2 * depth + 4), ' ');
    }
  }
  out += '"';
}

std::string Quoted(const std::string& text, int depth) {
  std::string quoted;
  AppendQuoted(quoted, text, depth);
  return quoted;
}

// A caption in quotes as the window shows it (ShownCaption); most have no "&" to take out.
void AppendQuotedCaption(std::string& out, const std::string& caption, int depth) {
  // Only a caption with '&' goes through ShownCaption; the rest skip the call.
  if (caption.find('&') == std::string::npos) {
    AppendQuoted(out, caption, depth);
  } else {
    AppendQuoted(out, ShownCaption(caption), depth);
  }
}

void AppendNumber(std::string& out, size_t number) {
  std::array<char, 24> digits;
  // The array holds the up to 20 decimal digits of a 64-bit size_t.
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

std::optional<int> ParseIndex(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Only a whole decimal number is taken: "12" gives 12, while "12a", " 12", "" and a value beyond
  // int give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The item the user means: its exact text, else its text without regard to case and blanks
// around it, else its number.
std::optional<int> FindItem(const std::vector<std::string>& items, const std::string& typed) {
  // Matching goes from strict to loose: exact text in the program's encoding, then case and
  // surrounding blanks ignored, then a number. So an item whose text is "3" wins over item number
  // 3.
  const std::string wanted = ProgramTextFromTerminal(typed);
  const auto exact = std::find(items.begin(), items.end(), wanted);
  if (exact != items.end()) return static_cast<int>(exact - items.begin());
  for (size_t i = 0; i < items.size(); ++i) {
    if (EqualsIgnoreCase(TrimBlanks(items[i]), TrimBlanks(wanted))) return static_cast<int>(i);
  }
  const std::optional<int> index = ParseIndex(TrimBlanks(typed));
  // A number outside 0..size-1 matches nothing.
  if (index && *index >= 0 && *index < static_cast<int>(items.size())) return index;
  return std::nullopt;
}

// Commands that print and change nothing in the window.
bool OnlyTells(const std::string& line) {
  const std::string command = AsciiLowerCase(SplitWord(line).first);
  // A blank line and a stray "answer" also change nothing, so neither makes RunNextLine record the
  // window.
  for (const char* telling : {"", "help", "?", "show", "quit", "exit", "answer"}) {
    if (command == telling) return true;
  }
  return false;
}

// How a list's items are written: the first ones in the control's line (the window), all of
// them in its line (what the front end compares), or one a line below it ("show NAME").
enum class ListForm { kCut, kWhole, kOneALine };

void AppendItemList(std::string& out, const TControl& control,
                    const std::vector<std::string>& items, int selected, ListForm form, int depth,
                    const std::vector<bool>* checked = nullptr) {
  // kCut stops at kItemsShown items and adds a note with the count left out; the other forms write
  // every item.
  const size_t shown_items =
      form == ListForm::kCut ? std::min(items.size(), kItemsShown) : items.size();
  for (size_t i = 0; i < shown_items; ++i) {
    if (form == ListForm::kOneALine) {
      out += '\n';
      out.append(static_cast<size_t>(2 * depth + 4), ' ');
    } else {
      out += "  ";
    }
    out += '[';
    AppendNumber(out, i);
    out += ']';
    // A check list adds [x] or [ ] to each item; an item past the end of checked shows unticked.
    if (checked != nullptr) out += i < checked->size() && (*checked)[i] ? "[x]" : "[ ]";
    // The selected item is marked with '*' and the others with a blank, so the texts line up.
    out += static_cast<int>(i) == selected ? '*' : ' ';
    AppendTerminalText(out, items[i]);
  }
  // With 40 items and kItemsShown at 15, this writes "  ... 25 more ("show NAME" lists all 40)".
  if (shown_items < items.size()) {
    out += "  ... ";
    AppendNumber(out, items.size() - shown_items);
    out += " more (\"show ";
    out += control.Name();
    out += "\" lists all ";
    AppendNumber(out, items.size());
    out += ')';
  }
}

bool IsHeaderControl(const TControl& control) {
  // These are printed in the window's head as Info, Description and Status, not among the
  // controls.
  return control.Kind() == ControlKind::kStatusBar || control.Name() == "InfoLabel" ||
         control.Name() == "DescLabel";
}

// A list that is a column of a table shows in the table's line, not in one of its own.
bool IsTableColumn(const TControl& control) {
  const auto* list = ControlAs<TListBox>(control);
  // A list box counts as a column when TableOf names the table it belongs to.
  return list != nullptr && list->TableOf() != nullptr;
}

// A table's headings, or one row of it, its cells parted as the headings are.
std::string TableLine(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += " | ";
    line += cell;
  }
  return line;
}

bool IsMenuItem(const TControl& control) {
  return control.Kind() == ControlKind::kMenuItem;
}

// Controls the window never shows: they work behind it.
bool IsBehindTheWindow(const TControl& control) {
  return control.Kind() == ControlKind::kTimer || control.Kind() == ControlKind::kOpenDialog;
}

bool IsShownInList(const TControl& control) {
  // A control is listed only when it is visible and not of a kind printed elsewhere or never
  // printed.
  return control.Visible && !IsHeaderControl(control) && !IsTableColumn(control) &&
         !IsMenuItem(control) && !IsBehindTheWindow(control);
}

const char* CheckMark(const TMenuItem& item) {
  // Radio items show ( ) or (*); other checked items show [x]; unchecked ones show [ ] only if
  // they can be checked, else nothing.
  if (item.RadioItem) return item.Checked ? "(*) " : "( ) ";
  if (item.Checked) return "[x] ";
  return item.AutoCheck || item.CheckItem ? "[ ] " : "";
}

int DepthOf(const TControl& control) {
  // A control with no parent has depth 1 and each parent adds one; lines are indented by 2*depth
  // spaces.
  int depth = 1;
  for (const TControl* parent = control.Parent(); parent != nullptr; parent = parent->Parent()) {
    ++depth;
  }
  return depth;
}

// The picture's file and size, or what stands for them.
void AppendPicture(std::string& out, const TImage& image) {
  // A picture drawn by the program itself has no file to name.
  const std::string size =
      std::to_string(image.PictureWidth()) + "x" + std::to_string(image.PictureHeight());
  if (!image.PictureFile.empty()) {
    out += "picture " + TerminalText(image.PictureFile) + " (" + size + ")";
  } else {
    // With no file and a width of zero, the picture is shown as none.
    out += image.PictureWidth() > 0 ? "picture (" + size + ")" : std::string("picture (none)");
  }
}

// The control's kind and value, as its line shows them.
void AppendKindAndValue(std::string& out, const TControl& control, int depth) {
  // Each kind writes its own value; the kinds that break out of the switch fall back to the type
  // name and caption.
  switch (control.Kind()) {
    case ControlKind::kMenuItem:
      out += "menu item ";
      out += CheckMark(static_cast<const TMenuItem&>(control));
      AppendQuotedCaption(out, control.Caption, depth);
      return;
    case ControlKind::kCheckBox:
      out += static_cast<const TCheckBox&>(control).Checked ? "check box [x] " : "check box [ ] ";
      AppendQuotedCaption(out, control.Caption, depth);
      return;
    case ControlKind::kComboBox:
      out += "combo box ";
      AppendQuoted(out, static_cast<const TComboBox&>(control).Text, depth);
      return;
    case ControlKind::kCheckListBox:
      out += "check list";
      return;
    case ControlKind::kListBox: {
      const auto& list = static_cast<const TListBox&>(control);
      // A list box with columns is a table: its headings go in its line, and AppendItems writes
      // its rows.
      if (list.Columns().empty()) {
        out += "list box";
      } else {
        out += "table ";
        AppendQuoted(out, TableLine(list.Headings()), depth);
      }
      return;
    }
    case ControlKind::kRadioGroup:
      out += "radio group ";
      AppendQuotedCaption(out, control.Caption, depth);
      return;
    case ControlKind::kEdit:
      out += "edit ";
      AppendQuoted(out, static_cast<const TEdit&>(control).Text, depth);
      return;
    case ControlKind::kMemo: {
      std::string text;
      // Memo lines are joined with CR LF, the program's line end, so AppendQuoted turns them into
      // LF and indents every line after the first.
      for (const std::string& memo_line : static_cast<const TMemo&>(control).Lines) {
        text += memo_line;
        text += "\r\n";
      }
      out += "memo ";
      AppendQuoted(out, text, depth);
      return;
    }
    case ControlKind::kTrackBar: {
      const auto& bar = static_cast<const TTrackBar&>(control);
      out += "track bar " + std::to_string(bar.Position) + " (" + std::to_string(bar.Min) + ".." +
             std::to_string(bar.Max) + ")";
      return;
    }
    case ControlKind::kImage:
      AppendPicture(out, static_cast<const TImage&>(control));
      return;
    case ControlKind::kButton:
      out += "button ";
      AppendQuotedCaption(out, control.Caption, depth);
      return;
    case ControlKind::kLabel:
      out += "label ";
      AppendQuoted(out, control.Caption, depth);
      return;
    case ControlKind::kPanel:
      out += "panel ";
      AppendQuotedCaption(out, control.Caption, depth);
      return;
    case ControlKind::kStatusBar:
    case ControlKind::kTimer:
    case ControlKind::kOpenDialog:
      break;
  }
  out += control.TypeName();
  out += ' ';
  AppendQuotedCaption(out, control.Caption, depth);
}

// The items of the control's list, as its line ends with them; nothing for a control without
// a list.
void AppendItems(std::string& out, const TControl& control, int depth, ListForm lists) {
  switch (control.Kind()) {
    case ControlKind::kComboBox: {
      const auto& combo = static_cast<const TComboBox&>(control);
      AppendItemList(out, control, combo.Items, combo.ItemIndex(), lists, depth);
      return;
    }
    case ControlKind::kCheckListBox: {
      const auto& list = static_cast<const TCheckListBox&>(control);
      AppendItemList(out, control, list.Items, list.ItemIndex, lists, depth, &list.Checked);
      return;
    }
    case ControlKind::kListBox: {
      const auto& list = static_cast<const TListBox&>(control);
      if (list.Columns().empty()) {
        AppendItemList(out, control, list.Items, list.ItemIndex, lists, depth);
        return;
      }
      std::vector<std::string> rows;
      rows.reserve(list.Items.size());
      // Each row of a table becomes one item, its cells joined by " | ".
      for (size_t row = 0; row < list.Items.size(); ++row) {
        rows.push_back(TableLine(list.Row(static_cast<int>(row))));
      }
      AppendItemList(out, control, rows, list.ItemIndex, lists, depth);
      return;
    }
    case ControlKind::kRadioGroup: {
      const auto& group = static_cast<const TRadioGroup&>(control);
      AppendItemList(out, control, group.Items, group.ItemIndex, lists, depth);
      return;
    }
    default:
      return;
  }
}

// One line about the control: its name, kind, value and state, then the items of its list.
void AppendControlLine(std::string& out, const TControl& control, int depth,
                       ListForm lists = ListForm::kCut) {
  out += control.Name();
  out += "  ";
  AppendKindAndValue(out, control, depth);
  if (!control.Enabled) out += "  (disabled)";
  // Only the whole view of "show NAME" includes hidden controls, so only that view marks them.
  if (lists == ListForm::kOneALine && !control.Visible) out += "  (hidden)";
  AppendItems(out, control, depth, lists);
}

std::string ControlLine(const TControl& control, int depth, ListForm lists = ListForm::kCut) {
  std::string line;
  AppendControlLine(line, control, depth, lists);
  return line;
}

}  // namespace

// self_ holds a pointer to this object, and callbacks given to the loop keep weak copies of it;
// once the front end is destroyed, they find nothing and do nothing.
TerminalFrontEnd::TerminalFrontEnd(ControlRegistry& window, EventLoop& loop, HotKeys& hot_keys,
                                   TerminalInput& input, std::ostream& out,
                                   std::function<std::string()> run_log_file)
    : window_(window),
      loop_(loop),
      hot_keys_(hot_keys),
      input_(input),
      out_(out),
      run_log_file_(std::move(run_log_file)),
      self_(std::make_shared<TerminalFrontEnd*>(this)) {}

TerminalFrontEnd::~TerminalFrontEnd() {
  // The watch and the before-handler are removed, and messages still queued find self_ gone.
  if (watch_) loop_.Unwatch(*watch_);
  loop_.SetBeforeEachHandler({});
}

void TerminalFrontEnd::Start() {
  out_ << RenderWindow();
  // The window just printed is recorded only when something may first change it, so commands that
  // only tell never take a snapshot.
  shown_pending_ = true;
  out_ << "Type \"help\" for the commands.\n";
  Prompt();
  std::weak_ptr<TerminalFrontEnd*> self = self_;
  // Any event handler other than the input's may change the window, so the state as printed is
  // recorded before it runs.
  loop_.SetBeforeEachHandler([self](EventLoop::WatchId watch) {
    if (auto front_end = self.lock()) (*front_end)->BeforeHandler(watch);
  });
  watch_ = loop_.Watch(input_.Fd(), EventLoop::kReadable, [self](unsigned) {
    if (auto front_end = self.lock()) (*front_end)->OnInput();
  });
}

void TerminalFrontEnd::OnInput() {
  // When ReadAvailable reports false, the watch is removed so the loop no longer waits on the
  // input.
  if (!input_.ReadAvailable() && watch_) {
    loop_.Unwatch(*watch_);
    watch_.reset();
  }
  // While the message that takes the next line waits, its command waits too, behind what the
  // command before it posted.
  if (!next_line_posted_) RunNextLine();
}

void TerminalFrontEnd::RunNextLine() {
  std::optional<std::string> line = input_.TakeLine();
  if (!line) {
    // Without a line at the end of the input, the loop is asked to quit, once only.
    if (input_.AtEnd() && !loop_.QuitRequested()) {
      out_ << "\nEnd of input.\n";
      out_.flush();
      loop_.RequestQuit();
    }
    return;
  }
  // Lines that were not typed by a person are echoed after "> ", so the output shows the commands.
  if (!input_.Interactive()) out_ << "> " << EchoText(*line) << "\n";
  // The window as printed is recorded before the first command that may change it, so ShowChanges
  // has something to compare against.
  if (shown_pending_ && !OnlyTells(*line)) RememberShown();
  // Also when the command's handler fails: its message comes after what changed.
  struct AfterCommand {
    TerminalFrontEnd& front_end;
    // Changes are printed before the next line is posted, so one command's report comes before the
    // next command's echo.
    ~AfterCommand() {
      front_end.ShowChanges();
      front_end.PostNextLine();
    }
  } after{*this};
  Execute(*line);
}

void TerminalFrontEnd::PostNextLine() {
  // At most one message that takes the next line is queued at a time, and none once quitting is
  // asked.
  if (loop_.QuitRequested() || next_line_posted_) return;
  // Posted behind whatever the command posted (the hot key's message), so the next command
  // sees the window after those have run.
  std::weak_ptr<TerminalFrontEnd*> self = self_;
  next_line_posted_ = true;
  // The message clears the flag before running a command, so that command can post the next one.
  loop_.Post([self] {
    if (auto front_end = self.lock()) {
      (*front_end)->next_line_posted_ = false;
      (*front_end)->ShowChanges();  // what the messages before this one changed
      // With no whole line waiting, the prompt is shown and OnInput takes the line when it comes.
      if ((*front_end)->input_.HasLine() || (*front_end)->input_.AtEnd()) {
        (*front_end)->RunNextLine();
      } else {
        (*front_end)->Prompt();
      }
    }
  });
}

void TerminalFrontEnd::ShowChanges() {
  // Nothing has run since the start but commands that only tell: the window is as printed.
  if (shown_pending_) return;
  try {
    const std::vector<TControl*>& controls = window_.All();
    std::vector<SeenState> now;
    now.reserve(controls.size());
    // The state of every control is made now in the registry's order, so now[place] belongs to
    // controls[place].
    for (const TControl* control : controls) now.push_back(SeenStateOf(*control));
    const SeenState unseen;
    // A command seldom adds or removes a control: each was mostly shown at the place it has now.
    const auto before = [this, &unseen](const TControl* control, size_t place) -> const SeenState& {
      // The same place is tried first and then a search; a control not found gets unseen, a
      // default SeenState.
      if (place < shown_controls_.size() && shown_controls_[place] == control) return shown_[place];
      const auto found = std::find(shown_controls_.begin(), shown_controls_.end(), control);
      return found == shown_controls_.end() ? unseen : shown_[found - shown_controls_.begin()];
    };
    const auto now_of = [&](const TControl* control, size_t place) -> const SeenState& {
      if (place < controls.size() && controls[place] == control) return now[place];
      const auto found = std::find(controls.begin(), controls.end(), control);
      return found == controls.end() ? unseen : now[found - controls.begin()];
    };
    // A control has changed if it came, went or its line differs; lines are only made while
    // showing, so a hidden control's values are never compared.
    const auto changed = [&](size_t place) {
      const SeenState& was = before(controls[place], place);
      const SeenState& is = now[place];
      return was.showing != is.showing || was.line != is.line;
    };
    std::string report;
    // Header lines (Info, Description, Status) are written first, then the other controls in the
    // registry's order.
    for (size_t place = 0; place < controls.size(); ++place) {
      if (changed(place) && now[place].showing && IsHeaderControl(*controls[place])) {
        report += now[place].line;
        report += '\n';
      }
    }
    for (size_t place = 0; place < controls.size(); ++place) {
      const TControl* control = controls[place];
      if (!changed(place) || IsHeaderControl(*control) || IsBehindTheWindow(*control)) continue;
      const SeenState& was = before(control, place);
      const SeenState& is = now[place];
      const TControl* parent = control->Parent();
      // A control that came or went with the one it sits on is told with it.
      const bool parent_came_or_went =
          parent != nullptr &&
          before(parent, shown_controls_.size()).showing != now_of(parent, controls.size()).showing;
      const int depth = DepthOf(*control);
      // A control that went is reported by name. One that came is printed whole with its children
      // by RenderControl, which is why a child whose parent came is skipped.
      if (was.showing && !is.showing) {
        if (!parent_came_or_went) {
          report.append(static_cast<size_t>(2 * depth), ' ');
          report += control->Name();
          report += " is no longer shown\n";
        }
      } else if (!was.showing && is.showing) {
        if (parent_came_or_went) continue;
        // A menu item that comes is printed as one line of its own, since RenderControl skips menu
        // items.
        if (IsMenuItem(*control)) {
          report.append(static_cast<size_t>(2 * depth), ' ');
          AppendControlLine(report, *control, 0);
          report += '\n';
        } else {
          RenderControl(*control, depth, report);
        }
      } else if (is.showing && !(control == acted_ && ControlLine(*control, 0) == acted_line_)) {
        report.append(static_cast<size_t>(2 * depth), ' ');
        AppendControlLine(report, *control, depth);
        report += '\n';
      }
    }
    out_ << report;
    // The state just reported becomes the new reference only after the report is written.
    shown_controls_.assign(controls.begin(), controls.end());
    shown_ = std::move(now);
    // acted_ counts for one comparison only.
    acted_ = nullptr;
    acted_line_.clear();
    out_.flush();
  } catch (const std::exception&) {
    // Nothing to show it with; "show" shows the whole window again.
  }
}

void TerminalFrontEnd::BeforeHandler(EventLoop::WatchId watch) {
  // The input's own watch is left out: its handler reads a line, and RunNextLine decides whether
  // to record.
  if (shown_pending_ && !(watch_ && watch == *watch_)) RememberShown();
}

void TerminalFrontEnd::RememberShown() {
  shown_pending_ = false;
  const std::vector<TControl*>& controls = window_.All();
  shown_.clear();
  shown_.reserve(controls.size());
  for (const TControl* control : controls) shown_.push_back(SeenStateOf(*control));
  shown_controls_.assign(controls.begin(), controls.end());
}

TerminalFrontEnd::SeenState TerminalFrontEnd::SeenStateOf(const TControl& control) const {
  SeenState seen;
  // A menu separator, captioned "-", never counts as showing, nor do timers, open dialogs and the
  // columns of tables.
  seen.showing = control.Showing() && !IsBehindTheWindow(control) && !IsTableColumn(control) &&
                 control.Caption != "-";
  // What a control off the screen holds is never printed: when it comes back it is printed
  // whole, so its line is only worth making while it shows.
  if (!seen.showing) return seen;
  if (control.Name() == "InfoLabel") {
    seen.line = "  Info: ";
    AppendQuoted(seen.line, control.Caption, 0);
  } else if (control.Name() == "DescLabel") {
    seen.line = "  Description: ";
    AppendQuoted(seen.line, control.Caption, 0);
  } else if (const auto* bar = ControlAs<TStatusBar>(control)) {
    seen.line = "  Status: ";
    AppendQuoted(seen.line, bar->SimpleText, 0);
  } else {
    // Other controls keep every list item in their line (kWhole), so a change beyond the items
    // printed is still found.
    AppendControlLine(seen.line, control, DepthOf(control), ListForm::kWhole);
  }
  return seen;
}

void TerminalFrontEnd::Prompt() {
  // The "> " prompt is printed only for a person at the terminal; otherwise the echo in
  // RunNextLine carries it.
  if (input_.Interactive()) out_ << "> ";
  out_.flush();
}

void TerminalFrontEnd::Execute(const std::string& line) {
  const auto [word, arguments] = SplitWord(line);
  // An empty line does nothing.
  if (word.empty()) return;
  const std::string command = AsciiLowerCase(word);
  if (command == "help" || command == "?") {
    out_ << kHelp;
  } else if (command == "show" && arguments.empty()) {
    out_ << RenderWindow();
    // After a full print the snapshot is taken at once, so later changes are reported against it.
    RememberShown();
  } else if (command == "show") {
    ShowControl(TrimBlanks(arguments));
  } else if (command == "log") {
    ShowRunLog(TrimBlanks(arguments));
  } else if (command == "quit" || command == "exit") {
    out_ << "Quitting.\n";
    loop_.RequestQuit();
  } else if (command == "hotkey") {
    PressHotKey();
  } else if (command == "answer") {
    // Answers are read only inside a dialog's Answer; here no dialog is waiting.
    out_ << "No dialog is waiting for an answer.\n";
  } else {
    Act(command, arguments);
  }
  out_.flush();
}

void TerminalFrontEnd::Act(const std::string& command, const std::string& arguments) {
  const auto [name, rest] = SplitWord(arguments);
  // click and dblclick take the rest of the line whole, so a caption of several words works; the
  // other commands take one name and then the rest.
  if (command == "click" || command == "dblclick") {
    if (arguments.empty()) {
      out_ << command << " what? Give a control's name or caption.\n";
    } else {
      Click(TrimBlanks(arguments), command == "dblclick");
    }
  } else if (command == "choose" || command == "type" || command == "tick" || command == "select") {
    if (name.empty()) {
      out_ << command << " what? Give a control's name.\n";
    } else if (command == "choose") {
      Choose(name, rest);
    } else if (command == "type") {
      Type(name, rest);
    } else if (command == "tick") {
      Tick(name, rest);
    } else {
      Select(name, rest);
    }
  } else {
    out_ << "Unknown command \"" << EchoText(command) << "\"; \"help\" lists the commands.\n";
  }
}

TControl* TerminalFrontEnd::FindNamed(const std::string& name) const {
  // The exact name is tried through the registry first, then every control with case ignored; the
  // first such match wins.
  if (TControl* control = window_.Find(name)) return control;
  for (TControl* control : window_.All()) {
    if (EqualsIgnoreCase(control->Name(), name)) return control;
  }
  return nullptr;
}

TControl* TerminalFrontEnd::Named(const std::string& name) {
  if (TControl* control = FindNamed(name)) return control;
  out_ << "No control is named \"" << EchoText(name) << "\".\n";
  return nullptr;
}

TControl* TerminalFrontEnd::NamedOrCaptioned(const std::string& target) {
  if (TControl* control = FindNamed(target)) return control;
  std::vector<TControl*> found;
  // Captions are compared as shown and with case ignored, so "save" matches a "&Save" caption.
  const std::string caption = ShownCaption(ProgramTextFromTerminal(target));
  for (TControl* control : window_.All()) {
    if (!control->Caption.empty() && EqualsIgnoreCase(ShownCaption(control->Caption), caption)) {
      found.push_back(control);
    }
  }
  // The ones on the screen count first.
  if (found.size() > 1) {
    std::vector<TControl*> showing;
    std::copy_if(found.begin(), found.end(), std::back_inserter(showing),
                 [](const TControl* control) { return control->Showing(); });
    if (!showing.empty()) found = std::move(showing);
  }
  // Two or more left means the target is ambiguous: their names are listed and nothing is chosen.
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    out_ << "No control is named or captioned \"" << EchoText(target) << "\".\n";
  } else {
    out_ << "Several controls read \"" << EchoText(target) << "\":";
    for (const TControl* control : found) out_ << " " << control->Name();
    out_ << "; give the name.\n";
  }
  return nullptr;
}

bool TerminalFrontEnd::Reachable(const TControl& control) {
  if (control.Reachable()) return true;
  // Walks up from the control to the first hidden or disabled one and names it; for the same
  // control, hidden is reported before disabled.
  for (const TControl* at = &control; at != nullptr; at = at->Parent()) {
    const char* state = !at->Visible ? "hidden" : !at->Enabled ? "disabled" : nullptr;
    if (state == nullptr) continue;
    out_ << control.Name() << " is " << state;
    if (at != &control) out_ << " (" << at->Name() << " is " << state << ")";
    out_ << "; nothing done.\n";
    break;
  }
  return false;
}

std::optional<int> TerminalFrontEnd::ItemOf(const TControl& control,
                                            const std::vector<std::string>& items,
                                            const std::string& typed) {
  const std::optional<int> index = FindItem(items, typed);
  if (!index) out_ << control.Name() << " has no item \"" << EchoText(typed) << "\".\n";
  return index;
}

void TerminalFrontEnd::Acted(const TControl& control) {
  acted_ = &control;
  // The line printed now is remembered, so ShowChanges does not print it twice.
  acted_line_ = ControlLine(control, 0);
  out_ << acted_line_ << "\n";
}

void TerminalFrontEnd::Click(const std::string& target, bool twice) {
  TControl* control = NamedOrCaptioned(target);
  if (control == nullptr || !Reachable(*control)) return;
  if (twice) {
    control->UserDoubleClick();
  } else {
    control->UserClick();
  }
  Acted(*control);
}

void TerminalFrontEnd::Choose(const std::string& name, const std::string& item) {
  TControl* control = Named(name);
  if (control == nullptr) return;
  auto* combo = ControlAs<TComboBox>(*control);
  // A control that is not a combo box goes to Select. Select in turn hands only combo boxes back
  // here, so the two never call each other twice.
  if (combo == nullptr) {
    Select(name, item);
    return;
  }
  if (!Reachable(*combo)) return;
  const std::optional<int> index = ItemOf(*combo, combo->Items, item);
  if (!index) return;
  combo->UserChooseItem(*index);
  Acted(*combo);
}

void TerminalFrontEnd::Type(const std::string& name, const std::string& text) {
  TControl* control = Named(name);
  if (control == nullptr || !Reachable(*control)) return;
  const bool takes_text =
      ControlAs<TEdit>(*control) != nullptr || ControlAs<TComboBox>(*control) != nullptr;
  // Text for an edit or combo box is checked whole before any of it is typed.
  if (takes_text && !TypedWhole(*control, text)) return;
  if (auto* edit = ControlAs<TEdit>(*control)) {
    edit->UserType(ProgramTextFromTerminal(text));
  } else if (auto* combo = ControlAs<TComboBox>(*control)) {
    combo->UserChoose(ProgramTextFromTerminal(text));
  } else if (auto* bar = ControlAs<TTrackBar>(*control)) {
    // A track bar takes a whole decimal number only, as ParseIndex reads it.
    const std::optional<int> position = ParseIndex(TrimBlanks(text));
    if (!position) {
      out_ << bar->Name() << " takes a whole number.\n";
      return;
    }
    bar->UserSetPosition(*position);
  } else {
    out_ << control->Name() << " takes no typing.\n";
    return;
  }
  Acted(*control);
}

// A text goes in whole or not at all: one with a letter the game's code page cannot hold, or a
// key the edit does not take, would be stored changed.
bool TerminalFrontEnd::TypedWhole(TControl& control, const std::string& text) {
  const std::string missing = CharactersNotInProgramCodePage(text);
  if (!missing.empty()) {
    out_ << control.Name() << ": the game's code page (" << ProgramCodePageName()
         << ") has no letter for \"" << missing << "\"; nothing was typed.\n";
    return false;
  }
  auto* edit = ControlAs<TEdit>(control);
  // Without a key handler, every character is taken.
  if (edit == nullptr || !edit->OnKeyPress) return true;
  std::string refused;
  for (const char typed : ProgramTextFromTerminal(text)) {
    char key = typed;
    // Each character goes to the edit's key handler, which sets it to 0 to refuse it; each refused
    // character is listed once.
    edit->OnKeyPress(key);
    if (key == 0 && refused.find(typed) == std::string::npos) refused += typed;
  }
  if (refused.empty()) return true;
  out_ << control.Name() << " does not take \"" << TerminalFromProgramText(refused)
       << "\"; nothing was typed.\n";
  return false;
}

void TerminalFrontEnd::Tick(const std::string& name, const std::string& item) {
  TControl* control = Named(name);
  if (control == nullptr) return;
  auto* list = ControlAs<TCheckListBox>(*control);
  if (list == nullptr) {
    // A menu item or check box turns its mark over by a click.
    if (ControlAs<TMenuItem>(*control) == nullptr && ControlAs<TCheckBox>(*control) == nullptr) {
      out_ << control->Name() << " has no check mark.\n";
      return;
    }
    if (!Reachable(*control)) return;
    control->UserClick();
    Acted(*control);
    return;
  }
  if (!Reachable(*list)) return;
  const std::optional<int> index = ItemOf(*list, list->Items, item);
  if (!index) return;
  list->UserToggle(*index);
  Acted(*list);
}

void TerminalFrontEnd::Select(const std::string& name, const std::string& item) {
  TControl* control = Named(name);
  if (control == nullptr) return;
  auto* list = ControlAs<TListBox>(*control);
  auto* group = ControlAs<TRadioGroup>(*control);
  // A row of a table is chosen by any of its columns.
  if (list != nullptr && list->TableOf() != nullptr) control = list = list->TableOf();
  if (ControlAs<TComboBox>(*control) != nullptr) {
    Choose(name, item);
    return;
  }
  if (list == nullptr && group == nullptr) {
    out_ << control->Name() << " has no items to select.\n";
    return;
  }
  if (!Reachable(*control)) return;
  const std::optional<int> index =
      ItemOf(*control, list != nullptr ? list->Items : group->Items, item);
  if (!index) return;
  if (list != nullptr) {
    list->UserSelect(*index);
  } else {
    group->UserSelect(*index);
  }
  Acted(*control);
  // A list that opens its item on a double click says so only in its hint, which a terminal
  // never shows unasked.
  if (control->OnDblClick && !control->Hint.empty()) {
    out_ << "  " << control->Hint << " (\"dblclick " << control->Name() << "\")\n";
  }
}

void TerminalFrontEnd::PressHotKey() {
  // Press reports whether a hot key is registered for the combination.
  if (hot_keys_.Press(HotKeys::kModControl | HotKeys::kModShift, kVirtualKeyG)) {
    out_ << "Ctrl+Shift+G pressed.\n";
  } else {
    out_ << "No hot key is registered for Ctrl+Shift+G.\n";
  }
}

std::string TerminalFrontEnd::RenderLabelsAndPanels() const {
  std::string out = "Window\n";
  const TControl* info = window_.Find("InfoLabel");
  const TControl* description = window_.Find("DescLabel");
  // The window's head comes first: Info and Description by name, then every status bar, then the
  // visible top-level panels with their children.
  if (info != nullptr) out += "  Info: " + Quoted(info->Caption, 0) + "\n";
  if (description != nullptr) out += "  Description: " + Quoted(description->Caption, 0) + "\n";
  for (const TControl* control : window_.All()) {
    if (const auto* bar = ControlAs<TStatusBar>(*control)) {
      out += "  Status: " + Quoted(bar->SimpleText, 0) + "\n";
    }
  }
  for (const TControl* control : window_.All()) {
    if (control->Parent() == nullptr && ControlAs<TPanel>(*control) != nullptr &&
        control->Visible) {
      RenderControl(*control, 1, out);
    }
  }
  return out;
}

std::string TerminalFrontEnd::RenderWindow() const {
  std::string out = RenderLabelsAndPanels();
  out += "Menus\n";
  for (const TControl* control : window_.All()) {
    // Top-level menu items open the Menus part; their children follow, indented.
    if (control->Parent() == nullptr && ControlAs<TMenuItem>(*control) != nullptr) {
      RenderMenu(*control, 1, out);
    }
  }
  out += "Controls\n";
  for (const TControl* control : window_.All()) {
    // Panels were printed above, so only the other top-level controls come here.
    if (control->Parent() == nullptr && ControlAs<TPanel>(*control) == nullptr) {
      RenderControl(*control, 1, out);
    }
  }
  return out;
}

void TerminalFrontEnd::RenderControl(const TControl& control, int depth, std::string& out) const {
  // A control left out of the list also leaves out its children.
  if (!IsShownInList(control)) return;
  out.append(static_cast<size_t>(2 * depth), ' ');
  AppendControlLine(out, control, depth);
  out += '\n';
  for (const TControl* child : control.Children()) RenderControl(*child, depth + 1, out);
}

void TerminalFrontEnd::RenderMenu(const TControl& control, int depth, std::string& out) const {
  const auto* item = ControlAs<TMenuItem>(control);
  // Hidden items and separators are skipped together with their children.
  if (item == nullptr || !item->Visible || item->Caption == "-") return;
  out.append(static_cast<size_t>(2 * depth), ' ');
  out += CheckMark(*item);
  if (item->Caption.find('&') == std::string::npos) {
    AppendTerminalText(out, item->Caption);
  } else {
    AppendTerminalText(out, ShownCaption(item->Caption));
  }
  out += "  (";
  out += item->Name();
  out += item->Enabled ? ")\n" : ")  (disabled)\n";
  for (const TControl* child : item->Children()) RenderMenu(*child, depth + 1, out);
}

std::string TerminalFrontEnd::RenderWhole(const TControl& control) const {
  std::string out;
  RenderWholeControl(control, 0, out);
  return out;
}

void TerminalFrontEnd::RenderWholeControl(const TControl& control, int depth,
                                          std::string& out) const {
  // Only controls behind the window are left out; hidden ones are printed and marked as hidden.
  if (IsBehindTheWindow(control)) return;
  out.append(static_cast<size_t>(2 * depth), ' ');
  AppendControlLine(out, control, depth, ListForm::kOneALine);
  out += '\n';
  for (const TControl* child : control.Children()) RenderWholeControl(*child, depth + 1, out);
}

void TerminalFrontEnd::ShowControl(const std::string& target) {
  if (const TControl* control = NamedOrCaptioned(target)) out_ << RenderWhole(*control);
}

void TerminalFrontEnd::ShowRunLog(const std::string& count) {
  int lines_wanted = kRunLogLinesShown;
  if (!count.empty()) {
    const std::optional<int> number = ParseIndex(count);
    // Zero, a negative number or a non-number is refused.
    if (!number || *number <= 0) {
      out_ << "log takes a number of lines, such as \"log 50\".\n";
      return;
    }
    lines_wanted = *number;
  }
  // The run log's file is asked for on each call; no function, or an empty name, means none is
  // kept.
  const std::string file = run_log_file_ ? run_log_file_() : std::string();
  if (file.empty()) {
    out_ << "No run log is kept here.\n";
    return;
  }
  std::vector<std::string> lines;
  try {
    // A missing file reads as empty; a file that exists but cannot be read reports its FileError.
    if (FileExists(file)) lines = SplitLines(TerminalText(ReadFileBytes(file)));
  } catch (const FileError& error) {
    out_ << "The run log " << TerminalText(file) << " cannot be read: " << error.what() << "\n";
    return;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Empty lines at the end were dropped first, so a log of only blank lines counts as holding
  // nothing.
  if (lines.empty()) {
    out_ << "The run log " << TerminalText(file) << " holds nothing yet.\n";
    return;
  }
  // For 120 lines and "log 50", printing starts at index 70; a log shorter than asked for is
  // printed whole.
  const size_t first = lines.size() > static_cast<size_t>(lines_wanted)
                           ? lines.size() - static_cast<size_t>(lines_wanted)
                           : 0;
  out_ << "The run log " << TerminalText(file) << ", its last " << lines.size() - first << " of "
       << lines.size() << " lines:\n";
  for (size_t i = first; i < lines.size(); ++i) out_ << "  " << lines[i] << "\n";
}
