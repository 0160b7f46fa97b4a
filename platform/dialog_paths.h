#pragma once

#include <string>
#include <string_view>

// What the system's common file dialogs take of a path. They hold paths in buffers of MAX_PATH
// (260) characters, its end mark among them, and know nothing of the "\\?\" form of longer
// paths: a longer path handed to one, as its start or typed into it, may end the program. The
// rest of the program takes paths of any length.
//
// Lengths are counted in the program's bytes, which are never fewer than the system's
// characters: a path that fits by this count fits the dialog.

inline constexpr size_t kCommonDialogPathLimit = 259;

// The path as a dialog is given it: "/" as "\", without the "\\?\" (or "\\?\UNC\") of a long
// path, without quotes around it.
std::string DialogPathForm(std::string_view path);
// Whether the dialog takes the path (in its dialog form).
bool FitsCommonDialog(std::string_view path);
// The folder itself when the dialog takes it, else the nearest folder above it that it takes;
// empty when none does. The answer ends with "\" unless it is empty.
std::string NearestFolderWithinDialogLimit(std::string_view folder);
// The path that a name typed into a dialog showing `folder` stands for: the name when it is a
// whole path (a drive's, a share's or one from the drive's root), else the name after the folder.
std::string PathTypedInFolder(std::string_view folder, std::string_view typed);
