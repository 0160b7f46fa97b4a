#include "campaign_setup/pilot_bitmaps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/bracket_lines.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/shared_file_lines.h"
#include "campaign_data/short_text.h"
#include "campaign_data/text.h"
#include "campaign_data/text_fill.h"
#include "campaign_setup/paints.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

std::optional<int> SelectedSquadron(const TMainForm& form) {
  const int squadron = form.SquadBox.ItemIndex();
  if (squadron < 0 || squadron > form.LastSquadron) return std::nullopt;
  return squadron;
}

std::optional<PilotSlot> SelectedPilot(const TMainForm& form) {
  const std::optional<int> squadron = SelectedSquadron(form);
  const int slot = form.PilotListBox.ItemIndex;
  if (!squadron || slot < 0 || slot >= kPaintedPilots) return std::nullopt;
  return PilotSlot{*squadron, slot};
}

std::shared_ptr<const TextLines> SquadronBlocksText(TMainForm& form, RecordFile file,
                                                    LoadedFile& read) {
  const std::string path = form.CampaignFolder + RecordFileName(file);
  if (!FileExists(path)) {
    RefuseMissingRecordFile(form, file, read);
    return nullptr;
  }
  return ReadSharedFileLines(path);
}

namespace {

// What keeps a value line of the file from reading as a save writes it; empty when nothing does.
// A save writes no DEL (control characters the read reports itself); a skin as its markings
// digit and its bitmap, a nose art entry as "None" or a bitmap. An empty value is written for a
// pilot who has none.
// `text_holds_del`: the file's text holds a DEL somewhere, which is looked for once in the whole
// text rather than value by value.
std::string BlockValueDamage(RecordFile file, std::string_view value, bool text_holds_del) {
  if (text_holds_del && value.find('\x7f') != std::string_view::npos) {
    return "holds a DEL character";
  }
  if (value.empty()) return std::string();
  if (file == RecordFile::kPaints && !IsDigit(value[0])) {
    return "holds the skin \"" + Excerpt(value) + "\", which lacks its markings digit";
  }
  // Most pilots carry no nose art: "None" is told by one compare of its four characters.
  if (file == RecordFile::kNoseArt && !SameCharacters(value, "None") && !Contains(value, ".bmp")) {
    return "holds \"" + Excerpt(value) + "\" for nose art, neither \"None\" nor a bitmap";
  }
  return std::string();
}

}  // namespace

SquadronBlocksRead ReadSquadronBlocks(TMainForm& form, RecordFile file,
                                      std::shared_ptr<const TextLines> lines, LoadedFile& read,
                                      BlockValueSink take) {
  read = LoadedFile{form.CampaignFolder + RecordFileName(file), InspectFileText(*lines)};
  const int records = PilotLinesIn(*lines);
  RefuseCutRecordFile(form, file, records, read);
  // The read found any control character there is to blank.
  BlankControlCharactersOf(lines, read.report);
  FileReadReport& report = read.report;
  // As for the roster: the values of a file the campaign counts must read as a save writes them.
  // One changed outside the program must also name each squadron in its place.
  const bool changed = ChangedOutsideTheProgram(form, WrittenFileOf(file));
  const bool values_checked = RecordedCount(form, file).has_value() || changed;
  const bool holds_del = values_checked && lines->Bytes().find('\x7f') != std::string_view::npos;
  PilotSlot at;
  int line_number = 0;
  int taken = 0;
  bool extra_blocks_reported = false;
  int extra_lines_reported_for = -1;
  const auto end_block = [&] {
    if (at.squadron >= 0 && at.squadron <= form.LastSquadron && at.slot < kPaintedPilots) {
      report.Add("the block of " + form.SquadronTable[at.squadron].SquadronName + " holds " +
                 IntToStr(at.slot) + " of its 16 pilots");
    }
  };
  BracketLines headers(*lines);
  for (const std::string_view line : *lines) {
    ++line_number;
    if (headers.Holds(line)) {
      end_block();
      ++at.squadron;
      at.slot = 0;
      if (changed) {
        if (const std::string damage = SectionHeaderDamage(form, at.squadron, line);
            !damage.empty()) {
          report.DamagedLine(line_number, damage);
        }
      }
      continue;
    }
    if (at.squadron < 0) {
      report.Refused(line_number, "lies before the first squadron's block");
    } else if (at.squadron > form.LastSquadron) {
      // Without squadrons loaded no block has a place; that is no fault of the file.
      if (!extra_blocks_reported && form.LastSquadron >= 0) {
        report.Add("more blocks than the campaign's " + IntToStr(form.LastSquadron + 1) +
                   " squadrons from line " + IntToStr(line_number) + " on");
      }
      extra_blocks_reported = true;
    } else if (at.slot >= kPaintedPilots) {
      if (extra_lines_reported_for != at.squadron) {
        report.Add("the block of " + form.SquadronTable[at.squadron].SquadronName +
                   " holds more than 16 pilots from line " + IntToStr(line_number) + " on");
      }
      extra_lines_reported_for = at.squadron;
    } else {
      const std::string_view value = TrimView(line);
      if (values_checked) {
        if (const std::string damage = BlockValueDamage(file, value, holds_del); !damage.empty()) {
          report.DamagedLine(line_number, damage);
        }
      }
      take(at, value);
      ++at.slot;
      ++taken;
    }
  }
  end_block();
  if (at.squadron < form.LastSquadron) {
    report.Add("blocks for " + IntToStr(at.squadron + 1) + " of the campaign's " +
               IntToStr(form.LastSquadron + 1) + " squadrons");
  }
  RefuseDamagedRecordFile(form, file, read);
  return SquadronBlocksRead{taken, records};
}

namespace {

// A field of a load's key follows its length, so that no two lists of fields join alike. Most
// fields are short: their length takes one byte, a longer one that byte's top value and eight more.
constexpr unsigned char kLongField = 0xff;
constexpr size_t kLongFieldMark = 1 + sizeof(size_t);

size_t KeyFieldSize(std::string_view field) {
  return (field.size() < kLongField ? 1 : kLongFieldMark) + field.size();
}

// Puts the field, after its length mark, at `out`; answers where the next part goes.
char* PutKeyField(char* out, std::string_view field) {
  const size_t length = field.size();
  if (length < kLongField) {
    *out++ = static_cast<char>(length);
  } else {
    *out++ = static_cast<char>(kLongField);
    std::memcpy(out, &length, sizeof length);
    out += sizeof length;
  }
  return PutText(out, field);
}

// Takes the field and its length mark from the front of `key`, when they stand there.
bool TakeKeyField(std::string_view& key, std::string_view field) {
  const size_t mark = field.size() < kLongField ? 1 : kLongFieldMark;
  if (key.size() < mark + field.size()) return false;
  const auto length = static_cast<unsigned char>(key[0]);
  if (field.size() < kLongField) {
    if (length != field.size()) return false;
  } else {
    size_t long_length = 0;
    std::memcpy(&long_length, key.data() + 1, sizeof long_length);
    if (length != kLongField || long_length != field.size()) return false;
  }
  if (!SameCharacters(key.substr(mark, field.size()), field)) return false;
  key.remove_prefix(mark + field.size());
  return true;
}

// The squadron count as a key starts with it.
std::string SquadronCountMark(const TMainForm& form) {
  return std::to_string(form.LastSquadron) + ";";
}

bool SameText(const TextLines& a, const TextLines& b) {
  return &a == &b || a.Bytes() == b.Bytes();
}

// Notes, once every pilot holds the values `last` keeps, each squadron's change count.
void NoteBlocksLeft(TMainForm& form, RecordFile file, const SquadronBlocksLoad& last) {
  SquadronBlocksLeft& left = form.SquadronLoads.blocks_left[file];
  left.text = last.text;
  left.squadron_changes.clear();
  for (int s = 0; s <= form.LastSquadron; ++s) {
    left.squadron_changes.push_back(std::as_const(form.PilotRoster).SquadronChanges(s));
  }
}

// Whether the squadron's pilots still hold the values `last` keeps, as the last load of the file
// left them: none of them was reached for a change since.
bool LeftAsLoaded(const SquadronBlocksLeft& left, const SquadronBlocksLoad& last,
                  const PilotRosterType& roster, int squadron) {
  const size_t at = static_cast<size_t>(squadron);
  return left.text == last.text && at < left.squadron_changes.size() &&
         left.squadron_changes[at] == roster.SquadronChanges(squadron);
}

// The load whose values `file` gives, of the two files of squadron blocks.
const SquadronBlocksLoad& LastLoadOf(const TMainForm& form, RecordFile file) {
  return file == RecordFile::kPaints ? form.RosterLoads.paints : form.RosterLoads.nose_art;
}
SquadronBlocksLoad& LastLoadOf(TMainForm& form, RecordFile file) {
  return file == RecordFile::kPaints ? form.RosterLoads.paints : form.RosterLoads.nose_art;
}

// The pilots' field whose values `file` gives.
SharedText PilotEntry::*FieldOf(RecordFile file) {
  return file == RecordFile::kPaints ? &PilotEntry::RosterSkin : &PilotEntry::RosterNoseArt;
}

// Whether every pilot of the squadrons holds the value `last` gave him, and `last` gave one to
// every pilot of them. A squadron none of whose pilots was reached for a change since that load
// left them still holds its values: only the others are compared.
bool HoldsLoadedValues(const TMainForm& form, RecordFile file, const SquadronBlocksLoad& last,
                       SharedText PilotEntry::*field) {
  const size_t slots = static_cast<size_t>(std::max(form.LastSquadron + 1, 0)) * kPaintedPilots;
  if (last.values.size() != slots) return false;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  const auto left = form.SquadronLoads.blocks_left.find(file);
  const SquadronBlocksLeft* const left_by_load =
      left == form.SquadronLoads.blocks_left.end() ? nullptr : &left->second;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (left_by_load != nullptr && LeftAsLoaded(*left_by_load, last, roster, s)) continue;
    const auto pilots = roster.ReadRun(RosterIndex(s, 0), kPaintedPilots);
    const size_t first_value = static_cast<size_t>(s) * kPaintedPilots;
    for (size_t slot = 0; slot < kPaintedPilots; ++slot) {
      if (!SameCharacters((pilots[slot].*field).view(), last.values[first_value + slot])) {
        return false;
      }
    }
  }
  return true;
}

// The unit of work that loaded the file, and the write of it the unit then held.
void NoteLoadHeld(const TMainForm& form, RecordFile file, SquadronBlocksLoad& last) {
  last.unit = form.KeptWrites.InUnit() ? form.KeptWrites.UnitsOpened() : 0;
  last.version = form.KeptWrites.Version(form.CampaignFolder + RecordFileName(file));
}

// The other of the two files of squadron blocks: a load of one writes no value of the other.
RecordFile OtherBlocksFile(RecordFile file) {
  return file == RecordFile::kPaints ? RecordFile::kNoseArt : RecordFile::kPaints;
}

}  // namespace

std::string SquadronBlocksKey(const TMainForm& form, std::string_view prefix,
                              std::initializer_list<ShortText SquadronEntry::*> fields,
                              std::string_view suffix) {
  const std::string count = SquadronCountMark(form);
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  // A key is kept for the whole run: measured first, it is made in room of its own size.
  size_t size = prefix.size() + count.size() + suffix.size();
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& squadron = squadrons[s];
    size += KeyFieldSize(squadron.SquadronName);
    for (const auto field : fields) size += KeyFieldSize(squadron.*field);
  }
  std::string key(size, '\0');
  char* out = key.data();
  out = PutText(out, prefix);
  out = PutText(out, count);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& squadron = squadrons[s];
    out = PutKeyField(out, squadron.SquadronName);
    for (const auto field : fields) out = PutKeyField(out, squadron.*field);
  }
  PutText(out, suffix);
  return key;
}

bool IsSquadronBlocksKey(std::string_view key, const TMainForm& form, std::string_view prefix,
                         std::initializer_list<ShortText SquadronEntry::*> fields,
                         std::string_view suffix) {
  const auto take = [&key](std::string_view part) {
    if (!key.starts_with(part)) return false;
    key.remove_prefix(part.size());
    return true;
  };
  if (!take(prefix) || !take(SquadronCountMark(form))) return false;
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& squadron = squadrons[s];
    if (!TakeKeyField(key, squadron.SquadronName)) return false;
    for (const auto field : fields) {
      if (!TakeKeyField(key, squadron.*field)) return false;
    }
  }
  return key == suffix;
}

bool RepeatSquadronBlocksLoad(TMainForm& form, RecordFile file, const TextLines& text,
                              bool same_squadrons, SquadronBlocksLoad& last, LoadedFile& read,
                              SharedText PilotEntry::*field) {
  const size_t slots = static_cast<size_t>(form.LastSquadron + 1) * kPaintedPilots;
  if (!same_squadrons || !last.text || last.values.size() != slots || !SameText(*last.text, text)) {
    return false;
  }
  // The count the campaign keeps may have changed since: a read it refuses is made for real.
  if (!CutShortFault(file, last.records, last.report, RecordedCount(form, file)).empty()) {
    return false;
  }
  read = LoadedFile{form.CampaignFolder + RecordFileName(file), last.report};
  // Between two loads of a pass the pilots mostly keep the values the last load gave them: only a
  // value that differs is copied, and only the squadron of such a value is reached for a change.
  // A squadron none of whose pilots was reached for a change since the last load is not looked at.
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  const SquadronBlocksLeft& left = form.SquadronLoads.blocks_left[file];
  // Only `field` is written here: a squadron whose pilots held the values of the other file as
  // its last load left them still holds them after.
  const RecordFile other = OtherBlocksFile(file);
  const auto other_found = form.SquadronLoads.blocks_left.find(other);
  SquadronBlocksLeft* const other_left =
      other_found == form.SquadronLoads.blocks_left.end() ? nullptr : &other_found->second;
  const SquadronBlocksLoad& other_last = LastLoadOf(form, other);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (LeftAsLoaded(left, last, roster, s)) continue;
    const auto pilots = roster.ReadRun(RosterIndex(s, 0), kPaintedPilots);
    bool written = false;
    bool other_was_left = false;
    for (int slot = 0; slot < kPaintedPilots; ++slot) {
      const PilotEntry& pilot = pilots[static_cast<size_t>(slot)];
      const std::string_view kept = last.values[static_cast<size_t>(s * kPaintedPilots + slot)];
      if (SameCharacters((pilot.*field).view(), kept)) continue;
      if (!written) {
        written = true;
        other_was_left = other_left != nullptr && LeftAsLoaded(*other_left, other_last, roster, s);
      }
      form.PilotRoster[RosterIndex(s, slot)].*field = kept;
    }
    if (other_was_left) {
      other_left->squadron_changes[static_cast<size_t>(s)] = roster.SquadronChanges(s);
    }
  }
  NoteBlocksLeft(form, file, last);
  NoteLoadHeld(form, file, last);
  return true;
}

void KeepSquadronBlocksLoad(TMainForm& form, RecordFile file, std::shared_ptr<const TextLines> text,
                            std::string squadrons, std::vector<std::string> folders,
                            SquadronBlocksRead counts, const LoadedFile& read,
                            PilotBlockValues values, SquadronBlocksLoad& last) {
  const int slots = (form.LastSquadron + 1) * kPaintedPilots;
  if (counts.taken != slots || values.size() != static_cast<size_t>(slots)) {
    last = SquadronBlocksLoad{};
    form.SquadronLoads.blocks_left.erase(file);
    return;
  }
  last.records = counts.records;
  last.text = std::move(text);
  last.squadrons = std::move(squadrons);
  last.folders = std::move(folders);
  last.report = read.report;
  last.values = std::move(values);
  NoteBlocksLeft(form, file, last);
  NoteLoadHeld(form, file, last);
}

PilotBlockValues BlockValuesRoom(const TMainForm& form) {
  PilotBlockValues values;
  values.Restart(static_cast<size_t>(std::max(form.LastSquadron + 1, 0)) * kPaintedPilots);
  return values;
}

bool BlocksStillAsLoaded(const TMainForm& form, RecordFile file, const SquadronBlocksLoad& last,
                         SharedText PilotEntry::*field) {
  const std::string path = form.CampaignFolder + RecordFileName(file);
  return last.unit != 0 && form.KeptWrites.InUnit() && last.unit == form.KeptWrites.UnitsOpened() &&
         last.report.WholeAndClean() && last.version == form.KeptWrites.Version(path) &&
         HoldsLoadedValues(form, file, last, field);
}

void NoteBlocksSaveHeld(TMainForm& form, RecordFile file, std::uint64_t version) {
  SquadronBlocksLoad& last = LastLoadOf(form, file);
  if (form.KeptWrites.InUnit() && last.unit == form.KeptWrites.UnitsOpened() &&
      HoldsLoadedValues(form, file, last, FieldOf(file))) {
    last.version = version;
  } else {
    last.unit = 0;
  }
}

std::vector<bool> SquadronsLeftAsLoaded(const TMainForm& form, RecordFile file) {
  std::vector<bool> left_as_loaded;
  const auto found = form.SquadronLoads.blocks_left.find(file);
  if (found == form.SquadronLoads.blocks_left.end()) return left_as_loaded;
  const SquadronBlocksLeft& left = found->second;
  if (left.text != LastLoadOf(form, file).text) return left_as_loaded;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  const size_t squadrons = std::min(left.squadron_changes.size(),
                                    static_cast<size_t>(std::max(form.LastSquadron + 1, 0)));
  left_as_loaded.resize(squadrons);
  for (size_t s = 0; s < squadrons; ++s) {
    left_as_loaded[s] = left.squadron_changes[s] == roster.SquadronChanges(static_cast<int>(s));
  }
  return left_as_loaded;
}

void NoteStillLeftAsLoaded(TMainForm& form, RecordFile file,
                           const std::vector<bool>& left_as_loaded) {
  const auto found = form.SquadronLoads.blocks_left.find(file);
  if (found == form.SquadronLoads.blocks_left.end()) return;
  std::vector<std::uint64_t>& changes = found->second.squadron_changes;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  const size_t squadrons = std::min(left_as_loaded.size(), changes.size());
  for (size_t s = 0; s < squadrons; ++s) {
    if (left_as_loaded[s]) changes[s] = roster.SquadronChanges(static_cast<int>(s));
  }
}

std::vector<std::string> BitmapChoices(const std::string& first, const std::string& folder) {
  std::vector<std::string> choices{first};
  for (std::string& name : ListDirectory(folder, "*.bmp")) choices.push_back(std::move(name));
  return choices;
}

bool PreviewBitmap(TMainForm& form, TImage& image, const std::string& path) {
  if (!FileExists(path)) return false;
  ShowBitmapPreview(form, image, path);
  image.Visible = true;
  return true;
}
