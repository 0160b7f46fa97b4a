#include "platform/dialog_template_win32.h"
#include "platform/native_window_win32.h"
// The common dialogs after windows.h.
#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <optional>

// The Dialogs interface as the system's own dialogs, owned by the main window so that they
// hold it up as long as they are open.

namespace native {

namespace {

constexpr int kInputEditId = 100;
constexpr int kInputPromptId = 101;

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

// The system's dialogs take folders with backslashes.
std::wstring SystemFolder(const std::string& folder) {
  std::wstring wide = WideFromAnsi(folder);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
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
      ::SendDlgItemMessageW(dialog, kInputEditId, EM_SETSEL, 0, -1);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        const HWND edit = ::GetDlgItem(dialog, kInputEditId);
        std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
        text.resize(static_cast<size_t>(
            ::GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
        box->text = std::move(text);
        ::EndDialog(dialog, IDOK);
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

class SystemDialogs : public Dialogs {
 public:
  ModalResult MessageBox(const std::string& text, const std::string& caption,
                         MessageButtons buttons) override {
    return ResultOf(ShowBox(text, caption, ButtonsOf(buttons)), buttons);
  }

  void AlertBox(const std::string& text, const std::string& caption, MessageKind kind) override {
    ShowBox(text, caption, MB_OK | IconOf(kind));
  }

  std::optional<std::string> OpenFile(const OpenDialogRequest& request) override {
    const std::wstring filter = WideFromAnsi(SystemDialogFilter(request.filter));
    const std::wstring title = WideFromAnsi(request.title);
    const std::wstring folder = SystemFolder(request.initial_dir);
    const std::wstring extension = DefaultExtension(request.default_ext);
    std::wstring file(32768, L'\0');
    const std::wstring name = SystemFolder(request.file_name);
    std::copy_n(name.begin(), std::min(name.size(), file.size() - 1), file.begin());
    while (true) {
      OPENFILENAMEW dialog{};
      dialog.lStructSize = sizeof(dialog);
      dialog.hwndOwner = DialogOwner();
      dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
      dialog.nFilterIndex = 1;
      dialog.lpstrFile = file.data();
      dialog.nMaxFile = static_cast<DWORD>(file.size());
      dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
      dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
      dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
      dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                     OFN_NOCHANGEDIR | OFN_ENABLESIZING;
      if (!::GetOpenFileNameW(&dialog)) {
        // A file name the dialog cannot start with is dropped, and the dialog shown again.
        if (::CommDlgExtendedError() == FNERR_INVALIDFILENAME && file[0] != L'\0') {
          file.assign(file.size(), L'\0');
          continue;
        }
        return std::nullopt;
      }
      const std::wstring chosen(file.c_str());
      if (std::optional<std::string> path = ProgramPath(chosen)) return path;
      ShowMessageBox(dialog.hwndOwner,
                     chosen +
                         L"\r\n\r\nThe name of this file or of one of its folders has "
                         L"letters that this system's language settings cannot hold. "
                         L"Choose a file in another folder.",
                     title, MB_OK | MB_ICONWARNING);
    }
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
