#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cache_scope.h"
#include "platform/stamped_cache.h"
#include "platform/text_file.h"

// Text files read once per operation. While a FileReadScope is open, a file read again gives
// the lines read the first time, as long as the file on disk is still the same one (same file,
// size and modification and change times); a file written or replaced meanwhile is read anew.
// Outside a scope every read goes to the disk, and closing the last scope forgets every file.
// A file whose write a unit of work holds back (write_behind.h) reads as it was saved, in a
// scope or not.
class FileReadCache : public StampedCache<TextLines> {
 public:
  // The file layer tells the caches of the open scopes of every change it makes to a file.
  FileReadCache() : StampedCache(ToldOfChanges::kYes) {}
  // The file's lines; throws FileError when it cannot be read.
  std::shared_ptr<const TextLines> Lines(std::string_view path) { return StampedLines(path).value; }
  // The same, with the stamp the file had when its lines were read.
  StampedRead<TextLines> StampedLines(std::string_view path);

  // The file's bytes as the last save left them, for a save that would write them again to
  // find that it changes nothing: the held write, or the file as read through the cache. No
  // `owner` when the file cannot be read.
  struct SavedBytes {
    std::shared_ptr<const void> owner;  // keeps `text` alive
    std::string_view text;
  };
  SavedBytes Saved(std::string_view path);

  // The size and digest (content_digest.h) of the file's bytes as Saved gives them; none when
  // the file cannot be read. Each text is digested once while it is kept: the check of a file at
  // the start of an operation, the check when the file is read and the record of a save share
  // one digest as long as they look at the same read, or at the same write a unit holds back.
  struct SavedDigest {
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
  };
  std::optional<SavedDigest> SavedDigestOf(std::string_view path);

 private:
  friend class FileReadScope;
  friend std::shared_ptr<const TextLines> ReadDiskLinesOnce(std::string_view path);
  // The file's lines as on disk, a write held back or not.
  std::shared_ptr<const TextLines> DiskLines(std::string_view path);
  // The file at `path` was just written whole with the bytes of `lines`: its lines are those,
  // while it has the stamp the write left it with.
  void KeepWritten(std::string_view path, std::shared_ptr<const TextLines> lines);
  std::uint64_t DigestOf(const SavedBytes& saved);
  // A file's lines read anew from the disk, with its stamp.
  StampedRead<TextLines> ReadStamped(std::string_view path);

  // A digest made of bytes that their owner keeps unchanged for as long as it lives.
  struct KnownDigest {
    std::weak_ptr<const void> owner;
    std::string_view bytes;
    std::uint64_t digest = 0;
  };
  std::vector<KnownDigest> digests_;
  // Every file the cache reads is split by way of this room.
  LineStartsRoom split_room_;
};

// Keeps what the cache reads while it lives, as a CacheScope does. While it is open, the files this
// thread's own writes change are forgotten at once (FolderCacheScope::NoteChange tells it): an
// operation that rewrites a big file does not keep its old text until it ends.
class FileReadScope {
 public:
  explicit FileReadScope(FileReadCache& cache);
  ~FileReadScope();
  FileReadScope(const FileReadScope&) = delete;
  FileReadScope& operator=(const FileReadScope&) = delete;

  // Tells the cache of every scope open on this thread that the file at the resolved `path`
  // was written, replaced or removed.
  static void NoteChange(const std::filesystem::path& resolved);

  // A second name given to a file changes its change time and nothing else: what the scopes open
  // on this thread read of the file at the resolved path `resolved` is kept across it. Made just
  // before the new name is given, and told Linked() once it is.
  class KeptThroughLink {
   public:
    explicit KeptThroughLink(const std::filesystem::path& resolved);
    void Linked() const;

   private:
    const std::filesystem::path& resolved_;
    std::optional<FileStamp> before_;  // none when no open scope keeps a read of the file
  };

  // The file's lines as saved: those of the write a unit holds back for it, or else those on
  // disk through the cache of the innermost scope open on this thread, so that every reader of
  // the file in that scope shares one read of it. Null for a file no unit holds a write of
  // outside every scope, and for a file that cannot be read: the caller reads it itself and
  // reports why.
  static std::shared_ptr<const TextLines> ReadOnce(std::string_view path);

  // The file at `path` was just written whole with the bytes of `lines`: the cache of the
  // innermost scope open on this thread takes them as what the file holds, so that the next read
  // of it there is not made from the disk, and a digest of them made before serves it.
  static void TakeAsWritten(std::string_view path, std::shared_ptr<const TextLines> lines);

  // Whether the file at the resolved `path`, which has `stamp` now, holds exactly `bytes` by what
  // a scope open on this thread read of it in that state; unknown when no scope read it so.
  static KnownContent ReadContent(const std::filesystem::path& resolved, const FileStamp& stamp,
                                  std::string_view bytes);

 private:
  friend std::shared_ptr<const TextLines> ReadDiskLinesOnce(std::string_view path);
  CacheScope<FileReadCache> keep_;
  FileReadCache& cache_;
  FileReadScope* outer_;
};

// Writes the file whole as WriteTextFile does, for a file the operation reads again after: the
// cache of the innermost scope open on this thread takes `content` as what the file holds now, so
// that the next read of it there, a digest of it among them, is not made from the disk. Throws
// FileError on failure.
void WriteTextFileToReadAgain(std::string_view path, std::string content);
