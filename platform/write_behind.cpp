#include "platform/write_behind.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/file_system.h"
#include "platform/held_writes.h"
#include "platform/path_key.h"
#include "platform/text_file.h"

namespace {

std::string KeyOf(std::string_view path) {
  return std::string(PathKey(ResolvePath(path)));
}

// The lines of a kept content, split once.
std::shared_ptr<const TextLines> LinesOf(const std::shared_ptr<const std::string>& content,
                                         std::shared_ptr<const TextLines>& lines) {
  if (!lines) {
    const std::string_view bytes = *content;
    lines = std::make_shared<const TextLines>(content, bytes);
  }
  return lines;
}

// The innermost unit open on this thread: each links to the one it was opened in.
thread_local WriteBehindUnit* innermost_unit = nullptr;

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
  // What the operation read of the file stays what it read of the disk, which keeps that until
  // the end of the unit; every read of the file takes what is kept meanwhile.
  kept_.push_back(KeptFile{KeyOf(path), std::string(path), std::move(kept), nullptr});
}

std::shared_ptr<const std::string> WriteBehind::Kept(std::string_view path) const {
  const auto found = Find(path);
  return found == kept_.end() ? nullptr : found->content;
}

std::shared_ptr<const TextLines> WriteBehind::KeptLines(std::string_view path) const {
  const auto found = Find(path);
  return found == kept_.end() ? nullptr : LinesOf(found->content, found->lines);
}

std::string WriteBehind::Bytes(std::string_view path) const {
  return ReadFileBytes(path);
}

bool WriteBehind::Copy(std::string_view from, std::string_view to, bool fail_if_exists) const {
  return CopyFile(from, to, fail_if_exists);
}

void WriteBehind::WriteOutAll() {
  const std::vector<KeptFile> files = std::exchange(kept_, {});
  for (const KeptFile& file : files) WriteTextFile(file.path, *file.content);
}

WriteBehindUnit::WriteBehindUnit(WriteBehind& writes) : writes_(writes), outer_(innermost_unit) {
  ++writes_.open_units_;
  innermost_unit = this;
}

WriteBehindUnit::~WriteBehindUnit() {
  innermost_unit = outer_;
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

HeldWrites::Held HeldWrites::Find(std::string_view path) {
  const WriteBehind* looked_at = nullptr;
  for (WriteBehindUnit* unit = innermost_unit; unit != nullptr; unit = unit->outer_) {
    WriteBehind& writes = unit->writes_;
    // Units of one write-behind nest: it is looked at once.
    if (&writes == looked_at || !writes.HoldsAny()) continue;
    looked_at = &writes;
    const auto found = writes.Find(path);
    if (found != writes.kept_.end()) return Held{&writes, &*found};
  }
  return Held{};
}

std::shared_ptr<const std::string> HeldWrites::Content(std::string_view path) {
  const Held held = Find(path);
  return held.file == nullptr ? nullptr : held.file->content;
}

std::shared_ptr<const TextLines> HeldWrites::Lines(std::string_view path) {
  const Held held = Find(path);
  return held.file == nullptr ? nullptr : LinesOf(held.file->content, held.file->lines);
}

void HeldWrites::MakeBeforeChanging(std::string_view path) {
  if (WriteBehind* const writes = Find(path).writes) writes->WriteOutAll();
}

void HeldWrites::MakeBeforeRemoving(const std::filesystem::path& folder) {
  std::string below = PathKey(folder);
  if (below.empty() || below.back() != '/') below += '/';
  for (WriteBehindUnit* unit = innermost_unit; unit != nullptr; unit = unit->outer_) {
    WriteBehind& writes = unit->writes_;
    if (std::ranges::any_of(writes.kept_, [&below](const WriteBehind::KeptFile& file) {
          return file.key.starts_with(below);
        })) {
      writes.WriteOutAll();
    }
  }
}
