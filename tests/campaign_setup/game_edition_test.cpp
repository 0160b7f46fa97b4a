// The game edition told from the game folder, the first-run question for the game, choosing
// the game folder and the edition, and starting the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_setup/game_edition.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/first_run.h"
#include "tests/support/platform_doubles.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes the files of a game folder; names ending in "/" are folders.
void MakeGameFolder(const TempFolder& game, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (entry.back() == '/') {
      ForceDirectories(game.Path() + entry);
    } else {
      game.Write(entry, "x");
    }
  }
}

// One detection case: the folder entries to create, then the expected GameID and GameIncludesAEP
// strings, the edition text the version panel shows, and whether the later-edition controls are
// visible.
struct EditionCase {
  const char* name;
  std::vector<std::string> entries;
  // An empty tag means no edition was recognised, which switches the caption check to the "is not
  // known" wording.
  const char* game_id;
  // Kept as the text "True" or "False" because the form's field is compared as a string.
  const char* includes_aep;
  // Used only when game_id is non-empty: it is the text between "Game: " and ", in " in the
  // caption.
  const char* version_item;
  // The expected Visible value of each of the eight controls checked in the loop below.
  bool later_edition_controls;
};

class EditionDetection : public ::testing::TestWithParam<EditionCase> {};

// The test builds the folder, points the form at it and runs GameIDCheck once. It then checks the
// tag, the AEP flag, the caption, the control visibility and the saved settings, all from that
// single run.
TEST_P(EditionDetection, TellsTheEditionFromTheGameFolder) {
  const EditionCase& c = GetParam();
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder game;
  MakeGameFolder(game, c.entries);
  form.GameFolder = game.Path();
  GameIDCheck(form);
  EXPECT_EQ(form.GameID, c.game_id);
  EXPECT_EQ(form.GameIncludesAEP, c.includes_aep);
  // The version panel names the edition found and the folder, or says that none was.
  EXPECT_EQ(form.DescLabel.Caption,
            *c.game_id != '\0' ? "Game: " + std::string(c.version_item) + ", in " + game.Path()
                               : "Game: the edition of the game in " + game.Path() +
                                     " is not known: the folder holds none of the files that "
                                     "tell the editions apart. Choose it under Files, Set Game "
                                     "Version.");
  // These controls follow the edition: only the case with IL2 as the expected tag expects them
  // hidden. Name() tells which control failed.
  for (const TControl* control : std::vector<const TControl*>{
           &form.SkinBox, &form.SkinLabel, &form.MarkingsLabel, &form.SqMark, &form.UniformLabel,
           &form.UniformButton, &form.DGENBoot, &form.NGenBoot}) {
    EXPECT_EQ(control->Visible, c.later_edition_controls) << control->Name();
  }
  // GameIDCheck saves the tag to tavrek.ini in the program folder. In the unrecognised case the
  // expected line is just "GameID=".
  EXPECT_THAT(ReadTextLines(world.program_folder.Path() + "tavrek.ini"),
              Contains("GameID=" + std::string(c.game_id)));
}

// Each case is named from its name field, so the names must be unique and made only of letters,
// digits and underscores. The Merged case spells the skins folder in lower case and still expects
// PFm. The marker-free il2fb.exe case gives no tag but still expects AEP "True" and visible
// controls.
INSTANTIATE_TEST_SUITE_P(
    Folders, EditionDetection,
    ::testing::Values(
        EditionCase{"AcesExpansionPack",
                    {"il2fb.exe", "PaintSchemes/Skins/Bf-109Z/"},
                    "AEP",
                    "True",
                    "IL-2 Forgotten Battles: Aces Expansion Pack 2.04",
                    true},
        EditionCase{"PacificFighters", {"pf_new.exe"}, "PF", "True", "Pacific Fighters 4.04", true},
        EditionCase{"Merged",
                    {"il2fb.exe", "paintschemes/skins/mosquitofbmkvi/"},
                    "PFm",
                    "True",
                    "PF+FB+AEP 4.04(m)",
                    true},
        EditionCase{"Pe2",
                    {"il2_new.exe", "PaintSchemes/Skins/Bf-109Z/", "ReadmePe2.rtf"},
                    "PE2",
                    "True",
                    "PF+FB+AEP with the Pe-2 4.05(m)",
                    true},
        // The last marker found wins.
        EditionCase{"PacificFightersWithTheLastMarker",
                    {"pf.exe", "PaintSchemes/Skins/Ar-234B-2/"},
                    "1946",
                    "True",
                    "IL-2 Sturmovik: 1946",
                    true},
        // The first edition whatever marker its folder holds.
        EditionCase{"FirstEdition",
                    {"il2.exe", "PaintSchemes/Skins/Ar-234B-2/"},
                    "IL2",
                    "False",
                    "IL-2 Sturmovik 1.02",
                    false},
        EditionCase{"ForgottenBattlesWithoutMarker", {"il2fb.exe"}, "", "True", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored tag is cleared first because test AStoredTagIsKeptOnlyWhenItNamesAnEdition shows that
// a valid stored tag is kept over what the folder says.
TEST(GameEdition, TheSampleGameIsThe1946Edition) {
  TestWorld world;
  InstallSample(world);
  world.form->GameID.clear();
  GameIDCheck(*world.form);
  EXPECT_EQ(world.form->GameID, "1946");
}

// The folder alone would give 1946. The stored "AEP" survives the check, while "FB3" is not
// accepted as an edition and is replaced by the detected 1946.
TEST(GameEdition, AStoredTagIsKeptOnlyWhenItNamesAnEdition) {
  TestWorld world;
  TempFolder game;
  MakeGameFolder(game, {"il2fb.exe", "PaintSchemes/Skins/Ar-234B-2/"});
  world.form->GameFolder = game.Path();
  world.form->GameID = "AEP";
  GameIDCheck(*world.form);
  EXPECT_EQ(world.form->GameID, "AEP");
  world.form->GameID = "FB3";
  GameIDCheck(*world.form);
  EXPECT_EQ(world.form->GameID, "1946");
}

// The game folder holds il2fb.exe, the Ar-234B-2 skins marker and a DGen folder, so choosing it
// detects 1946. The form starts on a program-folder subfolder that holds no game program, which
// puts GameIDCheck on its first-run path.
class FirstRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeGameFolder(game, {"il2fb.exe", "PaintSchemes/Skins/Ar-234B-2/", "DGen/"});
    // The eventlog value under [game] becomes LogFileName once the folder is chosen. The lines end
    // in CR LF.
    game.Write("conf.ini", "[game]\r\neventlog=eventlog.lst\r\n");
    world.program_folder.Write("data/allpaints.tavrek", "");
    world.program_folder.Write("nogame/readme.txt", "no game here");
    form.GameFolder = world.program_folder.Path() + "nogame/";
  }
  // world must be declared before form: form is a reference bound to *world.form, and members are
  // initialised in declaration order.
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder game;
};

// Each parameter starts its own TestWorld with argv {"tavrek", parameter}. On the game-less folder
// none of them may show a dialog, and each falls back to the tag IL2.
TEST_F(FirstRunTest, AHiddenRunNeverAsks) {
  for (const char* parameter : {"fbd", "netcoop", "netupdate", "ru"}) {
    TestWorld hidden({"tavrek", parameter});
    hidden.form->GameFolder = world.program_folder.Path() + "nogame/";
    GameIDCheck(*hidden.form);
    EXPECT_THAT(hidden.dialogs->shown, IsEmpty()) << parameter;
    EXPECT_EQ(hidden.form->GameID, "IL2");
  }
}

// Choosing the game by clicking SelectIL2 re-detects the edition, overwriting the preset IL2 with
// 1946. It copies the program's data/aces pictures into the game's DGen/aces, reads the event log
// name from conf.ini and deletes the campaign's debriefing.txt.
TEST_F(FirstRunTest, ChoosingTheGameFolderCopiesTheAcesAndClearsTheDebriefing) {
  world.program_folder.Write("data/aces/ace1.bmp", "ace one");
  world.program_folder.Write("data/aces/ace2.bmp", "ace two");
  world.program_folder.Write("campaign/squadrons.tavrek", "");
  world.program_folder.Write("campaign/debriefing.txt", "old");
  form.CampaignFolder = world.program_folder.Path() + "campaign/";
  form.GameID = "IL2";
  world.dialogs->ExpectOpenFile("Select IL-2/FB Game Path", game.Path() + "il2fb.exe");
  // UserClick reports whether the click went through. If it returns false, ASSERT stops the test
  // before the effects are checked.
  ASSERT_TRUE(form.SelectIL2.UserClick());
  EXPECT_EQ(form.GameID, "1946");
  EXPECT_EQ(game.Read("DGen/aces/ace2.bmp"), "ace two");
  EXPECT_EQ(form.LogFileName, "eventlog.lst");
  EXPECT_FALSE(FileExists(form.CampaignFolder + "debriefing.txt"));
}

// The server program and the Missions/Net/dogfight folder are added next to the il2fb.exe from
// SetUp, and the server program is the one chosen. That choice turns the dogfight mode on and
// locks it. It also creates a Tavrek mission subfolder, forces mission copying on and hides the
// co-op and generator menu items.
TEST_F(FirstRunTest, AServerFolderTurnsTheDogfightModeOn) {
  MakeGameFolder(game, {"il2server.exe", "Missions/Net/dogfight/"});
  game.Write("confs.ini", "[game]\r\neventlog=server.lst\r\n");
  form.SCUseBox.Text = "Yes";
  world.dialogs->ExpectOpenFile("Select IL-2/FB Game Path", game.Path() + "il2server.exe");
  // Click is used here, so its result is not checked.
  form.SelectIL2.Click();
  EXPECT_TRUE(form.Dogfight.Checked);
  EXPECT_EQ(form.ServerActive, "True");
  EXPECT_TRUE(DirectoryExists(game.Path() + "Missions/Net/dogfight/Tavrek"));
  EXPECT_TRUE(form.CopyMission.Checked);
  EXPECT_FALSE(form.CopyMission.Enabled);
  EXPECT_FALSE(form.Dogfight.Enabled);
  for (const TMenuItem* item : {&form.AutoGeneration, &form.Coop, &form.DGENBoot, &form.NGenBoot}) {
    EXPECT_FALSE(item->Visible) << item->Name();
  }
}

// This must match the open-file dialog's title exactly, because ScriptedDialogs pairs each
// scripted answer with the title it expects.
constexpr const char* kGameDialog = "Select IL-2/FB Game Path";

// A start with a window on a folder without a game, on a machine whose registry tells where
// the game was installed.
class GamePromptTest : public ::testing::Test {
 protected:
  // The fixture builds its own PlatformServices so the registry can be preset. The raw dialogs
  // pointer is taken before the unique_ptr is moved in, and stays valid as long as platform lives.
  GamePromptTest() {
    auto scripted = std::make_unique<ScriptedDialogs>();
    auto fixed = std::make_unique<FixedRegistry>();
    dialogs = scripted.get();
    // This registry value is what the open-file dialog later opens in: the tests expect
    // SetGamePath.InitialDir to be "C:\\Games\\PF".
    fixed->values[{"\\SOFTWARE\\Ubi Soft\\Pacific Fighters", "Directory"}] = "C:\\Games\\PF";
    platform =
        std::make_unique<PlatformServices>(std::move(scripted), std::make_unique<FakeClock>(),
                                           std::make_unique<RecordingShell>(), std::move(fixed));
    // The only argument is the program name, with no hidden-run parameter, so GameIDCheck is
    // allowed to show dialogs.
    form = std::make_unique<TMainForm>(*platform, std::vector<std::string>{"tavrek"});
    form->ProgramFolder = program.Path();
    program.Write("tavrek", "");
    program.Write("data/allpaints.tavrek", "");
    program.Write("data/aces/ace1.bmp", "ace one");
    MakeGameFolder(game, {"il2fb.exe", "PaintSchemes/Skins/Ar-234B-2/", "DGen/"});
    game.Write("conf.ini", "[game]\r\neventlog=eventlog.lst\r\n");
    no_game.Write("readme.txt", "no game here");
    // The start folder holds no game program, so the first GameIDCheck has to ask for one.
    form->GameFolder = no_game.Path();
  }

  ScriptedDialogs* dialogs = nullptr;
  std::unique_ptr<PlatformServices> platform;
  TempFolder program;
  // form is built from *platform and, being declared after it, is destroyed before it.
  std::unique_ptr<TMainForm> form;
  TempFolder game;
  TempFolder no_game;
};

// The script answers OK to the welcome message and then picks il2fb.exe in the game folder.
// AllAnswered confirms that both scripted answers were used.
TEST_F(GamePromptTest, WelcomesTheUserAndTakesTheChosenGame) {
  dialogs->ExpectMessage("Welcome to Tavrek.", ModalResult::kOk);
  dialogs->ExpectOpenFile(kGameDialog, game.Path() + "il2fb.exe");
  GameIDCheck(*form);
  EXPECT_TRUE(dialogs->AllAnswered());
  ASSERT_FALSE(dialogs->shown.empty());
  // The folder chosen before is named, and why it is asked for again.
  EXPECT_EQ(dialogs->shown.front(),
            "Tavrek: Welcome to Tavrek.\r\n\r\nThe folder " + no_game.Path() +
                " holds no game program (il2.exe, il2fb.exe, pf.exe, il2_new.exe, pf_new.exe, "
                "il2server_new.exe, il2server.exe), so it is not the game's folder.\r\n\r\nTo "
                "start, click okay and then select your game or server \"EXE\" file.");
  // The dialog opens in the folder read from the registry, not in the folder chosen before.
  EXPECT_EQ(form->SetGamePath.InitialDir, "C:\\Games\\PF");
  // What choosing the folder sets up: the folder, its edition, the aces and the event log.
  EXPECT_EQ(form->GameFolder, game.Path());
  EXPECT_EQ(form->GameID, "1946");
  EXPECT_EQ(form->GameIncludesAEP, "True");
  EXPECT_EQ(game.Read("DGen/aces/ace1.bmp"), "ace one");
  EXPECT_EQ(form->LogFileName, "eventlog.lst");
  EXPECT_EQ(form->DescLabel.Caption, "Game: IL-2 Sturmovik: 1946, in " + game.Path());
  // tavrek.ini in the program folder keeps the chosen folder as a line of its own, next to the
  // GameID line.
  EXPECT_THAT(ReadTextLines(program.Path() + "tavrek.ini"), Contains(game.Path()));
  EXPECT_THAT(ReadTextLines(program.Path() + "tavrek.ini"), Contains("GameID=1946"));
}

// The first choice is no program of the game: it is refused with the reason, nothing is
// written into its folder, the folder chosen before stays, and the user is asked once more; the
// check that the second choice ran asks nothing.
TEST_F(GamePromptTest, AsksASecondTimeWhenTheFirstChoiceIsNoGameProgram) {
  // The refused first choice lives in its own folder, so the check at the end can prove that the
  // refusal wrote nothing there.
  const TempFolder other;
  other.Write("setup.txt", "");
  dialogs->ExpectMessage("Welcome to Tavrek.", ModalResult::kOk);
  dialogs->ExpectOpenFile(kGameDialog, other.Path() + "setup.txt");
  dialogs->ExpectMessage(other.Path() +
                             "setup.txt is not one of the game's programs (il2.exe, il2fb.exe, "
                             "pf.exe, il2_new.exe, pf_new.exe, il2server_new.exe, il2server.exe). "
                             "The game folder stays " +
                             no_game.Path() + ".",
                         ModalResult::kOk);
  dialogs->ExpectOpenFile(kGameDialog, game.Path() + "il2fb.exe");
  GameIDCheck(*form);
  EXPECT_TRUE(dialogs->AllAnswered());
  // Only setup.txt remains: the refused choice left its folder untouched.
  EXPECT_THAT(ListDirectory(other.Path(), "*", EntryKind::kAll), ElementsAre("setup.txt"));
  // The accepted choice leaves a tavrek.ini inside the game folder itself.
  EXPECT_TRUE(FileExists(game.Path() + "tavrek.ini"));
  EXPECT_EQ(form->SetGamePath.InitialDir, "C:\\Games\\PF");
  EXPECT_EQ(form->GameFolder, game.Path());
  EXPECT_EQ(form->GameID, "1946");
  // GamePathPromptOpen is false again once both rounds of the prompt are over.
  EXPECT_FALSE(form->GamePathPromptOpen);
}

// Game Program Location takes one of the game's programs, in any letter case; another program,
// in another folder or in the game's own, is refused and the game folder and settings stay.
TEST_F(GamePromptTest, GameProgramLocationTakesOnlyTheGamesPrograms) {
  // A case names its file, whether it sits in the real game folder, and whether it is accepted. A
  // refused file must throw ProgramError, whose message begins with the chosen path.
  struct Case {
    const char* label;
    bool in_game_folder;
    const char* file;
    bool taken;
  };
  const Case cases[] = {
      {"another program elsewhere", false, "setup.exe", false},
      {"the game's career generator", true, "DGen.exe", false},
      {"a file that is no program", false, "readme.txt", false},
      {"the game, in capitals", true, "IL2FB.EXE", true},
      {"the server", true, "il2server.exe", true},
  };
  const TempFolder other;
  for (const Case& c : cases) {
    // The folder is reset each round, so an accepted case cannot make the next one look accepted.
    form->GameFolder = no_game.Path();
    const std::string chosen = (c.in_game_folder ? game.Path() : other.Path()) + c.file;
    dialogs->ExpectOpenFile(kGameDialog, chosen);
    if (c.taken) {
      SelectIL2Click(*form);
    } else {
      // The catch checks the message and then rethrows, so EXPECT_THROW still sees the
      // ProgramError. A refusal that threw nothing, or threw a different type, fails the test.
      EXPECT_THROW(
          {
            try {
              SelectIL2Click(*form);
            } catch (const ProgramError& error) {
              EXPECT_THAT(error.what(), HasSubstr(chosen + " is not one of the game's programs"))
                  << c.label;
              throw;
            }
          },
          ProgramError)
          << c.label;
    }
    EXPECT_TRUE(dialogs->AllAnswered()) << c.label;
    EXPECT_EQ(form->GameFolder, c.taken ? game.Path() : no_game.Path()) << c.label;
    // tavrek.ini is written only when the choice is taken. Deleting it afterwards gives the next
    // case a clean start.
    EXPECT_EQ(FileExists(program.Path() + "tavrek.ini"), c.taken) << c.label;
    DeleteFile(program.Path() + "tavrek.ini");
  }
}

// A cancelled dialog is the user's answer: it is not asked again at once.
TEST_F(GamePromptTest, TheDialogCancelledGoesOnWithTheOldFolder) {
  // FB3 is preset, and the cancelled prompt replaces it with the fallback IL2 with AEP "False",
  // even though the folder stays as it was.
  form->GameID = "FB3";
  dialogs->ExpectMessage("Welcome to Tavrek.", ModalResult::kOk);
  // An answer of nullopt scripts a cancelled open-file dialog.
  dialogs->ExpectOpenFile(kGameDialog, std::nullopt);
  GameIDCheck(*form);
  EXPECT_TRUE(dialogs->AllAnswered());
  EXPECT_EQ(form->GameFolder, no_game.Path());
  EXPECT_EQ(form->GameID, "IL2");
  EXPECT_EQ(form->GameIncludesAEP, "False");
  EXPECT_FALSE(form->GamePathPromptOpen);
  // The next check asks again: the folder still holds no game.
  ExpectGameNotChosen(*dialogs);
  GameIDCheck(*form);
  EXPECT_TRUE(dialogs->AllAnswered());
}

TEST_F(GamePromptTest, AFolderWithAGameAsksNothing) {
  // Any one of these programs in the folder is enough to skip the prompt. GameID is cleared each
  // round so detection runs again, and each round gets a fresh folder.
  for (const char* program_file : {"il2.exe", "pf_new.exe", "il2server.exe"}) {
    const TempFolder installed;
    installed.Write(program_file, "");
    form->GameFolder = installed.Path();
    form->GameID.clear();
    GameIDCheck(*form);
    EXPECT_THAT(dialogs->shown, IsEmpty()) << program_file;
  }
}

// The registry is read again on every call, since values added between calls are seen. The fb + "
// AEP" key is preferred over fb, and the PF+FB+AEP key over both. An empty value is skipped, and
// no value at all gives "".
TEST(GameVersionCheck, TakesTheFirstInstallFolderTheRegistryHolds) {
  auto fixed = std::make_unique<FixedRegistry>();
  // A reference is kept before the registry is moved into PlatformServices, so the test can still
  // add values afterwards.
  FixedRegistry& registry = *fixed;
  PlatformServices platform(std::make_unique<ScriptedDialogs>(), std::make_unique<FakeClock>(),
                            std::make_unique<RecordingShell>(), std::move(fixed));
  TMainForm form(platform, {"tavrek"});
  EXPECT_EQ(GameVersionCheck(form), "");
  const std::string fb = "\\SOFTWARE\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles";
  registry.values[{fb, "Directory"}] = "C:\\FB";
  EXPECT_EQ(GameVersionCheck(form), "C:\\FB");
  registry.values[{fb + " AEP", "Directory"}] = "C:\\AEP";
  EXPECT_EQ(GameVersionCheck(form), "C:\\AEP");
  // An empty value counts as none.
  registry.values[{"\\SOFTWARE\\Ubi Soft\\PF+FB+AEP", "Directory"}] = "";
  EXPECT_EQ(GameVersionCheck(form), "C:\\AEP");
  registry.values[{"\\SOFTWARE\\Ubi Soft\\PF+FB+AEP", "Directory"}] = "D:\\1946";
  EXPECT_EQ(GameVersionCheck(form), "D:\\1946");
}

// The chooser maps list positions to tags: 0 to IL2, 1 to IL2FB, 2 to AEP and 6 to 1946. Each
// round opens the chooser, checks the prompt caption, picks an item, and expects the list hidden
// and the info label restored. The order makes every choice overwrite a different tag.
TEST(GameEdition, TheVersionChooserSetsTheEdition) {
  struct Choice {
    int item;
    const char* game_id;
    const char* includes_aep;
  };
  TestWorld world;
  TMainForm& form = *world.form;
  for (const Choice& choice : {Choice{2, "AEP", "True"}, Choice{1, "IL2FB", "False"},
                               Choice{6, "1946", "True"}, Choice{0, "IL2", "False"}}) {
    ASSERT_TRUE(form.SetGameVersion.UserClick());
    EXPECT_EQ(form.DescLabel.Caption, "Please select the game version.");
    ASSERT_TRUE(form.VersionBox.UserChooseItem(choice.item));
    EXPECT_EQ(form.GameID, choice.game_id);
    EXPECT_EQ(form.GameIncludesAEP, choice.includes_aep);
    EXPECT_FALSE(form.VersionBox.Visible);
    EXPECT_EQ(form.InfoLabel.Caption, "Tavrek 3.37");
  }
}

// The program started is the first one found in a fixed order: pf.exe before il2fb.exe, and
// il2fb.exe before il2.exe. A folder with only il2server_new.exe starts GS_il2server.exe, a file
// the folder does not even hold. Each start is a single "open" request to the shell with two empty
// trailing fields.
TEST(GameEdition, RunGameStartsTheFirstProgramTheFolderHolds) {
  struct Start {
    std::vector<std::string> files;
    const char* started;
  };
  for (const Start& start :
       {Start{{"il2fb.exe", "pf.exe"}, "pf.exe"}, Start{{"il2.exe", "il2fb.exe"}, "il2fb.exe"},
        Start{{"il2server_new.exe"}, "GS_il2server.exe"}}) {
    // Each case gets a new TestWorld, so the shell's request list holds only that case's request.
    TestWorld world;
    TempFolder game;
    MakeGameFolder(game, start.files);
    world.form->GameFolder = game.Path();
    ASSERT_TRUE(world.form->IL2Game.UserClick());
    EXPECT_THAT(world.shell->requests,
                ElementsAre(RecordingShell::Request{"open", game.Path() + start.started, "", ""}));
  }
}

// Run Game that starts nothing says what failed, on the screen and in the run log.
TEST(GameEdition, RunGameThatStartsNothingSaysWhy) {
  // shell_starts is what the shell reports when asked to open a program, and shell_says is its
  // reason for refusing. The message is the text the error must contain. With no reason given, the
  // message is just the program name followed by a full stop.
  struct Failure {
    const char* name;
    std::vector<std::string> files;
    bool shell_starts;
    // What the shell says of its refusal: the system's reason, not one of the program's own.
    const char* shell_says;
    const char* message;
  };
  for (const Failure& failure :
       {Failure{"no game program", {"readme.txt"}, true, "", "Run Game found nothing to start"},
        Failure{"a program that cannot run here",
                {"il2fb.exe"},
                false,
                "this machine cannot run it as a program (the game runs on its own machine)",
                "il2fb.exe: this machine cannot run it as a program (the game runs on its own "
                "machine)."},
        Failure{"a program the system refused",
                {"il2fb.exe"},
                false,
                "Windows did not start it (Access denied)",
                "il2fb.exe: Windows did not start it (Access denied)."},
        Failure{"a refusal without a reason", {"il2fb.exe"}, false, "", "il2fb.exe."}}) {
    TestWorld world;
    TempFolder game;
    MakeGameFolder(game, failure.files);
    world.form->GameFolder = game.Path();
    world.shell->result = failure.shell_starts;
    world.shell->failure = failure.shell_says;
    // The click must throw ProgramError. Returning normally is a failure, and the run log still
    // has to mention Run Game either way.
    try {
      world.form->IL2Game.UserClick();
      ADD_FAILURE() << failure.name << ": nothing said";
    } catch (const ProgramError& error) {
      EXPECT_THAT(error.what(), HasSubstr(failure.message)) << failure.name;
      EXPECT_THAT(error.what(), HasSubstr(game.Path())) << failure.name;
    }
    EXPECT_THAT(world.form->ErrorText, HasSubstr("Run Game")) << failure.name;
  }
}

}  // namespace
