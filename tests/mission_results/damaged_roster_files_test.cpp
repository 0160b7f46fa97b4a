// The files of the roster and the career papers that the program reads and later writes over:
// whatever damage one holds, the save that follows its read keeps it whole beside it first, and
// the run log names the file and the line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mission_results/aces.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/human_gunners.h"
#include "mission_results/log_book.h"
#include "mission_results/pilot_archive.h"
#include "mission_results/pilot_events.h"
#include "mission_results/pilot_roster.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/mission_results/roster_world.h"

namespace {

using ::testing::HasSubstr;

// The roster fixture's campaign, run as the game's career generator, so that every file of the
// roster and the career papers is written; a hidden run, which logs what a window would show.
struct PapersWorld : RosterWorld {
  PapersWorld() : RosterWorld(1945, {"tavrek", "xyz"}) {
    AddSquadron({.name = "USMC_VMF_3110", .nation = "um", .class_line = "Class air.B_25J1"});
    AddSquadron({.name = "USN_VF_830", .nation = "un", .type_game_name = "F6F-5"});
    AddSquadron({.name = "IJN_KOKU_3430", .nation = "in", .type_game_name = "A6M5"});
    for (const char* file : {"pilot.tavrek", "gunner.tavrek", "crew.tavrek"}) {
      WriteCampaignFile(file, RosterFixture(file));
    }
    form.AutoGeneration.Checked = true;
    form.DGENBoot.Checked = true;
    form.GameCampaignFolder = game.Path() + "DGen_US/";
    ForceDirectories(form.GameCampaignFolder);
    form.BattleName = "Okinawa45";
    form.NewCampaignFlag = "N";
  }
  std::string Path(bool game_side, const std::string& file) const {
    return (game_side ? form.GameCampaignFolder : form.CampaignFolder) + file;
  }
};

// A file of the roster or the career papers: where it lies, and the operation that reads it
// and then writes it.
struct PapersFile {
  const char* file;
  bool game_side;  // in the game's career folder, else in the campaign folder
  std::function<void(TMainForm&)> read_and_write;
};

const PapersFile kFiles[] = {
    {"pilot.tavrek", false,
     [](TMainForm& form) {
       LoadPilots(form);
       SavePilot(form, 0);
     }},
    {"paints.tavrek", false,
     [](TMainForm& form) {
       LoadPilots(form);
       SavePilot(form, 0);
     }},
    {"noseart.tavrek", false,
     [](TMainForm& form) {
       LoadPilots(form);
       SavePilot(form, 0);
     }},
    {"gunner.tavrek", false,
     [](TMainForm& form) {
       LoadPilots(form);
       LoadGunner(form);
       SaveGunner(form);
     }},
    {"crew.tavrek", false,
     [](TMainForm& form) {
       LoadPilots(form);
       SaveCrew(form);
     }},
    {"events.dat", false,
     [](TMainForm& form) {
       LoadPilots(form);
       form.Events.Caption = "Robert Hanley - EVENT: 06/04/1945: Shot down a Zero.\r\n";
       WriteEventsLog(form);
     }},
    {"logbook.dat", true, [](TMainForm& form) { LogBook(form); }},
    {"archive.dat", true,
     [](TMainForm& form) {
       LoadPilots(form);
       ArchivePilot(form, RosterIndex(0, 1), "EVENT: 06/04/1945: Killed in action.");
     }},
    {"aces.dat", false, [](TMainForm& form) { AceList(form, "Gregory Boyington"); }},
};

// A kind of damage: what it makes of a whole file's lines, and the words of the fault the log
// names (with the line where the damage lies).
struct Damage {
  const char* name;
  std::function<std::string(const std::vector<std::string>&)> apply;
  std::function<std::string(const std::vector<std::string>&)> fault;
};

std::string Join(const std::vector<std::string>& lines, size_t from, size_t to) {
  return JoinLinesCrLf(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from),
                                                lines.begin() + static_cast<std::ptrdiff_t>(to)));
}

std::string LineNumber(size_t number) {
  return std::to_string(number);
}

const Damage kCtrlZ{"CtrlZBeforeTheEnd",
                    [](const std::vector<std::string>& lines) {
                      const size_t half = lines.size() / 2;
                      return Join(lines, 0, half) + "\x1a" + Join(lines, half, lines.size());
                    },
                    [](const std::vector<std::string>& lines) {
                      return "it stops at a Ctrl-Z in line " + LineNumber(lines.size() / 2 + 1);
                    }};
const Damage kCutRecord{"CutRecord",
                        [](const std::vector<std::string>& lines) {
                          const std::string& last = lines.back();
                          return Join(lines, 0, lines.size() - 1) + last.substr(0, last.size() / 2);
                        },
                        [](const std::vector<std::string>& lines) {
                          return "its last line, line " + LineNumber(lines.size()) +
                                 ", is cut short";
                        }};
const Damage kControlCharacter{"ControlCharacterInAField",
                               [](std::vector<std::string> lines) {
                                 lines[1].insert(lines[1].size() / 2, 1, '\0');
                                 return JoinLinesCrLf(lines);
                               },
                               [](const std::vector<std::string>&) {
                                 return std::string("line 2 holds a control character");
                               }};
const Damage kGarbage{"GarbageLine",
                      [](std::vector<std::string> lines) {
                        lines[1] = "%%%% 12 garbage ####";
                        return JoinLinesCrLf(lines);
                      },
                      [](const std::vector<std::string>&) { return std::string("line 2 "); }};
const Damage kEmpty{"Empty", [](const std::vector<std::string>&) { return std::string(); },
                    [](const std::vector<std::string>&) { return std::string(); }};

struct Case {
  const PapersFile& file;
  const Damage& damage;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.file.file << ", " << c.damage.name;
}

class DamagedPapersFile : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedPapersFile, IsKeptWholeBesideTheFileItsReadWritesAndNamedInTheLog) {
  const PapersFile& file = GetParam().file;
  const Damage& damage = GetParam().damage;
  PapersWorld w;
  const std::string path = w.Path(file.game_side, file.file);
  // Three rounds make a whole file of several lines, as the program writes it.
  for (int round = 0; round < 3; ++round) file.read_and_write(w.form);
  const std::vector<std::string> whole = SplitTextLines(ReadFileBytes(path));
  ASSERT_GE(whole.size(), 3u) << ReadFileBytes(path);
  const std::string damaged = damage.apply(whole);
  WriteTextFile(path, damaged);

  file.read_and_write(w.form);

  ASSERT_TRUE(FileExists(path + ".damaged"));
  EXPECT_EQ(ReadFileBytes(path + ".damaged"), damaged);
  EXPECT_NE(ReadFileBytes(path), damaged);
  EXPECT_TRUE(w.Logged(std::string(file.file) + " was not read whole"));
  EXPECT_TRUE(w.Logged(damage.fault(whole))) << damage.fault(whole);
  EXPECT_TRUE(w.Logged("kept as " + std::string(file.file) + ".damaged"));
  // Once kept, the file is the table's again, its control characters blanks: the next round
  // keeps nothing more.
  file.read_and_write(w.form);
  EXPECT_FALSE(FileExists(path + ".damaged2"));
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const PapersFile& file : kFiles) {
    for (const Damage* damage : {&kCtrlZ, &kCutRecord, &kControlCharacter}) {
      cases.push_back({file, *damage});
    }
  }
  // The roster's files have a layout of their own: a line that is none of it, or no line at
  // all, is damage too. The diary files take any text.
  for (const PapersFile& file : kFiles) {
    const std::string name = file.file;
    if (name.ends_with(".tavrek")) cases.push_back({file, kEmpty});
    if (name == "pilot.tavrek" || name == "gunner.tavrek" || name == "crew.tavrek") {
      cases.push_back({file, kGarbage});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Readers, DamagedPapersFile, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.file.file;
                           for (char& c : name) {
                             if (c == '.') c = '_';
                           }
                           return name + "_" + info.param.damage.name;
                         });

// The issue's own case: a Ctrl-Z in the middle of the roster used to drop every pilot after it,
// and the save replaced them with new pilots. The roster read is told, and the whole roster is
// kept before the save.
TEST(DamagedRoster, ACtrlZInTheRosterKeepsThePilotsAfterItInTheCopy) {
  PapersWorld w;
  const std::string roster = RosterFixture("pilot.tavrek");
  const std::vector<std::string> lines = SplitTextLines(roster);
  const std::string damaged = Join(lines, 0, 20) + "\x1a" + Join(lines, 20, lines.size());
  w.WriteCampaignFile("pilot.tavrek", damaged);

  LoadPilots(w.form);
  // The third squadron's section lies after the mark: it is not read.
  EXPECT_NE(w.Pilot(1, 1).RosterName, "");
  EXPECT_EQ(w.Pilot(1, 2).RosterName, "");
  EXPECT_EQ(w.Pilot(2, 0).RosterName, "");
  SavePilot(w.form, 0);

  EXPECT_EQ(w.CampaignFile("pilot.tavrek.damaged"), damaged);
  EXPECT_THAT(w.CampaignFile("pilot.tavrek.damaged"), HasSubstr(lines.back()));
  EXPECT_TRUE(w.Logged("pilot.tavrek was not read whole: it stops at a Ctrl-Z in line 21"));
  EXPECT_TRUE(w.Logged("the section of USN_VF_830 holds 2 of its 16 pilots"));
  EXPECT_TRUE(w.Logged("sections for 2 of the campaign's 3 squadrons"));
}

}  // namespace
