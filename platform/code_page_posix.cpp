/*
 * Program text here is named Windows-1252: a character becomes a single byte, and paths pass
 * between program and terminal unchanged.
 */
#include "platform/code_page.h"

std::string ProgramCharacter(char32_t code_point) {
  return std::string(1, UnicodeToCp1252(code_point));
}

std::string ProgramCodePageName() {
  return "Windows-1252";
}

std::string TerminalFromProgramText(std::string_view text) {
  return Cp1252ToUtf8(text);
}

std::string PathFromTerminal(std::string_view typed) {
  return std::string(typed);
}

std::string PathForTerminal(std::string_view path) {
  return std::string(path);
}
