#include "mission_results/scored_marks.h"

#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/text.h"

ScoredMark MarkHolding(TMainForm& form, const std::string& stamp) {
  const bool scored_here = stamp == form.LogFileDate;
  // A block without a stamp cannot be marked: only the settings' empty mark can speak for it.
  if (stamp.empty()) return scored_here ? ScoredMark::kSettings : ScoredMark::kNone;
  const std::optional<std::vector<std::string>> campaign =
      KeptCampaignSection(form, kLogFileDateSection);
  if (!campaign) return scored_here ? ScoredMark::kSettings : ScoredMark::kNone;
  // The note of what scored the last flight names its stamp too: a mark damaged on its own does
  // not let the flight be scored again.
  const bool marked = !campaign->empty() && Trim(campaign->front()) == Trim(stamp);
  if (!marked && !ScoringNoteOf(form, stamp)) return ScoredMark::kNone;
  return scored_here ? ScoredMark::kSettings : ScoredMark::kCampaign;
}

void MarkScored(TMainForm& form, const std::string& stamp) {
  form.LogFileDate = stamp;
  KeepCampaignSection(form, kLogFileDateSection, std::vector<std::string>{stamp});
}

void MarkScoredNow(TMainForm& form, const std::string& stamp) {
  MarkScored(form, stamp);
  KeepCampaignSection(
      form, kScoredBySection,
      std::vector<std::string>{stamp, form.ScoringOperation, form.CampaignDateText});
}

std::optional<ScoringNote> ScoringNoteOf(TMainForm& form, const std::string& stamp) {
  if (stamp.empty()) return std::nullopt;
  const std::optional<std::vector<std::string>> note = KeptCampaignSection(form, kScoredBySection);
  if (!note || note->size() < 3 || Trim((*note)[0]) != Trim(stamp)) return std::nullopt;
  return ScoringNote{Trim((*note)[1]), Trim((*note)[2])};
}

void ForgetCampaignScoredMark(TMainForm& form) {
  KeepCampaignSection(form, kLogFileDateSection, std::nullopt);
  KeepCampaignSection(form, kScoredBySection, std::nullopt);
}
