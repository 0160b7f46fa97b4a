/*
 * Names, inspects, turns and records the two generations of a backup set, and picks the one a
 * restore takes. Inspect reads a generation's record, checks each recorded copy's size and digest,
 * then looks for copies cut short or equal to a damaged original, and, when asked, for damaged
 * text. The GenerationState it fills drives TurnGenerations before a backup and
 * GenerationToRestore before a restore. RecordNewestGeneration must run after a backup's copies
 * are made, since its record is what later lets the generation read as whole.
 */
#include "campaign_setup/backup_generations.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/text.h"
#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The campaign's tables and lists, whose copies a restore reads as the loaders do.
bool IsCampaignListOrTable(std::string_view file) {
  return file.ends_with(".tavrek") || file.ends_with(".dat");
}

constexpr std::string_view kRecordTitle = "Tavrek backup";
constexpr std::string_view kPreviousInfix = ".previous";

// A line of a record ("pilot.tavrek 5120 0123456789abcdef"): a backed-up file, the size of its
// copy and the digest of the copy's bytes (content_digest.h); records of older programs give no
// digest. "events.dat none": the file did not exist when the backup was made, and has no copy.
struct RecordedCopy {
  std::string file;
  bool absent = false;
  unsigned long long size = 0;
  std::string digest;  // empty in an older record
};

constexpr std::string_view kAbsent = "none";

// A generation's record as read: its copies, or what keeps it from being read.
struct Record {
  std::vector<RecordedCopy> copies;
  bool digests = false;  // written with digests, naming every copy and every file without one
  std::string fault;     // empty when every line reads
};

// The size of a record line: decimal digits only, none of them lost to an overflow.
std::optional<unsigned long long> ParseSize(std::string_view text) {
  // With an unsigned target, from_chars takes no sign; the checks refuse empty text, trailing
  // characters and overflow: "5120" gives 5120, while "5120x" and twenty nines give nothing.
  unsigned long long size = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, size);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return size;
}

// A missing record file gives nullopt, which Inspect reads as a generation without a record; a
// file that cannot be read or parsed gives a Record with its fault set, which Inspect reads as
// changed.
std::optional<Record> ReadRecord(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  Record record;
  std::vector<std::string> lines;
  try {
    lines = ReadTextLines(path);
  } catch (const FileError& error) {
    record.fault = path + " cannot be read (" + error.what() + ")";
    return record;
  }
  if (lines.empty() || lines.front() != kRecordTitle) {
    record.fault =
        path + " does not read: it does not begin with \"" + std::string(kRecordTitle) + "\"";
    return record;
  }
  for (size_t at = 1; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    const size_t blank = line.find(' ');
    // A line without a blank, such as an empty one, is passed over rather than taken as a fault.
    if (blank == std::string::npos) continue;
    RecordedCopy copy;
    copy.file = line.substr(0, blank);
    std::string_view rest = std::string_view(line).substr(blank + 1);
    if (rest == kAbsent) {
      copy.absent = true;
      record.digests = true;
      record.copies.push_back(std::move(copy));
      continue;
    }
    // Whatever follows a second blank is the digest: "pilot.tavrek 5120 0123456789abcdef" gives
    // size 5120 and that digest; a line with no second blank is an older one, with a size only.
    const size_t digest_blank = rest.find(' ');
    if (digest_blank != std::string_view::npos) {
      copy.digest = std::string(rest.substr(digest_blank + 1));
      rest = rest.substr(0, digest_blank);
    }
    const std::optional<unsigned long long> size = ParseSize(rest);
    if (!size || (digest_blank != std::string_view::npos && !IsContentDigestText(copy.digest))) {
      record.fault = path + " does not read: its line " + IntToStr(static_cast<long long>(at + 1)) +
                     " (\"" + Excerpt(line) + "\") gives no size " + (size ? "and digest " : "") +
                     "of a copy";
      return record;
    }
    copy.size = *size;
    record.digests = record.digests || !copy.digest.empty();
    record.copies.push_back(std::move(copy));
  }
  return record;
}

std::optional<unsigned long long> SizeOf(const std::string& path) {
  FileStamp stamp;
  if (!StampOfPath(ResolvePath(path), stamp)) return std::nullopt;
  return stamp.size;
}

// The bytes of the files an inspection of the backups reads, each read once: the cut copies are
// looked for, the damaged originals compared and the texts inspected in the same copies.
class CopyBytes {
 public:
  // The file is read on its first request only. A std::map keeps each element in place, so the
  // returned reference stays valid as more files are added.
  const std::string& Bytes(const std::string& path) {
    auto found = bytes_.find(path);
    if (found == bytes_.end()) found = bytes_.emplace(path, ReadFileBytes(path)).first;
    return found->second;
  }

 private:
  std::map<std::string, std::string> bytes_;
};

// What cut the generation's copies short, in words; empty when none was.
std::string CutFault(const std::string& folder, std::string_view extension, Generation generation,
                     std::span<const std::string_view> files, CopyBytes& reads) {
  const auto backs_up = [&files](std::string_view file) {
    return std::find(files.begin(), files.end(), file) != files.end();
  };
  // Without a copy of the campaign record in the set, nothing can be checked for cuts, since it
  // holds the counts the other copies are checked against.
  const std::string campaign = folder + BackupCopyName("campaign.tavrek", extension, generation);
  if (!backs_up("campaign.tavrek") || !FileExists(campaign)) return std::string();
  const TextLines campaign_lines(reads.Bytes(campaign));
  if (const std::string gaps = CampaignFileGaps(campaign_lines); !gaps.empty()) {
    return campaign + " is cut short: " + gaps;
  }
  // The first record file whose copy falls short of the campaign record's count is reported. Files
  // with no recorded count, not in the set, without a copy, or whose records cannot be counted are
  // passed over.
  for (const RecordFile file : kEveryRecordFile) {
    const std::optional<int> recorded = RecordedCountIn(campaign_lines, file);
    const std::string name = RecordFileName(file);
    const std::string copy = folder + BackupCopyName(name, extension, generation);
    if (!recorded || !backs_up(name) || !FileExists(copy)) continue;
    // Lone CRs are taken as each loader takes them.
    const InspectedTextFile text = InspectText(reads.Bytes(copy), LoneCarriageReturnsIn(file));
    const std::optional<int> records = RecordsIn(file, text.lines());
    if (!records) continue;
    if (const std::string fault = CutShortFault(file, *records, text.report, recorded);
        !fault.empty()) {
      return copy + " is cut short: " + fault;
    }
  }
  return std::string();
}

// Which of the generation's copies is a campaign file's damaged original, in words; empty when
// none is.
std::string DamagedOriginalFault(const std::string& folder, std::string_view extension,
                                 Generation generation,
                                 std::span<const DamagedOriginal> damaged_originals,
                                 CopyBytes& reads) {
  for (const DamagedOriginal& original : damaged_originals) {
    const std::string copy = folder + BackupCopyName(original.file, extension, generation);
    // Sizes are compared first, so bytes are read only for a copy as long as its original; a
    // missing copy or a missing original never matches.
    const std::optional<unsigned long long> size = SizeOf(copy);
    if (!size || size != SizeOf(original.path)) continue;
    if (reads.Bytes(copy) == reads.Bytes(original.path)) {
      return copy + " holds " + std::string(original.file) +
             " as a read found it damaged (kept as " + original.path + ")";
    }
  }
  return std::string();
}

// Answers whether there was a fault, so the || in Inspect stops at the first one, with the cut
// check made before the damaged-original check.
bool MarkCut(GenerationState& state, const std::string& fault) {
  if (fault.empty()) return false;
  state.cut = true;
  state.fault = fault;
  return true;
}

std::string Describe(Generation generation) {
  return generation == Generation::kNewest ? "the newest backup" : "the backup before it";
}

// The checks run in order, and the first fault ends them: the record, each recorded copy's size
// and digest, copies the record leaves unnamed, cuts and damaged originals, and then the texts.
GenerationState Inspect(const std::string& folder, std::string_view extension,
                        Generation generation, std::span<const std::string_view> files,
                        bool read_texts, std::span<const DamagedOriginal> damaged_originals,
                        CopyBytes& reads) {
  GenerationState state;
  for (std::string_view file : files) {
    state.any_copy =
        state.any_copy || FileExists(folder + BackupCopyName(file, extension, generation));
  }
  const std::optional<Record> record = ReadRecord(folder + ContentsName(extension, generation));
  // A file that cannot be read while looking for cuts marks the generation as cut, so it is
  // neither restored nor turned.
  const auto mark_cut = [&] {
    try {
      return MarkCut(state, CutFault(folder, extension, generation, files, reads)) ||
             MarkCut(state,
                     DamagedOriginalFault(folder, extension, generation, damaged_originals, reads));
    } catch (const FileError& error) {
      return MarkCut(state, error.what());
    }
  };
  // A generation without a record is an older program's set when copies are there. Those copies
  // are still checked for cuts, but recorded, whole and changed stay false.
  if (!record) {
    state.fault = "it has no record of its copies";
    if (state.any_copy) mark_cut();
    return state;
  }
  state.recorded = true;
  const auto mark_changed = [&state](const std::string& fault) {
    state.changed = true;
    state.fault = fault;
    return state;
  };
  if (!record->fault.empty()) return mark_changed(record->fault);
  for (const RecordedCopy& copy : record->copies) {
    const std::string path = folder + BackupCopyName(copy.file, extension, generation);
    const std::optional<unsigned long long> size = SizeOf(path);
    if (copy.absent) {
      if (size) return mark_changed(path + " is there, though its record says it had no copy");
      continue;
    }
    if (!size || *size != copy.size) {
      return mark_changed(path +
                          (size ? " is not of the size it was backed up with" : " is missing"));
    }
    try {
      if (!copy.digest.empty() && ContentDigestText(reads.Bytes(path)) != copy.digest) {
        return mark_changed(path + " is not as its record " + ContentsName(extension, generation) +
                            " has it: one of the two was changed after the backup was made");
      }
    } catch (const FileError& error) {
      return mark_changed(error.what());
    }
  }
  // A record with digests names every copy of the generation.
  if (record->digests) {
    for (std::string_view file : files) {
      const auto named = [file](const RecordedCopy& copy) { return copy.file == file; };
      const std::string path = folder + BackupCopyName(file, extension, generation);
      if (std::none_of(record->copies.begin(), record->copies.end(), named) && FileExists(path)) {
        return mark_changed(folder + ContentsName(extension, generation) + " does not name " +
                            BackupCopyName(file, extension, generation) + ", which is there");
      }
    }
  }
  // whole is set before the cut checks, so a cut generation reads as both whole and cut; its
  // callers test cut on its own.
  state.whole = true;
  if (mark_cut()) return state;
  for (const RecordedCopy& copy : record->copies) {
    if (!read_texts) break;
    // A file recorded without a copy has no text to read.
    if (copy.absent || !IsCampaignListOrTable(copy.file)) continue;
    const std::string path = folder + BackupCopyName(copy.file, extension, generation);
    try {
      const FileReadReport report = InspectFileText(reads.Bytes(path));
      // Damaged text sets the fault but neither changed nor cut, so the generation stays whole and
      // a restore may still take it when no clean one is there.
      if (!report.WholeAndClean()) {
        state.fault = path + " is damaged (" + report.Faults() + ")";
        return state;
      }
    } catch (const FileError& error) {
      state.fault = error.what();
      return state;
    }
  }
  state.clean = read_texts;
  return state;
}

}  // namespace

// rfind finds the last dot: "squadrons.tavrek" in ".bkl" for the previous generation gives
// "squadrons.previous.bkl", and "tavrekmission.mis" for the newest gives "tavrekmission_mis.bkl".
// A name without a dot is kept whole, and a trailing dot is dropped with no suffix added.
std::string BackupCopyName(std::string_view file, std::string_view extension,
                           Generation generation) {
  const size_t dot = file.rfind('.');
  std::string name(file.substr(0, dot));
  if (!IsCampaignListOrTable(file) && dot != std::string_view::npos && dot + 1 < file.size()) {
    name += "_" + std::string(file.substr(dot + 1));
  }
  if (generation == Generation::kPrevious) name += kPreviousInfix;
  return name + std::string(extension);
}

std::string ContentsName(std::string_view extension, Generation generation) {
  return BackupCopyName("contents.", extension, generation);
}

GenerationState InspectGeneration(const std::string& folder, std::string_view extension,
                                  Generation generation, std::span<const std::string_view> files,
                                  bool read_texts,
                                  std::span<const DamagedOriginal> damaged_originals) {
  CopyBytes reads;
  return Inspect(folder, extension, generation, files, read_texts, damaged_originals, reads);
}

std::string TurnGenerations(const std::string& folder, std::string_view extension,
                            std::span<const std::string_view> files,
                            std::span<const DamagedOriginal> damaged_originals) {
  // Texts are not read here; only whether the newest generation is whole and not cut decides what
  // happens to it.
  const GenerationState newest =
      InspectGeneration(folder, extension, Generation::kNewest, files, false, damaged_originals);
  if (!newest.any_copy && !newest.recorded) return std::string();
  // Such a newest generation is not moved, so the previous one is kept and the new backup takes
  // the newest names. An unrecorded set with copies that is not cut goes on to be turned.
  if ((newest.recorded && !newest.whole) || newest.cut) {
    return Describe(Generation::kNewest) + " in " + folder +
           " was let go, the one before it kept: " + newest.fault;
  }
  if (!newest.any_copy) return std::string();
  const auto move_aside = [&](const std::string& newest_name, const std::string& previous_name) {
    const std::string from = folder + newest_name;
    const std::string to = folder + previous_name;
    // Where the newest generation has no copy of a file, the previous generation's copy of that
    // file is deleted, so the turned generation holds no copy left from an older backup.
    if (!FileExists(from)) {
      DeleteFile(to);
    } else if (!MoveFileReplacing(from, to)) {
      throw FileError("The backup " + from + " could not be kept as " + to + ".");
    }
  };
  // The record goes first and comes last, so that the generation is never taken half made.
  DeleteFile(folder + ContentsName(extension, Generation::kPrevious));
  for (std::string_view file : files) {
    move_aside(BackupCopyName(file, extension, Generation::kNewest),
               BackupCopyName(file, extension, Generation::kPrevious));
  }
  move_aside(ContentsName(extension, Generation::kNewest),
             ContentsName(extension, Generation::kPrevious));
  return std::string();
}

void RecordNewestGeneration(FileReadCache& reads, const std::string& folder,
                            std::string_view extension, std::span<const std::string_view> files,
                            std::span<const std::string_view> looked_at) {
  // The title comes first, then one line for each file of `files`, in their order, with the size
  // and digest taken through `reads`.
  std::vector<std::string> lines{std::string(kRecordTitle)};
  for (std::string_view file : files) {
    const std::string copy = folder + BackupCopyName(file, extension, Generation::kNewest);
    if (FileExists(copy)) {
      const std::optional<FileReadCache::SavedDigest> saved = reads.SavedDigestOf(copy);
      if (!saved) throw FileError("Cannot read file: " + copy);
      lines.push_back(std::string(file) + " " + IntToStr(static_cast<long long>(saved->size)) +
                      " " + DigestText(saved->digest));
    } else if (std::find(looked_at.begin(), looked_at.end(), file) != looked_at.end()) {
      lines.push_back(std::string(file) + " " + std::string(kAbsent));
    }
  }
  WriteTextFile(folder + ContentsName(extension, Generation::kNewest), JoinLinesCrLf(lines));
}

std::vector<std::string_view> FilesWithoutCopy(const std::string& folder,
                                               std::string_view extension, Generation generation,
                                               std::span<const std::string_view> files) {
  std::vector<std::string_view> absent;
  const std::optional<Record> record = ReadRecord(folder + ContentsName(extension, generation));
  // A missing or unreadable record names nothing, so no file is given for removal.
  if (!record || !record->fault.empty()) return absent;
  for (const RecordedCopy& copy : record->copies) {
    if (!copy.absent) continue;
    const auto named = std::find(files.begin(), files.end(), copy.file);
    if (named != files.end()) absent.push_back(*named);
  }
  return absent;
}

RestoreChoice GenerationToRestore(const std::string& folder, std::string_view extension,
                                  std::span<const std::string_view> files,
                                  std::span<const DamagedOriginal> damaged_originals) {
  const Generation generations[] = {Generation::kNewest, Generation::kPrevious};
  GenerationState states[2];
  // One cache serves both generations, so a file compared for both, such as a damaged original, is
  // read once.
  CopyBytes reads;
  for (int g = 0; g < 2; ++g) {
    states[g] = Inspect(folder, extension, generations[g], files, true, damaged_originals, reads);
  }
  RestoreChoice choice;
  // The generation the restore is for was changed since it was written: no other is taken in its
  // place, one the player did not ask for.
  for (const GenerationState& state : states) {
    // Only the first generation that is there is looked at: a changed newest one stops the
    // restore, while a changed previous one is simply never taken by the choices below, since it
    // is not whole and is recorded.
    if (!state.any_copy && !state.recorded) continue;
    if (state.changed) {
      choice.changed = true;
      choice.why = state.fault;
      return choice;
    }
    break;
  }
  // Takes the first generation that passes `takes` and adds to why each earlier one that was
  // there, with its fault. A newest generation whole but with damaged text, beside a clean
  // previous one, gives the previous one and "the newest backup was passed over: ... is damaged
  // (...). ".
  const auto first_where = [&](auto&& takes) -> bool {
    for (int g = 0; g < 2; ++g) {
      if (!takes(states[g])) continue;
      for (int passed = 0; passed < g; ++passed) {
        if (states[passed].any_copy || states[passed].recorded) {
          choice.why +=
              Describe(generations[passed]) + " was passed over: " + states[passed].fault + ". ";
        }
      }
      choice.generation = generations[g];
      return true;
    }
    return false;
  };
  if (first_where([](const GenerationState& s) { return s.clean; })) return choice;
  if (first_where([](const GenerationState& s) { return s.whole && !s.cut; })) return choice;
  // The last choice is a set that an older program made, with copies but no record, provided it is
  // not cut.
  if (first_where([](const GenerationState& s) { return !s.recorded && s.any_copy && !s.cut; })) {
    return choice;
  }
  // Nothing is taken: why gives each generation that was recorded or cut, with its fault, and
  // stays empty when neither was.
  for (int g = 0; g < 2; ++g) {
    if (states[g].recorded || states[g].cut) {
      choice.why += Describe(generations[g]) + ": " + states[g].fault + ". ";
    }
  }
  return choice;
}
