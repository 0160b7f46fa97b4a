// The pieces of event-log lines: stamps, prepared lines, aircraft ids, counters, names.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_results/event_log_block.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tests/mission_results/results_campaign.h"

namespace {

// A 24-hour stamp, a 12-hour PM stamp, an AM stamp with blanks after it, and an unbracketed stamp
// all leave the same prepared line, so the stamp and the blanks following it are dropped.
TEST(EventLineText, BothStampFormsGiveTheSamePreparedLine) {
  const std::string expected = "USMC_VMF_311z012 shot down by IJN_S_252000 at 100.00 200.00";
  for (const char* line :
       {"[14:05:40] USMC_VMF_311z012 shot down by IJN_S_252000 at 100.00 200.00",
        "[2:05:40 PM] USMC_VMF_311z012 shot down by IJN_S_252000 at 100.00 200.00",
        "[9:05:40 AM]   USMC_VMF_311z012 shot down by IJN_S_252000 at 100.00 200.00",
        "14:05:40 USMC_VMF_311z012 shot down by IJN_S_252000 at 100.00 200.00"}) {
    EXPECT_EQ(PrepareEventLine(line), expected) << line;
  }
  // Only the stamp's own mark goes: a pilot named "Sam PM]" keeps his name.
  EXPECT_EQ(PrepareEventLine("[2:05:40 PM] r01000(0) seat occupied by Sam PM] at 1.00 2.00"),
            "r01000(0) seat occupied by Sam PM] at 1.00 2.00");
}

// A line and the seconds since midnight its stamp reads as, or nullopt where it is no time.
struct StampCase {
  const char* line;
  std::optional<int> seconds;
};

TEST(EventLineText, StampsReadInBothFormsAndRefuseWhatIsNoTime) {
  // Worked values: "2:05:40 PM" is 14*3600+5*60+40 = 50740, the same as "14:05:40"; "12:00:01 AM"
  // is hour 0, so 1; "12:30:00 PM" is hour 12, so 45000. Refused are a non-digit hour, hour 24, PM
  // with hour 13, minute 65, a line with no stamp and an empty line.
  const StampCase cases[] = {
      {"[14:05:40] Mission BEGIN", 14 * 3600 + 5 * 60 + 40},
      {"[2:05:40 PM] Mission END", 14 * 3600 + 5 * 60 + 40},
      {"[12:00:01 AM] Mission END", 1},
      {"[12:30:00 PM] Mission END", 12 * 3600 + 30 * 60},
      {"09:15:00 Mission BEGIN", 9 * 3600 + 15 * 60},
      {"[1x:05:40] Mission END", std::nullopt},
      {"[24:00:00] Mission END", std::nullopt},
      {"[13:05:40 PM] Mission END", std::nullopt},
      {"[14:65:40] Mission END", std::nullopt},
      {"Mission END", std::nullopt},
      {"", std::nullopt},
  };
  for (const StampCase& c : cases) EXPECT_EQ(StampSeconds(c.line), c.seconds) << c.line;
  // 14:00:00 to 15:00:59 is 3659 seconds and gives 60, so only whole minutes count.
  EXPECT_EQ(FlightMinutes(14 * 3600, 15 * 3600 + 59), 60);
  // 23:50:00 to 00:10:00 gives 20: an end earlier in the day than the start is read as the next
  // day.
  EXPECT_EQ(FlightMinutes(23 * 3600 + 50 * 60, 10 * 60), 20);  // across midnight
}

TEST(EventLineText, TheLastMissionOfTheLogIsTheBlock) {
  // Two mission starts: the first has its BEGIN and END, the second has no END, yet the block is
  // the second, at index 3, and its stamp is the date stamp of that start line.
  const std::vector<std::string> lines = {
      "[Dec 8, 2026 10:00:00] Mission: Campaign/UM/Tavrek/a.mis is Playing",
      "[10:00:00] Mission BEGIN", "[10:10:00] Mission END",
      "[Dec 8, 2026 2:00:00 PM] Mission: Campaign/UM/Tavrek/b.mis is Playing",
      "[2:00:00 PM] Mission BEGIN"};
  const MissionBlock block = FindLastMissionBlock(lines);
  ASSERT_TRUE(block.found);
  EXPECT_EQ(block.stamp, "[Dec 8, 2026 2:00:00 PM]");
  EXPECT_EQ(block.first_line, 3u);
  EXPECT_EQ(MissionPath(lines[3]), "Campaign/UM/Tavrek/b.mis");
  // A list holding no mission-start line has no block, even with a BEGIN in it.
  EXPECT_FALSE(FindLastMissionBlock({"[10:00:00] Mission BEGIN", "garbage"}).found);
}

// The read log's lines find the block its lines as a list find, whatever else the text holds.
TEST(EventLineText, TheReadLogsLastMissionIsTheBlockItsLinesFind) {
  // The texts vary the line breaks (CRLF, LF, lone CR), add a byte-order mark, stray "Playing"
  // words, a Ctrl-Z, blanks around a line and an empty text; the split list and TextLines must
  // agree on found, first line and stamp for each.
  const std::string start_a = "[Dec 8, 2026 10:00:00] Mission: Campaign/UM/Tavrek/a.mis is Playing";
  const std::string start_b =
      "[Dec 8, 2026 2:00:00 PM] Mission: Campaign/UM/Tavrek/b.mis is Playing";
  const std::string seat = "[2:00:10 PM] r01000(0) seat occupied by Player at 1.00 2.00";
  // A pilot whose name holds "Mission: ... is Playing" must not be taken for a mission start.
  const std::string named = "[10:00:20] r01000(0) seat occupied by Mission: c.mis is Playing";
  const std::string texts[] = {
      start_a + "\r\n[10:00:00] Mission BEGIN\r\n" + start_b + "\r\n" + seat + "\r\n",
      start_b + "\n" + start_a + "\n" + seat,  // the last start, not the latest stamp
      "\xEF\xBB\xBF" + start_a + "\n" + named + "\nPlaying\n",
      start_a + " Playing Playing\r\n" + seat + "\r\n",
      start_a + "\r\n" + seat + "\x1a" + start_b + "\r\n",  // nothing is read past a Ctrl-Z
      start_a + "\rPlaying\r" + start_b,
      seat + "\r\n" + named + "\r\n",
      "   " + start_b + "   \r\n\r\n",
      "",
  };
  for (const std::string& text : texts) {
    const MissionBlock by_list = FindLastMissionBlock(SplitTextLines(text));
    const MissionBlock by_text = FindLastMissionBlock(TextLines(text));
    EXPECT_EQ(by_text.found, by_list.found) << text;
    EXPECT_EQ(by_text.first_line, by_list.first_line) << text;
    EXPECT_EQ(by_text.stamp, by_list.stamp) << text;
  }
  EXPECT_EQ(FindLastMissionBlock(TextLines(texts[0])).first_line, 2u);
  // In texts[1] start_a comes last though start_b's 2 PM stamp is later, so the block's stamp is
  // start_a's.
  EXPECT_EQ(FindLastMissionBlock(TextLines(texts[1])).stamp, "[Dec 8, 2026 10:00:00]");
  EXPECT_EQ(FindLastMissionBlock(TextLines(texts[4])).first_line, 0u);
  // texts[6] holds only seat lines, one naming a pilot "Mission: c.mis is Playing", so no block is
  // found.
  EXPECT_FALSE(FindLastMissionBlock(TextLines(texts[6])).found);
}

TEST(EventLineText, APilotsNameMarksNoMissionStartBeginOrEnd) {
  const std::vector<std::string> lines = {
      "[Dec 8, 2026 10:00:00] Mission: Campaign/UM/Tavrek/a.mis is Playing",
      "[10:00:20] r01000(0) seat occupied by Mission: b.mis is Playing at 1.00 2.00",
      "[10:00:30] r01001(0) seat occupied by Mission END at 1.00 2.00"};
  EXPECT_EQ(FindLastMissionBlock(lines).first_line, 0u);
  EXPECT_FALSE(IsMissionEnd(lines[2]));
  EXPECT_TRUE(IsMissionEnd("[2:05:40 PM] Mission END"));
  EXPECT_TRUE(IsMissionBegin("14:05:40 Mission BEGIN"));
}

// An edition id, whether AEP is included (as the text "True" or "False"), the command-line
// parameter, the mission-start line, and the modes the seat pass and the loss pass should then
// read in.
struct ModeCase {
  const char* name;
  const char* game_id;
  const char* includes_aep;
  const char* parameter;
  const char* line;
  const char* seat_pass;
  const char* loss_pass;
};

TEST(EventLineText, ReaderModesFollowTheEditionTheMissionAndTheCommandLine) {
  const char* dogfight = "[Dec 8, 2026 10:00:00] Mission: Net/dogfight/Tavrek/x.mis is Playing";
  const char* dogfight_bs =
      "[Dec 8, 2026 10:00:00] Mission: net\\Dogfight\\Tavrek\\x.mis is Playing";
  const char* career = "[Dec 8, 2026 10:00:00] Mission: Campaign/UM/Tavrek/x.mis is Playing";
  // The mission path is matched regardless of letter case and with backslashes, as "net\Dogfight"
  // shows; IL2FB with AEP installed reads seats as Dogfight but losses as AcesDogfight, and the
  // netdogfight parameter gives AcesDogfight seats even on a career path while losses stay
  // Standard.
  const ModeCase cases[] = {
      {"career on the oldest edition", "IL2FB", "False", "", career, "Standard", "Standard"},
      {"dogfight on the oldest edition", "IL2FB", "False", "", dogfight, "Dogfight", "Dogfight"},
      {"dogfight on AEP", "AEP", "True", "", dogfight_bs, "AcesDogfight", "AcesDogfight"},
      {"IL2FB with AEP installed", "IL2FB", "True", "", dogfight, "Dogfight", "AcesDogfight"},
      {"on-line dogfight script", "1946", "True", "netdogfight", career, "AcesDogfight",
       "Standard"},
  };
  // A seat line whose pilot name holds "Mission: net/dogfight" is no start line, so the mode stays
  // Standard even on AEP.
  const ReaderModeInputs aep{"AEP", "True", ""};
  EXPECT_EQ(
      SeatPassReaderMode("Standard",
                         "[10:00:20] r01000(0) seat occupied by Mission: net/dogfight at 1 2", aep),
      "Standard");  // a pilot's name is no mission path
  for (const ModeCase& c : cases) {
    const ReaderModeInputs inputs{c.game_id, c.includes_aep, c.parameter};
    EXPECT_EQ(SeatPassReaderMode("Standard", c.line, inputs), c.seat_pass) << c.name;
    EXPECT_EQ(LossPassReaderMode("Standard", c.line, inputs), c.loss_pass) << c.name;
    // Any other line keeps the mode, unless the run forces the dogfight reading: the pass asks
    // only at mission-start lines otherwise.
    EXPECT_EQ(SeatPassReaderMode("Dogfight", "[10:00:20] r01000 crashed at 1 2", inputs),
              ForcesDogfightReading(inputs) ? "AcesDogfight" : "Dogfight")
        << c.name;
    // Only the netdogfight parameter forces the dogfight reading; edition and AEP flag do not.
    EXPECT_EQ(ForcesDogfightReading(inputs), c.parameter == std::string("netdogfight")) << c.name;
  }
}

TEST(EventLineText, AircraftIdsNameSlotsOnlyForFlightAndAircraftDigitsUpToThree) {
  // The slot is the flight digit times four plus the aircraft digit, each 0 to 3: "r01012" is
  // 1*4+2 = 6, "r01033" is 15; flight 4 ("r01040"), aircraft 4 ("r01004"), a non-digit, a
  // one-character id and an empty id give -1.
  const std::pair<const char*, int> cases[] = {{"r01000", 0},  {"r01012", 6},  {"r01033", 15},
                                               {"r01003", 3},  {"r01040", -1}, {"r01004", -1},
                                               {"r010x1", -1}, {"1", -1},      {"", -1}};
  for (const auto& [id, slot] : cases) EXPECT_EQ(AircraftSlot(id), slot) << id;
  // The squadron part is the id less its last two characters, and nothing when the id is too
  // short.
  EXPECT_EQ(AircraftSquadronIdView("USMC_VMF_311z012"), "USMC_VMF_311z0");
  EXPECT_EQ(AircraftSquadronIdView("12"), "");
  // The seat is the number in parentheses, 255 included; empty or non-digit parentheses give -1.
  EXPECT_EQ(SeatNumber("r01012(2) bailed out"), 2);
  EXPECT_EQ(SeatNumber("r01012(255) was captured"), 255);
  EXPECT_EQ(SeatNumber("r01012() was captured"), -1);
  EXPECT_EQ(SeatNumber("r01012(x) was captured"), -1);
}

// The views the handlers look up by hold what the strings they replaced held, and lie within the
// text they were cut from.
TEST(EventLineText, IdViewsHoldWhatTheCopiesHeld) {
  // True when the view's characters lie inside the text's own buffer; an empty view passes
  // wherever it points.
  const auto within = [](std::string_view part, std::string_view text) {
    return part.empty() ||
           (part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
  };
  // Ids of three characters or more lose their last two ("123" gives "1"); shorter ids give an
  // empty view.
  const std::pair<std::string_view, std::string_view> ids[] = {
      {"USMC_VMF_311z012", "USMC_VMF_311z0"},
      {"r01012", "r010"},
      {"r010", "r0"},
      {"123", "1"},
      {"12", ""},
      {"1", ""},
      {"", ""}};
  for (const auto& [id, squadron] : ids) {
    EXPECT_EQ(AircraftSquadronIdView(id), squadron) << id;
    EXPECT_TRUE(within(AircraftSquadronIdView(id), id)) << id;
  }
  // The aircraft of a seat line must equal the trimmed text before its first "(", so blanks and
  // tabs around the id go; the lines include one with no id, ones with no "(" and one of blanks
  // only.
  for (const std::string_view line :
       {"r01012(1) was killed at 1 2", "  r01012 (0) was captured", "\tr01012\t(2) bailed out",
        "(0) seat occupied by x", "r01012 crashed at 1 2", "r01012(", "", "  (  "}) {
    EXPECT_EQ(AircraftOfSeatView(line), Trim(TextBefore(line, "("))) << line;
    EXPECT_TRUE(within(AircraftOfSeatView(line), line)) << line;
  }
}

TEST(EventLineText, CountersWrapAtAThousandAndTakeTheirOrdinal) {
  ResultsCampaign campaign;
  const TMainForm& form = campaign.form();
  // Three-digit counters add one and 999 wraps to 000; counts in other forms are read as numbers
  // and written as three digits: "7" gives 008, " 12 " gives 013, "0042" gives 043, "1500" gives
  // 1501 kept below a thousand, 501.
  const std::pair<const char*, const char*> next[] = {
      {"000", "001"},
      {"009", "010"},
      {"021", "022"},
      {"099", "100"},
      {"999", "000"},
      // Counts a save would write otherwise, read as numbers.
      {"7", "008"},
      {" 12 ", "013"},
      {"0042", "043"},
      {"1500", "501"}};
  for (const auto& [before, after] : next) EXPECT_EQ(NextCount(before), after) << before;
  // A hexadecimal text and an empty text are no decimal count and throw.
  EXPECT_THROW(NextCount("0x1"), ConversionError);
  EXPECT_THROW(NextCount(""), ConversionError);
  // The suffix follows the last two digits: 11, 12 and 13 take "th" as 111 does, while 21 and 22
  // take "st" and "nd"; leading zeros are dropped.
  const std::pair<const char*, const char*> ordinals[] = {
      {"001", "1st"},  {"002", "2nd"},  {"003", "3rd"},  {"004", "4th"},  {"011", "11th"},
      {"012", "12th"}, {"013", "13th"}, {"021", "21st"}, {"022", "22nd"}, {"111", "111th"}};
  for (const auto& [counter, ordinal] : ordinals) {
    EXPECT_EQ(CountOrdinal(form, counter), ordinal) << counter;
  }
}

// What follows the first place of the mark, as a plain search finds it: the marks the handlers
// cut lines at, in texts where they stand first, last, twice, after two blanks or only in part.
TEST(EventLineText, TheTextAfterAMarkFollowsItsFirstPlace) {
  // The reference: the text after the first place of the mark, or an empty view when the mark is
  // absent, the same result as a mark ending the text.
  const auto searched = [](std::string_view text, std::string_view mark) {
    const size_t at = text.find(mark);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + mark.size());
  };
  // Marks standing first ("by r01000..."), last ("crashed at"), twice, after two blanks, and
  // inside words such as "Standby" and "bat".
  const char* const texts[] = {"",
                               " by ",
                               "by r01000 at 1 2",
                               "g01000 shot down by r01000 at 1.00 2.00",
                               "12_Static at  by  by r01 at 3 at 4",
                               "Bob:A6M5 crashed at",
                               "Standby by stand at bat at ",
                               "xat at"};
  for (const char* text : texts) {
    for (const char* mark : {" by ", " at ", " ", "at ", " at", "Mission: ", ":"}) {
      EXPECT_EQ(ViewAfter(text, mark), searched(text, mark)) << '"' << text << "\" " << mark;
      EXPECT_EQ(TextAfter(text, mark), searched(text, mark)) << '"' << text << "\" " << mark;
    }
  }
  // A fixed seed makes the 5000 texts the same each run; lengths 0 to 11 over blank, a, b, t and y
  // make " by " and " at " appear whole, in part and overlapping.
  std::mt19937 random(3);
  const std::string letters = " abty";
  for (int round = 0; round < 5000; ++round) {
    std::string text(random() % 12, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    for (const char* mark : {" by ", " at "}) {
      EXPECT_EQ(ViewAfter(text, mark), searched(text, mark)) << '"' << text << "\" " << mark;
    }
  }
}

// Each line joins the end of what its text held, in the form the events file and the
// debriefing show; nothing before it changes.
TEST(EventLineText, EventDebriefAndPlayerLogLinesJoinTheEndOfTheirTexts) {
  // The captions and the player log start with text of their own, which each append must leave in
  // front unchanged.
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  form.CampaignDateText = "June 5, 1944";
  form.Events.Caption = "Earlier - EVENT: June 4, 1944: Joined.\r\n";
  form.Debrief.Caption = "Before.\r\n";
  form.PlayerLogText = "EVENT: Took off.\r\n";

  // Each event line is "name - EVENT: date: text" ending in CRLF, with the form's date text; an
  // empty text still makes a line ending ": ".
  AppendEvent(form, "Sam Hill", "Shot down a Zero.");
  AppendEvent(form, "Joe Bloggs", "");
  EXPECT_EQ(form.Events.Caption,
            "Earlier - EVENT: June 4, 1944: Joined.\r\n"
            "Sam Hill - EVENT: June 5, 1944: Shot down a Zero.\r\n"
            "Joe Bloggs - EVENT: June 5, 1944: \r\n");
  EXPECT_EQ(EventLine(form, "Sam Hill", "Landed."), "Sam Hill - EVENT: June 5, 1944: Landed.\r\n");

  // The rank "2" is shown by its rank name, checked non-empty so the comparison cannot pass on a
  // missing name.
  AppendDebrief(form, 0, "2", "Sam Hill", "was shot down.");
  const std::string rank = RankNameOf(form, "2");
  ASSERT_FALSE(rank.empty());
  EXPECT_EQ(form.Debrief.Caption, "Before.\r\n" + rank + " Sam Hill was shot down.\r\n");

  // Player log lines carry "EVENT: " before the text, with no name or date.
  AppendPlayerLog(form, "Shot down a Zero.");
  EXPECT_EQ(form.PlayerLogText, "EVENT: Took off.\r\nEVENT: Shot down a Zero.\r\n");
}

struct UnicodeCase {
  const char* text;
  const char* converted;
};

TEST(EventLogNames, EscapesBecomeCharactersAndMalformedOnesStay) {
  ResultsCampaign campaign;
  const UnicodeCase cases[] = {
      {"\\u0041BC", "ABC"},
      {"J\\u00fcrgen", "J\xFCrgen"},
      {"end \\u041", "end A"},  // fewer digits at the very end
      {"\\u005Cu0041", "A"},    // the new backslash begins an escape again
      {"bad \\uZZZZ name", "bad \\uZZZZ name"},
      {"\\u12 x", "\\u12 x"},
      {"\\u", "\\u"},
      {"\\u000A", "?"},  // no line break inside a name
  };
  for (const UnicodeCase& c : cases) {
    EXPECT_EQ(ConvertUnicode(campaign.form(), c.text), c.converted) << c.text;
  }
}

TEST(EventLogNames, PilotNamesLoseEveryCharacterTheRosterFilesMark) {
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  // The eight markers become underscores, the blank stays, and existing underscores are kept.
  EXPECT_EQ(FixPilotName(form, "[Sq1]Ace@@@@@@@ #1*&^\\"), "_Sq1_Ace_______ _1____");
  // A malformed escape is left, and then its backslash is replaced as a marker.
  EXPECT_EQ(FixPilotName(form, "Bad\\uZZZZ"), "Bad_uZZZZ");
  EXPECT_EQ(FixPilotName(form, "Tab\tand\\u000D"), "Tab_and?");
  EXPECT_EQ(FixPilotName(form, "Keep_Underscore"), "Keep_Underscore");
}

TEST(EventLogNames, EveryControlCharacterAndMarkerOfAPilotNameIsReplaced) {
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  const std::string_view markers = "*&\\^@#[]";
  // Every byte between "A" and "z": 0x00 to 0x1F, 0x7F and the eight markers become "_"; every
  // other byte, 0x80 to 0xFF among them, stays.
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    const bool replaced =
        code < 0x20 || code == 0x7F || markers.find(one[0]) != std::string_view::npos;
    EXPECT_EQ(FixPilotName(form, "A" + one + "z"), replaced ? "A_z" : "A" + one + "z") << code;
  }
}

TEST(EventLogNames, LocationSuffixesBecomeTheLanguagesWords) {
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  form.Messages.Message[static_cast<size_t>(MessageSection::kLocations)][3] = " railway";
  form.Messages.Message[static_cast<size_t>(MessageSection::kLocations)][13] = " beachhead";
  form.Messages.Message[static_cast<size_t>(MessageSection::kLocations)][14] = " beach";
  // The words set here replace the suffixes they stand for, leading underscore and all, so
  // "Hagushi_Beachhead" takes the longer word and not " beach" followed by "head".
  EXPECT_EQ(TranslateLocation(form, "Hagushi_Beachhead and Naha_Beach", "No"),
            "Hagushi beachhead and Naha beach");
  std::string rails;
  for (int i = 0; i < 40; ++i) rails += "A_Rail ";
  const std::string translated = TranslateLocation(form, rails, "No");
  // Each "A_Rail" holds one underscore, so 9 left means 9 copies were not translated.
  EXPECT_EQ(std::count(translated.begin(), translated.end(), '_'), 9);  // 31 of 40 replaced
  // A word that makes the suffix anew with the text before it or after it is replaced again.
  form.Messages.Message[static_cast<size_t>(MessageSection::kLocations)][8] = "ea";
  form.Messages.Message[static_cast<size_t>(MessageSection::kLocations)][9] = "_Ocea";
  EXPECT_EQ(TranslateLocation(form, "_S_Sea and _Seaa, _Oceann", "No"), "ea and eaa, _Ocea");
}

// Only the suffixes a text holds are looked for: one that a replacement makes where the text
// held none is replaced all the same, by its own later row.
TEST(EventLogNames, ASuffixAReplacementMakesIsReplacedByItsOwnRow) {
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  auto& words = form.Messages.Message[static_cast<size_t>(MessageSection::kLocations)];
  words[3] = "_Port";  // "_Rail"
  words[12] = " port";
  words[7] = "_Camp";  // "_Depot", after the row of "_Camp"
  words[5] = " camp";
  struct Case {
    std::string text;
    std::string translated;
  };
  // "Naha_Rail_Rail" turns both copies into " port", and "Naha_" and the empty text hold no suffix
  // and stay as they are.
  const Case cases[] = {
      {"Naha_Rail", "Naha port"},
      {"Naha_Depot", "Naha_Camp"},  // made after its row: left as it stands
      {"", ""},
      {"Naha_", "Naha_"},
      {"USN_VF_12 at Naha_Rail_Rail", "USN_VF_12 at Naha port port"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslateLocation(form, c.text, "No"), c.translated) << c.text;
  }
}

}  // namespace
