#include "mission_results/rank_awards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mission_results/roster_lookup.h"
#include "platform/text_file.h"
#include "tests/mission_results/roster_world.h"

namespace {

// A squadron of the nation whose career folder holds the given files.
struct CareerFolderWorld : RosterWorld {
  explicit CareerFolderWorld(const std::string& nation = "us") {
    AddSquadron({.name = "Unit0", .nation = nation});
  }
  void WriteCareerFile(const std::string& nation, const std::string& name,
                       const std::string& content) const {
    WriteGameFile("Missions/Campaign/" + nation + "/" + name, content);
  }
  const RankAwardTableType& Table() const { return form.RankAwardTable; }
};

TEST(RankAwardSetup, WithoutCareerFilesTheBuiltInNamesStandAndTheLackIsLoggedOnce) {
  CareerFolderWorld w("xx");
  RankAwardSetup(w.form, 0);
  RankAwardSetup(w.form, 0);
  EXPECT_EQ(w.Table().RankName[0], "Sergeant");
  EXPECT_EQ(w.Table().RankName[6], "Colonel");
  EXPECT_EQ(w.Table().RankName[9], "");
  EXPECT_EQ(w.Table().AwardName[0], "Blank");
  EXPECT_EQ(w.Table().AwardName[7], "Congressional Medal of Honor");
  EXPECT_EQ(w.Table().AwardName[8], "");
  const std::vector<std::string> log = w.Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find("No rank.properties") != std::string::npos;
                          }),
            1);
  EXPECT_TRUE(w.Logged("No award.properties in the game's Missions/Campaign/XX/ folder"));
}

TEST(RankAwardSetup, TheLanguagesFileElseThePlainOne) {
  struct Case {
    std::string language;
    std::string rank_0;
  };
  const Case cases[] = {
      {"Italian", "Plain"}, {"German", "Plain"}, {"Russian", "Russian"}, {"English", "Plain"}};
  CareerFolderWorld w("ru");
  w.WriteCareerFile("RU", "rank.properties", "0 Plain\r\n");
  w.WriteCareerFile("RU", "rank_ru.properties", "0 Russian\r\n");
  w.WriteCareerFile("RU", "rank_it.properties", "0 Italian\r\n");
  for (const Case& c : cases) {
    w.form.Language = c.language;
    RankAwardSetup(w.form, 0);
    EXPECT_EQ(w.Table().RankName[0], c.rank_0) << c.language;
  }
}

TEST(RankAwardSetup, RankLinesFillTheCodesInOrderBlankLinesLeftOut) {
  CareerFolderWorld w("de");
  w.WriteCareerFile("DE", "rank.properties",
                    "0 Leutnant\r\n\r\n1 Oberleutnant\r\n   \r\n"
                    "2 Hauptmann\r\n3 Major\r\n4 Oberstleutnant\r\n");
  RankAwardSetup(w.form, 0);
  EXPECT_EQ(w.Table().RankName[0], "Leutnant");
  EXPECT_EQ(w.Table().RankName[2], "Hauptmann");
  EXPECT_EQ(w.Table().RankName[4], "Oberstleutnant");
  EXPECT_EQ(w.Table().RankName[5], "Lieutenant Colonel");
  EXPECT_EQ(w.Table().RankName[6], "Colonel");
  EXPECT_EQ(w.Table().RankName[7], "x");
}

TEST(RankAwardSetup, ARankFileLongerThanTheTableIsReadToItsLastRank) {
  CareerFolderWorld w("ja");
  std::string file;
  for (int rank = 0; rank < 14; ++rank)
    file += std::to_string(rank % 10) + " R" + std::to_string(rank) + "\r\n";
  w.WriteCareerFile("JA", "rank.properties", file);
  RankAwardSetup(w.form, 0);
  EXPECT_EQ(w.Table().RankName[6], "R6");
  EXPECT_EQ(w.Table().RankName[7], "x");
  EXPECT_EQ(w.Table().RankName[8], "R8");
  EXPECT_EQ(w.Table().RankName[9], "R9");
  EXPECT_TRUE(w.Logged("lists more than 10 ranks; the further lines are left out."));
}

TEST(RankAwardSetup, AwardLinesTakeTheirIndexBlankOnesToo) {
  CareerFolderWorld w("gb");
  w.WriteCareerFile("GB", "award.properties", "1 Mention\r\n2 DFM\r\n3 DFC\r\n");
  RankAwardSetup(w.form, 0);
  EXPECT_EQ(w.Table().AwardName[3], "DFC");
  EXPECT_EQ(w.Table().AwardName[4], "Legion of Merit");
  w.WriteCareerFile("GB", "award.properties",
                    "1 A\r\n2 B\r\n3 C\r\n4 D\r\n5 E\r\n6 F\r\n\r\n8 H\r\n9 I\r\n");
  RankAwardSetup(w.form, 0);
  EXPECT_EQ(w.Table().AwardName[7], "");
  EXPECT_EQ(w.Table().AwardName[8], "H");
}

// The names each squadron of a walk over them was given, in a walk that asks for the names of
// squadron 1 besides, as other steps of a walk do, and the lines logged meanwhile.
template <typename SetUp>
std::pair<std::vector<RankAwardTableType>, std::vector<std::string>> WalkOverSquadrons(
    SetUp set_up) {
  CareerFolderWorld w("de");
  // Squadrons of one nation side by side, and a nation written in another case, besides.
  for (const char* nation :
       {"ja", "de", "xx", "ja", "", "xx", "de", "ja", "de", "de", "DE", "ja", "JA", "xx", "xx"}) {
    w.AddSquadron({.name = std::string("Unit_") + nation, .nation = nation});
  }
  w.WriteCareerFile("DE", "rank.properties", "0 Leutnant\r\n1 Oberleutnant\r\n");
  w.WriteCareerFile("DE", "award.properties", "1 Eisernes Kreuz\r\n");
  std::string long_file;
  for (int rank = 0; rank < 12; ++rank) long_file += "0 R" + std::to_string(rank) + "\r\n";
  w.WriteCareerFile("JA", "rank.properties", long_file);
  const size_t log_before = w.Log().size();
  std::vector<RankAwardTableType> tables;
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    set_up(w.form, squadron);
    tables.push_back(w.form.RankAwardTable);
    RankAwardSetup(w.form, 1);
  }
  std::vector<std::string> log = w.Log();
  log.erase(log.begin(), log.begin() + static_cast<long>(log_before));
  // Each world has a game folder of its own.
  for (std::string& line : log) {
    if (const size_t at = line.find(w.game.Path()); at != std::string::npos) {
      line.replace(at, w.game.Path().size(), "<game>/");
    }
  }
  return {tables, log};
}

// A walk gives each squadron the names RankAwardSetup gives it, for nations met before too,
// with what an earlier look left in the names a look leaves alone, and logs what RankAwardSetup
// logs: a rank file that logs at every look is looked at for each squadron of its nation.
TEST(RankAwardNames, EachSquadronGetsWhatRankAwardSetupGivesItAndItsLogLines) {
  const auto [one_by_one, logged_one_by_one] =
      WalkOverSquadrons([](TMainForm& form, int squadron) { RankAwardSetup(form, squadron); });
  RankAwardNames names;
  const auto [walked, logged_walking] =
      WalkOverSquadrons([&names](TMainForm& form, int squadron) { names.SetUp(form, squadron); });
  ASSERT_EQ(walked.size(), one_by_one.size());
  for (size_t squadron = 0; squadron < walked.size(); ++squadron) {
    EXPECT_EQ(walked[squadron].RankName, one_by_one[squadron].RankName) << squadron;
    EXPECT_EQ(walked[squadron].AwardName, one_by_one[squadron].AwardName) << squadron;
  }
  EXPECT_EQ(walked[2].RankName[1], "Oberleutnant");
  EXPECT_EQ(walked[2].AwardName[1], "Eisernes Kreuz");
  // The Japanese file's ninth name stays with the German squadron after it.
  EXPECT_EQ(walked[2].RankName[8], "R8");
  EXPECT_EQ(logged_walking, logged_one_by_one);
}

// A walk that holds names back gives each squadron, once it takes them, what SetUp gives it.
TEST(RankAwardNames, NamesHeldBackAndThenTakenAreThoseSetUpGives) {
  RankAwardNames set_up;
  const auto [given, logged] =
      WalkOverSquadrons([&set_up](TMainForm& form, int squadron) { set_up.SetUp(form, squadron); });
  RankAwardNames holding;
  const auto [taken, logged_holding] = WalkOverSquadrons([&holding](TMainForm& form, int squadron) {
    holding.SetUpHoldingBack(form, squadron);
    holding.TakeHeldBack(form);
  });
  ASSERT_EQ(taken.size(), given.size());
  for (size_t squadron = 0; squadron < taken.size(); ++squadron) {
    EXPECT_EQ(taken[squadron].RankName, given[squadron].RankName) << squadron;
    EXPECT_EQ(taken[squadron].AwardName, given[squadron].AwardName) << squadron;
  }
  EXPECT_EQ(logged_holding, logged);
}

// Names still held back when a squadron's names are set up are taken first: taken later, they
// would stand over that squadron's.
TEST(RankAwardNames, ASetUpTakesTheNamesHeldBackBeforeItGivesItsOwn) {
  CareerFolderWorld w("de");
  w.AddSquadron({.name = "Unit_de", .nation = "de"});
  w.AddSquadron({.name = "Unit_gb", .nation = "gb"});
  w.WriteCareerFile("DE", "rank.properties", "0 Leutnant\r\n");
  w.WriteCareerFile("GB", "rank.properties", "0 Pilot Officer\r\n");
  RankAwardNames names;
  names.SetUp(w.form, 0);
  names.SetUpHoldingBack(w.form, 1);
  names.SetUp(w.form, 2);
  EXPECT_EQ(w.Table().RankName[0], "Pilot Officer");
  names.TakeHeldBack(w.form);
  EXPECT_EQ(w.Table().RankName[0], "Pilot Officer");
}

// A squadron whose nation was written anew since the walk last set it up gets the new nation's
// names, held back or not.
TEST(RankAwardNames, ASquadronWhoseNationChangedGetsTheNewNationsNames) {
  CareerFolderWorld w("de");
  w.WriteCareerFile("DE", "rank.properties", "0 Leutnant\r\n");
  w.WriteCareerFile("GB", "rank.properties", "0 Pilot Officer\r\n");
  RankAwardNames names;
  names.SetUp(w.form, 0);
  EXPECT_EQ(w.Table().RankName[0], "Leutnant");
  w.form.SquadronTable[0].SquadronNation = "gb";
  names.SetUp(w.form, 0);
  EXPECT_EQ(w.Table().RankName[0], "Pilot Officer");
  w.form.SquadronTable[0].SquadronNation = "de";
  names.SetUpHoldingBack(w.form, 0);
  names.TakeHeldBack(w.form);
  EXPECT_EQ(w.Table().RankName[0], "Leutnant");
}

// Within a results pass the handlers ask for a nation's names at every victory and loss: each
// ask gives the names and the log lines an ask outside a pass gives.
TEST(RankAwardSetup, WithinAResultsPassEachAskGivesWhatALookAtTheFilesGives) {
  const auto [outside, logged_outside] =
      WalkOverSquadrons([](TMainForm& form, int squadron) { RankAwardSetup(form, squadron); });
  const auto [within, logged_within] = WalkOverSquadrons([](TMainForm& form, int squadron) {
    if (!form.ResultsPass.Active) BuildResultsIndexes(form);
    RankAwardSetup(form, squadron);
  });
  ASSERT_EQ(within.size(), outside.size());
  for (size_t squadron = 0; squadron < within.size(); ++squadron) {
    EXPECT_EQ(within[squadron].RankName, outside[squadron].RankName) << squadron;
    EXPECT_EQ(within[squadron].AwardName, outside[squadron].AwardName) << squadron;
  }
  EXPECT_EQ(within[2].RankName[8], "R8");
  EXPECT_EQ(logged_within, logged_outside);
}

TEST(RankAwardSetup, TheSampleGameHasRankAndAwardNamesForEveryNation) {
  RosterWorld w;
  w.form.GameFolder = std::string(TAVREK_SOURCE_DIR) + "/sample/game/";
  for (const char* nation : {"us", "um", "un", "gb", "rn", "ra", "rz", "fr", "de", "fi", "hu", "it",
                             "ja", "in", "pl", "ro", "ru", "sk", "du"}) {
    w.AddSquadron({.name = std::string("Unit_") + nation + "0", .nation = nation});
  }
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    RankAwardSetup(w.form, squadron);
    const ShortText& nation = w.form.SquadronTable[squadron].SquadronNation;
    EXPECT_NE(w.form.RankAwardTable.RankName[0], "Sergeant") << nation;
    EXPECT_EQ(w.form.RankAwardTable.RankName[7], "x") << nation << ": a rank file was read";
    EXPECT_NE(w.form.RankAwardTable.AwardName[8], "") << nation << ": eight awards";
  }
  EXPECT_FALSE(w.Logged("properties in the game's"));
}

TEST(PostInfo, TheCareerPostsThePlayersSquadronOnLineTracksHumans) {
  struct Case {
    bool coop;
    bool dogfight;
    bool track;
    int squadron;
    std::string marker;
    bool posted;
  };
  const Case cases[] = {
      {false, false, false, 0, " ", true}, {false, false, true, 1, "^", false},
      {true, false, true, 3, "^", true},   {false, true, true, 0, "^", true},
      {true, false, false, 2, "^", false}, {true, false, true, 0, " ", false},
      {false, true, true, 2, "d", false},
  };
  RosterWorld w;
  for (int squadron = 0; squadron < 4; ++squadron) {
    w.AddSquadron({.name = "Unit" + std::to_string(squadron), .nation = "us"});
  }
  for (const Case& c : cases) {
    w.form.Coop.Checked = c.coop;
    w.form.Dogfight.Checked = c.dogfight;
    w.form.TrackPlayerRanks.Checked = c.track;
    w.Pilot(c.squadron, 6).RosterMarker = c.marker;
    EXPECT_EQ(PostInfo(w.form, c.squadron, 6), c.posted)
        << c.coop << c.dogfight << c.track << " squadron " << c.squadron << " '" << c.marker << "'";
  }
}

// One pilot of squadron 0 (posted off-line) with the given record, through AwardAwards.
struct AwardCase {
  std::string rank;
  std::string sorties;
  std::string kills;
  std::string ground_kills;
  std::string medals;
  std::string rank_after;
  std::string medals_after;
};

TEST(AwardAwards, PromotionsBySortiesAndMedalsByVictoriesAndGroundKills) {
  const AwardCase cases[] = {
      {"0", "005", "000", "000", "0", "0", "0"},
      {"0", "006", "000", "000", "0", "1", "0"},
      {"0", "999", "000", "000", "0", "1", "0"},
      {"1", "016", "000", "000", "0", "2", "0"},
      {"5", "156", "000", "000", "0", "6", "0"},
      {"6", "999", "000", "000", "0", "6", "0"},
      {"9", "999", "000", "000", "0", "9", "0"},
      {"0", "000", "003", "000", "0", "0", "1"},
      {"0", "000", "010", "000", "0", "0", "3"},
      {"0", "000", "000", "800", "0", "0", "6"},
      {"0", "000", "125", "000", "0", "0", "7"},
      {"0", "000", "002", "029", "0", "0", "0"},
      {"0", "000", "005", "000", "2", "0", "2"},
      {"2", "abc", "x", "", "0", "2", "0"},
      // Counts as hand-edited rosters hold them.
      {"0", " 006 ", "003 ", "", "0", "1", "1"},
      {"0", "+006", "+3", "", "0", "1", "1"},
      {"0", "0000000000006", "00000000000125", "", "0", "1", "7"},
      {"0", "-006", "-125", "", "0", "0", "0"},
      {"0", "0 6", "12x", "", "0", "0", "0"},
      {"0", "2147483648", "99999999999", "", "0", "0", "0"},
      {"0", "2147483647", "", "000000030", "0", "1", "1"},
      // The fewest victories and ground kills that earn a medal, each on its own.
      {"0", "000", "003", "000", "0", "0", "1"},
      {"0", "000", "000", "030", "0", "0", "1"},
      {"0", "000", "002", "030", "0", "0", "1"},
      {"0", "000", "003", "029", "0", "0", "1"},
      // One-digit and two-digit counts, as older or hand-edited rosters hold them.
      {"0", "6", "3", "", "0", "1", "1"},
      {"1", "16", "10", "50", "1", "2", "3"},
      {"4", "106", "", "", "0", "5", "0"},
  };
  RosterWorld w;
  for (const AwardCase& c : cases) {
    const int squadron =
        w.AddSquadron({.name = "Unit" + std::to_string(w.form.LastSquadron + 1), .nation = "xx"});
    PilotEntry& pilot = w.Pilot(squadron, 0);
    pilot.RosterName = "Pilot " + std::to_string(squadron);
    pilot.RosterRank = c.rank;
    pilot.RosterSorties = c.sorties;
    pilot.RosterKills = c.kills;
    pilot.RosterGroundKills = c.ground_kills;
    pilot.RosterMedalCount = c.medals;
  }
  AwardAwards(w.form);
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    const AwardCase& c = cases[squadron];
    const PilotEntry& pilot = w.Pilot(squadron, 0);
    EXPECT_EQ(pilot.RosterRank, c.rank_after) << c.rank << " " << c.sorties;
    EXPECT_EQ(pilot.RosterMedalCount, c.medals_after) << c.kills << " " << c.ground_kills;
  }
  EXPECT_TRUE(w.Logged("Pilot 13: the sortie count \"abc\" is no number and counts as 0."));
  EXPECT_TRUE(w.Logged("Pilot 17: the sortie count \"-006\" is no number and counts as 0."));
  EXPECT_TRUE(w.Logged("Pilot 18: the victory count \"12x\" is no number and counts as 0."));
  EXPECT_TRUE(w.Logged("Pilot 19: the sortie count \"2147483648\" is no number and counts as 0."));
}

// Squadrons of nations with files of their own, one after another and back, each due a
// promotion and a medal told in its own nation's names; a rank file that logs at every look
// is read again for each squadron of its nation.
TEST(AwardAwards, EachSquadronsPilotIsToldInTheNamesOfItsOwnNation) {
  RosterWorld w;
  w.WriteGameFile("Missions/Campaign/US/rank.properties", "0 Private\r\n1 Corporal\r\n");
  w.WriteGameFile("Missions/Campaign/US/award.properties", "1 Air Medal\r\n");
  w.WriteGameFile("Missions/Campaign/DE/rank.properties", "0 Gefreiter\r\n1 Leutnant\r\n");
  w.WriteGameFile("Missions/Campaign/DE/award.properties", "1 Eisernes Kreuz\r\n");
  std::string long_file;
  for (int rank = 0; rank < 12; ++rank) long_file += "0 R" + std::to_string(rank) + "\r\n";
  w.WriteGameFile("Missions/Campaign/RU/rank.properties", long_file);
  const char* const nations[] = {"us", "de", "de", "us", "ru", "ru", "us", "xx", "us"};
  for (const char* nation : nations) {
    const int squadron =
        w.AddSquadron({.name = "Unit" + std::to_string(w.form.LastSquadron + 1), .nation = nation});
    PilotEntry& pilot = w.Pilot(squadron, 2);
    pilot.RosterName = "Pilot " + std::to_string(squadron);
    pilot.RosterMarker = "^";
    pilot.RosterRank = "0";
    pilot.RosterSorties = "010";
    pilot.RosterKills = "003";
    pilot.RosterMedalCount = "0";
  }
  w.form.Coop.Checked = true;
  w.form.TrackPlayerRanks.Checked = true;
  AwardAwards(w.form);
  const std::map<std::string, std::pair<std::string, std::string>> names = {
      {"us", {"Corporal", "Air Medal"}},
      {"de", {"Leutnant", "Eisernes Kreuz"}},
      {"ru", {"R1", "Air Medal"}},
      {"xx", {"2nd Lieutenant", "Air Medal"}}};
  std::string expected;
  for (size_t squadron = 0; squadron < std::size(nations); ++squadron) {
    const auto& [rank, award] = names.at(nations[squadron]);
    const std::string pilot = "Pilot " + std::to_string(squadron);
    expected += pilot + " has been promoted to " + rank + ".\r\n" + pilot +
                " has been awarded the " + award + ".\r\n";
  }
  EXPECT_EQ(w.form.PromotionText, expected);
  const std::vector<std::string> log = w.Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find("lists more than 10 ranks") != std::string::npos;
                          }),
            2);
}

// The names and log lines a walk leaves: AwardAwards, or RankAwardSetup asked for each squadron
// in turn. Two nations give a ninth rank name of their own, one logs at every look, and one
// pilot, of the sixth squadron, is due a promotion.
std::pair<RankAwardTableType, std::vector<std::string>> NamesAfterWalk(bool award_awards) {
  CareerFolderWorld w("xx");
  for (const char* nation : {"ja", "it", "xx", "ja", "xx", "ru", "de", "ja", "de", "", "xx"}) {
    w.AddSquadron({.name = std::string("Unit_") + nation, .nation = nation});
  }
  std::string ja_file;
  std::string it_file;
  std::string ru_file;
  for (int rank = 0; rank < 12; ++rank) {
    if (rank < 10) ja_file += "0 J" + std::to_string(rank) + "\r\n";
    if (rank < 9) it_file += "0 I" + std::to_string(rank) + "\r\n";
    ru_file += "0 R" + std::to_string(rank) + "\r\n";
  }
  w.WriteCareerFile("JA", "rank.properties", ja_file);
  w.WriteCareerFile("IT", "rank.properties", it_file);
  w.WriteCareerFile("RU", "rank.properties", ru_file);
  w.WriteCareerFile("DE", "rank.properties", "0 Leutnant\r\n1 Oberleutnant\r\n");
  w.WriteCareerFile("DE", "award.properties", "1 Eisernes Kreuz\r\n");
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      PilotEntry& pilot = w.Pilot(squadron, slot);
      pilot.RosterRank = "0";
      pilot.RosterSorties = "000";
      pilot.RosterKills = "000";
      pilot.RosterGroundKills = "000";
      pilot.RosterMedalCount = "0";
    }
  }
  w.Pilot(5, 3).RosterSorties = "010";
  RankAwardTableType& table = w.form.RankAwardTable;
  table.RankName[7] = "before 7";
  table.RankName[8] = "before 8";
  table.AwardName[9] = "before 9";
  const size_t log_before = w.Log().size();
  if (award_awards) {
    AwardAwards(w.form);
  } else {
    for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
      RankAwardSetup(w.form, squadron);
    }
  }
  std::vector<std::string> log = w.Log();
  log.erase(log.begin(), log.begin() + static_cast<long>(log_before));
  for (std::string& line : log) {
    if (const size_t at = line.find(w.game.Path()); at != std::string::npos) {
      line.replace(at, w.game.Path().size(), "<game>/");
    }
  }
  return {table, log};
}

// AwardAwards reads the names of a squadron's nation only for a pilot who may earn something:
// at its end the names and the log are still those of a look at each squadron's files in turn.
TEST(AwardAwards, LeavesTheNamesAndLogLinesALookAtEachSquadronLeaves) {
  const auto [looked, logged_looking] = NamesAfterWalk(false);
  const auto [awarded, logged_awarding] = NamesAfterWalk(true);
  EXPECT_EQ(awarded.RankName, looked.RankName);
  EXPECT_EQ(awarded.AwardName, looked.AwardName);
  EXPECT_EQ(logged_awarding, logged_looking);
  EXPECT_EQ(looked.RankName[8], "J8");  // of the last nation that gives one, the ninth squadron
  EXPECT_EQ(looked.AwardName[9], "before 9");
}

// A pilot of squadron 0 and one of squadron 1, both due a promotion and a medal.
struct PostingWorld : RosterWorld {
  PostingWorld() {
    WriteGameFile("Missions/Campaign/US/rank.properties",
                  "0 Second Lieutenant\r\n1 First Lieutenant\r\n");
    WriteGameFile("Missions/Campaign/US/award.properties", "1 Air Medal\r\n2 Silver Star\r\n");
    for (int squadron = 0; squadron < 2; ++squadron) {
      AddSquadron({.name = "USA_FS_0" + std::to_string(squadron), .nation = "us"});
      PilotEntry& pilot = Pilot(squadron, 4);
      pilot.RosterName = squadron == 0 ? "Joe Smith" : "Bill Jones";
      pilot.RosterRank = "0";
      pilot.RosterSorties = "010";
      pilot.RosterKills = "003";
      pilot.RosterMedalCount = "0";
    }
  }
};

TEST(AwardAwards, ThePostedPilotsPromotionAndMedalAreToldInHisNationsNames) {
  PostingWorld w;
  AwardAwards(w.form);
  EXPECT_EQ(w.form.PromotionText,
            "Joe Smith has been promoted to First Lieutenant.\r\n"
            "Joe Smith has been awarded the Air Medal.\r\n");
  EXPECT_EQ(w.form.Events.Caption,
            "Joe Smith - EVENT: 06/04/1945: Promoted to First Lieutenant.\r\n"
            "Joe Smith - EVENT: 06/04/1945: Awarded the Air Medal.\r\n");
  EXPECT_EQ(w.Pilot(1, 4).RosterRank, "1");
  EXPECT_EQ(w.Pilot(1, 4).RosterMedalCount, "1");
}

TEST(AwardAwards, OnLineWithoutRankTrackingNobodyIsPostedButTheRosterChanges) {
  PostingWorld w;
  w.form.Coop.Checked = true;
  w.Pilot(1, 4).RosterMarker = "^";
  AwardAwards(w.form);
  EXPECT_EQ(w.form.PromotionText, "");
  EXPECT_EQ(w.form.Events.Caption, "");
  EXPECT_EQ(w.Pilot(0, 4).RosterRank, "1");
  EXPECT_EQ(w.Pilot(1, 4).RosterMedalCount, "1");
  w.form.TrackPlayerRanks.Checked = true;
  w.Pilot(1, 4).RosterKills = "005";
  AwardAwards(w.form);
  EXPECT_EQ(w.form.PromotionText, "Bill Jones has been awarded the Silver Star.\r\n");
}

}  // namespace
