/*
 * Holds the table of game editions and judges a game folder by the files and folders it holds:
 * whether it holds a game program or a server, which edition it is, and which program starts it.
 * Every check on the folder goes through GameFileExists or GameFolderExists, so an empty folder
 * text counts as a folder that holds nothing.
 */
#include "campaign_setup/game_editions.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/ascii.h"
#include "platform/file_system.h"

namespace {

// Each edition by the name the game is sold under; the merged installations of Pacific Fighters
// with Forgotten Battles and its Aces Expansion Pack as their installers name them.
constexpr std::array<GameEdition, 7> kEditions{{
    {"IL-2 Sturmovik 1.02", "IL2", false},
    {"IL-2 Sturmovik: Forgotten Battles 1.22", "IL2FB", false},
    {"IL-2 Forgotten Battles: Aces Expansion Pack 2.04", "AEP", true},
    {"Pacific Fighters 4.04", "PF", true},
    {"PF+FB+AEP 4.04(m)", "PFm", true},
    {"PF+FB+AEP with the Pe-2 4.05(m)", "PE2", true},
    {"IL-2 Sturmovik: 1946", "1946", true},
}};

// Both server programs are also listed in kLaterExecutables, so a server folder counts as holding
// a game program and as a later edition.
constexpr std::array<std::string_view, 2> kServerExecutables{"il2server.exe", "il2server_new.exe"};
// Every executable but the first edition's own.
constexpr std::array<std::string_view, 6> kLaterExecutables{
    "il2fb.exe", "pf.exe", "il2_new.exe", "pf_new.exe", "il2server_new.exe", "il2server.exe"};

// An empty folder text would name the current folder; it stands for no game folder at all.
bool GameFileExists(const std::string& game_folder, std::string_view name) {
  return !game_folder.empty() && FileExists(game_folder + std::string(name));
}

bool GameFolderExists(const std::string& game_folder, std::string_view name) {
  return !game_folder.empty() && DirectoryExists(game_folder + std::string(name));
}

bool AnyExists(const std::string& game_folder, std::span<const std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view name) { return GameFileExists(game_folder, name); });
}

}  // namespace

std::span<const GameEdition> GameEditions() {
  return kEditions;
}

// A linear search of the seven tags, compared exactly and case-sensitively; any other tag, the
// empty one included, gives -1.
int EditionIndex(std::string_view tag) {
  for (size_t i = 0; i < kEditions.size(); ++i) {
    if (kEditions[i].tag == tag) return static_cast<int>(i);
  }
  return -1;
}

bool IsEditionTag(std::string_view tag) {
  return EditionIndex(tag) >= 0;
}

bool EditionHasGenerators(std::string_view tag) {
  return IsEditionTag(tag) && tag != "IL2";
}

bool HoldsGameExecutable(const std::string& game_folder) {
  return GameFileExists(game_folder, "il2.exe") || AnyExists(game_folder, kLaterExecutables);
}

// Compares the bare file name without regard to case, so "IL2FB.EXE" is taken; the server programs
// count as game programs too.
bool IsGameExecutableName(std::string_view file_name) {
  return EqualsIgnoreCase(file_name, "il2.exe") ||
         std::any_of(kLaterExecutables.begin(), kLaterExecutables.end(),
                     [&](std::string_view name) { return EqualsIgnoreCase(file_name, name); });
}

std::string GameExecutableNames() {
  std::string programs = "il2.exe";
  for (std::string_view name : kLaterExecutables) programs += ", " + std::string(name);
  return programs;
}

// The checks run from best to worst case: a folder with a program gives no fault, then an empty
// text, a missing folder, and a folder without any program each get their own sentence.
std::string GameFolderFault(const std::string& game_folder) {
  if (HoldsGameExecutable(game_folder)) return std::string();
  if (game_folder.empty()) return "No game folder is chosen.";
  const std::string folder = ShownPathText(game_folder);
  if (!DirectoryExists(game_folder)) return "The game folder " + folder + " does not exist.";
  return "The folder " + folder + " holds no game program (" + GameExecutableNames() +
         "), so it is not the game's folder.";
}

bool IsServerInstallation(const std::string& game_folder) {
  return AnyExists(game_folder, kServerExecutables);
}

// Each later check overwrites the tag, so the last marker found wins: a folder with pf.exe and a
// PaintSchemes\Skins\Ar-234B-2 folder gives "1946". A folder with il2fb.exe and no marker at all
// comes out with an empty tag, which EditionIndex answers with -1.
std::string DetectEditionTag(const std::string& game_folder) {
  std::string tag;
  if (GameFolderExists(game_folder, "PaintSchemes\\Skins\\Bf-109Z")) tag = "AEP";
  if (GameFileExists(game_folder, "pf.exe") || GameFileExists(game_folder, "pf_new.exe")) {
    tag = "PF";
  }
  if (GameFolderExists(game_folder, "PaintSchemes\\Skins\\MosquitoFBMkVI")) tag = "PFm";
  if (GameFileExists(game_folder, "ReadmePe2.rtf")) tag = "PE2";
  if (GameFolderExists(game_folder, "PaintSchemes\\Skins\\Ar-234B-2")) tag = "1946";
  // Without any later program the answer is "IL2" whatever skins were found, and the same holds
  // for an empty folder text.
  if (!AnyExists(game_folder, kLaterExecutables)) tag = "IL2";
  return tag;
}

// The first program found in this order decides, so pf.exe wins over il2fb.exe when both exist;
// either server program starts GS_il2server.exe. Empty when the folder holds none of the five.
std::string GameLaunchFile(const std::string& game_folder) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kLaunches{{
      {"pf.exe", "pf.exe"},
      {"il2fb.exe", "il2fb.exe"},
      {"il2.exe", "il2.exe"},
      {"il2server.exe", "GS_il2server.exe"},
      {"il2server_new.exe", "GS_il2server.exe"},
  }};
  for (const auto& [present, started] : kLaunches) {
    if (GameFileExists(game_folder, present)) return std::string(started);
  }
  return std::string();
}
