/*
 * Builds the texts a plan gives a squadron from the form's message lines. A [Briefs] line is
 * handed back as it stands, while each summary helper fills place-holders with
 * ReplaceTextProcedure. The partner and enemy variants build on SummaryText, so the target name is
 * filled first. SetMissionTexts stores a mission type and a ready briefing in one squadron's
 * entry.
 */
#include "mission_generation/mission_texts.h"

#include "app/main_form.h"
#include "campaign_data/text_helpers.h"

const std::string& BriefsText(const TMainForm& form, int line) {
  return form.Messages.Text(MessageSection::kBriefs, line);
}

std::string SummaryText(const TMainForm& form, int line, std::string_view target_name) {
  return ReplaceTextProcedure(form.Messages.Text(MessageSection::kSummaries, line), "<TGTNAME>",
                              target_name);
}

std::string RouteSummaryText(const TMainForm& form, int line, std::string_view from,
                             std::string_view to) {
  // The second replacement runs on the result of the first, so the text put in for from is also
  // searched for "<TGTNAME2>".
  const std::string text = ReplaceTextProcedure(
      form.Messages.Text(MessageSection::kSummaries, line), "<TGTNAME1>", from);
  return ReplaceTextProcedure(text, "<TGTNAME2>", to);
}

std::string PartnerSummaryText(const TMainForm& form, int line, std::string_view target_name,
                               std::string_view squadron_name, std::string_view plane) {
  const std::string text =
      ReplaceTextProcedure(SummaryText(form, line, target_name), "<SQUAD>", squadron_name);
  return ReplaceTextProcedure(text, "<PLANE>", plane);
}

std::string EnemySummaryText(const TMainForm& form, int line, std::string_view target_name,
                             std::string_view plane) {
  return ReplaceTextProcedure(SummaryText(form, line, target_name), "<PLANE>", plane);
}

void SetMissionTexts(TMainForm& form, int squadron, int briefs_line, const std::string& briefing) {
  // squadron must be a valid index into SquadronTable.
  SquadronEntry& entry = form.SquadronTable[squadron];
  entry.SquadronMissionType = BriefsText(form, briefs_line);
  entry.SquadronBriefing = briefing;
}
