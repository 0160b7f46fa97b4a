#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_file.h"

// Whole-file writes held back while a unit of work runs, so that a file the unit saves several
// times reaches the disk once, with what was saved last. Outside a unit every write goes to the
// disk at once.
//
// Within a unit the file on disk is behind what was saved, and the file layer knows it: every
// read of a file through it (text_file.h, file_system.h, FileReadCache) gives what was saved while
// a unit open on the thread holds a write of the file, and every other change of such a file
// through it (a whole write, a copy or a move over it, its removal or renaming, that of its folder)
// first makes the writes held, as a WriteThrough does, so that no held write undoes the change at
// the unit's end. A file that does not exist yet is written at once, so that a look for it finds
// it.
class WriteBehind {
 public:
  WriteBehind() = default;
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Writes the file whole, as WriteTextFile does, or keeps the content for the end of the unit,
  // in the place of what was kept for the file before. Throws FileError when a write fails.
  void Write(std::string_view path, std::string content);
  // A save of the files `paths` that is made when it is needed: `make` writes them through
  // Write. Within a unit it runs once, when the file layer first reads or changes one of the
  // files, or at the latest when the unit's writes are made, so that a table saved several
  // times in a unit has its text made once, from the table as it stands then. Each file keeps
  // the place in the order of the writes that a write now would give it. Outside a unit, or
  // while one of the files does not exist yet, `make` runs at once. Answers the version the
  // files take (Version), 0 when `make` ran at once. A save made after the others
  // (kAfterOthers) waits, at the end of the unit, until every other promised save is made: a
  // file that records what the others wrote is then made once.
  enum class MakeOrder { kAny, kAfterOthers };
  std::uint64_t WriteWhenNeeded(const std::vector<std::string>& paths, std::function<void()> make,
                                MakeOrder order = MakeOrder::kAny);

  // The content kept for the file; null when none is.
  std::shared_ptr<const std::string> Kept(std::string_view path) const;
  // The same in lines, split once for each content kept.
  std::shared_ptr<const TextLines> KeptLines(std::string_view path) const;
  bool HoldsAny() const { return !kept_.empty(); }
  // Whether a unit is open.
  bool InUnit() const { return open_units_ > 0; }
  // The outermost units opened so far: a number that tells one unit from the next.
  int UnitsOpened() const { return units_opened_; }
  // Which write the unit holds for the file: a number that every write, and every save promised,
  // of the file changes, and that a promised save keeps when it is made. 0 while none is held.
  std::uint64_t Version(std::string_view path) const;
  // How many times each file was written within the last outermost unit (the current one while
  // it lasts), by key; a save made when needed counts once.
  const std::vector<std::pair<std::string, int>>& SavesInUnit() const { return saves_; }
  // The file's bytes as saved: ReadFileBytes.
  std::string Bytes(std::string_view path) const;
  // CopyFile, which copies the file as saved.
  bool Copy(std::string_view from, std::string_view to, bool fail_if_exists) const;

  // When the kept writes of both files are made together, that of `earlier` reaches the disk
  // before that of `later`, in the place of an order asked for the two files before; otherwise
  // the files are written in the order they were first kept. Asked outside a unit, it asks for
  // nothing: the writes are made when they are asked for.
  void KeepOrder(std::string_view earlier, std::string_view later);
  // The lines that the kept write of the file replaces when it is made: the file as the disk
  // holds it still, for a step that orders the kept writes by what they change on the disk. Null
  // when no write of the file is kept; throws FileError when the file cannot be read.
  std::shared_ptr<const TextLines> Replaced(std::string_view path) const;

  // Makes every kept write now, in the order asked for.
  void WriteOutAll();

 private:
  friend class WriteBehindUnit;
  friend class WriteThrough;
  friend class HeldWrites;
  // A save to be made when needed (WriteWhenNeeded).
  struct Promise {
    std::function<void()> make;
    std::uint64_t number = 0;  // the version of the files it writes
    MakeOrder order = MakeOrder::kAny;
    bool making = false;
  };
  struct KeptFile {
    std::string key;   // the file as the file layer's caches know it
    std::string path;  // as the writer named it
    std::shared_ptr<const std::string> content;
    mutable std::shared_ptr<const TextLines> lines;     // of `content`, once asked for
    mutable std::shared_ptr<const TextLines> replaced;  // the file on disk, once asked for
    // While set, the save that writes the file is still to be made: `content` is what an
    // earlier write of the unit kept, if any.
    std::shared_ptr<Promise> promise;
    std::uint64_t version = 0;
  };
  struct Order {
    std::string earlier;  // keys
    std::string later;
  };

  std::vector<KeptFile>::iterator Find(std::string_view path);
  std::vector<KeptFile>::const_iterator Find(std::string_view path) const;
  // The file kept, its promised save made first; end() when none is kept.
  std::vector<KeptFile>::const_iterator FindMade(std::string_view path) const;
  // Makes the save; the files it did not write keep what was kept for them before, if anything.
  void Make(const std::shared_ptr<Promise>& promise);
  void MakeEveryPromise();
  void CountSave(const std::string& key);
  bool Keeping() const { return open_units_ > 0 && writing_through_ == 0; }
  // The places in kept_ of the kept files, in the order their writes are made.
  std::vector<size_t> WriteOrder() const;
  void Forget();

  int open_units_ = 0;
  int writing_through_ = 0;
  int units_opened_ = 0;
  std::vector<KeptFile> kept_;  // in the order the files were first kept
  std::vector<Order> orders_;
  std::vector<std::pair<std::string, int>> saves_;
  std::uint64_t versions_ = 0;          // the last version given
  std::vector<const Promise*> making_;  // the saves being made, the innermost last
};

// A unit of work whose writes are held back while it lives. Units nest: Complete on the outermost
// one makes the kept writes, in the order the files were first kept but where an order was asked
// for; an inner one leaves them to the outer. A unit that ends without completing (it failed, and
// its files are put back as they were) writes nothing. While it lives the file layer of this thread
// reads and changes files past what it holds (held_writes.h).
class WriteBehindUnit {
 public:
  explicit WriteBehindUnit(WriteBehind& writes);
  ~WriteBehindUnit();
  WriteBehindUnit(const WriteBehindUnit&) = delete;
  WriteBehindUnit& operator=(const WriteBehindUnit&) = delete;

  void Complete();

 private:
  friend class HeldWrites;
  WriteBehind& writes_;
  WriteBehindUnit* outer_;  // the unit open on this thread when this one opened
};

// For a step that works on the files themselves: every kept write is made first, and while the
// step lasts writes go to the disk at once.
class WriteThrough {
 public:
  explicit WriteThrough(WriteBehind& writes);
  ~WriteThrough();
  WriteThrough(const WriteThrough&) = delete;
  WriteThrough& operator=(const WriteThrough&) = delete;

 private:
  WriteBehind& writes_;
};
