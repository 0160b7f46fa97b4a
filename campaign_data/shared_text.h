#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "campaign_data/short_text.h"

// A text field of a record whose text is mostly a part of a file read whole, as each static
// object's line of its file is: Share takes a view into the file's text and a share of what keeps
// that text alive, with no copy of the characters, and the text stays readable however long the
// record outlives the read. Any other text assigned is copied into a block of its own, which
// copies of the record share. The characters are never changed in place.
class SharedText : public TextField<SharedText> {
 public:
  SharedText() noexcept = default;
  SharedText(std::string_view text) { Assign(text); }  // NOLINT: a field takes any text as it is
  SharedText(const char* text) : SharedText(std::string_view(text)) {}         // NOLINT
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}  // NOLINT

  SharedText& operator=(std::string_view text) { return Assign(text); }
  SharedText& operator=(const char* text) { return Assign(text); }
  SharedText& operator=(const std::string& text) { return Assign(text); }

  // `part` lies within the text that `keeper` keeps alive and unchanged.
  void Share(std::shared_ptr<const void> keeper, std::string_view part) noexcept {
    keeper_ = std::move(keeper);
    text_ = part;
  }

  std::string_view view() const noexcept { return text_; }
  const char* data() const noexcept { return text_.data(); }
  size_t size() const noexcept { return text_.size(); }
  void clear() noexcept {
    keeper_.reset();
    text_ = {};
  }

 private:
  friend class TextField<SharedText>;

  // The text may lie within this field's own characters: it is copied before they are let go.
  SharedText& Assign(std::string_view text) {
    if (text.empty()) {
      clear();
      return *this;
    }
    std::shared_ptr<char[]> block = std::make_shared<char[]>(text.size());
    std::memcpy(block.get(), text.data(), text.size());
    text_ = std::string_view(block.get(), text.size());
    keeper_ = std::move(block);
    return *this;
  }

  std::shared_ptr<const void> keeper_;  // keeps the characters of text_, when there are any
  std::string_view text_;
};
