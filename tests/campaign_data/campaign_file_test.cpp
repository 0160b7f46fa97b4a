#include "campaign_data/campaign_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/game_campaign_folder.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/campaign_data/campaign_tables_fixture.h"
#include "tests/support/campaign_world.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

std::string Fixture(const std::string& name) {
  return ReadFileBytes(FixturesFolder() + "tables1/" + name);
}

// A freshly started program with a campaign folder; the record holds the start-up values.
struct RecordWorld : CampaignWorld {
  explicit RecordWorld(std::vector<std::string> command_line = {"tavrek"})
      : CampaignWorld(std::move(command_line)) {
    campaign_tables::WriteProgramData(world);
  }
  // The content, with each part that a campaign file must hold and it lacks added as the
  // record stands (CampaignFileWithEveryPart).
  void WriteCampaign(const std::string& content) const {
    campaign.Write("campaign.tavrek", CampaignFileWithEveryPart(form, content));
  }
  void WriteCampaignAsItIs(const std::string& content) const {
    campaign.Write("campaign.tavrek", content);
  }
  std::string CampaignFile() const { return campaign.Read("campaign.tavrek"); }
};

TEST(CampaignInfo, LoadAndSaveLeaveTheFileAsItWas) {
  RecordWorld campaign;
  // As the program writes it, with its own line of [Digests].
  const std::string original = SealedCampaignText(Fixture("campaign_round_trip.tavrek"));
  campaign.WriteCampaign(original);

  CampaignInfo(campaign.form);
  UpDateCampaignInfo(campaign.form);

  EXPECT_EQ(campaign.CampaignFile(), original);
  EXPECT_EQ(campaign.form.InfoLabel.Caption, "Campaign Preferences Saved");
  EXPECT_TRUE(campaign.Logged("Campaign Preferences Saved."));
}

// A file of an older program, without [Digests], reads as before and gains the section at its
// next save; nothing else of it changes.
TEST(CampaignInfo, AnOlderFileGainsItsDigestAtItsNextSave) {
  RecordWorld campaign;
  const std::string older = Fixture("campaign_round_trip.tavrek");
  ASSERT_EQ(older.find("[Digests]"), std::string::npos);
  campaign.WriteCampaign(older);

  CampaignInfo(campaign.form);
  EXPECT_FALSE(campaign.Logged("changed outside the program"));
  UpDateCampaignInfo(campaign.form);

  EXPECT_EQ(campaign.CampaignFile(), SealedCampaignText(older));
  EXPECT_NE(campaign.CampaignFile().find("\r\n\r\n[Digests]\r\ncampaign.tavrek="),
            std::string::npos);
}

TEST(CampaignInfo, ReadsTheRecordAndDerivesTheDate) {
  RecordWorld campaign;
  campaign.WriteCampaign(Fixture("campaign_round_trip.tavrek"));

  CampaignInfo(campaign.form);

  const TMainForm& form = campaign.form;
  EXPECT_EQ(form.RuDestroyTrigger, "Tiger");
  EXPECT_EQ(form.RuDestroyCount, 25);
  EXPECT_EQ(form.CampaignDataFolder, "C:\\Tavrek\\Data\\Kursk\\");
  EXPECT_EQ(form.MissionRadio.ItemIndex, 5);
  EXPECT_EQ(form.BugOutRadius, 15);
  EXPECT_EQ(form.ReconCount[1], 40);
  EXPECT_EQ(form.ReconCount[2], 30);
  EXPECT_EQ(form.CurrentConditions, 2);
  EXPECT_EQ(form.CampaignDay, 5);
  EXPECT_EQ(form.CampaignMonth, 7);
  EXPECT_EQ(form.CampaignYear, 1943);
  EXPECT_EQ(form.DayBox.Text, "05");
  EXPECT_EQ(form.MonthBox.Text, "07");
  EXPECT_EQ(form.YearBox.Text, "1943");
  // The folders as this system writes paths.
  EXPECT_TRUE(campaign.Logged("Campaign Data Files = C:/Tavrek/Data/Kursk/"));
  EXPECT_TRUE(campaign.Logged("Campaign Backup Files = C:/Tavrek/Backup/Kursk_RU/"));
  EXPECT_TRUE(campaign.Logged("Campaign Info processed."));
  EXPECT_FALSE(form.NormandyBaseOption);
}

// A campaign in a folder deep in the player's documents names folders longer than a hundred
// characters: each is read whole, logged whole and saved whole.
TEST(CampaignInfo, FoldersOfAnyLengthAreReadLoggedAndSavedWhole) {
  RecordWorld campaign;
  const std::string deep =
      "C:\\Users\\Joerg\\Documents\\" + std::string(60, 'k') + "\\" + std::string(60, 'l') + "\\";
  const std::string data = deep + "Data\\Kursk\\";
  const std::string backup = deep + "Backup\\Kursk_RU\\";
  campaign.WriteCampaign("[Map]\r\nKursk\r\n[Data]\r\n" + data + "\r\n[BackUp]\r\n" + backup +
                         "\r\n");

  CampaignInfo(campaign.form);

  EXPECT_EQ(campaign.form.CampaignDataFolder, data);
  EXPECT_EQ(campaign.form.BackupFolder, backup);
  EXPECT_TRUE(campaign.Logged("Campaign Data Files = " + ShownPathText(data)));
  EXPECT_TRUE(campaign.Logged("Campaign Backup Files = " + ShownPathText(backup)));
  UpDateCampaignInfo(campaign.form);
  const std::string saved = campaign.CampaignFile();
  EXPECT_NE(saved.find("[Data]\r\n" + data + "\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[BackUp]\r\n" + backup + "\r\n"), std::string::npos) << saved;
}

TEST(CampaignInfo, ReadingNormalisesHandEditedValues) {
  RecordWorld campaign;
  campaign.WriteCampaignAsItIs(Fixture("campaign_normalised.tavrek"));

  CampaignInfo(campaign.form);
  // The hand-edited file's last line has no line end: it may be cut, so the file is kept.
  campaign.world.dialogs->ExpectMessage("campaign.tavrek was not read whole", ModalResult::kOk);
  UpDateCampaignInfo(campaign.form);

  EXPECT_EQ(campaign.CampaignFile(), SealedCampaignText(Fixture("campaign_normalised.expected")));
  EXPECT_EQ(campaign.campaign.Read("campaign.tavrek.damaged"),
            Fixture("campaign_normalised.tavrek"));
}

// With no mission kind chosen yet, every box of the custom mission starts over: its first item,
// the worst weather its last but none.
TEST(CampaignInfo, WithoutAChosenMissionKindTheCustomMissionBoxesStartOver) {
  RecordWorld campaign;
  TMainForm& form = campaign.form;
  campaign.WriteCampaign("[Map]\r\nKursk\r\n");
  const std::vector<TComboBox*> boxes{&form.SelectTarget, &form.STimeBox,  &form.ETimeBox,
                                      &form.LinkBox,      &form.HCloudBox, &form.BWeatherBox,
                                      &form.InterceptBox, &form.FuelBox,   &form.WWeatherBox};
  for (TComboBox* box : boxes) {
    box->Items = {"first", "b", "c", "d", "e", "f", "seventh", "last"};
    box->Text = "last";
  }
  form.MissionRadio.ItemIndex = -1;

  CampaignInfo(form);

  for (TComboBox* box : boxes) {
    EXPECT_EQ(box->Text, box == &form.WWeatherBox ? "seventh" : "first") << box->Name();
  }
  EXPECT_EQ(form.MissionRadio.ItemIndex, 0);
}

TEST(CampaignInfo, MapFrontAndDateAloneTakeTheDefaults) {
  for (const std::string data_files_folder : {"D:\\ThirdParty\\", ""}) {
    RecordWorld campaign;
    campaign.form.DataFilesFolder = data_files_folder;
    campaign.WriteCampaign("[Map]\r\nKursk\r\n");
    CampaignInfo(campaign.form);
    EXPECT_EQ(campaign.form.CampaignType, "GrandCampaign");
    EXPECT_EQ(campaign.form.BattleName, "Kursk");
    EXPECT_EQ(campaign.form.EndDate, "31/12/1946");
    EXPECT_EQ(campaign.form.EndDateVictor, "Red");
    const std::string expected_data_folder =
        data_files_folder.empty() ? campaign.form.ProgramFolder + "data/" : data_files_folder;
    EXPECT_EQ(campaign.form.CampaignDataFolder, expected_data_folder);
  }
}

// A file without the program's mark, made by hand or by an older program, holds what its maker
// wanted: only the map, say, and keys and sections of its own. It loads, whatever it lacks
// taking its default.
TEST(CampaignInfo, AFileMadeByHandLoadsWithTheDefaultsOfWhatItLacks) {
  const std::string files[] = {
      "[Map]\r\nKursk\r\n",
      "[Map]\r\nKursk",
      "; my own campaign\r\n[Map]\r\nKursk\r\n[Weather]\r\nfine\r\nColour=red\r\n",
      "[Map]\r\nKursk\r\n\r\n[Campaign]\r\nGrandCampaign\r\n\r\n[Date]\r\n05/07/1943\r\n",
      "[Campaign]\r\nGrandCampaign\r\n\r\n[Map]\r\nKursk\r\n",
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    RecordWorld campaign;
    campaign.form.DataFilesFolder = "D:\\ThirdParty\\";
    campaign.WriteCampaignAsItIs(file);
    CampaignInfo(campaign.form);
    EXPECT_TRUE(campaign.Logged("Campaign Info processed."));
    EXPECT_EQ(campaign.form.MapName, "Kursk");
    EXPECT_EQ(campaign.form.CampaignType, "GrandCampaign");
    EXPECT_EQ(campaign.form.BattleName, "Kursk");
    EXPECT_EQ(campaign.form.EndDate, "31/12/1946");
    EXPECT_EQ(campaign.form.EndDateVictor, "Red");
    EXPECT_EQ(campaign.form.CampaignDataFolder, "D:\\ThirdParty\\");
    EXPECT_FALSE(FileExists(campaign.campaign.Path() + "campaign.tavrek.damaged"));
  }
}

// A file the program wrote begins with its mark: cut at any line boundary, or inside its last
// line (a key's value lost), it is refused and kept as it was, never read with defaults in the
// place of what it lost.
TEST(CampaignInfo, AFileTheProgramWroteIsRefusedCutAnywhere) {
  RecordWorld writer;
  writer.WriteCampaign(Fixture("campaign_round_trip.tavrek"));
  CampaignInfo(writer.form);
  UpDateCampaignInfo(writer.form);
  const std::string whole = writer.CampaignFile();
  ASSERT_TRUE(whole.starts_with("Tavrek campaign file\r\n[Campaign]\r\n"));
  const std::vector<std::string> lines = SplitTextLines(whole);
  std::vector<std::string> cuts;
  for (size_t kept = 0; kept < lines.size(); ++kept) {
    cuts.push_back(JoinLinesCrLf(
        std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(kept))));
  }
  const size_t last_line = whole.rfind("\r\n", whole.size() - 3) + 2;
  for (size_t end = last_line + 1; end < whole.size() - 1; ++end)
    cuts.push_back(whole.substr(0, end));
  for (const std::string& cut : cuts) {
    SCOPED_TRACE("cut to " + std::to_string(cut.size()) + " of " + std::to_string(whole.size()) +
                 " bytes");
    RecordWorld campaign({"tavrek", "xyz"});
    campaign.WriteCampaignAsItIs(cut);
    CampaignInfo(campaign.form);
    EXPECT_TRUE(campaign.form.Application.Failed());
    EXPECT_TRUE(
        campaign.Logged("campaign.tavrek in " + campaign.campaign.Path() + " is damaged: "));
    EXPECT_FALSE(campaign.Logged("Campaign Info processed."));
    EXPECT_EQ(campaign.CampaignFile(), cut);
    EXPECT_EQ(campaign.campaign.Read("campaign.tavrek.damaged"), cut);
  }
  for (const std::string& file : {whole, whole.substr(0, whole.size() - 1)}) {
    RecordWorld campaign({"tavrek", "xyz"});
    campaign.WriteCampaignAsItIs(file);
    CampaignInfo(campaign.form);
    EXPECT_TRUE(campaign.Logged("Campaign Info processed."));
    EXPECT_EQ(campaign.form.CurrentConditions, 2);
  }
}

TEST(CampaignInfo, SectionValuesAsRead) {
  struct Case {
    const char* name;
    std::string file;
    std::string TMainForm::*field;
    const char* expected;
  };
  const Case cases[] = {
      {"battle of one H", "[Map]\r\nKursk\r\n[Battle]\r\nH\r\n", &TMainForm::BattleName, "Kursk"},
      {"battle ending in H is not trimmed", "[Map]\r\nKursk\r\n[Battle]\r\n Kursk H\r\n",
       &TMainForm::BattleName, " Kursk "},
      {"empty campaign kind", "[Map]\r\nKursk\r\n[Campaign]\r\n\r\n", &TMainForm::CampaignType,
       "GrandCampaign"},
      {"backup after an equals sign", "[Map]\r\nKursk\r\n[BackUp]\r\nBackUp= D:\\Saves\\ \r\n",
       &TMainForm::BackupFolder, "D:\\Saves\\"},
      {"header as a value line", "[Campaign]\r\n[Map]\r\nKursk\r\n", &TMainForm::MapName, "Kursk"},
  };
  for (const Case& c : cases) {
    RecordWorld campaign;
    campaign.WriteCampaign(c.file);
    CampaignInfo(campaign.form);
    EXPECT_EQ(campaign.form.*c.field, c.expected) << c.name;
  }
}

// The backup folder is kept relative to the program folder when it lies there, so that it goes
// with the program folder when that is moved or copied: a copy must not back up over the
// original's backups. A relative value lies in the program folder; a whole one, as older versions
// wrote every folder, is read as it stands and saved relative when it lies in the program folder.
// The separators stay as the folder was written.
TEST(CampaignInfo, TheBackupFolderInTheProgramFolderIsKeptRelativeToIt) {
  struct Case {
    const char* name;
    std::string stored;  // below the program folder when it starts with "@"
    std::string read;
    std::string saved;
  };
  const Case cases[] = {
      {"relative", "Backup\\Okinawa45_UM\\", "@Backup\\Okinawa45_UM\\", "Backup\\Okinawa45_UM\\"},
      {"relative, as this system writes it", "Backup/Okinawa45_UM/", "@Backup/Okinawa45_UM/",
       "Backup/Okinawa45_UM/"},
      {"whole, in the program folder", "@Backup/Deep/Okinawa45_UM/", "@Backup/Deep/Okinawa45_UM/",
       "Backup/Deep/Okinawa45_UM/"},
      {"whole, elsewhere", "/var/saves/Okinawa45/", "/var/saves/Okinawa45/",
       "/var/saves/Okinawa45/"},
      {"on a drive", "D:\\Saves\\", "D:\\Saves\\", "D:\\Saves\\"},
      {"none", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordWorld campaign;
    const std::string program = campaign.form.ProgramFolder;
    const auto placed = [&program](const std::string& folder) {
      return folder.starts_with("@") ? program + folder.substr(1) : folder;
    };
    campaign.WriteCampaign("[Map]\r\nKursk\r\n[BackUp]\r\n" + placed(c.stored) + "\r\n");
    CampaignInfo(campaign.form);
    EXPECT_EQ(campaign.form.BackupFolder, placed(c.read));
    EXPECT_NE(CampaignFileText(campaign.form).find("[BackUp]\r\n" + c.saved + "\r\n"),
              std::string::npos)
        << CampaignFileText(campaign.form);
  }
  // A folder whose name only begins as the program folder's lies elsewhere.
  RecordWorld campaign;
  std::string beside = campaign.form.ProgramFolder;
  beside.insert(beside.size() - 1, "2");
  campaign.form.BackupFolder = beside + "Backup\\";
  EXPECT_NE(CampaignFileText(campaign.form).find("[BackUp]\r\n" + beside + "Backup\\\r\n"),
            std::string::npos);
}

// A campaign file written before the program folder was copied or moved names its folders whole
// in the program folder as it was (FormerProgramFolder): each is read at its place in the program
// folder now; a folder elsewhere stays. A folder inside both folders, where one lies inside the
// other, is the deeper one's.
TEST(CampaignInfo, FoldersOfTheFormerProgramFolderAreReadInThisOne) {
  struct Case {
    const char* name;
    std::string former;  // "@": the program folder now; "%": a folder elsewhere
    std::string stored_backup;
    std::string stored_data;
    std::string read_backup;
    std::string read_data;
  };
  const Case cases[] = {
      {"whole in the old one", "%Tavrek/", "%Tavrek/Backup/Okinawa45_UM/", "%Tavrek/data\\",
       "@Backup/Okinawa45_UM/", "@data\\"},
      {"relative", "%Tavrek/", "Backup\\Okinawa45_UM\\", "%Tavrek/data\\",
       "@Backup\\Okinawa45_UM\\", "@data\\"},
      {"elsewhere", "%Tavrek/", "%Saves/Okinawa45/", "%Data/", "%Saves/Okinawa45/", "%Data/"},
      {"the old one itself", "%Tavrek/", "%Tavrek/", "%Tavrek", "@", "@"},
      {"the old one inside this one", "@old/", "@old/Backup/X/", "@data\\", "@Backup/X/",
       "@data\\"},
      {"this one inside the old one", "%", "@Backup/X/", "%data\\", "@Backup/X/", "@data\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordWorld campaign;
    const TempFolder elsewhere;
    const std::string program = campaign.form.ProgramFolder;
    const auto placed = [&](const std::string& folder) {
      if (folder.starts_with("@")) return program + folder.substr(1);
      if (folder.starts_with("%")) return elsewhere.Path() + folder.substr(1);
      return folder;
    };
    // The program folder now inside the old one: the old one is its parent.
    campaign.form.FormerProgramFolder =
        c.former == "%" ? ExtractFilePath(program.substr(0, program.size() - 1)) : placed(c.former);
    const auto named = [&](const std::string& folder) {
      if (c.former == "%" && folder.starts_with("%")) {
        return campaign.form.FormerProgramFolder + folder.substr(1);
      }
      return placed(folder);
    };
    campaign.WriteCampaign("[Map]\r\nKursk\r\n[Data]\r\n" + named(c.stored_data) +
                           "\r\n[BackUp]\r\n" + named(c.stored_backup) + "\r\n");
    CampaignInfo(campaign.form);
    EXPECT_EQ(campaign.form.BackupFolder, named(c.read_backup));
    EXPECT_EQ(campaign.form.CampaignDataFolder, named(c.read_data));
  }
}

// A section's value line is replaced as the reader takes it, and nothing else of the file.
TEST(ReplacedSectionValues, ReplaceTheValueLineOfEachSectionAndKeepEveryOtherByte) {
  struct Case {
    const char* name;
    std::string text;
    std::string replaced;  // with every value of [BackUp] made "NEW"
  };
  const Case cases[] = {
      {"a value line", "[Data]\r\nD\r\n[BackUp]\r\nC:\\Old\\\r\n\r\n[Mission]\r\n",
       "[Data]\r\nD\r\n[BackUp]\r\nNEW\r\n\r\n[Mission]\r\n"},
      {"a key before the value", "[BackUp]\r\nBackUp= C:\\Old\\ \r\nx\r\n",
       "[BackUp]\r\nNEW\r\nx\r\n"},
      {"lines ended by LF, the last by none", "[BackUp]\nold", "[BackUp]\nNEW"},
      {"the header last, without a value line", "x\r\n[BackUp]\r\n", "x\r\n[BackUp]\r\n"},
      {"two sections", "[BackUp]\r\na\r\n[BackUp]\r\nb\r\n",
       "[BackUp]\r\nNEW\r\n[BackUp]\r\nNEW\r\n"},
      {"a header with more on its line", "[BackUp] \r\nold\r\n", "[BackUp] \r\nold\r\n"},
      {"none", "[Data]\r\nold\r\n", "[Data]\r\nold\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplacedSectionValues(c.text, "[BackUp]", [](const std::string&) { return "NEW"; }),
              c.replaced);
    // A value that stays leaves the line as it was, blanks and key included.
    EXPECT_EQ(ReplacedSectionValues(c.text, "[BackUp]", [](const std::string& v) { return v; }),
              c.text);
  }
  EXPECT_EQ(SectionValue("[Map]\r\nKursk\r\n[BackUp]\r\nBackUp= D:\\Saves\\ \r\n", "[BackUp]"),
            "D:\\Saves\\");
  EXPECT_EQ(SectionValue("[Map]\r\nKursk\r\n", "[BackUp]"), std::nullopt);
  EXPECT_EQ(SectionValue("[BackUp]\r\n", "[BackUp]"), std::nullopt);
  // A folder is read whole however long, as the campaign's reader reads it.
  const std::string long_folder = "D:\\" + std::string(150, 'x') + "\\Backup\\";
  EXPECT_EQ(SectionValue("[BackUp]\r\n" + long_folder + "\r\n", "[BackUp]"), long_folder);
  EXPECT_EQ(ReplacedSectionValues("[BackUp]\r\n" + long_folder + "\r\n", "[BackUp]",
                                  [](const std::string& v) { return v + "more\\"; }),
            "[BackUp]\r\n" + long_folder + "more\\\r\n");
}

TEST(CampaignInfo, StartOrEndTimeMakesTheDayFollowThem) {
  struct Case {
    const char* start;
    const char* day_night;
    const char* expected;
  };
  const Case cases[] = {
      {"06:00", "Night", "By Start/End Time"},
      {"Random", "Night", "Night"},
      {"Random", "Dusk", "Day"},
  };
  for (const Case& c : cases) {
    RecordWorld campaign;
    campaign.WriteCampaign(std::string("[Map]\r\nKursk\r\n[TimeofDay]\r\n") + c.day_night +
                           "\r\n[Mission]\r\nStartTime=" + c.start + "\r\n");
    CampaignInfo(campaign.form);
    EXPECT_EQ(campaign.form.DayNightBox.Text, c.expected) << c.start << " " << c.day_night;
  }
}

TEST(CampaignInfo, SupplyBonusAboveFullIsCapped) {
  EXPECT_EQ(ReadSupplyBonus("+150%"), "+100%");
  EXPECT_EQ(ReadSupplyBonus("+100%"), "+100%");
  EXPECT_EQ(ReadSupplyBonus("+50%"), "+50%");
  EXPECT_EQ(ReadSupplyBonus("120"), "+100%");
  EXPECT_EQ(ReadSupplyBonus("Default"), "Default");
  EXPECT_EQ(ReadSupplyBonus("Plenty"), "Plenty");
}

TEST(CampaignInfo, MissingFileStopsAnInteractiveRun) {
  RecordWorld campaign;
  try {
    CampaignInfo(campaign.form);
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(std::string(error.what()), "No campaign.tavrek file found. The campaign folder " +
                                             campaign.campaign.Path() +
                                             " (tavrek.ini line 2) holds none.\r\n");
  }
  EXPECT_EQ(campaign.form.DescLabel.Caption, "Please create or select a campaign.");
  EXPECT_TRUE(campaign.Logged("No campaign path located."));
}

// Without a campaign folder the error says why there is none: the settings file is missing,
// or its campaign folder line is empty or missing.
TEST(CampaignInfo, WithoutACampaignFolderTheErrorNamesTheSettingsLine) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    std::string error;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "No campaign.tavrek file found. There is no tavrek.ini in "},
      {"empty", "", "No campaign.tavrek file found. tavrek.ini line 2 names no campaign folder"},
      {"empty line", "C:\\Tavrek\\\r\n\r\nC:\\Game\\\r\n",
       "No campaign.tavrek file found. tavrek.ini line 2 names no campaign folder"},
  };
  for (const Case& c : cases) {
    RecordWorld campaign({"tavrek", "xyz"});
    campaign.form.CampaignFolder.clear();
    const std::string settings = campaign.form.ProgramFolder + "tavrek.ini";
    if (c.settings) {
      WriteTextFile(settings, *c.settings);
    } else {
      DeleteFile(settings);
    }
    CampaignInfo(campaign.form);
    EXPECT_TRUE(campaign.form.Closed) << c.name;
    EXPECT_TRUE(campaign.Logged(c.error)) << c.name;
  }
}

// A campaign file without a part it must have is damaged (cut on a line boundary, say): the
// campaign stops, naming the file and what it lacks, rather than go on with defaults (a date of
// "01/00/0", an end date of 31/12/1946) that the next save would write over it. The file is left
// as it is, and kept beside it as it was, once however often it is refused.
TEST(CampaignInfo, AFileWithoutAPartItMustHaveStopsTheCampaignAndIsKeptAsDamaged) {
  const std::string whole = Fixture("campaign_round_trip.tavrek");
  const std::string date_header = whole.substr(0, whole.find("[Date]") + 8);
  const auto without = [&whole](const std::string& part) {
    std::string text = whole;
    return text.erase(text.find(part), part.size());
  };
  const auto end_line = [](const std::string& text) {
    return std::to_string(SplitTextLines(text).size());
  };
  const std::string no_front = without("[Front]\r\nProkhorovka\r\n\r\n");
  const std::string no_key = without("AxisRecon=30\r\n");
  struct Case {
    const char* name;
    std::string file;
    std::string missing;
  };
  const Case cases[] = {
      {"empty", "",
       "it is empty, without the sections and [Mission] lines [Campaign], [Battle], [Map] and 36 "
       "more"},
      {"cut after the front", whole.substr(0, whole.find("[DeZone]")),
       "it ends at line " + end_line(whole.substr(0, whole.find("[DeZone]"))) +
           " without the sections and [Mission] lines [DeZone], [RuZone], [DeTrigger] and 32 "
           "more"},
      {"no front", no_front,
       "it ends at line " + end_line(no_front) + " without the section [Front]"},
      {"no recon of the Axis", no_key,
       "it ends at line " + end_line(no_key) + " without the [Mission] line AxisRecon="},
      {"cut after a header", date_header,
       "its last section is cut short by its end at line " + end_line(date_header) +
           "; it ends at line " + end_line(date_header) +
           " without the sections and [Mission] lines [EndDate], [EndDateVictor], [Data] and 17 "
           "more"},
  };
  for (const Case& c : cases) {
    for (const bool hidden : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (hidden ? ", hidden run" : ""));
      RecordWorld campaign(hidden ? std::vector<std::string>{"tavrek", "xyz"}
                                  : std::vector<std::string>{"tavrek"});
      campaign.WriteCampaignAsItIs(c.file);
      const std::string error = "campaign.tavrek in " + campaign.campaign.Path() +
                                " is damaged: " + c.missing +
                                ". It is kept as campaign.tavrek.damaged beside it and left as it "
                                "is; restore it from a backup.";
      for (int read = 1; read <= 2; ++read) {
        if (hidden) {
          CampaignInfo(campaign.form);
          EXPECT_TRUE(campaign.form.Closed);
          EXPECT_TRUE(campaign.form.Application.Failed());
        } else {
          try {
            CampaignInfo(campaign.form);
            ADD_FAILURE() << "no error";
          } catch (const ProgramError& raised) {
            EXPECT_EQ(raised.what(), error);
          }
        }
      }
      EXPECT_TRUE(campaign.Logged(error));
      EXPECT_FALSE(campaign.Logged("Campaign Info processed."));
      EXPECT_EQ(campaign.CampaignFile(), c.file);
      EXPECT_EQ(campaign.campaign.Read("campaign.tavrek.damaged"), c.file);
      // A save the user makes after it keeps no second copy.
      campaign.form.FrontCenterName = "Prokhorovka";
      UpDateCampaignInfo(campaign.form);
      EXPECT_FALSE(FileExists(campaign.campaign.Path() + "campaign.tavrek.damaged2"));
      EXPECT_EQ(campaign.campaign.Read("campaign.tavrek.damaged"), c.file);
    }
  }
}

// What a campaign file cut short lacks first: the first section header or "[Mission]" key that
// begins at or after line `cut` (0-based) of the whole file.
std::string FirstPartFrom(const std::vector<std::string>& lines, size_t cut) {
  bool keys = false;
  for (size_t at = 0; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    const bool header = line.starts_with("[") && line.ends_with("]");
    keys = keys || line == "[Mission]";
    if (at < cut || line == "[Mission]") continue;
    if (header) return line;
    if (keys && line.find('=') != std::string::npos) return line.substr(0, line.find('=') + 1);
  }
  return std::string();
}

// The sample's campaign file cut at every line boundary: no cut is taken (with defaults in the
// place of the end date, the backup folder, the mission preferences it lost), each stops a
// hidden run as failed and names the first part it lacks, none is told as a number that is none,
// and each is kept as it was.
TEST(CampaignInfo, TheSampleCutAtAnyLineBoundaryIsRefusedAndKept) {
  const std::string whole = ReadFileBytes(SourceSampleCampaignFolder() + "campaign.tavrek");
  const std::vector<std::string> lines = SplitTextLines(whole);
  ASSERT_GT(lines.size(), 80u);
  for (size_t cut = 0; cut < lines.size(); ++cut) {
    const std::string cut_file = JoinLinesCrLf(
        std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(cut)));
    SCOPED_TRACE("cut after line " + std::to_string(cut));
    RecordWorld campaign({"tavrek", "xyz"});
    campaign.WriteCampaignAsItIs(cut_file);
    CampaignInfo(campaign.form);
    EXPECT_TRUE(campaign.form.Closed);
    EXPECT_TRUE(campaign.form.Application.Failed());
    EXPECT_TRUE(
        campaign.Logged("campaign.tavrek in " + campaign.campaign.Path() + " is damaged: "));
    EXPECT_TRUE(campaign.Logged(" " + FirstPartFrom(lines, cut))) << FirstPartFrom(lines, cut);
    EXPECT_FALSE(campaign.Logged("not a valid integer"));
    EXPECT_FALSE(campaign.Logged("Campaign Info processed."));
    EXPECT_EQ(campaign.CampaignFile(), cut_file);
    EXPECT_EQ(campaign.campaign.Read("campaign.tavrek.damaged"), cut_file);
  }
  // The whole file reads.
  RecordWorld campaign({"tavrek", "xyz"});
  campaign.WriteCampaignAsItIs(whole);
  CampaignInfo(campaign.form);
  EXPECT_TRUE(campaign.Logged("Campaign Info processed."));
  EXPECT_EQ(campaign.form.EndDate, "30/06/1945");
}

TEST(CampaignInfo, MissingFileEndsACommandLineRunWithoutReading) {
  RecordWorld campaign({"tavrek", "netcoop"});
  campaign.form.MissionRadio.ItemIndex = 7;
  CampaignInfo(campaign.form);
  EXPECT_TRUE(campaign.form.Closed);
  EXPECT_TRUE(campaign.Logged("No campaign.tavrek file found."));
  EXPECT_FALSE(campaign.Logged("Campaign Info processed."));
  EXPECT_EQ(campaign.form.MissionRadio.ItemIndex, 0);
}

TEST(CampaignInfo, NoMapIsFatal) {
  RecordWorld campaign;
  campaign.WriteCampaign("[Front]\r\nProkhorovka\r\n");
  try {
    CampaignInfo(campaign.form);
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "campaign.tavrek line 4 names no map: Error text 5");
  }
}

TEST(CampaignInfo, TextWhereANumberBelongsIsReportedWithItsLine) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"[Map]\r\nKursk\r\n\r\n[RuSunkTrigger]\r\nCV\r\nmany\r\n",
       "Error in campaign.tavrek line 6: 'many' is not a valid integer value"},
      {"[Map]\r\nKursk\r\n[Mission]\r\nPreference=Escort\r\n",
       "Error in campaign.tavrek line 4: 'Escort' is not a valid integer value"},
      {"[Map]\r\nKursk\r\n[Date]\r\n5th July 1943\r\n",
       "Error in campaign.tavrek line 4: the date \"5th July 1943\" is no dd/mm/yyyy date"},
      // A year cut short would date the next mission in the year 1.
      {"[Map]\r\nKursk\r\n[Date]\r\n07/04/1\r\n",
       "Error in campaign.tavrek line 4: the date \"07/04/1\" is no dd/mm/yyyy date"},
      {"[Map]\r\nKursk\r\n[Date]\r\n31/13/1943\r\n",
       "Error in campaign.tavrek line 4: the date \"31/13/1943\" is no dd/mm/yyyy date"},
      // A day the month lacks would be taken for the first of the next month.
      {"[Map]\r\nKursk\r\n[Date]\r\n31/04/1945\r\n",
       "Error in campaign.tavrek line 4: the date \"31/04/1945\" is no dd/mm/yyyy date"},
      {"[Map]\r\nKursk\r\n[Date]\r\n29/02/1943\r\n",
       "Error in campaign.tavrek line 4: the date \"29/02/1943\" is no dd/mm/yyyy date"},
  };
  for (const Case& c : cases) {
    RecordWorld campaign;
    campaign.WriteCampaign(c.file);
    try {
      CampaignInfo(campaign.form);
      ADD_FAILURE() << c.message << ": no error";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
    EXPECT_TRUE(campaign.Logged(c.message)) << c.message;
  }
}

TEST(CampaignInfo, BriefingSoundsOfTheGameAreListed) {
  struct Case {
    const char* game_id;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"AEP", {"None", "brief1.wav", "Brief2.WAV"}},
      {"IL2", {"None"}},
  };
  for (const Case& c : cases) {
    RecordWorld campaign;
    TempFolder game;
    game.Write("samples/Sounds/Brief2.WAV", "");
    game.Write("samples/Sounds/brief1.wav", "");
    game.Write("samples/Sounds/readme.txt", "");
    campaign.form.GameID = c.game_id;
    campaign.form.GameFolder = game.Path();
    campaign.WriteCampaign("[Map]\r\nKursk\r\n");
    CampaignInfo(campaign.form);
    EXPECT_EQ(campaign.form.BriefSoundBox.Items, c.items) << c.game_id;
  }
}

TEST(CampaignInfo, NormandyBritishBasesFollowTheOptionOnTheNormandyMap) {
  RecordWorld campaign;
  campaign.form.NormandyBase.Checked = true;
  campaign.WriteCampaign("[Map]\r\nNormandy\r\n");
  CampaignInfo(campaign.form);
  EXPECT_TRUE(campaign.form.NormandyBaseOption);
}

// The sections that the scoring and the record files keep in the campaign file are read over
// as no part of the record, and a rewrite of the record keeps them as the file holds them, in
// their place before "[Mission]".
TEST(UpDateCampaignInfo, TheSectionsThatOtherPartsKeepStayAsTheFileHoldsThem) {
  RecordWorld campaign;
  const std::string plain = Fixture("campaign_round_trip.tavrek");
  std::string kept = plain;
  kept.insert(kept.find("[Mission]"),
              "[Records]\r\nSquadrons=4\r\nColumns=2\r\nStationaryObjects=7\r\nPilots=64\r\n\r\n"
              "[PaintSeason]\r\nWinter\r\n\r\n");
  campaign.WriteCampaignAsItIs(kept);
  CampaignInfo(campaign.form);
  UpDateCampaignInfo(campaign.form);
  // The counts an older program wrote take the lines of the files it counted nothing of, and the
  // file its own digest.
  std::string in_full = kept;
  in_full.insert(in_full.find("Pilots=64\r\n") + 11, "Paints=\r\nNoseArt=\r\nEvents=\r\n");
  EXPECT_EQ(campaign.CampaignFile(), SealedCampaignText(in_full));

  // The record read is the one without them.
  RecordWorld without;
  std::string plainer = plain;
  const std::string scored_mark = "[LogFileDate]\r\n[Jul 4, 1943 9:12:40 AM]\r\n\r\n";
  without.WriteCampaignAsItIs(plainer.erase(plainer.find(scored_mark), scored_mark.size()));
  CampaignInfo(without.form);
  EXPECT_EQ(CampaignFileText(campaign.form), CampaignFileText(without.form));
}

// A file without the campaign's mark of the flight it scored last, which an older program wrote,
// takes the program folder's mark at its first rewrite: it spoke for the campaign until then.
// A file with its own mark keeps it.
TEST(UpDateCampaignInfo, AFileWithoutTheCampaignsScoredMarkTakesTheProgramFolders) {
  const std::string fixture = Fixture("campaign_round_trip.tavrek");
  const std::string section = "[LogFileDate]\r\n[Jul 4, 1943 9:12:40 AM]\r\n\r\n";
  const std::string older =
      fixture.substr(std::string("Tavrek campaign file\r\n").size())
          .erase(fixture.find(section) - std::string("Tavrek campaign file\r\n").size(),
                 section.size());
  struct Case {
    const char* name;
    std::string file;
    std::string settings_mark;
    std::string campaign_mark;
  };
  const Case cases[] = {
      {"older file", older, "[Jul 5, 1943 8:00:10 AM]", "[Jul 5, 1943 8:00:10 AM]"},
      {"older file, nothing scored", older, "None", ""},
      {"own mark", fixture, "[Jul 5, 1943 8:00:10 AM]", "[Jul 4, 1943 9:12:40 AM]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordWorld campaign;
    campaign.WriteCampaignAsItIs(c.file);
    campaign.form.LogFileDate = c.settings_mark;
    CampaignInfo(campaign.form);
    UpDateCampaignInfo(campaign.form);
    std::string expected = fixture;
    expected.replace(expected.find(section), section.size(),
                     "[LogFileDate]\r\n" + c.campaign_mark + "\r\n\r\n");
    EXPECT_EQ(campaign.CampaignFile(), SealedCampaignText(expected));
  }
}

// The sections kept in the campaign file are set again and again within a pass: each setting
// leaves the file as one setting of the same values does, the record rewritten around them or
// not, so that a save that changes nothing finds the file as it holds it and writes nothing.
TEST(KeepCampaignSection, SettingASectionAgainLeavesTheFileAsOneSettingDoes) {
  RecordWorld campaign;
  campaign.WriteCampaignAsItIs(Fixture("campaign_round_trip.tavrek"));
  CampaignInfo(campaign.form);
  struct Setting {
    std::string_view header;
    std::vector<std::string> values;
  };
  const Setting settings[] = {
      {kRecordsSection,
       {"Squadrons=4", "Columns=2", "StationaryObjects=7", "Pilots=64", "Paints=64", "NoseArt=64",
        "Events=12"}},
      {kLogFileDateSection, {"[Jul 5, 1943 8:00:10 AM]"}},
      {kLogFileDateSection, {""}},
      {kRecordsSection,
       {"Squadrons=5", "Columns=", "StationaryObjects=7",
        "Pilots=", "Paints=", "NoseArt=", "Events="}},
      {kPaintSeasonSection, {"Winter"}},
      {kPaintSeasonSection, {"Summer"}},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(std::string(setting.header) + " " + setting.values.front());
    KeepCampaignSection(campaign.form, setting.header, setting.values);
    const std::string once = campaign.CampaignFile();
    for (int again = 0; again < 3; ++again) {
      KeepCampaignSection(campaign.form, setting.header, setting.values);
      EXPECT_EQ(campaign.CampaignFile(), once);
      UpDateCampaignInfo(campaign.form);
      EXPECT_EQ(campaign.CampaignFile(), once);
    }
    EXPECT_EQ(KeptCampaignSection(campaign.form, setting.header), setting.values);
  }
}

TEST(UpDateCampaignInfo, CampaignWithoutFrontCentreIsNotWritten) {
  RecordWorld campaign;
  const std::string original = Fixture("campaign_round_trip.tavrek");
  campaign.WriteCampaign(original);
  campaign.form.MapName = "Kursk";

  UpDateCampaignInfo(campaign.form);

  EXPECT_EQ(campaign.CampaignFile(), original);
  EXPECT_EQ(campaign.form.InfoLabel.Caption, "");
  EXPECT_TRUE(campaign.Logged("Campaign preferences not saved: the campaign has no front centre."));
}

// Whatever put it in memory, a date the campaign cannot have never reaches its record.
TEST(UpDateCampaignInfo, ARecordWithADateThatIsNoCampaignDateIsNotWritten) {
  for (const char* date : {"07/04/1", "7/4/1945", "00/04/1945", "06/04/1945 ", "06-04-1945"}) {
    SCOPED_TRACE(date);
    RecordWorld campaign;
    const std::string original = Fixture("campaign_round_trip.tavrek");
    campaign.WriteCampaign(original);
    CampaignInfo(campaign.form);
    campaign.form.CampaignDateText = date;
    EXPECT_THROW(UpDateCampaignInfo(campaign.form), ProgramError);
    EXPECT_EQ(campaign.CampaignFile(), original);
    EXPECT_TRUE(campaign.Logged("is no dd/mm/yyyy date; campaign.tavrek was not written."));
  }
}

TEST(DetermineCampFolder, GameSideFolderByMode) {
  struct Case {
    const char* name;
    std::vector<std::string> command_line;
    bool dgen;
    bool auto_generation;
    bool ngen;
    bool coop;
    bool dogfight;
    const char* campaign_folder;  // below the game folder
    const char* folder_before;
    const char* expected;  // below the game folder
  };
  const Case cases[] = {
      {"career",
       {"tavrek"},
       false,
       false,
       false,
       false,
       false,
       "",
       "",
       "Missions\\Campaign\\RU\\Tavrek\\"},
      {"co-op",
       {"tavrek"},
       false,
       false,
       false,
       true,
       false,
       "",
       "",
       "Missions\\Net\\Coop\\Tavrek\\"},
      {"dogfight",
       {"tavrek"},
       false,
       false,
       false,
       false,
       true,
       "",
       "",
       "Missions\\Net\\Dogfight\\Tavrek\\"},
      {"dogfight script run",
       {"tavrek", "netdogfight"},
       false,
       false,
       false,
       false,
       false,
       "",
       "",
       "Missions\\Net\\Dogfight\\Tavrek\\"},
      {"career generator replaced",
       {"tavrek"},
       true,
       true,
       false,
       false,
       false,
       "Missions\\Campaign\\RU\\DGen_Ivanov\\",
       "",
       "Missions\\Campaign\\RU\\DGen_Ivanov\\"},
      {"career generator replaced, folder in lower case",
       {"tavrek"},
       true,
       true,
       false,
       false,
       false,
       "Missions\\Campaign\\RU\\dgen_ivanov\\",
       "",
       "Missions\\Campaign\\RU\\dgen_ivanov\\"},
      {"co-op generator replaced",
       {"tavrek"},
       false,
       false,
       true,
       true,
       false,
       "Missions\\Net\\NGen\\Tavrek\\",
       "",
       "Missions\\Net\\NGen\\Tavrek\\"},
      {"co-op generator replaced, script run",
       {"tavrek", "netcoop"},
       false,
       false,
       true,
       true,
       false,
       "Missions\\Net\\NGen\\Tavrek\\",
       "",
       "Missions\\Net\\Coop\\Tavrek\\"},
      {"folder set before",
       {"tavrek"},
       false,
       false,
       false,
       false,
       false,
       "",
       "Missions\\Campaign\\RU\\Career\\",
       "Missions\\Campaign\\RU\\Career\\"},
  };
  for (const Case& c : cases) {
    RecordWorld campaign(c.command_line);
    TMainForm& form = campaign.form;
    TempFolder game;
    game.Write("Missions/Campaign/RU/readme.txt", "");
    form.GameFolder = game.Path();
    form.DGENBoot.Checked = c.dgen;
    form.AutoGeneration.Checked = c.auto_generation;
    form.NGenBoot.Checked = c.ngen;
    form.Coop.Checked = c.coop;
    form.Dogfight.Checked = c.dogfight;
    if (*c.campaign_folder != '\0') form.CampaignFolder = game.Path() + c.campaign_folder;
    if (*c.folder_before != '\0') form.GameCampaignFolder = game.Path() + c.folder_before;
    form.SquadronTable[0].SquadronNation = "ru";

    DetermineCampFolder(form);

    const std::string expected = game.Path() + c.expected;
    EXPECT_EQ(form.GameCampaignFolder, expected) << c.name;
    // The run log names it as this system writes paths.
    std::string logged = expected;
    std::replace(logged.begin(), logged.end(), '\\', '/');
    EXPECT_TRUE(campaign.Logged("Campaign folder (" + logged + ") selected.")) << c.name;
  }
}

// A generator's folder is known by a whole folder name, in any letter case and with either
// separator; a name that merely holds "dgen_" or "ngen" is not one.
TEST(GeneratorFolders, AreKnownByWholeFolderNames) {
  struct Case {
    const char* path;
    bool career;
    bool coop;
  };
  const Case cases[] = {
      {"C:\\IL2\\Missions\\Campaign\\RU\\DGen_Ivanov\\", true, false},
      {"/games/il2/missions/campaign/ru/dgen_ivanov/", true, false},
      {"Missions/Campaign/RU/DGEN_Ivanov", true, false},
      {"C:\\IL2\\Missions\\Net\\NGen\\Tavrek1\\", false, true},
      {"missions/net/ngen/tavrek1/conf.dat", false, true},
      {"C:\\Users\\Ingenieur\\Tavrek\\Okinawa\\", false, false},
      {"C:\\Kampagnen\\Wendgen_Ost\\", false, false},
      {"C:\\Kampagnen\\NGen2\\Okinawa\\", false, false},
      {"C:\\Kampagnen\\Ost-DGen_\\", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InCareerGeneratorFolder(c.path), c.career) << c.path;
    EXPECT_EQ(InCoopGeneratorFolder(c.path), c.coop) << c.path;
  }
}

TEST(DetermineCampFolder, CreatesTheLastLevelOfTheFolderOnly) {
  RecordWorld campaign;
  TMainForm& form = campaign.form;
  TempFolder game;
  game.Write("Missions/Campaign/RU/readme.txt", "");
  form.GameFolder = game.Path();
  form.SquadronTable[0].SquadronNation = "ru";

  DetermineCampFolder(form);
  EXPECT_TRUE(DirectoryExists(form.GameCampaignFolder));

  form.GameCampaignFolder.clear();
  form.SquadronTable[0].SquadronNation = "de";
  DetermineCampFolder(form);
  EXPECT_EQ(form.GameCampaignFolder, game.Path() + "Missions\\Campaign\\DE\\Tavrek\\");
  EXPECT_FALSE(DirectoryExists(form.GameCampaignFolder));
}

}  // namespace
