#pragma once

// A program of the desktop starts without a terminal; a run that shows its window on the
// terminal needs one. Unless the standard streams are already given (redirected to files or
// pipes), this joins the terminal of the program that started this one, or opens one of its
// own, and connects the standard streams to it. Where every program starts on a terminal,
// there is nothing to do.
void ConnectToTerminal();
