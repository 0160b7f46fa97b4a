#include "platform/dialog_template_win32.h"
#include "platform/native_window_win32.h"
// The common dialogs after windows.h.
#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>
#include <optional>

#include "platform/dialog_paths.h"
#include "platform/file_system.h"

// The Dialogs interface as the system's own dialogs, owned by the main window so that they
// hold it up as long as they are open.

namespace native {

namespace {

constexpr int kInputEditId = 100;
constexpr int kInputPromptId = 101;
constexpr int kBrowseId = 102;
constexpr int kFileNameCombo = 0x47C;  // cmb13, the name box of the system's open dialog
constexpr int kFileNameEdit = 0x480;   // edt1, the same where it is an edit box

ModalResult ResultOf(int answer, MessageButtons buttons) {
  switch (answer) {
    case IDOK:
      return ModalResult::kOk;
    case IDYES:
      return ModalResult::kYes;
    case IDNO:
      return ModalResult::kNo;
    default:
      // Closed without an answer: the way out the box has.
      if (buttons == MessageButtons::kOk) return ModalResult::kOk;
      if (buttons == MessageButtons::kYesNo) return ModalResult::kNo;
      return ModalResult::kCancel;
  }
}

UINT ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::kOk:
      return MB_OK;
    case MessageButtons::kOkCancel:
      return MB_OKCANCEL | MB_ICONQUESTION;
    case MessageButtons::kYesNo:
      return MB_YESNO | MB_ICONQUESTION;
    case MessageButtons::kYesNoCancel:
      return MB_YESNOCANCEL | MB_ICONQUESTION;
  }
  return MB_OK;
}

UINT IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::kError:
      return MB_ICONERROR;
    case MessageKind::kWarning:
      return MB_ICONWARNING;
    case MessageKind::kInformation:
      break;
  }
  return MB_ICONINFORMATION;
}

// A box of the main window; one without a title of its own takes the window's.
int ShowBox(const std::string& text, const std::string& caption, UINT style) {
  const HWND owner = DialogOwner();
  std::string title = caption;
  if (title.empty() && owner != nullptr) title = WindowText(owner);
  return ShowMessageBox(owner, WideFromAnsi(text), WideFromAnsi(title), style);
}

// The extension the dialog adds to a name typed without one: "*.exe" and ".exe" mean "exe".
std::wstring DefaultExtension(const std::string& extension) {
  const size_t dot = extension.rfind('.');
  return WideFromAnsi(dot == std::string::npos ? extension : extension.substr(dot + 1));
}

// A path the program can hold: one whose every letter the code page has.
std::optional<std::string> ProgramPath(const std::wstring& path) {
  std::string ansi = AnsiFromWide(path);
  if (WideFromAnsi(ansi) != path) return std::nullopt;
  return ansi;
}

struct InputBox {
  std::wstring prompt;
  std::wstring text;
};

INT_PTR CALLBACK InputBoxProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* box = reinterpret_cast<InputBox*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      ::SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      box = reinterpret_cast<InputBox*>(lparam);
      ::SetDlgItemTextW(dialog, kInputPromptId, box->prompt.c_str());
      ::SetDlgItemTextW(dialog, kInputEditId, box->text.c_str());
      // The whole text selected, shown from its first letter: the caret at its start.
      ::SendDlgItemMessageW(dialog, kInputEditId, EM_SETSEL, box->text.size(), 0);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == kBrowseId) {
        const HWND edit = ::GetDlgItem(dialog, kInputEditId);
        std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<size_t>(
            ::GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        box->text = std::move(text);
        ::EndDialog(dialog, LOWORD(wparam));
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

// The open dialog's name box is watched while the player types: a path that grows past what the
// dialog takes ends the dialog, and the path goes on in a box of the program's own.
struct NameWatch {
  HWND dialog = nullptr;
  std::optional<std::string> outgrown;  // the whole path typed, once it grew too long
};

std::wstring FolderShownIn(HWND dialog) {
  std::wstring folder(32768, L'\0');
  const LRESULT length = ::SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(),
                                        reinterpret_cast<LPARAM>(folder.data()));
  folder.resize(length > 0 ? std::wcslen(folder.c_str()) : 0);
  return folder;
}

LRESULT CALLBACK NameFieldProcedure(HWND field, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR, DWORD_PTR data) {
  auto* watch = reinterpret_cast<NameWatch*>(data);
  const LRESULT result = ::DefSubclassProc(field, message, wparam, lparam);
  const bool changed = message == WM_CHAR || message == WM_PASTE || message == WM_SETTEXT ||
                       message == EM_REPLACESEL || message == WM_KEYDOWN;
  if (changed && !watch->outgrown && watch->dialog != nullptr) {
    const std::string path =
        PathTypedInFolder(AnsiFromWide(FolderShownIn(watch->dialog)), WindowText(field));
    if (!FitsCommonDialog(path)) {
      watch->outgrown = path;
      ::PostMessageW(watch->dialog, WM_COMMAND, IDCANCEL, 0);
    }
  }
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(field, NameFieldProcedure, 1);
  return result;
}

// The edit field the player types the file's name into.
HWND NameFieldOf(HWND dialog) {
  if (const HWND combo = ::GetDlgItem(dialog, kFileNameCombo)) {
    HWND field = ::FindWindowExW(combo, nullptr, L"Edit", nullptr);
    // A combo box of the newer kind holds the combo box that holds the field.
    if (field == nullptr) {
      if (const HWND inner = ::FindWindowExW(combo, nullptr, L"ComboBox", nullptr)) {
        field = ::FindWindowExW(inner, nullptr, L"Edit", nullptr);
      }
    }
    if (field != nullptr) return field;
  }
  return ::GetDlgItem(dialog, kFileNameEdit);
}

UINT_PTR CALLBACK OpenDialogHook(HWND child, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    const auto* dialog = reinterpret_cast<const OPENFILENAMEW*>(lparam);
    ::SetWindowLongPtrW(child, DWLP_USER, dialog->lCustData);
    return TRUE;
  }
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == CDN_INITDONE) {
    auto* watch = reinterpret_cast<NameWatch*>(::GetWindowLongPtrW(child, DWLP_USER));
    if (watch == nullptr) return 0;
    watch->dialog = ::GetParent(child);
    if (const HWND field = NameFieldOf(watch->dialog)) {
      ::SetWindowSubclass(field, NameFieldProcedure, 1, reinterpret_cast<DWORD_PTR>(watch));
    }
  }
  return 0;
}

// What came of the system's open dialog: the file chosen, or the path the player was typing
// when it outgrew the dialog; neither when he cancelled.
struct SystemChoice {
  std::optional<std::string> chosen;
  std::optional<std::string> outgrown;
};

SystemChoice AskSystemDialog(const OpenDialogRequest& request, const std::string& folder,
                             const std::string& file_name) {
  const std::wstring filter = WideFromAnsi(SystemDialogFilter(request.filter));
  const std::wstring title = WideFromAnsi(request.title);
  const std::wstring start = WideFromAnsi(folder);
  const std::wstring extension = DefaultExtension(request.default_ext);
  std::wstring file(32768, L'\0');
  const std::wstring name = WideFromAnsi(file_name);
  std::copy_n(name.begin(), std::min(name.size(), file.size() - 1), file.begin());
  while (true) {
    NameWatch watch;
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = DialogOwner();
    dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR | OFN_ENABLESIZING | OFN_ENABLEHOOK;
    dialog.lpfnHook = OpenDialogHook;
    dialog.lCustData = reinterpret_cast<LPARAM>(&watch);
    if (!::GetOpenFileNameW(&dialog)) {
      if (watch.outgrown) return {std::nullopt, watch.outgrown};
      // A file name the dialog cannot start with is dropped, and the dialog shown again.
      if (::CommDlgExtendedError() == FNERR_INVALIDFILENAME && file[0] != L'\0') {
        file.assign(file.size(), L'\0');
        continue;
      }
      return {};
    }
    const std::wstring chosen(file.c_str());
    if (std::optional<std::string> path = ProgramPath(chosen)) return {path, std::nullopt};
    ShowMessageBox(dialog.hwndOwner,
                   chosen +
                       L"\r\n\r\nThe name of this file or of one of its folders has "
                       L"letters that this system's language settings cannot hold. "
                       L"Choose a file in another folder.",
                   title, MB_OK | MB_ICONWARNING);
  }
}

// Why the program's own box asks for the path.
enum class LongPath { kStart, kTyped };

std::wstring PathBoxPrompt(LongPath why) {
  const std::wstring limit = std::to_wstring(kCommonDialogPathLimit);
  if (why == LongPath::kTyped) {
    return L"The path you are typing is longer than the file dialog of Windows takes (" + limit +
           L" characters). Finish it here, or choose Browse to look for the file from the "
           L"nearest folder the dialog takes.";
  }
  return L"This path is longer than the file dialog of Windows takes (" + limit +
         L" characters). Type or paste the path of the file here, or choose Browse to look for "
         L"it from the nearest folder the dialog takes.";
}

// The folder a path names a file in: up to its last "\".
std::string FolderOf(const std::string& path) {
  const size_t separator = path.rfind('\\');
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

bool HasExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot != std::string::npos && dot > path.rfind('\\');
}

// The program's own box for a path the system's dialog cannot take: the path shown, to be typed
// or pasted whole, or looked for with the dialog from the nearest folder it takes. The file must
// exist, as in the dialog; a name typed without its extension gets the one asked for.
std::optional<std::string> AskLongPath(const OpenDialogRequest& request, const std::string& folder,
                                       std::string shown, LongPath why) {
  const std::wstring title = WideFromAnsi(request.title.empty() ? "Open" : request.title);
  const std::string extension = AnsiFromWide(DefaultExtension(request.default_ext));
  while (true) {
    // The path in a box of several lines, to be seen whole; Enter is OK.
    DialogTemplate form(title, 320, 118);
    form.AddItem(SS_LEFT | SS_NOPREFIX, 7, 7, 306, 26, kInputPromptId, 0x0082, L"");
    form.AddItem(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 36, 306,
                 52, kInputEditId, 0x0081, L"");
    form.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 7, 96, 60, 14, kBrowseId, 0x0080, L"Browse...");
    form.AddItem(BS_DEFPUSHBUTTON | WS_TABSTOP, 199, 96, 55, 14, IDOK, 0x0080, L"OK");
    form.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 258, 96, 55, 14, IDCANCEL, 0x0080, L"Cancel");
    InputBox box{PathBoxPrompt(why), WideFromAnsi(shown)};
    const INT_PTR answer =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), form.Get(), DialogOwner(),
                                  InputBoxProcedure, reinterpret_cast<LPARAM>(&box));
    if (answer != IDOK && answer != kBrowseId) return std::nullopt;
    // A path pasted with its line end keeps none.
    std::erase_if(box.text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
    const std::optional<std::string> typed = ProgramPath(box.text);
    if (!typed) {
      ShowMessageBox(DialogOwner(),
                     box.text +
                         L"\r\n\r\nThis path has letters that this system's language "
                         L"settings cannot hold. Choose a file in another folder.",
                     title, MB_OK | MB_ICONWARNING);
      continue;
    }
    shown = *typed;
    if (answer == kBrowseId) {
      const std::string path = PathTypedInFolder(folder, shown);
      std::string start = NearestFolderWithinDialogLimit(FolderOf(path));
      if (start.empty()) start = NearestFolderWithinDialogLimit(folder);
      // The file's own name comes along where the dialog takes it.
      std::string name = path.substr(FolderOf(path).size());
      if (!FitsCommonDialog(start + name)) name.clear();
      const SystemChoice choice = AskSystemDialog(request, start, name);
      if (choice.chosen) return choice.chosen;
      if (choice.outgrown) {
        shown = *choice.outgrown;
        why = LongPath::kTyped;
      }
      continue;
    }
    std::string path = PathTypedInFolder(folder, shown);
    if (!FileExists(path) && !extension.empty() && !HasExtension(path) &&
        FileExists(path + "." + extension)) {
      path += "." + extension;
    }
    if (FileExists(path)) return path;
    ShowMessageBox(DialogOwner(),
                   WideFromAnsi(path) + L"\r\n\r\nThere is no such file. Check the path.", title,
                   MB_OK | MB_ICONWARNING);
  }
}

class SystemDialogs : public Dialogs {
 public:
  ModalResult MessageBox(const std::string& text, const std::string& caption,
                         MessageButtons buttons) override {
    return ResultOf(ShowBox(text, caption, ButtonsOf(buttons)), buttons);
  }

  void AlertBox(const std::string& text, const std::string& caption, MessageKind kind) override {
    ShowBox(text, caption, MB_OK | IconOf(kind));
  }

  // A start the dialog cannot take, or a path typed that outgrows it, goes to the program's own
  // box for long paths.
  std::optional<std::string> OpenFile(const OpenDialogRequest& request) override {
    const std::string folder = DialogPathForm(request.initial_dir);
    const std::string name = DialogPathForm(request.file_name);
    if (!FitsCommonDialog(folder) ||
        (!name.empty() && !FitsCommonDialog(PathTypedInFolder(folder, name)))) {
      // The file's path when it is named, else the folder's, ready for a name.
      return AskLongPath(request, folder, PathTypedInFolder(folder, name), LongPath::kStart);
    }
    const SystemChoice choice = AskSystemDialog(request, folder, name);
    if (choice.outgrown) return AskLongPath(request, folder, *choice.outgrown, LongPath::kTyped);
    return choice.chosen;
  }

  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override {
    DialogTemplate form(WideFromAnsi(caption), 240, 70);
    form.AddItem(SS_LEFT | SS_NOPREFIX, 7, 7, 226, 18, kInputPromptId, 0x0082, L"");
    form.AddItem(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 28, 226, 14, kInputEditId, 0x0081,
                 L"");
    form.AddItem(BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 49, 50, 14, IDOK, 0x0080, L"OK");
    form.AddItem(BS_PUSHBUTTON | WS_TABSTOP, 183, 49, 50, 14, IDCANCEL, 0x0080, L"Cancel");
    InputBox box{WideFromAnsi(prompt), WideFromAnsi(initial)};
    const INT_PTR answer =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), form.Get(), DialogOwner(),
                                  InputBoxProcedure, reinterpret_cast<LPARAM>(&box));
    if (answer != IDOK) return std::nullopt;
    return AnsiFromWide(box.text);
  }
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM found) {
  wchar_t class_name[64] = {};
  ::GetClassNameW(window, class_name, 64);
  if (std::wstring(class_name) != kFrameClass) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

HWND MainWindowOfThisThread() {
  HWND found = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), FindMainWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND DialogOwner() {
  const HWND owner = MainWindowOfThisThread();
  if (owner != nullptr) ::SendMessageW(owner, kRefreshMessage, 0, 0);
  return owner;
}

}  // namespace native

std::unique_ptr<Dialogs> NativeDialogs() {
  return std::make_unique<native::SystemDialogs>();
}
