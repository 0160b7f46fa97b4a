// Nose art: only pilots of American bomber and ground-attack squadrons carry it; the random hand
// out can give every bitmap of the folder, the last one too.

#include "campaign_setup/nose_art.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "campaign_data/text.h"
#include "mission_results/pilot_roster.h"
#include "tests/campaign_setup/paint_world.h"

namespace {

TEST(LoadNoseArt, OnlyAmericanBomberAndGroundAttackPilotsKeepTheirBitmap) {
  PaintWorld w;
  // The world starts with three squadrons, the last being VMTB_232, so KG_200 becomes squadron 3
  // and VMSB_231 squadron 4, the order the five sections of the file follow.
  w.AddSquadron("KG_200", "Ju88A4", "Ju-88A-4", "de", "2");
  w.AddSquadron("VMSB_231", "SBD5", "SBD-5", "us", "4");
  w.campaign.Write("noseart.tavrek",
                   "[VMF_311]\r\n  Lucky.bmp\r\n"  // a fighter squadron
                   "[VMF_312]\r\n"
                   "[VMTB_232]\r\n  Lucky.bmp\r\n\r\n  Lucky\r\n"  // a bomber squadron
                   "[KG_200]\r\n  Lucky.bmp\r\n"                   // a German bomber
                   "[VMSB_231]\r\n  Dolly.bmp\r\n");               // ground attack
  // Slot 5 lies past the three lines of the VMTB_232 section (Lucky.bmp, an empty line, Lucky), so
  // the load must leave this value as it stands.
  w.Pilot(2, 5).RosterNoseArt = "Kept.bmp";
  LoadNoseArt(w.form);
  struct Case {
    int squadron;
    int slot;
    const char* nose_art;
  };
  // Only a line ending in .bmp, in the section of a carrying squadron, is taken: squadron 0 gets
  // None despite its Lucky.bmp, and so does squadron 3, the German bomber, while squadron 4 gets
  // Dolly.bmp.
  const Case cases[] = {
      {0, 0, "None"},     {2, 0, "Lucky.bmp"}, {2, 1, "None"},  // an empty line
      {2, 2, "None"},                                           // no ".bmp"
      {2, 5, "Kept.bmp"},                                       // the file does not reach it
      {3, 0, "None"},     {4, 0, "Dolly.bmp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(w.Pilot(c.squadron, c.slot).RosterNoseArt, c.nose_art)
        << "squadron " << c.squadron << " slot " << c.slot;
  }
}

// A value is the line without the blanks around it, whichever side they stand on; blanks within
// it stay, and a line of blanks gives no bitmap.
TEST(LoadNoseArt, EachValueIsItsLineWithoutTheBlanksAroundIt) {
  PaintWorld w;
  w.AddSquadron("VMSB_231", "SBD5", "SBD-5", "us", "4");
  // The three empty sections stand for the starting squadrons, so the six VMSB_231 lines fall to
  // slots 0 to 5 of squadron 3.
  w.campaign.Write("noseart.tavrek",
                   "[VMF_311]\r\n[VMF_312]\r\n[VMTB_232]\r\n"
                   "[VMSB_231]\r\n   Dolly.bmp  \r\nLucky Lady.bmp   \r\n    \r\nBare.bmp\r\n"
                   "  x .bmp \r\n \r\n");
  // Traced line by line: blanks on either side go, the inner blank of Lucky Lady.bmp and of x .bmp
  // stays, and both lines of blanks give None.
  const char* const expected[] = {"Dolly.bmp", "Lucky Lady.bmp", "None",
                                  "Bare.bmp",  "x .bmp",         "None"};
  LoadNoseArt(w.form);
  for (int slot = 0; slot < static_cast<int>(std::size(expected)); ++slot) {
    EXPECT_EQ(w.Pilot(3, slot).RosterNoseArt, expected[slot]) << "slot " << slot;
  }
}

TEST(NoseArtRandomizer, PilotsWithoutNoseArtDrawFromNoneAndEveryBitmap) {
  PaintWorld w;
  // Three bitmaps in the nose art folder must give NoseArtCount 3; None is offered beside them but
  // not counted.
  for (const char* name : {"Art_A.bmp", "Art_B.bmp", "Art_C.bmp"}) w.WriteNoseArt(name);
  for (int extra = 0; extra < 4; ++extra) {
    // Four more squadrons of the same aircraft add slots, so the seeded draw has enough pilots to
    // reach all four outcomes.
    w.AddSquadron("VMTB_24" + std::to_string(extra), "TBF1C", "TBF-1C", "um", "2");
  }
  // A pilot who already holds a bitmap, even one that is not in the folder, must keep it.
  w.Pilot(2, 0).RosterNoseArt = "Mine.bmp";
  w.form.Rand.SetSeed(7);
  NoseArtRandomizer(w.form);
  EXPECT_EQ(w.form.NoseArtCount, 3);
  EXPECT_EQ(w.Pilot(2, 0).RosterNoseArt, "Mine.bmp") << "nose art a pilot has is kept";
  std::set<std::string> drawn;
  // Slot 0 of every squadron is left out, which keeps the Mine.bmp of squadron 2 out of the set.
  for (int s = 2; s <= w.form.LastSquadron; ++s) {
    for (int slot = 1; slot < 16; ++slot) drawn.insert(w.Pilot(s, slot).RosterNoseArt.str());
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"None", "Art_A.bmp", "Art_B.bmp", "Art_C.bmp"}));
  for (int slot = 0; slot < 16; ++slot) {
    EXPECT_EQ(w.Pilot(0, slot).RosterNoseArt, "None") << "a fighter squadron carries none";
  }
  // The randomizer also writes the file: the VMTB_232 section opens with the kept bitmap, indented
  // by two blanks and ended by CR LF.
  const std::string saved = w.campaign.Read("noseart.tavrek");
  EXPECT_NE(saved.find("[VMTB_232]\r\n  Mine.bmp\r\n"), std::string::npos) << saved;
}

TEST(NoseArtRandomizer, WithoutBitmapsEveryoneStaysWithout) {
  PaintWorld w;
  NoseArtRandomizer(w.form);
  EXPECT_EQ(w.form.NoseArtCount, 0);
  EXPECT_EQ(w.form.NoseArtBox.Items, (std::vector<std::string>{"None"}));
  EXPECT_EQ(w.Pilot(2, 3).RosterNoseArt, "None");
}

TEST(CheckNoseArt, ABitmapStaysOnlyWhereTheSquadronCarriesNoseArt) {
  struct Case {
    bool carried;
    const char* held;
    const char* checked;
  };
  // CheckNoseArt does not trim: a padded name ending in .bmp is kept as given, a text without .bmp
  // or an empty one becomes None, and where the squadron does not carry nose art the result is
  // None whatever was held.
  const Case cases[] = {
      {true, "Lucky.bmp", "Lucky.bmp"}, {true, " Lucky.bmp ", " Lucky.bmp "},
      {true, "Lucky", "None"},          {true, "", "None"},
      {false, "Lucky.bmp", "None"},     {false, "None", "None"},
  };
  for (const Case& c : cases) {
    std::string nose_art = c.held;
    CheckNoseArt(c.carried, nose_art);
    EXPECT_EQ(nose_art, c.checked) << c.carried << " \"" << c.held << "\"";
  }
}

TEST(SquadronCarriesNoseArt, AmericanBombersAndGroundAttackOnly) {
  PaintWorld w;
  w.AddSquadron("KG_200", "Ju88A4", "Ju-88A-4", "de", "2");
  w.AddSquadron("VMSB_231", "SBD5", "SBD-5", "un", "4");
  w.AddSquadron("VB_109", "PB4Y", "PB4Y-1", "us", "2");
  // Index by index: squadrons 0 and 1 and the German bomber are false, VMTB_232 is true, VMSB_231
  // is false with nation un where it carried bitmaps with us in the load test, and VB_109 is true.
  const bool expected[] = {false, false, true, false, true, true};
  ASSERT_EQ(w.form.LastSquadron + 1, static_cast<int>(std::size(expected)));
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    EXPECT_EQ(SquadronCarriesNoseArt(w.form, squadron), expected[squadron])
        << w.Squadron(squadron).SquadronName;
  }
}

// The saved file and the roster agree with NoseArtCheck made slot by slot, squadron by squadron.
TEST(SavePilot, SavesEveryPilotsNoseArtAsNoseArtCheckLeavesIt) {
  PaintWorld w;
  w.AddSquadron("KG_200", "Ju88A4", "Ju-88A-4", "de", "2");
  w.AddSquadron("VMSB_231", "SBD5", "SBD-5", "us", "4");
  w.Squadron(1).SquadronName.clear();  // a squadron without a name has no section
  // Each value lands by (squadron + slot) % 5, so every squadron holds each value at several
  // slots, including values the check must turn into None.
  const char* held[] = {"Lucky.bmp", " Dolly.bmp ", "Lucky", "", "None"};
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < 16; ++slot) {
      w.Pilot(squadron, slot).RosterNoseArt = held[(squadron + slot) % std::size(held)];
    }
  }
  // A second world built the same way runs NoseArtCheck on copies of the held values, giving the
  // expected result without touching w before SavePilot.
  PaintWorld expected_world;
  expected_world.AddSquadron("KG_200", "Ju88A4", "Ju-88A-4", "de", "2");
  expected_world.AddSquadron("VMSB_231", "SBD5", "SBD-5", "us", "4");
  expected_world.Squadron(1).SquadronName.clear();
  std::string expected_file;
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    if (w.Squadron(squadron).SquadronName.empty()) continue;
    expected_file += "[" + w.Squadron(squadron).SquadronName + "]\r\n";
    for (int slot = 0; slot < 16; ++slot) {
      expected_world.Pilot(squadron, slot).RosterNoseArt = w.Pilot(squadron, slot).RosterNoseArt;
      NoseArtCheck(expected_world.form, squadron, slot);
      // Each slot is written as two blanks and the checked value trimmed, so the padded Dolly.bmp
      // held on a carrying squadron is written as Dolly.bmp after two blanks.
      expected_file += "  " + Trim(expected_world.Pilot(squadron, slot).RosterNoseArt) + "\r\n";
    }
  }
  SavePilot(w.form, 0);
  EXPECT_EQ(w.campaign.Read("noseart.tavrek"), expected_file);
  EXPECT_NE(expected_file.find("  Dolly.bmp\r\n"), std::string::npos) << "a bitmap is kept";
  // SavePilot leaves each roster entry as the check does, not only the file; the unnamed squadron
  // has no section and is not compared.
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    if (w.Squadron(squadron).SquadronName.empty()) continue;
    for (int slot = 0; slot < 16; ++slot) {
      EXPECT_EQ(w.Pilot(squadron, slot).RosterNoseArt,
                expected_world.Pilot(squadron, slot).RosterNoseArt)
          << squadron << " " << slot;
    }
  }
}

}  // namespace
