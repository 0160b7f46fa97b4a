/*
 * Compares test output with golden files under the fixtures folder, or rewrites them when
 * TAVREK_UPDATE_GOLDENS is "1". Output is split into lines that keep their ends, so a difference
 * in CR or LF shows in the message. WithPlaceholder and WithoutOwnDigest turn machine-bound parts
 * of a text into fixed words before the comparison. MatchesFolderGoldens compares a whole
 * FileTree: chosen files each against a golden of their own, the rest as size and fingerprint
 * lines of one digest golden.
 */
#include "tests/support/golden_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/content_digest.h"

namespace {

std::string GoldenPath(const std::string& name) {
  // TAVREK_FIXTURES_DIR is a macro the build has to define.
  return std::string(TAVREK_FIXTURES_DIR) + "/goldens/" + name;
}

bool UpdateRequested() {
  const char* value = std::getenv("TAVREK_UPDATE_GOLDENS");
  // Only exactly "1" asks for the update; any other value still compares.
  return value != nullptr && std::string(value) == "1";
}

// Lines split after each LF, so a line keeps its own end and a CR shows.
std::vector<std::string> LinesWithEnds(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    // A last line without LF runs to the end: "a\r\nb" splits into "a\r\n" and "b", and a text
    // that ends in LF gives no empty last line.
    const size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

std::string Visible(const std::string& line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      // Other control characters show their code in decimal after "\x", so a tab shows as "\x9".
      shown += "\\x" + std::to_string(static_cast<int>(c));
    } else {
      shown += c;
    }
  }
  return shown;
}

// The digest the program itself keeps of a file, as 16 hexadecimal digits.
std::string Fingerprint(const std::string& bytes) {
  return ContentDigestText(bytes);
}

// The program writes the paths of its own folders with the system's separator, so a golden
// file made on one system is compared on another with its separators made alike.
std::string SlashesOnly(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

std::string GoldenFileName(const std::string& path) {
  std::string name = path;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

}  // namespace

std::string GoldenDifference(const std::string& expected, const std::string& actual,
                             int max_lines) {
  const std::vector<std::string> want = LinesWithEnds(expected);
  const std::vector<std::string> got = LinesWithEnds(actual);
  size_t first = 0;
  while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
  std::ostringstream out;
  out << "first difference at line " << first + 1 << " (golden " << want.size()
      << " lines, written " << got.size() << " lines)\n";
  // The shown lines start at the first difference and stop after `max_lines` lines or when both
  // texts run out. Equal lines are shown once, differing lines as a "-" and "+" pair.
  for (size_t n = first; n < first + static_cast<size_t>(max_lines); ++n) {
    if (n >= want.size() && n >= got.size()) break;
    const std::string w = n < want.size() ? Visible(want[n]) : "<none>";
    const std::string g = n < got.size() ? Visible(got[n]) : "<none>";
    if (w == g) {
      out << "  " << n + 1 << "   " << w << "\n";
    } else {
      out << "- " << n + 1 << "   " << w << "\n+ " << n + 1 << "   " << g << "\n";
    }
  }
  return out.str();
}

::testing::AssertionResult MatchesGolden(const std::string& actual,
                                         const std::string& golden_name) {
  const std::string path = GoldenPath(golden_name);
  // In update mode the golden is written and the check passes whatever it held before.
  if (UpdateRequested()) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess() << "rewrote " << path;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return ::testing::AssertionFailure()
           << "no golden file " << path << " (run with TAVREK_UPDATE_GOLDENS=1 to write it)";
  }
  std::ostringstream expected;
  expected << file.rdbuf();
  // An exact byte match comes first; the separator-blind retry runs only on Windows.
  if (expected.str() == actual) return ::testing::AssertionSuccess();
#ifdef _WIN32
  if (SlashesOnly(expected.str()) == SlashesOnly(actual)) return ::testing::AssertionSuccess();
#endif
  return ::testing::AssertionFailure()
         << golden_name << " differs: " << GoldenDifference(expected.str(), actual);
}

std::string WithPlaceholder(std::string text, const std::string& folder,
                            const std::string& placeholder) {
  // With no folder the text is returned as it is, without the digest step either.
  if (folder.empty()) return text;
  std::string backslashed = folder;
  // The folder is looked for both as given and with backslashes, since either form may be written.
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  for (const std::string& written : {folder, backslashed}) {
    for (size_t at = text.find(written); at != std::string::npos;
         at = text.find(written, at + placeholder.size())) {
      text.replace(at, written.size(), placeholder);
    }
  }
  return WithoutOwnDigest(std::move(text));
}

std::string WithoutOwnDigest(std::string text) {
  // This only matches when the own line comes right after the "[Digests]" header with a CR LF
  // between them.
  constexpr std::string_view kOwnLine = "[Digests]\r\ncampaign.tavrek=";
  const size_t line = text.find(kOwnLine);
  if (line == std::string::npos) return text;
  const size_t value = line + kOwnLine.size();
  const size_t end = text.find("\r\n", value);
  // A value with no CR LF after it is left unmasked.
  if (end == std::string::npos) return text;
  text.replace(value, end - value, "<own digest>");
  return text;
}

::testing::AssertionResult MatchesFolderGoldens(const FileTree& files,
                                                const std::vector<std::string>& compared,
                                                const std::string& name, const std::string& folder,
                                                const std::string& placeholder) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  // Digest lines come in the map's path order, so the digest golden is sorted.
  std::string digest;
  for (const auto& [path, bytes] : files) {
    const std::string text = WithPlaceholder(bytes, folder, placeholder);
    if (std::find(compared.begin(), compared.end(), path) == compared.end()) {
      // The fingerprint is of the text with slashes made alike, so it is the same on each system.
      // The size is unchanged by that, since each backslash becomes one slash.
      digest +=
          path + " " + std::to_string(text.size()) + " " + Fingerprint(SlashesOnly(text)) + "\n";
      continue;
    }
    // "Missions/a.ini" under name "n" is compared with golden "n/Missions_a.ini".
    if (auto matched = MatchesGolden(text, name + "/" + GoldenFileName(path)); !matched) {
      // Failures add to one message instead of stopping, so one run reports every file that
      // differs.
      result = ::testing::AssertionFailure() << result.message() << matched.message() << "\n";
    }
  }
  // A file named in `compared` that the tree lacks is a failure of its own.
  for (const std::string& path : compared) {
    if (files.count(path) == 0) {
      result = ::testing::AssertionFailure() << result.message() << "no file " << path << "\n";
    }
  }
  // The digest golden is compared even when every file was compared on its own and the digest is
  // empty.
  if (auto matched = MatchesGolden(digest, name + "/digest.txt"); !matched) {
    result = ::testing::AssertionFailure() << result.message() << matched.message() << "\n";
  }
  return result;
}
