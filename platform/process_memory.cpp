#include "platform/process_memory.h"

namespace {

constexpr std::uintptr_t kCodePage = 4096;
// More than the code of a start: a span wider than this is not the one the marks should enclose.
constexpr std::uintptr_t kLongestHotCode = std::uintptr_t{4} << 20;

}  // namespace

CodeSpan HotCodeSpan(std::uintptr_t first, std::uintptr_t last) {
  if (first == 0 || last <= first || last - first > kLongestHotCode) return {};
  return {first / kCodePage * kCodePage, (last + kCodePage - 1) / kCodePage * kCodePage};
}
