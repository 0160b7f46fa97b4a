/*
 * Shows and changes the portrait of the pilot selected in the editor. The roster keeps a portrait
 * as a path below the game folder without its ".bmp" ending, and LoadPilotPhoto shows that bitmap.
 * When loading throws FileError, it falls back to the no-pilot picture and a repair attempt. The
 * arrow buttons step the two-digit number at a portrait's end through SteppedPortrait. The open
 * dialog's choice is turned back into a roster path by PortraitOfFile. Either change is made only
 * when the new bitmap exists, and the photo is reloaded after it.
 */
#include "mission_results/pilot_portraits.h"

#include <algorithm>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/paints.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The pilot open in the editor; false when none is selected.
bool SelectedPilot(TMainForm& form, int& squadron, int& slot) {
  squadron = form.SquadBox.ItemIndex();
  slot = form.PilotListBox.ItemIndex;
  return squadron >= 0 && slot >= 0 && slot < kPilotSlotsPerSquadron;
}

std::string WithBackslashes(std::string path) {
  // Both the chosen file and the game folder are put in backslash form, so the prefix comparison
  // in PortraitOfFile matches whichever separator each one uses.
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

void ShowNoPilotPicture(TMainForm& form) {
  try {
    form.PilotPhoto.LoadFromFile(ProgramDataFolder(form) + "aces\\nopilot.bmp");
  } catch (const FileError& error) {
    // The photo is cleared so that no earlier portrait stays on show.
    form.PilotPhoto.Clear();
    ErrorLog(form, std::string("The \"no pilot\" picture cannot be shown: ") + error.what());
  }
}

// A Windows bitmap whose header the game's tools left wrong may show once repaired.
void ShowRepairedBitmap(TMainForm& form, const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  // Only a file starting with the bitmap signature "BM" goes on to DisplayPSBitmap. Anything else
  // leaves the no-pilot picture the caller showed.
  if (bytes.rfind("BM", 0) != 0) return;
  DisplayPSBitmap(form, path);
  const std::string repaired = form.ProgramFolder + "bmp.bmp";
  // bmp.bmp in the program folder is shown only if it exists once DisplayPSBitmap has run.
  if (FileExists(repaired)) form.PilotPhoto.LoadFromFile(repaired);
}

void StepPortrait(TMainForm& form, int step) {
  int squadron = -1;
  int slot = -1;
  if (!SelectedPilot(form, squadron, slot)) return;
  SharedText& portrait = form.PilotRoster[RosterIndex(squadron, slot)].RosterPhoto;
  const std::string stepped = SteppedPortrait(portrait.str(), step);
  if (stepped.empty()) {
    const std::string lower = AsciiLowerCase(portrait);
    // Portraits "dgen\photo" and those starting "dgen\ace" carry no number and pass without a log
    // line. Any other portrait without one is logged.
    if (lower != "dgen\\photo" && !StartsWith(lower, "dgen\\ace")) {
      ErrorLog(form, "The portrait " + WithSystemSeparators(portrait.str()) +
                         " ends in no number; there is none to step to.");
    }
    return;
  }
  // A stepped bitmap that does not exist leaves the portrait as it was. No further number is
  // tried, so a gap in the numbering stops the step there.
  if (FileExists(form.GameFolder + stepped + ".bmp")) portrait = stepped;
  LoadPilotPhoto(form, squadron, slot);
}

}  // namespace

std::string SteppedPortrait(const std::string& portrait, int step) {
  const std::string lower = AsciiLowerCase(portrait);
  if (lower == "dgen\\photo" || StartsWith(lower, "dgen\\ace")) return std::string();
  if (portrait.size() < 2) return std::string();
  // The last two characters, trimmed, must all be digits. "pilot07" and "pilot 7" both give 7,
  // while "pilot7" fails on "t7". The digit check also turns away a sign, as in "-1".
  const std::string digits = Trim(portrait.substr(portrait.size() - 2));
  const int number = StrToIntDef(digits, -1);
  if (number < 0 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return std::string();
  }
  int next = number + step;
  // Numbers wrap between 0 and 31: "31" stepped up gives "00", and "00" stepped down gives "31".
  if (next > 31) next = 0;
  if (next < 0) next = 31;
  // The prefix is trimmed and the number written with two digits. "dgen\pilot07" stepped +1 gives
  // "dgen\pilot08", and "pilot 7" gives "pilot08".
  return Trim(portrait.substr(0, portrait.size() - 2)) + ZeroPad(next, 2);
}

std::string PortraitOfFile(const std::string& game_folder, const std::string& chosen_file) {
  std::string path = WithBackslashes(chosen_file);
  const std::string game = WithBackslashes(game_folder);
  // Only the part below the game folder counts: the game folder's own name may hold "dgen".
  if (!game.empty() && EqualsIgnoreCase(path.substr(0, game.size()), game)) {
    path = path.substr(game.size());
  }
  // The portrait is taken from the first "dgen" on, or from the start when there is none, at most
  // 99 characters (Copy takes a 1-based start). Game "C:\Game\" with "C:/Game/DGEN/pilot07.bmp"
  // gives "DGEN\pilot07.bmp", in the path's own case.
  const size_t dgen = AsciiLowerCase(path).find("dgen");
  std::string portrait =
      Trim(Copy(path, dgen == std::string::npos ? 1 : static_cast<int>(dgen) + 1, 99));
  // The last four characters, the length of ".bmp", are cut without checking them, so the example
  // becomes "DGEN\pilot07". Four characters or fewer give an empty portrait, which the caller
  // refuses.
  portrait.resize(portrait.size() > 4 ? portrait.size() - 4 : 0);
  return portrait;
}

void LoadPilotPhoto(TMainForm& form, int squadron, int slot) {
  const SharedText& portrait =
      std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)].RosterPhoto;
  const std::string file = form.GameFolder + portrait + ".bmp";
  // With no such file, the label and the photo keep whatever they showed before.
  if (!FileExists(file)) return;
  // The portrait below the game folder, as the roster names it for the game, shown as this
  // system writes paths.
  const std::string shown = WithSystemSeparators(portrait + ".bmp");
  form.PhotoLabel.Caption = shown;
  try {
    form.PilotPhoto.LoadFromFile(file);
  } catch (const FileError& error) {
    ErrorLog(form, "The portrait " + shown + " cannot be shown: " + error.what());
    // The no-pilot picture is shown first, so a repair that succeeds then replaces it.
    ShowNoPilotPicture(form);
    try {
      ShowRepairedBitmap(form, file);
    } catch (const FileError& repair_error) {
      ErrorLog(form, "The portrait " + shown + " cannot be repaired: " + repair_error.what());
    }
  }
}

void PilotPhotoClick(TMainForm& form) {
  form.OpenPilotPhoto.InitialDir = form.GameFolder + "dgen";
  form.OpenPilotPhoto.Execute();
}

void OpenPilotPhotoCanClose(TMainForm& form, bool& can_close) {
  // The dialog is always let close. A file that is no portrait is only logged.
  can_close = true;
  int squadron = -1;
  int slot = -1;
  if (!SelectedPilot(form, squadron, slot)) return;
  const std::string portrait = PortraitOfFile(form.GameFolder, form.OpenPilotPhoto.FileName);
  // The portrait path, with ".bmp" added, must exist under GameFolder, so a file outside the game
  // folder's tree is refused.
  if (!portrait.empty() && FileExists(form.GameFolder + portrait + ".bmp")) {
    form.PilotRoster[RosterIndex(squadron, slot)].RosterPhoto = portrait;
  } else {
    ErrorLog(form, "The file " + ShownPathText(form.OpenPilotPhoto.FileName) +
                       " is no portrait of the game folder; the portrait stays.");
  }
  // The photo is reloaded in both cases, so it shows the portrait the roster now holds.
  LoadPilotPhoto(form, squadron, slot);
}

void LPicButtonClick(TMainForm& form) {
  StepPortrait(form, -1);
}

void RPicButtonClick(TMainForm& form) {
  StepPortrait(form, +1);
}
