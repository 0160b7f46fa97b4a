#include "platform/terminal_console.h"

// A POSIX program starts with the streams of the shell that started it.
void ConnectToTerminal() {}
