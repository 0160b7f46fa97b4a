#include "mission_results/scored_marks.h"

#include <optional>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/text.h"

ScoredMark MarkHolding(TMainForm& form, const std::string& stamp) {
  if (stamp == form.LogFileDate) return ScoredMark::kSettings;
  if (stamp.empty()) return ScoredMark::kNone;
  const std::optional<std::vector<std::string>> campaign =
      KeptCampaignSection(form, kLogFileDateSection);
  if (campaign && !campaign->empty() && Trim(campaign->front()) == Trim(stamp)) {
    return ScoredMark::kCampaign;
  }
  return ScoredMark::kNone;
}

void MarkScored(TMainForm& form, const std::string& stamp) {
  form.LogFileDate = stamp;
  KeepCampaignSection(form, kLogFileDateSection, std::vector<std::string>{stamp});
}
