#pragma once

class TMainForm;

// A program folder copied or moved with its campaigns. The campaign files inside it name their
// data folder whole, and older ones their backup folder too: a start that finds the settings
// naming the program folder as it was (FormerProgramFolder) makes the campaign files inside the
// program folder now (the chosen campaign's, and each of a folder of the program folder, where
// new campaigns go) name those folders where they lie now, so that the campaigns keep to the
// program folder they are in when the settings name it alone. Every file is written whole; a
// file that cannot be read or written is named in the run log and left as it is.
void AdoptCampaignsOfMovedProgramFolder(TMainForm& form);
