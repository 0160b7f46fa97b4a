#include "platform/file_read_cache.h"

#include <algorithm>
#include <utility>

#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/held_writes.h"
#include "platform/text_file_disk.h"

namespace {

// The innermost open scope of this thread: each scope links to the one it was opened in.
thread_local FileReadScope* innermost_scope = nullptr;

}  // namespace

StampedRead<TextLines> FileReadCache::ReadStamped(std::string_view path) {
  StampedTextLines read = ReadStampedTextLines(path, split_room_);
  return StampedRead<TextLines>{std::make_shared<const TextLines>(std::move(read.lines)),
                                read.stamp, read.unchanged};
}

// A file read again costs one look at its stamp; a file read anew costs what reading it does:
// its stamp is taken from the open file, before and after the read.
StampedRead<TextLines> FileReadCache::StampedLines(std::string_view path) {
  // The held text is no state of a file on disk: it has no stamp to be kept by.
  if (std::shared_ptr<const TextLines> held = HeldWrites::Lines(path)) {
    return StampedRead<TextLines>{std::move(held), FileStamp{}, false};
  }
  return Get(path, [this](std::string_view read) { return ReadStamped(read); });
}

std::shared_ptr<const TextLines> FileReadCache::DiskLines(std::string_view path) {
  return Get(path, [this](std::string_view read) { return ReadStamped(read); }).value;
}

void FileReadCache::KeepWritten(std::string_view path, std::shared_ptr<const TextLines> lines) {
  const std::filesystem::path resolved = ResolvePath(path);
  FileStamp stamp;
  // Another size is someone else's change since the write: the file is read anew then.
  if (!StampOfPath(resolved, stamp) || stamp.size != lines->Bytes().size()) return;
  Keep(resolved, stamp, std::move(lines));
}

FileReadCache::SavedBytes FileReadCache::Saved(std::string_view path) {
  if (std::shared_ptr<const std::string> held = HeldWrites::Content(path)) {
    const std::string_view text = *held;
    return SavedBytes{std::move(held), text};
  }
  try {
    std::shared_ptr<const TextLines> lines = Lines(path);
    const std::string_view text = lines->Bytes();
    return SavedBytes{std::move(lines), text};
  } catch (const FileError&) {
    return SavedBytes{};
  }
}

std::optional<FileReadCache::SavedDigest> FileReadCache::SavedDigestOf(std::string_view path) {
  const SavedBytes saved = Saved(path);
  if (!saved.owner) return std::nullopt;
  return SavedDigest{saved.text.size(), DigestOf(saved)};
}

std::uint64_t FileReadCache::DigestOf(const SavedBytes& saved) {
  // The owner is alive: a digest kept with it speaks of these very bytes.
  const auto of_saved = [&saved](const KnownDigest& known) {
    return !known.owner.owner_before(saved.owner) && !saved.owner.owner_before(known.owner) &&
           known.bytes.data() == saved.text.data() && known.bytes.size() == saved.text.size();
  };
  const auto known = std::find_if(digests_.begin(), digests_.end(), of_saved);
  if (known != digests_.end()) return known->digest;
  std::erase_if(digests_, [](const KnownDigest& old) { return old.owner.expired(); });
  // Every digest left is of bytes still kept. A save that writes a file again as it was read holds
  // the same bytes under an owner of its own: comparing them costs a fraction of a digest.
  const auto same_bytes =
      std::find_if(digests_.begin(), digests_.end(),
                   [&saved](const KnownDigest& other) { return other.bytes == saved.text; });
  const std::uint64_t digest =
      same_bytes != digests_.end() ? same_bytes->digest : ContentDigest(saved.text);
  digests_.push_back(KnownDigest{saved.owner, saved.text, digest});
  return digest;
}

FileReadScope::FileReadScope(FileReadCache& cache)
    : keep_(cache), cache_(cache), outer_(innermost_scope) {
  innermost_scope = this;
}

FileReadScope::~FileReadScope() {
  innermost_scope = outer_;
}

std::shared_ptr<const TextLines> FileReadScope::ReadOnce(std::string_view path) {
  if (std::shared_ptr<const TextLines> held = HeldWrites::Lines(path)) return held;
  if (innermost_scope == nullptr) return nullptr;
  try {
    return innermost_scope->cache_.DiskLines(path);
  } catch (const FileError&) {
    return nullptr;
  }
}

std::shared_ptr<const TextLines> ReadDiskLinesOnce(std::string_view path) {
  if (innermost_scope == nullptr) {
    return std::make_shared<const TextLines>(ReadTextLineViewsFromDisk(path));
  }
  return innermost_scope->cache_.DiskLines(path);
}

void FileReadScope::TakeAsWritten(std::string_view path, std::shared_ptr<const TextLines> lines) {
  if (innermost_scope != nullptr) innermost_scope->cache_.KeepWritten(path, std::move(lines));
}

void WriteTextFileToReadAgain(std::string_view path, std::string content) {
  WriteTextFile(path, content);
  FileReadScope::TakeAsWritten(path, std::make_shared<const TextLines>(std::move(content)));
}

KnownContent FileReadScope::ReadContent(const std::filesystem::path& resolved,
                                        const FileStamp& stamp, std::string_view bytes) {
  for (FileReadScope* scope = innermost_scope; scope != nullptr; scope = scope->outer_) {
    if (const TextLines* read = scope->cache_.KeptFor(resolved, stamp)) {
      return read->Bytes() == bytes ? KnownContent::kHolds : KnownContent::kDiffers;
    }
  }
  return KnownContent::kUnknown;
}

FileReadScope::KeptThroughLink::KeptThroughLink(const std::filesystem::path& resolved)
    : resolved_(resolved) {
  // Only a read kept of the file has a stamp to carry across the link.
  bool kept = false;
  for (FileReadScope* scope = innermost_scope; scope != nullptr && !kept; scope = scope->outer_) {
    kept = scope->cache_.Keeps(resolved);
  }
  FileStamp before;
  if (kept && StampOfPath(resolved, before)) before_ = before;
}

void FileReadScope::KeptThroughLink::Linked() const {
  FileStamp after;
  if (!before_ || !StampOfPath(resolved_, after)) return;
  // Anything else that differs is a change made meanwhile by someone else.
  FileStamp only_change_time_moved = *before_;
  only_change_time_moved.changed_s = after.changed_s;
  only_change_time_moved.changed_ns = after.changed_ns;
  if (!(only_change_time_moved == after)) return;
  for (FileReadScope* scope = innermost_scope; scope != nullptr; scope = scope->outer_) {
    scope->cache_.Restamp(resolved_, *before_, after);
  }
}

void FileReadScope::NoteChange(const std::filesystem::path& resolved) {
  for (FileReadScope* scope = innermost_scope; scope != nullptr; scope = scope->outer_) {
    scope->cache_.Forget(resolved);
  }
}
