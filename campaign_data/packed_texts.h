#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts kept one after another in one buffer, for copies of a table's names or positions that a
// cache keeps to see whether the table changed: one allocation for all of them, where a vector
// of strings costs a string object and mostly an allocation of its own per text. The views it
// gives stay valid until the list is added to or cleared.
class PackedTexts {
 public:
  void clear() {
    bytes_.clear();
    ends_.clear();
  }
  // Room for `count` texts of `bytes` bytes in all.
  void reserve(size_t count, size_t bytes) {
    ends_.reserve(count);
    bytes_.reserve(bytes);
  }
  void push_back(std::string_view text) {
    bytes_.append(text);
    ends_.push_back(bytes_.size());
  }
  // Puts `text` in place of text `n`; the texts after it move along.
  void replace(size_t n, std::string_view text) {
    const size_t start = n == 0 ? 0 : ends_[n - 1];
    const size_t old_size = ends_[n] - start;
    bytes_.replace(start, old_size, text);
    for (size_t later = n; later < ends_.size(); ++later)
      ends_[later] = ends_[later] - old_size + text.size();
  }

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](size_t n) const {
    const size_t start = n == 0 ? 0 : ends_[n - 1];
    return std::string_view(bytes_).substr(start, ends_[n] - start);
  }

 private:
  std::string bytes_;
  std::vector<size_t> ends_;  // one past each text's last byte
};
