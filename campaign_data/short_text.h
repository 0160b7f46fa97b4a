#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

template <typename Text>
class TextField;

// Whether the two texts hold the same characters. The short texts of the tables' fields are
// compared as two runs of fixed length each, which overlap as much as needed: a comparison of a
// length known only when it runs costs more than the rest of the look.
inline bool SameCharacters(std::string_view a, std::string_view b) noexcept {
  const size_t size = a.size();
  if (size != b.size()) return false;
  const auto runs_match = [size, x = a.data(), y = b.data()]<typename Run>(Run) {
    Run first_x;
    Run first_y;
    Run last_x;
    Run last_y;
    std::memcpy(&first_x, x, sizeof(Run));
    std::memcpy(&first_y, y, sizeof(Run));
    std::memcpy(&last_x, x + size - sizeof(Run), sizeof(Run));
    std::memcpy(&last_y, y + size - sizeof(Run), sizeof(Run));
    return first_x == first_y && last_x == last_y;
  };
  if (size > 16) return a == b;
  if (size >= 8) return runs_match(std::uint64_t{});
  if (size >= 4) return runs_match(std::uint32_t{});
  if (size >= 2) return runs_match(std::uint16_t{});
  return size == 0 || a[0] == b[0];
}

// A text field of a kind other than `Text`.
template <typename Field, typename Text>
concept TextFieldOtherThan =
    !std::is_same_v<Field, Text> && std::is_base_of_v<TextField<Field>, Field>;

// What the text fields of the tables' records read and do as strings: they read as a
// std::string_view (str() gives a std::string copy), and the few string operations the tables'
// code uses on their fields are here. `Text` keeps the characters: it gives data() and size()
// and takes a new text in Assign.
template <typename Text>
class TextField {
 public:
  static constexpr size_t npos = std::string_view::npos;

  // A field may read its view more cheaply than through data() and size() (TinyText does).
  std::string_view view() const noexcept { return {Self().data(), Self().size()}; }
  operator std::string_view() const noexcept { return Self().view(); }  // NOLINT
  // A copy as a std::string, asked for by name: a conversion made unseen would hand out a
  // temporary whose characters are easily kept past its statement.
  std::string str() const { return std::string(Self().view()); }

  size_t length() const noexcept { return Self().size(); }
  bool empty() const noexcept { return Self().size() == 0; }
  const char* begin() const noexcept { return Self().data(); }
  const char* end() const noexcept { return Self().data() + Self().size(); }
  char operator[](size_t at) const noexcept { return Self().data()[at]; }
  char& operator[](size_t at) noexcept { return Self().data()[at]; }
  char front() const noexcept { return Self().data()[0]; }
  char back() const noexcept { return Self().data()[Self().size() - 1]; }
  char& front() noexcept { return Self().data()[0]; }
  char& back() noexcept { return Self().data()[Self().size() - 1]; }

  // A field takes any text as it is; each kind names these with `using TextField::operator=`
  // besides its own copy and move.
  Text& operator=(std::string_view text) { return Self().Assign(text); }
  Text& operator=(const char* text) { return Self().Assign(text); }
  Text& operator=(const std::string& text) { return Self().Assign(text); }
  Text& operator=(char c) { return Self().Assign(std::string_view(&c, 1)); }

  Text& assign(std::string_view text) { return Self().Assign(text); }
  Text& assign(size_t count, char c) { return Self().Assign(std::string(count, c)); }
  Text& operator+=(std::string_view text) {
    std::string joined(Self().view());
    joined += text;
    return Self().Assign(joined);
  }
  Text& operator+=(char c) { return *this += std::string_view(&c, 1); }

  std::string substr(size_t at = 0, size_t count = npos) const {
    return std::string(Self().view().substr(at, count));
  }
  size_t find(std::string_view text, size_t from = 0) const noexcept {
    return Self().view().find(text, from);
  }
  size_t find(char c, size_t from = 0) const noexcept { return Self().view().find(c, from); }
  size_t rfind(char c, size_t from = npos) const noexcept { return Self().view().rfind(c, from); }
  size_t rfind(std::string_view text, size_t from = npos) const noexcept {
    return Self().view().rfind(text, from);
  }
  size_t find_first_of(std::string_view set, size_t from = 0) const noexcept {
    return Self().view().find_first_of(set, from);
  }
  size_t find_first_not_of(std::string_view set, size_t from = 0) const noexcept {
    return Self().view().find_first_not_of(set, from);
  }
  bool starts_with(std::string_view text) const noexcept { return Self().view().starts_with(text); }
  bool ends_with(std::string_view text) const noexcept { return Self().view().ends_with(text); }
  int compare(std::string_view text) const noexcept { return Self().view().compare(text); }

  friend bool operator==(const Text& a, const Text& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == b; }
  friend bool operator==(const Text& a, const std::string& b) noexcept { return a.view() == b; }
  // A field of another kind compares by its text too; without this, a comparison of two kinds
  // would find a conversion to a view on either side and be ambiguous.
  template <TextFieldOtherThan<Text> Other>
  friend bool operator==(const Text& a, const Other& b) noexcept {
    return a.view() == b.view();
  }
  friend std::strong_ordering operator<=>(const Text& a, const Text& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const Text& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }
  friend std::strong_ordering operator<=>(const Text& a, const char* b) noexcept {
    return a.view() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const Text& a, const std::string& b) noexcept {
    return a.view() <=> std::string_view(b);
  }

  friend std::string operator+(const Text& a, std::string_view b) { return Joined(a, b); }
  friend std::string operator+(std::string_view a, const Text& b) { return Joined(a, b); }
  friend std::string operator+(const Text& a, const Text& b) { return Joined(a, b); }
  friend std::string operator+(const Text& a, const std::string& b) { return Joined(a, b); }
  friend std::string operator+(const std::string& a, const Text& b) { return Joined(a, b); }
  friend std::string operator+(std::string&& a, const Text& b) {
    a.append(b.view());
    return std::move(a);
  }
  friend std::string operator+(const Text& a, const char* b) { return Joined(a, b); }
  friend std::string operator+(const char* a, const Text& b) { return Joined(a, b); }
  friend std::string operator+(const Text& a, char b) { return Joined(a, std::string_view(&b, 1)); }
  friend std::string operator+(char a, const Text& b) { return Joined(std::string_view(&a, 1), b); }
  friend std::string& operator+=(std::string& to, const Text& text) {
    return to.append(text.view());
  }
  template <typename Traits>
  friend std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& out,
                                                      const Text& text) {
    return out << text.view();
  }

 protected:
  TextField() = default;

 private:
  const Text& Self() const noexcept { return static_cast<const Text&>(*this); }
  Text& Self() noexcept { return static_cast<Text&>(*this); }
  static std::string Joined(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
  }
};

// The first and the last `Run` characters of a text of `size` (Run..2 * Run) characters copied
// from `from` to `out`, both read before either is written, so that the two may overlap.
template <size_t Run>
void CopyFirstAndLastRun(char* out, const char* from, size_t size) noexcept {
  char first[Run];
  char last[Run];
  std::memcpy(first, from, Run);
  std::memcpy(last, from + size - Run, Run);
  std::memcpy(out, first, Run);
  std::memcpy(out + size - Run, last, Run);
}

// Copies a text of up to `MostCharacters` characters as runs of fixed length, which may overlap
// where they are copied to: a copy of a length known only when it runs costs more than the rest of
// putting a short text in place.
template <size_t MostCharacters>
void CopyShortText(char* out, const char* from, size_t size) noexcept {
  static_assert(MostCharacters < 32, "two runs of 16 cover any short text");
  if constexpr (MostCharacters >= 16) {
    if (size >= 16) {
      CopyFirstAndLastRun<16>(out, from, size);
      return;
    }
  }
  if (size >= 8) {
    CopyFirstAndLastRun<8>(out, from, size);
  } else if (size >= 4) {
    CopyFirstAndLastRun<4>(out, from, size);
  } else if (size >= 2) {
    CopyFirstAndLastRun<2>(out, from, size);
  } else if (size == 1) {
    out[0] = from[0];
  }
}

// Room for a text put together before a field takes it: on the stack for a text of the usual
// length of a field's text, else on the heap.
class MadeTextRoom {
 public:
  explicit MadeTextRoom(size_t size) : size_(size) {
    if (size > stack_.size()) heap_.resize(size);
  }
  char* data() noexcept { return size_ > stack_.size() ? heap_.data() : stack_.data(); }
  std::string_view view() noexcept { return std::string_view(data(), size_); }

 private:
  size_t size_;
  std::array<char, 64> stack_;
  std::string heap_;
};

// A text field of a record that a table holds thousands of: up to Bytes - 1 characters are kept
// in place, within the field's own Bytes bytes, and only a longer text takes a block of its own,
// of the text's length. Most fields of the roster and the squadrons are a digit, a three-digit
// count, a name or a file name (ShortText, 15 characters), so that a record is about as big as the
// texts it holds; a place's position "x y" from the route files is 19 (PositionText).
template <size_t Bytes>
class InPlaceText : public TextField<InPlaceText<Bytes>> {
  using Field = TextField<InPlaceText<Bytes>>;

 public:
  static constexpr size_t kInPlace = Bytes - 1;

  InPlaceText() noexcept { SetInPlaceSize(0); }
  InPlaceText(std::string_view text) { Take(text); }  // NOLINT: a field takes any text as it is
  InPlaceText(const char* text) : InPlaceText(std::string_view(text)) {}         // NOLINT
  InPlaceText(const std::string& text) : InPlaceText(std::string_view(text)) {}  // NOLINT
  InPlaceText(const InPlaceText& other) : Field() { Take(other.view()); }
  InPlaceText(InPlaceText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.SetInPlaceSize(0);
  }
  ~InPlaceText() { Release(); }

  InPlaceText& operator=(const InPlaceText& other) {
    if (this != &other) Assign(other.view());
    return *this;
  }
  InPlaceText& operator=(InPlaceText&& other) noexcept {
    if (this != &other) {
      Release();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      other.SetInPlaceSize(0);
    }
    return *this;
  }
  using Field::operator=;

  // One look at the tag for both the characters and their count.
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
  friend Field;

  // In place: the characters from the first byte on, the count in the last byte. On the heap:
  // the block's address and the count in the first bytes, kOnHeap in the last.
  static constexpr unsigned char kOnHeap = 0xff;
  static constexpr size_t kTag = sizeof(char*) + sizeof(std::uint32_t) <= kInPlace ? kInPlace : 0;
  static_assert(kTag == kInPlace, "the block's address and count fit in the bytes kept in place");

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
      CopyInPlace(text);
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
  // Copies a text of up to kInPlace characters to the field's own bytes, which it may lie in.
  void CopyInPlace(std::string_view text) noexcept {
    CopyShortText<kInPlace>(bytes_, text.data(), text.size());
  }
  // The text may lie within this field's own characters. A short text given to a field that
  // holds no block, as nearly every assignment is, is copied where it is asked for.
  InPlaceText& Assign(std::string_view text) {
    if (!OnHeap() && text.size() <= kInPlace) {
      CopyInPlace(text);
      SetInPlaceSize(text.size());
      return *this;
    }
    return AssignOtherwise(text);
  }
  // A longer text, or a field holding a block.
  InPlaceText& AssignOtherwise(std::string_view text);

  alignas(sizeof(char*)) char bytes_[kInPlace + 1];
};

// Not inline: made once for each size of field, in short_text.cpp.
template <size_t Bytes>
InPlaceText<Bytes>& InPlaceText<Bytes>::AssignOtherwise(std::string_view text) {
  if (!OnHeap()) {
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

using ShortText = InPlaceText<16>;
static_assert(sizeof(ShortText) == 16);
extern template class InPlaceText<16>;

// The word of a one-word text field (TinyText, SharedText), in its two forms, told apart by the
// word's lowest bit read as an integer. In place the bit is set, the rest of the lowest byte holds
// the count of characters, and the characters fill the other bytes, which lie after it in memory
// on a little-endian machine and before it on a big-endian one. Otherwise the word is the very
// address of a block on the heap, which an allocation of 32-bit counts never leaves odd. Kept
// whole and aligned, that address is seen by a leak checker that scans memory for the blocks it
// still reaches.
class InPlaceWord {
 public:
  static constexpr size_t kCapacity = sizeof(std::uint64_t) - 1;
  static constexpr std::uint64_t kEmpty = 1;  // in place, no characters

  static bool InPlace(std::uint64_t word) noexcept { return (word & kInPlaceMark) != 0; }
  static size_t Size(std::uint64_t word) noexcept { return (word & kTagMask) >> 1; }
  static char* Text(std::uint64_t& word) noexcept {
    return reinterpret_cast<char*>(&word) + kFirstCharacter;
  }
  static const char* Text(const std::uint64_t& word) noexcept {
    return reinterpret_cast<const char*>(&word) + kFirstCharacter;
  }
  // The word holding `text`, of up to kCapacity characters, in place; the text may lie in the
  // word it is for, and is read first. It is copied as two runs of fixed length that overlap as
  // much as needed: a copy of a length known only when it runs costs more than the rest.
  // The runs are read as integers and shifted into their places, so that the word is made in a
  // register; the characters two runs both hold are the same in each.
  static std::uint64_t Of(std::string_view text) noexcept {
    const char* const from = text.data();
    const size_t size = text.size();
    std::uint64_t characters = 0;
    if (size >= 4) {
      characters = Placed(Run<std::uint32_t>(from), 0) |
                   Placed(Run<std::uint32_t>(from + size - 4), size - 4);
    } else if (size >= 2) {
      characters = Placed(Run<std::uint16_t>(from), 0) |
                   Placed(Run<std::uint16_t>(from + size - 2), size - 2);
    } else if (size == 1) {
      characters = Placed(static_cast<std::uint8_t>(from[0]), 0);
    }
    return characters | (size << 1) | kInPlaceMark;
  }
  // The same for the `Width` characters at `from`, a width known where the word is made.
  template <size_t Width>
  static std::uint64_t OfWidth(const char* from) noexcept {
    static_assert(Width <= kCapacity);
    return Of(std::string_view(from, Width));
  }
  // Whether the word holds in place a text of `Width` characters, each a decimal digit: the
  // tag and then all the characters at once, as one integer. A byte b is a digit when neither
  // b + 0x46 nor b - 0x30 reaches 0x80; a carry or borrow that crosses into the next byte comes
  // only from a byte that is no digit, which fails the whole text as it should.
  template <size_t Width>
  static bool HoldsDigits(std::uint64_t word) noexcept {
    static_assert(Width >= 1 && Width <= kCapacity);
    if ((word & kTagMask) != ((Width << 1) | kInPlaceMark)) return false;
    constexpr std::uint64_t kOnes = ~std::uint64_t{0} / 0xff >> (8 * (sizeof word - Width));
    const std::uint64_t characters = std::endian::native == std::endian::little
                                         ? (word >> (8 * kFirstCharacter)) & (kOnes * 0xff)
                                         : word >> (8 * (sizeof word - Width));
    return (((characters + kOnes * 0x46) | (characters - kOnes * 0x30)) & (kOnes * 0x80)) == 0;
  }
  // The block a word not in place is the address of, and the word of a block.
  static std::uint32_t* Block(std::uint64_t word) noexcept {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uintptr_t>(word));
  }
  static std::uint64_t OfBlock(std::uint32_t* block) noexcept {
    return reinterpret_cast<std::uintptr_t>(block);
  }

 private:
  static_assert(std::endian::native == std::endian::little ||
                std::endian::native == std::endian::big);
  static_assert(sizeof(std::uintptr_t) <= sizeof(std::uint64_t));
  static_assert(alignof(std::uint32_t) > 1, "a block's address is even");

  static constexpr std::uint64_t kTagMask = 0xff;
  static constexpr std::uint64_t kInPlaceMark = 1;
  static constexpr size_t kFirstCharacter = std::endian::native == std::endian::little ? 1 : 0;

  // The characters at `from` as an integer of their width, in the machine's byte order.
  template <typename Integer>
  static Integer Run(const char* from) noexcept {
    Integer run;
    std::memcpy(&run, from, sizeof run);
    return run;
  }
  // A run read so, moved to where its first character lies in the word as the character `at` of
  // the text.
  template <typename Integer>
  static std::uint64_t Placed(Integer run, size_t at) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
      return static_cast<std::uint64_t>(run) << (8 * (kFirstCharacter + at));
    } else {
      return static_cast<std::uint64_t>(run) << (8 * (sizeof(std::uint64_t) - sizeof run - at));
    }
  }
};

// A text field of one word, for the codes and counts that a record holds many of and that are
// nearly always a few characters: a marker, a rank, a three-digit count, a birth year. Up to 7
// characters are kept in place (InPlaceWord); a longer text takes a block of its own, which keeps
// its length.
class TinyText : public TextField<TinyText> {
 public:
  static constexpr size_t kInPlace = InPlaceWord::kCapacity;

  TinyText() noexcept = default;
  TinyText(std::string_view text) { Take(text); }  // NOLINT: a field takes any text as it is
  TinyText(const char* text) : TinyText(std::string_view(text)) {}         // NOLINT
  TinyText(const std::string& text) : TinyText(std::string_view(text)) {}  // NOLINT
  TinyText(const TinyText& other) : TextField() { Take(other.view()); }
  TinyText(TinyText&& other) noexcept : word_(std::exchange(other.word_, kEmpty)) {}
  ~TinyText() { Release(); }

  TinyText& operator=(const TinyText& other) {
    if (this != &other) Assign(other.view());
    return *this;
  }
  TinyText& operator=(TinyText&& other) noexcept {
    if (this != &other) {
      Release();
      word_ = std::exchange(other.word_, kEmpty);
    }
    return *this;
  }
  using TextField::operator=;

  // Takes the `Width` characters at `text`, up to kInPlace of them: a code or count of a width
  // known where it is read, as a file's columns give it.
  template <size_t Width>
  TinyText& AssignWidth(const char* text) {
    if (OnHeap()) return AssignOtherwise(std::string_view(text, Width));
    word_ = InPlaceWord::OfWidth<Width>(text);
    return *this;
  }

  // Whether the text is `Width` characters, each a decimal digit (a count or code as a save
  // writes it), told by one look at the word: a text of up to kInPlace characters is always held
  // in place.
  template <size_t Width>
  bool HoldsDigits() const noexcept {
    return InPlaceWord::HoldsDigits<Width>(word_);
  }

  // One look at the word for both the characters and their count.
  std::string_view view() const noexcept {
    if (OnHeap()) return {HeapText(Block()), *Block()};
    return {InPlaceWord::Text(word_), InPlaceWord::Size(word_)};
  }
  const char* data() const noexcept {
    return OnHeap() ? HeapText(Block()) : InPlaceWord::Text(word_);
  }
  char* data() noexcept { return OnHeap() ? HeapText(Block()) : InPlaceWord::Text(word_); }
  size_t size() const noexcept { return OnHeap() ? *Block() : InPlaceWord::Size(word_); }
  void clear() noexcept {
    Release();
    word_ = kEmpty;
  }

 private:
  friend class TextField<TinyText>;

  static constexpr std::uint64_t kEmpty = InPlaceWord::kEmpty;

  bool OnHeap() const noexcept { return !InPlaceWord::InPlace(word_); }
  // A block is its length as a 32-bit count, then the characters.
  std::uint32_t* Block() const noexcept { return InPlaceWord::Block(word_); }
  static char* HeapText(std::uint32_t* block) noexcept {
    return reinterpret_cast<char*>(block + 1);
  }
  void Release() noexcept {
    if (OnHeap()) delete[] Block();
  }
  // Puts the text in a field that holds nothing of its own (a new one, or one released).
  void Take(std::string_view text) {
    if (text.size() <= kInPlace) {
      word_ = InPlaceWord::Of(text);
      return;
    }
    const size_t counts = 1 + (text.size() + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t);
    std::uint32_t* const block = new std::uint32_t[counts];
    block[0] = static_cast<std::uint32_t>(text.size());
    std::memcpy(HeapText(block), text.data(), text.size());
    word_ = InPlaceWord::OfBlock(block);
  }
  // The text may lie within this field's own characters. A short text given to a field that
  // holds no block, as nearly every assignment is, is one word made: kept apart from the rest so
  // that it is made where it is asked for.
  TinyText& Assign(std::string_view text) {
    if (!OnHeap() && text.size() <= kInPlace) {
      word_ = InPlaceWord::Of(text);
      return *this;
    }
    return AssignOtherwise(text);
  }
  // A longer text, or a field holding a block (short_text.cpp).
  TinyText& AssignOtherwise(std::string_view text);

  alignas(std::uint64_t) std::uint64_t word_ = kEmpty;
};

static_assert(sizeof(TinyText) == 8);

// A text field of one word for the texts that thousands of records hold alike: a portrait, a
// skin, a nose art bitmap. Up to 7 characters are kept in place, as TinyText keeps them; a
// longer text takes a block that the copies of the field share, with a count of the fields that
// hold it, so that the pilots who hold the same file name hold one block of it between them. A
// field given the text it holds already keeps its block; one changed character by character
// takes a block of its own first.
class SharedText : public TextField<SharedText> {
 public:
  static constexpr size_t kInPlace = InPlaceWord::kCapacity;

  SharedText() noexcept = default;
  SharedText(std::string_view text) : word_(Made(text)) {}  // NOLINT: takes any text as it is
  SharedText(const char* text) : SharedText(std::string_view(text)) {}         // NOLINT
  SharedText(const std::string& text) : SharedText(std::string_view(text)) {}  // NOLINT
  SharedText(const SharedText& other) noexcept : TextField(), word_(other.word_) { Share(); }
  SharedText(SharedText&& other) noexcept : word_(std::exchange(other.word_, kEmpty)) {}
  ~SharedText() { Release(word_); }

  SharedText& operator=(const SharedText& other) noexcept {
    if (word_ != other.word_) {
      Release(word_);
      word_ = other.word_;
      Share();
    }
    return *this;
  }
  SharedText& operator=(SharedText&& other) noexcept {
    if (this != &other) {
      Release(word_);
      word_ = std::exchange(other.word_, kEmpty);
    }
    return *this;
  }
  using TextField::operator=;
  // Takes the text, sharing the characters of `alike` when it holds the same: a load that gives
  // record after record the same text keeps it once.
  SharedText& AssignSharing(std::string_view text, const SharedText& alike) {
    return SameCharacters(text, alike.view()) ? *this = alike : Assign(text);
  }

  std::string_view view() const noexcept {
    if (OnHeap()) return {HeapText(Block()), Block()[kSize]};
    return {InPlaceWord::Text(word_), InPlaceWord::Size(word_)};
  }
  const char* data() const noexcept { return view().data(); }
  // The characters to change: a shared block is copied first.
  char* data() {
    if (!OnHeap()) return InPlaceWord::Text(word_);
    if (Block()[kRefs] > 1) {
      const std::uint64_t own = Made(view());
      Release(word_);
      word_ = own;
    }
    return HeapText(Block());
  }
  size_t size() const noexcept { return OnHeap() ? Block()[kSize] : InPlaceWord::Size(word_); }
  void clear() noexcept {
    Release(word_);
    word_ = kEmpty;
  }

 private:
  friend class TextField<SharedText>;

  // A block is the count of fields that hold it and the text's length, then the characters.
  static constexpr std::uint64_t kEmpty = InPlaceWord::kEmpty;
  static constexpr size_t kRefs = 0;
  static constexpr size_t kSize = 1;

  bool OnHeap() const noexcept { return !InPlaceWord::InPlace(word_); }
  std::uint32_t* Block() const noexcept { return InPlaceWord::Block(word_); }
  static char* HeapText(std::uint32_t* block) noexcept {
    return reinterpret_cast<char*>(block + 2);
  }
  void Share() noexcept {
    if (OnHeap()) ++Block()[kRefs];
  }
  static void Release(std::uint64_t word) noexcept {
    if (InPlaceWord::InPlace(word)) return;
    std::uint32_t* const block = InPlaceWord::Block(word);
    if (--block[kRefs] == 0) delete[] block;
  }
  // The word of a field holding `text`, made without touching any field: the text may lie in the
  // field it is for.
  static std::uint64_t Made(std::string_view text) {
    if (text.size() <= kInPlace) return InPlaceWord::Of(text);
    const size_t counts = 2 + (text.size() + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t);
    std::uint32_t* const block = new std::uint32_t[counts];
    block[kRefs] = 1;
    block[kSize] = static_cast<std::uint32_t>(text.size());
    std::memcpy(HeapText(block), text.data(), text.size());
    return InPlaceWord::OfBlock(block);
  }
  SharedText& Assign(std::string_view text) {
    if (SameCharacters(text, view())) return *this;
    const std::uint64_t made = Made(text);
    Release(word_);
    word_ = made;
    return *this;
  }

  alignas(std::uint64_t) std::uint64_t word_ = kEmpty;
};

static_assert(sizeof(SharedText) == 8);
