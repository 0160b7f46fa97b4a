/*
 * Decides whether the squadrons need the other season's paints. It compares the map's season at
 * the current month with the season the paints were last given for, and ApplySeasonPaints runs
 * only when the two differ. The season is kept in the campaign file on every pass.
 */
#include "campaign_setup/season_paints.h"

#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/paints.h"

namespace {

// Any season but "Winter" counts as summer paint.
std::string SeasonWord(const std::string& season) {
  return season == "Winter" ? "Winter" : "Summer";
}

// The date the campaign file holds: the date before this pass moved it on.
int SavedMonth(const TMainForm& form) {
  const std::string& saved =
      form.PreviousDateText.empty() ? form.CampaignDateText : form.PreviousDateText;
  // The two characters from position 4 of the date text are read as the month; when they are
  // unreadable, the current month stands.
  return StrToIntDef(Copy(saved, 4, 2), form.CampaignMonth);
}

// The season the squadrons' paints were last given for.
std::string PaintedSeason(TMainForm& form) {
  const std::optional<std::vector<std::string>> kept =
      KeptCampaignSection(form, kPaintSeasonSection);
  if (kept && !kept->empty() && !Trim((*kept)[0]).empty()) return SeasonWord(Trim((*kept)[0]));
  return SeasonWord(MapSeasonIn(form, form.MapName, SavedMonth(form)));
}

}  // namespace

void SeasonChange(TMainForm& form) {
  form.MapSeason = MapSeasonIn(form, form.MapName, form.CampaignMonth);
  const std::string season = SeasonWord(form.MapSeason);
  if (PaintedSeason(form) != season) {
    ErrorLog(form, "Season Change. Loading " + season + " paint schemes.");
    ApplySeasonPaints(form);
  }
  KeepPaintSeason(form);
}

void KeepPaintSeason(TMainForm& form) {
  KeepCampaignSection(form, kPaintSeasonSection,
                      std::vector<std::string>{SeasonWord(form.MapSeason)});
}
