#include "platform/change_watch.h"

#include <utility>

namespace {

// The innermost open watch of this thread: each links to the one it was opened in.
thread_local ChangeWatch* innermost_watch = nullptr;

}  // namespace

ChangeWatch::ChangeWatch(BeforeChange before_change)
    : before_change_(std::move(before_change)), outer_(innermost_watch) {
  innermost_watch = this;
}

ChangeWatch::~ChangeWatch() {
  innermost_watch = outer_;
}

void ChangeWatch::Before(const std::filesystem::path& resolved, Change change) {
  ChangeWatch* const watch = innermost_watch;
  if (watch == nullptr || watch->telling_) return;
  watch->telling_ = true;
  try {
    watch->before_change_(resolved, change);
  } catch (...) {
    watch->telling_ = false;
    throw;
  }
  watch->telling_ = false;
}
