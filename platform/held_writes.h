#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "platform/write_behind.h"

// The file layer's side of the write-behind (write_behind.h), for the file layer alone: what the
// units of work open on this thread hold back is what the file layer reads of a file, and a change
// it makes to such a file otherwise than by the held write comes after that write.
class HeldWrites {
 public:
  // The content a unit open on this thread holds back for the file; null when none holds any.
  static std::shared_ptr<const std::string> Content(std::string_view path);
  // The same in lines.
  static std::shared_ptr<const TextLines> Lines(std::string_view path);
  // The file layer is about to write the file whole, replace, rename or remove it: when a unit
  // holds back a write of it, every write that unit holds is made first (as a WriteThrough makes
  // them), so that the change is made to the file as saved and is not undone at the unit's end.
  static void MakeBeforeChanging(std::string_view path);
  // The same before the folder at the resolved `folder` is removed with everything in it, for
  // the writes held of the files in it.
  static void MakeBeforeRemoving(const std::filesystem::path& folder);

 private:
  // The innermost unit's write-behind that holds a write of the file, and what it holds; nulls
  // when none does.
  struct Held {
    WriteBehind* writes = nullptr;
    const WriteBehind::KeptFile* file = nullptr;
  };
  static Held Find(std::string_view path);
};
