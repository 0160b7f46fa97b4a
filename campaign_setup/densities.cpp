/*
 * Turns the text chosen in each density box into a numeric level. A choice's position in kChoices
 * picks the same position in the kind's level table, so the three tables follow kChoices' order.
 * Each box change stores its level in its form field and saves the settings; TakeAllDensities does
 * all three with a single save.
 */
#include "campaign_setup/densities.h"

#include <array>

#include "app/main_form.h"
#include "campaign_data/settings_file.h"

namespace {

constexpr std::array<const char*, 6> kChoices{"Full",     "Dense",  "Heavy",
                                              "Moderate", "Sparse", "None"};
// Example: "Sparse" is position 4, giving 5 here, 8 for columns and 20 for squadrons; "None" gives
// 999, 99 and 99.
constexpr std::array<int, 6> kStationaryLevels{0, 2, 3, 4, 5, 999};
constexpr std::array<int, 6> kColumnLevels{0, 2, 3, 4, 8, 99};
constexpr std::array<int, 6> kSquadronLevels{0, 3, 6, 12, 20, 99};

// The squadron table is reached through the break, so a kind not named above also falls to it.
const std::array<int, 6>& LevelsOf(DensityKind kind) {
  switch (kind) {
    case DensityKind::kStationary:
      return kStationaryLevels;
    case DensityKind::kColumn:
      return kColumnLevels;
    case DensityKind::kSquadron:
      break;
  }
  return kSquadronLevels;
}

// A text that is no choice leaves `level` as it was.
void TakeLevel(DensityKind kind, const TComboBox& box, int& level) {
  if (const std::optional<int> chosen = DensityLevel(kind, box.Text)) level = *chosen;
}

void TakeDensity(TMainForm& form, DensityKind kind, const TComboBox& box, int& level) {
  TakeLevel(kind, box, level);
  WriteIni(form);
}

}  // namespace

std::optional<int> DensityLevel(DensityKind kind, const std::string& choice) {
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    if (choice == kChoices[i]) return LevelsOf(kind)[i];
  }
  return std::nullopt;
}

void SObjectDChangeSender(TMainForm& form) {
  TakeDensity(form, DensityKind::kStationary, form.SObjectD, form.StationaryDensityLevel);
}

void ColumnDensityChangeSender(TMainForm& form) {
  TakeDensity(form, DensityKind::kColumn, form.ColumnDensity, form.ColumnDensityLevel);
}

void SquadronDensityChangeSender(TMainForm& form) {
  TakeDensity(form, DensityKind::kSquadron, form.SquadronDensity, form.SquadronDensityLevel);
}

void TakeAllDensities(TMainForm& form) {
  TakeLevel(DensityKind::kStationary, form.SObjectD, form.StationaryDensityLevel);
  TakeLevel(DensityKind::kColumn, form.ColumnDensity, form.ColumnDensityLevel);
  TakeLevel(DensityKind::kSquadron, form.SquadronDensity, form.SquadronDensityLevel);
  WriteIni(form);
}

// The handlers keep a reference to the form, so the form must outlive the boxes' handlers.
void WireDensities(TMainForm& form) {
  form.SObjectD.OnChange = [&form] { SObjectDChangeSender(form); };
  form.ColumnDensity.OnChange = [&form] { ColumnDensityChangeSender(form); };
  form.SquadronDensity.OnChange = [&form] { SquadronDensityChangeSender(form); };
}
