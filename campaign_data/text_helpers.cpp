#include "campaign_data/text_helpers.h"

#include "campaign_data/byte_groups.h"
#include "platform/line_breaks.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The first line break at or after `from` that is not a CR LF already; npos when there is
// none.
size_t FindBreakToMend(std::string_view text, size_t from) {
  const char* const end = text.data() + text.size();
  const char* at = FindLineBreak(text.data() + from, end);
  while (at != end && *at == '\r' && end - at > 1 && at[1] == '\n') {
    at = FindLineBreak(at + 2, end);
  }
  return at == end ? std::string_view::npos : static_cast<size_t>(at - text.data());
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

void ReplaceFirst(std::string& text, const std::string& old_text, const std::string& new_text) {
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
};

constexpr std::array<ArticleRule, 16> kArticleRules{{
    {"A A", "An A", true},
    {"A E", "An E", true},
    {"A I", "An I", true},
    {"A O", "An O", true},
    {"A a", "An a", true},
    {"A e", "An e", true},
    {"A i", "An i", true},
    {"A o", "An o", true},
    {" a A", " an A", false},
    {" a E", " an E", false},
    {" a I", " an I", false},
    {" a O", " an O", false},
    {" a a", " an a", false},
    {" a e", " an e", false},
    {" a i", " an i", false},
    {" a o", " an o", false},
}};

// Every pattern is its family's article ("A " or " a ") and one letter: the family and that
// letter pick the only rule a place can match.
constexpr size_t kCapitalArticle = 0;
constexpr size_t kSmallArticle = 1;
constexpr auto kRuleOfLetter = [] {
  std::array<std::array<int, 256>, 2> rules{};
  for (auto& family : rules) family.fill(-1);
  for (size_t r = 0; r < kArticleRules.size(); ++r) {
    const std::string_view old_text = kArticleRules[r].old_text;
    const size_t family = old_text.starts_with("A ") ? kCapitalArticle : kSmallArticle;
    int& rule = rules[family][static_cast<unsigned char>(old_text.back())];
    if (rule >= 0 || old_text.size() != (family == kCapitalArticle ? 3 : 4)) {
      throw "two article rules for one family and letter";
    }
    rule = static_cast<int>(r);
  }
  return rules;
}();

void ReplaceFirstQualifying(std::string& text, const ArticleRule& rule) {
  size_t found = text.find(rule.old_text);
  while (found != std::string::npos && rule.at_word_start && !BeginsWord(text, found)) {
    found = text.find(rule.old_text, found + 1);
  }
  if (found != std::string::npos) text.replace(found, rule.old_text.size(), rule.new_text);
}

}  // namespace

std::string ReplaceTextProcedure(const std::string& text, const std::string& old_text,
                                 const std::string& new_text) {
  const size_t first_break = FindBreakToMend(text, 0);
  if (first_break != std::string_view::npos) {
    std::string result = MendLineBreaks(text, first_break);
    ReplaceFirst(result, old_text, new_text);
    return result;
  }
  // The breaks are CR LF already: the result is built once, in room of its size.
  const size_t found = old_text.empty() ? std::string::npos : text.find(old_text);
  if (found == std::string::npos) return text;
  std::string result;
  result.reserve(text.size() - old_text.size() + new_text.size());
  result.append(text, 0, found).append(new_text).append(text, found + old_text.size());
  return result;
}

std::string ReplaceTextProcedure(std::string&& text, const std::string& old_text,
                                 const std::string& new_text) {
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
  size_t rules_done = 0;  // rules mended `times` times: once all are, the rest is copied
  std::string result;
  result.reserve(lines.size() + 64);
  size_t copied = 0;
  // Every pattern is "A" and a blank, or a blank, "a" and a blank, then a vowel.
  const auto mend_at = [&](size_t i) {
    if (i + 2 >= view.size()) return;
    const bool capital = view[i] == 'A' && view[i + 1] == ' ';
    if (!capital && !(view[i] == ' ' && view[i + 1] == 'a' && view[i + 2] == ' ')) return;
    const size_t letter = capital ? i + 2 : i + 3;
    if (letter >= view.size()) return;
    const int r = kRuleOfLetter[capital ? kCapitalArticle : kSmallArticle]
                               [static_cast<unsigned char>(view[letter])];
    if (r < 0 || mended[static_cast<size_t>(r)] == times) return;
    if (kArticleRules[static_cast<size_t>(r)].at_word_start && !BeginsWord(lines, i)) return;
    if (++mended[static_cast<size_t>(r)] == times) ++rules_done;
    // The "n" goes after the article: the pattern's "A", or the "a" after its blank.
    const size_t article = capital ? i : i + 1;
    result.append(view.substr(copied, article + 1 - copied)).append(1, 'n');
    copied = article + 1;
  };
  // Each article is an "A" or an "a" with a blank after it; the pattern starts at the "A", or
  // at the blank before the "a". The texts are looked through eight bytes at a time for them,
  // in order, so the patterns are met in the order they stand.
  const auto article_at = [&](size_t at) {
    if (view[at] == 'A') {
      mend_at(at);
    } else if (at > 0) {
      mend_at(at - 1);
    }
  };
  using namespace byte_groups;
  size_t at = 0;
  const auto all_done = [&] { return rules_done == kArticleRules.size(); };
  for (; at + kSize + 1 <= view.size() && !all_done(); at += kSize) {
    const Group group = Load(view.data() + at);
    Group articles = (BytesEqualTo(group, 'A') | BytesEqualTo(group, 'a')) &
                     BytesEqualTo(Load(view.data() + at + 1), ' ');
    for (; articles != 0; articles &= articles - 1) article_at(at + FirstIn(articles));
  }
  for (; at + 1 < view.size() && !all_done(); ++at) {
    if ((view[at] == 'A' || view[at] == 'a') && view[at + 1] == ' ') article_at(at);
  }
  return result.append(view.substr(copied));
}
