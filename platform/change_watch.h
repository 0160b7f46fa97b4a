#pragma once

#include <filesystem>
#include <functional>

// Work that has to be able to undo every change it makes to files (a unit of work on a campaign)
// hears of each change before the file layer makes it, so that it can first keep what is there.
// While a watch is open on a thread, the file layer (file_system.h, text_file.h, hard_link.h)
// tells the innermost one before it makes, replaces, renames or removes a file of that thread's
// work, or makes a folder. Changes the watch itself makes while it is being told are not told to
// it again.
class ChangeWatch {
 public:
  enum class Change { kFile, kFolder };
  // Gets the path as the file layer resolved it. What it throws stops the change, which is then
  // not made.
  using BeforeChange = std::function<void(const std::filesystem::path& resolved, Change change)>;

  explicit ChangeWatch(BeforeChange before_change);
  ~ChangeWatch();
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  // For the file layer: `resolved` is about to be made, replaced, renamed or removed.
  static void Before(const std::filesystem::path& resolved, Change change);

 private:
  BeforeChange before_change_;
  ChangeWatch* outer_;
  bool telling_ = false;
};
