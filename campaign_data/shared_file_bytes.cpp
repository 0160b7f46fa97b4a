/*
 * Hands out a file's bytes as a SharedFileBytes whose owner keeps the text alive. The text comes
 * from a write that WriteBehind holds back, else from the read of the FileReadScope on this
 * thread, else from a fresh read wrapped by Owning. BlankControlCharactersOf runs once a
 * FileReadReport has looked at the text, and copies it only when blanking is needed.
 */
#include "campaign_data/shared_file_bytes.h"

#include <string>
#include <utility>

#include "campaign_data/file_read_report.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"

namespace {

SharedFileBytes Owning(std::string bytes) {
  // The string is moved into the shared block before the view is taken, so the view points at the
  // block's characters and not at the moved-from argument.
  auto owned = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view text = *owned;
  return SharedFileBytes{std::move(owned), text};
}

}  // namespace

SharedFileBytes ReadSharedFileBytes(std::string_view path) {
  if (std::shared_ptr<const TextLines> read = FileReadScope::ReadOnce(path)) {
    const std::string_view text = read->Bytes();
    return SharedFileBytes{std::move(read), text};
  }
  // Outside a scope, or a file the scope could not read: read here, where a failure is told.
  return Owning(ReadFileBytes(path));
}

SharedFileBytes SavedOrDiskBytes(const WriteBehind& kept_writes, std::string_view path) {
  if (std::shared_ptr<const std::string> kept = kept_writes.Kept(path)) {
    const std::string_view text = *kept;
    return SharedFileBytes{std::move(kept), text};
  }
  return ReadSharedFileBytes(path);
}

void BlankControlCharactersOf(SharedFileBytes& bytes, const FileReadReport& report) {
  if (report.FirstLineWithControlCharacter() <= 0) return;
  std::string blanked(bytes.text);
  BlankControlCharacters(blanked);
  bytes = Owning(std::move(blanked));
}
