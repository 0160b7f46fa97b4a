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

#include <string>

#undef CopyFile
#undef DeleteFile
#undef MessageBox
#undef GlobalAddAtom
#undef PostMessage
#undef SendMessage
// The program's own socket handles (platform/socket_system.h) keep these names.
#undef INVALID_SOCKET
#undef SOCKET_ERROR

// The system's text of an error number (GetLastError), without its closing line end.
std::string WindowsErrorText(DWORD error);
