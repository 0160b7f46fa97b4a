#include "platform/text_file.h"

#include <utility>

// What the file layer does the same on every system; reading and writing files is in
// text_file_posix.cpp and text_file_win32.cpp.

TextLines::TextLines(std::string bytes) : bytes_(std::move(bytes)) {
  const std::string_view text(bytes_);
  ForEachTextLine(text, [&](std::string_view line) {
    spans_.push_back(Span{static_cast<size_t>(line.data() - text.data()), line.size()});
  });
}

TextLines ReadTextLineViews(std::string_view path) {
  return TextLines(ReadFileBytes(path));
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::string> ReadTextLines(std::string_view path) {
  return SplitTextLines(ReadFileBytes(path));
}

void WriteTextFile(std::string_view path, std::string_view content) {
  WriteFileWithMode(path, content, std::nullopt);
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += kCrLf;
  }
  return text;
}
