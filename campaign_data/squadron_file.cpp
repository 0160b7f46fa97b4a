#include "campaign_data/squadron_file.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/geometry.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_block.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/text.h"
#include "campaign_setup/flight_sizes.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

using namespace std::string_view_literals;

namespace {

// Room set aside per squadron for a save; a longer block only grows the text.
constexpr size_t kTypicalBlockSize = 192;

std::string SquadronFilePath(const TMainForm& form) {
  return form.CampaignFolder + "squadrons.tavrek";
}

// A fuel text set earlier in this run (by the timetable, for one) stays; a new one is full,
// less for bombers of a small action radius and for squadrons based off the map.
void SetFuel(TMainForm& form, int index) {
  SquadronEntry& squadron = form.SquadronTable[index];
  if (squadron.SquadronFuel.size() < 6) {
    squadron.SquadronFuel = "Fuel 100";
    const bool off_map = OffMapCheck(form, squadron.SquadronHomeBase.str()) == "Y"sv;
    const bool bomber_on_map = squadron.SquadronRole == "2"sv && !off_map;
    if (form.ActionRadiusKm < 200 && bomber_on_map) squadron.SquadronFuel = "Fuel 75";
    if (form.ActionRadiusKm < 50 && bomber_on_map) squadron.SquadronFuel = "Fuel 50";
    if (off_map) squadron.SquadronFuel = "Fuel 75";
  }
  if (index == 0) {
    std::string percentage = form.FuelBox.Text;
    if (const size_t sign = percentage.find('%'); sign != std::string::npos) {
      percentage.erase(sign, 1);
    }
    squadron.SquadronFuel = "Fuel " + percentage;
  }
}

// The block's texts are copied into the table's own, whose room a load made before reuses.
void StoreBlock(TMainForm& form, int index, const SquadronBlock& block) {
  SquadronEntry& squadron = form.SquadronTable[index];
  AssignIfOther(squadron.SquadronName, block.name);
  // Without loss tracking every squadron starts each load at full strength.
  const std::string_view strength =
      form.Tracking.Checked ? block.planes.available : block.planes.maximum;
  AssignIfOther(squadron.PlanesAvailable, strength);
  AssignIfOther(squadron.PlanesFlight, strength);
  AssignIfOther(squadron.PlanesMax, block.planes.maximum);
  AssignIfOther(squadron.PlanesLost, block.planes.minimum);
  squadron.PlanesExtra = block.planes.per_flight;
  AssignIfOther(squadron.SquadronSkill, block.skill);
  AssignIfOther(squadron.SquadronClass, block.aircraft);
  AssignIfOther(squadron.SquadronBaseClass, block.aircraft);
  AssignIfOther(squadron.SquadronActive, block.active);
  AssignIfOther(squadron.SquadronAI, block.ai);
  AssignIfOther(squadron.SquadronMarkings, block.markings);
  AssignIfOther(squadron.SquadronSkin, block.skin);
  AssignIfOther(squadron.SquadronWeapons, squadron.TypeDefaultWeapons);
  AssignIfOther(squadron.SquadronHomeBase, block.base);
  AssignIfOther(squadron.SquadronRadio, block.radio);
  SetFuel(form, index);
  squadron.SquadronTakeOffLeg.clear();
  squadron.SquadronLandingLeg.clear();
  squadron.SquadronNewBase.clear();
}

bool EditionWritesSkins(const std::string& game_id) {
  return game_id == "IL2FB"sv || game_id == "PFm"sv || game_id == "AEP"sv || game_id == "PE2"sv ||
         game_id == "1946"sv || game_id == "PF"sv;
}

using SquadronLayout = CampaignDataState::SquadronLayout;

SquadronLayout LayoutOf(const std::vector<SquadronBlock>& blocks) {
  if (blocks.empty()) return SquadronLayout::kUnknown;
  for (const SquadronBlock& block : blocks) {
    if (block.names_skin) return SquadronLayout::kSkins;
  }
  return SquadronLayout::kWeapons;
}

// The layout of the file as read, unless the edition changed after that read (a game folder
// chosen since); an edition not known at the read changes nothing. Without a layout read, the
// edition decides.
bool WritesSkinLine(const TMainForm& form) {
  const bool edition_changed =
      !form.SquadronFileEdition.empty() && form.GameID != form.SquadronFileEdition;
  if (form.SquadronFileLayout == SquadronLayout::kUnknown || edition_changed) {
    return EditionWritesSkins(form.GameID);
  }
  return form.SquadronFileLayout == SquadronLayout::kSkins;
}

constexpr std::string_view kCorrupt = "Squadron file is corrupt: ";

// The file's blocks: those of the last parse when the file holds the bytes it parsed (under the
// same co-op choice), else read and parsed anew. A refused file throws and leaves no parse.
const SquadronFileParse& ParsedSquadronFile(TMainForm& form, const std::string& path,
                                            bool coop_modes) {
  SquadronFileParse& parse = form.SquadronLoads.parse;
  // A save held back within the run is what a read would give: the same bytes need no read.
  if (const std::shared_ptr<const std::string> kept = form.KeptWrites.Kept(path);
      kept && parse.Parsed(*kept, coop_modes)) {
    return parse;
  }
  InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
  // Blanking a control character changes the bytes: such a text is never taken as parsed.
  const int damaged_line = file.report.FirstLineWithControlCharacter();
  if (damaged_line <= 0 && parse.Parsed(file.text->Bytes(), coop_modes)) return parse;
  parse = SquadronFileParse{};
  SquadronParse blocks;
  try {
    // A control character in a field is damage that no value of the field may hide (a NUL in
    // a count read it as another number).
    if (damaged_line > 0) {
      throw ProgramError("Squadron file is corrupt: line " + IntToStr(damaged_line) +
                         " holds a control character.");
    }
    blocks = ParseSquadronBlocks(file.lines(), coop_modes, kSquadronCapacity, file.report);
  } catch (const ProgramError& error) {
    // Nothing is taken from a corrupt file; a table loaded before stays, and a save of it
    // keeps this file first.
    const std::string message = "Error in squadrons.tavrek: " + std::string(error.what());
    ErrorLog(form, message);
    file.report.Add(std::string("it was refused whole: ") + error.what());
    form.SquadronFileRead = LoadedFile{path, std::move(file.report)};
    // A file changed outside the program is kept as it is beside itself.
    std::string fault = error.what();
    if (fault.starts_with(kCorrupt)) fault.erase(0, kCorrupt.size());
    if (fault.ends_with('.')) fault.pop_back();
    RefuseChangedFile(form, WrittenFile::kSquadrons, form.SquadronFileRead, fault);
    throw ProgramError(message);
  }
  if (blocks.blocks.empty()) {
    // A campaign that counts its squadrons tells a file cut before its first one as cut short,
    // and keeps it as any cut file.
    form.SquadronFileRead = LoadedFile{path, file.report};
    RefuseCutRecordFile(form, RecordFile::kSquadrons, 0, form.SquadronFileRead);
    // A campaign flies at least the player's squadron; a file without one lost them all.
    const std::string message =
        "Error in squadrons.tavrek line 1: the file holds no squadron, not even the player's; it "
        "is left as it is.";
    ErrorLog(form, message);
    file.report.Add("it holds no squadron");
    form.SquadronFileRead = LoadedFile{path, std::move(file.report)};
    throw ProgramError(message);
  }
  parse.text = std::move(file.text);
  parse.coop_modes = coop_modes;
  parse.report = std::move(file.report);
  parse.blocks = std::move(blocks.blocks);
  parse.header_lines = std::move(blocks.header_lines);
  return parse;
}

// A block holds the seven lines a save writes after its header (`lines` of them stand before the
// next header or the file's end); its planes line (the first) holds its counts in digits, and its
// skill line (the next) "Skill" and a digit.
void ReportDamagedBlock(const SquadronBlock& block, int header_line, int lines,
                        FileReadReport& report) {
  constexpr int kBlockLines = 7;
  if (lines != kBlockLines) {
    report.DamagedLine(header_line, "starts the squadron " + std::string(block.name) + " of " +
                                        IntToStr(lines) + " lines, not the " +
                                        IntToStr(kBlockLines) + " a save writes");
  }
  const PlanesCounts& planes = block.planes;
  if (!IsAllDigits(planes.available) || !IsAllDigits(planes.maximum) ||
      !IsAllDigits(planes.minimum)) {
    report.DamagedLine(header_line + 1,
                       "holds the counts of the planes of " + std::string(block.name) +
                           " not in digits (\"" + Excerpt(planes.available) + "/" +
                           Excerpt(planes.maximum) + "-" + Excerpt(planes.minimum) + "\")");
  }
  const std::string_view skill = block.skill;
  if (!skill.starts_with("Skill") || !IsAllDigits(TrimView(skill.substr(5)))) {
    report.DamagedLine(header_line + 2, "holds \"" + Excerpt(skill) + "\" for the skill of " +
                                            std::string(block.name) +
                                            ", not \"Skill\" and a digit");
  }
}

// The display names of one load: a squadron named as in the last load, under the same
// squadids.tavrek and endings, keeps the name that load gave it. While every name so far is
// the last load's, the last load's lists serve this one as they are.
class FullNamer {
 public:
  // `count`: the squadrons the load names, for the room of its own lists.
  FullNamer(TMainForm& form, std::vector<std::string> overrides, size_t count)
      : count_(count),
        last_(form.SquadronLoads.full_names),
        overrides_(std::move(overrides)),
        endings_(OrdinalEndingsOf(form)),
        same_rules_(last_.overrides == overrides_ && last_.endings == endings_) {}

  const std::string& Of(const std::string& name) {
    const size_t index = named_;
    ++named_;
    const bool named_before =
        same_rules_ && index < last_.names.size() && last_.names[index] == name;
    if (named_before && all_as_before_) return last_.full_names[index];
    if (all_as_before_) TakeLastUpTo(index);
    names_.push_back(name);
    if (named_before) {
      full_names_.push_back(last_.full_names[index]);
    } else {
      if (!rules_) rules_.emplace(overrides_);
      full_names_.push_back(FullSquadronName(name, *rules_, endings_));
    }
    return full_names_.back();
  }

  // Notes the names given, for the next load.
  void Keep() {
    if (same_rules_ && all_as_before_ && named_ == last_.names.size()) return;
    if (all_as_before_) TakeLastUpTo(named_);
    last_.overrides = std::move(overrides_);
    last_.endings = std::move(endings_);
    last_.names = std::move(names_);
    last_.full_names = std::move(full_names_);
  }

 private:
  // The names of the last load before `count`, which this load gave alike, become its own.
  void TakeLastUpTo(size_t count) {
    all_as_before_ = false;
    const auto end = static_cast<std::ptrdiff_t>(count);
    names_.reserve(count_);
    full_names_.reserve(count_);
    names_.assign(last_.names.begin(), last_.names.begin() + end);
    full_names_.assign(last_.full_names.begin(), last_.full_names.begin() + end);
  }

  size_t count_;
  SquadronFullNames& last_;
  std::vector<std::string> overrides_;
  OrdinalEndings endings_;
  bool same_rules_;
  std::optional<SquadronNameOverrides> rules_;
  size_t named_ = 0;
  bool all_as_before_ = true;
  std::vector<std::string> names_;
  std::vector<std::string> full_names_;
};

// The text a save of the squadrons writes, made block by block and compared with what the file
// holds as it is made: most saves (the one at every start among them) write what the file holds,
// and such a save builds no text. At the first block that differs, the text takes the blocks
// that matched from the file's and goes on from there.
class SquadronSaveText {
 public:
  SquadronSaveText(std::string_view saved, size_t room) : saved_(saved), room_(room) {}

  void Add(const SquadronEntry& squadron, bool skin_line) {
    ++squadrons_;
    if (differs_) {
      AppendSquadronBlock(text_, squadron, skin_line);
      return;
    }
    block_.clear();
    AppendSquadronBlock(block_, squadron, skin_line);
    if (saved_.substr(matched_).starts_with(block_)) {
      matched_ += block_.size();
      return;
    }
    differs_ = true;
    text_.reserve(std::max(room_, matched_ + block_.size()));
    text_.append(saved_.substr(0, matched_)).append(block_);
  }

  int Squadrons() const { return squadrons_; }
  // Whether the text is other than what the file holds.
  bool Differs() const { return differs_ || matched_ != saved_.size(); }
  std::string Take() {
    if (!differs_) return std::string(saved_.substr(0, matched_));
    return std::move(text_);
  }

 private:
  std::string_view saved_;
  size_t room_;         // set aside once the text is made
  size_t matched_ = 0;  // the length of the file's text that the blocks so far match
  bool differs_ = false;
  int squadrons_ = 0;
  std::string block_;
  std::string text_;
};

}  // namespace

void SquadronList(TMainForm& form, const std::string& mode) {
  (void)mode;
  const std::string path = SquadronFilePath(form);
  if (!FileExists(path)) return;
  const bool coop_modes = form.Coop.Checked || form.NGenBoot.Checked;
  const SquadronFileParse& parse = ParsedSquadronFile(form, path, coop_modes);
  const std::vector<SquadronBlock>& blocks = parse.blocks;
  form.SquadronFileRead = LoadedFile{path, parse.report};
  // The counts and skills of a file the campaign counts, or of one changed outside the program,
  // must read as the program writes them; an older campaign's squadrons are taken as they are.
  // Asked first, so that the file is known as changed for the whole run, whatever saves it.
  const bool changed_outside = ChangedOutsideTheProgram(form, WrittenFile::kSquadrons);
  if (RecordedCount(form, RecordFile::kSquadrons) || changed_outside) {
    const std::vector<size_t>& headers = parse.header_lines;
    for (size_t i = 0; i < blocks.size() && i < headers.size(); ++i) {
      const size_t next = i + 1 < headers.size() ? headers[i + 1] : parse.text->size();
      ReportDamagedBlock(blocks[i], static_cast<int>(headers[i]) + 1,
                         static_cast<int>(next - headers[i]) - 1, form.SquadronFileRead.report);
    }
  }
  RefuseCutRecordFile(form, RecordFile::kSquadrons, static_cast<int>(blocks.size()),
                      form.SquadronFileRead);
  RefuseDamagedRecordFile(form, RecordFile::kSquadrons, form.SquadronFileRead);
  LogIncompleteRead(form, form.SquadronFileRead);
  form.SquadronFileLayout = LayoutOf(blocks);
  form.SquadronFileEdition = form.GameID;
  std::vector<std::string> overrides = ReadSquadronIds(form);

  for (size_t i = 0; i < blocks.size(); ++i) StoreBlock(form, static_cast<int>(i), blocks[i]);
  form.LastSquadron = static_cast<int>(blocks.size()) - 1;
  LoadSquadrons(form);
  // The rules below fill every flight size still 0 from these, so they must be set: sizes of 0
  // would be saved as the squadrons' own.
  SetFlightSizes(form);
  FullNamer full_names(form, std::move(overrides), blocks.size());
  for (int i = 0; i <= form.LastSquadron; ++i) {
    FlightSizeCheck(form, i);
    SquadronEntry& squadron = form.SquadronTable[i];
    AssignIfOther(squadron.SquadronFullName, full_names.Of(squadron.SquadronName.str()));
  }
  full_names.Keep();
}

void SaveSquadrons(TMainForm& form, int mode) {
  (void)mode;
  const std::string path = SquadronFilePath(form);
  const FileReadCache::SavedBytes saved = form.FileReads.Saved(path);
  const bool skin_line = WritesSkinLine(form);
  // Read through a const table: a save changes no squadron.
  const SquadronTableType& table = form.SquadronTable;
  SquadronSaveText text(
      saved.text, static_cast<size_t>(std::max(form.LastSquadron + 1, 0)) * kTypicalBlockSize);
  for (int i = 0; i <= form.LastSquadron; ++i) {
    const SquadronEntry& squadron = table[i];
    if (squadron.SquadronName.empty()) continue;
    text.Add(squadron, skin_line);
  }
  // An empty text would wipe the campaign's squadrons: the table is not loaded, or every
  // squadron of it is blank.
  if (text.Squadrons() == 0) {
    ErrorLog(form, "Squadrons not saved: no squadron is loaded.");
    return;
  }
  KeepDamagedOriginal(form, form.SquadronFileRead, path);
  SaveCounted(form, RecordFile::kSquadrons, text.Squadrons(), [&] {
    if (!text.Differs()) return;
    form.KeptWrites.Write(path, text.Take());
    // The next load reads the bytes just saved, not those parsed before: their blocks and text
    // are let go now rather than held until that load parses anew.
    form.SquadronLoads.parse = SquadronFileParse{};
  });
}
