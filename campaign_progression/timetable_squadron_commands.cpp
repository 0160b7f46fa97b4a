/*
 * Carries out the timetable commands that change squadrons and aircraft types in the form's
 * tables. Most commands pick every squadron whose name NamesWord finds in the line, set one field
 * from the line's value, and save the squadron list after each one. Squadron 0 is treated apart:
 * renaming it also adds a news line and updates the conf file, and RemoveSquad leaves it in place.
 * The payload commands instead match aircraft class names at the end of the line, and only
 * NewPayload writes files. A bad value throws BadTimetableValue, except in SetSkill and SetPaint,
 * which fall back or do nothing.
 */
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/campaign_data_folder.h"
#include "campaign_progression/timetable_command_set.h"
#include "campaign_setup/career_files.h"
#include "campaign_setup/coop_campaign.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/squadron_list_changes.h"
#include "mission_results/pilot_roster.h"
#include "platform/ascii.h"
#include "platform/file_system.h"

namespace {

// The entry of the Messages news section whose <SQUAD> placeholder takes the full name of renamed
// squadron 0.
constexpr int kNewsRenamedLine = 27;
// Upper bound passed to WholeNumberValue for the plane-count commands; the lower bound is 0.
constexpr int kMostPlanes = 999;

// The squadrons the line names, in table order.
std::vector<int> NamedSquadrons(const TMainForm& form, const std::string& line) {
  // May come back empty, and then the callers change and save nothing.
  std::vector<int> named;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (NamesWord(line, form.SquadronTable[s].SquadronName)) named.push_back(s);
  }
  return named;
}

// Exact comparison against every ClassName from 0 to LastAircraftClass; a near match does not
// count.
bool KnownType(const TMainForm& form, const std::string& type_id) {
  for (int i = 0; i <= form.LastAircraftClass; ++i) {
    if (form.AircraftClassTable[i].ClassName == type_id) return true;
  }
  return false;
}

// Sets a squadron field from the line's value for every squadron the line names, saving after
// each.
template <typename Set>
void ForNamedSquadrons(TMainForm& form, const TimetableLine& line, Set set) {
  // The list is saved once per named squadron, so each change is saved before the next squadron is
  // set.
  for (const int s : NamedSquadrons(form, line.text)) {
    set(form.SquadronTable[s]);
    SaveSquadrons(form, 0);
  }
}

// The value comes back as text because the plane fields hold strings; a value of 12 gives "12".
std::string PlanesValue(const TimetableLine& line) {
  return IntToStr(WholeNumberValue(LineValue(line.text), 0, kMostPlanes));
}

}  // namespace

void AddSquadCommand(TMainForm& form, TimetableLine& line) {
  // When a squadron of that name already exists, the line's text is cleared and nothing is added,
  // so the same name is never added twice.
  if (!NamedSquadrons(form, line.text).empty()) {
    line.text.clear();
    return;
  }
  // The new squadron's name is whatever follows the keyword; an empty remainder throws.
  const std::string name = TextAfter(line.text, "AddSquad");
  if (name.empty()) throw BadTimetableValue("no squadron named");
  AddNewSquadron(form, name);
}

void NameSquadCommand(TMainForm& form, TimetableLine& line) {
  for (const int s : NamedSquadrons(form, line.text)) {
    SquadronEntry& squadron = form.SquadronTable[s];
    const std::string old_name = squadron.SquadronName.str();
    // The new name is the text after the old name in the line. It must be a single non-empty word,
    // so a remainder such as "A B" throws before anything changes.
    const std::string new_name = TextAfter(line.text, old_name);
    if (new_name.empty() || Contains(new_name, " ")) {
      throw BadTimetableValue("\"" + new_name + "\" is no squadron identifier");
    }
    // This runs before the table entry changes, so it still sees the old name next to the new one.
    UpdateNGenConf(form, s, old_name, new_name, "Rename");
    squadron.SquadronName = new_name;
    // The full name is rebuilt from the stored new name; the news line below uses it.
    GetFullName(form, s);
    SaveSquadrons(form, 0);
    // Only squadron 0 goes on to the news line and UpdateConfDat.
    if (s != 0) continue;
    form.BriefingNewsText +=
        " " +
        ReplaceTextProcedure(form.Messages.Text(MessageSection::kNews, kNewsRenamedLine), "<SQUAD>",
                             squadron.SquadronFullName) +
        "\r\n";
    UpdateConfDat(form);
  }
}

void NewPlaneCommand(TMainForm& form, TimetableLine& line) {
  for (const int s : NamedSquadrons(form, line.text)) {
    SquadronEntry& squadron = form.SquadronTable[s];
    // The type id is the text after the squadron's name and must equal a ClassName exactly.
    const std::string type_id = TextAfter(line.text, squadron.SquadronName);
    if (!KnownType(form, type_id)) {
      throw BadTimetableValue("no aircraft type \"" + type_id + "\" in class.tavrek");
    }
    squadron.SquadronClass = "Class air." + type_id;
    squadron.SquadronBaseClass = squadron.SquadronClass;
    // GetSquadronInfo reads the new class. The skin and markings are then reset to "default.bmp"
    // and "1" before the paint is applied again.
    GetSquadronInfo(form, s);
    squadron.SquadronSkin = "default.bmp";
    squadron.SquadronMarkings = "1";
    ApplySingleUniversalPaint(form, s);
    SetSquadronPaint(form, s, 0);
    SaveSquadrons(form, 0);
    SavePilot(form, 0);
    // The table is reloaded after each save, and the next named squadron's entry is taken from the
    // reloaded table.
    LoadSquadrons(form);
  }
}

void FlightSizeCommand(TMainForm& form, TimetableLine& line) {
  // A flight holds between 1 and 16 planes.
  const int size = WholeNumberValue(LineValue(line.text), 1, 16);
  ForNamedSquadrons(form, line, [size](SquadronEntry& squadron) { squadron.PlanesExtra = size; });
}

void SetSkillCommand(TMainForm& form, TimetableLine& line) {
  std::string skill = "Skill " + LineValue(line.text, 10);
  // Only values 0 to 3 are accepted. A value of 5 gives "Skill 5", which is logged, and "Skill 0"
  // is used instead.
  if (skill != "Skill 0" && skill != "Skill 1" && skill != "Skill 2" && skill != "Skill 3") {
    ErrorLog(form, "Bad data in SetSkill command, \"Skill 0\" is used: " + line.text);
    skill = "Skill 0";
  }
  ForNamedSquadrons(form, line,
                    [&skill](SquadronEntry& squadron) { squadron.SquadronSkill = skill; });
}

void MaxPlanesCommand(TMainForm& form, TimetableLine& line) {
  const std::string planes = PlanesValue(line);
  ForNamedSquadrons(form, line, [&](SquadronEntry& squadron) { squadron.PlanesMax = planes; });
}

void MinPlanesCommand(TMainForm& form, TimetableLine& line) {
  const std::string planes = PlanesValue(line);
  // MinPlanes stores into PlanesLost.
  ForNamedSquadrons(form, line, [&](SquadronEntry& squadron) { squadron.PlanesLost = planes; });
}

void ActivePlanesCommand(TMainForm& form, TimetableLine& line) {
  const std::string planes = PlanesValue(line);
  ForNamedSquadrons(form, line, [&](SquadronEntry& squadron) {
    // The active count sets the flight and available fields to the same number.
    squadron.PlanesFlight = planes;
    squadron.PlanesAvailable = planes;
  });
}

void AlwaysActiveCommand(TMainForm& form, TimetableLine& line) {
  for (const int s : NamedSquadrons(form, line.text)) {
    SquadronEntry& squadron = form.SquadronTable[s];
    // When the line holds both " True" and " False", the False test runs second and wins. When it
    // holds neither, nothing changes and nothing is saved.
    if (Contains(line.text, " True")) {
      squadron.SquadronActive = "Active True ";
      SaveSquadrons(form, 0);
    }
    if (Contains(line.text, " False")) {
      squadron.SquadronActive = "Active False";
      SaveSquadrons(form, 0);
    }
  }
}

// Every squadron named goes; the table closes its gaps once, after all of them are marked.
void RemoveSquadCommand(TMainForm& form, TimetableLine& line) {
  bool removed = false;
  for (const int s : NamedSquadrons(form, line.text)) {
    if (s == 0) continue;  // the player's squadron stays
    // SquadDelete only marks the entry. The indices NamedSquadrons returned therefore stay valid
    // for the rest of the loop, until SquadCleanUp closes the gaps.
    SquadDelete(form, s);
    removed = true;
  }
  if (removed) SquadCleanUp(form);
}

void MoveSquadCommand(TMainForm& form, TimetableLine& line) {
  for (const int s : NamedSquadrons(form, line.text)) {
    SquadronEntry& squadron = form.SquadronTable[s];
    const std::string base = TextAfter(line.text, squadron.SquadronName);
    // An empty base throws at the first named squadron; squadrons earlier in the loop keep their
    // new bases.
    if (base.empty()) throw BadTimetableValue("no base named");
    squadron.SquadronHomeBase = base;
    SaveSquadrons(form, 0);
  }
}

void SetPaintCommand(TMainForm& form, TimetableLine& line) {
  const std::string& text = line.text;
  const std::string lower = AsciiLowerCase(text);
  // The keyword is found case-insensitively. The substring is still taken from the original text,
  // which has the same length, so the identifier keeps its case; the 8 skips "setpaint".
  const size_t keyword = lower.find("setpaint");
  if (keyword == std::string::npos) return;
  std::string identifier = text.substr(keyword + 8);
  identifier = Trim(identifier.substr(0, identifier.find('=')));
  const std::string value = LineValue(text, 999);
  // The value's first character is the markings and the rest is the skin file. A value "1
  // winter.bmp" gives markings "1" and skin "winter.bmp".
  const std::string markings = value.substr(0, 1);
  // Bad markings or a missing skin end the command silently, without throwing.
  if (markings != "0" && markings != "1") return;
  const std::string skin = Trim(value.substr(1));
  if (skin.empty()) return;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    SquadronEntry& squadron = form.SquadronTable[s];
    // Unlike the other commands, the squadron must match the identifier exactly, not as a word in
    // the line.
    if (squadron.SquadronName.empty() || squadron.SquadronName != identifier) continue;
    const std::string folder = ReplaceTextProcedure(squadron.TypeGameName.str(), "/", "_");
    // The skin must exist in the game folder under the type's game name with "/" turned into "_"
    // (a name "A/B" gives folder "A_B"). Otherwise that squadron is skipped.
    if (!FileExists(form.GameFolder + "PaintSchemes\\Skins\\" + folder + "\\" + skin)) continue;
    squadron.SquadronSkin = skin;
    squadron.SquadronMarkings = markings;
    SetSquadronPaint(form, s, 0);
    SaveSquadrons(form, 0);
    SavePilot(form, 0);
  }
}

void RadioOnCommand(TMainForm& form, TimetableLine& line) {
  ForNamedSquadrons(form, line, [](SquadronEntry& squadron) { squadron.SquadronRadio = "Radio"; });
}

void RadioOffCommand(TMainForm& form, TimetableLine& line) {
  ForNamedSquadrons(form, line,
                    [](SquadronEntry& squadron) { squadron.SquadronRadio = "NoRadio"; });
}

void SetFuelCommand(TMainForm& form, TimetableLine& line) {
  // Fuel is clamped to 0..100 and stored as "Fuel N".
  const std::string fuel = "Fuel " + IntToStr(WholeNumberValue(LineValue(line.text), 0, 100));
  ForNamedSquadrons(form, line, [&fuel](SquadronEntry& squadron) { squadron.SquadronFuel = fuel; });
}

void NewPayloadCommand(TMainForm& form, TimetableLine& line) {
  // Everything after "=" is taken as the loadout; an empty loadout throws.
  const std::string value = LineValue(line.text, 999);
  if (value.empty()) throw BadTimetableValue("no loadout after \"=\"");
  bool changed = false;
  const auto set = [&](const char* field_word, std::string& payload) {
    if (!Contains(line.text, field_word) || payload == value) return;
    payload = value;
    changed = true;
  };
  for (int i = 0; i <= form.LastAircraftClass; ++i) {
    AircraftClassEntry& type = form.AircraftClassTable[i];
    // A class counts when its name ends the line. For each class, a payload slot changes only when
    // its keyword is in the line and the value differs: GAWeapon sets Payload2, AAWeapon sets
    // Payload3, LBWeapon sets Payload4, Droptank sets Payload5 and ASWeapon sets Payload6.
    if (!NamesWordAtEnd(line.text, type.ClassName)) continue;
    set("GAWeapon", type.Payload2);
    set("LBWeapon", type.Payload4);
    set("AAWeapon", type.Payload3);
    set("ASWeapon", type.Payload6);
    set("Droptank", type.Payload5);
  }
  // The line applies at every run from its date on; the file changes only the first time.
  if (!changed) return;
  // The class and payload files are moved into the campaign's own data folder before SavePayloads
  // writes them.
  UseOwnCampaignDataFolder(form, {"class.tavrek", "payloads.tavrek"});
  SavePayloads(form);
}

void BanPayloadCommand(TMainForm& form, TimetableLine& line) {
  // The banned list replaces any earlier one rather than adding to it, and nothing is saved here.
  const std::string banned = ", " + LineValue(line.text, 999);
  for (int i = 0; i <= form.LastAircraftClass; ++i) {
    AircraftClassEntry& type = form.AircraftClassTable[i];
    if (NamesWordAtEnd(line.text, type.ClassName)) type.BannedPayload = banned;
  }
}
