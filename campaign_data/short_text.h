#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

// A text field of a record that a table holds thousands of: up to 15 characters are kept in
// place, within the record's own 16 bytes, and only a longer text takes a block of its own, of
// the text's length. Most fields of the roster and the squadrons are a digit, a three-digit
// count, a name or a file name, so that a record is about as big as the texts it holds.
//
// It reads as a std::string_view (str() gives a std::string copy) and takes any text; the few
// string operations the tables' code uses on their fields are here.
class ShortText {
 public:
  static constexpr size_t kInPlace = 15;
  static constexpr size_t npos = std::string_view::npos;

  ShortText() noexcept { SetInPlaceSize(0); }
  ShortText(std::string_view text) { Take(text); }  // NOLINT: a field takes any text as it is
  ShortText(const char* text) : ShortText(std::string_view(text)) {}         // NOLINT
  ShortText(const std::string& text) : ShortText(std::string_view(text)) {}  // NOLINT
  ShortText(const ShortText& other) { Take(other.view()); }
  ShortText(ShortText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.SetInPlaceSize(0);
  }
  ~ShortText() { Release(); }

  ShortText& operator=(const ShortText& other) {
    if (this != &other) Assign(other.view());
    return *this;
  }
  ShortText& operator=(ShortText&& other) noexcept {
    if (this != &other) {
      Release();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      other.SetInPlaceSize(0);
    }
    return *this;
  }
  ShortText& operator=(std::string_view text) { return Assign(text); }
  ShortText& operator=(const char* text) { return Assign(text); }
  ShortText& operator=(const std::string& text) { return Assign(text); }
  ShortText& operator=(char c) { return Assign(std::string_view(&c, 1)); }

  ShortText& assign(std::string_view text) { return Assign(text); }
  ShortText& assign(size_t count, char c) { return Assign(std::string(count, c)); }
  ShortText& operator+=(std::string_view text) {
    std::string joined(view());
    joined += text;
    return Assign(joined);
  }
  ShortText& operator+=(char c) { return *this += std::string_view(&c, 1); }

  std::string_view view() const noexcept { return {data(), size()}; }
  operator std::string_view() const noexcept { return view(); }  // NOLINT
  // A copy as a std::string, asked for by name: a conversion made unseen would hand out a
  // temporary whose characters are easily kept past its statement.
  std::string str() const { return std::string(view()); }

  const char* data() const noexcept { return OnHeap() ? HeapText() : bytes_; }
  char* data() noexcept { return OnHeap() ? HeapText() : bytes_; }
  size_t size() const noexcept { return OnHeap() ? HeapSize() : InPlaceSize(); }
  size_t length() const noexcept { return size(); }
  bool empty() const noexcept { return size() == 0; }
  const char* begin() const noexcept { return data(); }
  const char* end() const noexcept { return data() + size(); }
  char operator[](size_t at) const noexcept { return data()[at]; }
  char& operator[](size_t at) noexcept { return data()[at]; }
  char front() const noexcept { return data()[0]; }
  char back() const noexcept { return data()[size() - 1]; }
  char& front() noexcept { return data()[0]; }
  char& back() noexcept { return data()[size() - 1]; }
  void clear() noexcept {
    Release();
    SetInPlaceSize(0);
  }

  std::string substr(size_t at = 0, size_t count = npos) const {
    return std::string(view().substr(at, count));
  }
  size_t find(std::string_view text, size_t from = 0) const noexcept {
    return view().find(text, from);
  }
  size_t find(char c, size_t from = 0) const noexcept { return view().find(c, from); }
  size_t rfind(char c, size_t from = npos) const noexcept { return view().rfind(c, from); }
  size_t rfind(std::string_view text, size_t from = npos) const noexcept {
    return view().rfind(text, from);
  }
  size_t find_first_of(std::string_view set, size_t from = 0) const noexcept {
    return view().find_first_of(set, from);
  }
  size_t find_first_not_of(std::string_view set, size_t from = 0) const noexcept {
    return view().find_first_not_of(set, from);
  }
  bool starts_with(std::string_view text) const noexcept { return view().starts_with(text); }
  bool ends_with(std::string_view text) const noexcept { return view().ends_with(text); }
  int compare(std::string_view text) const noexcept { return view().compare(text); }

  friend bool operator==(const ShortText& a, const ShortText& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const ShortText& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const ShortText& a, const char* b) noexcept { return a.view() == b; }
  friend bool operator==(const ShortText& a, const std::string& b) noexcept {
    return a.view() == b;
  }
  friend std::strong_ordering operator<=>(const ShortText& a, const ShortText& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const ShortText& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }
  friend std::strong_ordering operator<=>(const ShortText& a, const char* b) noexcept {
    return a.view() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const ShortText& a, const std::string& b) noexcept {
    return a.view() <=> std::string_view(b);
  }

  friend std::string operator+(const ShortText& a, std::string_view b) { return Joined(a, b); }
  friend std::string operator+(std::string_view a, const ShortText& b) { return Joined(a, b); }
  friend std::string operator+(const ShortText& a, const ShortText& b) { return Joined(a, b); }
  friend std::string operator+(const ShortText& a, const std::string& b) { return Joined(a, b); }
  friend std::string operator+(const std::string& a, const ShortText& b) { return Joined(a, b); }
  friend std::string operator+(std::string&& a, const ShortText& b) {
    a.append(b.view());
    return std::move(a);
  }
  friend std::string operator+(const ShortText& a, const char* b) { return Joined(a, b); }
  friend std::string operator+(const char* a, const ShortText& b) { return Joined(a, b); }
  friend std::string operator+(const ShortText& a, char b) {
    return Joined(a, std::string_view(&b, 1));
  }
  friend std::string operator+(char a, const ShortText& b) {
    return Joined(std::string_view(&a, 1), b);
  }
  friend std::string& operator+=(std::string& to, const ShortText& text) {
    return to.append(text.view());
  }
  template <typename Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                      const ShortText& text) {
    return out << text.view();
  }

 private:
  // In place: the characters from the first byte on, the count in the last byte. On the heap:
  // the block's address and the count in the first bytes, kOnHeap in the last.
  static constexpr unsigned char kOnHeap = 0xff;
  static constexpr size_t kTag = sizeof(char*) + sizeof(std::uint32_t) <= kInPlace ? kInPlace : 0;
  static_assert(kTag == kInPlace, "the block's address and count fit in the bytes kept in place");

  static std::string Joined(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
  }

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
  ShortText& Assign(std::string_view text) {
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

static_assert(sizeof(ShortText) == 16);
