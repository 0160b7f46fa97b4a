#include "platform/content_digest.h"

namespace {

constexpr std::uint64_t kDigestBasis = 14695981039346656037ull;
constexpr std::uint64_t kDigestPrime = 1099511628211ull;
constexpr std::size_t kDigestDigits = 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";

// One byte into the digest: every byte is taken in turn, so the order of the steps is fixed.
constexpr std::uint64_t Step(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * kDigestPrime;
}

}  // namespace

// Eight steps to a loop turn: the steps themselves cannot be merged, the loop's own counting can
// be paid once for eight bytes.
std::uint64_t ContentDigest(std::string_view bytes) {
  std::uint64_t hash = kDigestBasis;
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  const char* const turns_end = at + (bytes.size() & ~std::size_t{7});
  for (; at != turns_end; at += 8) {
    hash = Step(hash, at[0]);
    hash = Step(hash, at[1]);
    hash = Step(hash, at[2]);
    hash = Step(hash, at[3]);
    hash = Step(hash, at[4]);
    hash = Step(hash, at[5]);
    hash = Step(hash, at[6]);
    hash = Step(hash, at[7]);
  }
  for (; at != end; ++at) hash = Step(hash, *at);
  return hash;
}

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
