#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_read_cache.h"

// What went wrong while a data file was read into its table: text the reader never reached, a
// last line cut short, lines the loader could not use, more entries than the table holds. A
// table read from such a file is not the whole file, so saving it over the file would lose
// what the table lacks (see damaged_files.h). Part of it is damage inside the text: a line
// holding a control character or a lone carriage return, or a field that does not read as the
// program writes it (text after a Ctrl-Z is not: it is a cut, which the record counts tell). The
// readers of the campaign's counted files refuse a file so damaged (record_counts.h) rather than
// save what they could make of it.
class FileReadReport {
 public:
  bool WholeAndClean() const { return faults_.empty() && refused_ == 0; }
  // The faults in words, joined by "; " ("its last line is cut short; line 7 was refused").
  std::string Faults() const;

  void Add(std::string fault);
  // A line the loader skipped or refused; the first few are named, the rest counted.
  void Refused(int line_number, const std::string& why);
  // A line that holds a control character, which no field holds: a refused line.
  void ControlCharacterIn(int line_number);
  // The first such line; 0 when there is none.
  int FirstLineWithControlCharacter() const { return first_control_line_; }
  // A line a field of which does not read as the program writes it (a letter in a number, a
  // field mark out of its place): a refused line, and damage. Damage() names a line once,
  // however often it is found damaged.
  void DamagedLine(int line_number, const std::string& why);
  // Whether the read found the text damaged inside (above).
  bool DamagedInside() const { return !damage_.empty(); }
  // That damage in words, the first few lines named and the rest counted ("line 4 holds a
  // control character; line 9 ...").
  std::string Damage() const;
  // A line that a lone carriage return, where no line ends, would have split in two.
  void LoneCarriageReturnIn(int line_number);
  // The text ends inside a line: no line end follows its last line, which every file this
  // program writes has, so that line may have been cut.
  void LastLineCutShort(int line_number);
  // That line; 0 when the text ends with a line end.
  int LineEndingInside() const { return line_ending_inside_; }

 private:
  std::vector<std::string> faults_;
  std::vector<std::string> refused_lines_;
  int refused_ = 0;
  std::vector<std::string> damage_;  // the first damaged lines, named
  std::set<int> damaged_lines_;
  int first_control_line_ = 0;
  int line_ending_inside_ = 0;
};

// Whether the text, up to its first Ctrl-Z, ends inside a line: no line end follows its last
// line.
bool EndsInsideALine(std::string_view bytes);

// What the bytes of a text file say about it: a Ctrl-Z followed by more text, text that ends
// inside a line, lines that hold a control character. A Ctrl-Z at the very end (an old
// editor's end mark) is no fault.
FileReadReport InspectFileText(std::string_view bytes);
// The same for a text already split, whose split noted whether it holds a control character:
// a clean text is not looked through again for one.
FileReadReport InspectFileText(const TextLines& text);

// Whether the line holds a byte below 32 other than a tab: no field of a text file does, so such
// a line is damaged.
bool HoldsControlCharacter(std::string_view line);
// The text with every such byte before its first Ctrl-Z (line ends aside) made a blank: what a
// reader takes of a damaged line, so that a table saved from it is clean again (the file as it
// was is kept beside it, damaged_files.h).
void BlankControlCharacters(std::string& text);

// What a carriage return (CR) that no line feed (LF) follows is in a file. The program writes
// its files with CR LF line ends, and a reader takes a lone CR as a line end too (an old Mac
// editor's files). In a file of records, one line each, a lone CR inside the lines of a file that
// ends its lines with LF is damage: taken as a line end it would split a record in two.
enum class LoneCarriageReturns { kLineEnds, kDamage };

// A text file's lines, read once per operation through `reads`, together with the report on
// its bytes. Control characters in the lines are blanks (BlankControlCharacters); the report
// names the lines that held them. With LoneCarriageReturns::kDamage a lone CR inside the text of
// a file whose lines end in LF is a blank too, so that its line stays whole, and the report names
// its line.
struct InspectedTextFile {
  std::shared_ptr<const TextLines> text = std::make_shared<const TextLines>();
  FileReadReport report;
  const TextLines& lines() const { return *text; }
  // The lines as strings of their own, for parsers that keep or change them.
  std::vector<std::string> LineCopies() const;
};
InspectedTextFile ReadInspectedTextFile(
    FileReadCache& reads, std::string_view path,
    LoneCarriageReturns lone_carriage_returns = LoneCarriageReturns::kLineEnds);
// The same for bytes in hand (a backup's copy, say).
InspectedTextFile InspectText(std::string bytes, LoneCarriageReturns lone_carriage_returns);
