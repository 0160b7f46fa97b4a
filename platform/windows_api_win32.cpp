#include "platform/windows_api.h"

#include <algorithm>

std::string WindowsErrorText(DWORD error, std::string_view subject) {
  char* text = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message =
      length > 0 && text != nullptr ? std::string(text, length) : "error " + std::to_string(error);
  if (text != nullptr) ::LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  // Some texts name what they speak of by inserts ("%1 is not a valid application"): the
  // subject takes the first, the others go with the blank before them.
  std::string filled;
  for (size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '%' || i + 1 >= message.size() || message[i + 1] < '1' ||
        message[i + 1] > '9') {
      filled += message[i];
      continue;
    }
    if (message[i + 1] == '1') {
      filled += subject.empty() ? std::string_view("it") : subject;
    } else if (!filled.empty() && filled.back() == ' ') {
      filled.pop_back();
    }
    ++i;
  }
  return filled;
}

std::wstring WideFromAnsi(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

namespace {

// The text in the system's ANSI code page, each character the code page lacks as "?": never as
// a "best fit" look-alike ("a" for "a" with a macron), which would name another file. `lacking`
// tells whether there was one. A system whose code page is UTF-8 holds every character.
std::string AnsiWithoutBestFit(std::wstring_view text, bool& lacking) {
  lacking = false;
  if (text.empty()) return std::string();
  const bool utf8 = ::GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* const replacement = utf8 ? nullptr : "?";
  BOOL used_replacement = FALSE;
  BOOL* const used = utf8 ? nullptr : &used_replacement;
  const int size = static_cast<int>(text.size());
  const int length =
      ::WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, replacement, used);
  std::string ansi(static_cast<size_t>(std::max(length, 0)), '\0');
  ::WideCharToMultiByte(CP_ACP, flags, text.data(), size, ansi.data(), length, replacement, used);
  lacking = length <= 0 || used_replacement;
  return ansi;
}

}  // namespace

std::string AnsiFromWide(std::wstring_view text) {
  bool lacking = false;
  return AnsiWithoutBestFit(text, lacking);
}

std::optional<std::string> ExactAnsiFromWide(std::wstring_view text) {
  bool lacking = false;
  std::string ansi = AnsiWithoutBestFit(text, lacking);
  if (lacking) return std::nullopt;
  return ansi;
}

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}
