#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;

// Sections of campaign.tavrek that are no part of the campaign record in memory: the parts of
// the program that own them set them in the file themselves, each when its own files change.
//   [LogFileDate]  the stamp of the mission scored last (one value line)
//   [ScoredBy]     what scored that mission and when: its stamp, the operation (such as "the
//                  Squadron Editor") and the campaign's date then (three value lines)
//   [Records]      how many records the campaign's record files hold (record_counts.h)
//   [NewCampaign]  a campaign made by an import whose first mission is still to be generated
//                  (campaign_file.h)
//   [Digests]      the size and digest of each campaign file as the program last wrote it, the
//                  campaign file's own among them (campaign_digests.h)
//   [PaintSeason]  the season ("Summer" or "Winter") the squadrons' paints were given for
//                  (season_paints.h)
// They stand before "[Mission]", each followed by an empty line as every section is. A rewrite of
// the record (UpDateCampaignInfo) carries them over as the file holds them, and gives a file
// without "[LogFileDate]" (an older program's, or a new one) the program folder's stamp, which
// spoke for the campaign until then; a reader that does not know them (an older program's)
// passes over their lines, none of which is a section header or a "[Mission]" key. The values
// of "[Records]" are its lines up to the first empty one, as an older program wrote fewer; so
// are those of "[Digests]", which holds a line only for a file the program has written.
inline constexpr std::string_view kLogFileDateSection = "[LogFileDate]";
inline constexpr std::string_view kScoredBySection = "[ScoredBy]";
inline constexpr std::string_view kRecordsSection = "[Records]";
// "[Records]" holds a line for each record file it counts.
inline constexpr size_t kRecordsValueLines = 7;
inline constexpr std::string_view kNewCampaignSection = "[NewCampaign]";
inline constexpr std::string_view kDigestsSection = "[Digests]";
// "[Digests]" holds at most a line for each campaign file the program writes.
inline constexpr size_t kDigestsValueLines = 10;
inline constexpr std::string_view kPaintSeasonSection = "[PaintSeason]";

// The value lines of the section in the campaign file as it is now (a write held back counts);
// none when there is no campaign file or it lacks the section.
std::optional<std::vector<std::string>> KeptCampaignSection(TMainForm& form,
                                                            std::string_view header);
// Sets the section's value lines in the campaign file, in its place or else before "[Mission]";
// without values the section is taken out. The file is written sealed (campaign_digests.h).
// Nothing is written when there is no campaign file. One that lacks a part the program always
// writes is damaged and left as it is for the user to restore: the change is refused with a
// ProgramError that names it, since what the section was to hold (a count, a mark) would be lost
// without a word.
void KeepCampaignSection(TMainForm& form, std::string_view header,
                         const std::optional<std::vector<std::string>>& values);
// Writes the campaign file's text as the program writes it (CampaignTextToWrite), through the
// form's unit of work, the file read as damaged kept beside it first; nothing when it would hold
// the same bytes. Every save of campaign.tavrek goes through here.
void WriteCampaignRecord(TMainForm& form, std::string_view text);
// A section's new value lines; none: the section is taken out.
struct CampaignSectionValues {
  std::string_view header;
  std::optional<std::vector<std::string>> values;
};
// Sets several sections as KeepCampaignSection sets one, one after another, and writes the file
// once. A damaged campaign file is refused with the first section named.
void KeepCampaignSections(TMainForm& form, const std::vector<CampaignSectionValues>& sections);
// The kept sections of the campaign file as it is now, as the file's text, for a rewrite of the
// record to carry over.
std::string KeptCampaignSectionsText(TMainForm& form);
