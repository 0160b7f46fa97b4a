/*
 * Turns the program's Bitmap of packed RGB rows into a top-down 24-bit DIB, and draws a Picture
 * into a box. The picture is scaled to the largest size of its own proportions that fits and
 * centred there, with halftone stretching.
 */
#include "platform/native_window_win32.h"

#include <algorithm>

namespace native {

std::shared_ptr<const Picture> PictureFromBitmap(const Bitmap& bitmap) {
  // A bitmap with no pixels gives no picture at all.
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->header.biSize = sizeof(BITMAPINFOHEADER);
  picture->header.biWidth = bitmap.width;
  picture->header.biHeight = -bitmap.height;  // top row first
  picture->header.biPlanes = 1;
  picture->header.biBitCount = 24;
  picture->header.biCompression = BI_RGB;
  // DIB rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, padded to 16.
  const size_t stride = (static_cast<size_t>(bitmap.width) * 3 + 3) & ~size_t{3};
  picture->pixels.assign(stride * static_cast<size_t>(bitmap.height), 0);
  for (int y = 0; y < bitmap.height; ++y) {
    // The source rows are packed with no padding, width * 3 bytes each.
    const unsigned char* from = bitmap.rgb.data() + static_cast<size_t>(y) * bitmap.width * 3;
    unsigned char* to = picture->pixels.data() + static_cast<size_t>(y) * stride;
    for (int x = 0; x < bitmap.width; ++x, from += 3, to += 3) {
      // A DIB keeps each pixel as blue, green, red, so the first and third bytes change places.
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
  return picture;
}

void DrawPicture(HDC dc, const RECT& box, const Picture& picture) {
  const int width = picture.header.biWidth;
  const int height = -picture.header.biHeight;
  const int room_width = box.right - box.left;
  const int room_height = box.bottom - box.top;
  if (width <= 0 || height <= 0 || room_width <= 0 || room_height <= 0) return;
  // The largest size of the picture's proportions that fits.
  int shown_width = room_width;
  // A 200x100 picture in a 300x300 room first takes the full width, giving 300x150, which fits. A
  // 100x200 one would need a height of 600, so it gets 300 high and 150 wide. Both products are
  // taken in long long.
  int shown_height = static_cast<int>(static_cast<long long>(height) * room_width / width);
  if (shown_height > room_height) {
    shown_height = room_height;
    shown_width = static_cast<int>(static_cast<long long>(width) * room_height / height);
  }
  // The space left over is split evenly on both sides.
  const int x = box.left + (room_width - shown_width) / 2;
  const int y = box.top + (room_height - shown_height) / 2;
  ::SetStretchBltMode(dc, HALFTONE);
  ::SetBrushOrgEx(dc, 0, 0, nullptr);
  BITMAPINFO info{};
  info.bmiHeader = picture.header;
  ::StretchDIBits(dc, x, y, shown_width, shown_height, 0, 0, width, height, picture.pixels.data(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace native
