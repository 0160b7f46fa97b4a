#pragma once

#include <string>
#include <string_view>

// Windows-1252, the code page of the game's texts and of this program's files. Texts stay in it
// everywhere inside the program; only the terminal sees UTF-8.

std::string Cp1252ToUtf8(std::string_view text);
// Characters the code page lacks become "?". Bytes that form no UTF-8 sequence are kept as they
// are, so text that already is Windows-1252 passes unchanged.
std::string Utf8ToCp1252(std::string_view text);
// The characters of UTF-8 text that the code page lacks, each once, in order (as UTF-8).
std::string CharactersNotInCp1252(std::string_view text);
// The byte of one character, "?" when the code page lacks it.
char UnicodeToCp1252(char32_t code_point);

// The program's own code page: Windows-1252 on POSIX, as the game's files are written; on
// Windows the system's ANSI code page, in which the system gives and takes the program's
// narrow texts (file names, command lines) and in which the game of that system writes.

// The character in the program's code page (one byte, or two in the code pages of East Asian
// systems); "?" when the code page lacks it.
std::string ProgramCharacter(char32_t code_point);
// Its name, for messages ("Windows-1252").
std::string ProgramCodePageName();
// A text of the program as UTF-8, for a terminal, and back. Bytes that form no UTF-8 sequence
// are kept as they are, and characters the code page lacks become "?".
std::string TerminalFromProgramText(std::string_view text);
std::string ProgramTextFromTerminal(std::string_view text);
// A path typed on a terminal as the program's text of it, and a path as a terminal shows it. On
// POSIX a path is the file system's bytes and passes as it is; on Windows it is the program's
// text like any other.
std::string PathFromTerminal(std::string_view typed);
std::string PathForTerminal(std::string_view path);
// The characters of UTF-8 text that the program's code page lacks, each once, in order.
std::string CharactersNotInProgramCodePage(std::string_view text);
// How much of UTF-8 text ends with a whole character: a character cut at the end, as a
// stream written in pieces may cut it, waits there for its rest. Bytes that can begin no
// character count as whole.
size_t WholeUtf8Length(std::string_view text);
