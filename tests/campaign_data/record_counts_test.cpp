// The campaign keeps how many squadrons, columns and static objects its files hold: a record
// file cut short at a record boundary is refused and kept as it was, never read as a smaller
// campaign and saved over; the count follows every save so that it never counts more than the
// file holds; a campaign file of an older program, without the counts, reads as it did.

#include "campaign_data/record_counts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/campaign_world.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;

const std::string kSampleRecords =
    "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\n\r\n";

// The sample campaign with its map loaded; `counted`: its campaign file records its files'
// counts, as one the program saved does.
class SampleFiles {
 public:
  explicit SampleFiles(bool counted) {
    InstallSample(world);
    if (counted) {
      std::string record = Read("campaign.tavrek");
      record.insert(record.find("[Mission]"), kSampleRecords);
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
    // A squadron file without any squadron is refused as such already.
    for (int kept = c.file == std::string("squadrons.tavrek") ? 1 : 0; kept < c.records; ++kept) {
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
  UpDateCampaignInfo(sample.Form());
  EXPECT_THAT(sample.Read("campaign.tavrek"),
              HasSubstr("[BackUp]\r\n\r\n\r\n" + kSampleRecords + "[Mission]\r\n"));
  // A squadron deleted: the count follows the file.
  sample.Form().SquadronTable[5].SquadronName.clear();
  SaveSquadrons(sample.Form(), 0);
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kSquadrons), 21);
  EXPECT_EQ(RecordedCount(sample.Form(), RecordFile::kColumns), 21);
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

// A campaign file that lacks a part the program always writes is damaged: no count is written
// into it, and it stays as it is for the user to restore.
TEST(RecordCounts, ADamagedCampaignFileIsNotWrittenInto) {
  CampaignWorld world;
  const std::string cut = "[Campaign]\r\nGrandCampaign\r\n\r\n[Map]\r\nKursk\r\n";
  world.campaign.Write("campaign.tavrek", cut);
  bool written = false;
  SaveCounted(world.form, RecordFile::kSquadrons, 4, [&] { written = true; });
  EXPECT_TRUE(written);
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
