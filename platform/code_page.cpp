#include "platform/code_page.h"

#include <array>

namespace {

// Characters of the bytes 0x80..0x9F; the five bytes the code page leaves free map to the
// control characters of the same number, as Windows converts them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the UTF-8 sequence at text[pos]; answers its length, 0 when there is none.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

// UTF-8 text in a code page: each character as `encode` gives it (a byte or a text); bytes that
// form no UTF-8 sequence are kept as they are.
template <typename Encode>
std::string FromUtf8(std::string_view text, Encode encode) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    const size_t length = DecodeUtf8(text, pos, c);
    if (length == 0) {
      out += text[pos++];
    } else {
      out += encode(c);
      pos += length;
    }
  }
  return out;
}

// The characters of UTF-8 text that a code page lacks (`lacks` answers for one; "?" itself is
// never lacking), each once, in order, as UTF-8.
template <typename Lacks>
std::string CharactersLacking(std::string_view text, Lacks lacks) {
  std::string missing;
  for (size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    const size_t length = DecodeUtf8(text, pos, c);
    if (length == 0) {
      ++pos;
      continue;
    }
    const std::string_view character = text.substr(pos, length);
    if (c != U'?' && lacks(c) && missing.find(character) == std::string::npos) {
      missing += character;
    }
    pos += length;
  }
  return missing;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char byte : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(byte)));
  return out;
}

char UnicodeToCp1252(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<char>(code_point);
  }
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == code_point) return static_cast<char>(0x80 + i);
  }
  return '?';
}

std::string Utf8ToCp1252(std::string_view text) {
  return FromUtf8(text, UnicodeToCp1252);
}

std::string CharactersNotInCp1252(std::string_view text) {
  return CharactersLacking(text, [](char32_t c) { return UnicodeToCp1252(c) == '?'; });
}

std::string ProgramTextFromTerminal(std::string_view text) {
  return FromUtf8(text, ProgramCharacter);
}

std::string CharactersNotInProgramCodePage(std::string_view text) {
  return CharactersLacking(text, [](char32_t c) { return ProgramCharacter(c) == "?"; });
}

size_t WholeUtf8Length(std::string_view text) {
  // A character is at most four bytes: only the last three can start one that is cut.
  const size_t earliest = text.size() > 3 ? text.size() - 3 : 0;
  for (size_t start = text.size(); start-- > earliest;) {
    const auto byte = static_cast<unsigned char>(text[start]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead comes before it
    const size_t length = byte >= 0xF0 && byte <= 0xF4   ? 4
                          : byte >= 0xE0 && byte <= 0xEF ? 3
                          : byte >= 0xC2 && byte <= 0xDF ? 2
                                                         : 1;
    return start + length > text.size() ? start : text.size();
  }
  return text.size();
}
