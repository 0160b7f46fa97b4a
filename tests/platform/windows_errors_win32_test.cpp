// What Windows says when it refuses: its texts in the program's messages, whole words where the
// system leaves an insert for the caller.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/shell.h"
#include "tests/support/test_world.h"

// Last: its macros would change names in the program's headers.
#include "platform/windows_api.h"

using ::testing::StartsWith;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The system's own text, inserts and all.
std::string RawSystemText(DWORD error) {
  char* text = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string raw = length > 0 && text != nullptr ? std::string(text, length) : std::string();
  if (text != nullptr) ::LocalFree(text);
  return raw;
}

TEST(WindowsErrorText, NamesTheSubjectWhereTheSystemsTextHasAnInsert) {
  // The text of a file that is no program names the file by an insert.
  ASSERT_THAT(RawSystemText(ERROR_BAD_EXE_FORMAT), HasSubstr("%1"));
  const std::string text = WindowsErrorText(ERROR_BAD_EXE_FORMAT, "C:\\Games\\IL-2\\il2fb.exe");
  EXPECT_THAT(text, HasSubstr("C:\\Games\\IL-2\\il2fb.exe"));
  EXPECT_THAT(text, Not(HasSubstr("%")));
  EXPECT_THAT(WindowsErrorText(ERROR_BAD_EXE_FORMAT), Not(HasSubstr("%")));
  // A text without inserts stays as the system gives it, without its line end.
  const std::string plain = WindowsErrorText(ERROR_FILE_NOT_FOUND, "x");
  EXPECT_FALSE(plain.empty());
  EXPECT_THAT(RawSystemText(ERROR_FILE_NOT_FOUND), StartsWith(plain));
}

TEST(WindowsShell, AFileThatIsNoProgramIsRefusedInWholeWords) {
  TempFolder folder;
  const std::string game = folder.Write("Game/il2fb.exe", "no program, only these words\r\n");
  WindowsShell shell;
  ASSERT_FALSE(shell.Open(game, "", folder.Path() + "Game"));
  EXPECT_THAT(shell.StartFailure(), Not(HasSubstr("%1")));
  EXPECT_THAT(shell.StartFailure(), HasSubstr("il2fb.exe"));
}

}  // namespace
