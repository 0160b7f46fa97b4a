#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A fingerprint of a file's bytes (64-bit FNV-1a): the program records it beside what it writes,
// so that a later read can tell its own bytes from bytes changed since. It finds accidents (a
// cut, a bit turned, a hand edit), not forgeries.
std::uint64_t ContentDigest(std::string_view bytes);
// The same as 16 lower-case hexadecimal digits, the form the program stores it in.
std::string ContentDigestText(std::string_view bytes);
// A digest made before in that form.
std::string DigestText(std::uint64_t digest);
// Whether the text has the form ContentDigestText writes: 16 lower-case hexadecimal digits.
bool IsContentDigestText(std::string_view text);
