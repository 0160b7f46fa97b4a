#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/damaged_files.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/squadron_table.h"
#include "mission_results/pilot_roster_table.h"
#include "mission_results/roster_load_marks.h"

class TMainForm;
class TImage;

// What the paints and the nose art have in common: both keep one bitmap name per pilot in a
// campaign file of squadron blocks, both let the pilot editor choose from a folder of bitmaps,
// and both show the chosen bitmap in a preview.

// Pilots of a squadron that keep a paint and a nose art.
inline constexpr int kPaintedPilots = 16;

struct PilotSlot {
  int squadron = -1;
  int slot = -1;
};

// The squadron chosen in SquadBox, when it is one of the table.
std::optional<int> SelectedSquadron(const TMainForm& form);
// The pilot chosen in the pilot editor: the squadron of SquadBox, the slot of PilotListBox.
std::optional<PilotSlot> SelectedPilot(const TMainForm& form);

static_assert(kPaintedPilots == kPilotSlotsPerSquadron);

// The pilot of a slot a read of a file of squadron blocks gives a value, reached through his
// squadron's run of pilots: the blocks come squadron by squadron, so each squadron's pilots are
// looked up, and counted as changed, once rather than pilot by pilot.
class SquadronRun {
 public:
  explicit SquadronRun(PilotRosterType& roster) : roster_(roster) {}
  PilotEntry& Of(PilotSlot pilot) {
    if (pilot.squadron != squadron_) {
      pilots_ = SquadronPilots(roster_, pilot.squadron).data();
      squadron_ = pilot.squadron;
    }
    return pilots_[pilot.slot];
  }

 private:
  PilotRosterType& roster_;
  int squadron_ = -1;
  PilotEntry* pilots_ = nullptr;  // the squadron's slots 0..15, side by side
};

// Where a file of squadron blocks puts a value: the pilot slot it belongs to and the value,
// trimmed. Refers to the callable it is made of, which must outlive it; cheaper to call than a
// std::function, which matters at one call per pilot.
class BlockValueSink {
 public:
  template <typename Take>
  BlockValueSink(Take& take)  // NOLINT(google-explicit-constructor): made at the call
      : take_(&take), call_([](const void* taken_by, PilotSlot pilot, std::string_view value) {
          (*static_cast<Take*>(const_cast<void*>(taken_by)))(pilot, value);
        }) {}
  void operator()(PilotSlot pilot, std::string_view value) const { call_(take_, pilot, value); }

 private:
  const void* take_;
  void (*call_)(const void*, PilotSlot, std::string_view);
};

// What a read of a file of squadron blocks came to: the values it handed on and the pilot lines
// of the text, as the campaign's record count goes by them.
struct SquadronBlocksRead {
  int taken = 0;
  int records = 0;
};

// The campaign's file of squadron blocks as a load reads it, or null when there is none. A file
// missing while the campaign counts its lines is refused (RefuseMissingRecordFile, which `read`
// takes), not taken for one there never was.
std::shared_ptr<const TextLines> SquadronBlocksText(TMainForm& form, RecordFile file,
                                                    LoadedFile& read);
// Reads the campaign's file of squadron blocks, whose text is `text` (a line holding "[" opens
// the next squadron of the table, in order; each further line is the value of its next pilot
// slot) and hands every value, trimmed, to `take`; answers how many values it handed. Blocks
// past the table and lines past the 16 slots are left. `read` takes the file read with what its
// read found wrong: besides its bytes, lines before the first block or left out, a block of fewer
// than 16 values, fewer blocks than the table has squadrons. A file cut short is refused before
// any value of it is taken (RefuseCutRecordFile, record_counts.h); one a value line of which
// does not read as a save writes it (a control character or DEL, a skin without its markings
// digit, nose art that is neither "None" nor a bitmap) once its values are taken
// (RefuseDamagedRecordFile).
SquadronBlocksRead ReadSquadronBlocks(TMainForm& form, RecordFile file,
                                      std::shared_ptr<const TextLines> text, LoadedFile& read,
                                      BlockValueSink take);

// What a load of a file of squadron blocks goes by: `prefix`, then in the squadron table how many
// squadrons there are and, for each, its name (which the read's report names) and `fields`, then
// `suffix`.
std::string SquadronBlocksKey(const TMainForm& form, std::string_view prefix,
                              std::initializer_list<ShortText SquadronEntry::*> fields,
                              std::string_view suffix);
// Whether `key` is SquadronBlocksKey(form, prefix, fields, suffix): a load that finds the key of
// the last one the same need not make its own.
bool IsSquadronBlocksKey(std::string_view key, const TMainForm& form, std::string_view prefix,
                         std::initializer_list<ShortText SquadronEntry::*> fields,
                         std::string_view suffix);
// Whether `last` holds a load of the same text (byte for byte) that went by the same squadrons
// (`same_squadrons`: its key is theirs now) and gave every pilot a value, and a read of the text
// now would not be refused as cut short. Then every pilot's `field` gets the value that load gave
// it and `read` what its read found wrong, as reading the text again would leave them.
bool RepeatSquadronBlocksLoad(TMainForm& form, RecordFile file, const TextLines& text,
                              bool same_squadrons, SquadronBlocksLoad& last, LoadedFile& read,
                              SharedText PilotEntry::*field);
// Keeps in `last` what the read of `file`'s `text`, going by `squadrons` and the listed `folders`,
// gave the pilots, `values` (the value each slot holds once the read gave it, slot after slot as
// the read gave them), once it gave a value to every slot of every squadron (`counts.taken`
// values): a slot the file leaves out keeps what it held, which no later load can tell from the
// text.
void KeepSquadronBlocksLoad(TMainForm& form, RecordFile file, std::shared_ptr<const TextLines> text,
                            std::string squadrons, std::vector<std::string> folders,
                            SquadronBlocksRead counts, const LoadedFile& read,
                            PilotBlockValues values, SquadronBlocksLoad& last);
// Room for the values a read of a file of squadron blocks gives every slot of every squadron.
PilotBlockValues BlockValuesRoom(const TMainForm& form);

// Whether a load of the file now would give every pilot the value he holds, as the unit of work
// holds the file: the unit's last load of it found it whole and clean and gave every pilot the
// value he holds now, and the unit holds the same write of the file, or a save of the roster made
// of these values. Whether the load would go by the same squadrons and folders is the caller's.
bool BlocksStillAsLoaded(const TMainForm& form, RecordFile file, const SquadronBlocksLoad& last,
                         SharedText PilotEntry::*field);
// After a save of the roster within the unit of work, which gives the file `version` (the save
// held back, or the write it made at once): the file gives what its last load gave when every
// pilot holds that as the save is asked for.
void NoteBlocksSaveHeld(TMainForm& form, RecordFile file, std::uint64_t version);

// By squadron, whether its pilots still hold the values the last load of `file` gave them, as
// that load left them (none of them reached for a change since); empty without such a load.
std::vector<bool> SquadronsLeftAsLoaded(const TMainForm& form, RecordFile file);
// After pilots were reached to change values of no file but the other one, the squadrons that
// SquadronsLeftAsLoaded found before still hold `file`'s values: noted so, for its next load.
void NoteStillLeftAsLoaded(TMainForm& form, RecordFile file,
                           const std::vector<bool>& left_as_loaded);

// `first` followed by the ".bmp" files of the folder, in the folder's order.
std::vector<std::string> BitmapChoices(const std::string& first, const std::string& folder);

// Shows the bitmap in the image, made visible, when the file is there; answers whether it was.
bool PreviewBitmap(TMainForm& form, TImage& image, const std::string& path);
