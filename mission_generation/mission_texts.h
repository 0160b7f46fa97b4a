#pragma once

#include <string>
#include <string_view>

class TMainForm;

// The briefing texts a plan gives a squadron: the mission type is a [Briefs] line as it
// stands, the briefing a [Summaries] line with its place-holders filled in, one occurrence each.

const std::string& BriefsText(const TMainForm& form, int line);
// [Summaries] line with "<TGTNAME>" replaced by the target's name.
std::string SummaryText(const TMainForm& form, int line, std::string_view target_name);
// [Summaries] line with "<TGTNAME1>" and "<TGTNAME2>" replaced by the two ends of a route.
std::string RouteSummaryText(const TMainForm& form, int line, std::string_view from,
                             std::string_view to);
// [Summaries] line with "<TGTNAME>", then "<SQUAD>", then "<PLANE>" replaced.
std::string PartnerSummaryText(const TMainForm& form, int line, std::string_view target_name,
                               std::string_view squadron_name, std::string_view plane);
// [Summaries] line with "<TGTNAME>", then "<PLANE>" replaced.
std::string EnemySummaryText(const TMainForm& form, int line, std::string_view target_name,
                             std::string_view plane);

// Sets the squadron's mission type and briefing.
void SetMissionTexts(TMainForm& form, int squadron, int briefs_line, const std::string& briefing);
