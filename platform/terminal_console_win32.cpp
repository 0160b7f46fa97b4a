#include "platform/terminal_console.h"

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

#include "platform/code_page.h"
#include "platform/windows_api.h"

namespace {

bool Given(DWORD stream) {
  const HANDLE handle = ::GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return ::GetConsoleMode(handle, &mode) != 0;
}

// The terminal's texts are UTF-8; a console shows what it is given in its own code page (an
// OEM one, not even the system's ANSI one), unless it is given UTF-16. Whole characters are
// written as they come; one cut at the end of a write waits for its rest.
class ConsoleWriter : public std::streambuf {
 public:
  explicit ConsoleWriter(DWORD stream) : stream_(stream) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<size_t>(count));
    const size_t whole = WholeUtf8Length(pending_);
    const std::wstring wide = WideFromUtf8(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
    const HANDLE console = ::GetStdHandle(stream_);
    for (size_t written = 0; written < wide.size();) {
      DWORD done = 0;
      if (!::WriteConsoleW(console, wide.data() + written,
                           static_cast<DWORD>(wide.size() - written), &done, nullptr) ||
          done == 0) {
        break;
      }
      written += done;
    }
    return count;
  }

 private:
  DWORD stream_;
  std::string pending_;
};

// A standard output stream that is a console gets its text through the wide calls.
void WriteWideToConsole(std::ostream& stream, DWORD handle) {
  if (!IsConsole(::GetStdHandle(handle))) return;
  static ConsoleWriter output(STD_OUTPUT_HANDLE);
  static ConsoleWriter error(STD_ERROR_HANDLE);
  stream.flush();
  stream.rdbuf(handle == STD_OUTPUT_HANDLE ? &output : &error);
}

}  // namespace

void ConnectToTerminal() {
  const bool input = Given(STD_INPUT_HANDLE);
  const bool output = Given(STD_OUTPUT_HANDLE);
  if ((!input || !output) && (::AttachConsole(ATTACH_PARENT_PROCESS) || ::AllocConsole())) {
    // Only the streams that came with nothing are joined to the console.
    if (!input) std::freopen("CONIN$", "r", stdin);
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!Given(STD_ERROR_HANDLE)) std::freopen("CONOUT$", "w", stderr);
  }
  WriteWideToConsole(std::cout, STD_OUTPUT_HANDLE);
  WriteWideToConsole(std::cerr, STD_ERROR_HANDLE);
}
