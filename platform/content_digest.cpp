#include "platform/content_digest.h"

namespace {

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

std::uint64_t WithByte(std::uint64_t hash, unsigned char byte) {
  return (hash ^ byte) * kPrime;
}

}  // namespace

std::uint64_t ContentDigest(std::string_view bytes) {
  std::uint64_t hash = kOffsetBasis;
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* const end = at + bytes.size();
  // Every byte goes through the multiply in turn; the loop's count and test are paid once for
  // eight of them, which on a campaign's big files is near half the work.
  for (; end - at >= 8; at += 8) {
    hash = WithByte(hash, at[0]);
    hash = WithByte(hash, at[1]);
    hash = WithByte(hash, at[2]);
    hash = WithByte(hash, at[3]);
    hash = WithByte(hash, at[4]);
    hash = WithByte(hash, at[5]);
    hash = WithByte(hash, at[6]);
    hash = WithByte(hash, at[7]);
  }
  for (; at != end; ++at) hash = WithByte(hash, *at);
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
