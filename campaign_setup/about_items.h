#pragma once

class TMainForm;

// The status bar, Exit and the About menu.

// A double click on the status bar shows the campaign folder it names, when that exists.
void StatusBarClick(TMainForm& form);
void ExitMainClick(TMainForm& form);
void InfoClick(TMainForm& form);
// Visit Website and On-line Help: the README that comes with the program, in the program
// folder; the window says where it lies.
void Website1Click(TMainForm& form);
void OnlineDocumentationClick(TMainForm& form);

void WireAboutItems(TMainForm& form);
