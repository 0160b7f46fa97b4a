#include "campaign_data/squadron_completion.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/aircraft_classes_by_name.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_names.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/aircraft_changes.h"
#include "campaign_setup/game_edition.h"
#include "platform/ascii.h"

using namespace std::string_view_literals;

namespace {

void ClearTypeFields(SquadronEntry& squadron) {
  squadron.SquadronArmy.clear();
  squadron.SquadronRole.clear();
  squadron.SquadronFlyable.clear();
  squadron.TypeDescription.clear();
  squadron.TypeDescriptionAtLoad.clear();
  squadron.TypePayload2.clear();
  squadron.TypePayload3.clear();
  squadron.TypePayload4.clear();
  squadron.TypePayload5.clear();
  squadron.TypePayload6.clear();
  squadron.TypeServiceStart = 0;
  squadron.TypeServiceEnd = 0;
  squadron.TypeUpgradeDate = 999999;
  squadron.TypeUpgrade.clear();
  squadron.TypeDowngrade.clear();
}

// The game's installed types, in lower case, as one load checks every squadron against them. On a
// server every type counts as installed, once the list has any type at all.
class InstalledTypes {
 public:
  explicit InstalledTypes(const TMainForm& form)
      : any_(form.LastActivePlane >= 0), server_(form.ServerActive == "True"sv) {
    for (int k = 0; k <= form.LastActivePlane; ++k) {
      names_.insert(AsciiLowerCase(std::as_const(form.ActivePlaneList)[k]));
    }
  }
  bool Has(const SquadronEntry& squadron) const {
    if (!any_) return false;
    return server_ || names_.contains(AsciiLowerCase(squadron.TypeGameName));
  }
  // Has, for a squadron whose type data came last from class `class_index` (-1 for none): the
  // answer for a class is found once, as the squadrons of a load fly few types.
  bool Has(const SquadronEntry& squadron, int class_index) {
    if (class_index < 0) return Has(squadron);
    const size_t at = static_cast<size_t>(class_index);
    if (at >= by_class_.size()) by_class_.resize(at + 1, kNotAsked);
    if (by_class_[at] == kNotAsked) by_class_[at] = Has(squadron) ? kInstalled : kMissing;
    return by_class_[at] == kInstalled;
  }

 private:
  enum Answer : char { kNotAsked, kInstalled, kMissing };

  bool any_;
  bool server_;
  std::unordered_set<std::string> names_;
  std::vector<Answer> by_class_;
};

// A type that the game does not have is replaced by another one.
void CheckTypeInstalled(TMainForm& form, int index, int class_index, InstalledTypes& installed) {
  SquadronEntry& squadron = form.SquadronTable[index];
  if (installed.Has(squadron, class_index)) return;
  const std::string message =
      ReplaceTextProcedure(ReplaceTextProcedure(form.Messages.Text(MessageSection::kErrors, 8),
                                                "<SQUAD>", squadron.SquadronName),
                           "<PLANE>", squadron.TypeGameName);
  form.DescLabel.Caption = message;
  ErrorLog(form, message);
  const std::string before = squadron.SquadronClass.str();
  AlternateAircraft(form, index);
  // The log must not claim a change that did not happen.
  if (squadron.SquadronClass == before) {
    ErrorLog(form,
             squadron.SquadronName + " keeps " + before + ": no other aircraft type was given.");
  }
  GetSquadronInfo(form, index);
}

// The list of installed types, filled when it is not. An empty list tells nothing about the
// game (no skin folders found), so no squadron is re-equipped because of it.
bool InstalledTypesKnown(TMainForm& form) {
  if (form.ActivePlaneList[0].size() < 3) GetActivePlanes(form);
  if (form.LastActivePlane >= 0) return true;
  ErrorLog(form, "No list of installed aircraft: the squadrons' aircraft are not checked.");
  return false;
}

constexpr std::string_view kClassPrefix = "Class air.";

// The type named by a class line ("Class air." and the type's name); nothing for another line.
std::optional<std::string_view> TypeOfClassLine(std::string_view class_line) {
  if (!class_line.starts_with(kClassPrefix)) return std::nullopt;
  return class_line.substr(kClassPrefix.size());
}

// `classes`, when given, reads the service dates.
void CopyTypeData(TMainForm& form, SquadronEntry& squadron, int class_index,
                  ClassesByName* classes) {
  const AircraftClassEntry& type = std::as_const(form.AircraftClassTable)[class_index];
  squadron.SquadronArmy = type.ClassArmy;
  squadron.SquadronRole = type.ClassFamily;
  squadron.SquadronFlyable = type.ClassFlyable;
  squadron.TypeDescription = type.ClassDescription;
  squadron.TypeDefaultWeapons = type.PayloadDefault;
  squadron.TypePayload2 = type.Payload2;
  squadron.TypePayload3 = type.Payload3;
  squadron.TypePayload4 = type.Payload4;
  squadron.TypePayload5 = type.Payload5;
  squadron.TypePayload6 = type.Payload6;
  if (classes) {
    squadron.TypeServiceStart = classes->StartDate(form, class_index);
    squadron.TypeServiceEnd = classes->EndDate(form, class_index);
  } else {
    squadron.TypeServiceStart = ServiceDate(form, type, type.ClassServiceStart);
    squadron.TypeServiceEnd = ServiceDate(form, type, type.ClassServiceEnd);
  }
  squadron.TypeUpgradeDate = 999999;
  squadron.TypeUpgrade = type.ClassUpgrade;
  squadron.TypeDowngrade = type.ClassDowngrade;
  squadron.TypeGameName = type.ClassGameName;
  squadron.TypeTransitAlt = type.ClassTransitAlt;
  squadron.TypeCruiseSpeed = type.ClassCruiseSpeed;
  squadron.TypeRange = type.ClassRange;
  squadron.TypeIngressSpeed = type.ClassIngressSpeed;
}

void SetReconRole(SquadronEntry& squadron) {
  if (Contains(squadron.SquadronName, "AufklGr10a") && squadron.SquadronRole != "6"sv) {
    squadron.SquadronRole = "5";
  }
}

// GetSquadronInfo through the look-up, after the type fields are cleared; every class of the
// squadron's type is copied in index order, so the last one counts and a bad date of any of them
// is found. A class copied sets every field the clearing empties (but the description at load,
// which the load sets after), so the fields are cleared only when no class is. Gives the class
// copied last, -1 when none was.
int CopySquadronType(TMainForm& form, SquadronEntry& squadron, ClassesByName& classes) {
  int copied = -1;
  if (const std::optional<std::string_view> type = TypeOfClassLine(squadron.SquadronClass)) {
    for (const int c : classes.Named(form, *type)) {
      CopyTypeData(form, squadron, c, &classes);
      copied = c;
    }
  }
  if (copied < 0) ClearTypeFields(squadron);
  SetReconRole(squadron);
  return copied;
}

void SetUpgradeDate(TMainForm& form, SquadronEntry& squadron, ClassesByName& classes) {
  for (const int c : classes.Named(form, squadron.TypeUpgrade)) {
    squadron.TypeUpgradeDate = classes.StartDate(form, c);
  }
}

}  // namespace

void GetSquadronInfo(TMainForm& form, int squadron_index) {
  SquadronEntry& squadron = form.SquadronTable[squadron_index];
  const std::optional<std::string_view> type = TypeOfClassLine(squadron.SquadronClass);
  for (int c = 0; type && c <= form.LastAircraftClass; ++c) {
    if (std::as_const(form.AircraftClassTable)[c].ClassName == *type) {
      CopyTypeData(form, squadron, c, nullptr);
    }
  }
  SetReconRole(squadron);
}

void LoadSquadrons(TMainForm& form) {
  if (form.GameID.empty()) GameIDCheck(form);
  LoadPlaneInfo(form);
  std::optional<InstalledTypes> installed;
  if (form.LastSquadron >= 0 && InstalledTypesKnown(form)) installed.emplace(form);
  ClassesByName classes;
  for (int i = 0; i <= form.LastSquadron; ++i) {
    SquadronEntry& squadron = form.SquadronTable[i];
    const int type_class = CopySquadronType(form, squadron, classes);
    squadron.TypeDescriptionAtLoad = squadron.TypeDescription;
    squadron.SquadronPlaneText = squadron.TypeDescription;
    if (squadron.TypeUpgrade == "BF_109G6"sv && form.Random(3) == 0) {
      squadron.TypeUpgrade = "FW_190A4";
    }
    // SquadCountry, through what the loads before found.
    form.SquadronLoads.countries.Apply(static_cast<size_t>(i), squadron.SquadronName,
                                       squadron.SquadronArmy, squadron.SquadronNation);
    SetUpgradeDate(form, squadron, classes);
    if (installed) CheckTypeInstalled(form, i, type_class, *installed);
  }
}
