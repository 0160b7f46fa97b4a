#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

// Whole-file writes held back while a unit of work runs, so that a file the unit saves several
// times reaches the disk once, with what was saved last. Outside a unit every write goes to the
// disk at once.
//
// Within a unit the file on disk is behind what was saved, so whatever reads or copies such a
// file asks here first: Kept and Bytes give what was saved (FileReadCache does so for every read
// through it), Copy copies it. A step that works on the files themselves (removes, replaces or
// moves them) opens a WriteThrough first. A file that does not exist yet is written at once, so
// that a look for it finds it.
class WriteBehind {
 public:
  WriteBehind() = default;
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Writes the file whole, as WriteTextFile does, or keeps the content for the end of the unit,
  // in the place of what was kept for the file before. Throws FileError when a write fails.
  void Write(std::string_view path, std::string content);

  // The content kept for the file; null when none is.
  std::shared_ptr<const std::string> Kept(std::string_view path) const;
  // The same in lines, split once for each content kept.
  std::shared_ptr<const TextLines> KeptLines(std::string_view path) const;
  bool HoldsAny() const { return !kept_.empty(); }
  // The file's bytes as if every kept write had been made; throws FileError when the file is not
  // kept and cannot be read.
  std::string Bytes(std::string_view path) const;
  // CopyFile, the kept content of `from` standing for the file (the copy gets the permissions of
  // the file on disk).
  bool Copy(std::string_view from, std::string_view to, bool fail_if_exists) const;

  // Makes every kept write now.
  void WriteOutAll();

 private:
  friend class WriteBehindUnit;
  friend class WriteThrough;
  struct KeptFile {
    std::string key;   // the file as the file layer's caches know it
    std::string path;  // as the writer named it
    std::shared_ptr<const std::string> content;
    mutable std::shared_ptr<const TextLines> lines;  // of `content`, once asked for
  };

  std::vector<KeptFile>::iterator Find(std::string_view path);
  std::vector<KeptFile>::const_iterator Find(std::string_view path) const;
  bool Keeping() const { return open_units_ > 0 && writing_through_ == 0; }

  int open_units_ = 0;
  int writing_through_ = 0;
  std::vector<KeptFile> kept_;  // in the order the files were first kept
};

// A unit of work whose writes are held back while it lives. Units nest: Complete on the outermost
// one makes the kept writes, in the order the files were first kept; an inner one leaves them to
// the outer. A unit that ends without completing (it failed, and its files are put back as they
// were) writes nothing.
class WriteBehindUnit {
 public:
  explicit WriteBehindUnit(WriteBehind& writes);
  ~WriteBehindUnit();
  WriteBehindUnit(const WriteBehindUnit&) = delete;
  WriteBehindUnit& operator=(const WriteBehindUnit&) = delete;

  void Complete();

 private:
  WriteBehind& writes_;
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
