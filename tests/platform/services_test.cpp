// The small services: dialogs of a run without a window, the hot key, the application object
// and the code page.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/hot_keys.h"
#include "platform/terminal_dialogs.h"

namespace {

using std::chrono::milliseconds;

TEST(HeadlessDialogs, LogTheTextAndTakeTheWayOfCancelOrNo) {
  std::vector<std::string> logged;
  HeadlessDialogs dialogs([&](const std::string& text) { logged.push_back(text); });
  const struct {
    MessageButtons buttons;
    ModalResult result;
  } cases[] = {
      {MessageButtons::kOk, ModalResult::kOk},
      {MessageButtons::kOkCancel, ModalResult::kCancel},
      {MessageButtons::kYesNo, ModalResult::kNo},
      {MessageButtons::kYesNoCancel, ModalResult::kCancel},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dialogs.MessageBox("Replace the co-op generator?", "Tavrek", c.buttons), c.result);
  }
  EXPECT_EQ(dialogs.OpenFile({"Select Tavrek Program", "Tavrek Executable|*.exe", "*.exe", "", ""}),
            std::nullopt);
  EXPECT_EQ(dialogs.InputQuery("Tavrek", "Name", "x"), std::nullopt);
  ASSERT_EQ(logged.size(), 6u);
  EXPECT_EQ(logged[0], "Message not shown (Tavrek): Replace the co-op generator?");
  EXPECT_EQ(logged[4], "Dialog not shown: Select Tavrek Program");
}

TEST(HotKeys, PressingPostsTheMessageOfTheRegisteredKey) {
  EventLoop loop;
  HotKeys keys(loop);
  const std::uint16_t atom = keys.GlobalAddAtom("Hotkey1");
  EXPECT_GE(atom, 0xC000);
  EXPECT_EQ(keys.GlobalAddAtom("Hotkey1"), atom);
  EXPECT_NE(keys.GlobalAddAtom("Other"), atom);

  std::vector<int> received;
  const unsigned ctrl_shift = HotKeys::kModControl | HotKeys::kModShift;
  ASSERT_EQ(ctrl_shift, 6u);
  EXPECT_TRUE(keys.RegisterHotKey(atom, ctrl_shift, 71, [&](int id) { received.push_back(id); }));
  EXPECT_FALSE(keys.RegisterHotKey(7, ctrl_shift, 71, [](int) {}));  // taken

  EXPECT_FALSE(keys.Press(HotKeys::kModControl, 71));
  EXPECT_TRUE(keys.Press(ctrl_shift, 71));
  EXPECT_TRUE(received.empty());  // a message: it waits for the loop
  loop.RunOnce(milliseconds(0));
  EXPECT_EQ(received, std::vector<int>{atom});

  keys.UnregisterHotKey(atom);
  EXPECT_FALSE(keys.Press(ctrl_shift, 71));
}

TEST(Application, AnUncaughtErrorIsShownAndFailsOnlyARunWithoutWindow) {
  EventLoop loop;
  std::vector<std::string> shown;
  HeadlessDialogs dialogs([&](const std::string& text) { shown.push_back(text); });
  TApplication application(loop, dialogs);
  application.ShowException(std::runtime_error("No campaign active."));
  EXPECT_EQ(shown, std::vector<std::string>{"Message not shown (Tavrek): No campaign active."});
  EXPECT_EQ(application.ExitCode(), 0);

  application.ShowMainForm = false;
  application.ShowException(std::runtime_error("No campaign active."));
  EXPECT_EQ(application.ExitCode(), 1);

  application.Terminate();
  EXPECT_TRUE(application.Terminated());
  EXPECT_TRUE(loop.QuitRequested());
}

// The window shows an error with an error's sign: the handler says what kind of box it is.
TEST(Application, AnUncaughtErrorIsShownAsAnErrorBoxTitledWithTheApplication) {
  struct Recorded : HeadlessDialogs {
    void AlertBox(const std::string& text, const std::string& caption, MessageKind kind) override {
      alerts.push_back(caption + ": " + text);
      kinds.push_back(kind);
    }
    std::vector<std::string> alerts;
    std::vector<MessageKind> kinds;
  } dialogs;
  EventLoop loop;
  TApplication application(loop, dialogs);
  application.ShowException(std::runtime_error("No campaign active."));
  EXPECT_EQ(dialogs.alerts, std::vector<std::string>{"Tavrek: No campaign active."});
  EXPECT_EQ(dialogs.kinds, std::vector<MessageKind>{MessageKind::kError});
}

TEST(CodePage, Windows1252AndUtf8) {
  EXPECT_EQ(Cp1252ToUtf8("K\xF6ln \x80 \x93quoted\x94 \x81"),
            "K\u00F6ln \u20AC \u201Cquoted\u201D \u0081");
  EXPECT_EQ(Utf8ToCp1252("K\u00F6ln \u20AC \u201Cquoted\u201D"), "K\xF6ln \x80 \x93quoted\x94");
  EXPECT_EQ(Utf8ToCp1252("\u0416 \U0001F600"), "? ?");  // not in the code page
  EXPECT_EQ(Utf8ToCp1252("already K\xF6ln"), "already K\xF6ln");
  EXPECT_EQ(UnicodeToCp1252(0x0160), '\x8A');
  EXPECT_EQ(UnicodeToCp1252(0x0416), '?');
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(text)), text) << byte;
  }
}

// Every byte 0x80..0x9F as the code page defines it, both ways: the game's names and texts use
// its quotes, dashes and accented capitals, and one byte taken for its neighbour would change a
// name at each save. The five bytes the code page leaves free stand for the control characters
// of the same number.
TEST(CodePage, TheBytesFrom80To9FAreTheCodePagesCharacters) {
  const char32_t characters[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int k = 0; k < 32; ++k) {
    const char byte = static_cast<char>(0x80 + k);
    std::string utf8;
    const char32_t c = characters[k];
    if (c < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    }
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, byte)), utf8) << "byte 0x" << std::hex << 0x80 + k;
    EXPECT_EQ(UnicodeToCp1252(c), byte) << "byte 0x" << std::hex << 0x80 + k;
  }
}

// The program's code page is Windows-1252 on POSIX and the system's ANSI code page on Windows:
// a letter it holds goes to the terminal as UTF-8 and comes back as the same bytes; one it
// lacks is named and comes back as "?". CI runs the Windows tests under a German and a Russian
// code page, and each letter here is held by one of them.
TEST(CodePage, TheProgramsCodePageMeetsTheTerminalsUtf8) {
  struct Letter {
    char32_t code_point;
    const char* utf8;
  };
  int held = 0;
  for (const Letter& letter : {Letter{0x00F6, "\u00F6"}, Letter{0x20AC, "\u20AC"},
                               Letter{0x0418, "\u0418"}, Letter{0x044C, "\u044C"}}) {
    const std::string character = ProgramCharacter(letter.code_point);
    const std::string word = std::string("A") + letter.utf8 + "b";
    if (character == "?") {
      EXPECT_EQ(ProgramTextFromTerminal(word), "A?b") << letter.utf8;
      EXPECT_EQ(CharactersNotInProgramCodePage(word), letter.utf8);
      continue;
    }
    ++held;
    EXPECT_EQ(character.size(), 1u) << letter.utf8;
    EXPECT_EQ(TerminalFromProgramText("A" + character + "b"), word);
    EXPECT_EQ(ProgramTextFromTerminal(word), "A" + character + "b");
    EXPECT_EQ(CharactersNotInProgramCodePage(word), "");
  }
  EXPECT_GE(held, 2) << ProgramCodePageName();
  // Bytes that are no UTF-8 are taken as the program's text already.
  EXPECT_EQ(ProgramTextFromTerminal("already \xF6\xE8"), "already \xF6\xE8");
  EXPECT_EQ(ProgramCharacter(U'\U0001F600'), "?");
}

#ifndef _WIN32
TEST(CodePage, OnPosixTheProgramsCodePageIsWindows1252) {
  EXPECT_EQ(ProgramCodePageName(), "Windows-1252");
  EXPECT_EQ(ProgramCharacter(0x0160), "\x8A");
  EXPECT_EQ(ProgramCharacter(0x0416), "?");
}
#endif

// A stream written in pieces may cut a character; what comes before the cut is whole.
TEST(CodePage, AUtf8CharacterCutAtTheEndWaitsForItsRest) {
  struct Case {
    std::string text;
    size_t whole;
  };
  const std::string euro = "\u20AC";      // three bytes
  const std::string face = "\U0001F600";  // four bytes
  const Case cases[] = {{"", 0},
                        {"plain", 5},
                        {"K\u00F6ln", 5},
                        {"K\xC3", 1},
                        {"x" + euro, 4},
                        {"x" + euro.substr(0, 2), 1},
                        {"x" + euro.substr(0, 1), 1},
                        {face, 4},
                        {"ab" + face.substr(0, 3), 2},
                        {"stray \x80\x80\x80\x80", 10},
                        {"cp1252 \xF6", 8}};
  for (const Case& c : cases) EXPECT_EQ(WholeUtf8Length(c.text), c.whole) << c.text;
}

// A path copied with Explorer's "Copy as path" comes in double quotes, which are no part of it.
TEST(TypedAnswers, APathInDoubleQuotesIsTakenWithoutThem) {
  struct Case {
    const char* typed;
    const char* taken;
  };
  for (const Case& c :
       {Case{"\"C:\\Spiele\\IL-2 St\xFCrmovik 1946\\il2fb.exe\"",
             "C:\\Spiele\\IL-2 St\xFCrmovik 1946\\il2fb.exe"},
        Case{"  \"/home/j\xF6rg/game/il2fb.exe\"  ", "/home/j\xF6rg/game/il2fb.exe"},
        Case{"\" C:\\IL2\\il2fb.exe \"", "C:\\IL2\\il2fb.exe"},
        Case{"C:\\IL2\\il2fb.exe", "C:\\IL2\\il2fb.exe"},
        Case{"\"C:\\IL2\\il2fb.exe", "\"C:\\IL2\\il2fb.exe"}, Case{"\"", "\""}, Case{"\"\"", ""}}) {
    EXPECT_EQ(WithoutQuotes(c.typed), c.taken) << c.typed;
  }
}

}  // namespace
