#include "campaign_setup/backup_generations.h"

#include <algorithm>
#include <vector>

#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kRecordTitle = "Tavrek backup";
constexpr std::string_view kPreviousInfix = ".previous";

// One line of a record: a backed-up file and the size of its copy.
struct RecordedCopy {
  std::string file;
  unsigned long long size = 0;
};

std::optional<std::vector<RecordedCopy>> ReadRecord(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::vector<RecordedCopy> copies;
  for (const std::string& line : ReadTextLines(path)) {
    const size_t blank = line.rfind(' ');
    if (line == kRecordTitle || blank == std::string::npos) continue;
    copies.push_back({line.substr(0, blank), std::stoull("0" + line.substr(blank + 1))});
  }
  return copies;
}

std::optional<unsigned long long> SizeOf(const std::string& path) {
  FileStamp stamp;
  if (!StampOfPath(ResolvePath(path), stamp)) return std::nullopt;
  return stamp.size;
}

// What cut the generation's copies short, in words; empty when none was.
std::string CutFault(const std::string& folder, std::string_view extension, Generation generation,
                     std::span<const std::string_view> files) {
  const auto backs_up = [&files](std::string_view file) {
    return std::find(files.begin(), files.end(), file) != files.end();
  };
  const std::string campaign = folder + BackupCopyName("campaign.tavrek", extension, generation);
  if (!backs_up("campaign.tavrek") || !FileExists(campaign)) return std::string();
  const TextLines campaign_lines(ReadFileBytes(campaign));
  if (const std::string gaps = CampaignFileGaps(campaign_lines); !gaps.empty()) {
    return campaign + " is cut short: " + gaps;
  }
  for (const RecordFile file :
       {RecordFile::kSquadrons, RecordFile::kColumns, RecordFile::kStationary}) {
    const std::optional<int> recorded = RecordedCountIn(campaign_lines, file);
    const std::string name = RecordFileName(file);
    const std::string copy = folder + BackupCopyName(name, extension, generation);
    if (!recorded || !backs_up(name) || !FileExists(copy)) continue;
    const InspectedTextFile text = InspectText(
        ReadFileBytes(copy), file == RecordFile::kSquadrons ? LoneCarriageReturns::kLineEnds
                                                            : LoneCarriageReturns::kDamage);
    const std::optional<int> records = RecordsIn(file, text.lines());
    if (records && *records < *recorded) {
      return copy + " is cut short: it holds " + IntToStr(*records) + " records where " + campaign +
             " counts " + IntToStr(*recorded);
    }
  }
  return std::string();
}

bool MarkCut(GenerationState& state, const std::string& fault) {
  if (fault.empty()) return false;
  state.cut = true;
  state.fault = fault;
  return true;
}

std::string Describe(Generation generation) {
  return generation == Generation::kNewest ? "the newest backup" : "the backup before it";
}

}  // namespace

std::string BackupCopyName(std::string_view file, std::string_view extension,
                           Generation generation) {
  std::string name(file.substr(0, file.rfind('.')));
  if (generation == Generation::kPrevious) name += kPreviousInfix;
  return name + std::string(extension);
}

std::string ContentsName(std::string_view extension, Generation generation) {
  return BackupCopyName("contents.", extension, generation);
}

GenerationState InspectGeneration(const std::string& folder, std::string_view extension,
                                  Generation generation, std::span<const std::string_view> files,
                                  bool read_texts) {
  GenerationState state;
  for (std::string_view file : files) {
    state.any_copy =
        state.any_copy || FileExists(folder + BackupCopyName(file, extension, generation));
  }
  const std::optional<std::vector<RecordedCopy>> record =
      ReadRecord(folder + ContentsName(extension, generation));
  if (!record) {
    state.fault = "it has no record of its copies";
    if (state.any_copy) MarkCut(state, CutFault(folder, extension, generation, files));
    return state;
  }
  state.recorded = true;
  for (const RecordedCopy& copy : *record) {
    const std::string path = folder + BackupCopyName(copy.file, extension, generation);
    const std::optional<unsigned long long> size = SizeOf(path);
    if (!size || *size != copy.size) {
      state.fault = path + (size ? " is not of the size it was backed up with" : " is missing");
      return state;
    }
  }
  state.whole = true;
  if (MarkCut(state, CutFault(folder, extension, generation, files))) return state;
  for (const RecordedCopy& copy : *record) {
    if (!read_texts) break;
    const std::string path = folder + BackupCopyName(copy.file, extension, generation);
    const FileReadReport report = InspectFileText(ReadFileBytes(path));
    if (!report.WholeAndClean()) {
      state.fault = path + " is damaged (" + report.Faults() + ")";
      return state;
    }
  }
  state.clean = read_texts;
  return state;
}

void TurnGenerations(const std::string& folder, std::string_view extension,
                     std::span<const std::string_view> files) {
  const GenerationState newest =
      InspectGeneration(folder, extension, Generation::kNewest, files, false);
  if (!newest.any_copy || (newest.recorded && !newest.whole) || newest.cut) return;
  const auto move_aside = [&](const std::string& newest_name, const std::string& previous_name) {
    const std::string from = folder + newest_name;
    const std::string to = folder + previous_name;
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
}

void RecordNewestGeneration(const std::string& folder, std::string_view extension,
                            std::span<const std::string_view> files) {
  std::vector<std::string> lines{std::string(kRecordTitle)};
  for (std::string_view file : files) {
    const std::optional<unsigned long long> size =
        SizeOf(folder + BackupCopyName(file, extension, Generation::kNewest));
    if (size) lines.push_back(std::string(file) + " " + IntToStr(static_cast<long long>(*size)));
  }
  WriteTextFile(folder + ContentsName(extension, Generation::kNewest), JoinLinesCrLf(lines));
}

std::optional<Generation> GenerationToRestore(const std::string& folder, std::string_view extension,
                                              std::span<const std::string_view> files,
                                              std::string& why) {
  const Generation generations[] = {Generation::kNewest, Generation::kPrevious};
  GenerationState states[2];
  for (int g = 0; g < 2; ++g) {
    states[g] = InspectGeneration(folder, extension, generations[g], files, true);
  }
  why.clear();
  const auto first_where = [&](auto&& takes) -> std::optional<Generation> {
    for (int g = 0; g < 2; ++g) {
      if (!takes(states[g])) continue;
      for (int passed = 0; passed < g; ++passed) {
        if (states[passed].any_copy || states[passed].recorded) {
          why += Describe(generations[passed]) + " was passed over: " + states[passed].fault + ". ";
        }
      }
      return generations[g];
    }
    return std::nullopt;
  };
  if (auto chosen = first_where([](const GenerationState& s) { return s.clean; })) return chosen;
  if (auto chosen = first_where([](const GenerationState& s) { return s.whole && !s.cut; })) {
    return chosen;
  }
  if (auto chosen = first_where(
          [](const GenerationState& s) { return !s.recorded && s.any_copy && !s.cut; })) {
    return chosen;
  }
  for (int g = 0; g < 2; ++g) {
    if (states[g].recorded || states[g].cut) {
      why += Describe(generations[g]) + ": " + states[g].fault + ". ";
    }
  }
  return std::nullopt;
}
