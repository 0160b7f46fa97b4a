#pragma once

// The Windows API for the platform layer's *_win32.cpp files, and only for them. The names
// that windows.h turns into macros and that this program uses for its own functions
// (DeleteFile, CopyFile, MessageBox, ...) are given back to the program.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#undef CopyFile
#undef DeleteFile
#undef MessageBox
#undef GlobalAddAtom
#undef PostMessage
#undef SendMessage
// The program's own socket handles (platform/socket_system.h) keep these names.
#undef INVALID_SOCKET
#undef SOCKET_ERROR

// Others may read, write, rename and replace a file or folder while this program has it open,
// as they may on POSIX.
inline constexpr DWORD kShareWithAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The program numbers its sockets by int (SocketHandle) as POSIX does; WinSock's SOCKET is a
// handle value, which always fits in 32 bits.
inline SOCKET SystemSocketOf(int number) {
  return static_cast<SOCKET>(static_cast<std::intptr_t>(number));
}
inline int SocketNumberOf(SOCKET s) {
  return static_cast<int>(static_cast<std::intptr_t>(s));
}
inline constexpr SOCKET kNoSystemSocket = ~SOCKET{0};

// The system's text of an error number (GetLastError), without its closing line end. A text
// that names its subject by an insert ("%1") names `subject` there ("it" when none is given).
std::string WindowsErrorText(DWORD error, std::string_view subject = {});

// The program's texts are bytes in the system's ANSI code page, as the game's files are; the
// wide calls of Windows take UTF-16. These convert at that edge, both ways.
std::wstring WideFromAnsi(std::string_view text);
// Characters the code page lacks become "?", a character no file name holds, so that such a
// name never stands for another file; none is taken for a look-alike ("best fit").
std::string AnsiFromWide(std::wstring_view text);
// The same; nothing when the code page lacks a character of the text.
std::optional<std::string> ExactAnsiFromWide(std::wstring_view text);
// UTF-8, as a terminal's texts are, and UTF-16. Bytes that form no UTF-8 sequence become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
