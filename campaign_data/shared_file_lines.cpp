/*
 * Hands out a file's already split lines, shared rather than copied: a write WriteBehind holds
 * back comes first, then the FileReadScope's read, then a fresh ReadTextLineViews.
 */
#include "campaign_data/shared_file_lines.h"

#include <string>
#include <utility>

#include "campaign_data/file_read_report.h"
#include "platform/file_read_cache.h"
#include "platform/write_behind.h"

std::shared_ptr<const TextLines> ReadSharedFileLines(std::string_view path) {
  if (std::shared_ptr<const TextLines> read = FileReadScope::ReadOnce(path)) return read;
  // Outside a scope, or a file the scope could not read: read here, where a failure is told.
  return std::make_shared<const TextLines>(ReadTextLineViews(path));
}

std::shared_ptr<const TextLines> SavedOrDiskLines(const WriteBehind& kept_writes,
                                                  std::string_view path) {
  if (std::shared_ptr<const TextLines> kept = kept_writes.KeptLines(path)) return kept;
  return ReadSharedFileLines(path);
}

void BlankControlCharactersOf(std::shared_ptr<const TextLines>& lines,
                              const FileReadReport& report) {
  if (report.FirstLineWithControlCharacter() <= 0) return;
  // The shared lines stay untouched for their other holders; only this copy is blanked and split
  // anew.
  std::string blanked(lines->Bytes());
  BlankControlCharacters(blanked);
  lines = std::make_shared<const TextLines>(std::move(blanked));
}
