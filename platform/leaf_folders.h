#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Tells of the folders in one folder whether each holds no folder of its own, without listing
// it, where the disk keeps count: on a file system whose folders have a link for each folder in
// them besides their own two (ext2/3/4, XFS, tmpfs), a folder with two links holds none. Elsewhere
// (other file systems, a folder mounted from another volume, Windows) nothing is told, and the
// caller lists the folder as before.
class LeafFolders {
 public:
  // `parent` is a folder as the program writes it; it is looked at when first asked about.
  explicit LeafFolders(std::string parent) : parent_(std::move(parent)) {}

  // True only when the folder named `name` in the parent surely holds no folder: false when it
  // may hold one, or when it is no folder, or when the disk cannot tell.
  bool HoldsNoFolder(std::string_view name);

 private:
  struct CountingVolume {
    std::string resolved;  // the parent as the system names it, with a closing separator
    std::uint64_t volume = 0;
  };
  std::string parent_;
  bool looked_ = false;
  // Nothing when the parent's file system does not count folders in links.
  std::optional<CountingVolume> counting_;
};
