#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Paths in this program are texts as the game and its tools write them: "\" or "/" between
// the parts, any letter case ("Missions\Campaign\RU\Tavrek\"). These functions take such a
// text, turn its separators into "/" and find each existing part without regard to case (an
// exact match first), so every file of the game and of a campaign is reached whatever case
// the text gives it. Parts that do not exist yet are kept as written.

std::filesystem::path ResolvePath(std::string_view path_text);
// The same, as the program's own text: what code outside the platform layer may show, store or
// hand back to these functions.
std::string ResolvedPathText(std::string_view path_text);
// The same as the system shows paths to its users, for messages: "\" between the parts on
// Windows, "/" elsewhere; empty for an empty text.
std::string ShownPathText(std::string_view path_text);

// A path as the system names it, made from the program's text, and back. On POSIX both are the
// same bytes. On Windows the program's text is in the system's ANSI code page, as the game's
// files are, and the system's paths are UTF-16: std::filesystem's own conversions of narrow
// text (UTF-8 out, the C library's locale in) fit neither, so every path goes through these.
// A letter the code page lacks becomes "?" on the way back (see PathLostLetters).
std::filesystem::path PathFromText(std::string_view text);
std::string TextOfPath(const std::filesystem::path& path);
// With "/" between the parts, on every system.
std::string GenericTextOfPath(const std::filesystem::path& path);

// A name the system gives with a letter the code page lacks (a folder's entry, the program's own
// path) reaches the program with "?" for that letter on Windows: a character no file name may
// hold, so that the text names no file at all, and never a neighbour ("Okinawa?.txt" for
// "Okinawa" with a macron over its last "a", not the "Okinawaa.txt" beside it). Whether the
// path text holds such a name; never on POSIX, where a path is the file system's bytes.
bool PathLostLetters(std::string_view path);
// The path with the reason it names no file, for messages.
std::string PathWithLostLetters(std::string_view path);
// The text that every spelling of one path shares on this system, for telling paths apart in sets
// and records: two spellings of one file give one key (the file layer's caches use the same).
std::string PathKeyText(std::string_view path_text);

// The two texts name one existing file or folder, however each spells it (letter case,
// separators, a link); false when either is missing.
bool SameExistingEntry(std::string_view a, std::string_view b);

// The file as a web address ("file:///C:/Tavrek/README.md"), for the shell to open it as a
// page: from the root, "/" between the parts, every byte of its UTF-8 name that an address
// cannot hold written as "%XX".
std::string FileUrl(std::string_view path_text);

// The text names a path from the root of the file system, not from the current folder.
bool IsAbsolutePath(std::string_view path);
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
// One level, as the game's tools create folders; false when it could not be made.
bool CreateDir(std::string_view path);
// Every missing level of the folder.
bool ForceDirectories(std::string_view path);
bool DeleteFile(std::string_view path);
// Copies a file whole; false when the source is missing, the target exists and
// fail_if_exists is set, or the copy failed. The target is written through a temporary file
// and keeps the source's permissions.
bool CopyFile(std::string_view from, std::string_view to, bool fail_if_exists);
// The same, for a copy the operation reads again: the cache of the innermost read scope open on
// this thread (file_read_cache.h) takes the bytes copied as what the copy holds, so that its next
// read there, or a digest of it, is not made from the disk.
bool CopyFileToReadAgain(std::string_view from, std::string_view to, bool fail_if_exists);
// As on Windows, a rename never replaces another file: false when the target exists, the
// source is missing or the move failed.
bool RenameFile(std::string_view from, std::string_view to);
// Moves a file over another in one step: the target, if any, is replaced, and the new name
// flushed to the disk. False when the move failed (the source is missing, or the two lie on
// different file systems).
bool MoveFileReplacing(std::string_view from, std::string_view to);
// Removes a folder with everything in it; false when something could not be removed.
bool DeleteFolder(std::string_view path);
// Removes the folder's files of these names, then the folder, without looking for others: for a
// folder whose files the caller made itself. False when the folder stays (it holds more).
bool DeleteFolderOfFiles(std::string_view path, const std::vector<std::string>& names);
// Makes what was done to the folder's entries (files made, replaced, renamed or removed there)
// last through a power cut; false when the system could not confirm that it does.
bool FlushFolder(std::string_view path);

// Names of the entries of a folder that match a wildcard pattern ("*.tavrek", "*"), without
// regard to case, sorted without regard to case (see LessIgnoreCase). Only files, only
// folders, or both. A missing folder lists nothing. "?" stands for one character, "*" for any
// run; a pattern ending in ".*" also takes names without an extension.
enum class EntryKind { kFiles, kFolders, kAll };
std::vector<std::string> ListDirectory(std::string_view folder, std::string_view pattern,
                                       EntryKind kind = EntryKind::kFiles);
// The same, answered from the listing the operation's folder cache keeps of the folder when it
// has one (what the program changed in it since is in it, what others did is not); from the disk
// otherwise. Names that differ only in case come in byte order.
std::vector<std::string> ListKnownDirectory(std::string_view folder, std::string_view pattern,
                                            EntryKind kind = EntryKind::kFiles);
bool WildcardMatch(std::string_view pattern, std::string_view name);

// The folder and file-name parts of a path text; both separators count.
std::string ExtractFilePath(std::string_view path);  // up to and including the last "\", "/" or ":"
std::string ExtractFileName(std::string_view path);

// The path with the separator this system writes between the parts, either separator of the
// text taken for one: "\" on Windows, "/" elsewhere. Paths the program keeps for itself (its
// settings, a campaign's folders) and shows to the user are written so; paths for the game keep
// the game's "\". Nothing is looked up: a relative path stays relative.
std::string WithSystemSeparators(std::string path);

// Full path of the running program and its folder (ending in a separator).
std::string ExecutablePath();
std::string ExecutableFolder();
