/*
 * Rebuilds, from an strace log, which files under one folder a traced process read, wrote or
 * removed and which folders it made. It also counts opens for reading, flushes, renames and
 * unlinks. ReadTraceSets reads the log line by line, strips the process prefix, joins calls that
 * another process split across lines, and hands each parsed call to a Tracer. The Tracer follows
 * every path through its own sets of present files, changed files and made folders, starting from
 * the listing of files there before. Sets works out the written and removed files from the end
 * state only. Paths stay absolute and normalized inside the Tracer and become relative to the
 * folder only when added to a result set.
 */
#include "benchmarks/floor/trace_sets.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// One finished call: its name, its arguments as the trace prints them, and its result.
struct Call {
  std::string name;
  std::vector<std::string> arguments;
  // Set from the number after " = "; a failed call shows a negative number, and Take ignores it.
  long long result = -1;
  // Empty when the result carries no annotation, as for a byte count or an error.
  std::string result_path;  // the file a returned descriptor names
};

// Splits "a, b, {c, d}, \"e, f\"" at the commas outside quotes and brackets.
std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::string current;
  // Counts open brackets, angle brackets included, so a comma inside "{...}" or inside a
  // descriptor annotation such as "3</a,b>" does not split an argument.
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      current += c;
      // The escaped character is copied with its backslash, so an escaped quote does not end the
      // quoted text; the quotes themselves stay in the argument.
      if (c == '\\' && i + 1 < text.size()) {
        current += text[++i];
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '{' || c == '[' || c == '<' || c == '(') ++depth;
    if (c == '}' || c == ']' || c == '>' || c == ')') --depth;
    if (c == ',' && depth == 0) {
      arguments.push_back(current);
      current.clear();
      if (i + 1 < text.size() && text[i + 1] == ' ') ++i;
      continue;
    }
    current += c;
  }
  // Empty text gives no arguments, but an empty argument after a trailing comma is kept.
  if (!current.empty() || !arguments.empty()) arguments.push_back(current);
  return arguments;
}

// The path in a descriptor's annotation, "3</a/b>" -> "/a/b"; empty for none or no file.
std::string AnnotatedPath(std::string_view argument) {
  const size_t open = argument.find('<');
  if (open == std::string_view::npos || argument.back() != '>') return {};
  std::string_view path = argument.substr(open + 1, argument.size() - open - 2);
  // A device carries its numbers in a second annotation: "</dev/null<char 1:3>>".
  if (const size_t inner = path.find('<'); inner != std::string_view::npos) {
    path = path.substr(0, inner);
  }
  // Annotations that are not absolute paths, such as the ones strace gives sockets and pipes,
  // yield an empty path.
  if (path.empty() || path.front() != '/') return {};
  return std::string(path);
}

// A quoted string argument, its escapes undone.
std::optional<std::string> Unquoted(std::string_view argument) {
  if (argument.size() < 2 || argument.front() != '"') return std::nullopt;
  std::string text;
  for (size_t i = 1; i + 1 < argument.size(); ++i) {
    char c = argument[i];
    if (c == '\\' && i + 2 < argument.size()) {
      c = argument[++i];
      if (c == 'n') c = '\n';
      if (c == 't') c = '\t';
      if (c >= '0' && c <= '7') {
        int value = c - '0';
        for (int k = 0;
             k < 2 && i + 2 < argument.size() && argument[i + 1] >= '0' && argument[i + 1] <= '7';
             ++k) {
          value = value * 8 + (argument[++i] - '0');
        }
        c = static_cast<char>(value);
      }
    }
    text += c;
  }
  return text;
}

// "/a//b/./c/../d" -> "/a/b/d".
std::string Normalized(const std::string& path) {
  std::vector<std::string> names;
  std::stringstream parts(path);
  for (std::string name; std::getline(parts, name, '/');) {
    if (name.empty() || name == ".") continue;
    // ".." above the root is dropped, so "/../a" gives "/a"; a relative path such as "a/b" comes
    // out as "/a/b".
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    names.push_back(name);
  }
  std::string result;
  for (const std::string& name : names) result += "/" + name;
  return result.empty() ? "/" : result;
}

std::optional<Call> ParseCall(std::string_view line) {
  const size_t open = line.find('(');
  const size_t equals = line.rfind(") = ");
  if (open == std::string_view::npos || equals == std::string_view::npos || equals < open) {
    return std::nullopt;
  }
  Call call;
  call.name = std::string(line.substr(0, open));
  call.arguments = SplitArguments(line.substr(open + 1, equals - open - 1));
  std::string_view result = line.substr(equals + 4);
  char* end = nullptr;
  // The number ends at a blank or an annotation: "-1 ENOENT (...)" gives -1, and "3</a/b>" gives 3
  // with path "/a/b"; base 0 also accepts hex.
  const std::string number(result.substr(0, result.find_first_of(" <")));
  call.result = std::strtoll(number.c_str(), &end, 0);
  // A result that is not a number, such as "?", drops the call.
  if (end == number.c_str()) return std::nullopt;
  if (const size_t space = result.find(' '); space != std::string_view::npos) {
    result = result.substr(0, space);
  }
  call.result_path = AnnotatedPath(result);
  return call;
}

class Tracer {
 public:
  Tracer(const std::string& folder, const std::set<std::string>& before)
      : folder_(Normalized(folder)), cwd_(folder_) {
    // Listed names are relative to the folder and become absolute here; before_ keeps this
    // starting copy while existing_ goes on changing.
    for (const std::string& name : before) existing_.insert(Normalized(folder_ + "/" + name));
    before_ = existing_;
  }

  void Take(const Call& call) {
    const std::string& name = call.name;
    const auto argument = [&](size_t i) -> std::string_view {
      return i < call.arguments.size() ? std::string_view(call.arguments[i]) : std::string_view();
    };
    // The working folder, as every call relative to it shows it.
    for (const std::string& text : call.arguments) {
      // Scanned before the failure check, so even a failed call updates cwd_.
      if (text.rfind("AT_FDCWD<", 0) == 0) cwd_ = Normalized(AnnotatedPath(text));
    }
    if (call.result < 0) return;
    if (name == "open" || name == "openat" || name == "creat") {
      const size_t flags_at = name == "openat" ? 2 : 1;
      Opened(call.result_path, name == "creat" ? "O_WRONLY|O_CREAT|O_TRUNC" : argument(flags_at));
    } else if (name == "read" || name == "pread64" || name == "readv" || name == "preadv") {
      // A read that returned 0 bytes is not counted.
      if (call.result > 0) Read(AnnotatedPath(argument(0)));
    } else if (name == "write" || name == "pwrite64" || name == "writev" || name == "pwritev" ||
               name == "ftruncate" || name == "fallocate") {
      Changed(AnnotatedPath(argument(0)));
    } else if (name == "sendfile" || name == "copy_file_range") {
      // sendfile's source is its second argument and its target the first; copy_file_range takes
      // its source first and its target third.
      if (call.result > 0) Read(AnnotatedPath(argument(name == "sendfile" ? 1 : 0)));
      Changed(AnnotatedPath(argument(name == "sendfile" ? 0 : 2)));
    } else if (name == "rename") {
      Renamed(PathOf("", argument(0)), PathOf("", argument(1)));
    } else if (name == "renameat" || name == "renameat2") {
      Renamed(PathOf(argument(0), argument(1)), PathOf(argument(2), argument(3)));
    } else if (name == "link") {
      Made(PathOf("", argument(1)));
    } else if (name == "linkat") {
      Made(PathOf(argument(2), argument(3)));
    } else if (name == "unlink") {
      Unlinked(PathOf("", argument(0)));
    } else if (name == "unlinkat") {
      const std::string path = PathOf(argument(0), argument(1));
      // With AT_REMOVEDIR, unlinkat removes a folder, and only folders the process made are
      // tracked.
      if (argument(2).find("AT_REMOVEDIR") != std::string_view::npos) {
        made_folders_.erase(path);
      } else {
        Unlinked(path);
      }
    } else if (name == "rmdir") {
      made_folders_.erase(PathOf("", argument(0)));
    } else if (name == "mkdir") {
      made_folders_.insert(PathOf("", argument(0)));
    } else if (name == "mkdirat") {
      made_folders_.insert(PathOf(argument(0), argument(1)));
    } else if (name == "fsync" || name == "fdatasync") {
      Flushed(AnnotatedPath(argument(0)));
    }
  }

  TraceSets Sets() const {
    // Example: "a" is listed before, and the process opens "a.tmp" with O_CREAT, writes it and
    // renames it over "a". Then "a" ends in existing_ and changed_ and is reported written, while
    // "a.tmp" is in neither, and nothing is reported removed.
    TraceSets sets = sets_;
    for (const std::string& path : existing_) {
      if (changed_.count(path) != 0) Add(sets.written, path);
    }
    for (const std::string& path : before_) {
      if (existing_.count(path) == 0) Add(sets.removed, path);
    }
    for (const std::string& path : made_folders_) Add(sets.folders, path);
    return sets;
  }

 private:
  // A path argument: quoted, relative to the descriptor before it (or to the working folder).
  std::string PathOf(std::string_view at, std::string_view argument) const {
    // An argument that is not a quoted string, such as NULL, gives an empty path, which matches no
    // tracked file.
    const std::optional<std::string> text = Unquoted(argument);
    if (!text) return {};
    if (!text->empty() && text->front() == '/') return Normalized(*text);
    std::string base = AnnotatedPath(at);
    // A descriptor with no annotated path falls back to the last working folder seen.
    if (base.empty()) base = cwd_;
    return Normalized(base + "/" + *text);
  }

  bool Inside(const std::string& path) const {
    // The '/' check keeps "/w" from matching "/work/x", and the folder itself is never inside.
    return path.size() > folder_.size() && path.compare(0, folder_.size(), folder_) == 0 &&
           path[folder_.size()] == '/';
  }

  void Add(std::set<std::string>& set, const std::string& path) const {
    if (Inside(path)) set.insert(path.substr(folder_.size() + 1));
  }

  void Opened(const std::string& path, std::string_view flags) {
    if (path.empty() || flags.find("O_DIRECTORY") != std::string_view::npos) return;
    const bool writes = flags.find("O_WRONLY") != std::string_view::npos ||
                        flags.find("O_RDWR") != std::string_view::npos;
    if (!writes) {
      // Counted once per open, also for files the process wrote itself.
      if (Inside(path)) ++sets_.opened_to_read[path.substr(folder_.size() + 1)];
      return;
    }
    // Opening a path that is not yet present for writing makes it, and that counts as a change; an
    // existing file opened with O_RDWR and no O_TRUNC changes only with a later write.
    const bool made = existing_.insert(path).second;
    if (made || flags.find("O_TRUNC") != std::string_view::npos) changed_.insert(path);
  }

  void Read(const std::string& path) {
    // Only files present before and not yet changed count as read, so reading back the process's
    // own output is not a read.
    if (path.empty() || changed_.count(path) != 0 || before_.count(path) == 0) return;
    Add(sets_.read, path);
  }

  void Changed(const std::string& path) {
    if (!path.empty() && existing_.count(path) != 0) changed_.insert(path);
  }

  void Renamed(const std::string& from, const std::string& to) {
    ++sets_.renames;
    existing_.erase(from);
    changed_.erase(from);
    existing_.insert(to);
    // The target counts as changed even if the source was never written, so renaming an untouched
    // file reports the new name as written and, if the old name was listed before, the old one as
    // removed.
    changed_.insert(to);
  }

  void Made(const std::string& path) {
    existing_.insert(path);
    changed_.insert(path);
  }

  void Unlinked(const std::string& path) {
    ++sets_.unlinks;
    existing_.erase(path);
    changed_.erase(path);
  }

  void Flushed(const std::string& path) {
    if (path.empty()) return;
    // Only a folder is flushed that holds no file the process knows of as such.
    if (existing_.count(path) != 0 || changed_.count(path) != 0) {
      ++sets_.file_flushes;
    } else {
      ++sets_.folder_flushes;
    }
  }

  std::string folder_;
  std::string cwd_;
  std::set<std::string> before_;
  // Full paths of the files present now, inside or outside the folder; Add keeps only those inside
  // when results are built.
  std::set<std::string> existing_;
  // Always a subset of existing_, since every step that adds a path here also holds it in
  // existing_, and unlink or rename drops it from both.
  std::set<std::string> changed_;
  std::set<std::string> made_folders_;
  // Holds the counters and the opened and read sets as calls come in; Sets fills written, removed
  // and folders on a copy.
  TraceSets sets_;
};

// "1234 " or "[pid 1234] " before a call when the trace follows several processes.
std::pair<std::string, std::string_view> SplitProcess(std::string_view line) {
  // "[pid 1234] open(...)" gives ("1234", "open(...)").
  if (line.rfind("[pid ", 0) == 0) {
    const size_t close = line.find("] ");
    if (close != std::string_view::npos) {
      return {std::string(line.substr(5, close - 5)), line.substr(close + 2)};
    }
  }
  size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  // The other form is a bare number followed by blanks; a line of digits only keeps no prefix.
  if (digits > 0 && digits < line.size() && line[digits] == ' ') {
    size_t start = digits;
    while (start < line.size() && line[start] == ' ') ++start;
    return {std::string(line.substr(0, digits)), line.substr(start)};
  }
  // Without a prefix the process is the empty string, so a single-process trace uses one
  // unfinished slot.
  return {std::string(), line};
}

}  // namespace

TraceSets ReadTraceSets(std::istream& trace, const std::string& folder,
                        const std::set<std::string>& before) {
  Tracer tracer(folder, before);
  // A call another process interrupted is finished on a later line: "<... read resumed>".
  std::map<std::string, std::string> unfinished;
  for (std::string text; std::getline(trace, text);) {
    auto [process, line] = SplitProcess(text);
    std::string whole;
    constexpr std::string_view kUnfinished = " <unfinished ...>";
    if (line.size() >= kUnfinished.size() &&
        line.substr(line.size() - kUnfinished.size()) == kUnfinished) {
      // Keeps the head, such as "read(3</a/b>", until its resumed line arrives.
      unfinished[process] = std::string(line.substr(0, line.size() - kUnfinished.size()));
      continue;
    }
    if (line.rfind("<... ", 0) == 0) {
      const size_t resumed = line.find(" resumed>");
      // A resumed line whose head was never seen is dropped.
      if (resumed == std::string_view::npos || unfinished.count(process) == 0) continue;
      // " resumed>" is 9 characters; the tail after it, such as ", 10) = 10", is appended to the
      // stored head.
      whole = unfinished[process] + std::string(line.substr(resumed + 9));
      unfinished.erase(process);
      // line now points into whole, which lives until the end of this loop pass.
      line = whole;
    }
    // Lines that hold no call, such as signals and exit notes, fail ParseCall and are skipped.
    if (const std::optional<Call> call = ParseCall(line)) tracer.Take(*call);
  }
  return tracer.Sets();
}

std::string SetLines(const TraceSets& sets) {
  std::string lines;
  // Each set is sorted, and the kinds come in the order folder, read, remove, write, with paths
  // relative to the folder.
  const auto add = [&lines](const char* kind, const std::set<std::string>& paths) {
    for (const std::string& path : paths) lines += std::string(kind) + " " + path + "\n";
  };
  add("folder", sets.folders);
  add("read", sets.read);
  add("remove", sets.removed);
  add("write", sets.written);
  return lines;
}
