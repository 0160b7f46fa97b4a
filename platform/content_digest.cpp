#include "platform/content_digest.h"

std::uint64_t ContentDigest(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

namespace {

constexpr std::size_t kDigestDigits = 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string ContentDigestText(std::string_view bytes) {
  return DigestText(ContentDigest(bytes));
}

std::string DigestText(std::uint64_t digest) {
  std::uint64_t hash = digest;
  std::string text(kDigestDigits, '0');
  for (std::size_t i = kDigestDigits; i-- > 0;) {
    text[i] = kHexDigits[hash & 0xF];
    hash >>= 4;
  }
  return text;
}

bool IsContentDigestText(std::string_view text) {
  return text.size() == kDigestDigits &&
         text.find_first_not_of(kHexDigits) == std::string_view::npos;
}
