#pragma once

#include <memory>
#include <string>
#include <string_view>

class TMainForm;
class TextLines;
struct LoadedFile;

// events.dat in the campaign folder: the campaign's diary of pilot events and the list of the
// bridges kept down, one event to a line, "<pilot or object> - EVENT: <dd/mm/yyyy>: <text>".
// Its lines are counted with the campaign (record_counts.h); every reader of the file reads it
// here, so that each refuses a lost or damaged one alike.

// What keeps a line of the file from reading as the program writes it, in words; empty when
// nothing does. The program writes no control character and no DEL, and every event with
// " - EVENT: ", the campaign date it happened on and a ":" after it. A blank line holds no event.
std::string EventLineDamage(std::string_view line);

// The lines of the campaign's events.dat, read once per operation; none when there is none.
// `loaded` takes the read. A file missing while the campaign counts its lines, one cut short or
// one damaged inside is refused (record_counts.h): nothing of it is taken. Lines the run found
// clean already (the same lines a read or write of this run left) are not looked through again.
std::shared_ptr<const TextLines> ReadEventsFile(TMainForm& form, LoadedFile& loaded);

// Writes events.dat over what `loaded` took from it (KeepDamagedOriginal), its lines counted
// with the campaign. Each line of `text` ends in CR LF; a last one without is given its line end.
void WriteEventsFile(TMainForm& form, LoadedFile& loaded, std::string text);
