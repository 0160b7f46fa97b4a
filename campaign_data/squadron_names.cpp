#include "campaign_data/squadron_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The pairs of neighbouring characters of a text, hashed into bits. A part whose first two
// characters are no pair of the text is not in it, which one look at a bit tells.
class CharacterPairs {
 public:
  CharacterPairs() = default;
  explicit CharacterPairs(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) bits_.set(Bit(text[i], text[i + 1]));
  }
  // Notes a pair by its bit, for a caller that takes the bits of a text itself.
  void Add(size_t bit) { bits_.set(bit); }
  bool MayHold(std::string_view part) const {
    return part.size() < 2 || bits_.test(Bit(part[0], part[1]));
  }

  // A power of two, so that a pair's bit is a mask away: the pairs are hashed for every
  // character of every name and every part looked for.
  static constexpr size_t kBits = 1024;
  static_assert((kBits & (kBits - 1)) == 0);
  static size_t Bit(char first, char second) {
    return (static_cast<unsigned char>(first) * 31u + static_cast<unsigned char>(second)) &
           (kBits - 1);
  }

 private:
  std::bitset<kBits> bits_;
};

// Whether `old_text` was found, and so replaced.
bool ReplaceFirstFound(std::string& text, std::string_view old_text, std::string_view new_text) {
  const size_t at = text.find(old_text);
  if (at == std::string::npos) return false;
  text.replace(at, old_text.size(), new_text);
  return true;
}

void RemoveFirst(std::string& text, std::string_view part) {
  ReplaceFirstFound(text, part, "");
}

// The identifier rules in the order they are tested; a later match overrides an earlier one.
struct CountryRule {
  std::vector<std::string_view> parts;
  const char* army;
  const char* nation;
  bool (*extra)(const std::string& name);  // a further way to match, or the condition to match
  bool extra_is_condition;
};

// "h01" in either case of the letter.
bool HasLowerH01(const std::string& name) {
  for (size_t at = name.find("01", 1); at != std::string::npos; at = name.find("01", at + 1)) {
    if (AsciiLower(name[at - 1]) == 'h') return true;
  }
  return false;
}
bool HasLoneNN(const std::string& name) {
  return Contains(name, "NN") && !Contains(name, "_NN");
}
bool NotFrench(const std::string& name) {
  return !Contains(name, "fr01");
}

const std::vector<CountryRule>& CountryRules() {
  static const std::vector<CountryRule> rules{
      {{"5_1_Fighter", "hu"}, "2", "hu", HasLowerH01, false},
      {{"ja01", "IJA_"}, "2", "ja", nullptr, false},
      {{"IN_NN", "IJN_"}, "2", "in", nullptr, false},
      {{"LeLv", "fi", "f01"}, "2", "fi", nullptr, false},
      {{"Eskadrila", "ro01"}, "2", "ro", nullptr, false},
      {{"g01", "JG", "KG", "ZG", "F_22", "Aufkl", "_LG", "_SG", "H_31", "StG", "Jabo"},
       "2",
       "de",
       nullptr,
       false},
      {{"Slovakian", "sk01"}, "2", "sk", nullptr, false},
      {{"fr01"}, "1", "fr", HasLoneNN, false},
      {{"PL", "PZL", "ZF", "302WX", "303RF", "306UZ", "308ZF", "309WC", "315PK", "316SZ", "317JH",
        "318LW"},
       "1",
       "pl",
       nullptr,
       false},
      {{"r01", "BAP", "IAP", "ShAP", "AIK"}, "1", "ru", NotFrench, true},
      {{"usa0", "USA_", "FG_", "AVG_FS_", "BG_"}, "1", "us", nullptr, false},
      {{"UN_NN", "USN_"}, "1", "un", nullptr, false},
      {{"UM_NN", "USMC_"}, "1", "um", nullptr, false},
      {{"gb", "RAF", "Squadron", "Sqn"}, "1", "gb", nullptr, false},
      {{"RN_NN", "sq"}, "1", "rn", nullptr, false},
      {{"RZ_NN", "FSquadron", "OTUSquadron", "TSquadron", "DBSquadron", "488Squadronfe"},
       "1",
       "rz",
       nullptr,
       false},
      {{"DU_NN", "NEI"}, "1", "du", nullptr, false},
      {{"RAAF"}, "1", "ra", nullptr, false},
      {{"356squadriglia", "i01"}, "2", "it", nullptr, false},
  };
  return rules;
}

// `pairs` are those of the name: a part that begins with no pair of them is not looked for.
bool Matches(const CountryRule& rule, const std::string& name, const CharacterPairs& pairs) {
  const bool listed =
      std::any_of(rule.parts.begin(), rule.parts.end(), [&name, &pairs](std::string_view part) {
        return pairs.MayHold(part) && Contains(name, part);
      });
  if (rule.extra == nullptr) return listed;
  if (rule.extra_is_condition) return listed && rule.extra(name);
  return listed || rule.extra(name);
}

// The rules that may match a name, one bit per rule by its number. A rule is left out only when
// it cannot match: no pair of neighbouring characters of the name begins one of its parts, and it
// has no further way to match on its own. Most names leave out all but a few rules.
class RuleCandidates {
 public:
  using Bits = std::uint32_t;
  static constexpr size_t kMostRules = 32;

  explicit RuleCandidates(const std::vector<CountryRule>& rules) {
    if (rules.size() > kMostRules) throw ProgramError("Too many squadron identifier rules.");
    for (size_t r = 0; r < rules.size(); ++r) {
      const Bits bit = Bits{1} << r;
      if (rules[r].extra != nullptr && !rules[r].extra_is_condition) always_ |= bit;
      for (const std::string_view part : rules[r].parts) {
        if (part.size() < 2) {
          always_ |= bit;
        } else {
          by_pair_[CharacterPairs::Bit(part[0], part[1])] |= bit;
        }
      }
    }
  }

  // Notes the name's pairs in `pairs` on the way, for the look at each candidate's parts.
  Bits For(std::string_view name, CharacterPairs& pairs) const {
    Bits candidates = always_;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
      const size_t bit = CharacterPairs::Bit(name[i], name[i + 1]);
      pairs.Add(bit);
      candidates |= by_pair_[bit];
    }
    return candidates;
  }

 private:
  std::array<Bits, CharacterPairs::kBits> by_pair_{};
  Bits always_ = 0;
};

const RuleCandidates& CountryRuleCandidates() {
  static const RuleCandidates candidates(CountryRules());
  return candidates;
}

// OrdinalEnding's ending, one of `endings` as it stands there.
const std::string& EndingOf(std::string_view number, const OrdinalEndings& endings) {
  const std::string_view digits = TrimView(number);
  const std::string_view tens = digits.size() >= 2 ? digits.substr(digits.size() - 2) : digits;
  if (tens == "11" || tens == "12" || tens == "13") return endings[3];
  const char last = digits.empty() ? ' ' : digits.back();
  if (last == '1') return endings[0];
  if (last == '2') return endings[1];
  if (last == '3') return endings[2];
  return endings[3];
}

// The number with its ending and, after them, `unit_word`.
std::string Ordinal(const std::string& number, const OrdinalEndings& endings,
                    std::string_view unit_word = {}) {
  const std::string& ending = EndingOf(number, endings);
  std::string text;
  text.reserve(number.size() + ending.size() + unit_word.size());
  text.append(number).append(ending).append(unit_word);
  return text;
}

// A whole number written back without leading zeros; nothing when the text is none.
std::optional<std::string> WholeNumber(const std::string& text) {
  try {
    return IntToStr(StrToInt(text));
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// A display name being built from an identifier, with the pairs of neighbouring characters it
// holds: a search for a part whose first two characters are no pair of the name is known to fail
// without a look at the text. Most identifiers hold none of the many unit words, so most
// searches end there. The pairs are taken anew at every change of the name.
class NameUnderEdit {
 public:
  explicit NameUnderEdit(std::string text) : text_(std::move(text)), pairs_(text_) {}

  const std::string& Text() const { return text_; }
  std::string&& Release() { return std::move(text_); }

  bool Holds(std::string_view part) const {
    return pairs_.MayHold(part) && ::Contains(text_, part);
  }
  bool HoldsAny(std::initializer_list<std::string_view> parts) const {
    return std::any_of(parts.begin(), parts.end(),
                       [this](std::string_view part) { return Holds(part); });
  }
  void ReplaceFirst(std::string_view old_text, std::string_view new_text) {
    if (pairs_.MayHold(old_text) && ReplaceFirstFound(text_, old_text, new_text)) {
      pairs_ = CharacterPairs(text_);
    }
  }
  void Assign(std::string text) {
    text_ = std::move(text);
    pairs_ = CharacterPairs(text_);
  }

 private:
  std::string text_;
  CharacterPairs pairs_;
};

// A numbered unit: the first "z" and the unit's prefix removed, the rest is its number. A rest
// that is no number leaves the name as it was.
void NumberedUnit(NameUnderEdit& name, std::string_view prefix, std::string_view unit_word,
                  const OrdinalEndings& endings) {
  std::string rest = name.Text();
  RemoveFirst(rest, "z");
  RemoveFirst(rest, prefix);
  const std::optional<std::string> number = WholeNumber(rest);
  if (!number) return;
  name.Assign(Ordinal(*number, endings, unit_word));
}

void UnitWords(NameUnderEdit& name) {
  name.ReplaceFirst("_JG", "/Jagdgeschwader ");
  name.ReplaceFirst("_EJG", "/EJG ");
  name.ReplaceFirst("_SG", "/Schlachtgeschwader ");
  name.ReplaceFirst("_NJG", "/Nachtjagdgeschwader ");
  name.ReplaceFirst("_ZG", "/Zerst\xF6rergeschwader ");  // Windows-1252 o-umlaut
  if (!name.Holds("KGrzbV")) name.ReplaceFirst("_KG", "/Kampfgeschwader ");
  name.ReplaceFirst("_KGrzbV", "/KGrzb V ");
  name.ReplaceFirst("_LG", "/Lehrgeschwader ");
  name.ReplaceFirst("_StG", "/Sturzkampfgeschwader ");
  name.ReplaceFirst("Stab", "Stab.");
  name.ReplaceFirst("GvIAP", "th Guards IAP");
  name.ReplaceFirst("GvShAP", "th Guards ShAP");
  name.ReplaceFirst("BAP", "th BAP");
}

void UnitedStatesSquadron(NameUnderEdit& name, std::string_view marker, std::string_view prefix,
                          std::string_view unit_word, const OrdinalEndings& endings) {
  if (!name.Holds("USA") || !name.Holds(marker)) return;
  const std::string& text = name.Text();
  const std::string after = Copy(text, Pos(prefix, text) + static_cast<int>(prefix.size()), 99);
  std::string rest = after;
  RemoveFirst(rest, "z");
  RemoveFirst(rest, prefix);
  const std::optional<std::string> number = WholeNumber(rest);
  if (!number) return;
  name.Assign(Ordinal(*number, endings, unit_word));
}

void JapaneseNavyGroups(NameUnderEdit& name, const OrdinalEndings& endings) {
  const auto strip = [](std::string text) {
    RemoveFirst(text, "z");
    RemoveFirst(text, "IJN_AG_");
    RemoveFirst(text, "IJN_C_");
    return text;
  };
  const auto kokutai = [](std::string text) {
    text = "Kokutai " + text;
    ReplaceFirstFound(text, "_", " ");
    ReplaceFirstFound(text, "_", " ");
    return text;
  };
  if (name.HoldsAny({"Kaga", "Soryu", "Hiryu", "Akagi", "Ryuho"})) {
    name.Assign(kokutai(strip(name.Text())));
  }
  if (name.HoldsAny({"IJN_AG_", "IJN_C_"})) {
    std::string rest = strip(name.Text());
    if (const std::optional<std::string> number = WholeNumber(rest)) {
      rest = Ordinal(*number, endings);
    }
    name.Assign(kokutai(rest));
  }
}

void JapaneseArmyUnits(NameUnderEdit& name, const OrdinalEndings& endings) {
  static const std::vector<std::pair<std::string_view, std::string_view>> units{
      {"IJA_F_C_", " Dokuritsu Chutai"},  {"IJA_F_D_", " Hiko Daitai"},
      {"IJA_F_H_", " Dokuritsu Hikotai"}, {"IJA_F_K_", " Hyo-iku Hikotai"},
      {"IJA_F_L_", " Lensei Hikotai"},    {"IJA_F_S_", " Hiko Sentai"},
  };
  // Every prefix begins so: a name without it changes in none of the steps.
  if (!name.Holds("IJA_F_")) return;
  for (const auto& [prefix, unit_word] : units) {
    if (name.Holds(prefix)) NumberedUnit(name, prefix, unit_word, endings);
  }
}

}  // namespace

std::optional<ArmyAndNation> RuledCountryOfSquadron(const std::string& name) {
  // A later rule overrides an earlier one, so the last rule that matches decides alone.
  const std::vector<CountryRule>& rules = CountryRules();
  CharacterPairs pairs;
  for (RuleCandidates::Bits left = CountryRuleCandidates().For(name, pairs); left != 0;) {
    const int last = static_cast<int>(std::bit_width(left)) - 1;
    left &= ~(RuleCandidates::Bits{1} << last);
    const CountryRule& rule = rules[static_cast<size_t>(last)];
    if (Matches(rule, name, pairs)) return ArmyAndNation{rule.army, rule.nation};
  }
  return std::nullopt;
}

std::optional<std::string_view> UnruledNationOf(std::string_view army) {
  if (army == "1") return "ru";
  if (army == "2") return "de";
  return std::nullopt;
}

ArmyAndNation UnruledCountryOfSquadron(const std::string& army, const std::string& nation) {
  ArmyAndNation country{army, nation};
  if (const std::optional<std::string_view> side_nation = UnruledNationOf(army)) {
    country.nation = *side_nation;
  }
  return country;
}

ArmyAndNation CountryOfSquadron(const std::string& name, const std::string& army,
                                const std::string& nation) {
  if (std::optional<ArmyAndNation> ruled = RuledCountryOfSquadron(name)) return *std::move(ruled);
  return UnruledCountryOfSquadron(army, nation);
}

void SquadCountry(TMainForm& form, int squadron) {
  SquadronEntry& entry = form.SquadronTable[squadron];
  const ArmyAndNation country = CountryOfSquadron(
      entry.SquadronName.str(), entry.SquadronArmy.str(), entry.SquadronNation.str());
  entry.SquadronArmy = country.army;
  entry.SquadronNation = country.nation;
}

OrdinalEndings OrdinalEndingsOf(const TMainForm& form) {
  OrdinalEndings endings;
  for (int line = 0; line < 4; ++line) {
    endings[line] = form.Messages.Text(MessageSection::kCounts, line);
  }
  return endings;
}

std::string OrdinalEnding(const std::string& number, const OrdinalEndings& endings) {
  return EndingOf(number, endings);
}

std::string GetNumEnd(const TMainForm& form, const std::string& number) {
  return OrdinalEnding(number, OrdinalEndingsOf(form));
}

SquadronNameOverrides::SquadronNameOverrides(const std::vector<std::string>& lines) {
  lines_.reserve(lines.size());
  for (const std::string& raw : lines) {
    const std::string line = Trim(raw);
    lines_.push_back(
        Line{" " + line + " ", Trim(Copy(line, Pos(" ", line), static_cast<int>(line.size())))});
    const std::string& padded = lines_.back().padded;
    const int index = static_cast<int>(lines_.size()) - 1;
    for (size_t blank = 0, next = padded.find(' ', 1); next != std::string::npos;
         blank = next, next = padded.find(' ', next + 1)) {
      std::vector<int>& holders = lines_by_word_[padded.substr(blank + 1, next - blank - 1)];
      if (holders.empty() || holders.back() != index) holders.push_back(index);
    }
  }
}

std::optional<std::string> SquadronNameOverrides::NameFor(const std::string& key) const {
  const std::string_view unit = TrimView(key);
  const auto usable = [&unit](const Line& line) {
    return !line.name.empty() && !Contains(line.name, unit);
  };
  // A key of one word between blanks is in a line exactly when the word stands there between
  // two blanks.
  const bool one_word = key.size() >= 2 && key.front() == ' ' && key.find(' ', 1) == key.size() - 1;
  if (one_word) {
    const auto found = lines_by_word_.find(key.substr(1, key.size() - 2));
    if (found == lines_by_word_.end()) return std::nullopt;
    for (auto index = found->second.rbegin(); index != found->second.rend(); ++index) {
      const Line& line = lines_[static_cast<size_t>(*index)];
      if (usable(line)) return line.name;
    }
    return std::nullopt;
  }
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    if (Contains(line->padded, key) && usable(*line)) return line->name;
  }
  return std::nullopt;
}

std::string FullSquadronName(const std::string& name, const std::vector<std::string>& overrides,
                             const OrdinalEndings& endings) {
  return FullSquadronName(name, SquadronNameOverrides(overrides), endings);
}

std::string FullSquadronName(const std::string& name, const SquadronNameOverrides& overrides,
                             const OrdinalEndings& endings) {
  const std::string_view trimmed = TrimView(name);
  NameUnderEdit full(std::string(trimmed.substr(0, trimmed.empty() ? 0 : trimmed.size() - 1)));
  std::string key;
  key.reserve(full.Text().size() + 2);
  key.append(1, ' ').append(full.Text()).append(1, ' ');
  UnitWords(full);
  UnitedStatesSquadron(full, "_FS_", "FS_", " Fighter Squadron", endings);
  UnitedStatesSquadron(full, "_BS_", "BS_", " Bomber Squadron", endings);
  JapaneseNavyGroups(full, endings);
  JapaneseArmyUnits(full, endings);
  if (!full.Holds("Guards")) {
    full.ReplaceFirst("IAP", "th IAP");
    full.ReplaceFirst("ShAP", "th ShAP");
  }
  if (std::optional<std::string> override_name = overrides.NameFor(key)) {
    return std::move(*override_name);
  }
  return full.Release();
}

std::vector<std::string> ReadSquadronIds(TMainForm& form) {
  std::string path = form.DataFilesFolder + "squadids.tavrek";
  if (form.DataFilesFolder.empty() || !FileExists(path)) {
    path = ProgramDataFolder(form) + "squadids.tavrek";
  }
  if (!FileExists(path)) {
    const std::string message = "No squadids.tavrek file found.";
    ErrorLog(form, message);
    throw FileError(message);
  }
  return ReadTextLines(path);
}

void GetFullName(TMainForm& form, int squadron) {
  SquadronEntry& entry = form.SquadronTable[squadron];
  entry.SquadronFullName =
      FullSquadronName(entry.SquadronName.str(), ReadSquadronIds(form), OrdinalEndingsOf(form));
}
