/*
 * On Windows, program text is in the system's ANSI code page: a character goes through UTF-16 to
 * that page, and terminal text and paths are converted between that page and the terminal's form.
 */
#include "platform/code_page.h"

#include "platform/windows_api.h"

std::string ProgramCharacter(char32_t code_point) {
  std::wstring wide;
  // A code point above the Basic Multilingual Plane needs a UTF-16 surrogate pair; U+1F600 gives
  // 0xD83D then 0xDE00.
  if (code_point >= 0x10000) {
    wide += static_cast<wchar_t>(0xD800 + ((code_point - 0x10000) >> 10));
    wide += static_cast<wchar_t>(0xDC00 + ((code_point - 0x10000) & 0x3FF));
  } else {
    wide += static_cast<wchar_t>(code_point);
  }
  // A character the code page cannot hold exactly comes back as "?".
  return ExactAnsiFromWide(wide).value_or("?");
}

std::string ProgramCodePageName() {
  return "Windows-" + std::to_string(::GetACP());
}

std::string TerminalFromProgramText(std::string_view text) {
  return Utf8FromWide(WideFromAnsi(text));
}

std::string PathFromTerminal(std::string_view typed) {
  return ProgramTextFromTerminal(typed);
}

std::string PathForTerminal(std::string_view path) {
  return TerminalFromProgramText(path);
}
