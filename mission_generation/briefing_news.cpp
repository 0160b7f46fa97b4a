/*
 * Builds the parts of a briefing besides the task. ReadDebriefing turns the campaign's debriefing
 * file into one text with literal "\n" breaks. BuildObjectives fills each side's objective from
 * message templates, replacing their <DATE>, <TGTNAME>, <TYPE> and <PERCENT> marks; each later
 * kind of end condition overwrites the earlier ones. The news functions join the form's news
 * fields in the order each kind of briefing needs.
 */
#include "mission_generation/briefing_news.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/end_rules.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Lines of the objectives messages used for each kind of objective.
constexpr int kLocationObjective = 1;
constexpr int kZoneObjective = 2;
constexpr int kSinkObjective = 3;
constexpr int kEndDateObjective = 4;
constexpr int kDestroyObjective = 5;

std::string Objective(const TMainForm& form, int line) {
  return form.Messages.Text(MessageSection::kObjectives, line);
}

std::string EndDateObjective(const TMainForm& form) {
  return ReplaceTextProcedure(Objective(form, kEndDateObjective), "<DATE>", form.EndDate);
}

// Only a victor of "Red" or "Blue" gets the end-date objective; any other value leaves both texts
// empty.
void SetEndDateObjective(TMainForm& form) {
  if (form.EndDateVictor == "Red") form.AlliedObjectiveText = EndDateObjective(form);
  if (form.EndDateVictor == "Blue") form.AxisObjectiveText = EndDateObjective(form);
}

// "<name> <grid square>" of the location.
std::string PlaceWithGrid(TMainForm& form, const std::string& name, int location) {
  return name + " " +
         MapCoordinate(form, std::as_const(form.LocationTable)[location].LocationPosition);
}

std::string PlaceObjective(TMainForm& form, int line, const std::string& name, int location) {
  return ReplaceTextProcedure(Objective(form, line), "<TGTNAME>",
                              PlaceWithGrid(form, name, location));
}

// The zone of the enemy to drive him out of, and the key places of his that the battle asks
// for besides ("Drive the enemy out of Kiyan AB12. Capture Shuri CD34."): together they decide
// the battle. `enemy` is the side whose zone and places they are.
std::string ZoneObjective(TMainForm& form, const std::string& zone, int location,
                          const std::string& enemy) {
  // Key places not found among the locations are skipped. The rest are joined with ", " into one
  // location objective, which is added only when any were found.
  std::string text = PlaceObjective(form, kZoneObjective, zone, location);
  std::string key_places;
  for (const std::string& place : KeyPlaces(form, enemy)) {
    const int at = FindLocation(form, place);
    if (at < 0) continue;
    key_places += (key_places.empty() ? "" : ", ") + PlaceWithGrid(form, place, at);
  }
  if (!key_places.empty()) {
    text +=
        " " + ReplaceTextProcedure(Objective(form, kLocationObjective), "<TGTNAME>", key_places);
  }
  return text;
}

// The kind and the count fill the template, and the result is trimmed.
std::string CountObjective(const TMainForm& form, int line, const std::string& type, int count) {
  return Trim(ReplaceTextProcedure(ReplaceTextProcedure(Objective(form, line), "<TYPE>", type),
                                   "<PERCENT>", IntToStr(count)));
}

// The kind of ship a sinking trigger names, in the briefing's words.
std::string ShipKind(const TMainForm& form, const std::string& trigger) {
  // Later checks win: a trigger holding both "DD" and "BB" gives the BB type, and one matching
  // none is returned as it stands.
  std::string kind = trigger;
  const auto type = [&](int line) { return form.Messages.Text(MessageSection::kTypes, line); };
  if (Contains(trigger, "CV") && !Contains(trigger, "LCVP")) kind = type(6);
  if (Contains(trigger, "DD")) kind = type(7);
  if (Contains(trigger, "CA")) kind = type(8);
  if (Contains(trigger, "BB")) kind = type(9);
  return kind;
}

std::string Tidied(TMainForm& form, const std::string& objective) {
  std::string text = RemoveBridgeNo(form, objective);
  for (int pass = 0; pass < 11; ++pass) text = ReplaceTextProcedure(text, "_", " ");
  return text;
}

}  // namespace

void ReadDebriefing(TMainForm& form) {
  // The text and the label are set before the file check, so a missing file leaves DebriefingText
  // empty.
  form.DebriefingText.clear();
  form.InfoLabel.Caption = "Read Debriefing";
  const std::string path = form.CampaignFolder + "debriefing.txt";
  if (!FileExists(path)) return;
  ErrorLog(form, "Reading Debriefing");
  // The lines are taken as views of the text read whole: a debriefing has a line per event.
  const std::string text = ReadFileBytes(path);
  ForEachTextLine(text, [&form](std::string_view line) {
    form.DebriefingText.append(TrimView(line)).append("\\n");
  });
  form.DebriefingText = ReplaceTextProcedure(std::move(form.DebriefingText), "Today n", "N");
}

// Each later assignment replaces the side's text: the zone replaces the end date, and then
// location, destruction and sinking triggers replace in turn.
void BuildObjectives(TMainForm& form) {
  form.AlliedObjectiveText.clear();
  form.AxisObjectiveText.clear();
  SetEndDateObjective(form);
  bool allied_zone = false;
  bool axis_zone = false;
  for (int l = 0; l <= form.LastLocation; ++l) {
    const ShortText& name = std::as_const(form.LocationTable)[l].LocationName;
    // A location equal to both zone texts sets both sides' objectives.
    if (name == form.DeZoneText) {
      form.AlliedObjectiveText = ZoneObjective(form, form.DeZoneText, l, "2");
      allied_zone = true;
    }
    if (name == form.RuZoneText) {
      form.AxisObjectiveText = ZoneObjective(form, form.RuZoneText, l, "1");
      axis_zone = true;
    }
  }
  // A set end date is told after the places that decide the battle before it.
  if (form.EndDate != "31/12/1945") {
    const auto add_end_date = [&form](std::string& objective, bool zone) {
      objective = zone ? objective + " " + EndDateObjective(form) : EndDateObjective(form);
    };
    if (form.EndDateVictor == "Red") add_end_date(form.AlliedObjectiveText, allied_zone);
    if (form.EndDateVictor == "Blue") add_end_date(form.AxisObjectiveText, axis_zone);
  }
  for (int l = 0; l <= form.LastLocation; ++l) {
    const ShortText& name = std::as_const(form.LocationTable)[l].LocationName;
    // "None" marks an unset trigger; a matching location replaces any zone and end-date text.
    if (form.DeTrigger != "None" && name == form.DeTrigger) {
      form.AlliedObjectiveText = PlaceObjective(form, kLocationObjective, form.DeTrigger, l);
    }
    if (form.RuTrigger != "None" && name == form.RuTrigger) {
      form.AxisObjectiveText = PlaceObjective(form, kLocationObjective, form.RuTrigger, l);
    }
  }
  if (form.DeDestroyTrigger != "None") {
    form.AlliedObjectiveText =
        CountObjective(form, kDestroyObjective, form.DeDestroyTrigger, form.DeDestroyCount);
  }
  if (form.RuDestroyTrigger != "None") {
    form.AxisObjectiveText =
        CountObjective(form, kDestroyObjective, form.RuDestroyTrigger, form.RuDestroyCount);
  }
  if (form.RuSunkTrigger != "None") {
    form.AxisObjectiveText =
        CountObjective(form, kSinkObjective, ShipKind(form, form.RuSunkTrigger), form.RuSunkCount);
  }
  if (form.DeSunkTrigger != "None") {
    form.AlliedObjectiveText =
        CountObjective(form, kSinkObjective, ShipKind(form, form.DeSunkTrigger), form.DeSunkCount);
  }
  form.AlliedObjectiveText = Tidied(form, form.AlliedObjectiveText);
  form.AxisObjectiveText = Tidied(form, form.AxisObjectiveText);
}

// The texts are joined without separators, so any spacing comes from the texts themselves.
std::string NewsParagraph(std::initializer_list<const std::string*> texts) {
  std::string joined;
  for (const std::string* text : texts) joined += *text;
  return Trim(joined);
}

std::string DogfightLabelNews(const TMainForm& form) {
  return NewsParagraph({&form.ColumnNews, &form.CampaignNews, &form.FrontNews}) + "\r\n";
}

// `side` indexes TimeTableNews directly, after the general entry 0.
std::string DogfightSideNews(const TMainForm& form, int side) {
  return NewsParagraph({&form.TimeTableNews[0], &form.TimeTableNews[static_cast<size_t>(side)],
                        &form.ColumnNews, &form.CampaignNews, &form.FrontNews});
}

std::string DogfightRussianNews(const TMainForm& form) {
  return NewsParagraph({&form.ColumnNewsRu, &form.CampaignNewsRu, &form.FrontNewsRu});
}

std::string CoopNews(const TMainForm& form) {
  return NewsParagraph(
      {&form.ColumnNews, &form.CampaignNews, &form.FrontNews, &form.BriefingNewsText});
}

std::string OfflineNews(const TMainForm& form) {
  // The side is the first squadron's army, or 0 without squadrons. A side outside 0 to 2 adds an
  // empty text, and side 0 gives TimeTableNews[0] twice. With army "2" the order is column,
  // campaign, [0], [2], front and briefing news.
  const int side = form.LastSquadron >= 0 ? StrToIntDef(form.SquadronTable[0].SquadronArmy, 0) : 0;
  static const std::string kNone;
  const std::string& side_news =
      side >= 0 && side <= 2 ? form.TimeTableNews[static_cast<size_t>(side)] : kNone;
  return NewsParagraph({&form.ColumnNews, &form.CampaignNews, &form.TimeTableNews[0], &side_news,
                        &form.FrontNews, &form.BriefingNewsText});
}
