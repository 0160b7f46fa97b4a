/*
 * Puts paths into the form the common file dialogs take and keeps them within
 * kCommonDialogPathLimit. DialogPathForm trims spaces and tabs, drops surrounding quotes, turns
 * "/" into "\" and strips the long-path prefix. Each other function works on that form: measuring
 * it, climbing to a short enough folder, or joining a typed name to the shown folder.
 */
#include "platform/dialog_paths.h"

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWholePath(std::string_view path) {
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') return true;
  return !path.empty() && path.front() == '\\';
}

}  // namespace

std::string DialogPathForm(std::string_view path) {
  path = Trimmed(path);
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
    // Quotes go only as a pair, and the inside is trimmed again, so ' " C:\a " ' gives C:\a.
    path = Trimmed(path.substr(1, path.size() - 2));
  }
  std::string form(path);
  std::replace(form.begin(), form.end(), '/', '\\');
  constexpr std::string_view kLongShare = "\\\\?\\UNC\\";
  constexpr std::string_view kLong = "\\\\?\\";
  // \\?\UNC\srv\x becomes \\srv\x; it is checked before the shorter prefix, which it also starts
  // with.
  if (form.starts_with(kLongShare)) return "\\\\" + form.substr(kLongShare.size());
  if (form.starts_with(kLong)) return form.substr(kLong.size());
  return form;
}

bool FitsCommonDialog(std::string_view path) {
  return DialogPathForm(path).size() <= kCommonDialogPathLimit;
}

std::string NearestFolderWithinDialogLimit(std::string_view folder) {
  std::string at = DialogPathForm(folder);
  // The trailing separator lets the search below start before it and find the one ahead of the
  // last name.
  if (!at.empty() && at.back() != '\\') at += '\\';
  while (!at.empty() && at.size() > kCommonDialogPathLimit) {
    // The folder above: up to the separator before the last name.
    const size_t before = at.rfind('\\', at.size() - 2);
    at = before == std::string::npos ? std::string() : at.substr(0, before + 1);
  }
  return at;
}

std::string PathTypedInFolder(std::string_view folder, std::string_view typed) {
  const std::string name = DialogPathForm(typed);
  // A drive path (even D:x) or one starting with "\" is taken as it stands, and the folder is
  // ignored.
  if (IsWholePath(name)) return name;
  std::string path = DialogPathForm(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path + name;
}
