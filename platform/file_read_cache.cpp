#include "platform/file_read_cache.h"

#include <utility>

namespace {

// The innermost open scope of this thread: each scope links to the one it was opened in.
thread_local FileReadScope* innermost_scope = nullptr;

}  // namespace

// A file read again costs one look at its stamp; a file read anew costs what reading it does:
// its stamp is taken from the open file, before and after the read.
StampedRead<TextLines> FileReadCache::StampedLines(std::string_view path) {
  if (kept_writes_ != nullptr && kept_writes_->HoldsAny()) {
    if (std::shared_ptr<const std::string> kept = kept_writes_->Kept(path)) {
      // The file's lines as read from the disk are out of date until the kept text is written.
      Forget(ResolvePath(path));
      const std::string_view bytes = *kept;
      // The kept text is no state of a file on disk: it has no stamp to be kept by.
      return StampedRead<TextLines>{std::make_shared<const TextLines>(std::move(kept), bytes),
                                    FileStamp{}, false};
    }
  }
  return Get(path, [](std::string_view read_path) {
    StampedTextLines read = ReadStampedTextLines(read_path);
    return StampedRead<TextLines>{std::make_shared<const TextLines>(std::move(read.lines)),
                                  read.stamp, read.unchanged};
  });
}

FileReadScope::FileReadScope(FileReadCache& cache)
    : keep_(cache), cache_(cache), outer_(innermost_scope) {
  innermost_scope = this;
}

FileReadScope::~FileReadScope() {
  innermost_scope = outer_;
}

void FileReadScope::NoteChange(const std::filesystem::path& resolved) {
  for (FileReadScope* scope = innermost_scope; scope != nullptr; scope = scope->outer_) {
    scope->cache_.Forget(resolved);
  }
}
