/*
 * Adds squadrons to the campaign's squadron table and removes them, keeping the squadron file, the
 * pilot file and the NGen configuration in step with the table. AddNewSquadron refuses a full
 * table or a used name. It then fills the next entry from the player's squadron at index 0, saves,
 * lets SquadronList complete the entry, and posts and saves sixteen fresh pilots. Removal runs
 * SqRemoveClick, then SquadDelete, which reports the squadron to UpdateNGenConf before blanking
 * its entry, then SquadCleanUp, which rewrites and reloads the files. SqRemoveClick refuses index
 * 0, the player's squadron.
 */
#include "campaign_setup/squadron_list_changes.h"

#include <array>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/text.h"
#include "campaign_setup/coop_campaign.h"
#include "campaign_setup/squadron_editor.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/pilot_roster.h"
#include "platform/errors.h"

namespace {

// Rank codes of a new squadron's pilots, slot by slot: one major, one captain, ...
constexpr std::array<const char*, 16> kStartRanks{"6", "5", "4", "3", "3", "2", "2", "2",
                                                  "1", "1", "1", "1", "0", "0", "0", "0"};

// Compares the name with every entry from 0 to LastSquadron, the player's squadron included.
bool NameTaken(const TMainForm& form, const std::string& name) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (std::as_const(form.SquadronTable)[s].SquadronName == name) return true;
  }
  return false;
}

// Logged, and shown to a user at the window; a hidden run shows nothing.
void TellRefusal(TMainForm& form, const std::string& message) {
  ErrorLog(form, message);
  if (!form.CommandLineRun()) {
    form.Platform.DialogService().AlertBox(message, form.Application.Title, MessageKind::kWarning);
  }
}

void PostNewPilots(TMainForm& form, int s) {
  // One pass per rank code, so the slot count follows kStartRanks. Each slot is reset to a default
  // entry first, so nothing of a pilot held there before survives; NewPilotStats and
  // PilotNameCheck run only after skin, rank and birth date are set.
  for (int slot = 0; slot < static_cast<int>(kStartRanks.size()); ++slot) {
    PilotEntry& pilot = form.PilotRoster[RosterIndex(s, slot)];
    pilot = PilotEntry{};
    pilot.RosterSkin = "1default.bmp";
    pilot.RosterRank = kStartRanks[slot];
    pilot.RosterBirthDate = GetBirthDate(form, s, slot);
    NewPilotStats(form, s, slot);
    PilotNameCheck(form, s, slot);
  }
}

}  // namespace

void AddNewSquadron(TMainForm& form, const std::string& squadron_name) {
  // LastSquadron is the highest index in use, so the table is full once it reaches
  // kSquadronCapacity - 1.
  if (form.LastSquadron + 1 >= kSquadronCapacity) {
    TellRefusal(form, "Squadron " + squadron_name + " not added: the campaign already has " +
                          IntToStr(kSquadronCapacity) + " squadrons, as many as it can hold.");
    return;
  }
  if (NameTaken(form, squadron_name)) {
    TellRefusal(form, "Squadron " + squadron_name +
                          " not added: " + form.Messages.Text(MessageSection::kErrors, 18));
    return;
  }
  const int n = form.LastSquadron + 1;
  form.LastSquadron = n;
  // A copy, so filling the new entry cannot change the values read from it.
  const SquadronEntry player = std::as_const(form.SquadronTable)[0];
  // The entry may still hold a squadron removed earlier in this run.
  SquadronEntry& squadron = form.SquadronTable[n];
  squadron = SquadronEntry{};
  squadron.SquadronName = squadron_name;
  squadron.TypeDescription = player.SquadronPlaneText;
  squadron.SquadronPlaneText = player.SquadronPlaneText;
  squadron.SquadronClass = player.SquadronClass;
  squadron.SquadronBaseClass = player.SquadronBaseClass;
  squadron.SquadronHomeBase = "Unknown";
  squadron.PlanesExtra = 0;
  // Sixteen planes, one for each of the sixteen pilots PostNewPilots gives the squadron.
  squadron.PlanesMax = "16";
  squadron.PlanesLost = "0";
  squadron.PlanesFlight = "16";
  squadron.PlanesAvailable = "16";
  squadron.SquadronArmy = player.SquadronArmy;
  SquadCountry(form, n);
  squadron.SquadronSkill = "Skill 1";
  squadron.SquadronSkin = "default.bmp";
  squadron.SquadronMarkings = "1";
  squadron.SquadronActive = "Active False";
  squadron.SquadronAI = "AI False";
  squadron.SquadronRadio = "Radio";

  // The squadron file holds the new entry before SquadronList runs; the pilots are posted after it
  // and saved separately.
  SaveSquadrons(form, 0);
  SquadronList(form, "OFF");  // completes the type data and the flight size
  PostNewPilots(form, n);
  SavePilot(form, 0);
  // The new name serves as both short and full name, where SquadDelete passes SquadronFullName in
  // the second place.
  UpdateNGenConf(form, n, squadron_name, squadron_name, "Add");
}

void SquadDelete(TMainForm& form, int s) {
  // An index outside 0..LastSquadron is ignored without a message.
  if (s < 0 || s > form.LastSquadron) return;
  SquadronEntry& squadron = form.SquadronTable[s];
  // Reported first, while the entry still holds the names the call is given.
  UpdateNGenConf(form, s, squadron.SquadronName.str(), squadron.SquadronFullName.str(), "Remove");
  // Only the fields listed here are blanked; the entry keeps its place and LastSquadron is not
  // lowered.
  for (ShortText* field :
       {&squadron.SquadronName, &squadron.SquadronClass, &squadron.SquadronBaseClass,
        &squadron.TypeDescription, &squadron.SquadronPlaneText, &squadron.SquadronHomeBase,
        &squadron.SquadronSkin, &squadron.SquadronMarkings, &squadron.SquadronActive,
        &squadron.SquadronRole, &squadron.TypePayload5, &squadron.TypePayload6}) {
    field->clear();
  }
  for (TinyText* field : {&squadron.PlanesMax, &squadron.PlanesLost, &squadron.PlanesFlight,
                          &squadron.PlanesAvailable, &squadron.SquadronSkill, &squadron.SquadronAI,
                          &squadron.SquadronWeapons, &squadron.SquadronArmy,
                          &squadron.SquadronFlyable, &squadron.TypePayload2, &squadron.TypePayload3,
                          &squadron.TypePayload4, &squadron.SquadronRadio, &squadron.TypeUpgrade}) {
    field->clear();
  }
  squadron.PlanesExtra = 0;
  squadron.TypeServiceStart = 0;
  squadron.TypeServiceEnd = 0;
}

void SquadCleanUp(TMainForm& form) {
  // Both files are written before SquadronList and SquadronBase rework the table, the squadrons
  // are written again with their results, and the pilots are then read back from the file.
  SavePilot(form, 0);
  ErrorLog(form, "Pilots saved.");
  SaveSquadrons(form, 0);
  ErrorLog(form, "Squadrons saved.");
  SquadronList(form, "OFF");
  SquadronBase(form);
  SaveSquadrons(form, 0);
  LoadPilots(form);
  ErrorLog(form, "Pilots reloaded.");
}

void SqRemoveClick(TMainForm& form) {
  const int s = EditedSquadron(form);
  if (s == 0) {
    throw ProgramError(
        "The player's squadron cannot be removed. Choose another aircraft or name for it "
        "instead.");
  }
  // The removal goes ahead only when the user confirms with OK.
  const std::string question = "Remove Squad " + form.SquadronTable[s].SquadronName + "?";
  if (form.Platform.DialogService().MessageBox(question, "Delete", MessageButtons::kOkCancel) !=
      ModalResult::kOk) {
    return;
  }
  SquadDelete(form, s);
  SquadCleanUp(form);
  QuickEditClick(form);
}
