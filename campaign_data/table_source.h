#pragma once

#include <cstdint>
#include <memory>

// What a campaign table in memory was last saved as, or loaded from: the text of its file as the
// operation holds it (a save held back keeps one text object until the file is saved again), the
// table's count of changes then (FixedTable::Changes) and its last index. While the file still
// holds that very text and the table counts no change since, the table holds what the file does:
// a save of it would write the same text again.
class TableSource {
 public:
  // The table, with `changes` and `last`, holds what `text` does.
  void Take(const std::shared_ptr<const void>& text, std::uint64_t changes, int last) {
    text_ = text;
    changes_ = changes;
    last_ = last;
  }
  bool Holds(const std::shared_ptr<const void>& text, std::uint64_t changes, int last) const {
    return text != nullptr && changes == changes_ && last == last_ && text_.lock() == text;
  }
  void Forget() { text_.reset(); }

 private:
  std::weak_ptr<const void> text_;  // not kept alive: a text let go can match nothing
  std::uint64_t changes_ = 0;
  int last_ = -1;
};
