#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "campaign_data/short_text.h"

// A text field for a place's position, "x y" in map metres as the route files give it: two
// numbers with two decimals each, 19 characters on a map of a few hundred kilometres. Up to 23
// characters are kept in place, within the field's own 24 bytes, so that the tens of thousands
// of places of a large map take no block of their own each; a longer text takes a block of its
// length, as ShortText does.
class PositionText : public TextField<PositionText> {
 public:
  static constexpr size_t kInPlace = 23;

  PositionText() noexcept { SetInPlaceSize(0); }
  PositionText(std::string_view text) { Take(text); }  // NOLINT: a field takes any text as it is
  PositionText(const char* text) : PositionText(std::string_view(text)) {}         // NOLINT
  PositionText(const std::string& text) : PositionText(std::string_view(text)) {}  // NOLINT
  PositionText(const PositionText& other) : TextField() { Take(other.view()); }
  PositionText(PositionText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.SetInPlaceSize(0);
  }
  ~PositionText() { Release(); }

  PositionText& operator=(const PositionText& other) {
    if (this != &other) Assign(other.view());
    return *this;
  }
  PositionText& operator=(PositionText&& other) noexcept {
    if (this != &other) {
      Release();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      other.SetInPlaceSize(0);
    }
    return *this;
  }
  PositionText& operator=(std::string_view text) { return Assign(text); }
  PositionText& operator=(const char* text) { return Assign(text); }
  PositionText& operator=(const std::string& text) { return Assign(text); }

  std::string_view view() const noexcept {
    if (OnHeap()) return {HeapText(), HeapSize()};
    return {bytes_, InPlaceSize()};
  }
  const char* data() const noexcept { return OnHeap() ? HeapText() : bytes_; }
  char* data() noexcept { return OnHeap() ? HeapText() : bytes_; }
  size_t size() const noexcept { return OnHeap() ? HeapSize() : InPlaceSize(); }
  void clear() noexcept {
    Release();
    SetInPlaceSize(0);
  }

 private:
  friend class TextField<PositionText>;

  // In place: the characters from the first byte on, the count in the last byte. On the heap:
  // the block's address and the count in the first bytes, kOnHeap in the last.
  static constexpr unsigned char kOnHeap = 0xff;
  static constexpr size_t kTag = kInPlace;
  static_assert(sizeof(char*) + sizeof(std::uint32_t) <= kTag,
                "the block's address and count fit in the bytes kept in place");

  bool OnHeap() const noexcept { return static_cast<unsigned char>(bytes_[kTag]) == kOnHeap; }
  size_t InPlaceSize() const noexcept { return static_cast<unsigned char>(bytes_[kTag]); }
  void SetInPlaceSize(size_t size) noexcept { bytes_[kTag] = static_cast<char>(size); }
  char* HeapText() const noexcept {
    char* text;
    std::memcpy(&text, bytes_, sizeof text);
    return text;
  }
  size_t HeapSize() const noexcept {
    std::uint32_t size;
    std::memcpy(&size, bytes_ + sizeof(char*), sizeof size);
    return size;
  }
  void Release() noexcept {
    if (OnHeap()) delete[] HeapText();
  }
  // Puts the text in a field that holds nothing of its own (a new one, or one released).
  void Take(std::string_view text) {
    if (text.size() <= kInPlace) {
      if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
      SetInPlaceSize(text.size());
      return;
    }
    char* const block = new char[text.size()];
    std::memcpy(block, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(bytes_, &block, sizeof block);
    std::memcpy(bytes_ + sizeof block, &size, sizeof size);
    bytes_[kTag] = static_cast<char>(kOnHeap);
  }
  // The text may lie within this field's own characters.
  PositionText& Assign(std::string_view text) {
    if (!OnHeap()) {
      if (text.size() <= kInPlace) {
        // An empty view may hold no pointer at all.
        if (!text.empty()) std::memmove(bytes_, text.data(), text.size());
        SetInPlaceSize(text.size());
        return *this;
      }
      Take(text);
      return *this;
    }
    if (text.size() == HeapSize()) {
      std::memmove(HeapText(), text.data(), text.size());
      return *this;
    }
    char* const old = HeapText();
    Take(text);
    delete[] old;
    return *this;
  }

  alignas(sizeof(char*)) char bytes_[kInPlace + 1];
};

static_assert(sizeof(PositionText) == 24);
