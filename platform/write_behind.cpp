#include "platform/write_behind.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/file_system.h"
#include "platform/held_writes.h"
#include "platform/path_key.h"
#include "platform/text_file.h"
#include "platform/text_file_disk.h"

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
  kept_.push_back(KeptFile{KeyOf(path), std::string(path), std::move(kept), nullptr, nullptr});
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

void WriteBehind::KeepOrder(std::string_view earlier, std::string_view later) {
  if (!Keeping()) return;
  Order order{KeyOf(earlier), KeyOf(later)};
  if (order.earlier == order.later) return;
  std::erase_if(orders_, [&order](const Order& asked) {
    return (asked.earlier == order.earlier && asked.later == order.later) ||
           (asked.earlier == order.later && asked.later == order.earlier);
  });
  orders_.push_back(std::move(order));
}

std::shared_ptr<const TextLines> WriteBehind::Replaced(std::string_view path) const {
  const auto found = Find(path);
  if (found == kept_.end()) return nullptr;
  if (!found->replaced) found->replaced = ReadDiskLinesOnce(found->path);
  return found->replaced;
}

std::vector<size_t> WriteBehind::WriteOrder() const {
  std::vector<size_t> left(kept_.size());
  for (size_t at = 0; at < left.size(); ++at) left[at] = at;
  const auto still_to_write = [this, &left](const std::string& key) {
    return std::ranges::any_of(left, [&](size_t file) { return kept_[file].key == key; });
  };
  // A file waits while a file to be written before it is still to be written.
  const auto waits = [this, &still_to_write](size_t file) {
    return std::ranges::any_of(orders_, [&](const Order& order) {
      return order.later == kept_[file].key && still_to_write(order.earlier);
    });
  };
  std::vector<size_t> order;
  while (!left.empty()) {
    auto next = std::ranges::find_if(left, [&waits](size_t file) { return !waits(file); });
    // Orders that go round in a circle cannot all be kept: the file kept first goes first.
    if (next == left.end()) next = left.begin();
    order.push_back(*next);
    left.erase(next);
  }
  return order;
}

void WriteBehind::WriteOutAll() {
  const std::vector<size_t> order = WriteOrder();
  const std::vector<KeptFile> files = std::exchange(kept_, {});
  orders_.clear();
  for (const size_t at : order) WriteTextFile(files[at].path, *files[at].content);
}

void WriteBehind::Forget() {
  kept_.clear();
  orders_.clear();
}

WriteBehindUnit::WriteBehindUnit(WriteBehind& writes) : writes_(writes), outer_(innermost_unit) {
  ++writes_.open_units_;
  innermost_unit = this;
}

WriteBehindUnit::~WriteBehindUnit() {
  innermost_unit = outer_;
  if (--writes_.open_units_ == 0) writes_.Forget();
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
