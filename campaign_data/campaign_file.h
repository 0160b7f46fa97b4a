#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TMainForm;

// The campaign record and campaign.tavrek in the campaign folder: the program's mark line
// (campaign_file_layout.h), bracketed sections, each followed by its value line (two for the
// destroy and sunk triggers) and an empty line, then the "[Mission]" block of key=value
// preferences.

// Reads campaign.tavrek into the record and the preference controls.
void CampaignInfo(TMainForm& form);
// Rewrites campaign.tavrek whole; a campaign without a front centre is not written.
void UpDateCampaignInfo(TMainForm& form);
// The text UpDateCampaignInfo writes.
std::string CampaignFileText(const TMainForm& form);
// Marks campaign.tavrek as NewCampaignFlag says: a campaign whose first mission is still to be
// generated keeps the mark, so that a later start takes it as new just as the run that made it
// does (CampaignInfo sets the flag where it finds the mark); the end of the first generation
// takes it off.
void KeepNewCampaignMark(TMainForm& form);

// The value of the first section `header` of a campaign file's text, as the reader takes it;
// none when the text has no such section.
std::optional<std::string> SectionValue(std::string_view text, std::string_view header);
// The text of a campaign file with the value line of every section `header` ("[BackUp]") holding
// what `value` answers for the value it holds (the line's text after a "=", when it has one, as
// the reader takes it). A line whose value stays the same keeps its bytes, as do the other lines
// and every line end.
std::string ReplacedSectionValues(std::string_view text, std::string_view header,
                                  const std::function<std::string(const std::string&)>& value);
// Writes the campaign file `record`, whose text is `text`, naming `folder` as its backup folder
// (relative to the program folder when it lies there). A file changed outside the program
// stays one that its next read checks whole.
void WriteBackupFolderOfCampaign(const TMainForm& form, const std::string& record,
                                 std::string_view text, const std::string& folder);

// A supply or oil bonus as read: above one hundred per cent it becomes "+100%"; "Default" and
// texts that are no percentage stay as they are.
std::string ReadSupplyBonus(const std::string& value);
