// Decoding of the pictures the main window shows: Windows bitmaps by hand here, JPEG with the
// system's decoder (picture_posix.cpp, picture_win32.cpp).
#include "platform/picture.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Both sides are widened to long long before they reach here, so even the largest sizes a header
// can give, such as 2^31 by 2^31, multiply without overflow.
bool TooLarge(long long width, long long height) {
  return width * height > kMaxPicturePixels;
}

// Little-endian, low byte first; the caller must already have checked that both bytes lie within
// `bytes`.
std::uint32_t Read16(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(std::string_view bytes, size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

// One colour channel packed in a 16- or 32-bit pixel, scaled to 0..255.
struct Channel {
  // The channel's bits in the pixel; `shift` moves them down to bit 0, and `top` is their largest
  // value after that shift.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;

  // A zero mask leaves `top` at 0, so Of gives 0 and the loop below, which would never end on a
  // zero mask, is skipped.
  explicit Channel(std::uint32_t channel_mask) : mask(channel_mask) {
    if (mask == 0) return;
    while (((mask >> shift) & 1) == 0) ++shift;
    top = mask >> shift;
  }
  // For example, mask 0x03E0 gives shift 5 and top 31, so a field of 31 becomes 31 * 255 / 31 =
  // 255 and a field of 15 becomes 123.
  unsigned char Of(std::uint32_t pixel) const {
    if (top == 0) return 0;
    // In 64 bits: a channel wider than 24 bits would overflow the product.
    return static_cast<unsigned char>(std::uint64_t{(pixel & mask) >> shift} * 255 / top);
  }
};

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kCoreHeaderSize = 12;
constexpr size_t kInfoHeaderSize = 40;

}  // namespace

bool DecodeBmp(std::string_view bytes, Bitmap& picture) {
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return false;
  }
  const std::uint32_t header_size = Read32(bytes, kFileHeaderSize);
  const bool core = header_size == kCoreHeaderSize;
  // A core header fits in the bytes already checked above; any other header must be at least an
  // info header and must lie wholly within the file.
  if (!core && (header_size < kInfoHeaderSize || kFileHeaderSize + header_size > bytes.size())) {
    return false;
  }
  const size_t h = kFileHeaderSize;
  // The core header holds unsigned 16-bit sizes; the info header signed 32-bit ones, a
  // negative height marking rows stored top first.
  const long long width = core ? static_cast<long long>(Read16(bytes, h + 4))
                               : static_cast<std::int32_t>(Read32(bytes, h + 4));
  const long long signed_height = core ? static_cast<long long>(Read16(bytes, h + 6))
                                       : static_cast<std::int32_t>(Read32(bytes, h + 8));
  const unsigned bits = core ? Read16(bytes, h + 10) : Read16(bytes, h + 14);
  const std::uint32_t compression = core ? kUncompressed : Read32(bytes, h + 16);
  const bool top_down = signed_height < 0;
  // Width and height were read from at most 32 bits, so llabs cannot overflow here.
  const long long height = std::llabs(signed_height);
  // Keeping width * height at or below kMaxPicturePixels also keeps the int casts of the width and
  // height and the buffer sizes further down in range.
  if (width <= 0 || height == 0 || TooLarge(width, height)) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  const bool packed = bits == 16 || bits == 32;
  // Bit fields are taken only for 16- and 32-bit pixels; any other compression is refused.
  if (compression != kUncompressed && !(compression == kBitFields && packed)) return false;

  // Colour masks of packed pixels: given after a plain info header, inside a longer one.
  size_t table_at = h + header_size;
  std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  // When no masks are given, these defaults stand: 5-5-5 for 16 bits and 8-8-8 for 32 bits.
  if (bits == 32) masks[0] = 0xFF0000, masks[1] = 0x00FF00, masks[2] = 0x0000FF;
  if (compression == kBitFields) {
    const size_t masks_at = h + kInfoHeaderSize;
    if (masks_at + 12 > bytes.size()) return false;
    for (int i = 0; i < 3; ++i) masks[i] = Read32(bytes, masks_at + 4 * i);
    // After a plain 40-byte header the three masks follow it, so the colour table starts 12 bytes
    // later; a longer header holds the masks inside itself.
    if (header_size == kInfoHeaderSize) table_at += 12;
  }
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

  const size_t entry_size = core ? 3 : 4;
  size_t colours = 0;
  if (bits <= 8) {
    const std::uint32_t used = core ? 0 : Read32(bytes, h + 32);
    // A count of zero, or one above 2^bits, means the full table, e.g. 256 entries at 8 bits.
    colours = (used == 0 || used > (1u << bits)) ? (1u << bits) : used;
  }
  if (table_at + colours * entry_size > bytes.size()) return false;

  // Rows are padded to whole 4-byte words; for example, width 3 at 24 bits gives (72 + 31) / 32 *
  // 4 = 12 bytes.
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  size_t pixels_at = Read32(bytes, 10);
  if (pixels_at < table_at + colours * entry_size || pixels_at > bytes.size()) {
    pixels_at = table_at + colours * entry_size;  // an offset that cannot be right
  }
  // `pixels_at` is at most `bytes.size()` at this point, so the subtraction cannot wrap, and every
  // row read below lies within the bytes.
  if (stride * height > bytes.size() - pixels_at) return false;

  Bitmap decoded;
  decoded.width = static_cast<int>(width);
  decoded.height = static_cast<int>(height);
  decoded.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (long long y = 0; y < height; ++y) {
    // Bottom-up files store the last row first, so output row 0 reads stored row height - 1.
    const size_t row_at = pixels_at + stride * static_cast<size_t>(top_down ? y : height - 1 - y);
    unsigned char* out = decoded.rgb.data() + static_cast<size_t>(y) * width * 3;
    for (long long x = 0; x < width; ++x, out += 3) {
      if (bits <= 8) {
        const size_t bit = static_cast<size_t>(x) * bits;
        const auto byte = static_cast<unsigned char>(bytes[row_at + bit / 8]);
        // The first pixel sits in the highest bits of each byte; at 4 bits, x = 0 takes the high
        // nibble and x = 1 the low one.
        const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // Skipping the pixel leaves it at the zero the buffer was sized with.
        if (index >= colours) continue;  // outside the colour table: black
        const size_t entry = table_at + index * entry_size;
        out[0] = static_cast<unsigned char>(bytes[entry + 2]);
        out[1] = static_cast<unsigned char>(bytes[entry + 1]);
        out[2] = static_cast<unsigned char>(bytes[entry]);
      } else if (bits == 24) {
        const size_t at = row_at + static_cast<size_t>(x) * 3;
        out[0] = static_cast<unsigned char>(bytes[at + 2]);
        out[1] = static_cast<unsigned char>(bytes[at + 1]);
        out[2] = static_cast<unsigned char>(bytes[at]);
      } else {
        const size_t at = row_at + static_cast<size_t>(x) * (bits / 8);
        const std::uint32_t pixel = bits == 16 ? Read16(bytes, at) : Read32(bytes, at);
        out[0] = red.Of(pixel);
        out[1] = green.Of(pixel);
        out[2] = blue.Of(pixel);
      }
    }
  }
  // `picture` is only replaced here, so a failed decode leaves it as it was.
  picture = std::move(decoded);
  return true;
}

bool IsBmp(std::string_view bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool DecodePicture(std::string_view bytes, Bitmap& picture) {
  // Only the "BM" signature is checked; anything else goes to the JPEG decoder, which refuses what
  // it cannot read.
  if (IsBmp(bytes)) return DecodeBmp(bytes, picture);
  return DecodeJpeg(bytes, picture);
}
