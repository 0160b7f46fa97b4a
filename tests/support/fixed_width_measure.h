#pragma once

#include <algorithm>
#include <string>

#include "platform/window_layout.h"

// Texts in a font whose every character is as wide: a line breaks where the next character
// would pass the width, and at each line end of the text.
class FixedWidthMeasure : public TextMeasure {
 public:
  FixedWidthMeasure(int character_width, int line_height)
      : character_width_(character_width), line_height_(line_height) {}
  int LineHeight() const override { return line_height_; }
  int Width(const std::string& text) const override {
    return character_width_ * static_cast<int>(text.size());
  }
  int WrappedHeight(const std::string& text, int width) const override {
    const int per_line = std::max(1, width / character_width_);
    int lines = 0;
    size_t start = 0;
    while (true) {
      const size_t end = std::min(text.find('\n', start), text.size());
      size_t length = end - start;
      if (length > 0 && text[start + length - 1] == '\r') --length;
      lines += std::max(1, (static_cast<int>(length) + per_line - 1) / per_line);
      if (end >= text.size()) break;
      start = end + 1;
    }
    return lines * line_height_;
  }

 private:
  int character_width_;
  int line_height_;
};
