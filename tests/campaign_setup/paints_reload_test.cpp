// Loads of the pilots' paints made one after another, as a pass makes them, with the pilots and
// the file changing in between: every load leaves what a first load of the same file leaves.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "campaign_setup/nose_art.h"
#include "campaign_setup/paints.h"
#include "tests/campaign_setup/paint_world.h"

namespace {

// A block for each of the world's squadrons, `values` giving the sixteen paints of each.
std::string PaintBlocks(const std::vector<std::string>& values) {
  const char* const names[] = {"VMF_311", "VMF_312", "VMTB_232"};
  std::string text;
  for (size_t squadron = 0; squadron < values.size(); ++squadron) {
    text += "[" + std::string(names[squadron]) + "]\r\n";
    for (int slot = 0; slot < 16; ++slot) text += "  " + values[squadron] + "\r\n";
  }
  return text;
}

std::vector<std::string> Skins(PaintWorld& w) {
  std::vector<std::string> skins;
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < 16; ++slot) skins.push_back(w.Pilot(squadron, slot).RosterSkin.str());
  }
  return skins;
}

// The skins a window that never loaded paints gets from the file `w` holds now.
std::vector<std::string> FirstLoadSkins(const PaintWorld& w) {
  const auto fresh = std::make_unique<PaintWorldWithSkins>();
  fresh->campaign.Write("paints.tavrek", w.campaign.Read("paints.tavrek"));
  LoadPaints(fresh->form);
  return Skins(*fresh);
}

struct PaintsChange {
  const char* what;
  std::function<void(PaintWorld&)> before_second;  // made between the first and second load
  std::function<void(PaintWorld&)> before_third;   // between the second and third
  bool same_text;                                  // the file stays as the first load read it
};

void PrintTo(const PaintsChange& change, std::ostream* out) {
  *out << change.what;
}

class PaintsReload : public ::testing::TestWithParam<PaintsChange> {};

TEST_P(PaintsReload, EachLoadLeavesThePaintsAFirstLoadOfTheFileGives) {
  const PaintsChange& change = GetParam();
  const auto w = std::make_unique<PaintWorldWithSkins>();
  w->campaign.Write("paints.tavrek",
                    PaintBlocks({"1Personal.bmp", "0Personal.bmp", "1default.bmp"}));
  LoadPaints(w->form);
  const std::shared_ptr<const TextLines> first_text = w->form.RosterLoads.paints.text;
  ASSERT_TRUE(first_text);
  change.before_second(*w);
  LoadPaints(w->form);
  EXPECT_EQ(Skins(*w), FirstLoadSkins(*w)) << "second load";
  change.before_third(*w);
  LoadPaints(w->form);
  EXPECT_EQ(Skins(*w), FirstLoadSkins(*w)) << "third load";
  // The loads after the first took what it gave, unless the file changed.
  EXPECT_EQ(w->form.RosterLoads.paints.text == first_text, change.same_text);
}

const auto kNoChange = [](PaintWorld&) {};

// Loads the pilots' nose art from a file of the same blocks, which writes no skin.
void LoadNoseArtBlocks(PaintWorld& w) {
  w.campaign.Write("noseart.tavrek", PaintBlocks({"None", "Shark.bmp", "None"}));
  LoadNoseArt(w.form);
}

// Gives every pilot of the squadron the paint.
void PaintSquadron(PaintWorld& w, int squadron, const std::string& paint) {
  for (PilotEntry& pilot : SquadronPilots(w.form.PilotRoster, squadron)) pilot.RosterSkin = paint;
}

INSTANTIATE_TEST_SUITE_P(
    ChangesBetweenLoads, PaintsReload,
    ::testing::Values(
        PaintsChange{"nothing", kNoChange, kNoChange, true},
        PaintsChange{"a pilot's skin before the second load",
                     [](PaintWorld& w) { w.Pilot(1, 4).RosterSkin = "1Other.bmp"; }, kNoChange,
                     true},
        // A skin of nine to sixteen bytes is compared as two overlapping words of eight: a byte
        // near either end lies in only one of them.
        PaintsChange{"a pilot's skin changed in a byte near its start",
                     [](PaintWorld& w) {
                       SharedText& skin = w.Pilot(1, 4).RosterSkin;
                       ASSERT_GE(skin.size(), 11U);
                       skin[2] ^= 1;
                     },
                     kNoChange, true},
        PaintsChange{"a pilot's skin changed in a byte near its end",
                     [](PaintWorld& w) {
                       SharedText& skin = w.Pilot(1, 4).RosterSkin;
                       ASSERT_GE(skin.size(), 11U);
                       skin[skin.size() - 2] ^= 1;
                     },
                     kNoChange, true},
        PaintsChange{"a pilot's skin before the third load, of a squadron left alone before",
                     kNoChange, [](PaintWorld& w) { w.Pilot(2, 15).RosterSkin = "1Other.bmp"; },
                     true},
        PaintsChange{"pilots of other squadrons before each load",
                     [](PaintWorld& w) { w.Pilot(0, 0).RosterSkin = "1Other.bmp"; },
                     [](PaintWorld& w) { w.Pilot(2, 7).RosterSkin = "1Other.bmp"; }, true},
        PaintsChange{"the same pilot before each load",
                     [](PaintWorld& w) { w.Pilot(1, 9).RosterSkin = "1Other.bmp"; },
                     [](PaintWorld& w) { w.Pilot(1, 9).RosterSkin = "1Again.bmp"; }, true},
        PaintsChange{"a squadron's pilots side by side",
                     [](PaintWorld& w) { PaintSquadron(w, 2, "1Other.bmp"); },
                     [](PaintWorld& w) { PaintSquadron(w, 0, "0Other.bmp"); }, true},
        PaintsChange{"the roster taken whole from a copy",
                     [](PaintWorld& w) {
                       PilotRosterType copy = w.form.PilotRoster;
                       copy[RosterIndex(0, 3)].RosterSkin = "1Other.bmp";
                       copy[RosterIndex(2, 3)].RosterSkin = "1Other.bmp";
                       w.form.PilotRoster = copy;
                     },
                     [](PaintWorld& w) {
                       PilotRosterType copy = w.form.PilotRoster;
                       copy[RosterIndex(1, 0)].RosterSkin = "1Other.bmp";
                       w.form.PilotRoster = std::move(copy);
                     },
                     true},
        PaintsChange{"the roster emptied, then a few pilots of the first squadron set",
                     [](PaintWorld& w) {
                       w.form.PilotRoster.Clear();
                       w.Pilot(0, 3).RosterSkin = "1Other.bmp";
                     },
                     [](PaintWorld& w) { w.form.PilotRoster.Clear(); }, true},
        // A load of the nose art reaches every pilot of a squadron it writes to, but no skin:
        // a squadron whose skins were changed before it still has them changed after.
        PaintsChange{"a pilot's skin, then the nose art read whole",
                     [](PaintWorld& w) {
                       w.Pilot(1, 4).RosterSkin = "1Other.bmp";
                       LoadNoseArtBlocks(w);
                     },
                     kNoChange, true},
        PaintsChange{"the nose art read whole, then a pilot's skin and a squadron mate's nose "
                     "art before the nose art is loaded again",
                     [](PaintWorld& w) { LoadNoseArtBlocks(w); },
                     [](PaintWorld& w) {
                       w.Pilot(2, 3).RosterSkin = "1Other.bmp";
                       w.Pilot(2, 5).RosterNoseArt = "Changed.bmp";
                       w.Pilot(0, 5).RosterNoseArt = "Changed.bmp";
                       LoadNoseArtBlocks(w);
                       // Read without reaching the pilot for a change.
                       EXPECT_NE(std::as_const(w.form.PilotRoster)[RosterIndex(2, 5)].RosterNoseArt,
                                 "Changed.bmp");
                     },
                     true},
        PaintsChange{"the file written anew before the third load", kNoChange,
                     [](PaintWorld& w) {
                       w.Pilot(0, 1).RosterSkin = "1Other.bmp";
                       w.campaign.Write(
                           "paints.tavrek",
                           PaintBlocks({"1default.bmp", "1Personal.bmp", "1Avenger.bmp"}));
                     },
                     false}));

// Pilots the file gives no value fly their squadron's paint, whatever they flew before: those of
// a block cut short, those of a squadron without a block, and every one when the file is missing.
TEST(LoadPaints, PilotsTheFileLeavesOutFlyTheirSquadronsPaint) {
  struct Case {
    const char* what;
    const char* file;              // null: there is none
    std::vector<int> slots_given;  // by squadron
  };
  const Case cases[] = {
      {"blocks of 3, 16 and 0 pilots",
       "[VMF_311]\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n[VMF_312]\r\n"
       "  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n"
       "  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n"
       "  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n"
       "  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n  1Personal.bmp\r\n"
       "[VMTB_232]\r\n",
       {3, 16, 0}},
      {"one block of one pilot", "[VMF_311]\r\n  1Personal.bmp\r\n", {1, 0, 0}},
      {"no file", nullptr, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto w = std::make_unique<PaintWorldWithSkins>();
    if (c.file) w->campaign.Write("paints.tavrek", c.file);
    for (int squadron = 0; squadron < 3; ++squadron) PaintSquadron(*w, squadron, "1Stale.bmp");
    LoadPaints(w->form);
    for (int squadron = 0; squadron < 3; ++squadron) {
      const SquadronEntry& entry = w->Squadron(squadron);
      for (int slot = 0; slot < 16; ++slot) {
        const std::string expected = slot < c.slots_given[static_cast<size_t>(squadron)]
                                         ? "1Personal.bmp"
                                         : entry.SquadronMarkings + entry.SquadronSkin;
        EXPECT_EQ(w->Pilot(squadron, slot).RosterSkin, expected)
            << c.what << ": squadron " << squadron << " slot " << slot;
      }
    }
  }
}

}  // namespace
