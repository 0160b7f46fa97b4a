#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "campaign_data/short_text.h"

// A text field of a record whose text is mostly a part of a file read whole, as each static
// object's line of its file is: Share takes a view into the file's text and a share of what keeps
// that text alive, with no copy of the characters, and the text stays readable however long the
// record outlives the read. Any other text assigned is copied into a block of the field's own,
// which copies of the record share; characters that anything else shares are never changed. A
// text assigned that is the one the field reads already leaves it as it is, shared or not.
class FileBackedText : public TextField<FileBackedText> {
 public:
  FileBackedText() noexcept = default;
  FileBackedText(std::string_view text) {
    Assign(text);
  }  // NOLINT: a field takes any text as it is
  FileBackedText(const char* text) : FileBackedText(std::string_view(text)) {}         // NOLINT
  FileBackedText(const std::string& text) : FileBackedText(std::string_view(text)) {}  // NOLINT
  FileBackedText(const FileBackedText&) = default;
  FileBackedText& operator=(const FileBackedText&) = default;
  // A field moved from is empty.
  FileBackedText(FileBackedText&& other) noexcept
      : keeper_(std::move(other.keeper_)),
        data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        own_block_(std::exchange(other.own_block_, false)) {}
  FileBackedText& operator=(FileBackedText&& other) noexcept {
    if (this != &other) {
      keeper_ = std::move(other.keeper_);
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
      own_block_ = std::exchange(other.own_block_, false);
    }
    return *this;
  }
  ~FileBackedText() = default;

  using TextField::operator=;

  // `part` lies within the text that `keeper` keeps alive and unchanged.
  void Share(std::shared_ptr<const void> keeper, std::string_view part) noexcept {
    keeper_ = std::move(keeper);
    Read(part);
    own_block_ = false;
  }

  std::string_view view() const noexcept { return {data_, size_}; }
  const char* data() const noexcept { return data_; }
  size_t size() const noexcept { return size_; }
  void clear() noexcept {
    keeper_.reset();
    Read({});
    own_block_ = false;
  }

 private:
  friend class TextField<FileBackedText>;

  // The text may lie within this field's own characters: it is read before they change or go.
  FileBackedText& Assign(std::string_view text) {
    if (text == view()) return *this;
    if (text.empty()) {
      clear();
      return *this;
    }
    if (own_block_ && text.size() == size_ && keeper_.use_count() == 1) {
      // The field's own block, which no copy shares: its characters are the field's to change.
      std::memmove(const_cast<char*>(data_), text.data(), text.size());
      return *this;
    }
    std::shared_ptr<char[]> block = std::make_shared<char[]>(text.size());
    std::memcpy(block.get(), text.data(), text.size());
    Read({block.get(), text.size()});
    keeper_ = std::move(block);
    own_block_ = true;
    return *this;
  }

  void Read(std::string_view text) noexcept {
    data_ = text.data();
    size_ = static_cast<std::uint32_t>(text.size());
  }

  std::shared_ptr<const void> keeper_;  // keeps the characters at data_, when there are any
  const char* data_ = nullptr;
  std::uint32_t size_ = 0;
  bool own_block_ = false;  // keeper_ is a block made by Assign, not a text shared with Share
};

static_assert(sizeof(FileBackedText) == 32);
