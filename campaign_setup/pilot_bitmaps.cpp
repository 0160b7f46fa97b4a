#include "campaign_setup/pilot_bitmaps.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/shared_file_lines.h"
#include "campaign_data/text.h"
#include "campaign_setup/paints.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

std::optional<int> SelectedSquadron(const TMainForm& form) {
  const int squadron = form.SquadBox.ItemIndex();
  if (squadron < 0 || squadron > form.LastSquadron) return std::nullopt;
  return squadron;
}

std::optional<PilotSlot> SelectedPilot(const TMainForm& form) {
  const std::optional<int> squadron = SelectedSquadron(form);
  const int slot = form.PilotListBox.ItemIndex;
  if (!squadron || slot < 0 || slot >= kPaintedPilots) return std::nullopt;
  return PilotSlot{*squadron, slot};
}

void ReadSquadronBlocks(TMainForm& form, RecordFile file, LoadedFile& read,
                        const std::function<void(PilotSlot, std::string_view)>& take) {
  const std::string path = form.CampaignFolder + RecordFileName(file);
  if (!FileExists(path)) {
    read = LoadedFile{};
    return;
  }
  std::shared_ptr<const TextLines> lines = ReadSharedFileLines(path);
  read = LoadedFile{path, InspectFileText(lines->Bytes())};
  RefuseCutRecordFile(form, file, PilotLinesIn(*lines), read);
  // The read found any control character there is to blank.
  BlankControlCharactersOf(lines, read.report);
  FileReadReport& report = read.report;
  PilotSlot at;
  int line_number = 0;
  bool extra_blocks_reported = false;
  int extra_lines_reported_for = -1;
  const auto end_block = [&] {
    if (at.squadron >= 0 && at.squadron <= form.LastSquadron && at.slot < kPaintedPilots) {
      report.Add("the block of " + form.SquadronTable[at.squadron].SquadronName + " holds " +
                 IntToStr(at.slot) + " of its 16 pilots");
    }
  };
  for (const std::string_view line : *lines) {
    ++line_number;
    if (line.find('[') != std::string_view::npos) {
      end_block();
      ++at.squadron;
      at.slot = 0;
      continue;
    }
    if (at.squadron < 0) {
      report.Refused(line_number, "lies before the first squadron's block");
    } else if (at.squadron > form.LastSquadron) {
      // Without squadrons loaded no block has a place; that is no fault of the file.
      if (!extra_blocks_reported && form.LastSquadron >= 0) {
        report.Add("more blocks than the campaign's " + IntToStr(form.LastSquadron + 1) +
                   " squadrons from line " + IntToStr(line_number) + " on");
      }
      extra_blocks_reported = true;
    } else if (at.slot >= kPaintedPilots) {
      if (extra_lines_reported_for != at.squadron) {
        report.Add("the block of " + form.SquadronTable[at.squadron].SquadronName +
                   " holds more than 16 pilots from line " + IntToStr(line_number) + " on");
      }
      extra_lines_reported_for = at.squadron;
    } else {
      take(at, TrimView(line));
      ++at.slot;
    }
  }
  end_block();
  if (at.squadron < form.LastSquadron) {
    report.Add("blocks for " + IntToStr(at.squadron + 1) + " of the campaign's " +
               IntToStr(form.LastSquadron + 1) + " squadrons");
  }
}

std::vector<std::string> BitmapChoices(const std::string& first, const std::string& folder) {
  std::vector<std::string> choices{first};
  for (std::string& name : ListDirectory(folder, "*.bmp")) choices.push_back(std::move(name));
  return choices;
}

bool PreviewBitmap(TMainForm& form, TImage& image, const std::string& path) {
  if (!FileExists(path)) return false;
  ShowBitmapPreview(form, image, path);
  image.Visible = true;
  return true;
}
