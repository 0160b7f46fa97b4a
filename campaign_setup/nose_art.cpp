/*
 * Keeps each pilot's nose art in the roster, as a bitmap name or "None". Only squadrons whose role
 * and nation allow it may keep a bitmap, and the code serves the pilot editor's choice box and a
 * random hand-out. LoadNoseArt reuses the previous load when the file and the squadrons' role and
 * nation fields still match the kept key. Otherwise it reads the file block by block through a
 * per-pilot callback. NoseArtBoxSetup fills NoseArtBox and NoseArtCount, which NoseArtRandomizer
 * then draws from.
 */
#include "campaign_setup/nose_art.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/pilot_bitmaps.h"
#include "mission_results/pilot_roster.h"

namespace {

std::string NoseArtFolder(const TMainForm& form) {
  return form.GameFolder + "PaintSchemes\\NoseArt\\";
}

SharedText& NoseArtOf(TMainForm& form, PilotSlot pilot) {
  return form.PilotRoster[RosterIndex(pilot.squadron, pilot.slot)].RosterNoseArt;
}

// American bombers and ground-attack units only.
bool CarriesNoseArt(const SquadronEntry& entry) {
  // Both tests compare exact strings, so a role or nation with spaces or another case counts as
  // not carrying.
  const bool carrier_role = entry.SquadronRole == "2" || entry.SquadronRole == "4";
  return carrier_role && (entry.SquadronNation == "us" || entry.SquadronNation == "um" ||
                          entry.SquadronNation == "un");
}

}  // namespace

void LoadNoseArt(TMainForm& form) {
  // With no campaign folder nothing is read, and NoseArtFileRead keeps what it held.
  if (form.CampaignFolder.empty()) return;
  SquadronBlocksLoad& last = form.RosterLoads.nose_art;
  const std::initializer_list<ShortText SquadronEntry::*> fields = {&SquadronEntry::SquadronRole,
                                                                    &SquadronEntry::SquadronNation};
  // The nose art the pass holds is what the file gives, going by the same squadrons: it is not
  // read again.
  if (BlocksStillAsLoaded(form, RecordFile::kNoseArt, last, &PilotEntry::RosterNoseArt) &&
      IsSquadronBlocksKey(last.squadrons, form, "", fields, "")) {
    form.NoseArtFileRead =
        LoadedFile{form.CampaignFolder + RecordFileName(RecordFile::kNoseArt), last.report};
    return;
  }
  std::shared_ptr<const TextLines> text =
      SquadronBlocksText(form, RecordFile::kNoseArt, form.NoseArtFileRead);
  // No text to read: the record of the last read is cleared, and the roster keeps its values.
  if (!text) {
    form.NoseArtFileRead = LoadedFile{};
    return;
  }
  // The key comparison is made here because RepeatSquadronBlocksLoad may reuse the kept values
  // when the squadrons match.
  const bool same_squadrons = IsSquadronBlocksKey(last.squadrons, form, "", fields, "");
  if (!RepeatSquadronBlocksLoad(form, RecordFile::kNoseArt, *text, same_squadrons, last,
                                form.NoseArtFileRead, &PilotEntry::RosterNoseArt)) {
    // Whether the squadron of the last pilot read carries nose art: a block's pilots follow in
    // a row.
    int squadron = -1;
    bool carried = false;
    SquadronRun pilots(form.PilotRoster);
    // Pilots who carry the same bitmap hold the characters of the one before.
    const SharedText* last_nose_art = nullptr;
    PilotBlockValues given = BlockValuesRoom(form);
    // Most pilots carry none: the word of "None", made once, is copied to each.
    const SharedText none("None");
    const auto take = [&form, &squadron, &carried, &pilots, &last_nose_art, &given, &none](
                          PilotSlot pilot, std::string_view value) {
      // Pilots arrive grouped by squadron, so the carrier test is made only when the squadron
      // changes.
      if (pilot.squadron != squadron) {
        squadron = pilot.squadron;
        carried = SquadronCarriesNoseArt(form, squadron);
      }
      SharedText& nose_art = pilots.Of(pilot).RosterNoseArt;
      // Same rule as CheckNoseArt. For example, "Lucky.bmp" on a squadron with role "3" is stored
      // as "None".
      if (!carried || !Contains(value, ".bmp")) {
        nose_art = none;
      } else if (last_nose_art != nullptr) {
        nose_art.AssignSharing(value, *last_nose_art);
      } else {
        nose_art.assign(value);
      }
      // Every stored pilot, whether "None" or a bitmap, becomes the one the next pilot's value is
      // assigned against.
      last_nose_art = &nose_art;
      // given collects the values as stored, after the carrier rule, for KeepSquadronBlocksLoad to
      // keep with the load.
      given.Append(nose_art.view());
    };
    // The read gives the pilots nose art only: their paints stay as the paints' load left them.
    const std::vector<bool> paints_left = SquadronsLeftAsLoaded(form, RecordFile::kPaints);
    const SquadronBlocksRead counts =
        ReadSquadronBlocks(form, RecordFile::kNoseArt, text, form.NoseArtFileRead, take);
    // Keeps the text, the squadron key and the stored values in last, so a later call can skip the
    // read.
    KeepSquadronBlocksLoad(form, RecordFile::kNoseArt, std::move(text),
                           SquadronBlocksKey(form, "", fields, ""), {}, counts,
                           form.NoseArtFileRead, std::move(given), last);
    // Writes back the paints state taken before the read, since this read touched only nose art.
    NoteStillLeftAsLoaded(form, RecordFile::kPaints, paints_left);
  }
  LogIncompleteRead(form, form.NoseArtFileRead);
}

void NoseArtCheck(TMainForm& form, int squadron, int slot) {
  CheckNoseArt(SquadronCarriesNoseArt(form, squadron), NoseArtOf(form, {squadron, slot}));
}

bool SquadronCarriesNoseArt(const TMainForm& form, int squadron) {
  return CarriesNoseArt(std::as_const(form.SquadronTable)[squadron]);
}

void CheckNoseArt(bool carried, std::string& nose_art) {
  // Contains is a substring test, so a name with ".bmp" anywhere in it passes.
  if (!carried || !Contains(nose_art, ".bmp")) nose_art = "None";
}

void CheckNoseArt(bool carried, SharedText& nose_art) {
  if (!carried || !Contains(nose_art.view(), ".bmp")) nose_art = "None";
}

void NoseArtBoxSetup(TMainForm& form) {
  std::vector<std::string> choices = BitmapChoices("None", NoseArtFolder(form));
  // Counts the bitmaps only: one less than the items, because of the leading "None".
  form.NoseArtCount = static_cast<int>(choices.size()) - 1;
  form.NoseArtBox.Items = std::move(choices);
  if (const std::optional<PilotSlot> pilot = SelectedPilot(form)) {
    form.NoseArtBox.Text = Trim(NoseArtOf(form, *pilot));
  }
}

void NoseArtBoxChange(TMainForm& form) {
  const std::optional<PilotSlot> pilot = SelectedPilot(form);
  if (!pilot) return;
  const std::string nose_art = Trim(form.NoseArtBox.Text);
  NoseArtOf(form, *pilot) = nose_art;
  // An emptied choice leaves the pilot with an empty value, not "None", and shows no preview.
  if (nose_art.empty()) return;
  if (PreviewBitmap(form, form.NoseArtImage, NoseArtFolder(form) + nose_art)) {
    form.NoseArtImage.Enabled = true;
  }
}

void RandomNoseArtClick(TMainForm& form) {
  WriteIni(form);
  if (form.RandomNoseArt.Checked) NoseArtRandomizer(form);
}

void NoseArtRandomizer(TMainForm& form) {
  NoseArtBoxSetup(form);
  const std::vector<std::string> choices = form.NoseArtBox.Items;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < kPaintedPilots; ++slot) {
      SharedText& nose_art = NoseArtOf(form, {squadron, slot});
      // Only an exact "None" draws. A pilot with a bitmap, or with an empty value, is left as he
      // is.
      if (nose_art != "None") continue;
      // "None" and every bitmap, the last one too, can be drawn.
      const int choice = form.Random(form.NoseArtCount + 1);
      form.NoseArtBox.SetItemIndex(choice);
      nose_art = choices[static_cast<size_t>(choice)];
      // A bitmap drawn for a squadron that cannot carry it is turned back to "None" here.
      NoseArtCheck(form, squadron, slot);
    }
  }
  // All pilots are saved once, after the loop.
  SavePilot(form, 0);
}
