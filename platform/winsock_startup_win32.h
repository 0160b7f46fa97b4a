#pragma once

// Starts WinSock once for the process, for the look-ups and signals that run without a socket
// component (whose binding starts and cleans it up itself); only for the *_win32.cpp files.
void EnsureWinSockStarted();
