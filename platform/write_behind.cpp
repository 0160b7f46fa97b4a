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
  return PathKeyText(path);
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
  auto found = Find(path);
  if (found != kept_.end() && found->promise) {
    const Promise* const being_made = making_.empty() ? nullptr : making_.back();
    if (found->promise.get() != being_made) {
      // A save promised after the one being made writes the file after it: this write is
      // superseded. One promised before is made first, and this write follows it.
      if (being_made != nullptr && found->promise->number > being_made->number) return;
      Make(std::shared_ptr<Promise>(found->promise));
      found = Find(path);
    }
  }
  if (!Keeping() || !FileExists(path)) {
    if (found != kept_.end()) kept_.erase(found);
    WriteTextFile(path, content);
    return;
  }
  if (found != kept_.end()) {
    // The same bytes saved again keep the text held for them, with its lines and what readers
    // made of it (its digest): only a new text is held anew.
    if (!found->content || *found->content != content) {
      found->content = std::make_shared<const std::string>(std::move(content));
      found->lines.reset();
    }
    // The promised save made keeps its version.
    found->version = found->promise ? found->promise->number : ++versions_;
    found->promise.reset();
    CountSave(found->key);
    return;
  }
  auto kept = std::make_shared<const std::string>(std::move(content));
  // What the operation read of the file stays what it read of the disk, which keeps that until
  // the end of the unit; every read of the file takes what is kept meanwhile.
  kept_.push_back(KeptFile{KeyOf(path), std::string(path), std::move(kept), nullptr, nullptr,
                           nullptr, ++versions_});
  CountSave(kept_.back().key);
}

std::uint64_t WriteBehind::WriteWhenNeeded(const std::vector<std::string>& paths,
                                           std::function<void()> make, MakeOrder order) {
  if (!Keeping()) {
    make();
    return 0;
  }
  for (const std::string& path : paths) {
    if (Find(path) == kept_.end() && !FileExists(path)) {
      make();
      return 0;
    }
  }
  // It supersedes a save promised before for the same files.
  auto promise = std::make_shared<Promise>(Promise{std::move(make), ++versions_, order});
  for (const std::string& path : paths) {
    const auto found = Find(path);
    if (found != kept_.end()) {
      found->promise = promise;
      found->lines.reset();
      found->version = promise->number;
    } else {
      kept_.push_back(
          KeptFile{KeyOf(path), path, nullptr, nullptr, nullptr, promise, promise->number});
    }
  }
  return promise->number;
}

std::uint64_t WriteBehind::Version(std::string_view path) const {
  const auto found = Find(path);
  return found == kept_.end() ? 0 : found->version;
}

void WriteBehind::Make(const std::shared_ptr<Promise>& promise) {
  if (promise->making) return;
  promise->making = true;
  making_.push_back(promise.get());
  try {
    promise->make();
  } catch (...) {
    making_.pop_back();
    throw;
  }
  making_.pop_back();
  // A file the save left unwritten keeps what was kept for it before; one without any is not
  // written at all.
  std::erase_if(kept_, [this, &promise](KeptFile& file) {
    if (file.promise != promise) return false;
    file.promise.reset();
    file.version = ++versions_;
    return file.content == nullptr;
  });
}

void WriteBehind::MakeEveryPromise() {
  const auto promised_in = [this](MakeOrder order) {
    return std::ranges::find_if(kept_, [order](const KeptFile& file) {
      return file.promise && !file.promise->making && file.promise->order == order;
    });
  };
  for (;;) {
    // A save made after the others may be promised again by one of them, and then waits again.
    auto promised = promised_in(MakeOrder::kAny);
    if (promised == kept_.end()) promised = promised_in(MakeOrder::kAfterOthers);
    if (promised == kept_.end()) return;
    Make(std::shared_ptr<Promise>(promised->promise));
  }
}

std::vector<WriteBehind::KeptFile>::const_iterator WriteBehind::FindMade(
    std::string_view path) const {
  auto& writes = const_cast<WriteBehind&>(*this);
  auto found = writes.Find(path);
  if (found != writes.kept_.end() && found->promise && !found->promise->making) {
    writes.Make(std::shared_ptr<Promise>(found->promise));
    found = writes.Find(path);
  }
  return found;
}

void WriteBehind::CountSave(const std::string& key) {
  const auto counted =
      std::ranges::find_if(saves_, [&key](const auto& saves) { return saves.first == key; });
  if (counted != saves_.end()) {
    ++counted->second;
  } else {
    saves_.emplace_back(key, 1);
  }
}

std::shared_ptr<const std::string> WriteBehind::Kept(std::string_view path) const {
  const auto found = FindMade(path);
  return found == kept_.end() ? nullptr : found->content;
}

std::shared_ptr<const TextLines> WriteBehind::KeptLines(std::string_view path) const {
  const auto found = FindMade(path);
  if (found == kept_.end() || !found->content) return nullptr;
  return LinesOf(found->content, found->lines);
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
  MakeEveryPromise();
  const std::vector<size_t> order = WriteOrder();
  const std::vector<KeptFile> files = std::exchange(kept_, {});
  orders_.clear();
  for (const size_t at : order) {
    // A save being made while the writes are made (one that writes through) has not kept its
    // files yet.
    if (files[at].content) WriteTextFile(files[at].path, *files[at].content);
  }
}

void WriteBehind::Forget() {
  kept_.clear();
  orders_.clear();
}

WriteBehindUnit::WriteBehindUnit(WriteBehind& writes) : writes_(writes), outer_(innermost_unit) {
  if (writes_.open_units_ == 0) {
    ++writes_.units_opened_;
    writes_.saves_.clear();
  }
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
    // A save still to be made is made now: the file is asked for.
    const auto found = writes.FindMade(path);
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
  // A save being made has kept nothing yet of a file it writes for the first time.
  if (held.file == nullptr || !held.file->content) return nullptr;
  return LinesOf(held.file->content, held.file->lines);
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
