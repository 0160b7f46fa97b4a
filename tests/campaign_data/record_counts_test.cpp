// The campaign keeps how many squadrons, columns, static objects, pilots and pilots' skins and
// nose art its files hold: a record file cut short at a record boundary is refused and kept as
// it was, never read as a smaller campaign and saved over; the count follows every save so that
// it never counts more than the file holds; a campaign file of an older program, without the
// counts, reads as it did.

#include "campaign_data/record_counts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/backup_damage.h"
#include "campaign_setup/nose_art.h"
#include "campaign_setup/paints.h"
#include "mission_results/events_file.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/pilot_roster_table.h"
#include "platform/change_watch.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/support/campaign_record_text.h"
#include "tests/support/campaign_world.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;

// The counts of the files the sample ships. Its roster, and the pilots' skins and nose art,
// are counted by the save that first writes them: counted before they are there, they would be
// lost files.
const std::string kShippedRecords =
    "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\n\r\n";
// Every count once the roster is saved; the events have none before their first save.
const std::string kSampleRecords =
    "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\nPilots=352\r\n"
    "Paints=352\r\nNoseArt=352\r\nEvents=\r\n\r\n";
constexpr int kSamplePilots = 22 * 16;

// The sample campaign with its map loaded; `counted`: its campaign file records its files'
// counts, as one the program saved does.
class SampleFiles {
 public:
  explicit SampleFiles(bool counted) {
    InstallSample(world);
    if (counted) {
      std::string record = Read("campaign.tavrek");
      record.insert(record.find("[Mission]"), kShippedRecords);
      Write("campaign.tavrek", record);
    }
    CampaignInfo(Form());
    MapList(Form(), Form().MapName);
    TargetLocations(Form());
  }
  TMainForm& Form() { return *world.form; }
  std::string Folder() const { return SampleCampaignFolder(world); }
  std::string Read(const std::string& file) const { return ReadFileBytes(Folder() + file); }
  void Write(const std::string& file, const std::string& bytes) const {
    WriteTextFile(Folder() + file, bytes);
  }

  TestWorld world;
};

struct RecordFileCase {
  RecordFile kind;
  const char* file;
  int records;          // in the sample
  size_t header_lines;  // before the first record
  size_t record_lines;  // of one record
  const char* noun;
  const char* key;
  std::function<void(TMainForm&)> load;
  int TMainForm::*last;  // the loaded table's last index
};

const std::vector<RecordFileCase>& RecordFiles() {
  static const std::vector<RecordFileCase> cases{
      {RecordFile::kSquadrons, "squadrons.tavrek", 22, 0, 8, "squadrons",
       "Squadrons=", [](TMainForm& form) { SquadronList(form, "OFF"); }, &TMainForm::LastSquadron},
      {RecordFile::kColumns, "columns.tavrek", 21, 0, 1, "columns", "Columns=", ColumnList,
       &TMainForm::LastColumn},
      {RecordFile::kStationary, "stationary.tavrek", 41, 1, 1, "static objects",
       "StationaryObjects=", StationaryList, &TMainForm::LastStationary},
  };
  return cases;
}

// Every record boundary of each file: the load stops with the file, both counts and what to do
// named, the file stays as it is and a copy of it is kept beside it. The whole file loads.
TEST(RecordCounts, AFileCutAtAnyRecordBoundaryIsRefusedAndKeptAsItWas) {
  SampleFiles sample(true);
  for (const RecordFileCase& c : RecordFiles()) {
    const std::string whole = sample.Read(c.file);
    const std::vector<std::string> lines = SplitTextLines(whole);
    ASSERT_EQ(lines.size(), c.header_lines + c.records * c.record_lines) << c.file;
    for (int kept = 0; kept < c.records; ++kept) {
      SCOPED_TRACE(std::string(c.file) + " cut after " + std::to_string(kept) + " records");
      const std::string cut = JoinLinesCrLf(std::vector<std::string>(
          lines.begin(),
          lines.begin() + static_cast<long>(c.header_lines + kept * c.record_lines)));
      sample.Write(c.file, cut);
      DeleteFile(sample.Folder() + c.file + ".damaged");
      const std::string error =
          std::string(c.file) + " in " + sample.Folder() + " is damaged: it holds " +
          std::to_string(kept) + " " + c.noun + ", but campaign.tavrek records " +
          std::to_string(c.records) + " (it was cut short, most likely). It is kept as " + c.file +
          ".damaged beside it and left as it is; restore it from a backup (or, if " + c.noun +
          " were taken out of it on purpose, set \"" + c.key +
          "\" under [Records] in campaign.tavrek to " + std::to_string(kept) + ").";
      try {
        c.load(sample.Form());
        ADD_FAILURE() << "the cut file was loaded";
      } catch (const ProgramError& refused) {
        EXPECT_EQ(refused.what(), error);
      }
      EXPECT_THAT(sample.Form().ErrorText, HasSubstr(error));
      EXPECT_EQ(sample.Read(c.file), cut);
      EXPECT_EQ(sample.Read(std::string(c.file) + ".damaged"), cut);
    }
    sample.Write(c.file, whole);
    c.load(sample.Form());
    EXPECT_EQ(sample.Form().*c.last, c.records - 1) << c.file;
  }
}

// A squadron file cut inside its first squadron holds none: it is refused as cut, and kept, as
// any other cut of a file the campaign counts.
TEST(RecordCounts, ASquadronFileCutInsideItsFirstSquadronIsRefusedAsCut) {
  SampleFiles sample(true);
  const std::vector<std::string> lines = SplitTextLines(sample.Read("squadrons.tavrek"));
  for (size_t kept = 1; kept < 8; ++kept) {
    SCOPED_TRACE("cut after " + std::to_string(kept) + " lines");
    const std::string cut = JoinLinesCrLf(
        std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(kept)));
    sample.Write("squadrons.tavrek", cut);
    DeleteFile(sample.Folder() + "squadrons.tavrek.damaged");
    EXPECT_THROW(SquadronList(sample.Form(), "OFF"), ProgramError);
    EXPECT_THAT(sample.Form().ErrorText,
                HasSubstr("but campaign.tavrek records 22 (it was cut short, most likely)"));
    EXPECT_EQ(sample.Read("squadrons.tavrek"), cut);
    EXPECT_EQ(sample.Read("squadrons.tavrek.damaged"), cut);
  }
}

// The files of squadron sections, one line to a pilot: the roster and the pilots' skins and nose
// art, with the read that each load keeps.
struct SectionFileCase {
  RecordFile kind;
  const char* file;
  const char* noun;
  const char* key;
  std::function<void(TMainForm&)> load;
  LoadedFile TMainForm::*read;
  std::vector<size_t> cuts;  // the lines kept of the sample's 374, one case each
};

const std::vector<SectionFileCase>& SectionFiles() {
  constexpr size_t kSampleLines = 22 * 17;
  static const std::vector<SectionFileCase> cases = [] {
    std::vector<size_t> every_line(kSampleLines);
    for (size_t kept = 0; kept < kSampleLines; ++kept) every_line[kept] = kept;
    // The skins and the nose art have one reader: cuts before, at and after the end of a
    // section, and before the last line, stand for every line.
    const std::vector<size_t> some_lines{0, 1, 16, 17, 18, 17 * 11, 17 * 11 + 5, kSampleLines - 1};
    return std::vector<SectionFileCase>{
        {RecordFile::kPilots, "pilot.tavrek", "pilots", "Pilots=", LoadPilots,
         &TMainForm::PilotFileRead, every_line},
        {RecordFile::kPaints, "paints.tavrek", "pilots' skins", "Paints=", LoadPaints,
         &TMainForm::PaintFileRead, some_lines},
        {RecordFile::kNoseArt, "noseart.tavrek", "pilots' nose art entries",
         "NoseArt=", LoadNoseArt, &TMainForm::NoseArtFileRead, some_lines},
    };
  }();
  return cases;
}

// The sample's roster, skins and nose art as the campaign's first load builds and saves them.
void SaveSampleRoster(TMainForm& form) {
  SquadronList(form, "OFF");
  LoadPilots(form);
  SavePilot(form, 0);
}

// Each file of squadron sections cut at a line boundary, at the end of a squadron's section or
// inside one (the roster at every one): the file is refused before a value of it is taken, never
// read as a smaller one whose missing squadrons get new pilots or the squadron's skin; the file
// stays as it is, kept beside it. The whole file loads.
TEST(RecordCounts, AFileOfSquadronSectionsCutAtAnyLineIsRefusedAndKeptAsItWas) {
  SampleFiles sample(true);
  TMainForm& form = sample.Form();
  SaveSampleRoster(form);
  for (const SectionFileCase& c : SectionFiles()) {
    const std::string whole = sample.Read(c.file);
    const std::vector<std::string> lines = SplitTextLines(whole);
    ASSERT_EQ(lines.size(), 22u * 17u) << c.file;
    for (const size_t kept : c.cuts) {
      SCOPED_TRACE(std::string(c.file) + " cut after line " + std::to_string(kept));
      const std::string cut = JoinLinesCrLf(
          std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(kept)));
      sample.Write(c.file, cut);
      DeleteFile(sample.Folder() + c.file + ".damaged");
      const int pilots = static_cast<int>(kept - (kept + 16) / 17);
      const std::string error =
          std::string(c.file) + " in " + sample.Folder() + " is damaged: it holds " +
          std::to_string(pilots) + " " + c.noun + ", but campaign.tavrek records " +
          std::to_string(kSamplePilots) + " (it was cut short, most likely). It is kept as " +
          c.file + ".damaged beside it and left as it is; restore it from a backup (or, if " +
          c.noun + " were taken out of it on purpose, set \"" + c.key +
          "\" under [Records] in campaign.tavrek to " + std::to_string(pilots) + ").";
      try {
        c.load(form);
        ADD_FAILURE() << "the cut file was loaded";
      } catch (const ProgramError& refused) {
        EXPECT_EQ(refused.what(), error);
      }
      EXPECT_EQ(sample.Read(c.file), cut);
      EXPECT_EQ(sample.Read(std::string(c.file) + ".damaged"), cut);
    }
    sample.Write(c.file, whole);
    c.load(form);
    EXPECT_TRUE((form.*c.read).report.WholeAndClean()) << c.file;
  }
  const std::vector<std::string> roster = SplitTextLines(sample.Read("pilot.tavrek"));
  LoadPilots(form);
  EXPECT_EQ(form.PilotRoster[RosterIndex(21, 15)].RosterName,
            Trim(roster.back().substr(14, roster.back().find(" @") - 14)));
}

struct LastRecordCase {
  RecordFile kind;
  const char* file;
  std::function<void(TMainForm&)> load;
  size_t last_record_lines;  // the lines of the file's last record
};

// Every record file cut inside its last record: at each byte of its last line, and for the
// squadrons' blocks at each line boundary inside the last block too. No cut is read as a record
// with what it lost, to be saved so: each is refused and kept as it was. The last line without
// its LF alone is whole, and loads; without its CR LF it is refused, as it may be cut short
// anywhere.
TEST(RecordCounts, AFileCutInsideItsLastRecordIsRefusedAndKeptAsItWas) {
  SampleFiles sample(true);
  TMainForm& form = sample.Form();
  const LastRecordCase cases[] = {
      {RecordFile::kSquadrons, "squadrons.tavrek", [](TMainForm& f) { SquadronList(f, "OFF"); }, 8},
      {RecordFile::kColumns, "columns.tavrek", ColumnList, 1},
      {RecordFile::kStationary, "stationary.tavrek", StationaryList, 1},
      {RecordFile::kPilots, "pilot.tavrek", LoadPilots, 1},
      {RecordFile::kPaints, "paints.tavrek", LoadPaints, 1},
      {RecordFile::kNoseArt, "noseart.tavrek", LoadNoseArt, 1},
  };
  SaveSampleRoster(form);
  for (const LastRecordCase& c : cases) {
    const std::string whole = sample.Read(c.file);
    ASSERT_TRUE(whole.ends_with("\r\n")) << c.file;
    const size_t last_line = whole.rfind("\r\n", whole.size() - 3) + 2;
    std::vector<size_t> cuts;
    for (size_t end = last_line + 1; end < whole.size() - 2; ++end) cuts.push_back(end);
    size_t line_start = last_line;
    for (size_t line = 1; line < c.last_record_lines; ++line) {
      line_start = whole.rfind("\r\n", line_start - 3) + 2;
      cuts.push_back(line_start);
    }
    for (const size_t end : cuts) {
      SCOPED_TRACE(std::string(c.file) + " cut to " + std::to_string(end) + " of " +
                   std::to_string(whole.size()) + " bytes");
      const std::string cut = whole.substr(0, end);
      sample.Write(c.file, cut);
      DeleteFile(sample.Folder() + c.file + ".damaged");
      try {
        c.load(form);
        ADD_FAILURE() << "the cut file was loaded";
      } catch (const ProgramError& refused) {
        EXPECT_THAT(refused.what(),
                    HasSubstr(std::string(c.file) + " in " + sample.Folder() + " is damaged: "));
      }
      EXPECT_EQ(sample.Read(c.file), cut);
      EXPECT_EQ(sample.Read(std::string(c.file) + ".damaged"), cut);
    }
    const std::string without_line_end = whole.substr(0, whole.size() - 2);
    sample.Write(c.file, without_line_end);
    try {
      c.load(form);
      ADD_FAILURE() << c.file << ": the file without its last line end was loaded";
    } catch (const ProgramError& refused) {
      EXPECT_THAT(refused.what(), HasSubstr(" ends inside a record, without a line end (it was cut "
                                            "short, most likely). It is kept as "));
      EXPECT_THAT(refused.what(), HasSubstr("(or, if it was edited by hand, end its last line "
                                            "with a line break)."));
    }
    sample.Write(c.file, whole.substr(0, whole.size() - 1));
    EXPECT_NO_THROW(c.load(form)) << c.file;
    sample.Write(c.file, whole);
    c.load(form);
  }
}

// A campaign file without the counts, as an older program wrote it, checks nothing: a cut file
// loads as it did.
TEST(RecordCounts, AnOlderCampaignFileWithoutCountsLoadsTheFilesAsBefore) {
  SampleFiles sample(false);
  for (const RecordFileCase& c : RecordFiles()) {
    const std::vector<std::string> lines = SplitTextLines(sample.Read(c.file));
    sample.Write(c.file,
                 JoinLinesCrLf(std::vector<std::string>(
                     lines.begin(),
                     lines.begin() + static_cast<long>(c.header_lines + 2 * c.record_lines))));
    c.load(sample.Form());
    EXPECT_EQ(sample.Form().*c.last, 1) << c.file;
  }
  // A roster of three squadrons for the campaign's 22 loads as it did: the missing ones keep
  // the slots as they were, the read is not whole.
  SampleFiles roster_sample(false);
  TMainForm& form = roster_sample.Form();
  SquadronList(form, "OFF");
  LoadPilots(form);
  std::string record = roster_sample.Read("campaign.tavrek");
  const std::string count = "Pilots=" + std::to_string(kSamplePilots) + "\r\n";
  ASSERT_NE(record.find(count), std::string::npos);
  roster_sample.Write("campaign.tavrek",
                      WithoutDigests(record.erase(record.find(count), count.size())));
  const std::vector<std::string> roster = SplitTextLines(roster_sample.Read("pilot.tavrek"));
  roster_sample.Write("pilot.tavrek", JoinLinesCrLf(std::vector<std::string>(
                                          roster.begin(), roster.begin() + 3 * 17)));
  LoadPilots(form);
  EXPECT_FALSE(form.PilotFileRead.report.WholeAndClean());
}

// A campaign file of the program before the pilots' skins and nose art were counted: the four
// counts it holds stay, the skins and nose art cut short load as they did, and the next save of
// the roster counts them beside the four.
TEST(RecordCounts, AnOlderCampaignFileCountsTheSkinsAndNoseArtFromTheirNextSave) {
  SampleFiles sample(false);
  TMainForm& form = sample.Form();
  SaveSampleRoster(form);
  const std::string older_records =
      "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\nPilots=352\r\n\r\n";
  std::string record = sample.Read("campaign.tavrek");
  const size_t section = record.find("[Records]\r\n");
  ASSERT_NE(section, std::string::npos);
  record.replace(section, record.find("\r\n\r\n", section) + 4 - section, older_records);
  sample.Write("campaign.tavrek", WithoutDigests(record));
  for (const SectionFileCase& c : SectionFiles()) {
    if (c.kind == RecordFile::kPilots) continue;
    SCOPED_TRACE(c.file);
    EXPECT_EQ(RecordedCount(form, c.kind), std::nullopt);
    const std::vector<std::string> lines = SplitTextLines(sample.Read(c.file));
    sample.Write(c.file,
                 JoinLinesCrLf(std::vector<std::string>(lines.begin(), lines.begin() + 3 * 17)));
    EXPECT_NO_THROW(c.load(form));
    EXPECT_FALSE((form.*c.read).report.WholeAndClean());
    // The save that follows keeps the file as it was beside it.
    sample.world.dialogs->ExpectMessage(
        std::string(c.file) + " was not read whole (blocks for 3 of the campaign's 22 squadrons)",
        ModalResult::kOk);
  }
  SavePilot(form, 0);
  EXPECT_TRUE(sample.world.dialogs->AllAnswered());
  EXPECT_THAT(sample.Read("campaign.tavrek"),
              HasSubstr(kSampleRecords + "[Digests]\r\ncampaign.tavrek="));
}

// A save records the file's count in the campaign file, where a rewrite of the record keeps it.
TEST(RecordCounts, ASaveRecordsTheCountThatTheRecordKeeps) {
  SampleFiles sample(false);
  SquadronList(sample.Form(), "OFF");
  ColumnList(sample.Form());
  StationaryList(sample.Form());
  for (const RecordFileCase& c : RecordFiles()) {
    EXPECT_EQ(RecordedCount(sample.Form(), c.kind), std::nullopt) << c.file;
  }
  SaveSquadrons(sample.Form(), 0);
  WriteColumnList(sample.Form());
  SaveStationary(sample.Form());
  for (const RecordFileCase& c : RecordFiles()) {
    EXPECT_EQ(RecordedCount(sample.Form(), c.kind), c.records) << c.file;
  }
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kPilots), std::nullopt);
  // The roster built anew at the campaign's first load is counted as it is written, and its
  // skins and nose art at its first save.
  LoadPilots(sample.Form());
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kPilots), kSamplePilots);
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kPaints), std::nullopt);
  SavePilot(sample.Form(), 0);
  for (const SectionFileCase& c : SectionFiles()) {
    EXPECT_EQ(RecordedCount(sample.Form(), c.kind), kSamplePilots) << c.file;
  }
  UpDateCampaignInfo(sample.Form());
  EXPECT_THAT(sample.Read("campaign.tavrek"),
              HasSubstr("[BackUp]\r\n\r\n\r\n[LogFileDate]\r\n\r\n\r\n" + kSampleRecords +
                        "[Digests]\r\ncampaign.tavrek="));
  // A squadron deleted: the count follows the file.
  sample.Form().SquadronTable[5].SquadronName.clear();
  SaveSquadrons(sample.Form(), 0);
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kSquadrons), 21);
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kColumns), 21);
  SavePilot(sample.Form(), 0);
  for (const SectionFileCase& c : SectionFiles()) {
    EXPECT_EQ(RecordedCount(sample.Form(), c.kind), kSamplePilots - 16) << c.file;
    EXPECT_EQ(PilotLinesIn(sample.Read(c.file)), kSamplePilots - 16) << c.file;
  }
  SquadronList(sample.Form(), "OFF");
  EXPECT_EQ(sample.Form().LastSquadron, 20);
}

// Whatever moment a save is stopped at, the campaign file never counts more records than the
// file holds: a count going down is recorded before the write, one going up after it.
TEST(RecordCounts, TheCountNeverExceedsTheFileWhileItIsWritten) {
  struct Case {
    const char* name;
    std::optional<int> before;
    int saved;
    std::optional<int> during;
  };
  const Case cases[] = {
      {"first count", std::nullopt, 5, std::nullopt},
      {"fewer", 5, 3, 3},
      {"more", 5, 8, 5},
      {"as many", 5, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignWorld world;
    std::string record = CampaignFileWithEveryPart(world.form, "[Map]\r\nKursk\r\n");
    if (c.before) {
      record = "[Records]\r\nSquadrons=3\r\nColumns=" + std::to_string(*c.before) +
               "\r\nStationaryObjects=\r\n\r\n" + record;
    }
    world.campaign.Write("campaign.tavrek", record);
    std::optional<int> during;
    SaveCounted(world.form, RecordFile::kColumns, c.saved,
                [&] { during = RecordedCount(world.form, RecordFile::kColumns); });
    EXPECT_EQ(during, c.during);
    EXPECT_EQ(RecordedCount(world.form, RecordFile::kColumns), c.saved);
    EXPECT_EQ(RecordedCount(world.form, RecordFile::kSquadrons),
              c.before ? std::optional<int>(3) : std::nullopt);
    EXPECT_EQ(RecordedCount(world.form, RecordFile::kStationary), std::nullopt);
  }
}

// Within a unit of work a counted save rewrites the campaign file once, for the file's count and
// its digest together, made when the unit's writes are: a count going down too, which is recorded
// before the file's write and the digest after it.
TEST(RecordCounts, ACountedSaveRewritesTheCampaignFileOnceWithinAUnit) {
  struct Case {
    const char* name;
    std::optional<int> before;
    int saved;
  };
  const Case cases[] = {
      {"first count", std::nullopt, 5},
      {"more", 5, 8},
      {"as many", 5, 5},
      {"fewer", 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignWorld world;
    TMainForm& form = world.form;
    std::string record = CampaignFileWithEveryPart(form, "[Map]\r\nKursk\r\n");
    if (c.before) {
      record = "[Records]\r\nSquadrons=3\r\nColumns=" + std::to_string(*c.before) +
               "\r\nStationaryObjects=\r\n\r\n" + record;
    }
    world.campaign.Write("campaign.tavrek", record);
    world.campaign.Write("columns.tavrek", "old columns\r\n");
    {
      WriteBehindUnit unit(form.KeptWrites);
      SaveCounted(form, RecordFile::kColumns, c.saved, [&form] {
        form.KeptWrites.Write(form.CampaignFolder + "columns.tavrek", "new columns\r\n");
      });
      unit.Complete();
    }
    int campaign_saves = 0;
    for (const auto& [file, saves] : form.KeptWrites.SavesInUnit()) {
      if (file.ends_with("campaign.tavrek")) campaign_saves = saves;
    }
    EXPECT_EQ(campaign_saves, 1);
    EXPECT_EQ(RecordedCount(form, RecordFile::kColumns), c.saved);
    EXPECT_EQ(WrittenStateOf(form, WrittenFile::kColumns), WrittenState::kAsWritten);
  }
}

// The campaign and its record files as the disk holds them: the first record file whose count in
// the campaign file is more than the file holds, with both numbers; empty when there is none.
std::string CountBeyondItsFileOnDisk(const std::string& folder) {
  const TextLines campaign(DiskBytes(folder + "campaign.tavrek"));
  for (const RecordFile file : kEveryRecordFile) {
    const std::optional<int> recorded = RecordedCountIn(campaign, file);
    if (!recorded) continue;
    const std::string name = RecordFileName(file);
    const std::optional<int> records = RecordsIn(file, TextLines(DiskBytes(folder + name)));
    if (!records || *records < *recorded) {
      return name + " holds " + (records ? std::to_string(*records) : "no records") +
             ", campaign.tavrek counts " + std::to_string(*recorded);
    }
  }
  return std::string();
}

// The counts the campaign file records, one after the other.
std::string RecordedCountsText(TMainForm& form) {
  std::string text;
  for (const RecordFile file : kEveryRecordFile) {
    const std::optional<int> count = RecordedCount(form, file);
    text += RecordFileName(file) + "=" + (count ? std::to_string(*count) : "") + ";";
  }
  return text;
}

// A copy of the campaign's last squadron under another name, with copies of its pilots.
void AddSquadron(TMainForm& form) {
  const int last = form.LastSquadron;
  form.SquadronTable[last + 1] = std::as_const(form.SquadronTable)[last];
  form.SquadronTable[last + 1].SquadronName += "b";
  for (int slot = 0; slot < 16; ++slot) {
    form.PilotRoster[RosterIndex(last + 1, slot)] =
        std::as_const(form.PilotRoster)[RosterIndex(last, slot)];
  }
  form.LastSquadron = last + 1;
}

void SaveSquadronsAndPilots(TMainForm& form) {
  SaveSquadrons(form, 0);
  SavePilot(form, 0);
}

// A unit of work holds its saves back and writes them at its end; whatever the order of its
// saves, and however often a count went up and down within it, at no moment between those
// writes does the campaign file on the disk count more records of a file than the file on the
// disk holds: the record files whose count goes up reach the disk before the campaign file, those
// whose count goes down after it.
TEST(RecordCounts, TheCountOnDiskNeverExceedsTheFileWhileAUnitWritesItsSaves) {
  struct Case {
    const char* name;
    std::function<void(TMainForm&)> saves;
  };
  const Case cases[] = {
      {"more squadrons, the campaign saved before",
       [](TMainForm& form) {
         UpDateCampaignInfo(form);
         AddSquadron(form);
         SaveSquadronsAndPilots(form);
       }},
      {"fewer squadrons and columns, their files saved before",
       [](TMainForm& form) {
         form.SquadronTable[1].SquadronRadio = "Radio 77";
         form.ColumnTable[0].ColumnUnitName = "Tenth_Armoured";
         SaveSquadronsAndPilots(form);
         WriteColumnList(form);
         form.SquadronTable[5].SquadronName.clear();
         SaveSquadronsAndPilots(form);
         form.LastColumn -= 1;
         WriteColumnList(form);
       }},
      {"more, then fewer, still more than before",
       [](TMainForm& form) {
         AddSquadron(form);
         AddSquadron(form);
         SaveSquadronsAndPilots(form);
         form.SquadronTable[form.LastSquadron].SquadronName.clear();
         SaveSquadronsAndPilots(form);
       }},
      {"fewer, then more, still fewer than before",
       [](TMainForm& form) {
         const std::string name = form.SquadronTable[6].SquadronName.str();
         form.SquadronTable[5].SquadronName.clear();
         form.SquadronTable[6].SquadronName.clear();
         SaveSquadronsAndPilots(form);
         form.SquadronTable[6].SquadronName = name;
         SaveSquadronsAndPilots(form);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleFiles sample(true);
    TMainForm& form = sample.Form();
    SquadronList(form, "OFF");
    ColumnList(form);
    LoadPilots(form);
    SavePilot(form, 0);
    const std::string folder = sample.Folder();
    ASSERT_EQ(CountBeyondItsFileOnDisk(folder), "");
    const std::string counts_before = RecordedCountsText(form);
    std::vector<std::string> faults;
    {
      // Told before each change to a file, with the disk as the changes before it left it.
      const ChangeWatch watch([&](const std::filesystem::path&, ChangeWatch::Change) {
        if (std::string fault = CountBeyondItsFileOnDisk(folder); !fault.empty()) {
          faults.push_back(std::move(fault));
        }
      });
      WriteBehindUnit unit(form.KeptWrites);
      c.saves(form);
      unit.Complete();
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
    EXPECT_EQ(CountBeyondItsFileOnDisk(folder), "");
    // The unit did change the counts it was to change.
    EXPECT_NE(RecordedCountsText(form), counts_before);
  }
}

// The count a save recorded for a file, 0, 1 or many, against the file removed on purpose
// (RemoveCountedFile), lost outside the program, or there. Removed, the file is gone and counted
// 0, and neither its read nor the last-mission backup takes it for a lost one; lost, it is refused
// by both wherever the count is above 0; there, it reads whole. The events stand for every file:
// one line is one record.
TEST(RecordCounts, ACountOfNoneOneOrManyAgainstTheFileRemovedLostOrThere) {
  enum class FileState { kRemoved, kLost, kThere };
  const std::pair<FileState, const char*> states[] = {
      {FileState::kRemoved, "removed"}, {FileState::kLost, "lost"}, {FileState::kThere, "there"}};
  for (const int count : {0, 1, 3}) {
    for (const auto& [state, state_name] : states) {
      SCOPED_TRACE(std::to_string(count) + " events, the file " + state_name);
      SampleFiles sample(true);
      TMainForm& form = sample.Form();
      std::string events;
      for (int line = 0; line < count; ++line) {
        events += "Ivan Barker - EVENT: 0" + std::to_string(line + 1) +
                  "/04/1945: Reported for duty.\r\n";
      }
      LoadedFile loaded;
      WriteEventsFile(form, loaded, events);
      ASSERT_EQ(RecordedCount(form, RecordFile::kEvents), count);
      ASSERT_EQ(sample.Read("events.dat"), events);
      if (state == FileState::kRemoved) {
        RemoveCountedFile(form, RecordFile::kEvents);
        EXPECT_EQ(RecordedCount(form, RecordFile::kEvents), 0);
      }
      if (state == FileState::kLost) {
        ASSERT_TRUE(DeleteFile(sample.Folder() + "events.dat"));
      }
      EXPECT_EQ(FileExists(sample.Folder() + "events.dat"), state == FileState::kThere);

      const bool refused = state == FileState::kLost && count > 0;
      const std::string missing = "events.dat in " + sample.Folder() +
                                  " is missing, but campaign.tavrek records " +
                                  std::to_string(count) + " event lines in it";
      try {
        const std::shared_ptr<const TextLines> read = ReadEventsFile(form, loaded);
        EXPECT_FALSE(refused) << "the lost file was read as an empty one";
        EXPECT_EQ(read->size(), state == FileState::kThere ? static_cast<size_t>(count) : 0u);
      } catch (const ProgramError& error) {
        EXPECT_TRUE(refused) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(missing));
      }
      EXPECT_EQ(DamagedCampaignFile(form),
                refused ? "events.dat (missing, though campaign.tavrek counts its records)" : "");
    }
  }
}

// Reads of events.dat in a run share the lines of its last read or write, and lines found clean
// are not looked through again; a file that holds a damaged line is refused at every read, the
// first one clean or not, and so is a clean file changed into a damaged one since its last read.
TEST(RecordCounts, EveryReadOfTheEventsRefusesALineDamagedSinceOrBefore) {
  const std::string clean =
      "Ivan Barker - EVENT: 01/04/1945: Reported for duty.\r\n"
      "Ivan Barker - EVENT: 02/04/1945: Shot down a Zero.\r\n";
  const std::string damaged =
      "Ivan Barker - EVENT: 01/04/1945: Reported for duty.\r\n"
      "Ivan Barker - EVENT: 02/04/194S: Shot down a Zero.\r\n";
  const std::string refusal = "line 2 holds \"02/04/194S:\" for the date of its event";
  struct ReadsCase {
    const char* name;
    std::string first;   // events.dat at the first two reads
    std::string second;  // events.dat at the two reads after
  };
  const ReadsCase cases[] = {
      {"clean throughout", clean, clean},
      {"clean, then damaged", clean, damaged},
      {"damaged throughout", damaged, damaged},
      {"damaged, then mended", damaged, clean},
  };
  for (const ReadsCase& c : cases) {
    SCOPED_TRACE(c.name);
    SampleFiles sample(true);
    TMainForm& form = sample.Form();
    LoadedFile written;
    WriteEventsFile(form, written, clean);
    ASSERT_EQ(RecordedCount(form, RecordFile::kEvents), 2);
    // The lines of every read stay held, as a reader of the file may still hold them when the
    // file is read again: lines held are not lines looked through.
    std::vector<std::shared_ptr<const TextLines>> held;
    const auto reads_of = [&](const std::string& text) {
      if (sample.Read("events.dat") != text) sample.Write("events.dat", text);
      // The two reads share what the first read, as the reads of an operation do.
      const FileReadScope read_once(form.FileReads);
      for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE("read " + std::to_string(read));
        LoadedFile loaded;
        try {
          const std::shared_ptr<const TextLines> lines = ReadEventsFile(form, loaded);
          EXPECT_EQ(text, clean) << "the damaged line was taken";
          EXPECT_EQ(lines->size(), 2u);
          held.push_back(lines);
        } catch (const ProgramError& error) {
          EXPECT_EQ(text, damaged) << error.what();
          EXPECT_THAT(error.what(), HasSubstr(refusal));
        }
      }
    };
    reads_of(c.first);
    reads_of(c.second);
  }
}

// The counts are the lines of "[Records]" up to its empty line, as an older program wrote fewer
// of them: a line of the section after it is no count, read from the campaign file's lines as
// from the campaign itself.
TEST(RecordCounts, TheCountsEndAtTheEmptyLineOfTheirSection) {
  CampaignWorld world;
  world.campaign.Write("campaign.tavrek", CampaignFileWithEveryPart(
                                              world.form,
                                              "[Map]\r\nKursk\r\n\r\n[Records]\r\nSquadrons=3\r\n"
                                              "Columns=0\r\nStationaryObjects=5\r\n\r\n"
                                              "[Notes]\r\nPilots=48\r\n\r\n"));
  const TextLines lines(world.campaign.Read("campaign.tavrek"));
  for (const RecordFile file : kEveryRecordFile) {
    SCOPED_TRACE(RecordFileName(file));
    const std::optional<int> expected = file == RecordFile::kSquadrons    ? std::optional<int>(3)
                                        : file == RecordFile::kColumns    ? std::optional<int>(0)
                                        : file == RecordFile::kStationary ? std::optional<int>(5)
                                                                          : std::nullopt;
    EXPECT_EQ(RecordedCountIn(lines, file), expected);
    EXPECT_EQ(RecordedCount(world.form, file), expected);
  }
}

// A campaign file that lacks a part the program always writes is damaged: no count is written
// into it, and it stays as it is for the user to restore. The save that was to count its file is
// refused with the campaign file named, never left uncounted without a word.
TEST(RecordCounts, ADamagedCampaignFileIsNotWrittenInto) {
  CampaignWorld world;
  const std::string cut =
      "Tavrek campaign file\r\n[Campaign]\r\nGrandCampaign\r\n\r\n[Map]\r\nKursk\r\n";
  world.campaign.Write("campaign.tavrek", cut);
  bool written = false;
  try {
    SaveCounted(world.form, RecordFile::kSquadrons, 4, [&] { written = true; });
    ADD_FAILURE() << "the count was taken without a word";
  } catch (const ProgramError& error) {
    EXPECT_THAT(error.what(), HasSubstr("campaign.tavrek in " + world.campaign.Path() +
                                        " is damaged (it ends at line 6 without the sections "));
    EXPECT_THAT(error.what(), HasSubstr("so its section [Records] cannot be set"));
  }
  EXPECT_TRUE(written);
  EXPECT_TRUE(world.Logged("so its section [Records] cannot be set"));
  EXPECT_EQ(world.campaign.Read("campaign.tavrek"), cut);
}

// A lone CR inside a line of the static objects or the columns is damage, as a NUL is: the
// record stays whole (the CR a blank), the read is logged as not whole, and the save keeps the
// file as it was beside it.
TEST(RecordFiles, ALoneCarriageReturnInsideALineSplitsNoRecordAndTheFileIsKept) {
  for (const RecordFileCase& c : RecordFiles()) {
    if (c.record_lines != 1) continue;
    SCOPED_TRACE(c.file);
    SampleFiles sample(false);
    std::vector<std::string> lines = SplitTextLines(sample.Read(c.file));
    const size_t line = c.header_lines + 4;  // the fifth record
    std::string& record = lines[line];
    const size_t blank = record.find(' ', 5);
    ASSERT_NE(blank, std::string::npos);
    std::string joined = record;
    record[blank] = '\r';
    const std::string damaged = JoinLinesCrLf(lines);
    lines[line] = joined;
    sample.Write(c.file, damaged);

    c.load(sample.Form());
    EXPECT_EQ(sample.Form().*c.last, c.records - 1);
    EXPECT_THAT(
        sample.Form().ErrorText,
        HasSubstr(std::string(c.file) + " was not read whole: line " + std::to_string(line + 1) +
                  " holds a carriage return (CR) where no line ends."));
    sample.world.dialogs->ExpectMessage(std::string(c.file) + " was not read whole (line " +
                                            std::to_string(line + 1) + " holds a carriage return",
                                        ModalResult::kOk);
    if (c.header_lines > 0) {
      LoadStationary(sample.Form());
      SaveStationary(sample.Form());
    } else {
      WriteColumnList(sample.Form());
    }
    EXPECT_TRUE(sample.world.dialogs->AllAnswered());
    EXPECT_EQ(sample.Read(std::string(c.file) + ".damaged"), damaged);
    EXPECT_EQ(SplitTextLines(sample.Read(c.file)).size(), lines.size());
  }
}

}  // namespace

// The pilot lines of a text counted whole give what a count of its lines one by one gives,
// however its lines end and wherever its headers stand.
class PilotLinesOfText : public ::testing::TestWithParam<std::string> {};

TEST_P(PilotLinesOfText, AsCountedLineByLine) {
  const std::string& text = GetParam();
  int pilots = 0;
  bool in_section = false;
  ForEachTextLine(text, [&](std::string_view line) {
    const bool header = line.find('[') != std::string_view::npos;
    if (in_section && !header) ++pilots;
    in_section = in_section || header;
  });
  EXPECT_EQ(PilotLinesIn(text), pilots);
  EXPECT_EQ(PilotLinesIn(TextLines(std::string(text))), pilots);
}

INSTANTIATE_TEST_SUITE_P(
    LineEndsAndHeaders, PilotLinesOfText,
    ::testing::Values("", "no header\r\n  a\r\n", "[A]", "[A]\r\n", "[A]\r\n  a\r\n  b",
                      "  before\r\n[A]\r\n  a\r\n[B]\r\n  b\r\n  c\r\n",
                      "[A]\n  a\n\n[B] [again]\n  b\n", "[A]\r  a\r\r\n[B]\r  b\r",
                      "[A]\r\n  a\r\n  b\r\n\r\n", "\xEF\xBB\xBF[A]\r\n  a\r\n",
                      "[A]\r\n  a\r\n\x1a  after the end\r\n  more\r\n",
                      "x[A]y[B]\r\n[C]\r\n  a [in a name]\r\n  b\r\n  c\r\n", "[A]\r\n\r",
                      "\r\n\n[A]\n\r  a\n\r\n", "[A]\r\n  a\r\n\x1a[B]\r\n  b\r\n",
                      "[A]\r\n  a [x] [y]\r\n  b\r\n[B]", "[[A]]\r\n[\r\n["));
