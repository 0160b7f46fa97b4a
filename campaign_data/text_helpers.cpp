#include "campaign_data/text_helpers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The first line break at or after `from` that is not a CR LF already; npos when there is
// none. Every text the news, briefings and debriefings are built of passes here: the breaks are
// looked for a line at a time, not a character at a time.
size_t FindBreakToMend(std::string_view text, size_t from) {
  while (from < text.size()) {
    const size_t lf = text.find('\n', from);
    const size_t cr = text.substr(0, lf).find('\r', from);
    if (cr == std::string_view::npos) return lf;  // a lone LF, or no break at all
    if (cr + 1 != lf) return cr;                  // a CR with no LF after it
    from = lf + 1;                                // a CR LF, which stays as it is
  }
  return std::string_view::npos;
}

// The text with every line break made CR LF, from the first break that is not one already.
std::string MendLineBreaks(std::string_view text, size_t first_break) {
  std::string result;
  result.reserve(text.size() + 16);
  size_t copied = 0;
  for (size_t at = first_break; at != std::string_view::npos; at = FindBreakToMend(text, at)) {
    result.append(text.substr(copied, at - copied)).append("\r\n");
    copied = ++at;
  }
  return result.append(text.substr(copied));
}

std::string NormaliseLineBreaks(std::string_view text) {
  const size_t first_break = FindBreakToMend(text, 0);
  if (first_break == std::string_view::npos) return std::string(text);
  return MendLineBreaks(text, first_break);
}

// The same for a text of the caller's own: one whose breaks are all CR LF is given back as it
// is, not copied.
std::string NormaliseLineBreaks(std::string&& text) {
  const size_t first_break = FindBreakToMend(text, 0);
  if (first_break == std::string_view::npos) return std::move(text);
  return MendLineBreaks(text, first_break);
}

void ReplaceFirst(std::string& text, std::string_view old_text, std::string_view new_text) {
  if (old_text.empty()) return;
  const size_t found = text.find(old_text);
  if (found != std::string::npos) text.replace(found, old_text.size(), new_text);
}

// Letters and digits of the 8-bit text: ASCII ones and the letters of the upper half of the
// Windows code pages the message files use (Latin-1 accented letters, Cyrillic).
bool IsWordCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
      (byte >= 'a' && byte <= 'z')) {
    return true;
  }
  return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
}

bool BeginsWord(const std::string& text, size_t position) {
  return position == 0 || !IsWordCharacter(text[position - 1]);
}

struct ArticleRule {
  std::string_view old_text;
  std::string_view new_text;
  bool at_word_start;  // the pattern's first character must begin a word
  bool letter_name;    // the letter after the article is read by its name ("F4U", "N1K2-J")
};

// An "f", "h", "l", "m", "n", "r", "s" or "x" read by its name begins with a vowel sound:
// "an F4U", "an SBD". A letter is read so where a digit, a hyphen or another capital follows
// it, as in the type designations of aircraft; in a word ("a Frank") it is not.
bool ReadByLetterName(std::string_view text, size_t letter_at) {
  if (letter_at + 1 >= text.size()) return false;
  const char next = text[letter_at + 1];
  return (next >= '0' && next <= '9') || next == '-' || (next >= 'A' && next <= 'Z');
}

constexpr std::array<ArticleRule, 32> kArticleRules{{
    {"A A", "An A", true, false},    {"A E", "An E", true, false},
    {"A I", "An I", true, false},    {"A O", "An O", true, false},
    {"A a", "An a", true, false},    {"A e", "An e", true, false},
    {"A i", "An i", true, false},    {"A o", "An o", true, false},
    {" a A", " an A", false, false}, {" a E", " an E", false, false},
    {" a I", " an I", false, false}, {" a O", " an O", false, false},
    {" a a", " an a", false, false}, {" a e", " an e", false, false},
    {" a i", " an i", false, false}, {" a o", " an o", false, false},
    {"A F", "An F", true, true},     {"A H", "An H", true, true},
    {"A L", "An L", true, true},     {"A M", "An M", true, true},
    {"A N", "An N", true, true},     {"A R", "An R", true, true},
    {"A S", "An S", true, true},     {"A X", "An X", true, true},
    {" a F", " an F", false, true},  {" a H", " an H", false, true},
    {" a L", " an L", false, true},  {" a M", " an M", false, true},
    {" a N", " an N", false, true},  {" a R", " an R", false, true},
    {" a S", " an S", false, true},  {" a X", " an X", false, true},
}};

// Whether the rule's pattern found at `at` in the text is one to mend.
bool Qualifies(const std::string& text, size_t at, const ArticleRule& rule) {
  if (rule.at_word_start && !BeginsWord(text, at)) return false;
  return !rule.letter_name || ReadByLetterName(text, at + rule.old_text.size() - 1);
}

// Every rule is "A", a blank and a letter, or a blank, "a", a blank and a letter: the rule of an
// article found in a text follows from its kind and the letter after it.
constexpr std::string_view kCapitalArticle = "A ";
constexpr std::string_view kSmallArticle = " a ";

struct ArticleRulesByLetter {
  std::array<std::int8_t, 256> after_capital;
  std::array<std::int8_t, 256> after_small;
};

constexpr ArticleRulesByLetter RulesByLetter() {
  ArticleRulesByLetter rules{};
  rules.after_capital.fill(-1);
  rules.after_small.fill(-1);
  for (size_t r = 0; r < kArticleRules.size(); ++r) {
    const std::string_view text = kArticleRules[r].old_text;
    const bool capital =
        text.size() == kCapitalArticle.size() + 1 && text.starts_with(kCapitalArticle);
    const bool small = text.size() == kSmallArticle.size() + 1 && text.starts_with(kSmallArticle);
    if (!capital && !small) throw "an article rule of another form";
    auto& by_letter = capital ? rules.after_capital : rules.after_small;
    by_letter[static_cast<unsigned char>(text.back())] = static_cast<std::int8_t>(r);
  }
  return rules;
}

constexpr ArticleRulesByLetter kRulesByLetter = RulesByLetter();

void ReplaceFirstQualifying(std::string& text, const ArticleRule& rule) {
  size_t found = text.find(rule.old_text);
  while (found != std::string::npos && !Qualifies(text, found, rule)) {
    found = text.find(rule.old_text, found + 1);
  }
  if (found != std::string::npos) text.replace(found, rule.old_text.size(), rule.new_text);
}

}  // namespace

void AppendTextReplaced(std::string& to, const std::string& text, std::string_view old_text,
                        std::string_view new_text) {
  const size_t first_break = FindBreakToMend(text, 0);
  if (first_break != std::string_view::npos) {
    std::string mended = MendLineBreaks(text, first_break);
    ReplaceFirst(mended, old_text, new_text);
    to.append(mended);
    return;
  }
  // The breaks are CR LF already: the pieces go in as they stand.
  const size_t found = old_text.empty() ? std::string::npos : text.find(old_text);
  if (found == std::string::npos) {
    to.append(text);
    return;
  }
  to.append(text, 0, found).append(new_text).append(text, found + old_text.size());
}

std::string ReplaceTextProcedure(const std::string& text, std::string_view old_text,
                                 std::string_view new_text) {
  std::string result;
  result.reserve(text.size() + new_text.size());
  AppendTextReplaced(result, text, old_text, new_text);
  return result;
}

std::string ReplaceTextProcedure(std::string&& text, std::string_view old_text,
                                 std::string_view new_text) {
  std::string result = NormaliseLineBreaks(std::move(text));
  ReplaceFirst(result, old_text, new_text);
  return result;
}

std::string RemoveBridgeNo(TMainForm& /*form*/, const std::string& text) {
  static constexpr std::string_view kBridge = "Bridge";
  std::string result = NormaliseLineBreaks(text);
  const size_t found = result.find(kBridge);
  if (found == std::string::npos) return result;
  const size_t after = found + kBridge.size();
  for (int removed = 0; removed < 3; ++removed) {
    if (after >= result.size() || result[after] < '0' || result[after] > '9') break;
    result.erase(after, 1);
  }
  return result;
}

std::string ArticleFix(const std::string& text) {
  std::string result = NormaliseLineBreaks(text);
  for (const ArticleRule& rule : kArticleRules) ReplaceFirstQualifying(result, rule);
  return result;
}

// Each fix puts an "n" after the article of one pattern. That makes no new match and breaks
// none but its own, so `times` fixes mend the first `times` matches of each pattern as they
// stand in the text, whatever the order: one walk finds them all.
std::string ArticleFixes(const std::string& text, int times) {
  if (times <= 0) return text;
  // A text whose breaks are CR LF already is walked as it is, not copied first.
  std::string mended_text;
  const size_t first_break = FindBreakToMend(text, 0);
  if (first_break != std::string_view::npos) mended_text = MendLineBreaks(text, first_break);
  const std::string& lines = first_break == std::string_view::npos ? text : mended_text;
  const std::string_view view = lines;
  std::array<int, kArticleRules.size()> mended{};
  size_t fixes_left = kArticleRules.size() * static_cast<size_t>(times);
  std::string result;
  result.reserve(lines.size() + 64);
  size_t copied = 0;
  // The article of a pattern starting at `start`, capital or small, gets its "n" when the
  // pattern's rule has fixes left.
  const auto mend_at = [&](size_t start, bool capital) {
    const size_t letter_at = start + (capital ? kCapitalArticle : kSmallArticle).size();
    if (letter_at >= view.size()) return;
    const auto letter = static_cast<unsigned char>(view[letter_at]);
    const int r = (capital ? kRulesByLetter.after_capital : kRulesByLetter.after_small)[letter];
    if (r < 0 || mended[r] == times) return;
    if (!Qualifies(lines, start, kArticleRules[r])) return;
    ++mended[r];
    --fixes_left;
    // The "n" goes after the article: the pattern's "A", or the "a" after its blank.
    const size_t article = capital ? start : start + 1;
    result.append(view.substr(copied, article + 1 - copied)).append(1, 'n');
    copied = article + 1;
  };
  // Each article is an "A" or an "a" with a blank after it; the pattern starts at the "A", or
  // at the blank before the "a". The articles are found in order, so the patterns are met in the
  // order they stand; once every rule has had all its fixes the rest is copied as it is.
  for (size_t at = 0; at + 1 < view.size() && fixes_left > 0; ++at) {
    if (view[at + 1] != ' ') continue;
    if (view[at] == 'A') {
      mend_at(at, true);
    } else if (view[at] == 'a' && at > 0 && view[at - 1] == ' ') {
      mend_at(at - 1, false);
    }
  }
  return result.append(view.substr(copied));
}
