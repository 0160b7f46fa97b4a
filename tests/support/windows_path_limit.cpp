/*
 * On Windows, makes the running test program refuse plain paths at or over the classic length
 * limit. It rewrites the executable's own import-table slots for the calls in kNames so that they
 * lead to the Limited functions. Each Limited function checks its paths. On refusal it sets the
 * last error or errno and returns that call's failure value; otherwise it forwards to the system
 * function saved in system_functions. The constructor saves and rewrites the slots, and the
 * destructor writes back what was saved. Calls imported by other modules are not touched, and off
 * Windows the class does nothing.
 */
#include "tests/support/windows_path_limit.h"

#ifdef _WIN32

#include <errno.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/windows_api.h"

namespace {

// The calls stood in for, each by its name in the program's table of imported functions; the
// system's own function is kept there for the call to go on to.
enum Call {
  // Each value indexes kNames, kStandIns and system_functions alike, so the three arrays must keep
  // this order; kCallCount sizes them.
  kCreateFileW,
  kCreateDirectoryW,
  kRemoveDirectoryW,
  kDeleteFileW,
  kMoveFileExW,
  kCopyFileW,
  kGetFileAttributesW,
  kGetFileAttributesExW,
  kSetFileAttributesW,
  kFindFirstFileW,
  kFindFirstFileExW,
  kCreateHardLinkW,
  kWstat64,
  kWfopen,
  kWopen,
  kWmkdir,
  kWrmdir,
  kWremove,
  kWunlink,
  kWrename,
  kCallCount
};

// Matched against imported names with strcmp, so the spelling and case must be exact.
constexpr std::array<const char*, kCallCount> kNames = {"CreateFileW",
                                                        "CreateDirectoryW",
                                                        "RemoveDirectoryW",
                                                        "DeleteFileW",
                                                        "MoveFileExW",
                                                        "CopyFileW",
                                                        "GetFileAttributesW",
                                                        "GetFileAttributesExW",
                                                        "SetFileAttributesW",
                                                        "FindFirstFileW",
                                                        "FindFirstFileExW",
                                                        "CreateHardLinkW",
                                                        "_wstat64",
                                                        "_wfopen",
                                                        "_wopen",
                                                        "_wmkdir",
                                                        "_wrmdir",
                                                        "_wremove",
                                                        "_wunlink",
                                                        "_wrename"};

// What each slot of the table held before: the system's function.
std::array<void*, kCallCount> system_functions{};

template <typename Function>
Function System(Call call) {
  // Casts the saved slot value back to the call's own type. A Limited function is reached only
  // through a slot the constructor rewrote, and that slot's system function was saved first.
  return reinterpret_cast<Function>(system_functions[call]);
}

// A file path is refused when its full size, including the closing zero, exceeds 260. A
// 259-character path gives 260 and passes; a 260-character path gives 261 and is refused.
constexpr size_t kFileLimit = MAX_PATH;  // 260: the longest plain path is 259 characters
// 248, which leaves room for an 8.3 name. A 247-character folder gives 248 and passes; a
// 248-character folder gives 249 and is refused.
constexpr size_t kFolderLimit = MAX_PATH - 12;

// The path is plain and, made absolute as the system makes it, at the limit or over it.
bool OverLimit(const wchar_t* path, size_t limit) {
  // A null path is passed on, so the system gives its own answer.
  if (path == nullptr) return false;
  const std::wstring_view text = path;
  if (text.starts_with(L"\\\\?\\") || text.starts_with(L"\\\\.\\")) return false;
  // Asked for the size of the full path, the system answers it with the closing zero.
  const DWORD size = ::GetFullPathNameW(path, 0, nullptr, nullptr);
  // A failed GetFullPathNameW returns 0, which never counts as over the limit.
  return size > limit;
}

bool OverLimit(const wchar_t* path) {
  return OverLimit(path, kFileLimit);
}

template <typename Result>
Result Refused(Result failure) {
  ::SetLastError(ERROR_PATH_NOT_FOUND);
  return failure;
}

template <typename Result>
Result RefusedInLibrary(Result failure) {
  // The C runtime calls report through errno instead of the last error.
  errno = ENOENT;
  return failure;
}

HANDLE WINAPI LimitedCreateFileW(LPCWSTR path, DWORD access, DWORD share,
                                 LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                                 HANDLE model) {
  // The refusal comes before the system call, so nothing is created or opened.
  if (OverLimit(path)) return Refused(INVALID_HANDLE_VALUE);
  return System<decltype(&::CreateFileW)>(kCreateFileW)(path, access, share, security, disposition,
                                                        flags, model);
}

BOOL WINAPI LimitedCreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security) {
  // Only CreateDirectoryW and _wmkdir use the shorter folder limit.
  if (OverLimit(path, kFolderLimit)) return Refused(FALSE);
  return System<decltype(&::CreateDirectoryW)>(kCreateDirectoryW)(path, security);
}

BOOL WINAPI LimitedRemoveDirectoryW(LPCWSTR path) {
  if (OverLimit(path)) return Refused(FALSE);
  return System<decltype(&::RemoveDirectoryW)>(kRemoveDirectoryW)(path);
}

BOOL WINAPI LimitedDeleteFileW(LPCWSTR path) {
  if (OverLimit(path)) return Refused(FALSE);
  return System<decltype(&::DeleteFileW)>(kDeleteFileW)(path);
}

BOOL WINAPI LimitedMoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  // Calls that take two paths are refused when either path is over the limit.
  if (OverLimit(from) || OverLimit(to)) return Refused(FALSE);
  return System<decltype(&::MoveFileExW)>(kMoveFileExW)(from, to, flags);
}

BOOL WINAPI LimitedCopyFileW(LPCWSTR from, LPCWSTR to, BOOL fail_if_exists) {
  if (OverLimit(from) || OverLimit(to)) return Refused(FALSE);
  return System<decltype(&::CopyFileW)>(kCopyFileW)(from, to, fail_if_exists);
}

DWORD WINAPI LimitedGetFileAttributesW(LPCWSTR path) {
  if (OverLimit(path)) return Refused(INVALID_FILE_ATTRIBUTES);
  return System<decltype(&::GetFileAttributesW)>(kGetFileAttributesW)(path);
}

BOOL WINAPI LimitedGetFileAttributesExW(LPCWSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info) {
  if (OverLimit(path)) return Refused(FALSE);
  return System<decltype(&::GetFileAttributesExW)>(kGetFileAttributesExW)(path, level, info);
}

BOOL WINAPI LimitedSetFileAttributesW(LPCWSTR path, DWORD attributes) {
  if (OverLimit(path)) return Refused(FALSE);
  return System<decltype(&::SetFileAttributesW)>(kSetFileAttributesW)(path, attributes);
}

HANDLE WINAPI LimitedFindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW found) {
  if (OverLimit(pattern)) return Refused(INVALID_HANDLE_VALUE);
  return System<decltype(&::FindFirstFileW)>(kFindFirstFileW)(pattern, found);
}

HANDLE WINAPI LimitedFindFirstFileExW(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID found,
                                      FINDEX_SEARCH_OPS search, LPVOID filter, DWORD flags) {
  if (OverLimit(pattern)) return Refused(INVALID_HANDLE_VALUE);
  return System<decltype(&::FindFirstFileExW)>(kFindFirstFileExW)(pattern, level, found, search,
                                                                  filter, flags);
}

BOOL WINAPI LimitedCreateHardLinkW(LPCWSTR name, LPCWSTR existing, LPSECURITY_ATTRIBUTES security) {
  if (OverLimit(name) || OverLimit(existing)) return Refused(FALSE);
  return System<decltype(&::CreateHardLinkW)>(kCreateHardLinkW)(name, existing, security);
}

int __cdecl LimitedWstat64(const wchar_t* path, struct _stat64* status) {
  if (OverLimit(path)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*, struct _stat64*)>(kWstat64)(path, status);
}

FILE* __cdecl LimitedWfopen(const wchar_t* path, const wchar_t* mode) {
  // The explicit FILE* keeps Result from being deduced as nullptr_t.
  if (OverLimit(path)) return RefusedInLibrary<FILE*>(nullptr);
  return System<FILE*(__cdecl*)(const wchar_t*, const wchar_t*)>(kWfopen)(path, mode);
}

int __cdecl LimitedWopen(const wchar_t* path, int flags, int mode) {
  if (OverLimit(path)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*, int, int)>(kWopen)(path, flags, mode);
}

int __cdecl LimitedWmkdir(const wchar_t* path) {
  if (OverLimit(path, kFolderLimit)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*)>(kWmkdir)(path);
}

int __cdecl LimitedWrmdir(const wchar_t* path) {
  if (OverLimit(path)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*)>(kWrmdir)(path);
}

int __cdecl LimitedWremove(const wchar_t* path) {
  if (OverLimit(path)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*)>(kWremove)(path);
}

int __cdecl LimitedWunlink(const wchar_t* path) {
  if (OverLimit(path)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*)>(kWunlink)(path);
}

int __cdecl LimitedWrename(const wchar_t* from, const wchar_t* to) {
  if (OverLimit(from) || OverLimit(to)) return RefusedInLibrary(-1);
  return System<int(__cdecl*)(const wchar_t*, const wchar_t*)>(kWrename)(from, to);
}

// Listed in enum order, so each entry replaces the slot of the same index.
const std::array<void*, kCallCount> kStandIns = {
    reinterpret_cast<void*>(&LimitedCreateFileW),
    reinterpret_cast<void*>(&LimitedCreateDirectoryW),
    reinterpret_cast<void*>(&LimitedRemoveDirectoryW),
    reinterpret_cast<void*>(&LimitedDeleteFileW),
    reinterpret_cast<void*>(&LimitedMoveFileExW),
    reinterpret_cast<void*>(&LimitedCopyFileW),
    reinterpret_cast<void*>(&LimitedGetFileAttributesW),
    reinterpret_cast<void*>(&LimitedGetFileAttributesExW),
    reinterpret_cast<void*>(&LimitedSetFileAttributesW),
    reinterpret_cast<void*>(&LimitedFindFirstFileW),
    reinterpret_cast<void*>(&LimitedFindFirstFileExW),
    reinterpret_cast<void*>(&LimitedCreateHardLinkW),
    reinterpret_cast<void*>(&LimitedWstat64),
    reinterpret_cast<void*>(&LimitedWfopen),
    reinterpret_cast<void*>(&LimitedWopen),
    reinterpret_cast<void*>(&LimitedWmkdir),
    reinterpret_cast<void*>(&LimitedWrmdir),
    reinterpret_cast<void*>(&LimitedWremove),
    reinterpret_cast<void*>(&LimitedWunlink),
    reinterpret_cast<void*>(&LimitedWrename)};

// Import-table pages may be read-only, so the protection is lifted for the write and then set back
// to what the first call reported.
void WriteSlot(ULONG_PTR& slot, ULONG_PTR value) {
  DWORD protection = 0;
  ::VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
  slot = value;
  ::VirtualProtect(&slot, sizeof slot, protection, &protection);
}

// Calls `visit` with the slot and the index of each call of kNames in the program's table of
// imported functions.
template <typename Visit>
void ForEachImportedCall(Visit visit) {
  // A null module name gives the executable's own base, and its NT headers lie at the e_lfanew
  // offset from that base.
  auto* const base = reinterpret_cast<unsigned char*>(::GetModuleHandleW(nullptr));
  const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // The descriptor list ends at an entry whose Name is 0.
  for (auto* library =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    // Names are read from OriginalFirstThunk when it is present, and otherwise from FirstThunk.
    // FirstThunk holds the slots the loader filled, which run parallel to the names.
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(
        base +
        (library->OriginalFirstThunk != 0 ? library->OriginalFirstThunk : library->FirstThunk));
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // Imports by ordinal carry no name and are skipped, but the loop still advances their slot
      // together with the name.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* by_name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      const char* const name = reinterpret_cast<const char*>(by_name->Name);
      for (size_t call = 0; call < kNames.size(); ++call) {
        // The slot is passed by reference so that the visitor can rewrite it.
        if (std::strcmp(name, kNames[call]) == 0) visit(slots->u1.Function, call);
      }
    }
  }
}

}  // namespace

WindowsPathLimit::WindowsPathLimit() {
  ForEachImportedCall([](ULONG_PTR& slot, size_t call) {
    // The system function is saved before its slot is overwritten, so the Limited function can
    // forward to it.
    system_functions[call] = reinterpret_cast<void*>(slot);
    WriteSlot(slot, reinterpret_cast<ULONG_PTR>(kStandIns[call]));
  });
}

WindowsPathLimit::~WindowsPathLimit() {
  ForEachImportedCall([](ULONG_PTR& slot, size_t call) {
    // Walks the table again and writes the saved system function back into each matched slot.
    WriteSlot(slot, reinterpret_cast<ULONG_PTR>(system_functions[call]));
  });
}

#else

// Off Windows, construction and destruction do nothing.
WindowsPathLimit::WindowsPathLimit() = default;
WindowsPathLimit::~WindowsPathLimit() = default;

#endif
