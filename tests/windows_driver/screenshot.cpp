/*
 * Brings `front`, or the window itself, to the front and repaints both, then copies the window's
 * rectangle from the screen into a bitmap and writes it as a 24-bit .bmp file. The screen is
 * copied through a memory DC into a compatible bitmap, and GetDIBits then turns it into rows of
 * three bytes per pixel. The file header, the info header and the rows are written in that order.
 * Any step that fails returns false.
 */
#include "tests/windows_driver/screenshot.h"

#include <cstdio>
#include <vector>

bool SaveScreenshot(HWND window, const std::wstring& file, HWND front) {
  ::SetForegroundWindow(front != nullptr ? front : window);
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  if (front != nullptr) {
    ::RedrawWindow(front, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // The program paints in its own time: after it has answered a message, the paint it owes is
  // next.
  DWORD_PTR answer = 0;
  ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
  ::Sleep(400);
  RECT box{};
  if (!::GetWindowRect(window, &box)) return false;
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  // A hidden or empty window gives false before any GDI object is made.
  if (width <= 0 || height <= 0) return false;
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY | CAPTUREBLT);
  ::SelectObject(memory, old);

  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // bottom row first, as the file keeps them
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Each row is padded to a multiple of four bytes; a width of 101 gives 303 bytes, rounded up to
  // 304.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  std::vector<unsigned char> pixels(stride * static_cast<size_t>(height));
  BITMAPINFO info{};
  info.bmiHeader = header;
  // The bitmap was taken back out of the memory DC just above, as GetDIBits wants.
  const int rows = ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                               DIB_RGB_COLORS);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  // The GDI objects are freed before this check, so a short read leaves nothing behind.
  if (rows != height) return false;

  BITMAPFILEHEADER file_header{};
  file_header.bfType = 0x4D42;  // "BM"
  file_header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  // The file size is 14 + 40 bytes of headers plus the padded rows.
  file_header.bfSize = static_cast<DWORD>(file_header.bfOffBits + pixels.size());
  FILE* out = ::_wfopen(file.c_str(), L"wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(&file_header, sizeof(file_header), 1, out) == 1 &&
                       std::fwrite(&header, sizeof(header), 1, out) == 1 &&
                       std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  // The file is closed even when a write failed, and either failure gives false.
  return std::fclose(out) == 0 && written;
}
