/*
 * Runs the pilot editor panel of the squadron editor: it lists a squadron's pilots, opens one for
 * editing, checks each typed field and reports on close. A double click in the pilot list, or
 * PInfo, shows the panel, fills its controls from the roster entry and keeps a copy in
 * PilotBeforeEdit. The change handlers then write accepted text straight into that roster entry
 * and put the reason for refused text in DescLabel. Closing calls SavePilot, lists what differs
 * from the copy and returns to the squadron view. WirePilotEditor attaches every handler, so it
 * must run before any of them can fire.
 */
#include "mission_results/pilot_editor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/nose_art.h"
#include "campaign_setup/paints.h"
#include "mission_results/name_lists.h"
#include "mission_results/pilot_portraits.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/player_name.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_text.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace {

// Names and home towns are kept shorter than this.
constexpr size_t kLongestText = 49;

// The one reason CityEditChange and BirthEditChange both give when the edited pilot is the
// player's own.
constexpr char kPlayersOwnBirth[] = "the player's own pilot keeps his home town and year of birth.";

// Both out values are set even when it returns false, and every handler returns at once on false:
// no squadron chosen, no pilot chosen, or a slot past the squadron's slots.
bool CurrentPilot(TMainForm& form, int& squadron, int& slot) {
  squadron = form.SquadBox.ItemIndex();
  slot = form.PilotListBox.ItemIndex;
  return squadron >= 0 && slot >= 0 && slot < kPilotSlotsPerSquadron;
}

PilotEntry& Pilot(TMainForm& form, int squadron, int slot) {
  return form.PilotRoster[RosterIndex(squadron, slot)];
}

// Only squadron 0 is searched for the player, and he is found by his name alone.
bool IsPlayersOwnPilot(TMainForm& form, int squadron, int slot) {
  return squadron == 0 && Pilot(form, squadron, slot).RosterName == form.PlayerName;
}

// In coop or dogfight campaigns the player's own pilot is treated like any other when renamed, and
// pilots cannot be swapped.
bool OnlineCampaign(const TMainForm& form) {
  return form.Coop.Checked || form.Dogfight.Checked;
}

// The rank title of the pilot, by the names RankAwardSetup set last; none for a code outside
// the table (the untracked rank "9" among them).
std::string RankTitle(const TMainForm& form, const PilotEntry& pilot) {
  // A rank that is no number becomes -1 and gets no title, and codes 0 to 9 index RankName
  // directly.
  const int rank = StrToIntDef(Trim(pilot.RosterRank), -1);
  return rank >= 0 && rank < 10 ? form.RankAwardTable.RankName[rank] : std::string();
}

// Why a typed name or home town cannot be stored as it stands; empty when it can.
std::string RosterTextRefusal(const std::string& what, const std::string& typed) {
  // The checks run in this order and the first that fails gives the reason, so an empty text is
  // never measured or scanned.
  if (typed.empty()) return "a pilot's " + what + " cannot be empty.";
  // For example, 50 typed characters give "it has 50 characters, and the pilot file holds at most
  // 49."
  if (typed.size() > kLongestText) {
    return "it has " + IntToStr(static_cast<int>(typed.size())) +
           " characters, and the pilot file holds at most " +
           IntToStr(static_cast<int>(kLongestText)) + ".";
  }
  // RosterMarkersIn returns the marker characters found in the text, and these are quoted back to
  // the player.
  const std::string marks = RosterMarkersIn(typed);
  if (!marks.empty()) {
    return "the pilot file marks its fields with the characters " + std::string(kRosterMarkers) +
           ", so it cannot hold \"" + marks + "\".";
  }
  // A tab is tested for by itself as well as through HoldsControlCharacter.
  if (HoldsControlCharacter(typed) || typed.find('\t') != std::string::npos) {
    return "it holds a tab or a control character, which the pilot file cannot hold.";
  }
  return std::string();
}

// The game names the player after its own pilot when it has one: that name is his.
std::string PlayersNameRefusal(TMainForm& form) {
  const std::optional<std::string> game_user = GameUserName(form);
  // When the game names no pilot, the roster name may be changed, and NameEditChange then updates
  // PlayerName to match it.
  if (!game_user) return std::string();
  return "the player flies as the game's pilot \"" + *game_user + "\" (the game's " +
         ShownGameUsersFile() + "); choose or rename the pilot in the game.";
}

// Pilots are told apart by their names in the game's event log.
std::string TakenNameRefusal(TMainForm& form, const std::string& typed) {
  // Every slot of every squadron up to LastSquadron is compared. Callers ask only when the typed
  // name differs from the edited pilot's trimmed name, so he does not normally match himself.
  for (int s = 0; s <= form.LastSquadron; ++s) {
    for (int k = 0; k < kPilotSlotsPerSquadron; ++k) {
      if (Pilot(form, s, k).RosterName != typed) continue;
      return "a pilot of " + form.SquadronTable[s].SquadronName +
             " bears that name already, and each pilot's name must be his own.";
    }
  }
  return std::string();
}

std::string NameRefusal(TMainForm& form, bool players_own, const std::string& typed) {
  // The text rules come first, the game's own name for the player next, and uniqueness last.
  std::string refusal = RosterTextRefusal("name", typed);
  if (refusal.empty() && players_own) refusal = PlayersNameRefusal(form);
  if (refusal.empty()) refusal = TakenNameRefusal(form, typed);
  return refusal;
}

void ShowEditorHint(TMainForm& form) {
  form.DescLabel.Caption = "Close the panel to save your changes.";
}

// The refusal of a typed text, and what becomes of the rest.
void TellNotSaved(TMainForm& form, const std::string& what, const std::string& typed,
                  const std::string& reason,
                  const std::string& then = "Close the panel to save your other changes.") {
  // The change handlers take the default second line, while closing passes the summary of what was
  // saved.
  form.DescLabel.Caption =
      "The " + what + " \"" + typed + "\" is not saved: " + reason + "\r\n" + then;
}

std::string TitledName(const TMainForm& form, const PilotEntry& pilot) {
  // Trim drops the leading space when there is no title, so a pilot of an untitled rank shows by
  // name alone.
  return Trim(RankTitle(form, pilot) + " " + pilot.RosterName);
}

// A year of birth as the pilot file keeps it: four digits, the first not a zero.
bool IsBirthYear(const std::string& text) {
  // "1921" passes, while "0921", "192" and "19a1" fail.
  return text.size() == 4 && text[0] != '0' && IsAllDigits(text);
}

// What of the pilot differs from what he was when the editor opened on him, each field under
// the panel's own name for it: "Kills 004 (was 003)".
std::vector<std::string> EditedFields(const TMainForm& form, const PilotEntry& before,
                                      const PilotEntry& after) {
  const auto rank = [&form](const PilotEntry& pilot) {
    const std::string title = RankTitle(form, pilot);
    // Falls back to the raw code, so a change between two untitled codes still shows as a
    // difference.
    return title.empty() ? Trim(pilot.RosterRank) : title;
  };
  const auto paint = [](const PilotEntry& pilot) {
    // The skin's first character is the markings flag (see markings below), and the rest names the
    // paint scheme; a skin of one character has none.
    return pilot.RosterSkin.size() > 1 ? pilot.RosterSkin.substr(1) : std::string();
  };
  const auto markings = [](const PilotEntry& pilot) {
    return StartsWith(pilot.RosterSkin, "0") ? std::string("No") : std::string("Yes");
  };
  // The roster writes a pilot without nose art as "None".
  const auto nose_art = [](const PilotEntry& pilot) {
    return pilot.RosterNoseArt.empty() ? std::string("None") : pilot.RosterNoseArt.str();
  };
  const auto shown = [](const std::string& value) {
    // An empty value prints as "none", so a cleared home town reads "Place of Birth none (was
    // ...)".
    return value.empty() ? std::string("none") : value;
  };
  struct Field {
    const char* label;
    std::string before;
    std::string after;
  };
  // The order of this table is the order of the fields in the closing summary.
  const Field fields[] = {
      {"Pilot Name", Trim(before.RosterName), Trim(after.RosterName)},
      {"Rank", rank(before), rank(after)},
      {"Missions", before.RosterSorties.str(), after.RosterSorties.str()},
      {"Kills", before.RosterKills.str(), after.RosterKills.str()},
      {"Ground Kills", before.RosterGroundKills.str(), after.RosterGroundKills.str()},
      {"Place of Birth", before.RosterHomeTown.str(), after.RosterHomeTown.str()},
      {"Year of Birth", before.RosterBirthDate.str(), after.RosterBirthDate.str()},
      {"Photo", before.RosterPhoto.str(), after.RosterPhoto.str()},
      {"Personal Paint Scheme", paint(before), paint(after)},
      {"Markings", markings(before), markings(after)},
      {"Nose Art", nose_art(before), nose_art(after)},
  };
  std::vector<std::string> edited;
  for (const Field& field : fields) {
    // Fields that did not change are left out, so an untouched pilot gives an empty list.
    if (field.before == field.after) continue;
    edited.push_back(std::string(field.label) + " " + shown(field.after) + " (was " +
                     shown(field.before) + ")");
  }
  return edited;
}

// The line that closes the editor: the pilot by his rank and name, and each figure saved.
std::string SavedEditText(const TMainForm& form, const PilotEntry& before,
                          const PilotEntry& after) {
  const std::vector<std::string> edited = EditedFields(form, before, after);
  const std::string pilot = TitledName(form, after);
  // With nothing changed, this sentence replaces the list; otherwise the items are joined by ", "
  // and closed with a full stop.
  if (edited.empty()) return "Nothing of " + pilot + "'s record was changed.";
  std::string text = "Saved " + pilot + "'s record: ";
  for (size_t i = 0; i < edited.size(); ++i) text += (i > 0 ? ", " : "") + edited[i];
  return text + ".";
}

bool IsThreeDigits(const std::string& text) {
  // The counts are stored as exactly three digits, so "7" or "0007" is not taken.
  return text.size() == 3 && IsAllDigits(text);
}

// "000" to "999", every value a three-digit count can hold; the list is built anew each time a
// pilot is shown.
std::vector<std::string> CountItems() {
  std::vector<std::string> items;
  items.reserve(1000);
  for (int count = 0; count < 1000; ++count) items.push_back(ThreeDigitCount(count));
  return items;
}

// Shows the picture; one that cannot be decoded is shown through the repaired copy of it that
// the paint tools write, and a failure of that is logged.
void ShowPreview(TMainForm& form, TImage& image, const std::string& path) {
  try {
    // On success nothing else is tried; a FileError is logged and the repair path follows.
    image.LoadFromFile(path);
    return;
  } catch (const FileError& error) {
    ErrorLog(form, std::string("The preview cannot be shown: ") + error.what());
  }
  try {
    DisplayPSBitmap(form, path);
    // The repaired copy is read as bmp.bmp from the program folder; if that file is absent, the
    // image keeps whatever it showed before.
    const std::string repaired = form.ProgramFolder + "bmp.bmp";
    if (FileExists(repaired)) image.LoadFromFile(repaired);
  } catch (const FileError& error) {
    ErrorLog(form, std::string("The preview cannot be repaired: ") + error.what());
  }
}

void ShowPaintPreviews(TMainForm& form, int squadron, const PilotEntry& pilot) {
  // The paint image is reset to the nopicture.bmp placeholder, and nose art stays hidden unless a
  // file for it is found below.
  form.SkinImage.Enabled = false;
  form.PaintImage.Clear();
  const std::string no_picture = form.ProgramFolder + "nopicture.bmp";
  if (FileExists(no_picture)) ShowPreview(form, form.PaintImage, no_picture);
  form.PaintImage.Enabled = true;
  form.PaintImage.Visible = true;
  form.NoseArtImage.Enabled = false;
  form.NoseArtImage.Visible = false;

  std::string aircraft = form.SquadronTable[squadron].TypeGameName.str();
  // Only the first slash becomes '_' in the skin folder's name: "A/B/C" gives "A_B/C".
  if (const size_t slash = aircraft.find('/'); slash != std::string::npos) aircraft[slash] = '_';
  const std::string skin = form.GameFolder + "PaintSchemes\\Skins\\" + aircraft + "\\" +
                           Copy(pilot.RosterSkin, 2, static_cast<int>(pilot.RosterSkin.size()));
  // A skin of one character names no paint scheme, so the placeholder stays.
  if (pilot.RosterSkin.size() > 1 && FileExists(skin)) ShowPreview(form, form.PaintImage, skin);
  const std::string nose_art = form.GameFolder + "PaintSchemes\\NoseArt\\" + pilot.RosterNoseArt;
  // The nose art image is shown only when the pilot names a file that exists.
  if (!pilot.RosterNoseArt.empty() && FileExists(nose_art)) {
    ShowPreview(form, form.NoseArtImage, nose_art);
    form.NoseArtImage.Enabled = true;
    form.NoseArtImage.Visible = true;
  }
}

void ShowEditorPanel(TMainForm& form) {
  // Opening the editor drops any half-made swap, so a later click does not pair with one made
  // before.
  form.PendingSwapSquadron = -1;
  form.PendingSwapSlot = -1;
  // The squadron panel is hidden while a pilot is edited; PilotCloseButtonClick shows it again.
  form.QEPanel.Enabled = false;
  form.QEPanel.Visible = false;
  form.InfoLabel.Caption = "Pilot Editor";
  ShowEditorHint(form);
  for (TControl* control :
       {static_cast<TControl*>(&form.PilotPanel), static_cast<TControl*>(&form.PaintImage),
        static_cast<TControl*>(&form.PilotPhoto)}) {
    control->Enabled = true;
    control->Visible = true;
  }
  form.PhotoLabel.Caption = "Pilot";
  // Disabled here, and enabled again by PilotListBoxDClick only for squadrons whose pilots may
  // have nose art.
  form.NoseArtBox.Enabled = false;
}

void ShowPilot(TMainForm& form, const PilotEntry& pilot) {
  form.PilotNameLabel.Caption = TitledName(form, pilot);
  form.NameEdit.Text = pilot.RosterName;
  form.CityEdit.Text = pilot.RosterHomeTown;
  form.BirthEdit.Text = pilot.RosterBirthDate;
  form.RankBox.Items.clear();
  // Ranks 0 to 6 are listed in code order, so RankBoxChange can store the box's ItemIndex as the
  // rank code.
  for (int rank = 0; rank < 7; ++rank)
    form.RankBox.Items.push_back(form.RankAwardTable.RankName[rank]);
  form.RankBox.Text = RankTitle(form, pilot);
  const std::vector<std::string> counts = CountItems();
  // All three count boxes get the same list of "000" to "999".
  for (TComboBox* box : {&form.MFBox, &form.KillBox, &form.GrKillBox}) box->Items = counts;
  form.MFBox.Text = pilot.RosterSorties;
  form.KillBox.Text = pilot.RosterKills;
  form.GrKillBox.Text = pilot.RosterGroundKills;
}

// The oldest edition of the game and a dogfight server show no portraits or paints.
void HidePictureControls(TMainForm& form) {
  for (TControl* control :
       {static_cast<TControl*>(&form.PaintImage), static_cast<TControl*>(&form.PilotPhoto),
        static_cast<TControl*>(&form.PhotoLabel), static_cast<TControl*>(&form.LPicButton),
        static_cast<TControl*>(&form.RPicButton), static_cast<TControl*>(&form.PaintLabel),
        static_cast<TControl*>(&form.PaintBox), static_cast<TControl*>(&form.PMarkLabel),
        static_cast<TControl*>(&form.MarkBox)}) {
    control->Visible = false;
  }
}

}  // namespace

void PilotBox(TMainForm& form, int squadron) {
  // A squadron out of range leaves the lists as they were.
  if (squadron < 0 || squadron > form.LastSquadron) return;
  const TinyText& planes_max = form.SquadronTable[squadron].PlanesMax;
  // For example, PlanesMax "12" lists slots 0 to 11, "x" logs the error and lists 16, and "20" is
  // cut to 16.
  int listed = StrToIntDef(Trim(planes_max), -1);
  if (listed < 0) {
    ErrorLog(form, form.SquadronTable[squadron].SquadronName + ": the maximum strength \"" +
                       planes_max + "\" is no number; all 16 pilots are listed.");
    listed = 16;
  }
  listed = std::min(listed, 16);
  form.PilotListBox.Items.clear();
  form.KillListBox.Items.clear();
  form.GrKillListBox.Items.clear();
  for (int slot = 0; slot < listed; ++slot) {
    const PilotEntry& pilot = Pilot(form, squadron, slot);
    form.PilotListBox.Items.push_back(TitledName(form, pilot));
    form.KillListBox.Items.push_back(pilot.RosterKills.str());
    form.GrKillListBox.Items.push_back(pilot.RosterGroundKills.str());
  }
  // A selection past the shortened list is dropped, so it does not stay the current pilot.
  if (form.PilotListBox.ItemIndex >= listed) form.PilotListBox.ItemIndex = -1;
}

void PInfoClick(TMainForm& form) {
  int squadron = form.SquadBox.ItemIndex();
  if (squadron < 0) return;
  int chosen = -1;
  // The loop keeps overwriting the chosen slot, so the last listed pilot who is not the player is
  // opened. With slots 0 to 3 listed and the player in slot 3, slot 2 is opened.
  for (int slot = 0;
       slot < static_cast<int>(form.PilotListBox.Items.size()) && slot < kPilotSlotsPerSquadron;
       ++slot) {
    if (Pilot(form, squadron, slot).RosterName != form.PlayerName) chosen = slot;
  }
  if (chosen < 0) return;
  form.PilotListBox.ItemIndex = chosen;
  PilotListBoxDClick(form);
}

void PilotListBoxClick(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  // Swaps happen only offline, with squadron management on, and within squadron 0.
  if (OnlineCampaign(form) || !form.SquadronManagement.Checked || squadron != 0) return;
  // The first click only remembers its pilot; the second click swaps him with the one just
  // clicked.
  if (form.PendingSwapSlot == -1 || form.PendingSwapSquadron == -1) {
    form.PendingSwapSquadron = squadron;
    form.PendingSwapSlot = slot;
    return;
  }
  PilotSwap(form, squadron, form.PendingSwapSquadron, slot, form.PendingSwapSlot);
  // The swap is saved and the list rebuilt before the pending pair is cleared for the next swap.
  SavePilot(form, 0);
  PilotBox(form, squadron);
  form.PendingSwapSquadron = -1;
  form.PendingSwapSlot = -1;
}

void PilotListBoxDClick(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  ShowEditorPanel(form);
  // RankAwardSetup must run before ShowPilot, because the rank titles and RankBox items come from
  // the names it sets.
  RankAwardSetup(form, squadron);
  NoseArtBoxSetup(form);
  const SquadronEntry& unit = form.SquadronTable[squadron];
  // Nose art can be chosen only for squadrons of role 2 or 4 of the nations us, um or un.
  const bool nose_art =
      (unit.SquadronRole == "2" || unit.SquadronRole == "4") &&
      (unit.SquadronNation == "us" || unit.SquadronNation == "um" || unit.SquadronNation == "un");
  if (nose_art) form.NoseArtBox.Enabled = true;
  LoadPilotPhoto(form, squadron, slot);
  const PilotEntry& pilot = Pilot(form, squadron, slot);
  ShowPilot(form, pilot);
  ShowPaintPreviews(form, squadron, pilot);
  PaintBoxSetup(form);
  // The skin's first character "0" means no markings.
  form.MarkBox.Text = StartsWith(pilot.RosterSkin, "0") ? "No" : "Yes";
  // The same condition under which ArchivePilot writes nothing.
  if (form.GameID == "IL2" || form.ServerActive == "True") HidePictureControls(form);
  // As the editor shows him, its own settings (the nose art's choice) made: what the player
  // changes from here is what Close/Save tells.
  form.PilotBeforeEdit = Pilot(form, squadron, slot);
}

void PilotCloseButtonClick(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  const bool selected = CurrentPilot(form, squadron, slot);
  // SavePilot runs before the summary, so the summary compares the copy with the pilot as stored.
  SavePilot(form, 0);
  // The header says what was saved of whom; a name typed last that was refused is not lost
  // without a word.
  if (selected) {
    const PilotEntry& pilot = Pilot(form, squadron, slot);
    const std::string saved = SavedEditText(form, form.PilotBeforeEdit, pilot);
    const std::string typed = Trim(form.NameEdit.Text);
    const bool player = IsPlayersOwnPilot(form, squadron, slot) && !OnlineCampaign(form);
    // NameEditChange stores each acceptable name as it is typed, so a text that still differs from
    // the stored name was refused, and its reason is worked out again here.
    const std::string refusal =
        typed == Trim(pilot.RosterName) ? std::string() : NameRefusal(form, player, typed);
    if (!refusal.empty()) {
      TellNotSaved(form, "name", typed, refusal, saved);
    } else {
      form.DescLabel.Caption = saved;
    }
  }
  // Keeps PlayerRankIndex in step when the edited pilot is the player; a rank that is no number
  // gives 0.
  if (selected && Pilot(form, squadron, slot).RosterName == form.PlayerName) {
    form.PlayerRankIndex = StrToIntDef(Trim(Pilot(form, squadron, slot).RosterRank), 0);
  }
  for (TControl* control :
       {static_cast<TControl*>(&form.PilotPanel), static_cast<TControl*>(&form.PaintImage),
        static_cast<TControl*>(&form.PilotPhoto)}) {
    control->Enabled = false;
    control->Visible = false;
  }
  form.QEPanel.Enabled = true;
  form.QEPanel.Visible = true;
  // The list is rebuilt to show changed titles and victories.
  if (selected) PilotBox(form, squadron);
  form.InfoLabel.Caption = "Squadron Editor";
}

// Runs on every keystroke: a half-typed name that breaks a rule is refused and only reported, and
// the last acceptable text is what stays stored.
void NameEditChange(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  PilotEntry& pilot = Pilot(form, squadron, slot);
  const std::string typed = Trim(form.NameEdit.Text);
  if (Trim(pilot.RosterName) == typed) {
    ShowEditorHint(form);
    return;
  }
  const bool player = IsPlayersOwnPilot(form, squadron, slot) && !OnlineCampaign(form);
  const std::string refusal = NameRefusal(form, player, typed);
  if (!refusal.empty()) {
    TellNotSaved(form, "name", typed, refusal);
    return;
  }
  pilot.RosterName = typed;
  form.PilotNameLabel.Caption = TitledName(form, pilot);
  if (player) {
    // The roster holds the player's name when the game names no pilot: he keeps his seat.
    form.PlayerName = typed;
  } else {
    // Any other renamed pilot gets the blank marker that new pilots are given, not the "^" that
    // StartHumanCareer sets.
    pilot.RosterMarker = " ";
  }
  ShowEditorHint(form);
}

void RankBoxChange(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  // ItemIndex is -1 when the typed text matches no listed rank, and then nothing is stored.
  const int rank = form.RankBox.ItemIndex();
  if (rank < 0) return;
  PilotEntry& pilot = Pilot(form, squadron, slot);
  pilot.RosterRank = IntToStr(rank);
  form.PilotNameLabel.Caption = TitledName(form, pilot);
}

void MFBoxChange(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  PilotEntry& pilot = Pilot(form, squadron, slot);
  const std::pair<TComboBox*, TinyText*> boxes[] = {{&form.MFBox, &pilot.RosterSorties},
                                                    {&form.KillBox, &pilot.RosterKills},
                                                    {&form.GrKillBox, &pilot.RosterGroundKills}};
  // A change in any one box re-reads all three. Only exact three-digit text is stored, so "12"
  // typed on the way to "120" leaves the old count.
  for (const auto& [box, count] : boxes) {
    const std::string text = Trim(box->Text);
    if (IsThreeDigits(text)) *count = text;
  }
}

void CityEditChange(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  const std::string typed = Trim(form.CityEdit.Text);
  const std::string stored = Pilot(form, squadron, slot).RosterHomeTown.str();
  if (typed == Trim(stored)) return;
  // The box is put back to the stored town before the refusal is shown.
  if (IsPlayersOwnPilot(form, squadron, slot)) {
    form.CityEdit.Text = stored;
    TellNotSaved(form, "home town", typed, kPlayersOwnBirth);
    return;
  }
  const std::string refusal = RosterTextRefusal("home town", typed);
  if (!refusal.empty()) {
    TellNotSaved(form, "home town", typed, refusal);
    return;
  }
  // The pilot is fetched again rather than through a reference held from before.
  Pilot(form, squadron, slot).RosterHomeTown = typed;
  ShowEditorHint(form);
}

// A year typed whole is saved; any other text is refused with the reason, and the box shows
// the stored year again.
void BirthEditChange(TMainForm& form) {
  int squadron = -1;
  int slot = -1;
  if (!CurrentPilot(form, squadron, slot)) return;
  PilotEntry& pilot = Pilot(form, squadron, slot);
  const std::string typed = Trim(form.BirthEdit.Text);
  if (typed == Trim(pilot.RosterBirthDate)) return;
  std::string refusal;
  if (IsPlayersOwnPilot(form, squadron, slot)) {
    refusal = kPlayersOwnBirth;
  } else if (!IsBirthYear(typed)) {
    refusal = "a year of birth is four digits, such as 1921.";
  }
  if (!refusal.empty()) {
    // If putting back the text raises this handler again, the text then equals the stored year and
    // the early return ends it.
    form.BirthEdit.Text = pilot.RosterBirthDate;
    TellNotSaved(form, "year of birth", typed, refusal);
    return;
  }
  pilot.RosterBirthDate = typed;
  ShowEditorHint(form);
}

void WirePilotEditor(TMainForm& form) {
  form.PilotListBox.Hint = "Double-click on the pilot's name to see his profile.";
  form.NameEditLabel.Hint = "Click here to get a new randomly generated name.";
  form.PilotPhoto.Hint = "Double click to change photo.";
  form.MarkBox.Items = {"No", "Yes"};
  form.OpenPilotPhoto.Filter = "Pilot Photo|*.bmp";
  form.OpenPilotPhoto.DefaultExt = "*.bmp";

  // Every handler captures the form by reference, so the form must outlive its controls' handlers.
  form.PilotListBox.OnClick = [&form] { PilotListBoxClick(form); };
  form.PilotListBox.OnDblClick = [&form] { PilotListBoxDClick(form); };
  form.PInfo.OnClick = [&form] { PInfoClick(form); };
  form.PInfo.OnDblClick = [&form] { PInfoClick(form); };
  form.PilotCloseButton.OnClick = [&form] { PilotCloseButtonClick(form); };
  form.NameEdit.OnChange = [&form] { NameEditChange(form); };
  // Double-clicking the name box and clicking its label both ask QuickNameChange for a new name.
  form.NameEdit.OnDblClick = [&form] { QuickNameChange(form); };
  form.NameEditLabel.OnClick = [&form] { QuickNameChange(form); };
  form.RankBox.OnChange = [&form] { RankBoxChange(form); };
  for (TComboBox* box : {&form.MFBox, &form.KillBox, &form.GrKillBox}) {
    box->OnChange = [&form] { MFBoxChange(form); };
  }
  form.CityEdit.OnChange = [&form] { CityEditChange(form); };
  form.BirthEdit.OnChange = [&form] { BirthEditChange(form); };
  form.PilotPhoto.OnClick = [&form] { PilotPhotoClick(form); };
  form.PilotPhoto.OnDblClick = [&form] { PilotPhotoClick(form); };
  // The photo dialog's close request is passed to OpenPilotPhotoCanClose, which may refuse it
  // through can_close.
  form.OpenPilotPhoto.OnCanClose = [&form](bool& can_close) {
    OpenPilotPhotoCanClose(form, can_close);
  };
  form.LPicButton.OnClick = [&form] { LPicButtonClick(form); };
  form.RPicButton.OnClick = [&form] { RPicButtonClick(form); };
  form.PaintBox.OnChange = [&form] { PaintBoxChange(form); };
  form.MarkBox.OnChange = [&form] { MarkBoxChange(form); };
  form.NoseArtBox.OnChange = [&form] { NoseArtBoxChange(form); };
  form.TrackPlayerRanks.OnClick = [&form] { TrackPlayerRanksClick(form); };
}
