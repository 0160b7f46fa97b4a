#include "campaign_data/messages.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/builtin_error_texts.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// In section order: a file's header line opens the section of the same index.
constexpr std::array<std::string_view, kMessageSectionCount> kSectionHeaders{
    "[Briefs]",  "[Summaries]", "[News]",  "[Debrief]", "[Events]",     "[Errors]",   "[Army]",
    "[Weather]", "[Counts]",    "[Types]", "[Titles]",  "[Objectives]", "[Locations]"};

struct LanguageFile {
  std::string_view language;
  std::string_view file_name;
};

constexpr std::string_view kEnglishFile = "messages.tavrek";
constexpr std::string_view kRussianFile = "messages_ru.tavrek";

constexpr std::array<LanguageFile, 8> kLanguageFiles{{
    {"English", kEnglishFile},
    {"French", "messages_fr.tavrek"},
    {"Polish", "messages_pl.tavrek"},
    {"Czech", "messages_cz.tavrek"},
    {"Italian", "messages_it.tavrek"},
    {"German", "messages_de.tavrek"},
    {"Spanish", "messages_sp.tavrek"},
    {"Russian", kRussianFile},
}};

// The file of the chosen language; a language this program has no file for (a hand-edited
// settings file) reads the English texts.
std::string_view ChosenLanguageFile(TMainForm& form) {
  for (const LanguageFile& entry : kLanguageFiles) {
    if (form.Language == entry.language) return entry.file_name;
  }
  ErrorLog(form, "Unknown language " + form.Language + "; the English messages are used.");
  return kEnglishFile;
}

[[noreturn]] void MissingMessageFile(TMainForm& form, const std::string& label,
                                     const std::string& log_line) {
  form.DescLabel.Caption = label;
  ErrorLog(form, log_line);
  throw ProgramError("No Message File Found.");
}

// Without the program's data folder no language has texts: choosing another cannot help, and
// the player is told what is missing.
[[noreturn]] void MissingDataFolder(TMainForm& form) {
  const std::string text = "The data folder " + ShownPathText(ProgramDataFolder(form)) +
                           " is missing: Tavrek keeps its texts, maps and aircraft there. Put "
                           "the data folder that came with Tavrek beside the program.";
  form.DescLabel.Caption = text;
  ErrorLog(form, text);
  throw ProgramError(text);
}

// Stores every text line of the file at its section and line number in the table.
// After a header the next line is compared only with the headers later in the order, so a
// header directly after a later one is a text. Lines before the first header and past the
// last line of a section have no place in the tables; they are counted and logged.
// What reading a message file found: the texts stored that are not empty, and the text lines
// that had no place.
struct MessageFileRead {
  int stored = 0;
  int ignored = 0;
};

// The places of the tables a file's texts were stored at, by section and line.
using StoredPlaces = std::array<std::bitset<kMessageLinesPerSection>, kMessageSectionCount>;

// Where the texts of one file go, and where to note the places it stored at.
struct MessageTargets {
  MessageTexts& table;
  StoredPlaces& stored_at;
};

MessageFileRead ReadMessageFile(TMainForm& form, const std::string& path,
                                const MessageTargets& targets) {
  const std::shared_ptr<const TextLines> file = form.FileReads.Lines(path);
  const TextLines& lines = *file;
  int section = -1;
  int line_number = 0;
  int ignored = 0;
  int stored = 0;
  size_t next = 0;
  while (next < lines.size()) {
    std::string_view text = TrimView(lines[next++]);
    bool file_ended = false;
    // Every header opens with a bracket: a text line is not compared with them.
    const int first_header = !text.empty() && text.front() == '[' ? 0 : kMessageSectionCount;
    for (int header = first_header; header < kMessageSectionCount; ++header) {
      if (text != kSectionHeaders[header]) continue;
      section = header;
      line_number = 0;
      if (next == lines.size()) {
        file_ended = true;
        break;
      }
      text = TrimView(lines[next++]);
    }
    if (file_ended) break;
    if (section < 0 || line_number >= kMessageLinesPerSection) {
      if (!text.empty()) ++ignored;
    } else {
      targets.table[section][line_number].assign(text);
      targets.stored_at[section][line_number] = true;
      if (!text.empty()) ++stored;
    }
    ++line_number;
  }
  return MessageFileRead{stored, ignored};
}

void LogIgnoredLines(TMainForm& form, const std::string& path, const MessageFileRead& read) {
  if (read.ignored > 0) {
    ErrorLog(form, path + ": " + IntToStr(read.ignored) +
                       " text lines before the first section or past line 64 of a section "
                       "were ignored.");
  }
}

// An English file without a single text would leave every error message empty.
void UseBuiltInErrorTexts(TMainForm& form, const std::string& path, StoredPlaces& stored_at) {
  ErrorLog(form, path + " holds no texts; the errors are told in the program's own English.");
  const auto section = static_cast<size_t>(MessageSection::kErrors);
  for (size_t line = 0; line < BuiltInErrorTexts().size(); ++line) {
    form.Messages.Message[section][line] = std::string(BuiltInErrorTexts()[line]);
    stored_at[section][line] = true;
  }
}

// The English file, then the chosen language's, into the table of the chosen language; `stored_at`
// notes where. English chosen: the table holds its texts from the first round already, and
// reading them again would store the same; what the reading told is told again.
void ReadEnglishAndChosenLanguage(TMainForm& form, std::string_view language_file,
                                  StoredPlaces& stored_at) {
  const MessageTargets targets{form.Messages.Message, stored_at};
  std::string english_path;
  MessageFileRead english;
  for (const std::string_view file_name : {kEnglishFile, language_file}) {
    const std::string path = ExistingReferenceFile(form, std::string(file_name));
    if (path.empty()) {
      if (!DirectoryExists(ProgramDataFolder(form))) MissingDataFolder(form);
      MissingMessageFile(
          form, "No Messages file found for " + form.Language + ". Select another language.",
          "No Message File Found for " + form.Language + ".");
    }
    const bool read_before = !english_path.empty() && path == english_path;
    const MessageFileRead read = read_before ? english : ReadMessageFile(form, path, targets);
    LogIgnoredLines(form, path, read);
    if (file_name == kEnglishFile) {
      english_path = path;
      english = read;
      if (read.stored == 0) UseBuiltInErrorTexts(form, path, stored_at);
    }
  }
}

// The Russian table takes the texts of the chosen language at the places they were stored at
// and the Russian file left alone.
void CopyToRussian(MessageTable& messages, const StoredPlaces& stored, const StoredPlaces& kept) {
  for (int section = 0; section < kMessageSectionCount; ++section) {
    const std::bitset<kMessageLinesPerSection> places = stored[section] & ~kept[section];
    if (places.none()) continue;
    for (int line = 0; line < kMessageLinesPerSection; ++line) {
      if (places[line]) messages.MessageRu[section][line] = messages.Message[section][line];
    }
  }
}

}  // namespace

// The Russian table holds what the chosen language's table was given, the Russian file's texts
// over it. Its texts are stored once: those of the Russian file are read into it first, and the
// others are copied from the chosen language's table where the Russian file has none. Stopped
// by a missing or unreadable file, the tables hold what they held when the files were stored
// into both in turn.
void GetMessages(TMainForm& form) {
  const std::string_view language_file = ChosenLanguageFile(form);
  StoredPlaces chosen_stored;
  StoredPlaces russian_stored;
  std::string russian_path;
  MessageFileRead russian;
  try {
    ReadEnglishAndChosenLanguage(form, language_file, chosen_stored);
    russian_path = ExistingReferenceFile(form, std::string(kRussianFile));
    if (russian_path.empty()) {
      MissingMessageFile(form, "No Russian Messages file found.",
                         "No Russian message_ru.tavrek file found.");
    }
    russian = ReadMessageFile(form, russian_path, {form.Messages.MessageRu, russian_stored});
  } catch (...) {
    CopyToRussian(form.Messages, chosen_stored, russian_stored);
    throw;
  }
  CopyToRussian(form.Messages, chosen_stored, russian_stored);
  LogIgnoredLines(form, russian_path, russian);
}

void LanguageClick(TMainForm& form) {
  struct LanguageItem {
    const TMenuItem& item;
    std::string_view language;
  };
  // The order in which the items are tested; English is what none of them checked means.
  const std::array<LanguageItem, 7> items{{{form.PolishSupport, "Polish"},
                                           {form.CzechSupport, "Czech"},
                                           {form.ItalianSupport, "Italian"},
                                           {form.SpanishSupport, "Spanish"},
                                           {form.FrenchSupport, "French"},
                                           {form.GermanSupport, "German"},
                                           {form.RussianSupport, "Russian"}}};
  form.Language = "English";
  for (const LanguageItem& entry : items) {
    if (entry.item.Checked) form.Language = std::string(entry.language);
  }
  WriteIni(form);
  ReadIni(form);
  GetMessages(form);
  // Reading the settings again leaves its own step as the title: say what the choice did.
  form.InfoLabel.Caption = "Language: " + form.Language;
  form.DescLabel.Caption =
      "The campaign's texts (briefings, debriefings, news, events) are "
      "written in " +
      form.Language + " from " + std::string(ChosenLanguageFile(form)) +
      " from the next mission on; the window keeps its English.";
}
