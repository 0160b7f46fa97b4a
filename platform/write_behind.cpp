#include "platform/write_behind.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/disk_entries.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/path_key.h"
#include "platform/text_file.h"

namespace {

std::string KeyOf(std::string_view path) {
  return std::string(PathKey(ResolvePath(path)));
}

}  // namespace

std::vector<WriteBehind::KeptFile>::iterator WriteBehind::Find(std::string_view path) {
  if (kept_.empty()) return kept_.end();
  const std::string key = KeyOf(path);
  return std::find_if(kept_.begin(), kept_.end(),
                      [&key](const KeptFile& file) { return file.key == key; });
}

std::vector<WriteBehind::KeptFile>::const_iterator WriteBehind::Find(std::string_view path) const {
  return const_cast<WriteBehind&>(*this).Find(path);
}

void WriteBehind::Write(std::string_view path, std::string content) {
  const auto found = Find(path);
  if (!Keeping() || !FileExists(path)) {
    if (found != kept_.end()) kept_.erase(found);
    WriteTextFile(path, content);
    return;
  }
  auto kept = std::make_shared<const std::string>(std::move(content));
  if (found != kept_.end()) {
    found->content = std::move(kept);
    found->lines.reset();
    return;
  }
  const std::filesystem::path resolved = ResolvePath(path);
  // What was read of the file on disk is out of date while its write is kept; reads of the file
  // take what is kept from now on, so the file's reads are forgotten once.
  FileReadScope::NoteChange(resolved);
  kept_.push_back(
      KeptFile{std::string(PathKey(resolved)), std::string(path), std::move(kept), nullptr});
}

std::shared_ptr<const std::string> WriteBehind::Kept(std::string_view path) const {
  const auto found = Find(path);
  return found == kept_.end() ? nullptr : found->content;
}

std::shared_ptr<const TextLines> WriteBehind::KeptLines(std::string_view path) const {
  const auto found = Find(path);
  if (found == kept_.end()) return nullptr;
  if (!found->lines) {
    const std::string_view bytes = *found->content;
    found->lines = std::make_shared<const TextLines>(found->content, bytes);
  }
  return found->lines;
}

std::string WriteBehind::Bytes(std::string_view path) const {
  const std::shared_ptr<const std::string> kept = Kept(path);
  return kept ? *kept : ReadFileBytes(path);
}

bool WriteBehind::Copy(std::string_view from, std::string_view to, bool fail_if_exists) const {
  const std::shared_ptr<const std::string> kept = Kept(from);
  if (!kept) return CopyFile(from, to, fail_if_exists);
  if (fail_if_exists && FileExists(to)) return false;
  try {
    WriteFileWithMode(to, *kept, EntryPermissions(ResolvePath(from)));
  } catch (const FileError&) {
    return false;
  }
  return true;
}

void WriteBehind::WriteOutAll() {
  const std::vector<KeptFile> files = std::exchange(kept_, {});
  for (const KeptFile& file : files) WriteTextFile(file.path, *file.content);
}

WriteBehindUnit::WriteBehindUnit(WriteBehind& writes) : writes_(writes) {
  ++writes_.open_units_;
}

WriteBehindUnit::~WriteBehindUnit() {
  if (--writes_.open_units_ == 0) writes_.kept_.clear();
}

void WriteBehindUnit::Complete() {
  if (writes_.open_units_ == 1) writes_.WriteOutAll();
}

WriteThrough::WriteThrough(WriteBehind& writes) : writes_(writes) {
  writes_.WriteOutAll();
  ++writes_.writing_through_;
}

WriteThrough::~WriteThrough() {
  --writes_.writing_through_;
}
