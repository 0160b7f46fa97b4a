#include "campaign_setup/backup_damage.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_setup/backup_files.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The campaign files that every pass reads as tables and then refuses, or saves again with the
// damaged original kept beside them. The others may stay as they are for good: the pass takes
// the extra buildings, houses, rockets and cameras line by line as a player edited them (often
// without a line break at the end), rewrites the pilots' events only when it scores a flight and
// never reads the locations.
constexpr std::array<std::string_view, 8> kFilesEveryPassRewrites{
    "squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
    "pilot.tavrek",     "paints.tavrek",   "noseart.tavrek", "territory.tavrek"};

}  // namespace

std::vector<DamagedOriginal> DamagedOriginals(const TMainForm& form) {
  std::vector<DamagedOriginal> originals;
  if (form.CampaignFolder.empty()) return originals;
  for (std::string_view file : kCampaignFiles) {
    for (std::string& path : DamagedCopiesOf(form.CampaignFolder + std::string(file))) {
      originals.push_back({file, std::move(path)});
    }
  }
  return originals;
}

std::string DamagedCampaignFile(TMainForm& form) {
  for (const RecordFile counted : kEveryRecordFile) {
    const std::string name = RecordFileName(counted);
    if (!FileExists(form.CampaignFolder + name) && RecordedCount(form, counted).value_or(0) > 0) {
      return name + " (missing, though campaign.tavrek counts its records)";
    }
  }
  for (std::string_view file : kFilesEveryPassRewrites) {
    const std::string path = form.CampaignFolder + std::string(file);
    if (!FileExists(path)) continue;
    const std::shared_ptr<const TextLines> text = form.FileReads.Lines(path);
    std::string fault = InspectFileText(*text).Faults();
    if (fault.empty() && file == "campaign.tavrek") fault = CampaignFileGaps(*text);
    if (!fault.empty()) return std::string(file) + " (" + fault + ")";
  }
  return std::string();
}
