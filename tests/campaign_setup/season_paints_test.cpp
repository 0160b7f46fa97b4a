#include "campaign_setup/season_paints.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/campaign_setup/paint_world.h"
#include "tests/support/campaign_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A Stalingrad campaign, whose map is winter from December to February, moved on by a pass from
// `saved_date` (the date its file holds) into `month`. Its squadrons fly the standard Corsair and
// Avenger paints of their season, squadron 0 a skin of its own; `kept` is the season its file
// names for the paints, or none.
struct SeasonWorld : PaintWorld {
  SeasonWorld(const char* saved_date, int month, const char* kept) {
    form.MapName = "Stgrad";
    form.MapLoadPath = "Stalingrad/load.ini";
    form.CampaignDateText = saved_date;
    form.PreviousDateText = saved_date;
    form.CampaignMonth = month;
    form.CampaignYear = 1942;
    WriteAllPaints("F4U1C=1Sea_Blue.bmp/0Snow.bmp\r\nTBF1C=1Avenger.bmp/0Avenger_Snow.bmp\r\n");
    Squadron(0).SquadronSkin = "VMF-311.bmp";
    std::string kept_section;
    if (kept != nullptr) kept_section = "[PaintSeason]\r\n" + std::string(kept) + "\r\n\r\n";
    campaign.Write("campaign.tavrek",
                   CampaignFileWithEveryPart(form, "[Map]\r\nStgrad\r\n\r\n" + kept_section));
  }
};

// The season turns with the map's month: every squadron, its own skin or not, and every pilot
// take the new season's standard paint, the run log says so, and the campaign keeps the season.
// A campaign file that names no season had its paints given for the season of the date it holds.
TEST(SeasonChange, TheSquadronsTakeTheNewSeasonsPaintWhenTheMapsSeasonTurns) {
  struct Case {
    const char* what;
    const char* saved_date;
    int month;
    const char* kept;
    const char* season;
    bool turns;
  };
  const Case cases[] = {
      {"into December", "30/11/1942", 12, "Summer", "Winter", true},
      {"into December, no season kept", "30/11/1942", 12, nullptr, "Winter", true},
      {"in December, no season kept", "01/12/1942", 12, nullptr, "Winter", false},
      {"in December, winter kept", "01/12/1942", 12, "Winter", "Winter", false},
      {"a date set back into November", "01/12/1942", 11, "Winter", "Summer", true},
      {"into March", "28/02/1943", 3, "Winter", "Summer", true},
      {"in November, no season kept", "29/11/1942", 11, nullptr, "Summer", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeasonWorld w(c.saved_date, c.month, c.kept);
    SeasonChange(w.form);
    EXPECT_EQ(w.form.MapSeason, c.season);
    const std::string change =
        std::string("Season Change. Loading ") + c.season + " paint schemes.";
    EXPECT_EQ(w.Logged(change), c.turns);
    const bool winter = std::string(c.season) == "Winter";
    const std::string corsair = c.turns ? (winter ? "0Snow.bmp" : "1Sea_Blue.bmp") : "1default.bmp";
    const std::string avenger =
        c.turns ? (winter ? "0Avenger_Snow.bmp" : "1Avenger.bmp") : "1default.bmp";
    EXPECT_EQ(w.Squadron(0).SquadronMarkings + w.Squadron(0).SquadronSkin,
              c.turns ? corsair : "1VMF-311.bmp");
    EXPECT_EQ(w.Squadron(1).SquadronMarkings + w.Squadron(1).SquadronSkin, corsair);
    EXPECT_EQ(w.Squadron(2).SquadronMarkings + w.Squadron(2).SquadronSkin, avenger);
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(w.Pilot(2, slot).RosterSkin, avenger);
    const std::string file = w.campaign.Read("campaign.tavrek");
    EXPECT_THAT(file, HasSubstr("[PaintSeason]\r\n" + std::string(c.season) + "\r\n\r\n"));
    EXPECT_LT(file.find("[PaintSeason]"), file.find("[Mission]"));
  }
}

// A summer map stays summer in winter months, and a winter map in summer ones.
TEST(SeasonChange, AMapOfOneSeasonNeverTurns) {
  struct Case {
    const char* map;
    const char* load_path;
    const char* season;
  };
  const Case cases[] = {{"Okinawa", "Okinawa/load.ini", "Summer"},
                        {"Kurland", "Kurland/wload.ini", "Winter"}};
  for (const Case& c : cases) {
    for (const int month : {1, 7, 12}) {
      SCOPED_TRACE(std::string(c.map) + " month " + std::to_string(month));
      SeasonWorld w("15/06/1942", month, c.season);
      w.form.MapName = c.map;
      w.form.MapLoadPath = c.load_path;
      SeasonChange(w.form);
      EXPECT_EQ(w.form.MapSeason, c.season);
      EXPECT_FALSE(w.Logged("Season Change."));
      EXPECT_EQ(w.Squadron(1).SquadronSkin, "default.bmp");
    }
  }
}

}  // namespace
