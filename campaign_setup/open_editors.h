#pragma once

class TMainForm;

// Editors left open while the campaign's files change under them: a restore copies older
// files back, a generated mission moves the campaign on. Each open editor is opened again on
// what it showed (the same squadron, the same pilot), so it shows the files as they are now;
// the labels at the top keep what the restore or the generation said, and the days the next
// mission advances stay as they were.
void ShowCampaignAgainInOpenEditors(TMainForm& form);
