/*
 * Caches the damaged lines of one text of stationary.tavrek: Of compares a new text with the kept
 * one, by pointer or by SameLines, and runs the check over every object line only when they
 * differ.
 */
#include "campaign_data/stationary_line_damage.h"

#include <utility>

namespace {

// The same bytes in the same lines: a text read again, or written back as it was.
bool SameLines(const TextLines& a, const TextLines& b) {
  if (a.size() != b.size() || a.Bytes() != b.Bytes()) return false;
  for (size_t line = 0; line < a.size(); ++line) {
    // Each line must start at the same offset in its text and have the same length, so equal bytes
    // split into lines differently do not match.
    if (a[line].data() - a.Bytes().data() != b[line].data() - b.Bytes().data() ||
        a[line].size() != b[line].size()) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::vector<StationaryLineDamage::DamagedLine>& StationaryLineDamage::Of(
    const std::shared_ptr<const TextLines>& lines, const LineCheck& check) {
  if (lines_ != nullptr && (lines == lines_ || SameLines(*lines, *lines_))) return damaged_;
  damaged_.clear();
  for (size_t line = 1; line < lines->size(); ++line) {
    if (std::string damage = check((*lines)[line]); !damage.empty()) {
      damaged_.push_back({static_cast<int>(line) + 1, std::move(damage)});
    }
  }
  lines_ = lines;
  return damaged_;
}
