// The program knows what it wrote: each save of a campaign file records the file's size and
// digest in campaign.tavrek, the campaign file its own; a file whose bytes differ from its record
// was changed outside the program, one gone while recorded was lost, and a campaign file without
// the record (an older program's) checks nothing and gains it at its next save.

#include "campaign_data/campaign_digests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/support/campaign_world.h"

using ::testing::StartsWith;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A campaign file made by hand (it lacks the program's first line), as an older program read it.
const std::string kOlderRecord =
    "[Map]\r\nKursk\r\n\r\n[Records]\r\nSquadrons=2\r\n\r\n[Mission]\r\nPreference=0\r\n";

TEST(SealedCampaignText, HoldsItsOwnLineBeforeTheMissionKeysAndSpeaksForItsText) {
  const std::string sealed = SealedCampaignText(kOlderRecord);
  EXPECT_THAT(sealed, HasSubstr("Squadrons=2\r\n\r\n[Digests]\r\ncampaign.tavrek="));
  EXPECT_THAT(sealed, HasSubstr("\r\n\r\n[Mission]\r\nPreference=0\r\n"));
  EXPECT_EQ(CampaignTextState(sealed), WrittenState::kAsWritten);
  // Sealed again, it is the same text: its own line is no part of what it speaks for.
  EXPECT_EQ(SealedCampaignText(sealed), sealed);
  EXPECT_EQ(CampaignTextState(kOlderRecord), WrittenState::kUnrecorded);
}

TEST(SealedCampaignText, AnyChangeOfTheTextIsSeen) {
  const std::string sealed = SealedCampaignText(kOlderRecord);
  std::string same_size = sealed;
  same_size[same_size.find("Kursk") + 1] = 'a';
  std::string own_line_gone = sealed;
  const size_t own = own_line_gone.find("campaign.tavrek=");
  own_line_gone.erase(own, own_line_gone.find("\r\n", own) + 2 - own);
  for (const std::string& changed :
       {same_size, sealed.substr(0, sealed.size() - 2), sealed + "Fuel=100%\r\n", own_line_gone}) {
    EXPECT_EQ(CampaignTextState(changed), WrittenState::kChanged) << changed;
  }
}

class RecordedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    world.campaign.Write("campaign.tavrek", kOlderRecord);
    world.campaign.Write("events.dat", "A - EVENT: 01/07/1943: Reported for duty.\r\n");
  }
  CampaignWorld world;
  TMainForm& form = world.form;
};

TEST_F(RecordedFiles, AFileIsUnrecordedUntilTheProgramSavesIt) {
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kUnrecorded);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kCampaign), WrittenState::kUnrecorded);
  EXPECT_FALSE(ChangedOutsideTheProgram(form, WrittenFile::kEvents));
  RecordWritten(form, WrittenFile::kEvents);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kAsWritten);
  // The campaign file gained the section, and speaks for itself from then on.
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kCampaign), WrittenState::kAsWritten);
  EXPECT_THAT(world.campaign.Read("campaign.tavrek"), HasSubstr("[Digests]\r\ncampaign.tavrek="));
  EXPECT_THAT(world.campaign.Read("campaign.tavrek"), HasSubstr("\r\nevents.dat=43 "));
}

TEST_F(RecordedFiles, AFileChangedOrLostOutsideTheProgramIsToldApartAndNamedOnce) {
  RecordWritten(form, WrittenFile::kEvents);
  // The same size, one letter changed.
  world.campaign.Write("events.dat", "A - EVENT: 01/07/1943: Reported for dutY.\r\n");
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kChanged);
  EXPECT_TRUE(ChangedOutsideTheProgram(form, WrittenFile::kEvents));
  EXPECT_TRUE(ChangedOutsideTheProgram(form, WrittenFile::kEvents));
  const std::string named = "events.dat in " + world.campaign.Path() +
                            " was changed outside the program since it last saved it: it holds 43 ";
  EXPECT_EQ(form.ErrorText.find(named), form.ErrorText.rfind(named));
  EXPECT_TRUE(world.Logged(named));
  EXPECT_EQ(FilesChangedOutsideTheProgram(form), "events.dat (changed since the program wrote it)");
  // Saved again by the program before a pass took it (the start of a window, say), it is the
  // changed file still, for the next run too; the end of a pass makes it the program's, and the
  // Generate Mission to come still knows it was changed.
  RecordWritten(form, WrittenFile::kEvents);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kChanged);
  TakeChangedFilesAsWritten(form);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kAsWritten);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kCampaign), WrittenState::kAsWritten);
  EXPECT_EQ(FilesChangedOutsideTheProgram(form), "events.dat (changed since the program wrote it)");
  ForgetFilesChangedOutside(form);
  EXPECT_EQ(FilesChangedOutsideTheProgram(form), "");

  ASSERT_TRUE(DeleteFile(world.campaign.Path() + "events.dat"));
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kMissing);
  EXPECT_EQ(FilesChangedOutsideTheProgram(form),
            "events.dat (missing, though campaign.tavrek records it)");
  // Removed on purpose, it is no longer recorded.
  ForgetWritten(form, WrittenFile::kEvents);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kUnrecorded);
  EXPECT_THAT(world.campaign.Read("campaign.tavrek"), Not(HasSubstr("events.dat=")));
}

// The campaign file itself changed outside the program: the saves that follow leave its own line
// out, so that a run ending there leaves it changed for the next one; the end of a pass seals it.
TEST_F(RecordedFiles, AChangedCampaignFileStaysChangedThroughItsSavesUntilAPassTakesIt) {
  RecordWritten(form, WrittenFile::kEvents);
  const std::string sealed = world.campaign.Read("campaign.tavrek");
  std::string changed = sealed;
  changed[changed.find("Kursk") + 1] = 'a';
  world.campaign.Write("campaign.tavrek", changed);
  EXPECT_TRUE(ChangedOutsideTheProgram(form, WrittenFile::kCampaign));

  KeepCampaignSection(form, kNewCampaignSection, std::vector<std::string>{"N"});
  EXPECT_THAT(world.campaign.Read("campaign.tavrek"), HasSubstr("[NewCampaign]\r\nN\r\n"));
  EXPECT_EQ(CampaignTextState(world.campaign.Read("campaign.tavrek")), WrittenState::kChanged);

  TakeChangedFilesAsWritten(form);
  EXPECT_EQ(CampaignTextState(world.campaign.Read("campaign.tavrek")), WrittenState::kAsWritten);
  EXPECT_THAT(world.campaign.Read("campaign.tavrek"), HasSubstr("Karsk"));
}

// Within a unit of work the save is held back to its end: what is recorded is what then reaches
// the disk, so that a campaign file written in the same unit speaks for it.
TEST_F(RecordedFiles, TheRecordOfAHeldSaveIsThatOfTheBytesThatReachTheDisk) {
  {
    WriteBehindUnit unit(form.KeptWrites);
    form.KeptWrites.Write(world.campaign.Path() + "events.dat", "first\r\n");
    RecordWritten(form, WrittenFile::kEvents);
    form.KeptWrites.Write(world.campaign.Path() + "events.dat", "the last save\r\n");
    RecordWritten(form, WrittenFile::kEvents);
    unit.Complete();
  }
  EXPECT_EQ(world.campaign.Read("events.dat"), "the last save\r\n");
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kEvents), WrittenState::kAsWritten);
  EXPECT_EQ(WrittenStateOf(form, WrittenFile::kCampaign), WrittenState::kAsWritten);
}

// A file changed outside the program is refused for any fault its read found; one the program
// wrote as it is keeps the older rules (damaged_files.h).
TEST_F(RecordedFiles, AChangedFileWhoseReadFoundAFaultIsRefusedAndKept) {
  RecordWritten(form, WrittenFile::kEvents);
  const std::string path = world.campaign.Path() + "events.dat";
  LoadedFile read{path, FileReadReport{}};
  read.report.Refused(1, "is no event");
  RefuseChangedFile(form, WrittenFile::kEvents, read);
  EXPECT_FALSE(FileExists(path + ".damaged"));

  world.campaign.Write("events.dat", "no event at all\r\n");
  try {
    RefuseChangedFile(form, WrittenFile::kEvents, read);
    ADD_FAILURE() << "not refused";
  } catch (const ProgramError& error) {
    EXPECT_THAT(error.what(),
                StartsWith("events.dat in " + world.campaign.Path() +
                           " was changed outside the program since it last saved it, and does not "
                           "read as the program writes it: line 1 is no event. It is kept as "
                           "events.dat.damaged beside it"));
  }
  EXPECT_TRUE(read.refused);
  EXPECT_EQ(world.campaign.Read("events.dat.damaged"), "no event at all\r\n");
}

}  // namespace
